#include "Zembra3D/ui/Dimension_Dialog.h"

#include "Zembra3D/ui/Zb3D_Frame.h"
#include "platform/Dialogs.h"
#include "plot2d/ui/Viewer_Dialogs.h"
#include "settings/Help_Topics.h"
#include "settings/ProjectData.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

const char* const Dimension_Filter = "Zembra 3D Dimensions (*.ZB3DIM)|*.ZB3DIM";

QString Number_Text(double v) { return QLocale().toString(v, 'g', 15); }

}  // namespace

TDimensionDlg::TDimensionDlg(TZb3DFrm* Owner) : QWidget(Owner, Qt::Tool), Frame(Owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Dimensions");
    resize(290, 550);
    auto* layout = new QVBoxLayout(this);
    auto range = [&](const char* title, QLineEdit*& lo, QLineEdit*& hi) {
        auto* g = new QGroupBox(title, this);
        auto* grid = new QGridLayout(g);
        lo = new QLineEdit(g);
        hi = new QLineEdit(g);
        grid->addWidget(new QLabel("Min", g), 0, 0);
        grid->addWidget(lo, 0, 1);
        grid->addWidget(new QLabel("Max", g), 1, 0);
        grid->addWidget(hi, 1, 1);
        layout->addWidget(g);
    };
    range("&Easting", EastingMinEd, EastingMaxEd);
    range("&Northing", NorthingMinEd, NorthingMaxEd);
    range("Ele&vation", ElevationMinEd, ElevationMaxEd);
    auto* centre = new QGroupBox("&Center", this);
    auto* cg = new QGridLayout(centre);
    XCenterEd = new QLineEdit(centre);
    YCenterEd = new QLineEdit(centre);
    ZCenterEd = new QLineEdit(centre);
    const char* axes[3] = {"X", "Y", "Z"};
    QLineEdit* cboxes[3] = {XCenterEd, YCenterEd, ZCenterEd};
    for (int i = 0; i < 3; ++i) {
        cg->addWidget(new QLabel(axes[i], centre), i, 0);
        cg->addWidget(cboxes[i], i, 1);
    }
    AdjustBtn = new QPushButton("Ad&just Dimensions", centre);
    AdjustBtn->setToolTip("Adjust the dimensions based on the Center values");
    cg->addWidget(AdjustBtn, 3, 0, 1, 2);
    layout->addWidget(centre);
    auto* ve = new QHBoxLayout;
    ve->addWidget(new QLabel("Vertical Exaggeration:", this));
    VertExagEd = new QLineEdit(this);
    ve->addWidget(VertExagEd);
    layout->addLayout(ve);
    auto button = [&](const char* caption, const char* hint) {
        auto* b = new QPushButton(caption, this);
        if (*hint) b->setToolTip(hint);
        layout->addWidget(b);
        return b;
    };
    ResetBtn = button("&Reset Defaults", "Restore to the original view dimensions");
    StretchBtn = button("Stretch &Fit", "Apply settings and update Vertical exaggeration.");
    VisibleBtn = button("Visible Fit", "Set dimensions to visible Data Items.");
    SaveBtn = button("&Save Dimensions", "Save Dimensions to a file");
    LoadBtn = button("&Load Dimensions", "Load Dimensions from a file");
    ApplyBtn = button("&Apply", "Apply settings");
    CloselBtn = button("Close", "Close the dialog");
    HelpBtn = button("&Help", "");
    ApplyBtn->setDefault(true);
    for (QLineEdit* e : {EastingMinEd, EastingMaxEd, NorthingMinEd, NorthingMaxEd, ElevationMinEd, ElevationMaxEd})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            TDimension_Boxes b = Boxes();
            Update_Dimension_Centers(b);
            for (auto [box, v] : {std::pair{XCenterEd, b.CX}, {YCenterEd, b.CY}, {ZCenterEd, b.CZ}})
                box->setText(Number_Text(v));
        });
    connect(AdjustBtn, &QPushButton::clicked, this, [this] { AdjustBtnClick(); });
    connect(ResetBtn, &QPushButton::clicked, this, [this] { ResetBtnClick(); });
    connect(StretchBtn, &QPushButton::clicked, this, [this] { StretchBtnClick(); });
    connect(VisibleBtn, &QPushButton::clicked, this, [this] { VisibleBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(LoadBtn, &QPushButton::clicked, this, [this] { LoadBtnClick(); });
    connect(ApplyBtn, &QPushButton::clicked, this, [this] { ApplyBtnClick(); });
    connect(CloselBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("zb3d_dimensions"); });
    FormShow();
}

void TDimensionDlg::FormShow()
{
    OrigDim = Frame->WorldDim;
    ResetBtnClick();
}

void TDimensionDlg::ResetBtnClick() { Show_Boxes(Dimension_Boxes_Of(OrigDim)); }

void TDimensionDlg::Show_Boxes(const TDimension_Boxes& b)
{
    const std::pair<QLineEdit*, double> all[] = {
        {EastingMinEd, b.EastMin}, {EastingMaxEd, b.EastMax}, {NorthingMinEd, b.NorthMin}, {NorthingMaxEd, b.NorthMax},
        {ElevationMinEd, b.ElevMin}, {ElevationMaxEd, b.ElevMax}, {VertExagEd, b.VertExag}, {XCenterEd, b.CX},
        {YCenterEd, b.CY}, {ZCenterEd, b.CZ}};
    for (const auto& [box, v] : all) box->setText(Number_Text(v));
}

TDimension_Boxes TDimensionDlg::Boxes() const
{
    const QLocale loc;
    auto v = [&](const QLineEdit* e) { return loc.toDouble(e->text().trimmed()); };
    TDimension_Boxes b;
    b.EastMin = v(EastingMinEd), b.EastMax = v(EastingMaxEd);
    b.NorthMin = v(NorthingMinEd), b.NorthMax = v(NorthingMaxEd);
    b.ElevMin = v(ElevationMinEd), b.ElevMax = v(ElevationMaxEd);
    b.VertExag = v(VertExagEd);
    b.CX = v(XCenterEd), b.CY = v(YCenterEd), b.CZ = v(ZCenterEd);
    return b;
}

bool TDimensionDlg::Read_Dimension_Boxes()
{
    auto refuse = [](QLineEdit* box, const std::string& warning) {
        Message_Dlg(warning, mtWarning, TMsgDlgButtons{mbOK});
        box->setFocus();
        box->selectAll();
        return false;
    };
    // A box without a number would read as 0 and pass for a range end.
    const QLocale loc;
    for (QLineEdit* e : {EastingMinEd, EastingMaxEd, NorthingMinEd, NorthingMaxEd, ElevationMinEd, ElevationMaxEd,
                         VertExagEd}) {
        bool ok = false;
        loc.toDouble(e->text().trimmed(), &ok);
        if (!ok) return refuse(e, "'" + e->text().toStdString() + "' is not a valid number.");
    }
    const TDimension_Boxes b = Boxes();
    WDim = World_Dim_Of(b);
    std::string warning;
    switch (Check_Dimension_Boxes(b, warning)) {
    case dbNone: return true;
    case dbEastingMin: return refuse(EastingMinEd, warning);
    case dbNorthingMin: return refuse(NorthingMinEd, warning);
    case dbElevationMin: return refuse(ElevationMinEd, warning);
    case dbVertExag: return refuse(VertExagEd, warning);
    }
    return false;
}

bool TDimensionDlg::Apply_Boxes(bool Stretch)
{
    if (!Read_Dimension_Boxes()) return false;
    Frame->WorldDim = WDim;
    Frame->CalculateWorldScaleAndTranslation(Stretch);
    Frame->FileModified();
    Frame->Render();
    return true;
}

void TDimensionDlg::ApplyBtnClick() { Apply_Boxes(false); }

void TDimensionDlg::StretchBtnClick()
{
    if (Apply_Boxes(true)) VertExagEd->setText(Number_Text(Frame->WorldDim.VertExag));
}

void TDimensionDlg::VisibleBtnClick()
{
    Frame->Zoom_Visible();
    FormShow();
}

void TDimensionDlg::AdjustBtnClick()
{
    TDimension_Boxes b = Boxes();
    Center_Dimensions(b);
    const std::pair<QLineEdit*, double> ranges[] = {{EastingMinEd, b.EastMin},   {EastingMaxEd, b.EastMax},
                                                    {NorthingMinEd, b.NorthMin}, {NorthingMaxEd, b.NorthMax},
                                                    {ElevationMinEd, b.ElevMin}, {ElevationMaxEd, b.ElevMax}};
    for (const auto& [box, v] : ranges) box->setText(Number_Text(v));
}

void TDimensionDlg::SaveBtnClick(const std::string& File)
{
    std::string path = File;
    if (path.empty()) {
        TSaveDialog d;
        d.DefaultExt = "ZB3DIM";
        d.Filter = Dimension_Filter;
        d.InitialDir = Project ? Project->Folder() : std::string();
        d.Options = ofOverwritePrompt;
        if (!d.Execute()) return;
        path = d.FileName;
    }
    try {
        Write_Dimension_File(path, Boxes());
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, TMsgDlgButtons{mbOK});
    }
}

void TDimensionDlg::LoadBtnClick(const std::string& File)
{
    std::string path = File;
    if (path.empty()) {
        TOpenDialog d;
        d.DefaultExt = "ZB3DIM";
        d.Filter = Dimension_Filter;
        d.InitialDir = Project ? Project->Folder() : std::string();
        if (!d.Execute()) return;
        path = d.FileName;
    }
    TDimension_Boxes b = Boxes();
    try {
        Read_Dimension_File(path, b);
    } catch (const std::exception& e) {
        // What was read before the fault stays in the boxes; nothing is applied.
        Show_Boxes(b);
        Message_Dlg(e.what(), mtError, TMsgDlgButtons{mbOK});
        return;
    }
    Show_Boxes(b);
    ApplyBtnClick();
}

void Edit_Scene_Dimensions(TZb3DFrm* Frame, bool Coordinate_System)
{
    if (Coordinate_System) {
        TUnitz u = Frame->CoordSystem;
        if (Pick_Coordinate_Projection(Frame, "Select the Coordinate Projection", "zb3d_dimensions", false, u))
            Frame->CoordSystem = u;
        return;
    }
    try {
        if (auto* open = Frame->Open_Dialog<TDimensionDlg>()) {
            Frame->Dock_Dialog(open);
            return;
        }
        Frame->Dock_Dialog(new TDimensionDlg(Frame));
    } catch (const std::exception& e) {
        Message_Dlg(std::string("Unable to create or display the Dimensions dialog - ") + e.what(), mtError,
                    TMsgDlgButtons{mbOK});
    }
}
