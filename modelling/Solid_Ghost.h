#pragma once
// The ghost mask of a solid model: before interpolation every voxel is either to be computed
// (Undefined_Node) or left alone for a stated reason. Initialize_Ghost classifies the voxels by
// the control model's filters (superface, subface, polygon, constraining solid, maximum
// distance, in that order: the first that applies), then applies the interpolation envelope
// (after the summary line, which does not count it). Assign_G_Values_To_Fault_Nodes writes a
// value into the voxels whose cells fault triangles cut; the diagnostics count every state.
//
// The solid's node counts and spacings must be set; the mask does not depend on the number of
// workers (the envelope's vertex jitter is a fixed factor). Main thread only (progress window,
// dialogs, database). These are operations of TSolid kept beside it, so that the solid's header
// does not carry the point set and filter types.

#include "modelling/Solid_Core.h"

#include <string>

struct TPoints;

// The control model: which filters build the mask. Buffers count layers (multiples of
// Z_Spacing); cut-offs, offsets and expansions are model units.
struct TGhost_Options {
    bool Distance_Filter = false;
    double distance_cutoff = 0;
    bool Superface_Filter = false;
    std::string Superface_name;
    double Superface_buffer_size = 0;
    bool Subface_Filter = false;
    std::string Subface_name;
    double Subface_buffer_size = 0;
    bool Poly_Filter = false;
    // 0 hull of the control points, 1 project polygon table, 2 datasheet file, 3 2D diagram file.
    int Polygon_Type = 0;
    std::string Polygon_Table, Polygon_file, Polygon_zb2d;
    bool poly_ignore_exterior = false;  // true: clip outside the polygons; false: inside
    double poly_convex_hull_offset = 0;
    bool Faulted = false;  // accepted; the mask does not depend on it
    bool Constrained = false;
    std::string Constrainer_Solid;  // read by node index: it must have the model's node counts
    bool Envelope = false;
    double Envelope_Expansion = 0, Envelope_Depth_Offset = 0;
    bool Envelope_Capped = false;
};

// Sizes the mask to the node counts and classifies every voxel. False when a surface or the
// constraining solid cannot be loaded or the user declines to resample a surface; an unusable
// polygon source only switches the polygon filter off.
bool Initialize_Ghost(TSolid& Solid, const TPoints& Points, const TGhost_Options& Options);
bool Initialize_Ghost(TSolid& Solid, const TPoints& Points, bool Distance_Filter, double distance_cutoff,
                      bool Superface_Filter, const std::string& Superface_name, double Superface_buffer_size,
                      bool Subface_Filter, const std::string& Subface_name, double Subface_buffer_size,
                      bool Poly_Filter, int Polygon_Type, const std::string& Polygon_Table,
                      const std::string& Polygon_file, const std::string& Polygon_zb2d, bool poly_ignore_exterior,
                      double poly_convex_hull_offset, bool Faulted, bool Constrained,
                      const std::string& Constrainer_Solid, bool Envelope, double Envelope_Expansion,
                      double Envelope_Depth_Offset, bool Envelope_Capped);
// Every voxel Undefined_Node.
bool Initialize_Ghost(TSolid& Solid);
// Writes a value into every voxel whose cell an enabled fault's triangle cuts: type 0 the fault's
// GValue, 1 the null, 2 Other_Value, others nothing. Voxels the spatial filter removes, and
// (without NoNullCheck) null voxels, are left alone. True.
bool Assign_G_Values_To_Fault_Nodes(TSolid& Solid, bool NoNullCheck, int Assignment_Type, double Other_Value);
// "Ghost Report:" and one "<state>: <count>" line per state, lines joined by CR.
std::string Ghost_Diagnostics_Text(const TSolid& Solid);
// The text in a message box.
void Ghost_Diagnostics_Report(const TSolid& Solid);
