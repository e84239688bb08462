#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The page's side of the web front end for native tests: every canvas and audio call the C++ side makes is
// recorded here instead of reaching a browser (fake_page.cpp implements the yk_* functions).
namespace fake_page {

struct Call {
  std::string name;  // the function without its "yk_" prefix
  int id = 0;        // picture or clip number, song, effect
  float x = 0, y = 0, w = 0, h = 0;   // the quad, the clip or the text's position
  float sx = 0, sy = 0, sw = 0, sh = 0;  // the picture's source part
  float alpha = 1.0f;
  float angle = 0.0f;
  std::uint32_t colour = 0;
  float amount = 0.0f;  // radial gauges; music and effects levels in x and y
  std::string text;
};

struct Page {
  int canvasWidth = 720;
  int canvasHeight = 1280;
  std::vector<Call> calls;
  int emojiWidth = 100;
  int emojiHeight = 100;
  int nextEmoji = 1000;

  std::size_t Count(const std::string& name) const;
  std::vector<Call> Of(const std::string& name) const;
};

// The one page the yk_* functions record into; Reset before each test.
Page& Current();
void Reset();

}  // namespace fake_page
