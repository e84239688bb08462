#pragma once

class GameObject;

// "OneButtonDialog": a notice with one button ("Panel/OkButton", caption "OK") under its body text: the
// confirmation of a result, and the base of the other one-button windows.
class OneButtonDialogTemplate {
 public:
  static constexpr const char* Name = "OneButtonDialog";
  static GameObject& Build(GameObject& parent);
};
