#pragma once
// The "?" button of the option frames: a help button whose pull-down menu lists (title, target)
// pairs; the frame builds the menu on Process.

class QToolButton;
class QWidget;

QToolButton* Make_Help_Button(QWidget* Parent, const char* Name);
