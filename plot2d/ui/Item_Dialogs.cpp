/*
 * Holds the single set of dialog hooks that the item windows call, and supplies the functions
 * behind six of them. Callers reach the set through Item_Dialogs, test a hook before calling it
 * and take its true as OK. The colour-scheme editor is built here from plain widgets, while the
 * other five functions pass the call to dialogs declared elsewhere. Values return to the caller
 * through reference parameters.
 */
#include "plot2d/ui/Item_Dialogs.h"

#include "database/ui/LayerPickerForm.h"
#include "plot2d/ui/Item_Widgets.h"
#include "symbols/ui/GoogleSymFrm.h"
#include "symbols/ui/LineTypeDialog.h"
#include "symbols/ui/PatPickerFrm.h"
#include "symbols/ui/SymbolDialog.h"
#include "symbols/ui/Symbol_Windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>


namespace {

// May be null when no window of the program is active; the dialog is then a top-level window
// without an owner.
QWidget* Dialog_Parent() { return QApplication::activeWindow(); }

// OK and Cancel under a form.
QDialogButtonBox* Ok_Cancel(QDialog& d, QVBoxLayout* box)
{
    // The dialog is the parent and deletes the buttons, so the caller need not keep the returned
    // pointer.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    box->addWidget(buttons);
    return buttons;
}

bool Standard_Edit_Line_Type(LType& line)
{
    // The items' line buttons offer no wave choice, so a wave the line has stays as it was.
    const double wave = line.WavAmp;
    if (!Edit_Line_Type(line, false)) return false;
    line.WavAmp = wave;
    return true;
}

// The pattern picker, the symbol dialog, the raster symbol picker and the unit picker behind
// the hooks; a failure of theirs (no library, no project database) is shown and answers false.
bool Program_Edit_Pattern(Pattern_Rec& pattern)
{
    return Run_Guarded_Answer([&] { return Edit_Pattern(pattern); });
}

bool Program_Select_Symbol(const std::string& file, std::int32_t& number, TColor& color)
{
    // The hook takes the file name as const, so the dialog works on a copy, and what it leaves
    // there is not passed back. Number and colour are copied too, which keeps the caller's values
    // whole after a cancel or a failure halfway.
    std::string library = file;
    int n = number;
    TColor c = color;
    if (!Run_Guarded_Answer([&] { return Select_Symbol(library, n, c, true); })) return false;
    number = n;
    color = c;
    return true;
}

bool Program_Choose_Raster_Symbol(const std::string& folder, std::int32_t& index, std::string& file_name)
{
    int n = index;
    std::string file = file_name;
    if (!Run_Guarded_Answer([&] { return Choose_Raster_Symbol(folder, n, file); })) return false;
    index = n;
    file_name = file;
    return true;
}

// A type without a name gives the item nothing to take.
bool Program_Pick_Type(TLayerTrackType kind, std::string& name, Pattern_Rec& pattern)
{
    // Name and pattern change together or not at all: both are copied out only after OK with a
    // name that is not empty.
    std::string chosen = name;
    Pattern_Rec p = pattern;
    if (!Run_Guarded_Answer([&] { return Pick_Layer_Unit(chosen, p, kind, nullptr); }) || chosen.empty()) return false;
    name = chosen;
    pattern = p;
    return true;
}

bool Standard_Edit_Color_Scheme(TPalette& pal)
{
    // The dialog lives on the stack and owns its controls, so their values must be read before
    // this function returns.
    QDialog d(Dialog_Parent());
    d.setWindowTitle("Color Scheme");
    auto* box = new QVBoxLayout(&d);
    auto* form = new QFormLayout();
    auto* scheme = new QComboBox(&d);
    // Row and scheme number differ because the numbers have gaps: row 4 holds scheme 5 and row 7
    // holds scheme 12. The number therefore travels as the row's item data.
    const int schemes[] = {0, 1, 2, 3, 5, 6, 7, 12};
    for (int s : schemes)
        scheme->addItem(QString::fromStdString(Color_Scheme_Name(s)), s);
    // findData gives -1 for a number that is not listed, which becomes row 0. A palette with
    // scheme 4 opens as "Min/Max", and OK then stores 0.
    scheme->setCurrentIndex(std::max(0, scheme->findData(pal.Color_Scheme)));
    auto color = [&](TColor c) {
        auto* b = new TvnColorButton(&d);
        b->SetColor(c);
        return b;
    };
    auto* minc = color(pal.Min_Color);
    auto* maxc = color(pal.Max_Color);
    auto* mmin = color(pal.MMM_Min_Color);
    auto* mmid = color(pal.MMM_Mid_Color);
    auto* mmax = color(pal.MMM_Max_Color);
    auto* truec = color(pal.True_Color);
    auto* falsec = color(pal.False_Color);
    auto* cycles = new QSpinBox(&d);
    cycles->setRange(1, 100);
    cycles->setValue(std::max(1, pal.Cycles));
    auto* table = new QLineEdit(QString::fromStdString(pal.Table_Name), &d);
    auto* relief = new QCheckBox("Shaded Relief", &d);
    relief->setChecked(pal.Shaded_Relief);
    auto* angle = new QSpinBox(&d);
    // The range must be set before the value. A spin box starts out with 0 to 99, so an angle of
    // 315 set first would be cut to 99.
    angle->setRange(0, 360);
    angle->setValue(pal.Shaded_Angle);
    auto* intensity = new QSpinBox(&d);
    intensity->setRange(0, 100);
    intensity->setValue(pal.Shaded_Intensity);
    form->addRow("Scheme:", scheme);
    form->addRow("Minimum Color:", minc);
    form->addRow("Maximum Color:", maxc);
    form->addRow("Min/Mid/Max Minimum:", mmin);
    form->addRow("Min/Mid/Max Middle:", mmid);
    form->addRow("Min/Mid/Max Maximum:", mmax);
    form->addRow("True Color:", truec);
    form->addRow("False Color:", falsec);
    form->addRow("Cycles:", cycles);
    form->addRow("Color Table:", table);
    form->addRow(relief);
    form->addRow("Illumination Angle:", angle);
    form->addRow("Illumination (%):", intensity);
    box->addLayout(form);
    // Called after the form is in the layout, so that the buttons land below it.
    Ok_Cancel(d, box);
    // Up to here pal has only been read, so a cancel leaves it as it was.
    if (d.exec() != QDialog::Accepted)
        return false;
    pal.Color_Scheme = scheme->currentData().toInt();
    pal.Min_Color = minc->Color();
    pal.Max_Color = maxc->Color();
    pal.MMM_Min_Color = mmin->Color();
    pal.MMM_Mid_Color = mmid->Color();
    pal.MMM_Max_Color = mmax->Color();
    pal.True_Color = truec->Color();
    pal.False_Color = falsec->Color();
    pal.Cycles = cycles->value();
    // Blanks around the name are dropped; a name of blanks alone is stored as empty, which stands
    // for no table.
    pal.Table_Name = table->text().trimmed().toStdString();
    pal.Shaded_Relief = relief->isChecked();
    pal.Shaded_Angle = angle->value();
    pal.Shaded_Intensity = intensity->value();
    return true;
}

TItem_Dialogs& Current()
{
    // Empty until the program's windows are installed (Install_Plot2d_UI).
    static TItem_Dialogs dialogs;
    return dialogs;
}

}  // namespace

// Numbers without a name, such as 4 or 8 to 11, give an empty text. The editor's list of schemes
// holds the same eight numbers, so a new scheme has to be added in both places.
std::string Color_Scheme_Name(std::int32_t Scheme)
{
    switch (Scheme) {
    case 0: return "Min/Max";
    case 1: return "Min/Mid/Max";
    case 2: return "Boolean";
    case 3: return "Table";
    case 5: return "Lithology";
    case 6: return "Stratigraphy";
    case 7: return "Hydrostratigraphy";
    case 12: return "Continuous";
    default: return "";
    }
}

TItem_Dialogs Standard_Item_Dialogs()
{
    // The output extent, re-plot and help hooks stay empty here. Handing this set to
    // Set_Item_Dialogs would clear them, which Install_Standard_Item_Dialogs avoids.
    TItem_Dialogs d;
    d.Edit_Line_Type = Standard_Edit_Line_Type;
    d.Edit_Pattern = Program_Edit_Pattern;
    d.Select_Symbol = Program_Select_Symbol;
    d.Choose_Raster_Symbol = Program_Choose_Raster_Symbol;
    d.Pick_Type = Program_Pick_Type;
    d.Edit_Color_Scheme = Standard_Edit_Color_Scheme;
    return d;
}

// This is the live set: a hook changed through the reference applies at once, and the reference
// stays valid after Set_Item_Dialogs, which assigns to the same object.
TItem_Dialogs& Item_Dialogs() { return Current(); }

void Install_Standard_Item_Dialogs()
{
    // Hooks of other layers (output extent, re-plot, help) stay as they are.
    const TItem_Dialogs s = Standard_Item_Dialogs();
    TItem_Dialogs& d = Current();
    // Copied hook by hook, so a further standard dialog needs a line here as well as in
    // Standard_Item_Dialogs.
    d.Edit_Line_Type = s.Edit_Line_Type;
    d.Edit_Pattern = s.Edit_Pattern;
    d.Select_Symbol = s.Select_Symbol;
    d.Choose_Raster_Symbol = s.Choose_Raster_Symbol;
    d.Pick_Type = s.Pick_Type;
    d.Edit_Color_Scheme = s.Edit_Color_Scheme;
}

TItem_Dialogs Set_Item_Dialogs(TItem_Dialogs Dialogs)
{
    // The whole set is exchanged, including hooks that are empty in the new one. Passing the
    // returned set to a second call restores the earlier state.
    TItem_Dialogs old = std::move(Current());
    Current() = std::move(Dialogs);
    return old;
}

bool Edit_Color_Scheme_2D(std::int32_t& Scheme, TColor& MinColor, TColor& MaxColor, TColor& mmmMin, TColor& mmmMid,
                          TColor& mmmMax, TColor& TrueColor, TColor& FalseColor, std::int32_t& Cycles,
                          std::string& TableName, bool& ShadedRelief, std::int32_t& ShadedAngle,
                          std::int32_t& ShadedIntensity)
{
    if (!Item_Dialogs().Edit_Color_Scheme)
        return false;
    // Values are matched by position, and seven neighbours are all TColor, so two swapped colours
    // would still compile.
    TPalette p{Scheme,     MinColor, MaxColor,  mmmMin,       mmmMid,      mmmMax,         TrueColor,
               FalseColor, Cycles,   TableName, ShadedRelief, ShadedAngle, ShadedIntensity};
    // The hook edits the local palette, so whatever it changed before a cancel is dropped with it.
    if (!Item_Dialogs().Edit_Color_Scheme(p))
        return false;
    Scheme = p.Color_Scheme;
    MinColor = p.Min_Color;
    MaxColor = p.Max_Color;
    mmmMin = p.MMM_Min_Color;
    mmmMid = p.MMM_Mid_Color;
    mmmMax = p.MMM_Max_Color;
    TrueColor = p.True_Color;
    FalseColor = p.False_Color;
    Cycles = p.Cycles;
    TableName = p.Table_Name;
    ShadedRelief = p.Shaded_Relief;
    ShadedAngle = p.Shaded_Angle;
    ShadedIntensity = p.Shaded_Intensity;
    return true;
}
