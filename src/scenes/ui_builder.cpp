/*
 * Builds interface objects the same way each time: create the object, place it, add its
 * components, and return a reference the caller can adjust further. Placement follows one of two
 * schemes. Most helpers take an anchor as a fraction of the parent plus an offset, while Block and
 * the helpers resting on it take a rectangle measured from the parent's top-left corner.
 */
#include "scenes/ui_builder.h"

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/scroll_view.h"
#include "platform/text.h"

GameObject& UiBuilder::Canvas(Scene& scene, const std::string& name, const std::string& layer, int order) {
  GameObject& root = scene.CreateRoot(name);
  root.StretchToParent();
  // The leading :: is needed because inside this class Canvas names the function, not the
  // component.
  auto& canvas = root.AddComponent<::Canvas>();
  canvas.sortingLayer = layer;
  canvas.sortingOrder = order;
  return root;
}

GameObject& UiBuilder::Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                               Vec2 size, Vec2 offset) {
  GameObject& o = parent.CreateChild(name);
  o.AnchorAt(anchor, size, offset);
  o.AddComponent<Image>().sprite = sprite;
  return o;
}

Image& UiBuilder::Decoration(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                            Vec2 size, Vec2 offset) {
  GameObject& o = parent.CreateChild(name);
  o.AnchorAt(anchor, size, offset);
  auto& image = o.AddComponent<Image>();
  image.sprite = sprite;
  image.raycastTarget = false;
  return image;
}

GameObject& UiBuilder::ScrollContent(GameObject& view, const std::string& backdrop) {
  view.AddComponent<Image>().sprite = backdrop;
  auto& scroll = view.AddComponent<ScrollView>();
  GameObject& content = view.CreateChild("Content");
  // Anchors at 0 and 1 across the top edge with a zero width delta make the content exactly as
  // wide as the view. Its height starts at zero and nothing here enlarges it, so whoever fills the
  // list has to set it.
  content.anchorMin = {0.0f, 1.0f};
  content.anchorMax = {1.0f, 1.0f};
  content.pivot = {0.5f, 1.0f};
  content.sizeDelta = {0.0f, 0.0f};
  scroll.content = &content;
  return content;
}

Text& UiBuilder::Label(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                       Color color, Vec2 anchor, Vec2 size, Vec2 offset) {
  GameObject& o = parent.CreateChild(name);
  o.AnchorAt(anchor, size, offset);
  auto& label = o.AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

GameObject& UiBuilder::Block(GameObject& parent, const std::string& name, Rect fromTopLeft) {
  GameObject& o = parent.CreateChild(name);
  o.anchorMin = {0.0f, 1.0f};
  o.anchorMax = {0.0f, 1.0f};
  o.pivot = {0.0f, 1.0f};
  o.sizeDelta = {fromTopLeft.width, fromTopLeft.height};
  // Local y counts upwards from the parent's top edge, so the downward distance is negated: a
  // rectangle at y 40 lands at -40. This relies on the top-left anchors and pivot set above.
  o.localPosition = {fromTopLeft.x, -fromTopLeft.y};
  return o;
}

Image& UiBuilder::PictureBlock(GameObject& parent, const std::string& name, const std::string& sprite,
                               Rect fromTopLeft) {
  auto& image = Block(parent, name, fromTopLeft).AddComponent<Image>();
  image.sprite = sprite;
  return image;
}

Text& UiBuilder::LabelBlock(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                            Color color, Rect fromTopLeft) {
  auto& label = Block(parent, name, fromTopLeft).AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  // Set here because a block's text starts at its corner; Label leaves alignment at the
  // component's defaults. A caller changes it through the returned reference.
  label.alignH = TextAlignH::Left;
  label.alignV = TextAlignV::Top;
  return label;
}

Button& UiBuilder::CaptionButton(GameObject& parent, const std::string& name, const std::string& caption,
                                 const std::string& sprite, Vec2 anchor, Vec2 size, Vec2 offset,
                                 Color captionColor) {
  // Built on Picture rather than Decoration, which would turn off the raycast target the button
  // needs to receive presses.
  GameObject& o = Picture(parent, name, sprite, anchor, size, offset);
  auto& button = o.AddComponent<Button>();
  GameObject& label = o.CreateChild("Label");
  label.StretchToParent();
  auto& text = label.AddComponent<Text>();
  text.text = caption;
  // The caption scales with the button's height: 100 high gives a 42 point caption. Width is not
  // considered, so a long caption needs a wide enough button.
  text.fontSize = size.y * 0.42f;
  text.bold = true;
  text.color = captionColor;
  return button;
}
