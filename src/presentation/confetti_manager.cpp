#include "presentation/confetti_manager.h"

#include "presentation/sound_manager.h"

void ConfettiManager::Confetti() {
  ++confettiCount_;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(4);
}
