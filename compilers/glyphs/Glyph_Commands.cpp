/*
 * Builds the table rows that tie command numbers to the glyph classes. Glyph_Row makes a row whose
 * body, when the command runs, works out the column map, creates the glyph object, hands it the
 * map and the scene, and runs it. Two commands have handwritten rows because they take their data
 * differently. Nothing is drawn at registration, and each body answers false when the run has no
 * scene.
 */
#include "compilers/glyphs/Glyph_Commands.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/glyphs/GU_Cylinders.h"
#include "compilers/glyphs/GU_Disc_Plot.h"
#include "compilers/glyphs/GU_FlowLines.h"
#include "compilers/glyphs/GU_GeoCylinders.h"
#include "compilers/glyphs/GU_Horizontal_Panels.h"
#include "compilers/glyphs/GU_ImageCubes.h"
#include "compilers/glyphs/GU_Perimeter_Diagram.h"
#include "compilers/glyphs/GU_Pointer_Diagram.h"
#include "compilers/glyphs/GU_PolyConnector.h"
#include "compilers/glyphs/GU_PrismGram.h"
#include "compilers/glyphs/GU_Tag3D.h"
#include "compilers/glyphs/GU_Tanks.h"
#include "compilers/glyphs/GU_Triangles.h"
#include "compilers/glyphs/GU_UrchinGram.h"
#include "compilers/glyphs/GU_Vertical_Panels.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "commands/Family_Registrar.h"

#include <string>
#include <utility>
#include <vector>

namespace Glyph_Commands {

namespace {

// The perimeter wall keeps its four coordinate columns apart; the others take the whole map.
template <class T>
void Hand_Columns(T& Glyphs, std::vector<int> Columns)
{
    Glyphs.External_Columns = std::move(Columns);
}

// For this class overload resolution prefers the plain function to the template, so Glyph_Row can
// call Hand_Columns alike for all types.
void Hand_Columns(TGU_PerimPlot& Glyphs, std::vector<int> Columns)
{
    // A map of any other size, including the empty one of a run without an external source, leaves
    // the four fields as they were.
    if (Columns.size() != 4) return;
    Glyphs.External_X = Columns[0];
    Glyphs.External_Y = Columns[1];
    Glyphs.External_Min = Columns[2];
    Glyphs.External_Max = Columns[3];
}

// One command over its sheet or loaded source; an inline-mapped source gets its map here, from
// the columns its section chooses by name, a coordinate source from its extra column choices.
template <class T>
TCommand_Row Glyph_Row(int Command, const char* Section)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = {2};
    row.Data_Source_Section = Section;
    // Both flags depend only on the command number, so they are worked out once here and captured
    // by the body.
    const bool inline_map = Glyph_Rows::Has_Inline_Map(Command);
    const bool coordinates = Glyph_Rows::Has_Coordinate_Map(Command);
    // The inline map is tested first, here and in the body. The two orders have to agree, or a
    // source would be loaded one way and mapped another.
    row.Loader = inline_map    ? TData_Source_Loader::Value_Column
                 : coordinates ? TData_Source_Loader::XYZ
                               : TData_Source_Loader::Command_Columns;
    // The section name is captured as a std::string, so the stored body owns its text and does not
    // depend on the caller's pointer.
    row.Body = [inline_map, coordinates, section = std::string(Section)](TMaster_Compiler& Run,
                                                                        TCommand_Context& Context) {
        if (!Run.Zb3D) return false;
        std::vector<int> columns;
        // Without an external source the map stays empty and is handed on that way.
        if (Context.External_Source) {
            if (inline_map) {
                // An inline map is built from nothing, whereas the other branch starts from a copy
                // of the loader's columns, leaving those in the context unchanged. A failed
                // mapping ends the command before a glyph object exists.
                if (!Glyph_Rows::Inline_Column_Map(Run.Command, section, *Context.Grid, columns)) return false;
            } else {
                columns = Context.Columns;
                if (coordinates && !Glyph_Rows::Coordinate_Column_Map(Run.Command, section, *Context.Grid, columns))
                    return false;
            }
        }
        T glyphs(Run.Command, Context.Grid);
        Hand_Columns(glyphs, std::move(columns));
        // The scene is lent as a plain pointer while Run keeps ownership. It must be set before
        // ProcessMe, since the glyph classes give up when it is null.
        glyphs.Zb3D = Run.Zb3D.get();
        return glyphs.ProcessMe();
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    // The section named here serves the data source and its column choices, while a glyph class
    // reads its options from a section named in its own code. The two names have to match, as
    // H_TANKS does for command 332.
    Registry.Register(Glyph_Row<TGU_Cylinders>(809, "TUBES"));
    Registry.Register(Glyph_Row<TGU_HorTanks>(332, "H_TANKS"));
    Registry.Register(Glyph_Row<TGU_VertTanks>(828, "V_TANKS"));
    Registry.Register(Glyph_Row<TGU_ImageCubes>(527, "PICCUBE"));
    Registry.Register(Glyph_Row<TGU_Triangles>(806, "TRIANGLES_3D"));
    Registry.Register(Glyph_Row<TGU_FlowLines>(228, "FLOWLINE"));
    Registry.Register(Glyph_Row<TGU_PrismGram>(544, "PRISMGRAM"));
    Registry.Register(Glyph_Row<TGU_UrchinGram>(819, "URCHINGRAM"));
    Registry.Register(Glyph_Row<TGU_Pointers>(539, "POINTERS"));
    Registry.Register(Glyph_Row<TGU_PerimPlot>(521, "PERIMETER_3D"));
    Registry.Register(Glyph_Row<TGU_Poly_Connector>(542, "GU_POLYCONNECTOR"));
    Registry.Register(Glyph_Row<TGU_DiscPlot>(192, "DISC_PLOT"));
    Registry.Register(Glyph_Row<TGU_HorPanels>(331, "H_PANELS"));
    Registry.Register(Glyph_Row<TGU_VertPanels>(827, "V_PANELS"));

    // The tags load their own source.
    TCommand_Row tags;
    // No section or loader is set, because Add_3D_Tags reads DATA_SOURCE itself and may replace
    // the grid passed to it.
    tags.Commands = {1045};
    tags.Outputs = {2};
    tags.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        // The scene is tested first, so it is never dereferenced when null and the command answers
        // false instead.
        return Run.Zb3D && Add_3D_Tags(*Run.Zb3D, Context.Grid);
    };
    Registry.Register(std::move(tags));

    // Always the current datasheet.
    TCommand_Row boreholes;
    boreholes.Commands = {1054};
    boreholes.Outputs = {2};
    boreholes.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb3D) return false;
        // No column map is handed over here, only the grid and the scene.
        TGU_GeoCylinders glyphs(Run.Command, Context.Grid);
        glyphs.Zb3D = Run.Zb3D.get();
        return glyphs.ProcessMe();
    };
    Registry.Register(std::move(boreholes));
    Declare_Commands(Registry);
}

// Gives the family registrar a uniform entry point, passing only its command registry on to
// Register_Commands.
void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Glyph_Commands
