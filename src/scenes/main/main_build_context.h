#pragma once
#include <stdexcept>
#include <typeinfo>
#include <string>

#include "platform/game_object.h"

class Bindings;
class Scene;
class TemplateLibrary;
struct GameContent;

// What every panel builder of the game scene is handed: the scene and the designers' content, the object carrying
// the managers (a panel wires its objects into their fields), the screen's safe area the panels are laid out in,
// the named templates, the bindings that tie controls to managers for the scene's life, and whether this is a
// developer's start (only then are the debug controls built).
struct MainBuildContext {
  Scene& scene;
  const GameContent& content;
  GameObject& system;
  GameObject& safeArea;
  TemplateLibrary& templates;
  Bindings& bindings;
  bool debug = false;

  // The manager of type T on the system object. A panel that needs a manager the system builder does not add is a
  // fault in the scene description, reported as such rather than dereferenced.
  template <class T>
  T& Manager() const {
    T* manager = system.GetComponent<T>();
    if (manager == nullptr) {
      throw std::logic_error("the game scene's System object has no " + std::string(typeid(T).name()) +
                             " for a panel that needs it");
    }
    return *manager;
  }
};
