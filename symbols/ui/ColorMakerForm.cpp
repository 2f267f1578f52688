/*
 * Collects the data range, threshold and colour scheme of a palette and previews the colours while
 * they are edited. Changes to the scheme, cycles or colours run Update_Form, which copies the
 * active panel's colours into Scheme, Min_Color, Mid_Color and Max_Color and repaints the sample
 * through Paint_Sample. Those fields, not the buttons, are what the sample and Choose_Palette
 * read, so they have to be current before either runs. Showing holds Update_Form back until the
 * constructor has filled the controls. Choose_Palette runs the window, saves the settings after OK
 * and hands the values out.
 */
#include "symbols/ui/ColorMakerForm.h"

#include "platform/Dialogs.h"
#include "settings/Color_Helpers.h"
#include "settings/ui/Color_Button.h"
#include "symbols/ColorFill.h"
#include "symbols/Palette_Rules.h"
#include "symbols/Symbols_Support.h"
#include "symbols/ui/Symbol_Windows.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

TvnColorButton* Color_Button(QWidget* parent, const char* hint, TColor color)
{
    auto* b = new TvnColorButton(parent);
    b->setToolTip(hint);
    b->SetColor(color);
    return b;
}

}  // namespace

// ================================================================== small controls

TPalette_Number_Edit::TPalette_Number_Edit(QWidget* Parent) : QDoubleSpinBox(Parent)
{
    setDecimals(8);
    // The default range of a QDoubleSpinBox is 0 to 99.99, which would cut off negative or larger
    // data limits.
    setRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    setButtonSymbols(QAbstractSpinBox::NoButtons);
}

QString TPalette_Number_Edit::textFromValue(double value) const
{
    QString text = locale().toString(value, 'f', decimals());
    const QString point = locale().decimalPoint();
    // Zeros are dropped only behind a decimal point, so whole numbers keep theirs: 2.50000000
    // becomes 2.5, and 100.00000000 first becomes "100." and then 100. The point comes from the
    // locale, as it does in the text itself.
    if (text.contains(point)) {
        while (text.endsWith('0')) text.chop(1);
        if (text.endsWith(point)) text.chop(point.size());
    }
    return text;
}

TPalette_Sample::TPalette_Sample(QWidget* Parent) : QWidget(Parent) { setMinimumSize(120, 30); }

void TPalette_Sample::paintEvent(QPaintEvent*)
{
    // The picture is made anew at the widget's present size for each paint, so Paint can take its
    // scale from the image. Without a Paint function the sample stays white.
    Picture = QImage(size(), QImage::Format_RGB32);
    Picture.fill(Qt::white);
    if (Paint) Paint(Picture);
    QPainter p(this);
    p.drawImage(0, 0, Picture);
}

// ================================================================== window

TColorMakerForm::TColorMakerForm(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Palettes");
    setMinimumSize(370, 370);
    auto* box = new QVBoxLayout(this);

    auto* range = new QGroupBox("Data Range", this);
    auto* rf = new QFormLayout(range);
    Z_Minimum = new TPalette_Number_Edit(range);
    Z_Maximum = new TPalette_Number_Edit(range);
    Z_Increment = new TPalette_Number_Edit(range);
    rf->addRow("Minimum:", Z_Minimum);
    rf->addRow("Maximum:", Z_Maximum);
    rf->addRow("Increment:", Z_Increment);
    box->addWidget(range);

    Hyperbolic = new QGroupBox("Hyperbolic", this);
    // Unticking a checkable group box disables its children, so Threshold can be edited only while
    // the hyperbolic option is on.
    Hyperbolic->setCheckable(true);
    auto* hf = new QFormLayout(Hyperbolic);
    Threshold = new TPalette_Number_Edit(Hyperbolic);
    // Replaces the negative lower limit set by TPalette_Number_Edit; a negative stored threshold
    // is raised to 0 when it is loaded.
    Threshold->setMinimum(0);
    hf->addRow("Threshold:", Threshold);
    box->addWidget(Hyperbolic);

    auto* scheme = new QGroupBox("Color Scheme", this);
    auto* sv = new QVBoxLayout(scheme);
    auto* radios = new QHBoxLayout();
    MM_Button = new QRadioButton("&Min / Max", scheme);
    MMM_Button = new QRadioButton("&Min / Mid / Max", scheme);
    CyclesLbl = new QLabel("Cycles:", scheme);
    Cycles = new QSpinBox(scheme);
    Cycles->setRange(1, 10);
    radios->addWidget(MM_Button);
    radios->addWidget(MMM_Button);
    radios->addStretch(1);
    radios->addWidget(CyclesLbl);
    radios->addWidget(Cycles);
    sv->addLayout(radios);

    MM_Panel = new QWidget(scheme);
    auto* mm = new QHBoxLayout(MM_Panel);
    MM_Min_Color = Color_Button(MM_Panel, "Minimum Color", 0);
    MM_Image = new TPalette_Sample(MM_Panel);
    MM_Image->setToolTip("Sample Color Range");
    MM_Max_Color = Color_Button(MM_Panel, "Maximum Color", 0);
    mm->addWidget(MM_Min_Color);
    mm->addWidget(MM_Image, 1);
    mm->addWidget(MM_Max_Color);
    sv->addWidget(MM_Panel);

    MMM_Panel = new QWidget(scheme);
    auto* mmmBox = new QVBoxLayout(MMM_Panel);
    auto* mmm = new QHBoxLayout();
    MMM_Min_Color = Color_Button(MMM_Panel, "Minimum Color", 0);
    MMM_Image = new TPalette_Sample(MMM_Panel);
    MMM_Image->setToolTip("Sample Color Range");
    MMM_Max_Color = Color_Button(MMM_Panel, "Maximum Color", 0);
    mmm->addWidget(MMM_Min_Color);
    mmm->addWidget(MMM_Image, 1);
    mmm->addWidget(MMM_Max_Color);
    mmmBox->addLayout(mmm);
    MMM_Mid_Panel = new QWidget(MMM_Panel);
    MMM_Mid_Panel->setFixedSize(80, 26);
    MMM_Mid_Color = Color_Button(MMM_Mid_Panel, "Mid Color", 0);
    MMM_Mid_Color->setGeometry(0, 0, 75, 21);
    mmmBox->addWidget(MMM_Mid_Panel, 0, Qt::AlignLeft);
    sv->addWidget(MMM_Panel);
    box->addWidget(scheme);

    Reverse = new QCheckBox("Reverse Order (High to Low)", this);
    box->addWidget(Reverse);
    auto* buttons = new QHBoxLayout();
    OkBtn = new QPushButton("&Ok", this);
    CancelBtn = new QPushButton("&Cancel", this);
    buttons->addStretch(1);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    box->addLayout(buttons);

    // The settings of the last palette.
    Z_Minimum->setValue(Read_Opt_Float("COLORMAKER", "MIN", 0));
    Z_Maximum->setValue(Read_Opt_Float("COLORMAKER", "MAX", 0));
    Z_Increment->setValue(Read_Opt_Float("COLORMAKER", "INCREMENT", 0));
    Threshold->setValue(Read_Opt_Float("COLORMAKER", "HYPERBOLIC_CUTOFF", 0));
    Hyperbolic->setChecked(Read_Opt_Bool("COLORMAKER", "HYPERBOLIC", false));
    Reverse->setChecked(Read_Opt_Bool("COLORMAKER", "REVERSE", false));
    (Read_Opt_Int("MODPLOT", "COLOR_SCHEME", 0) == 1 ? MMM_Button : MM_Button)->setChecked(true);
    MM_Min_Color->SetColor(Read_Opt_Color("MODPLOT", "MIN_COLOR", 0));
    MM_Max_Color->SetColor(Read_Opt_Color("MODPLOT", "MAX_COLOR", 0));
    MMM_Min_Color->SetColor(Read_Opt_Color("MODPLOT", "MMM_MIN_COLOR", 0));
    MMM_Mid_Color->SetColor(Read_Opt_Color("MODPLOT", "MMM_MID_COLOR", 0));
    MMM_Max_Color->SetColor(Read_Opt_Color("MODPLOT", "MMM_MAX_COLOR", 0));
    // A missing setting reads as 0 and becomes 1 cycle; a stored 25 becomes 10.
    Cycles->setValue(std::clamp(Read_Opt_Int("MODPLOT", "CYCLES", 0), 1, 10));

    // Starts from a button's own list, which Load_Custom_Colors can then replace with the one from
    // the file; the result is copied to all five buttons below.
    CustomColors = MM_Min_Color->CustomColors();
    std::string file;
    Load_Custom_Colors(CustomColors, file);
    for (TvnColorButton* b : {MM_Min_Color, MM_Max_Color, MMM_Min_Color, MMM_Mid_Color, MMM_Max_Color}) {
        b->CustomColors() = CustomColors;
        b->OnChange = [this](TvnColorButton*) { Update_Form(); };
        // The list of the button that ran this last is the one the destructor saves.
        b->OnAfterDisplay = [this](TvnColorButton* button) { CustomColors = button->CustomColors(); };
    }
    MM_Image->Paint = [this](QImage& img) { Paint_Sample(img); };
    MMM_Image->Paint = [this](QImage& img) { Paint_Sample(img); };
    // Connected after the stored values are in, so loading them runs no handler. The calls at the
    // end of the constructor make up for that.
    connect(MM_Button, &QRadioButton::toggled, this, [this] { Update_Form(); });
    connect(MMM_Button, &QRadioButton::toggled, this, [this] { Update_Form(); });
    connect(Cycles, &QSpinBox::valueChanged, this, [this] { Update_Form(); });
    connect(Hyperbolic, &QGroupBox::toggled, this, [this] { Hyperbolic_Changed(); });
    connect(OkBtn, &QPushButton::clicked, this, [this] {
        if (Check_Values()) accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Applies a stored hyperbolic setting, which can override the stored scheme and cycles.
    // Showing is still false here, so its own Update_Form does nothing and the form is updated
    // once, below.
    Hyperbolic_Changed();
    Showing = true;
    Update_Form();
}

// Runs after OK and Cancel alike, so custom colours are kept even when the palette is not. An
// exception must not leave a destructor, since that would end the program; hence the catch.
TColorMakerForm::~TColorMakerForm()
{
    const std::string file = Custom_Color_File();
    if (file.empty()) return;
    try {
        Save_Custom_Colors(CustomColors, file);
    } catch (const std::exception&) {
        // The custom colours are a convenience; a folder that cannot be written loses them.
    }
}

void TColorMakerForm::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // The layout puts the mid colour panel back at the left when it lays out the window, so
    // Update_Form has to centre it again.
    if (Showing) Update_Form();
}

// Only the panel of the chosen scheme is shown and enabled. Min / Max leaves Mid_Color as it was,
// because that scheme has no control for it.
void TColorMakerForm::Update_Form()
{
    if (!Showing) return;
    if (MMM_Button->isChecked()) {
        Scheme = 1;
        MM_Panel->hide();
        MM_Panel->setEnabled(false);
        MMM_Panel->show();
        MMM_Panel->setEnabled(true);
        Min_Color = MMM_Min_Color->Color();
        Mid_Color = MMM_Mid_Color->Color();
        Max_Color = MMM_Max_Color->Color();
        MMM_Image->update();
        // Centres the mid colour under the sample: in a panel 300 wide, the 80 wide holder moves
        // to 150 - 40 = 110. Its height in the layout is kept.
        MMM_Mid_Panel->move(MMM_Panel->width() / 2 - MMM_Mid_Panel->width() / 2, MMM_Mid_Panel->y());
    } else {
        Scheme = 0;
        MM_Panel->show();
        MM_Panel->setEnabled(true);
        MMM_Panel->hide();
        MMM_Panel->setEnabled(false);
        Min_Color = MM_Min_Color->Color();
        Max_Color = MM_Max_Color->Color();
        MM_Image->update();
    }
}

// A hyperbolic palette works only with Min / Max and one cycle. Both are set before the controls
// are disabled, so the user cannot choose another combination until the option is off again.
// Turning it off does not bring back the earlier scheme or cycles.
void TColorMakerForm::Hyperbolic_Changed()
{
    const bool on = Hyperbolic->isChecked();
    if (on) {
        MM_Button->setChecked(true);
        Cycles->setValue(1);
    }
    for (QWidget* w : {static_cast<QWidget*>(MM_Button), static_cast<QWidget*>(MMM_Button),
                       static_cast<QWidget*>(Cycles), static_cast<QWidget*>(CyclesLbl)})
        w->setEnabled(!on);
    Update_Form();
}

// Pixel columns serve as the data values here, so the sample shows the run of colours and not the
// numbers typed in the data range. The scheme, colours and cycles are the ones in force.
void TColorMakerForm::Paint_Sample(QImage& Image)
{
    const int w = Image.width(), h = Image.height();
    TColorFill fill;
    TColorfill_Array none;
    fill.Create_Color_Table(Scheme, 0, w, 1, false, 0, false, 0, false, 100, 0xFFFFFF, 0, Min_Color, Max_Color, Min_Color,
                            Mid_Color, Max_Color, Cycles->value(), "", none);
    QPainter p(&Image);
    for (int x = 0; x <= w; ++x) {
        p.setPen(Sym_QColor(fill.Color(x)));
        p.drawLine(x, 0, x, h - 1);
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // Qt draws a rectangle's outline one pixel past its width and height, so w - 1 and h - 1 keep
    // the right and bottom edges inside. At 120 by 30 the frame covers columns 0 to 119 and rows 0
    // to 29.
    p.drawRect(0, 0, w - 1, h - 1);
}

bool TColorMakerForm::Check_Values()
{
    const std::string error = Check_Palette_Values(Z_Minimum->value(), Z_Maximum->value(), Z_Increment->value(),
                                                   Hyperbolic->isChecked(), Threshold->value());
    if (error.empty()) return true;
    Message_Dlg(error, mtError, {mbOK});
    return false;
}

// Stores the colours of both schemes, so the one not in use comes back unchanged next time. Scheme
// is the value Update_Form set, 0 or 1; on loading, 1 picks Min / Mid / Max and other values pick
// Min / Max.
void TColorMakerForm::Save_Settings()
{
    Write_Opt_Double(Script_List, "COLORMAKER", "MIN", Z_Minimum->value());
    Write_Opt_Double(Script_List, "COLORMAKER", "MAX", Z_Maximum->value());
    Write_Opt_Double(Script_List, "COLORMAKER", "INCREMENT", Z_Increment->value());
    Write_Opt_Double(Script_List, "COLORMAKER", "HYPERBOLIC_CUTOFF", Threshold->value());
    Write_Opt_Bool(Script_List, "COLORMAKER", "HYPERBOLIC", Hyperbolic->isChecked());
    Write_Opt_Bool(Script_List, "COLORMAKER", "REVERSE", Reverse->isChecked());
    Write_Opt_Int(Script_List, "MODPLOT", "COLOR_SCHEME", Scheme);
    Write_Opt_Int(Script_List, "MODPLOT", "MIN_COLOR", static_cast<int>(MM_Min_Color->Color()));
    Write_Opt_Int(Script_List, "MODPLOT", "MAX_COLOR", static_cast<int>(MM_Max_Color->Color()));
    Write_Opt_Int(Script_List, "MODPLOT", "MMM_MIN_COLOR", static_cast<int>(MMM_Min_Color->Color()));
    Write_Opt_Int(Script_List, "MODPLOT", "MMM_MID_COLOR", static_cast<int>(MMM_Mid_Color->Color()));
    Write_Opt_Int(Script_List, "MODPLOT", "MMM_MAX_COLOR", static_cast<int>(MMM_Max_Color->Color()));
    Write_Opt_Single(Script_List, "MODPLOT", "CYCLES", static_cast<float>(Cycles->value()));
}

// After Cancel none of the arguments has been changed and no setting written. The form is local
// and its Script_List stays null here, so Save_Settings passes null on to the writers.
bool Choose_Palette(double& z_min, double& z_max, double& increment, bool& hyperbolic, double& threshold, int& scheme,
                    TColor& min_color, TColor& mid_color, TColor& max_color, int& cycles, bool& reverse)
{
    TColorMakerForm f(Symbol_Dialog_Parent());
    if (f.exec() != QDialog::Accepted) return false;
    f.Save_Settings();
    z_min = f.Z_Minimum->value();
    z_max = f.Z_Maximum->value();
    increment = f.Z_Increment->value();
    hyperbolic = f.Hyperbolic->isChecked();
    threshold = f.Threshold->value();
    scheme = f.Scheme;
    min_color = f.Min_Color;
    mid_color = f.Mid_Color;
    max_color = f.Max_Color;
    cycles = f.Cycles->value();
    reverse = f.Reverse->isChecked();
    return true;
}
