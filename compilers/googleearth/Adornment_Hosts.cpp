/*
 * Builds the four command rows that bring an existing diagram or scene into the run as a host. 60
 * and 62 append the host file to the scene or map the run already holds, and fail if there is
 * none. 61 and 63 put a newly loaded diagram in the run and finish the output themselves. Every
 * failure ends in a warning and a false result.
 */
#include "compilers/googleearth/Adornment_Hosts.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "core/File_Paths.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "Zembra3D/Zb3D_Object.h"

#include <memory>
#include <string>

namespace {

std::string Host_File(const std::string& Section) { return Read_Opt_Filename(Section, "HOST_NAME", ""); }

// Returns false so that a body can log and fail in one statement.
bool Warn(const std::string& What, const std::string& File)
{
    Current_Logger->Add("Warning: " + What + " \"" + File + "\".");
    return false;
}

// 61 and 63: the host diagram loaded into a new diagram that the body finishes as Kind.
TCommand_Row Loaded_Host_Row(int Command, std::string Section, TZbDiagram Diagram, std::string Name, int Kind)
{
    TCommand_Row row;
    row.Commands = {Command};
    // The body runs after this function has returned, so it must own copies of its settings, not
    // references.
    row.Body = [Section = std::move(Section), Diagram, Name = std::move(Name), Kind](TMaster_Compiler& Run,
                                                                                 TCommand_Context&) {
        const std::string file = Host_File(Section);
        if (!File_Exists(file)) return Warn("Unable to locate " + Name + " adornment host diagram", file);
        // Replaces any diagram the run held. On a failed load it is released again, so no
        // half-read diagram remains.
        Run.Zb2D = std::make_unique<Zb2D_Object>(Diagram);
        if (!Load_Diagram_Logged(Run.Zb2D.get(), file, Name + " adornment host diagram", nullptr)) {
            Run.Zb2D.reset();
            return false;
        }
        return Run.Finish_Output(Kind);
    };
    return row;
}

}  // namespace

void Add_Adornment_Host_Rows(TCommand_Registry& Registry)
{
    TCommand_Row scene;
    scene.Commands = {60};
    scene.Outputs = {2};
    scene.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        const std::string file = Host_File("EMBELLISH_3D");
        // The tests run left to right: Append is reached only with a scene and an existing file.
        if (Run.Zb3D && File_Exists(file) && Run.Zb3D->Append(file, true)) return true;
        return Warn("Unable to load 3D adornment host diagram", file);
    };
    Registry.Register(std::move(scene));

    Registry.Register(Loaded_Host_Row(61, "EMBELLISH_CHART", zbChart, "chart", 0));

    TCommand_Row map;
    map.Commands = {62};
    map.Outputs = {5};
    map.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        const std::string file = Host_File("EMBELLISH_MAP");
        // The host is a local object; it is merged into the run's map and ends with this call.
        Zb2D_Object host(zbMap);
        if (Run.Zb2D && File_Exists(file) && Load_Diagram_Logged(&host, file, "map adornment host diagram", nullptr) &&
            Run.Zb2D->Append(host))
            return true;
        return Warn("Unable to load map adornment host diagram", file);
    };
    Registry.Register(std::move(map));

    Registry.Register(Loaded_Host_Row(63, "EMBELLISH_SLICE", zbMap, "slice", 6));
}
