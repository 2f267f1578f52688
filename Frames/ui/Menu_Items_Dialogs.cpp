// The items whose value is edited in a dialog: fonts, line style, pattern and vector symbol.
// The drawing items always save, even with their image disabled.

#include "Frames/ui/Menu_Items.h"

#include "Frames/Menu_Dialogs.h"
#include "core/TextHelpers.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "symbols/LineTypes.h"
#include "symbols/PatternList.h"
#include "symbols/SymbolFile.h"

#include <QPainter>

// ---------------------------------------------------------------- fonts

TFont2DItem::TFont2DItem(const std::string& APrimary, const std::string& ASecondary, TBitBtn* ABitBtn, No_Init)
    : TBaseMenuItem(APrimary, ASecondary), BitBtn(ABitBtn)
{
    // This constructor only wires the button and leaves Init to the class being built.
    // TFont2DNoAngleItem relies on that: its own Init runs once, and the full text with an angle
    // is never shown first.
    if (BitBtn) BitBtn->OnClick = [this](TBitBtn* Sender) { Font2DClick(Sender); };
}

TFont2DItem::TFont2DItem(const std::string& APrimary, const std::string& ASecondary, TBitBtn* ABitBtn)
    : TFont2DItem(APrimary, ASecondary, ABitBtn, No_Init{})
{
    Init();
}

void TFont2DItem::Init()
{
    // The caption is the item's only store: the click handler edits it and Save writes it, so no
    // separate font field has to be kept in step.
    if (BitBtn) BitBtn->SetCaption(Read_Opt_String(Primary, Secondary, ""));
}

void TFont2DItem::Font2DClick(QWidget*)
{
    if (!BitBtn) return;
    std::string text = BitBtn->Caption();
    // The dialog works on a local copy, so a cancelled edit leaves the caption alone. The true is
    // what sets this apart from TFont2DNoAngleItem, which passes false.
    if (Run_Edit_Font2D(text, true)) BitBtn->SetCaption(text);
}

void TFont2DItem::Save(TScript_List* Kvcl)
{
    // A button that Own_Enabled turns down writes nothing, so its key is missing from the saved
    // list.
    if (BitBtn && Own_Enabled(BitBtn)) Write_Opt_String(Kvcl, Primary, Secondary, BitBtn->Caption());
}

TFont2DNoAngleItem::TFont2DNoAngleItem(const std::string& APrimary, const std::string& ASecondary, TBitBtn* ABitBtn)
    : TFont2DItem(APrimary, ASecondary, ABitBtn, No_Init{})
{
    Init();
}

void TFont2DNoAngleItem::Init()
{
    if (!BitBtn) return;
    // Name, size and colour; an angle in the stored text is dropped.
    std::string text = Read_Opt_String(Primary, Secondary, "");
    // Each Pop_Token call shortens text, so the three calls stand in separate statements: inside
    // one expression their order would not be fixed. "Arial/10/255/45" becomes "Arial/10/255", and
    // the 45 left in text is ignored.
    const std::string name = Pop_Token(text, '/');
    const std::string size = Pop_Token(text, '/');
    const std::string color = Pop_Token(text, '/');
    BitBtn->SetCaption(name + "/" + size + "/" + color);
}

void TFont2DNoAngleItem::Font2DClick(QWidget*)
{
    if (!BitBtn) return;
    std::string text = BitBtn->Caption();
    // The false matches Init: the caption holds three parts here, with no angle to edit.
    if (Run_Edit_Font2D(text, false)) BitBtn->SetCaption(text);
}

TFont3DItem::TFont3DItem(const std::string& APrimary, const std::string& ASecondary, TBitBtn* ABitBtn)
    : TBaseMenuItem(APrimary, ASecondary), BitBtn(ABitBtn)
{
    // The handler is wired once, here, and not in Init, which runs again on each Load.
    if (BitBtn) BitBtn->OnClick = [this](TBitBtn* Sender) { Font3DClick(Sender); };
    Init();
}

void TFont3DItem::Init()
{
    if (BitBtn) BitBtn->SetCaption(Read_Opt_String(Primary, Secondary, ""));
}

void TFont3DItem::Font3DClick(QWidget*)
{
    if (!BitBtn) return;
    std::string text = BitBtn->Caption();
    // As with the 2D fonts, the caption changes only when the dialog reports success.
    if (Run_Edit_Font3D(text)) BitBtn->SetCaption(text);
}

void TFont3DItem::Save(TScript_List* Kvcl)
{
    if (BitBtn && Own_Enabled(BitBtn)) Write_Opt_String(Kvcl, Primary, Secondary, BitBtn->Caption());
}

// ---------------------------------------------------------------- line style

TLineStyleItem::TLineStyleItem(const std::string& APrimary, const std::string& ASecondary, TImage* AnImage)
    : TBaseMenuItem(APrimary, ASecondary), Image(AnImage)
{
    if (Image) Image->OnClick = [this](TImage* Sender) { LineStyleClick(Sender); };
    Init();
}

void TLineStyleItem::Init()
{
    // Read before the image test, because Save writes LineStyle without looking at Image. An item
    // with no image thus writes back what it read.
    LineStyle = Read_Opt_LType(Primary, Secondary);
    if (!Image) return;
    Draw_Line_Type_Image(Image->Picture(), LineStyle);
    // Drawing into the picture does not repaint the widget; update() asks for that.
    Image->update();
}

void TLineStyleItem::LineStyleClick(QWidget*)
{
    const auto& edit = Item_Dialogs().Edit_Line_Type;
    if (!edit) {
        Report_Dialog_Not_Built("Edit_Line_Type");
        return;
    }
    // The dialog changes LineStyle in place. It stands first in the test so that it runs even with
    // no image, in which case only the redraw is skipped.
    if (!edit(LineStyle) || !Image) return;
    Draw_Line_Type_Image(Image->Picture(), LineStyle);
    Image->update();
}

void TLineStyleItem::Save(TScript_List* Kvcl) { Write_Opt_LType(Kvcl, Primary, Secondary, LineStyle); }

// ---------------------------------------------------------------- pattern

namespace {

void Draw_Pattern_Image(TImage* Image, const Pattern_Rec& Pattern)
{
    QImage& picture = Image->Picture();
    QPainter p(&picture);
    Draw_Pattern_In_Rect(&p, Pattern, 0, 0, picture.width(), picture.height(), false, true);
    // The painter must let go of the picture before the widget paints from it.
    p.end();
    Image->update();
}

}  // namespace

TPatternItem::TPatternItem(const std::string& APrimary, const std::string& ASecondary, TImage* AnImage)
    : TBaseMenuItem(APrimary, ASecondary), Image(AnImage)
{
    if (Image) Image->OnClick = [this](TImage* Sender) { PatternClick(Sender); };
    Init();
}

void TPatternItem::Init()
{
    Pattern = Read_Opt_Pattern(Primary, Secondary);
    if (Image) Draw_Pattern_Image(Image, Pattern);
}

void TPatternItem::PatternClick(QWidget*)
{
    const auto& edit = Item_Dialogs().Edit_Pattern;
    if (!edit) {
        Report_Dialog_Not_Built("Edit_Pattern_And_Draw");
        return;
    }
    // Here too the dialog runs first, and a missing image costs only the redraw.
    if (edit(Pattern) && Image) Draw_Pattern_Image(Image, Pattern);
}

void TPatternItem::Save(TScript_List* Kvcl) { Write_Opt_Pattern(Kvcl, Primary, Secondary, Pattern); }

// ---------------------------------------------------------------- vector symbol

TVectorSymbolItem::TVectorSymbolItem(const std::string& APrimary, const std::string& ASecondary, TImage* AnImage)
    : TBaseMenuItem(APrimary, ASecondary), Image(AnImage)
{
    // Must precede Init, whose Draw looks the symbol up in SymTable. It is read once, so a later
    // Load renews the symbol but not the table.
    SymTable = Read_Opt_String("SYS", "SYMBOL_TABLE", "");
    if (Image) Image->OnClick = [this](TImage* Sender) { VectorSymbolClick(Sender); };
    Init();
}

void TVectorSymbolItem::Draw()
{
    if (!Image) return;
    QImage& picture = Image->Picture();
    // Wipes the previous symbol, which would otherwise show through the new one.
    picture.fill(Qt::white);
    Draw_Symbol_In_Image(SymTable, Sym.Number, Sym.Color, picture, 10);
    Image->update();
}

void TVectorSymbolItem::Init()
{
    Sym = Read_Opt_Symbol(Primary, Secondary);
    Draw();
}

void TVectorSymbolItem::VectorSymbolClick(QWidget*)
{
    const auto& select = Item_Dialogs().Select_Symbol;
    if (!select) {
        Report_Dialog_Not_Built("Select_Symbol");
        return;
    }
    // The dialog gets copies, so Sym keeps its number and colour together if the choice is
    // cancelled, whatever was done to the arguments.
    std::int32_t number = Sym.Number;
    TColor color = Sym.Color;
    if (!select(SymTable, number, color)) return;
    Sym.Number = number;
    Sym.Color = color;
    Draw();
}

void TVectorSymbolItem::Save(TScript_List* Kvcl) { Write_Opt_Symbol(Kvcl, Primary, Secondary, Sym); }
