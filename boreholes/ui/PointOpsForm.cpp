#include "boreholes/ui/PointOpsForm.h"

#include "core/Conversions.h"
#include "core/CoordinateConverter.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"

#include <QComboBox>

#include <cmath>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

TPointOpsForm::TPointOpsForm(TSuperGrid& Grid, QWidget* Parent) : QDialog(Parent), SuperGrid(Grid)
{
    setWindowTitle("Search Options ...");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("X-Column", this));
    XColumn = new QComboBox(this);
    XColumn->setToolTip("Defined datasheet column that contains x-coordinates.");
    layout->addWidget(XColumn);
    layout->addWidget(new QLabel("Y-Column", this));
    YColumn = new QComboBox(this);
    YColumn->setToolTip("Define datasheet column that contains y-coordinate.");
    layout->addWidget(YColumn);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        FormClose();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        FormClose();
        reject();
    });
    FormShow();
}

void TPointOpsForm::FormShow()
{
    x_column = Read_Opt_Int("LOCATE_POINT", "X_COLUMN", 0);
    y_column = Read_Opt_Int("LOCATE_POINT", "Y_COLUMN", 0);
    XColumn->clear();
    YColumn->clear();
    for (int c = 1; c <= SuperGrid.Total_Columns(); ++c) {
        const std::string title = SuperGrid.Cells(c, 0);
        const QString entry = QString::fromStdString(title.empty() ? "Column " + std::to_string(c) : title);
        XColumn->addItem(entry);
        YColumn->addItem(entry);
    }
    const int n = XColumn->count();
    XColumn->setCurrentIndex(n < x_column ? 0 : x_column - 1);
    YColumn->setCurrentIndex(n < y_column ? (n > 1 ? 1 : 0) : y_column - 1);
}

void TPointOpsForm::FormClose()
{
    x_column = XColumn->currentIndex() + 1;
    y_column = YColumn->currentIndex() + 1;
    Write_Opt_Int(nullptr, "LOCATE_POINT", "X_COLUMN", x_column);
    Write_Opt_Int(nullptr, "LOCATE_POINT", "Y_COLUMN", y_column);
}

int Closest_Datasheet_Row(const TSuperGrid& Grid, int X_Column, int Y_Column, double X, double Y)
{
    double best = 1e27;
    int found = -1;
    for (int r = Grid.FixedRows(); r < Grid.RowCount(); ++r) {
        if (Grid.Cells(1, r) == "0") continue;
        const std::string& xs = Grid.Cells(X_Column, r);
        const std::string& ys = Grid.Cells(Y_Column, r);
        if (xs.empty() || ys.empty()) continue;
        const double x = Text_To_Float_Def_Fmt(xs, User_Format, -1.7e308), y = Text_To_Float_Def_Fmt(ys, User_Format, -1.7e308);
        const double d = std::hypot(x - X, y - Y);
        if (d < best) {
            best = d;
            found = r;
        }
    }
    return found;
}

bool Find_Closest_Datasheet_Row(double Lon, double Lat, TSuperGrid& Grid)
{
    TPointOpsForm form(Grid);
    if (form.exec() != QDialog::Accepted) return false;
    TCoordinateConverter& cc = *Global_Coordinate_Converter;
    cc.InDat = Grid.Unitz;
    cc.InDat.XY_Units = XY_DD;
    cc.OutDat = Grid.Unitz;
    if (form.x_column >= 1 && form.x_column <= TSuperGrid::Max_Columns) cc.OutDat.XY_Units = Grid.ColUnit[static_cast<size_t>(form.x_column)];
    cc.X = Lon;
    cc.Y = Lat;
    std::string message;
    if (!cc.Process(message)) {
        Show_Message(message);
        return false;
    }
    const int row = Closest_Datasheet_Row(Grid, form.x_column, form.y_column, cc.X, cc.Y);
    if (row < 0) return false;
    Grid.Move_Cursor(form.x_column, row);
    TGridRect sel;
    sel.Left = 1;
    sel.Right = Grid.ColCount() - 1;
    sel.Top = sel.Bottom = row;
    Grid.Set_Selection(sel);
    return true;
}
