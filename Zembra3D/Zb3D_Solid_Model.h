#pragma once
// The voxel model item ("MODEL3D"), also read for "COLOR3D" and "LITH_MODEL": node values read
// from the element's embedded MODEL (one Base64 block of singles per X column, y then z
// inside), coloured over the scheme's range and drawn as voxel boxes whose hidden faces are
// left out.
//
// The embedded reader trusts no count: every block must decode to exactly the bytes its header
// asks for, and the node count is checked against the text the element holds before anything
// is allocated, so a short block or a forged header is refused instead of read past its end.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DTypes.h"

#include <cstdint>
#include <vector>

inline constexpr double Solid_Null_Limit = -9.99999e26;

class T3DSolidModel : public T3DBase {
public:
    using T3DBase::T3DBase;
    bool XMLRead(pugi::xml_node PXNode) override;
    // The element as read, with the embedded MODEL written again from the values.
    void XMLWrite(pugi::xml_node PXNode) override;
    // A model named by its own file is kept as read until such files are loaded.
    bool Kept_Unread() const override { return !ModelLoaded && !Embedded; }
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void UpdateDim(TWorldDim& Dim) override;
    void AdjustCoordinates(TGConvert&) override {}

    // Raises Exception with the header messages; true when values were read.
    bool ReadEmbeddedModel(pugi::xml_node DataNode);
    void WriteModelData(pugi::xml_node PXNode) const;
    // Linear ramp from the minimum to the maximum colour; null voxels get alpha 0.
    void UpdateGridColors();
    // Face flags: 4 west, 8 east, 2 bottom, 1 top, 16 north, 32 south.
    std::uint8_t ExposedFaces(int ix, int iy, int iz) const;
    void DrawVoxelFaces(TDrawBase* dObj, double x, double y, double z, std::uint8_t Faces) const;
    void DrawVoxelBoxes(TDrawBase* dObj);
    // Sum of the voxel volumes that are not null (and, with DoFilter, lie in MinG..MaxG).
    double GetVolume(bool DoFilter, double MinG, double MaxG) const;

    bool IsNull(int ix, int iy, int iz) const { return Value(ix, iy, iz) <= Solid_Null_Limit; }
    double Value(int ix, int iy, int iz) const { return Model[Index(ix, iy, iz)]; }
    std::size_t Index(int ix, int iy, int iz) const
    {
        return (static_cast<std::size_t>(ix) * YNodes + iy) * ZNodes + iz;
    }
    bool IsFilteredOut(int ix, int iy, int iz) const;

    std::string ModelName;
    int XNodes = -1, YNodes = 0, ZNodes = 0;
    double XMin = 1e27, YMin = 1e27, ZMin = 1e27;
    double XSpacing = 0, YSpacing = 0, ZSpacing = 0;
    double XHalf = 0, YHalf = 0, ZHalf = 0;
    std::vector<double> Model;
    std::vector<T3DColor> Colors;
    bool ModelLoaded = false, Embedded = false, HasNulls = false;
    bool RevealMode = false;
    bool Filter = false;
    double MinFilter = 0, MaxFilter = 0;
    double GMin = 0, GMax = 0, Abs_GMin = 1e308, Abs_GMax = -1e308;
    T3DColor MinColor{0, 0, 1, 1}, MaxColor{1, 0, 0, 1};
    TModelType ModelType = mtWireFrame;
    double PtSize = 1, LineWidth = 1;
    std::vector<std::string> Metadata;

private:
    pugi::xml_document Source;
};
