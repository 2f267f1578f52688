/*
 * Builds two option frames and registers their factories: one sizes a raster picture, the other
 * stands images along polylines. Each constructor creates the controls, and Process then hands
 * them to MM with their section, key and limits. In the sizing frame, Process and the change
 * handlers all end in Update_Frame, which works out the suffix texts, the visible size page and
 * the enabled pattern fields from the controls' present values. Save runs the base class's save
 * and then writes the pixel width, which Update_Frame may have derived.
 */
#include "Frames/ui/Raster_Scale_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Output_Frame_Controls.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "database/IniSelectionForm.h"
#include "settings/Settings.h"

#include <QPushButton>
#include <QStackedWidget>

#include <cmath>

using namespace Output_Controls;

namespace {

constexpr const char* Raster = "RASTER_EXPORT";

// Name becomes the button's object name and Hint its tooltip, while Title and Document make up one
// entry of the popup. The pointers refer to string literals, so they stay valid for the whole run.
struct THelp_Topic {
    const char* Name;
    const char* Hint;
    const char* Title;
    const char* Document;
};
// The position in this table is also the index into Help_Buttons and the argument of Help_Click,
// so the three must keep the same order and length.
constexpr THelp_Topic Help_Topics[] = {
    {"Help_DPI", "Raster resolution help.", "Dots Per Inch (DPI) && Resolution", "dpi_01.pdf"},
    {"Help_Line_Width", "Raster line-width help.", "Line Widths & Resolution", "raster_line_width_01.pdf"},
    {"Help_Margin", "Raster margin help.", "Whitespace Margins", "export_margin_01.pdf"},
};

// Two decimals in the user's format, trailing zeros trimmed.
std::string Two_Decimals(double Value)
{
    std::string t = Float_To_Fixed_Text(Value, 2, User_Format);
    const std::string& sep = User_Format.DecimalSeparator;
    // Zeros are trimmed only when a separator is present; otherwise a whole number such as 100
    // would shrink to 1. The separator also stops the loop before the integer digits: 10.00
    // becomes "10." here, and 12.50 becomes "12.5".
    if (!sep.empty() && t.find(sep) != std::string::npos) {
        while (!t.empty() && t.back() == '0') t.pop_back();
        // Drops a separator left at the end, turning "10." into "10". It is compared as a string
        // because the user's separator may be longer than one byte.
        if (t.size() >= sep.size() && t.compare(t.size() - sep.size(), sep.size(), sep) == 0) t.resize(t.size() - sep.size());
    }
    return t;
}

// Adds a row with a prompt and an integer edit and returns the edit. A caller that passes Suffix
// also gets a label after the edit, named after it with "_Suffix"; with the default null no label
// is made.
TESBIntEdit* Int_Row(QFormLayout* Form, QWidget* Parent, const char* Name, const char* Prompt, TLabel** Suffix = nullptr)
{
    auto* e = Named<TESBIntEdit>(Parent, Name);
    auto* line = new QHBoxLayout;
    line->addWidget(e);
    if (Suffix) {
        *Suffix = Named<TLabel>(Parent, (std::string(Name) + "_Suffix").c_str());
        line->addWidget(*Suffix);
    }
    line->addStretch(1);
    Form->addRow(new QLabel(Prompt, Parent), line);
    return e;
}

}  // namespace

TRaster_Scale_Frame::TRaster_Scale_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    Exaggeration = Form_Float(f, this, "Exaggeration", "Vertical Exaggeration =", 4);
    Resolution = Named<TESBIntEdit>(this, "Resolution");
    Resolution_Units = Named<TComboBox>(this, "Resolution_Units");
    // Update_Frame takes index 0 as inches and any other index as centimeters, so the order of
    // these items matters.
    Resolution_Units->SetItems({"Inch", "Centimeter"});
    {
        auto* line = new QHBoxLayout;
        line->addWidget(Resolution);
        line->addWidget(new QLabel("Pixels Per", this));
        line->addWidget(Resolution_Units);
        line->addStretch(1);
        f->addRow(new QLabel("Resolution =", this), line);
    }
    Sizing_Method = Named<TComboBox>(this, "Sizing_Method");
    // The item order must match the order of the stacked pages, since Update_Frame uses the
    // selected index as the page index. It also rewrites the text of item 1 when the unit changes.
    Sizing_Method->SetItems({"Width of Image in Pixels", "Width of Image In Inches", "Scale Factor",
                             "Width and Height in Pixels - Calculated VE"});
    f->addRow(new QLabel("Size Defined By", this), Sizing_Method);
    layout->addLayout(f);

    Pages = Named<QStackedWidget>(this, "Pages");
    QWidget* pages[4];
    for (int i = 0; i < 4; ++i) {
        pages[i] = new QWidget(Pages);
        pages[i]->setObjectName(QString("Size_Page_%1").arg(i));
        Pages->addWidget(pages[i]);
    }
    {
        auto* p = new QFormLayout(pages[0]);
        Width_In_Pixels = Int_Row(p, pages[0], "Width_In_Pixels", "Image Width = ", &Pixel_Width_Suffix);
    }
    {
        auto* p = new QFormLayout(pages[1]);
        Image_Width = Named_Float_Edit(pages[1], "Image_Width", 2);
        Image_Width_Suffix = Named<TLabel>(pages[1], "Image_Width_Suffix");
        auto* line = new QHBoxLayout;
        line->addWidget(Image_Width);
        line->addWidget(Image_Width_Suffix);
        line->addStretch(1);
        p->addRow(new QLabel("Image Width = ", pages[1]), line);
    }
    {
        auto* p = new QFormLayout(pages[2]);
        Scale = Named_Float_Edit(pages[2], "Scale", 2);
        Scale_Suffix = Named<TLabel>(pages[2], "Scale_Suffix");
        auto* line = new QHBoxLayout;
        line->addWidget(Scale);
        line->addWidget(Scale_Suffix);
        line->addStretch(1);
        p->addRow(new QLabel("Scale = ", pages[2]), line);
    }
    {
        auto* p = new QFormLayout(pages[3]);
        WH_Width = Int_Row(p, pages[3], "WH_Width", "Image Width = ");
        WH_Height = Int_Row(p, pages[3], "WH_Height", "Image Height = ");
    }
    layout->addWidget(Pages);

    auto* g = new QFormLayout;
    Margin = Named_Spin(this, "Margin", 0, 50);
    g->addRow(new QLabel("Margin (%): ", this), Margin);
    Line_Width = Named_Spin(this, "Line_Width", -10, 10);
    g->addRow(new QLabel("Line Width Adjustment: ", this), Line_Width);
    layout->addLayout(g);
    auto* patterns = Named_Group(this, "Pattern_Group", "Pattern Scaling");
    Automatic = Add_Row(patterns, Named<TRadioButton>(patterns, "Automatic", "Automatic"));
    Manual = Add_Row(patterns, Named<TRadioButton>(patterns, "Manual", "Manual"));
    auto* pf = new QFormLayout;
    Horizontal_Prompt = Named<TLabel>(patterns, "Horizontal_Prompt", "Horizontal");
    Horizontal = Named_Float_Edit(patterns, "Horizontal", 2);
    Vertical_Prompt = Named<TLabel>(patterns, "Vertical_Prompt", "Vertical");
    Vertical = Named_Float_Edit(patterns, "Vertical", 2);
    pf->addRow(Horizontal_Prompt, Horizontal);
    pf->addRow(Vertical_Prompt, Vertical);
    Rows(patterns)->addLayout(pf);
    layout->addWidget(patterns);
    Display_Output = Named<TCheckBox>(this, "Display_Output", "Display Output In Default Viewer");
    layout->addWidget(Display_Output);
    auto* help = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* b = Named<TButton>(this, Help_Topics[i].Name, "?");
        b->setToolTip(Help_Topics[i].Hint);
        help->addWidget(b);
        Help_Buttons[static_cast<std::size_t>(i)] = b;
        // The index is captured by value because the loop variable is gone by the time a button is
        // clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { Help_Click(i); });
    }
    help->addStretch(1);
    layout->addLayout(help);
    layout->addStretch(1);

    // Connected after the lists are filled, so adding the items above does not reach Update_Frame.
    connect(Resolution_Units, &QComboBox::currentIndexChanged, this, [this] { Update_Frame(); });
    connect(Sizing_Method, &QComboBox::currentIndexChanged, this, [this] { Update_Frame(); });
    // These are the edits whose values feed the suffix texts; the other numeric fields change
    // nothing else on the frame.
    for (TESBBaseEdit* e : std::initializer_list<TESBBaseEdit*>{Resolution, Width_In_Pixels, Image_Width, Scale})
        e->OnChange = [this](QWidget*) { Update_Frame(); };
    for (TRadioButton* b : {Automatic, Manual}) connect(b, &QRadioButton::clicked, this, [this] { Update_Frame(); });
}

void TRaster_Scale_Frame::Process()
{
    MM->Real(Raster, "VERTICAL_EXAGGERATION", Exaggeration, 4);
    MM->IntEdit(Raster, "RESOLUTION", Resolution, 96, 1200);
    MM->ComboBox(Raster, "RESOLUTION_UNITS", Resolution_Units);
    MM->ComboBox(Raster, "SIZING_METHOD", Sizing_Method);
    MM->IntEdit(Raster, "WIDTH_IN_PIXELS", Width_In_Pixels, 1, 32000);
    MM->Real(Raster, "IMAGE_WIDTH", Image_Width, 2);
    MM->IntSpin(Raster, "MARGIN", Margin, 0, 50, 1);
    MM->IntSpin(Raster, "LINE_WIDTH", Line_Width, -10, 10, 1);
    MM->Real(Raster, "SCALE", Scale, 2);
    MM->BChoice(Raster, "AUTO_PATTERN_SCALING", Automatic, Manual);
    MM->Real(Raster, "HPAT_SCALER", Horizontal, 2);
    MM->Real(Raster, "VPAT_SCALER", Vertical, 2);
    MM->Checkbox(Raster, "DISPLAY_OUTPUT", Display_Output);
    MM->IntEdit(Raster, "WH_WIDTH_IN_PIXELS", WH_Width, 1, 32000);
    MM->IntEdit(Raster, "WH_HEIGHT_IN_PIXELS", WH_Height, 1, 32000);
    // Needed even though the handlers are connected: a radio button set by code emits no clicked
    // signal, so the pattern fields would otherwise keep their old state.
    Update_Frame();
}

void TRaster_Scale_Frame::Update_Frame()
{
    // Nothing happens until MM is set. The flag stops recursion, since the edits and the list
    // changed below can fire the very handlers that call this method.
    if (fUpdating || !MM) return;
    fUpdating = true;
    const bool manual = Manual->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Horizontal_Prompt, Horizontal, Vertical_Prompt, Vertical})
        MM->Flip(w, manual);
    // A zero is replaced in the field itself, while a negative entry stays visible and is merely
    // treated as 1 by the next line. Either way the division below has a positive divisor.
    if (Resolution->AsInteger() == 0) Resolution->SetAsInteger(1);
    const int resolution = std::max(1, Resolution->AsInteger());
    const bool inches = Resolution_Units->ItemIndex() == 0;
    const std::string unit = inches ? "Inches" : "Centimeters";
    const int method = Sizing_Method->ItemIndex();
    Sizing_Method->setItemText(1, inches ? "Width of Image In Inches" : "Width of Image In Centimeters");
    // With no method selected the index is -1, and the page shown so far stays.
    if (method >= 0 && method < Pages->count()) Pages->setCurrentIndex(method);
    // At 150 pixels per inch, a width of 6.5 gives 975 pixels, and 0.75 gives 112.5, which rounds
    // to the even 112.
    const auto pixels = [&](double Width) { return static_cast<int>(Round_Half_Even(Width * resolution)); };
    // When the width is given in inches or centimeters, the pixel width follows from it; under the
    // other methods the typed value stays. This must come before the suffix below, which reads the
    // field back.
    if (method == 1) Width_In_Pixels->SetAsInteger(pixels(Image_Width->AsFloat()));
    // The cast avoids integer division: 1000 pixels at 300 per inch show as 3.33 inches, not 3.
    Pixel_Width_Suffix->setText(QString::fromStdString(
        "Pixels (" + Two_Decimals(static_cast<double>(Width_In_Pixels->AsInteger()) / resolution) + " " + unit + ")"));
    Image_Width_Suffix->setText(
        QString::fromStdString(unit + " (" + std::to_string(pixels(Image_Width->AsFloat())) + " Pixels)"));
    Scale_Suffix->setText(inches ? "Units/Inch" : "Units/Centimeter");
    // Any early return added above must also clear the flag, or every later call would stop at the
    // guard.
    fUpdating = false;
}

// Button indexes the table unchecked and must be 0 to 2. For 1 the popup lists line widths, the
// separator, then resolution and margins in table order.
void TRaster_Scale_Frame::Help_Click(int Button)
{
    std::vector<std::pair<std::string, std::string>> items;
    items.emplace_back(Help_Topics[Button].Title, Help_Topics[Button].Document);
    items.emplace_back("-", "");
    for (int i = 0; i < 3; ++i)
        if (i != Button) items.emplace_back(Help_Topics[i].Title, Help_Topics[i].Document);
    Build_Help_Popup(Help_Buttons[static_cast<std::size_t>(Button)], items);
}

void TRaster_Scale_Frame::Save()
{
    TBase_Frame::Save();
    // Written from the control, so a pixel width that Update_Frame derived from Image_Width is
    // recorded although the user never typed it.
    Write_Opt_Int(Kvcl_List, Raster, "WIDTH_IN_PIXELS", Width_In_Pixels->AsInteger());
}

// ---------------------------------------------------------------- ribbons

TRaster_Ribbons_1_Frame::TRaster_Ribbons_1_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    // The layout installs itself on the frame through its parent argument, so no pointer to it is
    // kept.
    new QVBoxLayout(this);
    auto* notice = Add_Row(this, Named<TLabel>(this, "Notice",
                                               "- NOTICE -\nThe order that the images are listed within the datasheet "
                                               "must correspond with the order of the polylines within the Shapefile."));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    Shape_File = File_Box(this, "Shape_Group", "Shape File That Contains Polylines", "Shape_File");
    auto* elevations = Add_Row(this, Named_Group(this, "Elevations_Group", "Elevations"));
    auto* f = new QFormLayout;
    Top = Form_Float(f, elevations, "Top", "Top:", 1);
    Base = Form_Float(f, elevations, "Base", "Base:", 1);
    Rows(elevations)->addLayout(f);
    Rows(this)->addStretch(1);
}

// No control here depends on another, so nothing has to be recalculated after the values are
// handed over.
void TRaster_Ribbons_1_Frame::Process()
{
    MM->InFile("IMAGES_TO_POLYLINES", "SHAPE_FILE_NAME", Shape_File, "ESRI Shape (*.shp)|*.shp", "ESRI Shape File");
    MM->Real("IMAGES_TO_POLYLINES", "TOP_ELEV", Top, 1);
    MM->Real("IMAGES_TO_POLYLINES", "BASE_ELEV", Base, 1);
}

// Only factories are stored here; a frame comes into being when its factory is called, with the
// given widget as its owner.
void Register_Raster_Scale_Frames()
{
    Register_Frame_Class(F_Raster_Scale, "TRaster_Scale_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TRaster_Scale_Frame(O); });
    Register_Frame_Class(F_Raster_Ribbons_1, "TRaster_Ribbons_1_Frame",
                         [](QWidget* O) -> TBase_Frame* { return new TRaster_Ribbons_1_Frame(O); });
}
