// Fuzz target of the groundwater discretization reader: the input read as a file; when it
// reads, every stored cell is visited and one layer of an empty solid is sampled.

#include "compilers/solid/Dis_Grid.h"
#include "fuzz/Fuzz_Support.h"
#include "modelling/Solid_Core.h"
#include "platform/Exceptions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string file = Fuzz_Input_File("input.disvn", data, size);
    TDisGrid g;
    // Without the progress window a refusal arrives as the program's exception.
    try {
        if (!g.LoadDiscreticationFile(file, false)) return 0;
    } catch (const Exception&) {
        return 0;
    }
    if (g.LayerCnt < 0 || g.RowCnt < 0 || g.ColCnt < 0) std::abort();
    if (static_cast<int>(g.RowHeights.size()) != g.RowCnt || static_cast<int>(g.ColWidths.size()) != g.ColCnt)
        std::abort();
    double sum = 0;
    for (int k = 0; k <= g.LayerCnt; ++k)
        for (int j = 0; j < g.ColCnt; ++j)
            for (int i = 0; i < g.RowCnt; ++i) sum += g.Zone(k, j, i).elevation;
    (void)sum;
    if (g.LayerCnt > 0 && static_cast<double>(g.RowCnt) * g.ColCnt < 1e5) {
        TSolid s;
        TText_Lines out;
        g.Generate_Layer(1, out, TDis_Method::Weighted_Mean, true, s);
        if (out.size() != static_cast<std::size_t>(g.RowCnt) + 1) std::abort();
    }
    return 0;
}
