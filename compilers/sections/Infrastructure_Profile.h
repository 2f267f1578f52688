#pragma once
// TInfrastructure_Profile_Compiler draws the infrastructure items that one vertical slice cuts
// into a section diagram of its own: x is the distance along the slice from its start plus
// X_Start, y the elevation. The slice is the vertical rectangle over the map segment from
// elevation -10000 to 10000. Outlines (buildings, pits, tanks as a ring of 25 points) become
// rectangles between their crossings, pipes circles at each crossing, roads and walls lines.
// The diagram lives in memory and belongs to the compiler; callers append it to their own.
// Main thread only.

#include "compilers/common/Infrastructure_Compiler.h"

#include <memory>

class Zb2D_Object;

class TInfrastructure_Profile_Compiler : public TInfrastructure_Compiler {
public:
    TInfrastructure_Profile_Compiler();
    ~TInfrastructure_Profile_Compiler() override;

    bool Fill_Objects = false;
    double Slice_X1 = 0, Slice_Y1 = 0, Slice_X2 = 0, Slice_Y2 = 0;
    double X_Start = 0;
    xyz_type Slice_SW{}, Slice_NW{}, Slice_NE{}, Slice_SE{};
    std::string Group_Name;
    std::unique_ptr<Zb2D_Object> Zb2D;

    bool Compile(const std::string& A_Input_File_Name, bool A_Fill_Objects, bool A_Include_Text, double A_Slice_X1,
                 double A_Slice_Y1, double A_Slice_X2, double A_Slice_Y2, double A_X_Start);
    bool Line_Pierces_Slice(const xyz_type& P1, const xyz_type& P2, xyz_type& Intersection) const;

    void Start_Group(const std::string& A_Group_Name) override;
    void Plot_Building(const std::string& Name, TColor Wall_Color, bool Grounded, double Z_Min, double Height,
                       TColor Roof_Color) override;
    void Plot_Pipe(const std::string& Name, TColor Color, double Radius) override;
    void Plot_Pit(const std::string& Name, TColor Color, double Depth) override;
    void Plot_Road(const std::string& Name, TColor Color, double Width, double Z_Offset) override;
    void Plot_VTank(const std::string& Name, TColor Color, const xyz_type& Midpoint, double Height,
                    double Radius) override;
    void Plot_Wall(const std::string& Name, TColor Color, double Height) override;

private:
    double Station(const xyz_type& p) const;
    // The two ends of an outline's cut, with their elevations; false without a crossing.
    bool Outline_Cut(xyz_type& A, xyz_type& B) const;
    void Outline(const std::string& Name, TColor Color, double Bottom, double Top, double Ax, double Bx);
    void Title(const std::string& Name, double x, double y, double Angle, int H_Align, int V_Align);
};
