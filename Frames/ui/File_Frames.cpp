/*
 * Lets a command ask for the files it reads and writes, with four frames: one output file, one
 * input file, two input files, and one of each. The constructors lay out empty file edits; Process
 * then sets titles and filters and binds the edits to settings through MM. The single-file frames
 * read Parameter_1 as a kind and a description, and on a check tab also move the tab's switch to a
 * key of that kind. The frame with both files takes its sections, keys and filters from a table by
 * command number.
 */
#include "Frames/ui/File_Frames.h"

#include "core/File_Kind_Table.h"
#include "Frames/Frame_Registry.h"
#include "Frames/ui/Frame_Controls.h"
#include "commands/Command_Features.h"
#include "core/VNFiles_OS.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A static inside the function is built on first use, so the adder may be set at any point of
// program start. It is empty until Set_Grid_Fault_Flag_Adder fills it.
TGrid_Fault_Flag_Adder& Fault_Flag_Adder()
{
    static TGrid_Fault_Flag_Adder adder;
    return adder;
}

struct TSplit {
    bool Has_Colon = false;
    std::string Kind;
    std::string Desc;
};

// Splits at the first colon: "PNG:PNG Image" gives Kind "PNG" and Desc "PNG Image", and later
// colons stay in Desc. Without a colon both texts are empty and Has_Colon is false, which tells
// callers to use the whole parameter as the description. Desc is cut at 99 characters.
TSplit Split_Parameter(const std::string& P)
{
    TSplit s;
    const auto at = P.find(':');
    if (at == std::string::npos) return s;
    s.Has_Colon = true;
    s.Kind = P.substr(0, at);
    s.Desc = P.substr(at + 1, 99);
    return s;
}

TElGroupBox* File_Group(QWidget* Parent, const char* Name, TVNFileEdit*& Edit, const char* Edit_Name)
{
    TElGroupBox* g = Named_Group(Parent, Name, "");
    Edit = Named_File_Edit(g, Edit_Name);
    g->layout()->addWidget(Edit);
    return g;
}

// The owner's page record of the page this frame lies on; null off a page.
Page_Rec* Own_Page_Rec(TBase_Frame& Frame)
{
    TFrame_Page_Info* info = Frame.Own_Page_Info();
    auto* owner = qobject_cast<TBase_Frame*>(Frame.Owner.data());
    auto* sheet = qobject_cast<TElTabSheet*>(Frame.parentWidget());
    if (!info || !owner || !owner->Page_Master || !sheet) return nullptr;
    // The sheet's place on its page control is also the index of its record. The pointer returned
    // leads into the owner's array, so callers use it at once and do not keep it.
    const int index = sheet->PageIndex();
    if (index < 0 || index >= static_cast<int>(owner->Page_Master->Page_Array.size())) return nullptr;
    return &owner->Page_Master->Page_Array[static_cast<std::size_t>(index)];
}

// A check tab's state is kept under Prefix + kind; the flag and the file name are written back
// at once so a playlist made from the window holds both.
void Rename_Check_Tab(TBase_Frame& Frame, const std::string& Prefix, const std::string& Kind,
                      const std::string& File_Key)
{
    Page_Rec* rec = Own_Page_Rec(Frame);
    if (!rec || rec->Page_Type != 1 || rec->Primary.empty()) return;
    // The key is changed first, so the flag below is read under the new name. With Prefix "SAVE_"
    // and Kind "PNG" that is SAVE_PNG.
    rec->Secondary = Prefix + Kind;
    const bool flag = Read_Opt_Bool(rec->Primary, rec->Secondary, false);
    Write_Opt_Bool(Frame.Kvcl_List, rec->Primary, rec->Secondary, flag);
    const std::string name = Read_Opt_String(Frame.Primary, File_Key, "untitled");
    Write_Opt_Filename(Frame.Kvcl_List, Frame.Primary, File_Key, name);
    if (auto* sheet = qobject_cast<TElTabSheet*>(Frame.parentWidget())) Set_Tab_Check(sheet, flag);
}

}  // namespace

// Returns the adder that was set before, so a caller can put it back. Passing an empty one makes
// command 249 show its placeholder label.
TGrid_Fault_Flag_Adder Set_Grid_Fault_Flag_Adder(TGrid_Fault_Flag_Adder Adder)
{
    TGrid_Fault_Flag_Adder old = std::move(Fault_Flag_Adder());
    Fault_Flag_Adder() = std::move(Adder);
    return old;
}

// ---- output file ----

TOutput_File_Frame::TOutput_File_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    Group = File_Group(this, "Output_Group", File_Edit, "Output_File");
    File_Edit->SetDlgStyle(dsSave);
    l->addWidget(Group);
    l->addStretch(1);
    // Runs the exit handler when focus leaves the frame: the widget that had it lies inside, and
    // the new one lies outside or is null. Going from one child to another does nothing. Giving
    // this as the context ends the connection with the frame, which matters because qApp outlives
    // it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old && isAncestorOf(old) && !(now && isAncestorOf(now))) Output_File_Frame_On_Exit();
    });
}

void TOutput_File_Frame::Process()
{
    // The group is at layout index 0, so indexes 1 and 2 put the extra boxes right below it and
    // above the stretch. The test compares the whole parameter, so any text but "PNG:PNG Image"
    // gets the PDF box.
    if (Command == 1092) {
        Viewer_Box = Named<TCheckBox>(this, "Viewer_Box");
        auto* l = static_cast<QVBoxLayout*>(layout());
        if (Parameter_1 != "PNG:PNG Image") {
            Viewer_Box->setText("Open PDF in default PDF viewer");
            l->insertWidget(1, Viewer_Box);
            MM->Checkbox("ZB3DTOPNG", "DISPLAY_PDF", Viewer_Box);
        } else {
            Trim_Box = Named<TCheckBox>(this, "Trim_Box", "Trim background margins (applies to PNG and PDF)");
            Viewer_Box->setText("Open PNG in default image viewer");
            l->insertWidget(1, Trim_Box);
            l->insertWidget(2, Viewer_Box);
            MM->Checkbox("ZB3D_PNG", "TRIM_BACKGROUND", Trim_Box);
            MM->Checkbox("ZB3DTOPNG", "DISPLAY_PNG", Viewer_Box);
        }
    }
    File_Key = Secondary;
    const TSplit p = Split_Parameter(Parameter_1);
    const TFile_Kind* kind = p.Has_Colon ? Find_File_Kind(p.Kind) : nullptr;
    if (p.Has_Colon) {
        Group->setTitle(QString::fromStdString(p.Desc + " Output File"));
        if (Page_Rec* rec = Own_Page_Rec(*this); rec && rec->Page_Type == 1 && !rec->Primary.empty()) {
            // Here Secondary names the switch, not the file, so the file needs a key of its own.
            // SAVE_PNG with Kind "PNG" gives OUTPUT_PNG for the file, while the tab's flag is kept
            // under SAVE_PNG. A Secondary without that prefix is used for the file as it is.
            if (Secondary.rfind("SAVE_", 0) == 0) File_Key = "OUTPUT_" + p.Kind;
            Rename_Check_Tab(*this, "SAVE_", p.Kind, File_Key);
        }
    }
    if (kind) {
        MM->OutFile(Primary, File_Key, File_Edit, kind->Filter, p.Desc + " File");
        // The name is proposed after the binding, so one already in the edit is kept.
        // BackupFolder() has to end in a separator, as none is added before the project name.
        if (Command == 961 && File_Edit->Filename().empty() && Project) {
            const std::string name = Project->BackupFolder() + Project->Name() + "_Backup.zip";
            File_Edit->SetFilename(Next_Numbered_File_Name(name, 3));
        }
    } else {
        MM->OutFile(Primary, File_Key, File_Edit, "", Parameter_1 + " File");
    }
}

// Passes a grid model named here on to the faulting page, whose 2D map and 3D grid edits use these
// two keys. The last six characters are compared in lower case, so "Top.VnGrd" counts, and a name
// shorter than six gives no match. The keys are written at once, without waiting for Save.
void TOutput_File_Frame::Output_File_Frame_On_Exit()
{
    const std::string name = File_Edit->Filename();
    std::string ext = name.size() >= 6 ? name.substr(name.size() - 6) : std::string();
    // The unsigned char matters: tolower is undefined for negative values, which a plain char can
    // give for non-ASCII letters.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext != ".vngrd") return;
    Write_Opt_String(Kvcl_List, "FAULT_MAP", "GRID_FILE", name);
    Write_Opt_String(Kvcl_List, "FAULTS", "GRID_FILE", name);
}

// ---- input file ----

TInput_File_Frame::TInput_File_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    Group = File_Group(this, "Input_Group", File_Edit, "Input_File");
    l->addWidget(Group);
    Garmin_Note = Named_Group(this, "Garmin_Note", "NOTE");
    auto* text = new QLabel("If importing from a Garmin device, first copy the GPX file to the Project Folder.  "
                            "Windows treats Garmin devices as media devices, not standard drives.",
                            Garmin_Note);
    text->setWordWrap(true);
    Garmin_Note->layout()->addWidget(text);
    l->addWidget(Garmin_Note);
    l->addStretch(1);
}

void TInput_File_Frame::Process()
{
    Garmin_Note->setVisible(Command == 252 || Command == 253);
    File_Key = Secondary == "CREATE_NEW_SOLID" ? "INPUT_SOLID" : Secondary;
    const TSplit p = Split_Parameter(Parameter_1);
    const TFile_Kind* kind = p.Has_Colon ? Find_File_Kind(p.Kind) : nullptr;
    if (p.Has_Colon) {
        Group->setTitle(QString::fromStdString(p.Desc + " Input File"));
        // Called on any page, as it returns by itself when the frame is not on a check tab. The
        // tab's flag goes under USE_ plus the kind, while the file name stays under File_Key.
        Rename_Check_Tab(*this, "USE_", p.Kind, File_Key);
    }
    if (kind)
        MM->InFile(Primary, File_Key, File_Edit, kind->Filter, p.Desc + " File");
    else
        MM->InFile(Primary, File_Key, File_Edit, "", Parameter_1 + " File");
}

// ---- two input files ----

TInput_Input_File_Frame::TInput_Input_File_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    Group_1 = File_Group(this, "File_1_Group", File_1, "File_1");
    Group_2 = File_Group(this, "File_2_Group", File_2, "File_2");
    Group_1->setTitle("File 1");
    Group_2->setTitle("File 2");
    l->addWidget(Group_1);
    l->addWidget(Group_2);
    l->addStretch(1);
}

// Parameter_1 is passed as the dialog filter itself here, not split into a kind and a description.
// The two names are kept under Secondary with _1 and _2 added, so a Secondary of "INPUT" gives
// INPUT_1 and INPUT_2.
void TInput_Input_File_Frame::Process()
{
    if (Command == 889) {
        Group_1->setTitle("Zembra2D File #1");
        Group_2->setTitle("Zembra2D File #2");
    } else if (Command == 919) {
        Group_1->setTitle("Zembra3D File #1");
        Group_2->setTitle("Zembra3D File #2");
    }
    MM->InFile(Primary, Secondary + "_1", File_1, Parameter_1, "Input File 1");
    MM->InFile(Primary, Secondary + "_2", File_2, Parameter_1, "Input File 2");
}

// ---- input and output file ----

namespace {

constexpr const char* Grid_Filter = "Grid Models (*.VnGrd)|*.VnGrd|Vantrel 15 Grid (*.grd)|*.grd";
constexpr const char* Block_Filter = "Block Models (*.VnMod)|*.VnMod|Vantrel 15 (*.mod)|*.mod";
constexpr const char* Text_Filter = "Text Files (*.txt)|*.txt";
constexpr const char* Zb2D_Filter = "Zembra 2D (*.Vn2D)|*.Vn2D";
constexpr const char* Vn_Grid = "Vantrel Grid Model (VnGrd)";
constexpr const char* Vn_Solid = "Vantrel Solid Model (VnMod)";
constexpr const char* Vn_Lith = "Vantrel Lithology Model (VnMod)";

// What one or more commands read and write. The types serve as captions, and In_Type also decides
// whether a delimiter is asked for; both keys lie in Section.
struct TIO_Row {
    std::vector<int> Commands;
    const char* Section;
    const char* In_Type;
    const char* In_Key;
    const char* In_Filter;
    const char* Out_Type;
    const char* Out_Key;
    const char* Out_Filter;
};

// Built once, on the first call, so pointers to its rows stay valid while the program runs. A
// command belongs in one row only: the search in Process goes on to the end and would take the
// last match.
const std::vector<TIO_Row>& IO_Rows()
{
    static const std::vector<TIO_Row> rows = {
        {{249}, "GRID_FAULT_FLAG", Vn_Grid, "INPUT_FILE", Grid_Filter, Vn_Grid, "OUTPUT_FILE", Grid_Filter},
        {{292}, "EXTRACT_GRID_FROM_SOLID", Vn_Solid, "INPUT_SOLID", Block_Filter, Vn_Grid, "OUTPUT_GRID", Grid_Filter},
        {{428}, "LIDAR_TO_GRID", "ASCII (Text) LIDAR", "INPUT_FILE", Text_Filter, Vn_Grid, "OUTPUT_GRID", Grid_Filter},
        {{441, 997}, "LITH_ISOPACH_2D", Vn_Lith, "INPUT_SOLID", Block_Filter, Vn_Grid, "OUTPUT_GRID", Grid_Filter},
        {{451}, "LITH_MODEL_XY", Vn_Lith, "INPUT_SOLID", Block_Filter, "ASCII (Text)", "OUTPUT_NAME", Text_Filter},
        {{476}, "MICROMODEL_IMPORT", "ASCII (Text) XYZG", "INPUT_FILE", Text_Filter, Vn_Solid, "OUTPUT_SOLID",
         Block_Filter},
        {{563}, "ZB2D_EMF", "Zembra2D (ZB2D)", "INPUT_FILE", Zb2D_Filter, "Microsoft Enhanced MetaFile", "OUTPUT_FILE",
         "Enhanced Windows Meta File ( *.emf)|*.emf"},
        {{567}, "ZB2D_TO_PDF", "Zembra2D (ZB2D)", "VN2D_FILENAME", Zb2D_Filter, "Adobe PDF", "PDF_FILE_NAME",
         "PDF File (*.pdf)|*.pdf"},
        {{574}, "ZB2D_WMF", "Zembra2D (ZB2D)", "INPUT_FILE", Zb2D_Filter, "Microsoft Windows MetaFile", "OUTPUT_FILE",
         "Windows Meta File (*.wmf)|*.wmf"},
        {{681}, "SOLID2GRID", Vn_Solid, "INPUT_SOLID", Block_Filter, Vn_Grid, "OUTPUT_GRID", Grid_Filter},
        {{683}, "GRADE_TO_GT", Vn_Solid, "INPUT_SOLID", Block_Filter, Vn_Grid, "OUTPUT_GRID", Grid_Filter},
        {{703}, "SOLID_IMPORT", "ASCII (Text)", "INPUT_FILE", Text_Filter, Vn_Solid, "OUTPUT_SOLID", Block_Filter},
        {{713}, "SOLID_PLAN", Vn_Solid, "INPUT_SOLID", Block_Filter, Vn_Grid, "OUTPUT_GRID", Grid_Filter},
        {{985}, "SOLID_FADE", Vn_Solid, "INPUT_FILE", Block_Filter, Vn_Solid, "OUTPUT_FILE", Block_Filter},
        {{986}, "GRID_FADE", Vn_Grid, "INPUT_FILE", Grid_Filter, Vn_Grid, "OUTPUT_FILE", Grid_Filter},
        {{987}, "GRID_DISTANCE_FILTER", Vn_Grid, "INPUT_FILE", Grid_Filter, Vn_Grid, "OUTPUT_FILE", Grid_Filter},
    };
    return rows;
}

}  // namespace

TInput_Output_File_Frame::TInput_Output_File_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    Main_Panel = Named<QWidget>(this, "Main_Panel");
    auto* m = new QVBoxLayout(Main_Panel);
    m->setContentsMargins(0, 0, 0, 0);
    Input_Group = Named_Group(Main_Panel, "Input_Group", "");
    auto* in_row = Named<QWidget>(Input_Group, "Input_Row");
    auto* ir = new QHBoxLayout(in_row);
    ir->setContentsMargins(0, 0, 0, 0);
    ir->addWidget(new QLabel("Input:", in_row));
    Input_Edit = Named_File_Edit(in_row, "Input_File");
    ir->addWidget(Input_Edit, 1);
    Input_Group->layout()->addWidget(in_row);
    Delimiter_Row = Named<QWidget>(Input_Group, "Delimiter_Row");
    auto* dr = new QHBoxLayout(Delimiter_Row);
    dr->setContentsMargins(0, 0, 0, 0);
    dr->addWidget(new QLabel("Delimiter:", Delimiter_Row));
    Delimiter_Panel = Named<TPanel>(Delimiter_Row, "Delimiter_Panel");
    Delimiter_Panel->setMinimumSize(120, 24);
    dr->addWidget(Delimiter_Panel, 1);
    Input_Group->layout()->addWidget(Delimiter_Row);
    Output_Group = Named_Group(Main_Panel, "Output_Group", "");
    auto* out_row = Named<QWidget>(Output_Group, "Output_Row");
    auto* orl = new QHBoxLayout(out_row);
    orl->setContentsMargins(0, 0, 0, 0);
    orl->addWidget(new QLabel("Output:", out_row));
    Output_Edit = Named_File_Edit(out_row, "Output_File");
    Output_Edit->SetDlgStyle(dsSave);
    orl->addWidget(Output_Edit, 1);
    Output_Group->layout()->addWidget(out_row);
    m->addWidget(Input_Group);
    m->addWidget(Output_Group);
    Extra_Panel = Named<QWidget>(this, "Extra_Panel");
    new QVBoxLayout(Extra_Panel);
    Extra_Panel->hide();
    l->addWidget(Main_Panel);
    l->addWidget(Extra_Panel);
    l->addStretch(1);
}

void TInput_Output_File_Frame::Process()
{
    const TIO_Row* row = nullptr;
    for (const TIO_Row& r : IO_Rows())
        if (std::find(r.Commands.begin(), r.Commands.end(), Command) != r.Commands.end()) row = &r;
    if (!row) {
        Command_Error();
        return;
    }
    const std::string in_caption = std::string(row->In_Type) + " File";
    const std::string out_caption = std::string(row->Out_Type) + " File";
    Input_Group->setTitle(QString::fromStdString(in_caption));
    Output_Group->setTitle(QString::fromStdString(out_caption));
    MM->InFile(row->Section, row->In_Key, Input_Edit, row->In_Filter, in_caption);
    MM->OutFile(row->Section, row->Out_Key, Output_Edit, row->Out_Filter, out_caption);
    const std::string in_type = row->In_Type;
    // The delimiter depends on the exact text of the input type, so commands 476 and 703 get one.
    // 428 does not, as its type is "ASCII (Text) LIDAR", and neither does 451, whose text file is
    // the output.
    if (in_type == "ASCII (Text) XYZG" || in_type == "ASCII (Text)") {
        // Reading with a default and writing the result back puts the key in place before the
        // control is bound to it.
        Write_Opt_Int(Kvcl_List, row->Section, "ASCII_DELIMITER", Read_Opt_Int(row->Section, "ASCII_DELIMITER", 32));
        MM->Delimiter(row->Section, "ASCII_DELIMITER", Delimiter_Panel);
    } else {
        Delimiter_Row->hide();
    }
    auto* main = static_cast<QVBoxLayout*>(Main_Panel->layout());
    if (Command == 249) {
        if (Fault_Flag_Adder()) {
            Fault_Flag_Adder()(*this, Main_Panel);
        } else {
            const std::string text = "The grid fault flag choice is not built yet.";
            Fault_Flag_Unbuilt = Named<QLabel>(Main_Panel, "Unbuilt_Frame_Label", text.c_str());
            main->addWidget(Fault_Flag_Unbuilt);
            Note_Unbuilt("AddGridFaultFlag", text);
        }
    }
    if (Command == 428) {
        Extra_Panel->show();
        Insert_Frame(Extra_Panel, F_Lidar_2_Grid, "");
    }
    if (Command_Allows_Grid_Export(Command)) {
        Grid_Export_Shell = Insert_Frame(Main_Panel, F_Grid_Export_Shell, "NO_INPUT");
        // indexOf gives -1 for a widget the layout does not hold, so the shell is added just when
        // Insert_Frame has not done so. The shell may also be null.
        if (Grid_Export_Shell && main->indexOf(Grid_Export_Shell) < 0) main->addWidget(Grid_Export_Shell);
    }
}

void TInput_Output_File_Frame::Save()
{
    // The base class saves the bound controls first; the output name is then copied to the
    // export's input key, so that the export does not go on using a grid named earlier. A
    // placeholder frame has no export to feed and is skipped.
    TBase_Frame::Save();
    // The grid export runs on the grid this command writes.
    if (Grid_Export_Shell && !qobject_cast<TUnbuilt_Frame*>(Grid_Export_Shell.data()))
        Write_Opt_String(Kvcl_List, "GRID_EXPORT", "INPUT_GRID", Output_Edit->Filename());
}

// Has to run before a window asks for one of these four types, since frames are made through the
// factories stored here.
void Register_File_Frames()
{
    Register_Frame_Class(F_Output_File, "TOutput_File_Frame",
                         [](QWidget* o) -> TBase_Frame* { return new TOutput_File_Frame(o); });
    Register_Frame_Class(F_Input_File, "TInput_File_Frame",
                         [](QWidget* o) -> TBase_Frame* { return new TInput_File_Frame(o); });
    Register_Frame_Class(F_Input_Input_File, "TInput_Input_File_Frame",
                         [](QWidget* o) -> TBase_Frame* { return new TInput_Input_File_Frame(o); });
    Register_Frame_Class(F_Input_Output_File, "TInput_Output_File_Frame",
                         [](QWidget* o) -> TBase_Frame* { return new TInput_Output_File_Frame(o); });
}
