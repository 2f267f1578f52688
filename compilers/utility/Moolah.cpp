#include "compilers/utility/Moolah.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

namespace {

constexpr int First_Year = 2014, Last_Year = 2025;
constexpr std::size_t Max_Lines = 301;

void Say(const std::string& Text) { Current_Logger->Add(Text); }

std::string Money(double v) { return Float_To_Number_Text(v, 2, User_Format); }

bool Same_Text(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Expense accounts that a Checking row should only ever lower.
const char* const Expense_Captions[] = {
    "Bank Fees",     "Service Charges", "Interest Paid",    "Auto Insurance",  "Home Insurance",
    "Health Insurance", "Life Insurance", "Auto Repairs",   "Home Repairs",    "Maintenance",
    "Electricity",   "Gas",             "Water",            "Sewer",           "Trash",
    "Telephone",     "Internet",        "Property Tax",     "Income Tax",      "Federal Tax",
    "State Tax",     "Sales Tax",       "Vehicle Registration",
};

bool Is_Expense(const std::string& Caption)
{
    for (const char* e : Expense_Captions)
        if (Caption == e) return true;
    return false;
}

const char* const Transaction_Files[] = {"Journal", "Checking", "Savings", "VISA", "VISA2", "Investments", "Cash"};

std::unique_ptr<TSuperGrid> Load_Sheet(const std::string& Name)
{
    const std::string file = (Project ? Project->Folder() : std::string()) + Name + ".VnDat";
    if (!File_Exists(file)) {
        Say("Error: The account file " + file + " was not found.");
        return nullptr;
    }
    auto sheet = std::make_unique<TSuperGrid>();
    if (!sheet->XML_Load(file)) {
        Say("Error: Unable to load the account file " + file + ".");
        return nullptr;
    }
    return sheet;
}

}  // namespace

int TMoolah_Compiler::Find(const std::string& Caption, int Line)
{
    for (std::size_t i = 0; i < Account.size(); ++i)
        if (Account[i].Caption == Caption) return static_cast<int>(i);
    Say("Error: Undefined Account: " + Caption + " ---> See Line #" + std::to_string(Line));
    for (std::size_t i = 0; i < Account.size(); ++i)
        if (Account[i].Caption == "Undefined") return static_cast<int>(i);
    return -1;
}

bool TMoolah_Compiler::Is_Money(int Id) const
{
    return Id >= 0 && (Id == Checking_ID || Id == Savings_ID || Id == Investments_ID || Id == VISA_ID ||
                       Id == VISA2_ID || Id == Cash_ID);
}

void TMoolah_Compiler::Add_To(int Id, double Amount)
{
    for (int a = Id; a >= 0; a = Account[static_cast<std::size_t>(a)].Parent)
        Account[static_cast<std::size_t>(a)].Balance += Amount;
}

bool TMoolah_Compiler::Read_Accounts(const TSuperGrid& Sheet)
{
    Say("Reading Accounts.VnDat ...");
    for (int r = Sheet.FixedRows(); r < Sheet.RowCount(); ++r) {
        if (!Sheet.RowEnabled(r)) continue;
        std::string caption = Trim(Sheet.Cells(2, r));
        if (caption.empty()) continue;
        TAccount a;
        while (!caption.empty() && caption[0] == '_') {
            ++a.Level;
            caption.erase(0, 1);
        }
        a.Caption = caption;
        a.Cumulative = Same_Text(Trim(Sheet.Cells(3, r)), "Y");
        a.Editable = Same_Text(Trim(Sheet.Cells(4, r)), "Y");
        for (int p = static_cast<int>(Account.size()) - 1; p >= 0; --p)
            if (Account[static_cast<std::size_t>(p)].Level < a.Level) {
                a.Parent = p;
                break;
            }
        Account.push_back(a);
    }
    Say("Checking for duplicate account IDs ...");
    for (std::size_t i = 0; i < Account.size(); ++i)
        for (std::size_t j = 0; j < Account.size(); ++j)
            if (i != j && Account[i].Caption == Account[j].Caption)
                Say("Error: Duplicate Account Name: " + Account[i].Caption);
    Say("Done checking for duplicate account IDs.");
    return true;
}

void TMoolah_Compiler::Post_File(const TSuperGrid& Sheet, int Home, int Year)
{
    if (Home < 0) return;
    const TDateTime first = Encode_Date(Year, 1, 1), last = Encode_Date(Year, 12, 31);
    TDateTime date = 0;
    bool dated = false;
    for (int r = Sheet.FixedRows(); r < Sheet.RowCount(); ++r) {
        if (!Sheet.RowEnabled(r)) continue;
        const std::string date_text = Trim(Sheet.Cells(2, r));
        if (!date_text.empty()) {
            TDateTime d = 0;
            dated = Try_Text_To_DateTime_Fmt(date_text, d, User_Format);
            if (dated) date = std::floor(d);
        }
        if (!dated || date < first || date > last) continue;
        const std::string other = Trim(Sheet.Cells(3, r));
        if (other.empty() || Same_Text(other, "IGNORE")) continue;
        double a = 0;
        if (!Try_Text_To_Float_Fmt(Trim(Sheet.Cells(4, r)), a, User_Format)) continue;
        const int o = Find(other, r);
        if (o < 0) continue;
        const double b = Home != Journal_ID && Is_Money(o) ? std::fabs(a) : a;
        TAccount& h = Account[static_cast<std::size_t>(Home)];
        TAccount& oa = Account[static_cast<std::size_t>(o)];
        if (Home == Journal_ID) {
            const double change = b - oa.Balance;
            oa.Balance = b;
            if (oa.Parent >= 0) Add_To(oa.Parent, change);
        } else {
            if (!h.Editable) Say("Error: Cannot write to this \"parent\" account: " + h.Caption + " - Row#" + std::to_string(r));
            if (!oa.Editable)
                Say("Error: Cannot write to this \"parent\" account: " + oa.Caption + " - Row#" + std::to_string(r));
            Add_To(Home, a);
            Add_To(o, b);
        }
        if (Show_Transactions) Say(h.Caption + ":" + Money(a) + " " + oa.Caption + Money(b));
        if (h.Caption == "Checking" && Is_Expense(oa.Caption) && a > 0)
            Say("Warning: Checking Account Line #" + std::to_string(r) + " should be negative.");
    }
}

bool TMoolah_Compiler::Process()
{
    Show_Transactions = Read_Opt_Bool("MOOLAH", "SHOW_TRANSACTIONS", false);
    Account.clear();
    Output_Lines.clear();
    if (!Ledger) return false;
    Ledger->Clear(15, 200);
    // Every file is there before anything is posted.
    std::unique_ptr<TSuperGrid> accounts = Load_Sheet("Accounts");
    if (!accounts) return false;
    std::vector<std::unique_ptr<TSuperGrid>> files;
    for (const char* name : Transaction_Files) {
        files.push_back(Load_Sheet(name));
        if (!files.back()) return false;
    }
    Read_Accounts(*accounts);
    Checking_ID = Find("Checking", 0);
    Savings_ID = Find("Savings", 0);
    Investments_ID = Find("Investments", 0);
    VISA_ID = Find("VISA", 0);
    VISA2_ID = Find("VISA2", 0);
    Journal_ID = Find("Journal", 0);
    Cash_ID = Find("Cash", 0);
    for (std::size_t i = 0; i < Account.size(); ++i) {
        if (i + 1 >= Max_Lines) Say("Warning: Maximum Moolah report lines exceeded.");
        if (i < Max_Lines) Output_Lines.push_back(std::string(3 * Account[i].Level, ' ') + Account[i].Caption + " ");
    }
    Ledger->Define_Column(2, "Account", ctTEXT, Units_Undefined, 60, taLeftJustify);
    for (int y = First_Year; y <= Last_Year; ++y)
        Ledger->Define_Column(y - 2011, std::to_string(y), ctTEXT, Units_Undefined, 60, taRightJustify);
    const int first_row = Ledger->Ledger_Y + 1;
    for (std::size_t i = 0; i < Account.size(); ++i) {
        std::string dots;
        for (int l = 0; l < Account[i].Level; ++l) dots += "...";
        Ledger->Add(2, first_row + static_cast<int>(i), dots + Account[i].Caption);
    }
    const int homes[] = {Journal_ID, Checking_ID, Savings_ID, VISA_ID, VISA2_ID, Investments_ID, Cash_ID};
    for (int y = First_Year; y <= Last_Year; ++y) {
        if (y > First_Year)
            for (TAccount& a : Account)
                if (!a.Cumulative) a.Balance = 0;
        for (std::size_t f = 0; f < files.size(); ++f) {
            Say(std::string("Processing ") + Transaction_Files[f] + " ...");
            Post_File(*files[f], homes[f], y);
        }
        for (std::size_t i = 0; i < Account.size(); ++i)
            Ledger->Add(y - 2011, first_row + static_cast<int>(i), Money(Account[i].Balance));
    }
    return true;
}
