#include "compilers/sections/ui/Picker_Form.h"
#include "compilers/sections/ui/Picker_Controls.h"
#include "compilers/common/ui/Resource_Pictures.h"

#include "Frames/Menu_Dialogs.h"
#include "core/Conversions.h"
#include "database/IniSelectionForm.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/VNSurface.h"
#include "settings/Devavu.h"
#include "settings/Grid_Dialog_Rules.h"
#include "settings/Settings.h"
#include "settings/ui/Grid_Dialogs.h"
#include "settings/Standby.h"
#include "settings/ui/App_Windows.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int PPI = 96;

QColor Color_Of(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool Snipping(int Alignment)
{
    return Alignment == 0 && Read_Opt_Bool("EXTRAS", "SNIP", false) &&
           Read_Opt_Float("SNIP", "TOP_ELEVATION", 0) > Read_Opt_Float("SNIP", "BASE_ELEVATION", 0);
}

// Plain data cells banded by row; header column, selected and current cells as the style draws them.
class Banded_Cells : public QStyledItemDelegate {
public:
    explicit Banded_Cells(const TPickerForm& Form) : QStyledItemDelegate(Form.Grid), fForm(Form) {}
    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        QStyleOptionViewItem o(Option);
        initStyleOption(&o, Index);
        if (Index.column() == 0 || (o.state & (QStyle::State_Selected | QStyle::State_HasFocus))) {
            QStyledItemDelegate::paint(P, Option, Index);
            return;
        }
        // Grid rows count from the header row, so the first data row is odd.
        P->fillRect(o.rect, Index.row() % 2 == 0 ? fForm.even_color : fForm.odd_color);
        P->setPen(o.palette.color(QPalette::Text));
        P->drawText(o.rect.adjusted(2, 2, -2, -2), Qt::AlignRight | Qt::AlignVCenter, o.text);
    }

private:
    const TPickerForm& fForm;
};

}  // namespace

TCloseType Ask_Close_Options(bool Closing)
{
    (void)Closing;
    TTaskDialog dlg;
    dlg.Caption = "Close Options";
    dlg.Title = "What would you like to do with your changes?";
    dlg.MainIcon = mtWarning;
    dlg.CommonButtons = {mbCancel};
    dlg.CommandLinks = true;
    dlg.Buttons = {{31, "&Discard changes.", ""}, {41, "&Save changes without adjustments.", ""},
                   {51, "&Adjust contacts && save changes.", ""}};
    dlg.BatchResult = mrCancel;
    if (!dlg.Execute() || dlg.ModalResult == mrCancel) return vnctCancel;
    if (dlg.ModalResult == 41) return vnctSave;
    if (dlg.ModalResult == 51) return vnctAdjust;
    return vnctDiscard;
}

TPickerForm::TPickerForm(QWidget* Owner, TPicker_Session& Session) : QDialog(Owner), S(Session)
{
    setObjectName("PickerForm");
    setWindowTitle(QString::fromStdString(S.Strat ? S.Strat->Caption() : S.Lith->Caption()));
    const int alignment = Read_Opt_Int("PICK_CONTACTS", "VERTICAL_ALIGNMENT", 0);
    Hang_From_KB = alignment == 1;
    Caption_Prefix = Hang_From_KB ? "Depth = " : "Elevation = ";
    odd_color = Qt::white;
    even_color = Color_Of(S.Strat && S.Strat->LayerType == lttStrat ? 0xFFDDDD : 0xDDFFDD);
    Arrow = Load_Transparent_Resource_Bitmap("ARROW_01");
    const QImage zoom = Load_Resource_Picture("ZOOM");
    // The hot spot is the lens's centre.
    Zoom_Cursor = zoom.isNull() ? QCursor(Qt::SizeAllCursor) : QCursor(QPixmap::fromImage(zoom), 12, 12);
    resize(1100, 800);
    auto* column = new QVBoxLayout(this);
    auto* ribbon = new QHBoxLayout;
    auto button = [&](QPushButton*& b, const char* name, const char* caption, const char* hint) {
        b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        ribbon->addWidget(b);
    };
    const std::string word = Pick_Table_Of(S.Layer).Caption_Word;
    button(Exit_Button, "Exit_Button", "Exit", ("Click here to close the " + word + " Picker.").c_str());
    button(Save_Button, "Save_Button", "Save", "");
    button(Redraw_Button, "Redraw_Button", "Redraw", "Redraw the section.");
    ribbon->addWidget(new QLabel("Decimals", this));
    Decimals = new QLineEdit("2", this);
    Decimals->setObjectName("Decimals");
    Decimals->setMaximumWidth(40);
    ribbon->addWidget(Decimals);
    auto box = [&](QCheckBox*& b, const char* name, const char* caption, const char* hint, bool on) {
        b = new QCheckBox(caption, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setChecked(on);
        ribbon->addWidget(b);
    };
    box(Background_Box, "Background", "Background", "Show Background Section", true);
    box(Datasheet_Box, "Datasheet", "Datasheet", "", true);
    box(Fill_Picks, "Fill_Picks", "Fill Picks", "Fill intervals with color (versus diagonal lines).", false);
    box(Lith_Snap, "Lith_Snap", "Lith Snap", "Snap to Lithology", false);
    Lith_Snap->setVisible(S.Strat != nullptr);
    ribbon->addWidget(new QLabel("Vertical Exag.", this));
    Exag_Edit = new QLineEdit("1.00", this);
    Exag_Edit->setObjectName("Exag_Edit");
    Exag_Edit->setMaxLength(3 + 3);
    Exag_Edit->setMaximumWidth(50);
    ribbon->addWidget(Exag_Edit);
    Exag_Down = new QPushButton("<", this);
    Exag_Down->setObjectName("Exag_Down");
    Exag_Up = new QPushButton(">", this);
    Exag_Up->setObjectName("Exag_Up");
    for (QPushButton* b : {Exag_Down, Exag_Up}) {
        b->setMaximumWidth(24);
        ribbon->addWidget(b);
    }
    Zoom_Button = new QPushButton("Zoom", this);
    Zoom_Button->setObjectName("Zoom_Button");
    Zoom_Button->setCheckable(true);
    Zoom_Button->setToolTip("Click here to zoom-in on a selected region of the diagram.");
    ribbon->addWidget(Zoom_Button);
    Zoom_List = new QComboBox(this);
    Zoom_List->setObjectName("Zoom_List");
    Zoom_List->setEditable(true);
    Zoom_List->addItems({"400%", "200%", "100%", "50%", "+ (1.5X)", "- (0.75)"});
    Zoom_List->setCurrentText("+ (1.5X)");
    ribbon->addWidget(Zoom_List);
    ribbon->addWidget(new QLabel("Correlation Style:", this));
    Axis_To_Axis = new QRadioButton("Axis-to-Axis", this);
    Axis_To_Axis->setObjectName("Axis_To_Axis");
    Edge_To_Edge = new QRadioButton("Edge-to-Edge", this);
    Edge_To_Edge->setObjectName("Edge_To_Edge");
    ribbon->addWidget(Axis_To_Axis);
    ribbon->addWidget(Edge_To_Edge);
    button(Adjust_Button, "Adjust_Button", "Adjust Contacts",
           "Click here to adjust contacts such that there is no gap between a formation top and the base of the "
           "overlying formation.");
    button(Stratigraphy_Button, "Stratigraphy_Button", "Stratigraphy", "Edit Stratigraphic Formations");
    for (QWidget* w : {static_cast<QWidget*>(Adjust_Button), static_cast<QWidget*>(Stratigraphy_Button),
                       static_cast<QWidget*>(Axis_To_Axis), static_cast<QWidget*>(Edge_To_Edge)})
        w->setVisible(S.Strat != nullptr);
    ribbon->addStretch(1);
    auto* help = new QToolButton(this);
    help->setObjectName("Help_Button");
    help->setText("Help");
    ribbon->addWidget(help);
    column->addLayout(ribbon);

    auto* split = new QSplitter(Qt::Vertical, this);
    auto* upper = new QSplitter(Qt::Horizontal, split);
    auto* view = new QWidget(upper);
    auto* view_column = new QVBoxLayout(view);
    view_column->setContentsMargins(0, 0, 0, 0);
    Title_Strip = new QLabel(view);
    Title_Strip->setObjectName("Title_Strip");
    view_column->addWidget(Title_Strip);
    Scroll = new QScrollArea(view);
    Image = new QLabel;
    Image->setObjectName("Image");
    Image->setCursor(Qt::CrossCursor);
    Image->setMouseTracking(true);
    Image->installEventFilter(this);
    Scroll->setWidget(Image);
    connect(Scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Paint_Title(); });
    view_column->addWidget(Scroll, 1);
    Status = new QLabel(view);
    Status->setObjectName("Status");
    view_column->addWidget(Status);
    auto* legend = new QGroupBox(QString::fromStdString(S.Strat ? "Active Contact(s)" : "Lithotype"), upper);
    legend->setObjectName("Legend_Group");
    Legend = new TPickerCheckListBox(legend);
    Legend->setObjectName("Legend");
    (new QVBoxLayout(legend))->addWidget(Legend);
    auto* lower = new QWidget(split);
    auto* lower_column = new QVBoxLayout(lower);
    lower_column->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QHBoxLayout;
    lower_column->addLayout(tools);
    Grid = new QTableWidget(lower);
    Grid->setObjectName("Grid");
    Grid->horizontalHeader()->setDefaultSectionSize(64);
    Grid->verticalHeader()->setDefaultSectionSize(24);
    Grid->setItemDelegate(new Banded_Cells(*this));
    lower_column->addWidget(Grid, 1);
    split->addWidget(upper);
    split->addWidget(lower);
    auto action = [&](const char* caption, const char* hint, QKeySequence keys, auto slot) {
        auto* a = new QAction(caption, this);
        a->setToolTip(hint);
        if (!keys.isEmpty()) {
            a->setShortcut(keys);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            Grid->addAction(a);
        }
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QAction* cut = action("Cut", "Cut", QKeySequence::Cut, [this] { Cut_Selection(); });
    QAction* copy = action("Copy", "Copy", QKeySequence::Copy, [this] { Copy_Selection(); });
    QAction* paste = action("Paste", "Paste", QKeySequence::Paste, [this] { Paste_Clipboard(); });
    QAction* del = action("Delete", "Delete", QKeySequence::Delete, [this] { Delete_Selection(); });
    QAction* cut_all = action("Cut All", "Cut All", {}, [this] {
        Select_All_Data();
        Cut_Selection();
    });
    QAction* copy_all = action("Copy All", "Copy All", {}, [this] {
        Select_All_Data();
        Copy_Selection();
    });
    QAction* insert = action("Insert ...", "Row - Insert", {}, [this] { Insert_Rows_Asked(); });
    QAction* remove = action("Delete ...", "Row - Delete", {}, [this] { Delete_Rows_Asked(); });
    QAction* enlarge = action("Enlarge", "Enlarge column widths", {}, [this] { Change_Column_Widths(10); });
    QAction* reduce = action("Reduce", "Reduce column widths", {}, [this] { Change_Column_Widths(-10); });
    TMenuMakerObject maker(this);
    auto pulldown = [&](const char* name, const char* caption, std::vector<QAction*> items) {
        auto* b = new QToolButton(lower);
        b->setObjectName(name);
        b->setText(caption);
        QMenu* m = maker.Create_Pulldown(b);
        for (QAction* a : items) {
            if (a)
                maker.Add_To_Pulldown(m, 0, a);
            else
                maker.Add_To_Pulldown(m, "-");
        }
        tools->addWidget(b);
        return b;
    };
    pulldown("Edit_Button", "Edit", {cut, copy, paste, del, nullptr, cut_all, copy_all});
    pulldown("Columns_Button", "Columns", {enlarge, reduce});
    pulldown("Rows_Button", "Rows", {insert, remove})->setVisible(S.Lith != nullptr);
    tools->addStretch(1);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* popup = new QMenu(this);
    popup->setObjectName("Grid_Popup");
    for (QAction* a : {cut, copy, paste, del}) maker.Add_To_Pulldown(popup, 0, a);
    maker.Add_To_Pulldown(popup, "-");
    maker.Add_To_Pulldown(popup, 0, cut_all);
    maker.Add_To_Pulldown(popup, 0, copy_all);
    maker.Add_To_Pulldown(popup, "-");
    maker.Add_To_Pulldown(popup, "Columns");
    maker.Add_To_Pulldown(popup, 1, enlarge);
    maker.Add_To_Pulldown(popup, 1, reduce);
    if (S.Lith) {
        maker.Add_To_Pulldown(popup, "Rows");
        maker.Add_To_Pulldown(popup, 1, insert);
        maker.Add_To_Pulldown(popup, 1, remove);
    }
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& at) { popup->exec(Grid->viewport()->mapToGlobal(at)); });
    column->addWidget(split, 1);

    connect(Exit_Button, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(Save_Button, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
    connect(Redraw_Button, &QPushButton::clicked, this, [this] { Redraw(); });
    connect(Adjust_Button, &QPushButton::clicked, this, [this] { AdjustContactsClick(); });
    connect(Stratigraphy_Button, &QPushButton::clicked, this, [this] { StratigraphyButtonClick(); });
    for (QCheckBox* b : {Background_Box, Fill_Picks}) connect(b, &QCheckBox::toggled, this, [this] { Redraw(); });
    connect(Datasheet_Box, &QCheckBox::toggled, Grid, &QWidget::setVisible);
    connect(Edge_To_Edge, &QRadioButton::toggled, this, [this] {
        Write_Opt_Bool(nullptr, "PICK_CONTACTS", "EDGE_TO_EDGE", Edge_To_Edge->isChecked());
        Redraw();
    });
    connect(Exag_Down, &QPushButton::clicked, this, [this] { Apply_Exaggeration(std::to_string(VertExag - 0.5)); });
    connect(Exag_Up, &QPushButton::clicked, this, [this] { Apply_Exaggeration(std::to_string(VertExag + 0.5)); });
    connect(Zoom_Button, &QPushButton::clicked, this, [this] {
        CurrentMode = Zoom_Button->isChecked() ? 2 : 1;
        Image->setCursor(CurrentMode == 2 ? Zoom_Cursor : QCursor(Qt::CrossCursor));
    });
    connect(Exag_Edit, &QLineEdit::editingFinished, this, [this] { Apply_Exaggeration(Exag_Edit->text().toStdString()); });
    connect(Zoom_List, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (t == "+ (1.5X)")
            XZoom *= 1.5;
        else if (t == "- (0.75)")
            XZoom *= 0.75;
        else {
            double v = 0;
            if (!Try_Text_To_Float(t.section('%', 0, 0).trimmed().toStdString(), v) || v == 0) return;
            XZoom = std::fabs(v) / 100;
        }
        YZoom = XZoom;
        const QString shown = QString("%1%").arg(std::lround(XZoom * 100));
        if (Zoom_List->currentText() != shown) {
            const QSignalBlocker quiet(Zoom_List);
            Zoom_List->setCurrentText(shown);
        }
        Size_View();
        Redraw();
    });
    connect(Legend, &QListWidget::itemChanged, this, [this] {
        if (!fFilling) Legend_To_Kind();
    });
    Grid->installEventFilter(this);
    connect(Grid, &QTableWidget::currentCellChanged, this, [this](int Row, int) {
        // The lithology grid always offers an empty row below the last one.
        if (fFilling || !S.Lith || Row != Grid->rowCount() - 1 || !Grid->item(Row, 0) || Grid->item(Row, 0)->text().isEmpty())
            return;
        Picks_From_Grid();
        Picks().push_back(std::vector<std::string>(Picks()[0].size()));
        Grid_From_Picks();
    });
    connect(Grid, &QTableWidget::itemChanged, this, [this] {
        if (fFilling) return;
        Picks_From_Grid();
        Modified = true;
    });
    connect(help, &QToolButton::clicked, this, [help] {
        Build_Help_Popup(help, {{"Textual Help", "pickops.htm"},
                                {"Video Help", "2023_03_17_Picking_Stratigraphic_Contacts_From_Raster_Logs.mp4"}});
    });
    // Enter belongs to the edits, never to a default button.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    FormShow();
}

TPick_Grid& TPickerForm::Picks() { return S.Strat ? S.Strat->Grid : S.Lith->Grid; }

void TPickerForm::Grid_From_Picks()
{
    fFilling = true;
    const TPick_Grid& g = Picks();
    const int columns = g.empty() ? 0 : static_cast<int>(g[0].size());
    Grid->setColumnCount(columns);
    Grid->setRowCount(std::max(0, static_cast<int>(g.size()) - 1));
    for (int c = 0; c < columns; ++c) Grid->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromStdString(g[0][c])));
    for (std::size_t r = 1; r < g.size(); ++r)
        for (int c = 0; c < columns && c < static_cast<int>(g[r].size()); ++c)
            Grid->setItem(static_cast<int>(r) - 1, c, new QTableWidgetItem(QString::fromStdString(g[r][static_cast<std::size_t>(c)])));
    fFilling = false;
}

void TPickerForm::Picks_From_Grid()
{
    TPick_Grid& g = Picks();
    const std::size_t columns = g.empty() ? 0 : g[0].size();
    g.resize(static_cast<std::size_t>(Grid->rowCount()) + 1, std::vector<std::string>(columns));
    for (int r = 0; r < Grid->rowCount(); ++r)
        for (int c = 0; c < Grid->columnCount() && c < static_cast<int>(columns); ++c) {
            QTableWidgetItem* item = Grid->item(r, c);
            g[static_cast<std::size_t>(r) + 1][static_cast<std::size_t>(c)] = item ? item->text().toStdString() : std::string();
        }
}

void TPickerForm::Legend_To_Kind()
{
    std::vector<bool>& ticked = S.Strat ? S.Strat->Ticked : S.Lith->Ticked;
    ticked.assign(static_cast<std::size_t>(Legend->count()), false);
    for (int i = 0; i < Legend->count(); ++i) ticked[static_cast<std::size_t>(i)] = Legend->item(i)->checkState() == Qt::Checked;
}

void TPickerForm::FormShow()
{
    fFilling = true;
    Legend->clear();
    std::vector<std::string> items;
    if (S.Strat) {
        items = S.Strat->Legend();
        Lith_Snap->setChecked(Read_Opt_Bool("PICK_CONTACTS", "LITH_SNAP", false));
    } else {
        for (const TLithoType& t : S.Lith->lithotypes) items.push_back(t.Name);
    }
    const std::vector<bool>& ticked = S.Strat ? S.Strat->Ticked : S.Lith->Ticked;
    Legend->SetRadioMode(false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Legend->Add_Item(items[i], i < ticked.size() && ticked[i]);
        QListWidgetItem* item = Legend->item(static_cast<int>(i));
        const TColor swatch = S.Strat ? S.Strat->Formations[static_cast<int>(i / 2)].Pattern.Background
                                      : S.Lith->lithotypes[i].Color;
        QPixmap box(20, 14);
        box.fill(Color_Of(swatch));
        QPainter(&box).drawRect(0, 0, 19, 13);
        item->setIcon(QIcon(box));
    }
    // The lithology legend is a radio group.
    if (!items.empty()) Legend->setCurrentRow(0);
    Legend->SetRadioMode(S.Lith != nullptr);
    Fill_Picks->setChecked(Read_Opt_Bool("PICK_CONTACTS", "FILL_PICKS", false));
    const bool edge = Read_Opt_Bool("PICK_CONTACTS", "EDGE_TO_EDGE", false);
    Edge_To_Edge->setChecked(edge);
    Axis_To_Axis->setChecked(!edge);
    fFilling = false;
    Grid_From_Picks();
    double exag = Read_Opt_Float("PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 0);
    // The sizing divides by it.
    VertExag = exag > 0 ? exag : 1;
    Exag_Edit->setText(QString::number(VertExag, 'f', 2));
    // The view: the diagram's bounds, the boreholes' elevations, a small margin.
    if (S.Zb2D) {
        xy_type lo{0, 0}, hi{0, 0};
        double w = 0, h = 0;
        Bounds_Size(*S.Zb2D, lo, hi, w, h);
        Header_Rect.X_Min = lo.X;
        Header_Rect.Y_Min = lo.Y;
        Header_Rect.X_Max = hi.X;
        Header_Rect.Y_Max = hi.Y;
    }
    const int alignment = Read_Opt_Int("PICK_CONTACTS", "VERTICAL_ALIGNMENT", 0);
    const bool snip = Snipping(alignment);
    if (alignment == 0 && !S.Wells.empty()) {
        if (snip) {
            Header_Rect.Y_Min = Read_Opt_Float("SNIP", "BASE_ELEVATION", 0);
            Header_Rect.Y_Max = Read_Opt_Float("SNIP", "TOP_ELEVATION", 0);
        } else {
            double lo = 1e300, hi = -1e300;
            for (const TWell& w : S.Wells) {
                lo = std::min({lo, w.kb, w.kb - std::max(w.td, 0.0)});
                hi = std::max({hi, w.kb, w.kb - std::max(w.td, 0.0)});
            }
            if (hi > lo) {
                Header_Rect.Y_Min = lo - 0.05 * (hi - lo);
                Header_Rect.Y_Max = hi + 0.05 * (hi - lo);
            }
        }
    }
    if (!(Header_Rect.X_Max > Header_Rect.X_Min)) {
        for (const TWell& w : S.Wells) {
            Header_Rect.X_Min = std::min(Header_Rect.X_Min, w.x);
            Header_Rect.X_Max = std::max(Header_Rect.X_Max, w.x);
        }
    }
    const double e = std::fabs(Header_Rect.X_Max - Header_Rect.X_Min) / 200;
    Header_Rect.X_Min -= e;
    Header_Rect.X_Max += e;
    if (!snip) {
        Header_Rect.Y_Min -= e;
        Header_Rect.Y_Max += e;
    }
    X_Range = Header_Rect.X_Max - Header_Rect.X_Min;
    Y_Range = Header_Rect.Y_Max - Header_Rect.Y_Min;
    Size_View();
    Redraw();
}

int TPickerForm::Visible_Width() const { return std::max(100, Scroll->viewport()->width()); }
int TPickerForm::Visible_Height() const { return std::max(100, Scroll->viewport()->height()); }

void TPickerForm::Size_View()
{
    X_Pixels = static_cast<int>(std::lround(Visible_Width() * XZoom));
    Y_Pixels = static_cast<int>(std::lround(Visible_Height() * YZoom * VertExag));
    X_Scale = X_Range / (std::max(1, X_Pixels) / double(PPI));
    Y_Scale = Y_Range / (std::max(1, Y_Pixels) / double(PPI));
    if (Y_Scale > X_Scale / VertExag)
        X_Scale = Y_Scale * VertExag;
    else
        Y_Scale = X_Scale / VertExag;
    if (X_Range > 0 && Y_Range > 0 && X_Scale > 0 && Y_Scale > 0) {
        X_Pixels = std::max(static_cast<int>(std::lround(PPI * X_Range / X_Scale)), Visible_Width());
        Y_Pixels = std::max(static_cast<int>(std::lround(PPI * Y_Range / Y_Scale)), Visible_Height());
    }
    X_Pixels = std::clamp(X_Pixels, 1, 20000);
    Y_Pixels = std::clamp(Y_Pixels, 1, 20000);
    Image->resize(X_Pixels, Y_Pixels);
}

int TPickerForm::X_To_Pixel(double x) const { return static_cast<int>(std::lround((x - Header_Rect.X_Min) * PPI / X_Scale)); }
int TPickerForm::Y_To_Pixel(double y) const
{
    return static_cast<int>(std::lround(Y_Pixels - (y - Header_Rect.Y_Min) * PPI / Y_Scale));
}
double TPickerForm::Pixel_To_X(int px) const { return Header_Rect.X_Min + px * X_Scale / PPI; }
double TPickerForm::Pixel_To_Y(int py) const { return Header_Rect.Y_Min + (Y_Pixels - py) * Y_Scale / PPI; }

void TPickerForm::Draw_Diagram(Zb2D_Object& Diagram)
{
    if (!Diagram.VNSurface) return;
    TVNSurface& s = *Diagram.VNSurface;
    TPainterCanvas canvas(&Bitmap);
    s.SetCanvas(&canvas);
    s.CurrCanvas = &canvas;
    s.PageWidth = X_Pixels;
    s.PageHeight = Y_Pixels;
    s.SetX_Scale(X_Scale);
    s.SetY_Scale(Y_Scale);
    s.HDpi = s.VDpi = s.RealDpi = PPI;
    s.CurrView = Rectangle_Type{{{Header_Rect.X_Min, Header_Rect.Y_Min, Header_Rect.X_Min + X_Pixels * X_Scale / PPI,
                                  Header_Rect.Y_Min + Y_Pixels * Y_Scale / PPI}}};
    s.VertExag = VertExag;
    try {
        Diagram.DrawObjects(false);
    } catch (...) {
        canvas.Finish();
        s.SetCanvas(nullptr);
        s.CurrCanvas = nullptr;
        throw;
    }
    canvas.Finish();
    s.SetCanvas(nullptr);
    s.CurrCanvas = nullptr;
}

void TPickerForm::Plot_Picks(QPainter& P)
{
    const bool fill = Fill_Picks->isChecked();
    auto brush_of = [fill](TColor c) { return QBrush(Color_Of(c), fill ? Qt::SolidPattern : Qt::DiagCrossPattern); };
    const TPick_Grid& g = Picks();
    if (S.Lith) {
        for (std::size_t r = 1; r < g.size(); ++r) {
            double top = 0, base = 0;
            if (g[r].size() < 5 || !Read_Depth_Cell(g[r][2], top) || !Read_Depth_Cell(g[r][3], base)) continue;
            TColor color = 0;
            for (const TLithoType& t : S.Lith->lithotypes)
                if (t.Name == g[r][4]) color = t.Color;
            for (const TWell& w : S.Lith->Wells) {
                if (w.Name != g[r][1]) continue;
                const double y1 = Hang_From_KB ? -top : w.kb - top, y2 = Hang_From_KB ? -base : w.kb - base;
                P.setPen(Qt::NoPen);
                P.setBrush(brush_of(color));
                P.drawRect(QRect(QPoint(X_To_Pixel(w.x_left), Y_To_Pixel(y1)), QPoint(X_To_Pixel(w.x_right), Y_To_Pixel(y2))));
            }
        }
        return;
    }
    const int alignment = Read_Opt_Int("PICK_CONTACTS", "VERTICAL_ALIGNMENT", 0);
    if (Snipping(alignment)) {
        const int a = std::clamp(Y_To_Pixel(Read_Opt_Float("SNIP", "TOP_ELEVATION", 0)), 0, Y_Pixels);
        const int b = std::clamp(Y_To_Pixel(Read_Opt_Float("SNIP", "BASE_ELEVATION", 0)), 0, Y_Pixels);
        P.setClipRect(QRect(0, std::min(a, b), X_Pixels, std::abs(b - a)));
    }
    const bool edges = Edge_To_Edge->isChecked();
    const TLog_Girth girth = S.Log_Girth;
    const std::vector<TWell>& wells = S.Strat->Wells;
    for (int i = 0; i < S.Strat->Formations.Count(); ++i) {
        const TColor color = S.Strat->Formations[i].Pattern.Background;
        for (std::size_t j = 1; j < wells.size() && j + 1 < g.size(); ++j) {
            const TWell &L = wells[j - 1], &R = wells[j];
            const auto& lr = g[j];
            const auto& rr = g[j + 1];
            const std::size_t tc = 2 * i + 1, bc = 2 * i + 2;
            if (bc >= lr.size() || bc >= rr.size()) continue;
            double lt = 0, lb = 0, rt = 0, rb = 0;
            const bool has_lt = Read_Depth_Cell(lr[tc], lt), has_lb = Read_Depth_Cell(lr[bc], lb);
            const bool has_rt = Read_Depth_Cell(rr[tc], rt), has_rb = Read_Depth_Cell(rr[bc], rb);
            auto py = [&](const TWell& w, double d) { return Y_To_Pixel(w.kb - d); };
            const int lx = X_To_Pixel(L.x), rx = X_To_Pixel(R.x);
            const int ll = X_To_Pixel(L.x + girth.X_Min), lrr = X_To_Pixel(L.x + girth.X_Max);
            const int rl = X_To_Pixel(R.x + girth.X_Min), rrr = X_To_Pixel(R.x + girth.X_Max);
            if (has_lt && has_lb && has_rt && has_rb) {
                P.setPen(Qt::NoPen);
                P.setBrush(brush_of(color));
                QPolygon band;
                if (edges)
                    band << QPoint(ll, py(L, lb)) << QPoint(ll, py(L, lt)) << QPoint(lrr, py(L, lt)) << QPoint(rl, py(R, rt))
                         << QPoint(rrr, py(R, rt)) << QPoint(rrr, py(R, rb)) << QPoint(rl, py(R, rb)) << QPoint(lrr, py(L, lb));
                else
                    band << QPoint(lx, py(L, lb)) << QPoint(lx, py(L, lt)) << QPoint(rx, py(R, rt)) << QPoint(rx, py(R, rb));
                P.drawPolygon(band);
            }
            auto contact = [&](double ld, double rd, int width) {
                P.setPen(QPen(Color_Of(color), width));
                if (edges) {
                    P.drawLine(ll, py(L, ld), lrr, py(L, ld));
                    P.drawLine(lrr, py(L, ld), rl, py(R, rd));
                    P.drawLine(rl, py(R, rd), rrr, py(R, rd));
                } else {
                    P.drawLine(lx, py(L, ld), rx, py(R, rd));
                }
            };
            if (has_lt && has_rt) contact(lt, rt, 3);
            if (has_lb && has_rb) contact(lb, rb, 1);
            P.setPen(QPen(Qt::black, 1));
            P.setBrush(Qt::NoBrush);
        }
    }
    P.setClipping(false);
}

void TPickerForm::Redraw()
{
    if (X_Pixels <= 0 || Y_Pixels <= 0) return;
    Bitmap = QImage(X_Pixels, Y_Pixels, QImage::Format_RGB32);
    Bitmap.fill(Qt::white);
    if (S.Include_Background && S.Background && Background_Box->isChecked()) Draw_Diagram(*S.Background);
    {
        QPainter p(&Bitmap);
        Plot_Picks(p);
    }
    if (S.Zb2D) Draw_Diagram(*S.Zb2D);
    // A drag survives the redraws a change of layout brings.
    if (CurrentMode == 3)
        Show_Rubber_Band();
    else
        Image->setPixmap(QPixmap::fromImage(Bitmap));
    Paint_Title();
}

void TPickerForm::Zoom_To(const QRect& Rect)
{
    if (Rect.width() <= 0 || Rect.height() <= 0) return;
    const QPoint centre = Rect.center();
    const double old_w = X_Pixels, old_h = Y_Pixels;
    XZoom = YZoom = std::min(Visible_Width() / double(Rect.width()), Visible_Height() / double(Rect.height()));
    {
        const QSignalBlocker quiet(Zoom_List);
        Zoom_List->setCurrentText(QString("%1%").arg(std::lround(XZoom * 100)));
    }
    Size_View();
    Redraw();
    Scroll->ensureVisible(static_cast<int>(centre.x() * X_Pixels / std::max(1.0, old_w)),
                          static_cast<int>(centre.y() * Y_Pixels / std::max(1.0, old_h)), Visible_Width() / 2,
                          Visible_Height() / 2);
}

void TPickerForm::Show_Rubber_Band()
{
    // A deep copy: a pixmap made from the image may paint into the image's own pixels.
    QImage shown = Bitmap.copy();
    {
        QPainter p(&shown);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // The outline covers the pixels of both corners.
        const QRect r = ZoomRect.normalized();
        p.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
    }
    Image->setPixmap(QPixmap::fromImage(shown));
}

void TPickerForm::Paint_Title()
{
    // The names of the boreholes over their columns: the first left-aligned, the last right-aligned.
    QFont font("Arial", 10);
    const int height = QFontMetrics(font).height() * 3 / 2;
    QPixmap strip(std::max(1, Scroll->viewport()->width()), std::max(1, height));
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setFont(font);
    p.setPen(QColor(0, 0, 128));
    const int scroll = Scroll->horizontalScrollBar()->value();
    for (std::size_t i = 0; i < S.Wells.size(); ++i) {
        const QString name = QString::fromStdString(S.Wells[i].Name);
        const int x = X_To_Pixel(S.Wells[i].x) - scroll;
        const int w = p.fontMetrics().horizontalAdvance(name);
        const int left = i == 0 ? x : i + 1 == S.Wells.size() ? x - w : x - w / 2;
        p.drawText(QRect(left, 0, w, height), Qt::AlignVCenter, name);
    }
    p.end();
    Title_Strip->setPixmap(strip);
}

void TPickerForm::Pick_At(int Px, int Py)
{
    if (S.Wells.empty()) return;
    const double x = Pixel_To_X(Px), y = Pixel_To_Y(Py);
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < S.Wells.size(); ++i)
        if (std::fabs(x - S.Wells[i].x) < std::fabs(x - S.Wells[nearest].x)) nearest = i;
    const TWell& w = S.Wells[nearest];
    double depth = Hang_From_KB ? (y > 0 ? 0 : -y) : w.kb - y;
    Legend_To_Kind();
    const int decimals = std::max(0, Text_To_Int_Def(Decimals->text().toStdString(), 0));
    if (S.Strat) {
        S.Strat->Decimals = decimals;
        depth = S.Strat->FindClosestLith(Lith_Snap->isVisible() && Lith_Snap->isChecked(), w.x, depth);
        S.Strat->ProcessPick(static_cast<int>(nearest), depth);
    } else {
        S.Lith->Decimals = decimals;
        S.Lith->ProcessPick(static_cast<int>(nearest), depth);
        Status->setText(QString::fromStdString(S.Lith->Status));
    }
    Grid_From_Picks();
    Redraw();
    // The marker: its right edge on the borehole's axis, its middle at the pick.
    if (!Arrow.isNull()) {
        QPainter p(&Bitmap);
        const int right = X_To_Pixel(w.x), middle = Y_To_Pixel(Hang_From_KB ? -depth : w.kb - depth);
        p.drawImage(right - Arrow.width(), middle - Arrow.height() / 2, Arrow);
    }
    Image->setPixmap(QPixmap::fromImage(Bitmap));
    Modified = true;
}

bool TPickerForm::Apply_Exaggeration(const std::string& Text)
{
    double v = 0;
    if (!Try_Text_To_Float(Text, v) || !(v > 0)) {
        Exag_Edit->setText(QString::number(VertExag, 'f', 2));
        return false;
    }
    VertExag = v;
    Size_View();
    Redraw();
    return true;
}

TGrid_Selection TPickerForm::Selection() const
{
    const QList<QTableWidgetSelectionRange> ranges = Grid->selectedRanges();
    if (ranges.isEmpty()) {
        const int r = std::max(0, Grid->currentRow()) + 1, c = std::max(1, Grid->currentColumn());
        return {c, r, c, r};
    }
    const QTableWidgetSelectionRange& s = ranges.first();
    return {std::max(1, s.leftColumn()), s.topRow() + 1, std::max(1, s.rightColumn()), s.bottomRow() + 1};
}

void TPickerForm::Select_All_Data()
{
    Grid->clearSelection();
    if (Grid->rowCount() > 0 && Grid->columnCount() > 1)
        Grid->setRangeSelected(QTableWidgetSelectionRange(0, 1, Grid->rowCount() - 1, Grid->columnCount() - 1), true);
}

void TPickerForm::Copy_Selection()
{
    Picks_From_Grid();
    QApplication::clipboard()->setText(QString::fromStdString(Copy_Cells(Picks(), Selection())));
}

void TPickerForm::Cut_Selection()
{
    Copy_Selection();
    Clear_Cells(Picks(), Selection());
    if (S.Lith) Renumber_Rows(Picks(), true);
    Grid_From_Picks();
    Modified = true;
    Redraw();
}

void TPickerForm::Paste_Clipboard()
{
    const std::string text = QApplication::clipboard()->text().toStdString();
    if (text.empty()) return;
    Picks_From_Grid();
    std::string message;
    if (!Paste_Text(Picks(), Selection(), text, message)) Devavu_Error(message, 0);
    Grid_From_Picks();
    Modified = true;
    Redraw();
}

void TPickerForm::Delete_Selection()
{
    Picks_From_Grid();
    Clear_Cells(Picks(), Selection());
    Grid_From_Picks();
    Modified = true;
    Redraw();
}

void TPickerForm::Insert_Rows_Asked()
{
    if (!S.Lith) return;
    TGrid_Shape shape;
    shape.Row_Count = Grid->rowCount() + 1;
    shape.Total_Columns = Grid->columnCount() - 1;
    shape.Row = shape.Sel_Top = shape.Sel_Bottom = std::max(0, Grid->currentRow()) + 1;
    int position = shape.Row, count = 1;
    if (!Ask_Rows_To_Insert(shape, position, count)) return;
    Picks_From_Grid();
    Insert_Grid_Rows(Picks(), position, count);
    Grid_From_Picks();
    Modified = true;
}

void TPickerForm::Delete_Rows_Asked()
{
    if (!S.Lith) return;
    TGrid_Shape shape;
    shape.Row_Count = Grid->rowCount() + 1;
    shape.Total_Columns = Grid->columnCount() - 1;
    const TGrid_Selection s = Selection();
    shape.Sel_Top = s.Top;
    shape.Sel_Bottom = s.Bottom;
    int first = s.Top, last = s.Bottom;
    if (!Ask_Rows_To_Delete(shape, "Delete Rows", first, last)) return;
    Picks_From_Grid();
    Delete_Grid_Rows(Picks(), first, last);
    if (Picks().size() < 2) Picks().push_back(std::vector<std::string>(Picks()[0].size()));
    Grid_From_Picks();
    Modified = true;
    Redraw();
}

void TPickerForm::Change_Column_Widths(int By)
{
    QHeaderView* h = Grid->horizontalHeader();
    h->setDefaultSectionSize(std::max(10, h->defaultSectionSize() + By));
    for (int c = 0; c < Grid->columnCount(); ++c) Grid->setColumnWidth(c, h->defaultSectionSize());
}

void TPickerForm::AdjustContactsClick()
{
    if (!S.Strat) return;
    S.Strat->AdjustContacts();
    Grid_From_Picks();
    Redraw();
}

bool TPickerForm::FormCloseQuery()
{
    if (!Modified) return true;
    Picks_From_Grid();
    if (S.Strat) {
        const TCloseType answer = Ask_Close_Options(true);
        if (answer == vnctCancel) return false;
        S.Strat->SavePicks(answer);
        return true;
    }
    const TModalResult r = Message_Dlg("Copy/overwrite changes to main database?", mtConfirmation, mbYesNoCancel);
    if (r == mrCancel || r == mrNone) return false;
    if (r == mrYes) S.Lith->SavePicks(vnctSave);
    return true;
}

void TPickerForm::SaveButtonClick()
{
    if (Message_Dlg("Copy/overwrite changes to main database?", mtConfirmation, mbYesNoCancel) != mrYes) return;
    Picks_From_Grid();
    if (S.Strat)
        S.Strat->SavePicks(vnctSave);
    else
        S.Lith->SavePicks(vnctSave);
    Modified = false;
    if (dmf) dmf->OpenDataBase();
    Standby_Close();
}

void TPickerForm::StratigraphyButtonClick()
{
    if (!S.Strat) return;
    if (Modified) {
        const TCloseType answer = Ask_Close_Options(false);
        if (answer == vnctCancel) return;
        Picks_From_Grid();
        S.Strat->SavePicks(answer);
        // Saved or discarded, the grid is read again from the database below.
        Modified = false;
    }
    std::string name;
    Run_Edit_Layer_Type_Table(S.Layer, name);
    S.Strat->Load_Units();
    S.Strat->Load_Boreholes(S.Wells);
    FormShow();
}

void TPickerForm::done(int Result)
{
    bool may_close = true;
    try {
        may_close = FormCloseQuery();
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        may_close = false;
    }
    if (!may_close) return;
    if (Lith_Snap->isVisible()) Write_Opt_Bool(nullptr, "PICK_CONTACTS", "LITH_SNAP", Lith_Snap->isChecked());
    Write_Opt_Bool(nullptr, "PICK_CONTACTS", "FILL_PICKS", Fill_Picks->isChecked());
    QDialog::done(Result);
}

void TPickerForm::keyPressEvent(QKeyEvent* Event)
{
    // Keys the grid does not take: Enter applies the exaggeration or the zoom, keypad plus and
    // minus zoom in and out.
    const bool keypad = Event->modifiers() & Qt::KeypadModifier;
    if (keypad && Event->key() == Qt::Key_Plus) {
        Zoom_List->setCurrentText("+ (1.5X)");
        return;
    }
    if (keypad && Event->key() == Qt::Key_Minus) {
        Zoom_List->setCurrentText("- (0.75)");
        return;
    }
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        if (Exag_Edit->hasFocus()) Apply_Exaggeration(Exag_Edit->text().toStdString());
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TPickerForm::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    // The image follows the visible area.
    Size_View();
    Redraw();
}

bool TPickerForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Grid && Event->type() == QEvent::KeyPress) {
        Modified = true;
        const auto* k = static_cast<QKeyEvent*>(Event);
        if (k->key() == Qt::Key_Down && Grid->currentRow() == Grid->rowCount() - 1) {
            Picks_From_Grid();
            Picks().push_back(std::vector<std::string>(Picks()[0].size()));
            Picks().back()[0] = std::to_string(Picks().size() - 1);
            Grid_From_Picks();
            Grid->setCurrentCell(Grid->rowCount() - 1, std::max(1, Grid->currentColumn()));
            return true;
        }
    }
    if (Watched == Image && Event->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(Event);
        const QPoint at = m->position().toPoint();
        if (m->button() == Qt::LeftButton && CurrentMode == 2) {
            ZoomRect = QRect(at, at);
            CurrentMode = 3;
            Show_Rubber_Band();
        } else if (m->button() == Qt::LeftButton && CurrentMode == 1) {
            Pick_At(at.x(), at.y());
        }
        return true;
    }
    if (Watched == Image && Event->type() == QEvent::MouseButtonRelease && CurrentMode == 3) {
        ZoomRect.setBottomRight(static_cast<QMouseEvent*>(Event)->position().toPoint());
        // The band goes; the picture is the bare image again.
        Image->setPixmap(QPixmap::fromImage(Bitmap));
        CurrentMode = 1;
        Zoom_Button->setChecked(false);
        Image->setCursor(Qt::CrossCursor);
        // A click without a drag has no extent and zooms nowhere.
        const QPoint a = ZoomRect.topLeft(), b = ZoomRect.bottomRight();
        if (a.x() != b.x() && a.y() != b.y())
            Zoom_To(QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
        return true;
    }
    if (Watched == Image && Event->type() == QEvent::MouseMove) {
        const auto* m = static_cast<QMouseEvent*>(Event);
        if (CurrentMode == 3) {
            ZoomRect.setBottomRight(m->position().toPoint());
            Show_Rubber_Band();
        }
        const double y = Pixel_To_Y(m->position().toPoint().y());
        Status->setText(QString::fromStdString(Caption_Prefix + Float_To_Fixed_Text(Hang_From_KB ? -y : y, 2, User_Format)));
    }
    return QDialog::eventFilter(Watched, Event);
}

void Install_Picker_Window()
{
    Set_Picker_Window([](TPicker_Session& Session) {
        TPickerForm form(QApplication::activeWindow() ? QApplication::activeWindow() : Main_Window(), Session);
        form.setWindowState(Qt::WindowMaximized);
        return form.exec() == QDialog::Accepted;
    });
}
