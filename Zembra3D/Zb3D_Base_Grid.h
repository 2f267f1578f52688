#pragma once
// T3DBaseGrid: the base of every scene item that carries a regular lattice of node values (flat,
// elevation and vertical grids, the draped image grid). It reads and writes the grid part of an
// item element ("FLATGRID", "ELEVGRID", "VERTGRID"), loads the values from an embedded "GRID"
// (Base64 doubles or one text value per line) or from a grid file (the current .VnGrd through
// the gridding reader, or the legacy six-line text form), builds the colour table of the scheme
// and colours every node, triangulates a filled surface (a fan of four triangles per cell split
// at class bounds by the subclass, or the cell divided among its corners' classes), draws the
// outline of the model box notched by the cutouts, and adds and removes cutouts.
//
// Readers trust no count: an embedded block must decode to exactly the bytes its header asks
// for, text DATA must hold exactly X_NODES x Y_NODES values, and the text's size bounds the
// node count before anything is allocated. Axes are world axes (X east, Y north, Z up); the
// drawing passes vertices as (x, elevation, north). Values at or below -9.99999e26 are null.

#include "Zembra3D/DrawBase.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DColorTable.h"
#include "Zembra3D/Zb3DTypes.h"
#include "Zembra3D/Zb3D_Cutout.h"
#include "Zembra3D/Zb3D_Node_Colors.h"

#include <functional>
#include <string>
#include <vector>

inline constexpr double Grid_Null_Limit = -9.99999e26;

struct TTriDouble {
    double x0, y0, v0, x1, y1, v1, x2, y2, v2;
    int ColorIndex;
};
using TTriList = std::vector<TTriDouble>;

class T3DBaseGrid : public T3DBase {
public:
    T3DBaseGrid(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    // Clears ModelParent of its cutouts: the tree frees them.
    ~T3DBaseGrid() override;

    bool SkipInPass(TDrawMode DrawMode) const override;
    void SetTransparency(double Value) override;
    // Raises the header, data and cutout messages; true otherwise.
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;

    virtual void PrepareReport(std::vector<std::string>& Text, int dec);
    virtual void AddTriangle(double x0, double y0, double v0, double x1, double y1, double v1, double x2, double y2,
                             double v2, int ColorIndex);
    virtual void BuildTriList();
    virtual void SplitTriangle(double x0, double y0, double v0, double x1, double y1, double v1, double x2,
                               double y2, double v2);
    // Loads the grid file named by ModelName unless the values are embedded; errors are shown,
    // and leave ModelLoaded false.
    virtual void ReadModel();
    virtual void UpdateGridColors();
    // Shows the statistics window through the installed report service.
    virtual void ModelReport();

    void LoadColorTable(bool Rebuild);
    // A default cutout on a new child node; false when the tree cannot add one.
    bool AddCutout();
    // A cutout with Cut's quadrant, level and bounds, capped at the last node of each axis.
    bool AddCutout(const TCutout& Cut);
    void DeleteCutout(T3DCutout* Cut);
    // The lattice as a grid file.
    bool ExportGrid(const std::string& fn);

    // Node values of 24-bit RGB colours; with Enabled a colour is hidden by its distance to
    // FilterColor against Range x 422 / 100 (farther with Inclusive, nearer without).
    void UpdateRGBColors(bool Enabled, const T3DColor& FilterColor, int Range, bool Inclusive);
    void BuildClassTriList();
    void DrawOutline(TDrawBase* dObj);
    void XMLWriteOutline(pugi::xml_node PXNode) const;
    void XMLWriteGrid(pugi::xml_node PXNode) const;
    // The CUTOUT elements of the item's cutouts, in tree order.
    void XMLWriteCutouts(pugi::xml_node PXNode) const;
    bool XMLReadGrid(pugi::xml_node PXNode);
    float ValueAlpha(float v) const;
    bool TriangleAlpha(const TTriDouble& t, double& a0, double& a1, double& a2) const;
    static double NudgeValue(double v);
    static void SwapVertex(double& x0, double& y0, double& v0, int& k0, double& x1, double& y1, double& v1, int& k1);
    // Mean of the valid corners of cell (i, j); -1e27 without one. Flags: 1, 2, 4, 8 for
    // (i, j), (i+1, j), (i+1, j+1), (i, j+1).
    double CellCentre(int i, int j, int& Flags) const;

    std::size_t Index(int ix, int iy, int iz = 0) const
    {
        return (static_cast<std::size_t>(ix) * YNodes + iy) * ZNodes + iz;
    }
    double Value(int ix, int iy, int iz = 0) const { return Model[Index(ix, iy, iz)]; }
    static bool IsNull(double v) { return v <= Grid_Null_Limit; }

    double FContourInterval = 0;
    int Test = 0;
    double TriCutoff = 1;
    std::vector<double> Model;
    TNxMxLColor Colors;
    TTriList TriList;
    int TriCount = 0;
    bool HasNulls = false;
    TColorTable ColorTable;
    T3DCutoutList Cutouts;
    bool Outline = true;
    TColor OutlineColor = 0;
    double OutlineWidth = 1;
    bool TableLoaded = false, ModelLoaded = false;
    std::string ModelName;
    double XMin = 1e27, XMax = 0, YMin = 1e27, YMax = 0, ZMin = 0, ZMax = 0;
    double GMin = 0, GMax = 0, GRange = 0;
    double Abs_GMin = 1e308, Abs_GMax = -1e308, Abs_GRange = 0;
    double XSpacing = -1, YSpacing = -1, ZSpacing = 0;
    int XNodes = -1, YNodes = -1, ZNodes = 1;
    TFillType FillType = ftSolid;
    TColorType ColorType = gcSolid;
    T3DColor FillColor{1, 1, 1, 1}, MinColor{1, 0, 0, 1}, MidColor{0, 1, 0, 1}, MaxColor{1, 0, 1, 1};
    double ValueInterval = 0;
    int Cycles = 1;
    bool Filter = false;
    double MinFilter = 0, MaxFilter = 0;
    std::string ColorTabName;
    bool SmoothFill = false;
    float PtSize = 1, LineWidth = 1;
    bool Embedded = false;
    std::string Metadata;

protected:
    // Children only some kinds read or write (a flat grid's ELEVATION, a vertical grid's
    // CORNERS); the reader's answer says whether the child was one.
    virtual bool XMLReadOwnChild(pugi::xml_node) { return false; }
    // Written after FILTER, and after the outline.
    virtual void XMLWriteBeforeTransparency(pugi::xml_node) const {}
    virtual void XMLWriteAfterOutline(pugi::xml_node) const {}
    // The outline box in world axes, and whether the item has one layer.
    virtual void OutlineBox(double (&lo)[3], double (&hi)[3]) const;
    // The lattice sized and filled from the values, x outer and y inner, widening the data range.
    void Store_Values(const std::function<double(std::size_t)>& value_at);
    void Check_Header() const;
    // The lines from first on are the values: exactly XNodes x YNodes of them.
    void Read_Text_Values(const std::vector<std::string>& lines, std::size_t first);
    bool Read_Base64_Values(const char* text);
    void Read_Grid_File(const std::string& file_name);
    // The frame of a grid's Draw: nothing in a pass the OpenGL view skips it in, the offsets,
    // then points when Fast, else the shade model of SmoothFill, the object name and the fill;
    // the offsets undone and the OpenGL error check with the label.
    void Draw_Grid_Frame(TDrawBase* dObj, bool Fast, TDrawMode DrawMode, const std::string& label,
                         const std::function<void()>& fill);
    // The grid file's name without folder and extension.
    std::string Grid_Object_Name() const;
    // Fast drawing's routine.
    virtual void DrawPoints(TDrawBase*) {}
    // A new cutout of this item on a new child node (checked, with a check box), or kept by the
    // item itself when it has no tree.
    T3DCutout* New_Cutout();

private:
    std::vector<std::unique_ptr<T3DCutout>> Own_Cutouts;
};

// The wire frame of a node lattice: one line strip along every column, then one along every
// row; Node(i, j) gives each node's colour and vertex.
template <class F>
void Draw_Node_Lattice(TDrawBase* dObj, int XNodes, int YNodes, F&& Node)
{
    for (int i = 0; i < XNodes; ++i) {
        dObj->GBegin(Gl_Mode::LineStrip);
        for (int j = 0; j < YNodes; ++j) Node(i, j);
        dObj->GEnd();
    }
    for (int j = 0; j < YNodes; ++j) {
        dObj->GBegin(Gl_Mode::LineStrip);
        for (int i = 0; i < XNodes; ++i) Node(i, j);
        dObj->GEnd();
    }
}

// The statistics window of a grid item ("Statistics - " and the grid's file name): the name, the
// report lines and the item, whose ExportGrid the window's save button calls. The windows library installs it at start-up.
using TGrid_Report_Shower =
    std::function<void(const std::string& title, const std::vector<std::string>& lines, T3DBaseGrid& item)>;
TGrid_Report_Shower Set_Grid_Report_Shower(TGrid_Report_Shower shower);

// Which of the fourteen divisions of a cell the classes of its corners call for (0 .. 13):
// h south-west, l south-east, u north-east, t north-west.
int Class_Cell_Case(int h, int l, int u, int t);
