#pragma once
// A solid printed as a foldable paper box (PAPERMOD, command 984): one palette PNG holds the
// net of the box, its six outer faces as colour-band maps with one value range for all of
// them, and seven numbered glue tabs; optionally a picture on the top panel, and optionally
// eight octant boxes, each in its own image, to show the interior. The parts printed hold
// every node of their index ranges, so neighbouring octants share their middle faces.

#include <string>

// The command: reads section PAPERMOD and writes the image or the eight octant images.
bool Run_Paper_Model();

// The stem of the octant image names: the output name without its extension.
std::string Paper_Model_Octant_Stem(const std::string& Output_Image_Name);
