// Fuzz target of the block-model text readers: the input as an ASCII solid file (nine header
// lines, then X Y Z G lines) and as a MicroMODEL point list, each imported into a solid saved
// beside it, the points on a small lattice. Questions about bad tokens are answered as in
// batch runs.

#include "compilers/solid/Block_Model_Tools.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    Set_Dialog_Batch_Mode(true);
    Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "HORIZONTAL_DENSITY", 4);
    Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "VERTICAL_DENSITY", 3);
    Write_Opt_Bool(nullptr, "MICROMODEL_IMPORT", "USE_NEAREST_NEIGHBOR", size > 2 && data[2] == '1');
    const std::string file = Fuzz_Input_File("block_model.txt", data, size);
    try {
        TBlock_Model_Tools tools;
        tools.Import_ASCII_Solid(file, Fuzz_Folder() + "block_model.VnMod", size > 0 && data[0] == ',' ? 44 : 0,
                                 size > 1 && data[1] == '0', 0);
    } catch (const Exception&) {
    }
    try {
        TBlock_Model_Tools tools;
        tools.Import_MicroMODEL(file, Fuzz_Folder() + "micromodel.VnMod");
    } catch (const Exception&) {
    }
    return 0;
}
