#include "compilers/wellpath/Well_Path_Commands.h"

#include "compilers/wellpath/Borehole_Survey.h"
#include "compilers/wellpath/GeoSteer.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "plot2d/Diagram.h"
#include "Zembra3D/Zb3D_Object.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <functional>
#include <string>
#include <vector>

namespace Well_Path_Commands {
namespace {

// One optional output: prepared, drawn by Step, finished under Suffix only when Step succeeds.
bool Optional_Output(TMaster_Compiler& Run, int Kind, const std::string& Suffix, const std::function<bool()>& Step)
{
    Run.Prepare_Output(Kind);
    const bool ready = Kind == 4 ? Run.Ledger != nullptr : Kind == 2 ? Run.Zb3D != nullptr : Run.Zb2D != nullptr;
    if (ready && Step()) return Run.Finish_Output(Kind, Suffix);
    if (Kind == 4) Run.Release_Ledger();
    if (Kind == 2) Run.Zb3D.reset();
    else if (Kind != 4) Run.Zb2D.reset();
    return false;
}

struct TSurvey_Output {
    const char* Key;
    int Kind;
    const char* Suffix_100;
    const char* Suffix_133;
};

// Listing, plan map, profiles and 3D path, in the order they run.
const TSurvey_Output Survey_Outputs[] = {{"XYZ_LISTING", 4, "", "_XYZ"},
                                         {"MAKE_2D_PLAN_MAP", 5, "_SURVEY", "_SURVEY"},
                                         {"MAKE_PROFILE", 0, "_PROFILE", "_PROFILE"},
                                         {"MAKE_3D_DIAGRAM", 2, "", ""}};

bool Borehole_Survey(TMaster_Compiler& Run, TCommand_Context& Context)
{
    TBorehole_Survey survey(Run.Command);
    const bool loaded = Run.Command == 100
                            ? survey.Load_From_Database()
                            : survey.Load_From_Datasheet(Context.Grid, Context.External_Source ? Context.Columns
                                                                                               : std::vector<int>{});
    if (!loaded || !survey.Valid_Increment()) return false;
    bool all = true;
    for (const TSurvey_Output& o : Survey_Outputs) {
        if (!Read_Opt_Bool("BOREHOLE_SURVEY", o.Key, false)) continue;
        const std::string suffix = Run.Command == 100 ? o.Suffix_100 : o.Suffix_133;
        all = Optional_Output(Run, o.Kind, suffix, [&] {
                  switch (o.Kind) {
                  case 4: return survey.Create_Report(*Run.Ledger);
                  case 5: return survey.Create_2D_Map(*Run.Zb2D);
                  case 0: return survey.Create_Profiles(*Run.Zb2D);
                  default: return survey.Create_3D_Diagram(*Run.Zb3D, Run.Command);
                  }
              }) && all;
    }
    return all;
}

TCommand_Row Survey_Row(int Command)
{
    TCommand_Row row;
    row.Commands = {Command};
    if (Command == 133) {
        row.Data_Source_Section = "BOREHOLE_SURVEY";
        row.Loader = TData_Source_Loader::Command_Columns;
    }
    row.Body = Borehole_Survey;
    row.Output_Files = [Command](const TMaster_Compiler& Run) {
        std::vector<std::string> files;
        for (const TSurvey_Output& o : Survey_Outputs) {
            if (!Read_Opt_Bool("BOREHOLE_SURVEY", o.Key, false) || o.Kind == 4) continue;
            for (const std::string& f : Run.Chosen_Output_Files(o.Kind, Command == 100 ? o.Suffix_100 : o.Suffix_133))
                files.push_back(f);
        }
        return files;
    };
    return row;
}

// Command 996: map, profile (a diagram of open kind) and scene, each when its GEOSTEER key is on;
// nothing runs when the planned-survey columns are not valid.
bool GeoSteer(TMaster_Compiler& Run, TCommand_Context& Context)
{
    TGeoSteer_Compiler compiler;
    compiler.SuperGrid = Context.Grid;
    if (!compiler.Valid_Planned_Survey_Columns()) return false;
    bool all = true;
    if (Read_Opt_Bool("GEOSTEER", "CREATE_MAP", false))
        all = Optional_Output(Run, 5, "", [&] {
                  compiler.Zb2D = Run.Zb2D.get();
                  return compiler.Create_Map();
              }) && all;
    if (Read_Opt_Bool("GEOSTEER", "CREATE_PROFILE", false))
        all = Optional_Output(Run, 1, "", [&] {
                  compiler.Zb2D = Run.Zb2D.get();
                  return compiler.Create_Profile();
              }) && all;
    compiler.Zb2D = nullptr;
    if (Read_Opt_Bool("GEOSTEER", "CREATE_3D", false))
        all = Optional_Output(Run, 2, "", [&] {
                  compiler.Zb3D = Run.Zb3D.get();
                  return compiler.Create_3D();
              }) && all;
    return all;
}

TCommand_Row GeoSteer_Row()
{
    TCommand_Row row;
    row.Commands = {996};
    row.Body = GeoSteer;
    row.Output_Files = [](const TMaster_Compiler& Run) {
        std::vector<std::string> files;
        const struct {
            const char* Key;
            int Kind;
        } outputs[] = {{"CREATE_MAP", 5}, {"CREATE_PROFILE", 1}, {"CREATE_3D", 2}};
        for (const auto& o : outputs)
            if (Read_Opt_Bool("GEOSTEER", o.Key, false))
                for (const std::string& f : Run.Chosen_Output_Files(o.Kind)) files.push_back(f);
        return files;
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Survey_Row(100));
    Registry.Register(Survey_Row(133));
    Registry.Register(GeoSteer_Row());
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Well_Path_Commands
