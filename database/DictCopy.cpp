// Copies of dictionaries: the files of a dictionary folder, a dictionary made on SQL Server from
// files, and a whole dictionary copied from one project (or the master) into another.
//
// Rows of SQL Server are written by statements, not through the datasets: a dictionary for the
// server is made complete as files in a private folder (copied, converted, brought up to the
// master) and its rows are then written to the server's empty dictionary tables in one
// transaction, ids as they are. The tab sheets and tab columns stay files in "System/".

#include "database/DictData.h"

#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/Private_Temp_Folder.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "platform/ODBCEngine.h"
#include "platform/SQLPreprocessor.h"

namespace {

std::string With_Delim(const std::string& folder) { return Include_Trailing_Separator(folder); }

void Force_Dictionary_Folder(const std::string& path, const std::string& what)
{
    const std::string folder = Exclude_Trailing_Separator(path);
    if (!Directory_Exists(folder) && !Force_Folder_Logged(folder, what)) throw Exception("Could not create new directory:\r" + folder);
}

}  // namespace

void TdmDict::CopyCdFiles(const std::string& aPath)
{
    CheckPathDelim(aPath, "CopyCdFiles");
    if (aPath.size() <= 3) throw EAssertionFailed("Path passed is missing PathDelim - CopyCdFiles");
    Force_Dictionary_Folder(aPath, "data dictionary folder");
    const std::string source = Extract_File_Path(cdTable.FileName());
    if (source.size() <= 3) throw EAssertionFailed("Source path CopyCdFiles is empty.");
    Logger().Add("Copying Data Dictionary from " + source + " to " + aPath + " ");
    for (const auto& item : fDictTables)
        if (File_Exists(item->Table->FileName())) Copy_File_Reporting(item->Table->FileName(), aPath + item->TableName + ".xml");
    if (File_Exists(cdKey.FileName())) Copy_File_Reporting(cdKey.FileName(), aPath + "Key.xml");
}

void TdmDict::CopyCdFiles(const std::string& SrcPath, const std::string& DestPath)
{
    if (SrcPath.empty() || SrcPath.back() != '/') throw EAssertionFailed("Source Path passed is missing PathDelim - CopyCdFiles");
    if (DestPath.empty() || DestPath.back() != '/')
        throw EAssertionFailed("Destination Path passed is missing PathDelim - CopyCdFiles");
    if (SrcPath.size() <= 3 || DestPath.size() <= 3) throw EAssertionFailed("Path passed is missing PathDelim - CopyCdFiles");
    Force_Dictionary_Folder(DestPath, "copied data dictionary folder");
    for (const auto& item : fDictTables)
        if (File_Exists(SrcPath + item->TableName + ".xml"))
            Copy_File_Reporting(SrcPath + item->TableName + ".xml", DestPath + item->TableName + ".xml");
    Copy_File_Reporting(SrcPath + "Key.xml", DestPath + "Key.xml");
}

// ---- rows for the server ----

std::vector<std::string> TdmDict::ServerRowStatements(const std::string& ListName, bool IdentityInsert) const
{
    const TTableListItem* item = FindDictTable(ListName);
    if (!item) throw EArgumentException("No dictionary table is listed as " + ListName);
    const std::string table = Id_Macro("dd" + item->TableName);
    std::string columns, values;
    for (const auto& f : item->Table->Fields()) {
        if (f->FieldKind() != fkData) continue;
        columns += (columns.empty() ? "" : ", ") + Id_Macro(f->FieldName());
        values += (values.empty() ? ":" : ", :") + f->FieldName();
    }
    const std::string insert = "INSERT INTO " + table + " (" + columns + ") VALUES (" + values + ")";
    if (!IdentityInsert) return {insert};
    return {"SET IDENTITY_INSERT " + table + " ON", insert, "SET IDENTITY_INSERT " + table + " OFF"};
}

void TdmDict::WriteServerDictionary(TFDConnection& aConn)
{
    aConn.CheckConnected();
    // SQL Server takes stored values for its identity columns only when told; a stand-in
    // server of another make takes them as they are.
    const TODBCConnection* odbc = aConn.ODBCConnection();
    const bool identity = aConn.RDBMSKind() == mkMSSQL && (!odbc || odbc->Dialect() == TODBCDialect::odSQLServer);
    aConn.StartTransaction();
    try {
        for (const auto& item : fDictTables) {
            if (item->KeepLocal) continue;
            TDataSet& ds = *item->Table;
            const std::vector<std::string> statements = ServerRowStatements(item->TableName, identity);
            std::vector<const TField*> fields;
            for (const auto& f : ds.Fields())
                if (f->FieldKind() == fkData) fields.push_back(f.get());
            const int rows = [&] {
                const bool filtered = ds.Filtered();
                ds.SetFiltered(false);
                const int n = ds.ViewRowCount();
                ds.SetFiltered(filtered);
                return n;
            }();
            if (rows == 0) continue;
            if (identity) aConn.ExecSQL(statements.front());
            TFDQuery insert(&aConn);
            insert.Name = "dd" + item->TableName;
            insert.SetSQL(identity ? statements[1] : statements[0]);
            insert.Params().SetArraySize(rows);
            const bool filtered = ds.Filtered();
            ds.SetFiltered(false);
            for (std::size_t c = 0; c < fields.size(); ++c) {
                TFDParam& p = insert.Params()[static_cast<int>(c)];
                const TFieldType type = fields[c]->DataType();
                p.DataType = type == ftAutoInc ? ftInteger : type;
                for (int r = 0; r < rows; ++r) p.SetValues(r, ds.ViewValue(r, *fields[c]));
            }
            ds.SetFiltered(filtered);
            insert.Execute();
            if (identity) aConn.ExecSQL(statements.back());
        }
        aConn.Commit();
    } catch (...) {
        if (aConn.Connected() && aConn.InTransaction()) aConn.Rollback();
        throw;
    }
}

// ---- the server dictionary ----

void TdmDict::CreateServerDictionary(const std::string& aPath, TFDConnection& aConn, bool ExecuteScript)
{
    const std::string folder = With_Delim(aPath);
    // The copy goes to a folder of our own: fixed names in the shared temporary folder could be
    // read or planted by another user.
    const std::string temp = Make_Private_Temp_Folder("vn_dict_");
    try {
        CopyCdFiles(folder, temp);
        if (MakeServerDD(aConn, ExecuteScript)) {
            {
                std::unique_ptr<TdmDict> copy = CreateMstr();
                copy->Configure(Config_Folder, Data_Folder, fLogger);
                copy->OpenDictionary(temp, nullptr, false, ExecuteScript);
                copy->WriteServerDictionary(aConn);
            }
            SetTablesLocal(false);
            SetNames(folder);
            UpdateKeys(ExecuteScript);
            Logger().Add("Data Dictionary created on the server.");
        } else {
            Logger().Add("Could not create the Data Dictionary on the server");
            SetNames(folder);
        }
    } catch (...) {
        Remove_Private_Temp_Folder(temp);
        throw;
    }
    for (const auto& item : fDictTables) Delete_File_If_Present(temp + item->TableName + ".xml", "temporary dictionary table file");
    Delete_File_If_Present(temp + "Key.xml", "temporary dictionary key file");
    Remove_Private_Temp_Folder(temp);
}

// ---- copying a dictionary into a project ----

void TdmDict::CopyDDToFolder(const std::string& Source, TFDConnection* SrcConn, bool FromMaster, const std::string& DestFolder,
                             bool ExecuteScript)
{
    CloseDictionary();
    SetTablesLocal(true);
    if (IsServerConnection(SrcConn)) {
        // Empty files of the current layout, filled from the server's rows, then from the master.
        Force_Dictionary_Folder(DestFolder, "data dictionary folder");
        if (File_Exists(Config_Folder + "DD_Defs.txt")) MakeDDFromDefs(Config_Folder + "DD_Defs.txt", DestFolder);
        else CopyCdFiles(Config_Folder, DestFolder);
        SetTablesLocal(true);
        SetNames(DestFolder);
        UpdateKeys(ExecuteScript);
        UpdateDictionary(Source, SrcConn, ExecuteScript);
        UpdateDictionary(std::string(), nullptr, ExecuteScript);
        return;
    }
    if (!TestDictionaryUpgrade(Source)) {
        CopyCdFiles(Source, DestFolder);
        FixTablesForUnicode(DestFolder);
        OpenDictionary(DestFolder, nullptr, false, ExecuteScript);
        UpdateDictionary(std::string(), nullptr, ExecuteScript);
        return;
    }
    OpenDictionary(Source, nullptr, false, ExecuteScript);
    CopyCdFiles(DestFolder);
    OpenDictionary(DestFolder, nullptr, false, ExecuteScript);
    // The update from the master changes nothing in a copy of the master itself.
    if (!FromMaster) UpdateDictionary(std::string(), nullptr, ExecuteScript);
}

void TdmDict::CopyDD(const std::string& SrcPath, const std::string& DestPath, TFDConnection* SrcConn, TFDConnection* DestConn,
                     bool ExecuteScript)
{
    const bool fromMaster = !Config_Folder.empty() && SameTextNoCase(With_Delim(SrcPath), Config_Folder);
    const std::string source = fromMaster ? Config_Folder : With_Delim(SrcPath) + "System/";
    const std::string dest = With_Delim(DestPath) + "System/";
    std::string Msg;
    bool srvrDB = false;
    if (!TestDictionaryExists(source, SrcConn, Msg, srvrDB)) {
        Logger().Add("Warning: " + Msg);
        return;
    }
    if (!IsServerConnection(DestConn)) {
        CopyDDToFolder(source, SrcConn, fromMaster, dest, ExecuteScript);
        return;
    }

    CloseDictionary();
    if (!MakeServerDD(*DestConn, ExecuteScript)) throw Exception("Could not create the Data Dictionary on the server");
    const std::string temp = Make_Private_Temp_Folder("vn_dict_");
    try {
        CopyDDToFolder(source, SrcConn, fromMaster, temp, ExecuteScript);
        WriteServerDictionary(*DestConn);
        CloseDictionary();
        Force_Dictionary_Folder(dest, "data dictionary folder");
        for (const auto& item : fDictTables)
            if (item->KeepLocal) Copy_File_Reporting(temp + item->TableName + ".xml", dest + item->TableName + ".xml");
        OpenDictionary(dest, DestConn, false, ExecuteScript);
    } catch (...) {
        Remove_Private_Temp_Folder(temp);
        throw;
    }
    Remove_Private_Temp_Folder(temp);
}
