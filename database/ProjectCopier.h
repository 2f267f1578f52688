#pragma once
// Copies the content of one project database into another whose tables already exist with the
// current schema: boreholes under fresh keys, the tables that hang off a borehole, the type
// tables with the data tables that use them, project description and settings rows, the
// Borehole Manager page layout, faults and the project support tables. Every key that another
// table points to is remapped by name; rows the target already has by name are kept.

#include "platform/DbVariant.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class TDBBaseData;
class TDataSet;

enum TCopyDataItem {
    cdiAquif,
    cdiBitmp,
    cdiIData,
    cdiIText,
    cdiLith,
    cdiPData,
    cdiPText,
    cdiProd,
    cdiStrat,
    cdiHyStrat,
    cdiTData,
    cdiTText,
    cdiWellC,
    cdiCount
};
using TCopyDataItems = std::uint16_t;
constexpr TCopyDataItems Copy_Item_Bit(TCopyDataItem i) { return static_cast<TCopyDataItems>(1u << i); }
constexpr TCopyDataItems Copy_All_Items = (1u << cdiCount) - 1;

struct TCopyDataItemInfo {
    const char* DataTable;
    const char* TypeTable;
    const char* TypeKey;
};
const TCopyDataItemInfo& Copy_Item_Info(TCopyDataItem i);

struct TDefaultItem {
    std::string FieldName;
    std::string Value;
    bool AltField = false;
};

class TDefaultList : public std::vector<TDefaultItem> {
public:
    virtual ~TDefaultList() = default;
    int AddDefaultItem(const std::string& aFieldName, const std::string& aValue, bool IsAltField);
    int AddField(const std::string& aFieldName, const std::string& OldField) { return AddDefaultItem(aFieldName, OldField, true); }
    int AddVal(const std::string& aFieldName, const std::string& aValue) { return AddDefaultItem(aFieldName, aValue, false); }
    int AddVal(const std::string& aFieldName, int aValue) { return AddVal(aFieldName, std::to_string(aValue)); }
    void MakeDefaultList();
};

// Case-insensitive ordering of names.
struct TNameLess {
    bool operator()(const std::string& a, const std::string& b) const;
};
using TNameIdMap = std::map<std::string, int, TNameLess>;

class TDbCopy {
public:
    TDbCopy();
    virtual ~TDbCopy();
    TDbCopy(const TDbCopy&) = delete;
    TDbCopy& operator=(const TDbCopy&) = delete;

    virtual void CopyOtherProjectFiles() {}
    virtual void CopyData();

    // Source borehole name -> target BhId, valid after the borehole copy.
    TNameIdMap BhIdList;
    std::vector<std::string> SourceList;
    std::vector<std::string> TypeTableList;
    TDBBaseData* Target = nullptr;
    TDBBaseData* Source = nullptr;
    bool CopyBhData = false;
    bool EnabledOnly = false;
    bool Upgrade15 = false;
    bool WasEmpty = true;
    bool CopyProjectTables = false;
    bool CopyFaults = false;
    TCopyDataItems ToCopy = 0;
    TDefaultList* DefaultList = nullptr;   // owned

    // PLSS township/range number ("T12N" 12, "R3W" -3); null when unreadable.
    static TVariant PLSS_Number(const std::string& Text);

protected:
    void CopyTable(const std::string& T, TNameIdMap* M = nullptr);
    void LoadTypeMap(const std::string& T, TNameIdMap& M);
    void CopyLocations();
    void CopyBoreholeTable(const std::string& T, const TDefaultList* R = nullptr);
    void CopyDataItem(TCopyDataItem i);
    bool IsSkippedColumn(const std::string& C, TCopyDataItem i) const;
    void CopyProjectInfoCategory(const std::string& C);
    void CopyBoreholeManagerLayout();
    void CopyFaultTables();
    void CopySupportTables();

    bool Source_Has(const std::string& table) const;
    bool Aborted() const;
    void Log(const std::string& line) const;
    void Progress(int n) const;
};
