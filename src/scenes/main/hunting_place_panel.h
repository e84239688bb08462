#pragma once

struct MainBuildContext;

// "HuntingPlace": the district selection view: a list of one button per district of the catalogue ("List/Content/
// AreaN", N its position from 0, four to a line; drag the list to scroll), locked beyond the districts opened, and
// the question that offers a pressed district ("Dialogs/AreaSelectDialog").
class HuntingPlacePanel {
 public:
  static void Build(const MainBuildContext& context);
  // The question, on the dialog layer above every panel.
  static void BuildDialog(const MainBuildContext& context);
};
