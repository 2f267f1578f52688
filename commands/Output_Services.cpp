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
