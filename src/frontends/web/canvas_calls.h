#pragma once
#include <cstdint>

// The page's canvas as the C++ side sees it: plain functions implemented in JavaScript (canvas_library.js) that
// draw on the game's 2D canvas. Coordinates are canvas pixels (device pixels); a quad is placed as PlacedQuad says:
// its rectangle (x, y, w, h), turned by `angle` degrees clockwise about (x + cx, y + cy), the picture mirrored inside
// it when flip is set (bit 0 horizontal, bit 1 vertical). Colours are 0xRRGGBB, alphas 0 to 1. Pictures are kept on
// the page by number: shapes painted here, emoji and image files drawn there.
extern "C" {
// The backing store's size in device pixels, as the page last laid it out.
int yk_canvas_width();
int yk_canvas_height();
// Clears the whole canvas to `bars`, then the screen's rectangle to `screen`.
void yk_begin_frame(std::uint32_t bars, std::uint32_t screen, float x, float y, float w, float h);
void yk_end_frame();
// Limits what follows to a rectangle; w < 0: no limit but the canvas.
void yk_set_clip(float x, float y, float w, float h);
void yk_fill_quad(float x, float y, float w, float h, float angle, float cx, float cy, int flip, std::uint32_t rgb,
                  float alpha);
// A picture from 0xAARRGGBB pixels (straight alpha), kept under `id`.
void yk_make_picture(int id, int width, int height, const std::uint32_t* pixels);
void yk_drop_picture(int id);
// The emoji cluster as a picture drawn `pixelSize` high: its id, its size in pixels through the pointers.
int yk_emoji_picture(const char* utf8, int length, int pixelSize, int* width, int* height);
// An image file of the data (a path in the page's file system) as a picture; -1 while it is still loading or when
// it cannot be read. A failure is logged once.
int yk_image_picture(const char* path, int* width, int* height);
// Part of picture `id` (sx, sy, sw, sh in its pixels) onto a quad, multiplied by `tint`.
void yk_draw_picture(int id, float sx, float sy, float sw, float sh, float x, float y, float w, float h, float angle,
                     float cx, float cy, int flip, std::uint32_t tint, float alpha);
// A radial gauge: the picture shown only inside the fan from twelve o'clock, `amount` of a turn, clockwise unless
// `counter`.
void yk_draw_picture_radial(int id, float x, float y, float w, float h, float angle, float cx, float cy, int flip,
                            std::uint32_t tint, float alpha, float amount, int counter);
// Width in pixels of `utf8` set in the game's font at `pixelSize`.
float yk_measure_text(const char* utf8, int length, int pixelSize, int bold);
// One run of text with its left end at (x, baseline) in the frame of a quad's rotation (angle about cx, cy, which
// here are absolute canvas pixels), outlined first when outlinePx > 0.
void yk_draw_text(const char* utf8, int length, int pixelSize, int bold, float x, float baseline, std::uint32_t fill,
                  int outlinePx, std::uint32_t outline, float outlineAlpha, float alpha, float angle, float cx,
                  float cy);
}
