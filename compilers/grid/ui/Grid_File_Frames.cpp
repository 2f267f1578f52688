#include "compilers/grid/ui/Grid_File_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Frame_Controls.h"
#include "coords/CoordSettingsKeys.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>

namespace {

const char* const Grid_Filter = "Grid Models (*.VnGrd)|*.VnGrd|Vantrel 15 Grid (*.grd)|*.grd";

// The controls an export format hides.
enum : unsigned {
    H_XY = 1, H_Decimals = 2, H_Nulls = 4, H_Delimiter = 8, H_Header = 16, H_DXF = 32, H_Shape = 64, H_Output = 128,
    H_Five = H_Nulls | H_Delimiter | H_Header | H_DXF | H_Shape
};

struct TExport_Format {
    int Command;
    const char* Section;
    const char* Caption;  // null: the group keeps its caption
    const char* Title;
    const char* Filter;
    unsigned Hidden;
};

const char* const Text_Filter = "Text Files (*.txt)|*.txt";
const char* const Surfer_Filter = "Surfer Grid (*.grd)|*.grd";

// In the order of the shell's items.
const std::array<TExport_Format, 17> Formats = {{
    {279, "GRID_2_TXT_MATRIX", "ASCII (Text) File To Be Created", "ASCII File", Text_Filter, H_XY | H_Header | H_DXF | H_Shape},
    {280, "GRID_2_TXT_XYZ", "ASCII (Text) File To Be Created", "ASCII File", Text_Filter, H_DXF | H_Shape},
    {259, "GRID_2_DXF_MATRIX", "DXF Matrix File To Be Created", "DXF Matrix File", "CAD DXF (*.Dxf)|*.dxf",
     H_Decimals | H_Nulls | H_Delimiter | H_Header | H_Shape},
    {261, "GRID_2_ESRI_ASCII", "ESRI ASCII Grid File To Be Created", "ASCII File", Text_Filter, H_Five},
    {1085, "GRID_2_GEOTIFF", "GeoTIFF Grid File To Be Created", "GeoTIFF File",
     "Tagged Image File Format (*.tiff,*.tif)|*.tiff;*.tif", H_Decimals | H_Five},
    {269, "GRID_2_SHAPE", "ESRI Shape Point File To Be Created", "Shape File", "ESRI Shape (*.shp)|*.shp",
     H_Nulls | H_Delimiter | H_Header | H_DXF},
    {263, "GRID_2_GEOSOFT_GXF", "Geosoft GXF File To Be Created", "GXF File", "Geosoft (*.gxf)|*.gxf", H_Five},
    {941, "GRID_2_NETCDF", "netCdf File To Be Created", "netCdf File", "netCdf (*.nc)|*.nc", H_Decimals | H_Five},
    {260, "GRID_2_ENZ", "Ohio Scientific ENZ File To Be Created", "ENZ File", "Ohio Scientific (*.enz)|*.enz", H_Five},
    {267, "GRID_2_TY", nullptr, "DUMMY", Text_Filter, H_Output | H_Delimiter | H_Header | H_DXF | H_Shape},
    {266, "GRID_2_KVTM", "Kelvorn Kvtm (Kelvorn Terrain Model) File To Be Created", "Kvtm File",
     "Kelvorn Terrain Model (*.kvtm)|*.kvtm", H_Five},
    {268, "GRID_2_VN7", "Vantrel7 Grid File To Be Created", "Vantrel7 Grid File", "Binary Files (*.bin)|*.bin", H_Five},
    {278, "GRID_2_SURFER_ASCII", "Surfer ASCII Grid File To Be Created", "Surfer ASCII Grid File", Surfer_Filter, H_Five},
    {275, "GRID_2_SURFER_6_BINARY", "Surfer 6 Binary Grid File To Be Created", "Surfer 6 Binary Grid File", Surfer_Filter,
     H_Five},
    {276, "GRID_2_SURFER_7_BINARY", "Surfer 7 Binary Grid File To Be Created", "Surfer 7 Binary Grid File", Surfer_Filter,
     H_Five},
    {277, "GRID_2_SURFER_8_BINARY", "Surfer 8 Binary Grid File To Be Created", "Surfer 8 Binary Grid File", Surfer_Filter,
     H_Five},
    {281, "GRID_2_VISTAPRO", "VistaPro Grid File To Be Created", "VistaPro Grid File", "VistaPro (*.grd)|*.grd", H_Five},
}};

const TExport_Format* Format_Of(int Command)
{
    for (const TExport_Format& f : Formats)
        if (f.Command == Command) return &f;
    return nullptr;
}

const char* const Shell_Items[] = {"ASCII Matrix", "ASCII XYZ", "DXF Matrix", "ESRI ASCII", "GeoTIFF", "ESRI Shape",
                                   "GeoSoft", "NetCdf", "Ohio Scientific", "Vantrel Datasheet", "Vantrel 7 Kvtm",
                                   "Vantrel 7 BIN", "Surfer ASCII", "Surfer 6", "Surfer 7", "Surfer 8", "Vista Pro"};

// The full name of the edit's file (a bare name lies in the project folder).
std::string Full_Name(const TVNFileEdit* Edit) { return Edit->Filename(); }

}  // namespace

int Grid_Export_Command_Of_Item(int Item)
{
    return Item >= 0 && Item < static_cast<int>(Formats.size()) ? Formats[static_cast<std::size_t>(Item)].Command : 0;
}

// ---------------------------------------------------------------- input and output grid

TGrid_Input_Output_Frame::TGrid_Input_Output_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Input_Panel = Named<TPanel>(this, "Input_Panel");
    auto* in = new QFormLayout(Input_Panel);
    Input_Grid = Named_File_Edit(Input_Panel, "Input_Grid");
    in->addRow("Input Grid:", Input_Grid);
    layout->addWidget(Input_Panel);
    auto* out = new QFormLayout;
    Output_Grid = Named_File_Edit(this, "Output_Grid");
    out->addRow("Output Grid:", Output_Grid);
    layout->addLayout(out);
    Shell_Panel = Named<TPanel>(this, "Shell_Panel");
    layout->addWidget(Shell_Panel, 1);
    layout->addWidget(Frame_Name_Panel);
}

void TGrid_Input_Output_Frame::Process()
{
    if (Command == 298)
        Input_Panel->hide();
    else
        MM->InFile(Parameter_1, "INPUT_GRID", Input_Grid, Grid_Filter, "Grid Model");
    MM->OutFile(Parameter_1, "OUTPUT_GRID", Output_Grid, Grid_Filter, "Grid Model");
    Grid_Export_Shell_Frame = Insert_Frame(Shell_Panel, F_Grid_Export_Shell, "NO_INPUT");
}

void TGrid_Input_Output_Frame::Save()
{
    TBase_Frame::Save();
    Write_Opt_String(Kvcl_List, "GRID_EXPORT", "INPUT_GRID", Full_Name(Output_Grid));
}

// ---------------------------------------------------------------- load and save

TGrid_File_Frame::TGrid_File_Frame(QWidget* AOwner, bool Is_Output) : TBase_Frame(AOwner), Output(Is_Output)
{
    auto* layout = new QVBoxLayout(this);
    Grid_File = Named_File_Edit(this, "Grid_File");
    layout->addWidget(Grid_File);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
}

void TGrid_File_Frame::Process()
{
    if (Output)
        MM->OutFile(Parameter_1, "GRID_NAME", Grid_File, Grid_Filter, "Grid Model File ...");
    else
        MM->InFile(Parameter_1, "GRID_NAME", Grid_File, Grid_Filter, "Grid Model File ...");
}

// ---------------------------------------------------------------- the new grid

TGrid_Output_Frame::TGrid_Output_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Main_Panel = Named<TPanel>(this, "Main_Panel");
    auto* main = new QVBoxLayout(Main_Panel);
    View_Stats = Named<TCheckBox>(Main_Panel, "View_Stats", "View Statistics");
    main->addWidget(View_Stats);
    Group_Box = Named_Group(Main_Panel, "Group_Box", "");
    New_Model_Name = Named_File_Edit(Group_Box, "New_Model_Name");
    Group_Box->layout()->addWidget(New_Model_Name);
    main->addWidget(Group_Box);
    layout->addWidget(Main_Panel, 1);
    layout->addWidget(Frame_Name_Panel);
    // The chooser opens on the file the box names.
    New_Model_Name->OnBeforeDialog = [](TVNFileEdit* Edit, TFileDialog& Dialog) { Dialog.FileName = Edit->Filename(); };
}

void TGrid_Output_Frame::Process()
{
    View_Stats->hide();
    if (Command == 93) {
        Primary = "BOREHOLE_MAP";
        Secondary = "OUTPUT_GRID";
    } else if (Command == 523 || Command == 1043 || Command == 1001 || Command == 842 || Command == 1050 || Command == 845) {
        View_Stats->show();
        MM->Checkbox(Primary, "SHOWSTATS", View_Stats);
    }
    const std::string caption = Parameter_1 + " Output File";
    Group_Box->setTitle(QString::fromStdString(caption));
    MM->OutFile(Primary, Secondary, New_Model_Name, Grid_Filter, caption);
    Grid_Export_Shell_Frame = Insert_Frame(Main_Panel, F_Grid_Export_Shell, "NO_INPUT");
}

void TGrid_Output_Frame::Save()
{
    TBase_Frame::Save();
    Write_Opt_String(Kvcl_List, "GRID_EXPORT", "INPUT_GRID", Full_Name(New_Model_Name));
}

// ---------------------------------------------------------------- grid plane

TGrid_Init_Frame::TGrid_Init_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Horizontal = Named<TRadioButton>(this, "Horizontal", "Horizontal");
    Inclined = Named<TRadioButton>(this, "Inclined", "Inclined");
    layout->addWidget(Horizontal);
    layout->addWidget(Inclined);
    auto* f = new QFormLayout;
    Default_Z = Named_Float_Edit(this, "Default_Z", 1);
    f->addRow("Elevation: (Default Z Value)", Default_Z);
    Dip_Direction = Named<TElFloatSpinEdit>(this, "Dip_Direction");
    f->addRow("Dip Direction:", Dip_Direction);
    Dip_Amount = Named<TElFloatSpinEdit>(this, "Dip_Amount");
    f->addRow("Dip Amount: (Use Negative To Indicate Down)", Dip_Amount);
    layout->addLayout(f);
    auto* ref = Named_Group(this, "Reference_Point", "Reference Point");
    auto* r = new QFormLayout;
    const auto units_row = [&](const char* Label, TESBPosFloatEdit*& Edit, const char* Name, TLabel** Units) {
        auto* row = new QHBoxLayout;
        Edit = Named_Float_Edit(ref, Name, 1);
        row->addWidget(Edit);
        if (Units) {
            *Units = Named<TLabel>(ref, (std::string(Name) + "_Units").c_str());
            row->addWidget(*Units);
        }
        r->addRow(Label, row);
    };
    units_row("X (Easting):", Reference_X, "Reference_X", &X_Units);
    units_row("Y (Northing):", Reference_Y, "Reference_Y", &Y_Units);
    units_row("Z (Elevation):", Reference_Z, "Reference_Z", nullptr);
    static_cast<QVBoxLayout*>(ref->layout())->addLayout(r);
    layout->addWidget(ref);
    layout->addWidget(Frame_Name_Panel);
}

void TGrid_Init_Frame::Process()
{
    const std::string S = "GRID_INIT";
    MM->BChoice(S, "HORIZONTAL", Horizontal, Inclined);
    MM->Real(S, "DEFAULT_Z", Default_Z, 1);
    MM->RealSpin(S, "DIP_DIRECTION", Dip_Direction, -360, 360, 1);
    MM->RealSpin(S, "DIP_AMOUNT", Dip_Amount, -90, 90, 1);
    MM->Real(S, "REFERENCE_X", Reference_X, 1);
    MM->Real(S, "REFERENCE_Y", Reference_Y, 1);
    MM->Real(S, "REFERENCE_Z", Reference_Z, 1);
    const QString units = QString::fromStdString(Project_XY_Units_Caption());
    X_Units->setText(units);
    Y_Units->setText(units);
}

// ---------------------------------------------------------------- import

namespace {

const char* const All_Filter = "All Files (*.*)|*.*";
const char* const Grid_And_All_Filter = "Grid Models (*.VnGrd)|*.VnGrd|Vantrel 15 Grid (*.grd)|*.grd|All Files (*.*)|*.*";

struct TImport_Tab {
    const char* Caption;
    int Code;
    const char* Filter;
};

const std::array<TImport_Tab, 7> Import_Tabs = {{
    {"ASCII (Text)", 2, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*"},
    {"ESRI ASCII Grid", 37, "ESRI ASCII Grid (*.asc)|*.asc|All Files (*.*)|*.*"},
    {"Geosoft GXF", 16, Grid_And_All_Filter},
    {"Vantrel7", 20, "Binary Files (*.bin)|*.bin|All Files (*.*)|*.*"},
    {"Surfer", 24, Grid_And_All_Filter},
    {"ZMAP", 38, All_Filter},
    {"Vantrel15", 39, Grid_And_All_Filter},
}};

}  // namespace

TGrid_Import_Frame::TGrid_Import_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    Input_File = Named_File_Edit(this, "Input_File");
    f->addRow("Input", Input_File);
    Output_File = Named_File_Edit(this, "Output_File");
    f->addRow("Output", Output_File);
    layout->addLayout(f);
    auto* group = Named_Group(this, "Input_Format", "Input Format");
    PC1 = Named<TElPageControl>(group, "PC1");
    for (std::size_t i = 0; i < Import_Tabs.size(); ++i) Sheets[i] = new TElTabSheet(PC1, Import_Tabs[i].Caption);
    group->layout()->addWidget(PC1);
    layout->addWidget(group, 1);
    layout->addWidget(Frame_Name_Panel);
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1_Mouse_Down(X, Y); };
    connect(PC1, &QTabWidget::currentChanged, this, [this] { PC1_Change(); });
}

void TGrid_Import_Frame::Process()
{
    const std::string S = "GRID_IMPORT";
    MM->InFile(S, "INPUT_FILE", Input_File, All_Filter, "Input File");
    MM->OutFile(S, "OUTPUT_GRID", Output_File, Grid_Filter, "Output (Vantrel Grid) File");
    Input_Type = Read_Opt_Int(S, "INPUT_FORMAT", 0);
    std::size_t tab = 0;
    for (std::size_t i = 1; i < Import_Tabs.size(); ++i)
        if (Import_Tabs[i].Code == Input_Type) tab = i;
    for (TElTabSheet* s : Sheets) Set_Tab_Radio(s, false);
    Activate_Radio_Tab(PC1, Sheets[tab]);
    Style_Page_Control(PC1);
    PC1->SetActivePage(Sheets[tab]);
    PC1_Change();
}

void TGrid_Import_Frame::PC1_Change()
{
    const int i = PC1->currentIndex();
    if (i >= 0 && i < static_cast<int>(Import_Tabs.size()))
        Input_File->SetFilter(Import_Tabs[static_cast<std::size_t>(i)].Filter);
}

void TGrid_Import_Frame::PC1_Mouse_Down(int X, int Y) { Select_Radio_Tab_From_Point(PC1, X, Y); }

void TGrid_Import_Frame::Save()
{
    TBase_Frame::Save();
    for (std::size_t i = 0; i < Sheets.size(); ++i)
        if (Sheets[i]->ImageIndex() == Tab_Image_Radio_On) {
            Input_Type = Import_Tabs[i].Code;
            break;
        }
    Write_Opt_Int(Kvcl_List, "GRID_IMPORT", "INPUT_FORMAT", Input_Type);
}

// ---------------------------------------------------------------- export

TGrid_Export_Frame::TGrid_Export_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Bulk_Panel = Named<TPanel>(this, "Bulk_Panel");
    auto* bulk = new QVBoxLayout(Bulk_Panel);
    Convert_Single = Named<TRadioButton>(Bulk_Panel, "Convert_Single", "Convert Single Grid");
    Convert_All = Named<TRadioButton>(Bulk_Panel, "Convert_All", "Convert All VnGrd Files Within Project Folder");
    bulk->addWidget(Convert_Single);
    bulk->addWidget(Convert_All);
    layout->addWidget(Bulk_Panel);
    Input_Group = Named_Group(this, "Input_Group", "Grid Model To Be Exported");
    Grid_Input = Named_File_Edit(Input_Group, "Grid_Input");
    Input_Group->layout()->addWidget(Grid_Input);
    layout->addWidget(Input_Group);
    Output_File_Group = Named_Group(this, "Output_File_Group", "");
    Output_File = Named_File_Edit(Output_File_Group, "Output_File");
    Output_File_Group->layout()->addWidget(Output_File);
    layout->addWidget(Output_File_Group);

    Decimals_Panel = Named_Group(this, "Decimals_Panel", "Decimals");
    const auto spin_row = [](QWidget* Parent, TPanel*& Panel, const char* Panel_Name, const char* Label, TElSpinEdit*& Spin,
                             const char* Name) {
        Panel = Named<TPanel>(Parent, Panel_Name);
        auto* row = new QHBoxLayout(Panel);
        row->addWidget(Named<TLabel>(Panel, (std::string(Name) + "_Label").c_str(), Label));
        Spin = Named_Spin(Panel, Name, 0, 9);
        row->addWidget(Spin);
        Parent->layout()->addWidget(Panel);
    };
    spin_row(Decimals_Panel, XY_Decimals_Panel, "XY_Decimals_Panel", "X & Y Coordinates:", XY_Decimals, "XY_Decimals");
    spin_row(Decimals_Panel, Z_Decimals_Panel, "Z_Decimals_Panel", "Z Values:", Z_Decimals, "Z_Decimals");
    layout->addWidget(Decimals_Panel);
    Export_Nulls = Named<TCheckBox>(this, "Export_Nulls", "Export Null Values");
    layout->addWidget(Export_Nulls);
    Replace_Nulls = Named_Group(this, "Replace_Nulls", "Replace Null Values");
    auto* rn = new QFormLayout;
    Null_Replacement = Named_Float_Edit(Replace_Nulls, "Null_Replacement", 8);
    rn->addRow("Replacement Value:", Null_Replacement);
    static_cast<QVBoxLayout*>(Replace_Nulls->layout())->addLayout(rn);
    layout->addWidget(Replace_Nulls);
    Delimiter_Panel = Named<TPanel>(this, "Delimiter_Panel");
    auto* dl = new QHBoxLayout(Delimiter_Panel);
    dl->addWidget(Named<TLabel>(Delimiter_Panel, "Delimiter_Label", "Delimiter:"));
    Delimiter = Named<TPanel>(Delimiter_Panel, "Delimiter");
    dl->addWidget(Delimiter);
    layout->addWidget(Delimiter_Panel);
    Header = Named<TCheckBox>(this, "Header", "Include Header Information");
    layout->addWidget(Header);

    DXF_Panel = Named<TPanel>(this, "DXF_Panel");
    auto* dxf = new QFormLayout(DXF_Panel);
    DXF_Layer = Named_Spin(DXF_Panel, "DXF_Layer", 0, 9999);
    dxf->addRow("Layer Number:", DXF_Layer);
    DXF_Color = Named_Spin(DXF_Panel, "DXF_Color", 0, 9999);
    dxf->addRow("AutoCAD Color #:", DXF_Color);
    DXF_Rescale = Named_Group(DXF_Panel, "DXF_Rescale", "Rescale");
    auto* rs = new QFormLayout;
    DXF_Horizontal_Scale = Named_Float_Edit(DXF_Rescale, "DXF_Horizontal_Scale", 5);
    rs->addRow("Horizontal Scale:", DXF_Horizontal_Scale);
    DXF_Vertical_Scale = Named_Float_Edit(DXF_Rescale, "DXF_Vertical_Scale", 5);
    rs->addRow("Vertical Scale:", DXF_Vertical_Scale);
    static_cast<QVBoxLayout*>(DXF_Rescale->layout())->addLayout(rs);
    dxf->addRow(DXF_Rescale);
    DXF_Skirt = Named_Group(DXF_Panel, "DXF_Skirt", "Plot Skirt");
    DXF_Skirt_Automatic = Named<TRadioButton>(DXF_Skirt, "DXF_Skirt_Automatic", "Automatic Elevation");
    DXF_Skirt_Manual = Named<TRadioButton>(DXF_Skirt, "DXF_Skirt_Manual", "Manual Elevation:");
    DXF_Skirt_Elevation = Named_Float_Edit(DXF_Skirt, "DXF_Skirt_Elevation", 1);
    for (QWidget* w : std::initializer_list<QWidget*>{DXF_Skirt_Automatic, DXF_Skirt_Manual, DXF_Skirt_Elevation})
        DXF_Skirt->layout()->addWidget(w);
    dxf->addRow(DXF_Skirt);
    layout->addWidget(DXF_Panel);
    Shape_Group = Named_Group(this, "Shape_Group", "Output Type");
    Shape_Elevations = Named<TRadioButton>(Shape_Group, "Shape_Elevations", "Elevations (PointZ)");
    Shape_Values = Named<TRadioButton>(Shape_Group, "Shape_Values", "Values (Point)");
    Shape_Group->layout()->addWidget(Shape_Elevations);
    Shape_Group->layout()->addWidget(Shape_Values);
    layout->addWidget(Shape_Group);
    layout->addStretch();
    layout->addWidget(Frame_Name_Panel);
    for (TRadioButton* b : {Convert_Single, Convert_All})
        connect(b, &QAbstractButton::toggled, this, [this] { Update_Frame(); });
}

void TGrid_Export_Frame::Process()
{
    if (Parameter_1 == "NO_INPUT") Command = 279;
    Bind_Format();
    if (Command == 941) Output_File->SetDefaultExt(".nc");
}

// Binds what the frame's format shows: the bulk choice, the input grid (unless the shell holds
// the frame), the DXF keys, the format's output file and, of the decimals, nulls, delimiter and
// header, exactly those the format shows. Run again on every format change, so a format's
// values are saved under the keys that format reads.
void TGrid_Export_Frame::Bind_Format()
{
    // The delimiter's item answers the panel's clicks; a format that hides it binds no new one.
    Delimiter->OnClick = nullptr;
    MM->Clear();
    Outfile = nullptr;
    const bool no_input = Parameter_1 == "NO_INPUT";
    MM->BChoice("GRID_CONVERSION", "BULK", Convert_All, Convert_Single);
    if (no_input) {
        Convert_Single->setChecked(true);
        Bulk_Panel->hide();
        Input_Group->hide();
    } else {
        MM->InFile("GRID_EXPORT", "INPUT_GRID", Grid_Input, Grid_Filter, "Grid Model");
    }
    const std::string D = "GRID_2_DXF_MATRIX";
    MM->IntSpin(D, "DXF_LAYER", DXF_Layer, 0, 9999, 1);
    MM->IntSpin(D, "DXF_COLOR", DXF_Color, 0, 9999, 1);
    MM->Groupbox(D, "DXF_RESCALE", DXF_Rescale);
    MM->Real(D, "DXF_HSCALE", DXF_Horizontal_Scale, 5);
    MM->Real(D, "DXF_VSCALE", DXF_Vertical_Scale, 5);
    MM->Groupbox(D, "DXF_SKIRT", DXF_Skirt);
    MM->BChoice(D, "DXF_AUTOSKIRT", DXF_Skirt_Automatic, DXF_Skirt_Manual);
    MM->Real(D, "DXF_SKIRT_ELEVATION", DXF_Skirt_Elevation, 1);
    if (const TExport_Format* f = Format_Of(Command)) {
        if (f->Caption) Output_File_Group->setTitle(f->Caption);
        Outfile = MM->OutFile(f->Section, "OUTPUT_FILE", Output_File, f->Filter, f->Title);
        XY_Decimals_Panel->setVisible(!(f->Hidden & H_XY));
        Decimals_Panel->setVisible(!(f->Hidden & H_Decimals));
        Export_Nulls->setVisible(!(f->Hidden & H_Nulls));
        Delimiter_Panel->setVisible(!(f->Hidden & H_Delimiter));
        Header->setVisible(!(f->Hidden & H_Header));
        DXF_Panel->setVisible(!(f->Hidden & H_DXF));
        Shape_Group->setVisible(!(f->Hidden & H_Shape));
        Output_File_Group->setVisible(!(f->Hidden & H_Output));
        if (Command == 269) MM->BChoice("GRID_2_SHAPE", "ELEVATION", Shape_Elevations, Shape_Values);
    }
    const std::string E = "GRID_EXPORT";
    if (!Decimals_Panel->isHidden()) {
        if (!XY_Decimals_Panel->isHidden()) MM->IntSpin(E, "XY_DECIMALS", XY_Decimals, 0, 9, 1);
        if (!Z_Decimals_Panel->isHidden()) MM->IntSpin(E, "Z_DECIMALS", Z_Decimals, 0, 9, 1);
    }
    if (!Export_Nulls->isHidden()) MM->Checkbox(E, "EXPORT_NULLS", Export_Nulls);
    if (!Replace_Nulls->isHidden()) {
        MM->Groupbox(E, "REPLACE_NULLS", Replace_Nulls);
        MM->Real(E, "NULL_REPLACEMENT", Null_Replacement, 8);
    }
    if (!Delimiter_Panel->isHidden()) MM->Delimiter(E, "DELIMITER", Delimiter);
    if (!Header->isHidden()) MM->Checkbox(E, "INCLUDE_HEADER", Header);
    Update_Frame();
}

void TGrid_Export_Frame::UpdateLayout()
{
    if (Parameter_1 == "NO_INPUT") Grid_Input->hide();
    Bind_Format();
    if (Command == 268) Output_File->SetDialogTitle("Vantrel 7 Grid File");
    if (Command == 941) Output_File->SetDefaultExt(".nc");
    if (Command == 1085) Output_File->SetDefaultExt(".tif");
}

void TGrid_Export_Frame::Update_Frame()
{
    const bool single = Convert_Single->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Input_Group, Grid_Input, Output_File_Group, Output_File})
        MM->Flip(w, single);
}

TGrid_Export_Shell_Frame::TGrid_Export_Shell_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    Export_CheckBox = Named<TCheckBox>(this, "Export_CheckBox", "Export Output Grid");
    layout->addWidget(Export_CheckBox);
    auto* f = new QFormLayout;
    Export_Format = Named<TComboBox>(this, "Export_Format");
    for (const char* item : Shell_Items) Export_Format->addItem(item);
    f->addRow("File Format:", Export_Format);
    Export_Options_Panel = Named<TPanel>(this, "Export_Options_Panel");
    auto* options = new QVBoxLayout(Export_Options_Panel);
    options->addLayout(f);
    layout->addWidget(Export_Options_Panel, 1);
    layout->addWidget(Frame_Name_Panel);
    connect(Export_CheckBox, &QAbstractButton::toggled, this, [this] { Toggle(); });
}

void TGrid_Export_Shell_Frame::Process()
{
    MM->Checkbox("GRID_EXPORT", "EXPORT", Export_CheckBox);
    MM->ComboBox("GRID_EXPORT", "EXPORT_TYPE", Export_Format);
    Grid_Export_Frame = dynamic_cast<TGrid_Export_Frame*>(Insert_Frame(Export_Options_Panel, F_Grid_Export, "NO_INPUT"));
    Export_Format_Change();
    Toggle();
    connect(Export_Format, &QComboBox::currentIndexChanged, this, [this] { Export_Format_Change(); });
}

void TGrid_Export_Shell_Frame::Export_Format_Change()
{
    const int command = Grid_Export_Command_Of_Item(Export_Format->currentIndex());
    if (!command) return;
    Export_Command = command;
    if (Grid_Export_Frame) {
        Grid_Export_Frame->Command = command;
        Grid_Export_Frame->UpdateLayout();
    }
}

void TGrid_Export_Shell_Frame::Toggle() { Export_Options_Panel->setVisible(Export_CheckBox->isChecked()); }

void TGrid_Export_Shell_Frame::Save()
{
    TBase_Frame::Save();
    if (Export_CheckBox->isChecked()) Write_Opt_Int(Kvcl_List, "GRID_EXPORT", "EXPORT_CMD", Export_Command);
}

void Register_Grid_File_Frames()
{
    Register_Frame_Class(F_Grid_Input_Output, "TGrid_Input_Output_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Input_Output_Frame(Owner); });
    Register_Frame_Class(F_Grid_Load, "TGrid_Load_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_File_Frame(Owner, false); });
    Register_Frame_Class(F_Grid_Save, "TGrid_Save_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_File_Frame(Owner, true); });
    Register_Frame_Class(F_Grid_Output, "TGrid_Output_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Output_Frame(Owner); });
    Register_Frame_Class(F_Grid_Init, "TGrid_Init_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Init_Frame(Owner); });
    Register_Frame_Class(F_Grid_Import, "TGrid_Import_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Import_Frame(Owner); });
    Register_Frame_Class(F_Grid_Export, "TGrid_Export_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Export_Frame(Owner); });
    Register_Frame_Class(F_Grid_Export_Shell, "TGrid_Export_Shell_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TGrid_Export_Shell_Frame(Owner); });
}
