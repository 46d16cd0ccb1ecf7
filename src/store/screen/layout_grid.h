// Rows and columns that are filled from templates and remember what they hold.
#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace store {

class LayoutGrid : public engine::Component {
 public:
  // Empties it and makes room for so many objects.
  void Init(int num);
  // Destroys what it holds. Grids among that are cleared first.
  virtual void Clear();
  engine::Node& InstantiateObject(const engine::Template& objectTemplate);
  virtual float GetHeight() const { return 0; }

  engine::Handle<engine::LayoutGroup> layoutGroup;
  std::vector<engine::Handle<engine::Node>> objs;
};

class HorizontalGrid : public LayoutGrid {
 public:
  float GetHeight() const override;
};

class VerticalGrid : public LayoutGrid {
 public:
  // Of all that it holds.
  float GetHeight() const override;
  void ResetHeight();
};

}  // namespace store
