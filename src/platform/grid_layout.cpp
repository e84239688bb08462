/*
 * Writes anchors, pivot, size and position into the active children, then optionally derives the
 * object's own height from the rows filled.
 */
#include "platform/grid_layout.h"

#include <algorithm>

#include "platform/game_object.h"

void GridLayout::Arrange() {
  GameObject& self = gameObject();
  const int perRow = std::max(1, columns);
  int index = 0;
  for (const auto& child : self.children()) {
    if (!child->activeSelf() || child->IsDestroyed()) continue;
    const int column = index % perRow;
    const int row = index / perRow;
    child->anchorMin = {0.0f, 1.0f};
    child->anchorMax = {0.0f, 1.0f};
    child->pivot = {0.5f, 0.5f};
    child->sizeDelta = cellSize;
    child->localPosition = {padding.x + column * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                            -(padding.y + row * (cellSize.y + spacing.y) + cellSize.y * 0.5f)};
    ++index;
  }
  if (resizeToFit) {
    // Rounds up: 7 children at 3 per row give (7 + 2) / 3 = 3 rows.
    const int rows = (index + perRow - 1) / perRow;
    const float height = padding.y * 2 + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    // Stretched anchors already supply part of the height, so that share is taken off.
    self.sizeDelta.y = height - (self.anchorMax.y - self.anchorMin.y) * (self.parent() ? self.parent()->Size().y : 0.0f);
  }
}
