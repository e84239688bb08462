/*
 * Steps through a list of speed factors, sets the clock's time scale to the chosen one and shows
 * it on an optional label.
 */
#include "state/game_manager.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/text.h"

namespace {
// 2 for 2.0, 1.5 for 1.5.
std::string PlainNumber(float value) {
  char buffer[32];
  if (std::floor(value) == value) {
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
  } else {
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  }
  return buffer;
}
}  // namespace

void GameManager::ChangeGameSpeed() {
  if (gameSpeed.empty()) {
    Log::Error("GameManager: gameSpeed が空です");
    return;
  }
  gameSpeedIndex += 1;
  const auto count = static_cast<std::int64_t>(gameSpeed.size());
  // The index itself keeps growing; only the slot wraps, also for a negative index: with three
  // factors, 3 gives 0 and -1 gives (-1 + 3) % 3 = 2.
  const std::int64_t slot = ((static_cast<std::int64_t>(gameSpeedIndex) % count) + count) % count;
  const auto factor = static_cast<float>(gameSpeed[static_cast<std::size_t>(slot)]);
  engine().clock().SetTimeScale(factor);
  if (gameSpeedText != nullptr) gameSpeedText->SetText(PlainNumber(factor));
}
