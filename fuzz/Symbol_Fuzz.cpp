// Fuzz target of the symbol file reader (".sym"): the input as a symbol library, and its first
// symbols drawn into a small image.

#include "core/TypeDefs.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "symbols/SymbolFile.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data), size));
    TSymbolList symbols;
    try {
        if (symbols.LoadFromStream(stream)) {
            QImage image(32, 32, QImage::Format_ARGB32);
            QPainter painter(&image);
            const int count = static_cast<int>(symbols.List().size());
            for (int i = 0; i < std::min(count, 16); ++i)
                symbols.DrawSymbol(&painter, TRect{0, 0, 32, 32}, i, 0, 1, (i & 1) != 0);
        }
    } catch (const Exception&) {
    }
    return 0;
}
