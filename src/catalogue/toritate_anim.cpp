/*
 * Shows the collectors' figures and steers the animator they share. Initialize is the way in:
 * outside the Yamikin mode it does nothing, otherwise it sets the figures, starts the walk and
 * subscribes once to the first tab's toggle. From then on that toggle freezes and resumes the
 * motion through the animator's speed, separately from the "idle" flag that starting and stopping
 * change.
 */
#include "catalogue/toritate_anim.h"

#include <cstddef>

#include "catalogue/item_manager.h"
#include "platform/animator.h"
#include "platform/game_object.h"
#include "platform/toggle.h"
#include "presentation/sound_manager.h"
#include "state/player_parameter.h"
#include "tutorial/tab_panel_manager.h"

void ToritateAnim::Initialize() {
  const ItemManager* items = ItemManager::Instance();
  if (items == nullptr || items->itemBoxMode != ItemManager::ItemBoxMode::Yamikin) return;
  SetCollecter();
  StartToritateAnim();
  // One watch however many countdowns begin: each start would otherwise add another.
  if (tabWatch_.Active()) return;
  TabPanelManager* tabs = TabPanelManager::Instance();
  if (tabs == nullptr || tabs->toggle.empty() || tabs->toggle[0] == nullptr) return;
  tabWatch_ = tabs->toggle[0]->onValueChanged.Subscribe([this](bool isOn) {
    if (isOn) {
      ResumeAnime();
    } else {
      PauseAnim();
    }
  });
}

void ToritateAnim::SetCollecter() {
  const PlayerParameter* player = PlayerParameter::Instance();
  const int count = player != nullptr ? player->numOfCollector.Value() : 0;
  for (std::size_t i = 0; i < collecters.size(); ++i) {
    // Sets every figure, so surplus ones are hidden again: with 3 figures and 2 collectors,
    // indices 0 and 1 show and 2 does not.
    if (collecters[i] != nullptr) collecters[i]->SetActive(static_cast<int>(i) < count);
  }
}

void ToritateAnim::StartToritateAnim() {
  if (anim == nullptr) return;
  anim->SetBool("idle", false);
  anim->SetTrigger("toritate");
}

void ToritateAnim::StopToritateAnim() {
  if (anim != nullptr) anim->SetBool("idle", true);
}

void ToritateAnim::PauseAnim() {
  // Leaves "idle" alone, so a pause does not count as the end of the collection and resuming needs
  // no new trigger.
  if (anim != nullptr) anim->speed = 0.0f;
}

void ToritateAnim::ResumeAnime() {
  if (anim != nullptr) anim->speed = 1.0f;
}

void ToritateAnim::PlaySe(int num) {
  if (SoundManager* sound = SoundManager::Instance(); sound != nullptr) sound->PlaySe(num);
}
