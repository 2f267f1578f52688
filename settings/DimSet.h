#pragma once
// The model dimensions of the project or of one of its subsites: one axis (TDim) per X, Y and
// Z, and the name of the subsite. A set moves between the subsite table (`ProjectDesc`, one
// row per subsite, columns "XMin" ... "ZNodes"), the "Dimensions" items of the project values,
// dimension files (".vnDim": nine numbers, one a line) and a temporary copy. Every load
// notifies the observers with coConnected (SetNotifyObservers(false) silences them).
// The open project (TProjectData) is itself a dimension set; other modules make their own to
// edit or scan dimensions. Main thread only.

#include "core/UObserver.h"

#include <cstdint>
#include <string>

class TDataSet;
class IProjectInfo;

// The subsite that always exists.
inline constexpr const char* Full_Project_Subsite = "Full Project";

class TDim {
public:
    // aDirection: the axis letter 'X', 'Y' or 'Z'; the axis starts with the defaults.
    explicit TDim(char aDirection);

    char Direction() const { return fDm; }
    // Copies Min, Max, Spacing and Nodes (not the letter).
    void Assign(const TDim& aDim);
    // Min 0, Max 100, Spacing 10, Nodes 11.
    void SetDefaults();

    // Nodes_From_Spacing and Spacing_From_Nodes (core/Node_Arithmetic.h) of the axis.
    std::int32_t GetNodes() const;
    // The range over (Nodes - 1), at least over 1; the second form with the given count.
    double GetSpacing() const;
    double GetSpacing(std::int32_t aNodes) const;
    void SetNodes() { Nodes = GetNodes(); }
    void SetSpacing() { Spacing = GetSpacing(); }
    // Node index to coordinate, and coordinate to the nearest node index.
    double Global(double Value) const;
    std::int32_t Local(double Value) const;

    // The axis's four columns ("XMin", "XMax", "XSpacing", "XNodes") of the current subsite
    // row; SaveToSubsite puts a browsing row into edit state first and does not post.
    void LoadFromSubsite(const TDataSet& DataSet);
    void SaveToSubsite(TDataSet& DataSet) const;

    double Min = 0;
    double Max = 100;
    double Spacing = 10;
    std::int32_t Nodes = 11;

private:
    char fDm;
};

class TDimSet : public UObserver::TSubject {
public:
    TDimSet();
    ~TDimSet() override = default;
    TDimSet(const TDimSet&) = delete;
    TDimSet& operator=(const TDimSet&) = delete;

    TDim X{'X'}, Y{'Y'}, Z{'Z'};
    std::string SiteName = Full_Project_Subsite;

    // The subsite name and the three axes of another set, then notifies.
    void Assign(const TDimSet& aDims);
    // The three axes to their defaults (no notice).
    void SetDimDefaults();
    // coConnected to the observers (unless they are silenced).
    void Notify_Dims_Changed();

    // ---- the subsite table (the borehole module's `qProjectDesc`) ----
    // The axes and SiteName from the current row, then notifies.
    void LoadDimFromSubsite(const TDataSet& ProjectDesc);
    // Writes the axes into the row of SiteName (the current row when there is none) and posts.
    void SaveDimToSubsite(TDataSet& ProjectDesc);
    // SaveToSubsite of SiteName into the subsite table of the registered project database, when
    // it is connected and its table open; nothing otherwise.
    void SaveDims();
    // Into the row named aName, inserted when missing; SiteName becomes aName.
    void SaveToSubsite(TDataSet& ProjectDesc, const std::string& aName);
    // Loads the row named aName (names without case); false when there is none.
    bool SetSubsite(TDataSet& ProjectDesc, const std::string& aName);
    // A new subsite with the current dimensions; a name in use (any case) is refused with a
    // warning. True when the new row is current and loaded.
    bool AddSubsite(TDataSet& ProjectDesc, const std::string& aName);
    // Asks, then deletes the subsite and loads the first row. "Full Project" is refused.
    bool DelSubsite(TDataSet& ProjectDesc, const std::string& aName);

    // ---- the project values (category "Dimensions") ----
    // Each axis from its items ("XMin", "XMax", "XSpacing", "XNodes"; defaults 0, 100, 10, 11),
    // then notifies.
    void LoadDimFromDB(IProjectInfo& Info);
    void SaveDimToDB(IProjectInfo& Info) const;

    // ---- dimension files ----
    // False after an error message when the file is missing or holds fewer than 9 numbers
    // (the axes then keep their defaults); node counts are recomputed.
    bool LoadDimFromFile(const std::string& Filename);
    // XMin, XMax, XSpacing, YMin ... ZSpacing, one a line ("0.###############", invariant).
    // Raises when the file cannot be written.
    void SaveDimToFile(const std::string& Filename);
    // A fresh temporary file (made by the system, "tmp" in its name) holds the dimensions until
    // LoadDimFromTemp or ClearTempFile.
    void SaveDimToTemp();
    // False without a temporary file; otherwise LoadDimFromFile of it, after which it is removed.
    bool LoadDimFromTemp();
    void ClearTempFile();
    const std::string& TempFile() const { return fTempFile; }

    // ---- geometry ----
    // Swaps Min and Max of X and of Y (not Z) where Min > Max.
    void NormalizeRect();
    // The planar and the 3D diagonal of the box.
    double Size2D() const;
    double Size3D() const;
    // The X-Y box scaled by Factor, enlarged about its centre by BufferVal percent of its
    // half-diagonal on every side.
    void CalcBufferedDim(double Factor, double BufferVal, double& X1, double& Y1, double& X2, double& Y2) const;

private:
    // Makes the row of aName current (a pending edit is posted first when it must move).
    static bool LocateSubsite(TDataSet& ProjectDesc, const std::string& aName);

    std::string fTempFile;
};
