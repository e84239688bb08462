/*
 * Creates the medium rectangle and hides it at once, so that it waits for a caller to show it;
 * later calls reach it by format alone.
 */
#include "services/rectan_ad_manager.h"

#include "platform/ad_mediation.h"
#include "platform/engine.h"
#include "platform/log.h"

void RectanAdManager::InitializeMRecAds() {
  Log::Info("れくたん！");
  AdMediation& service = engine().ads();
  service.CreateView(AdFormat::MediumRectangle, mrecAdUnitId, AdPosition::Centered);
  service.HideView(AdFormat::MediumRectangle);
}

void RectanAdManager::ShowRectangle() { engine().ads().ShowView(AdFormat::MediumRectangle); }

void RectanAdManager::HideRectangle() { engine().ads().HideView(AdFormat::MediumRectangle); }
