// The game at its heaviest: the tenth city with everything built and at its top level.
#pragma once

#include "app/headless_game.h"
#include "devtools/scratch_folder.h"
#include "engine/draw/draw_list.h"

namespace bench {

class FullCampus {
 private:
  // Before the game, which keeps its files in it.
  devtools::ScratchFolder scratch_;

 public:
  explicit FullCampus(float screenHeight = 960);

  // Lets the trains run until the beds are taken.
  void FillWithStudents();
  // Update, layout and draw list: all of a frame that is our own work.
  const engine::DrawList& Frame();
  // The same in its two parts.
  void Update() { game.Step(); }
  const engine::DrawList& Draw();
  // Up to the end of the new scene's first frame.
  void Reload();

  app::HeadlessGame game;

 private:
  engine::DrawList list_;
};

}  // namespace bench
