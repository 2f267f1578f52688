/*
 * Wires the land-survey commands and the map extras into the program. Register_Family puts the
 * command rows in the registry on each call, but sets the hooks for the survey grid, axis labels
 * and pattern legends only while the registrar is installing. A row's Body runs when its command
 * does, so nothing is drawn or imported during registration.
 */
#include "compilers/landsurvey/Land_Survey_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/common/Diagram_Extras.h"
#include "compilers/landsurvey/Claim_Lease.h"
#include "compilers/landsurvey/Labeled_Axes.h"
#include "compilers/landsurvey/Land_Import.h"
#include "compilers/landsurvey/Land_Map.h"
#include "compilers/landsurvey/Pattern_Legends.h"
#include "commands/Family_Registrar.h"

#include <utility>

namespace Land_Survey_Commands {

void Install_Extra_Compilers()
{
    // The TLand_Map lives for one request, so its options and state do not pass from one map to
    // the next. The diagram stays the caller's.
    Set_Diagram_Extra(TDiagram_Extra::PLSS_Map, [](const TDiagram_Extra_Request& Request) {
        if (!Request.Diagram) return false;
        TLand_Map map;
        map.Zb2D = Request.Diagram;
        return map.Process(538);
    });
    Set_Diagram_Extra(TDiagram_Extra::Axis_Labels, [](const TDiagram_Extra_Request& Request) {
        if (!Request.Diagram) return false;
        TLabeled_Axes_Compiler compiler;
        compiler.Zb2D = Request.Diagram;
        return compiler.Process(static_cast<std::uint32_t>(Request.Command));
    });
    Pattern_Legends::Register_Legend_Builders();
}

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row kml;
    kml.Commands = {402};
    kml.Body = [](TMaster_Compiler&, TCommand_Context&) { return TLand_Map().Process(402); };
    Registry.Register(std::move(kml));

    // The body captures command by value, because it runs long after this loop variable is gone.
    for (int command : {417, 418}) {
        TCommand_Row import;
        import.Commands = {command};
        import.Body = [command](TMaster_Compiler&, TCommand_Context&) { return Run_Land_Import(command); };
        Registry.Register(std::move(import));
    }

    TCommand_Row map;
    map.Commands = {538};
    map.Outputs = {5};
    // Without a 2D document the && stops before the dereference and the command returns false.
    map.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Zb2D && Add_PLSS_Map(*Run.Zb2D); };
    Registry.Register(std::move(map));

    Claim_Lease_Commands::Register_Commands(Registry);
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    if (!Family.Installing()) return;
    Install_Extra_Compilers();
}

}  // namespace Land_Survey_Commands
