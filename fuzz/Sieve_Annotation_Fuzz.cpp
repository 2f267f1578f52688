// Fuzz target of the sieve annotation table: every block of the input drawn as an annotation
// row above a sieve plot.

#include "compilers/charts/Sieve_Annotation.h"
#include "fuzz/Fuzz_Support.h"
#include "plot2d/Diagram.h"

#include <cmath>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Zb2D_Object chart(zbChart);
    TSieve_Annotator annotator(chart, [](double mm) { return mm > 0 ? 100 * std::log10(mm) : 0; }, 0.001, 1000, 600);
    annotator.Table_File = Fuzz_Input_File("sieve_annotation.txt", data, size);
    std::istringstream lines(text);
    int side = 1;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("BLOCK:", 0) != 0) continue;
        annotator.Sieve_Annotation_Row(line.substr(6), side);
        side = side == 1 ? 3 : 1;
    }
    return 0;
}
