// Fills a label with the translation of a fixed key when it starts.
#pragma once

#include <string>
#include <utility>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace foundation {

class TranslateTextUtil : public engine::Component {
 public:
  explicit TranslateTextUtil(std::string key = {}) : translateKey(std::move(key)) {}

  // For after the key or the language has changed. An empty key leaves the label alone.
  void Refresh();

  void Start() override { Refresh(); }

  std::string translateKey;
  // The label of this node when empty.
  engine::Handle<engine::Label> text;
};

}  // namespace foundation
