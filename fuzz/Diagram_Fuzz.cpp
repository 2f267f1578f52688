// Fuzz target of the 2D diagram reader: the input as a ".Vn2D" stream, loaded into a document
// whose bounds are then taken from its items.

#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "plot2d/GPrime.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    static const bool registered = (Register_Standard_Item_Classes(), true);
    (void)registered;
    TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data), size));
    TGPrime diagram(true);
    try {
        if (diagram.LoadFromStream(stream)) diagram.Update_Header();
    } catch (const Exception&) {
    }
    return 0;
}
