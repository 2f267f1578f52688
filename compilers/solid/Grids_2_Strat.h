#pragma once
// Row 317: a stratigraphic model drawn into a 3D scene from pairs of surface grids listed in a
// datasheet, one unit per row. The grids are copied first (unique names in the program's
// private temporary folder, never the user's files or names made from row titles), then
// optionally raised to onlap the units below, exploded apart vertically and cut into four
// quarters pulled apart horizontally. The scene embeds the copies and deletes them.

#include "core/TypeDefs.h"

#include <string>
#include <vector>

class TSuperGrid;
class TVN_Grid;
class Zb3D_Object;
struct TScene_Element;

// What the command asks of the scene.
class IStrat_Scene {
public:
    virtual ~IStrat_Scene() = default;
    virtual TScene_Element* Data_Node() = 0;
    virtual TScene_Element* Group(TScene_Element* Parent, const std::string& Name) = 0;
    virtual void Strat_Unit(TScene_Element* Parent, const std::string& Name, const std::string& Top_Grid,
                            const std::string& Base_Grid, bool Side_Panels, TColor Color, double Min_Thickness,
                            double Min_Thickness_Opacity) = 0;
};

// The scene writer's own items.
class TZb3D_Strat_Scene : public IStrat_Scene {
public:
    explicit TZb3D_Strat_Scene(Zb3D_Object& Scene) : scene(Scene) {}
    TScene_Element* Data_Node() override;
    TScene_Element* Group(TScene_Element* Parent, const std::string& Name) override;
    void Strat_Unit(TScene_Element* Parent, const std::string& Name, const std::string& Top_Grid,
                    const std::string& Base_Grid, bool Side_Panels, TColor Color, double Min_Thickness,
                    double Min_Thickness_Opacity) override;

private:
    Zb3D_Object& scene;
};

// The quarter of a grid: 0 SW, 1 NW, 2 NE, 3 SE, split at the middle node (shared by both
// sides) and moved by Separation away from the south-west one.
void Quarter_Grid(const TVN_Grid& Parent, int Quarter, double Separation, TVN_Grid& Result);

class TGrids_2_Strat_Compiler {
public:
    bool Process(TSuperGrid* Datasheet);
    IStrat_Scene* Scene = nullptr;
    std::vector<int> External_Columns;
};
