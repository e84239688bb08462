#pragma once

class Scene;
struct GameContent;

// "Gallery": the designers' review sheet of the whole catalogue in one dragged list: every district with its
// banner, collection time, lottery shares and goods; every character with all of its pictures; the collectors; both
// shopper catalogues.
class GalleryScene {
 public:
  static constexpr const char* Name = "Gallery";
  static void Build(Scene& scene, const GameContent& content);
};
