/*
 * Holds the option windows for three kinds of item placed by a single point: filled shapes, vector
 * symbols and raster symbols. Each form builds an appearance page and a shared location page, then
 * calls Load to copy the item into the controls; Store copies them back and ends with Update. The
 * two symbol forms also hold the chosen symbol number outside any control, and the vector form its
 * colour too, so choosing changes only the form and its preview until Store runs. The helpers at
 * the top do the layer and position work for all three. Each form refers to its item, which must
 * outlive it.
 */
#include "plot2d/ui/ModPoints.h"

#include "plot2d/ui/Item_Dialogs.h"
#include "plot2d/Item_Options.h"
#include "plot2d/ui/Item_Option_Windows.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbPoints.h"
#include "symbols/SymbolFile.h"
#include "symbols/Table_Paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Keeps the order of the list, so an index found in the result can be used directly as a combo box
// index.
std::vector<std::string> Names_Of(const QComboBox* box)
{
    std::vector<std::string> names;
    for (int i = 0; i < box->count(); ++i)
        names.push_back(box->itemText(i).toStdString());
    return names;
}

// The layer chosen by its place in the list.
void Store_Layer(TZbBase& item, const QComboBox* box) { Set_Item_Layer(item, box->currentText().toStdString()); }

// An item without a vertex gets its first one; otherwise vertex 0 is replaced, so storing again
// moves the point instead of adding another.
void Store_Position(TZbBase& item, const TPoint_Location_Page* page)
{
    const xy_type p{page->X->Value(), page->Y->Value()};
    if (item.Count() < 1)
        item.AddVertex(p);
    else
        item.SetVertex(0, p);
}

// The layer is selected in either case, but an item without a vertex leaves the X and Y fields as
// they were.
void Load_Position(TZbBase& item, TPoint_Location_Page* page)
{
    page->Layer->setCurrentIndex(item.FindLayerIndex(Names_Of(page->Layer)));
    if (item.Count() >= 1) {
        page->X->SetValue(item.GetVertex(0).X);
        page->Y->SetValue(item.GetVertex(0).Y);
    }
}

}  // namespace

// Decimals goes to both coordinate fields; the three forms here pass 9. The layer list is filled
// now because Load_Position later searches its entries.
TPoint_Location_Page::TPoint_Location_Page(const std::vector<std::string>& Layers, int Decimals, QWidget* Parent)
    : QWidget(Parent)
{
    auto* form = new QFormLayout(this);
    Layer = new QComboBox(this);
    for (const std::string& l : Layers)
        Layer->addItem(QString::fromStdString(l));
    X = new TFloat_Edit(Decimals, false, this);
    Y = new TFloat_Edit(Decimals, false, this);
    form->addRow("Layer", Layer);
    form->addRow("X (Easting)", X);
    form->addRow("Y (Northing)", Y);
}

// ================================================================== shapes

TModCircleForm::TModCircleForm(TZbCircle& Item, const std::vector<std::string>& Layers, QWidget* Parent)
    : TItem_Option_Window("Shape Attributes", "zb2d_edittools_circles.htm", Parent), fItem(Item)
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    Radius = new TFloat_Edit(6, true, page);
    Shape = new QComboBox(page);
    // The place in this list is the stored shape number: Load uses fShape as the index and Store
    // casts the index back. Reordering the entries would therefore change the meaning of saved
    // shapes.
    Shape->addItems({"Circle", "Square", "Triangle", "Diamond", "Star"});
    Filled = new QCheckBox("Filled", page);
    FillColor = new TvnColorButton(page);
    Perimeter = new QCheckBox("Perimeter", page);
    BorderStyle = new TLine_Style_Button(page);
    form->addRow("Radius:", Radius);
    form->addRow("Shape:", Shape);
    form->addRow(Filled, FillColor);
    form->addRow(Perimeter, BorderStyle);
    Pages->addTab(page, "Appearance");
    Location = new TPoint_Location_Page(Layers, 9, this);
    Pages->addTab(Location, "Location");
    Load();
}

void TModCircleForm::Load()
{
    Radius->SetValue(fItem.fRadius);
    Shape->setCurrentIndex(fItem.fShape);
    Filled->setChecked(fItem.fFilled);
    FillColor->SetColor(fItem.Background());
    Perimeter->setChecked(fItem.fBorder);
    BorderStyle->SetValue(fItem.fBorderStyle);
    ItemVisible->setChecked(fItem.Visible());
    Load_Position(fItem, Location);
}

bool TModCircleForm::Store()
{
    fItem.fRadius = Radius->Value(fItem.fRadius);
    // A combo box without a selection reports -1, which the clamp turns into 0, the first shape.
    // The upper bound 4 is the index of the last of the five entries, so it must grow with the
    // list.
    fItem.fShape = static_cast<TShape>(std::clamp(Shape->currentIndex(), 0, 4));
    fItem.fFilled = Filled->isChecked();
    fItem.SetBackground(FillColor->Color());
    fItem.fBorder = Perimeter->isChecked();
    fItem.fBorderStyle = BorderStyle->Value();
    fItem.SetVisible(ItemVisible->isChecked());
    Store_Layer(fItem, Location->Layer);
    Store_Position(fItem, Location);
    fItem.Update(1.0);
    return true;
}

// ================================================================== vector symbols

TModSymbolForm::TModSymbolForm(TZbSymbol& Item, const std::vector<std::string>& Layers, QWidget* Parent)
    : TItem_Option_Window("Symbol Attributes", "zb2d_edittools_symbols", Parent), fItem(Item)
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    SymWidth = new TFloat_Edit(6, true, page);
    SymHeight = new TFloat_Edit(6, true, page);
    SymbolImage = new QPushButton(page);
    SymbolImage->setFixedSize(72, 72);
    SymbolImage->setIconSize(QSize(64, 64));
    Thickness = new QSpinBox(page);
    // Both ranges are set before Load fills the boxes. A spin box starts with the range 0 to 99,
    // so a rotation of 330 would otherwise be cut to 99.
    Thickness->setRange(0, 100);
    Rotate = new QSpinBox(page);
    Rotate->setRange(0, 359);
    form->addRow("Width", SymWidth);
    form->addRow("Height", SymHeight);
    form->addRow("Symbol", SymbolImage);
    form->addRow("Thickness", Thickness);
    form->addRow("Rotate", Rotate);
    Pages->addTab(page, "Appearance");
    Location = new TPoint_Location_Page(Layers, 9, this);
    Pages->addTab(Location, "Location");
    // The button works only if a symbol dialog has been installed when the form is built.
    SymbolImage->setEnabled(static_cast<bool>(Item_Dialogs().Select_Symbol));
    connect(SymbolImage, &QPushButton::clicked, this, [this] { Choose_Symbol(); });
    Load();
}

void TModSymbolForm::Load()
{
    SymWidth->SetValue(fItem.fWidth);
    SymHeight->SetValue(fItem.fHeight);
    // Number and colour have no control of their own; they must be set before Paint_Symbol, which
    // draws the preview from them.
    Symbol_Number = fItem.fIndex;
    Symbol_Color = fItem.fLine.Color;
    Thickness->setValue(fItem.fLine.Width);
    // The item's angle runs opposite to the one shown, so the sign is flipped and the result
    // brought into 0 to 359. An angle of 30 gives -30, then 330; an angle of 360 gives -360, whose
    // remainder is 0.
    int shown = -static_cast<int>(std::lround(fItem.fAngle));
    shown %= 360;
    if (shown < 0)
        shown += 360;
    Rotate->setValue(shown);
    ItemVisible->setChecked(fItem.Visible());
    Load_Position(fItem, Location);
    Paint_Symbol();
}

// Checks the dialog again because this method is public and can be called without the button. The
// dialog works on copies, so a cancelled choice leaves number, colour and preview unchanged.
void TModSymbolForm::Choose_Symbol()
{
    if (!Item_Dialogs().Select_Symbol)
        return;
    std::int32_t n = Symbol_Number;
    TColor c = Symbol_Color;
    if (!Item_Dialogs().Select_Symbol(Symbol_Table_File(), n, c))
        return;
    Symbol_Number = n;
    Symbol_Color = c;
    Paint_Symbol();
}

// Draws on a white 64 by 64 image, the same size as the button's icon, so the preview is not
// scaled.
void TModSymbolForm::Paint_Symbol()
{
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::white);
    Draw_Symbol_In_Image(Symbol_Table_File(), Symbol_Number, Symbol_Color, img, 10);
    SymbolImage->setIcon(QIcon(QPixmap::fromImage(img)));
}

bool TModSymbolForm::Store()
{
    fItem.fWidth = SymWidth->Value(fItem.fWidth);
    fItem.fHeight = SymHeight->Value(fItem.fHeight);
    // The whole line record is replaced: the style becomes solid whatever it was before, with the
    // width from the box and the colour from the last choice.
    fItem.fLine = LType{psSolid, Thickness->value(), Symbol_Color, 0};
    fItem.fIndex = static_cast<std::uint16_t>(Symbol_Number);
    // Reverses the conversion in Load: 330 shown is stored as 30. A shown 0 is stored as 360,
    // which Load brings back to 0.
    fItem.fAngle = 360 - Rotate->value();
    fItem.SetVisible(ItemVisible->isChecked());
    Store_Position(fItem, Location);
    Store_Layer(fItem, Location->Layer);
    fItem.Update(1.0);
    return true;
}

// ================================================================== raster symbols

TModRasterSymbolFrm::TModRasterSymbolFrm(TZbRasterSymbol& Item, const std::vector<std::string>& Layers,
                                         QWidget* Parent)
    : TItem_Option_Window("Raster Symbol Attributes", "", Parent), fItem(Item)
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    Radius = new TFloat_Edit(6, true, page);
    SymbolImage = new QPushButton(page);
    SymbolImage->setFixedSize(72, 72);
    SymbolImage->setIconSize(QSize(64, 64));
    form->addRow("Radius:", Radius);
    form->addRow("Symbol:", SymbolImage);
    form->addRow(new QLabel("Note: Gray pixels will be\ntransparent.", page));
    Pages->addTab(page, "Appearance");
    Location = new TPoint_Location_Page(Layers, 9, this);
    Pages->addTab(Location, "Location");
    SymbolImage->setEnabled(static_cast<bool>(Item_Dialogs().Choose_Raster_Symbol));
    connect(SymbolImage, &QPushButton::clicked, this, [this] { Choose_Symbol(); });
    Load();
}

void TModRasterSymbolFrm::Load()
{
    Radius->SetValue(fItem.Radius());
    Symbol_Number = fItem.fSymbol;
    ItemVisible->setChecked(fItem.Visible());
    Load_Position(fItem, Location);
    Paint_Symbol();
}

// Only the number is kept from the dialog, since Paint_Symbol derives the file name from it. A
// cancelled choice changes nothing.
void TModRasterSymbolFrm::Choose_Symbol()
{
    if (!Item_Dialogs().Choose_Raster_Symbol)
        return;
    std::int32_t n = Symbol_Number;
    std::string file;
    if (!Item_Dialogs().Choose_Raster_Symbol(Raster_Symbols_Folder(), n, file))
        return;
    Symbol_Number = n;
    Paint_Symbol();
}

void TModRasterSymbolFrm::Paint_Symbol()
{
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::white);
    // An image that cannot be loaded is null, and the preview then stays plain white. Otherwise
    // the bitmap is stretched to fill the square, whatever its proportions.
    QImage bitmap(QString::fromStdString(TVNSurface::Raster_Symbol_File(Symbol_Number)));
    if (!bitmap.isNull()) {
        QPainter p(&img);
        p.drawImage(img.rect(), bitmap);
    }
    SymbolImage->setIcon(QIcon(QPixmap::fromImage(img)));
}

bool TModRasterSymbolFrm::Store()
{
    fItem.SetRadius(Radius->Value(fItem.Radius()));
    fItem.fSymbol = Symbol_Number;
    fItem.SetVisible(ItemVisible->isChecked());
    Store_Layer(fItem, Location->Layer);
    Store_Position(fItem, Location);
    // Radius, symbol, visibility, layer and position are all written by now, so Update sees the
    // finished item.
    fItem.Update(1.0);
    return true;
}

// ================================================================== entries

bool Show_Circle_Options(TZbCircle& Item, const std::vector<std::string>& Layers)
{
    // Without a running widget application no form can be made, so the item stays untouched and
    // the result is false. The two functions below keep the same rule.
    if (!Widget_Application_Running())
        return false;
    TModCircleForm w(Item, Layers, QApplication::activeWindow());
    return Run_Option_Window(w);
}

bool Show_Symbol_Options(TZbSymbol& Item, const std::vector<std::string>& Layers)
{
    if (!Widget_Application_Running())
        return false;
    TModSymbolForm w(Item, Layers, QApplication::activeWindow());
    return Run_Option_Window(w);
}

bool Show_Raster_Symbol_Options(TZbRasterSymbol& Item, const std::vector<std::string>& Layers)
{
    if (!Widget_Application_Running())
        return false;
    TModRasterSymbolFrm w(Item, Layers, QApplication::activeWindow());
    return Run_Option_Window(w);
}
