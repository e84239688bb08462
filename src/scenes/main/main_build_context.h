#pragma once
#include <stdexcept>
#include <typeinfo>
#include <string>

#include "platform/game_object.h"
#include "scenes/main/screens_panel.h"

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

  // The container of tab `tab`'s screen (0 collection, 1 market, 2 shop, 3 library), for a panel that fills it.
  // The screens are built first, so every later panel finds them.
  GameObject& Screen(int tab) const {
    if (tab < 0 || tab >= static_cast<int>(ScreensPanel::Names.size())) {
      throw std::logic_error("there is no screen for tab " + std::to_string(tab));
    }
    GameObject* screen = safeArea.Find("Screens/" + std::string(ScreensPanel::Names[static_cast<std::size_t>(tab)]));
    if (screen == nullptr) throw std::logic_error("the screens are not built yet for a panel that fills one");
    return *screen;
  }
};
