#pragma once
// The header of a 2D document: bounds, vertical exaggeration, diagram kind, margins, the project
// dimensions the diagram was made for, its coordinate system, snap and profile points, and the
// layers. Items refer to layers by a 64-bit id; names, visibility and locking live only here.

#include "core/TypeDefs.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "core/VnUnits.h"
#include "plot2d/VNReadWrite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A fresh layer id: a monotonic high-resolution count, non-negative and rising within a run.
std::int64_t New_Layer_ID();

class TZbLayer {
public:
    TZbLayer() = default;
    // Name, visible, unlocked, a fresh id.
    static std::unique_ptr<TZbLayer> CreateWithName(const std::string& AName);

    void Assign(const TZbLayer& aLayer);
    // zbLayer, then name, id, visibility and lock.
    void Save(TVNWriter& Writer) const;
    // Reads one layer group; answers the tag that ended it (the next zbLayer, zbStartObject,
    // zbEOF, or whatever stood last at the end of the stream).
    TZbFlag Load(TVNReader& Reader);

    std::int64_t ID = 0;
    std::string Name;
    bool Locked = false;
    bool Visible = true;
};

// Owning list of layers in display order.
class TLayers {
public:
    int Count() const { return static_cast<int>(fItems.size()); }
    TZbLayer* operator[](int Index) const { return fItems[static_cast<size_t>(Index)].get(); }
    TZbLayer* Add(std::unique_ptr<TZbLayer> Layer);
    void Delete(int Index);
    void Clear() { fItems.clear(); }
    int IndexOf(const TZbLayer* Layer) const;
    // Position of the layer with exactly this id, -1 when none has it.
    int IndexOfID(std::int64_t AnID) const;
    // The listed layers of this list first, in that order; the others keep their order after them.
    void Set_Order(const std::vector<TZbLayer*>& Order);

    // The first layer named exactly AName (case-sensitive), or none.
    TZbLayer* FindLayer(const std::string& AName) const;
    // The layer with that id; else the first layer; with no layers at all a new "Default" layer
    // is created and answered. Always answers a layer.
    TZbLayer* FindLayer(std::int64_t AnID);

private:
    std::vector<std::unique_ptr<TZbLayer>> fItems;
};

class TZbHeader7 {
public:
    // Clears the project dimensions, both flags and the coordinate system, then Init.
    TZbHeader7();

    // Bounds empty, VExag 1, kind unknown, margins 3; empties layers, snap and profile points.
    // Leaves the flags, the project dimensions and the coordinate system.
    void Init();
    // Copies everything; the layers are replaced by copies; the points are appended.
    void Assign(const TZbHeader7& OldHeader);

    // When AName is "Default" in any letter case and a layer named exactly AName exists, that
    // layer; otherwise a new layer (fresh id, replaced by AnID when AnID >= 0) appended.
    TZbLayer* AddLayer(std::int64_t AnID, const std::string& AName, bool Visible);
    // Appends unless a point within 1e-7 in X and Y is already there.
    void AddSnapPoint(const xy_type& Xy);
    void AddProfilePoint(const xy_type& Xy) { ProfilePoints.push_back(Xy); }

    Rectangle_Type GetBounds() const;
    void SetBounds(const Rectangle_Type& aRect);
    void UpdateBounds(const Rectangle_Type& aBounds);

    int LayerCount() const { return Layers.Count(); }
    std::string GetLayerName(int Index) const;
    std::int64_t GetLayerID(int Index) const;
    bool IsLayerVisible(int Index) const;
    // Act on the layer that FindLayer(AnID) answers, so an unknown id changes the first layer.
    void SetLayerName(std::int64_t AnID, const std::string& AName);
    void SetLayerVisible(std::int64_t AnID, bool Value);

    // From zbStartObject "TZbHeader7" to the last layer.
    void Save(TVNWriter& Writer) const;
    // The reader stands after the class name. Reads up to and including the first item's
    // zbStartObject, or to the end of the stream; answers the tag that ended the header.
    TZbFlag Load(TVNReader& Reader);

    double X_Min, X_Max, Y_Min, Y_Max, Z_Min, Z_Max;
    double VExag;
    TZbDiagram Diagram;
    bool Imbedded_Dimensions = false;
    bool Manual_Pattern_Scaling = false;
    TProjectDimensions ProjectDimensions;
    TRect Margins;
    TLayers Layers;
    // Starts undefined (no units, zones 0, no PROJ parameters); Init leaves it as it is.
    TUnitz CoordinateSystem;
    std::vector<xy_type> SnapPoints;
    std::vector<xy_type> ProfilePoints;

private:
    TZbFlag Load_Coordinate_System(TVNReader& Reader);
};
