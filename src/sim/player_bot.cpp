#include "sim/player_bot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iomanip>
#include <sstream>

#include "automation/game_state_dump.h"
#include "automation/script_runner.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/rect.h"
#include "platform/local_ad_mediation.h"
#include "platform/local_analytics.h"
#include "platform/scene_manager.h"
#include "platform/text.h"
#include "sim/money_text.h"

namespace {

const std::string kSafe = "Main/Canvas/SafeArea/";
const std::string kDialogs = kSafe + "Dialogs/";
const std::string kSale = kSafe + "Screens/Sale/";
const std::string kHunting = kSafe + "Screens/Hunting/";
const std::string kShop = kSafe + "Screens/Shop/Offers/";
const std::string kStory = kSafe + "Story/";
const std::string kBelongings = kSafe + "Belongings/";

// The offers of the upgrade shop in the order the screen lists them; the last two are paid in fingers.
const std::vector<std::string> kOffers = {"NewAreaItemButton",          "NewCollecterButton", "NewItemBoxButton",
                                          "AddCapacityOfItemBoxButton", "GoldSabuButton",     "OmamoriButton"};

constexpr double kDay = 86400.0;
// How often a player who is on the market glances into the shop when nothing there was affordable last time.
constexpr double kShopLookSeconds = 120.0;
// A tap that changes nothing, repeated this often in a row, means the bot does not understand the screen.
constexpr int kMaxSameTaps = 60;

std::string Plain(double seconds) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(3) << std::max(0.0, seconds);
  return s.str();
}

nlohmann::json LoadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

int IntAt(const nlohmann::ordered_json& j, const char* a, const char* b) {
  if (!j.is_object() || !j.contains(a) || !j[a].contains(b) || !j[a][b].is_number()) return 0;
  return j[a][b].get<int>();
}

std::string Hours(double seconds) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(1) << seconds / 3600.0 << " h";
  return s.str();
}

}  // namespace

std::optional<PlayerBot::Strategy> PlayerBot::ParseStrategy(const std::string& name) {
  if (name == "active") return Strategy::Active;
  if (name == "casual") return Strategy::Casual;
  return std::nullopt;
}

const char* PlayerBot::StrategyName(Strategy strategy) { return strategy == Strategy::Active ? "active" : "casual"; }

PlayerBot::PlayerBot(Options options)
    : options_(std::move(options)),
      watchAds_(options_.watchAds.value_or(options_.strategy == Strategy::Active)),
      random_(options_.seed),
      timeline_(options_.timeline),
      trace_(std::getenv("YAMIKIN_SIM_TRACE") != nullptr) {
  GameOptions game;
  game.dataFolder = options_.dataFolder;
  game.assetDir = options_.assetDir;
  game.seed = options_.seed;
  game.clockStart = DateTime::ParseDisplayText(options_.clockStart);
  start_ = game.clockStart.value_or(DateTime::ParseDisplayText("2026/01/01 09:00:00").value());
  const std::filesystem::path assets = game.assetDir;
  runner_ = std::make_unique<ScriptRunner>(game, scriptOut_, scriptErr_);

  // The gallery and the library show the player every district's goods, their values and where they are found.
  const nlohmann::json districts = LoadJson(assets / "catalogue" / "districts.json");
  if (districts.is_object() && districts.contains("districts")) {
    for (const auto& d : districts["districts"]) districtNames_.push_back(d.value("areaName", ""));
  }
  const nlohmann::json goods = LoadJson(assets / "catalogue" / "goods.json");
  if (goods.is_object() && goods.contains("goods")) {
    for (const auto& g : goods["goods"]) {
      Goods entry;
      entry.asset = g.value("assetName", "");
      entry.sprite = g.value("itemSprite", "");
      entry.value = g.value("value", 0);
      const std::string area = g.value("areaName", "");
      const auto at = std::find(districtNames_.begin(), districtNames_.end(), area);
      entry.district = at == districtNames_.end() ? 0 : static_cast<int>(at - districtNames_.begin());
      goods_.push_back(entry);
    }
  }
}

PlayerBot::~PlayerBot() = default;

std::string PlayerBot::Holdings() const {
  GameApp* app = runner_->app();
  if (app == nullptr) return "closed";
  Engine& engine = app->engine();
  const EngineCensus c = engine.Census();
  std::ostringstream out;
  out << "objects " << c.objects << " components " << c.components << " tasks " << c.tasks << " timers " << c.timers
      << " tweens " << c.tweens;
  if (std::getenv("YAMIKIN_SIM_TRACE") != nullptr) {
    // Objects under each part of the screen, two levels down, to tell which part grows.
    std::function<int(const GameObject&)> count = [&count](const GameObject& o) {
      int n = 1;
      for (const auto& child : o.children()) n += count(*child);
      return n;
    };
    if (const GameObject* safe = Find("Main/Canvas/SafeArea")) {
      for (const auto& part : safe->children()) {
        for (const auto& sub : part->children()) out << " " << part->name() << "/" << sub->name() << "=" << count(*sub);
      }
    }
  }
  if (const auto* ads = dynamic_cast<const LocalAdMediation*>(&engine.ads())) out << " adRecord " << ads->Record().size();
  if (const auto* analytics = dynamic_cast<const LocalAnalytics*>(&engine.analytics())) {
    out << " analyticsEvents " << analytics->Events().size();
  }
  return out.str();
}

// ---------------------------------------------------------------------------------------------------------------
// Sessions

PlayerBot::Summary PlayerBot::Play() {
  std::istringstream nothing;
  if (runner_->Run(nothing, "launch") != 0) {
    summary_.stuck = true;
    summary_.problem = "the game did not start: " + scriptErr_.str();
    return summary_;
  }
  const double end = options_.days * kDay;
  if (options_.strategy == Strategy::Active) {
    PlaySession(end);
  } else {
    // A few sessions a day between 9:00 and 23:00 of the first day's clock, each at a seeded time in its own
    // share of the waking hours: the first one at the first start.
    std::uniform_int_distribution<int> sessionsADay(3, 5);
    std::uniform_real_distribution<double> length(180.0, 600.0);
    for (int day = 0; !done_ && day * kDay < end; ++day) {
      const int sessions = sessionsADay(random_);
      const double waking = 14.0 * 3600.0;
      const double slot = waking / sessions;
      for (int s = 0; !done_ && s < sessions; ++s) {
        std::uniform_real_distribution<double> within(0.0, slot * 0.6);
        const double startAt = day * kDay + s * slot + ((day == 0 && s == 0) ? 0.0 : within(random_));
        if (startAt >= end) break;
        if (GameSeconds() < startAt) CloseFor(startAt - GameSeconds());
        PlaySession(std::min(end, startAt + length(random_)));
      }
    }
    if (!done_ && GameSeconds() < end) CloseFor(end - GameSeconds());
  }
  Observe();
  const nlohmann::ordered_json& g = game_.is_object() ? game_ : lastGame_;
  summary_.gameSeconds = GameSeconds();
  summary_.playedSeconds = played_;
  if (g.is_object()) {
    summary_.money = g["player"].value("money", 0LL);
    summary_.fingers = g["player"].value("gem", 0LL);
    summary_.districts = IntAt(g, "player", "openedPlaceNum");
    summary_.collectors = IntAt(g, "player", "numOfCollector");
    summary_.mats = IntAt(g, "player", "saleBoxNum");
    summary_.episodes = IntAt(g, "story", "wholeStoryNum");
  }
  timeline_.Flush();
  return summary_;
}

void PlayerBot::PlaySession(double untilGameSeconds) {
  ++summary_.sessions;
  Observe();
  Event("session_start", std::to_string(summary_.sessions));
  if (trace_ && request_) {
    std::cerr << GameSeconds() << " session " << summary_.sessions << " request " << request_->asset << " held "
              << Held(request_->asset) << " of " << request_->count << "\n";
  }
  while (!done_ && GameSeconds() < untilGameSeconds) {
    if (!Act()) Wait(1.0);
  }
  // A new player does not leave before the first lessons are through.
  for (int guard = 0; !done_ && guard < 20000; ++guard) {
    Observe();
    const auto lesson = game_.is_object() && game_.contains("tutorial") ? game_["tutorial"]["lesson"] : nullptr;
    if (!lesson.is_string() || lesson == "Story") break;
    if (!Act()) Wait(1.0);
  }
  Observe();
  Event("session_end", std::to_string(summary_.sessions));
}

// Sent to the background, then closed; started again when the player comes back. The closed time is sampled every
// ten minutes with what the player last saw.
void PlayerBot::CloseFor(double seconds) {
  Run("pause");
  double left = seconds;
  while (left > 0.0) {
    const double step = std::min(600.0, left);
    Run("clock +" + Plain(step));
    left -= step;
    Event("sample", "closed");
    if (options_.onGameHour) {
      while (GameSeconds() >= nextHour_ * 3600.0) options_.onGameHour(nextHour_++);
    }
  }
  nextSample_ = GameSeconds() + 60.0;
  // Each launch of the app on a phone draws its own random numbers.
  runner_->SetSeedForNextStart(options_.seed * 1000003ULL + static_cast<std::uint64_t>(summary_.sessions));
  Run("restart");
  game_ = nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Acting

bool PlayerBot::Act() {
  Observe();
  if (!game_.is_object()) {
    if (Shown("Title/Canvas/StartButton")) return Tap("Title/Canvas/StartButton", 1.0);
    Wait(0.5);
    return true;
  }
  NoteChanges();
  return ActOnDialogs() || ActOnStory() || ActOnTutorial() || ActOnBelongings() || ActOnCollection() ||
         ActOnShop() || ActOnMarket();
}

// The panel opens from an empty mat: おまかせ fills every mat; a panel still up after it is closed.
bool PlayerBot::ActOnBelongings() {
  if (!Shown(kBelongings)) return false;
  // While a visitor waits for goods, they stay off the mats: the mat gets the best other stack by hand.
  const std::string kept = Protected();
  if (!kept.empty()) {
    const std::int64_t capacity = game_["player"].value("saleBoxCapacity", 1LL);
    std::string best;
    std::int64_t bestWorth = -1;
    for (const auto& [asset, units] : game_["belongings"].items()) {
      if (asset == kept) continue;
      std::int64_t value = 0;
      for (const Goods& g : goods_) {
        if (g.asset == asset) value = g.value;
      }
      const std::int64_t worth = value * std::min<std::int64_t>(units.get<std::int64_t>(), capacity);
      if (worth > bestWorth && InListView(kBelongings + "List/Content/" + asset)) {
        best = asset;
        bestWorth = worth;
      }
    }
    if (!best.empty() && lastTap_ != kBelongings + "List/Content/" + best) {
      return Tap(kBelongings + "List/Content/" + best, 0.5);
    }
    // Nothing else in view to lay out: the mat stays empty for a while rather than being tried again at once.
    handFillPause_ = GameSeconds() + 60.0;
    return Tap(kBelongings + "CloseButton", 0.5);
  }
  if (Shown(kBelongings + "AutoSelectButton") && lastTap_ != kBelongings + "AutoSelectButton") {
    return Tap(kBelongings + "AutoSelectButton", 0.5);
  }
  return Tap(kBelongings + "CloseButton", 0.5);
}

bool PlayerBot::ActOnDialogs() {
  const auto lesson = game_.contains("tutorial") ? game_["tutorial"]["lesson"] : nullptr;
  const bool inLesson = lesson.is_string();
  struct Answer {
    const char* dialog;
    const char* button;
  };
  // What a player who wants to get on presses in each window; the first shown one is answered.
  static const std::vector<Answer> answers = {
      {"TutrialDialog", "Panel/OkButton"},      {"AllClearDialog", "Panel/OkButton"},
      {"SaleDialog", nullptr},                  {"RewardDialog", "Panel/OkButton"},
      {"ReviewDialog", "Panel/DeclineButton"},  {"YesNoDialog", "Panel/YesButton"},
      {"ConfirmationDialog", "Panel/OkButton"}, {"AreaSelectDialog", "Panel/YesButton"},
      {"SkipCollectDialog", nullptr},           {"GotoGemShopDialog", "Panel/NoButton"},
      {"ItemBoxDialog", "Panel/CloseButton"},   {"ItemDialog", "Panel/CloseButton"},
      {"DiaGetPanel", "Panel/OkButton"},        {"SettingsDialog", "Panel/CloseButton"},
      {"ForCocosUserDialog", "Panel/OkButton"},
  };
  // The window drawn last is on top and takes the touch: answer from the top down.
  std::vector<const Answer*> shown;
  if (const GameObject* layer = Find(kSafe + "Dialogs")) {
    const auto& windows = layer->children();
    for (auto w = windows.rbegin(); w != windows.rend(); ++w) {
      if (!Canvas::Drawn(**w)) continue;
      for (const Answer& a : answers) {
        if ((*w)->name() == a.dialog) shown.push_back(&a);
      }
    }
  }
  for (const Answer* answer : shown) {
    const Answer& a = *answer;
    const std::string dialog = kDialogs + a.dialog;
    std::string button = a.button != nullptr ? a.button : "";
    const std::string name = a.dialog;
    if (name == "SaleDialog") {
      std::string text = TextOf(dialog + "/Panel/Text");
      const auto colon = text.find('\n');
      if (lastTap_.rfind(dialog, 0) != 0) {
        Event("offline_sales", colon == std::string::npos ? text : text.substr(colon + 1),
              {{"sum", MoneyText::Parse(colon == std::string::npos ? text : text.substr(colon + 1)).value_or(0)}});
      }
      button = watchAds_ && Shown(dialog + "/Panel/AdButton") && sameTaps_ < 2 ? "Panel/AdButton" : "Panel/TakeButton";
    } else if (name == "ItemBoxDialog" && returnFromMat_) {
      button = "Panel/ReturnButton";
      returnFromMat_ = false;
    } else if (name == "SkipCollectDialog") {
      button = inLesson ? "Panel/YesButton" : "Panel/NoButton";
    } else if (name == "RewardDialog" && lastTap_ != dialog + "/" + button) {
      std::string text = TextOf(dialog + "/Panel/Text");
      std::replace(text.begin(), text.end(), '\n', ' ');
      ++summary_.goals;
      Event("goal", text, {{"reward", TextOf(dialog + "/Panel/Reward")}});
    } else if (name == "AllClearDialog") {
      Event("allclear", TextOf(dialog + "/Panel/Text"));
      summary_.allClear = true;
      done_ = !options_.pastAllClear;
    }
    const bool buying = name == "YesNoDialog" && pendingBuy_.has_value();
    Tap(dialog + "/" + button, 0.45);
    if (buying) {
      ++summary_.purchases;
      Observe();
      Event("buy", pendingBuy_->name, {{"price", pendingBuy_->price}, {"currency", pendingBuy_->fingers ? "指" : "円"}});
      pendingBuy_.reset();
      shopSeen_ = false;  // the prices moved on
    }
    return true;
  }
  if (Shown(kSafe + "GemShop")) return Tap(kSafe + "GemShop/Panel/CloseButton");
  return false;
}

bool PlayerBot::ActOnStory() {
  const nlohmann::ordered_json& story = game_.contains("story") ? game_["story"] : nlohmann::ordered_json();
  const bool playing = story.is_object() && story["scene"].value("playing", false);
  if (!Shown(kSafe + "Story")) {
    if (playing) {
      Wait(0.25);  // a fade
      return true;
    }
    return false;
  }
  const std::string panel = kStory + "MissionPanel";
  if (Shown(panel)) {
    const std::string label = TextOf(panel + "/Panel/Item0/Label");
    const std::string sprite = SpriteOf(panel + "/Panel/Item0/Picture");
    const auto times = label.rfind(" x ");
    const int count = times == std::string::npos ? 1 : std::atoi(label.c_str() + times + 3);
    std::string asset;
    for (const Goods& g : goods_) {
      if (g.sprite == sprite) asset = g.asset;
    }
    if (!request_ || request_->asset != asset) {
      request_ = Request{asset, label.substr(0, times), count, false};
      Event("request", asset, {{"episode", story.value("wholeStoryNum", 0) + 1}, {"count", count}});
    }
    if (Shown(panel + "/Panel/ClearedButton")) return Tap(panel + "/Panel/ClearedButton", 0.5);
    if (Held(asset) >= count) {
      if (!request_->met) {
        request_->met = true;
        Event("request_met", asset);
      }
      return Tap(panel + "/Panel/GiveButton", 0.5);
    }
    return Tap(panel + "/Panel/NotGiveButton", 0.5);
  }
  // One line after another; taps closer than 0.3 s apart are not taken.
  return Tap(kStory + "NextTextButton", 0.35);
}

bool PlayerBot::ActOnTutorial() {
  if (!game_.contains("tutorial") || !game_["tutorial"]["lesson"].is_string()) return false;
  const std::string lesson = game_["tutorial"]["lesson"];
  // The lesson's arrow stands on the control to use next.
  GameObject* safe = Find("Main/Canvas/SafeArea");
  std::string target;
  std::vector<GameObject*> stack = {safe};
  while (!stack.empty() && target.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o == nullptr || !o->activeInHierarchy()) continue;
    if ((o->name() == "Yajirushi" || o->name() == "Yajirushi2") && Canvas::Drawn(*o) && o->parent() != nullptr &&
        o->parent()->name() != "Tutorial") {
      GameObject* control = o->parent();
      if (control->name() == "TutorialTop" && control->parent() != nullptr) control = control->parent();
      target = control->Path();
      break;
    }
    for (const auto& child : o->children()) stack.push_back(child.get());
  }
  if (!target.empty() && Shown(target)) return Tap(target, 0.5);
  // The first three lessons hold every other control; the visitor's lesson only waits for the visitor.
  if (lesson != "Story") {
    Wait(0.5);
    return true;
  }
  return false;
}

bool PlayerBot::ActOnCollection() {
  const nlohmann::ordered_json& c = game_["collection"];
  if (!c.is_object()) return false;
  const bool resultWaiting = !c["result"].empty();
  if (resultWaiting) {
    if (trace_) std::cerr << GameSeconds() << " result " << c["result"].dump() << " in " << game_["district"] << "\n";
    if (OnTab("Hunting") && Shown(kHunting + "Collection/Completed/GetItemButton")) {
      return Tap(kHunting + "Collection/Completed/GetItemButton", 0.5);
    }
    return GoToTab("Hunting");
  }
  if (!c.value("completed", false)) return false;
  if (!OnTab("Hunting")) return GoToTab("Hunting");
  const std::string area = kHunting + "HuntingPlace/List/Content/Area" + std::to_string(BestDistrict());
  if (Shown(area)) return Tap(area, 0.4);
  Wait(0.5);
  return true;
}

bool PlayerBot::ActOnShop() {
  const std::int64_t money = game_["player"].value("money", 0LL);
  const std::int64_t fingers = game_["player"].value("gem", 0LL);
  auto affordable = [&](const Offer& o) { return o.price <= (o.fingers ? fingers : money); };
  const bool onShop = OnTab("Shop");
  if (onShop) {
    ReadShop();
    const Offer* best = nullptr;
    for (const Offer& o : offers_) {
      // Money before fingers at the same count: a finger is dearer than a 万円.
      if (affordable(o) && (best == nullptr || (o.fingers ? o.price * 10000 : o.price) <
                                                   (best->fingers ? best->price * 10000 : best->price))) {
        best = &o;
      }
    }
    if (best != nullptr) {
      pendingBuy_ = *best;
      return Tap(best->path, 0.45);
    }
    nextShopLook_ = GameSeconds() + kShopLookSeconds;
    return GoToTab("Sale");
  }
  bool due = !shopSeen_ || GameSeconds() >= nextShopLook_;
  for (const Offer& o : offers_) due = due || affordable(o);
  if (!due) return false;
  return GoToTab("Shop");
}

bool PlayerBot::ActOnMarket() {
  if (!OnTab("Sale")) return GoToTab("Sale");
  const nlohmann::ordered_json& mats = game_["mats"];
  const std::string kept = Protected();
  bool holding = false;
  for (const auto& [asset, units] : game_["belongings"].items()) holding = holding || asset != kept;
  if (mats.is_array() && !kept.empty()) {
    for (std::size_t i = 0; i < mats.size(); ++i) {
      if (mats[i].value("shown", false) && mats[i]["item"] == kept) {
        returnFromMat_ = true;  // the mat's window then gives them back
        return Tap(kSale + "Market/Mat" + std::to_string(i), 0.4);
      }
    }
  }
  if (!kept.empty() && GameSeconds() < handFillPause_) holding = false;
  if (holding && mats.is_array()) {
    for (std::size_t i = 0; i < mats.size(); ++i) {
      if (mats[i].value("shown", false) && mats[i]["item"].is_null()) {
        const std::string mat = kSale + "Market/Mat" + std::to_string(i);
        return Tap(mat, 0.4);
      }
    }
  }
  const nlohmann::ordered_json& story = game_["story"];
  if (story.is_object() && Shown(kSale + "StoryCharacter")) {
    const bool open = story.value("isMissionAccepted", false);
    if (!open || !request_ || Held(request_->asset) >= request_->count) return Tap(kSale + "StoryCharacter", 1.0);
  }
  if (game_.contains("moneyBag") && game_["moneyBag"].value("ready", false) && Shown(kSale + "MoneyBag")) {
    return Tap(kSale + "MoneyBag", 1.5);
  }
  if (watchAds_ && game_.contains("giftBox") && game_["giftBox"].value("ready", false) && Shown(kSale + "GiftBox")) {
    return Tap(kSale + "GiftBox", 0.5);
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------------------
// The screen

GameObject* PlayerBot::Find(const std::string& path) const {
  GameApp* app = runner_->app();
  return app == nullptr ? nullptr : app->engine().scenes().FindObject(path);
}

bool PlayerBot::Shown(const std::string& path) const {
  const GameObject* o = Find(path);
  return o != nullptr && Canvas::Drawn(*o);
}

std::string PlayerBot::TextOf(const std::string& path) const {
  const GameObject* o = Find(path);
  const Text* t = o != nullptr ? o->GetComponent<Text>() : nullptr;
  return t != nullptr ? t->text : std::string();
}

std::string PlayerBot::SpriteOf(const std::string& path) const {
  const GameObject* o = Find(path);
  const Image* i = o != nullptr ? o->GetComponent<Image>() : nullptr;
  return i != nullptr ? i->sprite : std::string();
}

// A finger reaches a list entry only where the list shows it.
bool PlayerBot::InListView(const std::string& path) const {
  const GameObject* entry = Find(path);
  const GameObject* list = Find(kBelongings + "List");
  if (entry == nullptr || list == nullptr || !Canvas::Drawn(*entry)) return false;
  const Rect view = list->WorldRect();
  const Rect r = entry->WorldRect();
  return view.Contains(r.center());
}

bool PlayerBot::OnTab(const std::string& tab) const { return Shown(kSafe + "Screens/" + tab); }

bool PlayerBot::GoToTab(const std::string& tab) { return Tap(kSafe + "Tabs/" + tab, 0.5); }

bool PlayerBot::Tap(const std::string& path, double settleSeconds) {
  if (path == lastTap_) {
    if (++sameTaps_ > kMaxSameTaps) {
      summary_.stuck = true;
      summary_.problem = "the same tap on " + path + " changed nothing " + std::to_string(kMaxSameTaps) + " times";
      Run("dump");
      summary_.lastScreen = scriptOut_.str();
      done_ = true;
      return true;
    }
  } else {
    sameTaps_ = 0;
    lastTap_ = path;
  }
  played_ += ScriptRunner::FrameSeconds;
  if (trace_) std::cerr << GameSeconds() << " tap " << path << "\n";
  if (!Run("click " + path)) {
    Wait(settleSeconds);
    return true;
  }
  Wait(settleSeconds);
  return true;
}

void PlayerBot::Wait(double seconds) {
  // In steps of at most a minute, so samples and the hourly readings fall on time.
  double left = seconds;
  while (left > 0.0 && runner_->app() != nullptr) {
    const double step = std::min(left, std::max(0.05, nextSample_ - GameSeconds()));
    Run("wait " + Plain(step));
    played_ += step;
    left -= step;
    SampleIfDue();
  }
}

bool PlayerBot::Run(const std::string& line) {
  if (runner_->Execute(line)) return true;
  scriptErr_.str("");
  return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Reading

void PlayerBot::Observe() {
  GameApp* app = runner_->app();
  std::optional<nlohmann::ordered_json> read;
  if (app != nullptr) read = GameStateDump::Read(app->engine().scenes());
  game_ = read ? std::move(*read) : nlohmann::ordered_json();
  if (game_.is_object()) lastGame_ = game_;
}

void PlayerBot::NoteChanges() {
  const nlohmann::ordered_json& p = game_["player"];
  auto changed = [this](const std::string& key, int now) {
    const auto at = seen_.find(key);
    const int before = at == seen_.end() ? -1 : at->second;
    seen_[key] = now;
    return before < 0 ? 0 : now - before;
  };
  const int districts = p.value("openedPlaceNum", 0);
  if (changed("districts", districts) > 0) {
    const int at = districts - 1;
    Event("district", at >= 0 && at < static_cast<int>(districtNames_.size()) ? districtNames_[at] : std::to_string(districts));
  }
  const int collectors = p.value("numOfCollector", 0);
  if (changed("collectors", collectors) > 0) Event("collector", "取り立て人" + std::to_string(collectors));
  const int mats = p.value("saleBoxNum", 0);
  if (changed("mats", mats) > 0) Event("mat", std::to_string(mats));
  const int episodes = IntAt(game_, "story", "wholeStoryNum");
  if (changed("episodes", episodes) > 0) {
    // The scene asked for last is the one just cleared.
    const nlohmann::ordered_json& scene = game_["story"]["scene"];
    std::string name = std::to_string(episodes);
    if (scene["character"].is_string()) {
      name += " " + scene["character"].get<std::string>() + " 第" + std::to_string(scene.value("episode", 0) + 1) + "話";
    }
    Event("episode", name);
    request_.reset();
  }
  if (request_ && !request_->met && Held(request_->asset) >= request_->count) {
    request_->met = true;
    Event("request_met", request_->asset);
  }
}

void PlayerBot::ReadShop() {
  offers_.clear();
  // The bag only holds the goods of the self-filling collection; with the timed one a larger bag changes nothing.
  const bool timedCollection = game_["collection"].value("mode", std::string()) == "Yamikin";
  for (const std::string& name : kOffers) {
    const std::string path = kShop + name;
    if (!Shown(path) || (timedCollection && name == "AddCapacityOfItemBoxButton")) continue;
    const auto price = MoneyText::Parse(TextOf(path + "/Price/Text"));
    if (!price) continue;
    Offer o;
    o.path = path;
    o.name = TextOf(path + "/Name");
    o.price = *price;
    o.fingers = name == "GoldSabuButton" || name == "OmamoriButton";
    offers_.push_back(o);
  }
  shopSeen_ = true;
}

std::int64_t PlayerBot::Held(const std::string& asset) const {
  if (!game_.is_object() || asset.empty()) return 0;
  std::int64_t held = game_["belongings"].value(asset, 0LL);
  if (game_["mats"].is_array()) {
    for (const auto& m : game_["mats"]) {
      if (m["item"].is_string() && m["item"] == asset) held += m.value("count", 0LL);
    }
  }
  return held;
}

std::string PlayerBot::Protected() const {
  if (!request_ || request_->asset.empty()) return {};
  return request_->asset;
}

int PlayerBot::DistrictOf(const std::string& asset) const {
  for (const Goods& g : goods_) {
    if (g.asset == asset) return g.district;
  }
  return 0;
}

int PlayerBot::BestDistrict() const {
  const int open = std::max(1, IntAt(game_, "player", "openedPlaceNum"));
  if (request_ && Held(request_->asset) < request_->count) {
    const int where = DistrictOf(request_->asset);
    if (where < open) return where;
  }
  return open - 1;
}

// ---------------------------------------------------------------------------------------------------------------
// The timeline

double PlayerBot::GameSeconds() const {
  GameApp* app = runner_->app();
  if (app == nullptr) return 0.0;
  return app->engine().deviceClock().Now().SecondsSince(start_);
}

TimelinePoint PlayerBot::Point() const {
  TimelinePoint p;
  p.gameSeconds = GameSeconds();
  p.playedSeconds = played_;
  if (game_.is_object()) {
    p.money = game_["player"].value("money", 0LL);
    p.fingers = game_["player"].value("gem", 0LL);
    p.districts = IntAt(game_, "player", "openedPlaceNum");
    p.episodes = IntAt(game_, "story", "wholeStoryNum");
  } else {
    p.money = seenMoney_;
    p.fingers = seenFingers_;
    p.districts = seen_.count("districts") != 0 ? seen_.at("districts") : 0;
    p.episodes = seen_.count("episodes") != 0 ? seen_.at("episodes") : 0;
  }
  for (const Offer& o : offers_) {
    if (o.price <= (o.fingers ? p.fingers : p.money)) ++p.shopAffordable;
  }
  p.shopLeft = static_cast<int>(offers_.size());
  return p;
}

void PlayerBot::Event(const std::string& kind, const std::string& name, const nlohmann::ordered_json& extra) {
  if (game_.is_object()) {
    seenMoney_ = game_["player"].value("money", 0LL);
    seenFingers_ = game_["player"].value("gem", 0LL);
  }
  timeline_.Write(Point(), kind, name, extra);
}

void PlayerBot::SampleIfDue() {
  const double now = GameSeconds();
  if (now < nextSample_) return;
  nextSample_ = now + 60.0;
  Observe();
  Event("sample", "");
  // The runner keeps the game's log lines until a dump prints them; one every ten minutes keeps them few (a dump
  // waits for the disk, so not every minute).
  if (now >= nextLogDrain_) {
    nextLogDrain_ = now + 600.0;
    Run("dump");
    scriptOut_.str("");
  }
  if (options_.onGameHour) {
    while (now >= nextHour_ * 3600.0) options_.onGameHour(nextHour_++);
  }
}

// ---------------------------------------------------------------------------------------------------------------

std::string PlayerBot::Describe(const Summary& s, const Options& o) {
  std::ostringstream out;
  out << "The " << StrategyName(o.strategy) << " player (seed " << o.seed << ") played " << Hours(s.gameSeconds)
      << " of game time (" << std::fixed << std::setprecision(1) << s.gameSeconds / kDay << " days) in "
      << s.sessions << " session" << (s.sessions == 1 ? "" : "s") << ", the app open for " << Hours(s.playedSeconds)
      << ". It ended with " << s.money << "万円 and " << s.fingers << " fingers, " << s.districts
      << " districts open, " << s.collectors << " collectors and " << s.mats << " mats, after " << s.purchases
      << " purchases in the shop and " << s.goals << " sales-goal rewards; " << s.episodes
      << " of 41 story episodes were done" << (s.allClear ? " and the all-clear was shown." : ".");
  if (s.stuck) out << " The run ended early: " << s.problem << ".";
  return out.str();
}
