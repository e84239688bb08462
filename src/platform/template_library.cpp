/*
 * Builds named templates through the same static overload that takes a function directly.
 */
#include "platform/template_library.h"

#include "platform/log.h"
#include "platform/scene.h"

GameObject* TemplateLibrary::Instantiate(const std::string& name, GameObject& parent) const {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    Log::Error("テンプレートが登録されていません: " + name);
    return nullptr;
  }
  return &Instantiate(it->second, parent);
}

GameObject& TemplateLibrary::Instantiate(const ObjectTemplate& build, GameObject& parent) {
  // Destroyed only after build has returned, so the scope spans the whole construction.
  SceneBuildScope scope(parent.scene());
  return build(parent);
}
