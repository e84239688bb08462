#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/data_warnings.h"
#include "platform/sprite_art.h"
#include "platform/vec2.h"

// Every picture name's art, read from data/sprites.json. The game asks it for natural sizes, the front end for the
// art itself. Names with no entry fall back to the art named by the longest matching prefix rule ("item_" → a
// parcel, "" → a question mark), and each such name is logged once so missing art is noticed but never fatal.
class SpriteCatalogue {
 public:
  // Reads a catalogue file. On bad data returns nothing and sets `error` to a message naming the file, the entry
  // and the field.
  static std::optional<SpriteCatalogue> Load(const std::string& path, std::string& error);
  // Same, from text already read; `sourceName` names it in errors, `baseFolder` resolves image paths.
  static std::optional<SpriteCatalogue> Parse(std::string_view text, const std::string& sourceName,
                                              const std::string& baseFolder, std::string& error);

  // The art of exactly this name, or nullptr.
  const SpriteArt* Find(std::string_view name) const;
  // The art to draw for this name: its own, else its fallback (logged once per name), else a built-in plain shape.
  const SpriteArt& Resolve(std::string_view name) const;
  Vec2 NaturalSize(std::string_view name) const { return Resolve(name).naturalSize; }

  // A palette colour by name (nullopt when the palette has no such name).
  std::optional<Color> PaletteColor(std::string_view name) const;
  std::vector<std::string> Names() const;
  std::size_t Size() const { return sprites_.size(); }
  // Keys of the file that no reader knows, such as a misspelt "colour" (each also logged when it was read).
  const DataWarnings& Warnings() const { return warnings_; }

 private:
  std::map<std::string, Color, std::less<>> palette_;
  std::map<std::string, SpriteArt, std::less<>> sprites_;
  std::vector<std::pair<std::string, std::string>> fallbacks_;  // prefix → art name, longest prefix first
  SpriteArt builtInFallback_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
  DataWarnings warnings_;
};
