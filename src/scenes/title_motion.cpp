/*
 * Sets the title screen moving once, in OnStart: a single punch on the sign, then endless loops
 * for the start button, lanterns and stars. The scene must fill the pointers and lists before
 * OnStart runs. A null sign or button is skipped, but list entries must not be null.
 */
#include "scenes/title_motion.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/object_tweens.h"

namespace {
constexpr double kBreathSeconds = 0.7;
constexpr float kBreathScale = 1.07f;
constexpr float kLanternSwayDegrees = 5.0f;
}  // namespace

void TitleMotion::OnStart() {
  if (sign != nullptr) ObjectTweens::PunchScale(*sign, {0.18f, 0.18f}, 0.8, 6, 0.6f);
  if (startButton != nullptr) {
    ObjectTweens::Scale(*startButton, {kBreathScale, kBreathScale}, kBreathSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, true);
  }
  for (std::size_t i = 0; i < lanterns.size(); ++i) {
    GameObject* lantern = lanterns[i];
    // Neighbours swing against each other, as they would on one rope in the wind.
    const float from = (i % 2 == 0 ? 1.0f : -1.0f) * kLanternSwayDegrees;
    // The tween runs from this angle to its opposite: lantern 0 from 5 to -5 degrees in 1.3 s,
    // lantern 1 from -5 to 5 in 1.47 s.
    lantern->localRotation = from;
    engine()
        .tweens()
        .Float(lantern, [lantern] { return lantern->localRotation; },
               [lantern](float degrees) { lantern->localRotation = degrees; }, -from,
               1.3 + 0.17 * static_cast<double>(i % 3))
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, true);
  }
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // Star 5 waits 1.0 s, then fades over 1.25 s.
    ObjectTweens::Fade(*stars[i], 0.25f, 0.9 + 0.35 * static_cast<double>(i % 4))
        .SetEase(Ease::InOutSine)
        .SetDelay(0.2 * static_cast<double>(i))
        .SetLoops(-1, true);
  }
}
