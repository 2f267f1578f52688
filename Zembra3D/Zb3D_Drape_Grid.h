#pragma once
// T3DDrapeGrid ("IMAGE_DRAPE"): an elevation grid textured with a raster image, so that an
// aerial photo or a scanned map lies on the terrain. The image covers the grid's own extent, or
// the world rectangle DrapeRect; cells with three or four usable corners (not null, not cut
// out) are drawn as textured polygons, pixels of the transparency colour are left out by the
// alpha test. While dragging, and when the image cannot be loaded, the nodes are blue points.
// A printing context with a smaller texture limit gets the image reloaded to fit it for one
// drawing; the process-wide limit is put back whichever way the drawing ends.

#include "Zembra3D/Raster32.h"
#include "Zembra3D/Zb3D_Grids.h"

// The texture mapping of a grid's nodes: columns i0 .. i1 - 1 and rows j0 .. j1 - 1 take
// s = S_First + (i - i0) DS and t = T_First - (j - j0) DT.
struct TDrape_Map {
    int I0 = 0, I1 = 0, J0 = 0, J1 = 0;
    double S_First = 0, S_Last = 1, T_First = 1, T_Last = 0, DS = 0, DT = 0;
    double S(int i) const { return S_First + (i - I0) * DS; }
    double T(int j) const { return T_First - (j - J0) * DT; }
};
TDrape_Map Drape_Texture_Map(int XNodes, int YNodes, double XMin, double YMin, double XMax, double YMax,
                             double XSpacing, double YSpacing, bool DrapeToRect, const Rectangle_Type& Rect);

class T3DDrapeGrid : public T3DElevGrid {
public:
    T3DDrapeGrid(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    void PrepareReport(std::vector<std::string>& Text, int dec) override;
    void DrawPoints(TDrawBase* dObj) override;
    // The embedded image as decoded, else the file found (asking where it went); a file that
    // does not load sets MissingFile.
    void LoadBitmapData();

    TRaster32 BmpData;
    bool EmbeddedImage = false;
    std::string BitmapName;
    TColor Color = -1;
    std::int32_t Tolerance = 0;
    bool DrapeToRect = false;
    Rectangle_Type DrapeRect{};

private:
    void DrawTextured(TDrawBase* dObj);
    bool Load_Image_File_Data();
    std::string PngText;
};
