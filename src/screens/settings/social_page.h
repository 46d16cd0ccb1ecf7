// The way to the game's page on the social network, for both settings panels.
#pragma once

namespace screens {

// Reports the tap and tries the network's own app, then the browser.
void OpenSocialPage();

}  // namespace screens
