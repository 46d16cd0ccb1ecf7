// Grants a bought item and presents it. A coin or diamond pack is shown on this overlay until a tap
// flies it to its counter; everything else goes to the card-opening show. Gifts borrow the overlay,
// with a close event of their own.
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/core/state.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace store {

class StoreItem;

class BuySuccessPanel : public engine::Component, public engine::Singleton<BuySuccessPanel> {
 public:
  // Whether this overlay or the card-opening show covers the screen.
  static bool IsPresenting();
  // Whether the campus scene is up and is presenting nothing else.
  static bool CanOpen();
  void Open(const StoreItem& storeItem);

  // These only present. A close event runs on the next tap. Index 0 is the smallest pack or book.
  void PlayCoinAnim(int index, double coinValue, engine::Callback<> closeEvent = {});
  void PlayGemAnim(int index, double gemValue, engine::Callback<> closeEvent = {});
  // Without `useDefaultCloseEvent` the next tap leaves the overlay open.
  void PlayBookAnim(int index, engine::Callback<> closeEvent, bool useDefaultCloseEvent);
  // A bought pack of that kind, with its own picture and amount.
  void PlayCoinAnim(const StoreItem& item);
  void PlayGemAnim(const StoreItem& item);
  // The book flies off towards the store button.
  void BookMoveAnim(engine::Callback<> callback);
  void Close();

  void OnClickBigBtn();
  void SetParticleEffect(bool open);
  void ResetSpriteRender();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  engine::Handle<engine::Button> BigButton;
  // The picture of a diamond pack or a book.
  engine::Handle<engine::Image> spriteRenderer;
  engine::Handle<engine::ParticleSystem> effect;
  // The small coin pack with its state "Shake", and the large one with "Shake2".
  engine::Handle<engine::Animator> CoinAnim1;
  engine::Handle<engine::Animator> CoinAnim2;
  engine::Handle<engine::Label> GemDesc;
  engine::Handle<engine::Label> CoinDesc;

 private:
  void SetCloseEvent(engine::Callback<> closeEvent);
  void ShowDiamonds(const std::string& packId, double diamonds);
  void ShowPicture(const std::string& storeItemId);
  void FlyToCounter(const StoreItem& pack);

  engine::Handle<engine::Canvas> canvas_;
  engine::Callback<> onClick_;
  // The pack whose flight waits for the tap.
  const StoreItem* lastBuyStoreItem_ = nullptr;
  bool useDefaultCloseEvent_ = true;
  engine::Tween bookMoveAnimSequence_;
};

}  // namespace store
