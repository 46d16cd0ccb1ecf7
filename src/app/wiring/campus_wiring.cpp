// The ports that campus/ answers.

#include "app/wiring/wiring.h"
#include "campus/areas/area_registry.h"
#include "campus/areas/shop_base.h"
#include "campus/buildings/build_btn_manager.h"
#include "campus/cities/city_chain.h"
#include "campus/station/train_controller.h"
#include "campus/students/student.h"
#include "campus/wallet/wallet.h"
#include "engine/scene/scenes.h"
#include "foundation/ports.h"
#include "services/ports.h"

namespace app {
namespace {

using namespace engine;
using campus::CityChain;
using campus::ShopBase;
using campus::Wallet;

// Holds no state, like the other adapters here: each call goes straight to the campus code.
class Areas : public foundation::AreasPort {
 public:
  void CreateAreas() override { campus::CreateAreas(); }
  void SaveAllStatusToLocal() override { campus::AreaBase::SaveAllStatusToLocal(); }
};

// Returns the campus event itself, so handlers added through the port sit beside those added
// directly.
class City : public foundation::CityPort {
 public:
  int GetShowLessonNum() override { return campus::BuildBtnManager::GetShowLessonNum(); }
  Event<>& OnUnlockNewCity() override { return CityChain::OnUnlockNewCity(); }
};

class GuidedCampus : public foundation::GuidedCampusPort {
 public:
  // Asks the controller anew at each call, so no pointer from an earlier scene is kept here.
  Node* Locomotive() override { return campus::TrainController::Instance()->locomotiveTransform; }
  void MoveStudent(Component& student, foundation::GuidedMove move) override {
    using enum campus::Student::StudentState;
    // In the order of GuidedMove.
    static constexpr std::array kSteps{NewGuideTrainUnloadFirstPlaceToMove, DomitoryEntranceToBed,
                                       DomitoryBedToExit, ClassEntraceToQueueOrWandering};
    // The move's number is the index, so value 0 picks the first step, and a new GuidedMove needs
    // an entry at the same place. A number past the end throws std::out_of_range, and a component
    // that is not a Student throws std::bad_cast.
    dynamic_cast<campus::Student&>(student).ProcessState(kSteps.at(static_cast<std::size_t>(move)));
  }
};

// Values are read at the moment of the call, never cached, so two calls in a row can differ.
class Progress : public services::ProgressPort {
 public:
  double Money() const override { return Wallet::Money(); }
  double Diamond() const override { return Wallet::Diamond(); }
  int HasUnlockCityNum() const override { return CityChain::HasUnlockCityNum(); }
  int HasUnlockNum() const override { return ShopBase::HasUnlockNum(); }
  double GetTotalShopsPerMinProfit() const override {
    return ShopBase::GetTotalShopsPerMinProfit();
  }
  Event<>& OnLessonUnlock() override { return ShopBase::OnLessonUnlock(); }
};

}  // namespace

// Besides wiring the ports, this subscribes a handler that unfreezes the wallet whenever a scene
// unloads.
void WireCampus() {
  Wire<foundation::AreasPort, Areas>();
  Wire<foundation::CityPort, City>();
  Wire<foundation::GuidedCampusPort, GuidedCampus>();
  Wire<services::ProgressPort, Progress>();

  // A reward that froze the counters may go down with the scene before its coins have taken off.
  Scenes::OnUnloading().Add(Process(), [] { Wallet::SetFreeze(false); });
}

}  // namespace app
