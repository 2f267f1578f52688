#pragma once
// Boreholes as tubes. T3DBoring (legacy tag "BORING") is a column through a list of points, drawn
// as uncapped tubes between consecutive points with optional value fins; it lives in the legacy
// text form only (no scene element). T3DRadiusBoring ("CYLINDERS", legacy "RBORING") is a list
// of independent cylinders, each with its own ends, radius, colour and optional wrapped image.
// In the OpenGL view end points are exaggerated (TGlyph_Exaggeration); exports draw in both
// passes.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DTypes.h"

#include <vector>

class T3DBoring : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    // One legacy line into Sections[index]: colour, top X, north, elevation, value 1, value 2.
    virtual void SetSectionData(const std::string& st, int index);

    double Radius = 0;
    std::int32_t Sides = 12;
    bool PlotValue1 = false, PlotValue2 = false;
    T3DColor ValueColor1{0, 0, 0, 1}, ValueColor2{0, 0, 0, 1};
    std::int32_t Count = 0;
    std::vector<TSectionRec> Sections;

protected:
    // The pass test holds for the OpenGL view only.
    bool Skip(TDrawBase* dObj, TDrawMode DrawMode) const;
};

class T3DRadiusBoring : public T3DBoring {
public:
    using T3DBoring::T3DBoring;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    // Colour, top X, north, elevation, base X, north, elevation, radius.
    void SetSectionData(const std::string& st, int index) override;

    bool Capped = true;
};
