#pragma once
#include <string>

#include "catalogue/character_name.h"
#include "story/charactor_position.h"

// One step of an episode, as a screenplay line or a stage direction of data/story/*.story reads:
//   サブ: ほら、シンプルなTシャツだ。   → Line, speaker "サブ", the text
//   @show Right まゆみ 1 flip            → Show, Right, まゆみ, picture 1, mirrored
// `line` is where it was written, for messages about it.
struct StoryStep {
  enum class Kind {
    Line,        // speaker + text, then a wait for the tap
    Show,        // position, character (Null empties the slot), picture, flip
    Hide,        // position
    Jump,        // position
    Shake,
    HideAll,
    Reset,       // every slot emptied
    Texts,       // on: pictures and text box shown, or hidden
    Fade,        // seconds of the end fade
    Clear,       // the episode is cleared
  };

  Kind kind = Kind::Line;
  CharactorPosition position = CharactorPosition::Left;
  CharacterName character = CharacterName::Null;
  int picture = 0;
  bool flip = false;
  bool on = true;
  double seconds = 0.0;
  // The name label as shown ("" for none) and the spoken text, line breaks already made.
  std::string speaker;
  std::string text;
  int line = 0;
};
