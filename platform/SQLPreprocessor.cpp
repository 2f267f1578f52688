/*
 * Turns SQL written with brace escapes and :Name parameters into text for one kind of database.
 * Execution takes two passes: SQLParamNames collects the distinct names, then Expander walks the
 * same text, numbers the parameters by that list and numbers bound literals after them.
 * ExpandSQLMacros uses the same Expander with an empty list and keeps literals and names in the
 * text. The scanners share QuotedEnd, SkipComment and MatchBrace, so they agree on where a quoted
 * run, comment or escape ends; a change to one of these shifts parameter numbering, script
 * splitting and checking together.
 */
#include "platform/SQLPreprocessor.h"

#include "platform/DbErrors.h"

#include <cctype>
#include <optional>

namespace {

// Bytes from 0x80 up count as letters, so a UTF-8 name is not cut in the middle of a character.
// The cast is needed because isalnum is undefined for negative char values.
bool IsIdentChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// Digits are left out, unlike in IsIdentChar, so the colon in 12:30 does not start a parameter.
bool IsParamStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// The result points into the caller's text and must not outlive it.
std::string_view TrimView(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The position after the quote that closes the quoted run starting at s[i]; npos when it does
// not close.
size_t QuotedEnd(std::string_view s, size_t i)
{
    const char open = s[i];
    // A bracket closes with its counterpart; the other quote characters close with themselves.
    const char close = open == '[' ? ']' : open;
    size_t j = i + 1;
    while (j < s.size()) {
        if (s[j] == close) {
            // A doubled closing character stands for itself (']]' too, as SQL Server reads it).
            if (j + 1 < s.size() && s[j + 1] == close) {
                // Both characters of the pair are passed at once, otherwise the second would be
                // taken for the closing quote. In 'it''s' the pair at 3 and 4 is skipped, the
                // quote at 6 closes, and 7 is returned.
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return std::string_view::npos;
}

// An unclosed run counts as reaching the end of the text, so a caller moves forward without
// testing for npos. CheckSQLStatement needs to know the difference and calls QuotedEnd itself.
size_t SkipQuoted(std::string_view s, size_t i)
{
    const size_t e = QuotedEnd(s, i);
    return e == std::string_view::npos ? s.size() : e;
}

// Position after a comment starting at s[i] ("--" or "/*"), or npos when s[i] starts none.
size_t SkipComment(std::string_view s, size_t i)
{
    // compare shortens the range at the end of the text, so i may be the last character, but it
    // must not lie beyond the end.
    if (s.compare(i, 2, "--") == 0) {
        const size_t nl = s.find('\n', i);
        // The newline is not part of the comment: a caller that copies or skips up to here still
        // sees it as white space between words.
        return nl == std::string_view::npos ? s.size() : nl;
    }
    if (s.compare(i, 2, "/*") == 0) {
        const size_t end = s.find("*/", i + 2);
        return end == std::string_view::npos ? s.size() : end + 2;
    }
    return std::string_view::npos;
}

// Declared ahead because LiteralArgument uses it before its definition.
std::string Unquote(std::string_view s);

bool IsQuoteChar(char c) { return c == '\'' || c == '"' || c == '[' || c == '`'; }

// The upper-cased keyword of the escape whose '{' is at s[i], and the position after it.
std::string EscapeWord(std::string_view s, size_t i, size_t& after)
{
    size_t j = i + 1;
    while (j < s.size() && std::isspace(static_cast<unsigned char>(s[j]))) ++j;
    size_t w = j;
    while (w < s.size() && std::isalpha(static_cast<unsigned char>(s[w]))) ++w;
    // Set even when no letters follow the brace; the keyword is then empty and this is the first
    // character that is not white space.
    after = w;
    return UpperCaseText(s.substr(j, w - j));
}

// Escapes whose argument is one name or one literal.
bool TakesOneArgument(const std::string& word)
{
    // The word must already be upper-cased, as EscapeWord returns it. SQLParamNames lists the same
    // words to keep colons in such arguments from becoming parameters, so the two lists must
    // change together.
    return word == "ID" || word == "S" || word == "D" || word == "T" || word == "DT" || word == "TS";
}

// Position of the '}' matching the '{' at s[i]. The argument of a name or literal escape runs
// to the first '}', unless it is quoted: then the quotes hold it whole (a doubled quote
// character stands for itself), so no character of a name can end the escape early. Other
// escapes hold nested escapes and quoted texts.
size_t MatchBrace(std::string_view s, size_t i)
{
    size_t w = 0;
    const std::string word = EscapeWord(s, i, w);
    // Without white space after the keyword the text is not one of these escapes, and the general
    // scan below handles it.
    if (TakesOneArgument(word) && w < s.size() && std::isspace(static_cast<unsigned char>(s[w]))) {
        size_t k = w;
        while (k < s.size() && std::isspace(static_cast<unsigned char>(s[k]))) ++k;
        if (k < s.size() && IsQuoteChar(s[k])) {
            const size_t e = QuotedEnd(s, k);
            // An argument that opens a quote must close it; npos makes the whole escape count as
            // unterminated.
            if (e == std::string_view::npos) return e;
            size_t m = e;
            while (m < s.size() && std::isspace(static_cast<unsigned char>(s[m]))) ++m;
            // The quotes are trusted to hold the argument only when the closing brace follows them
            // directly or after white space. In {id "a}b"} the run ends at 9, where the brace
            // stands, so the brace at 6 is passed over. In {s 'a' b} text follows the quotes, and
            // the first closing brace after the keyword is taken instead.
            if (m < s.size() && s[m] == '}') return m;
        }
        return s.find('}', w);
    }
    for (size_t k = i + 1; k < s.size(); ++k) {
        if (IsQuoteChar(s[k])) {
            const size_t e = QuotedEnd(s, k);
            if (e == std::string_view::npos) return e;
            // The loop's own increment then lands on the first character after the quoted run.
            k = e - 1;
        } else if (s[k] == '{') {
            const size_t e = MatchBrace(s, k);
            if (e == std::string_view::npos) return e;
            // The recursive call returns the inner closing brace, and the increment steps over it;
            // stopping there would end the outer escape too early.
            k = e;
        } else if (s[k] == '}') {
            return k;
        }
    }
    return std::string_view::npos;
}

// The argument of a literal escape: a quoted one without its quotes, else the text as given.
std::string LiteralArgument(std::string_view rest)
{
    const std::string_view t = TrimView(rest);
    // The first quote must close exactly at the end. An argument such as 'a' or 'b' is therefore
    // kept as given, not stripped of its outer quotes. Text without quotes keeps its surrounding
    // spaces, since only the test uses the trimmed view.
    if (!t.empty() && IsQuoteChar(t.front()) && QuotedEnd(t, 0) == t.size()) return Unquote(t);
    return std::string(rest);
}

// White space and comments before the first word are skipped in turn until neither is found, so a
// schema statement under a heading comment is still recognised.
bool IsDDL(std::string_view sql)
{
    size_t i = 0;
    for (;;) {
        while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
        const size_t c = i < sql.size() ? SkipComment(sql, i) : std::string_view::npos;
        if (c == std::string_view::npos) break;
        i = c;
    }
    size_t j = i;
    while (j < sql.size() && std::isalpha(static_cast<unsigned char>(sql[j]))) ++j;
    const std::string word = UpperCaseText(sql.substr(i, j - i));
    return word == "CREATE" || word == "ALTER" || word == "DROP" || word == "PRAGMA";
}

// Looks at the first and last characters after trimming; anything not enclosed in a matching pair,
// including a single quote character alone, comes back trimmed but otherwise unchanged.
std::string Unquote(std::string_view s)
{
    s = TrimView(s);
    if (s.size() >= 2 && ((s.front() == '\'' && s.back() == '\'') || (s.front() == '"' && s.back() == '"') ||
                          (s.front() == '[' && s.back() == ']') || (s.front() == '`' && s.back() == '`'))) {
        const char q = s.front();
        std::string out;
        std::string_view in = s.substr(1, s.size() - 2);
        for (size_t i = 0; i < in.size(); ++i) {
            out += in[i];
            // One character of each doubled pair has been added already, so the second is stepped
            // over: "a""b" gives a"b.
            if (q != '[' && in[i] == q && i + 1 < in.size() && in[i + 1] == q) ++i;
            if (q == '[' && in[i] == ']' && i + 1 < in.size() && in[i + 1] == ']') ++i;
        }
        return out;
    }
    return std::string(s);
}

// Splits function arguments at top-level commas.
std::vector<std::string> SplitArgs(std::string_view s)
{
    // Commas inside quotes, parentheses or braces do not split: "f(a,b), 2" gives "f(a,b)" and
    // "2".
    std::vector<std::string> args;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\'' || c == '"' || c == '[' || c == '`') {
            i = SkipQuoted(s, i) - 1;
            continue;
        }
        if (c == '(' || c == '{') ++depth;
        else if (c == ')' || c == '}') --depth;
        else if (c == ',' && depth == 0) {
            args.emplace_back(TrimView(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The last piece is added even when empty, so the result has at least one element and the
    // {limit} code may call back() on it.
    args.emplace_back(TrimView(s.substr(start)));
    return args;
}

// Made for one statement: literals and the row count gather during Run and are not reset, so a
// second Run on the same object would continue the first one's numbering.
class Expander {
public:
    Expander(TFDRDBMSKind kind, bool execute, const std::vector<std::string>& params)
        : kind_(kind), execute_(execute), params_(params) {}

    std::string Run(std::string_view sql)
    {
        // Decided from the source text before expansion starts, because the first literal escape
        // already depends on it.
        inlineLiterals_ = !execute_ || IsDDL(sql);
        std::string out = Expand(sql, true);
        // The row count is known only after the whole text is expanded, since {limit} usually
        // stands at the end while TOP belongs near the start. On SQL Server "SELECT DISTINCT a
        // FROM t {limit 5}" becomes "SELECT DISTINCT TOP 5 a FROM t ".
        if (topCount_) {
            // SELECT [DISTINCT|ALL] TOP n at the first SELECT outside quotes.
            const size_t pos = FindKeyword(out, "SELECT");
            if (pos != std::string::npos) {
                size_t at = pos + 6;
                size_t k = at;
                while (k < out.size() && std::isspace(static_cast<unsigned char>(out[k]))) ++k;
                size_t w = k;
                while (w < out.size() && std::isalpha(static_cast<unsigned char>(out[w]))) ++w;
                const std::string word = UpperCaseText(std::string_view(out).substr(k, w - k));
                // TOP has to follow DISTINCT or ALL, so the insertion point moves behind such a
                // word.
                if (word == "DISTINCT" || word == "ALL") at = w;
                out.insert(at, " TOP " + *topCount_);
            }
        }
        return out;
    }

    std::vector<TVariant> literals;

private:
    static size_t FindKeyword(const std::string& s, const char* word)
    {
        // The word must be given in upper case, because the text is upper-cased before comparing.
        const std::string w = word;
        for (size_t i = 0; i < s.size(); ++i) {
            const char c = s[i];
            if (c == '\'' || c == '"' || c == '[' || c == '`') {
                i = SkipQuoted(s, i) - 1;
                continue;
            }
            if (const size_t e = SkipComment(s, i); e != std::string::npos) {
                i = e - 1;
                continue;
            }
            // Both neighbours are tested so that the keyword is not found inside a longer name
            // such as SELECTED.
            if ((i == 0 || !IsIdentChar(s[i - 1])) && i + w.size() <= s.size() &&
                UpperCaseText(std::string_view(s).substr(i, w.size())) == w &&
                (i + w.size() == s.size() || !IsIdentChar(s[i + w.size()])))
                return i;
        }
        return std::string::npos;
    }

    // Copies the text and replaces escapes and parameters on the way. Escape calls back into it
    // for the contents of {e} and {fn}, so nested escapes add to the same literals in reading
    // order.
    std::string Expand(std::string_view s, bool)
    {
        std::string out;
        out.reserve(s.size() + 16);
        for (size_t i = 0; i < s.size();) {
            const char c = s[i];
            if (c == '\'' || c == '"' || c == '`' || c == '[') {
                const size_t end = SkipQuoted(s, i);
                out.append(s.substr(i, end - i));
                i = end;
                continue;
            }
            if (const size_t e = SkipComment(s, i); e != std::string_view::npos) {
                out.append(s.substr(i, e - i));
                i = e;
                continue;
            }
            if (c == '{') {
                const size_t close = MatchBrace(s, i);
                if (close == std::string_view::npos)
                    throw EFDException("Unterminated escape in SQL: " + std::string(s.substr(i, 40)));
                std::optional<std::string> r = Escape(s.substr(i + 1, close - i - 1));
                // No value means the braces are not a known escape; they are copied with their
                // contents untouched.
                if (r) out += *r;
                else out.append(s.substr(i, close - i + 1));
                i = close + 1;
                continue;
            }
            if (c == ':' && i + 1 < s.size()) {
                // The pair is copied in one step, otherwise the second colon of x::int would start
                // a parameter named int.
                if (s[i + 1] == ':' || s[i + 1] == '=') {
                    out.append(s.substr(i, 2));
                    i += 2;
                    continue;
                }
                if (IsParamStart(s[i + 1])) {
                    size_t j = i + 1;
                    while (j < s.size() && IsIdentChar(s[j])) ++j;
                    const std::string_view name = s.substr(i + 1, j - i - 1);
                    if (execute_) {
                        int index = -1;
                        // Names match without regard to case, so ":id OR :ID" becomes "?1 OR ?1"
                        // and one value serves both places.
                        for (size_t p = 0; p < params_.size(); ++p)
                            if (SameTextNoCase(params_[p], name)) index = static_cast<int>(p);
                        out += '?';
                        out += std::to_string(index + 1);
                    } else {
                        out.append(s.substr(i, j - i));
                    }
                    i = j;
                    continue;
                }
            }
            out += c;
            ++i;
        }
        return out;
    }

    std::string Literal(const TVariant& value, const std::string& text)
    {
        if (!inlineLiterals_) {
            // The value is stored before its number is computed, so the size already counts it.
            // With two parameters the first literal becomes ?3, and it is Literals[0].
            literals.push_back(value);
            return '?' + std::to_string(params_.size() + literals.size());
        }
        return text;
    }

    std::string DateLiteral(std::string_view content, bool withDate, bool withTime, const char* escapeName)
    {
        // Quotes are optional in date escapes: {d 2024-01-05} and {d '2024-01-05'} give the same
        // value.
        const std::string raw = Unquote(content);
        TDateTime dt = 0;
        if (!TryIsoToDateTime(raw, dt))
            throw EFDException(std::string("Invalid date in escape {") + escapeName + " " + std::string(content) + "}");
        // Whole days are removed and the fraction stays, so 45000.25 becomes 0.25, which is 06:00.
        if (!withDate) dt -= static_cast<double>(static_cast<long long>(dt));
        const std::string iso = DateTimeToIso(dt, withDate, withTime);
        // Literal binds dt here and does not use the text; the forms below are for literals that
        // stay in the statement.
        if (!inlineLiterals_) return Literal(TVariant::DateTime(dt), iso);
        switch (kind_) {
        case mkMSAccess: return "#" + iso + "#";
        case mkMSSQL: return '\'' + DateTimeToIso(dt, withDate, withTime, 'T') + '\'';
        case mkPostgreSQL: case mkOracle:
            // The keyword follows the parts asked for: both give TIMESTAMP, the date alone DATE,
            // the time alone TIME.
            return std::string(withDate && withTime ? "TIMESTAMP '" : (withDate ? "DATE '" : "TIME '")) + iso + "'";
        default: return "'" + iso + "'";
        }
    }

    // Booleans are written into the text even for execution, so they take no marker number.
    std::string BoolLiteral(bool v) const
    {
        switch (kind_) {
        case mkMSAccess: return v ? "True" : "False";
        case mkPostgreSQL: return v ? "TRUE" : "FALSE";
        default: return v ? "1" : "0";
        }
    }

    std::string ConvertFn(const std::string& expr, std::string type) const
    {
        std::string t = std::string(TrimView(type));
        // Accepts ODBC type names by dropping their prefix: SQL_VARCHAR becomes VARCHAR.
        if (t.size() > 4 && UpperCaseText(t.substr(0, 4)) == "SQL_") t = t.substr(4);
        const std::string up = UpperCaseText(t);
        // Searches for a part of the type name, so VARCHAR(20) matches CHAR. The order of the
        // tests below therefore decides when a name contains several of the words.
        auto has = [&](const char* w) { return up.find(w) != std::string::npos; };
        switch (kind_) {
        case mkSQLite: {
            // SQLite converts by type affinity; dates stay text.
            const char* affinity = "TEXT";
            if (has("BIT") || has("BOOL") || has("INT") || has("COUNTER")) affinity = "INTEGER";
            else if (has("DATE") || has("TIME") || has("CHAR") || has("CLOB") || has("TEXT") || has("STRING") || has("GUID")) affinity = "TEXT";
            else if (has("REAL") || has("FLOA") || has("DOUB") || has("NUMERIC") || has("DECIMAL") || has("MONEY") || has("CURRENCY")) affinity = "REAL";
            else if (has("BLOB") || has("BINARY") || has("IMAGE")) affinity = "BLOB";
            return std::string("CAST(") + expr + " AS " + affinity + ")";
        }
        // SQL Server takes the type first, the reverse of the escape's order.
        case mkMSSQL: return "CONVERT(" + t + ", " + expr + ")";
        case mkMSAccess: {
            const char* fn = "CStr";
            if (has("BIT") || has("BOOL")) fn = "CBool";
            else if (has("SMALLINT") || has("TINYINT")) fn = "CInt";
            else if (has("INT") || has("COUNTER")) fn = "CLng";
            else if (has("REAL") || has("FLOA") || has("DOUB") || has("NUMERIC") || has("DECIMAL")) fn = "CDbl";
            else if (has("MONEY") || has("CURRENCY")) fn = "CCur";
            else if (has("DATE") || has("TIME")) fn = "CDate";
            return std::string(fn) + "(" + expr + ")";
        }
        default: return "CAST(" + expr + " AS " + t + ")";
        }
    }

    std::string FunctionEscape(std::string_view body)
    {
        body = TrimView(body);
        const size_t open = body.find('(');
        // A body that is not a call is expanded as a plain expression. An empty body leaves at the
        // first test, before back() could be called on it.
        if (open == std::string_view::npos || body.back() != ')') return Expand(body, false);
        const std::string name = UpperCaseText(TrimView(body.substr(0, open)));
        // Arguments are split before they are expanded, so a comma that expansion produces cannot
        // change their number.
        std::vector<std::string> args = SplitArgs(body.substr(open + 1, body.size() - open - 2));
        for (auto& a : args) a = Expand(a, false);
        auto join = [&](size_t from) {
            std::string s;
            for (size_t i = from; i < args.size(); ++i) {
                if (i > from) s += ", ";
                s += args[i];
            }
            return s;
        };
        if (name == "SUBSTRING") {
            const char* fn = "SUBSTRING";
            if (kind_ == mkSQLite || kind_ == mkOracle || kind_ == mkPostgreSQL) fn = "SUBSTR";
            else if (kind_ == mkMSAccess) fn = "MID";
            return std::string(fn) + "(" + join(0) + ")";
        }
        if (name == "CONVERT") {
            if (args.size() != 2) throw EFDException("{fn CONVERT} takes an expression and a type");
            return ConvertFn(args[0], args[1]);
        }
        if (name == "ROUND") return "ROUND(" + join(0) + ")";
        // The name keeps the case it was written in; the upper-cased copy serves only for
        // comparison.
        return std::string(TrimView(body.substr(0, open))) + "(" + join(0) + ")";
    }

    // Receives the contents without the braces. An empty string removes the escape from the text,
    // while nullopt tells Expand to keep it as written.
    std::optional<std::string> Escape(std::string_view content)
    {
        size_t i = 0;
        while (i < content.size() && std::isspace(static_cast<unsigned char>(content[i]))) ++i;
        size_t j = i;
        while (j < content.size() && std::isalpha(static_cast<unsigned char>(content[j]))) ++j;
        const std::string word = UpperCaseText(content.substr(i, j - i));
        // Braces with other contents, such as {"a":1}, have no keyword followed by white space and
        // are left alone.
        if (j < content.size() && !std::isspace(static_cast<unsigned char>(content[j])) && word != "FN") return std::nullopt;
        std::string_view rest = content.substr(j);
        // Only the one separating white space character goes; further spaces belong to the text of
        // an unquoted {s}.
        if (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
        if (word == "ID") return QuoteSQLIdentifier(Unquote(rest), kind_);
        if (word == "L") {
            const std::string v = UpperCaseText(TrimView(rest));
            if (v == "TRUE" || v == "1") return BoolLiteral(true);
            if (v == "FALSE" || v == "0") return BoolLiteral(false);
            throw EFDException("Invalid Boolean escape {l " + std::string(rest) + "}");
        }
        if (word == "S") {
            const std::string text = LiteralArgument(rest);
            // The value and its quoted form are both passed, and Literal picks binding or text.
            return Literal(TVariant(text), QuoteSQLString(text));
        }
        if (word == "E") return Expand(rest, false);
        if (word == "D") return DateLiteral(rest, true, false, "d");
        if (word == "T") return DateLiteral(rest, false, true, "t");
        if (word == "DT" || word == "TS") return DateLiteral(rest, true, true, "dt");
        if (word == "FN") return FunctionEscape(rest);
        if (word == "LIMIT") {
            std::vector<std::string> args = SplitArgs(rest);
            // With two arguments the first is the number of rows to skip: {limit 10,5} skips 10
            // and returns 5.
            std::string rows = args.back(), skip = args.size() > 1 ? args.front() : std::string();
            switch (kind_) {
            case mkMSSQL:
                // SQL Server accepts this clause only after ORDER BY, so the escape must stand
                // behind one.
                if (!skip.empty()) return "OFFSET " + skip + " ROWS FETCH NEXT " + rows + " ROWS ONLY";
                // Nothing is written here; Run puts the count after SELECT.
                topCount_ = rows;
                return std::string();
            case mkMSAccess:
                if (!skip.empty()) throw EFDException("MS Access cannot skip rows ({limit " + std::string(rest) + "})");
                topCount_ = rows;
                return std::string();
            default:
                return "LIMIT " + rows + (skip.empty() ? std::string() : " OFFSET " + skip);
            }
        }
        return std::nullopt;
    }

    TFDRDBMSKind kind_;
    bool execute_;
    // A reference, not a copy: the caller's list must outlive the Expander and keep its size
    // during Run, as literal numbers start after it.
    const std::vector<std::string>& params_;
    bool inlineLiterals_ = true;
    std::optional<std::string> topCount_;
};

}  // namespace

std::string QuoteSQLIdentifier(std::string_view name, TFDRDBMSKind kind)
{
    // Checked for every kind before any quoting, since a NUL could cut the name short where text
    // is handled as a C string.
    if (name.find('\0') != std::string_view::npos)
        throw EFDException("A table or column name may not hold a NUL character");
    // Access has no escape for a bracket inside a bracketed name.
    if (kind == mkMSAccess && name.find_first_of("[]") != std::string_view::npos)
        throw EFDException("\"" + std::string(name) + "\" cannot be used as a name in an MS Access database: it holds a bracket");
    std::string out;
    switch (kind) {
    case mkMSSQL: case mkMSAccess:
        out = "[";
        for (char c : name) {
            out += c;
            // Doubling keeps a bracket in the name from closing it. Access names with brackets
            // were refused above, so this takes effect on SQL Server.
            if (c == ']') out += ']';
        }
        return out + "]";
    case mkMySQL:
        out = "`";
        for (char c : name) {
            out += c;
            if (c == '`') out += '`';
        }
        return out + "`";
    default:
        out = "\"";
        for (char c : name) {
            out += c;
            if (c == '"') out += '"';
        }
        return out + "\"";
    }
}

std::string Id_Macro(std::string_view name)
{
    bool plain = true;
    for (const char c : name) {
        // Covers NUL, line breaks and tabs, before any text is built.
        if (static_cast<unsigned char>(c) < 0x20)
            DatabaseError("\"" + std::string(name) + "\" is not a valid table or column name.");
        plain = plain && IsIdentChar(c);
    }
    if (name.empty()) DatabaseError("\"\" is not a valid table or column name.");
    std::string out = "{id ";
    if (!plain) out += '"';
    for (const char c : name) {
        out += c;
        // Doubled so that expansion restores the name: a"b becomes {id "a""b"}, MatchBrace finds
        // the end behind the quotes, and Unquote gives a"b again.
        if (!plain && c == '"') out += '"';
    }
    if (!plain) out += '"';
    return out + "}";
}

// Leaves parameters and other escapes as they are, so the result can still go through the full
// expansion.
std::string ExpandSQLIdentifiers(std::string_view s, TFDRDBMSKind kind)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        size_t end = std::string_view::npos;
        if (IsQuoteChar(c)) end = SkipQuoted(s, i);
        else if (const size_t e = SkipComment(s, i); e != std::string_view::npos) end = e;
        else if (c == '{') {
            const size_t close = MatchBrace(s, i);
            if (close == std::string_view::npos)
                throw EFDException("Unterminated escape in SQL: " + std::string(s.substr(i, 40)));
            size_t after = 0;
            // The same form that Escape accepts: the keyword, then white space. {id} with nothing
            // after it is copied unchanged.
            if (EscapeWord(s, i, after) == "ID" && after < close && std::isspace(static_cast<unsigned char>(s[after]))) {
                out += QuoteSQLIdentifier(Unquote(s.substr(after + 1, close - after - 1)), kind);
                i = close + 1;
                continue;
            }
            // Any other escape is copied through its matching brace.
            end = close + 1;
        }
        if (end != std::string_view::npos) {
            out.append(s.substr(i, end - i));
            i = end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// O'Neil becomes 'O''Neil'.
std::string QuoteSQLString(std::string_view text)
{
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

// Must skip the same stretches of text as Expander::Expand, which looks up each parameter in this
// list.
std::vector<std::string> SQLParamNames(std::string_view s)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            i = SkipQuoted(s, i);
            continue;
        }
        if (const size_t e = SkipComment(s, i); e != std::string_view::npos) {
            i = e;
            continue;
        }
        if (c == '{') {
            // Parameters may stand inside escapes ({fn ROUND(:v, 2)}), but not in {s ...}.
            const size_t close = MatchBrace(s, i);
            // Stops with the names found so far and raises nothing; for execution, Expand then
            // meets the same escape and raises the error.
            if (close == std::string_view::npos) break;
            std::string_view inner = TrimView(s.substr(i + 1, close - i - 1));
            size_t w = 0;
            while (w < inner.size() && std::isalpha(static_cast<unsigned char>(inner[w]))) ++w;
            const std::string word = UpperCaseText(inner.substr(0, w));
            // A colon in these arguments is part of the text or name, as in {t 10:30:00} or {s
            // :x}.
            const bool literal = word == "S" || word == "D" || word == "T" || word == "DT" || word == "TS" || word == "ID";
            if (!literal) {
                // The inner call removes repeats only within its own escape, so its names are
                // checked again against those found outside.
                for (const auto& n : SQLParamNames(inner)) {
                    bool seen = false;
                    for (const auto& x : names) seen = seen || SameTextNoCase(x, n);
                    if (!seen) names.push_back(n);
                }
            }
            i = close + 1;
            continue;
        }
        if (c == ':' && i + 1 < s.size()) {
            if (s[i + 1] == ':' || s[i + 1] == '=') {
                i += 2;
                continue;
            }
            if (IsParamStart(s[i + 1])) {
                size_t j = i + 1;
                while (j < s.size() && IsIdentChar(s[j])) ++j;
                const std::string name(s.substr(i + 1, j - i - 1));
                bool seen = false;
                for (const auto& x : names) seen = seen || SameTextNoCase(x, name);
                // The spelling of the first appearance is the one kept.
                if (!seen) names.push_back(name);
                i = j;
                continue;
            }
        }
        ++i;
    }
    return names;
}

TFDPreprocessedSQL PreprocessSQLForExecution(std::string_view sql, TFDRDBMSKind kind)
{
    TFDPreprocessedSQL r;
    // Has to come first: the Expander reads this list to number parameters and to place literals
    // after them. "a = :x AND b = {s hi}" gives "a = ?1 AND b = ?2", with x in ParamNames and hi
    // in Literals.
    r.ParamNames = SQLParamNames(sql);
    Expander e(kind, true, r.ParamNames);
    r.Text = e.Run(sql);
    r.Literals = std::move(e.literals);
    return r;
}

std::string ExpandSQLMacros(std::string_view sql, TFDRDBMSKind kind)
{
    // A named variable because the Expander keeps a reference; a temporary would be gone before
    // Run.
    const std::vector<std::string> none;
    Expander e(kind, false, none);
    return e.Run(sql);
}

namespace {

// The first words of a statement, upper-cased, skipping comments.
std::vector<std::string> LeadingWords(std::string_view s, size_t count)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < s.size() && words.size() < count) {
        if (std::isspace(static_cast<unsigned char>(s[i]))) { ++i; continue; }
        if (const size_t e = SkipComment(s, i); e != std::string_view::npos) { i = e; continue; }
        // Stops at the first character that is neither white space, comment nor word, so fewer
        // words than asked for may come back, even none.
        if (!IsIdentChar(s[i])) break;
        size_t j = i;
        while (j < s.size() && IsIdentChar(s[j])) ++j;
        words.push_back(UpperCaseText(s.substr(i, j - i)));
        i = j;
    }
    return words;
}

bool IsTriggerStart(std::string_view s)
{
    // Four words reach as far as CREATE OR REPLACE TRIGGER; shorter forms such as CREATE TEMP
    // TRIGGER fit too.
    const auto w = LeadingWords(s, 4);
    if (w.empty() || w[0] != "CREATE") return false;
    for (size_t i = 1; i < w.size(); ++i)
        if (w[i] == "TRIGGER") return true;
    return false;
}

// Whether the text (a trigger body so far) ends with the keyword END, outside quotes.
bool EndsWithEnd(std::string_view s)
{
    size_t e = s.size();
    while (e > 0 && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    if (e < 3) return false;
    if (UpperCaseText(s.substr(e - 3, 3)) != "END") return false;
    // The character before must not belong to a name, so a body ending in WEEKEND does not count.
    return e == 3 || !IsIdentChar(s[e - 4]);
}

// True for empty text as well.
bool OnlyComments(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        if (std::isspace(static_cast<unsigned char>(s[i]))) { ++i; continue; }
        if (const size_t e = SkipComment(s, i); e != std::string_view::npos) { i = e; continue; }
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> SplitSQLStatements(std::string_view script, TFDRDBMSKind)
{
    std::vector<std::string> out;
    size_t start = 0;
    // Reads start as it is at the time of the call, so start may move only after the piece has
    // been taken.
    auto emit = [&](size_t end) {
        std::string_view piece = TrimView(script.substr(start, end - start));
        if (!piece.empty() && !OnlyComments(piece)) out.emplace_back(piece);
    };
    for (size_t i = 0; i < script.size();) {
        const char c = script[i];
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            i = SkipQuoted(script, i);
            continue;
        }
        if (const size_t e = SkipComment(script, i); e != std::string_view::npos) {
            i = e;
            continue;
        }
        if (c == '{') {
            const size_t close = MatchBrace(script, i);
            // An unclosed escape takes the rest of the script into one statement, so semicolons
            // behind it do not split.
            i = close == std::string_view::npos ? script.size() : close + 1;
            continue;
        }
        if (c == ';') {
            const std::string_view sofar = script.substr(start, i - start);
            // The semicolons between the statements of a trigger body do not end it. In "CREATE
            // TRIGGER t ... BEGIN DELETE FROM a; END;" the text before the first one ends in "a",
            // so the scan goes on; before the second it ends in END, and the whole is emitted.
            if (IsTriggerStart(sofar) && !EndsWithEnd(sofar)) {
                ++i;
                continue;
            }
            emit(i);
            start = i + 1;
        }
        ++i;
    }
    // The last statement needs no semicolon.
    emit(script.size());
    return out;
}

// Returns the first problem met, reading from the left.
std::string CheckSQLStatement(std::string_view s)
{
    int parens = 0;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const size_t end = QuotedEnd(s, i);
            if (end == std::string_view::npos) return std::string("unclosed ") + (c == '\'' ? "text literal" : "quoted name");
            i = end;
            continue;
        }
        // Must precede SkipComment, which treats an unclosed comment as running to the end and
        // would hide the problem.
        if (s.compare(i, 2, "/*") == 0 && s.find("*/", i + 2) == std::string_view::npos) return "unclosed comment";
        if (const size_t e = SkipComment(s, i); e != std::string_view::npos) {
            i = e;
            continue;
        }
        if (c == '{') {
            const size_t close = MatchBrace(s, i);
            if (close == std::string_view::npos) return "unclosed escape '{'";
            i = close + 1;
            continue;
        }
        // Matched braces were jumped over as whole escapes, so a closing one seen here has no
        // partner.
        if (c == '}') return "'}' without '{'";
        if (c == '(') ++parens;
        // Tested at each closing parenthesis, so ")(" is reported although the counts are equal.
        // Parentheses inside escapes are not counted.
        if (c == ')' && --parens < 0) return "')' without '('";
        ++i;
    }
    if (parens > 0) return "unclosed parenthesis";
    return std::string();
}
