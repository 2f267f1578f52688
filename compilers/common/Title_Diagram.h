#pragma once
// Two small services of the 2D peripherals. Make_Title_Diagram lays a primary and an optional
// secondary title out, centred, in a box of the given size and saves it as the chart
// "TEMP_TITLE.Vn2d" in the project folder (only a secondary title: it becomes the primary);
// false with an error for no title, a box without positive width and height, or a failed save.
// PCX_Image_Size answers the pixel size of any image file the image loader reads; false when
// none can be loaded. Main thread only.

#include <cstdint>
#include <string>

bool Make_Title_Diagram(double Width, double Height, std::string Primary, std::string Secondary);
bool PCX_Image_Size(const std::string& File_Name, std::int32_t& Width, std::int32_t& Height);
// The file Make_Title_Diagram writes.
std::string Title_Diagram_File();
