#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data_warnings.h"
#include "platform/vec2.h"

// The designer values of the game scene, read from data/scene/main.json and grouped there by subsystem. The
// scene description copies them into the components' fields.
struct SceneValues {
  struct Game {
    std::vector<std::int32_t> gameSpeed;  // debug speed factors to cycle through
    std::int32_t gameSpeedIndex = 0;
  };
  struct Player {
    std::int32_t initialMoney = 0;  // 万円
    std::int32_t initialGem = 0;
    std::int32_t initialSaleBoxNum = 1;
    std::int32_t initialSaleBoxCapacity = 1;
    std::int32_t initialCapacityOfItemBox = 1;
    std::int32_t addCapacityNum = 0;
    std::int32_t maxCapacityOfItemBox = 1;
    std::int32_t getItemYield = 1;  // units per collector and collection at the first start
    std::int32_t reviewGoal = 0;    // 万円
  };
  struct Collection {
    std::string itemBoxMode;  // "Yamikin" or "TreasureHunt"
    float generateItemInterval = 1.0F;
    std::int32_t skipGemCost = 0;
    std::int32_t resultBoxCount = 1;        // result boxes of one collection
    std::int32_t collectorFigureCount = 1;  // figures in the collection animation
    // The screen's wording; "{cost}" stands for skipGemCost.
    std::string inProgressHeading;  // over the countdown
    std::string completedHeading;   // over the result boxes
    std::string chooseHeading;      // over the list of districts to choose from
    std::string skipCaption;        // the skip button
    std::string takeCaption;        // the take button
    std::string skipCollectText;    // the question before fingers are spent on a skip
    std::string gotoGemShopText;    // too few fingers for a skip
  };
  struct Market {
    std::int32_t saleBoxCount = 1;  // mats in the row, at most 6 (the fever's intervals tell 2 to 6 apart)
    // The mats stand in lines of `matsPerLine`, `matColumnPitch` apart, from the back line to the front one; each
    // line's centre height is measured from the market screen's centre, y upwards (the shoppers' path space).
    std::int32_t matsPerLine = 3;
    float matColumnPitch = 235.0F;
    std::vector<float> matLineHeights;
    std::string emptyMatCaption;  // on an empty mat, inviting a tap to lay goods on it
  };
  struct Shoppers {
    float initialIntervalToGenerateShopper = 4.0F;
    float deltaTimeToGenerateShopper = 0.0F;
    float probabilityToShopping = 0.5F;
    float probabilityToPurchase = 0.7F;
    float shopperMoveSpeed = 1.0F;
    float initialBuyTime = 1.0F;
    float unitLength = 100.0F;  // logical units per unit of walking distance (speeds, the stop window)
    // Every shopper's path in the shoppers' layer (origin at the market screen's centre, y upwards), at least
    // three points; the third becomes the stop below a mat.
    std::vector<Vec2> pathWaypoints;
  };
  struct Fever {
    std::int32_t needFingerNum = 0;
    std::string questionText;
  };
  struct Shop {  // the upgrade shop's screen
    // The bag upgrade's prices in 万円, by the bag level the player has (the other offers' prices are fixed).
    std::vector<std::int32_t> capacityPrices;
    std::string title;  // the banner over the offers
    struct Offer {
      std::string name;     // the offer's name; the district offer's "{area}" stands for the next district
      std::string caption;  // one line on what it does
    };
    Offer newArea;
    Offer newCollecter;
    Offer newItemBox;
    Offer addCapacity;
    Offer goldSabu;
    Offer omamori;
  };
  struct Story {
    std::int32_t initialTimeToNextAppearance = 0;  // seconds
    // The story screen's captions: the mission panel's title and buttons, the all-clear dialog.
    std::string missionTitle;
    std::string giveCaption;
    std::string notGiveCaption;
    std::string clearedCaption;
    std::string allClearTitle;
    std::string allClearText;
    std::string allClearOkCaption;
  };
  struct Rewards {
    std::int32_t rewardGemNum = 5;  // fingers for the store review
  };
  struct Announcements {  // the captions of the offline-sales, reward and review dialogs
    std::string rewardTitle;
    std::string rewardOkCaption;
    std::string saleTitle;
    std::string saleAdCaption;
    std::string saleTakeCaption;
    std::string reviewCaption;
    std::string reviewDeclineCaption;
  };
  struct Gifts {  // the gift box and the money bag in the market
    std::int32_t addGemNum = 2;
    std::int32_t initialAdGetRemainingTime = 120;  // seconds of rest after a use of the gift box
    // Seconds of rest after a use of the money bag; under an hour, since the countdown shows minutes and seconds.
    std::int32_t moneyBagRemainingTime = 120;
    std::string giftCaption;      // under the gift box while it is ready
    std::string moneyBagCaption;  // under the money bag while it is ready
    std::string diaGetTitle;      // the title of the panel announcing the fingers received
  };
  struct Effects {
    float jumpPower = 1.0F;
    float jumpMoneyDuration = 0.5F;
    float jumpItemDuration = 0.5F;
    float fallItemDuration = 0.5F;
    float toScale = 1.0F;
    float punchDuration = 0.2F;
    float punchScale = 0.1F;
    float kamiWorldUnit = 40.0F;  // logical units per world unit of the falling paper's start points and drift
    float showerTop = 0.0F;       // how far below the top of the screen the paper (and its ribbon) starts
  };
  struct Library {
    float minDragAmount = 5.0F;
    std::int32_t maxPageNum = 16;
    std::string title;             // above the first panel
    std::string characterCaption;  // the first panel's two doors, each with a line under it
    std::string characterNote;
    std::string itemCaption;
    std::string itemNote;
    std::string backCaption;           // the back buttons between panels
    std::string lockedName;            // a character card before the character's first clear
    std::string storyNote;             // under the name on a character's episode panel
    std::string episodeCaption;        // an episode's row; "{n}" is its number from 1
    std::string replayCaption;         // beside a cleared episode's number
    std::string lockedEpisodeCaption;  // beside an episode still to come
    std::string previousCaption;       // the goods pages' arrows
    std::string nextCaption;
  };
  struct Ads {
    float insteInterval = 20.0F;
    std::int32_t insteCount = 1;
    float internetInterval = 3.0F;
    std::string noInternetTitle;   // the no-connection panel's heading
    std::string noInternetText;    // what it asks of the player
    std::string noInternetButton;  // its one button, which looks at the connection again
    std::string preInterText;      // the notice shown just before an interstitial
  };
  struct Sound {  // the engine's clip numbers that the game's music and effect numbers stand for
    std::vector<std::int32_t> bgm;
    std::vector<std::int32_t> se;
  };
  struct Dialogs {
    float openSeconds = 0.25F;   // the pop of a window opening
    float closeSeconds = 0.2F;   // the shrink of a window closing
    std::string forCocosUserText;  // the notice to a player moved over from the previous version
    std::string areaSelectText;    // the question above a district offered for collecting
  };
  struct Tabs {  // the tab bar along the bottom: collection, market, shop, library
    std::vector<std::string> captions;  // one per tab, under its picture
    std::int32_t firstTab = 1;          // the tab in view when the game scene opens
  };
  struct Belongings {  // the panel of held goods that slides up over the market
    std::string title;
    std::string autoSelectCaption;  // fills the mats with the stacks that earn the most
    std::string closeCaption;
  };
  struct Purchases {
    std::vector<std::int32_t> gemNum;  // fingers of "gem00" … "gem04"
    // This build's version label: saved as the first-launch version, compared with the remote "app_ver".
    std::string appVer;
    // The finger shop's wording.
    std::string shopTitle;
    std::string shopCaption;
    std::string buyCaption;
    std::string closeCaption;
  };

  Game game;
  Player player;
  Collection collection;
  Market market;
  Belongings belongings;
  Shoppers shoppers;
  Fever fever;
  Shop shop;
  Story story;
  Rewards rewards;
  Announcements announcements;
  Gifts gifts;
  Effects effects;
  Library library;
  Ads ads;
  Purchases purchases;
  Sound sound;
  Dialogs dialogs;
  Tabs tabs;
  // Keys of main.json that no field above reads (each also logged as it was found).
  DataWarnings warnings;

  // Reads `dataDir`/scene/main.json. A missing or wrongly typed field, or values that contradict each other,
  // throw DataError naming the file, the group and the field.
  static SceneValues Load(const std::filesystem::path& dataDir);
  // The same checks on the file's parsed text; `shownName` is how messages name it.
  static SceneValues Read(const nlohmann::json& root, const std::string& shownName);
};
