#pragma once
// What the pattern, symbol and colour windows share: the owner of a window opened from
// anywhere (the active window), and the guard around a user's action that shows a failure of
// the program in an error box instead of letting it leave the event loop.

#include <functional>

class QWidget;

// The active window, or null.
QWidget* Symbol_Dialog_Parent();
// Runs the action; the program's failures (runtime errors) are shown in an error box, a silent
// abort ends it quietly. Programming errors (logic errors) pass on.
void Run_Guarded(const std::function<void()>& Action);
// The same for an action that answers; a failure answers false.
bool Run_Guarded_Answer(const std::function<bool()>& Action);
