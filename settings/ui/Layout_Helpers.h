#pragma once
// Layout helpers of dialogs and grids (geometry in settings/Window_Layout.h): a window kept on
// the desktop, a group box enabled with its controls, a combo box laid over a grid cell, a
// check box drawn in a cell, drawing suspended and resumed, grid columns fitted to their texts,
// and two windows arranged side by side or one above the other.

#include "core/Int_Rect.h"

#include <QRect>

#include <vector>

class QComboBox;
class QGroupBox;
class QPainter;
class QTableView;
class QTableWidget;
class QWidget;

// The desktop: the union of every screen's rectangle.
QRect Desktop_Rect();
// Every screen's work area, in screen order.
std::vector<TRect> Work_Areas();
TRect To_TRect(const QRect& r);
QRect To_QRect(const TRect& r);

void Fit_Form_To_Desktop(QWidget* Form);
// The box's text black or grey, the box and its direct child controls enabled or not.
void Enable_Group_Box(QGroupBox* Box, bool Enabled);
// The combo box over the cell (the grid viewport's coordinates), in the grid's parent, shown.
void Place_Combo_In_Cell(const QRect& Cell, QTableWidget* Grid, QComboBox* Combo);
void Draw_Check_Box_Cell(bool Checked, QWidget* Control, QPainter* Canvas, const QRect& Cell);
// Suspend: no drawing; resume: drawing again and the control with its children redrawn.
void Set_Control_Redraw(QWidget* Control, bool Suspend);
void Fit_String_Grid_Columns(QTableWidget* Grid);
// A table over a database model: columns widened to their titles and values.
void Fit_DB_Grid_Columns(QTableView* Grid);
void Arrange_Two_Forms(QWidget* First, QWidget* Second, bool Side_By_Side);
