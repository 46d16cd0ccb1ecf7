// The desktop window and the real-time loop around an App.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class App;

class Window {
 public:
  // Opens the window and gives the App its screen size and its sound. Throws a FatalError when
  // an asset, a font or the display is missing.
  Window(App& app, const std::string& title, const std::string& iconSprite);
  ~Window();

  // Runs frames until the window is closed, a signal arrives or the game asks to quit, then calls
  // App::Quit.
  void Run();

  // Leaves full screen and takes this size, in points, after the frame. A run without a window is
  // not affected.
  static void RequestSize(Vec2 points);

  // Tells the user on the standard error stream and, where there is a display, in a message box.
  static void ShowMessage(const std::string& title, const std::string& text);

 private:
  class Host;
  std::unique_ptr<Host> host_;
};

}  // namespace engine
