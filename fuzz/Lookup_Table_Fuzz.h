#pragma once
// What the two lookup-table file targets check of the records they read: no more records than
// the input has lines, names without TABs and trimmed, pattern sizes in the clamped range.

#include "database/Lookup_Table_Transfer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

inline void Check_Lookup_Units(const std::vector<TGeoUnit>& units, const std::string& text)
{
    const std::size_t breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                                        std::count(text.begin(), text.end(), '\r'));
    if (units.size() > breaks + 1) std::abort();
    for (const TGeoUnit& u : units) {
        if (u.Name.find('\t') != std::string::npos) std::abort();
        if (!u.Name.empty() && (static_cast<unsigned char>(u.Name.front()) <= ' ' || static_cast<unsigned char>(u.Name.back()) <= ' '))
            std::abort();
        if (!(u.Pattern.Size >= 0.1 && u.Pattern.Size <= 10.0) || !u.Show) std::abort();
    }
}
