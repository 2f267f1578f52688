#pragma once
// The types of one layer type (stratigraphic formations, hydrostratigraphic units, any layer
// type with a type table) in stratigraphic order: every row of the type table, ascending by
// "GValue". A formation's index in the list is its rank, 0 the uppermost. The stratigraphy
// sorter finds the formation that should follow another here; pickers, volumetrics and
// panels look formations up by name or id. Reads through the borehole database module.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>
#include <vector>

class Tdmf;

struct TFormation {
    std::string Name;
    std::int32_t Number = 0;  // the type id
    Pattern_Rec Pattern{};
    std::int32_t Percent = 0;
    double Rock_Density = 0;
    double G = 0;
};

class TFormations {
public:
    // Appends every row of the layer type's type table ordered by "GValue" (rows of equal
    // G-value in the database's order); null names read empty, null numbers 0. The list is not
    // cleared first. Database errors raise, leaving the rows appended so far.
    void Load(TLayerTrackType Layer_Type);
    void Load(Tdmf& dm, TLayerTrackType Layer_Type);

    // The first formation of that name (without case), or -1.
    int FindIndexByName(const std::string& Name) const;
    // The first formation with that type id, or -1.
    int FindIndexByNumber(std::int32_t Number) const;
    // The formation after (before) index i; raise Exception "No next formation available."
    // ("No prior formation available.") where there is none.
    TFormation Next(int i) const;
    TFormation Prior(int i) const;

    int Count() const { return static_cast<int>(Items.size()); }
    const TFormation& operator[](int i) const { return Items.at(static_cast<std::size_t>(i)); }
    void Add(const TFormation& f) { Items.push_back(f); }
    std::vector<TFormation>::const_iterator begin() const { return Items.begin(); }
    std::vector<TFormation>::const_iterator end() const { return Items.end(); }

    std::vector<TFormation> Items;
};
