#pragma once
// The numbered menu of a most-recently-used list (settings/HistoryList.h).

class QMenu;
class THistoryList;

// Clears the menu, reloads the list with the check and adds "&1. name" ... items whose data is
// the index, each calling the list's click handler; the menu is enabled exactly when entries
// remain.
void BuildMenu(THistoryList& List, QMenu* AParent);
