#include "frontends/sdl/coverage_dilation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr int kDiscs = 4;

// Written as plain loops over bytes so the compiler makes vector code of them.
void MaxInto(std::uint8_t* into, const std::uint8_t* from, int count) {
  for (int x = 0; x < count; ++x) into[x] = into[x] > from[x] ? into[x] : from[x];
}

// `wider` = `row` with each pixel the maximum of itself and its two neighbours.
void Widen(const std::uint8_t* row, std::uint8_t* wider, int count) {
  if (count == 1) {
    wider[0] = row[0];
    return;
  }
  wider[0] = std::max(row[0], row[1]);
  for (int x = 1; x < count - 1; ++x) {
    const std::uint8_t side = row[x - 1] > row[x + 1] ? row[x - 1] : row[x + 1];
    wider[x] = row[x] > side ? row[x] : side;
  }
  wider[count - 1] = std::max(row[count - 2], row[count - 1]);
}

}  // namespace

void CoverageDilation::Dilate(const std::uint8_t* mask, int width, int height, int stride, int radius,
                              std::vector<std::uint8_t>& out) {
  radius = std::max(radius, 0);
  const int w = width + 2 * radius;
  const int h = height + 2 * radius;
  out.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  if (width <= 0 || height <= 0) return;
  if (radius == 0) {
    for (int y = 0; y < height; ++y) {
      std::copy(mask + static_cast<std::ptrdiff_t>(y) * stride, mask + static_cast<std::ptrdiff_t>(y) * stride + width,
                out.begin() + static_cast<std::ptrdiff_t>(y) * w);
    }
    return;
  }

  // The half-width of each disc at each row offset (-1: the disc does not reach that far). The discs lie across
  // the rim's pixel, from radius - 3/8 to radius + 3/8; their average shades the rim.
  const int span = 2 * radius + 1;
  std::vector<int> halfWidth(static_cast<std::size_t>(kDiscs * span), -1);
  for (int i = 0; i < kDiscs; ++i) {
    const float rho = static_cast<float>(radius) - 0.375f + 0.25f * static_cast<float>(i);
    for (int dy = -radius; dy <= radius; ++dy) {
      const float reach = rho * rho - static_cast<float>(dy * dy);
      if (reach < 0.0f) continue;
      halfWidth[static_cast<std::size_t>(i * span + dy + radius)] =
          std::min(radius, static_cast<int>(std::floor(std::sqrt(reach))));
    }
  }

  // A window over the source rows a disc around one output row can reach: for each, the row widened by 0 to
  // radius pixels each side. Scratch is kept per thread, so repeated outlines do not take fresh memory each time.
  thread_local std::vector<std::uint8_t> widened;
  thread_local std::vector<std::uint8_t> discRows;
  const std::size_t rowBytes = static_cast<std::size_t>(w);
  const std::size_t perSourceRow = rowBytes * static_cast<std::size_t>(radius + 1);
  widened.assign(perSourceRow * static_cast<std::size_t>(span), 0);
  discRows.resize(rowBytes * kDiscs);
  const auto slot = [&](int sourceRow) {  // the window slot of padded source row `sourceRow`
    return widened.data() + perSourceRow * static_cast<std::size_t>(((sourceRow % span) + span) % span);
  };
  // Padded source row y (mask row y - radius, blank outside) into its slot, widened at every step.
  const auto load = [&](int y) {
    std::uint8_t* base = slot(y);
    std::fill(base, base + rowBytes, 0);
    const int maskRow = y - radius;
    if (maskRow >= 0 && maskRow < height) {
      const std::uint8_t* from = mask + static_cast<std::ptrdiff_t>(maskRow) * stride;
      std::copy(from, from + width, base + radius);
    }
    for (int k = 1; k <= radius; ++k) Widen(base + rowBytes * (k - 1), base + rowBytes * k, w);
  };
  for (int y = 0; y < radius && y < h; ++y) load(y);

  for (int y = 0; y < h; ++y) {
    if (y + radius < h) load(y + radius);
    std::fill(discRows.begin(), discRows.end(), 0);
    for (int dy = -radius; dy <= radius; ++dy) {
      const int source = y + dy;
      if (source < 0 || source >= h) continue;
      const std::uint8_t* base = slot(source);
      for (int i = 0; i < kDiscs; ++i) {
        const int half = halfWidth[static_cast<std::size_t>(i * span + dy + radius)];
        if (half < 0) continue;
        MaxInto(discRows.data() + rowBytes * static_cast<std::size_t>(i),
                base + rowBytes * static_cast<std::size_t>(half), w);
      }
    }
    std::uint8_t* target = out.data() + rowBytes * static_cast<std::size_t>(y);
    const std::uint8_t* d0 = discRows.data();
    const std::uint8_t* d1 = d0 + rowBytes;
    const std::uint8_t* d2 = d1 + rowBytes;
    const std::uint8_t* d3 = d2 + rowBytes;
    for (int x = 0; x < w; ++x) {
      target[x] = static_cast<std::uint8_t>((d0[x] + d1[x] + d2[x] + d3[x] + kDiscs / 2) / kDiscs);
    }
  }
}
