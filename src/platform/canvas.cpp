#include "platform/canvas.h"

int Canvas::LayerRank(const std::string& layer) {
  if (layer == "Behind") return 0;
  if (layer == "Forward") return 2;
  return 1;
}
