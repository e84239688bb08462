#include "platform/sprite_catalogue.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/log.h"

namespace {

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
  const SpriteArt* face = catalogue->Find("face");
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->kind, SpriteArtKind::Emoji);
  EXPECT_EQ(face->emoji, "😀");
  EXPECT_EQ(face->accessory, "🎀");
  EXPECT_EQ(face->backdrop, BackdropShape::Circle);
  EXPECT_EQ(face->fill, Color::FromHex(0xFFD447));
  EXPECT_EQ(catalogue->NaturalSize("face"), (Vec2{300, 200}));

  const SpriteArt* mat = catalogue->Find("mat");
  ASSERT_NE(mat, nullptr);
  EXPECT_EQ(mat->shape, ShapeKind::Mat);
  EXPECT_FLOAT_EQ(mat->cornerRadius, 14.0f);
  EXPECT_NEAR(mat->accent.a, 128.0f / 255.0f, 1e-6);

  const SpriteArt* photo = catalogue->Find("photo");
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->imagePath, "data/art/photo.png");
}

TEST(SpriteCatalogue, BadDataNamesFileEntryAndField) {
  struct Case {
    const char* sprites;
    const char* fragment;
  };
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
    EXPECT_NE(error.find("sprites.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
  }
  std::string error;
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
  EXPECT_EQ(catalogue->Find("item_tshirt1"), nullptr);
  EXPECT_EQ(catalogue->Resolve("item_tshirt1").name, "parcel");
  EXPECT_EQ(catalogue->NaturalSize("item_tshirt1"), (Vec2{128, 128}));
  EXPECT_EQ(catalogue->Resolve("ui_whatever").name, "question");
  catalogue->Resolve("item_tshirt1");
  ASSERT_EQ(sink.Lines().size(), 2u);
  EXPECT_NE(sink.Lines()[0].text.find("item_tshirt1"), std::string::npos);

  EXPECT_FALSE(ParseText(R"({"x": {"emoji": "📦", "size": [1, 1]}})", error, R"("fallbacks": {"": "nothing"}, )"));
  EXPECT_NE(error.find("fallback"), std::string::npos);
}

TEST(SpriteCatalogue, ShippedCatalogueCoversEveryNamedPicture) {
  std::string error;
  const auto catalogue = SpriteCatalogue::Load(std::string(YAMIKIN_DEFAULT_ASSET_DIR) + "/sprites.json", error);
  ASSERT_TRUE(catalogue) << error;
  const char* areas[] = {"shinjuku", "shibuya",   "harajuku", "roppongi",  "ikebukuro", "asakusa", "ueno",     "akihabara",
                         "ginza",    "shinbashi", "urayasu",  "funabashi", "odaiba",    "yokohama", "shonan", "yokosuka"};
  for (const char* area : areas) {
    EXPECT_NE(catalogue->Find(std::string("area_") + area), nullptr) << area;
    EXPECT_NE(catalogue->Find(std::string("area_") + area + "_image"), nullptr) << area;
  }
  const std::pair<const char*, std::vector<int>> characters[] = {
      {"sabu", {0, 1, 2}},    {"mayumi", {0, 1, 2, 3}}, {"takumi", {0, 1, 2}},  {"miki", {0, 1, 2, 3}},
      {"sumire", {0, 1, 3, 4}}, {"tatsuya", {0}},       {"ishida", {0, 1, 2, 3, 5, 6, 7}},
      {"houjou", {0, 1}},     {"damero", {0, 1, 2, 3}}, {"furyo1", {0, 1}},     {"furyo2", {0, 1}},
      {"furyo3", {0, 1}},     {"furyo4", {0, 1}},       {"mamoru", {0, 1}},     {"kodomo", {0, 1}},
      {"encho", {0}},         {"obaasan", {0}},         {"man", {0}},           {"woman", {0}},
      {"mayumi_after", {0}}};
  for (const auto& [name, numbers] : characters) {
    const SpriteArt* first = catalogue->Find(std::string("chara_") + name + "_" + std::to_string(numbers[0]));
    ASSERT_NE(first, nullptr) << name;
    for (int n : numbers) {
      const SpriteArt* art = catalogue->Find(std::string("chara_") + name + "_" + std::to_string(n));
      ASSERT_NE(art, nullptr) << name << n;
      // One person, one look: the same backdrop and token in every expression.
      EXPECT_EQ(art->fill, first->fill) << name << n;
      EXPECT_EQ(art->accessory, first->accessory) << name << n;
    }
  }
  for (const std::string name : {"ui_panel", "ui_button_primary", "ui_button_secondary", "ui_mat", "ui_gauge_back",
                                  "ui_gauge_fill", "ui_badge", "ui_arrow", "ui_title_logo", "ui_background_market"}) {
    EXPECT_NE(catalogue->Find(name), nullptr) << name;
  }
  EXPECT_EQ(catalogue->Resolve("item_not_drawn_yet").name, "item_unknown");
}

}  // namespace
