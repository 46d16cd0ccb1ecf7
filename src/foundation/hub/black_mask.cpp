/*
 * Runs the fades of a full-screen image by tweening its alpha: 1 to 0 from black, 0 to 1 to black,
 * and both in turn for the round trip. ShowAt prepares the start of each fade, and the tween's
 * completion raises the matching event.
 */
#include "foundation/hub/black_mask.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace foundation {

using namespace engine;

Handle<BlackMask> BlackMask::Instance() {
  // There is no instance until the mask is registered, so an early caller gets it looked up by
  // node name. The result is still empty if the scene has none.
  if (!Singleton::Instance()) {
    const Node* found = Scenes::Find("BlackMask");
    if (BlackMask* mask = found ? found->Get<BlackMask>() : nullptr) mask->RegisterInstance();
  }
  return Singleton::Instance();
}

void BlackMask::Awake() {
  RegisterInstance();
  Deactivate();
}

Image& BlackMask::ShowAt(float alpha) {
  Activate();
  Image& image = *Handle<Image>(node().Get<Image>());
  image.color = kBlack.WithAlpha(alpha);
  return image;
}

void BlackMask::PlayAnimFromBlack(float time, Callback<> onComplete) {
  TweenFade(ShowAt(1), 0, time).OnComplete(this, [this, onComplete] {
    // Hidden first, so that a handler can start the next fade.
    Deactivate();
    onComplete();
    OnAnimFromBlackComplete.RaiseOnce();
  });
}

void BlackMask::PlayAnimToBlack(float time) {
  Log::Error("PlayAnimToBlack");
  TweenFade(ShowAt(0), 1, time).OnComplete(this, [this] {
    OnAnimToBlackComplete.RaiseOnce();
    Log::Error("OnComplete");
  });
}

void BlackMask::PlayAnimFromToBlack(float time) {
  Image& image = ShowAt(0);
  Sequence(this)
      .Append(TweenFade(image, 1, time))
      .Append(TweenFade(image, 0, time))
      .OnComplete(this, [this] {
        Deactivate();
        OnAnimFromToComplete.RaiseOnce();
      });
}

}  // namespace foundation
