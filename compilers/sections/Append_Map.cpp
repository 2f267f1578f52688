/*
 * Sizes an index map as a fraction of the host diagram's height or width, sets it outside one of
 * the four sides and merges it into the host. The constructor reads the placement options once,
 * and Process works from the stored fields. It first builds a full-size rectangle with the map's
 * proportions, then shrinks, stretches and shifts it into the target. The map itself is rescaled
 * before it is appended.
 */
#include "compilers/sections/Append_Map.h"

#include "plot2d/Diagram.h"
#include "settings/Settings.h"

Append_Map_Object::Append_Map_Object()
    : index_map_position(Read_Opt_Int("INDEX_MAP", "POSITION", 0)),
      index_map_size(Read_Opt_Int("INDEX_MAP", "SIZE", 0)),
      index_map_size_custom(Read_Opt_Float("INDEX_MAP", "CUSTOM_SIZE", 0)),
      index_map_lateral_gap(Read_Opt_Float("INDEX_MAP", "LATERAL_GAP", 0)),
      index_map_vertical_gap(Read_Opt_Float("INDEX_MAP", "VERTICAL_GAP", 0))
{
}

bool Append_Map_Object::Process(Zb2D_Object* Host, Zb2D_Object* Appendage, double Exaggeration)
{
    if (!Host || !Appendage) return false;
    const double x0 = Host->Header().X_Min, y0 = Host->Header().Y_Min, x1 = Host->Header().X_Max, y1 = Host->Header().Y_Max;
    const double W = x1 - x0, H = y1 - y0;
    const Rectangle_Type own = Appendage->GetBounds();
    const double w = own.X_Max - own.X_Min, h = own.Y_Max - own.Y_Min;
    // A map without extent has no proportions to keep.
    if (!(w > 0) || !(h > 0)) return false;
    const int pos = index_map_position;
    Rectangle_Type ref = own;
    if (pos == 0 || pos == 1) {
        ref.X_Min = x0;
        // A 4 by 2 map beside a host 10 high gets a full size of 20 by 10; at SIZE 1 it becomes 5
        // by 2.5.
        ref.X_Max = x0 + H * (w / h);
        ref.Y_Min = y0;
        ref.Y_Max = y1;
    } else if (pos == 2 || pos == 3) {
        ref.X_Min = x0;
        ref.X_Max = x1;
        ref.Y_Min = y0;
        ref.Y_Max = y0 + W * (h / w);
    }
    // CUSTOM_SIZE is a percentage, used for any SIZE other than 1, 2 or 3.
    const double k = index_map_size == 1 ? 0.25 : index_map_size == 2 ? 0.5 : index_map_size == 3 ? 1.0 : index_map_size_custom * 0.01;
    const double f = (ref.Y_Max - ref.Y_Min) * k;
    // Exaggeration stretches the width alone, so the height keeps its share.
    const double e = (ref.X_Max - ref.X_Min) * k * Exaggeration;
    const double c = (pos == 0 || pos == 1) ? (H - f) / 2 : (pos == 2 || pos == 3) ? (W - e) / 2 : 0;
    const double g = W * index_map_lateral_gap * 0.01, v = H * index_map_vertical_gap * 0.01;
    Rectangle_Type t = ref;
    switch (pos) {
    case 0: t.X_Min = x0 - g - e; t.X_Max = x0 - g; t.Y_Min = y0 + c; t.Y_Max = y0 + c + f; break;
    case 1: t.X_Min = x1 + g; t.X_Max = x1 + g + e; t.Y_Min = y0 + c; t.Y_Max = y0 + c + f; break;
    case 2: t.X_Min = x0 + c; t.X_Max = x0 + c + e; t.Y_Min = y1 + v; t.Y_Max = y1 + v + f; break;
    case 3: t.X_Min = x0 + c; t.X_Max = x0 + c + e; t.Y_Min = y0 - v - f; t.Y_Max = y0 - v; break;
    // Any other position keeps the map's own bounds, without scale or gap.
    default: break;
    }
    if (!Appendage->Rescale(t)) return false;
    return Host->Append(*Appendage);
}
