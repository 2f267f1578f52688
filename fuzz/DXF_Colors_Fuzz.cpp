// Fuzz target of the DXF colour table reader: the input as "DXF_Colors.txt" of a folder of its
// own, loaded and, when it loads, looked up at every index and for a few colours.

#include "core/DXF_Colors.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    Fuzz_Input_File("DXF_Colors.txt", data, size);
    // Setting the folder forgets the table loaded from the previous input.
    Set_DXF_Colors_Folder(Fuzz_Folder());
    try {
        Load_DXF_Colors();
        for (int i = -1; i <= 257; ++i) ACAD_Color_To_RGB(i, 0);
        for (TColor c : {0, 0xFFFFFF, 0x123456, 0x1FFFFFFF, -1}) RGB_To_ACAD_Color_Index(c);
    } catch (const Exception&) {
    }
    return 0;
}
