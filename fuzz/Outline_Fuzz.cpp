// Fuzz target of the shipped outline tables: the Google Earth country and state outlines (text
// lines of longitude and latitude closed by -999) and the globes' world outlines (records of
// two 16-bit minutes).

#include "compilers/charts/Sphere_Plot.h"
#include "compilers/googleearth/GE_Circles.h"
#include "fuzz/Fuzz_Support.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    std::vector<std::string> lines;
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    const TOutline outline = Read_Outline(lines);
    int vertices = 0;
    for (const std::vector<xy_type>& part : outline.Parts) {
        if (part.size() < 3) std::abort();
        vertices += static_cast<int>(part.size());
    }
    if (vertices > outline.Vertices || outline.Vertices > static_cast<int>(lines.size())) std::abort();

    const std::string file = Fuzz_Input_File("earth_01.bin", data, size);
    if (Read_World_Outline(file).size() != size / 4) std::abort();
    return 0;
}
