#include "frontends/sdl/shape_rasterizer.h"

#include <algorithm>
#include <cmath>

namespace {

// Where a backdrop's ground band begins, as a share of its height from the top.
constexpr float kGroundLine = 0.7f;

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

Rgba FromColor(const Color& c) { return {c.r, c.g, c.b, c.a}; }

Rgba Lighten(Rgba c, float amount) {
  return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount, c.a};
}

Rgba Darken(Rgba c, float amount) { return {c.r * (1.0f - amount), c.g * (1.0f - amount), c.b * (1.0f - amount), c.a}; }

// Straight-alpha "over".
void Over(Rgba& dst, Rgba src, float coverage) {
  const float a = std::clamp(src.a * coverage, 0.0f, 1.0f);
  if (a <= 0.0f) return;
  const float outA = a + dst.a * (1.0f - a);
  dst.r = (src.r * a + dst.r * dst.a * (1.0f - a)) / outA;
  dst.g = (src.g * a + dst.g * dst.a * (1.0f - a)) / outA;
  dst.b = (src.b * a + dst.b * dst.a * (1.0f - a)) / outA;
  dst.a = outA;
}

std::uint32_t Pack(Rgba c) {
  const auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return (channel(c.a) << 24) | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Distance to a convex polygon's inside (negative inside), good enough near the edges where coverage is decided.
float TriangleDistance(float px, float py, const float (&xs)[3], const float (&ys)[3]) {
  float d = -1e9f;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const float ex = xs[j] - xs[i];
    const float ey = ys[j] - ys[i];
    const float len = std::sqrt(ex * ex + ey * ey);
    // Outward normal of a clockwise-on-screen triangle.
    const float nx = ey / len;
    const float ny = -ex / len;
    d = std::max(d, (px - xs[i]) * nx + (py - ys[i]) * ny);
  }
  return d;
}

}  // namespace

float ShapeRasterizer::RoundedBoxDistance(float px, float py, float halfWidth, float halfHeight, float radius) {
  radius = std::min({radius, halfWidth, halfHeight});
  const float qx = std::fabs(px) - (halfWidth - radius);
  const float qy = std::fabs(py) - (halfHeight - radius);
  const float ox = std::max(qx, 0.0f);
  const float oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

void ShapeRasterizer::Paint(const SpriteArt& art, int width, int height, float unitsToPixels,
                            std::vector<std::uint32_t>& pixels) {
  pixels.assign(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)), 0u);
  if (width <= 0 || height <= 0) return;
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const Rgba fill = FromColor(art.fill);
  const Rgba border = FromColor(art.border);
  const Rgba accent = art.accent.a > 0.0f ? FromColor(art.accent) : Darken(fill, 0.25f);
  const float borderPx = art.border.a > 0.0f ? std::max(art.borderWidth * unitsToPixels, 1.0f) : 0.0f;
  const Rgba rim = FromColor(art.rim);
  const float rimPx = art.rim.a > 0.0f ? std::max(art.rimWidth * unitsToPixels, 1.0f) : 0.0f;
  float radius = art.cornerRadius * unitsToPixels;
  if (art.shape == ShapeKind::Badge || art.shape == ShapeKind::Gauge) radius = std::min(w, h) * 0.5f;

  // Buttons stand on a lip: the whole shape in the accent colour, the face raised above it.
  const float lip = art.shape == ShapeKind::Button ? std::max(2.0f, std::round(h * 0.09f)) : 0.0f;
  const float stripe = std::max(3.0f, 9.0f * unitsToPixels);
  const float triX[3] = {0.0f, w, 0.0f};
  const float triY[3] = {0.0f, h * 0.5f, h};

  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      Rgba out;
      if (art.shape == ShapeKind::Arrow) {
        // Pull the edges in by the rounding so the rounded triangle still fits its box.
        const float round = std::min(radius, std::min(w, h) * 0.25f);
        const float d = TriangleDistance(px, py, triX, triY) + round;
        const float outer = d - round;
        Over(out, borderPx > 0.0f ? border : fill, Coverage(outer));
        if (borderPx > 0.0f) Over(out, fill, Coverage(outer + borderPx));
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = Pack(out);
        continue;
      }
      const float cx = px - w * 0.5f;
      const float faceHalfH = (h - lip) * 0.5f;
      const float faceCy = py - faceHalfH;  // the face sits at the top
      const float outer = RoundedBoxDistance(cx, py - h * 0.5f, w * 0.5f, h * 0.5f, radius);
      const float face = lip > 0.0f ? RoundedBoxDistance(cx, faceCy, w * 0.5f, faceHalfH, radius) : outer;

      if (lip > 0.0f) Over(out, accent, Coverage(outer));
      if (borderPx > 0.0f) Over(out, border, Coverage(face));
      Rgba body = fill;
      if (rimPx > 0.0f) Over(out, rim, Coverage(face + borderPx));
      const float inside = face + borderPx + rimPx;  // distance to the inner edge of the border and rim
      switch (art.shape) {
        case ShapeKind::Mat:
          if (static_cast<int>(std::floor(py / stripe)) % 2 == 0) body = accent;
          // A gentle lighter band along the mat's middle, as woven straw catches the light.
          if (std::fabs(py - h * 0.5f) < h * 0.18f) body = Lighten(body, 0.08f);
          break;
        case ShapeKind::Button:
        case ShapeKind::Gauge:
          if (py < (h - lip) * 0.45f) body = Lighten(body, 0.16f);
          break;
        case ShapeKind::Panel:
          if (art.ground.a > 0.0f && py > h * kGroundLine) body = FromColor(art.ground);
          body = Lighten(body, std::clamp(0.08f - 0.16f * py / h, 0.0f, 0.08f));
          // A soft inner rim keeps large panels from looking flat.
          if (inside > -3.0f * unitsToPixels) body = Darken(body, 0.05f);
          break;
        case ShapeKind::Badge:
          if (art.ground.a > 0.0f && py > h * kGroundLine) body = FromColor(art.ground);
          // A soft sheen fading out towards the middle: a hard step would cut faces and goods in two.
          body = Lighten(body, 0.14f * std::clamp(1.0f - py / (h * 0.6f), 0.0f, 1.0f));
          break;
        case ShapeKind::Arrow: break;
      }
      Over(out, body, Coverage(inside));
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = Pack(out);
    }
  }
}
