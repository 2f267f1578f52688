#pragma once
// The import targets of one run and what they share: the project connection and dictionary,
// depth scaling and rounding, the inclination convention, the input file's folder and the
// column-title synonyms of automatic mapping. Build_Import_Table_List makes the list of a
// template import from the data dictionary: Location, Fault, FaultPolyline, FaultTriangle,
// the Dimensions, Units and Comments targets, every data table in dictionary order (each
// preceded by the type tables it references), then the 25 project lookup tables. The list
// reads a mapping from an import template and writes the current one to a template; template
// tables, blocks and fields that match nothing are skipped without a message. Owns its tables
// (freeing them writes pending comments). Main thread only.

#include "core/VnUnits.h"
#include "database/DictData.h"
#include "import/tabular/Ado_Import_Template.h"
#include "import/tabular/Overwrite_Options.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TCustomReader;
class TFDConnection;
class TvnTableCustom;

enum TvnTableType { vntPseudo = 0, vntTable = 1, vntFkTable = 2, vntLocTable = 3, vntProjTable = 4 };

// Called with the template after OpenFromTemplate has read it, or before SaveAsTemplate writes
// its tables (the caller's own root elements: the input file, the units).
using TTmplProc = std::function<void(TXMLAdoImportTemplateType& Template)>;

class TTableList {
public:
    // The built-in synonyms ("Bore" -> "Borehole Name", "TD" -> "TotalDepth" ...).
    TTableList(TFDConnection& Connection, TdmDict& Dict, bool AddApiFlds = false);
    ~TTableList();
    TTableList(const TTableList&) = delete;
    TTableList& operator=(const TTableList&) = delete;

    TFDConnection& Connection() const { return fConnection; }
    TdmDict& Dict() const { return fDict; }
    // The run's duplicate-borehole question: the one set here, else made on first use.
    TOverwrite_Options& DupDlg();
    void SetDupDlg(std::unique_ptr<TOverwrite_Options> Dlg) { fDupDlg = std::move(Dlg); }

    std::int8_t DecPlcs = -2;
    bool AddApiFields = false;
    // Title -> field name, titles compared without case.
    std::map<std::string, std::string, TNoCaseLess> SpecialFieldCases;
    std::int32_t CurInclin = 0;
    bool FieldAdded = false;
    double DepthMultiplier = 1.0;
    // With a trailing separator.
    std::string ImportFilePath;

    int Count() const { return static_cast<int>(fTables.size()); }
    TvnTableCustom& Items(int Index) const { return *fTables.at(static_cast<std::size_t>(Index)); }

    // The table of that name (ignoring case) as it is, else a new one appended: a name ending
    // in "Type" and "Fault" make type tables, the track tables ("Interval" ...) track targets,
    // "Location" the Location target; otherwise the kind decides. vntPseudo knows "Dimensions",
    // "Units" and "Comments" only; raises EImportException for another or for a table the
    // dictionary lacks.
    TvnTableCustom& AddTable(const std::string& aTableName, TvnTableType TblType);
    // A target made by the caller (the penetrometer's), appended as it is.
    TvnTableCustom& Append(std::unique_ptr<TvnTableCustom> Table);
    // By TableName only, ignoring case; null when none.
    TvnTableCustom* FindTable(const std::string& Name) const;
    // The first table whose TableName or else Caption equals TblName ignoring case, and its
    // position; null and -1 when none does.
    TvnTableCustom* FindVnTable(const std::string& TblName, int& Index) const;
    TvnTableCustom* FindVnTable(const std::string& TblName) const;
    // A synonym with a non-empty value replaces aFieldName: true.
    bool CheckSpecialCase(std::string& aFieldName) const;
    // Dictionary columns added by the tables during this import are removed again.
    void ClearAddedFields();
    void UnMapFields();

    // Unmaps every table, then per "Table" element: the table named by VnTableName takes the
    // replace flag and, when the reader has the block named by TableName, the block and the
    // fields whose ImField titles one of its columns (in a block without titles, names the
    // column as "Field %2d" does); a Units block then sets Unitz. PostProc last.
    void OpenFromTemplate(TXMLAdoImportTemplateType& Template, TCustomReader& Reader, TUnitz& Unitz,
                          const TTmplProc& PostProc = nullptr);
    // A new template with PreProc's root elements and one "Table" per mapped block the reader
    // has, fields in field order ("Field %2d" for a block without titles). Raises
    // EImportException "Unable to save import-field template: " + aFileName when the file
    // cannot be written.
    void SaveAsTemplate(const std::string& aFileName, TCustomReader& Reader, const TTmplProc& PreProc = nullptr);

private:
    TFDConnection& fConnection;
    TdmDict& fDict;
    std::vector<std::unique_ptr<TvnTableCustom>> fTables;
    std::unique_ptr<TOverwrite_Options> fDupDlg;
};

// The list of a template import on the connection and dictionary; with IncludeProjectTables
// the lookup tables last, sorted. A table the dictionary cannot describe raises.
std::unique_ptr<TTableList> Build_Import_Table_List(TFDConnection& Connection, TdmDict& Dict, std::int32_t CurInclin,
                                                    bool IncludeProjectTables, bool AddApiFlds);
// The same on the project database (the borehole module's connection) and dictionary; raises
// EImportException when no project database is open.
std::unique_ptr<TTableList> Build_Import_Table_List(std::int32_t CurInclin, bool IncludeProjectTables, bool AddApiFlds);
