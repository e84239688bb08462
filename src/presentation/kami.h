#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/vec2.h"

// One piece of the celebration's paper. It picks its own tumble, drift and colour when created, then every frame
// (per frame, not per second: the shower is tuned in frames) turns by (x, y, z) degrees about the three axes and
// moves by (rndX, −rndY) world units, until it has fallen below the bottom of the view, where it removes itself.
// The screen is flat: turning about x and y shows as the piece's height and width folding with the angle's cosine.
class Kami : public Component {
 public:
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;
  float rndX = 0.0F;
  float rndY = 0.0F;
  // The bottom-left corner of the view, in world (logical screen) units.
  Vec2 destroyPos;
  // Logical units per world unit of the drift: the scene's scale for the shower.
  float worldUnit = 1.0F;

  static constexpr float StartScale = 1.2F;
  // The paper's seven colours, as picture names "fx_kami_<colour>".
  static constexpr const char* Colours[] = {"red", "blue", "cyan", "green", "yellow", "white", "magenta"};

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  Vec2 tilt_;  // degrees turned about x and y so far
};
