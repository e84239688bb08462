#pragma once

#include "state/singleton_component.h"

class Image;

// Holds the full-screen picture the story scenes fade through: black, over everything on screen, hidden between
// fades. The scenes that fade show it, take the touches with it and animate its alpha; it does nothing by itself.
//   Image* fade = FadeManager::Instance()->fadeImage;
class FadeManager : public SingletonComponent<FadeManager> {
 public:
  Image* fadeImage = nullptr;
};
