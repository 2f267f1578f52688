// Fuzz target of the image ribbons' DXF polyline reader: the input as a ".dxf" file, read into a
// point set whose every vertex is then visited.

#include "compilers/scenecontent/DXF_Polyline_Reader.h"
#include "datasheet/Particle_Core.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string name = Fuzz_Input_File("input.dxf", data, size);
    try {
        TParticles vertices;
        Read_DXF_Polyline_Vertices(name, vertices);
        for (int i = 0; i < vertices.Population; ++i)
            if (!std::isfinite(vertices.X3.Dat[i]) || !std::isfinite(vertices.Y3.Dat[i])) std::abort();
    } catch (const Exception&) {
    }
    return 0;
}
