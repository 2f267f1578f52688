/*
 * Builds the command rows that turn grids or dated points into frames and then into a video, and
 * the two rows that draw one frame. The animation bodies return true only when the frames and then
 * the video succeeded, and the frame flags stay set until both steps have ended. The frame rows
 * read their grid file name from the morph module when they run.
 */
#include "compilers/grid/Grid_Animation_Rows.h"

#include "commands/Animation_Frames.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/grid/Contour_Animator.h"
#include "compilers/grid/Grid_Morph.h"

#include <QDir>

namespace {

// Clears the flags of the frames however the body ends.
struct TFlags_Cleared {
    ~TFlags_Cleared() { Clear_Morph_Frame_Flags(); }
};

// The video counts: a morph whose video could not be made has not succeeded.
bool With_Video(bool Frames_Made) { return Frames_Made && Animation_Frames::Run_Animation_Compiler(); }

TCommand_Row Morph_Row(int Command, int Flag_2D)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Flag_2D](TMaster_Compiler&, TCommand_Context& Context) {
        // Declared before the return expression, so its destructor runs after the video step, or
        // while an exception passes through.
        const TFlags_Cleared cleared;
        return With_Video(Run_Grid_Morph(Context.Grid, Flag_2D));
    };
    return row;
}

}  // namespace

void Add_Grid_Animation_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Morph_Row(300, 1));
    Registry.Register(Morph_Row(900, 0));

    TCommand_Row contours;
    contours.Commands = {162, 902};
    contours.Data_Source_Section = "CONTOUR_ANIMATION";
    contours.Loader = TData_Source_Loader::Command_Columns;
    contours.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        const TFlags_Cleared cleared;
        const QString folder = QDir::currentPath();
        struct TFolder_Back {
            QString Folder;
            // Destroyed before cleared, being declared later: the folder is put back first, then
            // the flags are cleared.
            ~TFolder_Back() { QDir::setCurrent(Folder); }
        } back{folder};
        const auto command = static_cast<unsigned>(Run.Command);
        // The comparison is true for 162 (maps) and false for 902 (scenes).
        return With_Video(Run_Contour_Animation(command, Context.Grid, command == 162, Context.Columns));
    };
    Registry.Register(std::move(contours));

    TCommand_Row map_frame;
    map_frame.Commands = {899};
    map_frame.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        std::string file = Morph_Frame_Grid_File();
        return Run.Map_Grid_File(file);
    };
    Registry.Register(std::move(map_frame));

    TCommand_Row scene_frame;
    scene_frame.Commands = {901};
    scene_frame.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        return Run.Show_Grid_In_3D(Morph_Frame_Grid_File());
    };
    Registry.Register(std::move(scene_frame));
}
