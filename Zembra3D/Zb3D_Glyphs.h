#pragma once
// The solid glyph items of a scene: box glyphs (T3DHeightCube "HT_CUBE", a footprint raised by a
// height; T3DCubes "CUBES", axis-aligned boxes), tanks (T3DVTank "VTANK" upright, T3DHTank
// "HTANK" lying along an axis), and the round glyphs drawn with the tube meshes: T3DArrow
// ("ARROW", a capped shaft and a cone head), T3DCones ("CONES"), T3DSpheres ("SPHERES"),
// T3DOblates ("OBLATES", spheroids) and T3DDisks ("DISKS", thin cylinders). Points are held in
// GL axes; files hold world axes. Angles are held in radians and written in degrees.
//
// In the OpenGL view the round glyphs and borings stand at exaggerated elevations inside a
// matrix scaled by 1/VE, so that their shapes stay round (TGlyph_Exaggeration).

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DTypes.h"

#include <string>
#include <vector>

// The vertical exaggeration step: for the OpenGL back-end with a viewer frame that has extents,
// scales the matrix by (1, 1/VE, 1) until destroyed and places points at (Y - Down) * VE + Down;
// otherwise VE 1 and Down 0 and nothing is scaled.
class TGlyph_Exaggeration {
public:
    TGlyph_Exaggeration(TDrawBase* dObj, const TScene_Frame* Frame, bool Enabled = true);
    ~TGlyph_Exaggeration();
    TGlyph_Exaggeration(const TGlyph_Exaggeration&) = delete;
    TGlyph_Exaggeration& operator=(const TGlyph_Exaggeration&) = delete;
    TVector3 Apply(const TVector3& P) const { return {P.X, (P.Y - Down) * VE + Down, P.Z}; }
    double VE = 1, Down = 0;

private:
    bool pushed_ = false;
};

// A number of a legacy line in the user's format (0 when it does not convert), and a point as
// X, north, elevation; both cut their words off the line.
double Legacy_Number(std::string& st);
TVector3 Legacy_Vector(std::string& st);

class T3DHeightCube : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;

    T3DColor Color{0, 0, 0, 1};
    double Height = 0;
    // South-west, south-east, north-east, north-west.
    TVector3 Corners[4]{};
};

struct TCube {
    T3DColor Color{0, 0, 0, 1};
    TVector3 MinVtx{}, MaxVtx{};
};

class T3DCubes : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;

    // Grows by 100 entries while reading; cut to Count after.
    std::vector<TCube> Cubes;
    std::int32_t Count = 0;
    // How often the array grew during the last read.
    int Growths = 0;
};

class T3DVTank : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;

    T3DColor Color{0, 0, 0, 1};
    double Radius = 0;
    std::int32_t Sides = 12;
    double Height = 0;
    TVector3 Center{};
};

class T3DHTank : public T3DVTank {
public:
    using T3DVTank::T3DVTank;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    // The legacy form holds the tank's lowest line, memory its axis: down by Radius when Save.
    void AdjustBase(bool Save);

    TVector3 V0{}, V1{};
};

class T3DArrow : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    // Shaft and head from Radius, Length, Azimuth and Plunge.
    void Update_Geometry();

    TVector3 Origin{};
    double Azimuth = 0, Plunge = 0, Length = 0, Radius = 0, CylRadius = 0, ConeLength = 0;
    double mX_offset = 0, mY_offset = 0, mZ_offset = 0, eX_offset = 0, eY_offset = 0, eZ_offset = 0;
    T3DColor Color{0, 0, 0, 1};
    TFillType FillType = ftSolid;
    std::int32_t Sides = 12;
};

struct TConeRec {
    T3DColor Color{0, 0, 0, 1};
    TVector3 Base{}, Top{};
};

class T3DCones : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    // One legacy line into entry index: colour, base X, north, elevation, top X, north, elevation.
    virtual void SetSectionData(const std::string& st, int index);

    TFillType FillType = ftSolid;
    double Radius = 0;
    std::int32_t Sides = 12;
    std::int32_t Count = 0;
    std::vector<TConeRec> Cones;
};

class T3DSpheres : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    // Colour, X, north, elevation, radius (oblates: and the vertical radius).
    virtual void SetSectionData(const std::string& st, int index);

    TFillType FillType = ftSolid;
    std::int32_t Count = 0;
    std::vector<TSphereRec> Spheres;

protected:
    void Draw_Balls(TDrawBase* dObj, TDrawMode DrawMode, bool Oblate);
};

class T3DOblates : public T3DSpheres {
public:
    using T3DSpheres::T3DSpheres;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    void UpdateDim(TWorldDim& Dim) override;
    void SetSectionData(const std::string& st, int index) override;
};

struct TDiskRec {
    T3DColor Color{0, 0, 0, 1};
    TVector3 xyz{};
    double Azi = 0, Dip = 0, Radius = 0, Thickness = 0;
};

class T3DDisks : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    void UpdateDim(TWorldDim& Dim) override;
    // X, north, elevation, azimuth, plunge (degrees), colour, radius, thickness.
    virtual void SetDiskData(const std::string& st, int index);

    std::int32_t Sides = 12;
    std::int32_t Count = 0;
    // Drawn without the exaggeration correction.
    bool Stretch = false;
    std::vector<TDiskRec> Disks;
};
