// Types a text into the label on its node, one character at a time.
#pragma once

#include <cstddef>
#include <string>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

class StringDisplayer : public engine::Component {
 public:
  // The label keeps its old text until the first character.
  void Begin(std::string str);
  void Pause() { isPause_ = true; }
  void Continue() { isPause_ = false; }
  // Ignored before the tenth character, so that a stray tap does not skip a line unread.
  void Stop(bool forceFinish);
  bool IsFinish() const { return isFinish_; }

  void Awake() override;
  void Update() override;

  // Characters per second, at most one a frame.
  float fps = 30;

 private:
  static constexpr int kNotTyping = -1;
  void Step();

  engine::Handle<engine::Label> text_;
  std::string targetString_;
  std::size_t typedBytes_ = 0;
  int currentIndex_ = kNotTyping;
  float time_ = 0;
  bool isFinish_ = false;
  bool isPause_ = false;
};

}  // namespace foundation
