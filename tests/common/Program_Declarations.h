#pragma once
// The option pages, feature flags and input columns that the program's command families
// declare, for tests that run rows of their own in place of the program's (stubs, or one
// family's rows) and still open the commands' windows and read their features and columns as
// the program does. Links vn_shell. Main thread only.

#include "commands/Command_Registry.h"
#include "shell/Program_Services.h"

#include <vector>

// Declares in Registry, per number and aspect, what the program's families declare and
// Registry does not yet.
inline void Add_Program_Declarations(TCommand_Registry& Registry)
{
    static const TCommand_Registry program = [] {
        TCommand_Registry saved = Set_Command_Registry(TCommand_Registry());
        Register_Program_Commands();
        return Set_Command_Registry(std::move(saved));
    }();
    for (const TCommand_Pages_Row& row : program.Page_Rows()) {
        std::vector<int> numbers;
        for (int n : row.Numbers)
            if (!Registry.Pages_Of(n)) numbers.push_back(n);
        if (!numbers.empty()) Registry.Declare_Pages(std::move(numbers), row.Entries);
    }
    for (int n : program.Declared_Commands()) {
        const TCommand_Features features = program.Features_Of(n);
        if (!features.Empty() && Registry.Features_Of(n).Empty()) Registry.Declare_Features({n}, features);
        const TColumn_Declaration* columns = program.Columns_Of(n);
        if (columns && !Registry.Columns_Of(n)) Registry.Declare_Columns({n}, *columns);
    }
}

// A registry holding only the program's declarations.
inline TCommand_Registry Program_Declarations()
{
    TCommand_Registry r;
    Add_Program_Declarations(r);
    return r;
}
