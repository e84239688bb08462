#pragma once
#include <string>

#include "platform/color.h"
#include "platform/rect.h"
#include "platform/vec2.h"

class Button;
class GameObject;
class Image;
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
  // The same picture as decoration: it lets touches through to whatever lies below (a button's face, a card).
  static Image& Decoration(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                           Vec2 size, Vec2 offset = {});
  static Text& Label(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                     Color color, Vec2 anchor, Vec2 size, Vec2 offset = {});
  // An empty child placed by its rectangle measured from the parent's top-left corner, x right and y DOWN (for
  // content laid out top-down, as scrolled lists are).
  static GameObject& Block(GameObject& parent, const std::string& name, Rect fromTopLeft);
  // The same with a picture, or with a label (left-aligned, top-aligned unless told otherwise).
  static Image& PictureBlock(GameObject& parent, const std::string& name, const std::string& sprite, Rect fromTopLeft);
  static Text& LabelBlock(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                          Color color, Rect fromTopLeft);
  // Makes `view` a scroll view on a backdrop picture and returns its "Content": stretched across the view's width,
  // hung from its top, growing downwards with what is put in it.
  static GameObject& ScrollContent(GameObject& view, const std::string& backdrop);
  // A button picture with a centred caption (child "Label").
  static Button& CaptionButton(GameObject& parent, const std::string& name, const std::string& caption,
                               const std::string& sprite, Vec2 anchor, Vec2 size, Vec2 offset = {},
                               Color captionColor = Color::White());
};
