#pragma once
// The image track of a strip log: scanned core or log images (table "Bitmap", typed by
// "BitmapType") placed beside the log from each row's top to its base, as axis-parallel
// rectangles from the column's left edge across its width. Only the useful pixel rows
// (Header to Footer) are shown; where the snip window cuts the rectangle the rows it cuts are
// cropped away as well (QImage), and the picture goes into the document as a PNG.
//
// Image names come from the data: a name is resolved inside the project folder, and one that
// leads out of it (an absolute name elsewhere, "..", a link pointing outside) is refused with an
// error line and its row skipped. An unreadable image skips its row (the loader reports it).

#include <string>

class TBorePlot2D;

void Plot_Images(TBorePlot2D& Plot);

// The file of a stored image name inside the project folder (Folder ends with its separator);
// empty when the name is empty or leads out of the folder.
std::string Project_Image_File(const std::string& Folder, const std::string& Name);

// The useful pixel rows of an image rectangle cut by the snip window: First..Last (Last not
// included) from Header..Footer, and the page top and bottom moved to the window. False when
// nothing of the rectangle is left.
struct TImage_Rows {
    int First = 0, Last = 0;
    double Page_Top = 0, Page_Bottom = 0;
};
bool Snip_Image_Rows(bool Snip, double Snip_Top, double Snip_Base, int Header, int Footer, TImage_Rows& Rows);
