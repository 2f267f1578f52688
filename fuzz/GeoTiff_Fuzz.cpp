// Fuzz target of the GeoTIFF elevation reader: the input as a TIFF file, opened, every raster's
// extent, summary, range, samples and point lookups read, the first block of every directory
// decoded, and the file's coordinate system and dimensions asked for.

#include "coords/GeoTiff.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string file = Fuzz_Input_File("input.tif", data, size);
    try {
        TGeoTIFF tiff;
        tiff.Open(file, true);
        for (int i = 0; i < std::min(tiff.ImagesCount(), 4); ++i) {
            try {
                tiff.Block_Bytes(i, 0);
            } catch (const Exception&) {
            }
        }
        for (int r = 0; r < std::min(tiff.RastersCount(), 4); ++r) {
            tiff.Extent(r);
            tiff.ModelExtent(r);
            tiff.Description(r);
            std::vector<std::string> lines;
            tiff.ModelSpecs(r, lines);
            try {
                double lo = 0, hi = 0;
                tiff.GetZMinMax(r, lo, hi);
                tiff.ReadElevations(r);
                const TTIFFRaster ras = tiff.Raster(r);
                for (const bool bilinear : {false, true}) {
                    tiff.GetElevation(r, ras.West, ras.North, -1, bilinear);
                    tiff.GetElevation(r, ras.West + ras.PixelSizeX * 1.5, ras.North - ras.PixelSizeY * 0.5, -1, bilinear);
                    tiff.GetElevation(r, ras.West + 1e9, ras.North - 1e9, -1, bilinear);
                }
            } catch (const Exception&) {
            }
        }
    } catch (const Exception&) {
    }
    try {
        GeoTiff_Coord_System(file);
        TRaster_Properties props;
        Read_GeoTiff_Dimensions(file, props);
    } catch (const Exception&) {
    }
    return 0;
}
