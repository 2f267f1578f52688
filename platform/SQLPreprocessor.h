#pragma once
// The SQL preprocessor: expands the escapes of statements for a kind of database and finds
// their parameters.
//   {id Name}        a quoted identifier ("Name" on SQLite, [Name] on SQL Server and Access);
//                    {id "a}b"} holds any name whole ("" inside stands for ")
//   {l True}         a Boolean literal (1/0; True/False on Access, TRUE/FALSE on PostgreSQL)
//   {s text}         a text literal; {s 'a}b'} holds any text whole ('' inside stands for ')
//   {e expr}         an expression, unchanged
//   {d yyyy-mm-dd}   a date, {t hh:nn:ss} a time, {dt yyyy-mm-dd hh:nn:ss} a date and time
//   {fn ROUND(x,n)}, {fn SUBSTRING(s,start,len)}, {fn CONVERT(expr,type)}  scalar functions;
//                    other {fn NAME(...)} pass through as NAME(...)
//   {limit n}        "LIMIT n" at the end on SQLite, "TOP n" after SELECT on SQL Server and Access
//   :Name            a parameter (not inside quotes or comments; "::" is not one)
// For execution the values of {s}, {d}, {t} and {dt} are bound like parameters, except in
// schema statements (CREATE, ALTER, DROP, PRAGMA), where they stay literals.

#include "platform/DbTypes.h"
#include "platform/DbVariant.h"

#include <string>
#include <string_view>
#include <vector>

struct TFDPreprocessedSQL {
    std::string Text;                       // SQL for the engine
    std::vector<std::string> ParamNames;    // distinct parameters in order of first appearance
    // For execution: Text refers to parameter i as ?(i+1) and to Literals[j] as
    // ?(ParamNames.size()+j+1).
    std::vector<TVariant> Literals;
};

// The statement for execution on the kind of database (parameters become numbered markers).
TFDPreprocessedSQL PreprocessSQLForExecution(std::string_view sql, TFDRDBMSKind kind);
// The statement as text for the kind of database (scripts written for an administrator);
// parameters stay ":Name".
std::string ExpandSQLMacros(std::string_view sql, TFDRDBMSKind kind);
// The distinct parameter names of a statement, in order of first appearance.
std::vector<std::string> SQLParamNames(std::string_view sql);
// The one quoting of names: the name between the kind's quote characters, a closing quote
// character inside doubled ("a""b" on SQLite, [a]]b] on SQL Server). Raises EFDException for a
// name that cannot be quoted: one holding NUL, or a bracket on Access.
std::string QuoteSQLIdentifier(std::string_view name, TFDRDBMSKind kind);
// The {id} escape of a name, for SQL written before the kind of database is known: a name of
// letters, digits and '_' as it is, any other quoted inside the escape ({id "a}b"}), so that no
// character of the name ends the escape or the statement. Raises EDatabaseError for an empty
// name or one holding control characters. Names are put into SQL text only through this or
// QuoteSQLIdentifier; values are bound.
std::string Id_Macro(std::string_view name);
// The statement with only its {id} escapes replaced by names quoted for the kind.
std::string ExpandSQLIdentifiers(std::string_view sql, TFDRDBMSKind kind);
// A quoted text literal ('' doubled).
std::string QuoteSQLString(std::string_view text);

// The statements of a script: split at ';' outside quotes, comments and escapes; a CREATE
// TRIGGER statement runs to its END. Statements are trimmed; empty ones and ones that hold only
// comments are dropped.
std::vector<std::string> SplitSQLStatements(std::string_view script, TFDRDBMSKind kind);

// Lexical problems of one statement (an unclosed quote, comment, escape or parenthesis); empty
// when there are none.
std::string CheckSQLStatement(std::string_view statement);
