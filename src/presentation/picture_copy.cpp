/*
 * Rebuilds the visible parts of an object under another parent. Make fixes the size and place of
 * the top object, then CopyLook copies its Image and Text and walks down the children, recreating
 * a child before descending into it.
 */
#include "presentation/picture_copy.h"

#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"

GameObject& PictureCopy::Make(const GameObject& source, GameObject& parent) {
  GameObject& copy = parent.CreateChild(source.name());
  // A fixed size at the parent's centre: the source may have been sized by its own parent's layout.
  copy.AnchorAt({0.5F, 0.5F}, source.Size());
  copy.localScale = source.localScale;
  copy.localRotation = source.localRotation;
  CopyLook(source, copy);
  return copy;
}

void PictureCopy::CopyLook(const GameObject& source, GameObject& copy) {
  if (const Image* image = source.GetComponent<Image>(); image != nullptr) {
    auto& picture = copy.AddComponent<Image>();
    picture.sprite = image->sprite;
    picture.color = image->color;
    picture.preserveAspect = image->preserveAspect;
    picture.fillMethod = image->fillMethod;
    picture.fillAmount = image->fillAmount;
    picture.fillFromEnd = image->fillFromEnd;
    // Set rather than copied: a copy in flight must not take touches.
    picture.raycastTarget = false;
  }
  if (const Text* text = source.GetComponent<Text>(); text != nullptr) {
    auto& label = copy.AddComponent<Text>();
    label.text = text->text;
    label.fontSize = text->fontSize;
    label.bold = text->bold;
    label.color = text->color;
    label.alignH = text->alignH;
    label.alignV = text->alignV;
    label.wrap = text->wrap;
    label.lineSpacing = text->lineSpacing;
    label.outlineColor = text->outlineColor;
    label.outlineWidth = text->outlineWidth;
    label.raycastTarget = false;
  }
  for (const auto& child : source.children()) {
    // The active flag is not carried over to the copy, so a hidden child has to be left out here
    // or it could show up in the effect.
    if (!child->activeSelf() || child->IsDestroyed()) continue;
    GameObject& part = copy.CreateChild(child->name());
    // Children keep their own anchors, unlike the top object: the copy of their parent has the
    // source's size, so the same anchors give the same layout.
    part.anchorMin = child->anchorMin;
    part.anchorMax = child->anchorMax;
    part.pivot = child->pivot;
    part.sizeDelta = child->sizeDelta;
    part.localPosition = child->localPosition;
    part.localScale = child->localScale;
    part.localRotation = child->localRotation;
    CopyLook(*child, part);
  }
}
