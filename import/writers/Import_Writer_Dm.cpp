/*
 * Prepares the SQL for an import run's statements and gives the writers the lookups and deletes
 * they share. The module's constructor sets the text of its commands and queries, then fills the
 * context with their addresses, so the context points back into the module that owns it and must
 * not outlive it. The context's methods run on that one connection, so their work belongs to
 * whichever transaction is open on it. The parameter names in the insert texts are a contract with
 * the writers, which supply row values by name.
 */
#include "import/writers/Import_Writer_Dm.h"

#include "core/IdValueList.h"
#include "core/TextHelpers.h"
#include "database/Borehole_Records.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"

int TImportWriterContext::GetBhId(const std::string& aName, double& TD, double& Elev)
{
    if (aName.empty()) return -1;
    // One query serves the name lookups of the whole run, so it is closed before the new name is
    // bound and the answer comes from a fresh Open.
    qGetBhId->Close();
    qGetBhId->ParamByName("Name").SetAsWideString(aName);
    int id = -1;
    try {
        qGetBhId->Open();
        if (qGetBhId->Eof()) {
            // SaveBlock in the writers passes the same variables for borehole after borehole;
            // zeroing them keeps the previous borehole's depth and elevation from being taken for
            // this one's.
            TD = 0;
            Elev = 0;
        } else {
            id = qGetBhId->FieldByName("BhId").AsInteger();
            TD = qGetBhId->FieldByName("TotalDepth").AsFloat();
            Elev = qGetBhId->FieldByName("Elevation").AsFloat();
        }
    } catch (...) {
        // The shared query is closed on failure as well, so that an error here does not leave it
        // open for the next lookup.
        qGetBhId->Close();
        throw;
    }
    qGetBhId->Close();
    return id;
}

void TImportWriterContext::ClearTable(const std::string& TableName, int BhId)
{
    Delete_Borehole_Table_Rows(TableName, BhId, *Connection);
}

// Builds text for the message log only, never for execution. With IntervalTypeId, the ids {4} give
// "IntervalTypeId = 4" and {4, 7} give "IntervalTypeId IN (4, 7)". An empty list would give "IN
// ()", so ClearTable does not call it without ids.
std::string Type_Id_Condition_Text(const std::string& TypeIdName, const std::vector<int>& TypeIds)
{
    if (TypeIds.size() == 1) return TypeIdName + " = " + std::to_string(TypeIds.front());
    std::string ids;
    for (int id : TypeIds) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    return TypeIdName + " IN (" + ids + ")";
}

void TImportWriterContext::ClearTable(const std::string& TableName, int BhId, const std::string& TypeIdName,
                                      const std::vector<int>& TypeIds)
{
    // GetMappedBhId returns 0 for a name mapped to nothing and -1 for an unknown borehole; neither
    // may reach the DELETE.
    if (BhId <= 0) throw EDatabaseError("Borehole ID was not set for " + TableName);
    std::string sql = "DELETE FROM " + Id_Macro(TableName) + " WHERE {id BhId} = :BhId";
    // The values travel as a list without names, so they stand in the order in which their markers
    // appear in the SQL: the borehole first, then the type ids.
    std::vector<TVariant> params{BhId};
    if (!TypeIds.empty()) {
        std::string markers;
        for (size_t i = 0; i < TypeIds.size(); ++i) {
            // The ids {4, 7} give the markers ":T0, :T1" and leave params as {BhId, 4, 7}.
            markers += (i ? ", :T" : ":T") + std::to_string(i);
            params.emplace_back(TypeIds[i]);
        }
        sql += " AND (" + Id_Macro(TypeIdName) + " IN (" + markers + "))";
    }
    const int n = Connection->ExecSQL(sql, params);
    if (Current_Logger)
        Current_Logger->Add(Format_Args("%d records cleared from [%s] for BhId=%d and %s",
                                        {n, TableName, BhId, TypeIds.empty() ? std::string() : Type_Id_Condition_Text(TypeIdName, TypeIds)}));
}

void TImportWriterContext::DeleteBh(int BhId)
{
    // The dictionary supplies the list of tables to clear, so its absence is raised before any row
    // is touched.
    if (!dmDict) throw EDatabaseError("The data dictionary is not open.");
    // The connection may not have been opened yet, or a writer's CloseConnection may have closed
    // it, so it is opened before the delete routine receives it.
    if (!Connection->Connected()) Connection->Open();
    Delete_Borehole_Records(BhId, Borehole_Tab_Sheet_Tables(*dmDict), *Connection);
}

// Scans row by row and moves the dataset's cursor: on a match it stays on the found row, otherwise
// it ends past the last one. The id is taken from the first column, so the dataset must select its
// key first.
int TImportWriterContext::GetDbIndex(TDataSet& DataSet, const std::string& Name)
{
    const std::string name = Trim(Name);
    for (DataSet.First(); !DataSet.Eof(); DataSet.Next())
        if (SameTextNoCase(DataSet.FieldByName("Name").AsString(), name)) return DataSet.Fields()[0].AsInteger();
    return -1;
}

void TImportWriterContext::UpdateListValues(const std::string& TableName, const std::string& FieldName,
                                            const std::vector<std::string>& List)
{
    // Without the borehole module the call does nothing, so an import can still run when there are
    // no combo lists to refresh.
    if (dmf) dmf->UpdateComboList(TableName, FieldName, &List);
}

std::unique_ptr<TIdValueList> TImportWriterContext::LoadList(const std::string& KeyName, const std::string& TableName)
{
    // The list is handed the comparer's address, so the comparer is static and outlives every list
    // returned from here.
    static const TIdValueListComparer comparer;
    auto list = std::make_unique<TIdValueList>(&comparer);
    std::unique_ptr<TDataSet> rows;
    // The key is selected first because the loop reads the id as Fields()[0]. A query that yields
    // no dataset leaves the list empty.
    Connection->ExecSQL("SELECT " + Id_Macro(KeyName) + ", {id Name} FROM " + Id_Macro(TableName) + " ORDER BY {id Name}", rows);
    if (rows)
        for (rows->First(); !rows->Eof(); rows->Next())
            list->AddIdValueItem(rows->FieldByName("Name").AsString(), rows->Fields()[0].AsInteger());
    return list;
}

TImportWriterDm::TImportWriterDm() : fWriterContext(std::make_unique<TImportWriterContext>())
{
    // The connection logs in from its parameters alone; no login dialog may interrupt the run.
    ldConnection.LoginPrompt = false;
    qGetBhId.SetSQL("SELECT {id BhId}, {id TotalDepth}, {id Elevation} FROM {id Location} WHERE {id Name} = :Name");
    qInsertInterval.SetCommandText("INSERT INTO {id Interval} ({id BhId}, {id IntervalTypeId}, {id Depth1}, {id Depth2}, {id Value}) "
                                   "VALUES (:BhId, :IntervalTypeId, :Depth1, :Depth2, :Value)");
    qInsertIText.SetCommandText("INSERT INTO {id IText} ({id BhId}, {id ITextTypeId}, {id Depth1}, {id Depth2}, {id Value}) "
                                "VALUES (:BhId, :ITextTypeId, :Depth1, :Depth2, :Value)");
    qInsertTmInterval.SetCommandText(
        "INSERT INTO {id TmInterval} ({id BhId}, {id TmIntervalTypeId}, {id Depth1}, {id Depth2}, {id SampleDate}, {id Value}) "
        "VALUES (:BhId, :TmIntervalTypeId, :Depth1, :Depth2, :SampleDate, :Value)");
    qInsertTText.SetCommandText(
        "INSERT INTO {id TText} ({id BhId}, {id TTextTypeId}, {id Depth1}, {id Depth2}, {id SampleDate}, {id Value}) "
        "VALUES (:BhId, :TTextTypeId, :Depth1, :Depth2, :SampleDate, :Value)");
    qInsertPoint.SetCommandText("INSERT INTO {id Point} ({id BhId}, {id PointTypeId}, {id Depth}, {id Value}) "
                                "VALUES (:BhId, :PointTypeId, :Depth, :Value)");
    qInsertPText.SetCommandText("INSERT INTO {id PText} ({id BhId}, {id PTextTypeId}, {id Depth}, {id Value}) "
                                "VALUES (:BhId, :PTextTypeId, :Depth, :Value)");
    // The stratigraphy writer's Row_Names has no Comment, so Execute_Rows binds that parameter as
    // null.
    qInsertStrat.SetCommandText("INSERT INTO {id Stratigraphy} ( {id BhId}, {id StratTypeId}, {id Depth1}, {id Depth2}, {id Comment} )\n"
                                "VALUES (:BhId, :StratTypeId, :Depth1, :Depth2, :Comment)");
    qInsertZerezIviri.SetCommandText(
        "INSERT INTO {id ZerezIviriigraphy} ( {id BhId}, {id Depth1}, {id Depth2}, {id ZerezIviriTypeId}, {id Comment} ) "
        "VALUES (:BhId, :Depth1, :Depth2, :ZerezIviriTypeId, :Comment)");
    qInsertAquifer.SetCommandText(
        "INSERT INTO {id Aquifer} ( {id BhId}, {id AquiferTypeId}, {id SampleDate}, {id Depth1}, {id Depth2}, {id Comment} ) "
        "VALUES (:BhId, :AquiferTypeId, :SampleDate, :Depth1, :Depth2, :Comment)");
    // The type tables are read with all their columns: DataTypeId takes the first as the id and
    // looks for the optional GValue and ShowInLegend by name.
    qIntervalType.SetSQL("SELECT * FROM {id IntervalType}");
    qITextType.SetSQL("SELECT * FROM {id ITextType}");
    qTmIntervalType.SetSQL("SELECT * FROM {id TmIntervalType}");
    qTTextType.SetSQL("SELECT * FROM {id TTextType}");
    qPointType.SetSQL("SELECT * FROM {id PointType}");
    qPTextType.SetSQL("SELECT * FROM {id PTextType}");
    qStratType.SetSQL("SELECT * FROM {id StratType} ORDER BY {id Name}");
    qZerezIviriType.SetSQL("SELECT * FROM {id ZerezIviriType} ORDER BY {id Name}");
    qAquiferType.SetSQL("SELECT * FROM {id AquiferType} ORDER BY {id Name}");

    // NeedXYZCalc and Orientation are literal 1 in the statement, so a caller binds only the nine
    // named values.
    qInsertLoc.SetCommandText("INSERT INTO {id Location} ( {id Name}, {id Enabled}, {id Easting}, {id Northing}, {id Elevation}, "
                              "{id CollarElevation}, {id TotalDepth}, {id SymbolTypeId}, {id Color}, {id NeedXYZCalc}, {id Orientation} ) "
                              "VALUES (:Name, :Enabled, :Easting, :Northing, :Elevation, :CollarElevation, :TotalDepth, "
                              ":SymbolTypeId, :Color, 1, 1)");
    // Parameters exist only once the command text is set, so this preset has to follow it. It
    // holds for each inserted row until a caller binds another value.
    qInsertLoc.ParamByName("Enabled").SetAsBoolean(true);
    qInsertOrientation.SetCommandText("INSERT INTO {id Orientation} ({id Azimuth}, {id BhId}, {id Depth}, {id Inclination}) "
                                      "VALUES (:Azimuth, :BhId, :Depth, :Inclination)");
    qInsertLith.SetCommandText("INSERT INTO {id Lithology} ( {id BhId}, {id Depth1}, {id Depth2}, {id LithTypeId}, {id Comment} ) "
                               "VALUES (:BhId, :Depth1, :Depth2, :LithTypeId, :Comment)");
    qLithType.SetSQL("SELECT * FROM {id LithType} ORDER BY {id Name}");
    qInsertSymbol.SetCommandText("INSERT INTO {id Symbol} ({id BhId}, {id Comment}, {id Color}, {id Depth}, {id SymbolTypeId}) "
                                 "VALUES (:BhId, :Comment, :Color, :Depth, :SymbolTypeId)");
    qInsertPattern.SetCommandText(
        "INSERT INTO {id Pattern} ({id BhId}, {id Background}, {id Comment}, {id Depth1}, {id Depth2}, {id Foreground}, "
        "{id PatternSize}, {id PatternThick}, {id PatternTypeId}) "
        "VALUES (:BhId, :Background, :Comment, :Depth1, :Depth2, :Foreground, :PatternSize, :PatternThick, :PatternTypeId)");
    qUpdateBhComment.SetCommandText("UPDATE {id Location} SET {id Comments} = :Comment WHERE {id BhId} = :Bhid");
    qInsertWellConst.SetCommandText(
        "INSERT INTO {id WellConstruction} ( {id BhId}, {id Depth1}, {id Depth2}, {id Diameter1}, {id Diameter2}, {id Offset}, "
        "{id WellConstTypeId}, {id Comment} ) "
        "VALUES (:BhId, :Depth1, :Depth2, :Diameter1, :Diameter2, :Offset, :WellConstTypeId, :Comment)");
    qWellConstType.SetSQL("SELECT * FROM {id WellConstructionType} ORDER BY {id Name}");
    qInsertBitmap.SetCommandText(
        "INSERT INTO {id Bitmap} ( {id BhId}, {id Depth1}, {id Depth2}, {id BitmapTypeId}, {id Filename}, {id Footer}, {id Header}, "
        "{id Depth1Adj}, {id Depth2Adj}, {id BitmapHeight}, {id BitmapWidth}, {id DataOk} )\n"
        "VALUES ( :BhId, :Depth1, :Depth2, :BitmapTypeId, :Filename, :Footer, :Header, :Depth1Adj, :Depth2Adj, :BitmapHeight, "
        ":BitmapWidth, :DataOk )");
    qInsertBitmap.ParamByName("DataOk").SetAsBoolean(false);
    // The parameters drop the p of the column names: pYear is bound as Year, pOil as Oil.
    qInsertProduction.SetCommandText(
        "INSERT INTO {id Production}  ( {id BhId}, {id StratTypeId}, {id pYear}, {id pMonth}, {id pDays}, {id pOil}, {id pGas}, "
        "{id pWater} ) VALUES (:BhId, :StratTypeId, :Year, :Month, :Days, :Oil, :Gas, :Water)");

    // The context stores plain addresses of this object's members, which is why the module must
    // not be copied or moved. qInsertLoc and qInsertProduction have no pointer there and are
    // reached through the module itself.
    TImportWriterContext& c = *fWriterContext;
    c.Connection = &ldConnection;
    c.qGetBhId = &qGetBhId;
    c.qInsertInterval = &qInsertInterval;
    c.qInsertIText = &qInsertIText;
    c.qInsertTmInterval = &qInsertTmInterval;
    c.qInsertTText = &qInsertTText;
    c.qInsertPoint = &qInsertPoint;
    c.qInsertPText = &qInsertPText;
    c.qInsertStrat = &qInsertStrat;
    c.qInsertZerezIviri = &qInsertZerezIviri;
    c.qInsertAquifer = &qInsertAquifer;
    c.qIntervalType = &qIntervalType;
    c.qITextType = &qITextType;
    c.qTmIntervalType = &qTmIntervalType;
    c.qTTextType = &qTTextType;
    c.qPointType = &qPointType;
    c.qPTextType = &qPTextType;
    c.qStratType = &qStratType;
    c.qZerezIviriType = &qZerezIviriType;
    c.qAquiferType = &qAquiferType;
    c.qInsertOrientation = &qInsertOrientation;
    c.qInsertLith = &qInsertLith;
    c.qLithType = &qLithType;
    c.qInsertSymbol = &qInsertSymbol;
    c.qInsertPattern = &qInsertPattern;
    c.qUpdateBhComment = &qUpdateBhComment;
    c.qInsertWellConst = &qInsertWellConst;
    c.qWellConstType = &qWellConstType;
    c.qInsertBitmap = &qInsertBitmap;
}

// Members are destroyed in reverse order of declaration, so ldConnection, declared first, outlives
// the queries and commands that hold its address.
TImportWriterDm::~TImportWriterDm() = default;

void TImportWriterDm::Copy_Connection_Of(const TFDConnection& Source)
{
    // New parameters count only from the next opening, so an open connection is closed before they
    // are replaced.
    if (ldConnection.Connected()) ldConnection.Close();
    ldConnection.Params().SetText(Source.Params().Text());
    // The borehole module's connection may hold a lock while the run writes.
    if (!ldConnection.Params().Has("BusyTimeout")) ldConnection.Params().SetValue("BusyTimeout", "10000");
}
