/*
 * Lays out and fills the borehole datasheet in two passes over one list of dictionary fields: the
 * first defines the columns, the second writes a row per Location record. User fields are placed
 * by counting columns, so the second pass repeats the tests of the first in the same order.
 * Coordinate fields are placed by looking up their caption in the heading row. The column's unit,
 * set when it was defined, later decides how many decimals a coordinate gets. The dictionary,
 * project and database are program-wide objects that must be open beforehand.
 */
#include "compilers/manager/BM_To_SuperGrid.h"

#include "boreholes/Worm.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DbVariant.h"
#include "platform/FDQuery.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

namespace {

// Key is the option under "LOC_2_TY" that switches the family on, and Fields holds dictionary
// names in column order. Unit is given to the x and y fields alone; zone, datum and text fields
// stay without a unit.
struct TFamily {
    const char* Key;
    std::vector<std::string> Fields;
    TVN_Units Unit;
};

const std::vector<TFamily>& Families()
{
    // Built once on first use. The order of this list is the order of the families in the
    // datasheet.
    static const std::vector<TFamily> f = {
        {"BM_COORD_LCS", {"lcs_x", "lcs_y", "lcs_unit"}, XY_LCS_Meters},
        {"BM_COORD_DD", {"dd_lon", "dd_lat"}, XY_DD},
        {"BM_COORD_PLS",
         {"pls_meridian", "pls_range", "pls_township", "pls_section", "pls_offset_based", "pls_x_offset", "pls_fwl", "pls_y_offset",
          "pls_fsl", "pls_description"},
         XY_PLS},
        {"BM_COORD_SPC", {"spc_x", "spc_y", "spc_unit", "spc_zone"}, XY_SPC_Feet},
        {"BM_COORD_UTM", {"utm_x", "utm_y", "utm_unit", "utm_datum", "utm_zone"}, XY_UTM_Meters},
        {"BM_COORD_PJ4", {"pj4_x", "pj4_y", "pj4_paramstr"}, XY_Custom},
    };
    return f;
}

// One dictionary field of "Location", read once so that the record loop does not walk the
// dictionary's cursor.
struct TDictField {
    // Short_Desc serves twice: as the column's caption and as the key by which the record loop
    // finds a coordinate column again.
    std::string Name, Short_Desc, Col_Type;
    bool Displayed = false, Is_VN = false;
};

// Moves the dictionary's shared cursor to the Location table and leaves it past the last field, so
// a caller can't count on its earlier position.
std::vector<TDictField> Location_Fields(TdmDict& Dict)
{
    std::vector<TDictField> r;
    Dict.PositionTable("Location");
    for (Dict.cdField.First(); !Dict.cdField.Eof(); Dict.cdField.Next())
        r.push_back({Dict.cdField.FieldByName("FieldName").AsString(), Dict.cdField.FieldByName("ShortDesc").AsString(),
                     Dict.cdField.FieldByName("ColType").AsString(), Dict.cdField.FieldByName("IsDisplayed").AsBoolean(),
                     Dict.cdField.FieldByName("IsVN").AsBoolean()});
    return r;
}

// The pointer refers into the caller's vector and is good only while that vector lives unchanged.
// Null means the dictionary has no such field.
const TDictField* Find(const std::vector<TDictField>& fields, const std::string& name)
{
    for (const TDictField& f : fields)
        if (SameTextNoCase(f.Name, name)) return &f;
    return nullptr;
}

// Builds the format first: 2 decimals give "%.2f", so 1234.5 becomes "1234.50".
std::string Fixed(double v, int decimals) { return Format_Args("%." + std::to_string(decimals) + "f", {v}); }

std::string Blank_Controls(std::string text)
{
    // The cast matters where char is signed: bytes from 128 up, as in UTF-8 text, would count as
    // negative and be blanked too. Tabs and line breaks become one space each, so the length stays
    // the same.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return text;
}

bool Is_User_Column(const TDictField& f) { return f.Displayed && !f.Is_VN; }

}  // namespace

// Next enters as the first free column and leaves as the one after the last column defined. A
// field the dictionary lacks is skipped without a gap.
void Define_Coordinate_Columns(TSuperGrid& Grid, int& Next, const std::vector<std::string>& Field_Names, TVN_Units Unit)
{
    if (!dmDict) return;
    const std::vector<TDictField> fields = Location_Fields(*dmDict);
    for (const std::string& name : Field_Names) {
        const TDictField* f = Find(fields, name);
        if (!f) continue;
        // "_x" and "_y" also match inside a name, so pls_x_offset counts as a coordinate as lcs_x
        // does. dd_lon and dd_lat contain neither and are caught by their prefix.
        const bool xy = name.find("_x") != std::string::npos || name.find("_y") != std::string::npos ||
                        SameTextNoCase(name.substr(0, 3), "dd_");
        if (xy)
            Grid.Define_Column(Next, f->Short_Desc, 21, Unit, 60, taRightJustify);
        else
            Grid.Define_Column(Next, f->Short_Desc, 18, Units_Undefined, 60, taRightJustify);
        ++Next;
    }
}

bool BM_To_SuperGrid(int AllLogs, TSuperGrid& Grid)
{
    if (!dmf || !dmDict || !Project) throw Exception("The project database is not open.");
    Tdmf& dm = *dmf;
    TProjectData& p = *Project;
    Grid.Clear(10, 10);
    p.SetUnitZFromProjectOut(Grid.Unitz);
    const TVN_Units xy = p.OutXYUnits(), z = p.OutZUnits();
    const bool at_td = Read_Opt_Bool("LOC_2_TY", "BM_COORD_AT_TD", false);
    Grid.Define_Column(1, "Status", 16, Units_Undefined, 20, taCenter);
    Grid.Define_Column(2, "Borehole", 18, Units_Undefined, 60, taLeftJustify);
    Grid.Define_Column(3, "Enabled", 18, Units_Undefined, 40, taCenter);
    Grid.Define_Column(4, "Easting", 21, xy, 60, taRightJustify);
    Grid.Define_Column(5, "Northing", 21, xy, 70, taRightJustify);
    Grid.Define_Column(6, "Elevation", 23, z, 60, taRightJustify);
    Grid.Define_Column(7, "Collar Elevation", 23, z, 60, taRightJustify);
    Grid.Define_Column(8, "Total Depth", 23, z, 60, taRightJustify);
    if (at_td) {
        Grid.Define_Column(9, "Easting at TD", 21, xy, 60, taRightJustify);
        Grid.Define_Column(10, "Northing at TD", 21, xy, 70, taRightJustify);
        Grid.Define_Column(11, "Elevation at TD", 23, z, 60, taRightJustify);
    }
    // The three columns at total depth push the dictionary fields from column 9 to column 12. The
    // record loop starts from the same number.
    const int first_free = at_td ? 12 : 9;

    const std::vector<TDictField> fields = Location_Fields(*dmDict);
    int next = first_free;
    // Symbol and GEIcon are tested before the user-column rule, so they get a column even when not
    // marked as displayed. A change to these tests or their order belongs in the record loop as
    // well.
    for (const TDictField& f : fields) {
        if (SameTextNoCase(f.Col_Type, "Symbol"))
            Grid.Define_Column(next, "Symbol", 17, Units_Undefined, 60, taCenter);
        else if (SameTextNoCase(f.Name, "GEIcon"))
            Grid.Define_Column(next, "GEIcon", 14, Units_Undefined, 60, taCenter);
        else if (!Is_User_Column(f))
            continue;
        else
            Grid.Define_Column(next, f.Short_Desc, SameTextNoCase(f.Col_Type, "Datetime") ? 4 : 18, Units_Undefined, 60, taRightJustify);
        ++next;
    }
    for (const TFamily& family : Families())
        if (Read_Opt_Bool("LOC_2_TY", family.Key, false)) Define_Coordinate_Columns(Grid, next, family.Fields, family.Unit);
    // next is the first unused column here. With next at 15 the count is 17, which leaves columns
    // 15 and 16 blank at the right.
    Grid.SetColCount(next + 2);

    // The braces are escapes that the SQL layer turns into the quoting and literals of the
    // connected database.
    std::string sql = "SELECT * FROM {id Location} ";
    int current = -1;
    if (AllLogs == 1)
        sql += "WHERE {id Enabled} = {l True} ORDER BY {id Name}";
    else if (AllLogs == 2)
        sql += "ORDER BY {id Name}";
    else if (AllLogs == 0) {
        // The lookup answers a negative number for an unknown name. Leaving here, before the
        // query, keeps the defined columns and no rows.
        current = dm.GetBoreholeByName(Read_Opt_String("GENERAL", "BOREHOLE_NAME", ""));
        if (current < 0) return false;
        sql += "WHERE {id BhId} = :BhId";
    }
    TFDQuery q(&dm.dmConnection);
    q.SetSQL(sql);
    if (AllLogs == 0) q.ParamByName("BhId").SetAsInteger(current);
    q.Open();
    // RecordCount is complete only after every record has been fetched, and the row count below
    // depends on it: 25 records and 1 fixed row give 36 rows, ten of them spare.
    q.FetchAll();
    Grid.SetRowCount(q.RecordCount() + Grid.FixedRows() + 10);

    // Six decimals suit degrees. The range test relies on the order of TVN_Units, where the local
    // and state plane units must stay between XY_LCS_Feet and XY_SPC_Meters.
    int d = 6;
    if (xy >= XY_LCS_Feet && xy <= XY_SPC_Meters)
        d = 1;
    else if (xy == XY_UTM_Feet || xy == XY_UTM_Meters)
        d = 2;

    int row = Grid.FixedRows();
    for (q.First(); !q.Eof(); q.Next(), ++row) {
        double x = 0, y = 0, e = 0, td = 0, ce = 0;
        p.Compute_Collar(q, x, y, e, td, ce);
        const std::string name = q.FieldByName("Name").AsString();
        Grid.Set_Cell(2, row, name);
        Grid.Set_Cell(3, row, q.FieldByName("Enabled").AsString());
        Grid.Set_Cell(4, row, Fixed(x, d));
        Grid.Set_Cell(5, row, Fixed(y, d));
        Grid.Set_Cell(6, row, Fixed(e, 6));
        // A borehole without a collar elevation keeps an empty cell, so it can't be mistaken for
        // one at 0.
        if (!q.FieldByName("CollarElevation").IsNull()) Grid.Set_Cell(7, row, Fixed(ce, 6));
        Grid.Set_Cell(8, row, Fixed(td, 6));
        if (at_td) {
            double factor = 1;
            // The path is owned here and freed at the end of each row. Without a path the row is
            // still written, with its three total-depth cells empty and a warning in the log.
            std::unique_ptr<TWorm> path = dm.GetAnOutputWorm(factor, q.FieldByName("BhId").AsInteger(), p.Vertical_Resolution());
            if (!path) {
                if (Current_Logger)
                    Current_Logger->Add("Warning: Unable to create borehole path for \"" + name + "\". TD XYZ values skipped.");
            } else {
                const TWormRec at = path->Depth_To_XYZ(td);
                Grid.Set_Cell(9, row, Fixed(at.x, d));
                Grid.Set_Cell(10, row, Fixed(at.y, d));
                Grid.Set_Cell(11, row, Fixed(at.z, 6));
            }
        }
        int col = first_free;
        for (const TDictField& f : fields) {
            const TField* field = q.FindField(f.Name);
            if (SameTextNoCase(f.Col_Type, "Symbol")) {
                // Two record fields share one cell: type 12 and color 255 give "12/255". A missing
                // field leaves its side of the slash empty.
                const TField* sym = q.FindField("SymbolTypeId");
                const TField* color = q.FindField("Color");
                Grid.Set_Cell(col++, row, (sym ? sym->AsString() : std::string()) + "/" + (color ? color->AsString() : std::string()));
            } else if (SameTextNoCase(f.Name, "GEIcon")) {
                Grid.Set_Cell(col++, row, !field || field->IsNull() ? "1" : field->AsString());
            } else if (Is_User_Column(f)) {
                if (!field) continue;
                if (field->IsNull())
                    Grid.Set_Cell(col, row, "");
                else if (SameTextNoCase(f.Col_Type, "Float"))
                    Grid.Set_Cell(col, row, Fixed(field->AsFloat(), 6));
                else
                    Grid.Set_Cell(col, row, Blank_Controls(field->AsString()));
                ++col;
            } else if (field) {
                // What remains are fields that are neither symbols nor user columns, among them
                // the coordinate families. They are found by caption, and the first match from the
                // left counts.
                int at = -1;
                for (int c = 1; c < Grid.ColCount(); ++c)
                    if (SameTextNoCase(Grid.Cells(c, 0), f.Short_Desc)) {
                        at = c;
                        break;
                    }
                // Rejects both no match (-1) and a match among the leading columns. A field
                // captioned "Elevation" would hit column 6 and must not overwrite the computed
                // value there.
                if (at < first_free || field->IsNull()) continue;
                // Unit fields hold a number, written as a word: 0 is feet and any other value
                // meters.
                if (f.Name.find("_unit") != std::string::npos)
                    Grid.Set_Cell(at, row, field->AsInteger() != 0 ? "meters" : "feet");
                else if (SameTextNoCase(f.Col_Type, "Float")) {
                    const TVN_Units u = Grid.ColUnit[static_cast<size_t>(at)];
                    Grid.Set_Cell(at, row, Fixed(field->AsFloat(), u == XY_LCS_Meters || u == XY_SPC_Feet ? 1 : u == XY_UTM_Meters ? 2 : 6));
                } else
                    Grid.Set_Cell(at, row, field->AsString());
            }
        }
    }
    Grid.Move_Cursor(2, Grid.FixedRows());
    return true;
}
