#include "database/BoreholeManagerPageLoader.h"

#include "platform/ClientDataSet.h"
#include "platform/DbErrors.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "platform/SQLPreprocessor.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TBoreholeManagerColumnSource kSources[6] = {bmcsIData, bmcsIText, bmcsPData, bmcsPText, bmcsTData, bmcsTText};

[[noreturn]] void UnknownKind(TBoreholeManagerPageKind Kind)
{
    DatabaseError("Unknown Borehole Manager page kind " + std::to_string(static_cast<int>(Kind)) + ".");
}

std::vector<std::string> CoordinateFieldNames(TBoreholeManagerPageKind Kind)
{
    if (Kind == bmpkPoint) return {"X", "Y", "Z"};
    return {"X1", "Y1", "Z1", "X2", "Y2", "Z2"};
}

std::string IdList(const std::vector<std::string>& Names)
{
    std::string r;
    for (const std::string& n : Names) r += (r.empty() ? "" : ", ") + Id_Macro(n);
    return r;
}

std::string KeyList(TBoreholeManagerPageKind Kind) { return IdList(GetGeometryFieldNames(Kind)); }

std::string GeometryColumns(TBoreholeManagerPageKind Kind)
{
    std::vector<std::string> all = GetGeometryFieldNames(Kind);
    for (const std::string& c : CoordinateFieldNames(Kind)) all.push_back(c);
    return IdList(all);
}

// The source's type ids on the page, in column order, joined by ",".
std::string TypeIds(const TBoreholeManagerPage& Page, TBoreholeManagerColumnSource Source)
{
    std::string r;
    for (const auto& c : Page.Columns())
        if (c->Source() == Source) r += (r.empty() ? "" : ",") + std::to_string(c->TypeId());
    return r;
}

const TBoreholeManagerColumn* FindColumn(const TBoreholeManagerPage& Page, TBoreholeManagerColumnSource Source, int TypeId)
{
    for (const auto& c : Page.Columns())
        if (c->Source() == Source && c->TypeId() == TypeId) return c.get();
    return nullptr;
}

void CopyFieldValue(const TField& Source, TField& Target)
{
    if (Source.IsNull())
        Target.Clear();
    else
        Target.SetValue(Source.Value());
}

void DefinePageFields(TClientDataSet& D, const TBoreholeManagerPage& Page)
{
    const TBoreholeManagerPageKind kind = Page.Kind();
    const std::vector<std::string> keys = GetGeometryFieldNames(kind);
    D.FieldDefs().Add("BhId", ftInteger);
    for (const std::string& k : keys) D.FieldDefs().Add(k, k == "SampleDate" ? ftDateTime : ftFloat);
    for (const std::string& c : CoordinateFieldNames(kind)) D.FieldDefs().Add(c, ftFloat);
    std::string indexFields;
    for (const std::string& k : keys) indexFields += (indexFields.empty() ? "" : ";") + k;
    D.IndexDefs().Add("", indexFields, ixPrimary);
    for (const auto& c : Page.Columns()) {
        if (c->PageKind() != kind)
            DatabaseError("Borehole Manager page \"" + Page.Caption() + "\" cannot contain " + SourceName(c->Source()) + " columns.");
        const std::string name = c->DataFieldName();
        if (c->ValueKind() == bmvkText)
            D.FieldDefs().Add(name, ftWideString, 255);
        else
            D.FieldDefs().Add(name, ftFloat);
        D.FieldDefs().Add(name + "_Id", ftInteger);
    }
    D.CreateDataSet();
    D.SetLogChanges(false);
    D.FieldByName("BhId").SetVisible(false);
    const std::pair<const char*, const char*> labels[] = {
        {"Depth1", "Top Depth"}, {"Depth2", "Base Depth"}, {"Depth", "Depth"}, {"SampleDate", "Sample Date"}};
    for (const auto& [field, label] : labels)
        if (TField* f = D.FindField(field)) f->SetDisplayLabel(label);
    for (const std::string& c : CoordinateFieldNames(kind)) D.FieldByName(c).SetVisible(false);
    for (const auto& c : Page.Columns()) {
        TField& value = D.FieldByName(c->DataFieldName());
        value.SetDisplayLabel(c->ValueKind() == bmvkNumeric && !c->Units().empty() ? c->Caption() + " (" + c->Units() + ")"
                                                                                    : c->Caption());
        value.SetDisplayWidth(10);
        D.FieldByName(c->DataFieldName() + "_Id").SetVisible(false);
    }
}

bool Cancelled(const TBoreholeManagerCancelCheck& IsCancelled) { return IsCancelled && IsCancelled(); }

bool StartsWithBM(const std::string& Name) { return Name.size() >= 3 && SameTextNoCase(std::string_view(Name).substr(0, 3), "BM_"); }

void LoadGeometryRows(TFDConnection& Conn, TClientDataSet& D, const TBoreholeManagerPage& Page, int BhId, int Offset, int PageSize,
                      bool& HasMore, const TBoreholeManagerCancelCheck& IsCancelled)
{
    HasMore = false;
    const std::string sql = TBoreholeManagerPageLoader::GeometrySQL(Page, PageSize > 0, Conn.RDBMSKind() == mkMSSQL);
    if (sql.empty()) return;
    TFDQuery q(&Conn);
    q.SetSQL(sql);
    q.ParamByName("BhId").SetAsInteger(BhId);
    if (PageSize > 0) {
        q.ParamByName("PageLimit").SetAsInteger(PageSize + 1);
        q.ParamByName("PageOffset").SetAsInteger(Offset);
    }
    q.Open();
    // The dataset's fields that the query also has, "BhId" and the value fields aside.
    std::vector<std::pair<const TField*, TField*>> copies;
    for (const auto& f : D.Fields()) {
        if (SameTextNoCase(f->FieldName(), "BhId") || StartsWithBM(f->FieldName())) continue;
        if (const TField* s = q.FindField(f->FieldName())) copies.emplace_back(s, f.get());
    }
    TField& bh = D.FieldByName("BhId");
    for (q.First(); !q.Eof(); q.Next()) {
        if (Cancelled(IsCancelled)) break;
        if (PageSize > 0 && D.RecordCount() >= PageSize) {
            HasMore = true;
            break;
        }
        D.Append();
        bh.SetAsInteger(BhId);
        for (const auto& [s, t] : copies) CopyFieldValue(*s, *t);
        D.Post();
    }
}

TVariant KeyValue(const TField& F)
{
    if (F.IsNull()) return TVariant();
    if (F.DataType() == ftDateTime || SameTextNoCase(F.FieldName(), "SampleDate")) return TVariant::DateTime(F.AsDateTime());
    return TVariant(F.AsFloat());
}

bool LocateGeometryRow(TClientDataSet& D, const std::vector<std::string>& Keys, const std::vector<const TField*>& Source)
{
    std::vector<TVariant> wanted;
    std::string names;
    for (size_t i = 0; i < Keys.size(); ++i) {
        wanted.push_back(KeyValue(*Source[i]));
        names += (names.empty() ? "" : ";") + Keys[i];
    }
    if (D.Locate(names, wanted)) return true;
    std::vector<const TField*> targets;
    for (const std::string& k : Keys) targets.push_back(&D.FieldByName(k));
    for (D.First(); !D.Eof(); D.Next()) {
        bool same = true;
        for (size_t i = 0; i < Keys.size() && same; ++i) {
            const TVariant have = KeyValue(*targets[i]);
            if (have.IsNull() || wanted[i].IsNull())
                same = have.IsNull() && wanted[i].IsNull();
            else
                same = SameBoreholeManagerValue(have.AsFloat(), wanted[i].AsFloat());
        }
        if (same) return true;
    }
    return false;
}

void LoadSourceValues(TFDConnection& Conn, TClientDataSet& D, const TBoreholeManagerPage& Page, TBoreholeManagerColumnSource Source,
                      int BhId, const TBoreholeManagerCancelCheck& IsCancelled)
{
    if (D.IsEmpty()) return;
    const std::string ids = TypeIds(Page, Source);
    if (ids.empty()) return;
    const TBoreholeManagerPageKind kind = Page.Kind();
    const std::string depth = kind == bmpkPoint ? "Depth" : "Depth1";
    D.First();
    const double first = D.FieldByName(depth).AsFloat();
    D.Last();
    const double last = D.FieldByName(depth).AsFloat();
    const std::string valueId = SourceValueIdFieldName(Source), typeId = SourceTypeIdFieldName(Source),
                      table = SourceValueTableName(Source);
    const std::vector<std::string> keys = GetGeometryFieldNames(kind);
    std::string sql = "SELECT " + Id_Macro(valueId) + " AS {id BMValueId}, " + Id_Macro(typeId) + " AS {id BMTypeId}, " + KeyList(kind) +
                      ", {id Value}, " + IdList(CoordinateFieldNames(kind)) + " FROM " + Id_Macro(table) + " WHERE ({id BhId} = :BhId) AND (" +
                      Id_Macro(typeId) + " IN (" + ids + ")) AND (" + Id_Macro(depth) + " BETWEEN :FirstDepth AND :LastDepth) ORDER BY " + KeyList(kind) +
                      ", " + Id_Macro(valueId);
    TFDQuery q(&Conn);
    q.SetSQL(sql);
    q.ParamByName("BhId").SetAsInteger(BhId);
    q.ParamByName("FirstDepth").SetAsFloat(first);
    q.ParamByName("LastDepth").SetAsFloat(last);
    q.Open();
    std::vector<const TField*> source;
    for (const std::string& k : keys) source.push_back(&q.FieldByName(k));
    const TField& typeField = q.FieldByName("BMTypeId");
    const TField& valueField = q.FieldByName("Value");
    const TField& idField = q.FieldByName("BMValueId");
    for (q.First(); !q.Eof(); q.Next()) {
        if (Cancelled(IsCancelled)) break;
        const TBoreholeManagerColumn* column = FindColumn(Page, Source, typeField.AsInteger());
        if (!column || !LocateGeometryRow(D, keys, source)) continue;
        D.Edit();
        CopyFieldValue(valueField, D.FieldByName(column->DataFieldName()));
        CopyFieldValue(idField, D.FieldByName(column->DataFieldName() + "_Id"));
        D.Post();
    }
}

}  // namespace

bool SameBoreholeManagerValue(double A, double B)
{
    return std::fabs(A - B) <= std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
}

std::unique_ptr<TBoreholeManagerPage> ClonePage(const TBoreholeManagerPage& Page)
{
    auto copy = std::make_unique<TBoreholeManagerPage>(Page.Id(), Page.Kind(), Page.Caption(), Page.SortOrder(), Page.Visible());
    for (const auto& c : Page.Columns())
        copy->Columns().push_back(std::make_unique<TBoreholeManagerColumn>(c->Source(), c->TypeId(), c->Caption(), c->Units(), c->PageOrder()));
    copy->SortColumns();
    return copy;
}

std::vector<std::string> GetGeometryFieldNames(TBoreholeManagerPageKind Kind)
{
    switch (Kind) {
    case bmpkInterval: return {"Depth1", "Depth2"};
    case bmpkPoint: return {"Depth"};
    case bmpkTime: return {"Depth1", "Depth2", "SampleDate"};
    default: UnknownKind(Kind);
    }
}

std::string TBoreholeManagerPageLoader::GeometrySQL(const TBoreholeManagerPage& Page, bool Windowed, bool SqlServer)
{
    const TBoreholeManagerPageKind kind = Page.Kind();
    const std::string all = GeometryColumns(kind), keys = KeyList(kind);
    std::string members;
    for (TBoreholeManagerColumnSource s : kSources) {
        const std::string ids = TypeIds(Page, s);
        if (ids.empty()) continue;
        if (!members.empty()) members += " UNION ALL ";
        members += "SELECT " + all + " FROM " + Id_Macro(SourceValueTableName(s)) + " WHERE ({id BhId} = :BhId) AND (" +
                   Id_Macro(SourceTypeIdFieldName(s)) + " IN (" + ids + "))";
    }
    if (members.empty()) return std::string();
    const std::string grouped = " FROM (" + members + ") AS {id BMGeometry} GROUP BY " + keys + " ORDER BY " + keys;
    if (!Windowed) return "SELECT " + keys + grouped;
    if (!SqlServer) return "SELECT " + all + grouped + " LIMIT :PageLimit OFFSET :PageOffset";
    std::string select = keys;
    for (const std::string& c : CoordinateFieldNames(kind)) select += ", MIN(" + Id_Macro(c) + ") AS " + Id_Macro(c);
    return "SELECT " + select + grouped + " OFFSET :PageOffset ROWS FETCH NEXT :PageLimit ROWS ONLY";
}

TBoreholeManagerPageLoader::TBoreholeManagerPageLoader(TFDConnection* Connection) : fConnection(Connection)
{
    if (!fConnection) throw EArgumentNilException("Connection");
}

std::unique_ptr<TClientDataSet> TBoreholeManagerPageLoader::Load(const TBoreholeManagerPage* Page, int BhId, int Offset, int PageSize,
                                                                 bool& HasMore, const TBoreholeManagerCancelCheck& IsCancelled)
{
    if (!Page) throw EArgumentNilException("Page");
    if (!fConnection->Connected()) DatabaseError("The project database connection is not open.");
    if (Offset < 0) throw EArgumentOutOfRangeException("Offset");
    if (PageSize < 0) throw EArgumentOutOfRangeException("PageSize");
    if (PageSize == 0 && Offset != 0) throw EArgumentOutOfRangeException("Offset");
    auto d = std::make_unique<TClientDataSet>();
    DefinePageFields(*d, *Page);
    bool used[6] = {};
    for (const auto& c : Page->Columns()) used[static_cast<int>(c->Source())] = true;
    d->DisableControls();
    LoadGeometryRows(*fConnection, *d, *Page, BhId, Offset, PageSize, HasMore, IsCancelled);
    if (Cancelled(IsCancelled)) {
        d->EnableControls();
        return d;
    }
    for (TBoreholeManagerColumnSource s : kSources)
        if (used[static_cast<int>(s)]) LoadSourceValues(*fConnection, *d, *Page, s, BhId, IsCancelled);
    d->First();
    d->EnableControls();
    for (const auto& f : d->Fields()) f->SetReadOnly(true);
    return d;
}
