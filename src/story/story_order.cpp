#include "story/story_order.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/json_fields.h"

namespace {

constexpr std::string_view kField = "storyCharactorOrderList";

// A name that parses is not enough: it must also be in `StoryCharacterNames()`, the same list the
// error message prints.
bool IsStoryCharacter(CharacterName name) {
  const auto& story = StoryCharacterNames();
  return std::find(story.begin(), story.end(), name) != story.end();
}

std::string StoryCharacterList() {
  std::string names;
  for (const CharacterName name : StoryCharacterNames()) {
    names += (names.empty() ? "" : ", ") + std::string(CharacterNameText(name));
  }
  return names;
}

}  // namespace

StoryOrder StoryOrder::Load(const std::filesystem::path& dataDir) {
  return LoadFile(dataDir / kFile, JsonFields::ShownPath(dataDir, kFile));
}

StoryOrder StoryOrder::LoadFile(const std::filesystem::path& path, const std::string& shownName) {
  return Read(JsonFields::ReadFile(path, shownName), shownName);
}

StoryOrder StoryOrder::Read(const nlohmann::json& root, const std::string& shownName) {
  const JsonFields file(root, shownName, "");
  const std::string expected = "expected a list of exactly " + std::to_string(kLength) + " story character names";
  if (!file.Has(kField)) file.Fail(kField, expected, nullptr);
  const nlohmann::json& list = file.Raw(kField);
  if (!list.is_array()) file.Fail(kField, expected, &list);
  if (list.size() != kLength) {
    file.Fail(kField, expected + ", got " + std::to_string(list.size()) + " entries");
  }
  StoryOrder order;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& value = list[i];
    const std::optional<CharacterName> name =
        value.is_string() ? ParseCharacterName(value.get<std::string>()) : std::nullopt;
    if (!name || !IsStoryCharacter(*name)) {
      file.Fail(std::string(kField) + "[" + std::to_string(i) + "]",
                "expected one of " + StoryCharacterList(), &value);
    }
    order.entries.push_back(*name);
  }
  file.ReportUnknownFields(order.warnings);
  return order;
}
