#pragma once
// Between the simulated game and its entries: the refresh log is reset with the game.

namespace hostsim {

void ClearRefreshLog();

}  // namespace hostsim
