#pragma once
// Command 480: a small double-entry account ledger. The account tree ("Accounts.VnDat") and
// the transactions of the seven money accounts (Journal, Checking, Savings, VISA, VISA2,
// Investments, Cash) are datasheet files of the project folder; each year 2014-2025 posts its
// transactions to the accounts and their ancestors and gives one ledger column of balances.
// A missing file fails the run with an error naming it.

#include "datasheet/DataGator.h"

#include <string>
#include <vector>

class TSuperGrid;

struct TAccount {
    int Level = 0;
    int Parent = -1;
    bool Cumulative = false;
    bool Editable = false;
    double Balance = 0;
    std::string Caption;
};

class TMoolah_Compiler : public TDataGator {
public:
    explicit TMoolah_Compiler(TSuperGrid* Grid) : TDataGator(0, Grid, false) {}

    std::vector<TAccount> Account;
    int Journal_ID = -1, Checking_ID = -1, Savings_ID = -1, Investments_ID = -1, VISA_ID = -1, VISA2_ID = -1,
        Cash_ID = -1;
    std::vector<std::string> Output_Lines;
    bool Show_Transactions = false;
    TSuperGrid* Ledger = nullptr;

    bool Process();
    // Posts the rows of one transaction file dated in Year.
    void Post_File(const TSuperGrid& Sheet, int Home, int Year);

private:
    bool Read_Accounts(const TSuperGrid& Sheet);
    int Find(const std::string& Caption, int Line);
    bool Is_Money(int Id) const;
    void Add_To(int Id, double Amount);
};
