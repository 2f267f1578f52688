// Fuzz target of the shapefile reader: the input as a ".shp" file (no attribute or projection
// file beside it), opened and every record loaded, then every item visited through the index.

#include "coords/ShapeReader.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string name = Fuzz_Input_File("input.shp", data, size);
    try {
        TShapeReader reader(name);
        const int count = reader.LoadShapes();
        double sum = 0;
        for (int n = 1; n <= count; ++n)
            for (std::size_t i = reader.First_Item(n); i < reader.End_Item(n); ++i) sum += reader.ShapeList[i].X;
        (void)sum;
        (void)reader.ShapeTypeAsText();
    } catch (const Exception&) {
    }
    return 0;
}
