/*
 * Implements the controls and the base class of the item option windows. The two sample buttons
 * keep a value, paint it as their icon and, on a click, send a copy through an Item_Dialogs hook,
 * keeping the result only on OK. Number edits write and read text in the user's locale, so a shown
 * value reads back. Run_Option_Window places a window and runs it; its Apply calls the derived
 * class's Store and then asks for a redraw, and the final answer tells whether an Apply has
 * succeeded.
 */
#include "plot2d/ui/Item_Widgets.h"

#include "core/TextHelpers.h"
#include "plot2d/GPrime.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "plot2d/ZbBase.h"
#include "symbols/LineTypes.h"
#include "symbols/PatternList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Red sits in the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor To_QColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A sample image 8 pixels smaller than its button.
QSize Sample_Size(const QWidget& w) { return QSize(std::max(8, w.width() - 8), std::max(8, w.height() - 8)); }

}  // namespace

void Draw_Pattern_Sample(QImage& Image, const Pattern_Rec& Pattern)
{
    QPainter p(&Image);
    try {
        Draw_Pattern_In_Rect(&p, Pattern, 0, 0, Image.width(), Image.height(), true, true);
    } catch (const std::exception&) {
        // Without the pattern library the sample shows the background alone.
        p.fillRect(Image.rect(), To_QColor(Pattern.Background));
        p.setPen(Qt::black);
        // The outline of drawRect reaches one pixel past the rectangle's width and height.
        // Shrinking by one puts the right edge of a 56-pixel image on column 55, where it is still
        // visible.
        p.drawRect(Image.rect().adjusted(0, 0, -1, -1));
    }
}

// ================================================================== numbers

std::string Float_Edit_Text(double v, int Decimals)
{
    // With 6 decimals, 2.5 goes from "2.500000" to "2.5", and 3 from "3.000000" through "3." to
    // "3".
    QString s = QLocale().toString(v, 'f', std::max(0, Decimals));
    const QChar point = QLocale().decimalPoint().at(0);
    // Zeros are cut only behind a decimal point; otherwise 100 shown with no decimals would shrink
    // to "1".
    if (s.contains(point)) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith(point))
            s.chop(1);
    }
    // Grouping separators would not read back as typed.
    s.remove(QLocale().groupSeparator());
    // A tiny negative such as -0.0000001 rounds to zero but keeps its sign.
    if (s == "-0")
        s = "0";
    return s.toStdString();
}

TFloat_Edit::TFloat_Edit(int Decimals, bool NonNegative, QWidget* Parent)
    : QLineEdit(Parent), fDecimals(Decimals), fNonNegative(NonNegative)
{
    // textEdited fires for the user's typing but not for setText, so filling the field with
    // SetValue does not call OnChange. Text that cannot be read is reported as 0, the default
    // fallback of Value.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (OnChange)
            OnChange(Value());
    });
}

double TFloat_Edit::Value(double Fallback) const
{
    bool ok = false;
    // The user's locale goes first and the plain decimal point is the second try. Under a German
    // locale "2,5" therefore reads as 2.5, and "1.500" as 1500 rather than 1.5.
    double v = QLocale().toDouble(text().trimmed(), &ok);
    if (!ok)
        v = QLocale::c().toDouble(text().trimmed(), &ok);
    // The parser accepts "inf" and "nan" as numbers, hence the separate test. Empty text fails the
    // conversion and also gives Fallback, which is itself not checked against the sign rule.
    if (!ok || !std::isfinite(v) || (fNonNegative && v < 0))
        return Fallback;
    return v;
}

void TFloat_Edit::SetValue(double v) { setText(QString::fromStdString(Float_Edit_Text(v, fDecimals))); }

// ================================================================== line-style button

TLine_Style_Button::TLine_Style_Button(QWidget* Parent) : QPushButton(Parent)
{
    setMinimumSize(96, 28);
    connect(this, &QPushButton::clicked, this, [this] { Choose(); });
    // The layout has not sized the button yet; resizeEvent paints the sample again at its real
    // size.
    Paint_Sample();
}

void TLine_Style_Button::SetValue(const LType& l)
{
    fLine = l;
    Paint_Sample();
}

bool TLine_Style_Button::Choose()
{
    // The dialog edits a copy, so a cancel or a missing hook leaves both value and sample alone.
    LType l = fLine;
    if (!Item_Dialogs().Edit_Line_Type || !Item_Dialogs().Edit_Line_Type(l))
        return false;
    // The value is stored before OnChange runs, so a handler that calls Value already sees the new
    // line. SetValue alone does not notify.
    SetValue(l);
    if (OnChange)
        OnChange(l);
    return true;
}

void TLine_Style_Button::resizeEvent(QResizeEvent* e)
{
    QPushButton::resizeEvent(e);
    Paint_Sample();
}

void TLine_Style_Button::Paint_Sample()
{
    // A button of 96 by 28 gets an image of 88 by 20. The lower limit of 8 keeps the image valid
    // on a very small button.
    QImage img(Sample_Size(*this), QImage::Format_ARGB32);
    img.fill(Qt::white);
    Draw_Line_Type_Image(img, fLine);
    // Without this the icon would be scaled down to the style's default icon size.
    setIconSize(img.size());
    setIcon(QIcon(QPixmap::fromImage(img)));
}

// ================================================================== pattern button

TPattern_Button::TPattern_Button(QWidget* Parent) : QPushButton(Parent)
{
    setMinimumSize(64, 40);
    connect(this, &QPushButton::clicked, this, [this] { Choose(); });
    Paint_Sample();
}

void TPattern_Button::SetValue(const Pattern_Rec& p)
{
    fPattern = p;
    Paint_Sample();
}

bool TPattern_Button::Choose()
{
    // Works as the line-style button does: edit a copy, store it on OK, then notify.
    Pattern_Rec p = fPattern;
    if (!Item_Dialogs().Edit_Pattern || !Item_Dialogs().Edit_Pattern(p))
        return false;
    SetValue(p);
    if (OnChange)
        OnChange(p);
    return true;
}

void TPattern_Button::resizeEvent(QResizeEvent* e)
{
    QPushButton::resizeEvent(e);
    Paint_Sample();
}

void TPattern_Button::Paint_Sample()
{
    QImage img(Sample_Size(*this), QImage::Format_ARGB32);
    img.fill(Qt::white);
    // The painter inside this call has ended by the time it returns, so the image is free to be
    // turned into a pixmap.
    Draw_Pattern_Sample(img, fPattern);
    setIconSize(img.size());
    setIcon(QIcon(QPixmap::fromImage(img)));
}

// ================================================================== layers

void Set_Item_Layer(TZbBase& Item, const std::string& LayerName)
{
    // An item outside a document has no layer list to fall back on and keeps its layer ID.
    if (Item.SetLayerFromName(LayerName) || !Item.Parent())
        return;
    TLayers& layers = Item.Parent()->Header().Layers;
    for (int i = 0; i < layers.Count(); ++i)
        if (Same_Text(layers[i]->Name, "Default")) {
            Item.SetLayerID(layers[i]->ID);
            return;
        }
    // Reached only when no layer is called "Default". Writing back the ID of the layer that was
    // found replaces one that may match nothing.
    Item.SetLayerID(layers.FindLayer(Item.LayerID())->ID);
}

// ================================================================== pages

TRectangle_Location_Frame::TRectangle_Location_Frame(QWidget* Parent) : QWidget(Parent)
{
    auto* box = new QVBoxLayout(this);
    auto* layerGroup = new QGroupBox("Layer", this);
    auto* ll = new QVBoxLayout(layerGroup);
    Layer = new QComboBox(layerGroup);
    Layer->setObjectName("Layer");
    ll->addWidget(Layer);
    box->addWidget(layerGroup);
    auto* corners = new QGroupBox("Corner Points", this);
    auto* form = new QFormLayout(corners);
    // Coordinates may be negative, unlike the legend dimensions below. The page does not compare
    // the corners, so an XMin above XMax is handed on as typed.
    XMin = new TFloat_Edit(6, false, corners);
    YMax = new TFloat_Edit(6, false, corners);
    XMax = new TFloat_Edit(6, false, corners);
    YMin = new TFloat_Edit(6, false, corners);
    XMin->setObjectName("XMin");
    YMax->setObjectName("YMax");
    XMax->setObjectName("XMax");
    YMin->setObjectName("YMin");
    form->addRow("X-Min (West)", XMin);
    form->addRow("Y-Max (North)", YMax);
    form->addRow("X-Max (East)", XMax);
    form->addRow("Y-Min (South)", YMin);
    box->addWidget(corners);
    box->addStretch();
}

void TRectangle_Location_Frame::Set_Layers(const std::vector<std::string>& Layers)
{
    // Clearing first keeps a second call from doubling the list. The first name added becomes the
    // current one, so the item's own layer has to be selected after this call.
    Layer->clear();
    for (const std::string& l : Layers)
        Layer->addItem(QString::fromStdString(l));
}

TLegend_Dimensions_Frame::TLegend_Dimensions_Frame(QWidget* Parent) : QWidget(Parent)
{
    auto* form = new QFormLayout(this);
    // The field is taken as a reference to the pointer, so that the lambda fills in the member
    // itself.
    auto make = [&](TFloat_Edit*& e, const char* name, const char* caption, const char* hint) {
        e = new TFloat_Edit(6, true, this);
        e->setObjectName(name);
        e->setToolTip(hint);
        form->addRow(caption, e);
    };
    const char* hint = "Dimensions in percent of legend width.";
    make(RightMargin, "RightMargin", "Right Margin", hint);
    make(CenterMargin, "CenterMargin", "Center Margin", hint);
    make(CellWidth, "CellWidth", "Cell Width", hint);
    make(LeftMargin, "LeftMargin", "Left Margin", hint);
    make(CellSpacing, "CellSpacing", "Cell Spacing", "Dimensions in percent of legend width (0-5).");
    make(TitleHeight, "TitleHeight", "Title Box Height", hint);
    // textChanged also fires for values set by code, so these are capped too. Setting 5 raises the
    // signal once more, but 5 is not above 5 and the chain ends there.
    connect(CellSpacing, &QLineEdit::textChanged, this, [this] {
        if (CellSpacing->Value() > 5)
            CellSpacing->SetValue(5);
    });
}

// ================================================================== window base

TItem_Option_Window::TItem_Option_Window(const QString& Caption, const std::string& HelpTopic, QWidget* Parent)
    : QDialog(Parent), fHelpTopic(HelpTopic)
{
    setWindowTitle(Caption);
    setModal(true);
    auto* box = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    box->addWidget(Pages);
    auto* row = new QHBoxLayout();
    ItemVisible = new QCheckBox("Visible", this);
    ItemVisible->setObjectName("ItemVisible");
    ApplyBtn = new QPushButton("Apply", this);
    ApplyBtn->setObjectName("ApplyBtn");
    CloseBtn = new QPushButton("Close", this);
    CloseBtn->setObjectName("CloseBtn");
    HelpBtn = new QPushButton("&Help", this);
    HelpBtn->setObjectName("HelpBtn");
    // Decided once, at construction: a help hook installed later does not enable the button of a
    // window already built.
    HelpBtn->setEnabled(static_cast<bool>(Item_Dialogs().Open_Help) && !HelpTopic.empty());
    row->addWidget(ItemVisible);
    row->addStretch();
    row->addWidget(ApplyBtn);
    row->addWidget(CloseBtn);
    row->addWidget(HelpBtn);
    box->addLayout(row);
    connect(ApplyBtn, &QPushButton::clicked, this, [this] { Apply(); });
    // Closing counts as accepted once an Apply has stored, even if a later one was refused.
    connect(CloseBtn, &QPushButton::clicked, this, [this] { done(fApplied ? QDialog::Accepted : QDialog::Rejected); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        // Tested again because the hooks can be exchanged while the window is open.
        if (Item_Dialogs().Open_Help)
            Item_Dialogs().Open_Help(fHelpTopic);
    });
}

bool TItem_Option_Window::Apply()
{
    // Store comes first, so the viewer redraws the new values; a refusal skips the redraw and
    // leaves fApplied as it was.
    if (!Store())
        return false;
    fApplied = true;
    if (Item_Dialogs().Replot_Viewer)
        Item_Dialogs().Replot_Viewer(parentWidget());
    return true;
}

void TItem_Option_Window::Place_Near_Cursor()
{
    // The size must be settled first, since the placement below is computed from width and height.
    adjustSize();
    const QPoint c = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(c);
    // screenAt gives null when the point lies on no screen.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const TZbBase::TDialog_Place p =
        TZbBase::EditLocation(width(), height(), c.x(), c.y(), area.width(), area.height(),
                              static_cast<int>(std::lround(screen->logicalDotsPerInch())));
    move(std::max(0, p.Left), std::max(0, p.Top));
}

// A console or plain GUI application fails the cast, as does having no application object at all.
// Ask before constructing a window, because widgets need a QApplication.
bool Widget_Application_Running() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

bool Run_Option_Window(TItem_Option_Window& Window)
{
    Window.Place_Near_Cursor();
    Window.Pages->setCurrentIndex(0);
    Window.exec();
    // The result of exec is not used: Escape ends the dialog as rejected even after a successful
    // Apply, while Applied still tells that the item was changed.
    return Window.Applied();
}
