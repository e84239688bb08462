#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/local_services.h"
#include "platform/log.h"
#include "scenes/game_app.h"

// Runs the game without a window from a script of commands, one a line (see docs/automation.md). The runner plays
// the player's side (pointer on controls by object path), the device's (clock, network, language, pause/resume,
// restart, kill) and the outside services' (ads, purchases, remote configuration), and prints state as JSON. The
// headless program is one of these over its whole run; the window's picture mode plays a script with one first.
class ScriptRunner {
 public:
  // The part of a dump any front end can make of a running app: scene, time, clock, paused, time scale, settings,
  // save file, shown texts and dialogs (the web page's hook reads it too).
  static nlohmann::ordered_json StateJson(GameApp& app);

  // `startScene` is the scene the app launches into (at the first start and at every `start` and `restart`).
  ScriptRunner(GameOptions options, std::ostream& out, std::ostream& err, std::string startScene = "Title");
  ~ScriptRunner();

  // Runs every line; stops at the first bad line. Returns the process exit code: 0, or 2 for a bad script.
  int Run(std::istream& script, const std::string& scriptName);
  // The same for a script file; a folder or an unreadable file is refused with exit code 2 before the app starts.
  int RunFile(const std::string& path);
  // One command line (no comment, not blank). False, with a message on `err`, when it is not understood.
  bool Execute(const std::string& line);

  // Called on every app the runner makes, before it starts (front ends plug in what they draw with here; not the
  // outside services: the runner installs and scripts its own set).
  void SetAppSetup(std::function<void(GameApp&)> setup) { appSetup_ = std::move(setup); }
  // The running app, or nullptr after 'kill' or 'quit'.
  GameApp* app() const { return app_.get(); }
  // Quits the running app as the end of a script does (everything written and synced): for a front end that goes
  // on with the app after the script. False when a store could not be written.
  bool QuitApp();
  // The seed of the game's random source from the next start on (`start`, `restart`): a program that plays many
  // launches, as a phone does, gives each its own; a script alone keeps the one of the command line.
  void SetSeedForNextStart(std::uint64_t seed) { options_.seed = seed; }

  // Caps the game time the script's waits may run together, for scripts made by a generator rather than written by
  // a person (a fuzzer's 'wait 86400' a hundred times over would run for hours): a wait beyond what is left fails
  // like a wait beyond a day. Unlimited unless set.
  void LimitWaiting(double seconds) { waitLeft_ = seconds; }

  static constexpr double FrameSeconds = 1.0 / 60.0;
  // One 'wait' runs every frame of its span, so its length is capped: a day of frames is more than any test needs
  // and still finishes in minutes. Longer absences move the device clock ('clock +SECONDS'), which costs nothing.
  static constexpr double MaxWaitSeconds = 86400.0;
  // A hundred years keeps the device clock far inside the dates it can show.
  static constexpr double MaxClockStepSeconds = 100.0 * 365.25 * 86400.0;

 private:
  struct World {
    bool networkOn = true;
    std::string language = "ja";
    bool adsFill = true;
  };

  // One script line as its command sees it: the words (the command's name first) and the whole line, for a
  // command whose last argument is the rest of the line.
  struct Line {
    const std::string& text;
    const std::vector<std::string>& words;
  };
  struct Command {
    bool (ScriptRunner::*run)(const Line&);
    // How many words the line may have, the name included.
    std::size_t minWords;
    std::size_t maxWords;
    // Refused after 'kill' or 'quit' until 'start'; the world's settings are not, as they outlast the app.
    bool needsApp;
  };
  static const std::map<std::string, Command, std::less<>>& Commands();

  bool Start(const Line& line);
  bool Restart(const Line& line);
  bool Kill(const Line& line);
  bool Quit(const Line& line);
  bool Network(const Line& line);
  bool Language(const Line& line);
  bool Wait(const Line& line);
  bool MoveClock(const Line& line);
  bool Press(const Line& line);
  bool Click(const Line& line);
  bool Drag(const Line& line);
  bool Release(const Line& line);
  bool Pause(const Line& line);
  bool Resume(const Line& line);
  bool Ads(const Line& line);
  bool Purchase(const Line& line);
  bool Remote(const Line& line);
  bool List(const Line& line);
  bool Dump(const Line& line);

  bool StartApp();
  void StopApp(bool quit);
  bool RequireApp(const std::string& command);
  void Frames(double seconds);
  void Frame();
  bool TouchDown(const std::string& path, bool lift);
  GameObject* Resolve(const std::string& path);
  std::optional<Vec2> PointOf(const std::string& path);
  void ApplyWorld();
  void PrintObjects();
  void PrintState();
  bool Fail(const std::string& message);
  bool NotUnderstood();

  GameOptions options_;
  std::string startScene_;
  std::ostream& out_;
  std::ostream& err_;
  RecordingLogSink log_;
  std::unique_ptr<ScopedLogSink> logScope_;
  std::unique_ptr<GameApp> app_;
  LocalServices* services_ = nullptr;  // the running app's, installed by StartApp
  std::function<void(GameApp&)> appSetup_;
  DateTime clockNow_;
  World world_;
  std::optional<double> waitLeft_;
};
