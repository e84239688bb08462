#include "frontends/sdl/text_run_style.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint32_t Channel(float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::uint32_t TextRunStyle::Rgb(Color c) { return (Channel(c.r) << 16) | (Channel(c.g) << 8) | Channel(c.b); }

std::uint32_t TextRunStyle::Argb(Color c) { return (Channel(c.a) << 24) | Rgb(c); }
