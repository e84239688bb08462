#include "scenes/title_scene.h"

#include <cmath>

#include "platform/bindings.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "scenes/ad_system.h"
#include "scenes/game_content.h"
#include "scenes/title_motion.h"
#include "scenes/ui_builder.h"
#include "state/scene_controller.h"

namespace {

constexpr float kWidth = 720.0f;
constexpr float kHeight = 1280.0f;

const Color kSignInk = Color::FromHex(0x3E2417);
const Color kTitleGold = Color::FromHex(0xFFD447);
const Color kNightSky = Color::FromHex(0x2A2054);

// The title is laid out in screen pixels from the top-left, as it was drawn; anchors count from the bottom.
Vec2 At(float x, float y) { return {x / kWidth, 1.0f - y / kHeight}; }

// A picture that only decorates: it never takes the pointer, so the start control stays pressable wherever
// scenery overlaps it. An empty sprite name draws a plain box in the image's colour.
struct Decoration {
  GameObject& object;
  Image& image;
};

Decoration DecorAt(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 anchor, Vec2 size) {
  GameObject& o = parent.CreateChild(name);
  o.AnchorAt(anchor, size);
  Image& image = o.AddComponent<Image>();
  image.sprite = sprite;
  image.raycastTarget = false;
  return {o, image};
}

Decoration Decor(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 screenCentre,
                 Vec2 size) {
  return DecorAt(parent, name, sprite, At(screenCentre.x, screenCentre.y), size);
}

void NightSky(GameObject& canvas, TitleMotion& motion) {
  // The sky is one flat colour: a plain box, which costs the renderer nothing to prepare.
  GameObject& background = canvas.CreateChild("Background");
  background.StretchToParent();
  background.AddComponent<Image>().color = kNightSky;
  // Warm light rises from the market below: bands of plain colour, stronger towards the street. Each band is the
  // glow already mixed into the sky, so it is an opaque fill rather than a blend over the whole width.
  const Color warm = Color::FromHex(0xFF8A3D);
  const auto mixed = [&warm](float share) {
    return Color{kNightSky.r + (warm.r - kNightSky.r) * share, kNightSky.g + (warm.g - kNightSky.g) * share,
                 kNightSky.b + (warm.b - kNightSky.b) * share};
  };
  GameObject& glow = canvas.CreateChild("Glow");
  glow.StretchToParent();
  constexpr int kBands = 16;
  constexpr float kGlowTop = 420.0f;
  constexpr float kBandHeight = (kHeight - kGlowTop) / kBands;
  for (int i = 0; i < kBands; ++i) {
    const float y = kGlowTop + kBandHeight * (static_cast<float>(i) + 0.5f);
    Image& band = Decor(glow, "Band" + std::to_string(i), "", {360, y}, {kWidth, kBandHeight + 1.0f}).image;
    band.color = mixed(0.02f + 0.022f * static_cast<float>(i));
  }
  Decor(canvas, "Moon", "ui_title_moon", {604, 128}, {132, 132}).object.localRotation = -12.0f;

  struct Star {
    float x, y, size;
  };
  const Star stars[] = {{84, 96, 46}, {250, 58, 30}, {430, 150, 38}, {690, 318, 30}, {40, 330, 32}, {360, 36, 24}};
  GameObject& starField = canvas.CreateChild("Stars");
  starField.StretchToParent();
  int index = 0;
  for (const Star& s : stars) {
    motion.stars.push_back(
        &Decor(starField, "Star" + std::to_string(index++), "ui_title_star", {s.x, s.y}, {s.size, s.size}).image);
  }
}

// Two rope halves sagging to the middle, a lantern hanging from each knot.
void LanternRope(GameObject& canvas, TitleMotion& motion) {
  GameObject& rope = canvas.CreateChild("Lanterns");
  rope.StretchToParent();
  constexpr float kRopeTop = 212.0f;
  // The lantern picture has a little air above its cap.
  constexpr float kHang = 20.0f;
  constexpr float kSag = 30.0f;
  const float halfAngle = std::atan2(kSag, 360.0f) * 180.0f / 3.14159265f;
  Decor(rope, "RopeLeft", "ui_title_rope", {180, kRopeTop + kSag * 0.5f}, {364, 6}).object.localRotation =
      -halfAngle;
  Decor(rope, "RopeRight", "ui_title_rope", {540, kRopeTop + kSag * 0.5f}, {364, 6}).object.localRotation =
      halfAngle;
  const float xs[] = {64, 212, 360, 508, 656};
  int index = 0;
  for (const float x : xs) {
    const float ropeY = kRopeTop + kSag * (1.0f - std::fabs(x - 360.0f) / 360.0f);
    constexpr float kSize = 92.0f;
    GameObject& lantern = Decor(rope, "Lantern" + std::to_string(index++), "ui_title_lantern", {x, ropeY - kHang},
                                {kSize * 0.8f, kSize})
                              .object;
    lantern.pivot = {0.5f, 1.0f};  // it swings about the knot
    motion.lanterns.push_back(&lantern);
  }
}

// The shop sign: the name in gold on dark wood, a money bag and a coin tucked on its corners, the slogan on a red
// ribbon below.
GameObject& ShopSign(GameObject& canvas) {
  GameObject& sign = Decor(canvas, "Logo", "ui_title_sign", {360, 480}, {640, 270}).object;
  Text& title = UiBuilder::Label(sign, "TitleText", "闇金屋", 172, kTitleGold, {0.5f, 0.54f}, {620, 210});
  title.bold = true;
  title.outlineColor = kSignInk;
  title.outlineWidth = 10;
  Text& reading = UiBuilder::Label(sign, "Reading", "ヤ ミ キ ン ヤ", 26, Color::FromHex(0xFFF4DC), {0.5f, 0.1f},
                                   {400, 40});
  reading.bold = true;

  DecorAt(sign, "MoneyBag", "ui_title_money_bag", {0.04f, 0.1f}, {120, 120}).object.localRotation = 14.0f;
  DecorAt(sign, "Coin", "ui_title_coin", {0.97f, 0.92f}, {88, 88}).object.localRotation = -18.0f;
  return sign;
}

void Slogan(GameObject& canvas) {
  Decor(canvas, "Ribbon", "ui_title_ribbon", {360, 652}, {610, 78});
  Text& subtitle = UiBuilder::Label(canvas, "Subtitle", "取り立てて、並べて、売りさばけ！", 34, Color::White(),
                                    At(360, 650), {600, 70});
  subtitle.bold = true;
  subtitle.outlineColor = Color::FromHex(0xB8323F);
  subtitle.outlineWidth = 3;
}

// One stall of the night market: a striped awning with a scalloped edge over a wooden counter of goods.
void Stall(GameObject& parent, const std::string& name, float centreX, const char* stripe,
           const char* goodsLeft, const char* goodsRight) {
  GameObject& stall = parent.CreateChild(name);
  stall.StretchToParent();
  constexpr float kTop = 742.0f;
  constexpr int kStripes = 6;
  constexpr float kStripeWidth = 36.0f;
  const float left = centreX - kStripeWidth * kStripes * 0.5f;
  Decor(stall, "Counter", "ui_title_counter", {centreX, 858}, {200, 132});
  Decor(stall, "GoodsLeft", goodsLeft, {centreX - 46, 848}, {78, 78});
  Decor(stall, "GoodsRight", goodsRight, {centreX + 46, 848}, {78, 78});
  for (int i = 0; i < kStripes; ++i) {
    const std::string sprite = i % 2 == 0 ? stripe : "ui_title_stripe_white";
    const float x = left + kStripeWidth * (static_cast<float>(i) + 0.5f);
    Decor(stall, "Stripe" + std::to_string(i), sprite, {x, kTop + 26}, {kStripeWidth, 52});
    Decor(stall, "Scallop" + std::to_string(i), i % 2 == 0 ? std::string(stripe) + "_scallop" : "ui_title_scallop_white",
          {x, kTop + 52}, {kStripeWidth, kStripeWidth});
  }
}

// Dark rooftops behind the stalls, a few windows still lit.
void Skyline(GameObject& parent) {
  GameObject& skyline = parent.CreateChild("Skyline");
  skyline.StretchToParent();
  struct Building {
    float left, width, top;
  };
  const Building buildings[] = {{-10, 150, 664}, {130, 120, 694}, {240, 170, 652}, {400, 110, 700},
                                {500, 140, 672}, {630, 100, 658}};
  constexpr float kGround = 930.0f;
  const Color wall = Color::FromHex(0x150F33);
  const Color lit = Color::FromHex(0xFFD88A, 0.85f);
  int index = 0;
  for (const Building& b : buildings) {
    const std::string name = "Building" + std::to_string(index);
    Image& block = Decor(skyline, name, "", {b.left + b.width * 0.5f, (b.top + kGround) * 0.5f},
                         {b.width, kGround - b.top})
                       .image;
    block.color = wall;
    // A row of windows just under the roof (the stalls hide the rest), not all of them lit.
    for (int column = 0; column < 3; ++column) {
      if ((column + index) % 3 == 1) continue;
      const float x = b.left + b.width * (0.25f + 0.25f * static_cast<float>(column));
      Decor(skyline, name + "Window" + std::to_string(column), "", {x, b.top + 26.0f}, {14, 18}).image.color = lit;
    }
    ++index;
  }
}

void Market(GameObject& canvas) {
  GameObject& market = canvas.CreateChild("Market");
  market.StretchToParent();
  Skyline(market);
  Stall(market, "StallLeft", 128, "ui_title_stripe_red", "ui_title_goods_tshirt", "ui_title_goods_camera");
  Stall(market, "StallMiddle", 360, "ui_title_stripe_yellow", "ui_title_goods_watch", "ui_title_goods_ring");
  Stall(market, "StallRight", 592, "ui_title_stripe_green", "ui_title_goods_game", "ui_title_goods_bear");
  Image& street = Decor(market, "Street", "ui_street", {360, 1102}, {720, 356}).image;
  street.color = Color::FromHex(0xC9A27E);
  Decor(market, "ShopperLeft", "shopper_man_0", {84, 1010}, {132, 132});
  GameObject& right = Decor(market, "ShopperRight", "shopper_woman_0", {636, 1016}, {132, 132}).object;
  right.localScale = {-1.0f, 1.0f};  // walking towards the middle
}

}  // namespace

void TitleScene::Build(Scene& scene, const GameContent& content) {
  GameObject& system = scene.CreateRoot("System");
  auto& controller = system.AddComponent<SceneController>();
  controller.SetExecutionOrder(-100);
  // The advertisements are set up at the app's launch and live on through the game scene.
  AdSystem::Build(scene, content, {-90, -89, -88, -87, -86});
  auto& bindings = system.AddComponent<Bindings>();
  auto& motion = system.AddComponent<TitleMotion>();

  GameObject& canvas = UiBuilder::Canvas(scene, "Canvas");
  NightSky(canvas, motion);
  LanternRope(canvas, motion);
  Market(canvas);
  motion.sign = &ShopSign(canvas);
  Slogan(canvas);

  // The start control, shaped as UiBuilder's caption buttons are (a picture with a "Label" child), with a bigger,
  // outlined caption.
  GameObject& startObject = canvas.CreateChild("StartButton");
  startObject.AnchorAt(At(360, 1090), {400, 128});
  startObject.AddComponent<Image>().sprite = "ui_button_primary";
  Button& start = startObject.AddComponent<Button>();
  GameObject& label = startObject.CreateChild("Label");
  label.StretchToParent();
  Text& caption = label.AddComponent<Text>();
  caption.text = "はじめる";
  caption.fontSize = 56;
  caption.bold = true;
  caption.color = Color::White();
  caption.outlineColor = Color::FromHex(0xB34A12);
  caption.outlineWidth = 3;
  motion.startButton = &startObject;
  bindings.Add(start.onClick.Subscribe([&controller] { controller.LoadMainScene(); }));

  Text& version = UiBuilder::Label(canvas, "Version", "ver 1.0", 22, Color::FromHex(0xFFF4DC, 0.7f), At(640, 1250),
                                   {140, 36});
  version.alignH = TextAlignH::Right;
}
