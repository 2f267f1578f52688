#pragma once
// The settings store: typed read-or-create access to options by (section, key). Section "SYS"
// (exactly, case-sensitive) lives in the application settings file (DNA->Global_INI); every
// other section in the open project's settings file (Project->Ini()). Keys and sections are
// looked up without regard to case.
//
// A missing key is filled in first (a built-in default for the project file, else
// "SystemDefaults.ini" / "ProjectDefaults.ini" of the tables folder, else the caller's default)
// and stored; a blank value, or the store's own built-in text, reads as the caller's default. A
// value present but not of the reader's type (an integer, Boolean, float or colour read of "abc")
// is an error naming the section and the key: while a command runs (TStrict_Option_Reads) the
// reader raises EOption_Value_Error, elsewhere it logs the error line once and answers the
// default. The text stays in the file. With the target file not open a read returns the default
// and a write stores nothing.
//
// Every writer takes the caller's command-script list first (may be null) and records the
// stored value there as one script line: upper-case section, blank, upper-case key, blank,
// value; a later write of the same (section, key) replaces its line in place.
//
// Text forms: Booleans "1"/"0" (any integer other than 0 reads true); integers decimal ("$" and
// "0x" hexadecimal accepted on reading, and a float of whole value such as "1.0"); floats invariant with '.', 15 significant digits,
// exponent for very small or large values ("1E27"); dates the fixed en-US form (month/day/year);
// compound values "/"-separated (fonts "Arial/3.0/Black/90", patterns "1/3.00/16777215/0/1",
// symbols "14/0"). Main thread only.

#include "core/Conversions.h"
#include "core/TypeDefs.h"
#include "core/VnUnits.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

using TScript_List = std::vector<std::string>;

// ---- values that do not read as their type ----
// Raised by the typed readers inside a TStrict_Option_Reads scope; the message names the
// section, the key and the stored text ("GRIDMAP DATA_SOURCE is \"abc\", which is not a whole
// number.").
VN_DECLARE_EXCEPTION(EOption_Value_Error, Exception)
// While one lives (the executor opens one around a command), a typed read of a malformed value
// raises instead of logging and answering the default; not inside an event loop that started
// after it (a modal window of the command), whose handlers log. Scopes nest.
class TStrict_Option_Reads {
public:
    TStrict_Option_Reads();
    ~TStrict_Option_Reads();
    TStrict_Option_Reads(const TStrict_Option_Reads&) = delete;
    TStrict_Option_Reads& operator=(const TStrict_Option_Reads&) = delete;
};

// ---- read-or-create accessors ----
std::string Read_Opt_String(const std::string& Section, const std::string& Key, const std::string& Default);
bool Read_Opt_Bool(const std::string& Section, const std::string& Key, bool Default);
int Read_Opt_Int(const std::string& Section, const std::string& Key, int Default);
double Read_Opt_Float(const std::string& Section, const std::string& Key, double Default);
TColor Read_Opt_Color(const std::string& Section, const std::string& Key, TColor Default);
// A default of 0 means today's date.
TDateTime Read_Opt_Date(const std::string& Section, const std::string& Key, TDateTime Default);
// Quotes removed; outside "SYS" a bare name gets the project folder in front.
std::string Read_Opt_Filename(const std::string& Section, const std::string& Key, const std::string& Default);
Font2d Read_Opt_Font2d(const std::string& Section, const std::string& Key);
Font3d Read_Opt_Font3d(const std::string& Section, const std::string& Key);
LType Read_Opt_LType(const std::string& Section, const std::string& Key);
Pattern_Rec Read_Opt_Pattern(const std::string& Section, const std::string& Key);
Symbol_Rec Read_Opt_Symbol(const std::string& Section, const std::string& Key);
// A unit stored as its caption (default empty); Units_Undefined for an unknown caption.
TVN_Units Read_Opt_Units(const std::string& Section, const std::string& Key);
std::string Read_Current_Borehole_Name(const std::string& Default);

// ---- writers ----
void Write_Opt_String(TScript_List* List, const std::string& Section, const std::string& Key, const std::string& Value);
void Write_Opt_Bool(TScript_List* List, const std::string& Section, const std::string& Key, bool Value);
void Write_Opt_Int(TScript_List* List, const std::string& Section, const std::string& Key, int Value);
void Write_Opt_Double(TScript_List* List, const std::string& Section, const std::string& Key, double Value);
void Write_Opt_Real(TScript_List* List, const std::string& Section, const std::string& Key, double Value);
// The value is widened first: 0.1f is stored as 0.100000001490116.
void Write_Opt_Single(TScript_List* List, const std::string& Section, const std::string& Key, float Value);
void Write_Opt_DateTime(TScript_List* List, const std::string& Section, const std::string& Key, TDateTime Value);
void Write_Opt_LType(TScript_List* List, const std::string& Section, const std::string& Key, const LType& Value);
void Write_Opt_Pattern(TScript_List* List, const std::string& Section, const std::string& Key, const Pattern_Rec& Value);
void Write_Opt_Symbol(TScript_List* List, const std::string& Section, const std::string& Key, const Symbol_Rec& Value);
// Outside "SYS" a file in the project folder is stored as its bare name.
void Write_Opt_Filename(TScript_List* List, const std::string& Section, const std::string& Key, const std::string& Value);
void Write_Current_Borehole_Name(TScript_List* List, const std::string& Name);

// The kinds Write_Opt_Variant stores: integers as decimal, doubles as invariant text, dates
// "MM/DD/YY", strings as they are. An empty value or a Boolean is reported as an unrecognized
// kind ("Error: Unrecognized variant type (...)") and stored as empty text.
struct TVariant_Date {
    TDateTime Value;
};
using TOpt_Variant = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, TVariant_Date, std::string>;
void Write_Opt_Variant(TScript_List* List, const std::string& Section, const std::string& Key, const TOpt_Variant& Value);

// ---- sections ----
// The section's key=value lines; routed like the accessors; nothing recorded.
void Read_Opt_Section(const std::string& Section, std::vector<std::string>& List);
void Erase_Opt_Section(const std::string& Section);

// ---- readers over a key=value list (absent key or empty value: the default) ----
std::string List_Opt_String(const std::string& Key, const std::vector<std::string>& List, const std::string& Default);
int List_Opt_Int(const std::string& Key, const std::vector<std::string>& List, int Default);
bool List_Opt_Bool(const std::string& Key, const std::vector<std::string>& List, bool Default);
double List_Opt_Float(const std::string& Key, const std::vector<std::string>& List, double Default);
Font3d List_Opt_Font3d(const std::string& Key, const std::vector<std::string>& List);
LType List_Opt_LType(const std::string& Key, const std::vector<std::string>& List);

// ---- script lines ----
std::string Script_Line_Text(const std::string& Section, const std::string& Key, const std::string& Value);
void Record_Script_Line(TScript_List* List, const std::string& Section, const std::string& Key, const std::string& Value);
// Applies a command script's lines to the settings (recorded into List) and returns the
// command name of its "EXECUTE:" line in Command_Name (empty when the file is missing or
// unreadable). Keyword lines ("EXECUTE:", "END:" ...) are not settings; a line may not change
// the stored database password (CONNPARAMS password keys): such lines are skipped with a
// warning to the logger.
void Load_Script_Settings(TScript_List* List, const std::string& File_Name, std::string& Command_Name);
// Applies one option line ("SECTION KEY value", blanks collapsed) to the settings, recorded into
// List; the road of every script and playlist line. A line that would set the database password
// (a CONNPARAMS password key, or CONNPARAMS ODBCADVANCED pairs with PWD= or PASSWORD=) is refused
// with a warning to the logger that never holds the value. True when the value was stored.
bool Apply_Script_Line(TScript_List* List, const std::string& Line);

// ---- write watches ----
// Told of every (section, key) that the store writes or fills in with a default, in either
// settings file; the options window's Cancel undoes only what happened while it was open.
using TSetting_Write_Watch = std::function<void(const std::string& Section, const std::string& Key)>;
int Watch_Setting_Writes(TSetting_Write_Watch Watch);
void Unwatch_Setting_Writes(int Id);

// ---- defaults ----
// True when the key is still missing after seeding Ini from the defaults file.
bool Seed_Opt_From_Defaults(TMemIniFile& Ini, const std::string& Section, const std::string& Key);
// Writes a built-in default of the project settings into the project file when it is missing.
void Apply_Builtin_Default(const std::string& Section, const std::string& Key);

// ---- text forms of compound values ----
Font2d Parse_Font2d(const std::string& Text);
Font3d Parse_Font3d(const std::string& Text);
Pattern_Rec Parse_Pattern_Rec(const std::string& Text);
Symbol_Rec Parse_Symbol_Rec(const std::string& Text);
// The invariant float text of the settings files.
std::string Settings_Float_Text(double Value);
// Integer text of the settings files: optional sign and decimal digits, or "$" / "0x" and
// hexadecimal digits (32 bits); surrounding blanks allowed.
bool Try_Settings_Int(const std::string& Text, int& Value);

// ---- file names ----
// Prefix "_" stands for the current user prefix.
std::string Project_Ini_Filename(const std::string& Folder, const std::string& Prefix);
std::string Project_Grid_Filename(const std::string& Name, const std::string& Suffix);
std::string Strip_Project_Folder(const std::string& File_Name);
std::string Add_Project_Folder(const std::string& File_Name);
// Applies a changed SYS USER_PREFIX: writes and closes the project settings file and opens the
// prefixed one (a copy of the old one when it does not exist yet).
void Switch_User_Prefix();

// ---- utilities ----
void Begin_Busy();
void End_Busy();
bool In_Int_Array(int Value, const std::vector<int>& Values);
bool Not_In_Int_Array(int Value, const std::vector<int>& Values);
