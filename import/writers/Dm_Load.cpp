/*
 * Implements the borehole side of the writer module: finding, clearing, deleting and copying
 * boreholes and updating comments and lists. Most calls pass straight to the writer context owned
 * by fWriterDm; the rest run SQL on the same writer connection. Deleting several boreholes and
 * copying one also need the open data dictionary, which tells them the tables that hold borehole
 * rows.
 */
#include "import/writers/Dm_Load.h"

#include "core/IdValueList.h"
#include "database/Borehole_Records.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "platform/SQLPreprocessor.h"

// fWriterContext points into the object held by fWriterDm, so fWriterDm must stay declared first
// in the class and live as long as the module.
TdmLoad::TdmLoad() : fWriterDm(std::make_unique<TImportWriterDm>()), fWriterContext(&fWriterDm->WriterContext())
{
    if (dmf) fWriterDm->Copy_Connection_Of(dmf->dmConnection);
    fWriterContext->DimensionsImported = false;
    fWriterContext->OrientationImported = false;
}

TdmLoad::~TdmLoad() = default;

void TdmLoad::MarkOrientationImported()
{
    // The flag is kept twice, here and in the context, and the two must be set together.
    Orientation_Imported = true;
    fWriterContext->OrientationImported = true;
}

int TdmLoad::GetBhId(const std::string& aName, double& TD, double& Elev) { return fWriterContext->GetBhId(aName, TD, Elev); }

std::string TdmLoad::GetNewBhName(const std::string& aName) { return Unique_Borehole_Name(aName, ldConnection()); }

int TdmLoad::GetDbIndex(TDataSet& DataSet, const std::string& Name) { return TImportWriterContext::GetDbIndex(DataSet, Name); }

void TdmLoad::ClearTable(const std::string& TableName) { ldConnection().ExecSQL("DELETE FROM " + Id_Macro(TableName)); }

void TdmLoad::ClearTable(const std::string& TableName, int BhId) { fWriterContext->ClearTable(TableName, BhId); }

void TdmLoad::ClearTable(const std::string& TableName, int BhId, const TIdValueList& TypeIds)
{
    std::vector<int> ids;
    for (const TIdValue& item : TypeIds.Items) ids.push_back(item.Id);
    fWriterContext->ClearTable(TableName, BhId, TypeIds.TypeIdName, ids);
}

void TdmLoad::ClearTable(const std::string& TableName, const std::vector<int>& BhIds)
{
    // Without this the statement would end in "in ()", which is not valid SQL.
    if (BhIds.empty()) return;
    std::string markers;
    std::vector<TVariant> params;
    for (size_t i = 0; i < BhIds.size(); ++i) {
        // Makes one numbered marker per id: the ids 4 and 9 give ":B0,:B1", with the values bound
        // in the same order.
        markers += (i ? ",:B" : ":B") + std::to_string(i);
        params.emplace_back(BhIds[i]);
    }
    ldConnection().ExecSQL("DELETE FROM " + Id_Macro(TableName) + " WHERE {id BhId} in (" + markers + ")", params);
}

void TdmLoad::DeleteBh(int BhId) { fWriterContext->DeleteBh(BhId); }

void TdmLoad::DeleteBhs(const std::vector<int>& BhIds)
{
    if (!dmDict) throw EDatabaseError("The data dictionary is not open.");
    Delete_Borehole_List(BhIds, Borehole_Tab_Sheet_Tables(*dmDict), ldConnection());
}

void TdmLoad::DupBh(int BhId, int& NewBhId)
{
    if (!dmDict) throw EDatabaseError("The data dictionary is not open.");
    ldConnection().CheckConnected();
    Duplicate_Borehole_Records(BhId, NewBhId, Borehole_Tab_Sheet_Tables(*dmDict), ldConnection());
}

void TdmLoad::UpdateBhComment(int BhId, const std::string& Comments)
{
    TFDCommand& q = fWriterDm->qUpdateBhComment;
    Prepare(q);
    q.ParamByName("Comment").SetAsWideString(Comments);
    q.ParamByName("Bhid").SetAsInteger(BhId);
    q.Execute();
}

void TdmLoad::UpdateListValues(const std::string& TableName, const std::string& FieldName, const std::vector<std::string>& List)
{
    fWriterContext->UpdateListValues(TableName, FieldName, List);
}

std::unique_ptr<TIdValueList> TdmLoad::LoadList(const std::string& KeyName, const std::string& TableName)
{
    return fWriterContext->LoadList(KeyName, TableName);
}

void TdmLoad::Prepare(TFDCommand& Command)
{
    // Prepares a command just once, so a long run of inserts reuses the same statement.
    if (!Command.Prepared()) Command.Prepare();
}
