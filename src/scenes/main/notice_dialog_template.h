#pragma once

class GameObject;

// "NoticeDialog": a taller one-button window for news the player should stop for, with a ribbon title
// ("Panel/Title", caption "お知らせ") and a picture ("Panel/Icon") above the body text, and "Panel/OkButton".
class NoticeDialogTemplate {
 public:
  static constexpr const char* Name = "NoticeDialog";
  static GameObject& Build(GameObject& parent);
};
