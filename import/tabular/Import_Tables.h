#pragma once
// Import target tables: each receives the lines of one input block (or the records of a
// well-log reader) and writes them into one project table. A table owns its fields (in
// dictionary order), maps input columns to them, parses each line, checks required values,
// registers the line's borehole (and track type) for the control break, clears a borehole's
// old rows once per run before its first new row in replace mode, and inserts the block's
// accepted lines in one array execution of one prepared INSERT. Everything runs on the list's
// connection inside the caller's transaction. A line that fails is reported with its entries
// (Report_Line_Error) and skipped; lines naming boreholes the project does not have (or that
// were skipped) give one warning per borehole with their count. Main thread only.

#include "database/DbDataDefs.h"
#include "database/DictData.h"
#include "import/tabular/Import_Fields.h"
#include "import/tabular/Import_Readers.h"
#include "import/tabular/Import_Table_List.h"
#include "import/tabular/Overwrite_Options.h"
#include "platform/FDQuery.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TdmDict;
class TLASReaderVn;
class TvnTableCustom;
class TvnFkTable;

// The parameter type of a field's column; raises EImportException "Unknown Data type".
TFieldType Import_Param_Type(TvnFieldType t);

class TCtrlBrkKey {
public:
    explicit TCtrlBrkKey(TvnFieldCustom& aField) : KeyField(aField.FieldName), KeyId(aField.AsInteger()) {}
    std::string KeyField;
    std::int32_t KeyId = 0;
};

// Orders control-break keys by field name without case: the lower-cased names compared over
// their common length, then the shorter first. Zero for the same name in any case.
struct TCtrlBrkKeyComparer {
    static int Compare(const TCtrlBrkKey& Left, const TCtrlBrkKey& Right);
    static int Compare(const std::string& Left, const std::string& Right);
};

// The control-break keys, looked up by field name without case.
class TCtrlBrk {
public:
    // Index of the key, -1 when none.
    int Find(const std::string& Value) const;
    std::vector<TCtrlBrkKey> Keys;
};

class TvnTableCustom {
public:
    TvnTableCustom(const std::string& aTableName, TTableList* aTableList);
    virtual ~TvnTableCustom();
    TvnTableCustom(const TvnTableCustom&) = delete;
    TvnTableCustom& operator=(const TvnTableCustom&) = delete;

    virtual bool GetClearExisting() const { return fClearExisting; }
    virtual void SetClearExisting(bool) {}
    virtual void ClearTable(int BhId, int TrackId) = 0;
    virtual void ClearForKey();
    virtual void AddRow();
    virtual bool ParseString(const std::vector<std::string>& st);
    virtual void PrepareQuery(const TInputBlock& Block) = 0;
    virtual std::string GetWizardCaption() const { return "Map " + Caption + " Data"; }
    virtual std::string GetWizardComment() const;
    virtual void ClearAddedFields() {}
    virtual void SaveBlock(const TInputBlock& Block);
    virtual void SaveFields(TriZazizoReader& reader);
    virtual void SetFkCtrlBrk(TvnFieldCustom& aField);

    TvnTableType TblType() const { return fTblType; }
    TTableList* TableList() const { return fTableList; }
    bool FieldAdded() const { return fFieldAdded; }
    void SetFieldAdded(bool v);

    TvnFieldCustom* FindField(const std::string& aFieldName) const;
    // Raises EImportException "The field "%s" was not found." when none.
    TvnFieldCustom& FieldByName(const std::string& aFieldName) const;
    TvnFieldCustom* FieldByCaption(const std::string& aCaption) const;

    void MapFields(const TInputBlock& Block);
    void UnMapFields();
    void ClearFieldMappings();
    bool MapByName(const std::string& Title, int Column);
    bool MapByPartialName(const std::string& Title, int Column);
    bool IsBlankLine(const std::vector<std::string>& st) const;

    bool NeedToClear = false;
    int ErrorLine = 0;
    // Lines of the blocks saved in this run: stored, and refused (line errors, unknown
    // boreholes, failed executions); blank lines count as neither.
    int LinesTaken = 0;
    int LinesRefused = 0;
    bool CanAddFields = false;
    std::string Caption;
    std::string TableName;
    std::string BlockName;
    std::vector<std::unique_ptr<TvnFieldCustom>> FieldList;
    std::unique_ptr<TCtrlBrk> CtrlBrk;

protected:
    // When the named field exists and is mapped, Target takes its AsFloat, its AsInteger, or (a
    // value above the no-value marker) the value times the depth multiplier rounded to DecPlcs.
    void ReadFloat(double& Target, const std::string& Name);
    void ReadInteger(std::int32_t& Target, const std::string& Name);
    void ReadDepth(double& Target, const std::string& Name);
    // The key whose change clears the table's rows ("BhId"; a lookup target's table key).
    virtual std::string Clear_Key_Name() const { return "BhId"; }
    // One record of a well log: the ordinary tables take the record's fields, a curve table one
    // row per curve.
    virtual void Save_Record(TLASReaderVn& reader);
    // Lines skipped because their borehole is unknown or skipped, by the name the line gave.
    void Count_Unresolved(const TvnFieldCustom& Field, const std::string& Name);
    void Report_Unresolved(const std::string& Title);
    // One execution of the rows collected; false when it failed (reported).
    bool Execute_Rows(const std::string& LastLine);
    // Saves one line, counting it as taken or refused; a line error is reported.
    void Save_Line(const std::vector<std::string>& Line);
    // Set by an AddRow that reported its own failure.
    bool fRowRefused = false;
    // The add-or-compare rule of the control break for one field.
    void Register_Key(TvnFieldCustom& aField);

    bool fFieldAdded = false;
    TTableList* fTableList = nullptr;
    int fInsCnt = 0;
    bool fInserting = true;
    bool fClearExisting = true;
    TvnTableType fTblType = vntTable;
    // The statement the rows are bound to (the table's INSERT, or Location's UPDATE).
    TFDCommand* fCmd = nullptr;
    // AddRow's lookups of the fields of fParamsOf: parameters, and order field or not (-1: unknown).
    TFDCommand* fParamsOf = nullptr;
    std::vector<TFDParam*> fFieldParams;
    std::vector<signed char> fOrderFields;
    std::map<std::string, int, TNoCaseLess> fUnresolved;
};

class TvnTable : public TvnTableCustom {
public:
    // Raises EImportException "Table name "<name>" was not found in the Data Dictionary".
    // Kind vntProjTable: the key column names the lookup table each row belongs to.
    TvnTable(const std::string& aTableName, TTableList* aTableList, TvnTableType Kind = vntTable);
    bool GetClearExisting() const override { return fClearExisting; }
    void SetClearExisting(bool Value) override { fClearExisting = Value; }
    void ClearTable(int BhId, int TrackId) override;
    void PrepareQuery(const TInputBlock& Block) override;
    TvnFieldCustom& AddField(const TDict_Field_Def& Def);
    // Shows a column added during the import on the table's Borehole Manager page: a visible
    // tab column of width -1 after the page's highest (on Location after the highest
    // "Optional" one), captioned "Optional" on Location, else with the field's caption.
    void AddFieldToTab(const TvnFieldCustom& fld);

    std::string OrderFieldname;

protected:
    // The INSERT of the bound columns: every mapped, required or order field but the keys.
    std::unique_ptr<TFDCommand> Make_Insert() const;
    std::unique_ptr<TFDCommand> qry;
    // The boreholes whose rows were cleared in this run: each is cleared once.
    std::set<int> fClearedBoreholes;
};

class TvnFkTable : public TvnTable {
public:
    TvnFkTable(const std::string& aTableName, TTableList* aTableList, TvnTableType Kind = vntFkTable);
    void ClearTable(int, int) override {}
    void AddRow() override;
    void SaveBlock(const TInputBlock& Block) override;
    void SaveFields(TriZazizoReader& reader) override;

    virtual double GetMaxValue(const std::string& fieldName);
    virtual void LoadKeys(bool clear);
    virtual void InsertKey(const std::string& name);
    virtual int LookupKey(const std::string& name);
    virtual int GetFkId(const std::string& aName);
    virtual double GetSortOrder();
    void CheckKeys();

    std::string ResultFieldname;
    std::map<std::string, int, TNoCaseLess> KeyLst;

protected:
    using TKeys = std::map<std::string, int, TNoCaseLess>;
    // KeyLst.find, trying the last key found first (a block's lines name one borehole or type
    // in a row). Whoever erases from KeyLst calls Forget_Last_Key.
    TKeys::iterator Find_Key(const std::string& aName);
    void Forget_Last_Key() { fLastKeyValid = false; }
    TKeys::iterator fLastKey;
    bool fLastKeyValid = false;
    std::string Primary_Key_Name() const;
    double fSortOrder = -1.0;
};

class TvnTrackTable : public TvnTable {
public:
    TvnTrackTable(const std::string& aTableName, TTableList* aTableList);
    void ClearForKey() override;
    void ClearTable(int BhId, int TrackId) override;
    void SetFkCtrlBrk(TvnFieldCustom& aField) override;
    TDataTrackType TrackType() const { return fTrackType; }
    void Save_Record(TLASReaderVn& reader) override;
    // "Interval", "IText" ... the track type's table name, the prefix of its type-key column.
    std::string TrackTypeName() const;

protected:
    TDataTrackType fTrackType = dttUnknown;
    // Borehole and type pairs cleared in this run.
    std::set<std::pair<int, int>> fClearedPairs;
};
