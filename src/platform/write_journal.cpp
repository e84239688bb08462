#include "platform/write_journal.h"

#include <charconv>

#include "platform/atomic_file.h"
#include "platform/log.h"

namespace {

constexpr std::string_view kFirstLine = "yamikin write journal 1\n";
constexpr std::string_view kEndLine = "end\n";

// The next line without its line end, moving `at` past it; nothing when no line end follows.
std::optional<std::string_view> NextLine(std::string_view text, std::size_t& at) {
  const std::size_t end = text.find('\n', at);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(at, end - at);
  at = end + 1;
  return line;
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

std::string WriteJournal::Text(const std::vector<std::pair<std::string, std::string_view>>& files) {
  std::size_t size = kFirstLine.size() + kEndLine.size();
  for (const auto& [name, content] : files) size += name.size() + content.size() + 24;
  std::string text;
  text.reserve(size);
  text += kFirstLine;
  for (const auto& [name, content] : files) {
    text += name;
    text += '\n';
    text += std::to_string(content.size());
    text += '\n';
    text += content;
    text += '\n';
  }
  text += kEndLine;
  return text;
}

std::optional<std::vector<WriteJournal::Entry>> WriteJournal::Parse(std::string_view text) {
  if (text.substr(0, kFirstLine.size()) != kFirstLine) return std::nullopt;
  std::size_t at = kFirstLine.size();
  std::vector<Entry> entries;
  for (;;) {
    const std::optional<std::string_view> name = NextLine(text, at);
    if (!name) return std::nullopt;
    if (*name == "end") {
      if (at != text.size()) return std::nullopt;
      return entries;
    }
    if (!IsPlainName(*name)) return std::nullopt;
    const std::optional<std::string_view> length = NextLine(text, at);
    if (!length || length->empty()) return std::nullopt;
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), size);
    if (error != std::errc() || end != length->data() + length->size()) return std::nullopt;
    if (size > text.size() - at || text.size() - at - size < 1 || text[at + size] != '\n') return std::nullopt;
    entries.push_back(Entry{std::string(*name), std::string(text.substr(at, size))});
    at += size + 1;
  }
}

int WriteJournal::Replay(const std::filesystem::path& journal) {
  const auto giveUp = [&journal](const std::string& why) {
    const std::filesystem::path kept = AtomicFile::KeepAside(journal);
    Log::Error("write journal \"" + journal.string() + "\": " + why + "; " +
               (kept.empty() ? std::string("it could not be moved aside") : "kept it as \"" + kept.string() + "\"") +
               " and starting from the files as they are");
    return 0;
  };
  switch (AtomicFile::KindOf(journal)) {
    case AtomicFile::Kind::Missing: return 0;
    case AtomicFile::Kind::NotRegular: return giveUp("it is not a regular file");
    case AtomicFile::Kind::Regular: break;
  }
  const std::optional<std::string> text = AtomicFile::ReadWhole(journal);
  if (!text) return giveUp("it cannot be read");
  const std::optional<std::vector<Entry>> entries = Parse(*text);
  if (!entries) return giveUp("it is not a whole write journal");

  std::string names;
  for (const Entry& entry : *entries) {
    std::string error;
    if (!AtomicFile::Write(journal.parent_path() / entry.name, entry.content, &error)) {
      return giveUp("cannot finish its writes (" + error + ")");
    }
    names += (names.empty() ? "" : ", ") + entry.name;
  }
  std::string error;
  if (!AtomicFile::Remove(journal, &error)) Log::Error("write journal: " + error);
  Log::Warning("the game's last writes were cut short; finished them from the write journal: " +
               (names.empty() ? std::string("nothing to write") : names));
  return static_cast<int>(entries->size());
}
