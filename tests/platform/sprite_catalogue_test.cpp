/*
 * Checks how a JSON catalogue of sprites becomes drawing data, and how mistakes in it are
 * reported. Each entry is one kind of art, an emoji, a shape or an image, with a size and colours
 * given as hex or as palette names. A bad value fails the whole parse with an error naming file,
 * sprite and field, whereas an unknown key only adds a warning. At lookup, Find knows exact names
 * only, while Resolve and NaturalSize fall back by name prefix and log the missing name.
 */
#include "platform/sprite_catalogue.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log.h"

namespace {

// Wraps the sprites in a catalogue whose palette knows one colour, "sun". The extra text goes in
// before "sprites", so it must end with a comma to keep the JSON valid. An empty result means that
// the parse failed and error says why.
std::optional<SpriteCatalogue> ParseText(const std::string& sprites, std::string& error,
                                         const std::string& extra = "") {
  return SpriteCatalogue::Parse(R"({"palette": {"sun": "#FFD447"}, )" + extra + R"("sprites": )" + sprites + "}",
                                "sprites.json", "data", error);
}

TEST(SpriteCatalogue, ReadsEveryKindOfArt) {
  std::string error;
  const auto catalogue = ParseText(R"({
      "face": {"emoji": "😀", "size": [300, 200], "backdrop": "circle", "color": "sun", "accessory": "🎀"},
      "mat": {"shape": "mat", "size": [300, 160], "color": "#112233", "accent": "#44556680", "radius": 14},
      "photo": {"image": "art/photo.png", "size": [64, 32]}})",
                                   error);
  ASSERT_TRUE(catalogue) << error;
  EXPECT_TRUE(catalogue->Warnings().Empty());
  const SpriteArt* face = catalogue->Find("face");
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->kind, SpriteArtKind::Emoji);
  EXPECT_EQ(face->emoji, "😀");
  EXPECT_EQ(face->accessory, "🎀");
  EXPECT_EQ(face->backdrop, BackdropShape::Circle);
  // The palette name has been replaced by its colour at parse time, so drawing code needs no
  // palette.
  EXPECT_EQ(face->fill, Color::FromHex(0xFFD447));
  EXPECT_EQ(catalogue->NaturalSize("face"), (Vec2{300, 200}));

  const SpriteArt* mat = catalogue->Find("mat");
  ASSERT_NE(mat, nullptr);
  EXPECT_EQ(mat->shape, ShapeKind::Mat);
  EXPECT_FLOAT_EQ(mat->cornerRadius, 14.0f);
  // The last pair of the eight hex digits is the opacity: 80 is 128 of 255, about half.
  EXPECT_NEAR(mat->accent.a, 128.0f / 255.0f, 1e-6);

  const SpriteArt* photo = catalogue->Find("photo");
  ASSERT_NE(photo, nullptr);
  // Image paths are taken relative to the folder handed to Parse, here "data".
  EXPECT_EQ(photo->imagePath, "data/art/photo.png");
}

// A key that the entry's kind of art does not read is named: a misspelt "colour" would draw the default colour, and
// an image has no backdrop colour to give.
TEST(SpriteCatalogue, UnknownKeysAreNamedAndTheArtStillLoads) {
  std::string error;
  const auto catalogue = ParseText(R"({
      "face": {"emoji": "😀", "size": [8, 8], "colour": "sun"},
      "photo": {"image": "p.png", "size": [8, 8], "color": "sun"}})",
                                   error, R"("fallback": {"": "face"}, )");
  ASSERT_TRUE(catalogue) << error;
  EXPECT_NE(catalogue->Find("face"), nullptr);
  // The whole list is compared, so an extra warning would fail too. "fallback" lacks the final s
  // of the real key, and "color" is a real key, but not one that an image reads. Sprite warnings
  // come before those for the top level.
  EXPECT_EQ(catalogue->Warnings().Lines(),
            (std::vector<std::string>{R"(sprites.json: sprites.face: field "colour": not a known field; ignored)",
                                      R"(sprites.json: sprites.photo: field "color": not a known field; ignored)",
                                      R"(sprites.json: field "fallback": not a known field; ignored)"}));
}

TEST(SpriteCatalogue, BadDataNamesFileEntryAndField) {
  struct Case {
    const char* sprites;
    const char* fragment;
  };
  // Each case breaks one rule: a missing size, an unknown shape, a colour not in the palette, two
  // kinds of art in one entry, a zero width, an unknown backdrop, and text where a number belongs.
  const Case cases[] = {
      {R"({"a": {"shape": "panel"}})", "sprite 'a', field 'size'"},
      {R"({"b": {"shape": "star", "size": [1, 1]}})", "sprite 'b', field 'shape'"},
      {R"({"c": {"shape": "panel", "size": [1, 1], "color": "blurple"}})", "sprite 'c', field 'color': 'blurple'"},
      {R"({"d": {"emoji": "😀", "shape": "panel", "size": [1, 1]}})", "sprite 'd', field 'emoji/shape/image'"},
      {R"({"e": {"shape": "panel", "size": [0, 10]}})", "sprite 'e', field 'size'"},
      {R"({"f": {"emoji": "😀", "size": [1, 1], "backdrop": "hexagon"}})", "sprite 'f', field 'backdrop'"},
      {R"({"g": {"shape": "badge", "size": [1, 1], "borderWidth": "wide"}})", "sprite 'g', field 'borderWidth'"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseText(c.sprites, error)) << c.sprites;
    // Fragments leave out the file name, so it is checked separately.
    EXPECT_NE(error.find("sprites.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
  }
  std::string error;
  // Text that is not JSON has no sprite or field to name, but the error must still say which file
  // it came from.
  EXPECT_FALSE(SpriteCatalogue::Parse("{not json", "sprites.json", "", error));
  EXPECT_NE(error.find("sprites.json"), std::string::npos);
  EXPECT_FALSE(SpriteCatalogue::Load("no/such/file.json", error));
  EXPECT_NE(error.find("no/such/file.json"), std::string::npos);
}

TEST(SpriteCatalogue, UnknownNamesUseTheLongestPrefixFallbackAndAreLoggedOnce) {
  std::string error;
  const auto catalogue = ParseText(R"({
      "parcel": {"emoji": "📦", "size": [128, 128]},
      "question": {"emoji": "❓", "size": [100, 100]}})",
                                   error, R"("fallbacks": {"": "question", "item_": "parcel"}, )");
  ASSERT_TRUE(catalogue) << error;
  RecordingLogSink sink;
  ScopedLogSink scoped(sink);
  // Find takes no fallback, so a caller can use it to ask whether a name really exists.
  EXPECT_EQ(catalogue->Find("item_tshirt1"), nullptr);
  // The name starts with both "" and "item_", and the longer prefix wins. The next name,
  // "ui_whatever", matches only "", which serves as the last resort.
  EXPECT_EQ(catalogue->Resolve("item_tshirt1").name, "parcel");
  EXPECT_EQ(catalogue->NaturalSize("item_tshirt1"), (Vec2{128, 128}));
  EXPECT_EQ(catalogue->Resolve("ui_whatever").name, "question");
  catalogue->Resolve("item_tshirt1");
  // One line for each of the two missing names; the size query and the repeated Resolve of
  // "item_tshirt1" add none.
  ASSERT_EQ(sink.Lines().size(), 2u);
  EXPECT_NE(sink.Lines()[0].text.find("item_tshirt1"), std::string::npos);

  // A fallback must lead to a sprite in the catalogue. This is checked while parsing, so Resolve
  // cannot later be sent to a name that does not exist.
  EXPECT_FALSE(ParseText(R"({"x": {"emoji": "📦", "size": [1, 1]}})", error, R"("fallbacks": {"": "nothing"}, )"));
  EXPECT_NE(error.find("fallback"), std::string::npos);
}

TEST(SpriteCatalogue, ReadsRimGroundAndAccessoryPlacement) {
  std::string error;
  const auto catalogue = ParseText(R"({
      "coin": {"emoji": "👕", "size": [128, 128], "backdrop": "circle", "border": "sun", "rim": "#FFFFFF",
               "accessory": "🤘", "accessoryAt": "top", "accessoryScale": 0.3},
      "street": {"emoji": "🗼", "size": [640, 360], "backdrop": "square", "ground": "sun", "rim": "sun", "rimWidth": 6},
      "plain": {"emoji": "😀", "size": [10, 10], "accessory": "🎀"}})",
                                   error);
  ASSERT_TRUE(catalogue) << error;
  const SpriteArt& coin = *catalogue->Find("coin");
  EXPECT_EQ(coin.rim, Color::White());
  EXPECT_FLOAT_EQ(coin.rimWidth, 3.0f);  // a rim without a width gets a thin one
  EXPECT_EQ(coin.accessoryPlace, AccessoryPlace::Top);
  EXPECT_FLOAT_EQ(coin.accessoryScale, 0.3f);
  // A ground that was not given is fully transparent, so zero opacity is the sign for none; the
  // rim of "plain" below follows the same rule.
  EXPECT_EQ(coin.ground.a, 0.0f);
  const SpriteArt& street = *catalogue->Find("street");
  EXPECT_EQ(street.ground, Color::FromHex(0xFFD447));
  EXPECT_FLOAT_EQ(street.rimWidth, 6.0f);
  const SpriteArt& plain = *catalogue->Find("plain");
  // Without "accessoryAt" the accessory sits at the bottom right.
  EXPECT_EQ(plain.accessoryPlace, AccessoryPlace::BottomRight);
  EXPECT_EQ(plain.rim.a, 0.0f);
  // The thin default width belongs to a rim that has a colour; with no rim the width stays 0.
  EXPECT_FLOAT_EQ(plain.rimWidth, 0.0f);

  struct Case {
    const char* sprites;
    const char* fragment;
  };
  const Case cases[] = {
      {R"({"h": {"emoji": "😀", "size": [1, 1], "accessoryAt": "middle"}})", "sprite 'h', field 'accessoryAt'"},
      {R"({"i": {"emoji": "😀", "size": [1, 1], "accessoryScale": 1.5}})", "sprite 'i', field 'accessoryScale'"},
      {R"({"j": {"emoji": "😀", "size": [1, 1], "rim": "mauve"}})", "sprite 'j', field 'rim'"},
      {R"({"k": {"emoji": "😀", "size": [1, 1], "ground": 3}})", "sprite 'k', field 'ground'"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ParseText(c.sprites, error)) << c.sprites;
    // error is reused from case to case, but each fragment names its own sprite, so a message left
    // from an earlier case cannot match.
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
  }
}

}  // namespace
