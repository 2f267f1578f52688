/*
 * Reads lookup tables from a project database into plain row structures, so callers need not
 * handle datasets. Most readers go through Open_Table, which settles the connection, checks the
 * catalogue and opens the table; the type tables are queried through dmf instead. Null or absent
 * fields become defaults through the small field helpers. The readers differ in how they report a
 * missing table: the contour reader throws, the polygon and sector readers return false, and the
 * index and type readers return no rows.
 */
#include "datasheet/Lookup_Table_Readers.h"

#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/MiscTableLoaders.h"
#include "platform/DbErrors.h"
#include "platform/FDConnection.h"

#include <memory>

namespace {

// A connection given by the caller but not connected yields null; it is not replaced by the
// project's, so data never comes from a different database than the one asked for.
TFDConnection* Use(TFDConnection* Connection)
{
    if (Connection) return Connection->Connected() ? Connection : nullptr;
    return Project_Lookup_Connection();
}

// The open table of that name and kind; null when there is none.
std::unique_ptr<TCustomMiscTable> Open_Table(TFDConnection* Connection, const std::string& Name, TMTableType Kind)
{
    TFDConnection* c = Use(Connection);
    // The order matters: the connection is tested before it is dereferenced for the catalogue
    // lookup, and kinds that are not stored never reach that lookup.
    if (!c || Name.empty() || !MTableType_Stored(Kind) || Find_Catalogue_Entry(*c, Kind, Name) <= 0) return nullptr;
    std::unique_ptr<TCustomMiscTable> t = Create_Misc_Table(Kind);
    // The definition is loaded before opening, so that the table object knows which table and
    // connection to open.
    t->LoadTableDefinition(Name, c);
    t->Open();
    return t;
}

// An absent column and a null value are treated alike, so one reader can serve tables that lack
// some of the columns.
double Float_Or(const TDataSet& d, const char* f, double def)
{
    const TField* field = d.FindField(f);
    return field && !field->IsNull() ? field->AsFloat() : def;
}

std::int32_t Int_Or(const TDataSet& d, const char* f, std::int32_t def)
{
    const TField* field = d.FindField(f);
    return field && !field->IsNull() ? field->AsInteger() : def;
}

std::string Text_Or(const TDataSet& d, const char* f)
{
    const TField* field = d.FindField(f);
    return field && !field->IsNull() ? field->AsString() : std::string();
}

// Keeps a null apart from a real 0, which the contour and polygon readers need.
std::optional<double> Optional(const TDataSet& d, const char* f)
{
    const TField* field = d.FindField(f);
    if (!field || field->IsNull()) return std::nullopt;
    return field->AsFloat();
}

bool Index_Kind(TMTableType Kind)
{
    return Kind == mttColorIndex || Kind == mttLineStyleIndex || Kind == mttPatternIndex || Kind == mttSymbolIndex;
}

}  // namespace

// The pointer refers to a member of dmf, so callers must not delete it or keep it beyond the life
// of dmf.
TFDConnection* Project_Lookup_Connection()
{
    return dmf && dmf->dmConnection.Connected() ? &dmf->dmConnection : nullptr;
}

// Makes the same checks as Open_Table without opening anything. An unknown kind, an empty name or
// no connection all give false.
bool Lookup_Table_Exists(const std::string& Name, const std::string& Kind, TFDConnection* Connection)
{
    const TMTableType kind = MTableType_Of_Name(Kind);
    TFDConnection* c = Use(Connection);
    return MTableType_Stored(kind) && c && !Name.empty() && Find_Catalogue_Entry(*c, kind, Name) > 0;
}

std::vector<TLookup_Contour_Row> Read_Contour_Table(const std::string& Name, TFDConnection* Connection)
{
    std::unique_ptr<TCustomMiscTable> t = Open_Table(Connection, Name, mttContour);
    if (!t) throw EDatabaseError("The contour table \"" + Name + "\" does not exist.");
    TDataSet& d = *t->DataSet;
    std::vector<TLookup_Contour_Row> out;
    for (d.First(); !d.Eof(); d.Next()) {
        // A row without a level draws nothing.
        if (!Optional(d, "Level")) continue;
        TLookup_Contour_Row r;
        // The default is never used here, since rows without a level were skipped above.
        r.Level = Float_Or(d, "Level", 0);
        r.LineStyle = Int_Or(d, "LineStyle", 0);
        // A missing width reads as 1, not 0 as for the style and color.
        r.LineWidth = Int_Or(d, "LineWidth", 1);
        r.LineColor = static_cast<TColor>(Int_Or(d, "LineColor", 0));
        r.Label = Text_Or(d, "Label");
        out.push_back(r);
    }
    return out;
}

bool Read_Polygon_Table(const std::string& Name, std::vector<TLookup_XY_Row>& Rows_Out, TFDConnection* Connection)
{
    // Cleared before the lookup, so a false result never leaves rows from an earlier call. An
    // existing table without rows gives true and an empty list.
    Rows_Out.clear();
    std::unique_ptr<TCustomMiscTable> t = Open_Table(Connection, Name, mttPolygon);
    if (!t) return false;
    TDataSet& d = *t->DataSet;
    // Null coordinates stay empty in the row, leaving the caller to choose what stands for them.
    for (d.First(); !d.Eof(); d.Next()) Rows_Out.push_back({Optional(d, "X"), Optional(d, "Y")});
    return true;
}

bool Read_DW_Sector_Table(const std::string& Name, std::vector<TLookup_Sector_Row>& Rows_Out, TFDConnection* Connection)
{
    Rows_Out.clear();
    std::unique_ptr<TCustomMiscTable> t = Open_Table(Connection, Name, mttDw2DtbSector);
    if (!t) return false;
    TDataSet& d = *t->DataSet;
    for (d.First(); !d.Eof(); d.Next())
        Rows_Out.push_back({Int_Or(d, "MinAngle", 0), Int_Or(d, "MaxAngle", 0), Float_Or(d, "Exponent", 0)});
    return true;
}

// One row structure serves the four index kinds; fields that the opened table does not have take
// the defaults below. An empty result may mean a wrong kind, a missing table or a table without
// rows, and Lookup_Table_Exists can tell the last from the others.
std::vector<TLookup_Index_Row> Read_Index_Table(const std::string& Kind, const std::string& Name, TFDConnection* Connection)
{
    std::vector<TLookup_Index_Row> out;
    const TMTableType kind = MTableType_Of_Name(Kind);
    if (!Index_Kind(kind)) return out;
    std::unique_ptr<TCustomMiscTable> t = Open_Table(Connection, Name, kind);
    if (!t) return out;
    TDataSet& d = *t->DataSet;
    for (d.First(); !d.Eof(); d.Next()) {
        TLookup_Index_Row r;
        r.Caption = Text_Or(d, "Caption");
        r.Color = static_cast<TColor>(Int_Or(d, "Color", 0));
        r.LineStyle = Int_Or(d, "LineStyle", 0);
        r.LineWidth = Int_Or(d, "LineWidth", 1);
        r.LineColor = static_cast<TColor>(Int_Or(d, "LineColor", 0));
        r.PatternTypeId = Int_Or(d, "PatternTypeId", 0);
        r.PatternSize = Float_Or(d, "PatternSize", 0);
        r.PatternThick = Int_Or(d, "PatternThick", 0);
        r.Background = static_cast<TColor>(Int_Or(d, "Background", 0));
        r.Foreground = static_cast<TColor>(Int_Or(d, "Foreground", 0));
        r.SymbolTypeId = Int_Or(d, "SymbolTypeId", 0);
        out.push_back(r);
    }
    return out;
}

// Reads only from the project database, as there is no connection to pass in. An order other than
// GValue, compared by Same_Text, falls back to Name, so the caller's text itself never reaches the
// query.
std::vector<TLookup_Type_Row> Read_Type_Table(TLayerTrackType Kind, const std::string& Order_Field)
{
    std::vector<TLookup_Type_Row> out;
    if (Kind == lttUnknown || !dmf || !dmf->Connected()) return out;
    // Only the two orders the tables are shown in.
    const std::string order = Same_Text(Order_Field, "GValue") ? "GValue" : "Name";
    // The query is owned here and freed on return or on an exception.
    std::unique_ptr<TFDQuery> q = dmf->GetUnits(Kind, true, order);
    for (q->First(); !q->Eof(); q->Next()) {
        TLookup_Type_Row r;
        r.Name = Text_Or(*q, "Name");
        // No_Data_Value marks a missing G value, because 0 could be a real one.
        r.GValue = Float_Or(*q, "GValue", No_Data_Value);
        // Without stored colors a type reads as a white background with a black foreground.
        r.Background = static_cast<TColor>(Int_Or(*q, "Background", 0xFFFFFF));
        r.Foreground = static_cast<TColor>(Int_Or(*q, "Foreground", 0));
        r.PatternTypeId = Int_Or(*q, "PatternTypeId", 0);
        r.PatternSize = Float_Or(*q, "PatternSize", 0);
        r.PatternThick = Int_Or(*q, "PatternThick", 1);
        out.push_back(r);
    }
    return out;
}
