/*
 * Holds small modal dialogs that ask for borehole options, a subsite, a table name, a clip
 * rectangle, diagram extents and a coordinate projection. Each has a free function or an Execute
 * method that fills the fields, runs the dialog and hands results to the caller only after it was
 * accepted. Where input is checked, the OK button calls OkBtnClick and the dialog closes only if
 * that returns true. Numbers live in the line edits as text and are read back from there, so what
 * the user sees is what gets checked and stored.
 */
#include "plot2d/ui/Viewer_Dialogs.h"

#include "coords/CoordSettingsKeys.h"
#include "coords/ui/ProjSysFrame.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "plot2d/GPrime.h"
#include "settings/DimSet.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Strips spaces and tabs only. For a space, a tab, "Wells" and a space, b is 2 and the last kept
// index 6, so 6 - 2 + 1 = 5 characters remain.
std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    // Text of blanks alone has no first character to start from, and substr would throw on npos.
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Passes 0 as the fallback for text that is not a number, so callers get a value in any case and
// an empty field takes part in their range checks as 0.
double Value_Of(const QLineEdit* e) { return Text_To_Float_Def(e->text().toStdString(), 0); }

// The number of decimals also limits what Value_Of can read back, since the text is the only copy
// of the value that the dialog keeps in the field.
void Show_Value(QLineEdit* e, double v, int decimals)
{
    e->setText(QString::fromStdString(Float_To_Text(v, decimals)));
}

// The edit is created without a parent. The form's widget adopts it, either at once or, when the
// form has no widget yet, as soon as the form is added to the dialog's layout.
QLineEdit* Row(QFormLayout* form, const char* label)
{
    auto* e = new QLineEdit;
    form->addRow(QString::fromUtf8(label), e);
    return e;
}

// OK runs Accept (which closes the dialog itself when the input is good), Cancel rejects.
QDialogButtonBox* Ok_Cancel(QDialog* d, const std::function<void()>& Accept)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    QObject::connect(box, &QDialogButtonBox::accepted, d, Accept);
    QObject::connect(box, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return box;
}

// With no active window this is null, and the dialog then opens as a top-level window without a
// parent.
QWidget* Dialog_Parent() { return QApplication::activeWindow(); }

}  // namespace

// ---------------------------------------------------------------- new borehole

TNewBHDlg::TNewBHDlg(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("New Borehole Options"));
    auto* layout = new QVBoxLayout(this);
    auto* collar = new QGroupBox(QStringLiteral("Collar Elevation"), this);
    auto* cl = new QVBoxLayout(collar);
    FromSurfaceRb = new QRadioButton(QStringLiteral("From Surface"), collar);
    SurfaceGridFileEd = new TVNFileEdit(collar);
    SurfaceGridFileEd->SetDefaultExt(".VnGrd");
    SurfaceGridFileEd->SetFilter("Grid Models (*.VnGrd)|*.VnGrd|Vantrel 15 Grid (*.grd)|*.grd");
    FixedElevationRb = new QRadioButton(QStringLiteral("Fixed Elevation"), collar);
    FixedElevationEd = new QLineEdit(collar);
    NoneRb = new QRadioButton(QStringLiteral("No Elevation"), collar);
    // The list type is spelled out because the controls have different pointer types, from which a
    // common one cannot be deduced. The radio buttons share the collar box as parent, so only one
    // of the three can be checked.
    for (QWidget* w : std::initializer_list<QWidget*>{FromSurfaceRb, SurfaceGridFileEd, FixedElevationRb,
                                                      FixedElevationEd, NoneRb})
        cl->addWidget(w);
    layout->addWidget(collar);
    auto* depth = new QGroupBox(QStringLiteral("Total Depth"), this);
    auto* dl = new QVBoxLayout(depth);
    TotalDepthEd = new QLineEdit(depth);
    dl->addWidget(TotalDepthEd);
    layout->addWidget(depth);
    layout->addWidget(Ok_Cancel(this, [this] { accept(); }));

    // 0 is the surface, 1 the fixed elevation and any other number no elevation. Save_Settings
    // writes the same codes, so both places have to change together.
    const int type = Read_Opt_Int("ADD_BOREHOLE", "ELEV_TYPE", 0);
    (type == 0 ? FromSurfaceRb : type == 1 ? FixedElevationRb : NoneRb)->setChecked(true);
    SurfaceGridFileEd->SetFilename(Read_Opt_Filename("ADD_BOREHOLE", "GRID_NAME", ""));
    Show_Value(FixedElevationEd, Read_Opt_Float("ADD_BOREHOLE", "ELEVATION", 0), 6);
    Show_Value(TotalDepthEd, Read_Opt_Float("ADD_BOREHOLE", "DEPTH", 0), 6);
}

// Writes all four options whichever button is checked, so a grid name or an elevation that is not
// in use now is shown again the next time the constructor reads the settings.
void TNewBHDlg::Save_Settings()
{
    Write_Opt_Int(nullptr, "ADD_BOREHOLE", "ELEV_TYPE",
                  FromSurfaceRb->isChecked() ? 0 : FixedElevationRb->isChecked() ? 1 : 2);
    Write_Opt_Filename(nullptr, "ADD_BOREHOLE", "GRID_NAME", SurfaceGridFileEd->Filename());
    Write_Opt_Double(nullptr, "ADD_BOREHOLE", "ELEVATION", Value_Of(FixedElevationEd));
    Write_Opt_Double(nullptr, "ADD_BOREHOLE", "DEPTH", Value_Of(TotalDepthEd));
}

bool Edit_New_Borehole_Options()
{
    TNewBHDlg d(Dialog_Parent());
    if (d.exec() != QDialog::Accepted) return false;
    // Cancel leaves the settings as they were.
    d.Save_Settings();
    return true;
}

// ---------------------------------------------------------------- new subsite

TdlgNewSubsite::TdlgNewSubsite(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Define New Subsite"));
    // Set before the controls are created; as children of the dialog they take over its font.
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Name_Edit = Row(form, "Subsite Name:");
    const char* axes[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        // The temporary string lives until the end of the statement, and Row copies the label into
        // a QString before that, so the pointer from c_str() stays valid long enough.
        Min_Edits[i] = Row(form, (std::string(axes[i]) + " Minimum:").c_str());
        Max_Edits[i] = Row(form, (std::string(axes[i]) + " Maximum:").c_str());
    }
    layout->addLayout(form);
    Status_Label = new QLabel(this);
    Status_Label->setStyleSheet(QStringLiteral("color: red"));
    Status_Label->hide();
    layout->addWidget(Status_Label);
    // A false result keeps the dialog open with the message in Status_Label showing.
    layout->addWidget(Ok_Cancel(this, [this] {
        if (OkBtnClick()) accept();
    }));
}

// All three axes are checked before any of them is written, so a bad Z does not leave X and Y half
// changed. Equal limits are refused as well: 5 and 5 fail, and so do two empty fields, which read
// as 0 and 0. The first axis that fails is the one named.
bool TdlgNewSubsite::OkBtnClick()
{
    const char* axes[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i)
        if (Value_Of(Min_Edits[i]) >= Value_Of(Max_Edits[i])) {
            Status_Label->setText(QString::fromStdString(std::string("The ") + axes[i] +
                                                         " minimum must be less than the maximum."));
            Status_Label->show();
            return false;
        }
    Status_Label->hide();
    // FDims is null until Execute has run; without it the method only checks the input.
    if (FDims) {
        TDim* dims[] = {&FDims->X, &FDims->Y, &FDims->Z};
        for (int i = 0; i < 3; ++i) {
            dims[i]->Min = Value_Of(Min_Edits[i]);
            dims[i]->Max = Value_Of(Max_Edits[i]);
            // Called once both limits of the axis are in place.
            dims[i]->SetSpacing();
        }
    }
    return true;
}

// The dimensions are written through FDims by OkBtnClick while exec is still running, the name
// only afterwards; Cancel changes neither. FDims keeps pointing at Dims after the return, so Dims
// must still exist if OkBtnClick is called again later.
bool TdlgNewSubsite::Execute(TDimSet& Dims, std::string& Subsite_Name)
{
    FDims = &Dims;
    Name_Edit->setText(QString::fromStdString(Subsite_Name));
    const TDim* dims[] = {&Dims.X, &Dims.Y, &Dims.Z};
    for (int i = 0; i < 3; ++i) {
        Show_Value(Min_Edits[i], dims[i]->Min, 0);
        Show_Value(Max_Edits[i], dims[i]->Max, 0);
    }
    Name_Edit->setFocus();
    if (exec() != QDialog::Accepted) return false;
    Subsite_Name = Trim(Name_Edit->text().toStdString());
    return true;
}

// ---------------------------------------------------------------- new table name

TNewTableFrm::TNewTableFrm(const std::string& Kind, const std::vector<std::string>& Tables, QWidget* Parent)
    : QDialog(Parent), TableList(Tables)
{
    setWindowTitle(QString::fromStdString("New " + Kind + " Table"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    TablenameEd = Row(form, "Table Name:");
    layout->addLayout(form);
    layout->addWidget(Ok_Cancel(this, [this] {
        if (OkBtnClick()) accept();
    }));
}

// An empty or blank name is refused and a new one accepted at once. A name that Same_Text finds in
// the list needs the user's Yes; any other answer leaves the dialog open for another name.
bool TNewTableFrm::OkBtnClick()
{
    const std::string name = Trim(TablenameEd->text().toStdString());
    if (name.empty()) {
        Message_Dlg("Enter a valid table name.", mtWarning, {mbOK});
        return false;
    }
    const bool exists = std::any_of(TableList.begin(), TableList.end(),
                                    [&name](const std::string& t) { return Same_Text(t, name); });
    if (!exists) return true;
    if (Message_Dlg("Do you want to overwrite an existing table?", mtConfirmation, {mbYes, mbNo}) != mrYes) return false;
    // Puts the trimmed name into the field, from which Ask_New_Table_Name reads the result.
    TablenameEd->setText(QString::fromStdString(name));
    return true;
}

bool Ask_New_Table_Name(const std::string& Kind, std::string& Name, const std::vector<std::string>& TableList,
                        bool& Exists)
{
    TNewTableFrm d(Kind, TableList, Dialog_Parent());
    d.TablenameEd->setText(QString::fromStdString(Name));
    if (d.exec() != QDialog::Accepted) return false;
    Name = d.TablenameEd->text().toStdString();
    // The lookup trims and compares just as OkBtnClick does, so after an accepted dialog Exists is
    // true exactly when the user agreed to overwrite. On Cancel neither Name nor Exists is
    // touched.
    const std::string trimmed = Trim(Name);
    Exists = std::any_of(TableList.begin(), TableList.end(),
                         [&trimmed](const std::string& t) { return Same_Text(t, trimmed); });
    return true;
}

// ---------------------------------------------------------------- clip rectangle

TClipVNZFrm::TClipVNZFrm(double XMin, double YMin, double XMax, double YMax, QWidget* Parent)
    : QDialog(Parent), xmin(XMin), ymin(YMin), xmax(XMax), ymax(YMax)
{
    setWindowTitle(QStringLiteral("Clip VNZ Graphics"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    XMinRe = Row(form, "West Edge (x min)");
    YMaxRe = Row(form, "North Edge (y max)");
    XMaxRe = Row(form, "East Edge (x max)");
    YMinRe = Row(form, "South Edge (y min)");
    layout->addLayout(form);
    auto* project = new QPushButton(QStringLiteral("Use Project Dimenions"), this);
    connect(project, &QPushButton::clicked, this, [this] { ProjectBtnClick(); });
    layout->addWidget(project);
    auto* ok = new QPushButton(QStringLiteral("O&k"), this);
    // Makes Enter press this button.
    ok->setDefault(true);
    ok->setToolTip(QStringLiteral("Clip the VNZ graphics file."));
    connect(ok, &QPushButton::clicked, this, [this] {
        if (OkBtnClick()) accept();
    });
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    Show_Value(XMinRe, XMin, 9);
    Show_Value(YMinRe, YMin, 9);
    Show_Value(XMaxRe, XMax, 9);
    Show_Value(YMaxRe, YMax, 9);
}

// Only fills the fields; the values still have to pass OkBtnClick. Without a project they stay as
// they are.
void TClipVNZFrm::ProjectBtnClick()
{
    if (!Project) return;
    Show_Value(XMinRe, Project->X.Min, 9);
    Show_Value(XMaxRe, Project->X.Max, 9);
    Show_Value(YMinRe, Project->Y.Min, 9);
    Show_Value(YMaxRe, Project->Y.Max, 9);
}

// Until this succeeds, xmin to ymax hold the original rectangle, and the typed one must overlap
// it. Touching edges do not count: with an original X range of 0 to 100, a west edge of 100 is
// refused. A range of -20 to 50 passes and is taken over as typed, without being cut to the
// original.
bool TClipVNZFrm::OkBtnClick()
{
    const double w = Value_Of(XMinRe), e = Value_Of(XMaxRe), s = Value_Of(YMinRe), n = Value_Of(YMaxRe);
    if (w >= xmax || e <= xmin || s >= ymax || n <= ymin) {
        Message_Dlg("The clipping rectangle does not include the original coordinates.", mtWarning, {mbOK});
        return false;
    }
    // From here on the members hold the result that Edit_Clip_Rectangle picks up, and the original
    // limits are gone.
    xmin = w;
    xmax = e;
    ymin = s;
    ymax = n;
    return true;
}

bool Edit_Clip_Rectangle(double& XMin, double& YMin, double& XMax, double& YMax)
{
    TClipVNZFrm d(XMin, YMin, XMax, YMax, Dialog_Parent());
    if (d.exec() != QDialog::Accepted) return false;
    XMin = d.xmin;
    YMin = d.ymin;
    XMax = d.xmax;
    YMax = d.ymax;
    return true;
}

// ---------------------------------------------------------------- diagram extents

TZbBoundsFrm::TZbBoundsFrm(double X0, double Y0, double X1, double Y1, TGPrime* Doc, QWidget* Parent)
    : QDialog(Parent), XMin(X0), YMin(Y0), XMax(X1), YMax(Y1), Document(Doc)
{
    setWindowTitle(QStringLiteral("Diagram Boundaries"));
    auto* layout = new QVBoxLayout(this);
    auto* extents = new QGroupBox(QStringLiteral("Diagram Extents"), this);
    auto* ef = new QFormLayout(extents);
    YMaxEd = Row(ef, "North");
    XMinEd = Row(ef, "West");
    XMaxEd = Row(ef, "East");
    YMinEd = Row(ef, "South");
    layout->addWidget(extents);
    auto* margins = new QGroupBox(QStringLiteral("Additional Margins (%)"), this);
    auto* mf = new QFormLayout(margins);
    // All four margins start at 5 percent and are held within 0 to 100 by the spin box. The form
    // already belongs to the margins box, so addRow gives the new spin box its parent.
    auto spin = [mf](const char* label) {
        auto* s = new QDoubleSpinBox;
        s->setRange(0, 100);
        s->setDecimals(2);
        s->setValue(5.0);
        mf->addRow(QString::fromUtf8(label), s);
        return s;
    };
    TopMarginEd = spin("Top");
    LeftMarginEd = spin("Left");
    RightMarginEd = spin("Right");
    BottomMarginEd = spin("Bottom");
    auto* up = new QPushButton(QStringLiteral("+"), margins);
    auto* down = new QPushButton(QStringLiteral("-"), margins);
    connect(up, &QPushButton::clicked, this, [this] { UpDownClick(1); });
    connect(down, &QPushButton::clicked, this, [this] { UpDownClick(-1); });
    mf->addRow(up, down);
    layout->addWidget(margins);
    auto* rescan = new QPushButton(QStringLiteral("&Scan Extents"), this);
    connect(rescan, &QPushButton::clicked, this, [this] { RescanBtnClick(); });
    auto* project = new QPushButton(QStringLiteral("&Output Dimensions"), this);
    connect(project, &QPushButton::clicked, this, [this] { ProjectBtnClick(); });
    ProjectBtn = project;
    layout->addWidget(rescan);
    layout->addWidget(project);
    layout->addWidget(Ok_Cancel(this, [this] {
        if (OkBtnClick()) accept();
    }));
    const TZbDiagram kind = Document ? Document->Header().Diagram : zbUnknown;
    // The output dimensions are offered for maps and for diagrams of unknown kind, which includes
    // a dialog without a document.
    ProjectBtn->setEnabled(kind == zbUnknown || kind == zbMap);
    // The extents appear as passed in, without margins; these come in only when one of the two
    // buttons above fills the fields.
    Show_Value(XMinEd, XMin, 6);
    Show_Value(YMinEd, YMin, 6);
    Show_Value(XMaxEd, XMax, 6);
    Show_Value(YMaxEd, YMax, 6);
}

// Margins are percentages of the unwidened width and height. X from 100 to 300 with 5 percent on
// both sides gives 90 to 310. Both callers pass raw extents, so repeated clicks do not add up. A
// width of zero stays zero, which OkBtnClick refuses.
void TZbBoundsFrm::Show_With_Margins(double x0, double y0, double x1, double y1)
{
    const double w = x1 - x0, h = y1 - y0;
    Show_Value(XMinEd, x0 - w * LeftMarginEd->value() / 100, 6);
    Show_Value(YMinEd, y0 - h * BottomMarginEd->value() / 100, 6);
    Show_Value(XMaxEd, x1 + w * RightMarginEd->value() / 100, 6);
    Show_Value(YMaxEd, y1 + h * TopMarginEd->value() / 100, 6);
}

void TZbBoundsFrm::RescanBtnClick()
{
    if (!Document) return;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Document->GetExtents(x0, y0, x1, y1);
    Show_With_Margins(x0, y0, x1, y1);
}

void TZbBoundsFrm::ProjectBtnClick()
{
    if (Project) Show_With_Margins(Project->X.Min, Project->Y.Min, Project->X.Max, Project->Y.Max);
}

// setValue clamps to 0 and 100, so a margin that reaches a limit loses its distance to the others:
// 0.5 and 5 become 0 and 4, then 1 and 5 after a step up. The extents do not follow until they are
// scanned or taken from the project again.
void TZbBoundsFrm::UpDownClick(int Step)
{
    for (QDoubleSpinBox* s : {TopMarginEd, LeftMarginEd, RightMarginEd, BottomMarginEd}) s->setValue(s->value() + Step);
}

// Equal limits are refused too. The members change only after both directions have passed, and
// Edit_Diagram_Extents reads its results from them.
bool TZbBoundsFrm::OkBtnClick()
{
    const double w = Value_Of(XMinEd), e = Value_Of(XMaxEd), s = Value_Of(YMinEd), n = Value_Of(YMaxEd);
    if (w >= e) {
        Message_Dlg("The West extent must be less than the East extent.", mtWarning, {mbOK});
        XMinEd->selectAll();
        return false;
    }
    if (s >= n) {
        Message_Dlg("The South extent must be less than the North extent.", mtWarning, {mbOK});
        YMinEd->selectAll();
        return false;
    }
    XMin = w;
    XMax = e;
    YMin = s;
    YMax = n;
    return true;
}

bool Edit_Diagram_Extents(double& XMin, double& YMin, double& XMax, double& YMax, TGPrime& Document)
{
    TZbBoundsFrm d(XMin, YMin, XMax, YMax, &Document, Dialog_Parent());
    if (d.exec() != QDialog::Accepted) return false;
    XMin = d.XMin;
    YMin = d.YMin;
    XMax = d.XMax;
    YMax = d.YMax;
    return true;
}

// ---------------------------------------------------------------- coordinate projection

TfrCoordProj::TfrCoordProj(QWidget* Owner) : QDialog(Owner)
{
    setWindowTitle(QStringLiteral("Select the Coordinate Projection"));
    setStyleSheet(QStringLiteral("background-color: white"));
    auto* layout = new QVBoxLayout(this);
    auto* horizontal = new QGroupBox(QStringLiteral("Horizontal (XY) Coordinates and Units"), this);
    auto* hl = new QVBoxLayout(horizontal);
    HorizontalProjectionUnits = new TfrProjSys(horizontal);
    HorizontalProjectionUnits->setObjectName(QStringLiteral("HorizontalProjectionUnits"));
    hl->addWidget(HorizontalProjectionUnits);
    layout->addWidget(horizontal, 1);
    gbVertical = new QGroupBox(QStringLiteral("Vertical (Z) Units"), this);
    auto* vl = new QHBoxLayout(gbVertical);
    rbVFeet = new QRadioButton(QStringLiteral("Feet"), gbVertical);
    rbVMeters = new QRadioButton(QStringLiteral("Meters"), gbVertical);
    vl->addWidget(rbVFeet);
    vl->addWidget(rbVMeters);
    rbVFeet->setChecked(true);
    layout->addWidget(gbVertical);
    layout->addWidget(Ok_Cancel(this, [this] {
        OkBtnClick();
        accept();
    }));
}

// Ends by loading the stored projection into the controls, so a caller with a projection of its
// own has to call SetProjSystem after this, not before.
void TfrCoordProj::Initialize(bool ShowVert)
{
    HorizontalProjectionUnits->SetVisiblePages(Pages_Projected_And_DD);
    HorizontalProjectionUnits->SetDDFormats({XY_DD}, "-");
    HorizontalProjectionUnits->SetSideTabs(etsTabs, false, 1);
    gbVertical->setVisible(ShowVert);
    Load_Unitz();
}

// Unitz keeps a full copy beside the controls, because OkBtnClick may need its Z units. Any Z unit
// other than feet shows as meters.
void TfrCoordProj::SetProjSystem(const TUnitz& U)
{
    Unitz = U;
    HorizontalProjectionUnits->SetProjSystem(U);
    (U.Z_Units == Linear_Feet ? rbVFeet : rbVMeters)->setChecked(true);
}

TUnitz TfrCoordProj::GetProjSystem() const { return Unitz; }

void TfrCoordProj::Load_Unitz() { SetProjSystem(Read_Unitz_From_Settings("VN2D_PROJ", "")); }

void TfrCoordProj::Save_Unitz() { Write_Unitz_To_Settings(nullptr, "VN2D_PROJ", "", Unitz); }

// No input is refused here, so the OK button always closes the dialog.
void TfrCoordProj::OkBtnClick()
{
    // Taken first, because the next line replaces the whole of Unitz, Z units included.
    const TVN_Units z = Unitz.Z_Units;
    Unitz = HorizontalProjectionUnits->GetProjSystem();
    // Without the vertical group the Z units stay those shown.
    Unitz.Z_Units = gbVertical->isVisibleTo(this) ? (rbVFeet->isChecked() ? Linear_Feet : Linear_Meters) : z;
    Save_Unitz();
}

bool Pick_Coordinate_Projection(QWidget* AOwner, const std::string& Caption, const std::string& HelpStr, bool ShowVert,
                                TUnitz& Unitz)
{
    // Initialize shows the projection from the settings, and SetProjSystem then replaces it with
    // the caller's. An accepted choice goes both to the settings, through OkBtnClick, and to the
    // caller; Cancel leaves both alone.
    TfrCoordProj d(AOwner);
    d.Initialize(ShowVert);
    d.SetProjSystem(Unitz);
    d.SetHelp(HelpStr);
    if (!Caption.empty()) d.setWindowTitle(QString::fromStdString(Caption));
    if (d.exec() != QDialog::Accepted) return false;
    Unitz = d.GetProjSystem();
    return true;
}
