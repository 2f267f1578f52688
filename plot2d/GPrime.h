#pragma once
// The in-memory 2D document: items in drawing order (index 0 first, later items on top), the
// header with its layers, and the name of the file last loaded or saved. It reads and writes the
// ".Vn2D" file, merges documents, keeps the header bounds in step with the items and answers
// the viewer's geometric queries.
//
// The .Vn2D file is one tagged stream: the byte 0x00 and the version "ZB32" with four zero
// bytes, the header object "TZbHeader7", the items (tag 1, class name, properties) and tag 2.
//
// Items are held by pointer. An owning document (OwnsItems) frees its items when they are
// deleted, replaced, cleared or when it is destroyed; a non-owning one only lists them.

#include "core/TypeDefs.h"
#include "core/Vector3.h"
#include "core/VnUnits.h"
#include "core/XyList.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbHeader7.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TClipVnz;
class TLattice_Mesh;
class Mask_Object_Type;
class TVNSurface;

// ---- the registry of item classes ----

using TZbItem_Factory = std::function<TZbBase*()>;
// Registers the factory of one of the item class names that documents may hold; other names
// raise EArgumentException. A null factory removes the class. Answers the factory replaced.
TZbItem_Factory Register_Item_Class(const std::string& ClassName, TZbItem_Factory Factory);
// True for the names of the item classes a document may hold (ignoring case).
bool Is_Item_Class_Name(const std::string& ClassName);
// An empty item of the class the name stands for (ignoring case); raises "Class %s not found"
// for a name that no unit registered. May answer null when the factory yields no item.
TZbBase* Create_Item_By_Class_Name(const std::string& ClassName);
// Each unit of item classes adds its registrations here (called once, before the first lookup).
void Register_Standard_Item_Classes();

// ---- services the document takes from higher layers ----

// Lines for the progress and message window ("Error: ..."): the program logger (the progress
// window, the run log) unless another sink is installed.
using TZb_Message_Sink = std::function<void(const std::string& line)>;
TZb_Message_Sink Set_Zb_Message_Sink(TZb_Message_Sink sink);
void Zb_Message(const std::string& line);

// The coordinate-system dialog: shows the summary and instructions and on OK answers true with
// the chosen diagram kind and coordinate system. Installed by the windows layer.
using TSet_Diagram_Coordinates =
    std::function<bool(TZbDiagram& Diagram, TUnitz& Unitz, const std::string& Summary, const std::string& Instructions)>;
TSet_Diagram_Coordinates Set_Diagram_Coordinates_Dialog(TSet_Diagram_Coordinates dialog);

// The open project's 2D diagram size (1 without a project); tests may install their own.
using TProject_Size_2D = std::function<double()>;
TProject_Size_2D Set_Project_Size_2D(TProject_Size_2D size);
double Project_Size_2D();

// ---- the file signature probe ----

// Bytes 1 to 8 of the file when they are one of the known signatures (current "ZB32" document,
// legacy "VN32", "VN32D", "VN32E", "VN32F" plots), else eight zero bytes (also when the file
// cannot be read).
TZbVersion Diagram_File_Signature(const std::string& FileName);
extern const TZbVersion Legacy_Signature_VN32;
extern const TZbVersion Legacy_Signature_VN32D;
extern const TZbVersion Legacy_Signature_VN32E;
extern const TZbVersion Legacy_Signature_VN32F;

// A layer of a document being merged in whose name the receiver already has.
struct TDupeLayer {
    std::int64_t dupe_id;
    std::int64_t existing_id;
};

class TDupeList {
public:
    void Add(std::int64_t dupe_id, std::int64_t existing_id) { fItems.push_back({dupe_id, existing_id}); }
    // The existing id of the first entry for AnID, else -1.
    std::int64_t FindDupe(std::int64_t AnID) const;

private:
    std::vector<TDupeLayer> fItems;
};

class TGPrime {
public:
    // A reset header with the layer "Default" (id 0, visible), an empty item list and the
    // builder lists.
    explicit TGPrime(bool OwnsItems = true);
    virtual ~TGPrime();
    TGPrime(const TGPrime&) = delete;
    TGPrime& operator=(const TGPrime&) = delete;

    // The document's own drawing surface: none for a plain container.
    virtual TVNSurface* Drawing_Surface() const { return nullptr; }

    bool OwnsItems() const { return fOwnsItems; }
    void SetOwnsItems(bool Value) { fOwnsItems = Value; }
    const std::string& FileName() const { return fFileName; }
    void SetFileName(const std::string& Value) { fFileName = Value; }
    TZbHeader7& Header() { return fHeader; }
    const TZbHeader7& Header() const { return fHeader; }

    // Takes over OldList's non-empty items (and their ownership when this document owns) and a
    // copy of its header.
    void Assign(TGPrime& OldList);
    // Resets the header when owning, then empties the item list.
    void ClearList();

    // ---- item list (empty slots are skipped wherever the list is walked) ----
    int Add(TZbBase* Item);
    // Appends; then the item's Update at the header's exaggeration and the header bounds grow.
    int AddItem(TZbBase* Item);
    void Delete(int Index);
    void Move(int CurIndex, int NewIndex);
    void MoveLastItem(int new_pos);
    TZbBase* GetItem(int Index) const;
    void SetItem(int Index, TZbBase* Value);
    TZbBase* Items(int Index) const { return GetItem(Index); }
    TZbBase* Last() const;
    int GetCount() const { return static_cast<int>(fItems.size()); }
    int Count() const { return GetCount(); }
    int IndexOf(const TZbBase* Item) const;
    // Keeps only the items AList holds (by identity), in their order.
    void UpdateList(const std::vector<TZbBase*>& AList);
    // Items whose own Visible flag is set.
    unsigned VisibleCount() const;
    // Exact class names: TZbLine or TZbPolyline; TZbPolyfill or TZbRectangle.
    bool HasLines() const;
    bool HasPolygons() const;
    bool HasText() const { return false; }

    // ---- layers ----
    // Id of the layer named exactly LayerName; a new visible layer when there is none.
    std::int64_t LayerNumber(const std::string& LayerName);
    // Adds a layer (a fresh id for Index -1) and answers its id.
    std::int64_t Save_Layer(const std::string& layer_name, bool Visible, bool Locked, std::int64_t Index);
    // Of the layer FindLayer(LID) answers (an unknown id answers the first layer).
    bool LayerVisible(std::int64_t LID);
    bool LayerUnlocked(std::int64_t LID);
    // Removes the layer's items (and empty slots), then the layer.
    void DeleteLayer(TZbLayer* ALayer);

    // ---- header and geometry ----
    // Widens the header bounds; rectangles with an edge at or beyond +-1e27 do not count.
    void UpdateHeaderXY(const Rectangle_Type& aBounds);
    // X and Y bounds afresh from the items (Z is left).
    void Update_Header();
    Rectangle_Type GetBounds() const;
    void GetExtents(double& xMin, double& yMin, double& xMax, double& yMax);
    void ConvertCoords(TGConvert& Converter);
    // From the last item to the first, deletes the empty slots and the items whose Clip is
    // false; answers the number left.
    int ClipItems(TClipVnz& Clipper);
    void Save_Project_Dimensions(double X_Min, double X_Max, double Y_Min, double Y_Max, double Z_Min, double Z_Max);
    bool SetCoordinates(const std::string& Instruct);
    // A legend's place right of the drawing; every input is a percentage.
    Rectangle_Type Legend_Position(double legend_width, double legend_height, double x_offset, double y_offset,
                                   bool use_proj_dim) const;

    // A visible vector symbol centred on the origin; with Masked its rectangle (half the width
    // and height either side) joins Mask.
    void Save_Symbol_Masked(std::int64_t LayerID, std::int32_t index, double origin_x, double origin_y, double width,
                            double height, double angle, const LType& LineStyle, bool Masked,
                            Mask_Object_Type& Mask);

    // Posted symbols (TZbPosted_Symbols) become one item each, in their place, for windows that
    // pick and edit items one by one; only in a document that owns its items.
    void Split_Posted_Symbols();

    // ---- viewer queries ----
    TZbBase* FindClosestVertex(const xy_type& xy, double& Distance, int& Index);
    bool FindClosestPointOnLine(const xy_type& xy, xy_type& pt);
    bool FindSnapPoint(double& x, double& y) const;

    // ---- merging: the source's items move here ----
    bool Append(TGPrime& Source);
    bool InsertAtHead(TGPrime& Source);

    // ---- file ----
    bool LoadFromFile(const std::string& AFileName);
    // Raises on a damaged stream; answers whether any item was read.
    bool LoadFromStream(TStream& Stream);
    // With Backup an existing file is first kept as AFileName + ".old" (unless that backup
    // exists already); the file is then replaced atomically, so a failed save leaves it as it was.
    bool SaveToFile(const std::string& AFileName, bool Backup);
    bool SaveToStream(TStream& Stream);

    double Hit_Distance = 0;
    // The builders' working lists: the factory consumes them (Save_Polyline, Save_ColorCon ...).
    TXyList XyList;
    TTriangleList TriangleList{"GPrime", "TriangleList"};
    // The working triangles as a lattice (when TriangleList is empty): the band maps of large
    // grids hand their mesh over without a copy of its triangles; Save_ColorCon takes it.
    std::shared_ptr<const TLattice_Mesh> TriangleLattice;
    // The working triangles as a list the caller keeps (when TriangleList is empty and no
    // lattice is given): the render's mesh, copied once into the colour fill that
    // Save_ColorCon makes, which then lets go of it.
    TTriangleList* TriangleMesh = nullptr;
    TUniPatLegend PatLegendList;
    TUNITextTableList TextTableList;

protected:
    // Hooks of the document with a drawing surface: before items are measured or drawn,
    // after, and right after a header was read.
    virtual void Begin_Surface_Use() {}
    virtual void End_Surface_Use() {}
    virtual void Header_Loaded() {}

private:
    void Free(TZbBase* Item) const;
    void Remove_At(int Index);

    TZbHeader7 fHeader;
    bool fOwnsItems;
    std::string fFileName;
    std::vector<TZbBase*> fItems;
};
