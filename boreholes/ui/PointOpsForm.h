#pragma once
// The closest datasheet row to a point: "Search Options ..." asks which datasheet columns hold
// X and Y (remembered in the project settings LOCATE_POINT X_COLUMN / Y_COLUMN), the point is
// converted from longitude/latitude into the datasheet's system, and the nearest enabled row
// with both cells filled becomes the current, selected row. Main thread.

#include <QDialog>

class QComboBox;
class TSuperGrid;

class TPointOpsForm : public QDialog {
public:
    explicit TPointOpsForm(TSuperGrid& Grid, QWidget* Parent = nullptr);
    void FormShow();
    void FormClose();

    QComboBox* XColumn = nullptr;
    QComboBox* YColumn = nullptr;
    int x_column = 0, y_column = 0;
    TSuperGrid& SuperGrid;
};

// The nearest data row to (X, Y) in the sheet's own units: rows switched off and rows with an
// empty X or Y cell are passed over, the first of equally near rows wins; -1 when none.
int Closest_Datasheet_Row(const TSuperGrid& Grid, int X_Column, int Y_Column, double X, double Y);

// The whole search from a longitude/latitude point; false when cancelled, not converted or no
// row qualified.
bool Find_Closest_Datasheet_Row(double Lon, double Lat, TSuperGrid& Grid);
