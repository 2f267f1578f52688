#include "database/BoreholeManagerPageWriter.h"

#include "platform/ClientDataSet.h"
#include "platform/DbErrors.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "platform/SQLPreprocessor.h"

#include <set>

namespace {

constexpr TBoreholeManagerColumnSource kSources[6] = {bmcsIData, bmcsIText, bmcsPData, bmcsPText, bmcsTData, bmcsTText};

bool IsEmptyValue(const TVariant& V) { return V.IsNull() || (V.IsText() && V.RawText().empty()); }

std::string Changed_By_Another_User(const TBoreholeManagerColumn& Column)
{
    return "The " + Column.Caption() + " record was changed or deleted by another user. Reload this page before editing it again.";
}

// " AND (({id F} = :P0) OR ({id F} IS NULL AND :P0 IS NULL))" for each geometry field, then Value.
std::string Guard(const std::vector<std::string>& Fields, const std::string& Prefix, const std::string& ValueParam)
{
    std::string r;
    for (size_t i = 0; i < Fields.size(); ++i) {
        const std::string p = ":" + Prefix + std::to_string(i);
        r += " AND ((" + Id_Macro(Fields[i]) + " = " + p + ") OR (" + Id_Macro(Fields[i]) + " IS NULL AND " + p + " IS NULL))";
    }
    return r + " AND (({id Value} = :" + ValueParam + ") OR ({id Value} IS NULL AND :" + ValueParam + " IS NULL))";
}

// Inside the caller's transaction, or in one of its own that a failure rolls back.
void In_Row_Transaction(TFDConnection& C, const std::function<void()>& Work)
{
    const bool started = !C.InTransaction();
    if (started) C.StartTransaction();
    try {
        Work();
        if (started) C.Commit();
    } catch (...) {
        if (started && C.InTransaction()) try {
                C.Rollback();
            } catch (...) {
            }
        throw;
    }
}

void SetParams(TFDQuery& Q, const std::string& Prefix, const std::vector<TVariant>& Values)
{
    for (size_t i = 0; i < Values.size(); ++i) Q.ParamByName(Prefix + std::to_string(i)).SetValue(Values[i]);
}

}  // namespace

bool ValuesDiffer(const TVariant& A, const TVariant& B)
{
    const bool a = IsEmptyValue(A), b = IsEmptyValue(B);
    if (a || b) return a != b;
    return !A.SameValue(B);
}

TBoreholeManagerPageWriter::TBoreholeManagerPageWriter(TFDConnection* Connection, const TBoreholeManagerPage* Page) : fConnection(Connection)
{
    if (!Connection) throw EArgumentNilException("Connection");
    if (!Page) throw EArgumentNilException("Page");
    fPage = ClonePage(*Page);
}

TBoreholeManagerPageWriter::~TBoreholeManagerPageWriter() { Detach(); }

void TBoreholeManagerPageWriter::Attach(TClientDataSet* DataSet, int BhId)
{
    if (!DataSet) throw EArgumentNilException("DataSet");
    if (BhId <= 0) throw EArgumentOutOfRangeException("BhId");
    if (DataSet == fDataSet) {
        fBhId = BhId;
        return;
    }
    Detach();
    fDataSet = DataSet;
    fBhId = BhId;
    try {
        ValidateDataSet();
        // The log is not merged here: a row whose apply failed keeps the stored values as its old ones.
        fDataSet->SetLogChanges(true);
        fPreviousBeforePost = fDataSet->BeforePost;
        fPreviousAfterInsert = fDataSet->AfterInsert;
        fPreviousAfterPost = fDataSet->AfterPost;
        fPreviousBeforeDelete = fDataSet->BeforeDelete;
        fPreviousAfterDelete = fDataSet->AfterDelete;
        fDataSet->BeforePost = [this](TDataSet& D) { DataSetBeforePost(D); };
        fDataSet->AfterInsert = [this](TDataSet& D) { DataSetAfterInsert(D); };
        fDataSet->AfterPost = [this](TDataSet& D) { DataSetAfterPost(D); };
        fDataSet->BeforeDelete = [this](TDataSet& D) { DataSetBeforeDelete(D); };
        fDataSet->AfterDelete = [this](TDataSet& D) { DataSetAfterDelete(D); };
        for (const auto& f : fDataSet->Fields()) f->SetReadOnly(true);
        for (const std::string& g : GetGeometryFieldNames(fPage->Kind())) fDataSet->FieldByName(g).SetReadOnly(false);
        for (const auto& c : fPage->Columns()) fDataSet->FieldByName(c->DataFieldName()).SetReadOnly(false);
    } catch (...) {
        Detach();
        throw;
    }
}

void TBoreholeManagerPageWriter::Detach()
{
    if (!fDataSet) return;
    fDataSet->BeforePost = fPreviousBeforePost;
    fDataSet->AfterInsert = fPreviousAfterInsert;
    fDataSet->AfterPost = fPreviousAfterPost;
    fDataSet->BeforeDelete = fPreviousBeforeDelete;
    fDataSet->AfterDelete = fPreviousAfterDelete;
    fPreviousBeforePost = fPreviousAfterInsert = fPreviousAfterPost = fPreviousBeforeDelete = fPreviousAfterDelete = nullptr;
    fBhId = 0;
    fDataSet = nullptr;
}

void TBoreholeManagerPageWriter::ValidateDataSet() const
{
    if (!fDataSet) throw Exception("No composite page dataset is attached.");
    if (!fDataSet->Active()) DatabaseError("The composite page dataset is not open.");
    if (!fDataSet->FindField("BhId")) DatabaseError("The composite page dataset has no BhId field.");
    for (const std::string& g : GetGeometryFieldNames(fPage->Kind()))
        if (!fDataSet->FindField(g)) DatabaseError("The composite page dataset has no " + g + " field.");
    for (const auto& c : fPage->Columns()) {
        const std::string name = c->DataFieldName();
        if (!fDataSet->FindField(name)) DatabaseError("The composite page dataset has no " + name + " value field.");
        if (!fDataSet->FindField(name + "_Id")) DatabaseError("The composite page dataset has no " + name + " identity field.");
    }
}

void TBoreholeManagerPageWriter::DataSetBeforePost(TDataSet& D)
{
    if (fApplying) return;
    if (fPreviousBeforePost) fPreviousBeforePost(D);
    ValidateRow();
}

void TBoreholeManagerPageWriter::DataSetAfterInsert(TDataSet& D)
{
    if (fPreviousAfterInsert) fPreviousAfterInsert(D);
    TField& bh = D.FieldByName("BhId");
    bh.SetReadOnly(false);
    try {
        bh.SetAsInteger(fBhId);
    } catch (...) {
        bh.SetReadOnly(true);
        throw;
    }
    bh.SetReadOnly(true);
}

void TBoreholeManagerPageWriter::DataSetAfterPost(TDataSet& D)
{
    if (fApplying) return;
    ApplyRow();
    if (fPreviousAfterPost) fPreviousAfterPost(D);
}

void TBoreholeManagerPageWriter::DataSetBeforeDelete(TDataSet& D)
{
    if (fApplying) return;
    if (fPreviousBeforeDelete) fPreviousBeforeDelete(D);
    DeleteRow();
}

void TBoreholeManagerPageWriter::DataSetAfterDelete(TDataSet& D)
{
    if (fApplying) return;
    for (int r : fDataSet->ChangedRecords())
        if (fDataSet->RecordStatus(r) == usDeleted) fDataSet->AcceptRecord(r);
    if (fPreviousAfterDelete) fPreviousAfterDelete(D);
}

int TBoreholeManagerPageWriter::RowBhId() const
{
    const TField& bh = fDataSet->FieldByName("BhId");
    return bh.IsNull() ? 0 : bh.AsInteger();
}

void TBoreholeManagerPageWriter::ValidateRow()
{
    if (RowBhId() <= 0) DatabaseError("A Borehole Manager page row requires a borehole.");
    for (const std::string& g : GetGeometryFieldNames(fPage->Kind())) {
        const TField& f = fDataSet->FieldByName(g);
        if (f.IsNull()) DatabaseError(f.DisplayLabel() + " is required.");
    }
    if (fDataSet->State() != dsInsert) return;
    for (const auto& c : fPage->Columns())
        if (!IsEmptyValue(fDataSet->FieldByName(c->DataFieldName()).Value())) return;
    DatabaseError("Enter at least one value before posting the row.");
}

void TBoreholeManagerPageWriter::ApplyRow()
{
    if (fDataSet->UpdateStatus() == usUnmodified) return;
    const std::vector<std::string> names = GetGeometryFieldNames(fPage->Kind());
    std::vector<TVariant> newGeometry, oldGeometry;
    bool geometryChanged = false;
    for (const std::string& g : names) {
        const TField& f = fDataSet->FieldByName(g);
        newGeometry.push_back(f.Value());
        oldGeometry.push_back(f.OldValue());
        geometryChanged = geometryChanged || ValuesDiffer(newGeometry.back(), oldGeometry.back());
    }
    std::map<std::string, int> ids;
    std::set<TBoreholeManagerColumnSource> marked;
    In_Row_Transaction(*fConnection, [&] {
        for (const auto& c : fPage->Columns()) {
            const TField& value = fDataSet->FieldByName(c->DataFieldName());
            const TField& idField = fDataSet->FieldByName(c->DataFieldName() + "_Id");
            const TVariant newValue = value.Value(), oldValue = value.OldValue();
            const int recordId = idField.IsNull() ? 0 : idField.AsInteger();
            if (recordId <= 0) {
                if (IsEmptyValue(newValue)) continue;
                ids[idField.FieldName()] = InsertValueRecord(*c, newValue, newGeometry);
                marked.insert(c->Source());
            } else if (IsEmptyValue(newValue)) {
                DeleteValueRecord(*c, recordId, oldValue, oldGeometry);
                ids[idField.FieldName()] = 0;
            } else if (geometryChanged || ValuesDiffer(newValue, oldValue)) {
                UpdateValueRecord(*c, recordId, oldValue, newValue, oldGeometry, newGeometry);
                if (geometryChanged) marked.insert(c->Source());
            }
        }
    });
    StoreRecordIds(ids);
    AcceptCurrentRow();
    if (!OnGeometryChanged) return;
    const int bh = RowBhId();
    for (TBoreholeManagerColumnSource s : kSources)
        if (marked.count(s)) OnGeometryChanged(*this, bh, s);
}

void TBoreholeManagerPageWriter::AcceptCurrentRow()
{
    const TBookmark row = fDataSet->GetBookmark();
    if (row != kNoBookmark) fDataSet->AcceptRecord(static_cast<int>(row));
}

void TBoreholeManagerPageWriter::DeleteRow()
{
    // Old values: a row whose earlier apply failed still names its stored record that way.
    std::vector<TVariant> geometry;
    for (const std::string& g : GetGeometryFieldNames(fPage->Kind())) geometry.push_back(fDataSet->FieldByName(g).OldValue());
    In_Row_Transaction(*fConnection, [&] {
        for (const auto& c : fPage->Columns()) {
            const TField& idField = fDataSet->FieldByName(c->DataFieldName() + "_Id");
            const int recordId = idField.IsNull() ? 0 : idField.AsInteger();
            if (recordId > 0) DeleteValueRecord(*c, recordId, fDataSet->FieldByName(c->DataFieldName()).OldValue(), geometry);
        }
    });
}

int TBoreholeManagerPageWriter::InsertValueRecord(const TBoreholeManagerColumn& Column, const TVariant& Value,
                                                  const std::vector<TVariant>& Geometry)
{
    const std::vector<std::string> names = GetGeometryFieldNames(fPage->Kind());
    std::string columns = "{id BhId}, " + Id_Macro(Column.TypeIdFieldName()), values = ":BhId, :TypeId";
    for (size_t i = 0; i < names.size(); ++i) {
        columns += ", " + Id_Macro(names[i]);
        values += ", :Geometry" + std::to_string(i);
    }
    columns += ", {id Value}";
    values += ", :Value";
    TFDQuery q(fConnection);
    q.SetSQL("INSERT INTO " + Id_Macro(Column.ValueTableName()) + " (" + columns + ") VALUES (" + values + ")");
    q.ParamByName("BhId").SetAsInteger(RowBhId());
    q.ParamByName("TypeId").SetAsInteger(Column.TypeId());
    SetParams(q, "Geometry", Geometry);
    q.ParamByName("Value").SetValue(Value);
    q.ExecSQL();
    const std::int64_t id = fConnection->GetLastAutoGenValue();
    if (id <= 0) DatabaseError("The new " + Column.ValueTableName() + " record did not return an identity value.");
    return static_cast<int>(id);
}

void TBoreholeManagerPageWriter::UpdateValueRecord(const TBoreholeManagerColumn& Column, int RecordId, const TVariant& OldValue,
                                                   const TVariant& NewValue, const std::vector<TVariant>& OldGeometry,
                                                   const std::vector<TVariant>& NewGeometry)
{
    const std::vector<std::string> names = GetGeometryFieldNames(fPage->Kind());
    std::string set;
    for (size_t i = 0; i < names.size(); ++i) set += (i ? ", " : "") + Id_Macro(names[i]) + " = :NewGeometry" + std::to_string(i);
    set += ", {id Value} = :NewValue";
    const std::string where =
        "(" + Id_Macro(Column.ValueIdFieldName()) + " = :RecordId) AND ({id BhId} = :BhId)" + Guard(names, "OldGeometry", "OldValue");
    TFDQuery q(fConnection);
    q.SetSQL("UPDATE " + Id_Macro(Column.ValueTableName()) + " SET " + set + " WHERE " + where);
    q.ParamByName("RecordId").SetAsInteger(RecordId);
    q.ParamByName("BhId").SetAsInteger(RowBhId());
    SetParams(q, "NewGeometry", NewGeometry);
    SetParams(q, "OldGeometry", OldGeometry);
    q.ParamByName("NewValue").SetValue(NewValue);
    q.ParamByName("OldValue").SetValue(OldValue);
    q.ExecSQL();
    if (q.RowsAffected() != 1) DatabaseError(Changed_By_Another_User(Column));
}

void TBoreholeManagerPageWriter::DeleteValueRecord(const TBoreholeManagerColumn& Column, int RecordId, const TVariant& Value,
                                                   const std::vector<TVariant>& Geometry)
{
    const std::vector<std::string> names = GetGeometryFieldNames(fPage->Kind());
    const std::string where = "(" + Id_Macro(Column.ValueIdFieldName()) + " = :RecordId) AND ({id BhId} = :BhId)" + Guard(names, "Geometry", "Value");
    TFDQuery q(fConnection);
    q.SetSQL("DELETE FROM " + Id_Macro(Column.ValueTableName()) + " WHERE " + where);
    q.ParamByName("RecordId").SetAsInteger(RecordId);
    q.ParamByName("BhId").SetAsInteger(RowBhId());
    SetParams(q, "Geometry", Geometry);
    q.ParamByName("Value").SetValue(Value);
    q.ExecSQL();
    if (q.RowsAffected() != 1) DatabaseError(Changed_By_Another_User(Column));
}

void TBoreholeManagerPageWriter::StoreRecordIds(const std::map<std::string, int>& Ids)
{
    if (Ids.empty()) return;
    fApplying = true;
    try {
        fDataSet->Edit();
        for (const auto& [name, id] : Ids) {
            TField& f = fDataSet->FieldByName(name);
            f.SetReadOnly(false);
            try {
                if (id <= 0)
                    f.Clear();
                else
                    f.SetAsInteger(id);
            } catch (...) {
                f.SetReadOnly(true);
                throw;
            }
            f.SetReadOnly(true);
        }
        fDataSet->Post();
    } catch (...) {
        fApplying = false;
        throw;
    }
    fApplying = false;
}
