#pragma once
#include <string>

#include "platform/color.h"
#include "platform/vec2.h"

class Button;
class GameObject;
class Scene;
class Text;

// Small helpers the scene descriptions use to lay out the portrait screen.
class UiBuilder {
 public:
  // A full-screen canvas root on a sorting layer.
  static GameObject& Canvas(Scene& scene, const std::string& name, const std::string& layer = "Default", int order = 0);
  // A picture anchored at `anchor` (0..1 of the parent) with a size and an offset.
  static GameObject& Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                             Vec2 size, Vec2 offset = {});
  static Text& Label(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                     Color color, Vec2 anchor, Vec2 size, Vec2 offset = {});
  // A button picture with a centred caption (child "Label").
  static Button& CaptionButton(GameObject& parent, const std::string& name, const std::string& caption,
                               const std::string& sprite, Vec2 anchor, Vec2 size, Vec2 offset = {},
                               Color captionColor = Color::White());
};
