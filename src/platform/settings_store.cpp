#include "platform/settings_store.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/stored_json_file.h"

namespace {

const char* TypeName(std::size_t index) {
  switch (index) {
    case 0: return "int";
    case 1: return "float";
    default: return "string";
  }
}

std::string QuotedJson(const std::string& text) {
  // Text that is not valid UTF-8 cannot go into JSON as it is; its bad bytes become U+FFFD rather than losing the
  // whole file.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The shortest decimal form that reads back as the same float, so the file stays readable ("4", not
// "4.0000000000000000").
std::string FloatText(float value) {
  if (std::isnan(value)) return "\"NaN\"";
  if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  char buffer[32];
  for (int precision = 6; precision <= 9; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) break;
  }
  return buffer;
}

std::optional<float> FloatFromJson(const nlohmann::json& v) {
  if (v.is_number()) {
    const double d = v.get<double>();
    const double largest = static_cast<double>(std::numeric_limits<float>::max());
    if (std::fabs(d) <= largest) return static_cast<float>(d);
    // The shortest text of the largest float reads back a little above it; anything up to half a step beyond
    // still rounds to it.
    if (std::fabs(d) < largest * (1.0 + std::ldexp(1.0, -25))) return static_cast<float>(std::copysign(largest, d));
    return std::nullopt;
  }
  if (v.is_string()) {
    const auto& text = v.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
  }
  return std::nullopt;
}

std::optional<std::int32_t> IntFromJson(const nlohmann::json& v) {
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return static_cast<std::int32_t>(n);
    return std::nullopt;
  }
  if (v.is_number_integer()) {
    const auto n = v.get<std::int64_t>();
    if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max()) {
      return static_cast<std::int32_t>(n);
    }
  }
  return std::nullopt;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, FileWriteQueue& writer)
    : file_(std::move(file)), writer_(writer) {
  writer_.Drain();
  Load();
}

SettingsStore::~SettingsStore() {
  // The frame-end request, if any, is made here, while the store is still whole.
  writer_.Drain();
}

namespace {

// The line of the entry of `key`: the file has one key per line, each line starting with the key.
int LineOfKey(const std::string& text, const std::string& key) {
  const std::string quoted = QuotedJson(key);
  int line = 1;
  std::size_t begin = 0;
  while (begin <= text.size()) {
    std::size_t first = text.find_first_not_of(" \t", begin);
    if (first != std::string::npos && text.compare(first, quoted.size(), quoted) == 0) return line;
    const std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) break;
    begin = end + 1;
    ++line;
  }
  return 0;
}

std::string Excerpt(const nlohmann::json& value) {
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  constexpr std::size_t kLongest = 80;
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "…";
  return text;
}

// The value of one tagged entry, or nothing with `expected` saying what the entry should have held.
std::optional<std::variant<std::int32_t, float, std::string>> ValueOf(const nlohmann::json& entry,
                                                                      std::string& expected) {
  const bool tagged = entry.is_object() && entry.contains("t") && entry["t"].is_string() && entry.contains("v");
  const std::string type = tagged ? entry["t"].get<std::string>() : "";
  if (type == "int") {
    if (auto n = IntFromJson(entry["v"])) return *n;
    expected = "a 32-bit integer as \"v\"";
  } else if (type == "float") {
    if (auto f = FloatFromJson(entry["v"])) return *f;
    expected = "a 32-bit float as \"v\"";
  } else if (type == "string") {
    if (entry["v"].is_string()) return entry["v"].get<std::string>();
    expected = "a text as \"v\"";
  } else {
    expected = "{\"t\":\"int\"|\"float\"|\"string\",\"v\":value}";
  }
  return std::nullopt;
}

}  // namespace

void SettingsStore::Load() {
  const StoredJsonFile stored = StoredJsonFile::Read(file_);
  if (stored.state == StoredJsonFile::State::Missing) return;
  if (stored.state == StoredJsonFile::State::Broken) return KeepAsideBroken(stored.problem);
  const nlohmann::json& root = stored.root;
  if (!root.is_object()) return KeepAsideBroken("it is not a JSON object");

  // One bad entry costs that entry only: the player's money and progress in the others stay.
  std::vector<std::string> dropped;
  for (const auto& [key, entry] : root.items()) {
    std::string expected;
    if (std::optional<Value> value = ValueOf(entry, expected)) {
      values_.emplace(key, std::move(*value));
      continue;
    }
    const int line = LineOfKey(stored.text, key);
    Log::Warning("settings file \"" + file_.string() + "\"" + (line > 0 ? ", line " + std::to_string(line) : "") +
                 ": key \"" + key + "\": expected " + expected + ", got " + Excerpt(entry) + "; dropped this key");
    dropped.push_back(key);
  }
  if (dropped.empty()) return;

  std::string keys;
  for (const std::string& key : dropped) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
  // The original goes aside before anything rewrites the file, and the rewrite comes with the next flush.
  const std::filesystem::path kept = AtomicFile::KeepCopyAside(file_, stored.text);
  Log::Error("settings file \"" + file_.string() + "\": dropped the unreadable keys " + keys + " and kept the " +
             std::to_string(values_.size()) + " others; " +
             (kept.empty() ? std::string("the original could not be kept aside")
                           : "the original is kept as \"" + kept.string() + "\""));
  if (!kept.empty()) Changed();
}

void SettingsStore::KeepAsideBroken(const std::string& problem) {
  const std::filesystem::path kept = AtomicFile::KeepAside(file_);
  Log::Error("settings file \"" + file_.string() + "\" is broken (" + problem + "); " +
             (kept.empty() ? std::string("it could not be moved aside") : "kept it as \"" + kept.string() + "\"") +
             " and starting with empty settings");
}

void SettingsStore::Put(const std::string& key, Value value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(key, std::move(value));
    Changed();
    return;
  }
  // Same type and same bits: nothing to write. Floats compare by value, except that a stored NaN stays a NaN.
  if (found->second.index() == value.index()) {
    if (found->second == value) return;
    const float* f = std::get_if<float>(&value);
    if (f != nullptr && std::isnan(*f) && std::isnan(std::get<float>(found->second))) return;
  }
  found->second = std::move(value);
  Changed();
}

void SettingsStore::Changed() {
  if (requested_ || abandoned_) return;
  requested_ = true;
  writer_.EnqueueAtFrameEnd(file_, [this] {
    requested_ = false;
    return Serialise();
  });
}

std::int32_t SettingsStore::GetInt(const std::string& key, std::int32_t def) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return def;
  const auto* value = std::get_if<std::int32_t>(&found->second);
  return value != nullptr ? *value : def;
}

void SettingsStore::SetInt(const std::string& key, std::int32_t value) { Put(key, value); }

float SettingsStore::GetFloat(const std::string& key, float def) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return def;
  const auto* value = std::get_if<float>(&found->second);
  return value != nullptr ? *value : def;
}

void SettingsStore::SetFloat(const std::string& key, float value) { Put(key, value); }

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return def;
  const auto* value = std::get_if<std::string>(&found->second);
  return value != nullptr ? *value : def;
}

// A text stored again under its key ("lastOnAppTime" every second) goes into the room of the one it replaces.
void SettingsStore::SetString(const std::string& key, const std::string& value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    if (auto* text = std::get_if<std::string>(&found->second)) {
      if (*text == value) return;
      *text = value;
      Changed();
      return;
    }
  }
  Put(key, value);
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void SettingsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) Changed();
}

void SettingsStore::DeleteAll() {
  if (!values_.empty()) Changed();
  values_.clear();
}

std::string SettingsStore::Serialise() const {
  std::string out = "{\n";
  bool first = true;
  for (const auto& [key, value] : values_) {
    if (!first) out += ",\n";
    first = false;
    out += QuotedJson(key);
    out += ": {\"t\":\"";
    out += TypeName(value.index());
    out += "\",\"v\":";
    if (const auto* n = std::get_if<std::int32_t>(&value)) {
      out += std::to_string(*n);
    } else if (const auto* f = std::get_if<float>(&value)) {
      out += FloatText(*f);
    } else {
      out += QuotedJson(std::get<std::string>(value));
    }
    out += '}';
  }
  out += first ? "}\n" : "\n}\n";
  return out;
}

// Flushed many times in a frame (a sale each), the store is written once, as it stands when the frame ends.
bool SettingsStore::Flush() {
  if (!requested_ && writer_.LastWriteFailed(file_)) Changed();
  return true;
}

void SettingsStore::Abandon() {
  writer_.HandOver(file_);
  abandoned_ = true;
}

bool SettingsStore::SyncToDisk() {
  Flush();
  writer_.Drain();
  if (writer_.LastWriteFailed(file_)) return false;  // the writer has logged why
  if (AtomicFile::KindOf(file_) == AtomicFile::Kind::Missing) return true;  // nothing was ever stored
  if (!writer_.SyncToDisk(file_)) {
    Log::Warning("settings file \"" + file_.string() + "\" could not be synced to the disk");
    return false;
  }
  return true;
}

std::vector<SettingsEntry> SettingsStore::Entries() const {
  std::vector<SettingsEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.push_back(SettingsEntry{key, TypeName(value.index()), value});
  return entries;
}
