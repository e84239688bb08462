#pragma once

struct MainBuildContext;

// The settings: a gear in the header ("Header/SettingsButton") opening the settings window
// ("Dialogs/SettingsDialog") with the music and effects switches, whose labels SoundManager keeps.
class SettingsPanel {
 public:
  static void Build(const MainBuildContext& context);
};
