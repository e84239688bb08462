#include "story/story_script_parser.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "catalogue/character_data_base.h"
#include "catalogue/item_data_base.h"
#include "platform/data_error.h"

namespace {

constexpr std::string_view kEpisodeMark = "==";
constexpr std::string_view kSectionMark = "--";
constexpr std::string_view kWaitingEnd = "「";
constexpr std::string_view kUnnamedVoice = "？？？";
// A closing title's end fade, as the format promises.
constexpr double kTitleFadeTime = 3.0;

// Strips spaces and tabs, no other characters. The result is a view into the argument, so it is
// valid just as long as that text is.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string_view TrimLeft(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
// The size test has to come first: for a shorter text the unsigned subtraction would wrap to a
// huge offset and `substr` would throw. `StartsWith` needs no such test because `substr` cuts its
// count to the text's length.
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Runs of blanks count as one separator, so "Left  x " gives two words. The words are views into
// `text`, not copies.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto begin = text.find_first_not_of(" \t", at);
    if (begin == std::string_view::npos) break;
    auto end = text.find_first_of(" \t", begin);
    if (end == std::string_view::npos) end = text.size();
    words.push_back(text.substr(begin, end - begin));
    at = end;
  }
  return words;
}

// The writers' "\n" is a line break; nothing else is escaped.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end, or before another character, is kept as it is. Two backslashes
    // and an n therefore give one backslash and a line break.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole word must be used up, so "3x" is refused, as are an empty word and a number too
  // large for int. "-1" does parse, which is why the callers check the range themselves.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> Seconds(std::string_view text) {
  std::istringstream in{std::string(text)};
  double value = 0.0;
  in >> value;
  // Reading "1.5" runs into the end of the stream and sets eof; "1.5s" stops before the s, leaves
  // eof unset and is refused.
  if (in.fail() || !in.eof()) return std::nullopt;
  return value;
}

// The characters a thread of episodes can belong to.
bool HasEpisodes(CharacterName name) {
  const auto& story = StoryCharacterNames();
  return name == CharacterName::サブ || std::find(story.begin(), story.end(), name) != story.end();
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// An episode moves through these in this order and never back; `StartSection` enforces it.
enum class Section { Opening, Request, Fulfilled };

class FileParser {
 public:
  FileParser(std::string shownName, const ItemDataBase& items, const CharacterDataBase& characters)
      : file_(std::move(shownName)), items_(items), characters_(characters) {}

  std::vector<StoryScript> Run(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
      ++line_;
      // `getline` removes just the "\n". A "\r" from a Windows line end would survive `Trim` and
      // become part of the last word or text.
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      std::string_view view = raw;
      // A UTF-8 byte order mark would otherwise sit in front of the first line's "==" or "#" and
      // keep it from being recognised.
      if (line_ == 1 && StartsWith(view, "\xEF\xBB\xBF")) view.remove_prefix(3);
      ReadLine(view);
    }
    // No heading follows the last episode, so its completeness has to be checked here.
    FinishEpisode();
    return std::move(episodes_);
  }

 private:
  // Both forms throw, so code after a check can rely on it, as `StartEpisode` does when it reads
  // `*episode`.
  [[noreturn]] void Fail(const std::string& problem) const { Fail(line_, problem); }
  [[noreturn]] void Fail(int line, const std::string& problem) const {
    throw DataError(file_, "line " + std::to_string(line), "", problem);
  }

  void ReadLine(std::string_view raw) {
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') return;
    // Tested before the `current_` check, because a heading is what opens an episode. From the
    // next check on, `current_` is not null, and `StartSection`, `Steps` and the handlers depend
    // on that.
    if (StartsWith(line, kEpisodeMark)) return StartEpisode(line);
    if (current_ == nullptr) Fail("expected \"== CHARACTER EPISODE\" before anything else, got " + Quoted(line));
    if (StartsWith(line, kSectionMark)) return StartSection(line);
    if (line.front() == '@') return ReadDirection(line);
    // Gets the raw line with its left side trimmed, not `line`, so blanks at the end of a spoken
    // text are kept.
    ReadSpokenLine(TrimLeft(raw));
  }

  void StartEpisode(std::string_view line) {
    // The previous episode is closed first, so its own mistakes are reported before those of the
    // new heading. This also drops `current_` before `push_back` can move the episodes in memory.
    FinishEpisode();
    const std::vector<std::string_view> words = Words(line.substr(kEpisodeMark.size()));
    if (words.size() != 2) Fail("expected \"== CHARACTER EPISODE\", got " + Quoted(line));
    const std::optional<CharacterName> character = ParseCharacterName(words[0]);
    if (!character || !HasEpisodes(*character)) {
      Fail("unknown character " + Quoted(words[0]) + ": episodes belong to サブ or one of the eight story characters");
    }
    const std::optional<int> episode = WholeNumber(words[1]);
    if (!episode || *episode < 0) Fail("expected an episode number from 0, got " + Quoted(words[1]));
    for (const StoryScript& earlier : episodes_) {
      if (earlier.character == *character && earlier.episode == *episode) {
        Fail(std::string(words[0]) + " " + std::to_string(*episode) + " is written twice (first at line " +
             std::to_string(earlier.line) + ")");
      }
    }
    // Equal numbers were refused by the loop above, so this catches lower ones: 0 then 2 passes, 2
    // then 1 fails. The last number is kept per character, so episodes of different characters may
    // alternate.
    if (const auto last = lastEpisode_.find(*character); last != lastEpisode_.end() && last->second > *episode) {
      Fail(std::string(words[0]) + " " + std::to_string(*episode) + " comes after " + std::string(words[0]) + " " +
           std::to_string(last->second) + ": a character's episodes are written in number order");
    }
    lastEpisode_[*character] = *episode;
    StoryScript script;
    script.character = *character;
    script.episode = *episode;
    script.file = file_;
    script.line = line_;
    episodes_.push_back(std::move(script));
    current_ = &episodes_.back();
    section_ = Section::Opening;
    sawGoods_ = sawWaiting_ = false;
  }

  void StartSection(std::string_view line) {
    const std::string_view name = Trim(line.substr(kSectionMark.size()));
    if (name == "request") {
      if (section_ != Section::Opening) Fail("\"-- request\" comes once, before \"-- fulfilled\"");
      // `Clear` accepts @clear just as the first opening step, so looking at the front step is
      // enough to recognise a closing episode.
      if (!current_->opening.empty() && current_->opening.front().kind == StoryStep::Kind::Clear) {
        Fail("a closing episode (it starts with @clear) has no \"-- request\"");
      }
      section_ = Section::Request;
      current_->isRequest = true;
      requestLine_ = line_;
      return;
    }
    if (name == "fulfilled") {
      if (section_ != Section::Request) Fail("\"-- fulfilled\" comes once, after \"-- request\"");
      // Missing goods or waiting text is reported at the line of "-- request", remembered in
      // `requestLine_`, because the current line is already the next section's heading.
      if (!sawGoods_) Fail(requestLine_, "the request has no \"@goods ASSET COUNT\"");
      if (!sawWaiting_) Fail(requestLine_, "the request has no \"@waiting TEXT\"");
      section_ = Section::Fulfilled;
      return;
    }
    Fail("unknown section " + Quoted(line) + ": expected \"-- request\" or \"-- fulfilled\"");
  }

  // Does nothing before the first heading. An episode that reached "-- fulfilled" passes, even
  // with no steps after it, since the request was checked on entering that section. One still in
  // its opening must start with @clear. Errors name the episode's heading line.
  void FinishEpisode() {
    if (current_ == nullptr) return;
    const int at = current_->line;
    if (section_ == Section::Request) Fail(at, "the request episode has no \"-- fulfilled\"");
    if (section_ == Section::Opening &&
        (current_->opening.empty() || current_->opening.front().kind != StoryStep::Kind::Clear)) {
      Fail(at, "the episode is neither a request (\"-- request\", \"-- fulfilled\") nor a closing episode "
               "(\"@clear\" as its first step)");
    }
    current_ = nullptr;
  }

  std::vector<StoryStep>& Steps() {
    switch (section_) {
      case Section::Request: return current_->request;
      case Section::Fulfilled: return current_->fulfilled;
      case Section::Opening: break;
    }
    return current_->opening;
  }

  StoryStep Step(StoryStep::Kind kind) const {
    StoryStep step;
    step.kind = kind;
    step.line = line_;
    return step;
  }

  // The common gate for steps: a spoken line, @shake or @fade inside "-- request" fails here.
  // @goods and @waiting add no step, so they do not pass through and check their section
  // themselves.
  void Add(StoryStep step) {
    if (section_ == Section::Request && step.kind != StoryStep::Kind::Show && step.kind != StoryStep::Kind::Hide &&
        step.kind != StoryStep::Kind::Jump) {
      Fail("\"-- request\" holds only the request's pictures, @goods and @waiting");
    }
    Steps().push_back(std::move(step));
  }

  void ReadSpokenLine(std::string_view line) {
    const auto colon = line.find(':');
    // The first colon ends the speaker, so later colons belong to the text. It must be followed by
    // a space or by the end of the line.
    if (colon == std::string_view::npos || (colon + 1 < line.size() && line[colon + 1] != ' ')) {
      Fail("expected \"SPEAKER: TEXT\" or a direction starting with @, got " + Quoted(line));
    }
    const std::string_view speaker = Trim(line.substr(0, colon));
    // Skips the colon and exactly one space; further blanks stay in the text. For a line ending in
    // its colon, `colon + 2` is one past the size and `substr` would throw, so the text is empty
    // instead.
    const std::string_view text = colon + 2 <= line.size() ? line.substr(colon + 2) : std::string_view{};
    StoryStep step = Step(StoryStep::Kind::Line);
    if (speaker == kUnnamedVoice || speaker.empty()) {
      step.speaker = std::string(speaker);
    } else if (const std::optional<CharacterName> name = ParseCharacterName(speaker)) {
      step.speaker = std::string(CharacterNameText(*name));
    } else {
      Fail("unknown speaker " + Quoted(speaker) + ": expected a character of the catalogue, Null, ？？？ or nothing");
    }
    step.text = Unescape(text);
    Add(std::move(step));
  }

  using Handler = void (FileParser::*)(const std::vector<std::string_view>& words, std::string_view rest);

  // Handlers share one signature and receive the arguments twice: split into words, and as `rest`
  // with the inner spacing intact, which @title and @waiting need for their text.
  void ReadDirection(std::string_view line) {
    static const std::map<std::string_view, Handler> kDirections = {
        {"@show", &FileParser::Show},   {"@hide", &FileParser::Hide},   {"@jump", &FileParser::JumpSlot},
        {"@shake", &FileParser::Shake}, {"@hideall", &FileParser::HideAll}, {"@reset", &FileParser::Reset},
        {"@texts", &FileParser::Texts}, {"@fade", &FileParser::Fade},   {"@clear", &FileParser::Clear},
        {"@title", &FileParser::Title}, {"@goods", &FileParser::Goods}, {"@waiting", &FileParser::Waiting},
    };
    const auto space = line.find_first_of(" \t");
    const std::string_view name = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
    const auto handler = kDirections.find(name);
    if (handler == kDirections.end()) Fail("unknown direction " + Quoted(name));
    (this->*handler->second)(Words(rest), rest);
  }

  [[noreturn]] void BadForm(const char* form) const { Fail(std::string("expected \"") + form + "\""); }

  void Expect(const std::vector<std::string_view>& words, std::size_t count, const char* form) const {
    if (words.size() != count) BadForm(form);
  }

  CharactorPosition Slot(std::string_view word) const {
    const std::optional<CharactorPosition> position = ParseCharactorPosition(word);
    if (!position) {
      Fail("unknown slot " + Quoted(word) +
           ": expected LeftLeft, Left, LeftRight, CenterLeft, Center, CenterRight, RightLeft, Right or RightRight");
    }
    return *position;
  }

  void Show(const std::vector<std::string_view>& words, std::string_view) {
    constexpr const char* kForm = "@show SLOT CHARACTER PICTURE [flip]\" or \"@show SLOT Null";
    if (words.size() < 2) Expect(words, 3, kForm);
    StoryStep step = Step(StoryStep::Kind::Show);
    step.position = Slot(words[0]);
    const std::optional<CharacterName> character = ParseCharacterName(words[1]);
    if (!character) Fail("unknown character " + Quoted(words[1]));
    step.character = *character;
    if (*character == CharacterName::Null) {
      if (words.size() != 2) Expect(words, 2, kForm);
      return Add(std::move(step));
    }
    if (words.size() < 3 || words.size() > 4 || (words.size() == 4 && words[3] != "flip")) BadForm(kForm);
    const std::optional<int> picture = WholeNumber(words[2]);
    const Character* known = characters_.FindCharacter(*character);
    if (known == nullptr) Fail("the character catalogue has no " + Quoted(words[1]));
    if (!picture || *picture < 0 || static_cast<std::size_t>(*picture) >= known->sprite.size()) {
      Fail(Quoted(words[1]) + " has no picture " + Quoted(words[2]) + " (pictures 0 to " +
           std::to_string(static_cast<int>(known->sprite.size()) - 1) + ")");
    }
    step.picture = *picture;
    step.flip = words.size() == 4;
    Add(std::move(step));
  }

  void Hide(const std::vector<std::string_view>& words, std::string_view) {
    Expect(words, 1, "@hide SLOT");
    StoryStep step = Step(StoryStep::Kind::Hide);
    step.position = Slot(words[0]);
    Add(std::move(step));
  }

  void JumpSlot(const std::vector<std::string_view>& words, std::string_view) {
    Expect(words, 1, "@jump SLOT");
    StoryStep step = Step(StoryStep::Kind::Jump);
    step.position = Slot(words[0]);
    Add(std::move(step));
  }

  void Shake(const std::vector<std::string_view>& words, std::string_view) {
    Expect(words, 0, "@shake");
    Add(Step(StoryStep::Kind::Shake));
  }

  void HideAll(const std::vector<std::string_view>& words, std::string_view) {
    Expect(words, 0, "@hideall");
    Add(Step(StoryStep::Kind::HideAll));
  }

  void Reset(const std::vector<std::string_view>& words, std::string_view) {
    Expect(words, 0, "@reset");
    Add(Step(StoryStep::Kind::Reset));
  }

  void Texts(const std::vector<std::string_view>& words, std::string_view) {
    if (words.size() != 1 || (words[0] != "on" && words[0] != "off")) BadForm("@texts on\" or \"@texts off");
    StoryStep step = Step(StoryStep::Kind::Texts);
    step.on = words[0] == "on";
    Add(std::move(step));
  }

  void Fade(const std::vector<std::string_view>& words, std::string_view) {
    Expect(words, 1, "@fade SECONDS");
    const std::optional<double> seconds = Seconds(words[0]);
    // The negated comparison also refuses a NaN, which a test for `<= 0.0` would let through.
    if (!seconds || !(*seconds > 0.0)) Fail("expected a number of seconds above 0, got " + Quoted(words[0]));
    StoryStep step = Step(StoryStep::Kind::Fade);
    step.seconds = *seconds;
    Add(std::move(step));
  }

  void Clear(const std::vector<std::string_view>& words, std::string_view) {
    Expect(words, 0, "@clear");
    // Both conditions are needed: the section test refuses @clear after "-- request", the other
    // one refuses it after any earlier opening step.
    if (section_ != Section::Opening || !current_->opening.empty()) {
      Fail("@clear is a closing episode's very first step");
    }
    Add(Step(StoryStep::Kind::Clear));
  }

  // One direction becomes two steps, the longer fade first and then a line with no speaker set.
  // `words` just shows that there is some text; the title itself comes from `rest`. Both steps
  // pass through `Add`, so a title inside "-- request" is refused.
  void Title(const std::vector<std::string_view>& words, std::string_view rest) {
    if (words.empty()) Fail("expected \"@title TEXT\"");
    StoryStep fade = Step(StoryStep::Kind::Fade);
    fade.seconds = kTitleFadeTime;
    Add(std::move(fade));
    StoryStep title = Step(StoryStep::Kind::Line);
    title.text = Unescape(rest);
    Add(std::move(title));
  }

  void Goods(const std::vector<std::string_view>& words, std::string_view) {
    if (section_ != Section::Request) Fail("@goods belongs in \"-- request\"");
    if (sawGoods_) Fail("the request has @goods twice: every request asks for one kind of goods");
    Expect(words, 2, "@goods ASSET COUNT");
    // Looked up here so that a misspelt asset name fails on loading, with its line number. The
    // script keeps the name, not the item found.
    if (items_.FindByAssetName(words[0]) == nullptr) {
      Fail("unknown goods " + Quoted(words[0]) + ": not an asset name of the goods catalogue");
    }
    const std::optional<int> count = WholeNumber(words[1]);
    if (!count || *count < 1) Fail("expected a count of 1 or more, got " + Quoted(words[1]));
    current_->goodsAsset = std::string(words[0]);
    current_->goodsCount = *count;
    sawGoods_ = true;
  }

  void Waiting(const std::vector<std::string_view>&, std::string_view rest) {
    if (section_ != Section::Request) Fail("@waiting belongs in \"-- request\"");
    if (sawWaiting_) Fail("the request has @waiting twice");
    // `rest` is already trimmed, so blanks after the bracket do no harm. An empty text fails here
    // too.
    if (!EndsWith(rest, kWaitingEnd)) {
      Fail("@waiting must end with 「: the game adds the district and 」で取り立てできるな...)");
    }
    current_->waiting = Unescape(rest);
    sawWaiting_ = true;
  }

  std::string file_;
  const ItemDataBase& items_;
  const CharacterDataBase& characters_;
  std::vector<StoryScript> episodes_;
  // Points into `episodes_`, so it is valid until that vector grows; `StartEpisode` takes it anew
  // after each `push_back`. Null means that no episode is open.
  StoryScript* current_ = nullptr;
  Section section_ = Section::Opening;
  std::map<CharacterName, int> lastEpisode_;
  // This flag and the next belong to the open episode and are reset at each heading. They refuse a
  // second @goods or @waiting and prove at "-- fulfilled" that both were given.
  bool sawGoods_ = false;
  bool sawWaiting_ = false;
  int requestLine_ = 0;
  int line_ = 0;
};

}  // namespace

// Each call uses a fresh parser, so numbering and duplicate checks start over: an episode written
// in two different texts is not noticed here.
std::vector<StoryScript> StoryScriptParser::Parse(const std::string& text, const std::string& shownName,
                                                  const ItemDataBase& items, const CharacterDataBase& characters) {
  return FileParser(shownName, items, characters).Run(text);
}
