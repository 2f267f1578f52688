/*
 * Copies a caption in one pass, leaving out the accelerator marks.
 */
#include "platform/Captions.h"

std::string Strip_Accelerators(const std::string& Caption)
{
    std::string r;
    for (std::size_t i = 0; i < Caption.size(); ++i) {
        if (Caption[i] == '&') {
            // Skipping the second "&" here turns "&&&&" into two.
            if (i + 1 < Caption.size() && Caption[i + 1] == '&') r += '&', ++i;
            continue;
        }
        r += Caption[i];
    }
    return r;
}
