#pragma once
#include <stdexcept>
#include <string>

// Bad designer data: the message names the file, the entry and the field, so a designer can find the mistake
// without reading code, e.g.
//   data/catalogue/goods.json: goods[12] ("tshirt1"): field "value": expected an integer ≥ 1, got "abc"
class DataError : public std::runtime_error {
 public:
  DataError(const std::string& file, const std::string& entry, const std::string& field, const std::string& problem)
      : std::runtime_error(Compose(file, entry, field, problem)), file_(file), entry_(entry), field_(field) {}

  const std::string& File() const { return file_; }
  const std::string& Entry() const { return entry_; }
  const std::string& Field() const { return field_; }

 private:
  static std::string Compose(const std::string& file, const std::string& entry, const std::string& field,
                             const std::string& problem) {
    std::string text = file;
    if (!entry.empty()) text += ": " + entry;
    if (!field.empty()) text += ": field \"" + field + "\"";
    text += ": " + problem;
    return text;
  }

  std::string file_;
  std::string entry_;
  std::string field_;
};
