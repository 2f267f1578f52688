#pragma once
// Small pieces the viewer's export dialogs share: the OK / cancel / Help row, the colour shown
// on a colour button and the colour chooser.

#include "core/TypeDefs.h"

class QDialog;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// OK (the default button), the cancel button (rejecting the dialog) and Help, right-aligned at
// the end of the layout.
QHBoxLayout* Dialog_Button_Row(QDialog* d, QVBoxLayout* into, QPushButton*& ok, QPushButton*& cancel,
                               QPushButton*& help, const char* cancel_caption = "Cancel");
// The button's face in the colour (0x00BBGGRR).
void Paint_Colour_Button(QPushButton* b, TColor c);
// Asks the dialog service for a colour starting at c; true with the chosen one in c.
bool Choose_Colour(TColor& c);
