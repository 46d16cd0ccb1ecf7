// A cloud download replaces the saved values under a running game.
#pragma once

namespace screens {

// Makes everything that remembers a saved value read it again. It has to run before the next flush,
// which would write the old game back. The campus scene is stale afterwards and must be reloaded.
void AdoptDownloadedGame();

}  // namespace screens
