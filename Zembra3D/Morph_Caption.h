#pragma once
// The frame caption of a morph animation: the text drawn on a bitmap of powers of two in the
// background colour, turned into RGBA with the background transparent, and placed in the view
// by its label position.

#include "Zembra3D/Scene_Xml.h"

#include <cstdint>
#include <string>
#include <vector>

struct TMorph_Labels;

struct TCaption_Bitmap {
    int W = 0, H = 0;
    // W x H RGBA, bottom row first.
    std::vector<std::uint8_t> RGBA;
};

// Empty for an empty text.
TCaption_Bitmap Render_Frame_Caption(const std::string& text, const TMorph_Labels& labels, TColor background);
// The caption's place in the view's -1 .. 1 range for a w x h bitmap in a W x H panel.
void Caption_Position(TlPosition position, int w, int h, int W, int H, double& x, double& y);
