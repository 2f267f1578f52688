#pragma once
// Image items: T3DBitmap ("BITMAP") maps a picture onto a quadrilateral of the scene,
// T3DBitmapClipped ("CLIP_BITMAP") shows a pixel rectangle of its image file, and T3DBillboard
// ("BILLBOARD", screen only) stands a picture upright at a point, always turned to the viewer.
// The picture is a 32-bit raster (TRaster32) loaded from a referenced file or from a PNG
// embedded in the scene file as Base64; a mask colour with a tolerance keys pixels out. While
// dragging, and when the file is missing, an image draws its blue outline only.

#include "Zembra3D/Raster32.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DTypes.h"

class T3DBitmap : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    virtual void LoadBitmapData();

    TRaster32 BmpData;
    TFVector3 Normal{0, -1, 0};
    bool EmbeddedImage = false;
    std::string Filename;
    // The mask colour; -1 for none.
    TColor Color = -1;
    std::int32_t Tolerance = 0;
    TVector3 v0{}, v1{}, v2{}, v3{};

protected:
    // The PNG text of the last element read.
    std::string PngText;
    bool Writes_Png(bool always_for_embed) const;
    void Write_Png(pugi::xml_node e) const;
    void Draw_Outline(TDrawBase* dObj);
    bool Load_File(bool OpenGLFormat, bool Clip, const TClipRect& Rect);
};

class T3DBitmapClipped : public T3DBitmap {
public:
    using T3DBitmap::T3DBitmap;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void LoadBitmapData() override;

    TPixelRect Pixels{-1, -1, -1, -1};
};

class T3DBillboard : public T3DBitmap {
public:
    using T3DBitmap::T3DBitmap;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;

    double Width = 0;
    TVector3 VLowerLeft{}, VUpperRight{};
};
