// Fuzz target of the datasheet reader: the input as a ".vnDat" document, loaded into a sheet.

#include "datasheet/SuperGrid_Core.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data), size));
    TSuperGrid sheet;
    try {
        sheet.XML_Load_From_Stream(stream);
    } catch (const Exception&) {
    }
    return 0;
}
