// The shipped catalogue script against the script names of Command_Names.txt: every command
// number carries a current script name (or a formed name the script records), real titles and
// abstracts, and every name that older scripts resolve to is found by its number.

#include "commands/dmCommand.h"
#include "converters/Command_Names.h"
#include "platform/FDConnection.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace {

std::string Upper(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return std::string();
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool Ends_With(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The table as the converter of older scripts reads it.
TCommand_Name_Table Read_Name_Table()
{
    TCommand_Name_Table t;
    EXPECT_NO_THROW(t = Read_Command_Name_Table(std::string(VN_TABLES_DIR) + "/Command_Names.txt"));
    return t;
}

struct Row {
    int number = 0;
    std::string name, short_title, long_title, description;
};

class Catalogue_Names : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        table_ = new TCommand_Name_Table(Read_Name_Table());
        // Names the script forms itself, recorded as "Formed name NAME" in its comment lines.
        formed_ = new std::set<std::string>;
        std::ifstream in(std::string(VN_TABLES_DIR) + "/CommandDDL.txt");
        const std::regex formed("^--.*Formed name ([A-Z0-9_]+_CMD)");
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, formed)) formed_->insert(m[1]);
    }
    static void TearDownTestSuite()
    {
        delete table_;
        delete formed_;
    }
    void SetUp() override
    {
        Set_Command_Script_Program_Folder(tmp.file("no-program-folder"));
        std::filesystem::copy_file(std::string(VN_TABLES_DIR) + "/CommandDDL.txt", tmp.file("CommandDDL.txt"));
        Open_Command_Catalogue(nullptr, tmp.dir());
        std::unique_ptr<TDataSet> ds;
        dmCommand->CmdConn.ExecSQL(
            "SELECT OrdValue, Name, Short_Title, Long_Title, Description FROM CommandName ORDER BY OrdValue", ds);
        for (ds->First(); !ds->Eof(); ds->Next()) {
            Row r;
            r.number = ds->FieldByName("OrdValue").AsInteger();
            r.name = ds->FieldByName("Name").AsString();
            r.short_title = ds->FieldByName("Short_Title").AsString();
            r.long_title = ds->FieldByName("Long_Title").AsString();
            r.description = ds->FieldByName("Description").AsString();
            rows.push_back(r);
        }
    }
    void TearDown() override
    {
        Close_Command_Catalogue();
        Set_Command_Script_Program_Folder(std::string());
    }
    std::set<std::string> Current() const
    {
        std::set<std::string> s;
        for (const std::string& n : table_->Current) s.insert(Upper(n));
        return s;
    }

    static TCommand_Name_Table* table_;
    static std::set<std::string>* formed_;
    TempFolder tmp;
    std::vector<Row> rows;
};

TCommand_Name_Table* Catalogue_Names::table_ = nullptr;
std::set<std::string>* Catalogue_Names::formed_ = nullptr;

TEST_F(Catalogue_Names, TableHoldsThePlaceholderTheGroupsTheCommandsAndTheRenames)
{
    const std::set<std::string> current = Current();
    EXPECT_EQ(current.size(), table_->Current.size()) << "a name is listed twice";
    EXPECT_EQ(current.size(), 1008u);
    EXPECT_EQ(table_->Current.front(), "ZUNDEFINED_CMD");
    const auto groups = std::count_if(current.begin(), current.end(),
                                      [](const std::string& n) { return n.find("_GRP_CMD") != std::string::npos; });
    EXPECT_EQ(groups, 65);
    const std::regex shape("[A-Z0-9_]+_CMD");
    for (const std::string& n : table_->Current) EXPECT_TRUE(std::regex_match(n, shape)) << n;

    ASSERT_EQ(table_->Legacy.size(), 16u);
    for (const auto& [from, to] : table_->Legacy) {
        EXPECT_FALSE(Ends_With(Upper(from), "_CMD")) << from;  // a key with "_CMD" would never match
        EXPECT_TRUE(current.count(Upper(to))) << from << " -> " << to;
    }
}

TEST_F(Catalogue_Names, EveryNameIsACurrentNameOrARecordedFormedOne)
{
    const std::set<std::string> current = Current();
    ASSERT_FALSE(rows.empty());
    std::set<std::string> seen;
    std::set<std::string> formed_used;
    for (const Row& r : rows) {
        const std::string name = Upper(r.name);
        EXPECT_TRUE(seen.insert(name).second) << "name of two numbers: " << r.name;
        if (current.count(name)) continue;
        if (formed_->count(name)) {
            formed_used.insert(name);
            continue;
        }
        ADD_FAILURE() << r.number << " " << r.name << " is neither a current name nor a recorded formed name";
    }
    for (const std::string& f : *formed_) {
        EXPECT_FALSE(current.count(f)) << f << " is a current name, not a formed one";
        EXPECT_TRUE(formed_used.count(f)) << f << " is recorded but no number carries it";
        // A formed name is words of the settings-section kind, never a number added for uniqueness.
        EXPECT_FALSE(std::regex_search(f, std::regex("(^|_)[0-9]+_CMD$"))) << f;
    }
}

TEST_F(Catalogue_Names, OnlyNamesWithoutANumberAreMissing)
{
    std::set<std::string> missing = Current();
    for (const Row& r : rows) missing.erase(Upper(r.name));
    // No command number of the program stands for these: groups without a menu of their own,
    // spellings that older scripts are rewritten from, and tools the program does not offer.
    const std::set<std::string> without_number = {
        "APPLIST_CMD",          "COLORSCHEME2D_CMD",      "COLORSCHEME3D_CMD",      "FAULTS3DTODXF_CMD",
        "FAULTS3DTOSHAPE_CMD",  "IMAGELINKER_CMD",        "IMBREL_CMD",             "LICENSING_CMD",
        "SOLIDZB2DPOLYGONFILTER_CMD", "VN3DTOHTML_CMD",   "ZB2D2WMF1_CMD",          "DEVTOOLS_GRP_CMD",
        "EXPERIMENTAL_GRP_CMD", "IDATAPROSECT_GRP_CMD",   "PDATAPROSECT_GRP_CMD",   "PERSONAL_GRP_CMD",
        "STRATISOPCH_GRP_CMD",  "STRATPROSECT_GRP_CMD",   "TDATAPROSECT_GRP_CMD"};
    EXPECT_EQ(missing, without_number);
}

TEST_F(Catalogue_Names, NamesThatScriptsUseFindTheirNumbers)
{
    // Every row is found again by its own name, as a script line names it.
    for (const Row& r : rows) {
        std::string error;
        EXPECT_EQ(Command_Number_Of(r.name, error), r.number) << r.name << ": " << error;
    }
    // The names older scripts are renamed to, and those the program writes into scripts itself.
    const std::map<std::string, int> expected = {
        {"BHMAP_CMD", 93},          {"GRIDDISPLAY_CMD", 286},   {"GRIDHISTOGRAM_CMD", 294}, {"GRIDKGRAM_CMD", 297},
        {"GRIDMATH_CMD", 978},      {"GRID2BOOLEAN_CMD", 256},  {"MONTAGE3D_CMD", 911},     {"STRIPLOG2D_CMD", 769},
        {"ZB2D2RASTER_CMD", 570},   {"STRATSECTION_CMD", 761},  {"TXT2BM_CMD", 810},        {"TXT2TY_CMD", 813},
        {"SUBSITE_CMD", 933},       {"SQLSTATEMENT_CMD", 740},  {"DOCUMENTBUILDER_CMD", 968}, {"SOLIDPOLYCLIP_CMD", 714},
        {"TYSPATIALFILTER_CMD", 1093}, {"TYPOLYFILTER_CMD", 646}, {"STOP_CMD", 747},       {"LOADDIMENSIONS_CMD", 932},
        {"SETUNITS_CMD", 12},       {"SETDIMENSIONS_CMD", 931}, {"COMMENT_CMD", 158},       {"PAUSE_CMD", 497},
        {"TERMINATE_CMD", 797},     {"NEWDATA_CMD", 488},       {"SAVEDATA_CMD", 659},      {"LOADDATASHEET_CMD", 456},
    };
    for (const auto& [name, number] : expected) {
        std::string error;
        EXPECT_EQ(Command_Number_Of(name, error), number) << name << ": " << error;
    }
    for (const auto& [from, to] : table_->Legacy) {
        std::string error;
        EXPECT_GT(Command_Number_Of(to, error), 0) << from << " -> " << to << ": " << error;
    }
}

// A title word that is a program identifier: an underscore, "T" before a capital and a small
// letter (TGrid), or "T" before a consonant that starts no English word (Tdmf, Tprog, Tvn).
bool Looks_Like_A_Class_Name(const std::string& text)
{
    static const std::regex id("(^|[^A-Za-z])(T[A-Z][a-z]|T[bcdfgjklmnpqstvxz][a-z]*([^a-z]|$))|_");
    return std::regex_search(text, id);
}

TEST_F(Catalogue_Names, TitlesAndAbstractsAreTheCommandsOwn)
{
    const std::regex placeholder("^(Command [0-9]+|COMMAND_[0-9]+_CMD)$");
    for (const Row& r : rows) {
        const std::string who = std::to_string(r.number) + " " + r.name;
        for (const std::string& t : {r.short_title, r.long_title}) {
            EXPECT_FALSE(Trim(t).empty()) << who;
            EXPECT_FALSE(std::regex_match(t, placeholder)) << who << ": " << t;
            EXPECT_FALSE(Looks_Like_A_Class_Name(t)) << who << ": " << t;
            EXPECT_EQ(t.find(std::to_string(r.number)), std::string::npos) << who << ": " << t;
        }
        EXPECT_FALSE(std::regex_search(r.name, std::regex("_[0-9]+_CMD$"))) << who;
        if (r.description.empty()) continue;  // no abstract known
        EXPECT_NE(r.description.rfind("Location:", 0), 0u) << who << " has only a menu path";
        EXPECT_FALSE(Looks_Like_A_Class_Name(r.description)) << who << ": " << r.description;
        // The abstract is a whole sentence, before the location when there is one.
        const std::string abstract = r.description.substr(0, r.description.find(" Location: "));
        EXPECT_TRUE(Ends_With(abstract, ".")) << who << ": " << abstract;
    }
}

TEST_F(Catalogue_Names, GroupNamesHeadGroupsAndNoCommandTakesOne)
{
    for (const Row& r : rows) {
        const bool group_name = r.name.find("_GRP_CMD") != std::string::npos;
        EXPECT_EQ(Command_Is_Group(r.number), group_name) << r.number << " " << r.name;
    }
}

}  // namespace
