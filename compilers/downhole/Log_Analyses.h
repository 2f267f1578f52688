#pragma once
// The base of the downhole computations: a run goes over the chosen boreholes (the current one,
// the enabled ones or all), and for each one a member reads a stored track and replaces the
// borehole's rows of an output track. Depths are stored in the project's Z units and computed in
// its output Z units; the add_*_record writers convert on the way out, members on the way in.
//
// Each borehole's replace is one savepoint: an error inside it rolls that borehole back to its
// old rows, is reported as "Error: ..." and ends the run; the boreholes done before it keep their
// new rows. The abort flag stops the run between boreholes. After the loop (also after an error
// or an abort) Finish has the stored X, Y, Z of the written rows recalculated.
//
// TPdata_Log and TIdata_Log read one track and write another of the same kind; their Init
// refuses equal tracks and tracks that do not exist. Main thread only.

#include "core/TypeDefs.h"
#include "core/VnUnits.h"
#include "platform/FDQuery.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Tdmf;

class TLog_Analyses {
public:
    explicit TLog_Analyses(Tdmf& Database);
    virtual ~TLog_Analyses();
    TLog_Analyses(const TLog_Analyses&) = delete;
    TLog_Analyses& operator=(const TLog_Analyses&) = delete;

    TIncludeBoreholes All_Boreholes = ibhCurrent;
    // The boreholes that received new rows, each once, in the order of their first write.
    std::vector<std::int32_t> BhIds;
    std::string LocFields;
    TVN_Units zin = Units_Undefined;
    TVN_Units zout = Units_Undefined;
    std::unique_ptr<TFDCommand> qInsertPData;
    std::unique_ptr<TFDCommand> qInsertIData;
    // The borehole query while Process runs; its current row is the borehole being processed.
    TFDQuery* qLocations = nullptr;

    // The whole run. False when Init refused it, an error was reported or the run was aborted.
    bool Process();

    virtual void Process_Log(std::int32_t BhId) = 0;
    virtual void reset_xyz_recalc_flag();
    virtual bool Init() { return true; }
    virtual void Finish() {}

    void clear_idata_track(int track_number);
    void clear_pdata_track(int track_number);
    void add_pdata_record(double depth, double value);
    void add_idata_record(double depth_1, double depth_2, double value);
    // The insert command of a track for the current borehole (its own BhId bound in).
    void Prepare_PData_Insert(int track, std::int32_t BhId);
    void Prepare_IData_Insert(int track, std::int32_t BhId);
    // A problem that stops a step: "Warning: " + Text in batch and playlist runs, else a modal
    // error. The run counts as failed.
    void Analysis_Error(const std::string& Text);
    // "Error: " / "Warning: " + Text to the progress window; the run counts as failed.
    void Report_Error(const std::string& Text);
    void Report_Warning(const std::string& Text);
    // A modal error where the progress window exists, else its line; the run counts as failed.
    void Show_Error(const std::string& Text);
    // Depth from the stored units into the computing units.
    double Depth_In(double stored) const;

protected:
    Tdmf& db;
    TFDConnection& Connection();

private:
    void Clear_Track(const std::string& Table, int track_number);
    bool failed = false;
};

// A computation that reads one P-data track and writes another.
class TPdata_Log : public TLog_Analyses {
public:
    using TLog_Analyses::TLog_Analyses;
    std::int32_t input_track = -1;
    std::int32_t output_track = -1;
    bool Init() override;
    void Finish() override;
};

// A computation that reads one I-data track and writes another.
class TIdata_Log : public TLog_Analyses {
public:
    using TLog_Analyses::TLog_Analyses;
    std::int32_t input_track = -1;
    std::int32_t output_track = -1;
    bool Init() override;
    void Finish() override;
};

// A file named by the project's data (an image, a grid) resolved within the project folder;
// empty when it would lie outside it (an absolute path elsewhere, or ".." out of it).
std::string Project_Data_File(const std::string& Name, const std::string& Project_Folder);

// The boreholes option of a command's GENERAL BOREHOLES_TO_INCLUDE (0 current, 1 enabled, 2 all).
TIncludeBoreholes Boreholes_To_Include();
