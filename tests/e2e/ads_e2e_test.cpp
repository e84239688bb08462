#include <gtest/gtest.h>

#include <string>

#include "e2e/headless_runner.h"
#include "support/scratch_folder.h"

namespace {

// Until the first scene load the advertisements live in the scene the app launched into.
const std::string kPanel = "Title/Ads/NoInternetPanel/Panel/";
const std::string kKeptPanel = "Persistent/Ads/NoInternetPanel/Panel/";

}  // namespace

// Launched offline, the no-connection panel covers the title and takes its start tap; its button does nothing
// until the network is back, then hides the panel and starts the advertisements, and the game opens as usual.
TEST(AdsEndToEnd, TheNoConnectionPanelBlocksUntilItsButtonFindsTheNetwork) {
  ScratchFolder folder;
  const std::string reconnect = "click " + kPanel + "OkButton\nwait 0.5\n";
  const HeadlessRun run =
      RunHeadless(folder / "data", "network off\nrestart\n" + kOpenMain + "dump\n" + reconnect + "dump\n" +
                                       "network on\n" + reconnect + kOpenMain + "dump\n");
  ASSERT_EQ(run.exitCode, 0) << (run.lines.empty() ? "" : run.lines.back());
  ASSERT_EQ(run.dumps.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const nlohmann::json& offline = run.dumps[static_cast<std::size_t>(i)];
    EXPECT_EQ(offline["scene"], "Title") << "the start tap landed on the panel";
    EXPECT_EQ(offline["texts"][kPanel + "Title"], "通信エラー");
    EXPECT_EQ(offline["texts"][kPanel + "OkButton/Label"], "再接続");
  }
  const nlohmann::json& online = run.dumps[2];
  EXPECT_EQ(online["scene"], "Main");
  EXPECT_FALSE(online["texts"].contains(kKeptPanel + "Title"));
  EXPECT_EQ(online["game"]["ads"]["started"], true);
  EXPECT_EQ(online["game"]["ads"]["noInternetPanel"], false);
  EXPECT_EQ(online["game"]["ads"]["crntCount"], -1);
}
