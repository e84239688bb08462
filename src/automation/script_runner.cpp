#include "automation/script_runner.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "automation/game_state_dump.h"
#include "automation/script_number.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/file_write_queue.h"
#include "platform/image.h"
#include "platform/purchases.h"
#include "platform/recording_audio.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "state/save_file.h"

namespace {

// Runs of white space count as one gap, so no word is ever empty and a blank line gives no words
// at all. Handlers rely on this when they look at a word's first character.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Text of blanks only becomes empty. The carriage return is in the set so that scripts with
// Windows line endings read the same; the inner spacing is kept.
std::string Trim(const std::string& s) {
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  const auto end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

// Only the exact lower-case words count; anything else gives nothing, which callers turn into an
// error.
std::optional<bool> OnOff(const std::string& word) {
  if (word == "on") return true;
  if (word == "off") return false;
  return std::nullopt;
}

// Joins the type names of the live components with commas. An object with none left reads as
// "GameObject", so the column in the listing is never empty.
std::string Kinds(const GameObject& o) {
  std::string kinds;
  for (const auto& c : o.components()) {
    if (c->IsDestroyed()) continue;
    if (!kinds.empty()) kinds += ",";
    kinds += c->TypeName();
  }
  return kinds.empty() ? "GameObject" : kinds;
}

// Depth first, parents before children. A destroyed object ends its branch, so its children are
// not visited either. The callable is passed on by reference, so whatever it gathers is shared by
// the whole walk.
template <class Fn>
void Walk(const GameObject& o, Fn&& fn) {
  if (o.IsDestroyed()) return;
  fn(o);
  for (const auto& child : o.children()) Walk(*child, fn);
}

// Every shown object of every loaded scene, parents before children.
template <class Fn>
void WalkShown(Engine& engine, Fn&& fn) {
  engine.scenes().ForEachScene([&fn](Scene& scene) {
    for (const auto& root : scene.roots()) {
      Walk(*root, [&fn](const GameObject& o) {
        if (Canvas::Drawn(o)) fn(o);
      });
    }
  });
}

// Each key maps to its type and its value, so a script can tell an integer setting from a float
// one even where the numbers look alike.
nlohmann::ordered_json SettingsJson(GameApp& app) {
  nlohmann::ordered_json settings = nlohmann::ordered_json::object();
  for (const SettingsEntry& e : app.settings().Entries()) {
    nlohmann::ordered_json v;
    v["type"] = e.type;
    // The visitor assigns the value in its own C++ type, so numbers stay JSON numbers and text
    // stays a string.
    std::visit([&v](const auto& value) { v["value"] = value; }, e.value);
    settings[e.key] = v;
  }
  return settings;
}

nlohmann::ordered_json SaveFileJson() {
  nlohmann::ordered_json save = nlohmann::ordered_json::object();
  SaveFileStore& store = SaveFile::Store();
  for (const std::string& key : store.Keys()) save[key] = store.GetString(key);
  return save;
}

// Keyed by object path, so should two shown texts share a path, the one walked later is kept. A
// disabled Text is left out even if its object is shown.
nlohmann::ordered_json ShownTextsJson(Engine& engine) {
  nlohmann::ordered_json texts = nlohmann::ordered_json::object();
  WalkShown(engine, [&texts](const GameObject& o) {
    if (const Text* t = o.GetComponent<Text>(); t != nullptr && t->enabled()) texts[o.Path()] = t->text;
  });
  return texts;
}

// The dialog manager is not a dialog itself.
nlohmann::ordered_json ShownDialogsJson(Engine& engine) {
  nlohmann::ordered_json dialogs = nlohmann::ordered_json::array();
  WalkShown(engine, [&dialogs](const GameObject& o) {
    for (const auto& c : o.components()) {
      // Goes by the component's type name: any that contains "Dialog" counts, so a new dialog
      // class is found without a change here. The break lists an object once even if two of its
      // components match.
      if (c->TypeName().find("Dialog") != std::string::npos && c->TypeName() != "DialogManager") {
        dialogs.push_back(o.Path());
        break;
      }
    }
  });
  return dialogs;
}

nlohmann::ordered_json AudioJson(Engine& engine) {
  nlohmann::ordered_json audio = nlohmann::ordered_json::array();
  // Only a recording audio back end has lines to give; with any other the cast yields null and the
  // array stays empty.
  if (auto* recorder = dynamic_cast<RecordingAudio*>(&engine.audio())) {
    for (const std::string& line : recorder->TakeLines()) audio.push_back(line);
  }
  return audio;
}

// The outside world's side: every request and answer of the store, the events the analytics heard, and what the
// remote-configuration service holds in force.
nlohmann::ordered_json ServicesJson(LocalServices& services) {
  nlohmann::ordered_json j;
  j["purchases"] = services.purchases.Record();
  nlohmann::ordered_json events = nlohmann::ordered_json::array();
  for (const AnalyticsEvent& event : services.analytics.Events()) {
    // A list made up of pairs that each begin with a string becomes a JSON object, so every event
    // is one object with three keys.
    events.push_back({{"event", event.name}, {"parameter", event.parameter}, {"value", event.value}});
  }
  j["analyticsEvents"] = events;
  nlohmann::ordered_json remote = nlohmann::ordered_json::object();
  for (const std::string& key : services.remoteConfig.Keys()) remote[key] = services.remoteConfig.Value(key);
  j["remoteValues"] = remote;
  j["remoteRecord"] = services.remoteConfig.Record();
  return j;
}

}  // namespace

// The streams are held by reference and must outlive the runner. The log sink is in place before
// any app is made, so the lines a game writes while starting reach log_.
ScriptRunner::ScriptRunner(GameOptions options, std::ostream& out, std::ostream& err, std::string startScene)
    : options_(std::move(options)),
      startScene_(std::move(startScene)),
      out_(out),
      err_(err),
      logScope_(std::make_unique<ScopedLogSink>(log_)) {
  // Without a given start time the device's own clock is used, cut to whole seconds. From here on
  // clockNow_ carries the time from one app to the next.
  clockNow_ = options_.clockStart.value_or(DeviceClock::System().Now().TruncatedToSeconds());
  options_.clockStart = clockNow_;
}

ScriptRunner::~ScriptRunner() {
  // The app goes first, while the log sink is still in place, so that what it logs on quitting
  // still lands in log_.
  if (app_) StopApp(true);
  logScope_.reset();
}

// Returns 0 at the end of the script, 1 if the game cannot start and 2 at the first command that
// fails. The app is left running at the end; the destructor quits it.
int ScriptRunner::Run(std::istream& script, const std::string& scriptName) {
  if (!StartApp()) return 1;
  std::string raw;
  int lineNumber = 0;
  while (std::getline(script, raw)) {
    ++lineNumber;
    // A comment begins at the first # wherever it stands, so "wait 2 # settle" runs as "wait 2",
    // and no argument can contain that sign.
    const std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    if (!Execute(line)) {
      // The reason has already been written by Fail; this adds where it happened. Blank and
      // comment lines are counted too, so the number matches the script file.
      err_ << scriptName << ":" << lineNumber << ": " << line << "\n";
      return 2;
    }
  }
  return 0;
}

int ScriptRunner::RunFile(const std::string& path) {
  std::error_code ignored;
  // Checked before opening, since on some systems a folder opens as a stream and then reads as
  // empty, which would pass for a script without commands. A path that does not exist gives false
  // here and is reported below.
  if (std::filesystem::is_directory(path, ignored)) {
    err_ << "error: the script \"" << path << "\" is a folder; give the script file itself\n";
    return 2;
  }
  std::ifstream file(path);
  if (!file) {
    err_ << "error: cannot read the script \"" << path << "\"\n";
    return 2;
  }
  return Run(file, path);
}

// Always returns false, so a handler can report and give up in one return statement.
bool ScriptRunner::Fail(const std::string& message) {
  err_ << "error: " << message << "\n";
  return false;
}

// Builds the app, gives it the local services, applies the world and only then starts the scene.
// Also used by start and restart, so it must leave app_ and services_ either both set or both
// empty when it turns a scene name down.
bool ScriptRunner::StartApp() {
  try {
    // Taken afresh at every start, so a game restarted after a clock move wakes at the moved time
    // and not at the first one.
    options_.clockStart = clockNow_;
    app_ = std::make_unique<GameApp>(options_);
    // The outside world is the local stand-ins, which the script plays through `services_`.
    auto services = std::make_unique<LocalServices>(app_->engine().deviceClock());
    // The plain pointer is kept before ownership moves to the engine below; QuitApp and StopApp
    // clear it together with the app.
    services_ = services.get();
    services->UseDataFolder(app_->engine().dataFolder());
    app_->engine().SetServices(std::move(services));
  } catch (const std::exception& e) {
    err_ << "error: the game could not start: " << e.what() << "\n";
    return false;
  }
  // The scene names are known only to a built engine, so an app is made first and stopped again if
  // the name is wrong.
  if (!app_->engine().scenes().HasScene(startScene_)) {
    err_ << "error: --scene: the game has no scene named \"" << startScene_ << "\" (see docs/automation.md)\n";
    StopApp(true);
    return false;
  }
  // Applied before Start so that the scene's first code already sees the script's network,
  // language and ad settings. The optional setup hook comes after it and can still change them.
  ApplyWorld();
  if (appSetup_) appSetup_(*app_);
  app_->Start(startScene_);
  return true;
}

// Ends the app as StopApp(true) does but hands on the result of Quit(). With no app running there
// is nothing to do and it reports true.
bool ScriptRunner::QuitApp() {
  if (!app_) return true;
  // The device clock belongs to the app's engine, so the time has to be read before the app is
  // destroyed.
  clockNow_ = app_->engine().deviceClock().Now();
  const bool written = app_->Quit();
  app_.reset();
  services_ = nullptr;
  return written;
}

// Quits the app in the orderly way or kills it, then drops it. Does nothing without an app, so
// restart and the destructor can call it freely.
void ScriptRunner::StopApp(bool quit) {
  if (!app_) return;
  clockNow_ = app_->engine().deviceClock().Now();
  if (quit) {
    app_->Quit();
  } else {
    app_->Kill();
  }
  app_.reset();
  services_ = nullptr;
}

// Needs services_, so callers make sure an app exists. It sends all three settings each time, even
// if one changed.
void ScriptRunner::ApplyWorld() {
  LocalServices& services = *services_;
  services.device.SetNetworkReachable(world_.networkOn);
  services.device.SetSystemLanguage(world_.language);
  services.ads.SetFill(world_.adsFill);
}

bool ScriptRunner::RequireApp(const std::string& command) {
  if (app_) return true;
  return Fail("'" + command + "' needs a running game: the app was killed or quit; use 'start'");
}

// The device clock moves before the step, so game code that reads it within the frame sees the new
// time.
void ScriptRunner::Frame() {
  Engine& engine = app_->engine();
  engine.deviceClock().Advance(FrameSeconds);
  engine.Step(FrameSeconds);
}

void ScriptRunner::Frames(double seconds) {
  // Rounded to the nearest whole frame: a wait shorter than half a frame runs none, and 0 returns
  // at once.
  const auto count = static_cast<long>(std::llround(seconds / FrameSeconds));
  for (long i = 0; i < count && app_; ++i) {
    // Asked anew for every frame, so a pause that begins during a wait holds from the next frame
    // on.
    if (app_->engine().IsPaused()) {
      // A paused app runs no frames, but the world's clock goes on.
      app_->engine().deviceClock().Advance(FrameSeconds);
    } else {
      Frame();
    }
  }
}

// Writes the error itself when nothing is found, so callers only have to stop. Needs a running
// app.
GameObject* ScriptRunner::Resolve(const std::string& path) {
  GameObject* o = app_->engine().scenes().FindObject(path);
  if (o == nullptr) Fail("no object at '" + path + "' (see 'list')");
  return o;
}

std::optional<Vec2> ScriptRunner::PointOf(const std::string& path) {
  GameObject* o = Resolve(path);
  if (o == nullptr) return std::nullopt;
  // Finding the object is not enough: a touch has to land on something on screen, so an object
  // that is not drawn is refused instead of touching whatever lies at its place.
  if (!Canvas::Drawn(*o)) {
    Fail("'" + path + "' is not shown");
    return std::nullopt;
  }
  return o->WorldRect().center();
}

// The checks go from name to running game to word count, so a bare "wait" after a kill complains
// about the missing game and not about its arguments. Handlers may index words up to their fewest
// count without checking.
bool ScriptRunner::Execute(const std::string& line) {
  const std::vector<std::string> words = Words(line);
  const auto& commands = Commands();
  const auto found = words.empty() ? commands.end() : commands.find(words[0]);
  if (found == commands.end()) return NotUnderstood();
  const Command& command = found->second;
  if (command.needsApp && !RequireApp(words[0])) return false;
  if (words.size() < command.minWords || words.size() > command.maxWords) return NotUnderstood();
  return (this->*command.run)(Line{line, words});
}

const std::map<std::string, ScriptRunner::Command, std::less<>>& ScriptRunner::Commands() {
  constexpr std::size_t any = std::numeric_limits<std::size_t>::max();
  using D = ScriptRunner;
  //   name         handler          words: fewest, most; needs a running game
  static const std::map<std::string, Command, std::less<>> commands = {
      {"start",    {&D::Start,      1, any, false}},
      {"restart",  {&D::Restart,    1, any, true}},
      {"kill",     {&D::Kill,       1, any, true}},
      {"quit",     {&D::Quit,       1, 1,   true}},
      {"network",  {&D::Network,    2, 2,   false}},
      {"language", {&D::Language,   2, 2,   false}},
      {"wait",     {&D::Wait,       2, 2,   true}},
      {"clock",    {&D::MoveClock,  2, 3,   false}},
      {"press",    {&D::Press,      2, 2,   true}},
      {"click",    {&D::Click,      2, 2,   true}},
      {"drag",     {&D::Drag,       2, 2,   true}},
      {"release",  {&D::Release,    1, 1,   true}},
      {"pause",    {&D::Pause,      1, 1,   true}},
      {"resume",   {&D::Resume,     1, 1,   true}},
      {"ads",      {&D::Ads,        3, 3,   true}},
      {"purchase", {&D::Purchase,   3, 4,   true}},
      {"remote",   {&D::Remote,     3, any, true}},
      {"list",     {&D::List,       1, 1,   true}},
      {"dump",     {&D::Dump,       1, 1,   true}},
  };
  return commands;
}

bool ScriptRunner::NotUnderstood() { return Fail("unknown command or wrong arguments (see docs/automation.md)"); }

bool ScriptRunner::Start(const Line&) {
  if (app_) return Fail("the game is already running");
  return StartApp();
}

// The clock and the world settings carry over to the new app, as do the options it was made with;
// outcomes set for the old services do not.
bool ScriptRunner::Restart(const Line&) {
  StopApp(true);
  return StartApp();
}

bool ScriptRunner::Kill(const Line&) {
  // Leaves no app behind, so commands that need one are refused until start. The network and
  // language can still be changed in between.
  StopApp(false);
  return true;
}

bool ScriptRunner::Quit(const Line&) {
  StopApp(true);
  return true;
}

bool ScriptRunner::Network(const Line& line) {
  const auto on = OnOff(line.words[1]);
  if (!on) return NotUnderstood();
  // Kept in the runner first, so it also works with no game running: the next start applies it. A
  // running game gets it at once.
  world_.networkOn = *on;
  if (app_) ApplyWorld();
  return true;
}

bool ScriptRunner::Language(const Line& line) {
  world_.language = line.words[1];
  if (app_) ApplyWorld();
  return true;
}

bool ScriptRunner::Wait(const Line& line) {
  const std::string& text = line.words[1];
  const auto seconds = ScriptNumber::ParsePlainDecimal(text);
  if (!seconds) return Fail("wait takes a plain decimal number of seconds (e.g. 2 or 0.5), got '" + text + "'");
  if (*seconds > MaxWaitSeconds) {
    return Fail("wait runs at most " + std::to_string(static_cast<long>(MaxWaitSeconds)) +
                " seconds (a day) at a time; longer absences are 'clock +SECONDS'");
  }
  if (waitLeft_) {
    if (*seconds > *waitLeft_) {
      return Fail("wait: this run may wait only " + std::to_string(*waitLeft_) + " seconds more");
    }
    *waitLeft_ -= *seconds;
  }
  Frames(*seconds);
  return true;
}

// The device clock is the world's: with the game closed (after `quit` or `kill`) it moves all the same, and the
// next `start` finds it where it was left.
bool ScriptRunner::MoveClock(const Line& line) {
  const std::string& step = line.words[1];
  if (line.words.size() == 3) {
    const std::optional<DateTime> at = DateTime::ParseDisplayText(step + " " + line.words[2]);
    if (!at) return Fail("clock takes +SECONDS, -SECONDS or a moment \"YYYY/MM/DD hh:mm:ss\", got '" + line.text + "'");
    if (app_) {
      app_->engine().deviceClock().Set(*at);
    } else {
      clockNow_ = *at;
    }
    return true;
  }
  if (step[0] != '+' && step[0] != '-') return NotUnderstood();
  const auto seconds = ScriptNumber::ParsePlainDecimal(step.substr(1));
  if (!seconds) return Fail("clock takes +SECONDS or -SECONDS in plain decimal (e.g. +3600), got '" + step + "'");
  if (*seconds > MaxClockStepSeconds) {
    return Fail("clock moves at most " + std::to_string(static_cast<long long>(MaxClockStepSeconds)) +
                " seconds (a hundred years) at a time");
  }
  const double by = step[0] == '+' ? *seconds : -*seconds;
  if (app_) {
    app_->engine().deviceClock().Advance(by);
  } else {
    clockNow_ = clockNow_.AddSeconds(by);
  }
  return true;
}

bool ScriptRunner::Press(const Line& line) { return TouchDown(line.words[1], false); }

bool ScriptRunner::Click(const Line& line) { return TouchDown(line.words[1], true); }

// Shared by press and click. The move comes first so that the pointer is at the target when it
// goes down. For a click the lift is queued as well, so the whole tap is handed over before a
// single frame; a press stays held until release.
bool ScriptRunner::TouchDown(const std::string& path, bool lift) {
  const auto point = PointOf(path);
  if (!point) return false;
  PointerInput& pointer = app_->engine().pointer();
  pointer.QueueMove(*point);
  pointer.QueueDown(*point);
  if (lift) pointer.QueueUp(*point);
  Frame();
  return true;
}

bool ScriptRunner::Drag(const Line& line) {
  const auto point = PointOf(line.words[1]);
  if (!point) return false;
  PointerInput& pointer = app_->engine().pointer();
  if (!pointer.IsDown()) return Fail("drag needs a held pointer: 'press' first");
  // Several small moves, as a finger slides, so drag thresholds and hovering see the way.
  const Vec2 from = pointer.Position();
  // Goes in quarters of the way: from x 0 to x 100 it queues 25, 50, 75 and 100. All four are
  // taken up before the one frame that follows.
  for (int i = 1; i <= 4; ++i) pointer.QueueMove(Vec2::Lerp(from, *point, static_cast<float>(i) / 4.0f));
  Frame();
  return true;
}

bool ScriptRunner::Release(const Line&) {
  PointerInput& pointer = app_->engine().pointer();
  if (!pointer.IsDown()) return Fail("release needs a held pointer");
  // Lifts where the pointer is now, so after a drag the release falls on the last target.
  pointer.QueueUp(pointer.Position());
  Frame();
  return true;
}

bool ScriptRunner::Pause(const Line&) {
  app_->engine().Pause();
  return true;
}

bool ScriptRunner::Resume(const Line&) {
  app_->engine().Resume();
  return true;
}

// The fill setting is stored in the world and survives a restart. The next outcome goes straight
// to the current services and is gone with them.
bool ScriptRunner::Ads(const Line& line) {
  const std::string& what = line.words[1];
  const std::string& how = line.words[2];
  if (what == "fill" && OnOff(how)) {
    world_.adsFill = *OnOff(how);
    ApplyWorld();
    return true;
  }
  if (what == "next" && (how == "reward" || how == "close")) {
    services_->ads.SetNextRewardedOutcome(how == "reward" ? RewardedOutcome::Reward : RewardedOutcome::Close);
    return true;
  }
  return NotUnderstood();
}

// Sets how the next purchase of the named product ends; it does not buy anything itself. A failure
// needs a reason that Purchases can parse, and an unknown one ends the script.
bool ScriptRunner::Purchase(const Line& line) {
  const std::vector<std::string>& w = line.words;
  if (w[2] == "ok") {
    services_->purchases.SetNextOutcome(w[1], PurchaseOutcome::Completed);
    return true;
  }
  if (w[2] != "fail") return NotUnderstood();
  if (w.size() != 4) return Fail("purchase PRODUCT fail REASON");
  const auto reason = Purchases::ParseReason(w[3]);
  if (!reason) return Fail("unknown purchase failure reason '" + w[3] + "'");
  services_->purchases.SetNextOutcome(w[1], PurchaseOutcome::Failed, *reason);
  return true;
}

bool ScriptRunner::Remote(const Line& line) {
  const std::vector<std::string>& w = line.words;
  // Only a line of exactly three words is a fetch command. "remote fetch ok now" has four and sets
  // the key "fetch" to "ok now".
  if (w.size() == 3 && w[1] == "fetch") {
    LocalRemoteConfig& remote = services_->remoteConfig;
    if (w[2] == "ok") remote.SetNextFetchOutcome(RemoteFetchOutcome::Ok);
    else if (w[2] == "fail") remote.SetNextFetchOutcome(RemoteFetchOutcome::Fail);
    else if (w[2] == "throttle") remote.SetNextFetchOutcome(RemoteFetchOutcome::Throttle);
    else return Fail("remote fetch ok|fail|throttle");
    return true;
  }
  // The value is the rest of the line, so it may hold spaces.
  const std::string& text = line.text;
  // The search for the key starts after the six letters of "remote", so a key such as "mot" is not
  // found inside the command. For "remote title Big  sale" the rest after the key is trimmed to
  // "Big  sale", with both inner spaces kept.
  const std::size_t at = text.find(w[1], text.find("remote") + 6) + w[1].size();
  services_->remoteConfig.SetValue(w[1], Trim(text.substr(at)));
  return true;
}

bool ScriptRunner::List(const Line&) {
  PrintObjects();
  return true;
}

bool ScriptRunner::Dump(const Line&) {
  // A dump is a checkpoint a test compares the data folder against, so the writes the game handed over so far
  // land first; the game itself never waits for the disk inside a frame.
  FileWriteQueue::Shared().Drain();
  PrintState();
  return true;
}

// Lists every live object of every scene, inactive ones included, one per line with tabs between
// path, components and state.
void ScriptRunner::PrintObjects() {
  app_->engine().scenes().ForEachScene([this](Scene& scene) {
    for (const auto& root : scene.roots()) {
      Walk(*root, [this](const GameObject& o) {
        // "hidden": active and running, but under a switched-off canvas (a screen out of view that keeps working).
        const char* state = !o.activeInHierarchy() ? "inactive" : Canvas::Drawn(o) ? "shown" : "hidden";
        out_ << o.Path() << "\t" << Kinds(o) << "\t" << state;
        // Written as a JSON string, so a tab or line break in the text is escaped and cannot split
        // the line. Objects without a Text have no such column.
        if (const Text* t = o.GetComponent<Text>()) out_ << "\t" << nlohmann::json(t->text).dump();
        out_ << "\n";
      });
    }
  });
}

nlohmann::ordered_json ScriptRunner::StateJson(GameApp& app) {
  Engine& engine = app.engine();
  nlohmann::ordered_json j;
  j["scene"] = engine.scenes().ActiveScene() ? engine.scenes().ActiveScene()->name() : "";
  j["time"] = engine.clock().Time();
  j["clock"] = engine.deviceClock().Now().ToDisplayText();
  j["paused"] = engine.IsPaused();
  j["timeScale"] = engine.clock().TimeScale();
  j["settings"] = SettingsJson(app);
  j["saveFile"] = SaveFileJson();
  j["texts"] = ShownTextsJson(engine);
  j["dialogs"] = ShownDialogsJson(engine);
  return j;
}

void ScriptRunner::PrintState() {
  Engine& engine = app_->engine();
  nlohmann::ordered_json j = StateJson(*app_);
  j["audio"] = AudioJson(engine);
  nlohmann::ordered_json log = nlohmann::ordered_json::array();
  for (const LogLine& line : log_.TakeLines()) {
    log.push_back(std::string(Log::LevelName(line.level)) + ": " + line.text);
  }
  j["log"] = log;
  j["services"] = ServicesJson(*services_);
  if (auto game = GameStateDump::Read(engine.scenes())) j["game"] = std::move(*game);
  out_ << j.dump() << "\n";
  out_.flush();
}
