#include "presentation/confetti_manager.h"

#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/template_library.h"
#include "platform/wait.h"
#include "presentation/kami.h"
#include "presentation/sound_manager.h"

void ConfettiManager::Confetti() {
  ++confettiCount_;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(FanfareSe);
  if (ribbon != nullptr) {
    ribbon->SetActive(false);
    ribbon->SetActive(true);
  }
  StartTask(Shower());
}

// The pieces keep their 0.02 s spacing on the clock, not on the frames: a frame longer than the spacing drops
// every piece that fell due in it, so a shower lasts its second at any frame rate.
TimedTask ConfettiManager::Shower() {
  double elapsed = 0.0;
  int dropped = 0;
  while (true) {
    while (dropped < PieceCount && static_cast<double>(dropped) * PieceGap <= elapsed + 1e-9) {
      DropPiece();
      ++dropped;
    }
    if (dropped == PieceCount) co_return;
    co_await Wait::RealSeconds(0.0);
    elapsed += engine().clock().UnscaledDeltaTime();
  }
}

void ConfettiManager::DropPiece() {
  GameObject* parent = canvas != nullptr ? canvas : &gameObject();
  GameObject* piece = engine().templates().Instantiate(Kami, *parent);
  if (piece == nullptr) return;
  if (auto* paper = piece->GetComponent<::Kami>(); paper != nullptr) paper->worldUnit = worldUnit;
  const float centre = engine().screen().Size().x * 0.5F;
  const int column = engine().random().Range(-SpreadX, SpreadX + 1);
  piece->SetWorldPosition({centre + static_cast<float>(column) * worldUnit, gameObject().WorldPosition().y});
}
