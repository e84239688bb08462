#include "platform/json_fields.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

std::string IntText(std::int64_t value) { return std::to_string(value); }

std::string FloatText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// The type's own limits stand for an open end, so a min of 1 with the default max reads "an
// integer ≥ 1".
std::string IntRangeText(std::int32_t min, std::int32_t max) {
  constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
  constexpr auto highest = std::numeric_limits<std::int32_t>::max();
  if (min == lowest && max == highest) return "an integer";
  if (max == highest) return "an integer ≥ " + IntText(min);
  if (min == lowest) return "an integer ≤ " + IntText(max);
  return "an integer from " + IntText(min) + " to " + IntText(max);
}

std::string FloatRangeText(float min, float max) {
  const bool open_low = std::isinf(min);
  const bool open_high = std::isinf(max);
  if (open_low && open_high) return "a number";
  if (open_high) return "a number ≥ " + FloatText(min);
  if (open_low) return "a number ≤ " + FloatText(max);
  return "a number from " + FloatText(min) + " to " + FloatText(max);
}

// An empty parent means the top of the file, where the field stands alone without a leading dot.
std::string JoinEntry(const std::string& parent, std::string_view field) {
  return parent.empty() ? std::string(field) : parent + "." + std::string(field);
}

}  // namespace

nlohmann::json JsonFields::ReadFile(const std::filesystem::path& path, const std::string& shownName) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(shownName, "", "", "cannot open the file");
  std::stringstream text;
  text << in.rdbuf();
  return ParseText(text.str(), shownName);
}

nlohmann::json JsonFields::ParseText(const std::string& text, const std::string& shownName) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    throw DataError(shownName, "", "", std::string("not valid JSON: ") + e.what());
  } catch (const nlohmann::json::out_of_range& e) {
    // A number beyond every double ("1e999") is refused by the parser with an error of its own kind.
    throw DataError(shownName, "", "", std::string("not valid JSON: ") + e.what());
  }
}

std::string JsonFields::ShownPath(const std::filesystem::path& dataDir, const std::string& relative) {
  std::filesystem::path folder = dataDir.lexically_normal();
  // A trailing separator leaves an empty last part: "data/" must step up to "data" before its name
  // can be taken.
  if (folder.filename().empty()) folder = folder.parent_path();
  const std::string name = folder.filename().string();
  // A root folder has no name of its own, so the relative path is shown alone.
  return name.empty() ? relative : name + "/" + relative;
}

JsonFields::JsonFields(const nlohmann::json& object, std::string file, std::string entry)
    : object_(&object), file_(std::move(file)), entry_(std::move(entry)) {
  // The message uses the members because the parameters have already been moved from.
  if (!object.is_object()) throw DataError(file_, entry_, "", "expected an object, got " + Shown(object));
}

// Keeps each name once, however often it is read. The list is mutable so that the const readers
// can add to it.
void JsonFields::Asked(std::string_view field) const {
  for (const std::string& known : asked_) {
    if (known == field) return;
  }
  asked_.emplace_back(field);
}

// Covers this object's own keys only. A reader made by Group or Entries keeps a separate list and
// needs its own call.
void JsonFields::ReportUnknownFields(DataWarnings& warnings) const {
  for (const auto& [key, value] : object_->items()) {
    bool known = false;
    for (const std::string& asked : asked_) known = known || asked == key;
    if (!known) warnings.UnknownKey(file_, entry_, key);
  }
}

bool JsonFields::Has(std::string_view field) const {
  // Recorded even when the field is absent, so testing for an optional field is enough to make it
  // known.
  Asked(field);
  return object_->contains(field);
}

const nlohmann::json& JsonFields::Raw(std::string_view field) const {
  Asked(field);
  const auto found = object_->find(field);
  if (found == object_->end()) Fail(field, "missing");
  return *found;
}

void JsonFields::Fail(std::string_view field, const std::string& problem) const {
  throw DataError(file_, entry_, std::string(field), problem);
}

// A null `got` means the field is absent. The two-argument overload throws, so the dereference
// below is reached only with a value.
void JsonFields::Fail(std::string_view field, const std::string& expected, const nlohmann::json* got) const {
  if (got == nullptr) Fail(field, "missing (" + expected + ")");
  Fail(field, expected + ", got " + Shown(*got));
}

std::string JsonFields::Shown(const nlohmann::json& value) {
  // Invalid UTF-8 is replaced because the default handler would throw the library's own exception
  // while the DataError is being built.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  constexpr std::size_t kLongest = 60;
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "…";
  return text;
}

std::int32_t JsonFields::Int(std::string_view field, std::int32_t min, std::int32_t max) const {
  const std::string expected = "expected " + IntRangeText(min, max);
  if (!Has(field)) Fail(field, expected, nullptr);
  const nlohmann::json& value = Raw(field);
  if (!value.is_number_integer()) Fail(field, expected, &value);
  // Integers from 2^63 up turn negative when read as int64. With a max of 10, 18446744073709551615
  // would read as -1, so it is compared unsigned first.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
    Fail(field, expected, &value);
  }
  const std::int64_t number = value.get<std::int64_t>();
  // Compared in 64 bits, before the cast, so that narrowing cannot alter an accepted number.
  if (number < min || number > max) Fail(field, expected, &value);
  return static_cast<std::int32_t>(number);
}

float JsonFields::Float(std::string_view field, float min, float max) const {
  const std::string expected = "expected " + FloatRangeText(min, max);
  if (!Has(field)) Fail(field, expected, nullptr);
  const nlohmann::json& value = Raw(field);
  if (!value.is_number()) Fail(field, expected, &value);
  const float number = value.get<float>();
  // A valid JSON number such as 1e39 is too large for a float and becomes infinity, which open
  // bounds would let through without the finite test.
  if (!std::isfinite(number) || number < min || number > max) Fail(field, expected, &value);
  return number;
}

bool JsonFields::Bool(std::string_view field) const {
  if (!Has(field)) Fail(field, "expected true or false", nullptr);
  const nlohmann::json& value = Raw(field);
  if (!value.is_boolean()) Fail(field, "expected true or false", &value);
  return value.get<bool>();
}

std::string JsonFields::String(std::string_view field, bool allowEmpty) const {
  const std::string expected = allowEmpty ? "expected a text" : "expected a non-empty text";
  if (!Has(field)) Fail(field, expected, nullptr);
  const nlohmann::json& value = Raw(field);
  if (!value.is_string()) Fail(field, expected, &value);
  std::string text = value.get<std::string>();
  if (text.empty() && !allowEmpty) Fail(field, expected, &value);
  return text;
}

const nlohmann::json& JsonFields::ArrayField(std::string_view field, std::size_t minCount,
                                             const std::string& expected) const {
  // With minCount 2 and the text from IntList for a min of 1, this reads "expected a list of at
  // least 2 entries, each an integer ≥ 1".
  const std::string whole = "expected a list of at least " + std::to_string(minCount) + " " + expected;
  if (!Has(field)) Fail(field, whole, nullptr);
  const nlohmann::json& value = Raw(field);
  if (!value.is_array() || value.size() < minCount) Fail(field, whole, &value);
  return value;
}

std::vector<std::int32_t> JsonFields::IntList(std::string_view field, std::size_t minCount,
                                              std::int32_t min) const {
  const std::string what = IntRangeText(min, std::numeric_limits<std::int32_t>::max());
  const nlohmann::json& list = ArrayField(field, minCount, "entries, each " + what);
  std::vector<std::int32_t> result;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& value = list[i];
    // The index goes into the field name, so a bad third element is reported as "field[2]".
    const std::string element = std::string(field) + "[" + std::to_string(i) + "]";
    if (!value.is_number_integer() || value.get<std::int64_t>() < min ||
        value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
      Fail(element, "expected " + what, &value);
    }
    result.push_back(static_cast<std::int32_t>(value.get<std::int64_t>()));
  }
  return result;
}

std::vector<float> JsonFields::FloatList(std::string_view field, std::size_t minCount, float min) const {
  const std::string what = FloatRangeText(min, std::numeric_limits<float>::infinity());
  const nlohmann::json& list = ArrayField(field, minCount, "entries, each " + what);
  std::vector<float> result;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& value = list[i];
    const std::string element = std::string(field) + "[" + std::to_string(i) + "]";
    // The type test must come first, since get<float> throws the library's exception for a value
    // that is not a number or boolean.
    if (!value.is_number() || !std::isfinite(value.get<float>()) || value.get<float>() < min) {
      Fail(element, "expected " + what, &value);
    }
    result.push_back(value.get<float>());
  }
  return result;
}

std::vector<std::string> JsonFields::StringList(std::string_view field, std::size_t minCount) const {
  const nlohmann::json& list = ArrayField(field, minCount, "non-empty texts");
  std::vector<std::string> result;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& value = list[i];
    if (!value.is_string() || value.get<std::string>().empty()) {
      Fail(std::string(field) + "[" + std::to_string(i) + "]", "expected a non-empty text", &value);
    }
    result.push_back(value.get<std::string>());
  }
  return result;
}

JsonFields JsonFields::Group(std::string_view field) const {
  if (!Has(field)) Fail(field, "expected an object", nullptr);
  const nlohmann::json& value = Raw(field);
  if (!value.is_object()) Fail(field, "expected an object", &value);
  // The new reader refers to the nested value in place and starts with an empty list of asked
  // fields.
  return JsonFields(value, file_, JoinEntry(entry_, field));
}

std::vector<JsonFields> JsonFields::Entries(std::string_view field, std::size_t minCount,
                                            std::string_view labelField) const {
  const nlohmann::json& list = ArrayField(field, minCount, "objects");
  std::vector<JsonFields> result;
  result.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string entry = JoinEntry(entry_, field) + "[" + std::to_string(i) + "]";
    const nlohmann::json& element = list[i];
    // An element that is not an object gets no label here; the JsonFields constructor below
    // rejects it, with its index in the message.
    if (!labelField.empty() && element.is_object()) {
      // Looked up directly, without recording the name, so a label field that is never read
      // through the new reader is still reported as unknown.
      const auto label = element.find(labelField);
      if (label != element.end() && label->is_string()) entry += " (\"" + label->get<std::string>() + "\")";
    }
    result.emplace_back(element, file_, std::move(entry));
  }
  return result;
}
