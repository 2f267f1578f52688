#pragma once
// One picture per datasheet row for Google Earth, laid on the ground or floating at the row's
// elevation:
//  - 377 (GE_DRAPE_ANIMATION, GE_PICS_1) and 380 (GE_FLOAT_ANIMATION, GE_PICS_1, GE_PICS_3):
//    an image over two corners, shown from the row's starting to its ending date, at the
//    section's OPACITY (0 when unset); unreadable dates give a bad-field error and no overlay;
//  - 378 and 381 (GE_PICS_2 centre, GE_PICS_4 width and height in metres) and 379 and 382
//    (GE_PICS_3 corners): draped, or floating at the ELEVATION_COLUMN of GE_FLOAT_CENTERED_IMAGES
//    or GE_FLOAT_RECT_IMAGES with the image skirt of section GE; the floating ones mark the
//    first image with one tiny invisible circle named "location";
//  - 409 (GE_RASTER_LABELS): the row's text rendered to an image, one line as tall as the row's
//    size in metres, in the row's integer colour.
// The first corner is always written as west and south, as given. An overlay is named by the
// row's name cell, or when that is blank by the image's file name without folders. A row whose
// image file does not exist is skipped with a warning naming it (an error in batch and
// playlist runs). With a file source each value comes from its position in the source's
// column list.

#include "compilers/common/KmlWriter.h"

class TGatorDate;
class TGatorFile;
class TGatorInteger;
class TGatorReal;
class TGatorString;
class TGatorXY;

// The datasheet column of one value: the file source's column at position (-1 when the list
// is shorter), else the option's value.
int Image_Source_Column(const TKML_Writer& w, std::size_t position, const char* section, const char* key);
// The image file descriptor of a member; existence is checked by Image_At_Hand, which names the
// file and the row.
void Define_Image_Column(TKML_Writer& w, TGatorFile*& file, int column);
// False, with a warning naming the file and the row (an error in batch and playlist runs),
// when the row's image does not exist.
bool Image_At_Hand(TKML_Writer& w, const TGatorFile& file, int GatorRow);
// The trimmed name cell when it is not blank, else the image's file name without folders.
std::string Overlay_Name(const TGatorString* name, const TGatorFile& file);

// Command 377: time-spanned draped images over two corners.
class TGE_Drape_Animation : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorDate* End_Date = nullptr;
    TGatorFile* File_Name = nullptr;
    TGatorString* Name = nullptr;
    TGatorDate* Start_Date = nullptr;
    TGatorXY *SW = nullptr, *NE = nullptr;
    std::int32_t Opacity = 0;
};

// Command 378: draped images centred on points.
class TGE_Drape_CentPics : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorFile* File_Name = nullptr;
    TGatorReal* Height = nullptr;
    TGatorString* Name = nullptr;
    TGatorReal* Width = nullptr;
    TGatorXY* XY = nullptr;
};

// Command 379: draped images over two corners.
class TGE_Drape_RectPics : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorFile* File_Name = nullptr;
    TGatorString* Name = nullptr;
    TGatorXY *XY1 = nullptr, *XY2 = nullptr;
};

// Command 380: time-spanned images floating at the row's elevation.
class TGE_Float_Animation : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorDate* End_Date = nullptr;
    TGatorFile* File_Name = nullptr;
    TGatorString* Name = nullptr;
    TGatorDate* Start_date = nullptr;
    TGatorXY *XY1 = nullptr, *XY2 = nullptr;
    TGatorReal* Z1 = nullptr;
    std::int32_t opacity = 0;
};

// Command 381: floating images centred on points.
class TGE_Float_CentPics : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorFile* File_Name = nullptr;
    TGatorReal* Height = nullptr;
    TGatorString* Name = nullptr;
    TGatorReal* Width = nullptr;
    TGatorXY* XY = nullptr;
    TGatorReal* Z1 = nullptr;
    bool first = true;
};

// Command 382: floating images over two corners.
class TGE_Float_RectPics : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorFile* File_Name = nullptr;
    TGatorString* Name = nullptr;
    TGatorXY *XY1 = nullptr, *XY2 = nullptr;
    TGatorReal* Z1 = nullptr;
    bool first = true;
};

// Command 409: text labels laid on the ground as images.
class TGE_RasLab : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorString* Caption = nullptr;
    TGatorInteger* Color = nullptr;
    TGatorReal* Size = nullptr;
    TGatorXY* XY = nullptr;
};
