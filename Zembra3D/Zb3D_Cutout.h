#pragma once
// Cutouts: a block of node indices cut away from a grid, solid model or strat unit so that its
// inside shows. A cutout (T3DCutout, key tdCutout, element "CUTOUT") is the item of a child node
// of its model's node; the model lists its cutouts in a T3DCutoutList that does not own them,
// and leaves out every node that lies in an enabled one when it builds or draws its geometry.
//
// Which bounds hold depends on the quadrant, the vertical edge of the model box the block
// touches (0 south-west, 1 south-east, 2 north-east, 3 north-west): see InCutout. The record
// TCutout travels on the clipboard as its 28 little-endian bytes (Quadrant, Level, 2 bytes of
// padding, six int32 bounds) under the format "ZB3DCUTOUT".

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DTypes.h"

#include <array>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QMimeData;

class T3DCutout : public T3DBase {
public:
    // Quadrant 0, level 1 and empty bounds (minima 999999, maxima -999999).
    T3DCutout(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    // Leaves its model's list (which recolours the model) while the model still lives.
    ~T3DCutout() override;

    // True when node (X, Y, Z) lies in the block: never while the cutout is switched off or
    // any of its ranges is empty (min = max). Grid is accepted and not used.
    bool InCutout(int X, int Y, int Z, bool Grid) const;
    // Raises "Invalid cutout parameters" for a missing or inverted bound; true otherwise.
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void Draw(TDrawBase*, bool, TDrawMode) override {}
    // The tree node's check box, or the visibility flag for a cutout without a node.
    bool Switched_On() const;

    const TCutout& Cutout() const { return fCutout; }
    void SetCutout(const TCutout& c) { fCutout = c; }

    TCutout fCutout;
    // The model the cutout belongs to; not owned, cleared by a model that goes first.
    T3DBase* ModelParent = nullptr;
};

class T3DCutoutList {
public:
    // Tests the cutouts in list order and stops at the first that holds the node.
    bool InCutouts(int X, int Y, int Z, bool Grid) const;
    T3DCutout* GetItems(int Index) const { return Items.at(static_cast<std::size_t>(Index)); }
    void SetItems(int Index, T3DCutout* Value) { Items.at(static_cast<std::size_t>(Index)) = Value; }
    int Count() const { return static_cast<int>(Items.size()); }
    void Add(T3DCutout* c) { Items.push_back(c); }
    // True when c was in the list.
    bool Remove(T3DCutout* c);
    bool Contains(const T3DCutout* c) const;

    std::vector<T3DCutout*> Items;
};

// A new cutout of model on a new child node of the model's node (checked, with a check box),
// or kept in own when the model has no tree; listed in list either way.
T3DCutout* New_Model_Cutout(T3DBase& model, T3DCutoutList& list, std::vector<std::unique_ptr<T3DCutout>>& own);
// The CUTOUT elements of a model's cutouts: its child nodes' in tree order, else its own.
void XML_Write_Model_Cutouts(pugi::xml_node e, const T3DBase& model,
                             const std::vector<std::unique_ptr<T3DCutout>>& own);

inline constexpr const char* Cutout_Clipboard_Format = "ZB3DCUTOUT";
// The clipboard format as a MIME type of the program's own.
inline constexpr const char* Cutout_Mime_Type = "application/x-ZB3DCUTOUT";

std::array<std::uint8_t, 28> Cutout_To_Bytes(const TCutout& c);
// Empty unless the bytes are exactly one record.
std::optional<TCutout> Cutout_From_Bytes(const void* bytes, std::size_t count);
// A new clipboard payload holding the record; the caller (or the clipboard) owns it.
QMimeData* Cutout_Mime_Data(const TCutout& c);
// The record of a payload in the cutout format; empty for any other payload (null included).
std::optional<TCutout> Cutout_From_Mime_Data(const QMimeData* data);
