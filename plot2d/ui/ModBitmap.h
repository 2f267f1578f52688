#pragma once
// The option window of raster images: border, cut to a pixel rectangle, stretch, transparent
// colour or opacity, a new picture from a file, and the location page. The window works on its
// own copy of the picture; the item gets it back only on Apply.

#include "plot2d/ui/Item_Widgets.h"

#include <QImage>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QRadioButton;
class QSpinBox;
class TZbRaster;

class TModBitmapForm : public TItem_Option_Window {
public:
    TModBitmapForm(TZbRaster& Item, const std::vector<std::string>& Layers, QWidget* Parent);

    void Load();
    // The picture of the chosen file replaces the working picture.
    void Load_Image();
    // The picture of the file (none when it cannot be loaded); the pixel edits follow it.
    void Take_Image_File(const std::string& FileName);

    QCheckBox* Border;
    TLine_Style_Button* LineImage;
    QCheckBox* ClipImageCb;
    QSpinBox* ClipXminEd;
    QSpinBox* ClipYMinEd;
    QSpinBox* ClipXMaxEd;
    QSpinBox* ClipYMaxEd;
    QCheckBox* StretchCb;
    QPushButton* LoadImageBtn;
    QRadioButton* TransparentColorRb;
    TvnColorButton* TransparentColorBtn;
    QRadioButton* OpacityRb;
    QSpinBox* OpacityEd;
    TRectangle_Location_Frame* Location;
    // The file name the picture dialog starts with and Apply stores.
    std::string FileName;
    std::unique_ptr<QImage> Picture;

protected:
    bool Store() override;

private:
    void Enable_Choices();
    TZbRaster& fItem;
};
