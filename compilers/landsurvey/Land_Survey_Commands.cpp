#include "compilers/landsurvey/Land_Survey_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/extras/Diagram_Extras.h"
#include "settings/Logger.h"

#include <utility>

namespace Land_Survey_Commands {

void Install_Extra_Compilers()
{
}

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row kml;
    kml.Commands = {402};
    kml.Body = [](TMaster_Compiler&, TCommand_Context&) {
        if (Current_Logger) Current_Logger->Add("Error: The KML writer is not built yet.");
        return false;
    };
    Registry.Register(std::move(kml));

    TCommand_Row map;
    map.Commands = {538};
    map.Outputs = {5};
    map.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Zb2D && Add_PLSS_Map(*Run.Zb2D); };
    Registry.Register(std::move(map));
}

}  // namespace Land_Survey_Commands
