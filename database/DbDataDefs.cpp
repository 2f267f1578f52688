#include "database/DbDataDefs.h"

#include "platform/DbVariant.h"
#include "platform/Dialogs.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "platform/SQLPreprocessor.h"
#include "settings/ErrorObj.h"

const char* const DataTrackCaption[kDataTrackCount] = {"Unknown", "I-Data", "I-Text", "P-Data", "P-Text", "T-Data", "T-Text"};
const char* const DataTrackKey[kDataTrackCount] = {"Unknown", "IData", "IText", "PData", "PText", "TData", "TText"};
const char* const DataTrackDescription[kDataTrackCount] = {"Unknown",    "Interval Data",      "Interval Text", "Point Data",
                                                           "Point Text", "Time Interval Data", "Time Text Data"};
const char* const DataTrackTable[kDataTrackCount] = {"Unknown", "Interval", "IText", "Point", "PText", "TmInterval", "TText"};
const int DataTrackImageIndex[kDataTrackCount] = {0, 248, 547, 255, 548, 545, 547};

const char* const LayerTrackTable[kLayerTrackCount] = {"Unknown",      "Aquifer",           "Bitmap",          "Lithology",
                                                       "Stratigraphy", "ZerezIviriigraphy", "WellConstruction"};
const char* const LayerTrackIdField[kLayerTrackCount] = {"Unknown", "AquiferId",    "BitmapId",          "LithId",
                                                         "StratId", "ZerezIviriId", "WellConstructionId"};
const char* const LayerTrackTypeTable[kLayerTrackCount] = {"Unknown",   "AquiferType",    "BitmapType",          "LithType",
                                                           "StratType", "ZerezIviriType", "WellConstructionType"};
const char* const LayerTrackTypeIdField[kLayerTrackCount] = {"Unknown",     "AquiferTypeId",    "BitmapTypeId",   "LithTypeId",
                                                             "StratTypeId", "ZerezIviriTypeId", "WellConstTypeId"};
const char* const LayerTrackCaption[kLayerTrackCount] = {"Unknown",      "Water Levels", "Bitmap",      "Lithology",
                                                         "Stratigraphy", "ZerezIviri",   "Construction"};
const char* const LayerTrackTypeCaption[kLayerTrackCount] = {"Unknown",    "Aquifer Name",     "Bitmap Type", "Litho Type",
                                                             "Strat Type", "Hydro-Strat Type", "Const Type"};
const int LayerTrackImageIndex[kLayerTrackCount] = {0, 243, 389, 226, 237, 237, 203};

const char* const LocFieldTypeName[kLocFieldTypeCount] = {"Unknown", "Boolean", "DateTime", "Float", "Integer", "String", "List"};
const char* const LocReplaceOptsCaption[4] = {"Skip Existing Record", "Create a New Record", "Replace Existing Record",
                                              "Update Existing Record"};
const char* const OptFieldMapCaption[3] = {"&Ignore", "&Add to Comments", "&Map to Optional Fields"};

const char* const NonBoreholeTables[kNonBoreholeTableCount] = {"Fence",       "LookupLists",   "Ouroboros", "ProjectDesc", "ProjectInfo",
                                                               "ProjectSub",  "ProjectTables", "Section",   "WellPick"};

namespace {

template <typename T, int N>
T FirstEqual(const char* const (&names)[N], const std::string& name)
{
    for (int i = 0; i < N; ++i)
        if (SameTextNoCase(names[i], name)) return static_cast<T>(i);
    return static_cast<T>(0);
}

// The column type of a definition as ALTER TABLE ... ADD writes it.
std::string ColumnTypeText(const TLcFieldDv& d, TFDRDBMSKind kind)
{
    switch (d.DataType) {
    case lfFloat: return "FLOAT NULL";
    case lfInteger: return "INTEGER NULL ";
    case lfString:
    case lfList:
        return (kind == mkMSAccess ? "TEXT (" : "NVARCHAR (") + std::to_string(d.Size) + ") NULL";
    case lfBoolean: return "BIT NULL";
    case lfDateTime: return "DATETIME NULL";
    default: return std::string();
    }
}

}  // namespace

TLocFieldType StrToLocFieldType(const std::string& Name) { return FirstEqual<TLocFieldType>(LocFieldTypeName, Name); }
TLayerTrackType TableToLayerTrackType(const std::string& TableName) { return FirstEqual<TLayerTrackType>(LayerTrackTable, TableName); }
TDataTrackType TableToDataTrackType(const std::string& TableName) { return FirstEqual<TDataTrackType>(DataTrackTable, TableName); }

TLcFieldDv& TLcFieldsDv::Add(const std::string& fieldName, const std::string& caption, TLocFieldType type, int size,
                             TDataTrackType track)
{
    auto d = std::make_unique<TLcFieldDv>();
    d->FieldName = fieldName;
    d->Caption = caption;
    d->DataType = type;
    d->Size = size;
    d->TrackType = track;
    push_back(std::move(d));
    return *back();
}

bool TLcFieldsDv::AddFieldsToDB(TFDConnection& aConn, const std::string& TableName) const
{
    TFDQuery query(&aConn);
    std::vector<std::string> statements;
    const TFDRDBMSKind kind = aConn.RDBMSKind();
    if (kind == mkSQLite) query.SetSQL("SELECT * FROM " + Id_Macro(TableName) + " LIMIT 1");
    else query.SetSQL("SELECT TOP 1 * FROM " + Id_Macro(TableName));
    query.Open();
    for (const auto& d : *this)
        if (!query.FindField(d->FieldName))
            statements.push_back("ALTER TABLE " + Id_Macro(TableName) + " ADD " + Id_Macro(d->FieldName) + " " +
                                 ColumnTypeText(*d, kind) + " ;");
    query.Close();
    if (statements.empty()) return false;
    aConn.StartTransaction();
    try {
        for (const auto& s : statements) aConn.ExecSQL(s);
        aConn.Commit();
        return true;
    } catch (const Exception& e) {
        const std::string caption = "Error adding fields to '" + TableName + "'";
        if (Global_Error_Obj) Global_Error_Obj->ReportError(esError, caption, e.Message(), -1);
        else Message_Dlg(caption + "\n" + e.Message(), mtError, {mbOK});
        if (aConn.InTransaction()) aConn.Rollback();
        return false;
    }
}
