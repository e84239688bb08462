/*
 * Spawns a ring of cloud pictures as children and starts three real-time tweens on each. All three
 * last equally long, so the cloud can be destroyed when its fade completes.
 */
#include "presentation/smoke_effect.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/object_tweens.h"
#include "platform/random.h"

namespace {

constexpr float kTwoPi = 6.2831853F;
constexpr float kStartScale = 0.4F;
constexpr float kEndScale = 1.3F;

}  // namespace

void SmokeEffect::Play() {
  Random& random = engine().random();
  // One random turn for the whole ring varies the puffs but keeps the clouds evenly spaced, 60
  // degrees apart for six.
  const float turn = random.Range(0.0F, kTwoPi);
  for (int i = 0; i < puffCount; ++i) {
    GameObject& cloud = gameObject().CreateChild("Puff");
    auto& picture = cloud.AddComponent<Image>();
    picture.sprite = puffSprite;
    picture.raycastTarget = false;
    picture.SetNativeSize();
    cloud.localScale = {kStartScale, kStartScale};
    const float angle = turn + kTwoPi * static_cast<float>(i) / static_cast<float>(puffCount);
    // A flattened ring, lifted upwards: with a spread of 60, x runs from -60 to 60 and y from -18
    // to 54.
    const Vec2 out{std::cos(angle) * spread, std::sin(angle) * spread * 0.6F + spread * 0.3F};
    ObjectTweens::MoveLocal(cloud, out, seconds).SetEase(Ease::OutCubic).SetRealTime();
    ObjectTweens::Scale(cloud, {kEndScale, kEndScale}, seconds).SetEase(Ease::OutCubic).SetRealTime();
    ObjectTweens::Fade(picture, 0.0F, seconds).SetEase(Ease::InQuad).SetRealTime().OnComplete([&cloud] {
      cloud.Destroy();
    });
  }
}
