/*
 * Sends events through the Analytics interface and reads them back from LocalAnalytics, which
 * keeps them in sending order, repeats included, and counts 0 for a name that was not sent.
 */
#include "platform/local_analytics.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalAnalytics, KeepsEventsInOrderWithTheirParameter) {
  LocalAnalytics analytics;
  Analytics& service = analytics;
  service.LogEvent("INTER_IMP", "interImp", 1);
  service.LogEvent("REWARD_IMP", "rewardImp", 1);
  service.LogEvent("INTER_IMP", "interImp", 1);
  ASSERT_EQ(analytics.Events().size(), 3u);
  EXPECT_EQ(analytics.Events()[1], (AnalyticsEvent{"REWARD_IMP", "rewardImp", 1}));
  EXPECT_EQ(analytics.Count("INTER_IMP"), 2u);
  EXPECT_EQ(analytics.Count("INTER_CLICK"), 0u);
}

}  // namespace
