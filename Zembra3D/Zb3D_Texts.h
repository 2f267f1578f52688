#pragma once
// Captions placed at points of the scene. T3DText ("TEXT") draws each caption as extruded 3D
// stroke text (TGLFont) scaled in scene units and turned by an azimuth and a plunge, optionally
// as wire frame; it is left out while the view is dragged. TBmpText ("BMPTEXT") draws each
// caption as screen-aligned raster text (TGLRasterFont) at a fixed point size, optionally with
// leader lines: then entries come in pairs, caption 2k and its anchor 2k + 1 with an empty
// caption. Captions sit in Strings beside the entry records in Data.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3D_Fonts.h"
#include "Zembra3D/Zb3DTypes.h"

#include <memory>
#include <string>
#include <vector>

class T3DText : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    // X, north, elevation, scaler, azimuth, angle, colour, then the caption in double quotes.
    void SetTextRec(const std::string& St);
    void CreateFont();

    std::unique_ptr<TGLFont> GLFont;
    std::string FontName;
    bool WireFrame = false;
    float Thickness = 0;
    std::vector<TTextRec> Data;
    std::vector<std::string> Strings;
    float Size = 1;
};

class TBmpText : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    // X, north, elevation, colour, then the caption in double quotes (empty without one).
    void SetTextRec(const std::string& St);
    void CreateFont();
    void ResetTextColor(const T3DColor& Color);
    // Bitmap text as stroke text, for back-ends that take no raster.
    void Draw_DXF_Text(TDrawBase* dObj);
    void Read_Text_Data(pugi::xml_node Element);

    const std::string& FontName() const { return FFontName; }
    void SetFontName(const std::string& Name) { FFontName = Name; }
    std::int32_t Size() const { return FSize; }
    // A new size makes a new raster font.
    void SetSize(std::int32_t Value);

    TColor DefFontColor = 0;
    std::unique_ptr<TGLRasterFont> RF;
    std::vector<std::string> Strings;
    std::vector<TTextRec> Data;
    bool LeaderLines = false;
    std::int32_t Angle = 0;

private:
    std::string FFontName;
    std::int32_t FSize = 0;
};
