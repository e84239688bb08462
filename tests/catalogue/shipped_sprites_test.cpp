// The shipped art covers every picture the shipped catalogue and scenes name, each with its own entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "platform/draw_list.h"
#include "platform/sprite_catalogue.h"
#include "scenes/game_app.h"
#include "scenes/main_scene.h"
#include "support/scratch_folder.h"

namespace {

const std::string kDataDir = YAMIKIN_DEFAULT_ASSET_DIR;

const SpriteCatalogue& ShippedArt() {
  static const SpriteCatalogue art = [] {
    std::string error;
    auto loaded = SpriteCatalogue::Load(kDataDir + "/sprites.json", error);
    if (!loaded) throw std::runtime_error(error);
    return std::move(*loaded);
  }();
  return art;
}

// The code points the colour emoji font draws, from its character map (the format-12 subtable every colour emoji
// font carries). Empty when the font is not installed.
std::set<std::uint32_t> EmojiFontCodePoints() {
  std::ifstream in("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", std::ios::binary | std::ios::ate);
  std::string font(in ? static_cast<std::size_t>(in.tellg()) : 0U, '\0');
  in.seekg(0);
  in.read(font.data(), static_cast<std::streamsize>(font.size()));
  const auto u16 = [&](std::size_t at) -> std::uint32_t {
    if (at + 2 > font.size()) return 0;
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(font[at]) << 8 | static_cast<std::uint8_t>(font[at + 1]));
  };
  const auto u32 = [&](std::size_t at) { return (u16(at) << 16) | u16(at + 2); };
  std::set<std::uint32_t> points;
  if (font.size() < 12) return points;
  std::size_t cmap = 0;
  for (std::uint32_t table = 0; table < u16(4); ++table) {
    if (font.compare(12 + 16 * table, 4, "cmap") == 0) cmap = u32(12 + 16 * table + 8);
  }
  for (std::uint32_t sub = 0; cmap != 0 && sub < u16(cmap + 2); ++sub) {
    const std::size_t at = cmap + u32(cmap + 4 + 8 * sub + 4);
    if (u16(at) != 12) continue;
    for (std::uint32_t group = 0; group < u32(at + 12); ++group) {
      for (std::uint32_t c = u32(at + 16 + 12 * group); c <= u32(at + 20 + 12 * group); ++c) points.insert(c);
    }
  }
  return points;
}

std::vector<std::uint32_t> CodePointsOf(const std::string& text) {
  std::vector<std::uint32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::uint32_t point = length == 1 ? lead : lead & (0x3FU >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      point = (point << 6) | (static_cast<std::uint8_t>(text[i + k]) & 0x3FU);
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

// Every picture name the catalogue uses, with where it was named.
std::map<std::string, std::string> CataloguePictures() {
  const Catalogue catalogue = Catalogue::Load(kDataDir);
  std::map<std::string, std::string> names;
  for (const Item* item : catalogue.items.ItemLists()) names.emplace(item->ItemSprite(), "goods " + item->assetName);
  for (const Area& area : catalogue.areas.AreaList()) {
    names.emplace(area.AreaButtonSprite(), "district button");
    names.emplace(area.AreaImageSprite(), "district image");
  }
  for (const Character& character : catalogue.characters.CharacterList()) {
    for (const std::string& sprite : character.sprite) names.emplace(sprite, "character");
  }
  for (const Collecter& collecter : catalogue.collecters.CollecterList()) {
    for (const std::string& sprite : collecter.sprite) names.emplace(sprite, "collector");
  }
  for (const ShopperDataBase& shoppers : catalogue.shoppers) {
    for (const Shopper& shopper : shoppers.ShopperLists()) {
      for (const std::string& sprite : shopper.shopperSprite) names.emplace(sprite, "shopper");
    }
  }
  return names;
}

// A misspelt key ("colour") would draw its field's default without a word; the shipped art has none.
TEST(ShippedSprites, EveryKeyOfTheShippedArtIsKnown) {
  EXPECT_EQ(ShippedArt().Warnings().Lines(), std::vector<std::string>{});
}

TEST(ShippedSprites, EveryCataloguePictureHasItsOwnArt) {
  const auto pictures = CataloguePictures();
  ASSERT_FALSE(pictures.empty());
  for (const auto& [name, namedBy] : pictures) {
    EXPECT_NE(ShippedArt().Find(name), nullptr) << name << " (named by " << namedBy << ") has no entry in sprites.json";
  }
}

// Art under a catalogue prefix that nothing names is a leftover guess; only the prefix fallbacks may stand alone.
TEST(ShippedSprites, NoArtForPicturesTheCatalogueDoesNotName) {
  const auto pictures = CataloguePictures();
  for (const std::string& name : ShippedArt().Names()) {
    const bool catalogueKind = name.rfind("item_", 0) == 0 || name.rfind("area_", 0) == 0 ||
                               name.rfind("chara_", 0) == 0 || name.rfind("collector_", 0) == 0 ||
                               name.rfind("shopper_", 0) == 0;
    const bool fallback = name.size() > 8 && name.compare(name.size() - 8, 8, "_unknown") == 0;
    if (!catalogueKind || fallback) continue;
    EXPECT_EQ(pictures.count(name), 1u) << name << " is in sprites.json but no catalogue names it";
  }
}

// One person, one look: every picture of a character shares the backdrop colour and the token; only the face
// changes. The same holds for a shopper's head picture, which must match the story character's colour.
TEST(ShippedSprites, EachCharacterKeepsOneLookAcrossExpressions) {
  const Catalogue catalogue = Catalogue::Load(kDataDir);
  for (const Character& character : catalogue.characters.CharacterList()) {
    ASSERT_FALSE(character.sprite.empty());
    const SpriteArt* first = ShippedArt().Find(character.sprite.front());
    ASSERT_NE(first, nullptr) << character.sprite.front();
    std::set<std::string> faces;
    for (const std::string& sprite : character.sprite) {
      const SpriteArt* art = ShippedArt().Find(sprite);
      ASSERT_NE(art, nullptr) << sprite;
      EXPECT_EQ(art->fill, first->fill) << sprite;
      EXPECT_EQ(art->accessory, first->accessory) << sprite;
      EXPECT_EQ(art->backdrop, first->backdrop) << sprite;
      faces.insert(art->emoji);
    }
    // Expressions are told apart by the face itself.
    EXPECT_EQ(faces.size(), character.sprite.size()) << character.sprite.front();
  }
}

TEST(ShippedSprites, GoodsShowTheirRarityOnOneBackdrop) {
  const Catalogue catalogue = Catalogue::Load(kDataDir);
  const SpriteArt* reference = ShippedArt().Find(catalogue.items.ItemLists().front()->ItemSprite());
  ASSERT_NE(reference, nullptr);
  std::map<int, Color> rimByRarity;
  for (const Item* item : catalogue.items.ItemLists()) {
    const SpriteArt* art = ShippedArt().Find(item->ItemSprite());
    ASSERT_NE(art, nullptr) << item->ItemSprite();
    EXPECT_EQ(art->kind, SpriteArtKind::Emoji) << item->ItemSprite();
    EXPECT_EQ(art->naturalSize, (Vec2{128, 128})) << item->ItemSprite();
    EXPECT_EQ(art->backdrop, reference->backdrop) << item->ItemSprite();
    EXPECT_EQ(art->fill, reference->fill) << item->ItemSprite();
    const auto [placed, fresh] = rimByRarity.emplace(item->rarity, art->border);
    EXPECT_EQ(placed->second, art->border) << item->ItemSprite() << ": rarity " << item->rarity << " has two rim colours";
  }
  std::set<std::uint32_t> distinct;
  for (const auto& [rarity, colour] : rimByRarity) {
    distinct.insert(static_cast<std::uint32_t>(colour.r * 255) << 16 | static_cast<std::uint32_t>(colour.g * 255) << 8 |
                    static_cast<std::uint32_t>(colour.b * 255));
  }
  EXPECT_EQ(distinct.size(), rimByRarity.size()) << "two rarities share a rim colour";
}

// A good's picture is its emoji with an optional badge. Two goods with one picture cannot be told apart on a mat,
// and a good drawn like one of the game's own controls (the money bag, the bag, the ad button) reads as that
// control. Only the title's display of goods shows goods' pictures on purpose.
TEST(ShippedSprites, EveryGoodHasAPictureOfItsOwn) {
  const Catalogue catalogue = Catalogue::Load(kDataDir);
  std::map<std::string, std::string> controlByEmoji;
  for (const std::string& name : ShippedArt().Names()) {
    const SpriteArt* art = ShippedArt().Find(name);
    if (name.rfind("ui_", 0) != 0 || name.rfind("ui_title_goods_", 0) == 0 || art->emoji.empty()) continue;
    controlByEmoji.emplace(art->emoji, name);
  }
  std::map<std::pair<std::string, std::string>, std::string> goodByPicture;
  for (const Item* item : catalogue.items.ItemLists()) {
    const SpriteArt* art = ShippedArt().Find(item->ItemSprite());
    ASSERT_NE(art, nullptr) << item->ItemSprite();
    const auto [seen, fresh] = goodByPicture.emplace(std::make_pair(art->emoji, art->accessory), item->AssetName());
    EXPECT_TRUE(fresh) << item->AssetName() << " looks exactly like " << seen->second;
    const auto control = controlByEmoji.find(art->emoji);
    EXPECT_EQ(control, controlByEmoji.end())
        << item->AssetName() << " is drawn with " << art->emoji << ", the picture of " << control->second;
  }
}

// An emoji the font does not have draws as an empty box. Joiners and variation selectors only shape the others.
TEST(ShippedSprites, EveryEmojiOfTheShippedArtIsInTheEmojiFont) {
  const std::set<std::uint32_t> font = EmojiFontCodePoints();
  if (font.empty()) GTEST_SKIP() << "Noto Color Emoji is not installed";
  for (const std::string& name : ShippedArt().Names()) {
    const SpriteArt* art = ShippedArt().Find(name);
    for (const std::string* text : {&art->emoji, &art->accessory}) {
      for (const std::uint32_t point : CodePointsOf(*text)) {
        if (point == 0x200D || point == 0xFE0F) continue;
        EXPECT_EQ(font.count(point), 1U) << name << ": U+" << std::hex << point << " is not in the emoji font";
      }
    }
  }
}

// What each scene draws: every image's picture has its own art, not the fallback.
TEST(ShippedSprites, ScenesDrawOnlyPicturesWithTheirOwnArt) {
  ScratchFolder folder;
  GameOptions options;
  options.dataFolder = folder.Path();
  options.clockStart = DateTime::ParseDisplayText("2026/01/01 09:00:00");
  GameApp app(options);
  app.Start();
  for (const char* scene : {"Title", MainScene::Name}) {
    if (std::string(scene) != "Title") app.engine().scenes().LoadSceneNow(scene);
    app.engine().Step(1.0 / 60);
    app.engine().Step(1.0 / 60);
    DrawList list;
    app.engine().BuildDrawList(list);
    int sprites = 0;
    for (const DrawCommand& command : list.commands) {
      if (command.kind != DrawKind::Sprite) continue;
      ++sprites;
      EXPECT_NE(ShippedArt().Find(command.sprite), nullptr)
          << scene << " draws '" << command.sprite << "', which has no entry in sprites.json";
    }
    EXPECT_GT(sprites, 0) << scene;
  }
  app.Quit();
}

}  // namespace
