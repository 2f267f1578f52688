#include "boreholes/ui/Location_Page.h"

#include "boreholes/ui/BM.h"
#include "boreholes/ui/BM_Registry.h"
#include "boreholes/ui/OtherCoords.h"
#include "core/CoordServices.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "platform/Exceptions.h"
#include "settings/ProjectData.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* Unit_Label(QWidget* Parent, const char* Name)
{
    auto* l = new QLabel(Parent);
    l->setObjectName(Name);
    return l;
}

// The edits show the current record only; editing them waits for the data-aware controls.
QLineEdit* Collar_Edit(QWidget* Parent, const char* Name)
{
    auto* e = new QLineEdit(Parent);
    e->setObjectName(Name);
    e->setReadOnly(true);
    return e;
}

void Add_Row(QGridLayout* Grid, int Row, const char* Caption, QLineEdit* Edit, QLabel* Unit)
{
    Grid->addWidget(new QLabel(Caption), Row, 0, Qt::AlignRight);
    Grid->addWidget(Edit, Row, 1);
    Grid->addWidget(Unit, Row, 2);
}

// The frame owns the page object through a child so that it goes with the frame.
class TLocation_Page_Holder : public QObject {
public:
    TLocation_Page_Holder(QObject* Parent, TLocation_Page* Page) : QObject(Parent), page(Page)
    {
        setObjectName("Location_Page_Holder");
    }
    ~TLocation_Page_Holder() override { delete page; }
    TLocation_Page* page;
};

QString Field_Text(const TDataSet& Record, const char* Name, int Decimals)
{
    const TField* f = Record.FindField(Name);
    if (!f || f->IsNull()) return {};
    return Decimals < 0 ? QString::fromStdString(f->AsString()) : QString::number(f->AsFloat(), 'f', Decimals);
}

bool Feet_XY(TVN_Units u) { return u == XY_LCS_Feet || u == XY_SPC_Feet || u == XY_UTM_Feet; }

}  // namespace

// The page follows the record itself: the frame leaves the Location page out of its own refresh.
class TLocation_Record_Watch : public TDataSetObserver {
public:
    explicit TLocation_Record_Watch(TLocation_Page& Page) : fPage(Page) {}
    void DataSetEvent(TDataSet&, TDataEvent Event, const TField* Field) override
    {
        if (Event == deDestroying) {
            fPage.fRecord = nullptr;
            return;
        }
        if ((Event == deRecordChange && !Field) || Event == deDataSetChange || Event == deDataSetScroll ||
            Event == deActiveChange)
            fPage.Show_Record();
    }

private:
    TLocation_Page& fPage;
};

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

TLocation_Page& TLocation_Page::Of(TBM& Frame)
{
    // Found by name: the holder has no meta-object of its own for a typed search.
    QObject* o = Frame.Location_Page->findChild<QObject*>("Location_Page_Holder", Qt::FindDirectChildrenOnly);
    if (auto* h = dynamic_cast<TLocation_Page_Holder*>(o)) return *h->page;
    auto* page = new TLocation_Page(Frame);
    new TLocation_Page_Holder(Frame.Location_Page, page);
    return *page;
}

TLocation_Page::TLocation_Page(TBM& Frame)
{
    QWidget* root = Frame.Location_Page;
    auto* outer = new QVBoxLayout(root);

    auto* panel = new QWidget(root);
    panel->setObjectName("Location_Panel");
    auto* top = new QGridLayout(panel);
    lblNeedsXYZCalc = new QLabel("XYZ Not Calculated", panel);
    lblNeedsXYZCalc->setObjectName("lblNeedsXYZCalc");
    lblNeedsXYZCalc->hide();
    auto* nameGroup = new QGroupBox("Borehole Name*", panel);
    nameGroup->setObjectName("Borehole_Name_Group");
    Borehole_Name = Collar_Edit(nameGroup, "Borehole_Name");
    (new QVBoxLayout(nameGroup))->addWidget(Borehole_Name);
    auto* symbolGroup = new QGroupBox("Symbol", panel);
    symbolGroup->setObjectName("Borehole_Symbol_Group");
    top->addWidget(lblNeedsXYZCalc, 0, 0);
    top->addWidget(nameGroup, 1, 0);
    top->addWidget(symbolGroup, 1, 1);
    outer->addWidget(panel);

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
    Comments = new QPlainTextEdit(comments);
    Comments->setObjectName("Comments");
    Comments->setReadOnly(true);
    Comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(comments))->addWidget(Comments);
    PC2->addTab(comments, "Comments");

    auto* other = new QWidget(PC2);
    other->setObjectName("Other_Coordinates_Page");
    auto* otherLayout = new QVBoxLayout(other);
    auto* scroll = new QScrollArea(other);
    scroll->setObjectName("Other_Coords_ScrollBox");
    scroll->setWidgetResizable(true);
    OtherCoords = new TfrOtherCoords(scroll);
    OtherCoords->setObjectName("OtherCoords");
    scroll->setWidget(OtherCoords);
    otherLayout->addWidget(scroll, 1);
    PC2->addTab(other, "Other Coordinate Projections");

    auto* base = new QWidget(root);
    base->setObjectName("Location_Base_Panel");
    outer->addWidget(base);

    fRecordWatch = new TLocation_Record_Watch(*this);
    if (dmf) {
        fRecord = &dmf->qLocData;
        fRecord->AddObserver(fRecordWatch);
    }
    Show_Record();
}

TLocation_Page::~TLocation_Page()
{
    if (fRecord) fRecord->RemoveObserver(fRecordWatch);
    delete fRecordWatch;
}

void TLocation_Page::Show_Record()
{
    const bool has = fRecord && fRecord->Active() && !fRecord->IsEmpty();
    auto show = [&](QLineEdit* Edit, const char* Field, int Decimals) {
        Edit->setText(has ? Field_Text(*fRecord, Field, Decimals) : QString());
    };
    show(Borehole_Name, "Name", -1);
    show(Easting, "Easting", Horizontal_Decimals);
    show(Northing, "Northing", Horizontal_Decimals);
    show(Elevation, "Elevation", Vertical_Decimals);
    show(Collar_Elevation, "CollarElevation", Vertical_Decimals);
    show(Total_Depth, "TotalDepth", Vertical_Decimals);
    Comments->setPlainText(has ? Field_Text(*fRecord, "Comments", -1) : QString());
}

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

void TLocation_Page::ReSetNeedsXYZCalcLbl()
{
    QFont f = lblNeedsXYZCalc->font();
    f.setItalic(true);
    lblNeedsXYZCalc->setFont(f);
    QPalette p = lblNeedsXYZCalc->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    lblNeedsXYZCalc->setPalette(p);
}

void TLocation_Page::Load_Coordinate_Controls(TBM& Frame)
{
    // The frame's own change events must not start an edit while it is being filled.
    Frame.fSettingCoordCtrls = true;
    try {
        if (!PC2->findChild<QWidget*>("Comments_Page")) throw EInvalidOperation("tsComments has not been built");
        if (!PC2->findChild<QWidget*>("Other_Coordinates_Page")) throw EInvalidOperation("tsOtherCoords has not been built");
        OtherCoords->LoadValues();
    } catch (...) {
        Frame.fSettingCoordCtrls = false;
        throw;
    }
    Frame.fSettingCoordCtrls = false;
}

void Register_Location_Page()
{
    Register_BM_Operation(BM_Operation::Load_Coordinate_Controls, [](TBM& Frame) {
        TLocation_Page::Of(Frame).Load_Coordinate_Controls(Frame);
        return true;
    });
    Register_BM_Operation(BM_Operation::Set_Collar_Units, [](TBM& Frame) {
        if (!Project) return false;
        const int xy = Feet_XY(Project->XYUnits()) ? 0 : 1;
        TLocation_Page::Of(Frame).Set_Collar_Units(Collar_Units_For(Project->ZUnits(), xy, Decimals_Feet, Decimals_Meters));
        return true;
    });
    Register_BM_Operation(BM_Operation::ReSetNeedsXYZCalcLbl, [](TBM& Frame) {
        TLocation_Page::Of(Frame).ReSetNeedsXYZCalcLbl();
        return true;
    });
}
