/*
 * Animates one falling piece of paper: creation draws its random speeds and colour, then the frame
 * step adds up the angles, drifts the piece and removes it once it is below the limit.
 */
#include "presentation/kami.h"

#include <cmath>
#include <iterator>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/random.h"

namespace {

constexpr float kDegrees = 3.14159265F / 180.0F;

}  // namespace

void Kami::OnCreate() {
  GameObject& piece = gameObject();
  piece.localScale = {StartScale, StartScale};
  Random& random = engine().random();
  x = random.Range(-10, 10);
  y = random.Range(-10, 10);
  z = random.Range(-10, 10);
  rndX = random.Range(-0.5F, 0.5F);
  rndY = random.Range(0.4F, 0.5F);
  const int colour = random.Range(0, static_cast<int>(std::size(Colours)));
  if (auto* picture = piece.GetComponent<Image>(); picture != nullptr) {
    picture->sprite = std::string("fx_kami_") + Colours[colour];
  }
  // Creation resets the limit to 0, so a creator that wants another one has to set it afterwards.
  destroyPos = {0.0F, 0.0F};
}

void Kami::OnFrame() {
  GameObject& piece = gameObject();
  tilt_ += Vec2{static_cast<float>(x), static_cast<float>(y)};
  piece.localRotation = std::fmod(piece.localRotation + static_cast<float>(z), 360.0F);
  // At 60 degrees the cosine is 0.5 and the side shrinks from 1.2 to 0.6; past 90 degrees it turns
  // negative, which mirrors the piece.
  piece.localScale = {StartScale * std::cos(tilt_.y * kDegrees), StartScale * std::cos(tilt_.x * kDegrees)};
  const Vec2 at = piece.WorldPosition() + Vec2{rndX, -rndY} * worldUnit;
  piece.SetWorldPosition(at);
  if (at.y < destroyPos.y) piece.Destroy();
}
