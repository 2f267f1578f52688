/*
 * Keeps a 2D document as a header plus an ordered list of item pointers, with its editing, bounds,
 * viewer queries, merging and file access. The list frees its items only while fOwnsItems is set,
 * so handing items to another document goes with switching the source's ownership off. Loading
 * reads a class name for each item, creates it through the factory registry and lets it read
 * itself; saving refreshes the header bounds first, then writes version, header, items and an end
 * flag. Coordinates of 1e27 or more in size count as missing, and list slots may be null.
 */
#include "plot2d/GPrime.h"

#include "core/Mask_Object.h"
#include "plot2d/ZbObjectFactory.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/ZbPoints.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <mutex>

// Signatures that Diagram_File_Signature can recognise besides the current one. Recognising them
// does not make them loadable: LoadFromStream accepts only "ZB32".
const TZbVersion Legacy_Signature_VN32 = {0x00, 0x08, 0x00, 'V', 'N', '3', '2', 0x00};
const TZbVersion Legacy_Signature_VN32D = {0x00, 0x08, 0x00, 'V', 'N', '3', '2', 'D'};
const TZbVersion Legacy_Signature_VN32E = {0x00, 0x08, 0x00, 'V', 'N', '3', '2', 'E'};
const TZbVersion Legacy_Signature_VN32F = {0x00, 0x08, 0x00, 'V', 'N', '3', '2', 'F'};

namespace {

constexpr int Filer_Buffer_Size = 2048;

// The item classes a document may hold.
const char* const Item_Class_Names[] = {
    "TZbBase",       "TZbDatebar",      "TZbQuadFill",      "TZbColorFill",     "TZbTriangleFill", "TZbRectangle",
    "TZbRaster",     "TZbGrid",         "TZbBaseLegend",    "TZbTextTable",     "TZbIndexLegend",  "TZbColorLegend",
    "TZbPatternLegend", "TZbSymbol",    "TZbRasterSymbol",  "TZbCircle",        "TZbScalebar",     "TZbText",
    "TZbAnchorText", "TZbBlockText",    "TZbLine",          "TZbArrow",         "TZbPolyline",     "TZbPolyfill"};
constexpr size_t Item_Class_Count = sizeof Item_Class_Names / sizeof Item_Class_Names[0];
// Factories() is sized from this table and indexed by position in it, so a name added or removed
// moves the slots along with it. This check makes such a change deliberate.
static_assert(Item_Class_Count == 24);

// A function-local static is built on first use, so registrations made during static
// initialisation of other units find the vector ready. The slots start empty, and an empty slot
// makes Create_Item_By_Class_Name throw.
std::vector<TZbItem_Factory>& Factories()
{
    static std::vector<TZbItem_Factory> factories(Item_Class_Count);
    return factories;
}

int Class_Index(const std::string& name)
{
    for (size_t i = 0; i < Item_Class_Count; ++i)
        if (Same_Text(name, Item_Class_Names[i]))
            return static_cast<int>(i);
    return -1;
}

TZb_Message_Sink& Message_Sink()
{
    static TZb_Message_Sink sink;
    return sink;
}

TSet_Diagram_Coordinates& Coordinates_Dialog()
{
    static TSet_Diagram_Coordinates dialog;
    return dialog;
}

TProject_Size_2D& Project_Size()
{
    static TProject_Size_2D size;
    return size;
}

// Written as a negated comparison so that NaN also counts as null: every comparison with NaN is
// false. For example, 1e27 and NaN are null, while 9e26 is not.
bool Is_Null_Coordinate(double v) { return !(std::fabs(v) < 1e27); }

void Check_Index(int Index, int Count)
{
    if (Index < 0 || Index >= Count)
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}

}  // namespace

// ---------------------------------------------------------------- registry and services

namespace {

// Set while the standard classes are being registered, so that Register_Item_Class does not enter
// Ensure_Standard_Classes again. A nested call_once on the same flag would wait for itself.
bool& Registering_Standard()
{
    static bool on = false;
    return on;
}

// The standard classes are in place before any lookup or replacement, so that a replacement
// made early is not overwritten by them later.
void Ensure_Standard_Classes()
{
    static std::once_flag standard;
    std::call_once(standard, [] {
        Registering_Standard() = true;
        Register_Standard_Item_Classes();
        Registering_Standard() = false;
    });
}

}  // namespace

// Replaces the factory of a known class and returns the previous one, which lets a caller put it
// back later. Only names in Item_Class_Names are accepted; new classes need an entry there first.
TZbItem_Factory Register_Item_Class(const std::string& ClassName, TZbItem_Factory Factory)
{
    if (!Registering_Standard())
        Ensure_Standard_Classes();
    const int i = Class_Index(ClassName);
    if (i < 0)
        throw EArgumentException("Not an item class of 2D documents: " + ClassName);
    TZbItem_Factory old = std::move(Factories()[static_cast<size_t>(i)]);
    Factories()[static_cast<size_t>(i)] = std::move(Factory);
    return old;
}

bool Is_Item_Class_Name(const std::string& ClassName) { return Class_Index(ClassName) >= 0; }

TZbBase* Create_Item_By_Class_Name(const std::string& ClassName)
{
    Ensure_Standard_Classes();
    const int i = Class_Index(ClassName);
    if (i < 0 || !Factories()[static_cast<size_t>(i)])
        throw Exception("Class " + ClassName + " not found");
    return Factories()[static_cast<size_t>(i)]();
}

TZb_Message_Sink Set_Zb_Message_Sink(TZb_Message_Sink sink)
{
    TZb_Message_Sink old = std::move(Message_Sink());
    Message_Sink() = std::move(sink);
    return old;
}

void Zb_Message(const std::string& line)
{
    if (Message_Sink())
        Message_Sink()(line);
    else
        Current_Logger->Add(line);
}

TSet_Diagram_Coordinates Set_Diagram_Coordinates_Dialog(TSet_Diagram_Coordinates dialog)
{
    TSet_Diagram_Coordinates old = std::move(Coordinates_Dialog());
    Coordinates_Dialog() = std::move(dialog);
    return old;
}

TProject_Size_2D Set_Project_Size_2D(TProject_Size_2D size)
{
    TProject_Size_2D old = std::move(Project_Size());
    Project_Size() = std::move(size);
    return old;
}

// The installed hook wins, then the open project's size; with neither, 1.0 keeps calculations that
// scale by it usable.
double Project_Size_2D()
{
    if (Project_Size()) return Project_Size()();
    return Project ? Project->Size(Size_2D) : 1.0;
}

TZbVersion Diagram_File_Signature(const std::string& FileName)
{
    const TZbVersion unknown{};
    try {
        TMemoryStream ms;
        ms.LoadFromFile(FileName);
        std::uint8_t bytes[9];
        // Nine bytes are read but the first is skipped, so the eight-byte signature is taken from
        // offsets 1 to 8.
        ms.ReadBuffer(bytes, sizeof bytes);
        TZbVersion v;
        std::copy(bytes + 1, bytes + 9, v.begin());
        for (const TZbVersion* known : {&Current_Zb_Version, &Legacy_Signature_VN32, &Legacy_Signature_VN32D,
                                        &Legacy_Signature_VN32E, &Legacy_Signature_VN32F})
            if (v == *known)
                return v;
    } catch (const std::exception&) {
    }
    return unknown;
}

// Maps a source layer ID to the ID of the layer of the same name in the receiving document. The
// result -1 means the layer was not merged and the item keeps its ID.
std::int64_t TDupeList::FindDupe(std::int64_t AnID) const
{
    for (const TDupeLayer& d : fItems)
        if (d.dupe_id == AnID)
            return d.existing_id;
    return -1;
}

// ---------------------------------------------------------------- construction

TGPrime::TGPrime(bool OwnsItems) : fOwnsItems(OwnsItems) { fHeader.AddLayer(0, "Default", true); }

TGPrime::~TGPrime()
{
    for (TZbBase* item : fItems)
        Free(item);
}

void TGPrime::Free(TZbBase* Item) const
{
    if (fOwnsItems)
        delete Item;
}

// The pointer leaves the list before the item is freed, so the list never holds a dangling pointer
// while the destructor runs. Index must already be checked by the caller.
void TGPrime::Remove_At(int Index)
{
    TZbBase* item = fItems[static_cast<size_t>(Index)];
    fItems.erase(fItems.begin() + Index);
    Free(item);
}

// Takes over the items themselves, not copies. An owning target strips OldList of ownership so
// that they are freed once, yet OldList still lists the same pointers and must not outlive their
// use. A non-owning target leaves both ownership and parents alone. Null slots are dropped.
void TGPrime::Assign(TGPrime& OldList)
{
    if (&OldList == this)
        return;
    // Must come before the header is copied, because ClearList resets the header of an owning
    // document.
    ClearList();
    if (fOwnsItems)
        OldList.SetOwnsItems(false);
    fHeader.Assign(OldList.fHeader);
    for (TZbBase* item : OldList.fItems) {
        if (!item)
            continue;
        if (fOwnsItems)
            item->SetParent(this);
        fItems.push_back(item);
    }
}

void TGPrime::ClearList()
{
    if (fOwnsItems)
        fHeader.Init();
    std::vector<TZbBase*> items;
    // The list is emptied before any item is freed, so code reached from an item's destructor sees
    // an empty document.
    items.swap(fItems);
    for (TZbBase* item : items)
        Free(item);
}

// ---------------------------------------------------------------- item list

int TGPrime::Add(TZbBase* Item)
{
    fItems.push_back(Item);
    return GetCount() - 1;
}

// Unlike Add, this also refreshes the item with the header's vertical exaggeration and widens the
// header bounds by it. After plain Add calls the bounds are stale until Update_Header runs. A null
// item is stored but not measured.
int TGPrime::AddItem(TZbBase* Item)
{
    const int i = Add(Item);
    if (i >= 0 && Item) {
        Item->Update(fHeader.VExag);
        UpdateHeaderXY(Item->Bounds());
    }
    return i;
}

void TGPrime::Delete(int Index)
{
    Check_Index(Index, GetCount());
    Remove_At(Index);
}

// NewIndex is the position after the move. With A, B, C, D, Move(0, 2) first removes A and then
// inserts it at 2, giving B, C, A, D. Both indexes are checked against the full count before
// anything changes.
void TGPrime::Move(int CurIndex, int NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    Check_Index(CurIndex, GetCount());
    Check_Index(NewIndex, GetCount());
    TZbBase* item = fItems[static_cast<size_t>(CurIndex)];
    fItems.erase(fItems.begin() + CurIndex);
    fItems.insert(fItems.begin() + NewIndex, item);
}

void TGPrime::MoveLastItem(int new_pos) { Move(GetCount() - 1, new_pos); }

TZbBase* TGPrime::GetItem(int Index) const
{
    Check_Index(Index, GetCount());
    return fItems[static_cast<size_t>(Index)];
}

void TGPrime::SetItem(int Index, TZbBase* Value)
{
    Check_Index(Index, GetCount());
    TZbBase*& slot = fItems[static_cast<size_t>(Index)];
    // Storing the item that is already in the slot must not free it, or the slot would be left
    // pointing at deleted memory.
    if (slot != Value)
        Free(slot);
    slot = Value;
}

TZbBase* TGPrime::Last() const { return fItems.empty() ? nullptr : fItems.back(); }

int TGPrime::IndexOf(const TZbBase* Item) const
{
    const auto it = std::find(fItems.begin(), fItems.end(), Item);
    return it == fItems.end() ? -1 : static_cast<int>(it - fItems.begin());
}

// Keeps only the items that also occur in AList, in their present order; entries of AList that are
// not in the document are not added. Going from the end keeps the indexes still to be visited
// valid after each removal.
void TGPrime::UpdateList(const std::vector<TZbBase*>& AList)
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        TZbBase* item = fItems[static_cast<size_t>(i)];
        if (!item || std::find(AList.begin(), AList.end(), item) == AList.end())
            Remove_At(i);
    }
}

// Counts by the item's own flag only; an item on a hidden layer still counts, whereas
// FindClosestVertex also tests the layer.
unsigned TGPrime::VisibleCount() const
{
    return static_cast<unsigned>(
        std::count_if(fItems.begin(), fItems.end(), [](const TZbBase* item) { return item && item->Visible(); }));
}

bool TGPrime::HasLines() const
{
    return std::any_of(fItems.begin(), fItems.end(), [](const TZbBase* item) {
        if (!item)
            return false;
        // The exact class name is compared, so other classes such as TZbArrow do not count as
        // lines here.
        const std::string n = item->ClassName();
        return n == "TZbLine" || n == "TZbPolyline";
    });
}

bool TGPrime::HasPolygons() const
{
    return std::any_of(fItems.begin(), fItems.end(), [](const TZbBase* item) {
        if (!item)
            return false;
        const std::string n = item->ClassName();
        return n == "TZbPolyfill" || n == "TZbRectangle";
    });
}

// ---------------------------------------------------------------- layers

std::int64_t TGPrime::LayerNumber(const std::string& LayerName)
{
    if (const TZbLayer* layer = fHeader.Layers.FindLayer(LayerName))
        return layer->ID;
    return fHeader.AddLayer(-1, LayerName, true)->ID;
}

std::int64_t TGPrime::Save_Layer(const std::string& layer_name, bool Visible, bool Locked, std::int64_t Index)
{
    const int before = fHeader.Layers.Count();
    TZbLayer* layer = fHeader.AddLayer(Index, layer_name, Visible);
    // Locked is applied only when the layer count grew, that is, when AddLayer really made a
    // layer. Saving to an existing layer leaves its lock as it was.
    if (fHeader.Layers.Count() > before)
        layer->Locked = Locked;
    return layer->ID;
}

bool TGPrime::LayerVisible(std::int64_t LID) { return fHeader.Layers.FindLayer(LID)->Visible; }

bool TGPrime::LayerUnlocked(std::int64_t LID) { return !fHeader.Layers.FindLayer(LID)->Locked; }

void TGPrime::DeleteLayer(TZbLayer* ALayer)
{
    if (!ALayer)
        return;
    // The ID is read first, as the layer itself is deleted at the end. Its items go before it, so
    // none is left referring to a missing layer; null slots are removed along the way.
    const std::int64_t id = ALayer->ID;
    for (int i = GetCount() - 1; i >= 0; --i) {
        TZbBase* item = fItems[static_cast<size_t>(i)];
        if (!item || item->LayerID() == id)
            Remove_At(i);
    }
    fHeader.Layers.Delete(fHeader.Layers.IndexOf(ALayer));
}

// ---------------------------------------------------------------- header and geometry

void TGPrime::UpdateHeaderXY(const Rectangle_Type& aBounds)
{
    // Null and unbounded items do not count towards the document's bounds.
    if (Is_Null_Coordinate(aBounds.X_Min) || Is_Null_Coordinate(aBounds.X_Max) ||
        Is_Null_Coordinate(aBounds.Y_Min) || Is_Null_Coordinate(aBounds.Y_Max))
        return;
    fHeader.UpdateBounds(aBounds);
}

// Recomputes the bounds from scratch, so they can shrink after deletions, which UpdateHeaderXY
// alone does not achieve. When no item has usable bounds, the header keeps the inverted limits set
// here, with the minimum at 1e27 and the maximum at -1e27.
void TGPrime::Update_Header()
{
    fHeader.X_Min = fHeader.Y_Min = 1e27;
    fHeader.X_Max = fHeader.Y_Max = -1e27;
    for (TZbBase* item : fItems) {
        if (!item)
            continue;
        item->Update(fHeader.VExag);
        const Rectangle_Type& b = item->Bounds();
        if (b.X_Max < 1e27 && b.Y_Min < 1e27 && b.X_Min > -1e27 && b.Y_Max > -1e27)
            UpdateHeaderXY(b);
    }
}

Rectangle_Type TGPrime::GetBounds() const
{
    Rectangle_Type r = Empty_Bounds();
    for (const TZbBase* item : fItems)
        if (item)
            r.Union(item->Bounds());
    return r;
}

// Tests each coordinate by itself, so an item with one missing edge still contributes its others,
// unlike UpdateHeaderXY, which drops the whole rectangle. The header is left untouched, and the
// outputs stay inverted when nothing counts.
void TGPrime::GetExtents(double& xMin, double& yMin, double& xMax, double& yMax)
{
    xMin = yMin = 1e27;
    xMax = yMax = -1e27;
    auto widen = [](double v, double& lo, double& hi) {
        if (std::fabs(v) > 9.99999e26)
            return;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    for (TZbBase* item : fItems) {
        if (!item)
            continue;
        item->Update(fHeader.VExag);
        const Rectangle_Type& b = item->Bounds();
        widen(b.X_Min, xMin, xMax);
        widen(b.X_Max, xMin, xMax);
        widen(b.Y_Max, yMin, yMax);
        widen(b.Y_Min, yMin, yMax);
    }
}

// Only the items are converted and refreshed here; the header bounds are not recomputed, so call
// Update_Header afterwards.
void TGPrime::ConvertCoords(TGConvert& Converter)
{
    for (TZbBase* item : fItems) {
        if (!item)
            continue;
        item->ConvertCoords(Converter);
        item->Update(1.0);
    }
}

// An item whose Clip returns false has nothing to keep and is removed, as are null slots. The
// result is the number of items left.
int TGPrime::ClipItems(TClipVnz& Clipper)
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        TZbBase* item = fItems[static_cast<size_t>(i)];
        if (!item || !item->Clip(Clipper))
            Remove_At(i);
    }
    return GetCount();
}

void TGPrime::Save_Project_Dimensions(double X_Min, double X_Max, double Y_Min, double Y_Max, double Z_Min,
                                      double Z_Max)
{
    fHeader.ProjectDimensions = {X_Min, X_Max, Y_Min, Y_Max, Z_Min, Z_Max};
    fHeader.Imbedded_Dimensions = true;
}

void TGPrime::Save_Symbol_Masked(std::int64_t LayerID, std::int32_t index, double origin_x, double origin_y,
                                 double width, double height, double angle, const LType& LineStyle, bool Masked,
                                 Mask_Object_Type& Mask)
{
    TZbObjectFactory::Post_Symbol(this, LayerID, LineStyle, origin_x, origin_y, index, width, height, angle);
    // The mask rectangle is centred on the symbol's origin: origin (10, 20) with width 4 and
    // height 2 masks 8 to 12 in X and 19 to 21 in Y.
    if (Masked)
        Mask.Add(New_Rectangle(origin_x - width / 2, origin_y - height / 2, origin_x + width / 2,
                               origin_y + height / 2));
}

// Replaces each posted-symbols item by its individual symbols at the same place in the list, so
// the drawing order holds. Other items, null slots included, pass through unchanged.
void TGPrime::Split_Posted_Symbols()
{
    // Items the document does not own belong to someone else, who would not free the split ones.
    if (!fOwnsItems)
        return;
    std::vector<TZbBase*> items;
    items.reserve(fItems.size());
    for (TZbBase* item : fItems) {
        auto* posted = dynamic_cast<TZbPosted_Symbols*>(item);
        if (!posted) {
            items.push_back(item);
            continue;
        }
        for (std::size_t i = 0; i < posted->Size(); ++i) {
            // release() hands the symbol from its smart pointer to the list, which frees it from
            // then on.
            TZbSymbol* s = posted->Symbol(i).release();
            s->SetParent(this);
            items.push_back(s);
        }
        delete posted;
    }
    fItems.swap(items);
}

bool TGPrime::SetCoordinates(const std::string& Instruct)
{
    if (!Coordinates_Dialog())
        return false;
    auto n = [](double v) { return Float_To_Number_Text(v, 2, User_Format); };
    const std::string summary = "Easting Range: " + n(fHeader.X_Min) + " to " + n(fHeader.X_Max) +
                                "\r\nNorthing Range: " + n(fHeader.Y_Min) + " to " + n(fHeader.Y_Max);
    // The dialog edits copies, so cancelling leaves the header's diagram and coordinate system as
    // they were.
    TZbDiagram diagram = fHeader.Diagram;
    TUnitz unitz = fHeader.CoordinateSystem;
    if (!Coordinates_Dialog()(diagram, unitz, summary, Instruct))
        return false;
    fHeader.Diagram = diagram;
    fHeader.CoordinateSystem = unitz;
    return true;
}

// Places a legend to the right of the document, centred vertically before y_offset is added; sizes
// and offsets are percentages. For X 0 to 400 and Y 0 to 300 without use_proj_dim, S is the
// diagonal, 500. Width 10, height 50, x_offset 5 and y_offset 0 then give X 420 to 470 and Y 75 to
// 225.
Rectangle_Type TGPrime::Legend_Position(double legend_width, double legend_height, double x_offset,
                                        double y_offset, bool use_proj_dim) const
{
    const double w = std::fabs(fHeader.X_Max - fHeader.X_Min);
    const double h = std::fabs(fHeader.Y_Max - fHeader.Y_Min);
    const double S = use_proj_dim ? (Project_Size() ? Project_Size()() : 1.0) : std::hypot(w, h);
    Rectangle_Type r{};
    r.X_Min = fHeader.X_Max + w * x_offset / 100;
    r.X_Max = r.X_Min + legend_width * S / 100;
    const double lh = h * legend_height / 100;
    r.Y_Min = fHeader.Y_Min + h * y_offset / 100 + (h - lh) / 2;
    r.Y_Max = r.Y_Min + lh;
    return r;
}

// ---------------------------------------------------------------- viewer queries

TZbBase* TGPrime::FindClosestVertex(const xy_type& xy, double& Distance, int& Index)
{
    double best = std::numeric_limits<double>::max();
    Distance = best;
    TZbBase* found = nullptr;
    for (TZbBase* item : fItems) {
        if (!item || item->IsEmpty() || !item->Visible() || !LayerVisible(item->LayerID()))
            continue;
        double d = std::numeric_limits<double>::max();
        const int i = item->DistanceFromVertex(xy, d);
        if (i >= 0 && d < best) {
            best = d;
            found = item;
            Index = i;
        }
    }
    // The items report squared distances, which are enough for comparing; the root is taken once,
    // for the winner.
    if (found)
        Distance = std::sqrt(best);
    return found;
}

bool TGPrime::FindClosestPointOnLine(const xy_type& xy, xy_type& pt)
{
    double best = std::numeric_limits<double>::max();
    bool any = false;
    for (TZbBase* item : fItems) {
        if (!item || !item->InheritsFrom("TZbLine"))
            continue;
        xy_type foot{0, 0};
        int i1 = -1, i2 = -1;
        // A negative result means the item offers no point. On a tie the earlier item wins, and pt
        // stays unchanged if no item qualifies.
        const double d = item->SqDistanceFromLine(xy, foot, i1, i2);
        if (d >= 0 && d < best) {
            best = d;
            pt = foot;
            any = true;
        }
    }
    return any;
}

// Moves x and y to the nearest snap point however far away it is; a caller that wants a snapping
// radius must compare the distance itself. With no snap points the inputs stay unchanged.
bool TGPrime::FindSnapPoint(double& x, double& y) const
{
    const std::vector<xy_type>& points = fHeader.SnapPoints;
    if (points.empty())
        return false;
    const xy_type* best = &points.front();
    double bestD = std::hypot(best->X - x, best->Y - y);
    for (const xy_type& p : points) {
        const double d = std::hypot(p.X - x, p.Y - y);
        if (d < bestD) {
            bestD = d;
            best = &p;
        }
    }
    x = best->X;
    y = best->Y;
    return true;
}

// ---------------------------------------------------------------- merging

bool TGPrime::Append(TGPrime& Source)
{
    Source.SetOwnsItems(false);
    TDupeList dupes;
    try {
        const TLayers& layers = Source.fHeader.Layers;
        for (int i = 0; i < layers.Count(); ++i) {
            const TZbLayer* L = layers[i];
            if (const TZbLayer* mine = fHeader.Layers.FindLayer(L->Name))
                dupes.Add(L->ID, mine->ID);
            else
                fHeader.AddLayer(L->ID, L->Name, L->Visible);
        }
        for (TZbBase* item : Source.fItems) {
            if (!item)
                continue;
            item->SetParent(this);
            const std::int64_t existing = dupes.FindDupe(item->LayerID());
            if (existing != -1)
                item->SetLayerID(existing);
            Add(item);
        }
        for (const xy_type& p : Source.fHeader.SnapPoints)
            fHeader.SnapPoints.push_back(p);
    } catch (...) {
        // Some items may already have been added when an error strikes, so the bounds are brought
        // up to date before it is passed on.
        Update_Header();
        throw;
    }
    Update_Header();
    return true;
}

bool TGPrime::InsertAtHead(TGPrime& Source)
{
    Source.SetOwnsItems(false);
    TDupeList dupes;
    try {
        const TLayers& layers = Source.fHeader.Layers;
        for (int i = 0; i < layers.Count(); ++i) {
            const TZbLayer* L = layers[i];
            if (const TZbLayer* mine = fHeader.Layers.FindLayer(L->Name)) {
                dupes.Add(L->ID, mine->ID);
            } else {
                TZbLayer* added = fHeader.AddLayer(L->ID, L->Name, L->Visible);
                added->Locked = L->Locked;
            }
        }
        // The running position keeps Source's order: A, B inserted before C gives A, B, C.
        // Inserting each at 0 would reverse them.
        int at = 0;
        for (TZbBase* item : Source.fItems) {
            if (!item)
                continue;
            item->SetParent(this);
            const std::int64_t existing = dupes.FindDupe(item->LayerID());
            if (existing != -1)
                item->SetLayerID(existing);
            fItems.insert(fItems.begin() + at++, item);
        }
    } catch (...) {
        UpdateHeaderXY(Source.fHeader.GetBounds());
        throw;
    }
    // Widens by Source's header bounds instead of measuring every item again, so Source's header
    // must be current. Null bounds are ignored.
    UpdateHeaderXY(Source.fHeader.GetBounds());
    return true;
}

// ---------------------------------------------------------------- file

namespace {

void Write_Document(TGPrime& doc, TStream& Stream, const std::vector<TZbBase*>& items)
{
    TVNWriter writer(Stream, Filer_Buffer_Size);
    writer.SaveVersion();
    doc.Header().Save(writer);
    for (TZbBase* item : items)
        if (item)
            item->Save(writer);
    // The end flag closes the item sequence, and the flush hands the stream what is still in the
    // writer's buffer; without it the tail of the document could be missing.
    writer.SaveFlag(zbEOF);
    writer.FlushBuffer();
}

}  // namespace

// Errors while updating the header are passed on, but a failure to write returns false, possibly
// with part of the document already in the stream. The header is saved ahead of the items, so its
// bounds must be ready before writing starts.
bool TGPrime::SaveToStream(TStream& Stream)
{
    Begin_Surface_Use();
    try {
        Update_Header();
    } catch (...) {
        End_Surface_Use();
        throw;
    }
    End_Surface_Use();
    try {
        Write_Document(*this, Stream, fItems);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool TGPrime::SaveToFile(const std::string& AFileName, bool Backup)
{
    try {
        // The new document must be complete before anything happens to the old file; it is
        // written beside it, not held in memory (a band map's triangles run to hundreds of MB).
        TAtomic_File_Stream out(AFileName, "Zembra output file");
        Begin_Surface_Use();
        try {
            Update_Header();
        } catch (...) {
            // End_Surface_Use must match Begin_Surface_Use on the error path as well, hence the
            // call here and again after the block.
            End_Surface_Use();
            throw;
        }
        End_Surface_Use();
        Write_Document(*this, out, fItems);

        if (Backup && File_Exists(AFileName)) {
            // The first backup is kept: a later save never replaces it.
            try {
                // This runs before Commit, so AFileName still holds the previous document. An
                // existing .old file shows up as EEXIST and is passed over silently; other
                // EOSError failures only give a warning, and the save goes on.
                Copy_File_Atomic(AFileName, AFileName + ".old", false);
            } catch (const EOSError& e) {
                if (e.ErrorCode != EEXIST)
                    Zb_Message("Warning: No backup of [" + Extract_File_Name(AFileName) + "] could be made - " +
                               e.Message() + " ");
            }
        }
        out.Commit();
        fFileName = AFileName;
        return true;
    } catch (const std::exception& e) {
        Zb_Message("Error: The file [" + Extract_File_Name(AFileName) + "] could not be saved - " + e.what() + " ");
        return false;
    }
}

// An unreadable file gives false without a message, while a malformed one is also reported. False
// can mean a valid document without items too, and in that case the file name is still taken over.
bool TGPrime::LoadFromFile(const std::string& AFileName)
{
    TMemoryStream ms;
    try {
        ms.LoadFromFile(AFileName);
    } catch (const std::exception&) {
        return false;
    }
    try {
        const bool any = LoadFromStream(ms);
        fFileName = AFileName;
        return any;
    } catch (const std::exception& e) {
        Zb_Message("Error: The file [" + Extract_File_Name(AFileName) + "] could not be loaded - " + e.what() + " ");
        return false;
    }
}

bool TGPrime::LoadFromStream(TStream& Stream)
{
    {
        std::vector<TZbBase*> items;
        // The old items go before the version is checked, so a rejected stream leaves the document
        // without its former items.
        items.swap(fItems);
        for (TZbBase* item : items)
            Free(item);
    }
    TVNReader reader(Stream, Filer_Buffer_Size);
    const TZbVersion version = reader.ReadVersion();
    const auto end = std::find(version.begin(), version.end(), 0);
    if (std::string(version.begin(), end) != "ZB32")
        throw Exception("not the current version.");

    fHeader.Layers.Clear();
    Begin_Surface_Use();
    try {
        reader.ReadFlag();
        reader.ReadString();
        const TZbFlag ended = fHeader.Load(reader);
        Header_Loaded();
        // Load's flag tells whether the header was the last thing in the stream; the position test
        // ends the loop once all items are read.
        while (ended != zbEOF && reader.Position() < reader.Size) {
            const std::string name = reader.ReadString();
            std::unique_ptr<TZbBase> item(Create_Item_By_Class_Name(name));
            if (!item)
                throw Exception("Invalid Zembra2D graphic item " + std::to_string(GetCount() - 1) + " [" + name + "]");
            item->Init(this, -1);
            // An item whose Load returns false is left out and freed by its unique_ptr, and
            // reading continues with the next name. Add is used instead of AddItem, so the bounds
            // are not widened here.
            if (item->Load(reader))
                Add(item.release());
        }
    } catch (...) {
        End_Surface_Use();
        throw;
    }
    End_Surface_Use();
    return GetCount() > 0;
}
