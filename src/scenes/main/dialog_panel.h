#pragma once

struct MainBuildContext;

// "Dialogs": the layer of modal windows over the whole screen, each a copy of a dialog template, hidden until
// shown: the shared yes/no question and confirmation, and the notice for a player moved over from the previous
// version. The notice is last, so it stands over anything else that opens at the start.
class DialogPanel {
 public:
  static void Build(const MainBuildContext& context);
};
