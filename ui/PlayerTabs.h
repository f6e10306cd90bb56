#pragma once

// The player tabs of the information and score windows: a first tab ("Summary") followed by one
// tab per seat holding a player, captioned with the name and showing the player's colour. Each
// tab's data is its seat, 0 for the first.

class MutuMod;
class QTabBar;

// Rebuilds the tabs after the first when the players changed (a new or loaded game); true when
// it did, with the first tab selected.
bool SyncPlayerTabs(QTabBar* bar, const MutuMod& mod);
// The seat of the selected tab, 0 for the first.
int SelectedSeat(const QTabBar* bar);
// Selects the tab of a seat (0 the first); a seat without a tab selects the first.
void SelectSeat(QTabBar* bar, int seat);
// Ctrl+Tab: the next tab, the first after the last.
void SelectNextTab(QTabBar* bar);
