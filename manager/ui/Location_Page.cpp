/*
 * Builds the Location page of a borehole manager frame and keeps it in step with the current
 * location record. Registered operations reach the page through TLocation_Page::Of, which creates
 * it on first use and leaves its ownership to a child of the frame's widget. Collar edits are tied
 * to their fields by TDb_Field_Link, while the other-coordinates frame is loaded and saved as a
 * whole. A dataset observer drives both directions: record changes reload the coordinates and
 * symbol buttons, and a pending post writes touched coordinates back. The flags fSettingCoordCtrls
 * and fCoordsTouched separate filling the controls from user input, so loading a record doesn't
 * put it into edit mode.
 */
#include "manager/ui/Location_Page.h"

#include "manager/ui/BM.h"
#include "manager/ui/BM_Commands.h"
#include "manager/BM_Registry.h"
#include "manager/ui/Db_Field_Link.h"
#include "manager/ui/DefaultProjectionValues.h"
#include "manager/ui/OtherCoords.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "commands/ui/Help_Menus.h"
#include "core/CoordServices.h"
#include "core/Int_Rect.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Field.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "symbols/SymbolFile.h"
#include "symbols/Table_Paths.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <charconv>

namespace {

QLabel* Unit_Label(QWidget* Parent, const char* Name)
{
    auto* l = new QLabel(Parent);
    l->setObjectName(Name);
    return l;
}

QLineEdit* Collar_Edit(QWidget* Parent, const char* Name)
{
    auto* e = new QLineEdit(Parent);
    e->setObjectName(Name);
    return e;
}

// The caption label is made without a parent; the layout hands it to the widget that owns Grid, so
// Grid must already be installed on a widget or the label has no owner.
void Add_Row(QGridLayout* Grid, int Row, const char* Caption, QLineEdit* Edit, QLabel* Unit)
{
    Grid->addWidget(new QLabel(Caption), Row, 0, Qt::AlignRight);
    Grid->addWidget(Edit, Row, 1);
    Grid->addWidget(Unit, Row, 2);
}

// A square button of Size pixels whose glyph is Glyph_Margin smaller; it grows where the
// style's frame around the glyph needs more room.
QToolButton* Symbol_Box(QWidget* Parent, const char* Name, const char* Hint, int Size, int Glyph_Margin)
{
    auto* b = new QToolButton(Parent);
    b->setObjectName(Name);
    b->setToolTip(Hint);
    // The icon size has to be set before sizeHint is read, because the hint is computed from it.
    // With Size 40 and Glyph_Margin 8 the glyph is 32 pixels and the button at least 40 by 40.
    b->setIconSize(QSize(Size - Glyph_Margin, Size - Glyph_Margin));
    b->setFixedSize(b->sizeHint().expandedTo(QSize(Size, Size)));
    return b;
}

// The frame owns the page object through a child so that it goes with the frame.
class TLocation_Page_Holder : public QObject {
public:
    TLocation_Page_Holder(QObject* Parent, TLocation_Page* Page) : QObject(Parent), page(Page)
    {
        // TLocation_Page::Of searches for exactly this name; changing it in one place only would
        // make each call to Of build another page.
        setObjectName("Location_Page_Holder");
    }
    ~TLocation_Page_Holder() override { delete page; }
    TLocation_Page* page;
};

// True for the local, state plane and UTM systems in feet; other values, metric or not, count as
// not feet.
bool Feet_XY(TVN_Units u) { return u == XY_LCS_Feet || u == XY_SPC_Feet || u == XY_UTM_Feet; }

// Guards calls to Edit, so that a record already being edited or inserted is not put into edit
// mode again.
bool Editing(const TDataSet& D) { return D.State() == dsEdit || D.State() == dsInsert; }

// Kinds of link: plain text, vertical and horizontal collar numbers.
enum { lkText, lkVertical, lkHorizontal };

// The collar fields whose change makes the stored downhole positions out of date.
bool Marks_XYZ(const std::string& Field)
{
    // These are database field names, not widget names: the edit is called Collar_Elevation but
    // its field is CollarElevation. Letter case is ignored.
    for (const char* f : {"Easting", "Northing", "Elevation", "CollarElevation", "TotalDepth"})
        if (SameTextNoCase(Field, f)) return true;
    return false;
}

// Escape typed anywhere in the other-coordinates frame.
class TEscape_Filter : public QObject {
public:
    // The filter is installed on the other-coordinates frame itself, so it sees keys typed there
    // and keys that child controls ignore and pass up to their parent.
    TEscape_Filter(QObject* Parent, std::function<void()> Escape) : QObject(Parent), fEscape(std::move(Escape)) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // The event type is tested first because the cast to QKeyEvent is valid only for key
        // events.
        if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape) {
            fEscape();
            // Returning true consumes the key, so Escape does not travel on to a parent widget
            // after the edits have been cancelled.
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> fEscape;
};

}  // namespace

// The page follows the record itself: the frame leaves the Location page out of its own refresh.
class TLocation_Record_Watch : public TDataSetObserver {
public:
    // Holds the page by reference, so the page must outlive it; the page's destructor removes it
    // from the dataset and then deletes it.
    explicit TLocation_Record_Watch(TLocation_Page& Page) : fPage(Page) {}
    void DataSetEvent(TDataSet&, TDataEvent Event, const TField* Field) override
    {
        if (Event == deDestroying) {
            // Once the dataset is gone the pointer must be cleared: the methods that use the
            // record test it first, and the page's destructor then skips RemoveObserver and the
            // module's callbacks.
            fPage.fRecord = nullptr;
            return;
        }
        if (Event == deCheckBrowseMode) {
            // The dataset is about to leave its edit state, so this is the moment to move the
            // coordinates from the frame into the record.
            fPage.dsBoreDataUpdateData();
            return;
        }
        // A record change that names a field concerns that single field and is ignored; reloading
        // there would overwrite coordinates still being typed. Without a field the whole record
        // has changed.
        if ((Event == deRecordChange && !Field) || Event == deDataSetChange || Event == deActiveChange)
            fPage.Record_Changed();
    }

private:
    TLocation_Page& fPage;
};

// Pairs unit captions with decimals separately for the vertical and horizontal values. XYUnits is
// 0 for feet and anything else for meters. Linear_Meters with XYUnits 0, FeetDecimals 2 and
// MeterDecimals 3 gives "meters" with 3 vertically and "feet" with 2 horizontally. A ZUnits value
// that is neither feet nor meters uses the meter decimals and leaves Vertical_Unit at its initial
// value.
TCollar_Units Collar_Units_For(TVN_Units ZUnits, int XYUnits, int FeetDecimals, int MeterDecimals)
{
    TCollar_Units u;
    if (ZUnits == Linear_Feet) {
        u.Vertical_Unit = "feet";
        u.Vertical_Decimals = FeetDecimals;
    } else {
        if (ZUnits == Linear_Meters) u.Vertical_Unit = "meters";
        u.Vertical_Decimals = MeterDecimals;
    }
    u.Horizontal_Unit = XYUnits == 0 ? "feet" : "meters";
    u.Horizontal_Decimals = XYUnits == 0 ? FeetDecimals : MeterDecimals;
    return u;
}

std::string GE_Symbol_File_Name(bool IsNull, int GEIcon)
{
    char name[32];
    // The precision pads the number with zeros to four digits: 12 gives "0012.bmp". Null, zero and
    // negative values fall back to "0001.bmp". Larger numbers are not cut, and the longest int
    // still fits the buffer.
    std::snprintf(name, sizeof name, "%.4d.bmp", IsNull || GEIcon <= 0 ? 1 : GEIcon);
    return name;
}

// The reverse of GE_Symbol_File_Name, with Index as the fallback. It returns false, leaving GEIcon
// untouched, only when the name has no dot.
bool GE_Icon_Of_File(const std::string& FileName, int Index, int& GEIcon)
{
    const std::size_t dot = FileName.find('.');
    if (dot == std::string::npos) return false;
    int n = 0;
    const char* first = FileName.data();
    const auto [end, ec] = std::from_chars(first, first + dot, n);
    // The whole part before the first dot must be a number that fits an int. "0012.bmp" gives 12,
    // while "tree.bmp", "12a.bmp" and ".bmp" give Index.
    GEIcon = ec == std::errc() && end == first + dot && dot > 0 ? n : Index;
    return true;
}

// Integer columns get half of Easting's width by whole division, so 121 gives 60, and Float
// columns get all of it. For other types a ColumnWidth of 50 gives 400 and one of 51 gives 0, so a
// caller must be ready for 0.
int Optional_Edit_Width(const std::string& ColType, int ColumnWidth, int EastingWidth)
{
    if (SameTextNoCase(ColType, "Integer")) return EastingWidth / 2;
    if (SameTextNoCase(ColType, "Float")) return EastingWidth;
    return ColumnWidth < 51 ? 400 : 0;
}

// The limit is the same 51 as for edits: a ColumnWidth of 50 gives 400, one of 120 gives 480.
int Optional_List_Width(int ColumnWidth) { return ColumnWidth < 51 ? 400 : 4 * ColumnWidth; }

// Returns the page belonging to Frame, building it on the first call. The reference is valid as
// long as the Location_Page widget lives. The holder exists only after the page's constructor has
// returned, so code run from that constructor must call the page's methods directly; going through
// here would build a second page.
TLocation_Page& TLocation_Page::Of(TBM& Frame)
{
    // Found by name: the holder has no meta-object of its own for a typed search.
    QObject* o = Frame.Location_Page->findChild<QObject*>("Location_Page_Holder", Qt::FindDirectChildrenOnly);
    if (auto* h = dynamic_cast<TLocation_Page_Holder*>(o)) return *h->page;
    auto* page = new TLocation_Page(Frame);
    new TLocation_Page_Holder(Frame.Location_Page, page);
    return *page;
}

// Works in a fixed order: first the widgets, then the links to the data module, then the observer
// and callbacks, and last the first load. The links need their edits, and the load needs PC2 and
// OtherCoords.
TLocation_Page::TLocation_Page(TBM& Frame) : fFrame(Frame)
{
    QWidget* root = Frame.Location_Page;
    auto* outer = new QVBoxLayout(root);

    Location_Panel = new QWidget(root);
    Location_Panel->setObjectName("Location_Panel");
    Location_Panel->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal is emitted only under the CustomContextMenu policy set above. Passing the panel
    // as context ends the connection with the panel, and the menu is optional, hence the null
    // test.
    QObject::connect(Location_Panel, &QWidget::customContextMenuRequested, Location_Panel, [this](const QPoint& At) {
        if (fFrame.pmLocationOptions) fFrame.pmLocationOptions->popup(Location_Panel->mapToGlobal(At));
    });
    auto* top = new QGridLayout(Location_Panel);
    lblNeedsXYZCalc = new QLabel("XYZ Not Calculated", Location_Panel);
    lblNeedsXYZCalc->setObjectName("lblNeedsXYZCalc");
    lblNeedsXYZCalc->hide();
    auto* nameGroup = new QGroupBox("Borehole Name*", Location_Panel);
    nameGroup->setObjectName("Borehole_Name_Group");
    Borehole_Name = Collar_Edit(nameGroup, "Borehole_Name");
    (new QVBoxLayout(nameGroup))->addWidget(Borehole_Name);
    auto* symbolGroup = new QGroupBox("Symbol", Location_Panel);
    symbolGroup->setObjectName("Borehole_Symbol_Group");
    auto* sg = new QHBoxLayout(symbolGroup);
    Symbol_Button = Symbol_Box(symbolGroup, "Symbol_Button", "Edit Symbol", 40, 8);
    GE_Symbol_Button = Symbol_Box(symbolGroup, "GE_Symbol_Button", "Edit Raster Symbol", 40, 6);
    sg->addWidget(new QLabel("Vector:", symbolGroup));
    sg->addWidget(Symbol_Button);
    sg->addWidget(new QLabel("Raster:", symbolGroup));
    sg->addWidget(GE_Symbol_Button);
    QObject::connect(Symbol_Button, &QToolButton::clicked, Symbol_Button, [this] { Symbol_ButtonClick(); });
    QObject::connect(GE_Symbol_Button, &QToolButton::clicked, GE_Symbol_Button, [this] { GE_Symbol_ButtonClick(); });
    Location_Help = new QToolButton(Location_Panel);
    Location_Help->setObjectName("Location_Help");
    Location_Help->setText("Help");
    Location_Help->setToolTip("Borehole-location help.");
    Location_Help->setPopupMode(QToolButton::InstantPopup);
    // The help menu is built on the first click only. From then on the InstantPopup mode opens the
    // attached menu by itself and this handler returns at once.
    QObject::connect(Location_Help, &QToolButton::clicked, Location_Help, [this] {
        if (Location_Help->menu()) return;
        Build_Help_Popup(Location_Help, {"Overview", "data_bh_loc.htm", "Adding Additional Fields (Video)",
                                         "VT_Adding Location Fields.mp4"});
        // showMenu does not return until the menu closes, so it is queued to let the click finish
        // first.
        QMetaObject::invokeMethod(Location_Help, &QToolButton::showMenu, Qt::QueuedConnection);
    });
    top->addWidget(lblNeedsXYZCalc, 0, 0);
    top->addWidget(nameGroup, 1, 0);
    top->addWidget(symbolGroup, 1, 1);
    top->addWidget(Location_Help, 1, 2, Qt::AlignTop);
    outer->addWidget(Location_Panel);

    PC2 = new QTabWidget(root);
    PC2->setObjectName("PC2");
    outer->addWidget(PC2, 1);

    auto* collar = new QWidget(PC2);
    collar->setObjectName("Collar_Coordinates_Page");
    auto* collarLayout = new QVBoxLayout(collar);
    collarLayout->addWidget(new QLabel("* Required fields.", collar));
    auto* split = new QSplitter(Qt::Vertical, collar);
    auto* horizontal = new QGroupBox("Horizontal", split);
    horizontal->setObjectName("Horizontal_Group");
    auto* hg = new QGridLayout(horizontal);
    Easting = Collar_Edit(horizontal, "Easting");
    Northing = Collar_Edit(horizontal, "Northing");
    Easting_Unit = Unit_Label(horizontal, "Easting_Unit");
    Northing_Unit = Unit_Label(horizontal, "Northing_Unit");
    Add_Row(hg, 0, "Easting*", Easting, Easting_Unit);
    Add_Row(hg, 1, "Northing*", Northing, Northing_Unit);
    auto* vertical = new QGroupBox("Vertical: ", split);
    vertical->setObjectName("Vertical_Group");
    auto* vg = new QGridLayout(vertical);
    Elevation = Collar_Edit(vertical, "Elevation");
    Collar_Elevation = Collar_Edit(vertical, "Collar_Elevation");
    Total_Depth = Collar_Edit(vertical, "Total_Depth");
    Elevation_Unit = Unit_Label(vertical, "Elevation_Unit");
    Collar_Elevation_Unit = Unit_Label(vertical, "Collar_Elevation_Unit");
    Total_Depth_Unit = Unit_Label(vertical, "Total_Depth_Unit");
    Add_Row(vg, 0, "Z (Elevation)*", Elevation, Elevation_Unit);
    Add_Row(vg, 1, "Collar Elevation", Collar_Elevation, Collar_Elevation_Unit);
    Add_Row(vg, 2, "Total Depth*", Total_Depth, Total_Depth_Unit);
    collarLayout->addWidget(split, 1);
    PC2->addTab(collar, "Collar Coordinates");

    auto* comments = new QWidget(PC2);
    comments->setObjectName("Comments_Page");
    comments->setProperty("Help_Context", 341);
    Comments = new QPlainTextEdit(comments);
    Comments->setObjectName("Comments");
    Comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(comments))->addWidget(Comments);
    PC2->addTab(comments, "Comments");

    auto* other = new QWidget(PC2);
    other->setObjectName("Other_Coordinates_Page");
    other->setProperty("Help_Context", 342);
    auto* otherLayout = new QVBoxLayout(other);
    btnEntryDefaults = new QPushButton("Coordinate Entry Defaults ...", other);
    btnEntryDefaults->setObjectName("btnEntryDefaults");
    btnEntryDefaults->setToolTip(
        "Set default PLSS, State Plane, UTM, and other coordinate values used when entering a new borehole.");
    QObject::connect(btnEntryDefaults, &QPushButton::clicked, btnEntryDefaults, [this] { btnEntryDefaultsClick(); });
    otherLayout->addWidget(btnEntryDefaults, 0, Qt::AlignLeft);
    auto* scroll = new QScrollArea(other);
    scroll->setObjectName("Other_Coords_ScrollBox");
    scroll->setWidgetResizable(true);
    OtherCoords = new TfrOtherCoords(scroll);
    OtherCoords->setObjectName("OtherCoords");
    // Reports changes in the coordinate frame to BMCoordChange, which ignores those caused by
    // loading.
    OtherCoords->SetCoordChange([this](QObject*) { BMCoordChange(); });
    scroll->setWidget(OtherCoords);
    otherLayout->addWidget(scroll, 1);
    PC2->addTab(other, "Other Coordinate Projections");

    auto* base = new QWidget(root);
    base->setObjectName("Location_Base_Panel");
    auto* baseRow = new QHBoxLayout(base);
    Optional_Fields_Button = new QPushButton("Optional Fields", base);
    Optional_Fields_Button->setObjectName("Optional_Fields_Button");
    Optional_Fields_Button->setToolTip("Manage optional location fields.");
    QObject::connect(Optional_Fields_Button, &QPushButton::clicked, Optional_Fields_Button, [this] {
        // An exception must not leave a slot called by Qt, so failures of the operation end in a
        // message box.
        try {
            Run_BM_Operation(BM_Operation::Choose_Optional_Fields, fFrame);
        } catch (const std::exception& e) {
            Message_Dlg(e.what(), mtError, {mbOK});
        }
    });
    Google_Earth_Button = new QPushButton("Show Location in Google Earth", base);
    Google_Earth_Button->setObjectName("Google_Earth_Button");
    Google_Earth_Button->setToolTip("Show this borehole location in Google Maps");
    QObject::connect(Google_Earth_Button, &QPushButton::clicked, Google_Earth_Button, [this] {
        try {
            BM_Google_Earth_ButtonClick(fFrame);
        } catch (const std::exception& e) {
            Message_Dlg(e.what(), mtError, {mbOK});
        }
    });
    baseRow->addWidget(Optional_Fields_Button);
    baseRow->addStretch(1);
    baseRow->addWidget(Google_Earth_Button);
    outer->addWidget(base);

    // Without the data module the page is still built, but its edits are not linked to any field
    // and nothing observes the record.
    if (dmf) {
        // The name comes from qLocNames, unlike the other fields, so editing it does not go
        // through the XYZ check that Link adds for qLocData.
        Link(Borehole_Name, dmf->qLocNames, "Name", lkText);
        Link(Easting, dmf->qLocData, "Easting", lkHorizontal);
        Link(Northing, dmf->qLocData, "Northing", lkHorizontal);
        Link(Elevation, dmf->qLocData, "Elevation", lkVertical);
        Link(Collar_Elevation, dmf->qLocData, "CollarElevation", lkVertical);
        Link(Total_Depth, dmf->qLocData, "TotalDepth", lkVertical);
        Link(Comments, dmf->qLocData, "Comments", lkText);
        fRecordWatch = new TLocation_Record_Watch(*this);
        fRecord = &dmf->qLocData;
        fRecord->AddObserver(fRecordWatch);
        // These callbacks capture this page, and the destructor has to reset them before the
        // module can call a page that no longer exists.
        dmf->OnCalcUpdate = [this](Tdmf&) { UpdateNeedXYZCalc(); };
        // A second way to save the coordinates besides the observer, taken just before an inserted
        // record is posted.
        dmf->OnLocDataBeforeInsertPost = [this](Tdmf&) { dsBoreDataUpdateData(); };
        // Schema changes of the module (downhole XYZ columns, imports) rebuild the pages.
        dmf->Hooks.AddOptionalFields = [this] {
            // A failed rebuild is logged and does not interrupt the schema change that called the
            // hook.
            try {
                AddOptionalFields();
            } catch (const std::exception& e) {
                Current_Logger->Add(std::string("Error: ") + e.what());
            }
        };
    }
    OtherCoords->installEventFilter(new TEscape_Filter(OtherCoords, [this] { DbEdtKeyPress(); }));
    // The dataset may already stand on a record for which no event will come, so the first load is
    // started by hand.
    Record_Changed();
}

TLocation_Page::~TLocation_Page()
{
    fDestroying = true;
    // Controls that outlive the page must not report their end to it.
    for (TDb_Field_Link* l : fLinks) QObject::disconnect(l, &QObject::destroyed, nullptr, nullptr);
    // fRecord is null if the dataset was destroyed first. The observer is deleted only after it
    // has been removed, so the dataset is not left with a dangling pointer.
    if (fRecord) fRecord->RemoveObserver(fRecordWatch);
    delete fRecordWatch;
    // A cleared fRecord means the dataset has already been destroyed, so the callbacks are reset
    // only while it is still there.
    if (dmf && fRecord) {
        dmf->OnCalcUpdate = nullptr;
        dmf->OnLocDataBeforeInsertPost = nullptr;
        dmf->Hooks.AddOptionalFields = nullptr;
    }
}

// Ties Control to a field and sets up its number format by Kind. Escape in any linked control
// cancels the edits of the page.
TDb_Field_Link* TLocation_Page::Link(QWidget* Control, TDataSet& DataSet, const char* Field, int Kind)
{
    auto* link = new TDb_Field_Link(Control, DataSet, Field);
    // The decimals are read through a function each time, so Set_Collar_Units can change the
    // format by updating the member and showing the links again, without relinking.
    if (Kind == lkVertical) link->Decimals = [this] { return Vertical_Decimals; };
    if (Kind == lkHorizontal) {
        link->Decimals = [this] { return Horizontal_Decimals; };
        link->Thousands = true;
    }
    link->On_Escape = [this] { DbEdtKeyPress(); };
    // The constructor makes its links before it assigns fRecord, so the comparison with qLocData
    // is what recognises the collar fields then.
    if (&DataSet == fRecord || (dmf && &DataSet == &dmf->qLocData)) {
        link->On_Changed = [this](TDb_Field_Link& L) {
            if (!Marks_XYZ(L.Field_Name()) || !L.DataSet()) return;
            TField* need = L.DataSet()->FindField("NeedXYZCalc");
            // Null already counts as needing a calculation, but is turned into an explicit true. A
            // flag that is already true is not written again.
            if (need && (need->IsNull() || !need->AsBoolean())) need->SetAsBoolean(true);
            if (dmf) dmf->CalcUpdate();
        };
    }
    // Comes after the format is set, so that the first text shown already has the right decimals
    // and separators.
    link->Show();
    // There is no context object to end this connection with the page, which is why the destructor
    // disconnects it. By the time destroyed is emitted only the QObject part of the link is left,
    // so the handler compares the pointer and does not use the link.
    QObject::connect(link, &QObject::destroyed, [this, link] { std::erase(fLinks, link); });
    fLinks.push_back(link);
    return link;
}

void TLocation_Page::Record_Changed()
{
    if (!fRecord || !fRecord->Active()) return;
    const TDataSetState s = fRecord->State();
    // A record in edit state is left alone, since reloading would discard what the user has typed.
    // An insert is accepted because its controls must start from the new record's values.
    if (s != dsBrowse && s != dsInsert) return;
    // In browse state an empty dataset has no record to load; during an insert the test is
    // skipped.
    if (s == dsBrowse && fRecord->IsEmpty()) return;
    // A failed load is logged here, so the symbol buttons below are refreshed all the same.
    try {
        Load_Coordinate_Controls(fFrame);
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
    }
    Refresh_Symbol_Buttons();
}

void TLocation_Page::Show_Record()
{
    for (TDb_Field_Link* l : fLinks) l->Show();
}

// Both decimals must be stored before Show_Record, because the links read them while formatting
// their text.
void TLocation_Page::Set_Collar_Units(const TCollar_Units& Units)
{
    const QString v = QString::fromStdString(Units.Vertical_Unit);
    const QString h = QString::fromStdString(Units.Horizontal_Unit);
    for (QLabel* l : {Elevation_Unit, Collar_Elevation_Unit, Total_Depth_Unit}) l->setText(v);
    for (QLabel* l : {Easting_Unit, Northing_Unit}) l->setText(h);
    Vertical_Decimals = Units.Vertical_Decimals;
    Horizontal_Decimals = Units.Horizontal_Decimals;
    Show_Record();
}

// Sets only the look of the label, italic and red; whether it is visible is decided in
// UpdateNeedXYZCalc and Refresh_Symbol_Buttons.
void TLocation_Page::ReSetNeedsXYZCalcLbl()
{
    QFont f = lblNeedsXYZCalc->font();
    f.setItalic(true);
    lblNeedsXYZCalc->setFont(f);
    QPalette p = lblNeedsXYZCalc->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    lblNeedsXYZCalc->setPalette(p);
}

// Null and true both show the warning, only an explicit false hides it. With no active record or
// no such field the label keeps its state.
void TLocation_Page::UpdateNeedXYZCalc()
{
    const TField* need = fRecord && fRecord->Active() ? fRecord->FindField("NeedXYZCalc") : nullptr;
    if (!need) return;
    lblNeedsXYZCalc->setVisible(need->IsNull() || need->AsBoolean());
}

void TLocation_Page::Load_Coordinate_Controls(TBM& Frame)
{
    // The frame's own change events must not start an edit while it is being filled.
    Frame.fSettingCoordCtrls = true;
    try {
        // QTabWidget moves its pages into an inner stack, so they are found only because findChild
        // searches all levels below PC2.
        if (!PC2->findChild<QWidget*>("Comments_Page")) throw EInvalidOperation("tsComments has not been built");
        if (!PC2->findChild<QWidget*>("Other_Coordinates_Page")) throw EInvalidOperation("tsOtherCoords has not been built");
        OtherCoords->LoadValues();
        // Reset only after the load has succeeded: from here the frame matches the record and
        // there is nothing to save.
        fCoordsTouched = false;
    } catch (...) {
        // The flag must be cleared on failure too, or BMCoordChange would ignore the user's input
        // from then on.
        Frame.fSettingCoordCtrls = false;
        throw;
    }
    Frame.fSettingCoordCtrls = false;
}

// The first change by the user puts the record into edit state; fCoordsTouched then allows
// dsBoreDataUpdateData to write the values.
void TLocation_Page::BMCoordChange()
{
    if (fFrame.fSettingCoordCtrls || !fRecord || !fRecord->Active()) return;
    fCoordsTouched = true;
    if (!Editing(*fRecord)) fRecord->Edit();
}

// An inserted record is saved even if untouched, as it has no stored coordinates to preserve. The
// touched flag stays set until the next load, so a second call during the same edit saves again.
void TLocation_Page::dsBoreDataUpdateData()
{
    // Values the user left alone are not written: the frame shows a blank coordinate as 0.
    if (fRecord && Editing(*fRecord) && (fCoordsTouched || fRecord->State() == dsInsert)) OtherCoords->SaveValues();
}

void TLocation_Page::DbEdtKeyPress() { fFrame.Cancel_Location_Edits(); }

// ======================================================================== symbols

void TLocation_Page::Refresh_Symbol_Buttons()
{
    if (!fRecord || !fRecord->Active()) return;
    try {
        const TField* type = fRecord->FindField("SymbolTypeId");
        const TField* color = fRecord->FindField("Color");
        // A record without a symbol type shows symbol 14 in colour 0, the same pair
        // Symbol_ButtonClick starts from, and hides the XYZ warning whatever NeedXYZCalc holds.
        if (!type || type->IsNull()) {
            Draw_Vector_Symbol(14, 0);
            lblNeedsXYZCalc->hide();
        } else {
            Draw_Vector_Symbol(type->AsInteger(), color && !color->IsNull() ? color->AsInteger() : 0);
            UpdateNeedXYZCalc();
        }
        const TField* icon = fRecord->FindField("GEIcon");
        // The folder and name are simply joined, so the folder must end with a separator. A GEIcon
        // of 7 gives "0007.bmp", and a null or absent field gives "0001.bmp". If the file does not
        // exist, the old picture stays.
        const std::string file = Raster_Symbols_Folder() + GE_Symbol_File_Name(!icon || icon->IsNull(), icon ? icon->AsInteger() : 0);
        if (QFileInfo::exists(QString::fromStdString(file))) Draw_Raster_Symbol(file);
    } catch (const Exception&) {
        // The buttons keep their last picture.
    }
}

void TLocation_Page::Draw_Vector_Symbol(int Symbol, int Color)
{
    const QSize glyph = Symbol_Button->iconSize();
    QPixmap picture(glyph);
    picture.fill(Qt::white);
    {
        // The block ends the painter before the pixmap is turned into an icon; a pixmap should not
        // be copied while it is being painted on.
        QPainter p(&picture);
        // Top below Bottom turns the symbol's y axis upward.
        const TRect r{1, glyph.height() - 1, glyph.width() - 1, 1};
        Draw_Symbol_Fit_Extents(Symbol_Table_File(), Symbol, Color, false, &p, r, true, 0);
    }
    Symbol_Button->setIcon(QIcon(picture));
    // The drawn number and colour are kept as properties of the button, since they cannot be read
    // back from the icon.
    Symbol_Button->setProperty("Symbol", Symbol);
    Symbol_Button->setProperty("Symbol_Color", Color);
}

void TLocation_Page::Draw_Raster_Symbol(const std::string& FileName)
{
    const QImage image(QString::fromStdString(FileName));
    // An unreadable image changes neither the icon nor the Symbol_File property, so the two stay
    // in agreement.
    if (image.isNull()) return;
    // Scaling ignores the aspect ratio, so an image that is not square is stretched to fill the
    // icon area.
    GE_Symbol_Button->setIcon(QIcon(QPixmap::fromImage(image.scaled(GE_Symbol_Button->iconSize()))));
    GE_Symbol_Button->setProperty("Symbol_File", QString::fromStdString(FileName));
}

void TLocation_Page::Symbol_ButtonClick()
{
    if (!fRecord || !fRecord->Active()) return;
    if (!Item_Dialogs().Select_Symbol) {
        Report_Not_Built("The symbol dialog");
        return;
    }
    const TField* type = fRecord->FindField("SymbolTypeId");
    const TField* color = fRecord->FindField("Color");
    // The dialog receives these as starting values and returns the choice in them. Colour is read
    // only when a symbol type is stored; otherwise the pair is 14 and 0.
    std::int32_t number = 14;
    TColor c = 0;
    if (type && !type->IsNull()) {
        number = type->AsInteger();
        c = color && !color->IsNull() ? color->AsInteger() : 0;
    }
    const std::string file = Symbol_Table_File();
    // The dialog works on the SYS SYMBOL_TABLE library, which therefore stays as it is.
    if (!Item_Dialogs().Select_Symbol(file, number, c)) return;
    // Edit starts only after the dialog was accepted, so cancelling leaves the record in its
    // former state.
    if (!Editing(*fRecord)) fRecord->Edit();
    fRecord->FieldByName("SymbolTypeId").SetAsInteger(number);
    fRecord->FieldByName("Color").SetAsInteger(c);
    Draw_Vector_Symbol(number, c);
}

void TLocation_Page::GE_Symbol_ButtonClick()
{
    if (!fRecord || !fRecord->Active()) return;
    if (!Item_Dialogs().Choose_Raster_Symbol) {
        Report_Not_Built("The raster symbol picker");
        return;
    }
    try {
        const TField* icon = fRecord->FindField("GEIcon");
        // Null counts as 0 here although the button then shows "0001.bmp", so choosing index 1 on
        // such a record is a change and is stored.
        const int current = icon && !icon->IsNull() ? icon->AsInteger() : 0;
        std::int32_t index = current;
        std::string file;
        // Cancelling and choosing the current index again both end here, before the record is put
        // into edit state.
        if (!Item_Dialogs().Choose_Raster_Symbol(Raster_Symbols_Folder(), index, file) || index == current) return;
        const std::string name = QFileInfo(QString::fromStdString(file)).fileName().toStdString();
        int chosen = 0;
        // The number in the file name wins over the position in the picker: "0012.bmp" stores 12
        // whatever index is, and a name such as "tree.bmp" stores index.
        if (!GE_Icon_Of_File(name, index, chosen)) {
            Current_Logger->Add("Error: Invalid filename for icon.  Expecting a name like '0001.bmp'");
            return;
        }
        if (!Editing(*fRecord)) fRecord->Edit();
        fRecord->FieldByName("GEIcon").SetAsInteger(chosen);
        // A relative result is reduced to its file name and looked up in the raster folder, so
        // "a/0012.bmp" is read from there as "0012.bmp".
        const std::string path = QFileInfo(QString::fromStdString(file)).isAbsolute() ? file : Raster_Symbols_Folder() + name;
        Draw_Raster_Symbol(path);
    } catch (const Exception&) {
        // The button keeps its last picture.
    }
}

// Opens the defaults with the units of the projection now selected in the frame.
void TLocation_Page::btnEntryDefaultsClick() { Show_Coordinate_Defaults(OtherCoords->GetProjSelectedVN_Units()); }

// ======================================================================== registration

void Register_Location_Page()
{
    // The handlers capture nothing and get the frame with each run, so one registration serves all
    // frames. Those that go through Of build the page if it does not exist yet.
    Register_BM_Operation(BM_Operation::Load_Coordinate_Controls, [](TBM& Frame) {
        TLocation_Page::Of(Frame).Load_Coordinate_Controls(Frame);
        return true;
    });
    Register_BM_Operation(BM_Operation::Set_Collar_Units, [](TBM& Frame) {
        // Without an open project there are no units to apply, and false tells the caller that
        // nothing was done.
        if (!Project) return false;
        // Reduces the coordinate system to the 0 or 1 that Collar_Units_For expects: XY_UTM_Feet
        // gives 0 and so "feet", a system not in feet gives 1 and "meters".
        const int xy = Feet_XY(Project->XYUnits()) ? 0 : 1;
        TLocation_Page::Of(Frame).Set_Collar_Units(Collar_Units_For(Project->ZUnits(), xy, Decimals_Feet, Decimals_Meters));
        return true;
    });
    Register_BM_Operation(BM_Operation::ReSetNeedsXYZCalcLbl, [](TBM& Frame) {
        TLocation_Page::Of(Frame).ReSetNeedsXYZCalcLbl();
        return true;
    });
    Register_BM_Operation(BM_Operation::Refresh_Symbol_Buttons, [](TBM& Frame) {
        TLocation_Page::Of(Frame).Refresh_Symbol_Buttons();
        return true;
    });
    Register_BM_Operation(BM_Operation::AddOptionalFields, [](TBM& Frame) {
        TLocation_Page::Of(Frame).AddOptionalFields();
        return true;
    });
    Register_BM_Operation(BM_Operation::ClearOptionalFields, [](TBM& Frame) {
        TLocation_Page::Of(Frame).ClearOptionalFields();
        return true;
    });
    Register_BM_Operation(BM_Operation::Choose_Optional_Fields, [](TBM& Frame) {
        TLocation_Page::Of(Frame).Choose_Optional_Fields();
        return true;
    });
    // This action arrives without a frame, so it looks up the open Borehole Manager and fails with
    // a log entry if there is none. Otherwise it returns the result of the same operation that the
    // Optional Fields button runs.
    Register_Direct_Action(122, [](unsigned, TSuperGrid*) {
        TBM* bm = Borehole_Manager();
        if (!bm) {
            Current_Logger->Add("Error: The Borehole Manager is not open.");
            return false;
        }
        return Run_BM_Operation(BM_Operation::Choose_Optional_Fields, *bm);
    });
}
