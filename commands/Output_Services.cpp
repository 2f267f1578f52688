#include "commands/Output_Services.h"

#include "core/VNFiles_OS_Shell.h"
#include "settings/Logger.h"

bool Run_Animation_Compiler = false;

TOutput_Services& Output_Services()
{
    static TOutput_Services services;
    return services;
}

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

bool Dock_Output_Form(TOutput_Page_Control* Site, QWidget* Form)
{
    return Site && Form && Dock_Hook() && Dock_Hook()(Site, Form);
}

TPage_Viewer_Lock Set_2D_Viewer_Lock(TPage_Viewer_Lock Hook) { return Replace_Viewer_Lock(0, std::move(Hook)); }
TPage_Viewer_Lock Set_3D_Viewer_Lock(TPage_Viewer_Lock Hook) { return Replace_Viewer_Lock(1, std::move(Hook)); }

void Lock_Page_Viewers(QWidget* Page)
{
    if (!Page) return;
    for (int kind : {0, 1})
        if (Viewer_Lock(kind)) Viewer_Lock(kind)(Page);
}

bool Report_Not_Built(const std::string& What)
{
    Current_Logger->Add("Error: " + What + " is not built yet.");
    return false;
}

void Open_Output_File(const std::string& File)
{
    if (Output_Services().Open_Document)
        Output_Services().Open_Document(File);
    else
        Open_Document(File);
}
