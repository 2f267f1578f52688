#pragma once
// Two items that draw without the tube meshes. T3DLogo ("LOGO") shows an image file as an
// overlay fixed to the view window at one of nine positions, like a label: the image is fitted
// into a 256 x 256 bitmap keeping its aspect ratio and one colour is keyed out. T3DPoints
// ("POINTS") is a cloud of coloured points drawn with OpenGL vertex and colour arrays (other
// back-ends export no points) and stored as Base64 blocks of 16-byte records: X, Y (elevation),
// Z (north) as little-endian singles and the colour number as a 32-bit integer; a block holds
// at most 4096 records.
//
// The reader trusts no count: the arrays are sized from the records actually decoded (bounded
// by Max_Scene_Points), and an element whose records disagree with its "Count" is refused.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DTypes.h"

#include <QImage>

#include <vector>

inline constexpr std::int64_t Max_Scene_Points = 64ll << 20;
inline constexpr std::size_t Points_Block_Records = 4096;

// The rectangle an iw x ih image takes inside a w x h bitmap, aspect kept, left and top 0.
TPixelRect Logo_Fit_Rect(int iw, int ih, int w, int h);
// The lower-left anchor of a w x h overlay zoomed by S in a pw x ph panel (view units).
void Logo_Anchor(int Position, int w, int h, double S, int pw, int ph, double& x, double& y);
// The fitted rectangle moved to the side of the overlay its position names.
TPixelRect Logo_Aligned_Rect(int Position, const TPixelRect& r, int w, int h);

class T3DLogo : public T3DBase {
public:
    T3DLogo(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    // Screen only: draws straight into the current OpenGL context.
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream&, int, bool) override {}
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void LoadBitmapData();
    // Fills Bmp with the key colour Background (when Color is -1), draws the image and gives the
    // RGBA pixels, bottom row first, with alpha 0 for the key colour.
    void Render(TColor Background);

    QImage OrigBmp;
    TPixelRect DestRect{};
    QImage Bmp;
    std::vector<std::uint8_t> Pixels;
    TColor Transp = 0;
    std::string Filename;
    TlPosition Position = lpUpLeft;
    double HorzOffset = 0, VertOffset = 0, Scaler = 1.0;
    TColor Color = -1;
};

class T3DPoints : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    // The transparency (clamped) becomes every point's alpha.
    void UpdateTransparency(float Value);

    std::vector<TFVector3> Vertices;
    std::vector<T3DColor> Colors;
    std::int64_t Count = 0;
    float PtSize = 1.0f;
    TVector3 xyz_min{}, xyz_max{};
};
