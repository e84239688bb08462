/*
 * Turns queued pointer events into calls on the handlers of the objects under the pointer.
 * Dispatch replays the queue in order; a down looks up the objects for press, click and drag and
 * remembers them, and later moves and the up go to those objects wherever the pointer is by then.
 * Hover is tracked apart from this, on downs and moves. BeginFrame must run before Dispatch, since
 * it clears the flags that Dispatch sets.
 */
#include "platform/pointer_input.h"

#include "platform/game_object.h"
#include "platform/pointer_handler.h"

namespace {

enum class Want { Press, Click, Hover, Drag };

bool Wants(const PointerHandler& h, Want want) {
  // An inactive or disabled handler wants nothing, so the search passes on to its ancestors.
  if (!h.IsActiveAndEnabled()) return false;
  switch (want) {
    case Want::Press: return h.WantsPress();
    case Want::Click: return h.WantsClick();
    case Want::Hover: return h.WantsHover();
    case Want::Drag: return h.WantsDrag();
  }
  return false;
}

// The nearest object, from `from` upwards, with a handler that wants this kind of event.
GameObject* HandlerObject(GameObject* from, Want want) {
  for (GameObject* o = from; o != nullptr; o = o->parent()) {
    for (const auto& c : o->components()) {
      const auto* h = dynamic_cast<const PointerHandler*>(c.get());
      if (h != nullptr && Wants(*h, want)) return o;
    }
  }
  return nullptr;
}

// Each handler's call is shielded: one that throws is logged and the others still hear the event. `called` counts
// the handlers reached.
template <class Fn>
void ForEachHandler(std::size_t& called, GameObject* object, Want want, const char* what, Fn&& fn) {
  if (object == nullptr) return;
  // Collected before the first call, because a handler may change the object's component list.
  // Whether each one wants the event is not asked again during the round.
  std::vector<PointerHandler*> handlers;
  for (const auto& c : object->components()) {
    auto* h = dynamic_cast<PointerHandler*>(c.get());
    if (h != nullptr && Wants(*h, want)) handlers.push_back(h);
  }
  auto life = object->Handle();
  for (PointerHandler* h : handlers) {
    // The object is checked first, since the handler pointers come from its components. Either
    // loss ends the whole round.
    if (!life.Alive() || h->IsDestroyed()) return;
    // Counted before the call, so a handler that throws still holds back a later touch.
    ++called;
    h->Shielded(what, [&] { fn(*h); });
  }
}

}  // namespace

void PointerInput::QueueDown(Vec2 world) { queue_.push_back({Kind::Down, world}); }
void PointerInput::QueueMove(Vec2 world) { queue_.push_back({Kind::Move, world}); }
void PointerInput::QueueUp(Vec2 world) { queue_.push_back({Kind::Up, world}); }

void PointerInput::BeginFrame() {
  wentDown_ = false;
  wentUp_ = false;
}

GameObject* PointerInput::HitTest(const std::vector<HitTarget>& hits, Vec2 world) {
  // Targets come in draw order, so the search runs from the last drawn. The topmost one takes the
  // touch even if it has no handler.
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
    if (it->Contains(world)) return it->object;
  }
  return nullptr;
}

void PointerInput::Dispatch(const std::vector<HitTarget>& hits) {
  std::vector<Queued> events;
  // Handlers may queue new events while this runs; those go into the emptied queue and wait for
  // the next Dispatch.
  events.swap(queue_);
  handlersRun_ = 0;
  std::size_t next = 0;
  for (; next < events.size(); ++next) {
    const Queued& e = events[next];
    // For a queue of down, up, down, up, if the first touch reached a handler, the second down and
    // its up both stay queued. If it reached none, all four run now.
    if (e.kind == Kind::Down && handlersRun_ > 0) break;
    switch (e.kind) {
      case Kind::Down: HandleDown(hits, e.position); break;
      case Kind::Move: HandleMove(hits, e.position); break;
      case Kind::Up: HandleUp(hits, e.position); break;
    }
  }
  // What waits goes ahead of anything a handler queued meanwhile.
  queue_.insert(queue_.begin(), events.begin() + static_cast<std::ptrdiff_t>(next), events.end());
}

void PointerInput::HandleDown(const std::vector<HitTarget>& hits, Vec2 world) {
  // A second down without an up first ends the old press at its last position, so its handlers
  // still hear the release.
  if (down_) HandleUp(hits, position_);
  down_ = true;
  wentDown_ = true;
  position_ = world;
  pressPosition_ = world;
  dragging_ = false;
  UpdateHover(hits, world);
  GameObject* target = HitTest(hits, world);
  const PointerEvent event{world, {}, world};
  // Each kind is searched separately, so a press on a button inside a draggable list can click the
  // button and drag the list.
  GameObject* press = HandlerObject(target, Want::Press);
  GameObject* click = HandlerObject(target, Want::Click);
  GameObject* drag = HandlerObject(target, Want::Drag);
  pressObject_ = press ? press->Handle() : ObjectHandle<GameObject>();
  clickObject_ = click ? click->Handle() : ObjectHandle<GameObject>();
  dragObject_ = drag ? drag->Handle() : ObjectHandle<GameObject>();
  eligibleForClick_ = click != nullptr;
  ForEachHandler(handlersRun_, press, Want::Press, "OnPointerDown", [&](PointerHandler& h) { h.OnPointerDown(event); });
}

void PointerInput::HandleMove(const std::vector<HitTarget>& hits, Vec2 world) {
  // Must be taken before position_ is overwritten.
  const Vec2 delta = world - position_;
  position_ = world;
  UpdateHover(hits, world);
  if (!down_) return;
  const PointerEvent event{world, delta, pressPosition_};
  // Measured from the press, not the last move: three moves of 4 units reach 4, 8 and 12, and the
  // third starts the drag. That same move then also sends OnDrag. Without a drag object the click
  // stays possible at any distance.
  if (!dragging_ && dragObject_ && (world - pressPosition_).Length() >= DragThreshold) {
    dragging_ = true;
    eligibleForClick_ = false;
    ForEachHandler(handlersRun_, dragObject_.Get(), Want::Drag, "OnBeginDrag",
                   [&](PointerHandler& h) { h.OnBeginDrag(event); });
  }
  if (dragging_) {
    ForEachHandler(handlersRun_, dragObject_.Get(), Want::Drag, "OnDrag", [&](PointerHandler& h) { h.OnDrag(event); });
  }
}

void PointerInput::HandleUp(const std::vector<HitTarget>& hits, Vec2 world) {
  if (!down_) return;
  position_ = world;
  down_ = false;
  wentUp_ = true;
  const PointerEvent event{world, {}, pressPosition_};
  ForEachHandler(handlersRun_, pressObject_.Get(), Want::Press, "OnPointerUp",
                 [&](PointerHandler& h) { h.OnPointerUp(event); });
  if (eligibleForClick_ && clickObject_) {
    // Compares the objects found by climbing, so releasing over another child of the same
    // clickable object still counts as a click.
    GameObject* releasedOn = HandlerObject(HitTest(hits, world), Want::Click);
    if (releasedOn == clickObject_.Get()) {
      ForEachHandler(handlersRun_, releasedOn, Want::Click, "OnPointerClick",
                     [&](PointerHandler& h) { h.OnPointerClick(event); });
    }
  }
  if (dragging_) {
    ForEachHandler(handlersRun_, dragObject_.Get(), Want::Drag, "OnEndDrag",
                   [&](PointerHandler& h) { h.OnEndDrag(event); });
  }
  dragging_ = false;
  pressObject_ = {};
  clickObject_ = {};
  dragObject_ = {};
}

void PointerInput::UpdateHover(const std::vector<HitTarget>& hits, Vec2 world) {
  GameObject* hovered = HandlerObject(HitTest(hits, world), Want::Hover);
  // Moving between children of one hover object lands here and raises nothing.
  if (hovered == hoverObject_.Get()) return;
  const PointerEvent event{world, {}, pressPosition_};
  // Hovering changes no screen: it holds no later touch back.
  std::size_t hoverHandlers = 0;
  ForEachHandler(hoverHandlers, hoverObject_.Get(), Want::Hover, "OnPointerExit",
                 [&](PointerHandler& h) { h.OnPointerExit(event); });
  hoverObject_ = hovered ? hovered->Handle() : ObjectHandle<GameObject>();
  ForEachHandler(hoverHandlers, hovered, Want::Hover, "OnPointerEnter",
                 [&](PointerHandler& h) { h.OnPointerEnter(event); });
}
