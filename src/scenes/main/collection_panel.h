#pragma once

struct MainBuildContext;

// The timed collection on the collection screen ("Hunting"):
//   ItemBoxView                 the district's caption at the top (Picture, Caption)
//   Collection/InProgress       the countdown: Street (the collectors' figures Collecter0 …, walking), Heading,
//                               RemainingTime, Gauge (Fill), SkipButton
//   Collection/Completed        the result: Heading, ResultBoxes (GetItemBox0 …), GetItemButton
// and the badge on the collection tab while a result waits (Tabs/Hunting/Badge). BuildDialogs adds the skip
// question and the not-enough-fingers notice to the dialog layer.
class CollectionPanel {
 public:
  static void Build(const MainBuildContext& context);
  static void BuildBadge(const MainBuildContext& context);
  static void BuildDialogs(const MainBuildContext& context);
};
