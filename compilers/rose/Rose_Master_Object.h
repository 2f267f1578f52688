#pragma once
// The rose commands' object: its constructor reads every rose option (section ROSE, with
// AZIMUTH_FILTER, LENGTH_FILTER and GENERAL DECLINATION; read-or-create, so missing keys are
// written with their defaults in this order), and each operation gathers lineations from one
// source and draws one rose diagram into Zb2D:
//  - bearings of the datasheet column ROSE STRIKE_COLUMN, or of the X column of the ASCII or
//    Excel file that ROSE DATA_SOURCE (1, 2) names (87);
//  - line end points, columns ROSE X1/Y1/X2/Y2_COLUMN, or the X, Y, Z and G columns of the
//    ROSE_ENDPOINTS file (840); FREQUENCY_BASED, FREQ_TYPE and LENGTH_TYPE choose the petals;
//  - the dip directions (or strikes) of a grid's facets at or above a slope (265);
//  - the fracture azimuths of the enabled boreholes (467);
// or draws one rose per enabled borehole with fractures onto Zb2D_Map, centred on its collar,
// ROSE_MAP WIDTH x HEIGHT percent of the project's 2D size (602). ROSE FREQ_TYPE 1 gives
// occurrences per sector, any other value percent of the population. Every operation writes
// its progress line first; bearings and end points without a lineation report "Unable to
// create diagram - insufficient data.", a rose map without a rose "Unable to generate at least
// one rose diagram.", fracture logs without a fracture fail silently. Neither document is
// owned; main thread only.

#include "compilers/rose/Rose_Diagram.h"

#include <string>
#include <vector>

class TSuperGrid;

class Rose_Master_Object : public TRose_Diagram {
public:
    Rose_Master_Object();

    bool Rose_Diagram_From_Bearings();
    bool Rose_Diagram_From_Endpoints();
    bool Rose_Diagram_From_Grid(const std::string& grid_file_name, bool dip_direction, double minimum_slope);
    bool Rose_Diagram_From_Logs();
    bool Rose_Map();

    TSuperGrid* SuperGrid = nullptr;
    Zb2D_Object* Zb2D_Map = nullptr;

private:
    // False when the grid cannot be loaded; the list holds one lineation per steep facet.
    bool Grid_Fabric_Lineations(const std::string& grid_file_name, bool dip_direction, bool bidirectional_data,
                                bool normalise, double minimum_slope, double& vector_mean, double& r_mag,
                                std::vector<TLineation>& lineations);
    // "Unable to create diagram - insufficient data." for an empty list, else the diagram.
    bool Draw_Extracted(const std::vector<TLineation>& lineations);
    // Draws the list with petals chosen by FREQ_TYPE; false when the settings were refused.
    bool Draw_Frequency_Rose(const std::vector<TLineation>& lineations);
};

// The fractures of one borehole, in depth order: bearing = azimuth, length 1.
void Borehole_Fracture_Lineations(int BhId, std::vector<TLineation>& Lineations);
