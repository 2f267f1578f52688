/*
 * Turns datasheet rows into polygons and polylines on a 2D diagram. The single-shape compilers
 * collect one vertex per row in Process_Row and draw once in Finalize; the file-based ones treat
 * each row as a shape of its own, load its vertices from the file the row names and draw it at
 * once. Both routes end in Draw_Polygon or Draw_Polyline, which hand the points over through the
 * diagram's working list. Initialize has to come first, as it binds the columns and reads the
 * options, and Zb2D must be set before it for the layer to be looked up.
 */
#include "compilers/mapshapes/Datasheet_Shapes.h"

#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Loaders.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <vector>

namespace {

constexpr TColor White = 16777215;

// Sizes in the options are percentages of the project's 2D size: 2 percent of a size of 5000 is
// 100. Without a project each such size becomes 0.
double Percent_Of_Size(double Percent) { return Percent * 0.01 * (Project ? Project->Size2D() : 0.0); }

LType Solid_Line(TColor Color, std::int32_t Width) { return New_LType(Color, Width, psSolid); }

// The caption's lines, leading blanks removed first, split at "^".
std::vector<std::string> Caption_Lines(const std::string& Caption)
{
    // Only blanks at the very start go; those after a "^" stay part of their line.
    const std::size_t start = Caption.find_first_not_of(' ');
    const std::string text = start == std::string::npos ? std::string() : Caption.substr(start);
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (;;) {
        const std::size_t hat = text.find('^', at);
        // Runs at least once, so an empty caption gives one empty line. "Pit^^North" gives "Pit",
        // an empty line and "North", which keeps the gap when the lines are drawn.
        lines.push_back(text.substr(at, hat == std::string::npos ? std::string::npos : hat - at));
        if (hat == std::string::npos) break;
        at = hat + 1;
    }
    return lines;
}

// Mean X and Y of the points.
xy_type Centre(const TParticles& Points)
{
    // Every vertex weighs the same, so a stretch of closely spaced vertices pulls the result
    // towards it; this is not the centroid of the area.
    double x = 0, y = 0;
    const int n = Points.Population;
    for (int i = 0; i < n; ++i) {
        x += Points.X3.Dat[static_cast<std::size_t>(i)];
        y += Points.Y3.Dat[static_cast<std::size_t>(i)];
    }
    return n > 0 ? New_XY(x / n, y / n) : New_XY(0, 0);
}

void Fill_Working_List(Zb2D_Object& Doc, const TParticles& Points)
{
    // The diagram has one working list for all shapes, and points left from the previous shape
    // would otherwise join this one.
    Doc.XyList.Clear();
    for (int i = 0; i < Points.Population; ++i)
        Doc.XyList.Add(New_XY(Points.X3.Dat[static_cast<std::size_t>(i)], Points.Y3.Dat[static_cast<std::size_t>(i)]));
}

// The polygon from the working list, beneath everything unless Front; then its caption lines,
// each directly above the polygon unless Front.
void Draw_Polygon(Zb2D_Object& Doc, std::int64_t Layer, const TPgon_Parameters& Pgon, bool Front,
                  TColor Background, bool Plot_Pattern, const Pattern_Rec& Pattern, const TParticles& Points,
                  const std::string& Caption)
{
    Fill_Working_List(Doc, Points);
    // The count shows whether the factory really added an item. Without the check, MoveLastItem
    // could move an unrelated item that happened to be last.
    const int before = Doc.Count();
    TZbObjectFactory::Save_Polyfill(&Doc, Layer,
                                    {.Fill = Pgon.Fill,
                                     .Fill_Color = Background,
                                     .Border = Pgon.Plot_Perimeter,
                                     .Border_Style = Pgon.Perimeter_Ltype,
                                     .Pattern = Plot_Pattern,
                                     .Pattern_Number = static_cast<std::int16_t>(Pattern.Number),
                                     .Pattern_Style = Solid_Line(Pattern.Foreground, Pattern.Thickness),
                                     .Pattern_Size = Pattern.Size});
    // Each new polygon goes below the earlier ones: after two rows with one-line captions the
    // order from the bottom is polygon 2, caption 2, polygon 1, caption 1.
    if (!Front && Doc.Count() > before) Doc.MoveLastItem(0);
    if (!Pgon.Plot_Caption) return;
    const xy_type c = Centre(Points);
    double y = c.Y;
    for (const std::string& line : Caption_Lines(Caption)) {
        const int count = Doc.Count();
        TZbObjectFactory::Save_Txt(&Doc, Layer, c.X, y, line,
                                   {.Size = Pgon.Text_Size,
                                    .Horz_Align = 1,
                                    .Vert_Align = 1,
                                    .Foreground = Pgon.Text_Color,
                                    .Opaque = Pgon.Text_Opaque,
                                    .Background = static_cast<TColor>(Pgon.Text_Background)});
        // Position 0 holds the polygon just moved there, so 1 places the text over its own fill
        // but under the rest of the diagram.
        if (!Front && Doc.Count() > count) Doc.MoveLastItem(1);
        // The first line sits at the centre's Y and the others follow below, 1.05 text sizes
        // apart: with size 100 and a centre at 500 they fall at 500, 395 and 290. The block
        // therefore hangs from the centre instead of being centred on it as a whole.
        y -= 1.05 * Pgon.Text_Size;
    }
}

// Line style, caption and symbol are separate arguments because the file-based compiler can change
// them from row to row; everything else comes from PLin. The line stays where the factory puts it,
// with no reordering as for polygons.
void Draw_Polyline(Zb2D_Object& Doc, std::int64_t Layer, const TPlin_Parameters& PLin, const LType& Line,
                   const std::string& Caption, const Symbol_Rec& Symbol, const TParticles& Points)
{
    Fill_Working_List(Doc, Points);
    TZbObjectFactory::Save_Polyline(&Doc, Layer, Line,
                                    {.Caption = Caption,
                                     .Caption_Font_Color = static_cast<TColor>(PLin.Label_Color),
                                     .Caption_Font_Size = PLin.Label_Size,
                                     .Caption_Opaque = PLin.Label_Opaque,
                                     .Caption_Background = static_cast<TColor>(PLin.Label_Background),
                                     .Caption_Spacing = PLin.Label_Spacing,
                                     .Smoothing_Factor = PLin.Smoothing,
                                     .Appendage_Type = static_cast<TPLAppendage>(PLin.Symbol_Code),
                                     .Appendage_Size = PLin.Symbol_Size,
                                     .Appendage_Spacing = PLin.Symbol_Spacing,
                                     .Symbol_Number = Symbol.Number,
                                     .Symbol_Color = Symbol.Color});
}

// The vertices of a shape file (a datasheet file); a file that is not a readable datasheet
// is reported, as a warning, or as an error in batch and playlist runs. True with at least
// Minimum points.
bool Load_Shape_File(const std::string& File, const std::string& What, int X_Column, int Y_Column, int Minimum,
                     TParticles& Points)
{
    TSuperGrid sheet(Generic_Personality);
    // Set up before the load, so that Points is initialised even when the file cannot be read.
    Points.Initialize(XYZ_Particles);
    if (!sheet.XML_Load(File)) {
        const bool batch = DNA && DNA->Batch_Or_Playlist_Mode();
        Current_Logger->Add(std::string(batch ? "Error: " : "Warning: ") + "Unable to read " + What + " \"" + File +
                            "\".");
        return false;
    }
    TXYZ_Loader loader(0, &sheet, false);
    loader.x_col = X_Column;
    loader.y_col = Y_Column;
    loader.z_col = 4;
    // The project's output units, as in the XY columns of the single-shape compilers, so shapes
    // from files and from rows share one coordinate system.
    loader.XY_Output_Units = Project_Out_XY_Units();
    loader.Z_Output_Units = Project_Out_Z_Units();
    loader.ProcessMe();
    Points = loader.Particles;
    // A readable file with too few points also gives false, but nothing is logged for it here.
    return Points.Population >= Minimum;
}

}  // namespace

// Serves both polygon compilers, so it reads keys that only one of them uses. The text size is
// turned from a percentage into diagram units here, and later code must not scale it again.
void Read_Pgon_Parameters(TPgon_Parameters& Pgon)
{
    const char* s = "PGON";
    Pgon.X_Column = Read_Opt_Int(s, "X_COLUMN", 0);
    Pgon.Y_Column = Read_Opt_Int(s, "Y_COLUMN", 0);
    Pgon.Name_Column = Read_Opt_Int(s, "NAME_COLUMN", 0);
    Pgon.File_Column = Read_Opt_Int(s, "FILE_COLUMN", 0);
    Pgon.Polygon_Table = Read_Opt_String(s, "POLYGON_TABLE", "");
    Pgon.Polygons_Table = Read_Opt_String(s, "POLYGONS_TABLE", "");
    Pgon.Plot_Perimeter = Read_Opt_Bool(s, "PLOT_PERIMETER", false);
    Pgon.Perimeter_Ltype = Read_Opt_LType(s, "PERIMETER_LTYPE");
    Pgon.Fill = Read_Opt_Bool(s, "FILL", false);
    Pgon.Fill_Type = Read_Opt_Int(s, "FILL_TYPE", 0);
    Pgon.Pattern_Column = Read_Opt_Int(s, "PATTERN_COLUMN", 0);
    Pgon.Fill_Color = Read_Opt_Color(s, "FILL_COLOR", 0);
    // With the fill off the chosen colour is dropped, so a FILL_COLOR left in the options has no
    // effect. A pattern's background can still replace the white later.
    if (!Pgon.Fill) Pgon.Fill_Color = White;
    Pgon.Fill_Pattern = Read_Opt_Pattern(s, "FILL_PATTERN");
    Pgon.Plot_Caption = Read_Opt_Bool(s, "PLOT_CAPTION", false);
    Pgon.Caption = Read_Opt_String(s, "TEXT_CAPTION", "");
    Pgon.Text_Size = Percent_Of_Size(Read_Opt_Float(s, "TEXT_SIZE", 0));
    Pgon.Text_Color = Read_Opt_Color(s, "TEXT_COLOR", 0);
    Pgon.Text_Opaque = Read_Opt_Bool(s, "TEXT_OPAQUE", false);
    Pgon.Text_Background = Read_Opt_Int(s, "TEXT_BACKGROUND", 0);
}

// Packs the symbol choice into one number: 0 for none, 1 to 3 for the hatchure positions, 4 to 7
// for the triangle positions and 8 for a chosen symbol. Type 1 with position 2 gives 6; a position
// or type out of range gives 0. Draw_Polyline casts the result to TPLAppendage, so the numbers
// must keep to that type's values.
int Plin_Symbol_Code(bool Plot_Symbols, int Symbol_Type, int Hatchure_Position, int Triangle_Position)
{
    if (!Plot_Symbols) return 0;
    if (Symbol_Type == 0 && Hatchure_Position >= 0 && Hatchure_Position <= 2) return 1 + Hatchure_Position;
    if (Symbol_Type == 1 && Triangle_Position >= 0 && Triangle_Position <= 3) return 4 + Triangle_Position;
    if (Symbol_Type == 2) return 8;
    return 0;
}

void Read_Plin_Parameters(TPlin_Parameters& Plin)
{
    const char* s = "PLIN";
    Plin.X_Column = Read_Opt_Int(s, "X_COLUMN", 0);
    Plin.Y_Column = Read_Opt_Int(s, "Y_COLUMN", 0);
    Plin.Name_Column = Read_Opt_Int(s, "NAME_COLUMN", 0);
    Plin.File_Column = Read_Opt_Int(s, "FILE_COLUMN", 0);
    Plin.Ltype_Scheme = Read_Opt_Int(s, "LTYPE_SCHEME", 0);
    Plin.Line_Type = Read_Opt_LType(s, "LINE_TYPE");
    Plin.Ltype_Column = Read_Opt_Int(s, "LTYPE_COLUMN", 0);
    Plin.Smoothing = Read_Opt_Int(s, "SMOOTHING", 0);
    Plin.Plot_Labels = Read_Opt_Bool(s, "PLOT_LABELS", false);
    Plin.Label_Caption = Read_Opt_String(s, "LABEL_CAPTION", "");
    Plin.Label_Color = Read_Opt_Int(s, "LABEL_COLOR", 0);
    Plin.Label_Size = Percent_Of_Size(Read_Opt_Float(s, "LABEL_SIZE", 0));
    Plin.Label_Spacing = Percent_Of_Size(Read_Opt_Float(s, "LABEL_SPACING", 0));
    Plin.Label_Opaque = Read_Opt_Bool(s, "LABEL_OPAQUE", false);
    Plin.Label_Background = Read_Opt_Int(s, "LABEL_BACKGROUND", 0);
    Plin.Plot_Symbols = Read_Opt_Bool(s, "PLOT_SYMBOLS", false);
    Plin.Symbol_Type = Read_Opt_Int(s, "SYMBOL_TYPE", 0);
    Plin.Hatchure_Position = Read_Opt_Int(s, "HATCHURE_POSITION", 0);
    Plin.Triangle_Position = Read_Opt_Int(s, "TRIANGLE_POSITION", 0);
    Plin.Symbol = Read_Opt_Symbol(s, "SYMBOL");
    Plin.Symbol_Size = Percent_Of_Size(Read_Opt_Float(s, "SYMBOL_SIZE", 0));
    Plin.Symbol_Spacing = Percent_Of_Size(Read_Opt_Float(s, "SYMBOL_SPACING", 0));
    // Has to follow the reads of the four fields it is worked out from.
    Plin.Symbol_Code = Plin_Symbol_Code(Plin.Plot_Symbols, Plin.Symbol_Type, Plin.Hatchure_Position,
                                        Plin.Triangle_Position);
}

// ---- single polygon

void TDatasheet_2_Polygon_Compiler::Initialize()
{
    DefCol(XY, "PGON", "X_COLUMN", "Y_COLUMN", true, true, Project_Out_XY_Units());
    Read_Pgon_Parameters(Pgon);
    Front = Read_Opt_Bool("PGON", "FRONT", false);
    Particles.Initialize(XYZ_Particles);
    // Without a diagram the layer is not looked up; Finalize tests Zb2D again before it uses
    // Layer.
    if (Zb2D) Layer = Zb2D->LayerNumber("Polygon");
}

// Rows only collect vertices, since the outline can be drawn only when all of them are known. The
// shape is flat, hence the Z of 0.
void TDatasheet_2_Polygon_Compiler::Process_Row(int GatorRow) { Particles.Add_XYZ(GatorRow, XY->X, XY->Y, 0); }

bool TDatasheet_2_Polygon_Compiler::Finalize()
{
    // The base class finishes first and its result is kept, so its work is done even when the
    // polygon cannot be drawn.
    const bool base = TDataGator::Finalize();
    // A refusal by the points' own Finalize, or a missing diagram, makes the compile fail whatever
    // the base class returned.
    if (!Particles.Finalize(3, false, false, "") || !Zb2D) return false;
    // With a pattern fill the colour behind the pattern comes from the pattern itself and replaces
    // FILL_COLOR, including the white set when the fill is off.
    if (Pgon.Fill_Type == 1) Pgon.Fill_Color = Pgon.Fill_Pattern.Background;
    Draw_Polygon(*Zb2D, Layer, Pgon, Front, Pgon.Fill_Color, Pgon.Fill_Type == 1, Pgon.Fill_Pattern, Particles,
                 Pgon.Caption);
    return base;
}

// ---- polygons from files

void TDatasheet_2_Polygons_Compiler::Initialize()
{
    // Read before the columns are bound, because the fill type decides whether a pattern column is
    // needed.
    Read_Pgon_Parameters(Pgon);
    DefCol(Caption, "PGON", "NAME_COLUMN", false);
    DefCol(File_Name, "PGON", "FILE_COLUMN", true);
    if (File_Name) File_Name->Validate_Exists = true;
    // Type 0 is a plain colour, 1 one pattern for all polygons and 2 a pattern named in each row.
    // Any other type leaves the fill members as they were.
    switch (Pgon.Fill_Type) {
    case 0:
        Fill_Color = Pgon.Fill_Color;
        Plot_Pattern = false;
        break;
    case 1:
        Pattern = Pgon.Fill_Pattern;
        Plot_Pattern = true;
        break;
    case 2:
        DefCol(Pattern_String, "PGON", "PATTERN_COLUMN", true);
        Plot_Pattern = true;
        break;
    default: break;
    }
    Front = Read_Opt_Bool("PGON", "FRONT", false);
    if (Zb2D) Layer = Zb2D->LayerNumber("Polygons");
}

void TDatasheet_2_Polygons_Compiler::Process_Row(int GatorRow)
{
    (void)GatorRow;
    if (!Zb2D || !File_Name) return;
    TParticles points;
    // An outline needs three vertices. A file that falls short skips just this row, and the
    // remaining rows are still processed.
    if (!Load_Shape_File(File_Name->Value, "polygon file", Pgon.X_Column, Pgon.Y_Column, 2, points) ||
        points.Population < 3)
        return;
    TColor background = Fill_Color;
    if (Pgon.Fill_Type == 1) background = Pattern.Background;
    // Pattern is a member that is set anew from each row; its background then serves as the fill
    // colour in place of Fill_Color.
    if (Pgon.Fill_Type == 2 && Pattern_String) {
        Pattern.SetPattern(Pattern_String->Value);
        background = Pattern.Background;
    }
    // A row without a name gets an empty caption; the common TEXT_CAPTION is used by the single
    // polygon only.
    const std::string caption = Caption && Caption->Found ? Caption->Value : std::string();
    Draw_Polygon(*Zb2D, Layer, Pgon, Front, background, Plot_Pattern, Pattern, points, caption);
}

// ---- single polyline

void TDatasheet_2_Polyline_Compiler::Initialize()
{
    Read_Plin_Parameters(PLin);
    DefCol(XY, "PLIN", "X_COLUMN", "Y_COLUMN", true, true, Project_Out_XY_Units());
    Particles.Initialize(XYZ_Particles);
    if (Zb2D) Layer = Zb2D->LayerNumber("Polyline");
}

void TDatasheet_2_Polyline_Compiler::Process_Row(int GatorRow) { Particles.Add_XYZ(GatorRow, XY->X, XY->Y, 0); }

bool TDatasheet_2_Polyline_Compiler::Finalize()
{
    const bool base = TDataGator::Finalize();
    // The result is not used; the population test below decides whether there is a line to draw.
    Particles.Finalize(0, false, true, "");
    if (Zb2D && Particles.Population >= 2)
        Draw_Polyline(*Zb2D, Layer, PLin, PLin.Line_Type, PLin.Plot_Labels ? PLin.Label_Caption : std::string(),
                      PLin.Symbol, Particles);
    // Unlike the single polygon, a line with fewer than two points is left out without making the
    // compile fail.
    return base;
}

// ---- polylines from files

void TDatasheet_2_Polylines_Compiler::Initialize()
{
    TDataGator::Initialize();
    Read_Plin_Parameters(PLin);
    DefCol(Line_Title, "PLIN", "NAME_COLUMN", false);
    DefCol(File_Name, "PLIN", "FILE_COLUMN", true);
    if (File_Name) File_Name->Validate_Exists = true;
    if (PLin.Ltype_Scheme == 1) DefCol(Line_Type_String, "PLIN", "LTYPE_COLUMN", true);
    // The symbol column matters only for code 8, the chosen symbol; hatchures and triangles take
    // no symbol from the rows. PLin must have been read by now, as the code comes from it.
    if (PLin.Symbol_Code == 8) DefCol(Symbol_String, "PLIN", "SYMBOL_COLUMN", false);
    if (Zb2D) Layer = Zb2D->LayerNumber("Polyline");
}

void TDatasheet_2_Polylines_Compiler::Process_Row(int GatorRow)
{
    (void)GatorRow;
    if (!Zb2D || !File_Name) return;
    TParticles points;
    if (!Load_Shape_File(File_Name->Value, "polyline file", 2, 3, 2, points))
        return;
    // Changes the shared PLin in place, so the style set here stays in PLin after this row.
    if (PLin.Ltype_Scheme == 1 && Line_Type_String) PLin.Line_Type.SetLine(Line_Type_String->Value);
    std::string caption;
    // The row's own name wins and LABEL_CAPTION fills in when it is missing or empty. With labels
    // off the caption stays empty.
    if (PLin.Plot_Labels)
        caption = Line_Title && Line_Title->Found && !Line_Title->Value.empty() ? Line_Title->Value : PLin.Label_Caption;
    // A copy for this row only: a symbol parsed below does not carry over, and a row without one
    // falls back to the symbol from the options.
    Symbol_Rec symbol = PLin.Symbol;
    if (PLin.Symbol_Code == 8 && Symbol_String && Symbol_String->Found && !Symbol_String->Value.empty())
        symbol = Parse_Symbol_Rec(Symbol_String->Value);
    Draw_Polyline(*Zb2D, Layer, PLin, PLin.Line_Type, caption, symbol, points);
}
