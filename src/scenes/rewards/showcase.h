// What the reward panels have in common: a picture on a lit stage, and the window that offers
// something for a watched ad.
#pragma once

#include "scenes/kit/kit.h"

namespace scenes {

// A coloured block with turning rays and twinkles behind a picture. Answers the picture, whose
// sprite may be left for later.
engine::Image& AddShowcase(engine::Node& parent, const Box& box, engine::Color color,
                           std::string_view sprite = {});

// A showcase over a description, a place for the prize, and the two answers.
struct OfferWindow {
  // The boost offers' and the visitor's views name these parts alike.
  template <class View>
  void Fill(View& view) const {
    view.Title = title;
    view.Desc = desc;
    view.CloseBtn = refuse;
    view.CloseBtnTitle = refuse.label;
    view.PlayBtn = play;
    view.PlayBtnTitle = play.label;
  }

  engine::Label& title;
  engine::Image& picture;
  engine::Label& desc;
  // 400 x 84.
  engine::Node& prize;
  TextButton refuse;
  TextButton play;
};
OfferWindow AddOfferWindow(engine::Node& panel, engine::Color color, std::string_view sprite = {});

}  // namespace scenes
