#include "database/Project_Lookup_Tables.h"

#include "core/TextHelpers.h"
#include "database/DbDataDefs.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/DbErrors.h"
#include "platform/DbVariant.h"
#include "platform/FDConnection.h"

#include <memory>

namespace {

// The kinds read here: stored name, row table and the row table's indexed columns after
// SortOrder (the order a table shows its rows in).
struct TKind {
    const char* Stored_Name;
    const char* Row_Table;
    const char* Order;
};
constexpr TKind Kinds[] = {
    {"MinMaxColor", "tMinMaxColor", "{id MinValue}"},
    {"Contour", "tContour", "{id Level}"},
    {"Polygon", "tPolygon", nullptr},
    {"DWGriddingSector", "tDWGriddingSector", "{id MinAngle}, {id MaxAngle}"},
    {"ColorIndex", "tColorIndex", nullptr},
    {"LineStyleIndex", "tLineStyleIndex", nullptr},
    {"PatternIndex", "tPatternIndex", nullptr},
    {"SymbolIndex", "tSymbolIndex", nullptr},
};

const TKind* Kind_Of(const std::string& Kind)
{
    for (const TKind& k : Kinds)
        if (Same_Text(Kind, k.Stored_Name)) return &k;
    return nullptr;
}

TFDConnection* Use(TFDConnection* Connection)
{
    if (Connection) return Connection->Connected() ? Connection : nullptr;
    return Project_Lookup_Connection();
}

// The catalogue key of the table, or 0 when there is none.
long long Table_Id(TFDConnection& c, const std::string& Name, const TKind& k)
{
    if (Name.empty()) return 0;
    const TVariant id = c.ExecSQLScalar(
        "SELECT {id ProjectTablesId} FROM {id ProjectTables} WHERE {id TableName} = :n AND {id TableType} = :t",
        {TVariant(Name), TVariant(std::string(k.Stored_Name))});
    return id.IsNull() ? 0 : id.AsInteger();
}

// The rows of the table in table order; null when the table does not exist.
std::unique_ptr<TDataSet> Rows(TFDConnection* Connection, const std::string& Name, const std::string& Kind)
{
    const TKind* k = Kind_Of(Kind);
    TFDConnection* c = Use(Connection);
    if (!k || !c) return nullptr;
    const long long id = Table_Id(*c, Name, *k);
    if (id <= 0) return nullptr;
    std::string order = "{id SortOrder}";
    if (k->Order) order += std::string(", ") + k->Order;
    std::unique_ptr<TDataSet> rows;
    c->ExecSQL(std::string("SELECT * FROM {id ") + k->Row_Table + "} WHERE {id ProjectTablesId} = :id ORDER BY " + order +
                   ", {id Id}",
               rows, {TVariant(id)});
    return rows;
}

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

std::optional<double> Optional(const TDataSet& d, const char* f)
{
    const TField* field = d.FindField(f);
    if (!field || field->IsNull()) return std::nullopt;
    return field->AsFloat();
}

}  // namespace

TFDConnection* Project_Lookup_Connection()
{
    return dmf && dmf->dmConnection.Connected() ? &dmf->dmConnection : nullptr;
}

bool Lookup_Table_Exists(const std::string& Name, const std::string& Kind, TFDConnection* Connection)
{
    const TKind* k = Kind_Of(Kind);
    TFDConnection* c = Use(Connection);
    return k && c && Table_Id(*c, Name, *k) > 0;
}

std::vector<TLookup_Contour_Row> Read_Contour_Table(const std::string& Name, TFDConnection* Connection)
{
    std::unique_ptr<TDataSet> d = Rows(Connection, Name, "Contour");
    if (!d) throw EDatabaseError("The contour table \"" + Name + "\" does not exist.");
    std::vector<TLookup_Contour_Row> out;
    for (d->First(); !d->Eof(); d->Next()) {
        // A row without a level draws nothing.
        if (!Optional(*d, "Level")) continue;
        TLookup_Contour_Row r;
        r.Level = Float_Or(*d, "Level", 0);
        r.LineStyle = Int_Or(*d, "LineStyle", 0);
        r.LineWidth = Int_Or(*d, "LineWidth", 1);
        r.LineColor = static_cast<TColor>(Int_Or(*d, "LineColor", 0));
        r.Label = Text_Or(*d, "Label");
        out.push_back(r);
    }
    return out;
}

bool Read_Polygon_Table(const std::string& Name, std::vector<TLookup_XY_Row>& Rows_Out, TFDConnection* Connection)
{
    Rows_Out.clear();
    std::unique_ptr<TDataSet> d = Rows(Connection, Name, "Polygon");
    if (!d) return false;
    for (d->First(); !d->Eof(); d->Next()) Rows_Out.push_back({Optional(*d, "X"), Optional(*d, "Y")});
    return true;
}

TColorfill_Array Read_MinMaxColor_Table(const std::string& Name, TFDConnection* Connection)
{
    TColorfill_Array out;
    std::unique_ptr<TDataSet> d = Rows(Connection, Name, "MinMaxColor");
    if (!d) return out;
    for (d->First(); !d->Eof(); d->Next()) {
        const TField* show = d->FindField("ShowLabel");
        out.push_back({Float_Or(*d, "MinValue", 0), Float_Or(*d, "MaxValue", 0),
                       static_cast<TColor>(Int_Or(*d, "Color", 0)), !show || show->IsNull() || show->AsBoolean()});
    }
    return out;
}

bool Read_DW_Sector_Table(const std::string& Name, std::vector<TLookup_Sector_Row>& Rows_Out,
                          TFDConnection* Connection)
{
    Rows_Out.clear();
    std::unique_ptr<TDataSet> d = Rows(Connection, Name, "DWGriddingSector");
    if (!d) return false;
    for (d->First(); !d->Eof(); d->Next())
        Rows_Out.push_back({Int_Or(*d, "MinAngle", 0), Int_Or(*d, "MaxAngle", 0), Float_Or(*d, "Exponent", 0)});
    return true;
}

std::vector<TLookup_Index_Row> Read_Index_Table(const std::string& Kind, const std::string& Name,
                                                TFDConnection* Connection)
{
    std::vector<TLookup_Index_Row> out;
    if (!Same_Text(Kind, "ColorIndex") && !Same_Text(Kind, "LineStyleIndex") && !Same_Text(Kind, "PatternIndex") &&
        !Same_Text(Kind, "SymbolIndex"))
        return out;
    std::unique_ptr<TDataSet> d = Rows(Connection, Name, Kind);
    if (!d) return out;
    for (d->First(); !d->Eof(); d->Next()) {
        TLookup_Index_Row r;
        r.Caption = Text_Or(*d, "Caption");
        r.Color = static_cast<TColor>(Int_Or(*d, "Color", 0));
        r.LineStyle = Int_Or(*d, "LineStyle", 0);
        r.LineWidth = Int_Or(*d, "LineWidth", 1);
        r.LineColor = static_cast<TColor>(Int_Or(*d, "LineColor", 0));
        r.PatternTypeId = Int_Or(*d, "PatternTypeId", 0);
        r.PatternSize = Float_Or(*d, "PatternSize", 0);
        r.PatternThick = Int_Or(*d, "PatternThick", 0);
        r.Background = static_cast<TColor>(Int_Or(*d, "Background", 0));
        r.Foreground = static_cast<TColor>(Int_Or(*d, "Foreground", 0));
        r.SymbolTypeId = Int_Or(*d, "SymbolTypeId", 0);
        out.push_back(r);
    }
    return out;
}

std::vector<TLookup_Type_Row> Read_Type_Table(TLayerTrackType Kind, const std::string& Order_Field)
{
    std::vector<TLookup_Type_Row> out;
    if (Kind == lttUnknown || !dmf || !dmf->Connected()) return out;
    // Only the two orders the tables are shown in.
    const std::string order = Same_Text(Order_Field, "GValue") ? "GValue" : "Name";
    std::unique_ptr<TFDQuery> q = dmf->GetUnits(Kind, true, order);
    for (q->First(); !q->Eof(); q->Next()) {
        TLookup_Type_Row r;
        r.Name = Text_Or(*q, "Name");
        r.GValue = Float_Or(*q, "GValue", No_Data_Value);
        r.Background = static_cast<TColor>(Int_Or(*q, "Background", 0xFFFFFF));
        r.Foreground = static_cast<TColor>(Int_Or(*q, "Foreground", 0));
        r.PatternTypeId = Int_Or(*q, "PatternTypeId", 0);
        r.PatternSize = Float_Or(*q, "PatternSize", 0);
        r.PatternThick = Int_Or(*q, "PatternThick", 1);
        out.push_back(r);
    }
    return out;
}
