/*
 * Turns the scene tree into flat lists of draw commands and pointer targets. Build gives each
 * active root a batch, and Walk goes down the tree, passing transform, alpha, clip and batch index
 * to the children by value, so siblings do not affect each other. Emit writes an object's commands
 * and target into its batch, and Push adds the outline copies. When the walk is over, the batches
 * are sorted and joined in one order for both lists. The walk works in world units with y upwards;
 * commands are converted to y downwards in Emit, while pointer targets stay in world units.
 */
#include "platform/draw_list_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/canvas_group.h"
#include "platform/circle_outline.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/scroll_view.h"
#include "platform/text.h"

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet give zero width or height, not a negative one: spans 0 to 100 and
  // 150 to 200 give x0 = 150, x1 = 100 and width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The upright box around the four transformed corners. For a rotated rectangle it is larger than
// the rectangle itself: a 100 by 100 square turned by 45 degrees gives about 141 by 141.
Rect WorldBounds(const Affine2& m, const Rect& r) {
  const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.x, r.yMax()}),
                     m.Apply({r.xMax(), r.yMax()})};
  Vec2 lo = c[0];
  Vec2 hi = c[0];
  for (const Vec2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

void DrawListBuilder::Build(const SceneManager& scenes, Vec2 screenSize, DrawList* drawList,
                            std::vector<HitTarget>* hits) {
  wantCommands_ = drawList != nullptr;
  wantHits_ = hits != nullptr;
  screenSize_ = screenSize;
  nodeIndex_ = 0;
  // All batches are emptied, not just those the coming frame will use, and clear() keeps their
  // capacity. Batches past used_ stay in the vector but are left out of the sort.
  for (Batch& b : batches_) {
    b.commands.clear();
    b.hits.clear();
  }
  used_ = 0;
  scenes.ForEachScene([&](Scene& scene) {
    for (const auto& root : scene.roots()) {
      if (!root->activeSelf() || root->IsDestroyed()) continue;
      const Canvas* canvas = root->GetComponent<Canvas>();
      WalkState state;
      state.parentRect = {0.0f, 0.0f, screenSize.x, screenSize.y};
      // A root without a canvas is sorted as rank 1, order 0.
      state.batch = canvas != nullptr ? NewBatch(Canvas::LayerRank(canvas->sortingLayer), canvas->sortingOrder)
                                      : NewBatch(1, 0);
      Walk(*root, state);
    }
  });
  order_.resize(used_);
  for (std::size_t i = 0; i < used_; ++i) order_[i] = i;
  // The sequence breaks every tie, so a plain sort keeps the walk order; a stable sort would borrow a buffer from
  // the heap every frame.
  std::sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
    const Batch& x = batches_[a];
    const Batch& y = batches_[b];
    if (x.layerRank != y.layerRank) return x.layerRank < y.layerRank;
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
    return x.sequence < y.sequence;
  });
  if (drawList != nullptr) {
    drawList->screenSize = screenSize;
    drawList->commands.clear();
    for (std::size_t i : order_) {
      for (DrawCommand& c : batches_[i].commands) drawList->commands.push_back(std::move(c));
    }
  }
  if (hits != nullptr) {
    hits->clear();
    for (std::size_t i : order_) hits->insert(hits->end(), batches_[i].hits.begin(), batches_[i].hits.end());
  }
}

// Batch storage is reused from frame to frame so that a steady frame does not allocate.
std::size_t DrawListBuilder::NewBatch(int layerRank, int sortingOrder) {
  if (used_ == batches_.size()) batches_.push_back(Batch{layerRank, sortingOrder, 0, {}, {}});
  Batch& b = batches_[used_];
  b.layerRank = layerRank;
  b.sortingOrder = sortingOrder;
  b.sequence = static_cast<std::uint32_t>(used_);
  // Callers keep this index rather than a reference, because a later push_back may move the
  // batches.
  return used_++;
}

void DrawListBuilder::Walk(const GameObject& object, WalkState state) {
  ++nodeIndex_;
  // One pass over the components, by role, instead of a typed lookup per kind.
  const Canvas* canvas = nullptr;
  const CanvasGroup* group = nullptr;
  const ScrollView* view = nullptr;
  const Image* image = nullptr;
  const Text* text = nullptr;
  const CircleOutline* outline = nullptr;
  for (const auto& c : object.components()) {
    // Destroyed and disabled components are passed over, so a disabled group neither fades nor
    // blocks anything. Of several live components with the same role, the first one counts.
    if (c->IsDestroyed()) continue;
    // A switched-off canvas hides its whole subtree, from the eye and from the finger.
    if (!c->enabled()) {
      if (c->drawRole() == Component::DrawRole::Canvas) return;
      continue;
    }
    switch (c->drawRole()) {
      case Component::DrawRole::Canvas: if (!canvas) canvas = static_cast<const Canvas*>(c.get()); break;
      case Component::DrawRole::CanvasGroup: if (!group) group = static_cast<const CanvasGroup*>(c.get()); break;
      case Component::DrawRole::ScrollView: if (!view) view = static_cast<const ScrollView*>(c.get()); break;
      case Component::DrawRole::Image: if (!image) image = static_cast<const Image*>(c.get()); break;
      case Component::DrawRole::Text: if (!text) text = static_cast<const Text*>(c.get()); break;
      case Component::DrawRole::Outline: if (!outline) outline = static_cast<const CircleOutline*>(c.get()); break;
      case Component::DrawRole::None: break;
    }
  }
  const Rect local = object.LocalRectIn(state.parentRect);
  const Affine2 world = state.parentToWorld * object.LocalToParentIn(state.parentRect);
  if (object.parent() != nullptr && canvas != nullptr && canvas->overrideSorting) {
    // The new batch changes only the sorting; alpha, clip and transform still come from the
    // parents. Its sequence is higher than that of the batch it leaves, so with equal rank and
    // order it lies above that whole batch, including siblings walked after this object.
    state.batch = NewBatch(Canvas::LayerRank(canvas->sortingLayer), canvas->sortingOrder);
  }
  if (group != nullptr) {
    state.alpha *= group->alpha;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  // Emitted before the view's clip is applied, so a scroll view's own picture is cut only by the
  // views around it, while its children are cut by its bounds too.
  if (image != nullptr || text != nullptr) Emit(object, image, text, outline, local, world, state);
  if (view != nullptr) {
    const Rect bounds = WorldBounds(world, local);
    state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
    state.clipped = true;
  }
  state.parentToWorld = world;
  state.parentRect = local;
  for (const auto& child : object.children()) {
    if (!child->activeSelf() || child->IsDestroyed()) continue;
    Walk(*child, state);
  }
}

void DrawListBuilder::Emit(const GameObject& object, const Image* image, const Text* text,
                           const CircleOutline* outline, const Rect& local, const Affine2& world,
                           const WalkState& state) {
  Batch& batch = batches_[state.batch];
  // Alpha plays no part here, so a fully faded object still takes the pointer unless a group stops
  // it. An object with both an image and a text gives one target.
  const bool takesPointer = state.blocksRaycasts && ((image != nullptr && image->raycastTarget) ||
                                                     (text != nullptr && text->raycastTarget));
  if (wantHits_ && takesPointer) {
    batch.hits.push_back(HitTarget{const_cast<GameObject*>(&object), world.Inverse(), local, state.clipped, state.clip});
  }
  if (!wantCommands_) return;

  const Vec2 scale = world.ScaleFactors();
  const Vec2 pivotWorld = world.Apply({0.0f, 0.0f});
  DrawCommand base;
  base.pivot = {pivotWorld.x, screenSize_.y - pivotWorld.y};
  // A mirrored transform is a mirror in x followed by a rotation: the box lies on the other side of the pivot
  // (before rotation), its content is flipped inside it, and the rotation is read from the x axis turned back.
  const bool mirrored = world.Mirrored();
  const float left = mirrored ? -local.xMax() : local.x;
  // The top edge on screen comes from the local yMax, as y is turned over. With a screen height of
  // 1280, a pivot at world (360, 1000), scale 2 and a local box from (-50, -20) to (50, 20), the
  // rectangle starts at (360 - 100, 1280 - 1040) = (260, 240) and measures 200 by 80.
  base.rect = {pivotWorld.x + left * scale.x, screenSize_.y - (pivotWorld.y + local.yMax() * scale.y),
               local.width * scale.x, local.height * scale.y};
  base.flipX = mirrored;
  // Negated because turning y over also reverses the sense of rotation.
  base.rotationDegrees = -(mirrored ? Affine2{-world.a, -world.b, world.c, world.d, 0.0f, 0.0f}.RotationDegrees()
                                      : world.RotationDegrees());
  base.nodeIndex = nodeIndex_;
  if (state.clipped) {
    base.clipped = true;
    base.clip = {state.clip.x, screenSize_.y - state.clip.yMax(), state.clip.width, state.clip.height};
  }
  // The image goes in before the text, so a text on the same object lies on top of it.
  if (image != nullptr) {
    DrawCommand c = base;
    c.kind = image->sprite.empty() ? DrawKind::Box : DrawKind::Sprite;
    c.sprite = image->sprite;
    c.color = image->color;
    c.color.a *= state.alpha;
    c.fillMethod = image->fillMethod;
    c.fillAmount = image->fillAmount;
    c.fillFromEnd = image->fillFromEnd;
    c.preserveAspect = image->preserveAspect;
    Push(batch.commands, std::move(c), outline, scale);
  }
  if (text != nullptr && !text->text.empty()) {
    DrawCommand c = base;
    c.kind = DrawKind::Text;
    c.text = text->text;
    c.color = text->color;
    c.color.a *= state.alpha;
    c.fontSize = text->fontSize * scale.y;
    c.bold = text->bold;
    c.alignH = text->alignH;
    c.alignV = text->alignV;
    c.wrap = text->wrap;
    c.lineSpacing = text->lineSpacing;
    c.outlineColor = text->outlineColor;
    c.outlineColor.a *= state.alpha;
    c.outlineWidth = text->outlineWidth * scale.y;
    Push(batch.commands, std::move(c), outline, scale);
  }
}

void DrawListBuilder::Push(std::vector<DrawCommand>& commands, DrawCommand command, const CircleOutline* outline,
                           Vec2 scale) {
  if (outline != nullptr && outline->m_nEffectNumber > 0) {
    constexpr float kTurn = 6.28318530718f;
    Color shade = outline->m_EffectColor;
    // The command's alpha already includes the enclosing groups, so the shade fades with them: 0.5
    // on a command at 0.5 gives 0.25. Without the flag the shade keeps its own alpha.
    if (outline->m_UseGraphicAlpha) shade.a *= command.color.a;
    for (std::int32_t i = 0; i < outline->m_nEffectNumber; ++i) {
      // The copies are spread evenly over a full turn: four of them stand at 0, 90, 180 and 270
      // degrees. The pivot is not moved with the rectangle, so on a rotated object the offsets
      // turn with it.
      const float angle = kTurn * static_cast<float>(i) / static_cast<float>(outline->m_nEffectNumber);
      DrawCommand copy = command;
      // Screen y runs downwards: a copy moved up in the scene moves up on the screen.
      copy.rect.x += outline->m_EffectDistance * std::cos(angle) * scale.x;
      copy.rect.y -= outline->m_EffectDistance * std::sin(angle) * scale.y;
      copy.color = shade;
      if (copy.outlineColor.a > 0.0f) copy.outlineColor = shade;
      commands.push_back(std::move(copy));
    }
  }
  commands.push_back(std::move(command));
}
