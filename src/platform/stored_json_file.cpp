/*
 * Checks the kind of file, then reads it, then parses it, and the first step that fails decides
 * the reported problem.
 */
#include "platform/stored_json_file.h"

#include <optional>

#include "platform/atomic_file.h"

StoredJsonFile StoredJsonFile::Read(const std::filesystem::path& file) {
  StoredJsonFile stored;
  const auto broken = [&stored](const char* problem) {
    stored.state = State::Broken;
    stored.problem = problem;
    return stored;
  };
  switch (AtomicFile::KindOf(file)) {
    case AtomicFile::Kind::Missing: return stored;
    case AtomicFile::Kind::NotRegular: return broken("it is not a regular file");
    case AtomicFile::Kind::Regular: break;
  }
  std::optional<std::string> text = AtomicFile::ReadWhole(file);
  if (!text) return broken("it cannot be read");
  // With exceptions turned off, bad syntax yields a discarded value instead of a throw, so root is
  // usable only in the Parsed state.
  stored.root = nlohmann::json::parse(*text, nullptr, false);
  if (stored.root.is_discarded()) return broken("it is not valid JSON");
  stored.text = std::move(*text);
  stored.state = State::Parsed;
  return stored;
}
