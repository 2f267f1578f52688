// The account ledger (480) on small account and transaction files in the project folder: the
// postings as one table (transfers, expenses, journal settings, carried and reset balances,
// repeated and year-end dates), and a missing file failing the run with its name.

#include "compilers/utility/Moolah.h"
#include "compilers/utility/Utility_Commands.h"

#include "commands/dmCommand.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

struct TRow {
    std::string date, other, amount;
};

class Moolah : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        Open_Executor(Utility_Commands::Register_Commands);
        // Assets and Expenses are parents; Savings carries its balance on.
        Sheet("Accounts", {{"Assets", "N", "N"},
                           {"_Checking", "N", "Y"},
                           {"_Savings", "Y", "Y"},
                           {"_Investments", "Y", "Y"},
                           {"_Cash", "N", "Y"},
                           {"Liabilities", "N", "N"},
                           {"_VISA", "N", "Y"},
                           {"_VISA2", "N", "Y"},
                           {"Expenses", "N", "N"},
                           {"_Bank Fees", "N", "Y"},
                           {"Journal", "N", "Y"},
                           {"Undefined", "N", "Y"}});
        for (const char* f : {"Journal", "Checking", "Savings", "VISA", "VISA2", "Investments", "Cash"}) Sheet(f, {});
    }
    void TearDown() override
    {
        Set_User_Format(saved_format);
        Compiler_Test_Env::TearDown();
    }
    void Sheet(const std::string& name, const std::vector<std::vector<std::string>>& rows)
    {
        TSuperGrid s(Generic_Personality);
        s.SetRowCount(static_cast<int>(rows.size()) + 2);
        for (int c = 2; c <= 4; ++c) s.Define_Column(c, "C" + std::to_string(c), ctTEXT, Units_Undefined, 20, taLeftJustify);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                s.Add(2 + static_cast<int>(c), s.FixedRows() + static_cast<int>(r), rows[r][c]);
        ASSERT_TRUE(s.XML_Save(project_folder + name + ".VnDat", false));
    }
    static std::string Day(int y, int m, int d) { return Date_To_Text(Encode_Date(y, m, d), User_Format); }
    // The year's balance of the account as the ledger shows it.
    static std::string Balance(const TSuperGrid& l, const std::string& account, int year)
    {
        for (int r = 0; r < l.RowCount(); ++r) {
            std::string c = l.Cells(2, r);
            while (c.rfind("...", 0) == 0) c.erase(0, 3);
            if (c == account) return l.Cells(year - 2011, r);
        }
        return "<no " + account + ">";
    }
    TFormatSettings saved_format;
};

}  // namespace

TEST_F(Moolah, PostingsGiveTheYearlyBalances)
{
    struct TCase {
        const char* name;
        std::map<std::string, std::vector<std::vector<std::string>>> files;
        std::vector<std::tuple<std::string, int, double>> expected;
    };
    const TCase cases[] = {
        {"a transfer from Checking to Savings",
         {{"Checking", {{Day(2014, 3, 1), "Savings", "-100"}}}},
         {{"Checking", 2014, -100}, {"Savings", 2014, 100}, {"Assets", 2014, 0}}},
        {"a Checking expense",
         {{"Checking", {{Day(2014, 3, 1), "Bank Fees", "-50"}}}},
         {{"Bank Fees", 2014, -50}, {"Expenses", 2014, -50}, {"Checking", 2014, -50}}},
        {"a journal setting replaces the balance and moves the ancestors by the change",
         {{"Checking", {{Day(2014, 3, 1), "Savings", "-400"}}}, {"Journal", {{Day(2015, 1, 2), "Savings", "1000"}}}},
         {{"Savings", 2014, 400}, {"Assets", 2014, 0}, {"Savings", 2015, 1000}, {"Assets", 2015, 600}}},
        {"a cumulative account carries on, the others show the year's postings",
         {{"Checking", {{Day(2014, 6, 1), "Savings", "-100"}, {Day(2015, 6, 1), "Savings", "-100"}}}},
         {{"Savings", 2015, 200}, {"Checking", 2015, -100}, {"Savings", 2025, 200}, {"Checking", 2016, 0}}},
        {"an empty date repeats the one above; 31 December is still that year",
         {{"Checking", {{Day(2014, 12, 31), "Bank Fees", "-10"}, {"", "Bank Fees", "-5"}, {Day(2015, 1, 1), "IGNORE", "-7"},
                        {"", "Bank Fees", "-1"}, {"not a date", "Bank Fees", "-2"}}}},
         {{"Bank Fees", 2014, -15}, {"Bank Fees", 2015, -1}, {"Checking", 2014, -15}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* f : {"Journal", "Checking", "Savings", "VISA", "VISA2", "Investments", "Cash"}) {
            const auto it = c.files.find(f);
            Sheet(f, it == c.files.end() ? std::vector<std::vector<std::string>>{} : it->second);
        }
        TSuperGrid ledger(Generic_Personality);
        TMoolah_Compiler compiler(nullptr);
        compiler.Ledger = &ledger;
        ASSERT_TRUE(compiler.Process()) << ::testing::PrintToString(log.Lines);
        for (const auto& [account, year, value] : c.expected)
            EXPECT_EQ(Balance(ledger, account, year), Float_To_Number_Text(value, 2, User_Format)) << account << " " << year;
    }
}

TEST_F(Moolah, ParentPostingsAndUnknownAccountsAreReported)
{
    Sheet("Checking", {{Day(2014, 1, 5), "Assets", "-3"}, {Day(2014, 1, 6), "Nowhere", "-4"}});
    TSuperGrid ledger(Generic_Personality);
    TMoolah_Compiler compiler(nullptr);
    compiler.Ledger = &ledger;
    ASSERT_TRUE(compiler.Process());
    EXPECT_TRUE(log.Has("Error: Cannot write to this \"parent\" account: Assets - Row#")) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("Error: Undefined Account: Nowhere ---> See Line #"));
    EXPECT_EQ(Balance(ledger, "Undefined", 2014), Float_To_Number_Text(-4, 2, User_Format)) << "posted to Undefined";
    EXPECT_EQ(Balance(ledger, "Account", 2014), "2014");
}

TEST_F(Moolah, AMissingFileFailsTheRunWithItsName)
{
    fs::remove(project_folder + "VISA2.VnDat");
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_String(nullptr, Command_Name_Of(480, true), "OUTPUT_CSV_FILE", project_folder + "m.csv");
    EXPECT_FALSE(Run(480));
    EXPECT_TRUE(log.Has("Error: The account file " + project_folder + "VISA2.VnDat was not found."))
        << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(fs::exists(project_folder + "m.csv"));
}
