// Statements typed by the user, the other logins of a server database, and the text entry of
// the editing grids' float and date-time fields.

#include "database/VnDmF.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"

#include <map>

namespace {

// Every no-break space (U+00A0) of the text replaced.
std::string Replace_No_Break_Spaces(const std::string& text, const std::string& by)
{
    return Replace_All(text, "\xC2\xA0", by);
}

}  // namespace

// Runs the pieces one after another. A piece that throws is reported with its own text, in
// ResultMsg and in the log, and the loop goes on with the next one. ResultMsg is appended to, not
// cleared.
bool Tdmf::Process_SQL_Statement(const std::string& CommandText, std::vector<std::string>& ResultMsg)
{
    // "|" stands for a line break, "||" for itself.
    std::string text = Trim(Replace_All(CommandText, "||", "~~"));
    // Doubled bars are parked as ~~ at this point, so this step meets single bars only. The text
    // a||b|c becomes a~~b|c, then a~~b and c on two lines, and the last step turns ~~ back into
    // ||.
    text = Trim(Replace_All(text, "|", "\r\n"));
    text = Trim(Replace_All(text, "~~", "||"));
    // A ";" inside a quoted literal or a comment belongs to its statement.
    const std::vector<std::string> pieces = SplitSQLStatements(text, dmConnection.RDBMSKind());
    if (pieces.empty()) return false;
    bool success = false;
    for (const std::string& piece : pieces) {
        // Pieces of seven characters or fewer are passed over without a message and leave the
        // result as it was. COMMIT, with six, is not run.
        if (Trim(piece).size() <= 7) continue;
        try {
            const int n = dmConnection.ExecSQL(piece);
            if (n == 0) ResultMsg.emplace_back("SQL Statement results: no records affected.");
            else if (n == 1) ResultMsg.emplace_back("SQL Statement results: 1 record affected.");
            else ResultMsg.push_back("SQL Statement results: " + std::to_string(n) + " records affected.");
            // Stays inside the try, so an exception here is reported like one of the statement
            // itself, after the count has been added.
            OpenDataBase();
            success = true;
        } catch (const Exception& e) {
            const std::string line = "Error: " + e.Message() + "\r\n" + piece;
            ResultMsg.push_back(line);
            Current_Logger->Add(line);
            success = false;
        }
    }
    return success;
}

std::string Tdmf::GetSQLUsers()
{
    // sp_who is a procedure of SQL Server, so other database kinds get an empty list.
    if (dmConnection.RDBMSKind() != mkMSSQL) return std::string();
    std::string result;
    try {
        const std::string database = dmConnection.Params().Database();
        std::unique_ptr<TDataSet> rows;
        dmConnection.ExecSQL("EXEC sp_who", rows);
        std::vector<std::pair<std::string, std::string>> seen;   // login, host of its first record
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // sp_who covers the whole server, so sessions in other databases are dropped here.
            if (!SameTextNoCase(rows->FieldByName("dbname").AsString(), database)) continue;
            const std::string login = Trim(rows->FieldByName("loginame").AsString());
            const std::string host = Trim(rows->FieldByName("hostname").AsString());
            std::string recorded;
            for (const auto& [l, h] : seen)
                if (l == login) {
                    recorded = h;
                    break;
                }
            // A login not yet seen leaves recorded empty, so its first row is listed if it names a
            // host. Two sessions of one login from the same host give one line.
            if (host == recorded) continue;
            result += "  " + login + " on " + host + "\r\n";
            seen.emplace_back(login, host);
        }
    } catch (const Exception& e) {
        Devavu_Warning("Could not list the users.\r\n" + e.Message(), 0);
    }
    return result;
}

void Tdmf::FloatFieldSetText(TField& Sender, const std::string& Text)
{
    // No-break spaces are removed, not turned into blanks, because they may group digits: 1 234
    // typed with one is read as 1234.
    const std::string s = Trim(Replace_No_Break_Spaces(Trim(Text), ""));
    if (s.empty()) {
        Sender.Clear();
        return;
    }
    double v = 0;
    // Thrown before the field is touched, so it keeps its old value. The message quotes the text
    // as typed.
    if (!Try_Str_To_Float_Local(s, v)) throw EConvertError("\"" + Text + "\" is not a valid number.");
    Sender.SetAsFloat(v);
}

void Tdmf::DateTimeFieldSetText(TField& Sender, const std::string& Text)
{
    // Here a no-break space becomes a plain one, since it may part the date from the time and
    // dropping it would run the two together.
    const std::string s = Trim(Replace_No_Break_Spaces(Text, " "));
    if (s.empty()) {
        Sender.Clear();
        return;
    }
    TDateTime dt = 0;
    double serial = 0;
    // Date text is tried first. What fails as a date but reads as a number is stored as the
    // date-time's own floating value.
    if (Try_Text_To_DateTime_Fmt(s, dt, User_Format)) Sender.SetAsDateTime(dt);
    else if (Try_Str_To_Float_Lenient(s, serial, User_Format)) Sender.SetAsDateTime(serial);
    else throw EConvertError("\"" + Text + "\" is not a valid date/time.");
}
