/*
 * Builds the tabbed option window of a text table and moves its settings between the item and the
 * controls. The constructor lays out the appearance, position and text pages and ends with Load,
 * which copies the item into the controls. Store checks the grid and writes the controls back, and
 * it is the only place here that changes the item. The item keeps its rows as one flat list in
 * which left and right texts alternate, while the grid shows a pair per row and keeps an empty row
 * at the bottom for typing.
 */
#include "plot2d/ui/ModTxtTb.h"

#include "platform/Dialogs.h"
#include "plot2d/GPrime.h"
#include "plot2d/Item_Options.h"
#include "plot2d/ui/Item_Option_Windows.h"
#include "plot2d/ZbTextTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The radio buttons and the colour button come back through the reference parameters, but the
// group box owns them. Radio buttons exclude each other among siblings of one parent, so a box per
// column keeps the left and right choices independent.
QGroupBox* Column_Group(QWidget* parent, const QString& caption, QRadioButton*& l, QRadioButton*& c,
                        QRadioButton*& r, TvnColorButton*& color)
{
    auto* g = new QGroupBox(caption, parent);
    auto* lay = new QGridLayout(g);
    l = new QRadioButton("Left", g);
    c = new QRadioButton("Center", g);
    r = new QRadioButton("Right", g);
    color = new TvnColorButton(g);
    lay->addWidget(l, 0, 0);
    lay->addWidget(c, 0, 1);
    lay->addWidget(r, 0, 2);
    lay->addWidget(new QLabel("Text Color", g), 1, 0);
    lay->addWidget(color, 1, 1, 1, 2);
    return g;
}

// 0 checks left, 1 centre and any other number right, so a stored 7 shows as right and
// Alignment_Of turns it into 2.
void Check_Alignment(int v, QRadioButton* l, QRadioButton* c, QRadioButton* r)
{
    (v == 0 ? l : v == 1 ? c : r)->setChecked(true);
}

// Two buttons are enough: when neither left nor centre is checked, the answer is 2 for right.
int Alignment_Of(QRadioButton* l, QRadioButton* c) { return l->isChecked() ? 0 : c->isChecked() ? 1 : 2; }

// Grow_Grid creates an item for column 0 alone, so a text cell that was never filled has a null
// item; it counts as empty here.
std::string Cell_Text(QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text().toStdString() : std::string();
}

}  // namespace

TModTextTabForm::TModTextTabForm(TZbTextTable& Item, const std::vector<std::string>& Layers, QWidget* Parent)
    : TItem_Option_Window("Text Table Attributes", "zb2d_edittools_texttable", Parent), fItem(Item)
{
    auto* appearance = new QWidget(this);
    auto* box = new QVBoxLayout(appearance);
    auto* titleRow = new QHBoxLayout();
    PlotTitle = new QCheckBox("Plot Title", appearance);
    Title = new QLineEdit(appearance);
    Title->setMaxLength(255);
    Title_Color = new TvnColorButton(appearance);
    titleRow->addWidget(PlotTitle);
    titleRow->addWidget(Title);
    titleRow->addWidget(Title_Color);
    box->addLayout(titleRow);

    auto* lines = new QGroupBox("Border/Divider Lines", appearance);
    auto* ll = new QFormLayout(lines);
    PlotBorder = new QCheckBox("Border", lines);
    border_image = new TLine_Style_Button(lines);
    PlotHorizontals = new QCheckBox("Horizontal Dividers", lines);
    horizontal_image = new TLine_Style_Button(lines);
    PlotVertical = new QCheckBox("Vertical Divider", lines);
    vertical_image = new TLine_Style_Button(lines);
    ll->addRow(PlotBorder, border_image);
    ll->addRow(PlotHorizontals, horizontal_image);
    ll->addRow(PlotVertical, vertical_image);
    box->addWidget(lines);

    auto* font = new QGroupBox("Font", appearance);
    auto* fl = new QVBoxLayout(font);
    FontCmb = new QFontComboBox(font);
    FontCmb->setFontFilters(QFontComboBox::ScalableFonts);
    // The stored name stays as it is even where that font is not installed.
    FontCmb->setEditable(true);
    fl->addWidget(FontCmb);
    box->addWidget(font);

    auto* cols = new QHBoxLayout();
    cols->addWidget(Column_Group(appearance, "Left Column", LeftLeft, LeftCenter, LeftRight, Left_Color));
    cols->addWidget(Column_Group(appearance, "Right Column", RightLeft, RightCenter, RightRight, Right_Color));
    box->addLayout(cols);
    Pages->addTab(appearance, "Appearance");

    Location = new TRectangle_Location_Frame(this);
    // Load takes the layer names from Location->Layer, so the list has to be set before it runs.
    Location->Set_Layers(Layers);
    Pages->addTab(Location, "Position");

    Grid = new QTableWidget(this);
    Grid->setObjectName("Grid");
    Grid->setColumnCount(4);
    Grid->setHorizontalHeaderLabels({"", "", "Left Text", "Right Text"});
    Grid->verticalHeader()->hide();
    Grid->setColumnWidth(1, 0);
    Grid->setColumnHidden(1, true);
    Grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    Grid->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    Pages->addTab(Grid, "Text");
    // Text typed into the last row opens the next one.
    connect(Grid, &QTableWidget::cellChanged, this, [this](int row, int col) {
        // Columns 0 and 1 hold no text and do not open a row. With four rows, typing into row
        // index 3 adds a fifth; clearing that cell adds nothing.
        if (row == Grid->rowCount() - 1 && col >= 2 && !Cell_Text(Grid, row, col).empty())
            Grow_Grid();
    });
    // Comes last because Load writes to controls on all three pages.
    Load();
}

void TModTextTabForm::Grow_Grid()
{
    // Setting the row number would otherwise emit cellChanged for the last row. The blocker
    // restores the earlier state when it goes, so signals stay blocked while Load, which holds its
    // own blocker, calls this.
    const QSignalBlocker block(Grid);
    const int r = Grid->rowCount();
    Grid->insertRow(r);
    // r is the count before the insertion and so the index of the new row; the numbers shown start
    // at 1.
    auto* n = new QTableWidgetItem(QString::number(r + 1));
    n->setFlags(Qt::ItemIsEnabled);
    Grid->setItem(r, 0, n);
}

void TModTextTabForm::Load()
{
    // The names are collected in the order of the combo box, so the index that FindLayerIndex
    // returns can be used as the combo box's own.
    std::vector<std::string> names;
    for (int i = 0; i < Location->Layer->count(); ++i)
        names.push_back(Location->Layer->itemText(i).toStdString());
    Location->Layer->setCurrentIndex(fItem.FindLayerIndex(names));
    ItemVisible->setChecked(fItem.Visible());
    // The Y values are sorted because either corner may hold the larger one: 50 and 10 give YMin
    // 10 and YMax 50. An item with fewer than two vertices leaves the location fields as they are.
    if (fItem.Count() >= 2) {
        const xy_type a = fItem.GetVertex(0), b = fItem.GetVertex(1);
        Location->XMin->SetValue(a.X);
        Location->XMax->SetValue(b.X);
        Location->YMin->SetValue(std::min(a.Y, b.Y));
        Location->YMax->SetValue(std::max(a.Y, b.Y));
    }
    PlotTitle->setChecked(fItem.fPlotTitle);
    Title->setText(QString::fromStdString(fItem.fTitle));
    Title_Color->SetColor(fItem.fTitleColor);
    PlotBorder->setChecked(fItem.fPlotBorder);
    border_image->SetValue(fItem.fBorderLtype);
    PlotHorizontals->setChecked(fItem.fPlotHorzDividers);
    horizontal_image->SetValue(fItem.fHorzDividerLtype);
    PlotVertical->setChecked(fItem.fPlotVertDividers);
    vertical_image->SetValue(fItem.fVertDividerLtype);
    Left_Color->SetColor(fItem.fLeftColor);
    Right_Color->SetColor(fItem.fRightColor);
    Check_Alignment(fItem.fLeftJustify, LeftLeft, LeftCenter, LeftRight);
    Check_Alignment(fItem.fRightJustify, RightLeft, RightCenter, RightRight);
    FontCmb->setEditText(QString::fromStdString(fItem.FFontName));

    const std::vector<std::string>& lines = fItem.LeftRightItems.Strings;
    // Held to the end of Load, so that filling the last row does not make the cellChanged handler
    // add rows.
    const QSignalBlocker blocked(Grid);
    Grid->setRowCount(0);
    // One row per pair, but at least one: 6 strings give max(2, 4) - 1 = 3 rows, and none give
    // max(2, 1) - 1 = 1.
    const int rows = std::max(2, static_cast<int>(lines.size()) / 2 + 1) - 1;
    for (int r = 0; r < rows; ++r)
        Grow_Grid();
    // Even indices are left texts in column 2, odd ones right texts in column 3: string 5 goes to
    // row 2, column 3.
    for (size_t i = 0; i < lines.size(); ++i)
        Grid->setItem(static_cast<int>(i / 2), 2 + static_cast<int>(i % 2),
                      new QTableWidgetItem(QString::fromStdString(lines[i])));
    // One empty row below the text for the next entry.
    Grow_Grid();
}

bool TModTextTabForm::Store()
{
    // Scans upwards for the last row with text on either side. Blank rows after it are dropped,
    // blank rows before it are kept: text in rows 0 and 2 gives last = 2 and three stored pairs.
    int last = -1;
    for (int r = Grid->rowCount() - 1; r >= 0 && last < 0; --r)
        if (!Cell_Text(Grid, r, 2).empty() || !Cell_Text(Grid, r, 3).empty())
            last = r;
    if (last < 0) {
        Message_Dlg("No text has been entered for your table.", mtWarning, TMsgDlgButtons{mbOK});
        Pages->setCurrentWidget(Grid);
        Grid->setFocus();
        return false;
    }
    // Reached only when the grid holds text, so a refused Store leaves the old rows in the item.
    fItem.LeftRightItems.Clear();
    for (int r = 0; r <= last; ++r)
        fItem.LeftRightItems.Add(Cell_Text(Grid, r, 2), Cell_Text(Grid, r, 3));
    Set_Item_Layer(fItem, Location->Layer->currentText().toStdString());
    fItem.SetVisible(ItemVisible->isChecked());
    fItem.Set_Corners(Location->XMin->Value(), Location->YMin->Value(), Location->XMax->Value(),
                      Location->YMax->Value());
    fItem.fPlotTitle = PlotTitle->isChecked();
    fItem.fTitle = Title->text().toStdString();
    fItem.fTitleColor = Title_Color->Color();
    fItem.fPlotBorder = PlotBorder->isChecked();
    fItem.fBorderLtype = border_image->Value();
    fItem.fPlotHorzDividers = PlotHorizontals->isChecked();
    fItem.fHorzDividerLtype = horizontal_image->Value();
    fItem.fPlotVertDividers = PlotVertical->isChecked();
    fItem.fVertDividerLtype = vertical_image->Value();
    fItem.fLeftJustify = Alignment_Of(LeftLeft, LeftCenter);
    fItem.fLeftColor = Left_Color->Color();
    fItem.fRightJustify = Alignment_Of(RightLeft, RightCenter);
    fItem.fRightColor = Right_Color->Color();
    fItem.FFontName = FontCmb->currentText().trimmed().toStdString();
    // Follows the assignments, so that it works on the new values.
    fItem.Update(1.0);
    return true;
}

bool Show_Text_Table_Options(TZbTextTable& Item, const std::vector<std::string>& Layers)
{
    // Qt widgets cannot be created without a running QApplication; the item then stays unchanged.
    if (!Widget_Application_Running())
        return false;
    TModTextTabForm w(Item, Layers, QApplication::activeWindow());
    return Run_Option_Window(w);
}
