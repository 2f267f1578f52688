// The run of a playlist: start, the main loop over the items, ordinary items through the
// executor, the pre-run resets, titles and durations, and the finish with the settings put
// back. The special items live in Playlist_Runner_Items.cpp.

#include "commands/Playlist_Runner.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/PlaylistWordReport.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Item_Edit.h"
#include "commands/Playlist_Items.h"
#include "commands/Playlist_Project_Commands.h"
#include "commands/Playlist_Shortcuts.h"
#include "commands/Menu_Settings.h"
#include "commands/Legacy_Script_Update.h"
#include "core/Cancellation.h"
#include "core/EnRasterTools.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "plot2d/GPrime.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <chrono>
#include <cstdio>

namespace {

// The steady clock never jumps when the system time is changed, so differences between two
// readings are true durations. The starting point is arbitrary; only differences mean something.
double Steady_Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Applies the error-handling behaviour to the error and warning lines of the command that runs.
class TAlert_Watcher : public TLine_Tap {
public:
    TAlert_Watcher(ILogger& Inner, int Behavior) : TLine_Tap(Inner), behavior(Behavior) {}
    bool Stop_Requested = false;

protected:
    // Only lines classified as errors or warnings reach the behaviour test; other lines cannot
    // stop the playlist.
    void Seen(const std::string& Value) override
    {
        const TMessageKind kind = Classify_Message_Line(Value);
        if (kind == mkError || kind == mkWarning) Alert(Value, kind == mkError);
    }

private:
    void Alert(const std::string& text, bool error)
    {
        const bool stop = Playlist_Alert_Stops(behavior, text, error, asked);
        if (stop && !Stop_Requested) {
            // The flag lets Run_Ordinary_Item tell a stop chosen by the error handling from an
            // ordinary failure. The abort is requested once per watcher, however many alerts
            // follow.
            Stop_Requested = true;
            Request_Global_Abort();
        }
    }

    int behavior;
    // Playlist_Alert_Stops sets this when it has put its question. A new watcher is made for each
    // ordinary item, so the user is asked at most once per item.
    bool asked = false;
};

// The first error line logged while one item is carried out: the cause a failed item reports.
// The runner's own line for an item whose command failed.
const char* const kItem_Failed_Line =
    "Error: Playlist item did not complete successfully; continuing according to the selected Error Handling "
    "behavior.";

// The line that says why an item failed: its first error, or, when the command said no more than a
// warning before the runner's own failure line, that warning.
class TFirst_Error_Tap : public TLine_Tap {
public:
    // The target string belongs to the caller and is cleared here, so an item never reports the
    // error of the one before it.
    TFirst_Error_Tap(ILogger& Inner, std::string& First_Error) : TLine_Tap(Inner), first(First_Error) { first.clear(); }

protected:
    void Seen(const std::string& Value) override
    {
        // Once a cause is found, later lines are ignored.
        if (!first.empty()) return;
        const TMessageKind kind = Classify_Message_Line(Value);
        if (kind == mkWarning && warning.empty()) warning = Trim(Value);
        if (kind != mkError) return;
        first = Trim(Value);
        // The runner's own failure line says nothing about the cause. If the command logged
        // "Warning: no data" and then failed without an error line, the item reports that warning;
        // with no warning either, the runner's line stays.
        if (first == kItem_Failed_Line && !warning.empty()) first = warning;
    }

private:
    std::string& first;
    std::string warning;
};

std::string Two_Digits(int n)
{
    char text[16];
    // Longer numbers are not cut: 7 becomes "07" and 120 stays "120".
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// One row of the source-option resets: sections pair with the commands by position, or one
// section serves them all; every key is written for each.
struct TReset_Row {
    // For pairing by position, Sections must have as many entries as Commands. If the counts
    // differ, Source_Reset_Keys uses the first section for every command of the row, so a command
    // added to a paired row needs its section at the same position.
    std::vector<int> Commands;
    std::vector<const char*> Sections;
    // Rows that name no keys reset DATA_SOURCE alone. A row that gives its own list replaces this
    // default and must repeat DATA_SOURCE if it wants it.
    std::vector<const char*> Keys{"DATA_SOURCE"};
};

const std::vector<TReset_Row>& Reset_Table()
{
    // The table is built on the first call and then shared, so callers may keep references into
    // it.
    static const std::vector<TReset_Row> rows = {
        {{215, 540, 845, 386, 400, 385, 403, 405, 369, 87, 815, 911, 479, 968, 1097, 524, 430, 485, 897},
         {"EZMAP_3D", "POINTS_3D", "DIPS", "GE_FLYOVER2", "GE_PIPELINE", "GE_FLYOVER2", "GE_POLYGON", "GE_POLYLINE",
          "GE_CELLMAP", "ROSE", "UNIVARIATE", "MONTAGE_3D", "MONTAGE_2D", "DOCUMENT_BUILDER", "TRENCH_REPORT",
          "POLYBLOCK", "LINGRID", "MULTIGRID_STATS", "MULTISOLID_STATS"}},
        {{1082}, {"SOLIDEVAL"}, {"FILE_SOURCE"}},
        {{1081}, {"GRIDEVAL"}, {"FILE_SOURCE"}},
        {{200, 361, 921, 532, 1024, 745, 746, 796}, {"HYDROCHEM"}},
        {{301, 671, 959, 912, 401, 432, 431, 840},
         {"GRID_MOSAIC", "SEISMAP", "TIME_MASS", "TIME_VOLUME", "GE_PIPELINES", "LINESTAT3D", "LINESTAT",
          "ROSE_ENDPOINTS"}},
        {{394, 395, 396}, {"GE_PARABOLAS"}},
        {{189, 378, 381, 379, 382, 377, 380, 366, 409, 414, 415, 416, 384, 388, 413},
         {"DIPS_FAULT_SOURCE", "GE_DRAPE_CENTER_INPUT", "GE_FLOAT_CENTER_INPUT", "GE_DRAPE_RECT_INPUT",
          "GE_FLOAT_RECT_INPUT", "GE_DRAPE_ANIMATE_INPUT", "GE_FLOAT_ANIMATE_INPUT", "GE_NINETY_DEGREE_IMAGES",
          "GE_RASTER_LABELS", "GE_VPICS_2", "GE_VPICS_3", "GE_VPICS_1", "GE_FLYOVER1", "GE_FLYOVER5",
          "GE_VIRTUAL_TOUR"}},
        {{819, 544, 228, 527, 828, 332, 806, 869, 809, 331, 826, 825, 827, 1045, 371, 1048},
         {"URCHINGRAM", "PRISMGRAM", "FLOWLINE", "PICCUBE", "V_TANKS", "H_TANKS", "TRIANGLES_3D", "TRI2FAULT", "TUBES",
          "H_PANELS", "V_PANELS_TO_XYZG", "V_PANELS_SOLID_INPUT", "V_PANELS", "TAG3D", "GE_CLAIMMAP",
          "LINESURVEY2XYZ"}},
        {{305, 314}, {"GRID_SLICE"}},
        {{687, 729, 678}, {"SOLID2ZONES", "SOLID_TABLE_FILTER", "SIEVE"}},
        {{732, 733, 734, 735, 736, 737}, {"SPHEREPLOT"}},
        {{988}, {"COPY_FILE_LIST"}},
        {{282}, {"ANOMALY_MAP"}},
        {{1055, 768, 86, 559, 742, 491, 741, 612, 883, 614, 613, 492, 620, 623},
         {"BOUGUER_POINTS", "STRIKE_TO_DIPDIR", "AZIMUTH_TO_QUADRANT", "QUADRANT_TO_AZIMUTH", "STARDATE",
          "NORMALIZE_COLUMN", "STANDARDIZE_COLUMN", "COLUMN_ABSOLUTE", "COLUMN_FUNCT", "COLUMN_AND_CONSTANT_MATH",
          "COLUMN_MATH", "NUMBERS_TO_COLORS", "COLUMN_MERGE", "COLUMN_TRANSLATE"},
         {"DATA_SOURCE", "EXCEL_OUTPUT_0"}},
        {{603, 604, 670, 595, 839, 541},
         {"ROTATE_PLANES", "ROTATE_XY", "SHIFT_XY", "RESCALE_XY", "XY_2_POLAR", "POLAR_TO_XY"},
         {"DATA_SOURCE", "EXCEL_OUTPUT_0", "EXCEL_OUTPUT_1"}},
        {{536},
         {"POLYPRO"},
         {"DATA_SOURCE", "EXCEL_OUTPUT_0", "EXCEL_OUTPUT_1", "EXCEL_OUTPUT_2", "EXCEL_OUTPUT_3", "EXCEL_OUTPUT_4",
          "EXCEL_OUTPUT_5", "EXCEL_OUTPUT_6", "EXCEL_OUTPUT_7"}},
        {{844, 630, 649, 91},
         {"XYZ_TO_POLAR", "DECIMAL_TO_RGB", "RGB_TO_DECIMAL", "BETA_PAIRS"},
         {"DATA_SOURCE", "EXCEL_OUTPUT_0", "EXCEL_OUTPUT_1", "EXCEL_OUTPUT_2"}},
        {{141}, {"CLAIM_AREA"}, {"DATA_SOURCE", "EXCEL_OUTPUT_0"}},
        {{800}, {"3POINT"}, {"DATA_SOURCE", "EXCEL_OUTPUT_0", "EXCEL_OUTPUT_1"}},
        {{616, 617, 542, 192, 743}, {"COLUMN_FIX", "INCREMENT", "GU_POLYCONNECTOR", "DISC_PLOT", "STEREO"}},
        {{162, 902}, {"CONTOUR_ANIMATION"}},
        {{324, 325}, {"GT_VOLUMETRICS"}},
        {{596, 356, 1014, 585, 915, 407, 389, 914},
         {"RES2D", "RASTER2VNZ", "IMAGES_TO_POLYLINES", "IMAGES_TO_POLYLINES", "GE_SURVEY_TO_POLYGONS", "PREDEF_POLY",
          "GE_GOLFSIM01", "GE_SURVEY_TO_POINTS"}},
        {{333, 117, 118, 119}, {"HYDROGRAPH"}},
        {{274, 451, 133, 664, 808, 665, 739, 801, 619, 693, 970},
         {"GRIDS_2_LOGS", "LITH_MODEL_XY", "BOREHOLE_SURVEY", "SCAN_DATASHEET", "TRISURV", "SCATCLASS_1", "SPOT_LEASE",
          "TIME_MERGE", "COLUMN_FILTER", "SOLID_DISPLAY_POINTS", "AML_IMPORT"}},
        {{89, 134, 531, 1018, 738}, {"MULTIVAR"}},
        {{1019, 1061, 90, 188, 1083, 1017},
         {"SPINDLEGRAM", "DENDROGRAM", "BETA_INTERSECTIONS", "DIPS", "WINDROSE", "STEREO_3D"}},
        {{312, 317}, {"GRIDS_TO_STRAT"}},
        {{1005, 1051, 315, 316, 576, 486, 798, 799, 1053},
         {"GRIDS_TO_STRAT2", "GRIDS_2_BLOCK", "GRIDS_TO_SOLID", "GRIDS_TO_STACK", "ZB2D_TO_PDF", "MULTIHIST", "TERNARY",
          "TERNARY_MAP", "CIRCLEGRAM"}},
        {{390, 370, 373, 374, 391, 424, 423, 482, 142, 730},
         {"GE_ICONS", "GE_CIRCLES", "GE_C", "GE_C", "GE_LEASE_MAP_ADVANCED", "LEASE_MAP", "LEASE_AREA", "MOVEMENT",
          "CLAIM_MAP", "TUBE_FILTER"}},
        {{539, 375, 376, 412, 429, 393, 404, 406, 328, 521},
         {"POINTERS", "GE_STRIKE_DIP", "GE_STRIKE_DIP", "GE_TUBES", "LINEMAP", "GE_LINES", "GE_POLYGONS",
          "GE_POLYLINES", "HISTOGRAM", "PERIMETER_3D"}},
        {{307, 216, 1091, 885, 1012, 957, 535, 847, 820},
         {"GRID_REPLACE_FILTER", "EZ_VOLUME", "ISOPACH_VOLUME", "CONVEX_HULL", "TY_TO_POLY", "FAULT_POLYLINE",
          "POLYLINE_3D", "POINT_DISTSTATS", "VARIO"}},
        {{805}, {"TREND_RESIDUALS"}, {"DATA_SOURCE", "EXCEL_RESIDUAL_COLUMN"}},
        {{309, 720},
         {"GRID_RESIDUALS", "SOLID_RESIDUALS"},
         {"DATA_SOURCE", "EXCEL_PREDICTED_COLUMN", "EXCEL_RESIDUAL_COLUMN"}},
        {{297, 705, 804, 992, 993, 987, 1060, 694, 843},
         {"KGRAM", "SOLID_KGRAM", "TRENDREP", "EXTRACT_VALUES", "EXTRACT_VALUES", "GRID_DISTANCE_FILTER",
          "SOUNDINGS2BOOL", "SOLID_DISTANCE_FILTER", "XYZ2PATH"}},
        {{772, 773, 774, 775, 776}, {"SURVEY"}},
        {{191, 193, 495, 164, 523}, {"DIP_PROFILE", "DISCMOD", "OUTCROP_LIDAR", "CONTOURS_TO_FAULT", "POLYGRID"}},
        {{849, 842, 1050}, {"GRIDMAP"}},
        {{807, 846}, {"TRICON", "XYZG_2_SOLID"}},
    };
    return rows;
}


}  // namespace

// ============================================================ free helpers

bool Playlist_Alert_Stops(int Behavior, const std::string& Text, bool Error, bool& Asked)
{
    // 1 stops on errors and lets warnings pass, 2 stops on both, 3 asks the user, and any other
    // value, 0 included, never stops.
    switch (Behavior) {
    case 1: return Error;
    case 2: return true;
    case 3: {
        // After the first question the answer for further alerts is to go on. If the user chose to
        // stop, the watcher has already recorded that.
        if (Asked) return false;
        Asked = true;
        const std::string question = std::string("The current Playlist item recorded this ") +
                                     (Error ? "error" : "warning") + " in Execution History:\r\n\r\n" + Trim(Text) +
                                     "\r\n\r\nDo you want to continue processing the Playlist?";
        // Anything but Yes stops the playlist, including a dialog closed without an answer.
        return Message_Dlg(question, mtWarning, mbYesNo) != mrYes;
    }
    default: return false;
    }
}

bool Is_Numbered_Header(const std::string& Title)
{
    // The length test comes first because the third character is read. "03: Grids" and "03 Grids"
    // are headers; "3: Grids" and "03" are not. The cast to unsigned char keeps isdigit defined
    // for characters outside ASCII.
    return Title.size() > 2 && std::isdigit(static_cast<unsigned char>(Title[0])) &&
           std::isdigit(static_cast<unsigned char>(Title[1])) && (Title[2] == ' ' || Title[2] == ':');
}

std::vector<std::pair<std::string, std::string>> Source_Reset_Keys(int Command)
{
    std::vector<std::pair<std::string, std::string>> keys;
    // The search goes on after a match, so a command listed in several places collects the keys of
    // all of them; an unlisted command gives an empty list.
    for (const TReset_Row& row : Reset_Table())
        for (std::size_t i = 0; i < row.Commands.size(); ++i) {
            if (row.Commands[i] != Command) continue;
            // Command 86 stands third in its row and so takes the third section,
            // AZIMUTH_TO_QUADRANT, with the keys DATA_SOURCE and EXCEL_OUTPUT_0. Command 361 is in
            // a row of eight commands with one section, so it takes HYDROCHEM.
            const char* section = row.Sections.size() == row.Commands.size() ? row.Sections[i] : row.Sections[0];
            for (const char* key : row.Keys) keys.emplace_back(section, key);
        }
    return keys;
}

// ============================================================ runner

TPlaylist_Runner::TPlaylist_Runner(TPlaylist_Items& Items) : fItems(Items), Clock(Steady_Seconds) {}

TPlaylist_Runner::~TPlaylist_Runner() = default;

void TPlaylist_Runner::Log(const std::string& Line) const
{
    if (Current_Logger) Current_Logger->Add(Line);
}

void TPlaylist_Runner::Show_Panel(bool Keep) const
{
    if (Host.Show_Playlist_Panel) Host.Show_Playlist_Panel(Keep);
}

// The label is the nearest numbered comment at or above the item, or the item's own name if there
// is none. Unchecked comments count too. The text is cut at the first colon: item index 4 below
// the comment "02: Grid models" gives "Playlist Item 05 (02)", and below "02 Grid models" it gives
// "Playlist Item 05 (02 Grid models)".
std::string TPlaylist_Runner::Item_Log_Title(int Index) const
{
    std::string label = fItems.Ingredients(Index)->Main_Parameter;
    for (int j = Index; j >= 0; --j) {
        const TIngredient* item = fItems.Ingredients(j);
        if (item->Command == Item_Comment && Is_Numbered_Header(item->Main_Parameter)) {
            label = item->Main_Parameter;
            const std::size_t colon = label.find(':');
            if (colon != std::string::npos) label.erase(colon);
            break;
        }
    }
    return "Playlist Item " + Two_Digits(Index + 1) + " (" + label + ")";
}

std::string TPlaylist_Runner::Item_Caption_Title(int Index) const
{
    // 14 is the length of "Playlist Item ", so this must change together with the text built in
    // Item_Log_Title. "Playlist Item 05 (Map (2D))" becomes "05 Map (2D)": the first " (" turns
    // into a space and only the last bracket is dropped.
    std::string title = Item_Log_Title(Index).substr(14);
    const std::size_t open = title.find(" (");
    if (open != std::string::npos) title.replace(open, 2, " ");
    if (!title.empty() && title.back() == ')') title.pop_back();
    return title;
}

int TPlaylist_Runner::Count_Checked_Items() const
{
    int n = 0;
    for (int i = 0; i < fItems.Count(); ++i) n += fItems.Entry(i).Checked;
    return n;
}

// The two lists run in parallel, so entry n of First_Errors belongs to entry n of Failed_Items.
// The error comes from the tap that Main_Loop put round this item, so this must be called before
// the next item starts.
void TPlaylist_Runner::Fail(int Index)
{
    fResult.Failed_Items.push_back(Item_Log_Title(Index));
    fResult.First_Errors.push_back(fItem_First_Error);
}

TPlaylist_Run_Result TPlaylist_Runner::Run_Ingredients(bool Preserve_Session)
{
    // This also catches a run started from inside a running one, for example by a host callback;
    // the members hold the state of one run only.
    if (fRunning) throw EInvalidOperation("A Playlist is already running.");
    fRunning = true;
    fResult = TPlaylist_Run_Result();
    // Items that could not be read count as failed from the start, so the final summary names them
    // although they never ran. The list is emptied afterwards so that a second run does not report
    // them again.
    for (TUnread_Playlist_Item& u : Unread_Items) {
        fResult.Failed_Items.push_back(std::move(u.Title));
        fResult.First_Errors.push_back(std::move(u.Error));
    }
    Unread_Items.clear();
    try {
        Start_Run(Preserve_Session);
        Main_Loop(Preserve_Session);
    } catch (...) {
        // The hooks, captions and batch mode changed by Start_Run must be put back on this path
        // too. The exception then goes on to the caller, who gets no result.
        Finish_Run();
        throw;
    }
    Finish_Run();
    return fResult;
}

void TPlaylist_Runner::Start_Run(bool Preserve_Session)
{
    // The caption is read before any item changes it; Finish_Run puts it back, and item captions
    // are put in front of it.
    fSaved_Caption = Host.Main_Caption ? Host.Main_Caption() : std::string();
    Playlist_Cancel_Requested = false;
    Clear_Global_Abort();
    fKeep_Main_Panel = false;
    if (AutoSave && Host.File_Save) Host.File_Save();
    if (Clear_First && !Preserve_Session && Host.Delete_Output_Tabs) Host.Delete_Output_Tabs();
    fResume_Index = 0;
    fCall_Stack.clear();
    fCall_Chain.clear();
    // The chain of playlists begins with the one being run.
    fCall_Chain.push_back(Resolve_Playlist_Path(fItems.Playlist_File_Name));
    if (Host.Dock_History_Panel) Host.Dock_History_Panel();

    // The snapshot must be taken before the first item writes its options, because Finish_Run
    // restores the settings from it. fRestore_Settings can be cleared during the run, which leaves
    // the settings as the items made them.
    fSnapshot.Take();
    fRestore_Settings = true;

    Begin_Report_Capture();
    // The sink looks up Current_Logger for each line, so a message raised during an item goes to
    // the logger in force at that moment, including the taps, and can count as that item's error.
    fSaved_Message_Sink = Set_Zb_Message_Sink([](const std::string& line) {
        if (Current_Logger) Current_Logger->Add(line);
    });
    // The previous hook is kept because the run replaces it with the report capture; Finish_Run
    // reinstates it.
    fSaved_Image_Hook = Image_Saved_Hook;
    Image_Saved_Hook = Capture_Report_Image;
    fSaved_Logger = Current_Logger;

    if (DNA) DNA->Set_Batch_Mode(true);
    Set_Dialog_Batch_Mode(true);
}

// Each turn of the outer loop is one pass over the current list, from fResume_Index to its end. A
// restart request begins a new pass at once. A pass that reaches the end finishes the run if the
// call stack is empty; otherwise it returns to the calling playlist and goes on there at
// fResume_Index.
void TPlaylist_Runner::Main_Loop(bool Preserve_Session)
{
    for (;;) {
        Abort_Operation = false;
        if (Host.Set_Run_Controls) Host.Set_Run_Controls(false);
        Show_Panel(false);
        for (int i = 0; i < fItems.Count(); ++i) fItems.Entry(i).Selected = false;

        bool restart = false;
        // The count is read again on each turn because carrying out an item may change the list.
        for (int i = fResume_Index; i < fItems.Count(); ++i) {
            // Cleared here so that Note_Item_Duration does nothing until the item's start line and
            // start time are set.
            fItem_Started = false;
            if (Abort_Operation) {
                if (Host.Reset_Run_Buttons) Host.Reset_Run_Buttons();
                return;
            }
            if (!fItems.Entry(i).Checked) continue;
            const TIngredient& item = *fItems.Ingredients(i);
            if (Host.Select_Running_Item) Host.Select_Running_Item(i);
            const std::string caption_title = Item_Caption_Title(i);
            if (Host.Set_Captions)
                Host.Set_Captions(fSaved_Caption.empty() ? caption_title : caption_title + " - " + fSaved_Caption,
                                  caption_title);
            Show_Panel(false);
            if (Narration)
                Play_Sound_Or_Speak(0, item.Command == Item_Comment ? item.Main_Parameter : "Initiating " + item.Main_Parameter,
                                    1);
            // The exact text is kept because Note_Item_Duration uses it to find the line in the
            // history again.
            fItem_Start_Line = Item_Log_Title(i);
            Log(fItem_Start_Line);
            fItem_Start_Time = Clock();
            fItem_Started = true;
            Trace_Item_Resources("Before", i);
            // Narration and the host callbacks above run before this point and may have raised an
            // abort, so it is tested again before the item does any work.
            if (Abort_Operation) {
                if (Host.Reset_Run_Buttons) Host.Reset_Run_Buttons();
                return;
            }

            TItem_End end = TItem_End::Next;
            {
                // The tap covers special and ordinary items alike. It is declared before the
                // logger swap, so the old logger is back in place before the tap is destroyed,
                // even when the item throws. The text it finds is in a member, so Fail can still
                // read it after this block.
                TFirst_Error_Tap first_error(*Current_Logger, fItem_First_Error);
                TScoped_Logger swap(&first_error);
                end = Carry_Out(i, Preserve_Session);
            }
            Note_Item_Duration();
            if (end == TItem_End::Failed) Fail(i);
            // This ends the whole run, also from within a called playlist; Finish_Run then unwinds
            // the call stack.
            if (end == TItem_End::Finish) return;
            if (end == TItem_End::Restart) {
                restart = true;
                break;
            }
            // The index is tested again before the entry is read, because the list may be shorter
            // after the item.
            if (i < fItems.Count() && fItems.Entry(i).Checked) {
                Show_Panel(false);
                // Waiting window messages are handled between items, so that the window stays
                // responsive; in playlist mode this is left out.
                if (!(DNA && DNA->Playlist_Mode) && Host.Process_Messages) Host.Process_Messages();
                Trace_Item_Resources("After", i);
            }
        }
        if (restart) continue;
        if (fCall_Stack.empty()) return;
        Return_To_Caller();
    }
}

// Special commands are handled by the runner itself, and all others go to the executor through
// Run_Ordinary_Item. The returned value steers Main_Loop: go on, record a failure, end the run, or
// begin a new pass.
TPlaylist_Runner::TItem_End TPlaylist_Runner::Carry_Out(int Index, bool Preserve_Session)
{
    const TIngredient& item = *fItems.Ingredients(Index);
    switch (item.Command) {
    case 5: return Internal_Function(item);
    case Item_Comment:
    case Item_Notes: return TItem_End::Next;
    case Item_Add_Report_Text: return Add_Report_Text(item);
    case Item_Create_Report: return Create_Word_Report(item);
    case Item_Load_Datasheet: return Load_Datasheet(item);
    case Item_Set_Project_Folder: return Switch_Project_Folder(item);
    case Item_New_Datasheet: return New_Datasheet();
    case Item_Reset_Settings:
        Restore_Project_Defaults();
        // Without this, Finish_Run would put the settings from before the run back over the
        // defaults just restored.
        fRestore_Settings = false;
        return Run_Ordinary_Item(Index);
    case Item_Pause: return Pause(item);
    case Item_Save_Datasheet: return Save_Datasheet(item);
    case Item_Stop: return TItem_End::Finish;
    case Item_Terminate:
        // The exception leaves Main_Loop and reaches the caller of Run_Ingredients after the
        // clean-up, so the host's Terminate_Application is not called.
        if (Preserve_Session)
            throw EInvalidOperation("Terminate is unavailable in a Playlist handed to an open Vantrel session.");
        fResult.Terminated = true;
        if (Host.Terminate_Application) Host.Terminate_Application();
        return TItem_End::Finish;
    case Item_Call_Playlist: return Call_Playlist(item, Index);
    default: return Run_Ordinary_Item(Index);
    }
}

TPlaylist_Runner::TItem_End TPlaylist_Runner::Run_Ordinary_Item(int Index)
{
    const TIngredient& item = *fItems.Ingredients(Index);
    const int command = static_cast<int>(item.Command);

    // The resets come before the item's own options, so that a key set by both ends with the
    // item's value.
    Apply_Item_Pre_Run_Resets(item);
    Write_Item_Options(item);

    if (Abort_Operation) {
        if (Host.Reset_Run_Buttons) Host.Reset_Run_Buttons();
        return TItem_End::Finish;
    }
    // Finish_Run passes this flag to Show_Panel, so it holds from this item to the end of the run.
    if (command == 469) fKeep_Main_Panel = true;

    // A negative Alert_Behavior means that the caller made no choice and the user's setting
    // decides; without that setting, 0 never stops.
    const int behavior = Alert_Behavior >= 0 ? Alert_Behavior : Read_Opt_Int("SYS", "PLAYLIST_ALERT_BEHAVIOR", 0);
    // Within Main_Loop the current logger is already the first-error tap, so the watcher sits on
    // top of it.
    TAlert_Watcher watcher(*Current_Logger, behavior);
    enum class TOutcome { Success, Failed, Stop } outcome = TOutcome::Success;
    {
        TScoped_Logger swap(&watcher);
        TMaster_Compiler compiler;
        compiler.Command = command;
        compiler.SuperGrid = SuperGrid;
        compiler.Output_Title = item.Main_Parameter;
        compiler.Output_Page_Control = Page_Control;
        if (!Abort_Operation) {
            try {
                if (!compiler.Process()) {
                    // The watcher's abort can make the command return false. That is the chosen
                    // stop, not a plain failure, so it is told apart before the runner logs its
                    // own line.
                    if (watcher.Stop_Requested) {
                        outcome = TOutcome::Stop;
                    } else {
                        outcome = TOutcome::Failed;
                        // After a user's cancel the abort flag stays set and no failure line is
                        // logged. Otherwise the flag is cleared, since an abort left behind by the
                        // failed command would end the playlist at the next item.
                        if (!Playlist_Cancel_Requested) {
                            Log(kItem_Failed_Line);
                            Abort_Operation = false;
                        }
                    }
                }
            } catch (const std::exception& e) {
                // An exception counts as a failure of this item alone, and the playlist goes on.
                // One that does not derive from std::exception is not caught here and ends the run
                // through Run_Ingredients.
                outcome = TOutcome::Failed;
                if (!Playlist_Cancel_Requested) {
                    Log("Error: Playlist item raised " + Exception_Class_Name(e) + ": " + e.what() +
                        "; continuing according to the selected Error Handling behavior.");
                    Abort_Operation = false;
                }
            }
        }
    }

    if (outcome == TOutcome::Stop) {
        fResult.Stopped_By_Behaviour = true;
        // The failure is recorded here because the function returns Finish, and Main_Loop calls
        // Fail only for Failed.
        Fail(Index);
        Clear_Global_Abort();
        return TItem_End::Finish;
    }
    // This is tested before the failed outcome, so an item broken off by the user is reported as
    // cancelled and not listed among the failed ones.
    if (Playlist_Cancel_Requested) {
        fResult.Cancelled = true;
        Log("Playlist processing cancelled by user.");
        if (Host.Reset_Run_Buttons) Host.Reset_Run_Buttons();
        return TItem_End::Finish;
    }
    if (outcome == TOutcome::Failed) return TItem_End::Failed;

    if (Host.Update_Output_Selector) Host.Update_Output_Selector();
    if (Abort_Operation) {
        // The command succeeded but left an abort behind. Outside playlist mode, or in the
        // outermost playlist, that ends the run.
        if (!(DNA && DNA->Playlist_Mode) || fCall_Stack.empty()) {
            if (Host.Reset_Run_Buttons) Host.Reset_Run_Buttons();
            return TItem_End::Finish;
        }
        Log("Warning: Nested Playlist item requested an abort after processing; continuing with the next called "
            "Playlist item.");
        if (Host.Reset_Run_Buttons) Host.Reset_Run_Buttons();
        return TItem_End::Next;
    }
    if (Narration && item.Command != Item_Comment) Play_Sound_Or_Speak(0, item.Main_Parameter + " has been completed.", 1);
    if (Host.Show_Memory_Status) Host.Show_Memory_Status();
    return TItem_End::Next;
}

void TPlaylist_Runner::Note_Item_Duration()
{
    // The flag is cleared at once, so an item's duration is noted at most once, whoever calls this
    // first.
    if (!fItem_Started) return;
    fItem_Started = false;
    const double seconds = Clock() - fItem_Start_Time;
    if (seconds < 60) return;
    // Whole seconds are rounded to the nearest minute: 89 gives (89 + 30) / 60 = 1 and 90 gives 2.
    // The limit of 60 above means that the note never says 0 min.
    const int minutes = (static_cast<int>(seconds) + 30) / 60;
    const std::string note = " (" + std::to_string(minutes) + " min)";
    // The note is added to the item's start line where the host can still find it; otherwise the
    // line is logged again with the note.
    if (Host.Annotate_History_Line && Host.Annotate_History_Line(fItem_Start_Line, note)) return;
    Log(fItem_Start_Line + note);
}

void TPlaylist_Runner::Trace_Item_Resources(const char* Phase, int Index)
{
    // The window system of the program has no per-process object counts to report.
    try {
        // Tracing is only diagnostic, so any exception from it is swallowed and cannot fail the
        // item.
        Devavu_Log_Fmt("Playlist resources %s item %d \"%s\"",
                       {std::string(Phase), Index + 1, fItems.Ingredients(Index)->Main_Parameter});
    } catch (...) {
    }
}

// This undoes Start_Run and runs after a normal end as well as after an exception. The settings
// come back only after the call stack has been unwound, and the summary is logged after that.
void TPlaylist_Runner::Finish_Run()
{
    Set_Zb_Message_Sink(fSaved_Message_Sink);
    fSaved_Message_Sink = nullptr;
    Image_Saved_Hook = fSaved_Image_Hook;
    fSaved_Image_Hook = nullptr;
    End_Report_Capture();
    if (Host.Set_Captions && !fSaved_Caption.empty()) Host.Set_Captions(fSaved_Caption, fSaved_Caption);

    try {
        while (!fCall_Stack.empty()) Return_To_Caller();
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what());
        // The stack is dropped when a return fails; the remaining callers are then not returned
        // to.
        fCall_Stack.clear();
    }
    fCall_Chain.clear();
    if (Host.Undock_History_Panel) Host.Undock_History_Panel();
    Show_Panel(fKeep_Main_Panel);

    // The snapshot is forgotten whether or not it was restored, so that it cannot be used for a
    // later run.
    if (fRestore_Settings) fSnapshot.Restore();
    fSnapshot.Forget();

    // In playlist mode batch mode stays on after the run. A missing DNA counts as not being in
    // that mode, so dialogs are switched back.
    if (!(DNA && DNA->Playlist_Mode)) {
        if (DNA) DNA->Set_Batch_Mode(false);
        Set_Dialog_Batch_Mode(false);
    }
    if (Host.Set_Run_Controls) Host.Set_Run_Controls(true);
    if (Current_Logger) Current_Logger->Hides();

    // A chosen stop takes precedence over the list of failed items, although the stopped item is
    // in that list as well.
    if (fResult.Stopped_By_Behaviour) {
        fResult.Summary = "Playlist stopped because of the selected error and warning behavior.";
    } else if (!fResult.Failed_Items.empty()) {
        std::string names;
        // Two failures read "Error: Playlist finished with 2 failed items: Playlist Item 03
        // (Grid); Playlist Item 05 (Map)."
        for (const std::string& n : fResult.Failed_Items) names += (names.empty() ? "" : "; ") + n;
        fResult.Summary = "Error: Playlist finished with " + std::to_string(fResult.Failed_Items.size()) +
                          " failed item" + (fResult.Failed_Items.size() == 1 ? "" : "s") + ": " + names + ".";
    } else {
        fResult.Summary = "Playlist completed.";
    }
    Log(fResult.Summary);
    if (Host.Flush_History) Host.Flush_History();
    for (int i = 0; i < fItems.Count(); ++i) fItems.Entry(i).Selected = false;
    // The first checked item becomes the selected and current one, ready for the next run. With
    // none checked, nothing is selected and Current keeps its value.
    for (int i = 0; i < fItems.Count(); ++i)
        if (fItems.Entry(i).Checked) {
            fItems.Entry(i).Selected = true;
            fItems.Current = i;
            break;
        }
    if (fItems.On_Changed) fItems.On_Changed();
    // Cleared last, so that a handler of On_Changed or another callback above cannot start a new
    // run while this one is still being wound up.
    fRunning = false;
}
