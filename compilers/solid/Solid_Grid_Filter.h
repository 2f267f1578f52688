#pragma once
// The solid grid filter (896): voxels above an upper surface, between it and a lower surface, or
// below the lower surface rewritten by each zone's value test and replacement (null, a fixed
// value, the voxel times a multiplier, or another model's voxel). A surface is a grid file, a
// horizontal plane or a dipping plane; in single-surface mode one surface bounds both the zone
// above and the zone below. The filter may start from a new model of the project's dimensions.
//
// Zones are tried above, between, below; the value carries from one to the next, so a voxel on
// a surface can be rewritten twice. Every model and grid is owned by the filter.

#include <memory>
#include <string>

class TSolid;
class TVN_Grid;

// The nodes of a dipping plane on Grid's lattice (which must be sized): falling by the tangent
// of the dip per unit toward the dip direction, shifted to pass through Rz at the reference
// node. A reference point off the lattice leaves the plane unshifted, with a warning.
void Fill_Dipping_Plane(TVN_Grid& Grid, double Dip_Direction, double Dip_Amount, double Rx, double Ry, double Rz);

class TSolid_Grid_Filter {
public:
    TSolid_Grid_Filter();
    ~TSolid_Grid_Filter();
    TSolid_Grid_Filter(const TSolid_Grid_Filter&) = delete;
    TSolid_Grid_Filter& operator=(const TSolid_Grid_Filter&) = delete;

    bool Initialize();
    bool Process();

    bool New_Model = false, Preserve_Nulls = false, Default_To_Null = false;
    double Default_G = 0;
    std::string New_Model_Name, Input_Solid_Name, Output_Solid_Name;
    bool Single_Grid = false;
    std::string Single_Grid_Name, Upper_Grid_Name, Lower_Grid_Name;
    std::unique_ptr<TSolid> Input_Solid;
    std::unique_ptr<TVN_Grid> Upper_Grid, Lower_Grid;
    bool Single_Modify_Above = false, Single_Modify_Below = false;
    bool Modify_Above = false, Modify_Between = false, Modify_Below = false;
    int Single_Upper_Filter_Type = 0, Single_Lower_Filter_Type = 0, Upper_Filter_Type = 0, Middle_Filter_Type = 0,
        Lower_Filter_Type = 0;
    double Single_Upper_Min = 0, Single_Upper_Max = 0, Single_Lower_Min = 0, Single_Lower_Max = 0;
    double Upper_Min = 0, Upper_Max = 0, Middle_Min = 0, Middle_Max = 0, Lower_Min = 0, Lower_Max = 0;
    int Single_Upper_Replacement_Type = 0, Single_Lower_Replacement_Type = 0, Upper_Replacement_Type = 0,
        Middle_Replacement_Type = 0, Lower_Replacement_Type = 0;
    double Single_Upper_Fixed_Value = 0, Single_Upper_Multiplier = 0;
    std::string Single_Upper_Solid_Name;
    double Single_Lower_Fixed_Value = 0, Single_Lower_Multiplier = 0;
    std::string Single_Lower_Solid_Name;
    double Upper_Fixed_Value = 0, Upper_Multiplier = 0;
    std::string Upper_Solid_Name;
    double Middle_Fixed_Value = 0, Middle_Multiplier = 0;
    std::string Middle_Solid_Name;
    double Lower_Fixed_Value = 0, Lower_Multiplier = 0;
    std::string Lower_Solid_Name;
    std::unique_ptr<TSolid> Upper_Solid, Middle_Solid, Lower_Solid;
    int Single_Surface_Type = 0, Upper_Surface_Type = 0, Lower_Surface_Type = 0;
    double Single_Grid_Elevation = 0, Upper_Grid_Elevation = 0, Lower_Grid_Elevation = 0;
    double Single_Grid_Dip_Direction = 0, Single_Grid_Dip_Amount = 0, Single_Grid_Reference_X = 0,
           Single_Grid_Reference_Y = 0, Single_Grid_Reference_Z = 0;
    double Upper_Grid_Dip_Direction = 0, Upper_Grid_Dip_Amount = 0, Upper_Grid_Reference_X = 0,
           Upper_Grid_Reference_Y = 0, Upper_Grid_Reference_Z = 0;
    double Lower_Grid_Dip_Direction = 0, Lower_Grid_Dip_Amount = 0, Lower_Grid_Reference_X = 0,
           Lower_Grid_Reference_Y = 0, Lower_Grid_Reference_Z = 0;

private:
    void Copy_Single_Settings();
    bool Build_Surface(bool Upper, std::unique_ptr<TVN_Grid>& Grid);
    bool Load_Replacement(const std::string& Name, const char* What, std::unique_ptr<TSolid>& Solid);
};
