/*
 * Burns polygon shapes into a grid laid on the project's lattice, giving each covered node a value
 * from the shape's attribute record. The constructor reads the options and opens the reader, and
 * Process refuses unusable input before it allocates the grid. It then walks shapes and table
 * records in step: rings are gathered, the record's value is found, and the nodes in the shape's
 * box are tested and written. Shapes are burnt in file order, so where polygons overlap the result
 * depends on that order and on Scheme. The grid is saved once, after the last shape.
 */
#include "compilers/grid/Shp2Grid.h"

#include "core/File_Paths.h"
#include "core/Geometry_Shapes.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/DbVariant.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

const char* const Section = "SHP2GRD";

void Say(const std::string& Line) { Current_Logger->Add(Line); }

std::string Quoted(const std::string& Text) { return "\"" + Text + "\""; }

// One ring of a shape with its box, so that most nodes are refused without the full test.
struct TRing {
    TXYArray Vertices;
    // The box starts inverted, so the first vertex sets all four sides, and a ring without
    // vertices would refuse every point.
    double X_Min = 1e300, X_Max = -1e300, Y_Min = 1e300, Y_Max = -1e300;
};

// Splits the half-open item range of one shape into rings: a header item opens a new ring and
// carries no vertex itself, and each other item is added to the last ring and widens its box.
std::vector<TRing> Shape_Rings(const TShapeReader& Reader, int Shape)
{
    std::vector<TRing> rings;
    for (std::size_t k = Reader.First_Item(Shape); k < Reader.End_Item(Shape); ++k) {
        const TShapeItem& item = Reader.ShapeList[k];
        if (item.IsHeader) {
            rings.emplace_back();
            continue;
        }
        // Vertices that come before any header still need a ring, since back() on an empty vector
        // is undefined.
        if (rings.empty()) rings.emplace_back();
        TRing& r = rings.back();
        r.Vertices.push_back({item.X, item.Y});
        r.X_Min = std::min(r.X_Min, item.X), r.X_Max = std::max(r.X_Max, item.X);
        r.Y_Min = std::min(r.Y_Min, item.Y), r.Y_Max = std::max(r.Y_Max, item.Y);
    }
    // Fewer than three vertices enclose no area. A shape left with no rings is skipped by Process
    // and takes no number for its text.
    std::erase_if(rings, [](const TRing& r) { return r.Vertices.size() < 3; });
    return rings;
}

// Flips the answer once for each ring that holds P. A node in an outer ring only gives true, one
// also in a hole flips back to false, and one on an island within that hole flips a third time to
// true.
bool Inside_Odd_Rings(const std::vector<TRing>& Rings, const xy_type& P)
{
    bool inside = false;
    for (const TRing& r : Rings)
        if (P.X >= r.X_Min && P.X <= r.X_Max && P.Y >= r.Y_Min && P.Y <= r.Y_Max &&
            Point_In_Polygon(P, r.Vertices, static_cast<int>(r.Vertices.size())))
            inside = !inside;
    return inside;
}

}  // namespace

// Returns null when no project is loaded, so callers must test the result before use. The caller
// owns the grid.
std::unique_ptr<TVN_Grid> Project_Lattice_Grid(double Default)
{
    if (!Project) return nullptr;
    const TModel_Axis x{Project->X.Min, Project->X.Spacing, Project->X.Nodes};
    const TModel_Axis y{Project->Y.Min, Project->Y.Spacing, Project->Y.Nodes};
    std::unique_ptr<TVN_Grid> grid = TVN_Grid::Create_To_Project_Dimensions(x, y);
    grid->Set_Dimensions_And_Allocate_Grid_Memory(x, y);
    grid->Initialize(Default);
    return grid;
}

// The output name comes from section GRIDMAP, unlike the other options. A missing or unreadable
// shapefile leaves ShpRdr null, which is what Process tests first.
TShp2Grid::TShp2Grid()
    : ShpName(Read_Opt_Filename(Section, "SHP_NAME", "")),
      GrdName(Read_Opt_Filename("GRIDMAP", "OUTPUT_GRID", "")),
      Default(Read_Opt_Float(Section, "DEFAULT", 0.0)),
      Field(Read_Opt_String(Section, "VALUE_FIELD", "")),
      Scheme(Read_Opt_Int(Section, "REPLACEMENT_SCHEME", 0)),
      StringMode(Read_Opt_Int(Section, "STRING_VALUE_MODE", 0)),
      StringLookupFile(Read_Opt_Filename(Section, "STRING_LOOKUP_FILE", "")),
      StringNameColumn(Read_Opt_String(Section, "STRING_NAME_COLUMN", "")),
      StringValueColumn(Read_Opt_String(Section, "STRING_VALUE_COLUMN", ""))
{
    if (ShpName.empty() || !File_Exists(ShpName)) return;
    try {
        ShpRdr = std::make_unique<TShapeReader>(ShpName);
    } catch (const Exception& e) {
        // Reported by Process as a missing input, after the reader's own reason.
        Say(e.Message());
    }
}

TShp2Grid::~TShp2Grid() = default;

bool TShp2Grid::Process()
{
    if (!ShpRdr) {
        Say("Error: Shape-to-grid input file was not specified or does not exist: " + ShpName);
        return false;
    }
    const std::string short_name = Extract_File_Name(ShpName);
    // Stays false for other shape types and for a load that throws, so both end in the same
    // refusal below.
    bool loaded = false;
    if (ShpRdr->ShapeType == stPolygon || ShpRdr->ShapeType == stPolygonZ || ShpRdr->ShapeType == stPolygonM) {
        try {
            loaded = ShpRdr->LoadShapes() > 0;
        } catch (const Exception& e) {
            Say(e.Message());
        }
    }
    if (!loaded) {
        Say("Error: Shape-to-grid input is empty or does not contain polygons: " + short_name);
        return false;
    }

    // Borrowed from ShpRdr, which keeps ownership. Without a table, field stays -1 and the check
    // below returns, so the later uses of table need no null test.
    TDbfReader* table = ShpRdr->DbfExists ? ShpRdr->AttribTable.get() : nullptr;
    int field = -1;
    char type = 0;
    if (table)
        for (int f = 0; f < table->FieldCount; ++f)
            if (SameTextNoCase(table->Fields[static_cast<std::size_t>(f)].Name(), Trim(Field))) {
                field = f;
                type = table->Fields[static_cast<std::size_t>(f)].FieldType;
                break;
            }
    if (field < 0 || (type != 'C' && type != 'F' && type != 'N')) {
        Say("Error: Shape-to-grid value field was not found or is not numeric/character: " + Field);
        return false;
    }

    // Keyed by upper-case text. In lookup mode it is filled from the datasheet before any shape is
    // read; otherwise it starts empty and grows as new texts are met.
    std::map<std::string, double> values;
    std::vector<std::string> numbered, missing;
    std::set<std::string> missing_keys;
    const bool lookup = type == 'C' && StringMode != 0;
    if (lookup) {
        if (!File_Exists(StringLookupFile)) {
            Say("Error: Shape-to-grid string lookup file does not exist: " + StringLookupFile);
            return false;
        }
        TSuperGrid sheet(Datasheet_Personality);
        if (!sheet.XML_Load(StringLookupFile)) {
            Say("Error: Unable to load shape-to-grid string lookup file: " + StringLookupFile);
            return false;
        }
        int name_column = -1, value_column = -1;
        // The search starts at column 2 and does not stop at a match, so of several columns with
        // the same title the last one is used.
        for (int c = 2; c < sheet.ColCount(); ++c) {
            const std::string title = Trim(sheet.Column_Name(c));
            if (SameTextNoCase(title, Trim(StringNameColumn))) name_column = c;
            if (SameTextNoCase(title, Trim(StringValueColumn))) value_column = c;
        }
        if (name_column < 0 || value_column < 0) {
            Say("Error: Shape-to-grid lookup columns were not found in " + StringLookupFile);
            return false;
        }
        for (int r = sheet.FixedRows(); r < sheet.RowCount(); ++r) {
            const std::string text = Trim(sheet.Cells(name_column, r));
            if (text.empty()) continue;
            double v = 0;
            if (!Try_Str_To_Float_Local(Trim(sheet.Cells(value_column, r)), v)) {
                Say("Warning: Ignoring non-numeric shape-to-grid lookup value for " + Quoted(text) + ".");
                continue;
            }
            // Texts that differ only in case share one key, and a later row replaces an earlier
            // one.
            values[UpperCaseText(text)] = v;
        }
        if (values.empty()) {
            Say("Error: The shape-to-grid string lookup contains no usable values.");
            return false;
        }
    }

    std::unique_ptr<TVN_Grid> grid = Project_Lattice_Grid(Default);
    if (!grid) return false;

    // The value of the current record; false leaves the shape's nodes as they are.
    const auto shape_value = [&](double& v) {
        const std::string text = Trim(table->AsString(field));
        if (type != 'C') return Try_Str_To_Float_Local(text, v);
        const std::string key = UpperCaseText(text);
        if (key.empty()) return false;
        if (const auto hit = values.find(key); hit != values.end()) {
            v = hit->second;
            return true;
        }
        // In lookup mode an unknown text is remembered once, in the spelling first met, and its
        // shape is skipped.
        if (lookup) {
            if (missing_keys.insert(key).second) missing.push_back(text);
            return false;
        }
        // The size is taken before the insertion, so the first new text gets 1, the second 2, and
        // numbered[k] always holds the text with value k + 1.
        v = static_cast<double>(values.size() + 1);
        values[key] = v;
        numbered.push_back(text);
        return true;
    };
    // True when the node must keep its value. Under scheme 1, with Default 0 and a node at 5, a
    // polygon of 3 or 5 is refused and one of 7 is written. Any scheme other than 0, 1 or 2 lets
    // the first polygon win. A written value within 1e-7 of Default counts as untouched.
    const auto keep = [&](double current, double v) {
        if (Scheme == 0 || std::fabs(current - Default) <= 1e-7) return false;
        if (Scheme == 1) return !(current < v);
        if (Scheme == 2) return !(current > v);
        return true;
    };

    TVN_Grid& g = *grid;
    // At least 1, so that the progress division below never divides by zero.
    const std::size_t total = std::max<std::size_t>(ShpRdr->ShapeList.size(), 1);
    for (int n = 1; n <= ShpRdr->Count; ++n) {
        // Shape n belongs to record n, both counted from 1, so shapes beyond the last record have
        // no value and the loop ends.
        if (n > static_cast<int>(table->RecordCount())) break;
        table->Go(static_cast<std::uint32_t>(n));
        double v = 0;
        // The rings are gathered before the value is asked for, because asking can hand out a new
        // number or record a missing text.
        const std::vector<TRing> rings = Shape_Rings(*ShpRdr, n);
        if (!rings.empty() && shape_value(v)) {
            double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
            for (const TRing& r : rings)
                x0 = std::min(x0, r.X_Min), x1 = std::max(x1, r.X_Max), y0 = std::min(y0, r.Y_Min),
                y1 = std::max(y1, r.Y_Max);
            // Only nodes within the shape's box can be inside it.
            const int i0 = std::max(0, static_cast<int>(std::floor((x0 - g.X_Min) / g.X_Spacing)));
            // Floor and ceil widen the range to whole nodes, and the clamps keep it within the
            // grid. With X_Min 100, spacing 10 and a box from 123 to 147, i runs from 2 to 5. A
            // box wholly off the grid gives an upper index below the lower one, so the loops do
            // not run.
            const int i1 = std::min(g.X_Nodes - 1, static_cast<int>(std::ceil((x1 - g.X_Min) / g.X_Spacing)));
            const int j0 = std::max(0, static_cast<int>(std::floor((y0 - g.Y_Min) / g.Y_Spacing)));
            const int j1 = std::min(g.Y_Nodes - 1, static_cast<int>(std::ceil((y1 - g.Y_Min) / g.Y_Spacing)));
            for (int i = i0; i <= i1; ++i)
                for (int j = j0; j <= j1; ++j)
                    if (Inside_Odd_Rings(rings, {g.X_Global(i), g.Y_Global(j)}) && !keep(g.Data[i][j], v))
                        g.Data[i][j] = v;
        }
        // Progress is counted in shape items rather than shapes, so a shape with many vertices
        // moves it further. Skipped shapes count too.
        Devavu_Percent(static_cast<double>(ShpRdr->End_Item(n)), static_cast<double>(total));
    }
    g.Compute_Stats();
    if (!Save_Grid_Logged(grid.get(), GrdName, "shape-to-grid output", nullptr, true)) return false;
    // Reached only after a successful save. The list is empty for numeric fields and in lookup
    // mode.
    for (std::size_t k = 0; k < numbered.size(); ++k)
        Say("Info: Shape attribute " + Quoted(numbered[k]) + " assigned grid value " + std::to_string(k + 1) + ".");
    for (const std::string& text : missing)
        Say("Warning: Shape attribute " + Quoted(text) +
            " was not found in the VnDat lookup; the default grid value was retained.");
    return true;
}
