#pragma once
// TAquifers: the project's aquifer types in GValue order, read once from the database and
// then only read: names, fill patterns and percentages, densities and G values.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>
#include <vector>

struct aquifer_type {
    std::int32_t number = 0;
    std::string name;
    Pattern_Rec pattern{};
    std::int32_t percent = 0;
    double density = 0;
    double g = 0;
};

class TAquifers {
public:
    // Reads the aquifer unit table of the open project; database errors pass out.
    TAquifers();
    int Count() const { return fCount; }
    // Raises "List index out of bounds (%d)" outside 0 .. Count - 1.
    aquifer_type GetAquifer(int Index) const;
    // The first match ignoring case; -1 (or empty) when none.
    int IndexOf(const std::string& aName) const;
    int Aquifer_Number(const std::string& aName) const;
    std::string Aquifer_Name(int id) const;

private:
    int fCount = 0;
    std::vector<aquifer_type> fAquifers;
};

// What the fence and section builders hand the "Aquifer_Grids" model builder (TE2_Build
// Arguments, by pointer) and read back from it: the aquifer's superface, subface and
// isopach grid files.
struct TAquifer_Grids_Request {
    std::string Aquifer_Name;
    bool Remove_Duplicates = false;
    int Duplicate_Solution = 0;
    std::string Superface, Subface, Isopach;
};
