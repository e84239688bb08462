/*
 * Loads the designers' data in two steps, because the story scripts need the items and characters
 * of an already loaded catalogue.
 */
#include "scenes/game_content.h"

GameContent GameContent::Load(const std::filesystem::path& assetDir) {
  GameContent content{Catalogue::Load(assetDir), SceneValues::Load(assetDir),
                      AppSettings::LoadFile(assetDir / "app_settings.json"), StoryOrder::Load(assetDir), {}};
  content.storyScripts = StoryScripts::Load(assetDir, content.catalogue.items, content.catalogue.characters);
  return content;
}
