#pragma once
// The services of other units that the finishing steps of a command's outputs use: viewers,
// the extras added to diagrams and scenes, scene rendering, HyperMap pages, image merging,
// zipping, DXF export, the ledger's windows and the playlist report's capture. The program
// installs the ones that exist (Install_Program_Services); tests install stubs.
//
// A service left empty is a unit not built yet: the step that needs it writes "Error: <what>
// is not built yet." (Report_Not_Built) and the output counts as failed. The report-capture
// hooks are called through Report_Table / Report_Image / Suspend_Report_Images, which fail the
// same way while a playlist report is being captured. Opening a file in its program defaults to
// the desktop's opener. Main thread only.

#include "platform/Window_Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TSuperGrid;
class TMemoryStream;
class Zb2D_Object;
class Zb3D_Object;

// A dock site of the windows layer (the executor's output page control); opaque here.
class TOutput_Page_Control;

// The windows layer's road from a viewer window to an output page: the form becomes the content
// of a new, active page of Site, captioned with the form's window title, whose picture is the
// form's "Tag" property. The launcher's windows install it (Install_Commands_UI); without it, or
// without a site, nothing is docked and the answer is false.
using TDock_Output_Form = std::function<bool(TOutput_Page_Control* Site, TWindow_Handle Form)>;
TDock_Output_Form Set_Dock_Output_Form(TDock_Output_Form Hook);
bool Dock_Output_Form(TOutput_Page_Control* Site, TWindow_Handle Form);

// What closing an output page does first to the viewers on it: a 2D viewer stops drawing, a 3D
// viewer is locked, so that neither paints a document that is going. The viewers' window
// libraries install their own (the output pages' library links neither); an empty one leaves
// its kind of viewer alone.
using TPage_Viewer_Lock = std::function<void(TWindow_Handle Page)>;
TPage_Viewer_Lock Set_2D_Viewer_Lock(TPage_Viewer_Lock Hook);
TPage_Viewer_Lock Set_3D_Viewer_Lock(TPage_Viewer_Lock Hook);
void Lock_Page_Viewers(TWindow_Handle Page);

// What the 2D viewer is asked to show: the saved file, or (File_Name "untitled") the diagram in
// memory, which the viewer then owns. Width and height are fractions of the work area.
struct T2D_View_Request {
    std::string File_Name;
    std::unique_ptr<Zb2D_Object> Diagram;
    double Width_Fraction = 0.8, Height_Fraction = 0.8;
    double VertExag = 1;
    std::string Title;
    // Null: a floating window, drawn at once.
    TOutput_Page_Control* Dock_Site = nullptr;
};

// The 3D viewer form the executor lays out: it shows a saved scene or takes an in-memory one.
class IZb3D_Viewer {
public:
    virtual ~IZb3D_Viewer() = default;
    virtual void Dock(TOutput_Page_Control* Site) = 0;
    virtual void Display_File(const std::string& File_Name) = 0;
    virtual void Display_Document(std::unique_ptr<Zb3D_Object> Scene) = 0;
    virtual void UnLock() = 0;
    // The "Generating 3D diagram ..." panel in front of the picture, painting held back.
    virtual void Begin_Generating(bool Docked) = 0;
    // Ready, the final layout and the first paint.
    virtual void Final_Render() = 0;
    // Painting restored and the panel removed; Cancelled leaves the frame not ready.
    virtual void End_Generating(bool Cancelled) = 0;
};

// One clickable borehole of a HyperMap page.
struct THyperMapTarget {
    std::string Title;
    std::string Destination;
    int PageNumber = 0;
    double LeftPercent = 0, TopPercent = 0;
};

// A row of the borehole location list with its path's collar.
struct THyperMap_Borehole {
    std::string Name;
    bool Enabled = false;
    bool Has_Path = false;
    double X = 0, Y = 0, Z = 0;
};

// What a ledger window shows: the saved file, or (File_Name "untitled") the datasheet text.
struct TLedger_View_Request {
    std::string File_Name;
    const TMemoryStream* Stream = nullptr;
    std::string Title;
    TOutput_Page_Control* Dock_Site = nullptr;
    bool Modified = false;
};

// A text report window: the lines under a title, docked with a caption or floating.
struct TText_View_Request {
    std::vector<std::string> Lines;
    std::string File_Name;  // "untitled" when not saved
    std::string Caption;
    bool Docked = false;
    TOutput_Page_Control* Dock_Site = nullptr;
};

// A Google Earth document of billboards: each Draw turns a finished 2D diagram into an upright
// panel standing at a longitude and latitude. Finish packs the KMZ and opens it; a maker dropped
// without Finish (a run that failed or stopped) packs nothing.
class IBillboard_Maker {
public:
    virtual ~IBillboard_Maker() = default;
    // False after an error line naming the picture that could not be made.
    virtual bool Draw(const std::string& Title, Zb2D_Object& Diagram, double Longitude, double Latitude) = 0;
    virtual bool Finish() = 0;
};

struct TOutput_Services {
    // ---- 2D
    std::function<bool(T2D_View_Request& Request)> Show_2D_Viewer;
    std::function<std::string()> Last_2D_Viewer_Failure;
    // The extras of a finished diagram; false when one that was asked for is not built yet.
    std::function<bool(Zb2D_Object& Diagram, int Command)> Embellish_Chart;
    std::function<bool(Zb2D_Object& Diagram, int Command)> Embellish_Border_Only;
    std::function<bool(Zb2D_Object& Diagram, int Command)> Embellish_Section;
    std::function<bool(Zb2D_Object& Diagram, int Command, TSuperGrid* Grid, int X_Column, int Y_Column)> Embellish_Map;
    std::function<bool(Zb2D_Object& Diagram, bool Overlay, const std::string& Section)> Append_2D_Files;
    std::function<bool(Zb2D_Object& Diagram)> Add_Map_Background;
    std::function<void(int Command, Zb2D_Object& Diagram)> Animate_2D_Diagram;
    std::function<bool(const std::string& Diagram_File, const std::string& Dxf_File)> Export_2D_File_To_DXF;
    // A 2D document file as a plain or (Enhanced) enhanced metafile; problems go to the log.
    std::function<bool(const std::string& Diagram_File, const std::string& Metafile, double Page_Width,
                       double Page_Height, int Scaling, double Vert_Exag, bool Enhanced)>
        Zb2D_To_Metafile;
    // ---- HyperMap
    std::function<std::vector<THyperMap_Borehole>()> Borehole_Locations;
    std::function<std::function<bool(double X, double Y)>()> Borehole_Map_Display_Filter;
    std::function<std::string(double X, double Y)> Point_Link_Key;
    std::function<bool(const std::string& Html_File, const std::string& Image_File, const std::string& Pdf_File,
                       const std::string& Title, const std::vector<THyperMapTarget>& Targets, std::string& Message)>
        Write_HyperMap_HTML;
    std::function<bool(const std::string& Folder, const std::string& Zip_File, const std::vector<std::string>& Files,
                       std::vector<std::string>& Messages)>
        Zip_Listed_Files;
    // ---- images
    // Merges Primary and Secondary side by side into Merged.
    std::function<bool(const std::string& Primary, const std::string& Secondary, const std::string& Merged,
                       bool Display)>
        Merge_PNGs;
    std::function<void(const std::string& File)> Open_Document;
    // The billboard maker of a document titled Title (options from section BILLBOARD).
    std::function<std::unique_ptr<IBillboard_Maker>(const std::string& Title, TSuperGrid* Grid)>
        Create_Billboard_Maker;
    // ---- 3D
    std::function<bool(Zb3D_Object& Scene, int Command, TSuperGrid* Grid, bool Faults_Allowed)> Add_3D_Extras;
    // Renders the scene (in memory, through Scene_File) into Png_File, or as an animation frame.
    std::function<bool(int Command, const std::string& Scene_File, bool As_Frame, const std::string& Png_File,
                       Zb3D_Object* Scene)>
        Render_Scene_To_PNG;
    std::function<IZb3D_Viewer*(const std::string& Title, bool Floating)> Show_Zb3D_Viewer;
    // Section and profile diagrams to 3D, and the drape and float of other diagrams.
    std::function<bool(Zb3D_Object& Scene, const std::string& Diagram_File)> Section_Profile_To_3D;
    std::function<bool(Zb3D_Object& Scene, const std::string& Diagram_File, bool Drape)> Diagram_To_3D;
    // ---- ledger windows
    std::function<bool(const TLedger_View_Request& Request)> Show_Ledger_Datasheet;
    std::function<TSuperGrid*()> Main_Datasheet;
    // Shows the main window's datasheet page, focused, the main window in front.
    std::function<void()> Show_Main_Datasheet;
    std::function<bool(const TText_View_Request& Request)> Show_Text_Report;
    // ---- playlist report (Install_Report_Capture)
    std::function<void(const TSuperGrid& Grid, const std::string& Title)> Capture_Report_Table;
    std::function<void(const std::string& Png_File)> Capture_Report_Image;
    std::function<void(bool Suspended)> Suspend_Report_Image_Capture;
};

// Every service by name, in the order above, for the start-up check that each one is installed
// or named as a later unit's; a field added to the struct and not here fails that check.
template <typename F>
void For_Each_Output_Service(TOutput_Services& Services, F&& Visit)
{
    Visit("Show_2D_Viewer", Services.Show_2D_Viewer);
    Visit("Last_2D_Viewer_Failure", Services.Last_2D_Viewer_Failure);
    Visit("Embellish_Chart", Services.Embellish_Chart);
    Visit("Embellish_Border_Only", Services.Embellish_Border_Only);
    Visit("Embellish_Section", Services.Embellish_Section);
    Visit("Embellish_Map", Services.Embellish_Map);
    Visit("Append_2D_Files", Services.Append_2D_Files);
    Visit("Add_Map_Background", Services.Add_Map_Background);
    Visit("Animate_2D_Diagram", Services.Animate_2D_Diagram);
    Visit("Export_2D_File_To_DXF", Services.Export_2D_File_To_DXF);
    Visit("Zb2D_To_Metafile", Services.Zb2D_To_Metafile);
    Visit("Borehole_Locations", Services.Borehole_Locations);
    Visit("Borehole_Map_Display_Filter", Services.Borehole_Map_Display_Filter);
    Visit("Point_Link_Key", Services.Point_Link_Key);
    Visit("Write_HyperMap_HTML", Services.Write_HyperMap_HTML);
    Visit("Zip_Listed_Files", Services.Zip_Listed_Files);
    Visit("Merge_PNGs", Services.Merge_PNGs);
    Visit("Open_Document", Services.Open_Document);
    Visit("Create_Billboard_Maker", Services.Create_Billboard_Maker);
    Visit("Add_3D_Extras", Services.Add_3D_Extras);
    Visit("Render_Scene_To_PNG", Services.Render_Scene_To_PNG);
    Visit("Show_Zb3D_Viewer", Services.Show_Zb3D_Viewer);
    Visit("Section_Profile_To_3D", Services.Section_Profile_To_3D);
    Visit("Diagram_To_3D", Services.Diagram_To_3D);
    Visit("Show_Ledger_Datasheet", Services.Show_Ledger_Datasheet);
    Visit("Main_Datasheet", Services.Main_Datasheet);
    Visit("Show_Main_Datasheet", Services.Show_Main_Datasheet);
    Visit("Show_Text_Report", Services.Show_Text_Report);
    Visit("Capture_Report_Table", Services.Capture_Report_Table);
    Visit("Capture_Report_Image", Services.Capture_Report_Image);
    Visit("Suspend_Report_Image_Capture", Services.Suspend_Report_Image_Capture);
}

// The installed services; Register_Output_Services replaces them all and returns the old set.
TOutput_Services& Output_Services();
TOutput_Services Register_Output_Services(TOutput_Services Services);

// Set by the animation compilers while they make frames: finished diagrams and scenes become
// frames instead of files.
extern bool Run_Animation_Compiler;

// Opens a written file in its program: the installed opener, else the desktop's.
void Open_Output_File(const std::string& File);

// The installed billboard maker for a document titled Title; without one, "Error: Google Earth
// billboards are not built yet." and null.
std::unique_ptr<IBillboard_Maker> Make_Billboard_Maker(const std::string& Title, TSuperGrid* Grid);

// Writes "Error: <What> is not built yet." and answers false.
bool Report_Not_Built(const std::string& What);

// The playlist report's capture as the outputs call it: the installed hook runs. Empty while a
// report is being captured, the hook reports itself not built and the answer is false; empty
// otherwise, there is nothing to capture and the answer is true.
bool Report_Table(const TSuperGrid& Grid, const std::string& Title);
bool Report_Image(const std::string& Png_File);
bool Suspend_Report_Images(bool Suspended);

// Report_Not_Built unless the service is there.
template <typename F>
bool Service_Ready(const F& Service, const std::string& What)
{
    return Service ? true : Report_Not_Built(What);
}
