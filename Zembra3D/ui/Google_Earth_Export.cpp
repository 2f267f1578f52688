#include "Zembra3D/ui/Google_Earth_Export.h"

#include "Zembra3D/DrawCollada.h"
#include "Zembra3D/KMZ_Writer.h"
#include "Zembra3D/Triangle_Entities.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "coords/MapConverters.h"
#include "core/CoordinateConverter.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Logged_File_Ops.h"
#include "core/VNFiles_OS.h"
#include "core/VNFiles_OS_Shell.h"
#include "core/VnUnits.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Help_Topics.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr const char* GE = "ZB3D2GE";

QString Q(const std::string& s) { return QString::fromStdString(s); }

struct TFinally {
    std::function<void()> Run;
    ~TFinally()
    {
        if (Run) Run();
    }
};

bool Ends_With_Kmz(const std::string& name)
{
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return ext == ".KMZ";
}

}  // namespace

// ---------------------------------------------------------------- the dialog

TGoogleEarthFrm::TGoogleEarthFrm(QWidget* owner) : QDialog(owner)
{
    setWindowTitle("Google Earth Export Options");
    auto* outer = new QVBoxLayout(this);

    auto* fileGrp = new QGroupBox("File Name", this);
    auto* fileLay = new QVBoxLayout(fileGrp);
    auto* row = new QHBoxLayout;
    FilenameEd = new QLineEdit(fileGrp);
    FilenameEd->setToolTip("Google Earth output file.");
    BrowseBtn = new QPushButton("...", fileGrp);
    row->addWidget(FilenameEd);
    row->addWidget(BrowseBtn);
    fileLay->addLayout(row);
    OpenCb = new QCheckBox("Open in Google Earth", fileGrp);
    fileLay->addWidget(OpenCb);
    outer->addWidget(fileGrp);

    auto* lightGrp = new QGroupBox("Lighting", this);
    auto* lightLay = new QVBoxLayout(lightGrp);
    NormalsCb = new QCheckBox("&Include Shading", lightGrp);
    lightLay->addWidget(NormalsCb);
    outer->addWidget(lightGrp);

    auto* posGrp = new QGroupBox("Vertical Position", this);
    auto* posLay = new QVBoxLayout(posGrp);
    AutoOffset = new QCheckBox("Automatically offset diagram above ground surface.", posGrp);
    posLay->addWidget(AutoOffset);
    auto* form = new QFormLayout;
    VOffsetEd = new QDoubleSpinBox(posGrp);
    VOffsetEd->setDecimals(9);
    VOffsetEd->setRange(-1e9, 1e9);
    form->addRow("Offset (Meters):", VOffsetEd);
    VExagEd = new QDoubleSpinBox(posGrp);
    VExagEd->setDecimals(2);
    VExagEd->setSingleStep(0.5);
    VExagEd->setRange(0, 100);
    form->addRow("Vertical Exaggeration:", VExagEd);
    posLay->addLayout(form);
    UseProjDimRb = new QRadioButton("Based on Project Dimensions", posGrp);
    UseSceneDimRb = new QRadioButton("Based on Scene Dimensions", posGrp);
    UseProjDimRb->setChecked(true);
    posLay->addWidget(UseProjDimRb);
    posLay->addWidget(UseSceneDimRb);
    outer->addWidget(posGrp);

    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton("OK", this);
    CancelBtn = new QPushButton("Cancel", this);
    HelpBtn = new QPushButton("&Help", this);
    OKBtn->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    outer->addLayout(buttons);

    connect(FilenameEd, &QLineEdit::textChanged, this, [this](const QString& t) { FilenameEd->setToolTip(t); });
    connect(FilenameEd, &QLineEdit::editingFinished, this, [this] { FilenameEdExit(); });
    connect(BrowseBtn, &QPushButton::clicked, this, [this] { FilenameEdBeforeDialogExecute(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        FilenameEdExit();
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

void TGoogleEarthFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TGoogleEarthFrm::FormShow() { FilenameEd->setCursorPosition(FilenameEd->text().size()); }

void TGoogleEarthFrm::FilenameEdBeforeDialogExecute()
{
    TSaveDialog d;
    d.Title = "Save";
    d.InitialDir = ProjectFolder;
    d.DefaultExt = "kmz";
    d.Filter = "Google Earth (*.kmz)|*.kmz|All Files (*.*)|*.*";
    d.FileName = FilenameEd->text().toStdString();
    if (d.Execute()) {
        FilenameEd->setText(Q(d.FileName));
        FilenameEdExit();
    }
}

void TGoogleEarthFrm::FilenameEdExit()
{
    const std::string name = FilenameEd->text().toStdString();
    if (!Ends_With_Kmz(name)) FilenameEd->setText(Q(name + ".Kmz"));
}

void TGoogleEarthFrm::HelpBtnClick() { Open_Help_Topic("zb3d_export_google"); }

bool Ask_Export_KMZ(TZb3DFrm& Owner, TKMZ& Writer)
{
    TGoogleEarthFrm d(&Owner);
    d.ProjectFolder = Owner.CurrDir();
    d.OpenCb->setChecked(Read_Opt_Bool(GE, "GE_AUTO_OPEN", false));
    if (KMZ_Handler_Registered())
        Writer.version = geStable;
    else {
        Writer.version = geNotFound;
        Devavu_Say("Warning: We were unable to find Google Earth on your computer.\r\nPlease install Google Earth.");
    }
    d.FilenameEd->setText(Q(Writer.Filename()));
    d.VOffsetEd->setValue(Writer.z);
    d.VExagEd->setValue(Writer.zscale);
    d.NormalsCb->setChecked(Writer.CreateNormals);
    d.AutoOffset->setChecked(Writer.AdjustElev);
    d.FilenameEd->setText(Q(Read_Opt_String(GE, "KMZ_FILE", "")));
    d.AutoOffset->setChecked(Read_Opt_Bool(GE, "AUTO_OFFSET", false));
    Writer.UseProjDim = Read_Opt_Bool(GE, "USE_PROJECT_DIMENSIONS", false);
    d.VOffsetEd->setValue(Read_Opt_Float(GE, "VERTICAL_OFFSET", 0));
    d.VExagEd->setValue(Read_Opt_Float(GE, "VERTICAL_EXAGGERATION", 0));
    d.NormalsCb->setChecked(Read_Opt_Bool(GE, "INCLUDE_SHADING", false));
    if (Writer.UseProjDim)
        d.UseProjDimRb->setChecked(true);
    else
        d.UseSceneDimRb->setChecked(true);
    if (d.exec() != QDialog::Accepted) return false;

    Write_Opt_Bool(nullptr, GE, "GE_AUTO_OPEN", d.OpenCb->isChecked());
    std::string name = d.FilenameEd->text().toStdString();
    if (Extract_File_Path(name).empty()) name = Include_Trailing_Separator(d.ProjectFolder) + name;
    Writer.SetFilename(name);
    Writer.CreateNormals = d.NormalsCb->isChecked();
    Writer.z = d.VOffsetEd->value();
    Writer.zscale = d.VExagEd->value();
    Writer.AdjustElev = d.AutoOffset->isChecked();
    Writer.UseProjDim = d.UseProjDimRb->isChecked();
    Write_Opt_String(nullptr, GE, "KMZ_FILE", d.FilenameEd->text().toStdString());
    Write_Opt_Bool(nullptr, GE, "AUTO_OFFSET", Writer.AdjustElev);
    Write_Opt_Bool(nullptr, GE, "USE_PROJECT_DIMENSIONS", Writer.UseProjDim);
    Write_Opt_Variant(nullptr, GE, "VERTICAL_OFFSET", Writer.z);
    Write_Opt_Variant(nullptr, GE, "VERTICAL_EXAGGERATION", Writer.zscale);
    Write_Opt_Bool(nullptr, GE, "INCLUDE_SHADING", Writer.CreateNormals);
    return true;
}

// ---------------------------------------------------------------- the gauge

namespace {

QProgressBar* Gauge_Of(TZb3DFrm& Frame)
{
    auto* gauge = Frame.findChild<QProgressBar*>("Guage");
    if (!gauge) {
        gauge = new QProgressBar(Frame.Status_Bar ? Frame.Status_Bar : static_cast<QWidget*>(&Frame));
        gauge->setObjectName("Guage");
        gauge->setRange(0, 100);
        if (Frame.Status_Bar && Frame.Status_Bar->layout()) Frame.Status_Bar->layout()->addWidget(gauge);
        gauge->hide();
    }
    return gauge;
}

}  // namespace

void Zb3D_Show_Gauge(TZb3DFrm& Frame, int Percent)
{
    QProgressBar* gauge = Gauge_Of(Frame);
    gauge->show();
    gauge->setValue(std::min(Percent, 100));
    gauge->repaint();
}

void Zb3D_Hide_Gauge(TZb3DFrm& Frame)
{
    QProgressBar* gauge = Gauge_Of(Frame);
    gauge->hide();
    gauge->setValue(0);
}

// ---------------------------------------------------------------- the conversion

void Convert_Scene_To_Local_Meters(TZb3DFrm& Frame, std::string& Backup, TWorldDim& Extents)
{
    Backup = Unique_Temp_File_Name("untitled_orig", ".Vn3D");
    const std::string temp = Unique_Temp_File_Name("untitled_save", ".Vn3D");
    Devavu_Say("Info: Saving original diagram");
    if (!Frame.Save_Scene_File(Backup)) {
        Delete_File_If_Present(Backup, "temporary original Zembra3D file");
        Delete_File_If_Present(temp, "temporary LCS model file");
        Backup.clear();
        throw Exception("The original diagram could not be saved.");
    }
    TFinally reload{[&] {
        Devavu_Say("Info: Saving temporary diagram (in Local Meters)");
        if (Frame.Save_Scene_File(temp)) {
            Devavu_Say("Opening temporary diagram");
            Frame.Open_File(temp);
        }
        Delete_File_If_Present(temp, "temporary LCS model file");
    }};
    if (!Global_Coordinate_Converter) throw Exception("The coordinate converter is not built yet");
    const TUnitz source = Frame.CoordSystem;
    double lon = 0, lat = 0;
    if (!Unitz_To_DD(Extents.West, Extents.South, source, lon, lat))
        throw Exception("The scene's south-west corner does not convert to degrees.");
    Extents.West = lon, Extents.South = lat;
    if (!Unitz_To_DD(Extents.East, Extents.North, source, lon, lat))
        throw Exception("The scene's north-east corner does not convert to degrees.");
    Extents.East = lon, Extents.North = lat;
    if (source.Z_Units != Units_Undefined) {
        Extents.Down = Convert_Units_Value(Extents.Down, source.Z_Units, Linear_Meters);
        Extents.Up = Convert_Units_Value(Extents.Up, source.Z_Units, Linear_Meters);
    }
    TUnitz target = source;
    target.XY_Units = XY_LCS_Meters;
    target.SetLCSOrigin({Extents.West, Extents.South});
    target.Z_Units = Linear_Meters;
    TMapCoordConverter converter;
    converter.Initialize(source, target);
    Frame.Convert_Scene_Coordinates(converter, target);
    Frame.CoordSystem.XY_Units = XY_DD;
}

// ---------------------------------------------------------------- the export

void File_Export_KMZ_Action_Execute(TZb3DFrm& Frame)
{
    const std::string old_name = Frame.fFileName, old_dir = Frame.FCurrDir;
    const bool old_saved = Frame.fSaved;
    const TVN_Units old_units = Frame.CoordSystem.XY_Units;
    Frame.Lock();
    std::string backup;
    std::vector<std::unique_ptr<TdaeBase>> models;
    std::unique_ptr<TdaeColors> colors;
    std::unique_ptr<TKMZ> kmz;
    bool busy = false;
    TFinally cleanup{[&] {
        if (busy) {
            QApplication::restoreOverrideCursor();
            Zb3D_Hide_Gauge(Frame);
        }
        kmz.reset();
        models.clear();
        colors.reset();
        if (!backup.empty()) {
            Devavu_Say("Reopening original diagram");
            Frame.Open_File(backup);
            Delete_File_If_Present(backup, "temporary original Zembra3D file");
            Frame.fFileName = old_name;
            Frame.FCurrDir = old_dir;
            Frame.Set_Saved(old_saved);
            Frame.UpdateCaption();
            Frame.SetPrinting(false);
        }
        Frame.CoordSystem.XY_Units = old_units;
        Frame.UnLock();
        Frame.update();
    }};

    std::vector<TTriangle_Entity> list = List_Triangle_Entities(Frame, true);
    if (list.empty()) {
        Message_Dlg("No triangle based entities are available for export.", mtWarning, {mbOK});
        return;
    }
    if (!Geometry_Export_Accepts(Frame.CoordSystem.XY_Units)) {
        Message_Dlg("The file must have a defined coordinate reference system for export.\r\nSelect dimensions to set "
                    "the coordinate system.",
                    mtWarning, {mbOK});
        return;
    }
    TWorldDim extents = Frame.WorldDim;
    if (Frame.CoordSystem.XY_Units != XY_DD) {
        Convert_Scene_To_Local_Meters(Frame, backup, extents);
        Frame.SetPrinting(true);
        list = List_Triangle_Entities(Frame, true);
    }

    colors = std::make_unique<TdaeColors>();
    const double south_edge = Great_Circle_Distance(extents.West, extents.South, extents.East, extents.South);
    const double north_edge = Great_Circle_Distance(extents.West, extents.North, extents.East, extents.North);
    const double east_up = Great_Circle_Distance(extents.East, extents.South, extents.East, extents.North);
    const double east_down = Great_Circle_Distance(extents.East, extents.North, extents.East, extents.South);
    const double xscale = north_edge > 0 ? south_edge / north_edge : 1;
    const double yscale = east_down > 0 ? east_up / east_down : 1;
    kmz = std::make_unique<TKMZ>(Change_File_Ext(old_name, ".kmz"), &models, colors.get(), extents.West,
                                 extents.South, 0, true, extents.West, extents.South, extents.Down, extents.Up, 0,
                                 xscale, yscale, extents.VertExag, Read_Opt_Bool(GE, "INCLUDE_SHADING", false), true,
                                 Read_Opt_Bool(GE, "USE_PROJECT_DIMENSIONS", false));
    kmz->SetFilename(kmz->Filename());
    kmz->OnGauge = [&Frame](int p) { Zb3D_Show_Gauge(Frame, p); };
    if (!Ask_Export_KMZ(Frame, *kmz)) return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    busy = true;
    if (kmz->AdjustElev && kmz->UseProjDim && Project) {
        kmz->zmin = Convert_Units_Value(Project->Z.Min, Project->ZUnits(), Linear_Meters);
        kmz->zmax = Convert_Units_Value(Project->Z.Max, Project->ZUnits(), Linear_Meters);
    }
    Write_Opt_Bool(nullptr, GE, "INCLUDE_SHADING", kmz->CreateNormals);
    Write_Opt_Bool(nullptr, GE, "USE_PROJECT_DIMENSIONS", kmz->UseProjDim);
    Delete_File_If_Present(kmz->Filename(), "existing KMZ file");
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        TDrawCollada drawer(colors.get(), TFVector3{static_cast<float>(kmz->x), static_cast<float>(kmz->y),
                                                    static_cast<float>(kmz->z)},
                            kmz->zmin, true, 1.0);
        list[static_cast<std::size_t>(i)].Item->Draw(&drawer, false, dmOpaque);
        if (auto model = drawer.SaveTodaeModel(i, list[static_cast<std::size_t>(i)].Text, colors.get()))
            models.push_back(std::move(model));
        QApplication::processEvents();
        Zb3D_Show_Gauge(Frame, static_cast<int>(std::lround(50.0 * i / count)));
    }
    kmz->InitializeZip();
    kmz->AddModels();
    kmz->FinalizeZip();
    if (Read_Opt_Bool(GE, "GE_AUTO_OPEN", false)) Open_Document(kmz->Filename());
}
