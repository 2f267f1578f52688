#pragma once
// The geometry the export back-ends collect while a scene item draws itself (point records),
// and the finished triangles of one Collada model that write themselves into the mesh of a
// Collada 1.4.1 document.
//
// A colour model shares one texture for the whole scene: a strip of one pixel per distinct
// colour (TdaeColors, black always first), each triangle pointing at the centre of its
// colour's pixel. A raster model carries its own image and per-vertex texture coordinates.
// A group writes its triangles in chunks of at most MaxTris (21845 by default: 65535 vertices
// per mesh); one WriteMesh call writes the next chunk, until Done. Numbers are written in the
// invariant general format (up to 15 significant digits, exponent only at the extremes).

#include "core/Vector3.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/MemoryStream.h"

// ---- point records

struct TOPoint {
    TOPoint(float fx, float fy, float fz, const TFVector3& fNormal, const T3DColor& fColor);
    static TOPoint CreateColor(const T3DColor& fColor);
    TOPoint Clone() const { return *this; }
    TFVector3 xyz{0, 0, 0};
    TFVector3 Normal{0, 0, 0};
    T3DColor Color{0, 0, 0, 1};
};
using TOPointList = std::vector<TOPoint>;

struct TSTCoord {
    double S = 0, T = 0;
};
using TSTCoordList = std::vector<TSTCoord>;

struct TSTPoint {
    TSTPoint(float fx, float fy, float fz, const TFVector3& fNormal, double anS, double aT);
    TFVector3 xyz{0, 0, 0};
    TFVector3 Normal{0, 0, 0};
    double S = 0, T = 0;
};
using TSTPoints = std::vector<TSTPoint>;

// ---- colours

struct TdaeColor {
    TdaeColor(float fr, float fg, float fb) : color{fr, fg, fb, 1} {}
    explicit TdaeColor(const T3DColor& AColor) : color(AColor) {}
    // Red in the low byte; each channel round(c x 255), halves to even, within 0..255.
    TColor AsColor() const;
    T3DColor color;
};

// The position of a colour in the list is its colour index; index 0 is opaque black. Colours
// are compared by red, green and blue only.
class TdaeColors {
public:
    TdaeColors();
    // The index of an equal colour when one is listed (the new one is dropped), else the new
    // index.
    int Add(std::unique_ptr<TdaeColor> daeColor);
    int IndexOf(const TdaeColor& c) const { return IndexOf(c.color); }
    int IndexOf(const T3DColor& c) const { return IndexOf(c.Red, c.Green, c.Blue); }
    int IndexOf(float fr, float fg, float fb) const;
    int Count() const { return static_cast<int>(Items.size()); }
    const TdaeColor& GetItem(int i) const { return *Items[static_cast<std::size_t>(i)]; }
    // s = (CIndex + 0.5) / count, t = 0.
    void CalculateSTCoords(int CIndex, double& s, double& t) const;
    // A 24-bit PNG, count x 1 pixels, pixel i the colour i.
    std::unique_ptr<TMemoryStream> CreateTexture() const;
    // The texture saved as fn through the atomic-replace helper; raises Exception
    // ("Unable to save Collada texture file: " + fn).
    void CreateTextureFile(const std::string& fn) const;

private:
    std::vector<std::unique_ptr<TdaeColor>> Items;
};

// ---- triangles and models

struct TdaeTriangle {
    TFVector3 v1, v2, v3;
    TFVector3 Normal;
    T3DColor color;
};

struct TdaeSTTriangle {
    TFVector3 v1, v2, v3, Normal;
    double S1, T1, S2, T2, S3, T3;
};

enum TdaeType { daeTriangles, daeLines };

class TdaeBase {
public:
    TdaeBase(int AnId_num, const std::string& Anid);
    virtual ~TdaeBase() = default;
    virtual int Count() const = 0;
    virtual bool Done() const { return true; }
    // Appends the children of one mesh element for the next chunk of triangles.
    virtual void WriteMesh(pugi::xml_node meshNode, const TdaeColors& Colors, bool Normals) = 0;

    double Transparency() const { return fTransparency; }
    void SetTransparency(double v) { fTransparency = v; }

    std::string RasterPath;
    TdaeType daeType = daeTriangles;
    std::string id;
    std::int32_t MaxTris = 21845;

protected:
    double fTransparency = 0;
};

// The chunk bookkeeping shared by both groups.
class TdaeChunked : public TdaeBase {
public:
    using TdaeBase::TdaeBase;
    bool Done() const override { return Last >= Count(); }
    std::int32_t start = 0;
    std::int32_t Last = 0;

protected:
    // Moves to the next chunk; answers its triangle count.
    int Next_Chunk();
};

class TdaeTriangleGroup : public TdaeChunked {
public:
    TdaeTriangleGroup(int AnId_num, const std::string& Anid, bool NoMax);
    int Count() const override { return static_cast<int>(Items.size()); }
    void WriteMesh(pugi::xml_node meshNode, const TdaeColors& Colors, bool Normals) override;
    std::vector<TdaeTriangle> Items;
};

class TdaeTriangleRasterGroup : public TdaeChunked {
public:
    TdaeTriangleRasterGroup(int AnId_num, const std::string& Anid, bool NoMax);
    int Count() const override { return static_cast<int>(Items.size()); }
    void WriteMesh(pugi::xml_node meshNode, const TdaeColors& Colors, bool Normals) override;
    std::vector<TdaeSTTriangle> Items;
};

// The number format of the model documents and doc.kml.
std::string Dae_Number(double v);

// The Collada document of the next chunk of one model. textureName is init_from of the
// image; meters selects the unit. Done tells whether the model has no further chunk.
struct TDae_Document_Options {
    std::string TextureName;
    bool Meters = true;
    bool Normals = false;
};
void Write_Dae_Document(pugi::xml_document& doc, TdaeBase& model, const TdaeColors& Colors,
                        const TDae_Document_Options& options, bool& Done);
