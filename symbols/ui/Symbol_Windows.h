#pragma once
// What the pattern, symbol and colour windows share: the owner of a window opened from
// anywhere (the active window), the guard around a user's action that shows a failure of
// the program in an error box instead of letting it leave the event loop, and the small
// controls their layouts repeat.

#include <functional>

class QBoxLayout;
class QDialog;
class QPushButton;
class QSpinBox;
class QWidget;

// The active window, or null.
QWidget* Symbol_Dialog_Parent();
// Runs the action; the program's failures (runtime errors) are shown in an error box, a silent
// abort ends it quietly. Programming errors (logic errors) pass on.
void Run_Guarded(const std::function<void()>& Action);
// The same for an action that answers; a failure answers false.
bool Run_Guarded_Answer(const std::function<bool()>& Action);

// "OK" and "Cancel" at the right of a new row at the end of Box; they accept and reject Dialog.
void Add_Ok_Cancel(QDialog* Dialog, QBoxLayout* Box, QPushButton*& Ok, QPushButton*& Cancel);
// An edit of a positive whole number (1 up).
QSpinBox* Positive_Number_Edit(QWidget* Parent);
