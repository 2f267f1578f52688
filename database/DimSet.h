#pragma once
// The model dimensions of the project or of one of its subsites: one axis record per X, Y and
// Z, and the subsite's name. Read from and written to the current row of the subsite table
// (`ProjectDesc`, columns "XMin" ... "ZNodes") and seeded from the "Dimensions" items of the
// project information table. Observers hear of every change unless fNotifyObservers is off.

#include <cstdint>
#include <functional>
#include <string>

class TDataSet;
class Tdmf;

struct TDim {
    double Min = 0;
    double Max = 100;
    double Spacing = 10;
    std::int32_t Nodes = 11;
};

class TDimSet {
public:
    using TChangeEvent = std::function<void(TDimSet&)>;

    TDimSet() = default;
    virtual ~TDimSet() = default;
    TDimSet(const TDimSet&) = default;
    TDimSet& operator=(const TDimSet&) = default;

    std::string SubsiteName;   // the ProjName of the subsite row
    TDim X, Y, Z;
    bool fNotifyObservers = true;
    TChangeEvent OnChange;

    // X, Y and Z from the project information items of category "Dimensions" ("XMin",
    // "XMax", "XSpacing", "XNodes" ...; defaults 0, 100, 10, 11), then notifies.
    void LoadDimFromDB(Tdmf& dm);
    // X, Y, Z and the subsite name from the current row of a subsite dataset, then notifies.
    void LoadDims(const TDataSet& ProjectDesc);
    // Makes the row of that name current (posting a pending edit first; names without case)
    // or inserts one, writes the twelve dimension fields and posts; the subsite name becomes Name.
    void SaveToSubsite(TDataSet& ProjectDesc, const std::string& Name);
    // Writes the twelve fields into the row of the set's subsite (the current row when it
    // cannot be found) and posts.
    void SaveDimToSubsite(TDataSet& ProjectDesc);
    // The subsite name and dimensions of another set, then notifies.
    void Assign(const TDimSet& Source);
    void Notify();

private:
    void WriteFields(TDataSet& ProjectDesc) const;
};
