#pragma once
// The option pages of the commands as the options window's mother frame reads them: the pages
// that each command's family declares in the installed command registry
// (TCommand_Registry::Declare_Pages, entry types in commands/Command_Declarations.h). A number
// without declared pages is not known to the mother frame. Callable from any thread once the
// start-up has installed the registry.

#include "Frames/Frame_Types.h"
#include "commands/Command_Declarations.h"

#include <functional>
#include <string>
#include <vector>

// Every declared row, in declaration order.
std::vector<std::reference_wrapper<const TCommand_Pages_Row>> Command_Pages_Table();
// The row of a command number; null when the number has none.
const TCommand_Pages_Row* Command_Pages_Of(int Command);
std::string Page_Method_Name(TPage_Method Method);
