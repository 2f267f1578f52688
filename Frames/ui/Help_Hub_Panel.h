#pragma once
// The help strip at the top of an option frame: one flat help button whose pull-down menu is
// built from (title, target) pairs by the program's help popup builder. Calling it again on the
// same panel reconfigures the button. Main thread only.

#include <string>
#include <vector>

class QWidget;
class QToolButton;

// Items are taken in pairs: title, target.
void Setup_Help_Hub_Panel(QWidget* Panel, const std::string& Hint, const std::vector<std::string>& Items);
// The panel's help button; null before Setup_Help_Hub_Panel.
QToolButton* Help_Hub_Button(QWidget* Panel);
// The local page of the "Time Series Diagrams" help entry (tables folder, help/).
std::string Time_Series_Help_Page();
