#pragma once
#include <functional>
#include <map>
#include <string>

class GameObject;

// Templates are functions that build an object subtree under a parent. Making a copy of one builds it inside an
// open scene build, so the new components' creation steps run once the whole copy stands with its fields wired —
// as they do when a scene loads. Designer data names templates ("shopperTemplate": "shopper_walk"); the scene
// descriptions register what those names build.
using ObjectTemplate = std::function<GameObject&(GameObject& parent)>;

class TemplateLibrary {
 public:
  void Register(const std::string& name, ObjectTemplate build) { templates_[name] = std::move(build); }
  bool Has(const std::string& name) const { return templates_.count(name) != 0; }

  // A copy of the named template under `parent`; nothing (and a logged error) when no template has that name.
  GameObject* Instantiate(const std::string& name, GameObject& parent) const;
  static GameObject& Instantiate(const ObjectTemplate& build, GameObject& parent);

 private:
  std::map<std::string, ObjectTemplate> templates_;
};
