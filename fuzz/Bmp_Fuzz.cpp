// Fuzz target of the raster symbol reader (".bmp"): the input as a bitmap file, loaded with the
// background choice of its last byte, and a loaded 4- or 8-bit image coded again, with and
// without RLE, into memory.

#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"
#include "symbols/BmpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string file = Fuzz_Input_File("input.bmp", data, size);
    TDibBitmap image;
    TBmpHeader header{};
    TBmpPalette palette{};
    try {
        const bool white = size > 0 && (data[size - 1] & 1) != 0;
        if (loadBmp(&image, &palette, file, header, white) == 0) {
            for (const bool rle : {false, true}) {
                resetIoState();
                TByteChannel channel;
                saveBmpPaletted(&image, channel, rle, 3780, 3780);
            }
        }
    } catch (const Exception&) {
    }
    return 0;
}
