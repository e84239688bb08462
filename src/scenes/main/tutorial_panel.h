#pragma once

struct MainBuildContext;

// The first-run tutorial's overlay: its message window (Dialogs/TutrialDialog), the two arrows that ride on the
// control a lesson points at, the cover over the skip button, and the wiring of every control the lessons point
// at or switch off. Built after every panel whose controls it wires.
class TutorialPanel {
 public:
  static void Build(const MainBuildContext& context);
};
