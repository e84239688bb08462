#pragma once
#include <vector>

#include "catalogue/character_name.h"
#include "platform/component.h"
#include "platform/subscription.h"

class Button;
class Image;
class StoryManager;

// The visitor: the one figure in the market that stands for the character whose episode comes next. It wears that
// character's looks from the shopper catalogue in use (まゆみ her changed looks for her last episode), and a tap on
// it asks the story for the character's first episode not yet cleared:
//
//   visitor.Initialize();   // the next character of the order, dressed and listening for one tap
//
// The story manager decides when it is shown; the object starts hidden. Setting it up again replaces its tap, so
// however often it is set up, one tap asks for one episode.
class StoryCharacter : public Component {
 public:
  // The character it stands for now; the shopper spawner never sends this one by as an ordinary shopper.
  CharacterName characterName = CharacterName::Null;
  // The catalogue looks it wears (まゆみ整形後 for まゆみ's last episode, else the character itself); the spawner keeps
  // these out of the crowd as well.
  CharacterName wornLooks = CharacterName::Null;
  // The body pictures; the first three wear the character's looks.
  std::vector<Image*> charactorImage;
  StoryManager* storyManager = nullptr;
  // The story order (designer data), set when the scene is built.
  std::vector<CharacterName> storyCharactorOrderList;
  // What the player taps.
  Button* button = nullptr;

  void Initialize();

 private:
  void OnTapped();

  Subscription tap_;
};
