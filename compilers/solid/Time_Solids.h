#pragma once
// The solids a datasheet lists, one per row with a title (typically the time machine's models),
// reported one ledger row per model: command 959 the dissolved mass in each (TIME_MASS), 912
// the volume of each value class (THRESHOLDS, TIME_VOLUME). A model that fails is skipped; the
// run fails when none succeeds.
//
// The value classes of 912 do not overlap: class 1 holds v >= CUTOFF_1, class k holds
// CUTOFF_k <= v < CUTOFF_(k-1), so a value on a cutoff counts once.

#include "datasheet/DataGator.h"

#include <memory>
#include <string>
#include <vector>

class TSolid;
class TSuperGrid;

class TTime_Solid_Gator : public TDataGator {
public:
    struct TRec {
        int Row = 0;
        std::string File_Name;
        std::string Title;
    };

    explicit TTime_Solid_Gator(TSuperGrid* Grid) : TDataGator(0, Grid, false) {}

    int External_File_Column = 0;
    int External_Title_Column = 0;
    TGatorFile* File_Name = nullptr;
    TGatorString* Title = nullptr;
    std::vector<TRec> Rec_List;
    TRec Rec;
    int Total_Files = 0;
    TSuperGrid* Ledger = nullptr;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;
    std::string Optional_String(const TGatorString* Column, const std::string& Default) const;

protected:
    // Section, messages and descriptions of the command.
    virtual const char* Section() const = 0;
    virtual const char* Progress_Title() const = 0;
    virtual const char* Kind() const = 0;        // "time-mass", "time-volume"
    virtual const char* Spacing_Use() const = 0;  // "mass-over-time", "volume-over-time"
    // Options read and columns defined; false stops the run before any model.
    virtual bool Prepare() = 0;
    virtual bool Process_Record(const TRec& Record, TSolid& Solid, int Ledger_Row) = 0;
    virtual void Write_Notes() {}

    bool Spacing_Valid(const TSolid& Solid) const;
    // Loads and checks one model for the command's use; false fails the record.
    bool Load_Checked(const std::string& File, const std::string& What, TSolid& Solid) const;
};

class TTime_Mass_Compiler : public TTime_Solid_Gator {
public:
    using TTime_Solid_Gator::TTime_Solid_Gator;
    ~TTime_Mass_Compiler() override;

    // The mass of one model's non-null voxels under the current options (the porosity model
    // loaded, when used); false with its message when the dimensions differ.
    bool Mass_Of(TSolid& Solid, const std::string& Name, double& Mass) const;

    bool Apply_Cutoffs = false;
    double Min_Cutoff = 0, Max_Cutoff = 0;
    bool Uniform_Porosity = false;
    double Porosity = 0;
    std::string Porosity_Model_Name;
    int Model_Dimensions = 0, Input_Units = 0, Output_Units = 0, Decimals = 0;
    std::unique_ptr<TSolid> Porosity_Model;

protected:
    const char* Section() const override { return "TIME_MASS"; }
    const char* Progress_Title() const override { return "Computing Mass Over Time:"; }
    const char* Kind() const override { return "time-mass"; }
    const char* Spacing_Use() const override { return "mass-over-time"; }
    bool Prepare() override;
    bool Process_Record(const TRec& Record, TSolid& Solid, int Ledger_Row) override;
    void Write_Notes() override;
};

class TTime_Volume_Compiler : public TTime_Solid_Gator {
public:
    using TTime_Solid_Gator::TTime_Solid_Gator;

    struct TClass {
        int Number = 1;  // 1-6; 0 the null class
        int Column = 3;
    };
    // Counts of the shown classes for one model, in the order of Classes.
    std::vector<long long> Count(const TSolid& Solid) const;

    double Cutoff[7] = {};
    std::vector<TClass> Classes;
    double Multiplier = 0;
    int Decimals = 0;

protected:
    const char* Section() const override { return "TIME_VOLUME"; }
    const char* Progress_Title() const override { return "Computing Volumes:"; }
    const char* Kind() const override { return "time-volume"; }
    const char* Spacing_Use() const override { return "volume-over-time"; }
    bool Prepare() override;
    bool Process_Record(const TRec& Record, TSolid& Solid, int Ledger_Row) override;
};
