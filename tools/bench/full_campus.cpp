/*
 * Builds a headless game whose campus is already finished, for the benchmarks to run frames of.
 * The constructor starts the game, writes the top levels straight into the status fields and
 * reloads the scene; afterwards Frame runs Update and then Draw. Frame and Draw return the same
 * list, which the next Draw fills again.
 */
#include "bench/full_campus.h"

#include "campus/areas/parking.h"
#include "campus/areas/portal.h"
#include "campus/areas/shop_base.h"
#include "campus/areas/train.h"
#include "campus/cities/city_chain.h"
#include "engine/scene/scenes.h"
#include "foundation/startup/game_loader.h"

namespace bench {

using namespace campus;

// The width follows at 940 to 1600: 960 high is 564 wide.
FullCampus::FullCampus(float screenHeight)
    : game({.folder = scratch_.Path() / "pellmoor",
            .screenSize = {screenHeight * 940 / 1600, screenHeight},
            .miscSettings = {{"user_guide_close", true}}}) {
  game.Start();
  CityChain::SetHasUnlockCityNum(CityChain::MaxCityNum());
  for (ShopBase* room : ShopBase::ShopList()) {
    room->status = {room->GetMaxProductLevel(), room->GetMaxEmployeeNum(),
                    room->GetMaxEfficiencyLevel(), true};
  }
  for (Portal* gate : Portal::PortalList()) gate->Unlock(true);
  Parking::Instance().status.item_1_level = Parking::Instance().GetMaxParkingLevel();
  Train& train = Train::Instance();
  train.status = {train.GetMaxCabinNum(), train.GetMaxSpeedLevel(), 0, true};
  // Loads the scene anew, now that the levels are in place.
  Reload();
}

void FullCampus::FillWithStudents() {
  constexpr double kFillingSeconds = 300;
  game.Wait(kFillingSeconds);
}

const engine::DrawList& FullCampus::Frame() {
  Update();
  return Draw();
}

const engine::DrawList& FullCampus::Draw() {
  game.app().Draw(list_);
  return list_;
}

void FullCampus::Reload() {
  engine::Scenes::Load(foundation::kGameSceneName);
  Frame();
}

}  // namespace bench
