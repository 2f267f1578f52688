// Fuzz target of the ASCII solid import: the input as the text file (nine header lines, then
// X Y Z G lines), imported into a solid that is saved beside it. Questions about bad tokens
// are answered as in batch runs.

#include "compilers/solid/Block_Model_Tools.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    Set_Dialog_Batch_Mode(true);
    const std::string file = Fuzz_Input_File("block_model.txt", data, size);
    try {
        TBlock_Model_Tools tools;
        tools.Import_ASCII_Solid(file, Fuzz_Folder() + "block_model.VnMod", size > 0 && data[0] == ',' ? 44 : 0,
                                 size > 1 && data[1] == '0', 0);
    } catch (const Exception&) {
    }
    return 0;
}
