// Fuzz target of the pattern library reader (".vavuz"): the input as a library document, and
// its first patterns drawn into a small image.

#include "core/TypeDefs.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "symbols/PatternList.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data), size));
    TPatternList library;
    try {
        const int count = library.LoadFromStream(stream);
        QImage image(48, 48, QImage::Format_ARGB32);
        QPainter painter(&image);
        for (int i = 0; i < std::min(count, 16); ++i) {
            Pattern_Rec rec;
            rec.SetToDefault();
            rec.Number = i;
            rec.Size = 250;
            library.Draw_Pattern(&painter, rec, TRect{0, 0, 48, 48}, true, true, 96, 96);
        }
    } catch (const Exception&) {
    }
    return 0;
}
