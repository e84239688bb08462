#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "sim/timeline_writer.h"

class GameObject;
class ScriptRunner;

// A player who plays the real game headless, through the controls a player uses: it taps buttons, toggles and mats
// by object path and reads only what the screen shows (texts, shown objects, which offers are on sale) and what the
// automation dump reads of the game (counters, belongings, mats, the collection, the story). It never sets a counter.
//
//   PlayerBot::Options options;
//   options.strategy = PlayerBot::Strategy::Casual;
//   options.dataFolder = "/tmp/yk-sim";
//   options.timeline = "casual.jsonl";
//   const PlayerBot::Summary summary = PlayerBot(options).Play();
//
// Both players play the first-run lessons as they come, collect without pause (the open district whose goods are
// worth the most, or the one where a visitor's requested goods are found while that request is open), refill empty
// mats with おまかせ, take every announcement, answer every visitor and hand over the goods asked for once they hold
// them, take the money bag whenever it is ready and buy the cheapest offer of the upgrade shop they can pay for.
// The active player plays without a break; the casual one plays a few short sessions a day at seeded times and
// quits the app in between (sent to the background, then closed; the time away is sold off at the next start).
// Nobody pays real money; rewarded videos (the gift box's fingers, the offline sales' triple) are watched only by
// the active player.
class PlayerBot {
 public:
  enum class Strategy { Active, Casual };

  struct Options {
    Strategy strategy = Strategy::Active;
    std::uint64_t seed = 1;
    // Game time to play at most, in days of the device clock from the first start (a fraction is fine).
    double days = 1.0;
    std::filesystem::path dataFolder;
    std::filesystem::path assetDir = YAMIKIN_DEFAULT_ASSET_DIR;  // the designer data to play with
    std::filesystem::path timeline;  // empty: no timeline file
    std::string clockStart = "2026/01/01 09:00:00";
    // Rewarded videos: by default the active player watches them and the casual one does not.
    std::optional<bool> watchAds;
    // Play on after the all-clear until the days are up (the soak plays a whole day).
    bool pastAllClear = false;
    // Called after every full hour of game time with the hour's number (1, 2, …): the soak's memory reading.
    std::function<void(int hour)> onGameHour;
  };

  struct Summary {
    double gameSeconds = 0.0;
    double playedSeconds = 0.0;
    std::int64_t money = 0;
    std::int64_t fingers = 0;
    int districts = 0;
    int collectors = 0;
    int mats = 0;
    int episodes = 0;
    int goals = 0;
    int purchases = 0;
    int sessions = 0;
    bool allClear = false;
    bool stuck = false;  // the game stopped taking the bot's taps (an unknown screen): the run ended early
    std::string problem;
    std::string lastScreen;  // the dump of the screen the bot did not understand
  };

  static std::optional<Strategy> ParseStrategy(const std::string& name);
  static const char* StrategyName(Strategy strategy);

  explicit PlayerBot(Options options);
  ~PlayerBot();
  PlayerBot(const PlayerBot&) = delete;
  PlayerBot& operator=(const PlayerBot&) = delete;

  Summary Play();
  // What the running game holds now, for the soak's hourly line: the engine's census (objects, components, tasks,
  // timers, tweens) and the lines the local advertisement and analytics stand-ins have kept.
  std::string Holdings() const;
  // A paragraph for people: how far the player got and when.
  static std::string Describe(const Summary& summary, const Options& options);

 private:
  struct Offer {
    std::string path;   // the offer's card
    std::string name;   // its name on the card
    std::int64_t price = 0;
    bool fingers = false;  // priced in fingers
  };
  struct Request {
    std::string asset;
    std::string name;
    int count = 0;
    bool met = false;
  };

  // Sessions.
  void PlaySession(double untilGameSeconds);
  void CloseFor(double seconds);
  // One look at the game and at most one thing done about it; false when there was nothing to do.
  bool Act();
  bool ActOnDialogs();
  bool ActOnStory();
  bool ActOnTutorial();
  bool ActOnBelongings();
  bool ActOnCollection();
  bool ActOnMarket();
  bool ActOnShop();

  // The screen.
  GameObject* Find(const std::string& path) const;
  bool Shown(const std::string& path) const;
  std::string TextOf(const std::string& path) const;
  std::string SpriteOf(const std::string& path) const;
  bool OnTab(const std::string& tab) const;
  bool InListView(const std::string& path) const;
  bool Tap(const std::string& path, double settleSeconds = 0.4);
  bool GoToTab(const std::string& tab);
  void Wait(double seconds);
  bool Run(const std::string& line);

  // What the game shows, read once per look.
  void Observe();
  void NoteChanges();
  void ReadShop();
  std::int64_t Held(const std::string& asset) const;
  int DistrictOf(const std::string& asset) const;
  // The goods an open request waits for: kept off the mats until they are handed over.
  std::string Protected() const;
  int BestDistrict() const;

  // The timeline.
  double GameSeconds() const;
  TimelinePoint Point() const;
  void Event(const std::string& kind, const std::string& name,
             const nlohmann::ordered_json& extra = nlohmann::ordered_json::object());
  void SampleIfDue();

  Options options_;
  bool watchAds_ = false;
  std::mt19937_64 random_;
  std::ostringstream scriptOut_;
  std::ostringstream scriptErr_;
  std::unique_ptr<ScriptRunner> runner_;
  TimelineWriter timeline_;
  bool trace_ = false;  // YAMIKIN_SIM_TRACE set: every tap on standard error

  // Designer data as the library and the gallery show it to the player.
  struct Goods {
    std::string asset;
    std::string sprite;
    int district = 0;  // in opening order
    int value = 0;
  };
  std::vector<Goods> goods_;
  std::vector<std::string> districtNames_;

  nlohmann::ordered_json game_;  // the dump's "game" part at the last look; null off the game scene
  nlohmann::ordered_json lastGame_;  // the last look at the game scene
  DateTime start_;               // the device clock at the first start
  double played_ = 0.0;
  double nextSample_ = 0.0;
  int nextHour_ = 1;
  double nextShopLook_ = 0.0;
  double lastProgress_ = 0.0;    // game seconds of the last tap that changed anything the bot watches
  std::vector<Offer> offers_;
  bool shopSeen_ = false;
  std::optional<Request> request_;
  std::map<std::string, int> seen_;  // counters as last noted, for the events
  std::int64_t seenMoney_ = 0;       // for lines written while the app is closed
  std::int64_t seenFingers_ = 0;
  double nextLogDrain_ = 600.0;
  std::optional<Offer> pendingBuy_;  // the offer whose question is up
  std::string lastTap_;
  bool returnFromMat_ = false;
  double handFillPause_ = 0.0;  // game seconds until which a mat is not filled by hand again
  int sameTaps_ = 0;
  Summary summary_;
  bool done_ = false;
};
