#pragma once
// T3DScalebar ("SCALEBAR", a legend item): a black horizontal distance scale over the 3D view
// with ten divisions, labelled "0" and its length. The length is the major interval of tidy
// ticks over the scene's east-west extent, so it follows the extents and the zoom at every
// drawing. Screen only: it draws straight into the current OpenGL context.

#include "Zembra3D/Zb3D_Fonts.h"
#include "Zembra3D/Zb3DTypes.h"

#include <memory>

enum TLocation { loTop, loRight, loBase, loLeft };

// The bar's geometry in view units for a scene width, the zoom and the placement; what the
// drawing draws, kept apart so that it can be checked without a context.
struct TScalebar_Layout {
    double Length = 0;  // the major interval, in scene units
    double X0 = 0, X1 = 0, Y = 0, Tick = 0, Step = 0, Label_Y = 0;
    std::vector<double> Division_X;
};
TScalebar_Layout Scalebar_Layout(double wDist, double Zoom, TLocation Location, double VOffset, double HOffset);

class T3DScalebar : public T3DBase {
public:
    T3DScalebar(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    // True when the element has more than three children.
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert&) override {}
    void UpdateDim(TWorldDim&) override {}

    TLocation Location() const { return fLocation; }
    void SetLocation(TLocation l) { fLocation = l; }
    const std::string& Title() const { return fTitle; }
    void SetTitle(const std::string& t) { fTitle = t; }
    float VOffset() const { return FVOffset; }
    void SetVOffset(float v) { FVOffset = v; }
    float HOffset() const { return FHOffset; }
    void SetHOffset(float v) { FHOffset = v; }

    double wDist = 0;

private:
    TLocation fLocation = loBase;
    std::string fTitle;
    float FVOffset = 0, FHOffset = 0;
    std::unique_ptr<TGLRasterFont> GLFont;
};
