#include "scenes/game_content.h"

GameContent GameContent::Load(const std::filesystem::path& assetDir) {
  return GameContent{Catalogue::Load(assetDir), SceneValues::Load(assetDir),
                     AppSettings::LoadFile(assetDir / "app_settings.json"), StoryOrder::Load(assetDir)};
}
