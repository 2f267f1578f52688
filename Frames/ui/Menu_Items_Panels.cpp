// The items that live in a host panel: the delimiter panel and the distance, nullable and
// raster-symbol items, which build their own controls inside it.

#include "Frames/ui/Menu_Items.h"

#include "Frames/Character_Names.h"
#include "Frames/Menu_Dialogs.h"
#include "Frames/Menu_Item_Rules.h"
#include "core/File_Paths.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "settings/VnDNA.h"
#include "symbols/ui/GoogleSymFrm.h"

#include <QHBoxLayout>
#include <QPainter>

#include <cstdio>

namespace {

// Auto-sized, no caption, enabled, 29 pixels high, the parent's colour, visible; the controls
// an earlier Init built are removed.
QHBoxLayout* Prepare_Item_Panel(TPanel* Panel)
{
    // The old layout has to go first, as Qt does not replace a layout already set on a widget.
    // Deleting it does not delete the controls, which are children of the panel, hence the loop.
    // Pointers the item still holds to those controls are dead from here on, and its Init must
    // assign them again.
    delete Panel->layout();
    for (QWidget* w : Panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete w;
    Panel->SetCaption("");
    Panel->setEnabled(true);
    Panel->setFixedHeight(29);
    Panel->setAutoFillBackground(false);
    Panel->setFrameShape(QFrame::NoFrame);
    Panel->setVisible(true);
    auto* layout = new QHBoxLayout(Panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Keeps the panel from being made smaller than its controls need.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    return layout;
}

// Builds a control as a child of the panel, which therefore owns and deletes it. A Width or
// Font_Size of 0 leaves that property at its default.
template <class T>
T* Add_Control(QHBoxLayout* Layout, TPanel* Panel, int Width, int Font_Size)
{
    auto* c = new T(Panel);
    if (Width > 0) c->setFixedWidth(Width);
    if (Font_Size > 0) {
        QFont f = c->font();
        f.setPointSize(Font_Size);
        c->setFont(f);
    }
    Layout->addWidget(c);
    return c;
}

TLabel* Add_Label(QHBoxLayout* Layout, TPanel* Panel, const char* Text)
{
    auto* l = Add_Control<TLabel>(Layout, Panel, 0, 0);
    l->setText(Text);
    return l;
}

}  // namespace

// ---------------------------------------------------------------- delimiter

TDelimiterItem::TDelimiterItem(const std::string& APrimary, const std::string& ASecondary, TPanel* APanel)
    : TBaseMenuItem(APrimary, ASecondary), Panel(APanel)
{
    if (Panel) Panel->OnClick = [this](TPanel* Sender) { PanelClick(Sender); };
    Init();
}

void TDelimiterItem::Set_Delimiter(int Code)
{
    if (!Panel) return;
    // Tag is the value that Save writes; caption and tool tip only show it. Setting the three
    // together here keeps what is shown equal to what is stored.
    Panel->Tag = Code;
    Panel->SetCaption(Delimiter_Caption(Code));
    Panel->setToolTip(QString::fromStdString(Pick_Character_Name(Code)));
}

// Without a stored setting the code is 9, the tab character in ASCII.
void TDelimiterItem::Init() { Set_Delimiter(Read_Opt_Int(Primary, Secondary, 9)); }

void TDelimiterItem::PanelClick(QWidget*)
{
    if (!Panel) return;
    // A copy, so a cancelled choice leaves Tag as it was.
    int code = Panel->Tag;
    if (Run_Pick_ASCII_Code(code)) Set_Delimiter(code);
}

void TDelimiterItem::Save(TScript_List* Kvcl)
{
    if (Panel && Own_Enabled(Panel)) Write_Opt_Int(Kvcl, Primary, Secondary, Panel->Tag);
}

// ---------------------------------------------------------------- distance

TDistance_Item::TDistance_Item(const std::string& APrimary, const std::string& ASecondary, TPanel* APanel, int ADistance_Type)
    : TBaseMenuItem(APrimary, ASecondary), Panel(APanel), Distance_Type(ADistance_Type)
{
    Init();
}

void TDistance_Item::Init()
{
    if (!Panel) return;
    // Raises for a custom system in units other than metres or feet.
    const bool meters = Distance_In_Meters();
    // The units were asked for first, because that call can raise: the panel then still has its
    // earlier controls and the pointers to them stay good.
    QHBoxLayout* layout = Prepare_Item_Panel(Panel);
    Distance_As_Percent = Add_Control<TElFloatSpinEdit>(layout, Panel, 70, 12);
    Distance_As_Percent->MinValue = 0;
    Distance_As_Percent->MaxValue = 999;
    Distance_As_Percent->Decimals = 1;
    Distance_As_Percent->Increment = 1;
    Distance_As_Percent->LargeIncrement = 10;
    Add_Label(layout, Panel, "% or");
    Distance_As_Map_Units = Add_Control<TESBFloatEdit>(layout, Panel, 100, 12);
    Distance_As_Map_Units->SetDecimals(meters ? 2 : 1);
    Distance_As_Map_Units->NullText = "NULL";
    Add_Label(layout, Panel, meters ? "Meters" : "Feet");
    layout->addStretch();

    const double percent = Read_Opt_Float(Primary, Secondary, 0);
    // Held while both boxes are filled, so that neither value is converted back into the other.
    Distance_Changed = true;
    Distance_As_Percent->SetValue(percent);
    const double base = Distance_Base(Distance_Type);
    // Without a base no distance can be worked out, so the map box shows NULL while the percentage
    // stays.
    if (base == 0) Distance_As_Map_Units->SetNull();
    else Distance_As_Map_Units->SetAsFloat(Distance_Map_Value(percent, base));
    Distance_Changed = false;
    // Wired after the first values are in, so that only later changes reach On_Change.
    Distance_As_Percent->OnChange = [this](QWidget* Sender) { On_Change(Sender); };
    Distance_As_Map_Units->OnChange = [this](QWidget* Sender) { On_Change(Sender); };
}

void TDistance_Item::On_Change(QWidget* Sender)
{
    // Writing to one box raises a change in the other, which would come back here. Without this
    // guard the map value, rounded to one or two decimals, would overwrite the percentage being
    // typed.
    if (Distance_Changed || !Distance_As_Percent || !Distance_As_Map_Units) return;
    Distance_Changed = true;
    const double base = Distance_Base(Distance_Type);
    if (Sender == Distance_As_Percent) {
        double percent = 0;
        // The typed text is parsed instead of taking Value(), which need not have caught up with
        // the typing. Text that is not yet a number shows NULL on the map side.
        if (base == 0 || !Distance_As_Percent->Parse(Distance_As_Percent->Text(), percent)) Distance_As_Map_Units->SetNull();
        else Distance_As_Map_Units->SetAsFloat(Distance_Map_Value(percent, base));
    } else if (!Distance_As_Map_Units->IsNull()) {
        // A zero base says nothing about the percentage: it stays as typed.
        if (const auto percent = Distance_Percent(Distance_As_Map_Units->AsFloat(), base)) Distance_As_Percent->SetValue(*percent);
    }
    Distance_Changed = false;
}

void TDistance_Item::Save(TScript_List* Kvcl)
{
    if (!Panel || !Own_Enabled(Panel) || !Distance_As_Percent) return;
    // Takes over a percentage still being typed, so that Value() below includes it. Only the
    // percentage is stored; the map distance is worked out again by Init.
    Distance_As_Percent->Apply_Typed();
    Write_Opt_Double(Kvcl, Primary, Secondary, Distance_As_Percent->Value());
}

// ---------------------------------------------------------------- nullable number

TNullable_Item::TNullable_Item(const std::string& APrimary, const std::string& ASecondary, TPanel* APanel)
    : TBaseMenuItem(APrimary, ASecondary), Panel(APanel)
{
    Init();
}

void TNullable_Item::Init()
{
    if (!Panel) return;
    QHBoxLayout* layout = Prepare_Item_Panel(Panel);
    Button = Add_Control<TElPopupButton>(layout, Panel, 90, 12);
    Button->setText("Set to Null");
    // The button is also the context object, so the connection ends when the next Init deletes it.
    QObject::connect(Button, &QPushButton::clicked, Button, [this] { On_Null_Button_Clicked(Button); });
    Value = Add_Control<TESBFloatEdit>(layout, Panel, 100, 0);
    Value->SetDecimals(6);
    Value->NullText = "NULL";
    Value->OnChange = [this](QWidget* Sender) { On_Value_Changed(Sender); };
    layout->addStretch();
    const double v = Read_Opt_Float(Primary, Secondary, 0);
    // Is_Null_Nullable decides which stored numbers count as no value and are shown as NULL.
    if (Is_Null_Nullable(v)) Value->SetNull();
    else Value->SetAsFloat(v);
}

void TNullable_Item::On_Null_Button_Clicked(QWidget*)
{
    if (Value) Value->SetNull();
}

void TNullable_Item::Save(TScript_List* Kvcl)
{
    if (!Panel || !Own_Enabled(Panel) || !Value) return;
    // The setting holds a number either way, so NULL is stored as No_Data_Value.
    if (Value->IsNull()) Write_Opt_Real(Kvcl, Primary, Secondary, No_Data_Value);
    else Write_Opt_Variant(Kvcl, Primary, Secondary, TOpt_Variant(Value->AsFloat()));
}

// ---------------------------------------------------------------- raster symbol

TRasterSymbolItem::TRasterSymbolItem(const std::string& APrimary, const std::string& ASecondary, TPanel* APanel)
    : TBaseMenuItem(APrimary, ASecondary), Panel(APanel)
{
    if (Panel) {
        // Built once, here: unlike the distance and nullable items, Init does not rebuild the
        // panel but only draws again. The panel owns the image.
        Image = new TImage(Panel);
        auto* layout = new QHBoxLayout(Panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(Image);
        Image->OnClick = [this](TImage* Sender) { RasterSymbolClick(Sender); };
    }
    Init();
}

std::string TRasterSymbolItem::Symbol_File() const
{
    // Room for any 32-bit number: a sign, ten digits and the closing zero.
    char number[16];
    // Padded to four digits: symbol 7 gives "0007.bmp".
    std::snprintf(number, sizeof number, "%.4d", Sym);
    // Nothing is put between folder and number, so the folder must bring its own separator.
    // Without DNA the bare file name remains.
    return (DNA ? DNA->Raster_Symbols_Folder : std::string()) + number + ".bmp";
}

void TRasterSymbolItem::Draw()
{
    if (!Image) return;
    // Fits the image to the panel before the picture is fetched and painted.
    Image->resize(Panel ? Panel->size() : Image->size());
    QImage& picture = Image->Picture();
    // Clears the earlier symbol, which matters most when the new bitmap is missing and nothing is
    // painted over it.
    picture.fill(Image->palette().color(QPalette::Window));
    // A missing bitmap draws nothing; the number is still saved.
    const std::string file = Symbol_File();
    if (File_Exists(file)) {
        QPainter p(&picture);
        DrawSymbolToControl(file, &p);
    }
    Image->update();
}

void TRasterSymbolItem::Init()
{
    Sym = Read_Opt_Int(Primary, Secondary, 0);
    Draw();
}

void TRasterSymbolItem::RasterSymbolClick(QWidget*)
{
    const auto& choose = Item_Dialogs().Choose_Raster_Symbol;
    if (!choose) {
        Report_Dialog_Not_Built("Choose_Raster_Symbol");
        return;
    }
    // The dialog works on a copy, so Sym changes only after a confirmed choice.
    std::int32_t index = Sym;
    std::string file;
    if (!choose(DNA ? DNA->Raster_Symbols_Folder : std::string(), index, file)) return;
    Sym = index;
    Draw();
}

void TRasterSymbolItem::Save(TScript_List* Kvcl) { Write_Opt_Int(Kvcl, Primary, Secondary, Sym); }
