#pragma once

class GameObject;

// "TwoButtonDialog": a question with "Panel/YesButton" (はい, first) and "Panel/NoButton" (いいえ, second) side by
// side under its body text.
class TwoButtonDialogTemplate {
 public:
  static constexpr const char* Name = "TwoButtonDialog";
  static GameObject& Build(GameObject& parent);
};
