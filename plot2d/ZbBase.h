#pragma once
// The base of every item of a 2D document. It holds what all items share (document, layer,
// visibility, colours, bounds, vertices, hyperlink), saves and loads them through the tagged
// stream, and gives the viewer one set of virtual operations for hits, handles, moves, vertex
// editing, clipping, coordinate conversion and option editing. The base implements what works on
// the bounds alone; item kinds override the rest.
//
// Items are made empty by the class registry (from the name a file stores) and then initialised
// with Init, or in one step with TZbBase::Create<T>, which runs the kind's own Init.

#include "core/TypeDefs.h"
#include "core/Vector3.h"
#include "plot2d/VNReadWrite.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TGPrime;
class TCustomDefaults;
class TClipVnz;
class TCanvas;
class TVNSurface;

enum TEditMode { emNone, emMove, emHandle, emSelectRect, emVertex };

// Mouse cursors as the platform numbers them; the viewer maps them to its own.
using TCursor = std::int32_t;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeAll = -22;

// Half-size of a selection handle in pixels: max(6, screen pixels per inch div 16).
extern int HandleSize;
void Set_Handle_Size_For_Dpi(int PixelsPerInch);
// Set by the viewer from its options.
extern TColor SizeHandleColor;    // 255, red
extern TColor VertexHandleColor;  // 65280, green

// Declares the class name of an item kind and its place in the class chain.
#define ZB_ITEM_CLASS(Name, Base)                                                  \
public:                                                                            \
    std::string ClassName() const override { return #Name; }                       \
    bool InheritsFrom(std::string_view AName) const override                       \
    {                                                                              \
        return AName == #Name || Base::InheritsFrom(AName);                        \
    }

class TZbBase {
public:
    // Every field zero; Init gives the item its document and layer.
    TZbBase() = default;
    virtual ~TZbBase() = default;
    TZbBase(const TZbBase&) = delete;
    TZbBase& operator=(const TZbBase&) = delete;

    // Makes an item of kind T and runs its Init.
    template <class T>
    static T* Create(TGPrime* AParent, std::int64_t ALayerID)
    {
        T* item = new T();
        item->Init(AParent, ALayerID);
        return item;
    }

    // The name the item saves and the registry knows it by.
    virtual std::string ClassName() const { return "TZbBase"; }
    // True for the class's own name and the names of its ancestors.
    virtual bool InheritsFrom(std::string_view AName) const { return AName == "TZbBase"; }

    // ---- virtual operations, in the order of the design ----
    // One base property; any other tag raises "Invalid proprty flag encountered: ...".
    virtual void LoadProperty(TZbFlag flag, TVNReader& Reader);
    // Parent, no vertices, the layer (0 unless above 0), visible.
    virtual void Init(TGPrime* AParent, std::int64_t ALayerID);
    // Class name and the base properties; kinds call it first and add their own tags.
    virtual void Save(TVNWriter& Writer);
    // Properties up to and including the next zbStartObject or zbEOF, then Update(1.0).
    virtual bool Load(TVNReader& Reader);
    virtual void SetDefaults(TCustomDefaults& Defaults);
    virtual void GetDefaults(TCustomDefaults& Defaults);
    // Visible and inside the bounds (edges included).
    virtual bool Hit(double x, double y);
    // Corner handle 0 top left, 1 top right, 2 bottom right, 3 bottom left; -1 for none.
    // HandleSz is the half-size of a handle in diagram units.
    virtual int SizeHit(double x, double y, const xy_type& HandleSz);
    virtual bool InsideRect(const Rectangle_Type& ARect);
    // Every kind draws itself; the base raises.
    virtual void Draw(TVNSurface& Surface);
    virtual void DrawSelect(TVNSurface& Surface, bool VtxMode);
    // Appends unless equal to the last vertex; answers the vertex's index.
    virtual int AddVertex(const xy_type& xy);
    virtual void DeleteVertex(int Index);
    virtual TCursor SetCursor(int HandleIndex, TEditMode& EditMode);
    // Index of the nearest vertex and its squared distance; -1 (Distance untouched) in the base.
    virtual int DistanceFromVertex(const xy_type& xy, double& Distance);
    // Squared distance to the item's line and the foot point; -1 in the base.
    virtual double SqDistanceFromLine(const xy_type& xy, xy_type& xy_line, int& Index1, int& Index2);
    // Bounds overlap the clipper's rectangle (touching counts); visibility is not tested.
    virtual bool Clip(TClipVnz& Clipper);
    virtual void ConvertCoords(TGConvert& Converter);
    virtual void StartMove(TVNSurface& Surface);
    // Offsets in pixels from the press point.
    virtual void Move(TCanvas& Canvas, int x_offset, int y_offset);
    // Offsets in diagram units, start minus end: subtracted from every vertex.
    virtual void EndMove(double x_offset, double y_offset);
    virtual void StartHandleDrag(TVNSurface& Surface);
    virtual void HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex);
    virtual void EndHandleDrag(double x_incr, double y_incr, int VtxIndex);
    // True when the user accepted changes in the kind's option window; false in the base.
    virtual bool EditOptions(const std::vector<std::string>& Layers);
    // Bounds from the vertices, then the document's bounds grow to include them.
    virtual void Update(double Vert_Exag);

    // ---- non-virtual operations ----
    // Only a layer the document has; false and nothing changed otherwise.
    bool SetLayerFromID(std::int64_t ID);
    bool SetLayerFromName(const std::string& LName);
    // Position of the item's layer name in LayerList (the name cut before the list's delimiter,
    // found ignoring case); -1 when the document has no layer with the item's id.
    int FindLayerIndex(const std::vector<std::string>& LayerList, char Delimiter = ',') const;
    void DrawHandle(TVNSurface& Surface, const xy_type& xy, bool VtxMode, bool first);
    bool IsEmpty() const;
    // Inserts Vtx at Index2 (Index1 has no effect); the bounds are not updated.
    void InsertVertex(int Index1, int Index2, const xy_type& Vtx);
    // Where an option window goes: half an inch right of and below the mouse pointer, or left of
    // it / against the bottom edge less half an inch when it would leave the screen.
    struct TDialog_Place {
        int Left;
        int Top;
    };
    static TDialog_Place EditLocation(int DialogWidth, int DialogHeight, int CursorX, int CursorY, int ScreenWidth,
                                      int ScreenHeight, int PixelsPerInch);
    xy_type GetVertex(int Index) const { return fVertices.at(static_cast<size_t>(Index)); }
    void SetVertex(int Index, const xy_type& Value) { fVertices.at(static_cast<size_t>(Index)) = Value; }

    // ---- properties ----
    const Rectangle_Type& Bounds() const { return fBounds; }
    TColor Foreground() const { return fForeground; }
    void SetForeground(TColor v) { fForeground = v; }
    TColor Background() const { return fBackground; }
    void SetBackground(TColor v) { fBackground = v; }
    std::int32_t Count() const { return fCount; }
    void SetCount(std::int32_t v) { fCount = v; }
    std::int64_t LayerID() const { return fLayerID; }
    void SetLayerID(std::int64_t v) { fLayerID = v; }
    std::uint8_t Opacity() const { return fOpacity; }
    void SetOpacity(std::uint8_t v) { fOpacity = v; }
    TGPrime* Parent() const { return fParent; }
    void SetParent(TGPrime* v) { fParent = v; }
    bool Visible() const { return fVisible; }
    void SetVisible(bool v) { fVisible = v; }
    // Capacity of the vertex storage (at least Count).
    int Capacity() const { return static_cast<int>(fVertices.size()); }

protected:
    // Rubber bands: a navy pen of width 2 in not-xor mode, so that drawing twice erases.
    void DrawRubberLine(TCanvas& Canvas, int x1, int y1, int x2, int y2);
    void DrawRubberRect(TCanvas& Canvas, const TRect& R);
    // X_Min = Y_Min = 1e27, X_Max = Y_Max = -1e27.
    void ResetBounds();

    TRect localRect;
    TRect moveRect;
    Rectangle_Type fBounds{};
    std::int32_t fCount = 0;
    TColor fForeground = 0;
    TColor fBackground = 0;
    std::string fHyperlink;
    std::int64_t fLayerID = 0;
    std::uint8_t fOpacity = 0;
    TGPrime* fParent = nullptr;
    TXYArray fVertices;
    bool fVisible = false;
};

