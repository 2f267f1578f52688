/*
 * Searches PROJ's database for projected systems by words of their names: Terms becomes a LIKE
 * query over crs_view, and the rows come back as sorted text lines. A caller opens the connection
 * with Open_Proj_Database on the path from Proj_Database_Path, hands it to Run and cuts the code
 * out of a chosen line with Crs_Result_Code. SQL and Run both walk Terms in order, so value i
 * belongs to parameter :Ti.
 */
#include "coords/CrsSearch.h"

#include "coords/ProjInitFiles.h"
#include "core/TextHelpers.h"
#include "platform/DataSet.h"
#include "platform/FDConnection.h"
#include "platform/Field.h"

#include <proj.h>

#include <algorithm>
#include <filesystem>
#include <memory>

std::string Proj_Database_Path()
{
    if (const char* p = proj_context_get_database_path(nullptr); p && *p)
        return p;
    const std::vector<std::string>& folders = Proj_Default_Data_Folders();
    for (const std::string& f : folders) {
        std::error_code ec;
        // The file name is appended as it is, so each folder text must already end in a separator.
        if (std::filesystem::is_regular_file(f + "proj.db", ec))
            return f + "proj.db";
    }
    return (folders.empty() ? std::string() : folders.front()) + "proj.db";
}

bool TCrs_Search::Add(const std::string& Term)
{
    if (Term.empty() || std::any_of(Terms.begin(), Terms.end(), [&](const std::string& t) { return Same_Text(t, Term); }))
        return false;
    Terms.push_back(Term);
    return true;
}

void TCrs_Search::Remove(std::size_t Index)
{
    if (Index < Terms.size())
        Terms.erase(Terms.begin() + static_cast<std::ptrdiff_t>(Index));
}

// Two terms with Use_Or false give "(name LIKE '%' || :T0 || '%' AND name LIKE '%' || :T1 ||
// '%')". The parentheses keep an OR from bypassing the table_name condition; without terms they
// would stay empty, which is no valid SQL, so Run returns earlier.
std::string TCrs_Search::SQL() const
{
    std::string sql = "SELECT auth_name, code, name FROM crs_view WHERE table_name = 'projected_crs' AND (";
    for (std::size_t i = 0; i < Terms.size(); ++i) {
        if (i)
            sql += Use_Or ? " OR " : " AND ";
        sql += "name LIKE '%' || :T" + std::to_string(i) + " || '%'";
    }
    return sql + ")";
}

std::vector<std::string> TCrs_Search::Run(TFDConnection& Database) const
{
    std::vector<std::string> lines;
    if (Terms.empty())
        return lines;
    std::vector<TVariant> values;
    for (const std::string& t : Terms)
        values.emplace_back(t);
    std::unique_ptr<TDataSet> rows;
    Database.ExecSQL(SQL(), rows, values);
    for (rows->First(); !rows->Eof(); rows->Next())
        lines.push_back(rows->Fields()[0].AsString() + ":" + rows->Fields()[1].AsString() + " - " +
                        rows->Fields()[2].AsString());
    // Text order, not numeric: "EPSG:10000" comes before "EPSG:2000".
    std::sort(lines.begin(), lines.end());
    return lines;
}

void Open_Proj_Database(TFDConnection& Connection, const std::string& Path)
{
    Connection.Params().Clear();
    Connection.Params().Add("DriverID=SQLite");
    Connection.Params().Add("Database=" + Path);
    // PROJ's database is PROJ's: never written, never created.
    Connection.Params().Add("OpenMode=ReadOnly");
    Connection.LoginPrompt = false;
    Connection.Open();
}

std::string Crs_Result_Code(const std::string& Line)
{
    const std::size_t dash = Line.find(" - ");
    return dash == std::string::npos ? Line : Line.substr(0, dash);
}
