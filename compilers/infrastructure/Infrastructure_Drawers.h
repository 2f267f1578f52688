#pragma once
// The infrastructure of a file drawn in plan view into a 2D map (TInfrastructure_Map_Compiler:
// polygons, bands, circles, polylines and labels on layers named group + item + suffix) and
// as 3D objects into a scene (TInfrastructure_3D_Compiler: panels, roof triangles, cylinders
// and labels in nested groups). Items with too few points are skipped silently: buildings and
// pits need more than three points (closing point included), pipes, roads and walls two.
// A road of width W is a band W / 2 wide (the reader stores half the width given already).
// Main thread only.

#include "compilers/common/Infrastructure_Compiler.h"

#include <memory>

class Zb2D_Object;
class Zb3D_Object;
struct TScene_Element;

// The quadrilateral of half-width h around the segment from a to b (Z of both kept).
void Infrastructure_Band(const xyz_type& a, const xyz_type& b, double h, xyz_type Corners[4]);

class TInfrastructure_Map_Compiler : public TInfrastructure_Compiler {
public:
    bool Fill_Objects = false;
    std::string Group_Name;
    Zb2D_Object* Zb2D = nullptr;

    bool Compile(const std::string& A_Input_File_Name, bool A_Fill_Objects, bool A_Include_Text);

    void Start_Group(const std::string& Group_Name) override;
    void Plot_Building(const std::string& Name, TColor Wall_Color, bool Grounded, double Z_Min, double Wall_Height,
                       TColor Roof_Color) override;
    void Plot_Pipe(const std::string& Name, TColor Color, double Radius) override;
    void Plot_Pit(const std::string& Name, TColor Color, double Depth) override;
    void Plot_Road(const std::string& Name, TColor Color, double Width, double Z_Offset) override;
    void Plot_VTank(const std::string& Name, TColor Color, const xyz_type& Midpoint, double Height,
                    double Radius) override;
    void Plot_Wall(const std::string& Name, TColor Color, double Wall_Height) override;

private:
    std::int64_t Layer(const std::string& Name, const std::string& Suffix);
    void Area(std::int64_t Layer, const std::vector<xyz_type>& Points, TColor Fill, TColor Border);
    void Label(const std::string& Name, double x, double y);
};

class TInfrastructure_3D_Compiler : public TInfrastructure_Compiler {
public:
    TInfrastructure_3D_Compiler();
    ~TInfrastructure_3D_Compiler() override;

    TScene_Element* Main_Group = nullptr;
    Zb3D_Object* Zb3D = nullptr;

    bool Compile(const std::string& A_Input_File_Name, bool A_Include_Text);
    void Plot_Label(const std::string& Name, const xyz_type& P1);

    void Start_Group(const std::string& Group_Name) override;
    void End_Group() override;
    void Plot_Building(const std::string& Name, TColor Wall_Color, bool Grounded, double Z_Min, double Wall_Height,
                       TColor Roof_Color) override;
    void Plot_Pipe(const std::string& Name, TColor Color, double Radius) override;
    void Plot_Pit(const std::string& Name, TColor Color, double Depth) override;
    void Plot_Road(const std::string& Name, TColor Color, double Width, double Z_Offset) override;
    void Plot_VTank(const std::string& Name, TColor Color, const xyz_type& Midpoint, double Height,
                    double Radius) override;
    void Plot_Wall(const std::string& Name, TColor Color, double Wall_Height) override;

private:
    void Walls_And_Lid(const std::string& Name, const char* Lid_Group, TColor Wall_Color, TColor Lid_Color,
                       double Base, double Top, double Lid_Z, double Label_Z);
    std::unique_ptr<Zb3D_Object> fOwned;
    // Handles on enclosing groups reached by End_Group.
    std::vector<std::unique_ptr<TScene_Element>> Parents;
};
