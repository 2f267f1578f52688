/*
 * Shows an option page for the four edges of a rectangle and links it to the project settings. The
 * constructor builds the controls and attaches their handlers; Process then binds them to stored
 * values through MM, reading Parameter_1 both as the section name and as the switch for the
 * clipping controls. Edits to the edges or decimals, a switch back to rectangle mode and a
 * successful GeoTIFF import all end in Flip, which checks the edges and redraws them. Use_GeoTiff
 * fills the edges by way of the shared coordinate converter.
 */
#include "Frames/ui/Rectangle_Frame.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Output_Frame_Controls.h"
#include "coords/ConverterShared.h"
#include "coords/ConverterTransforms.h"
#include "coords/GeoTiff.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VnUnits.h"
#include "datasheet/MiscTables.h"
#include "datasheet/Project_Frame.h"
#include "platform/Dialogs.h"
#include "platform/DbVariant.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QGridLayout>
#include <QPushButton>

using namespace Output_Controls;

namespace {

// Cast to TMTableType when Process binds Polygon_Table. The cast hides a mismatch from the
// compiler, so the number has to agree with that enumeration.
constexpr int Polygon_Table_Type = 11;

}  // namespace

TRectangle_Frame::TRectangle_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Clip_Group = Named_Group(this, "Clip_Group", "Clipping Region");
    Rectangle = Add_Row(Clip_Group, Named<TRadioButton>(Clip_Group, "Rectangle", "Rectangle"));
    Polygon = Add_Row(Clip_Group, Named<TRadioButton>(Clip_Group, "Polygon", "Polygon Table"));
    Polygon_Table = Add_Row(Clip_Group, Named<TElComboBox>(Clip_Group, "Polygon_Table"));
    layout->addWidget(Clip_Group);

    Edge_Panel = Named<TPanel>(this, "Edge_Panel");
    auto* grid = new QGridLayout(Edge_Panel);
    auto* box = Named<QLabel>(Edge_Panel, "Rectangle_Diagram");
    box->setFixedSize(120, 80);
    box->setStyleSheet("background: rgb(255, 179, 255); border: 1px solid black;");
    // Returns the edit with a layout holding its prompt and itself. The layout has no owner until
    // it is added to the grid below.
    const auto edge = [&](const char* Name, const char* Prompt, const char* Hint) {
        auto* e = Named_Float_Edit(Edge_Panel, Name, 2);
        e->setToolTip(Hint);
        auto* cell = new QVBoxLayout;
        cell->addWidget(new QLabel(Prompt, Edge_Panel));
        cell->addWidget(e);
        return std::make_pair(e, cell);
    };
    auto [ymax, ymax_cell] = edge("Y_Max", "Y-Maximum", "Northern Edge");
    auto [ymin, ymin_cell] = edge("Y_Min", "Y-Minimum", "Southern Edge");
    auto [xmin, xmin_cell] = edge("X_Min", "X-Minimum", "Western Edge");
    auto [xmax, xmax_cell] = edge("X_Max", "X-Maximum", "Eastern Edge");
    // Structured bindings can only declare new names, so the edits pass through locals before
    // reaching the members.
    X_Min = xmin;
    X_Max = xmax;
    Y_Min = ymin;
    Y_Max = ymax;
    // The diagram covers rows 0-1 and columns 0-1, which leaves column 2 beside it for the Y edges
    // and row 2 beneath it for the X edges.
    grid->addWidget(box, 0, 0, 2, 2);
    grid->addLayout(ymax_cell, 0, 2);
    grid->addLayout(ymin_cell, 1, 2);
    grid->addLayout(xmin_cell, 2, 0);
    grid->addLayout(xmax_cell, 2, 1);
    layout->addWidget(Edge_Panel);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Decimals:", this));
    Decimals = Named_Spin(this, "Decimals", 0, 9);
    bottom->addWidget(Decimals);
    GeoTiff_Button = Named<TButton>(this, "GeoTiff_Button", "Get Extents from a Geo-Tiff file");
    bottom->addWidget(GeoTiff_Button);
    bottom->addStretch(1);
    layout->addLayout(bottom);
    Warning = Named<TLabel>(this, "Warning");
    Warning->setStyleSheet("background: red; color: yellow;");
    Warning->setVisible(false);
    layout->addWidget(Warning);
    layout->addStretch(1);

    // Handlers are attached last, when every control that Flip reads exists.
    for (TESBPosFloatEdit* e : {X_Min, X_Max, Y_Min, Y_Max}) e->OnChange = [this](QWidget*) { Flip(); };
    Decimals->OnChange = [this](QWidget*) { Flip(); };
    // Qt emits clicked for a user's click but not for setChecked, so Process has to call
    // Flip_Clip_Mode itself after loading the choice.
    for (TRadioButton* b : {Rectangle, Polygon}) connect(b, &QRadioButton::clicked, this, [this] { Flip_Clip_Mode(); });
    connect(GeoTiff_Button, &QPushButton::clicked, this, [this] { GeoTiffButtonClick(); });
}

void TRectangle_Frame::Process()
{
    if (Frame_Name_Panel) Frame_Name_Panel->setVisible(false);
    // Loaded before the edges, because the spin's value is the number of decimals each of them is
    // bound with.
    MM->IntSpin("GENERAL", "RECTANGLE_DECIMALS", Decimals, 0, 9, 1);
    const auto d = static_cast<std::uint8_t>(Decimals->Value());
    MM->Real(Parameter_1, "X_MIN", X_Min, d);
    MM->Real(Parameter_1, "X_MAX", X_Max, d);
    MM->Real(Parameter_1, "Y_MIN", Y_Min, d);
    MM->Real(Parameter_1, "Y_MAX", Y_Max, d);
    Flip();
    const bool clip = SameTextNoCase(Parameter_1, "CLIP");
    Clip_Group->setVisible(clip);
    if (clip) {
        setMinimumHeight(399);
        // The stored choice has to be in the radio buttons before Flip_Clip_Mode reads
        // Polygon->isChecked() below.
        MM->BChoice("CLIP", "USE_POLYGON", Polygon, Rectangle);
        MM->Table("TABLES", "POLYGON_TABLE", Polygon_Table, static_cast<TMTableType>(Polygon_Table_Type));
        Flip_Clip_Mode();
    } else {
        setMinimumHeight(301);
    }
}

void TRectangle_Frame::Flip()
{
    // Setting an edit further down may raise OnChange and call Flip again; the flag makes that
    // nested call return at once. The Warning test covers a call before the label is built.
    if (fFlipping || !Warning) return;
    fFlipping = true;
    Warning->setVisible(false);
    std::string message;
    const auto add = [&](const char* Text) {
        if (!message.empty()) message += ";";
        message += Text;
    };
    const double x0 = X_Min->AsFloat(), x1 = X_Max->AsFloat(), y0 = Y_Min->AsFloat(), y1 = Y_Max->AsFloat();
    // Problems are joined with ";". With X from 500 to 200 and both Y edges 0, the label reads "
    // Warning:  Xmin > Xmax ; Ymin = Ymax ".
    if (x0 == x1) add(" Xmin = Xmax ");
    if (x0 > x1) add(" Xmin > Xmax ");
    if (y0 == y1) add(" Ymin = Ymax ");
    if (y0 > y1) add(" Ymin > Ymax ");
    if (!message.empty()) {
        Warning->setText(QString::fromStdString(" Warning: " + message));
        Warning->setVisible(true);
    }
    const int d = Decimals->Value();
    for (TESBPosFloatEdit* e : {X_Min, X_Max, Y_Min, Y_Max}) {
        // The value is taken before the decimals change and put back afterwards, so the edit is
        // redrawn from the number it held before.
        const double v = e->AsFloat();
        e->SetDecimals(d);
        e->SetAsFloat(v);
    }
    fFlipping = false;
}

void TRectangle_Frame::Flip_Clip_Mode()
{
    // Polygon mode hides any edge warning, since the edges are not in use; returning to rectangle
    // mode runs Flip to work the warning out afresh.
    const bool polygon = Polygon->isChecked();
    // The panel only: its edits keep their own state, so the edges are saved in both modes.
    Edge_Panel->setEnabled(!polygon);
    Polygon_Table->setEnabled(polygon);
    if (polygon)
        Warning->setVisible(false);
    else
        Flip();
}

void TRectangle_Frame::GeoTiffButtonClick()
{
    TOpenDialog dlg;
    dlg.Title = "Tagged Image File";
    dlg.Filter = "Tagged Image Files|*.tiff;*.tif";
    dlg.Options = ofFileMustExist | ofPathMustExist;
    dlg.InitialDir = Project ? Project->Folder() : std::string();
    // Cancelling leaves the edges untouched and shows no message.
    if (!dlg.Execute()) return;
    const std::string message = Use_GeoTiff(dlg.FileName);
    if (!message.empty()) Message_Dlg(message, mtError, {mbOK});
}

std::string TRectangle_Frame::Use_GeoTiff(const std::string& File_Name)
{
    // The extension is compared with its dot and in lower case, so "MAP.TIF" is accepted.
    const std::string ext = Lower_Case(Extract_File_Ext(File_Name));
    if (ext != ".tiff" && ext != ".tif") return "This is not a Tiff file. ";
    try {
        TGeoTIFF tiff;
        tiff.Open(File_Name, true);
        if (tiff.RastersCount() == 0) return "This is not a GeoTiff file. ";
        // top, left, bottom, right
        const std::vector<double> extent = tiff.ModelExtent(0);
        // The converter is shared, and the settings made here stay in it after the return. InDat
        // starts as a copy of the project's output system, then takes its units and projection
        // from the raster.
        TCoordinateConverter& cc = Shared_Converter();
        cc.OutDat = Project_Out_Unitz();
        cc.InDat = cc.OutDat;
        cc.InDat.XY_Units = XY_Custom;
        cc.InDat.PJ_Params = tiff.CoordSys(0);
        // Lower left comes first, then upper right. An extent of {900, 100, 400, 700} gives (100,
        // 400) and (700, 900), so out[0] supplies the minima and out[1] the maxima.
        const std::vector<xy_type> corners = {{extent[1], extent[2]}, {extent[3], extent[0]}};
        TXYArray out;
        std::string msg;
        // Thrown so that a failed conversion leaves through the handler below. The edits are
        // written only after this point, so a failure up to here keeps the old edges.
        if (!Reproject_XY_Points_Copy(corners, out, msg)) throw Exception("Error: " + msg);
        X_Min->SetAsFloat(out[0].X);
        Y_Min->SetAsFloat(out[0].Y);
        X_Max->SetAsFloat(out[1].X);
        Y_Max->SetAsFloat(out[1].Y);
        // Applies the chosen decimals to the imported edges and checks their order.
        Flip();
    } catch (const std::exception& e) {
        return std::string("Could not use Tiff file. ") + e.what();
    }
    return {};
}

void Register_Rectangle_Frame()
{
    Register_Frame_Class(F_Rectangle, "TRectangle_Frame", [](QWidget* O) -> TBase_Frame* { return new TRectangle_Frame(O); });
}
