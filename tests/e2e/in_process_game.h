#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "support/scratch_folder.h"

// The headless driver run inside the test, for what a script alone cannot do: several touches landing in one frame
// (as a window's events do when a frame runs long) and counting what the engine holds between two lines.
//   InProcessGame game;
//   game.Run(kNormalPlay);
//   game.TapTogether({game.RestPoint("Main/.../FeverButton"), game.RestPoint("Main/.../YesButton")});
//   const nlohmann::json dump = game.Dump();
class InProcessGame {
 public:
  // Launches the app (its title scene), as the driver does before the first line.
  // A developer's start (--debug), as kNormalPlay needs.
  InProcessGame() : runner_(Options(), out_, err_) {
    std::istringstream nothing;
    EXPECT_EQ(runner_.Run(nothing, "launch"), 0) << err_.str();
  }

  // Runs script lines as the headless driver does; a line it refuses fails the test.
  void Run(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || line.front() == '#') continue;
      ASSERT_TRUE(runner_.Execute(line)) << line << "\n" << err_.str();
    }
  }

  nlohmann::json Dump() {
    out_.str("");
    Run("dump");
    return nlohmann::json::parse(out_.str(), nullptr, false);
  }

  Engine& engine() { return runner_.app()->engine(); }
  GameObject* Find(const std::string& path) { return engine().scenes().FindObject(path); }

  // Where a finger goes for the control at `path` as the screen's layout places it, shown or not (a player who
  // knows the screen taps a window's button as it opens).
  Vec2 RestPoint(const std::string& path) {
    GameObject* object = Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object != nullptr ? object->WorldRect().center() : Vec2{};
  }

  // A finger down and up at each point in turn, all in one frame.
  void TapTogether(const std::vector<Vec2>& points) {
    PointerInput& pointer = engine().pointer();
    for (const Vec2& point : points) {
      pointer.QueueMove(point);
      pointer.QueueDown(point);
      pointer.QueueUp(point);
    }
    engine().deviceClock().Advance(ScriptRunner::FrameSeconds);
    engine().Step(ScriptRunner::FrameSeconds);
  }

 private:
  GameOptions Options() {
    GameOptions options;
    options.dataFolder = folder_ / "data";
    options.clockStart = DateTime::ParseDisplayText("2026/01/01 09:00:00");
    options.debug = true;
    return options;
  }

  ScratchFolder folder_;
  std::ostringstream out_;
  std::ostringstream err_;
  ScriptRunner runner_;
};
