/*
 * Connects the scene content commands to the command registry and the scene extras. A command's
 * row holds its number, its outputs and a body that builds a fresh compiler, lends it the run's
 * scene or ledger and returns whether it succeeded. Rows that list output 2 find the scene in
 * Run.Zb3D, while 843 and 826 list no outputs and prepare and finish theirs in the body.
 * Register_Family is the entry point and adds the extras and output services only during
 * installation.
 */
#include "compilers/scenecontent/Scene_Content_Commands.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/common/Scene_Extras.h"
#include "compilers/scenecontent/Cage_Compiler.h"
#include "compilers/scenecontent/Image_Ribbon.h"
#include "compilers/scenecontent/Points_3D.h"
#include "compilers/scenecontent/Xyz2Path_Compiler.h"
#include "compilers/scenecontent/Section_Profile.h"
#include "compilers/scenecontent/Vertical_Image.h"
#include "compilers/scenecontent/Vpanel_Spheres.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"
#include "compilers/scenecontent/Zb2D_To_Zb3D.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Scene_Content_Commands {

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row points;
    points.Commands = {540};
    points.Outputs = {2};
    // Run keeps ownership of the scene. The compiler borrows the raw pointer and is gone when the
    // body returns, so none of its state carries over to another run.
    points.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb3D) return false;
        TGU_Points3D compiler(Context.Grid);
        compiler.Zb3D = Run.Zb3D.get();
        return compiler.ProcessMe();
    };
    Registry.Register(std::move(points));

    TCommand_Row ribbon;
    ribbon.Commands = {178};
    ribbon.Outputs = {2};
    ribbon.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb3D) return false;
        TGU_Image_To_Ribbon compiler(Run.Command, Context.Grid);
        // Reads the command's options, so it has to come before ProcessMe.
        compiler.Init();
        compiler.Zb3D = Run.Zb3D.get();
        return compiler.ProcessMe();
    };
    Registry.Register(std::move(ribbon));

    TCommand_Row polylines;
    polylines.Commands = {585};
    polylines.Outputs = {2};
    polylines.Data_Source_Section = "IMAGES_TO_POLYLINES";
    polylines.Loader = TData_Source_Loader::Command_Columns;
    polylines.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb3D) return false;
        if (Context.External_Source) {
            // Title, image and polyline always; the elevations only when they come from the rows.
            const bool elevations = Read_Opt_Bool("IMAGES_TO_POLYLINES", "USE_DATASHEET", false);
            // Positions 0 and 1 are the elevations, 2 to 4 the title, image and polyline. A map of
            // -1, -1, 0, 1, 2 passes while USE_DATASHEET is off and is refused when it is on.
            for (std::size_t p = 0; p < 5; ++p)
                if ((p >= 2 || elevations) && (p >= Context.Columns.size() || Context.Columns[p] < 0)) {
                    Current_Logger->Add("Warning: Select the required raster ribbon source columns.");
                    return false;
                }
        }
        TGU_Polyline_Images compiler(Run.Command, Context.Grid);
        compiler.External_Columns = Context.Columns;
        compiler.Zb3D = Run.Zb3D.get();
        return compiler.ProcessMe();
    };
    Registry.Register(std::move(polylines));

    TCommand_Row ribbons;
    ribbons.Commands = {1014};
    ribbons.Outputs = {2};
    ribbons.Data_Source_Section = "IMAGES_TO_POLYLINES";
    ribbons.Loader = TData_Source_Loader::Command_Columns;
    ribbons.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb3D) return false;
        TGU_Raster_Ribbons_1 compiler(Run.Command, Context.Grid);
        compiler.External_Columns = Context.Columns;
        compiler.Zb3D = Run.Zb3D.get();
        return compiler.ProcessMe();
    };
    Registry.Register(std::move(ribbons));

    // Row 843: each requested output builds the path anew from the same points.
    TCommand_Row xyz_path;
    xyz_path.Commands = {843};
    xyz_path.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        {
            // A throwaway compiler checks the inputs, so bad data ends the command before any
            // output is prepared.
            TXYZ_2_Path_Compiler check;
            check.SuperGrid = Context.Grid;
            if (!check.Inputs_Are_Valid()) return false;
        }
        // One failed output makes the result false but does not stop the later ones. With no
        // output requested the command returns true.
        bool all = true;
        for (const auto& [key, suffix, flavor] : {std::tuple{"XYZ_LIST", "_XYZ", 0}, std::tuple{"DOWNHOLE_SURVEY", "SURVEY", 1}}) {
            if (!Read_Opt_Bool("XYZ2PATH", key, false)) continue;
            // Output 4 is the ledger, and it must be prepared before Run.Ledger is handed to the
            // compiler. Each list gets its own.
            Run.Prepare_Output(4);
            TXYZ_2_Path_Compiler compiler;
            compiler.SuperGrid = Context.Grid;
            compiler.OutputGrid = Run.Ledger;
            if (compiler.Process(flavor))
                all = Run.Finish_Output(4, suffix) && all;
            else {
                // The ledger of a failed list is dropped here instead of being finished.
                Run.Release_Ledger();
                all = false;
            }
        }
        if (Read_Opt_Bool("XYZ2PATH", "3D_DIAGRAM", false)) {
            Run.Prepare_Output(2);
            TXYZ_2_Path_Compiler compiler;
            compiler.SuperGrid = Context.Grid;
            compiler.Zb3D = Run.Zb3D.get();
            // Finish_Output stands after Process, so a diagram that was not built is not finished.
            // The earlier result comes last, so a failed list does not keep the diagram from being
            // built.
            all = (compiler.Zb3D && compiler.Process(2) && Run.Finish_Output(2)) && all;
        }
        return all;
    };
    // Has to mirror the body: the same option keys, output kinds and suffixes, or the files named
    // here would differ from those the body finishes.
    xyz_path.Output_Files = [](const TMaster_Compiler& Run) {
        std::vector<std::string> files;
        auto add = [&](const char* Key, int Kind, const char* Suffix) {
            if (!Read_Opt_Bool("XYZ2PATH", Key, false)) return;
            for (std::string& f : Run.Chosen_Output_Files(Kind, Suffix)) files.push_back(std::move(f));
        };
        add("XYZ_LIST", 4, "_XYZ");
        add("DOWNHOLE_SURVEY", 4, "SURVEY");
        add("3D_DIAGRAM", 2, "");
        return files;
    };
    Registry.Register(std::move(xyz_path));

    TCommand_Row section;
    section.Commands = {606};
    section.Outputs = {2};
    section.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        if (!Run.Zb3D) return false;
        TSectionProfile profile(Run.Zb3D.get(), Read_Opt_Filename("SECTION_PROFILE", "INPUT_FILE", ""));
        return profile.Process();
    };
    Registry.Register(std::move(section));

    TCommand_Row image;
    image.Commands = {824};
    image.Outputs = {2};
    image.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TVertical_Image_Compiler compiler;
        compiler.Zb3D = Run.Zb3D.get();
        return compiler.Process();
    };
    Registry.Register(std::move(image));

    TCommand_Row cage;
    cage.Commands = {135};
    cage.Outputs = {2};
    // Add_3D_Cage takes the scene by reference, so the null test must come first.
    cage.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Zb3D && Add_3D_Cage(*Run.Zb3D); };
    Registry.Register(std::move(cage));

    // The scene is prepared only with CREATE_DIAGRAM; a failed extraction finishes neither.
    TCommand_Row panel_points;
    panel_points.Commands = {826};
    panel_points.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TVpanel_Particles_To_SuperGrid_And_Diagram compiler;
        Run.Prepare_Output(4);
        // create_diagram has to be settled by the constructor, since it is consulted before
        // Process. The scene pointer is taken only after this line because preparing output 2 is
        // what provides the scene.
        if (compiler.create_diagram) Run.Prepare_Output(2);
        compiler.Zb3D = Run.Zb3D.get();
        if (!Run.Ledger || !compiler.Process(Context.Grid, *Run.Ledger)) {
            Run.Release_Ledger();
            // The scene goes together with the ledger, so no half-filled diagram is left in the
            // run after a failed extraction.
            Run.Zb3D.reset();
            return false;
        }
        // Kept in a variable so that the diagram is still finished when the ledger fails; the
        // command succeeds only if both do.
        const bool ledger = Run.Finish_Output(4);
        return (!compiler.create_diagram || Run.Finish_Output(2)) && ledger;
    };
    Registry.Register(std::move(panel_points));
    Declare_Commands(Registry);
}

void Install_Output_Services(TOutput_Services& Services) { Install_Section_Profile_To_3D(Services); }

void Install_Extra_Compilers()
{
    Set_Scene_Extra(TScene_Extra::Points, Add_3D_Points);
    // The cage needs neither the command nor the datasheet, so the lambda drops them to fit the
    // signature shared by the scene extras.
    Set_Scene_Extra(TScene_Extra::Cage, [](Zb3D_Object& Scene, int, TSuperGrid*) { return Add_3D_Cage(Scene); });
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    // The registry rows are added in either case. Family.Outputs is dereferenced only past this
    // check, so keep new output services below it.
    if (!Family.Installing()) return;
    Install_Extra_Compilers();
    Install_Diagram_To_3D(*Family.Outputs);
    Install_Output_Services(*Family.Outputs);
}

}  // namespace Scene_Content_Commands
