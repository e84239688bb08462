/*
 * Turns a JSON catalogue into pictures that can be looked up by name. Load reads the text and
 * hands it to Parse, which reads the palette, then the sprites that use its colours, then the
 * fallbacks that name those sprites. One shared error string carries the first problem, and an
 * error ends the parse with no catalogue, while unknown keys only add warnings. Afterwards Resolve
 * gives a picture for whatever name it is asked, going from the exact name to a prefix fallback to
 * a built-in panel.
 */
#include "platform/sprite_catalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace {

using Json = nlohmann::json;

// Returns -1 for a character that is not a hex digit, which ParseHexColor checks before it
// combines two digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text) {
  // Only lengths 7 and 9 pass, so after the '#' the digits come in whole pairs and text[i + 2]
  // below stays in range.
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  // Alpha starts at 255, so the six-digit form is opaque.
  int channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const int hi = HexDigit(text[i + 1]);
    const int lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // i steps by 2, so i / 2 is the channel: in "#FF8000", i = 2 reads "80" and stores 8 * 16 + 0
    // = 128 as green.
    channels[i / 2] = hi * 16 + lo;
  }
  return Color(static_cast<float>(channels[0]) / 255.0f, static_cast<float>(channels[1]) / 255.0f,
               static_cast<float>(channels[2]) / 255.0f, static_cast<float>(channels[3]) / 255.0f);
}

// Collects the first error with its place, so each reader below stays a straight line.
class EntryReader {
 public:
  // Source, object, palette and error are kept as references, so they must outlive the reader;
  // only the entry name is its own copy.
  EntryReader(const std::string& source, std::string entry, const Json& object,
              const std::map<std::string, Color, std::less<>>& palette, std::string& error)
      : source_(source), entry_(std::move(entry)), object_(object), palette_(palette), error_(error) {}

  // Looks at the caller's error string, so it must be empty when the reading of an entry begins.
  bool Failed() const { return !error_.empty(); }

  // Every key of the entry that no read above asked for: a misspelt "colour" would otherwise draw the default.
  void ReportUnknownFields(DataWarnings& warnings) const {
    for (const auto& [key, value] : object_.items()) {
      if (asked_.count(key) == 0) warnings.UnknownKey(source_, "sprites." + entry_, key);
    }
  }

  // Later failures are ignored. Readers can therefore return a fallback and carry on, and the
  // message still names the field that went wrong first.
  void Fail(std::string_view field, std::string_view what) {
    if (!error_.empty()) return;
    std::ostringstream s;
    s << source_ << ": sprite '" << entry_ << "', field '" << field << "': " << what;
    error_ = s.str();
  }

  std::string String(const char* field, std::string fallback = {}) {
    // Recorded before the presence check, as in the other readers, so the set holds the fields the
    // entry may have and ReportUnknownFields can tell the rest apart.
    asked_.insert(field);
    if (!object_.contains(field)) return fallback;
    const Json& v = object_.at(field);
    if (!v.is_string()) {
      Fail(field, "must be a text");
      return fallback;
    }
    return v.get<std::string>();
  }

  // An absent field gives the fallback without a range check; a given value below minValue is an
  // error and is not clamped. With the default minimum, 0 is accepted and -1 fails.
  float Number(const char* field, float fallback, float minValue = 0.0f) {
    asked_.insert(field);
    if (!object_.contains(field)) return fallback;
    const Json& v = object_.at(field);
    if (!v.is_number()) {
      Fail(field, "must be a number");
      return fallback;
    }
    const float value = v.get<float>();
    if (value < minValue) {
      std::ostringstream s;
      s << "must be at least " << minValue;
      Fail(field, s.str());
      return fallback;
    }
    return value;
  }

  // The text is tried as a hex colour first and as a palette name second, so a palette entry whose
  // name is itself a valid hex colour is never reached.
  Color ColorField(const char* field, Color fallback) {
    asked_.insert(field);
    if (!object_.contains(field)) return fallback;
    const Json& v = object_.at(field);
    if (!v.is_string()) {
      Fail(field, "must be a palette name or \"#RRGGBB\"");
      return fallback;
    }
    const std::string text = v.get<std::string>();
    if (const auto hex = ParseHexColor(text)) return *hex;
    const auto found = palette_.find(text);
    if (found == palette_.end()) {
      Fail(field, "'" + text + "' is neither a palette colour nor \"#RRGGBB\"");
      return fallback;
    }
    return found->second;
  }

  // The one reader here without a fallback: a missing size is an error. After a failure it still
  // returns a value, and the caller finds out through Failed().
  Vec2 Size() {
    asked_.insert("size");
    if (!object_.contains("size")) {
      Fail("size", "is missing (every picture needs its natural size [width, height])");
      return {};
    }
    const Json& v = object_.at("size");
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
      Fail("size", "must be [width, height]");
      return {};
    }
    const Vec2 size{v[0].get<float>(), v[1].get<float>()};
    if (size.x <= 0.0f || size.y <= 0.0f) Fail("size", "width and height must be above 0");
    return size;
  }

 private:
  const std::string& source_;
  std::string entry_;
  const Json& object_;
  const std::map<std::string, Color, std::less<>>& palette_;
  std::string& error_;
  // The field names the readers have asked for, whether or not the entry holds them.
  std::set<std::string, std::less<>> asked_;
};

std::optional<ShapeKind> ShapeByName(std::string_view name) {
  static const std::pair<std::string_view, ShapeKind> kShapes[] = {
      {"panel", ShapeKind::Panel}, {"mat", ShapeKind::Mat},     {"button", ShapeKind::Button},
      {"gauge", ShapeKind::Gauge}, {"badge", ShapeKind::Badge}, {"arrow", ShapeKind::Arrow}};
  for (const auto& [shapeName, kind] : kShapes) {
    if (shapeName == name) return kind;
  }
  return std::nullopt;
}

std::optional<BackdropShape> BackdropByName(std::string_view name) {
  if (name == "none") return BackdropShape::None;
  if (name == "circle") return BackdropShape::Circle;
  if (name == "square") return BackdropShape::RoundedSquare;
  return std::nullopt;
}

std::optional<AccessoryPlace> AccessoryPlaceByName(std::string_view name) {
  static const std::pair<std::string_view, AccessoryPlace> kPlaces[] = {
      {"bottomRight", AccessoryPlace::BottomRight}, {"bottomLeft", AccessoryPlace::BottomLeft},
      {"topRight", AccessoryPlace::TopRight},       {"topLeft", AccessoryPlace::TopLeft},
      {"top", AccessoryPlace::Top}};
  for (const auto& [placeName, place] : kPlaces) {
    if (placeName == name) return place;
  }
  return std::nullopt;
}

// Shared by shapes and emoji backdrops. Each colour has to be read before its width, because the
// default width depends on the colour's alpha.
void ReadShapeLook(EntryReader& reader, SpriteArt& art, float defaultRadius) {
  art.fill = reader.ColorField("color", Color::White());
  art.border = reader.ColorField("border", Color::Clear());
  // A visible border without a width gets 4, and a transparent one gets 0; the rim below works the
  // same way with 3.
  art.borderWidth = reader.Number("borderWidth", art.border.a > 0.0f ? 4.0f : 0.0f);
  art.ground = reader.ColorField("ground", Color::Clear());
  art.rim = reader.ColorField("rim", Color::Clear());
  art.rimWidth = reader.Number("rimWidth", art.rim.a > 0.0f ? 3.0f : 0.0f);
  art.cornerRadius = reader.Number("radius", defaultRadius);
  art.accent = reader.ColorField("accent", Color::Clear());
}

// Gauges and badges get half the shorter side, which makes their ends fully round. A panel of 100
// by 60 gets 60 * 0.2 = 12, and the cap of 28 takes over from a shorter side of 140; for buttons
// it does so from 80.
float DefaultRadius(ShapeKind shape, Vec2 size) {
  const float shortSide = std::min(size.x, size.y);
  switch (shape) {
    case ShapeKind::Gauge:
    case ShapeKind::Badge: return shortSide * 0.5f;
    case ShapeKind::Button: return std::min(28.0f, shortSide * 0.35f);
    case ShapeKind::Arrow: return 0.0f;
    case ShapeKind::Panel:
    case ShapeKind::Mat: return std::min(28.0f, shortSide * 0.2f);
  }
  return 0.0f;
}

// Reads one entry, with the fields that are allowed depending on its kind. Most bad fields do not
// stop the reading: the error is noted, a default stands in, and the check near the end rejects
// the entry.
std::optional<SpriteArt> ReadSprite(const std::string& source, const std::string& baseFolder,
                                    const std::string& name, const Json& object,
                                    const std::map<std::string, Color, std::less<>>& palette, std::string& error,
                                    DataWarnings& warnings) {
  EntryReader reader(source, name, object, palette, error);
  // Has to precede the field reads, which expect an object.
  if (!object.is_object()) {
    reader.Fail("(entry)", "must be an object");
    return std::nullopt;
  }
  SpriteArt art;
  art.name = name;
  art.naturalSize = reader.Size();
  // The kind is not written out in the entry but follows from which of the three keys is present,
  // so none or two of them would be ambiguous.
  const int kinds = (object.contains("emoji") ? 1 : 0) + (object.contains("shape") ? 1 : 0) +
                    (object.contains("image") ? 1 : 0);
  if (kinds != 1) {
    reader.Fail("emoji/shape/image", "exactly one of them must be given");
    return std::nullopt;
  }
  if (object.contains("emoji")) {
    art.kind = SpriteArtKind::Emoji;
    art.emoji = reader.String("emoji");
    if (!reader.Failed() && art.emoji.empty()) reader.Fail("emoji", "must not be empty");
    const std::string backdrop = reader.String("backdrop", "none");
    const auto backdropShape = BackdropByName(backdrop);
    if (!backdropShape) reader.Fail("backdrop", "'" + backdrop + "' is not one of none, circle, square");
    art.backdrop = backdropShape.value_or(BackdropShape::None);
    // Without a backdrop this is still a panel, and the look is read all the same. Its fields
    // therefore count as asked for and cause no warning on a plain emoji.
    art.shape = art.backdrop == BackdropShape::Circle ? ShapeKind::Badge : ShapeKind::Panel;
    ReadShapeLook(reader, art, DefaultRadius(art.shape, art.naturalSize));
    art.accessory = reader.String("accessory");
    const std::string place = reader.String("accessoryAt", "bottomRight");
    const auto accessoryPlace = AccessoryPlaceByName(place);
    if (!accessoryPlace) {
      reader.Fail("accessoryAt", "'" + place + "' is not one of bottomRight, bottomLeft, topRight, topLeft, top");
    }
    art.accessoryPlace = accessoryPlace.value_or(AccessoryPlace::BottomRight);
    art.accessoryScale = reader.Number("accessoryScale", art.accessoryScale);
    // Number only checks the lower bound, so the upper one is checked here.
    if (!reader.Failed() && art.accessoryScale > 1.0f) reader.Fail("accessoryScale", "must be at most 1");
    // On a backdrop the emoji defaults to 0.72 of the box, which leaves the backdrop showing
    // around it.
    art.emojiScale = reader.Number("emojiScale", art.backdrop == BackdropShape::None ? 1.0f : 0.72f);
  } else if (object.contains("shape")) {
    art.kind = SpriteArtKind::Shape;
    const std::string shapeName = reader.String("shape");
    const auto shape = ShapeByName(shapeName);
    // Returns at once, unlike an unknown backdrop, because the default radius below depends on the
    // shape.
    if (!shape) {
      reader.Fail("shape", "'" + shapeName + "' is not one of panel, mat, button, gauge, badge, arrow");
      return std::nullopt;
    }
    art.shape = *shape;
    ReadShapeLook(reader, art, DefaultRadius(art.shape, art.naturalSize));
  } else {
    art.kind = SpriteArtKind::Image;
    const std::string file = reader.String("image");
    if (!reader.Failed() && file.empty()) reader.Fail("image", "must name a PNG file");
    // A relative name is joined to the folder, so "coin.png" with the folder "art" becomes
    // "art/coin.png". Absolute names stay as they are, and so do all names when no folder is
    // given.
    art.imagePath = (file.empty() || file[0] == '/' || baseFolder.empty()) ? file : baseFolder + "/" + file;
  }
  if (reader.Failed()) return std::nullopt;
  // Comes after all the reads, since a field not yet asked for would be reported as unknown.
  // Fields of another kind are reported too, such as "color" on an image.
  reader.ReportUnknownFields(warnings);
  return art;
}

}  // namespace

// Image paths are resolved against the folder of the catalogue: "data/sprites.json" gives "data",
// and a bare file name gives ".".
std::optional<SpriteCatalogue> SpriteCatalogue::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
  return Parse(text.str(), path, folder, error);
}

std::optional<SpriteCatalogue> SpriteCatalogue::Parse(std::string_view text, const std::string& sourceName,
                                                      const std::string& baseFolder, std::string& error) {
  // The entry readers take any text in error as a failure, so a message left from an earlier call
  // would make the first sprite fail.
  error.clear();
  // The false argument turns exceptions off; malformed text gives a discarded value, which the
  // next line checks.
  const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = sourceName + ": not a JSON object";
    return std::nullopt;
  }
  SpriteCatalogue catalogue;
  catalogue.builtInFallback_.name = "(built-in fallback)";
  catalogue.builtInFallback_.fill = Color::FromHex(0xcccccc);
  catalogue.builtInFallback_.cornerRadius = 16.0f;

  // The palette is optional, but it has to be filled before the sprites are read, because their
  // colours are looked up in it.
  if (root.contains("palette")) {
    const Json& palette = root.at("palette");
    if (!palette.is_object()) {
      error = sourceName + ": field 'palette' must be an object of name → \"#RRGGBB\"";
      return std::nullopt;
    }
    for (const auto& [name, value] : palette.items()) {
      // Palette values must be hex colours; one palette name cannot refer to another.
      const auto colour = value.is_string() ? ParseHexColor(value.get<std::string>()) : std::nullopt;
      if (!colour) {
        error = sourceName + ": palette colour '" + name + "' must be \"#RRGGBB\" or \"#RRGGBBAA\"";
        return std::nullopt;
      }
      catalogue.palette_.emplace(name, *colour);
    }
  }

  if (!root.contains("sprites") || !root.at("sprites").is_object()) {
    error = sourceName + ": field 'sprites' must be an object of picture name → art";
    return std::nullopt;
  }
  for (const auto& [name, value] : root.at("sprites").items()) {
    auto art = ReadSprite(sourceName, baseFolder, name, value, catalogue.palette_, error, catalogue.warnings_);
    // One bad picture rejects the whole catalogue; ReadSprite has already put the reason in error.
    if (!art) return std::nullopt;
    catalogue.sprites_.emplace(name, std::move(*art));
  }

  if (root.contains("fallbacks")) {
    const Json& fallbacks = root.at("fallbacks");
    if (!fallbacks.is_object()) {
      error = sourceName + ": field 'fallbacks' must be an object of name prefix → picture name";
      return std::nullopt;
    }
    for (const auto& [prefix, target] : fallbacks.items()) {
      // Checking the target here is what lets Resolve dereference its lookup without a test, so
      // the fallbacks must be read after the sprites.
      if (!target.is_string() || catalogue.sprites_.find(target.get<std::string>()) == catalogue.sprites_.end()) {
        error = sourceName + ": fallback for prefix '" + prefix + "' must name a picture of 'sprites'";
        return std::nullopt;
      }
      catalogue.fallbacks_.emplace_back(prefix, target.get<std::string>());
    }
    // Longest prefix first, because Resolve takes the first match: with "shop" and "shopFruit",
    // the name "shopFruitApple" gets the target of "shopFruit". An empty prefix sorts last and
    // matches whatever is left.
    std::sort(catalogue.fallbacks_.begin(), catalogue.fallbacks_.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  }
  for (const auto& [key, value] : root.items()) {
    if (key != "palette" && key != "sprites" && key != "fallbacks") catalogue.warnings_.UnknownKey(sourceName, "", key);
  }
  return catalogue;
}

// Gives null for an unknown name, with no warning and no fallback; Resolve adds both.
const SpriteArt* SpriteCatalogue::Find(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : &found->second;
}

// The reference points into the catalogue itself, so it must not be kept longer than the
// catalogue.
const SpriteArt& SpriteCatalogue::Resolve(std::string_view name) const {
  if (const SpriteArt* art = Find(name)) return *art;
  // Each missing name is remembered and logged once, so a picture drawn again and again does not
  // fill the log.
  if (reportedMissing_.find(name) == reportedMissing_.end()) {
    reportedMissing_.emplace(name);
    Log::Warning("sprites.json: no art for picture '" + std::string(name) + "'; drawing its fallback");
  }
  for (const auto& [prefix, target] : fallbacks_) {
    // substr shortens itself to the name's length, so a name shorter than the prefix simply does
    // not match.
    if (name.substr(0, prefix.size()) == prefix) return sprites_.find(target)->second;
  }
  return builtInFallback_;
}

// Looks up palette names only; hex text is not parsed here as it is for a sprite's colour field.
std::optional<Color> SpriteCatalogue::PaletteColor(std::string_view name) const {
  const auto found = palette_.find(name);
  if (found == palette_.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> SpriteCatalogue::Names() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (const auto& [name, art] : sprites_) names.push_back(name);
  return names;
}
