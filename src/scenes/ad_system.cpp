#include "scenes/ad_system.h"

#include "platform/game_object.h"
#include "platform/scene.h"
#include "scenes/game_content.h"
#include "services/ad_manager.h"
#include "services/reward_ad_manager.h"

GameObject& AdSystem::Build(Scene& scene, const GameContent& content, int managerOrder, int rewardedOrder) {
  GameObject& root = scene.CreateRoot("Ads");
  auto& ads = root.AddComponent<AdManager>();
  ads.SetExecutionOrder(managerOrder);
  ads.insteInterval = content.values.ads.insteInterval;
  ads.insteCount = content.values.ads.insteCount;
  ads.internetInterval = content.values.ads.internetInterval;
  ads.sdkKey = content.settings.ads.sdkKey;
  auto& rewarded = root.AddComponent<RewardAdManager>();
  rewarded.SetExecutionOrder(rewardedOrder);
  rewarded.rewardedAdUnitId = content.settings.ads.rewardedAdUnitId;
  ads.rewardManager = &rewarded;
  return root;
}
