#pragma once
// The voxel model item ("MODEL3D"), and the base of the lithology and colour models: a grid
// item (T3DBaseGrid: colour scheme and table, filter, cutouts, outline) whose node values are
// read from the element's embedded MODEL (one Base64 block of singles per X column, y then z
// inside) or from the solid model file it names (".VnMod"), and drawn as voxel boxes whose
// hidden faces are left out, as points, as a wire frame between voxel centres or as planes.
// Voxels in a checked cutout are not drawn.
//
// The embedded reader trusts no count: every block must decode to exactly the bytes its header
// asks for, and the node count is checked against the text the element holds before anything
// is allocated, so a short block or a forged header is refused instead of read past its end.
// With VoxelBoxesForHTML set, the embedded data of a voxel drawing is written as boxes of equal
// value over the visible voxels only (records of six u32 and one f32, 28 bytes).

#include "Zembra3D/Zb3D_Base_Grid.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

inline constexpr double Solid_Null_Limit = -9.99999e26;

// Set by the viewer's HTML export around one save; the counters say what the boxes left out.
extern bool VoxelBoxesForHTML;
extern std::int64_t VoxelsOmitted;
extern std::int64_t VoxelBoxesWritten;

class T3DSolidModel : public T3DBaseGrid {
public:
    T3DSolidModel(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    // The grid item's children, then those of the solid model.
    bool XMLRead(pugi::xml_node PXNode) override;
    // "MODEL3D" from the item's state (the embedded values, or the file reference).
    void XMLWrite(pugi::xml_node PXNode) override;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    // True while the element holds child elements kept unread (see Is_Kept_Child).
    bool Kept_Unread() const override { return static_cast<bool>(Kept_Children.first_child()); }
    void UpdateDim(TWorldDim& Dim) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;

    // Loads the values from ModelName unless they are loaded already; a file that cannot be
    // found leaves the model unloaded, a load failure is shown (with a viewer) and does the same.
    void ReadModel() override;
    // The grid item's colouring; the point arrays become stale.
    void UpdateGridColors() override;
    void PrepareReport(std::vector<std::string>& Text, int dec) override;
    virtual bool IsFilteredOut(int ix, int iy, int iz) const;

    // Raises Exception with the header messages; true when values were read.
    bool ReadEmbeddedModel(pugi::xml_node DataNode);
    // MODEL's DATA child: one Base64 block per X column, or voxel boxes (see above).
    void WriteModelData(pugi::xml_node PXNode) const;
    // Face flags: 4 west, 8 east, 2 bottom, 1 top, 16 north, 32 south.
    std::uint8_t ExposedFaces(int ix, int iy, int iz) const;
    void DrawVoxelFaces(TDrawBase* dObj, double x, double y, double z, std::uint8_t Faces) const;
    void DrawVoxelBoxes(TDrawBase* dObj);
    void DrawVoxelPoints(TDrawBase* dObj) const;
    void DrawWireFrame(TDrawBase* dObj) const;
    // Axis 1: x = Index, 2: y = Index, 0: z = Index.
    void DrawPlane(TDrawBase* dObj, int Axis, int Index) const;
    void DrawAllPlanes(TDrawBase* dObj) const;
    // The visible voxels as point positions (drawing axes) and colours; true when there are any.
    bool BuildPointArrays();
    // Sum of the voxel volumes that are not null (and, with DoFilter, lie in MinG..MaxG).
    double GetVolume(bool DoFilter, double MinG, double MaxG) const;
    // The model as a solid file, through the logged saver; false when the save failed.
    bool ExportSolid(const std::string& fn) const;

    using T3DBaseGrid::IsNull;
    bool IsNull(int ix, int iy, int iz) const { return Value(ix, iy, iz) <= Solid_Null_Limit; }
    std::size_t Node_Count() const
    {
        return XNodes > 0 && YNodes > 0 && ZNodes > 0
                   ? static_cast<std::size_t>(XNodes) * static_cast<std::size_t>(YNodes) * ZNodes
                   : 0;
    }
    T3DColor Color(int ix, int iy, int iz) const { return Colors.GetColor(ix, iy, iz); }
    bool Visible(int ix, int iy, int iz) const { return Colors.Alpha[Index(ix, iy, iz)] > 0; }
    // Drawn: visible and in no checked cutout.
    bool Shown(int ix, int iy, int iz) const { return Visible(ix, iy, iz) && !Cutouts.InCutouts(ix, iy, iz, false); }
    // The colours have been sized to the values.
    bool Colors_Ready() const { return Colors.Alpha.size() == Model.size(); }
    // The voxel centre in world axes.
    double XAt(int ix) const { return XMin + ix * XSpacing; }
    double YAt(int iy) const { return YMin + iy * YSpacing; }
    double ZAt(int iz) const { return ZMin + iz * ZSpacing; }
    // The metadata as lines (it is kept as one text, lines joined by CR LF).
    std::vector<std::string> Metadata_Lines() const;

    double XHalf = 0, YHalf = 0, ZHalf = 0;
    int XStart = 0, YStart = 0, ZStart = 0;
    bool RevealMode = false;
    bool FOutlineVoxel = false;
    TModelType ModelType = mtWireFrame;

    // Point arrays for fast drawing.
    std::vector<TFVector3> Vertices;
    std::vector<T3DColor> ColorList;
    int ItemCount = 0;
    bool ArraysCreated = false;

protected:
    // Voxels reach half a spacing past the outer centres.
    void OutlineBox(double (&lo)[3], double (&hi)[3]) const override;
    // The element's common children in the writers' order, up to MODEL_OUTLINE_VOXEL.
    pugi::xml_node Write_Solid_Element(pugi::xml_node PXNode, const char* tag) const;
    // The embedded MODEL with its data, or the dimension-only one for a file model.
    void Write_Model_Element(pugi::xml_node e) const;
    // The elements of the child items (cutouts); child elements of kinds not read are kept as read.
    void Write_Child_Items(pugi::xml_node e) const;
    // Loads ModelName into the values (not yet loaded, file found); a failure is shown with the
    // item's name, in a viewer or, for colour values, always. Colour values are loaded with
    // the solid reader's messages and widen no value range. True when the values are in.
    bool Read_Model_File(bool Colour_Values);
    // Copies a loaded solid file's values; Ranged: values widen the value range.
    void Take_Values_From(const class TSolid& solid, bool Ranged);
    // Sizes Model and Colors from the header; raises when the model cannot be held.
    void Size_Model();
    // The range steps after the values are in.
    void Finish_Value_Range();
    // Iso-surfaces, whose items are not built, and slices that have no tree node to live in: their
    // elements are kept.
    static bool Is_Kept_Child(pugi::xml_node c);
    // Slices are read in the grid's pass, among the cutouts, so that the tree keeps the
    // children in the order of the file.
    bool XMLReadOwnChild(pugi::xml_node c) override;

private:
    pugi::xml_document Kept_Children;
    // The slice elements the grid's pass read into the tree.
    std::vector<pugi::xml_node> Read_Slices;
};
