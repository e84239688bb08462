#pragma once
#include <filesystem>

#include "catalogue/catalogue.h"
#include "platform/app_settings.h"
#include "scenes/scene_values.h"
#include "story/story_order.h"
#include "story/story_scripts.h"

// Everything the designers ship that the scenes are built from: catalogues, scene values and the app's identity.
struct GameContent {
  Catalogue catalogue;
  SceneValues values;
  AppSettings settings;
  StoryOrder storyOrder;
  // The episodes written so far (data/story/*.story), checked against the catalogues.
  StoryScripts storyScripts;

  // Reads it all from the game's data folder; throws (naming file and field) on bad data.
  static GameContent Load(const std::filesystem::path& assetDir);
};
