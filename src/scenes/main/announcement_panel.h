#pragma once

struct MainBuildContext;

// The three announcements the market shows one after another, on the dialog layer: the sales made while the app
// was away ("SaleDialog"), a reached sales goal ("RewardDialog") and the store-review request ("ReviewDialog").
// Each is a ribbon title over a picture and its text, with its buttons along the bottom; each close shows the next
// waiting announcement.
class AnnouncementPanel {
 public:
  static void Build(const MainBuildContext& context);
};
