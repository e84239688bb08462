#include "fake_page.h"

#include "frontends/sdl/text_layout.h"
#include "frontends/web/canvas_calls.h"

namespace fake_page {

namespace {
Page page;
}  // namespace

Page& Current() { return page; }
void Reset() { page = Page{}; }

std::size_t Page::Count(const std::string& name) const {
  std::size_t n = 0;
  for (const Call& c : calls) n += c.name == name ? 1 : 0;
  return n;
}

std::vector<Call> Page::Of(const std::string& name) const {
  std::vector<Call> out;
  for (const Call& c : calls) {
    if (c.name == name) out.push_back(c);
  }
  return out;
}

}  // namespace fake_page

using fake_page::Call;

namespace {
Call Named(const char* name) {
  Call c;
  c.name = name;
  return c;
}
void Record(Call call) { fake_page::Current().calls.push_back(std::move(call)); }
}  // namespace

extern "C" {

int yk_canvas_width() { return fake_page::Current().canvasWidth; }
int yk_canvas_height() { return fake_page::Current().canvasHeight; }

void yk_begin_frame(std::uint32_t, std::uint32_t screen, float x, float y, float w, float h) {
  Call c = Named("begin_frame");
  c.colour = screen;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  Record(c);
}
void yk_end_frame() { Record(Named("end_frame")); }
void yk_set_clip(float x, float y, float w, float h) {
  Call c = Named("set_clip");
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  Record(c);
}
void yk_fill_quad(float x, float y, float w, float h, float angle, float, float, int, std::uint32_t rgb, float alpha) {
  Call c = Named("fill_quad");
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.angle = angle;
  c.colour = rgb;
  c.alpha = alpha;
  Record(c);
}
void yk_make_picture(int id, int width, int height, const std::uint32_t* pixels) {
  Call c = Named("make_picture");
  c.id = id;
  c.w = static_cast<float>(width);
  c.h = static_cast<float>(height);
  c.colour = pixels[static_cast<std::size_t>(width / 2 + height / 2 * width)];
  Record(c);
}
void yk_drop_picture(int id) {
  Call c = Named("drop_picture");
  c.id = id;
  Record(c);
}
int yk_emoji_picture(const char* utf8, int length, int pixelSize, int* width, int* height) {
  Call c = Named("emoji_picture");
  c.text.assign(utf8, static_cast<std::size_t>(length));
  c.h = static_cast<float>(pixelSize);
  c.id = fake_page::Current().nextEmoji++;
  Record(c);
  *width = fake_page::Current().emojiWidth;
  *height = fake_page::Current().emojiHeight;
  return c.id;
}
int yk_image_picture(const char* path, int*, int*) {
  Call c = Named("image_picture");
  c.text = path;
  Record(c);
  return -1;
}
void yk_draw_picture(int id, float sx, float sy, float sw, float sh, float x, float y, float w, float h, float angle,
                     float, float, int, std::uint32_t tint, float alpha) {
  Call c = Named("draw_picture");
  c.id = id;
  c.sx = sx;
  c.sy = sy;
  c.sw = sw;
  c.sh = sh;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.angle = angle;
  c.colour = tint;
  c.alpha = alpha;
  Record(c);
}
void yk_draw_picture_radial(int id, float x, float y, float w, float h, float angle, float, float, int,
                            std::uint32_t tint, float alpha, float amount, int) {
  Call c = Named("draw_picture_radial");
  c.id = id;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.angle = angle;
  c.colour = tint;
  c.alpha = alpha;
  c.amount = amount;
  Record(c);
}
// Every character is one em wide, as full-width kana are.
float yk_measure_text(const char* utf8, int length, int pixelSize, int) {
  Call c = Named("measure_text");
  c.text.assign(utf8, static_cast<std::size_t>(length));
  Record(c);
  std::size_t pos = 0;
  int characters = 0;
  while (pos < c.text.size()) {
    TextLayout::DecodeUtf8(c.text, pos);
    ++characters;
  }
  return static_cast<float>(characters * pixelSize);
}
void yk_draw_text(const char* utf8, int length, int pixelSize, int, float x, float baseline, std::uint32_t fill,
                  int outlinePx, std::uint32_t, float, float alpha, float angle, float, float) {
  Call c = Named("draw_text");
  c.text.assign(utf8, static_cast<std::size_t>(length));
  c.x = x;
  c.y = baseline;
  c.h = static_cast<float>(pixelSize);
  c.w = static_cast<float>(outlinePx);
  c.colour = fill;
  c.alpha = alpha;
  c.angle = angle;
  Record(c);
}

void yk_audio_clip(int kind, int number, const float*, int length, int sampleRate, int loops) {
  Call c = Named(kind == 0 ? "audio_song" : "audio_effect_clip");
  c.id = number;
  c.w = static_cast<float>(length);
  c.h = static_cast<float>(sampleRate);
  c.amount = static_cast<float>(loops);
  Record(c);
}
void yk_audio_music(int song) {
  Call c = Named("audio_music");
  c.id = song;
  Record(c);
}
void yk_audio_effect(int effect) {
  Call c = Named("audio_effect");
  c.id = effect;
  Record(c);
}
void yk_audio_levels(float music, float effects) {
  Call c = Named("audio_levels");
  c.x = music;
  c.y = effects;
  Record(c);
}

}  // extern "C"
