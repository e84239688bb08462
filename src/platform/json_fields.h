#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data_error.h"
#include "platform/data_warnings.h"

// Reads the fields of one JSON object of a data file. Every failure throws a DataError that names the file, the
// entry (for example `goods[12] ("tshirt1")` or `market.shoppers`) and the field, and says what was expected and
// what was found. It also remembers which fields were asked for (read or looked up with Has), so that once an
// object is read, ReportUnknownFields can name every key that no reader knows.
class JsonFields {
 public:
  // The whole file as JSON. `shownName` is how the file is named in messages (e.g. "data/catalogue/goods.json").
  static nlohmann::json ReadFile(const std::filesystem::path& path, const std::string& shownName);
  // The same for a file's text already read.
  static nlohmann::json ParseText(const std::string& text, const std::string& shownName);
  // How a file inside a data folder is named in messages: the folder's own name, then the relative path
  // ("data" + "catalogue/goods.json" → "data/catalogue/goods.json"), never the machine's full path.
  static std::string ShownPath(const std::filesystem::path& dataDir, const std::string& relative);

  // `object` must outlive this reader. Throws when it is not a JSON object.
  JsonFields(const nlohmann::json& object, std::string file, std::string entry);

  const std::string& File() const { return file_; }
  const std::string& Entry() const { return entry_; }
  bool Has(std::string_view field) const;
  const nlohmann::json& Raw(std::string_view field) const;

  std::int32_t Int(std::string_view field, std::int32_t min = std::numeric_limits<std::int32_t>::min(),
                   std::int32_t max = std::numeric_limits<std::int32_t>::max()) const;
  float Float(std::string_view field, float min = -std::numeric_limits<float>::infinity(),
              float max = std::numeric_limits<float>::infinity()) const;
  bool Bool(std::string_view field) const;
  std::string String(std::string_view field, bool allowEmpty = false) const;

  std::vector<std::int32_t> IntList(std::string_view field, std::size_t minCount,
                                    std::int32_t min = std::numeric_limits<std::int32_t>::min()) const;
  std::vector<float> FloatList(std::string_view field, std::size_t minCount,
                               float min = -std::numeric_limits<float>::infinity()) const;
  std::vector<std::string> StringList(std::string_view field, std::size_t minCount) const;

  // A text field that must name one value of an enumeration; `parse` answers nothing for unknown text.
  template <class Enum>
  Enum Choice(std::string_view field, std::optional<Enum> (*parse)(std::string_view), std::string_view what) const {
    const std::string text = String(field);
    const std::optional<Enum> value = parse(text);
    if (!value) Fail(field, std::string("expected ") + std::string(what), &Raw(field));
    return *value;
  }

  // A nested object: its entry reads "parent.field" (or "field" at the top of the file).
  JsonFields Group(std::string_view field) const;
  // An array of objects, each entry labelled "field[i]", followed by ("label") when the element has a text field
  // named `labelField`.
  std::vector<JsonFields> Entries(std::string_view field, std::size_t minCount,
                                  std::string_view labelField = {}) const;

  // Warns about every key of this object that nothing has asked for so far; call it when the object is read.
  void ReportUnknownFields(DataWarnings& warnings) const;

  [[noreturn]] void Fail(std::string_view field, const std::string& problem) const;
  [[noreturn]] void Fail(std::string_view field, const std::string& expected, const nlohmann::json* got) const;

  // How a found value is quoted in messages: JSON text, shortened when long.
  static std::string Shown(const nlohmann::json& value);

 private:
  const nlohmann::json& ArrayField(std::string_view field, std::size_t minCount, const std::string& expected) const;
  void Asked(std::string_view field) const;

  const nlohmann::json* object_;
  std::string file_;
  std::string entry_;
  mutable std::vector<std::string> asked_;
};
