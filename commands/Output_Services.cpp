/*
 * Holds the replaceable hooks through which command outputs reach viewers, report capture and
 * other services, and wraps the calls to them. Each hook or set lives in a function-local static,
 * and installing a new one hands back the old, so a caller can put it back later. The wrappers
 * decide what an empty hook means: an error line, a quiet success, a fallback or no action.
 */
#include "commands/Output_Services.h"

#include "commands/PlaylistWordReport.h"
#include "core/VNFiles_OS_Shell.h"
#include "settings/Logger.h"

bool Run_Animation_Compiler = false;

// The set is created on first use, so it can be reached even during static initialization. The
// reference is to the live set and shows later registrations.
TOutput_Services& Output_Services()
{
    static TOutput_Services services;
    return services;
}

// The whole set is replaced: a field left empty in Services becomes empty even if it was installed
// before.
TOutput_Services Register_Output_Services(TOutput_Services Services)
{
    TOutput_Services old = std::move(Output_Services());
    Output_Services() = std::move(Services);
    return old;
}

namespace {

TDock_Output_Form& Dock_Hook()
{
    static TDock_Output_Form hook;
    return hook;
}

// Kind is 0 for the 2D hook and 1 for the 3D hook; it indexes the array unchecked.
TPage_Viewer_Lock& Viewer_Lock(int Kind)
{
    static TPage_Viewer_Lock locks[2];
    return locks[Kind];
}

TPage_Viewer_Lock Replace_Viewer_Lock(int Kind, TPage_Viewer_Lock Hook)
{
    TPage_Viewer_Lock old = std::move(Viewer_Lock(Kind));
    Viewer_Lock(Kind) = std::move(Hook);
    return old;
}

}  // namespace

TDock_Output_Form Set_Dock_Output_Form(TDock_Output_Form Hook)
{
    TDock_Output_Form old = std::move(Dock_Hook());
    Dock_Hook() = std::move(Hook);
    return old;
}

bool Dock_Output_Form(TOutput_Page_Control* Site, TWindow_Handle Form)
{
    // The order matters: calling an empty std::function throws, so the hook is tested before it is
    // called.
    return Site && Form && Dock_Hook() && Dock_Hook()(Site, Form);
}

TPage_Viewer_Lock Set_2D_Viewer_Lock(TPage_Viewer_Lock Hook) { return Replace_Viewer_Lock(0, std::move(Hook)); }
TPage_Viewer_Lock Set_3D_Viewer_Lock(TPage_Viewer_Lock Hook) { return Replace_Viewer_Lock(1, std::move(Hook)); }

void Lock_Page_Viewers(TWindow_Handle Page)
{
    if (!Page) return;
    for (int kind : {0, 1})
        if (Viewer_Lock(kind)) Viewer_Lock(kind)(Page);
}

std::unique_ptr<IBillboard_Maker> Make_Billboard_Maker(const std::string& Title, TSuperGrid* Grid)
{
    const TOutput_Services& s = Output_Services();
    if (!s.Create_Billboard_Maker) {
        Current_Logger->Add("Error: Google Earth billboards are not built yet.");
        return nullptr;
    }
    return s.Create_Billboard_Maker(Title, Grid);
}

// The constant false lets a caller log and fail in a single return statement.
bool Report_Not_Built(const std::string& What)
{
    Current_Logger->Add("Error: " + What + " is not built yet.");
    return false;
}

namespace {

// Whether a hook of the report capture may be called: an empty one fails only while a report
// is being captured.
template <typename F>
bool Capture_Ready(const F& Hook, const std::string& What)
{
    // The condition groups as (Hook or no capture running), so the error is logged only for an
    // empty hook during a capture.
    return Hook || !Report_Capture_On() ? true : Report_Not_Built(What);
}

}  // namespace

bool Report_Table(const TSuperGrid& Grid, const std::string& Title)
{
    const auto& hook = Output_Services().Capture_Report_Table;
    if (!Capture_Ready(hook, "The playlist report's table capture")) return false;
    // Capture_Ready also passes an empty hook when no capture runs, so this second test is needed.
    // An installed hook is called whether or not a capture is running.
    if (hook) hook(Grid, Title);
    return true;
}

bool Report_Image(const std::string& Png_File)
{
    const auto& hook = Output_Services().Capture_Report_Image;
    if (!Capture_Ready(hook, "The playlist report's image capture")) return false;
    if (hook) hook(Png_File);
    return true;
}

bool Suspend_Report_Images(bool Suspended)
{
    const auto& hook = Output_Services().Suspend_Report_Image_Capture;
    if (!Capture_Ready(hook, "The playlist report's image capture pause")) return false;
    if (hook) hook(Suspended);
    return true;
}

void Open_Output_File(const std::string& File)
{
    // The fallback below calls the free function Open_Document, not the service field of the same
    // name.
    if (Output_Services().Open_Document)
        Output_Services().Open_Document(File);
    else
        Open_Document(File);
}
