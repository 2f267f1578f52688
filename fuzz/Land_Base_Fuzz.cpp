// Fuzz target of the land-base reader: the input holds the eight files of a land base, each
// after a 32-bit little-endian length (a length past the end takes what is left; missing
// files are empty). The base is opened, every section's outline loaded, one section looked up
// and one point placed.

#include "coords/QuillGrid.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

class TOutline_Visitor : public TQuillVisitor {
public:
    bool CorrectSection(TQuillObj& Quill) override
    {
        Quill.Load_Section_Stream();
        Points += Quill.SectionStream.Population();
        return false;
    }
    long long Points = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string folder = Fuzz_Folder() + "land_base/";
    std::filesystem::create_directories(folder);
    std::size_t at = 0;
    for (int i = 1; i <= 8; ++i) {
        std::uint32_t length = 0;
        if (size - at >= 4) {
            std::memcpy(&length, data + at, 4);
            at += 4;
        } else {
            at = size;
        }
        const std::size_t n = std::min<std::size_t>(length, size - at);
        Fuzz_Input_File("land_base/" + Duvadidi_File_Name(i), data + at, n);
        at += n;
    }
    try {
        TQuillObj quill;
        if (!quill.Init(folder)) return 0;
        TOutline_Visitor visitor;
        try {
            quill.Visit_Sections(visitor);
        } catch (const Exception&) {
        }
        try {
            quill.Load_Section(6, -69, -5, 1);
        } catch (const Exception&) {
        }
        quill._X = -105.045;
        quill._Y = 39.555;
        quill.LonLat_To_PLS();
    } catch (const Exception&) {
    }
    return 0;
}
