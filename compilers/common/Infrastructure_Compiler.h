#pragma once
// TInfrastructure_Compiler reads an infrastructure file (buildings, pipes, pits, roads, vertical
// tanks and walls written by the user as keyword lines and point blocks) and calls one drawing
// operation per item; the base draws nothing, its subclasses put the items on maps, in scenes
// or on section panels. The base owns the reading rules, the attribute state (colour, height,
// radius ...), the optional ground surface ("SURFACE:", a grid inside the project folder) and
// the two geometry questions Surface_Elevation and XYZ_Top.
//
// Settings: INFRASTRUCTURE HEIGHT_SCALER (default 0) multiplies every height. Messages go to
// the run log. Edges: a point block ends at the first line holding "END:"; a "GROUP_END:" line
// that ends a block also ends the group. A pit read before any "DEPTH:" has depth 0 (with a
// warning). A "SURFACE:" name that leaves the project folder is refused and ends the run.
// Main thread only.

#include "core/TypeDefs.h"

#include <memory>
#include <string>
#include <vector>

class TVN_Grid;

class TInfrastructure_Compiler {
public:
    TInfrastructure_Compiler();
    virtual ~TInfrastructure_Compiler();
    TInfrastructure_Compiler(const TInfrastructure_Compiler&) = delete;
    TInfrastructure_Compiler& operator=(const TInfrastructure_Compiler&) = delete;

    std::string Input_File_Name;
    bool Include_Text = false;
    double Default_Elevation = 0;
    bool Warp = false;
    std::string Ground_Surface;
    std::unique_ptr<TVN_Grid> Ground;
    std::string Main_Group;
    double Text_2D_Size = 0;
    std::int32_t Text_3D_Size = 10;
    double Opacity = 1;
    std::vector<xyz_type> XYZ;

    virtual void Start_Group(const std::string& Group_Name);
    virtual void End_Group();
    virtual void Plot_Building(const std::string& Name, TColor Wall_Color, bool Grounded, double Z_Min,
                               double Wall_Height, TColor Roof_Color);
    virtual void Plot_Pipe(const std::string& Name, TColor Color, double Radius);
    virtual void Plot_Pit(const std::string& Name, TColor Color, double Depth);
    virtual void Plot_Road(const std::string& Name, TColor Color, double Width, double Z_Offset);
    virtual void Plot_VTank(const std::string& Name, TColor Color, const xyz_type& Midpoint, double Height,
                            double Radius);
    virtual void Plot_Wall(const std::string& Name, TColor Color, double Wall_Height);

    // Reads Input_File_Name through the drawing operations; true when the whole file (or the
    // part before "HALT:") was read.
    bool Process();
    // The ground grid's nearest node when a surface is loaded and the point lies on it, else
    // Default_Elevation.
    double Surface_Elevation(double x, double y) const;
    // Mean X and Y and highest Z of the points after the first; (0, 0, -1e27) for one point or
    // none.
    xyz_type XYZ_Top() const;
};

// A solid line of the colour and width, without waves: the outline of an item drawn in its
// own colour.
LType Solid_Line_Of(TColor Color, std::int32_t Width);

// The full path of a "SURFACE:" grid name inside the project folder; empty when the name is
// blank or leads outside the folder.
std::string Infrastructure_Surface_Path(const std::string& Project_Folder, const std::string& Name);
