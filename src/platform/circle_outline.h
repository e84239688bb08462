#pragma once
#include <cstdint>

#include "platform/color.h"
#include "platform/component.h"

// Outlines the picture or text of its object with `m_nEffectNumber` copies in `m_EffectColor`, spread evenly on a
// circle of radius `m_EffectDistance` (local units) around it and drawn before it, so the graphic itself stays on
// top. With `m_UseGraphicAlpha` the copies fade with the graphic.
class CircleOutline : public Component {
 public:
  CircleOutline() { SetDrawRole(DrawRole::Outline); }
  Color m_EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
  float m_EffectDistance = 1.0f;
  std::int32_t m_nEffectNumber = 20;
  bool m_UseGraphicAlpha = true;
};
