/*
 * Binds two command numbers to strip-log drawing through the command registry. Each row's body
 * builds a short-lived drawing object when the command runs and returns its success flag.
 */
#include "compilers/striplog/Striplog_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/striplog/StripLog2D.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"
#include "compilers/striplog/Log_Drawing_Renderers.h"

#include <utility>

namespace Striplog_Commands {

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row single;
    single.Commands = {769};
    single.Outputs = {6};
    single.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TStriplog_2D log;
        // The log only borrows the run's diagram, so the drawing outlives this local object.
        log.Zb2D = Run.Zb2D.get();
        return log.Process(Read_Current_Borehole_Name(""));
    };
    Registry.Register(std::move(single));

    TCommand_Row book;
    book.Commands = {770};
    book.Body = [](TMaster_Compiler&, TCommand_Context&) {
        TStriplog_PDF pdf;
        return pdf.Process();
    };
    // An option left empty gives an empty list, not a list holding one blank name.
    book.Output_Files = [](const TMaster_Compiler&) {
        const std::string name = Read_Opt_Filename("LOG2D", "ALL_TO_PDF", "");
        return name.empty() ? std::vector<std::string>{} : std::vector<std::string>{name};
    };
    Registry.Register(std::move(book));
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    // Commands are registered on every call, the renderers only while the program installs its
    // hooks.
    if (!Family.Installing()) return;
    // The track renderers of the strip-log engine, by column kind.
    Register_Strip_Log_Renderers();
}

}  // namespace Striplog_Commands
