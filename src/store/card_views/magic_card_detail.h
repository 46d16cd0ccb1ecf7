// The popup that shows one card of the collection large, with its description. Any tap closes it.
#pragma once

#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace store {

class Card;
class PackageItemPanel;

class MagicCardDetail : public engine::Component, public engine::Singleton<MagicCardDetail> {
 public:
  void Set(const Card& card);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  void Awake() override;

  engine::Handle<PackageItemPanel> packageItemPanel;
  engine::Handle<engine::Button> BigBtn;
};

}  // namespace store
