/*
 * Edits a raster item through a window of widgets. The constructor builds the two pages and ends
 * with Load, which copies the item's fields into the widgets and its picture into Picture;
 * Load_Image may then replace that picture. Store writes everything back in one go, but refuses
 * before touching the item when there is no picture. The item is held by reference, so it has to
 * outlive the window. Show_Raster_Options creates the window on the stack and runs it.
 */
#include "plot2d/ui/ModBitmap.h"

#include "core/EnRasterTools.h"
#include "platform/Dialogs.h"
#include "plot2d/Item_Options.h"
#include "plot2d/ui/Item_Option_Windows.h"
#include "plot2d/ZbRaster.h"
#include "settings/Devavu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {

QSpinBox* Pixel_Edit(const char* name, QWidget* parent)
{
    auto* e = new QSpinBox(parent);
    e->setObjectName(name);
    // A QSpinBox covers 0 to 99 by default and setValue clamps to the range, so without this a
    // right edge of 640 would turn into 99.
    e->setRange(INT_MIN, INT_MAX);
    return e;
}

}  // namespace

TModBitmapForm::TModBitmapForm(TZbRaster& Item, const std::vector<std::string>& Layers, QWidget* Parent)
    : TItem_Option_Window("Raster (Bitmap) Attributes", "zb2d_edittools_image.htm", Parent), fItem(Item)
{
    auto* appearance = new QWidget(this);
    auto* box = new QVBoxLayout(appearance);

    auto* border = new QHBoxLayout();
    Border = new QCheckBox("Plot Border", appearance);
    Border->setObjectName("Border");
    LineImage = new TLine_Style_Button(appearance);
    LineImage->setObjectName("LineImage");
    border->addWidget(Border);
    border->addWidget(LineImage);
    box->addLayout(border);

    ClipImageCb = new QCheckBox("Clip Image (Pixels)", appearance);
    ClipImageCb->setObjectName("ClipImageCb");
    box->addWidget(ClipImageCb);
    auto* clip = new QGridLayout();
    ClipXminEd = Pixel_Edit("ClipXminEd", appearance);
    ClipYMinEd = Pixel_Edit("ClipYMinEd", appearance);
    ClipXMaxEd = Pixel_Edit("ClipXMaxEd", appearance);
    ClipYMaxEd = Pixel_Edit("ClipYMaxEd", appearance);
    clip->addWidget(new QLabel("Left", appearance), 0, 0);
    clip->addWidget(ClipXminEd, 0, 1);
    clip->addWidget(new QLabel("Top", appearance), 0, 2);
    clip->addWidget(ClipYMinEd, 0, 3);
    clip->addWidget(new QLabel("Right", appearance), 1, 0);
    clip->addWidget(ClipXMaxEd, 1, 1);
    clip->addWidget(new QLabel("Bottom", appearance), 1, 2);
    clip->addWidget(ClipYMaxEd, 1, 3);
    box->addLayout(clip);

    StretchCb = new QCheckBox("&Stretch", appearance);
    StretchCb->setObjectName("StretchCb");
    box->addWidget(StretchCb);
    LoadImageBtn = new QPushButton("Load Image", appearance);
    LoadImageBtn->setObjectName("LoadImageBtn");
    box->addWidget(LoadImageBtn);

    auto* choice = new QGridLayout();
    TransparentColorRb = new QRadioButton("Transparent Color", appearance);
    TransparentColorRb->setObjectName("TransparentColorRb");
    TransparentColorBtn = new TvnColorButton(appearance);
    TransparentColorBtn->setObjectName("TransparentColorBtn");
    // Both radio buttons are children of the page, so Qt makes them exclusive: checking one
    // unchecks the other, and the toggled signals then run Enable_Choices.
    OpacityRb = new QRadioButton("Opacity", appearance);
    OpacityRb->setObjectName("OpacityRb");
    OpacityEd = new QSpinBox(appearance);
    OpacityEd->setObjectName("OpacityEd");
    OpacityEd->setRange(0, 100);
    choice->addWidget(TransparentColorRb, 0, 0);
    choice->addWidget(TransparentColorBtn, 0, 1);
    choice->addWidget(OpacityRb, 1, 0);
    choice->addWidget(OpacityEd, 1, 1);
    box->addLayout(choice);
    box->addStretch();
    Pages->addTab(appearance, "Appearance");

    auto* location = new QWidget(this);
    auto* lbox = new QVBoxLayout(location);
    Location = new TRectangle_Location_Frame(location);
    // Load looks for the item's layer among the entries of this frame's Layer box, so the names
    // have to be in place before Load runs.
    Location->Set_Layers(Layers);
    lbox->addWidget(Location);
    Pages->addTab(location, "Location");

    connect(TransparentColorRb, &QRadioButton::toggled, this, [this] { Enable_Choices(); });
    connect(OpacityRb, &QRadioButton::toggled, this, [this] { Enable_Choices(); });
    connect(LoadImageBtn, &QPushButton::clicked, this, [this] { Load_Image(); });
    Load();
}

void TModBitmapForm::Enable_Choices()
{
    OpacityEd->setEnabled(OpacityRb->isChecked());
    TransparentColorBtn->setEnabled(TransparentColorRb->isChecked());
}

void TModBitmapForm::Load()
{
    // Working on a copy keeps a newly loaded picture out of the item until Store; an item without
    // a raster gives a null Picture, which Store refuses.
    Picture = fItem.raster ? std::make_unique<QImage>(*fItem.raster) : nullptr;
    FileName = fItem.fFilename;
    std::vector<std::string> names;
    for (int i = 0; i < Location->Layer->count(); ++i)
        names.push_back(Location->Layer->itemText(i).toStdString());
    Location->Layer->setCurrentIndex(fItem.FindLayerIndex(names));
    Border->setChecked(fItem.fBorder);
    LineImage->SetValue(fItem.fBorderLtype);
    ItemVisible->setChecked(fItem.Visible());
    if (fItem.Count() >= 2) {
        const xy_type a = fItem.GetVertex(0), b = fItem.GetVertex(1);
        Location->XMin->SetValue(a.X);
        Location->XMax->SetValue(b.X);
        // The vertices may come with either Y first, so the smaller goes to YMin: 10 and 5 show as
        // 5 and 10. X is taken as it stands.
        Location->YMin->SetValue(std::min(a.Y, b.Y));
        Location->YMax->SetValue(std::max(a.Y, b.Y));
    }
    ClipImageCb->setChecked(fItem.fClipped);
    ClipXminEd->setValue(std::max(fItem.fClippingRect.Left, 0));
    ClipYMinEd->setValue(fItem.fClippingRect.Top);
    ClipXMaxEd->setValue(fItem.fClippingRect.Right);
    ClipYMaxEd->setValue(fItem.fClippingRect.Bottom);
    StretchCb->setChecked(fItem.fStretch);
    TransparentColorBtn->SetColor(fItem.fTransparentColor);
    // A colour of -1 means no transparent colour, so the opacity choice is the one in force.
    if (fItem.fTransparentColor == -1)
        OpacityRb->setChecked(true);
    else
        TransparentColorRb->setChecked(true);
    OpacityEd->setValue(fItem.Opacity());
    Enable_Choices();
}

void TModBitmapForm::Load_Image()
{
    TOpenDialog d;
    d.Filter = "Pictures|*.bmp;*.jpg;*.jpeg;*.png;*.tif;*.tiff";
    d.Options = ofFileMustExist;
    d.FileName = FileName;
    if (d.Execute())
        Take_Image_File(d.FileName);
}

// Resets the pixel edits to the whole picture: a 640 by 480 file gives left 0, top 0, right 640,
// bottom 480. When loading fails, Picture becomes null and the previous picture is gone, the right
// and bottom edits keep their old values, and Store refuses until another file loads.
void TModBitmapForm::Take_Image_File(const std::string& File)
{
    FileName = File;
    Picture = Load_Image_File(File);
    ClipXminEd->setValue(0);
    ClipYMinEd->setValue(0);
    if (Picture) {
        ClipXMaxEd->setValue(Picture->width());
        ClipYMaxEd->setValue(Picture->height());
    }
}

bool TModBitmapForm::Store()
{
    // This test stands before the first write, so a refused Store leaves the item as it was.
    if (!Picture || Picture->isNull()) {
        Devavu_Warning("No image has been selected.", 0);
        LoadImageBtn->setFocus();
        return false;
    }
    Set_Item_Layer(fItem, Location->Layer->currentText().toStdString());
    fItem.fFilename = FileName;
    const double x0 = Location->XMin->Value(), x1 = Location->XMax->Value();
    const double y0 = Location->YMin->Value(), y1 = Location->YMax->Value();
    if (fItem.Count() < 2) {
        // Two distinct places first: adding a point equal to the last one adds nothing.
        fItem.AddVertex({0, 0});
        fItem.AddVertex({1, 1});
    }
    // Vertex 0 is the left end at the larger Y and vertex 1 the right end at the smaller Y: X 0 to
    // 20 and Y 5 to 10 give (0, 10) and (20, 5).
    fItem.SetVertex(0, {x0, y1});
    fItem.SetVertex(1, {x1, y0});
    fItem.fClipped = ClipImageCb->isChecked();
    const int l = ClipXminEd->value(), r = ClipXMaxEd->value(), t = ClipYMinEd->value(), b = ClipYMaxEd->value();
    // Edges typed in the wrong order are swapped, so left 300 and right 100 are stored as 100 to
    // 300.
    fItem.fClippingRect = {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
    fItem.fBorder = Border->isChecked();
    fItem.fBorderLtype = LineImage->Value();
    fItem.SetVisible(ItemVisible->isChecked());
    fItem.fStretch = StretchCb->isChecked();
    // The two choices exclude each other in the item too: a transparent colour goes with full
    // opacity, and an opacity goes with colour -1, the mark by which Load tells them apart.
    if (TransparentColorRb->isChecked()) {
        fItem.fTransparentColor = TransparentColorBtn->Color();
        fItem.SetOpacity(100);
    } else {
        fItem.fTransparentColor = -1;
        fItem.SetOpacity(static_cast<std::uint8_t>(OpacityEd->value()));
    }
    // The rectangle is put back after Set_Picture, so the entered edges hold whatever that call
    // does to them.
    const TRect keep = fItem.fClippingRect;
    // convertToFormat returns a new image, so Picture stays in the window for a further Store. The
    // format with alpha is used just where the source has an alpha channel.
    fItem.Set_Picture(Picture->convertToFormat(Picture->hasAlphaChannel() ? QImage::Format_ARGB32
                                                                           : QImage::Format_RGB32));
    fItem.fClippingRect = keep;
    fItem.Update(1.0);
    return true;
}

// Widgets cannot exist without a widget application, so in that case it returns false and the item
// stays unchanged.
bool Show_Raster_Options(TZbRaster& Item, const std::vector<std::string>& Layers)
{
    if (!Widget_Application_Running())
        return false;
    TModBitmapForm w(Item, Layers, QApplication::activeWindow());
    return Run_Option_Window(w);
}
