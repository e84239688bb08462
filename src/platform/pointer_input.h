#pragma once
#include <cstddef>
#include <vector>

#include "platform/hit_target.h"
#include "platform/object_handle.h"
#include "platform/pointer_event.h"
#include "platform/vec2.h"

class GameObject;
class PointerHandler;
class SceneManager;

// The primary pointer (a touch or the left mouse button). Front ends and the headless driver report raw downs,
// moves and ups in world units; the engine dispatches them at the start of the next frame to the handlers under the
// pointer: press on the touched control, click when it comes up on the control it went down on, enter/exit while
// hovering, and drags once it has moved far enough (a drag cancels the click).
class PointerInput {
 public:
  static constexpr float DragThreshold = 10.0f;

  void QueueDown(Vec2 world);
  void QueueMove(Vec2 world);
  void QueueUp(Vec2 world);

  // Dispatches what was queued since the last frame. `hits` are the pointer targets in draw order. One touch acts
  // per frame: a touch that begins after another one of the same frame reached a control waits for the next frame.
  // Touches pile up in one frame when a frame runs long (a window's start-up); the later one must meet the screen
  // the earlier one left, drawn (a window it opened, a panel it closed), not the targets that were under it before.
  void Dispatch(const std::vector<HitTarget>& hits);
  // Frame start: clears the went-down/went-up flags of the previous frame.
  void BeginFrame();

  bool IsDown() const { return down_; }
  bool WentDownThisFrame() const { return wentDown_; }
  bool WentUpThisFrame() const { return wentUp_; }
  Vec2 Position() const { return position_; }
  bool HasQueuedEvents() const { return !queue_.empty(); }

  // The object that takes a touch at `world`: the topmost target.
  static GameObject* HitTest(const std::vector<HitTarget>& hits, Vec2 world);

 private:
  enum class Kind { Down, Move, Up };
  struct Queued {
    Kind kind;
    Vec2 position;
  };
  void HandleDown(const std::vector<HitTarget>& hits, Vec2 world);
  void HandleMove(const std::vector<HitTarget>& hits, Vec2 world);
  void HandleUp(const std::vector<HitTarget>& hits, Vec2 world);
  void UpdateHover(const std::vector<HitTarget>& hits, Vec2 world);

  std::vector<Queued> queue_;
  // Press, click and drag handlers reached in the frame's dispatch so far.
  std::size_t handlersRun_ = 0;
  bool down_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  Vec2 position_;
  Vec2 pressPosition_;
  ObjectHandle<GameObject> pressObject_;
  ObjectHandle<GameObject> clickObject_;
  ObjectHandle<GameObject> dragObject_;
  ObjectHandle<GameObject> hoverObject_;
};
