#pragma once
// The voxel model item ("MODEL3D"), and the base of the lithology and colour models: node values
// read from the element's embedded MODEL (one Base64 block of singles per X column, y then z
// inside) or from the solid model file it names (".VnMod"), coloured through the item's colour
// scheme (a generated ramp, a colour table, or one of the viewer's pattern tables for the class
// schemes such as "gcLithology") and drawn as voxel boxes whose hidden faces are left out, as
// points, as a wire frame between voxel centres or as planes.
//
// The embedded reader trusts no count: every block must decode to exactly the bytes its header
// asks for, and the node count is checked against the text the element holds before anything
// is allocated, so a short block or a forged header is refused instead of read past its end.
// With VoxelBoxesForHTML set, the embedded data of a voxel drawing is written as boxes of equal
// value over the visible voxels only (records of six u32 and one f32, 28 bytes).

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DColorTable.h"
#include "Zembra3D/Zb3DTypes.h"
#include "Zembra3D/Zb3D_Node_Colors.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

inline constexpr double Solid_Null_Limit = -9.99999e26;

// A voxel value as a colour: red + 256 green + 65536 blue, rounded and kept within 24 bits (a
// value that is not a number is black).
T3DColor Packed_Colour(double v);

// Set by the viewer's HTML export around one save; the counters say what the boxes left out.
extern bool VoxelBoxesForHTML;
extern std::int64_t VoxelsOmitted;
extern std::int64_t VoxelBoxesWritten;

class T3DSolidModel : public T3DBase {
public:
    T3DSolidModel(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    bool XMLRead(pugi::xml_node PXNode) override;
    // "MODEL3D" from the item's state (the embedded values, or the file reference).
    void XMLWrite(pugi::xml_node PXNode) override;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    // True while the element holds child elements kept unread (see Is_Kept_Child).
    bool Kept_Unread() const override { return static_cast<bool>(Kept_Children.first_child()); }
    void UpdateDim(TWorldDim& Dim) override;
    void AdjustCoordinates(TGConvert&) override {}
    // A filtered model is drawn in the translucent pass.
    bool SkipInPass(TDrawMode DrawMode) const override;
    void SetTransparency(double Value) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;

    // Loads the values from ModelName unless they are loaded already; a file that cannot be
    // found leaves the model unloaded, a load failure is shown (with a viewer) and does the same.
    virtual void ReadModel();
    // Builds the colour table of ColorType (Rebuild is handed to it).
    virtual void LoadColorTable(bool Rebuild);
    // Scheme colours, transparency, then hiding; the point arrays become stale.
    virtual void UpdateGridColors();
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
    // The box of the model's outer voxel faces as twelve edges.
    void DrawOutline(TDrawBase* dObj) const;
    // The visible voxels as point positions (drawing axes) and colours; true when there are any.
    bool BuildPointArrays();
    // Sum of the voxel volumes that are not null (and, with DoFilter, lie in MinG..MaxG).
    double GetVolume(bool DoFilter, double MinG, double MaxG) const;
    void PrepareReport(std::vector<std::string>& Text, int dec) const;
    // The model as a solid file, through the logged saver; false when the save failed.
    bool ExportSolid(const std::string& fn) const;

    bool IsNull(int ix, int iy, int iz) const { return Value(ix, iy, iz) <= Solid_Null_Limit; }
    double Value(int ix, int iy, int iz) const { return Model[Index(ix, iy, iz)]; }
    std::size_t Index(int ix, int iy, int iz) const
    {
        return (static_cast<std::size_t>(ix) * YNodes + iy) * ZNodes + iz;
    }
    std::size_t Node_Count() const
    {
        return XNodes > 0 && YNodes > 0 && ZNodes > 0
                   ? static_cast<std::size_t>(XNodes) * static_cast<std::size_t>(YNodes) * ZNodes
                   : 0;
    }
    T3DColor Color(int ix, int iy, int iz) const { return Colors.GetColor(ix, iy, iz); }
    bool Visible(int ix, int iy, int iz) const { return Colors.Alpha[Index(ix, iy, iz)] > 0; }
    // The colours have been sized to the values.
    bool Colors_Ready() const { return Colors.Alpha.size() == Model.size(); }
    // The voxel centre in world axes.
    double XAt(int ix) const { return XMin + ix * XSpacing; }
    double YAt(int iy) const { return YMin + iy * YSpacing; }
    double ZAt(int iz) const { return ZMin + iz * ZSpacing; }

    std::string ModelName;
    int XNodes = -1, YNodes = 0, ZNodes = 0;
    double XMin = 1e27, YMin = 1e27, ZMin = 1e27;
    double XMax = 0, YMax = 0, ZMax = 0;
    double XSpacing = 0, YSpacing = 0, ZSpacing = 0;
    double XHalf = 0, YHalf = 0, ZHalf = 0;
    int XStart = 0, YStart = 0, ZStart = 0;
    std::vector<double> Model;
    TNxMxLColor Colors;
    bool ModelLoaded = false, Embedded = false, HasNulls = false;
    bool RevealMode = false;
    bool FOutlineVoxel = false;
    bool Filter = false;
    double MinFilter = 0, MaxFilter = 0;
    double GMin = 0, GMax = 0, GRange = 0, Abs_GMin = 1e308, Abs_GMax = -1e308, Abs_GRange = 0;
    double FContourInterval = 0;
    TColorType ColorType = gcSolid;
    std::string ColorTabName;
    T3DColor FillColor{1, 1, 1, 1}, MinColor{1, 0, 0, 1}, MidColor{0, 1, 0, 1}, MaxColor{1, 0, 1, 1};
    double ValueInterval = 0;
    std::int32_t Cycles = 1;
    TColorTable ColorTable;
    bool TableLoaded = false;
    bool SmoothFill = false;
    bool Outline = false;
    T3DColor OutlineColor{0, 0, 0, 1};
    double OutlineWidth = 1;
    TModelType ModelType = mtWireFrame;
    double PtSize = 1, LineWidth = 1;
    std::vector<std::string> Metadata;

    // Point arrays for fast drawing.
    std::vector<TFVector3> Vertices;
    std::vector<T3DColor> ColorList;
    int ItemCount = 0;
    bool ArraysCreated = false;

protected:
    // The element's common children in the writers' order, up to MODEL_OUTLINE_VOXEL.
    pugi::xml_node Write_Solid_Element(pugi::xml_node PXNode, const char* tag) const;
    // The embedded MODEL with its data, or the dimension-only one for a file model.
    void Write_Model_Element(pugi::xml_node e) const;
    void Write_Outline(pugi::xml_node e) const;
    // The elements of the child items; child elements of kinds not read are kept as read.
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

    // Slices, iso-surfaces and cutouts: their items are not built, so their elements are kept.
    static bool Is_Kept_Child(pugi::xml_node c);

private:
    pugi::xml_document Kept_Children;
    std::vector<TColorEntry> SchemeTable;
};
