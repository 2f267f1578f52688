#pragma once
// Places a finished index map beside a host 2D diagram (left, right, above or below, a quarter,
// half, full or custom size of the host's side) and merges it into the host.

class Zb2D_Object;

class Append_Map_Object {
public:
    // Reads INDEX_MAP POSITION, SIZE, CUSTOM_SIZE, LATERAL_GAP and VERTICAL_GAP.
    Append_Map_Object();
    // False without either diagram, for an index map without width or height, or when the
    // rescaling fails; then nothing is appended.
    bool Process(Zb2D_Object* Host, Zb2D_Object* Appendage, double Exaggeration);

    int index_map_position = 0;
    int index_map_size = 0;
    double index_map_size_custom = 0;
    double index_map_lateral_gap = 0;
    double index_map_vertical_gap = 0;
};
