// Fuzz targets of the grid import readers, one program per family (VN_GRID_IMPORT_READERS):
// the input as a file, read into a fresh grid by each reader of the family in turn. Grids past
// a small cell count are refused through the large-grid question, as a user would stop them,
// so only the checks before allocation are exercised at size.

#include "fuzz/Fuzz_Support.h"
#include "gridding/Grid_Import_Readers.h"
#include "gridding/VN_Grid.h"
#include "platform/Exceptions.h"

#include <functional>
#include <vector>

namespace {

class TFuzz_Reader : public TGrid_Import_Reader {
public:
    bool Confirm_Large_Grid(std::int64_t cells) override { return cells > 20000; }
};

void Run(const std::string& file, const std::function<void(TFuzz_Reader&)>& read)
{
    TVN_Grid grid;
    TFuzz_Reader reader;
    reader.Grid = &grid;
    reader.input_file = file;
    reader.output_file = file + ".VnGrd";
    reader.dem_output_units = Linear_Meters;
    try {
        read(reader);
        grid.Compute_Stats();
    } catch (const Exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string file = Fuzz_Input_File("input.grid", data, size);
#if VN_GRID_IMPORT_READERS == 1
    Run(file, [](TFuzz_Reader& r) { r.Import_XYZ_Text(); });
    Run(file, [](TFuzz_Reader& r) { r.Import_Version7_Text(); });
    Run(file, [](TFuzz_Reader& r) { r.Import_Surfer(); });
    Run(file, [](TFuzz_Reader& r) { r.Import_ESRI_ASCII(); });
#elif VN_GRID_IMPORT_READERS == 2
    Run(file, [](TFuzz_Reader& r) { r.Import_Surfer_Binary(); });
    Run(file, [](TFuzz_Reader& r) { r.Import_Surfer(); });
#elif VN_GRID_IMPORT_READERS == 3
    Run(file, [](TFuzz_Reader& r) { r.Import_GXF(); });
#elif VN_GRID_IMPORT_READERS == 4
    Run(file, [](TFuzz_Reader& r) { r.Import_ZMAP(); });
#else
    for (int type : {0, 1, 3})
        for (int method : {0, 1, 2})
            Run(file, [type, method](TFuzz_Reader& r) {
                r.dem_type = type;
                r.dem_default_method = method;
                r.Import_USGS_DEM();
            });
#endif
    return 0;
}
