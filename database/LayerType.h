#pragma once
// One type table of layered data (lithology types, stratigraphic units, aquifers ...) as an
// ordered cursor with typed getters: the rows of the kind's type table from the borehole
// database module (all rows, or those shown in legends), ordered by "GValue". The unit pickers
// and the aquifer labels read it. Main thread only; it reads through `dmf`.

#include "core/TypeDefs.h"

#include <memory>
#include <string>

class TFDQuery;

class TLayerType {
public:
    // LayerType must not be lttUnknown. Loads at once.
    explicit TLayerType(TLayerTrackType aLayerType);
    ~TLayerType();
    TLayerType(const TLayerType&) = delete;
    TLayerType& operator=(const TLayerType&) = delete;

    bool ShowAll = true;
    bool ReadOnly = false;
    TLayerTrackType LayerType;

    // The rows again from the borehole database module (`dmf`, which must exist).
    void Load();

    void First();
    void Next();
    bool Eof() const;

    // The current row: its first field as integer, "Name", and its pattern ("PatternTypeId",
    // "PatternSize", "PatternThick", "Background", "Foreground"; null fields read 0).
    int LayerId() const;
    std::string LayerName() const;
    Pattern_Rec Pattern() const;

    // The row whose "Name" equals Name, ignoring case: the cursor moves there and its LayerId is
    // answered; -1 when there is none (the cursor is then undefined).
    int GetNumber(const std::string& Name);

    TFDQuery* DataSet() const { return fDataSet.get(); }

private:
    std::unique_ptr<TFDQuery> fDataSet;
};
