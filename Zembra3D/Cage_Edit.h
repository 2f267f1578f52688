#pragma once
// The generated reference cage as one editable object, without windows: recognising a cage group
// in the scene tree, finding its parts by their node texts, and rewriting it in place - the grid
// lines and coordinate labels for new intervals, the colour and width of every line, and the
// colour, size and anchor distance of the coordinate labels. The cage dialog drives these; every
// call re-reads the items under the node, so a dialog may keep the node across edits.

#include "Zembra3D/Zb3DTypes.h"

#include <string>
#include <vector>

class T3DGroup;
class TZb3D_View;

// A group whose ID is "Perimeter Cage" (any case), or whose direct children include "Outline" and
// one of the six face grids.
bool Is_Cage_Group(const TScene_Tree_Node* node);
// The first node after the Data node, in tree order, that is a cage group; null without one.
TScene_Tree_Node* Find_Cage_Group(const TZb3D_View& view);

// The first direct child whose text equals Text without regard to case.
TScene_Tree_Node* Cage_Child(const TScene_Tree_Node* node, const std::string& Text);
// The node's own item when it is a T, else the first T depth-first among its children.
template <class T>
T* Find_Item_Of_Class(const TScene_Tree_Node* node)
{
    if (!node) return nullptr;
    if (auto* t = dynamic_cast<T*>(node->Item())) return t;
    for (const TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling())
        if (T* t = Find_Item_Of_Class<T>(c)) return t;
    return nullptr;
}
T3DGroup* Cage_Group_Item(const TScene_Tree_Node* cage);

// The faces in dialog order; a face's grid node is its name + " Grid".
inline const char* const Cage_Faces[6] = {"North", "South", "West", "East", "Base", "Top"};

// Grid positions (label units) of a world range for factor F and interval D, mapped back to world
// units.
std::vector<double> Cage_Grid_Positions(double Min, double Max, double F, double D);

// World (X east, Y north, Z up) to item coordinates (x east, y up, z north) for one cage.
struct TCage_Translation {
    double X = 0, Y = 0, Z = 0;  // added to world X, Y and Z
    TVector3 Item_Point(double WX, double WY, double WZ) const { return {WX + X, WZ + Z, WY + Y}; }
};
// Zero unless the cage settings are valid and the outline has points: then the outline's smallest
// corner is taken for the cage box's minimum corner.
TCage_Translation Cage_Translation_Of(const TScene_Tree_Node* cage);

// Refills the named line sets of every face grid from the group's stored box and intervals.
void Regenerate_Cage_Grid(const TScene_Tree_Node* cage, const TCage_Translation& T);
// Rebuilds every labelled edge's texts for the stored intervals (label sets whose first text is
// not a number, or whose group name is unknown, stay as they are).
void Regenerate_Cage_Labels(const TScene_Tree_Node* cage);
// Every line item of the cage except the annotations and the arrow.
void Apply_Cage_Line_Style(const TScene_Tree_Node* cage, const T3DColor& Color, float Width);
// Every coordinate label: colour and size; leader-line labels move to anchor + (label - anchor) x
// Factor.
void Apply_Cage_Label_Style(const TScene_Tree_Node* cage, const T3DColor& Color, int Size, double Factor);
