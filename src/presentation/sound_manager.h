#pragma once
#include <vector>

#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "state/singleton_component.h"

class Text;

// Plays one music track at a time and short effects on top, both chosen by number from the clip lists the scene
// sets. Effect numbers: 0 tap and close, 1 money received, 2 fingers spent on a collection, 4 fanfare, 5 and 6 the
// story's mission check. Music: 1 market, 2 collecting, 3 story, 4 fever.
//   SoundManager::Instance()->PlaySe(0);   // every dialog close
//   SoundManager::Instance()->PlayBgm(2);  // a district was chosen
// A number past the end of its list wraps round (the list's length plays the first clip again), so a caller can
// never ask for a clip that is not there.
//
// The two mute switches (music, effects) are loaded at start, saved at every toggle under "bgmSource.mute" and
// "seSource.mute", and shown on the labels of their two toggle buttons ("BGM ON", "効果音 OFF").
class SoundManager : public SingletonComponent<SoundManager> {
 public:
  // The engine's clip numbers the game's track and effect numbers stand for (scene content).
  std::vector<int> bgm;
  std::vector<int> se;
  // Element 0: the music toggle's label; element 1: the effects toggle's label. Either may be missing.
  std::vector<Text*> buttonText;
  // The scene's setting is the default of a fresh installation.
  ObservableValue<bool> isMuteBgm{false};
  ObservableValue<bool> isMuteSe{false};

  void ToggleMuteBgm();
  void ToggleMuteSe();
  void SetMuteBgm();
  void SetMuteSe();

  // Switches the music. Asking for the track already playing leaves it playing where it is.
  void PlayBgm(int bgmNum);
  // The music of tab `tabNum`: collecting on the collection tab while a countdown runs, the market's otherwise.
  void SetBgmOnTab(int tabNum);
  // One effect, once, over whatever is already sounding.
  void PlaySe(int seNum);

  // The engine clip on the music channel, or -1 before any music was asked for.
  int CurrentBgmClip() const { return currentBgmClip_; }
  // The music number playing (the fever's in place of the market's), or -1 before any music was asked for.
  int CurrentBgm() const { return currentBgm_; }

 protected:
  void OnStart() override;

 private:
  static int Choose(const std::vector<int>& clips, int number);
  void Label(std::size_t index, const char* name, bool muted);

  int currentBgmClip_ = -1;
  int currentBgm_ = -1;
  // The channels' own mute flags, as last set.
  bool bgmMuted_ = false;
  bool seMuted_ = false;
  Subscription bgmWatch_;
  Subscription seWatch_;
  Subscription seOnWatch_;
};
