// Fuzz target of the legacy pattern file reader (".pat"): the input as a legacy file, converted
// into a library.

#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"
#include "symbols/PatternList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string file = Fuzz_Input_File("input.pat", data, size);
    TPatternList library;
    try {
        library.ImportPatternFile(file);
        library.LastNonEmptyIndex();
    } catch (const Exception&) {
    }
    return 0;
}
