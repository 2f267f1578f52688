/*
 * Keeps the header of a 2D document in memory and moves it to and from a stream of tagged values.
 * TZbHeader7::Load reads tags in one loop and hands groups over to Load_Coordinate_System and
 * TZbLayer::Load, which give back the tag that stopped them so that the outer loop goes on from it
 * without reading another. Save writes the plain fields first, then the coordinate group, then the
 * layers; that order matters because the coordinate group has no end mark of its own. Layers are
 * owned by TLayers and found by id, and the lookup by id falls back to a layer that exists or is
 * made on the spot, which the setters rely on.
 */
#include "plot2d/ZbHeader7.h"

#include "core/TextHelpers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>

namespace {

// Block sizes are part of the stored format: Save writes and Load reads exactly this many bytes,
// so a changed size would put the reader out of step with existing files. 48 bytes hold 24 UTF-16
// units, 23 for text and one for the terminator.
constexpr size_t Unit_Block_Bytes = 48;
constexpr size_t Params_Block_Bytes = 512;
// One unit less than the 256 that fit in 512 bytes, which leaves room for the terminator.
constexpr size_t Params_Max_Chars = 255;

// UTF-16 text with a terminator in a zero-filled block of the given size.
std::vector<std::uint8_t> Text_Block(const std::string& text, size_t bytes, size_t maxChars)
{
    // The limit counts UTF-16 units, so the text is converted before it is cut. Callers must pass
    // maxChars no larger than bytes / 2 - 1, or the loop below would leave no terminator or run
    // past the block.
    std::u16string u = Utf8_To_Utf16(text);
    if (u.size() > maxChars)
        u.resize(maxChars);
    std::vector<std::uint8_t> block(bytes, 0);
    for (size_t i = 0; i < u.size(); ++i) {
        // Low byte first: 'A' (0x0041) is stored as 41 00, whatever the byte order of the machine.
        block[2 * i] = static_cast<std::uint8_t>(u[i] & 0xFF);
        block[2 * i + 1] = static_cast<std::uint8_t>(u[i] >> 8);
    }
    return block;
}

// The text before the terminator of a block read from the stream.
std::string Block_Text(TVNReader& Reader, size_t bytes)
{
    std::vector<std::uint8_t> block(bytes, 0);
    // The whole block is read even when the text is short, so that the stream stands at the next
    // tag afterwards.
    Reader.ReadBlock(block.data(), static_cast<std::int64_t>(bytes));
    std::u16string u;
    // Stops at the first zero unit; a block without one gives its full length as text.
    for (size_t i = 0; i + 1 < bytes; i += 2) {
        const auto c = static_cast<char16_t>(block[i] | (block[i + 1] << 8));
        if (c == 0)
            break;
        u += c;
    }
    return Utf16_To_Utf8(u);
}

}  // namespace

// Ids come from the steady clock in nanoseconds, raised to one above the last id when the clock
// has not moved on. With 500 as the last id, a clock reading of 480 or 500 gives 501, and one of
// 900 gives 900.
std::int64_t New_Layer_ID()
{
    static std::atomic<std::int64_t> last{0};
    std::int64_t id = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count();
    // Ids start at 1, which keeps them apart from the negative value that AddLayer takes as "no id
    // given" and the -1 that GetLayerID answers for a bad index.
    if (id < 1)
        id = 1;
    std::int64_t prev = last.load();
    while (true) {
        const std::int64_t next = std::max(id, prev + 1);
        // When another thread has stored an id in the meantime, the exchange fails and puts the
        // newer value in prev, so the next turn counts on from that and no id is handed out twice.
        if (last.compare_exchange_weak(prev, next))
            return next;
    }
}

// ---------------------------------------------------------------- TZbLayer

std::unique_ptr<TZbLayer> TZbLayer::CreateWithName(const std::string& AName)
{
    auto layer = std::make_unique<TZbLayer>();
    layer->Name = AName;
    layer->Visible = true;
    layer->Locked = false;
    layer->ID = New_Layer_ID();
    return layer;
}

// The id is copied too, so items that refer to the source layer by id find the copy in the other
// header.
void TZbLayer::Assign(const TZbLayer& aLayer)
{
    ID = aLayer.ID;
    Name = aLayer.Name;
    Visible = aLayer.Visible;
    Locked = aLayer.Locked;
}

// The zbLayer flag opens the group and nothing closes it; the reader notices the end by the next
// group's tag.
void TZbLayer::Save(TVNWriter& Writer) const
{
    Writer.SaveFlag(zbLayer);
    Writer.SaveString(zbName, Name);
    Writer.SaveInt64(zbLayerID, ID);
    Writer.SaveBoolean(zbVisible, Visible);
    Writer.SaveBoolean(zbLocked, Locked);
}

// Called with zbLayer already consumed. Fields that the stream lacks keep their present values,
// such as the fresh id from CreateWithName.
TZbFlag TZbLayer::Load(TVNReader& Reader)
{
    TZbFlag tag = Reader.ReadFlag();
    while (Reader.Position() < Reader.Size && tag != zbStartObject && tag != zbLayer && tag != zbEOF) {
        switch (tag) {
        case zbLayerID: ID = Reader.ReadInt64(); break;
        case zbLocked: Locked = Reader.ReadBoolean(); break;
        case zbName: Name = Reader.ReadString(); break;
        case zbVisible: Visible = Reader.ReadBoolean(); break;
        default: break;
        }
        tag = Reader.ReadFlag();
    }
    // Older writers appended "|" and eight digits to make names unique.
    const size_t bar = Name.find('|');
    // The bar and up to eight units after it are removed without checking that they are digits,
    // and text beyond them stays: "Wells|12345678" becomes "Wells", and "A|12345678B" becomes
    // "AB".
    if (bar != std::string::npos) {
        std::u16string u = Utf8_To_Utf16(Name);
        // find gave a byte offset in UTF-8, while the erase works in UTF-16 units; the two differ
        // as soon as the name has a letter such as "é" before the bar.
        const size_t at = Utf8_To_Utf16(Name.substr(0, bar)).size();
        u.erase(at, 9);
        Name = Utf16_To_Utf8(u);
    }
    return tag;
}

// ---------------------------------------------------------------- TLayers

TZbLayer* TLayers::Add(std::unique_ptr<TZbLayer> Layer)
{
    // The returned pointer stays good while the layer is in the list, because growing the vector
    // moves the owning pointers and not the layers.
    fItems.push_back(std::move(Layer));
    return fItems.back().get();
}

void TLayers::Delete(int Index)
{
    // An index out of range is ignored. Deleting destroys the layer, so pointers to it held
    // elsewhere must be dropped first.
    if (Index >= 0 && Index < Count())
        fItems.erase(fItems.begin() + Index);
}

int TLayers::IndexOf(const TZbLayer* Layer) const
{
    for (int i = 0; i < Count(); ++i)
        if (fItems[static_cast<size_t>(i)].get() == Layer)
            return i;
    return -1;
}

int TLayers::IndexOfID(std::int64_t AnID) const
{
    for (int i = 0; i < Count(); ++i)
        if (fItems[static_cast<size_t>(i)]->ID == AnID)
            return i;
    return -1;
}

// Moves the owned layers into a new list: with A, B, C and the order C, A the result is C, A, B.
// Pointers to the layers stay valid.
void TLayers::Set_Order(const std::vector<TZbLayer*>& Order)
{
    std::vector<std::unique_ptr<TZbLayer>> sorted;
    for (TZbLayer* layer : Order) {
        const int i = IndexOf(layer);
        // A moved layer leaves an empty slot, so a layer listed twice is not found again. The test
        // of the slot matters for a null entry in Order, which would match such an empty slot.
        if (i >= 0 && fItems[static_cast<size_t>(i)])
            sorted.push_back(std::move(fItems[static_cast<size_t>(i)]));
    }
    for (auto& rest : fItems)
        if (rest)
            sorted.push_back(std::move(rest));
    fItems = std::move(sorted);
}

TZbLayer* TLayers::FindLayer(const std::string& AName) const
{
    for (const auto& layer : fItems)
        if (layer->Name == AName)
            return layer.get();
    return nullptr;
}

// Not const, since an empty list gets a new layer here. That layer has its own fresh id, not AnID.
TZbLayer* TLayers::FindLayer(std::int64_t AnID)
{
    const int i = IndexOfID(AnID);
    if (i >= 0)
        return fItems[static_cast<size_t>(i)].get();
    if (fItems.empty())
        return Add(TZbLayer::CreateWithName("Default"));
    return fItems.front().get();
}

// ---------------------------------------------------------------- TZbHeader7

TZbHeader7::TZbHeader7()
{
    // A diagram has no coordinate system until it is given one.
    CoordinateSystem.XY_Units = Units_Undefined;
    CoordinateSystem.Z_Units = Units_Undefined;
    CoordinateSystem.LCS_Lon = CoordinateSystem.LCS_Lat = 0;
    CoordinateSystem.SPC_Zone = 0;
    CoordinateSystem.DatumIdx = 0;
    CoordinateSystem.UTM_Zone = 0;
    CoordinateSystem.PJ_Params.clear();
    Init();
}

// The bounds start inverted, so the first UpdateBounds takes its rectangle as it is: min(1e27, 5)
// is 5 and max(-1e27, 5) is 5.
void TZbHeader7::Init()
{
    X_Min = Y_Min = Z_Min = 1e27;
    X_Max = Y_Max = Z_Max = -1e27;
    VExag = 1.0;
    Diagram = zbUnknown;
    Margins = {3, 3, 3, 3};
    Layers.Clear();
    SnapPoints.clear();
    ProfilePoints.clear();
}

void TZbHeader7::Assign(const TZbHeader7& OldHeader)
{
    // Without this test, clearing the layers below would empty the source as well.
    if (&OldHeader == this)
        return;
    X_Min = OldHeader.X_Min;
    X_Max = OldHeader.X_Max;
    Y_Min = OldHeader.Y_Min;
    Y_Max = OldHeader.Y_Max;
    Z_Min = OldHeader.Z_Min;
    Z_Max = OldHeader.Z_Max;
    VExag = OldHeader.VExag;
    Diagram = OldHeader.Diagram;
    Imbedded_Dimensions = OldHeader.Imbedded_Dimensions;
    Manual_Pattern_Scaling = OldHeader.Manual_Pattern_Scaling;
    ProjectDimensions = OldHeader.ProjectDimensions;
    Margins = OldHeader.Margins;
    CoordinateSystem = OldHeader.CoordinateSystem;
    Layers.Clear();
    for (int i = 0; i < OldHeader.Layers.Count(); ++i) {
        auto copy = std::make_unique<TZbLayer>();
        copy->Assign(*OldHeader.Layers[i]);
        Layers.Add(std::move(copy));
    }
    // Points already here stay in front: 2 points here and 3 in the other header give 5. Call Init
    // first where an exact copy is wanted.
    SnapPoints.insert(SnapPoints.end(), OldHeader.SnapPoints.begin(), OldHeader.SnapPoints.end());
    ProfilePoints.insert(ProfilePoints.end(), OldHeader.ProfilePoints.begin(), OldHeader.ProfilePoints.end());
}

// An existing "Default" layer is answered unchanged, so AnID and Visible have no effect on it. The
// lookup is case-sensitive: "default" adds a second layer when only "Default" exists.
TZbLayer* TZbHeader7::AddLayer(std::int64_t AnID, const std::string& AName, bool Visible)
{
    if (Same_Text(AName, "Default"))
        if (TZbLayer* existing = Layers.FindLayer(AName))
            return existing;
    auto layer = TZbLayer::CreateWithName(AName);
    if (AnID >= 0)
        layer->ID = AnID;
    layer->Visible = Visible;
    return Layers.Add(std::move(layer));
}

// X and Y are compared separately, so the tolerance is a small square around each point. Load
// appends its points directly and does not pass through this test.
void TZbHeader7::AddSnapPoint(const xy_type& Xy)
{
    for (const xy_type& p : SnapPoints)
        if (std::fabs(p.X - Xy.X) <= Zero_Tolerance && std::fabs(p.Y - Xy.Y) <= Zero_Tolerance)
            return;
    SnapPoints.push_back(Xy);
}

Rectangle_Type TZbHeader7::GetBounds() const
{
    Rectangle_Type r{};
    r.X_Min = X_Min;
    r.Y_Min = Y_Min;
    r.X_Max = X_Max;
    r.Y_Max = Y_Max;
    return r;
}

void TZbHeader7::SetBounds(const Rectangle_Type& aRect)
{
    X_Min = aRect.X_Min;
    Y_Min = aRect.Y_Min;
    X_Max = aRect.X_Max;
    Y_Max = aRect.Y_Max;
}

// Bounds only grow here: X from 0 to 10 joined with 5 to 20 gives 0 to 20. Z has no part in the
// rectangle and stays as it was.
void TZbHeader7::UpdateBounds(const Rectangle_Type& aBounds)
{
    X_Min = std::min(X_Min, aBounds.X_Min);
    X_Max = std::max(X_Max, aBounds.X_Max);
    Y_Min = std::min(Y_Min, aBounds.Y_Min);
    Y_Max = std::max(Y_Max, aBounds.Y_Max);
}

std::string TZbHeader7::GetLayerName(int Index) const
{
    return Index >= 0 && Index < Layers.Count() ? Layers[Index]->Name : std::string();
}

// -1 lies outside the ids that New_Layer_ID makes.
std::int64_t TZbHeader7::GetLayerID(int Index) const
{
    return Index >= 0 && Index < Layers.Count() ? Layers[Index]->ID : -1;
}

bool TZbHeader7::IsLayerVisible(int Index) const
{
    return Index >= 0 && Index < Layers.Count() && Layers[Index]->Visible;
}

// The result is used without a null test because the lookup by id gives a layer in any case. On an
// empty list this creates the "Default" layer and renames it at once.
void TZbHeader7::SetLayerName(std::int64_t AnID, const std::string& AName) { Layers.FindLayer(AnID)->Name = AName; }

void TZbHeader7::SetLayerVisible(std::int64_t AnID, bool Value) { Layers.FindLayer(AnID)->Visible = Value; }

void TZbHeader7::Save(TVNWriter& Writer) const
{
    Writer.SaveClass("TZbHeader7");
    Writer.SaveXYZ(zbHeaderMin, {X_Min, Y_Min, Z_Min});
    Writer.SaveXYZ(zbHeaderMax, {X_Max, Y_Max, Z_Max});
    Writer.SaveReal(zbVertExag, VExag);
    Writer.SaveInteger(zbDiagram, Diagram);
    // Left, top, right, bottom: Load takes the four integers back in the same order.
    const std::int32_t margins[4] = {Margins.Left, Margins.Top, Margins.Right, Margins.Bottom};
    Writer.SaveBlock(zbMargin, margins, sizeof margins);
    Writer.SaveBoolean(zbImbedded, Imbedded_Dimensions);
    Writer.SaveBoolean(zbManual, Manual_Pattern_Scaling);
    Writer.SaveXYZ(zbMin, {ProjectDimensions.X_Min, ProjectDimensions.Y_Min, ProjectDimensions.Z_Min});
    Writer.SaveXYZ(zbMax, {ProjectDimensions.X_Max, ProjectDimensions.Y_Max, ProjectDimensions.Z_Max});
    // The count comes straight before its points, because Load reads exactly that many tag and
    // vertex pairs after it.
    Writer.SaveInteger(zbSnapCount, static_cast<std::int32_t>(SnapPoints.size()));
    for (const xy_type& p : SnapPoints)
        Writer.SaveXYVertex(zbSnapXY, p);
    Writer.SaveInteger(zbProfileCount, static_cast<std::int32_t>(ProfilePoints.size()));
    for (const xy_type& p : ProfilePoints)
        Writer.SaveXYVertex(zbProfileXY, p);

    const TUnitz& cs = CoordinateSystem;
    // Opens the coordinate group. Its reader stops at a layer, an object or the end of the
    // document, so a plain header field written after this point would be taken by
    // Load_Coordinate_System and not reach Load.
    Writer.SaveFlag(zbCoordSys);
    Writer.SaveInteger(zbCoordUTMZone, cs.UTM_Zone);
    Writer.SaveInteger(zbCoordUTMDatum, cs.DatumIdx);
    Writer.SaveInteger(zbCoordSPCZone, cs.SPC_Zone);
    const auto depth = Text_Block(Units_Enum_Name(cs.Z_Units), Unit_Block_Bytes, Unit_Block_Bytes / 2 - 1);
    Writer.SaveBlock(zbCoordDepthUnits, depth.data(), static_cast<std::int64_t>(depth.size()));
    const auto units = Text_Block(Units_Enum_Name(cs.XY_Units), Unit_Block_Bytes, Unit_Block_Bytes / 2 - 1);
    Writer.SaveBlock(zbCoordUnits, units.data(), static_cast<std::int64_t>(units.size()));
    Writer.SaveXYVertex(zbCoordLocal, {cs.LCS_Lon, cs.LCS_Lat});
    // Left out when empty, so a header that is loaded over keeps the parameters it had.
    if (!cs.PJ_Params.empty()) {
        const auto params = Text_Block(cs.PJ_Params, Params_Block_Bytes, Params_Max_Chars);
        Writer.SaveBlock(zbCoordParams, params.data(), static_cast<std::int64_t>(params.size()));
    }

    for (int i = 0; i < Layers.Count(); ++i)
        Layers[i]->Save(Writer);
}

// Reads up to the first tag that is not part of the group and returns it unhandled; the caller
// must go on with that tag and not read a new one.
TZbFlag TZbHeader7::Load_Coordinate_System(TVNReader& Reader)
{
    TUnitz& cs = CoordinateSystem;
    TZbFlag tag = Reader.ReadFlag();
    while (Reader.Position() < Reader.Size && tag != zbStartObject && tag != zbLayer && tag != zbEOF) {
        switch (tag) {
        case zbCoordUTMZone: cs.UTM_Zone = Reader.ReadInteger(); break;
        case zbCoordSPCZone: cs.SPC_Zone = Reader.ReadInteger(); break;
        case zbCoordUTMDatum: cs.DatumIdx = Reader.ReadInteger(); break;
        case zbCoordLocal: {
            const xy_type p = Reader.ReadXYVertex();
            cs.LCS_Lon = p.X;
            cs.LCS_Lat = p.Y;
            break;
        }
        case zbCoordUnits: cs.XY_Units = Units_From_Text(Block_Text(Reader, Unit_Block_Bytes)); break;
        case zbCoordDepthUnits: cs.Z_Units = Units_From_Text(Block_Text(Reader, Unit_Block_Bytes)); break;
        case zbCoordParams: cs.PJ_Params = Block_Text(Reader, Params_Block_Bytes); break;
        default: break;
        }
        tag = Reader.ReadFlag();
    }
    return tag;
}

// Adds to what the header holds: points and layers are appended, and fields missing from the
// stream keep their values. Call it on a header fresh from its constructor or Init to get just the
// stored content.
TZbFlag TZbHeader7::Load(TVNReader& Reader)
{
    TZbFlag tag = Reader.ReadFlag();
    while (Reader.Position() < Reader.Size && tag != zbStartObject) {
        switch (tag) {
        case zbHeaderMin: {
            const xyz_type p = Reader.ReadXYZ();
            X_Min = p.X;
            Y_Min = p.Y;
            Z_Min = p.Z;
            break;
        }
        case zbHeaderMax: {
            const xyz_type p = Reader.ReadXYZ();
            X_Max = p.X;
            Y_Max = p.Y;
            Z_Max = p.Z;
            break;
        }
        case zbVertExag: VExag = Reader.ReadDouble(); break;
        case zbDiagram: {
            const std::int32_t d = Reader.ReadInteger();
            // A number outside the known kinds becomes zbUnknown and is not cast to a value the
            // enumeration lacks.
            Diagram = d >= zbUnknown && d <= zbChart ? static_cast<TZbDiagram>(d) : zbUnknown;
            break;
        }
        case zbMargin: {
            std::int32_t m[4] = {Margins.Left, Margins.Top, Margins.Right, Margins.Bottom};
            Reader.ReadBlock(m, sizeof m);
            Margins = {m[0], m[1], m[2], m[3]};
            break;
        }
        case zbImbedded: Imbedded_Dimensions = Reader.ReadBoolean(); break;
        case zbManual: Manual_Pattern_Scaling = Reader.ReadBoolean(); break;
        case zbMin: {
            const xyz_type p = Reader.ReadXYZ();
            ProjectDimensions.X_Min = p.X;
            ProjectDimensions.Y_Min = p.Y;
            ProjectDimensions.Z_Min = p.Z;
            break;
        }
        case zbMax: {
            const xyz_type p = Reader.ReadXYZ();
            ProjectDimensions.X_Max = p.X;
            ProjectDimensions.Y_Max = p.Y;
            ProjectDimensions.Z_Max = p.Z;
            break;
        }
        case zbSnapCount:
        case zbProfileCount: {
            std::vector<xy_type>& points = tag == zbSnapCount ? SnapPoints : ProfilePoints;
            const std::int32_t n = Reader.ReadInteger();
            for (std::int32_t i = 0; i < n; ++i) {
                // Each point carries its own tag, which is read and dropped. A count of zero or
                // less reads no points.
                Reader.ReadFlag();
                points.push_back(Reader.ReadXYVertex());
            }
            break;
        }
        case zbCoordSys: tag = Load_Coordinate_System(Reader); break;
        case zbLayer:
            do {
                // The name and the fresh id serve as fallbacks; stored values replace them while
                // the group is read.
                TZbLayer* layer = Layers.Add(TZbLayer::CreateWithName("Default"));
                tag = layer->Load(Reader);
            } while (tag == zbLayer && Reader.Position() < Reader.Size);
            break;
        // The document's end: nothing after it belongs to the header.
        case zbEOF: return tag;
        default: break;
        }
        // These three tags were handed back by a group reader and are still to be dealt with.
        // Reading on here would lose the first layer after the coordinate system, or run past the
        // start of the first item.
        if (tag != zbStartObject && tag != zbEOF && tag != zbLayer)
            tag = Reader.ReadFlag();
    }
    return tag;
}
