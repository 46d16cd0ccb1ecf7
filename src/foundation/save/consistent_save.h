// Makes every flush store one whole state of the game. The wallet and the claim flags are written
// as they change, but area levels and storage controllers wait in memory, and a reward in flight is
// not paid yet. Without this a flush could store the price without what it bought.
#pragma once

namespace foundation {

// Once, before the first scene loads. From then on each flush first lands the rewards in flight
// and writes the storage controllers and the areas.
void InstallConsistentSave();

}  // namespace foundation
