#pragma once
// What the page header of the wizards shows: the page's caption and comment from the two lists
// (a page number past the lists shows the last entry; -1 becomes 0 and is kept; another negative
// number shows the first entry), "Caption" and "Some comment text" for empty lists, and only the
// first character of the symbol. The layout of the header: the text area inside 20 pixels left,
// 60 right, 8 top and 5 bottom, the symbol box at the right, the picture centred at the right.

#include "core/Int_Rect.h"

#include <string>
#include <vector>

struct TWizard_Header_Texts {
    std::string Caption;
    std::string Comment;
    int Page_No = 0;  // the page number as the header keeps it
};
TWizard_Header_Texts Wizard_Header_Texts(const std::vector<std::string>& Captions,
                                         const std::vector<std::string>& Comments, int Page_No);
// The first character (UTF-8) of the text.
std::string Wizard_Header_Symbol(const std::string& Symbol);
TRect Wizard_Header_Text_Rect(int Width, int Height);
TRect Wizard_Header_Symbol_Box(int Width, int Height);
// Top-left corner of the picture.
TPoint Wizard_Header_Glyph_At(int Width, int Height, int Glyph_Width, int Glyph_Height);

// The part of the magnifier's source shown: the window's rectangle within its parent (Left, Top,
// Width, Height) shifted by the container's scroll position, reduced about its centre to
// Width / Mag by Height / Mag (0.5 shows an area twice the window's size).
TRect Magnifier_Source_Rect(int Left, int Top, int Width, int Height, int Scroll_X, int Scroll_Y, double Mag);
