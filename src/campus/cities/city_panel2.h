// The view of the city map: a tall picture that is dragged up and down between the first city and
// the current one, with an item for every city and a path of dots from each to the next.
#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace campus {

class CityAvatarMovement;
class CityDetailWindow;
class CityPanel2Item;

class CityPanel2 : public engine::Component {
 public:
  struct ArrayImages {
    // In walking order.
    std::vector<engine::Handle<engine::Image>> Imgs;
  };

  engine::Sprite GetCityIconSprite(int index) const { return CityIcons.at(index); }
  void SetFactor(int index, std::string_view factor);
  void SetHasSold(int index);
  void SetCurrentUsing(int index);
  void SetNextCanUnlock(int index);
  void SetCannotUnlock(int index);

  // Scrolls to a city, which becomes the farthest that the map can be dragged.
  void SetYPos(int index);
  void ClampMap();

  // Paints so many paths as walked and the others as not.
  void initDots(int redLineNum);
  void ChangeDots(int index, float percent);
  // Walks one path over `duration`.
  void DotsTurnRedAnim(int index);

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  engine::Handle<engine::Button> CloseBtn;
  std::vector<engine::Handle<CityPanel2Item>> items;
  std::vector<engine::Sprite> CityIcons;
  // Entry i leads from the city of index i to the next.
  std::vector<ArrayImages> DotImgs;
  engine::Sprite GrayDot;
  engine::Sprite RedDot;
  // Hangs from the bottom of the view by its own bottom.
  engine::Handle<engine::Node> map;
  // Anchored at the top of the map.
  engine::Handle<engine::Node> cloud;
  engine::Handle<CityDetailWindow> cityDetailWindow;
  engine::Handle<CityAvatarMovement> cityAvatarMovement;
  float maxMapAnchoredPositionY = -500;
  // Seconds.
  float duration = 2;

 private:
  float minMapAnchoredPositionY_ = maxMapAnchoredPositionY;
  // What that limit was worked out for; a resized window needs another.
  int scrolledTo_ = 0;
  float viewHeight_ = 0;
  // Negative while the dots show something else than whole paths.
  int redLineNum_ = -1;
  bool isAnimBegin_ = false;
  int beginIndex_ = 0;
  float time_ = 0;
};

}  // namespace campus
