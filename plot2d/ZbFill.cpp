/*
 * Draws, stores and clips filled 2D items: single triangles, quads, and triangle networks coloured
 * by value. A network lives either in Tris or in a shared lattice that makes its triangles on
 * demand; For_Each_Triangles and For_Each_Run hide the difference, and code that changes triangles
 * first calls Hold_Triangles to get a list of its own. Drawing builds the colour classes, counts
 * the triangles that can reach each class, then cuts them into bands chunk by chunk for the
 * surface. For_Each_Run works on the thread pool, so its callbacks may write only to storage
 * belonging to their run or thread.
 */
#include "plot2d/ZbFill.h"

#include "core/Geometry.h"
#include "core/Lattice_Mesh.h"
#include "core/VN_MultiThread.h"
#include "core/Geometry_Shapes.h"
#include "core/XyList.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/GPrime.h"
#include "plot2d/Item_Options.h"
#include "plot2d/VNSurface.h"
#include "plot2d/Zb_Banding.h"
#include "plot2d/Zb_Project_Tables.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

// Adds the same shift to each of the three low bytes and clamps each to 0..255, so a bright
// channel saturates instead of spilling into its neighbour. 0x0A80FF shifted by 20 gives 0x1E94FF:
// 10 becomes 30, 128 becomes 148, and 255 stays. Bits above the third byte are dropped.
TColor Shift_Color_Brightness(TColor Color, int Shift)
{
    auto channel = [&](int bits) { return std::clamp(((Color >> bits) & 0xFF) + Shift, 0, 255) << bits; };
    return static_cast<TColor>(channel(0) | channel(8) | channel(16));
}

// ================================================================== TZbTriangleFill

void TZbTriangleFill::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    if (flag == zbOpaque)
        fOpacity = static_cast<std::uint8_t>(Reader.ReadInteger());
    else
        TZbBase::LoadProperty(flag, Reader);
}

void TZbTriangleFill::Save(TVNWriter& Writer)
{
    // Tested before the base writes anything, so an item with fewer than three vertices leaves no
    // partial record.
    if (fCount <= 2)
        return;
    TZbBase::Save(Writer);
    Writer.SaveInteger(zbOpaque, fOpacity);
}

bool TZbTriangleFill::Hit(double, double) { return false; }

int TZbTriangleFill::SizeHit(double, double, const xy_type&) { return -1; }

bool TZbTriangleFill::InsideRect(const Rectangle_Type&) { return false; }

TXYArray TZbTriangleFill::Corners() const
{
    // Only the first fCount entries are corners; the clamp keeps the end of the copy between 0 and
    // Capacity() whatever the count says.
    return TXYArray(fVertices.begin(), fVertices.begin() + std::clamp<std::int32_t>(fCount, 0, Capacity()));
}

void TZbTriangleFill::Draw(TVNSurface& Surface)
{
    if (IsEmpty() || fCount <= 2)
        return;
    Surface.Plot_Triangle(fLayerID, Corners(), fOpacity, fForeground);
}

bool TZbTriangleFill::Clip(TClipVnz& Clipper)
{
    if (!TZbBase::Clip(Clipper) || fCount <= 2)
        return false;
    TPoints in, out;
    in.cnt = fCount;
    // The clipper numbers points from 1, so entry 0 is padding: three corners take four entries
    // and lie at 1 to 3. The result is read back from entry 1 for the same reason.
    in.pts.assign(static_cast<size_t>(fCount) + 1, xy_type{0, 0});
    for (int i = 0; i < fCount; ++i)
        in.pts[static_cast<size_t>(i) + 1] = fVertices[static_cast<size_t>(i)];
    const int n = Clipper.ClipPolygon(in, out);
    if (n <= 2)
        return false;
    // Clipping can add corners: a triangle that loses one tip to a straight edge comes back with
    // four. Vertices and count are both replaced before Update, which has to see the new shape.
    fVertices.assign(out.pts.begin() + 1, out.pts.begin() + 1 + n);
    fCount = n;
    Update(1.0);
    return true;
}

// ================================================================== TZbQuadFill

void TZbQuadFill::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    if (flag == zbOpaque)
        fOpacity = static_cast<std::uint8_t>(Reader.ReadInteger());
    else
        TZbTriangleFill::LoadProperty(flag, Reader);
}

void TZbQuadFill::Save(TVNWriter& Writer)
{
    if (fCount <= 3)
        return;
    TZbTriangleFill::Save(Writer);
    Writer.SaveInteger(zbOpaque, fOpacity);
}

void TZbQuadFill::Draw(TVNSurface& Surface)
{
    if (IsEmpty() || fCount <= 3 || Surface.GISPlot)
        return;
    // The fill colour is fBackground here, where the triangle uses fForeground.
    Surface.Plot_Quad(fLayerID, Corners(), fOpacity, fBackground);
}

// ================================================================== TZbColorFill

void TZbColorFill::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbTriangles: {
        // A lattice takes precedence over Tris wherever triangles are visited, so it must go or
        // the triangles just read would never be seen.
        fLattice.reset();
        const std::int32_t n = Reader.ReadTriangles(Tris);
        tricnt = std::max(0, n);
        break;
    }
    case zbZMin: fZMin = Reader.ReadDouble(); break;
    case zbZMax: fZMax = Reader.ReadDouble(); break;
    case zbColorScheme: SetColorScheme(Reader.ReadInteger()); break;
    case zbContourInterval: fContourInterval = Reader.ReadDouble(); break;
    case zbFalseColor: fFalseColor = Reader.ReadInteger(); break;
    case zbTrueColor: fTrueColor = Reader.ReadInteger(); break;
    case zbMinColor: fMinColor = Reader.ReadInteger(); break;
    case zbMaxColor: fMaxColor = Reader.ReadInteger(); break;
    case zbmmmMinColor: fmmmMinColor = Reader.ReadInteger(); break;
    case zbmmmMidColor: fmmmMidColor = Reader.ReadInteger(); break;
    case zbmmmMaxColor: fmmmMaxColor = Reader.ReadInteger(); break;
    case zbCycles: fCycles = Reader.ReadInteger(); break;
    case zbTableName:
        // The flag has to be set after the setter, which raises it whenever the name changes. Left
        // raised, it would make Color_Classes discard the stored CustomColors even when the
        // project has no such table. Save writes the scheme before the table name, so this also
        // settles the flag raised by SetColorScheme.
        SetTableName(Reader.ReadString());
        // The project's current table wins over the stored classes when it has one.
        DoCustomColorUpdate = Zb_Table_Exists(fTableName, "MinMaxColor");
        break;
    case zbCustomColors: Reader.ReadCustomColors(CustomColors); break;
    case zbFilter: Reader.ReadFilter(fLoFilter, fLoCutOff, fHiFilter, fHiCutOff); break;
    case zbShaded: fShadedRelief = Reader.ReadBoolean(); break;
    case zbAngle: fIlluminationAngle = Reader.ReadInteger(); break;
    case zbIllumination: fIllumination = Reader.ReadInteger(); break;
    case zbLogarithmic: fLogarithmicTable = Reader.ReadBoolean(); break;
    case zbOpaque: fOpacity = static_cast<std::uint8_t>(Reader.ReadInteger()); break;
    default: TZbBase::LoadProperty(flag, Reader);
    }
}

void TZbColorFill::Init(TGPrime* AParent, std::int64_t ALayerID)
{
    TZbBase::Init(AParent, ALayerID);
    fLogarithmicTable = false;
    Tris.clear();
    fLattice.reset();
    tricnt = 0;
}

void TZbColorFill::Save(TVNWriter& Writer)
{
    if (tricnt <= 0)
        return;
    TZbBase::Save(Writer);
    if (fLattice) {
        // A lattice is stored as a plain triangle list, band by band without building the list in
        // memory, and therefore loads again as Tris. The count goes out first, so the bands must
        // add up to exactly tricnt.
        Writer.Begin_Triangles(tricnt);
        For_Each_Triangles([&](const triangle_item_type* T, std::size_t n) {
            Writer.Write_Triangles(T, n);
            return true;
        });
    } else if (static_cast<std::int32_t>(Tris.size()) == tricnt) {
        Writer.SaveTriangles(Tris);
    } else {
        // AddTri enlarges Tris in blocks, so its tail can hold unused entries: after one triangle
        // is added to an empty item the size is 64 and tricnt is 1. Only the first tricnt are
        // written.
        Writer.SaveTriangles(TTriangleArray(Tris.begin(), Tris.begin() + std::min<size_t>(Tris.size(), tricnt)));
    }
    Writer.SaveReal(zbZMin, fZMin);
    Writer.SaveReal(zbZMax, fZMax);
    Writer.SaveInteger(zbColorScheme, fColorScheme);
    Writer.SaveReal(zbContourInterval, fContourInterval);
    Writer.SaveInteger(zbFalseColor, fFalseColor);
    Writer.SaveInteger(zbTrueColor, fTrueColor);
    Writer.SaveInteger(zbMinColor, fMinColor);
    Writer.SaveInteger(zbMaxColor, fMaxColor);
    Writer.SaveInteger(zbmmmMinColor, fmmmMinColor);
    Writer.SaveInteger(zbmmmMidColor, fmmmMidColor);
    Writer.SaveInteger(zbmmmMaxColor, fmmmMaxColor);
    Writer.SaveInteger(zbCycles, fCycles);
    Writer.SaveString(zbTableName, fTableName);
    if (fColorScheme == 3)
        Writer.SaveCustomColors(CustomColors);
    Writer.SaveFilter(fLoFilter, fLoCutOff, fHiFilter, fHiCutOff);
    Writer.SaveBoolean(zbShaded, fShadedRelief);
    Writer.SaveInteger(zbAngle, fIlluminationAngle);
    Writer.SaveInteger(zbIllumination, fIllumination);
    Writer.SaveBoolean(zbLogarithmic, fLogarithmicTable);
    Writer.SaveInteger(zbOpaque, fOpacity);
}

void TZbColorFill::SetDefaults(TCustomDefaults&) {}

void TZbColorFill::GetDefaults(TCustomDefaults&) {}

int TZbColorFill::SizeHit(double, double, const xy_type&) { return -1; }

void TZbColorFill::SetColorScheme(std::int32_t Value)
{
    // Setting the same scheme again must not raise the flag, or the custom colours would be thrown
    // away for nothing.
    if (Value == fColorScheme)
        return;
    fColorScheme = Value;
    DoCustomColorUpdate = true;
}

void TZbColorFill::SetTableName(const std::string& Value)
{
    if (Value == fTableName)
        return;
    fTableName = Value;
    DoCustomColorUpdate = true;
}

TColorfill_Array TZbColorFill::Color_Classes()
{
    // Scheme 2 ignores the item's range and interval: -0.5 to 1.5 in steps of 0.5 puts the values
    // 0 and 1 well inside the range instead of on its ends.
    const bool boolean = fColorScheme == 2;
    const double lo = boolean ? -0.5 : fZMin, hi = boolean ? 1.5 : fZMax;
    const double ci = boolean ? 0.5 : fContourInterval;
    // The stored classes are dropped once per change. Under another scheme the flag stays raised
    // until scheme 3 is in use.
    if (fColorScheme == 3 && DoCustomColorUpdate) {
        CustomColors.clear();
        DoCustomColorUpdate = false;
    }
    TColorFill table;
    table.Create_Color_Table(fColorScheme, lo, hi, ci, false, 0, fLoFilter, fLoCutOff, fHiFilter, fHiCutOff,
                             fFalseColor, fTrueColor, fMinColor, fMaxColor, fmmmMinColor, fmmmMidColor, fmmmMaxColor,
                             fCycles, fTableName, CustomColors);
    TColorfill_Array classes(table.colorfill_array.begin(), table.colorfill_array.begin() + table.Count);
    // The table's limits are plain values while lo and hi are taken as logarithms, so each class
    // is moved to log10 and cut to the range. With lo 0 and hi 3, a class 10..100 becomes 1..2,
    // 0..10 becomes 0..1, and 500..5000 becomes 2.7..3. A class ending at or below 0 has no
    // logarithm and is dropped, as is one left without width.
    if (fLogarithmicTable && fColorScheme == 3) {
        TColorfill_Array mapped;
        for (TColorfill_interval e : classes) {
            if (e.Max <= 0)
                continue;
            e.Min = e.Min <= 0 ? lo : std::log10(e.Min);
            e.Max = std::log10(e.Max);
            e.Min = std::max(e.Min, lo);
            e.Max = std::min(e.Max, hi);
            if (e.Min < e.Max)
                mapped.push_back(e);
        }
        classes = mapped;
    }
    return classes;
}

// Relies on light_angle, intensity and the r_ fields, which Draw sets before any triangle is
// shaded; the pool's threads then only read them.
TColor TZbColorFill::Shaded(TColor color, const triangle_item_type& t) const
{
    double dip_direction = 0;
    const double z1 = t.P1.Z, z2 = t.P2.Z, z3 = t.P3.Z;
    // A level triangle has no dip direction, and a zero range would divide by zero; both keep
    // direction 0.
    if (!(std::fabs(z1 - z2) <= 1e-7 && std::fabs(z2 - z3) <= 1e-7 && std::fabs(z1 - z3) <= 1e-7) && r_range != 0) {
        // Heights are stretched so that the full Z range equals the diagonal of the bounds, which
        // keeps the relief independent of the unit of Z.
        auto scaled = [&](const xyz_type& p) { return xyz_type{p.X, p.Y, r_scaler * (p.Z - r_min) / r_range}; };
        double dip = 0;
        Three_Point_Dip_Direction(scaled(t.P1), scaled(t.P2), scaled(t.P3), dip, dip_direction);
        if (dip_direction <= No_Data_Limit)
            dip_direction = 0;
    }
    const double theta = light_angle - Azimuth_To_Math_Radians(dip_direction);
    const double I = intensity;
    // This reduces to -256 * I * cos(theta). At an intensity of 0.5, a face dipping towards the
    // light has a cosine of -1 and gains 128 per channel, one dipping away loses 128, and one at
    // right angles keeps its colour.
    const int shift = static_cast<int>(std::lround(I * 512 * 0.5 - I * 512 * (std::cos(theta) + 1) / 2));
    return Shift_Color_Brightness(color, shift);
}

void TZbColorFill::Draw(TVNSurface& Surface)
{
    if (IsEmpty() || tricnt < 1)
        return;
    // With no interval there are no classes to step through, so nothing is drawn. The exception is
    // a fill of one constant, valid value under scheme 0 or 1.
    if (fContourInterval == 0 &&
        !(fZMin == fZMax && fZMin > No_Data_Limit && (fColorScheme == 0 || fColorScheme == 1)))
        return;
    const bool relief = fShadedRelief && fColorScheme != 2;
    // Every triangle in order.
    const auto each_triangle = [&](auto&& f) {
        For_Each_Triangles([&](const triangle_item_type* T, std::size_t m) {
            for (std::size_t i = 0; i < m; ++i) f(T[i]);
            return true;
        });
    };
    if (relief) {
        // Turned by 180 degrees so that a face dipping towards the illumination azimuth gets the
        // cosine of -1 that Shaded turns into the strongest brightening.
        light_angle = Azimuth_To_Math_Radians(fIlluminationAngle + 180.0);
        intensity = fIllumination * 0.01;
        r_min = 1e27;
        r_max = -1e27;
        // One pair per run lets the threads measure without a lock; the pairs are merged after the
        // pass. The reversed start values give way to the first real Z.
        std::vector<std::pair<double, double>> ranges(static_cast<size_t>(Triangle_Runs()), {1e27, -1e27});
        For_Each_Run([&](int k, const triangle_item_type* T, std::size_t m) {
            auto& [lo, hi] = ranges[static_cast<size_t>(k)];
            for (std::size_t i = 0; i < m; ++i)
                for (const xyz_type* p : {&T[i].P1, &T[i].P2, &T[i].P3}) {
                    lo = std::min(lo, p->Z);
                    hi = std::max(hi, p->Z);
                }
        });
        for (const auto& [lo, hi] : ranges) {
            r_min = std::min(r_min, lo);
            r_max = std::max(r_max, hi);
        }
        r_range = r_max - r_min;
        r_scaler = std::hypot(fBounds.X_Max - fBounds.X_Min, fBounds.Y_Max - fBounds.Y_Min);
    }
    TColorfill_Array classes = Color_Classes();
    const double c = fLoFilter ? fLoCutOff : -1e27;
    const double d = fHiFilter ? fHiCutOff : 1e27;
    if (fColorScheme == 12) {
        // Coloured by value, a triangle at a time: handed over in runs rather than one list.
        Surface.Plot_ColorCon_Chunks(
            fLayerID,
            [&](const TVNSurface::TColorCon_Emit& hand) {
                std::vector<TTriangle> run;
                For_Each_Triangles([&](const triangle_item_type* T, std::size_t m) {
                    for (std::size_t a = 0; a < m; a += Run_Length) {
                        run.clear();
                        for (std::size_t i = a; i < std::min(m, a + Run_Length); ++i) {
                            const triangle_item_type& t = T[i];
                            // Under this scheme Z is the colour number itself: the second corner's
                            // value, rounded, colours the whole triangle. Classes, filters and
                            // relief play no part.
                            run.push_back(TTriangle::Create(t.P1.X, t.P1.Y, t.P2.X, t.P2.Y, t.P3.X, t.P3.Y,
                                                            static_cast<TColor>(std::lround(t.P2.Z)), t.P2.Z));
                        }
                        // The vector is refilled for the next run, so the pointer handed over is
                        // good only during this call.
                        hand(run.data(), run.size());
                    }
                    return true;
                });
            },
            fOpacity, TColorFill{}.GetTransparentColor(fColorScheme), fBounds);
        return;
    }

    auto filtered_away = [&](const TColorfill_interval& e) {
        // A class that merely touches a cut-off counts as outside: with a low cut-off of 10, the
        // class 0..10 goes and 10..20 stays.
        return (fLoFilter && fLoCutOff >= e.Max) || (fHiFilter && e.Min >= fHiCutOff);
    };
    for (TColorfill_interval& e : classes) {
        if (filtered_away(e))
            continue;
        // A class that straddles a cut-off is trimmed to it, so the fill ends exactly there: a low
        // cut-off of 12 turns 10..20 into 12..20, a high one turns it into 10..12.
        if (fLoFilter && fLoCutOff > e.Min && fLoCutOff < e.Max)
            e.Min = fLoCutOff;
        if (fHiFilter && fHiCutOff > e.Min && fHiCutOff < e.Max)
            e.Max = fHiCutOff;
        // Without a low filter c is -1e27, so this raises only a class that starts lower still;
        // otherwise the test for drawn classes below would reject it.
        if (e.Min < e.Max && c > e.Min && c < e.Max)
            e.Min = c;
    }
    // Class by class, as the classes are drawn; each triangle visits only the classes its
    // values can reach, so that fine intervals over large networks stay quick.
    std::vector<bool> drawn(classes.size());
    for (size_t j = 0; j < classes.size(); ++j) {
        const TColorfill_interval& e = classes[j];
        // Classes that are not drawn stay in the list, marked here, because the index and the
        // counts address classes by position.
        drawn[j] = !(filtered_away(e) || e.Min < c || e.Max > d);
    }
    if (Surface.Direct_Image) {
        TColor transparent = -1;
        if (fOpacity != 100) {
            TColorFill scheme;
            scheme.CopyColorTable(classes);
            transparent = scheme.GetTransparentColor(fColorScheme);
        }
        // A false result means that the image was not made this way, and the triangle path below
        // does the work instead.
        if (Raster_Bands(Surface, classes, drawn, relief, transparent))
            return;
    }
    // The pieces go out class by class, run by run: the order of one pass over the triangles.
    // First each run counts the triangles that reach each class; the (class, run) cells are
    // then cut in that order in chunks of about Chunk_Pairs triangles, each chunk's runs on the
    // pool, and drawn before the next chunk is cut, so that the pieces held stay few.
    const TClass_Index index(classes);
    const size_t nc = classes.size();
    const int runs = Triangle_Runs();
    // A triangle whose highest value only touches the lower limit belongs to the class beneath:
    // with classes 0..10 and 10..20, a flat triangle at 10 goes to the first only. The first class
    // has nothing beneath it, so without a low filter it also takes triangles lying on its lower
    // limit. A class of zero width is exempt, since the test would reject a flat triangle at its
    // only value.
    const auto reaches = [&](size_t j, double zhi) {
        const TColorfill_interval& e = classes[j];
        return drawn[j] && !(e.Max > e.Min && (j > 0 || fLoFilter) && zhi <= e.Min);
    };
    // One row of nc counts per run, so each thread adds to its own row without locking.
    std::vector<std::uint32_t> reach(static_cast<size_t>(runs) * nc);
    if (fLattice) {
        // Of a lattice, counted by cells (two triangles each, with the cell's values): more
        // than the triangles that reach a class, never fewer, and without making them.
        const TLattice_Mesh& L = *fLattice;
        Get_Thread_Pool()->For(0, runs - 1, [&](int k) {
            std::uint32_t* r = reach.data() + static_cast<size_t>(k) * nc;
            TClass_Index::THint hint;
            const auto [c0, c1] = L.Band_Column_Range(k);
            for (int col = c0; col < c1; ++col) {
                // Nodes are stored column by column, Y_Nodes values each, so a and b are the two
                // neighbouring columns that bound this column of cells.
                const double* a = L.Data.data() + static_cast<size_t>(col) * static_cast<size_t>(L.Y_Nodes);
                const double* b = a + L.Y_Nodes;
                for (int row = 0; row + 1 < L.Y_Nodes; ++row) {
                    const double sw = a[row], se = b[row], ne = b[row + 1], nw = a[row + 1];
                    // A cell with even one missing corner counts for nothing. The negated form
                    // also rejects NaN, which fails every comparison.
                    if (!(sw > No_Data_Limit && se > No_Data_Limit && ne > No_Data_Limit && nw > No_Data_Limit))
                        continue;
                    const double zlo = std::min({sw, se, ne, nw}), zhi = std::max({sw, se, ne, nw});
                    const auto [first, last] = index.Span(zlo, zhi, hint);
                    for (size_t j = first; j < last; ++j)
                        r[j] += reaches(j, zhi) ? 2 : 0;
                }
            }
        });
    } else {
        For_Each_Run([&](int k, const triangle_item_type* T, std::size_t m) {
            std::uint32_t* r = reach.data() + static_cast<size_t>(k) * nc;
            TClass_Index::THint hint;
            for (std::size_t i = 0; i < m; ++i) {
                const triangle_item_type& t = T[i];
                const double zlo = std::min({t.P1.Z, t.P2.Z, t.P3.Z}), zhi = std::max({t.P1.Z, t.P2.Z, t.P3.Z});
                const auto [first, last] = index.Span(zlo, zhi, hint);
                for (size_t j = first; j < last; ++j)
                    r[j] += reaches(j, zhi) ? 1 : 0;
            }
        });
    }
    const auto cell_reach = [&](size_t cell) {
        // Cells are numbered class by class, runs within a class, but the counts are stored run by
        // run. With 4 runs and 3 classes, cell 6 is class 1 of run 2, found at 2 * 3 + 1 = 7.
        return reach[(cell % static_cast<size_t>(runs)) * nc + cell / static_cast<size_t>(runs)];
    };
    const size_t cells = static_cast<size_t>(runs) * nc;
    // The chunks: cells [chunk_at[c], chunk_at[c + 1]), each of at most Chunk_Pairs counted
    // triangles (or one cell).
    std::vector<size_t> chunk_at{0};
    size_t most = 0;
    for (size_t from = 0; from < cells;) {
        size_t to = from, pairs = 0;
        // The first cell is taken whatever its size, or a cell above the limit would stall the
        // loop. With a limit of 100, counts of 60, 30, 50, 120 and 10 make the chunks 60+30, 50,
        // 120 and 10.
        while (to < cells && (to == from || pairs + cell_reach(to) <= Chunk_Pairs))
            pairs += cell_reach(to++);
        chunk_at.push_back(to);
        most = std::max(most, pairs);
        from = to;
    }
    // Every chunk's pieces in one buffer, at most three a counted triangle; only the part a
    // chunk writes is ever touched, so that it stays in memory as the largest chunk's pieces.
    const std::unique_ptr<TTriangle[]> buffer(new TTriangle[std::max<size_t>(3 * most, 1)]);
    // Where a run's pieces lie in the buffer, class after class: class j_from + s starts at
    // Base + Start[s].
    struct TRun_Pieces {
        size_t Base = 0;
        std::vector<size_t> Start;
    };
    std::vector<TRun_Pieces> held(static_cast<size_t>(runs));
    // out(first, end) of the pieces of every (class, run) cell in order, chunk by chunk.
    const auto cut_all = [&](const std::function<void(const TTriangle*, const TTriangle*)>& out) {
        // Can be run again from the start, as the surface may ask for the pieces more than once.
        // The chunks share one buffer, so the pointers given to out hold only until it returns.
        for (size_t c = 0; c + 1 < chunk_at.size(); ++c) {
            const size_t from = chunk_at[c], to = chunk_at[c + 1];
            // Run k holds the classes [j_from(k), j_to(k)) of the cells [from, to).
            const size_t j0 = from / static_cast<size_t>(runs), k0 = from % static_cast<size_t>(runs);
            const size_t j1 = to / static_cast<size_t>(runs), k1 = to % static_cast<size_t>(runs);
            // A chunk may begin and end in the middle of a class, so runs can hold different
            // classes. With 4 runs and cells 6 to 10, runs 0 and 1 hold class 2, run 2 holds
            // classes 1 and 2, and run 3 holds class 1.
            const auto j_from = [&](size_t k) { return j0 + (k < k0 ? 1 : 0); };
            const auto j_to = [&](size_t k) { return std::min(nc, j1 + (k < k1 ? 1 : 0)); };
            // A run that is not wanted never reaches the callback, and its empty Start is how the
            // output loop below recognises it.
            for (TRun_Pieces& run : held)
                run.Start.clear();
            std::atomic<size_t> used{0};
            {
                // A run is made again only for the cells whose values meet its classes of the chunk.
                const auto wanted = [&](int k, double& lo, double& hi) {
                    const size_t kk = static_cast<size_t>(k);
                    bool any = false;
                    lo = HUGE_VAL;
                    hi = -HUGE_VAL;
                    for (size_t j = j_from(kk); j < j_to(kk); ++j) {
                        // Leaving out classes without triangles narrows the value range, so a
                        // lattice has fewer cells to make again.
                        if (reach[kk * nc + j] == 0)
                            continue;
                        any = true;
                        lo = std::min(lo, classes[j].Min);
                        hi = std::max(hi, classes[j].Max);
                    }
                    return any;
                };
                For_Each_Run(
                    [&](int k, const triangle_item_type* T, std::size_t m) {
                        const size_t kk = static_cast<size_t>(k), lo = j_from(kk), hi = j_to(kk);
                        TRun_Pieces& run = held[kk];
                        // One entry more than the classes, so that the end of the last class can
                        // be read like the others.
                        run.Start.assign(hi - lo + 1, 0);
                        // Kept per thread so that later runs reuse the memory; the old contents
                        // must be cleared or overwritten before use.
                        thread_local std::vector<double> zlo, zhi;
                        thread_local std::vector<TTriangle> pieces;
                        pieces.clear();
                        zlo.resize(m);
                        zhi.resize(m);
                        for (std::size_t i = 0; i < m; ++i) {
                            const triangle_item_type& t = T[i];
                            zlo[i] = std::min({t.P1.Z, t.P2.Z, t.P3.Z});
                            zhi[i] = std::max({t.P1.Z, t.P2.Z, t.P3.Z});
                        }
                        // Class by class over the run's triangles: a triangle meets class j when
                        // j lies in its span of classes and the class is drawn for it.
                        for (size_t j = lo; j < hi; ++j) {
                            run.Start[j - lo] = pieces.size();
                            if (reach[kk * nc + j] == 0)
                                continue;
                            const TColorfill_interval& e = classes[j];
                            for (std::size_t i = 0; i < m; ++i) {
                                if (index.Sorted() && (e.Max < zlo[i] || zhi[i] < e.Min))
                                    continue;
                                // The same test as in the counting. If it let more triangles
                                // through here, the pieces could outgrow the buffer, which is
                                // sized from those counts.
                                if (!reaches(j, zhi[i]))
                                    continue;
                                const triangle_item_type& t = T[i];
                                const TBand_Parts parts = Band_Part_Of_Triangle(t.P1, t.P2, t.P3, e.Min, e.Max);
                                if (parts.empty())
                                    continue;
                                // Shaded from the whole triangle rather than the piece, so the
                                // pieces of one triangle share the same shift in every class.
                                const TColor color = relief ? Shaded(e.Color, t) : e.Color;
                                for (const TBand_Triangle& p : parts)
                                    pieces.push_back(
                                        TTriangle::Create(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y, color, e.Max));
                            }
                        }
                        run.Start[hi - lo] = pieces.size();
                        // Reserves a stretch of the buffer that no other run can get. Which run
                        // comes first depends on timing, but Base records the place. Relaxed order
                        // is enough because the counter only hands out places; the pieces are read
                        // after the pass has ended.
                        run.Base = used.fetch_add(pieces.size(), std::memory_order_relaxed);
                        std::copy(pieces.begin(), pieces.end(), buffer.get() + run.Base);
                    },
                    wanted);
                // Restores the fixed order, class by class and run by run, whatever order the
                // threads finished in.
                for (size_t cell = from; cell < to; ++cell) {
                    const size_t j = cell / static_cast<size_t>(runs), k = cell % static_cast<size_t>(runs);
                    const TRun_Pieces& run = held[k];
                    const size_t s = j - j_from(k);
                    if (j < j_from(k) || s + 1 >= run.Start.size())
                        continue;
                    out(buffer.get() + run.Base + run.Start[s], buffer.get() + run.Base + run.Start[s + 1]);
                }
            }
        }
    };
    // At full opacity the pieces are plotted one by one, with no need for a transparent colour.
    if (fOpacity == 100) {
        cut_all([&](const TTriangle* p, const TTriangle* end) {
            for (; p != end; ++p)
                Surface.Plot_Triangle(fLayerID, p->p1, p->p2, p->p3, fOpacity, p->Color, p->z);
        });
        return;
    }
    // The scheme's transparent colour is one that no class uses. The surface asks for the
    // pieces chunk by chunk (perhaps again for each tile it draws), so they are never all held.
    TColorFill scheme;
    scheme.CopyColorTable(classes);
    Surface.Plot_ColorCon_Chunks(
        fLayerID,
        [&](const TVNSurface::TColorCon_Emit& hand) {
            cut_all([&](const TTriangle* p, const TTriangle* end) {
                if (p != end)
                    hand(p, static_cast<std::size_t>(end - p));
            });
        },
        fOpacity, scheme.GetTransparentColor(fColorScheme), fBounds);
}

bool TZbColorFill::Clip(TClipVnz& Clipper)
{
    if (!TZbBase::Clip(Clipper))
        return false;
    // When the rectangle covers the whole fill there is nothing to remove, and returning here
    // keeps a lattice from being turned into a list.
    if (!Clipper.Is_Polygonal() && Clipper.clipping_region_style == 1 && Clipper.ClipRect.X_Min <= fBounds.X_Min &&
        Clipper.ClipRect.Y_Min <= fBounds.Y_Min && Clipper.ClipRect.X_Max >= fBounds.X_Max &&
        Clipper.ClipRect.Y_Max >= fBounds.Y_Max)
        return true;
    TTriangleArray kept;
    For_Each_Triangles([&](const triangle_item_type* T, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const triangle_item_type& t = T[i];
            // Triangles are kept whole or dropped whole, never cut, so the new edge follows
            // triangle sides and lies inside the region.
            if (Clipper.Inside_Region(t.P1) && Clipper.Inside_Region(t.P2) && Clipper.Inside_Region(t.P3))
                kept.push_back(t);
        }
        return true;
    });
    // Released only after the pass that reads from it; the surviving triangles no longer form a
    // full lattice and are held as a list.
    fLattice.reset();
    Tris = std::move(kept);
    tricnt = static_cast<std::int32_t>(Tris.size());
    if (tricnt == 0)
        return false;
    Update(1.0);
    return true;
}

void TZbColorFill::ConvertCoords(TGConvert& Converter)
{
    TZbBase::ConvertCoords(Converter);
    // The lattice is shared and read-only, so the item needs triangles of its own before their
    // corners can be changed. Only X and Y are converted; Z stays as it is.
    Hold_Triangles();
    for (int i = 0; i < tricnt && i < static_cast<int>(Tris.size()); ++i)
        for (xyz_type* p : {&Tris[i].P1, &Tris[i].P2, &Tris[i].P3}) {
            xy_type xy{p->X, p->Y};
            Converter.ConvertXY(xy);
            p->X = xy.X;
            p->Y = xy.Y;
        }
}

void TZbColorFill::EndMove(double x_offset, double y_offset)
{
    Hold_Triangles();
    for (int i = 0; i < tricnt && i < static_cast<int>(Tris.size()); ++i)
        for (xyz_type* p : {&Tris[i].P1, &Tris[i].P2, &Tris[i].P3}) {
            // The offsets are subtracted: a corner at X 100 with an offset of 30 ends at 70.
            p->X -= x_offset;
            p->Y -= y_offset;
        }
    Update(1.0);
}

bool TZbColorFill::EditOptions(const std::vector<std::string>& Layers)
{
    if (!Edit_Color_Fill_Options(*this, Layers))
        return false;
    Update(1.0);
    return true;
}

void TZbColorFill::Update(double)
{
    ResetBounds();
    if (fLattice && tricnt > 0) {
        // The lattice measured its corners when it was made.
        const TLattice_Mesh::TRange c = fLattice->Corner_Range();
        fBounds.X_Min = std::min(fBounds.X_Min, c.x0);
        fBounds.X_Max = std::max(fBounds.X_Max, c.x1);
        fBounds.Y_Min = std::min(fBounds.Y_Min, c.y0);
        fBounds.Y_Max = std::max(fBounds.Y_Max, c.y1);
    }
    for (int i = 0; !fLattice && i < tricnt && i < static_cast<int>(Tris.size()); ++i)
        for (const xyz_type* p : {&Tris[i].P1, &Tris[i].P2, &Tris[i].P3}) {
            fBounds.X_Min = std::min(fBounds.X_Min, p->X);
            fBounds.X_Max = std::max(fBounds.X_Max, p->X);
            fBounds.Y_Min = std::min(fBounds.Y_Min, p->Y);
            fBounds.Y_Max = std::max(fBounds.Y_Max, p->Y);
        }
    // Inverted bounds are passed on neither to the parent's header nor to the vertices. Otherwise
    // the lower left and upper right corners become vertices 0 and 1, so the vertices span the
    // fill's extent.
    if (fBounds.X_Max >= fBounds.X_Min && fBounds.Y_Max >= fBounds.Y_Min) {
        if (fParent)
            fParent->UpdateHeaderXY(fBounds);
        if (fVertices.size() < 2)
            fVertices.resize(2);
        fVertices[0] = {fBounds.X_Min, fBounds.Y_Min};
        fVertices[1] = {fBounds.X_Max, fBounds.Y_Max};
        fCount = std::max(fCount, 2);
    }
}

void TZbColorFill::CopyTriangles(TTriangleList& List, bool Clear)
{
    // The list's records are the triangles as they stand in memory: one pass copies them.
    const std::int32_t n = std::max<std::int32_t>(0, List.Population());
    // Valid only while triangle_item_type has exactly the layout of the list's records.
    const auto* first = reinterpret_cast<const triangle_item_type*>(List.Memory());
    fLattice.reset();
    Tris.assign(first, first + n);
    // Leaves the list positioned behind the last record, as reading them one by one would.
    List.SetPosition(static_cast<std::int64_t>(n) * static_cast<std::int64_t>(sizeof(triangle_item_type)));
    tricnt = n;
    // Must follow the copy, since the source pointer leads into the list's own memory.
    if (Clear)
        List.Clear();
}

void TZbColorFill::Use_Lattice(std::shared_ptr<const TLattice_Mesh> Lattice)
{
    // The item holds one form at a time. A null lattice, or one without triangles, leaves it
    // empty. The bounds are not measured here and follow with the next Update.
    Tris.clear();
    fLattice = std::move(Lattice);
    tricnt = fLattice ? static_cast<std::int32_t>(fLattice->Triangle_Count()) : 0;
    if (tricnt == 0)
        fLattice.reset();
}

void TZbColorFill::For_Each_Triangles(const std::function<bool(const triangle_item_type*, std::size_t)>& each) const
{
    if (fLattice) {
        fLattice->For_Each_Band(each);
        return;
    }
    // The list goes out in a single call, a lattice in several, so a callback must be ready for
    // both. It returns false to stop early, as FindElevation does.
    const std::size_t n = static_cast<std::size_t>(std::clamp<std::int64_t>(tricnt, 0, static_cast<std::int64_t>(Tris.size())));
    if (n > 0)
        each(Tris.data(), n);
}

int TZbColorFill::Triangle_Runs() const
{
    if (fLattice)
        return fLattice->Band_Count();
    const std::int64_t n = std::clamp<std::int64_t>(tricnt, 0, static_cast<std::int64_t>(Tris.size()));
    // Rounds up so that a remainder gets its own run: with a length of 1000, 2500 triangles make 3
    // runs and none make 0.
    return static_cast<int>((n + Run_Length - 1) / Run_Length);
}

void TZbColorFill::For_Each_Run(const std::function<void(int, const triangle_item_type*, std::size_t)>& each,
                                const std::function<bool(int, double&, double&)>& wanted) const
{
    const int runs = Triangle_Runs();
    if (runs <= 0)
        return;
    const std::size_t n = static_cast<std::size_t>(std::clamp<std::int64_t>(tricnt, 0, static_cast<std::int64_t>(Tris.size())));
    Get_Thread_Pool()->For(0, runs - 1, [&](int k) {
        // Without a wanted callback the range is unlimited and every cell is made. The range only
        // narrows a lattice; a run of the list is handed over whole, so callbacks still have to
        // test values themselves.
        double lo = -HUGE_VAL, hi = HUGE_VAL;
        if (wanted && !wanted(k, lo, hi))
            return;
        if (fLattice) {
            // Reused by the thread's next run, so a callback must copy what it wants to keep.
            thread_local std::vector<triangle_item_type> scratch;
            const std::size_t m = fLattice->Band_Triangles(k, scratch, nullptr, lo, hi);
            each(k, scratch.data(), m);
        } else {
            const std::size_t first = static_cast<std::size_t>(k) * Run_Length;
            // The last run takes what is left: with a length of 1000 and 2500 triangles, run 2
            // starts at 2000 and holds 500.
            each(k, Tris.data() + first, std::min<std::size_t>(Run_Length, n - first));
        }
    });
}

void TZbColorFill::Hold_Triangles()
{
    if (!fLattice)
        return;
    TTriangleArray held;
    held.reserve(static_cast<std::size_t>(tricnt));
    fLattice->For_Each_Band([&](const triangle_item_type* T, std::size_t n) {
        held.insert(held.end(), T, T + n);
        return true;
    });
    // The lattice can go only after its bands are copied; the count is then taken from what was
    // actually received.
    fLattice.reset();
    Tris = std::move(held);
    tricnt = static_cast<std::int32_t>(Tris.size());
}

int TZbColorFill::AddTri(const triangle_item_type& Triangle)
{
    Hold_Triangles();
    // Grows by 64 at a time to avoid a resize for every triangle; tricnt, not the size of Tris,
    // tells how many are real. The bounds are left for a later Update.
    if (tricnt >= static_cast<std::int32_t>(Tris.size()))
        Tris.resize(static_cast<size_t>(tricnt) + 64);
    Tris[static_cast<size_t>(tricnt)] = Triangle;
    return tricnt++;
}

double TZbColorFill::FindElevation(double X, double Y) const
{
    double found = No_Data_Value;
    For_Each_Triangles([&](const triangle_item_type* T, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const triangle_item_type& t = T[i];
            if (Point_In_Triangle(t.P1.X, t.P1.Y, t.P2.X, t.P2.Y, t.P3.X, t.P3.Y, X, Y)) {
                // Gives the mean of the three corners, not a value interpolated at the point:
                // corners of 10, 20 and 30 give 20 anywhere inside. The first triangle containing
                // the point decides, and a point outside all of them gives No_Data_Value.
                found = (t.P1.Z + t.P2.Z + t.P3.Z) / 3;
                return false;
            }
        }
        return true;
    });
    return found;
}
