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

// The rounded box distance split in its two axes: q is how far the point lies beyond the straight part of the
// edge along that axis (negative inside it).
float EdgeExcess(float p, float half, float radius) { return std::fabs(p) - (half - radius); }
float ClampRadius(float radius, float halfWidth, float halfHeight) { return std::min({radius, halfWidth, halfHeight}); }

// Whether a point with these excesses has the same distance as every point of its row nearer the middle: true
// once the horizontal excess is no larger than the vertical one (and not positive), as the distance then depends
// on the vertical one alone.
bool RowFlat(float qx, float qy) { return qx <= std::min(qy, 0.0f); }

}  // namespace

float ShapeRasterizer::RoundedBoxDistance(float px, float py, float halfWidth, float halfHeight, float radius) {
  radius = ClampRadius(radius, halfWidth, halfHeight);
  const float qx = EdgeExcess(px, halfWidth, radius);
  const float qy = EdgeExcess(py, halfHeight, radius);
  const float ox = std::max(qx, 0.0f);
  const float oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

ShapeRasterizer::ShapeRasterizer(const SpriteArt& art, int width, int height, float unitsToPixels)
    : shape_(art.shape),
      fill_(art.fill),
      border_(art.border),
      accent_(art.accent),
      rim_(art.rim),
      ground_(art.ground),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      w_(static_cast<float>(width_)),
      h_(static_cast<float>(height_)),
      units_(unitsToPixels) {
  if (accent_.a <= 0.0f) accent_ = Color(fill_.r * 0.75f, fill_.g * 0.75f, fill_.b * 0.75f, fill_.a);
  borderPx_ = art.border.a > 0.0f ? std::max(art.borderWidth * unitsToPixels, 1.0f) : 0.0f;
  rimPx_ = art.rim.a > 0.0f ? std::max(art.rimWidth * unitsToPixels, 1.0f) : 0.0f;
  radius_ = art.cornerRadius * unitsToPixels;
  if (art.shape == ShapeKind::Badge || art.shape == ShapeKind::Gauge) radius_ = std::min(w_, h_) * 0.5f;
  // Buttons stand on a lip: the whole shape in the accent colour, the face raised above it.
  lip_ = art.shape == ShapeKind::Button ? std::max(2.0f, std::round(h_ * 0.09f)) : 0.0f;
  stripe_ = std::max(3.0f, 9.0f * unitsToPixels);
}

std::uint32_t ShapeRasterizer::PixelAt(int x, int y) const {
  const float w = w_;
  const float h = h_;
  const Rgba fill = FromColor(fill_);
  const Rgba border = FromColor(border_);
  const Rgba accent = FromColor(accent_);
  const Rgba rim = FromColor(rim_);
  const float borderPx = borderPx_;
  const float rimPx = rimPx_;
  const float radius = radius_;
  const float lip = lip_;
  const float px = static_cast<float>(x) + 0.5f;
  const float py = static_cast<float>(y) + 0.5f;
  Rgba out;
  if (shape_ == ShapeKind::Arrow) {
    const float triX[3] = {0.0f, w, 0.0f};
    const float triY[3] = {0.0f, h * 0.5f, h};
    // Pull the edges in by the rounding so the rounded triangle still fits its box.
    const float round = std::min(radius, std::min(w, h) * 0.25f);
    const float d = TriangleDistance(px, py, triX, triY) + round;
    const float outer = d - round;
    Over(out, borderPx > 0.0f ? border : fill, Coverage(outer));
    if (borderPx > 0.0f) Over(out, fill, Coverage(outer + borderPx));
    return Pack(out);
  }
  const Distances distances = DistancesAt(px, py);
  const float outer = distances.outer;
  const float face = distances.face;

  if (lip > 0.0f) Over(out, accent, Coverage(outer));
  if (borderPx > 0.0f) Over(out, border, Coverage(face));
  Rgba body = fill;
  if (rimPx > 0.0f) Over(out, rim, Coverage(face + borderPx));
  const float inside = face + borderPx + rimPx;  // distance to the inner edge of the border and rim
  switch (shape_) {
    case ShapeKind::Mat:
      if (static_cast<int>(std::floor(py / stripe_)) % 2 == 0) body = accent;
      // A gentle lighter band along the mat's middle, as woven straw catches the light.
      if (std::fabs(py - h * 0.5f) < h * 0.18f) body = Lighten(body, 0.08f);
      break;
    case ShapeKind::Button:
    case ShapeKind::Gauge:
      if (py < (h - lip) * 0.45f) body = Lighten(body, 0.16f);
      break;
    case ShapeKind::Panel:
      if (ground_.a > 0.0f && py > h * kGroundLine) body = FromColor(ground_);
      body = Lighten(body, std::clamp(0.08f - 0.16f * py / h, 0.0f, 0.08f));
      // A soft inner rim keeps large panels from looking flat.
      if (inside > -3.0f * units_) body = Darken(body, 0.05f);
      break;
    case ShapeKind::Badge:
      if (ground_.a > 0.0f && py > h * kGroundLine) body = FromColor(ground_);
      // A soft sheen fading out towards the middle: a hard step would cut faces and goods in two.
      body = Lighten(body, 0.14f * std::clamp(1.0f - py / (h * 0.6f), 0.0f, 1.0f));
      break;
    case ShapeKind::Arrow: break;
  }
  Over(out, body, Coverage(inside));
  return Pack(out);
}

ShapeRasterizer::Distances ShapeRasterizer::DistancesAt(float px, float py) const {
  const float cx = px - w_ * 0.5f;
  const float faceHalfH = (h_ - lip_) * 0.5f;
  const float faceCy = py - faceHalfH;  // the face sits at the top
  Distances d;
  d.outer = RoundedBoxDistance(cx, py - h_ * 0.5f, w_ * 0.5f, h_ * 0.5f, radius_);
  d.face = lip_ > 0.0f ? RoundedBoxDistance(cx, faceCy, w_ * 0.5f, faceHalfH, radius_) : d.outer;
  return d;
}

bool ShapeRasterizer::Saturated(Distances d) const {
  const float inside = d.face + borderPx_ + rimPx_;
  if (shape_ == ShapeKind::Panel && inside > -3.0f * units_) return false;
  return (lip_ <= 0.0f || Coverage(d.outer) >= 1.0f) && Coverage(d.face) >= 1.0f &&
         Coverage(d.face + borderPx_) >= 1.0f && Coverage(inside) >= 1.0f;
}

int ShapeRasterizer::FlatFrom(int y) const {
  if (shape_ == ShapeKind::Arrow) return width_;
  // Either every distance stops changing along the row (the same arithmetic as the distances, axis by axis: x
  // enters a pixel only through these excesses), or the pixel lies deep inside. Both hold from some column up to
  // its mirror, as the distances grow away from the middle.
  const float py = static_cast<float>(y) + 0.5f;
  const float halfW = w_ * 0.5f;
  const float outerRadius = ClampRadius(radius_, halfW, h_ * 0.5f);
  const float outerQy = EdgeExcess(py - h_ * 0.5f, h_ * 0.5f, outerRadius);
  const float faceHalfH = (h_ - lip_) * 0.5f;
  const float faceRadius = ClampRadius(radius_, halfW, faceHalfH);
  const float faceQy = EdgeExcess(py - faceHalfH, faceHalfH, faceRadius);
  for (int x = 0; x <= width_ - 1 - x; ++x) {
    const float cx = static_cast<float>(x) + 0.5f - halfW;
    const bool outerFlat = RowFlat(EdgeExcess(cx, halfW, outerRadius), outerQy);
    const bool faceFlat = lip_ <= 0.0f || RowFlat(EdgeExcess(cx, halfW, faceRadius), faceQy);
    if ((outerFlat && faceFlat) || Saturated(DistancesAt(static_cast<float>(x) + 0.5f, py))) return x;
  }
  return width_;
}

void ShapeRasterizer::Paint(std::vector<std::uint32_t>& pixels) const {
  pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  const bool mirrored = shape_ != ShapeKind::Arrow;
  for (int y = 0; y < height_; ++y) {
    std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    if (!mirrored) {
      for (int x = 0; x < width_; ++x) row[x] = PixelAt(x, y);
      continue;
    }
    // Columns x and width-1-x lie at the same distance from the middle, and the shapes are symmetric.
    const int flat = FlatFrom(y);
    for (int x = 0; x < flat && x <= width_ - 1 - x; ++x) row[x] = row[width_ - 1 - x] = PixelAt(x, y);
    if (flat <= width_ - 1 - flat) std::fill(row + flat, row + width_ - flat, PixelAt(flat, y));
  }
}

void ShapeRasterizer::Tint(std::vector<std::uint32_t>& pixels, std::uint32_t rgb) {
  if ((rgb & 0xFFFFFFu) == 0xFFFFFFu) return;
  const std::uint32_t tr = (rgb >> 16) & 0xFF;
  const std::uint32_t tg = (rgb >> 8) & 0xFF;
  const std::uint32_t tb = rgb & 0xFF;
  const auto scale = [](std::uint32_t c, std::uint32_t t) { return (c * t + 127) / 255; };
  for (std::uint32_t& p : pixels) {
    p = (p & 0xFF000000u) | (scale((p >> 16) & 0xFF, tr) << 16) | (scale((p >> 8) & 0xFF, tg) << 8) |
        scale(p & 0xFF, tb);
  }
}
