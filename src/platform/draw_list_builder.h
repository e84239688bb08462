#pragma once
#include <cstdint>
#include <vector>

#include "platform/draw_list.h"
#include "platform/hit_target.h"

class CircleOutline;
class GameObject;
class Image;
class Scene;
class SceneManager;
class Text;

// Walks the loaded scenes in draw order — canvases by sorting layer, then sorting order, then hierarchy; inside a
// canvas, depth first — and produces the frame's draw list and, in the same order, the pointer targets. Because
// both come from one walk, what is drawn on top is what takes the touch.
class DrawListBuilder {
 public:
  void Build(const SceneManager& scenes, Vec2 screenSize, DrawList* drawList, std::vector<HitTarget>* hits);

 private:
  struct Batch {
    int layerRank;
    int sortingOrder;
    std::uint32_t sequence;
    std::vector<DrawCommand> commands;
    std::vector<HitTarget> hits;
  };
  struct WalkState {
    Affine2 parentToWorld;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;        // world units
    Rect parentRect;  // the parent's local rectangle
    std::size_t batch = 0;
  };
  void Walk(const GameObject& object, WalkState state);
  std::size_t NewBatch(int layerRank, int sortingOrder);
  void Emit(const GameObject& object, const Image* image, const Text* text, const CircleOutline* outline,
            const Rect& local, const Affine2& world, const WalkState& state);
  // Appends `command`, after the outline's copies of it when there is one.
  static void Push(std::vector<DrawCommand>& commands, DrawCommand command, const CircleOutline* outline, Vec2 scale);

  std::vector<Batch> batches_;
  std::vector<std::size_t> order_;
  std::size_t used_ = 0;
  bool wantCommands_ = true;
  bool wantHits_ = true;
  Vec2 screenSize_;
  std::uint32_t nodeIndex_ = 0;
};
