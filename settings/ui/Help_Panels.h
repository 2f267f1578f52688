#pragma once
// Help pages beside option frames and calculators: a picture (scrollable, scaled to the
// screen's resolution), an animation, or a rich-text page, from the program's resources
// (settings/Help_Topics.h), shown when the user wants help (SYS SHOW_HELP) or always on request;
// and the tree of an indented-text resource.

#include <string>

class QTreeWidget;
class QWidget;

// Unless Force, nothing when SYS SHOW_HELP is off (true). Otherwise the resource Name fills
// Control: a PNG picture in the scroll box "HelpImageScroll", a GIF animation, or the
// rich-text page in Control's first rich-text editor (made when there is none). False when the
// program has no resource of that name.
bool Add_Help_Image_Panel(const std::string& Resource_Name, QWidget* Control, bool Force);
// Control fills its parent; a panel Width wide at the right (the parent's name + "_Help_Panel"),
// a splitter between them (+ "_Help_Splitter"), and the help page in the panel.
void Add_Help_Side_Panel(QWidget* Control, const std::string& Resource_Name, int Width);
// The resource's lines as the tree's items, a leading tab or two blanks per level; false (the
// tree unchanged) when there is no such resource.
bool Load_Resource_Tree(const std::string& Resource_Name, QTreeWidget* Tree);
