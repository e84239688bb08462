// A hand-built market screen for looking at the front end's drawing: panels, buttons, mats, gauges, Japanese text
// with emoji, district and character pictures. `--screenshot out.png [--size 720x1280] [--sheet chara_]` writes a picture (of the
// market, or a sheet of every picture whose name has the prefix) without a
// display; with no arguments it opens a window (resize it to see the letterbox), plays the market music, and
// clicks play the tap sound.
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>

#include <SDL.h>

#include "frontends/sdl/draw_list_renderer.h"
#include "frontends/sdl/font_library.h"
#include "frontends/sdl/screenshot.h"
#include "frontends/sdl/sdl_audio_output.h"
#include "platform/draw_list.h"
#include "platform/sprite_catalogue.h"

namespace {

const Color kInk = Color::FromHex(0x3E2417);
const Color kWhite = Color::White();

// Fills a sprite command with its pivot in the middle of the rectangle; callers add rotation,
// mirroring or a fill afterwards.
DrawCommand Sprite(const char* name, Rect rect) {
  DrawCommand c;
  c.kind = DrawKind::Sprite;
  c.sprite = name;
  c.rect = rect;
  c.pivot = rect.center();
  return c;
}

DrawCommand Text(const char* text, Rect rect, float size, Color color, bool bold = false,
                 TextAlignH h = TextAlignH::Center, TextAlignV v = TextAlignV::Middle) {
  DrawCommand c;
  c.kind = DrawKind::Text;
  c.text = text;
  c.rect = rect;
  c.pivot = rect.center();
  c.fontSize = size;
  c.color = color;
  c.bold = bold;
  c.alignH = h;
  c.alignV = v;
  return c;
}

// Takes the command by value and returns the changed copy, so it can wrap a Text call directly
// inside push_back.
DrawCommand Outlined(DrawCommand c, Color outline, float width) {
  c.outlineColor = outline;
  c.outlineWidth = width;
  return c;
}

// Lays the market out in fixed coordinates on a 720 by 1280 screen. The list is painted in order,
// so each backdrop is pushed before what sits on it. `phase` affects just the arrow's angle.
DrawList MarketScreen(float phase) {
  DrawList list;
  list.clearColor = Color::FromHex(0xFFC98B);
  auto& out = list.commands;
  out.push_back(Sprite("ui_background_market", {0, 0, 720, 1280}));
  out.push_back(Sprite("ui_street", {0, 640, 720, 300}));

  // Header: money and fingers
  out.push_back(Sprite("ui_header", {0, 0, 720, 118}));
  out.push_back(Sprite("ui_money_bag", {16, 12, 92, 92}));
  out.push_back(Outlined(Text("1億2345万円", {112, 18, 330, 80}, 46, kWhite, true, TextAlignH::Left), kInk, 4));
  out.push_back(Sprite("ui_button_secondary", {462, 24, 238, 72}));
  out.push_back(Sprite("ui_finger", {472, 32, 56, 56}));
  out.push_back(Text("指 120本", {532, 26, 160, 64}, 32, kInk, true));

  // A visitor speaks
  out.push_back(Sprite("ui_speech", {24, 138, 672, 262}));
  out.push_back(Sprite("chara_mayumi_0", {44, 160, 190, 190}));
  out.push_back(Sprite("ui_badge_gold", {60, 340, 160, 48}));
  out.push_back(Text("まゆみ", {60, 340, 160, 48}, 28, kWhite, true));
  out.push_back(Text("いらっしゃい！今日は「浅草」で掘り出し物が見つかったよ🏮✨ぜひ見ていってね。\n"
                     "お代は100万円から😊",
                     {252, 162, 420, 220}, 30, kInk, false, TextAlignH::Left, TextAlignV::Top));

  // Selling mats with goods on them
  const char* goods[3] = {"item_tshirt1", "item_camera1", "item_watch1"};
  const char* counts[3] = {"×12", "×3", "×0"};
  for (int i = 0; i < 3; ++i) {
    // The mats start at 24, 252 and 480. Each is 216 wide, so the last ends at 696 and the margin
    // is 24 on both sides.
    const float x = 24.0f + static_cast<float>(i) * 228.0f;
    // The third mat shows the sold-out look: the empty picture and no goods, but still a badge
    // reading ×0.
    out.push_back(Sprite(i == 2 ? "ui_mat_empty" : "ui_mat", {x, 430, 216, 130}));
    if (i < 2) out.push_back(Sprite(goods[i], {x + 60, 420, 96, 96}));
    out.push_back(Sprite("ui_badge", {x + 156, 506, 56, 56}));
    // The text box reaches 10 beyond the badge on each side, keeping the same centre, so that a
    // longer count has room.
    out.push_back(Text(counts[i], {x + 146, 506, 76, 56}, 24, kWhite, true));
  }
  out.push_back(Outlined(Text("＋ござを追加", {492, 566, 200, 40}, 26, kWhite, true), Color::FromHex(0xD9601C), 3));

  // Shoppers walking by, one mirrored to walk the other way
  DrawCommand walker = Sprite("shopper_man_0", {60, 650, 130, 130});
  // Pushed before the walker so the shadow lies under the feet.
  out.push_back(Sprite("ui_shadow", {80, 766, 90, 26}));
  out.push_back(walker);
  out.push_back(Sprite("ui_shadow", {300, 776, 90, 26}));
  DrawCommand mirrored = Sprite("shopper_mayumi_0", {280, 660, 130, 130});
  mirrored.flipX = true;
  out.push_back(mirrored);
  out.push_back(Sprite("shopper_obaasan_0", {500, 650, 130, 130}));
  DrawCommand arrow = Sprite("ui_arrow", {560, 600, 48, 48});
  arrow.rotationDegrees = 90.0f + 10.0f * phase;
  out.push_back(arrow);

  // Sales goal gauge
  out.push_back(Sprite("ui_panel", {24, 820, 672, 120}));
  out.push_back(Text("売上目標　Tシャツ 65 / 100枚", {50, 832, 620, 40}, 28, kInk, true, TextAlignH::Left));
  out.push_back(Sprite("ui_gauge_back", {50, 884, 540, 38}));
  // Inset by 3 on every side of the gauge's back: 540 by 38 becomes 534 by 32. The amount 0.65 has
  // to agree with the 65 / 100 and 65% written in the texts around it.
  DrawCommand fill = Sprite("ui_gauge_fill", {53, 887, 534, 32});
  fill.fillMethod = FillMethod::Horizontal;
  fill.fillAmount = 0.65f;
  out.push_back(fill);
  out.push_back(Text("65%", {596, 880, 90, 44}, 28, Color::FromHex(0xD9601C), true));

  // Collection countdown ring and districts
  out.push_back(Sprite("ui_gauge_back", {24, 958, 150, 150}));
  // The ring sits 6 inside its 150-wide back. The collector's picture shares its horizontal
  // centre, 99, but is 10 higher, which leaves room for the countdown text below.
  DrawCommand ring = Sprite("ui_gauge_ring", {30, 964, 138, 138});
  ring.fillMethod = FillMethod::Radial360;
  ring.fillAmount = 0.7f;
  out.push_back(ring);
  out.push_back(Sprite("collector_0_1", {54, 978, 90, 90}));
  out.push_back(Outlined(Text("0:42", {30, 1060, 138, 40}, 26, kWhite, true), kInk, 3));
  const char* areas[4] = {"area_asakusa", "area_akihabara", "area_odaiba", "area_yokohama"};
  const char* names[4] = {"浅草", "秋葉原", "お台場", "横浜"};
  for (int i = 0; i < 4; ++i) {
    // Pictures of 118 at a step of 130 leave gaps of 12; the fourth ends at 698.
    const float x = 190.0f + static_cast<float>(i) * 130.0f;
    out.push_back(Sprite(areas[i], {x, 962, 118, 118}));
    // Each label is as wide as the step and starts 6 early, so neighbouring label boxes meet
    // without overlapping.
    out.push_back(Outlined(Text(names[i], {x - 6, 1070, 130, 36}, 24, kWhite, true), kInk, 3));
  }

  // Tab bar
  out.push_back(Sprite("ui_tab_bar", {0, 1130, 720, 150}));
  const char* icons[4] = {"ui_tab_hunting", "ui_tab_sale", "ui_tab_shop", "ui_tab_library"};
  const char* labels[4] = {"取り立て", "闇市場", "ショップ", "ライブラリ"};
  for (int i = 0; i < 4; ++i) {
    // Four tabs of 172 at a step of 176 run from 10 to 710, and the 60-wide icon at offset 56 is
    // centred in its tab.
    const float x = 10.0f + static_cast<float>(i) * 176.0f;
    out.push_back(Sprite(i == 1 ? "ui_tab_selected" : "ui_tab", {x, 1146, 172, 120}));
    out.push_back(Sprite(icons[i], {x + 56, 1152, 60, 60}));
    out.push_back(Text(labels[i], {x, 1212, 172, 40}, 26, kWhite, true));
  }
  // Pushed after the tabs because it lies over the first tab's right corner, which ends at 182.
  out.push_back(Sprite("ui_badge", {150, 1140, 40, 40}));
  out.push_back(Text("!", {150, 1140, 40, 40}, 24, kWhite, true));
  return list;
}

// Every picture whose name starts with `prefix`, in a grid with its name under it, for reviewing the art.
DrawList PictureSheet(const SpriteCatalogue& catalogue, const std::string& prefix) {
  DrawList list;
  list.clearColor = Color::FromHex(0xFFF4DC);
  // Five columns of 144 fill a width of 720.
  constexpr int kColumns = 5;
  constexpr float kCell = 144.0f;
  int index = 0;
  for (const std::string& name : catalogue.Names()) {
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test; an empty prefix keeps every picture.
    if (name.rfind(prefix, 0) != 0) continue;
    const float x = static_cast<float>(index % kColumns) * kCell;
    // `index` counts kept pictures, not names looked at, so skipped names leave no holes. Index 7
    // lands in column 2, row 1: x = 288, y = 154.
    const float y = static_cast<float>(index / kColumns) * (kCell + 10.0f);
    const Vec2 natural = catalogue.NaturalSize(name);
    // The smaller ratio fits the picture in a 112 square without distorting it, enlarging small
    // ones too. A natural size of 224 by 112 gives 0.5, hence 112 by 56, drawn 16 from the cell's
    // left and 36 from its top. Both natural sides must be non-zero.
    const float fit = std::min(112.0f / natural.x, 112.0f / natural.y);
    const Vec2 size = natural * fit;
    list.commands.push_back(Sprite(name.c_str(), {x + (kCell - size.x) * 0.5f, y + 8 + (112 - size.y) * 0.5f, size.x, size.y}));
    list.commands.push_back(Text(name.c_str(), {x, y + 122, kCell, 30}, 15, kInk));
    ++index;
  }
  // A long sheet grows downwards instead of being cut off; the screenshot takes its full height.
  const int rows = (index + kColumns - 1) / kColumns;
  // The row count is rounded up. With 41 pictures there are 9 rows and the height is 9 × 154 + 8 =
  // 1394; with 40 there are 8 rows needing 1240, so the height stays at 1280.
  list.screenSize.y = std::max(1280.0f, static_cast<float>(rows) * (kCell + 10.0f) + 8.0f);
  return list;
}

// The result is used as the process exit status: 0 once the picture is written, 1 with the reason
// on stderr.
int WriteScreenshot(const DrawList& screen, const SpriteCatalogue& catalogue, const char* path, int width, int height) {
  std::string error;
  if (!Screenshot::SavePng(screen, catalogue, path, width, height, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("wrote %s (%dx%d)\n", path, width, height);
  return 0;
}

// Runs the interactive demo until the window is closed and returns the exit status. SDL must be up
// before the window, the window before the renderer, and the renderer before the drawer; teardown
// goes the other way.
int RunWindow(const SpriteCatalogue& catalogue) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("yamikin draw demo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 405, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // Prefers an accelerated renderer and falls back to software. The loop below has no delay of its
  // own, so it is the vsync wait in SDL_RenderPresent that paces it.
  SDL_Renderer* renderer =
      window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (renderer == nullptr && window != nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  // Covers a failed window as well, since no renderer is attempted without one. The error is
  // printed before SDL_Quit.
  if (renderer == nullptr) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  int status = 0;
  {
    // The inner block makes the drawer, audio and fonts go out of scope, in that order, before the
    // renderer is destroyed and SDL shuts down. Moving them out of it would run their destructors
    // too late.
    FontLibrary fonts;
    std::string error;
    if (!fonts.Open(error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      status = 1;
    } else {
      SdlAudioOutput audio;
      audio.Open();
      audio.PlayMusic(1);
      DrawListRenderer drawer(renderer, catalogue, fonts);
      // Built once; each frame then changes only the animated commands in place.
      DrawList list = MarketScreen(0.0f);
      bool running = true;
      while (running) {
        SDL_Event event;
        // Empties the event queue before each frame. A quit request still lets the current frame
        // finish.
        while (SDL_PollEvent(&event)) {
          if (event.type == SDL_QUIT) running = false;
          if (event.type == SDL_MOUSEBUTTONDOWN) audio.PlayEffect(0);
          // The digit key codes are consecutive, so subtracting SDLK_0 turns keys 0 to 6 into
          // effect numbers 0 to 6.
          if (event.type == SDL_KEYDOWN && event.key.keysym.sym >= SDLK_0 && event.key.keysym.sym <= SDLK_6) {
            audio.PlayEffect(event.key.keysym.sym - SDLK_0);
          }
        }
        // A sawtooth from 0 up to just under 1 every two seconds. At 500 ms into the cycle phase
        // is 0.25, so the arrow stands at 95 degrees and the ring is 0.75 full; at the wrap the
        // ring jumps back to full.
        const float phase = static_cast<float>(SDL_GetTicks() % 2000) / 2000.0f;
        for (DrawCommand& c : list.commands) {
          if (c.sprite == "ui_arrow") c.rotationDegrees = 90.0f + 20.0f * phase;
          if (c.fillMethod == FillMethod::Radial360) c.fillAmount = 1.0f - phase;
        }
        drawer.Render(list);
        SDL_RenderPresent(renderer);
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}

}  // namespace

// Loads the sprite catalogue, reads the options, then opens the window or writes a picture. Exit
// status 2 means bad arguments, 1 a failure while loading or running.
int main(int argc, char** argv) {
  std::string error;
  const auto catalogue = SpriteCatalogue::Load(std::string(YAMIKIN_DEFAULT_ASSET_DIR) + "/sprites.json", error);
  if (!catalogue) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const char* screenshot = nullptr;
  const char* sheet = nullptr;
  int width = 720;
  int height = 1280;
  bool sized = false;
  for (int i = 1; i < argc; ++i) {
    // An option needs a value after it; given last without one, it falls through to the usage
    // message.
    if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
      screenshot = argv[++i];
    } else if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc) {
      sheet = argv[++i];
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      // Both numbers must be read and be positive: "1080x" yields one number and is refused, as is
      // "0x1280".
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "--size wants WIDTHxHEIGHT, e.g. 1080x1920\n");
        return 2;
      }
      sized = true;
    } else {
      std::fprintf(stderr, "usage: yamikin-drawdemo [--screenshot out.png [--size 720x1280] [--sheet NAME_PREFIX]]\n");
      return 2;
    }
  }
  // Without --screenshot the window opens and the other options have no effect.
  if (screenshot == nullptr) return RunWindow(*catalogue);
  const DrawList screen = sheet != nullptr ? PictureSheet(*catalogue, sheet) : MarketScreen(0.0f);
  // With no --size the width stays 720 and the height follows the screen's proportions, so a 720
  // by 1394 sheet is written at 1394 high, without bars. An explicit size is kept as given.
  if (!sized) height = static_cast<int>(screen.screenSize.y * static_cast<float>(width) / screen.screenSize.x);
  return WriteScreenshot(screen, *catalogue, screenshot, width, height);
}
