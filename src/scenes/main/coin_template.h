#pragma once

class GameObject;

// "moneyCoin": the coin that flies to the money counter when money is earned. A picture only; it takes no touch.
class CoinTemplate {
 public:
  static constexpr const char* Name = "moneyCoin";
  static GameObject& Build(GameObject& parent);
};
