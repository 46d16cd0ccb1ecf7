/*
 * Begin stores a text and rewinds, then Update paces Step by fps, and each step shows one
 * character more. currentIndex_ counts the characters shown, or holds kNotTyping.
 */
#include "foundation/widgets/string_displayer.h"

#include <string_view>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "engine/time/time.h"
#include "foundation/sound/sound_controller.h"

namespace foundation {
namespace {

constexpr int kCharactersBeforeStop = 10;

}  // namespace

void StringDisplayer::Awake() { text_ = node().Get<engine::Label>(); }

void StringDisplayer::Begin(std::string str) {
  targetString_ = std::move(str);
  typedBytes_ = 0;
  currentIndex_ = 0;
  isFinish_ = false;
  PlaySFX(SFXType::writing);
}

void StringDisplayer::Stop(bool forceFinish) {
  // kNotTyping is below the limit too, so a call when nothing is being typed also ends here.
  if (currentIndex_ < kCharactersBeforeStop) return;
  currentIndex_ = kNotTyping;
  if (forceFinish) text_->SetText(targetString_);
  isFinish_ = true;
  SoundController::Instance()->StopSFX(SFXType::writing);
}

void StringDisplayer::Update() {
  time_ += engine::Time::Delta();
  if (time_ <= 1 / fps) return;
  time_ = 0;
  Step();
}

void StringDisplayer::Step() {
  if (currentIndex_ == kNotTyping || typedBytes_ >= targetString_.size()) {
    isFinish_ = true;
    currentIndex_ = kNotTyping;
    return;
  }
  // Comes after the check for the end, so a text already typed out finishes even while paused.
  if (isPause_) return;
  // Takes a whole UTF-8 character, such as the two bytes of "é", so the label never gets half of
  // one.
  do {
    ++typedBytes_;
  } while (typedBytes_ < targetString_.size() &&
           engine::ContinuesCharacter(targetString_[typedBytes_]));
  text_->SetText(std::string_view(targetString_).substr(0, typedBytes_));
  ++currentIndex_;
}

}  // namespace foundation
