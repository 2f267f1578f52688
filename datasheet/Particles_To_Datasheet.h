#pragma once
// A point set laid out as datasheet columns, one row per point, usually into the ledger that
// the executor writes afterwards. Only the defined channels get a column, in a fixed order;
// borehole ids become names and type ids type names. Kind 0 (aquifers) puts the sample date
// after the type, kind 1 (rock colours) shows G as whole colour numbers, kind 7 (stratigraphy)
// adds the layer table's user fields and drops the dip columns when the dictionary shows no
// dip field. Main thread only: it reads through the borehole database module and the
// program-wide data dictionary.

#include "core/TypeDefs.h"

#include <memory>
#include <string>
#include <vector>

class TFDQuery;
class TSuperGrid;
struct TParticles;

void Particles_To_Datasheet(const TParticles& Particles, TSuperGrid& Grid, int Kind);

// The user fields (displayed, editable, not the product's own) of the layer's table, read with
// "BhId" and the type id ("Id") first; null when there are none. Dip_Fields_Shown: for
// stratigraphy, any of the four dip fields is displayed.
std::unique_ptr<TFDQuery> Build_Extra_Fields_Query(TLayerTrackType Track, std::vector<std::string>& Captions,
                                                   bool& Dip_Fields_Shown);
