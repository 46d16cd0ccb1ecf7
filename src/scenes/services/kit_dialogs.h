// The platform's dialogs, drawn with the kit on a layer of their own that outlasts scene loads.
#pragma once

namespace scenes {

// Provides platform::Dialogs. Call it before the first scene loads: whoever updates first has the
// back key first.
void InstallDialogs();

}  // namespace scenes
