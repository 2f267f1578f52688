/*
 * Builds the two legend option dialogs, one for pattern legends and one for colour legends, on a
 * common base that owns the placement, font and title controls. Init copies the legend into the
 * controls and a few working members. From then on edits stay in the dialog until Apply or Close
 * runs Apply_Click_Legend, which calls the dialog's Write_Controls and then marks the file
 * modified and repaints the panel. Numbers pass through one pair of text routines, so the edits
 * accept the thousands separators they display. Register_Legend_Dialogs has to run before the
 * dialogs can be found by name.
 */
#include "Zembra3D/ui/Legend_Dialogs.h"

#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Legends.h"
#include "Zembra3D/ui/GLPanel.h"
#include "Zembra3D/ui/Mini_Form.h"
#include "Zembra3D/ui/Scene_Tree_Widget.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "core/Vector3.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/ui/DialogsQt.h"
#include "settings/ui/Color_Button.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Holds the wait cursor for a scope. Qt stacks override cursors, so the destructor's restore
// balances the constructor's set on early returns and exceptions too.
struct TCursor_Wait {
    TCursor_Wait() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursor_Wait() { QApplication::restoreOverrideCursor(); }
};

QDoubleSpinBox* Spin_Edit(QWidget* parent, const char* name, double lo, double hi, double step)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setObjectName(name);
    e->setDecimals(2);
    e->setRange(lo, hi);
    e->setSingleStep(step);
    return e;
}

// The font style bits of a legend: 1 bold, 2 italic, 4 underline, 8 strike-out.
std::uint8_t Style_Bits(const QFont& f)
{
    // Bold with underline gives 1 | 4 = 5. Init_Shared tests the same bits when it rebuilds the
    // font, so the two must change together.
    return static_cast<std::uint8_t>((f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) |
                                     (f.strikeOut() ? 8 : 0));
}

void Set_Number(QLineEdit* e, double v)
{
    // With signals blocked, filling the edit from code does not look like a change to whoever
    // listens to its text.
    const QSignalBlocker quiet(e);
    e->setText(Q(Legend_Number_Text(v)));
}

// The edit's number; a text that holds none counts as the value it showed last.
double Number_Of(const QLineEdit* e)
{
    // Read_Legend_Number leaves v alone when it fails, so the result is 0 if neither the text nor
    // the "shown" property holds a number.
    double v = 0;
    if (Read_Legend_Number(e->text().toStdString(), v)) return v;
    Read_Legend_Number(e->property("shown").toString().toStdString(), v);
    return v;
}

// A decimal edit: after leaving it shows its number with thousands separators again.
QLineEdit* Number_Edit(QWidget* parent, const char* name, double design)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    Set_Number(e, design);
    e->setProperty("shown", e->text());
    // Leaving the edit normalises it: "1234.50" becomes "1,234.5", and unreadable text is replaced
    // by the last number shown. The "shown" property is refreshed afterwards so that it matches
    // the visible text.
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
        Set_Number(e, Number_Of(e));
        e->setProperty("shown", e->text());
    });
    return e;
}

// Used to load a legend's value. It also resets "shown", or a later unreadable entry would fall
// back to the number of an earlier load.
void Show_Number(QLineEdit* e, double v)
{
    Set_Number(e, v);
    e->setProperty("shown", e->text());
}

}  // namespace

std::string Legend_Number_Text(double v)
{
    // NaN and infinity are shown as 0, since the digit grouping below expects plain digits.
    if (!std::isfinite(v)) v = 0;
    // The largest double has 309 digits before the point; with sign, point, nine decimals and the
    // terminator it still fits.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.9f", v);
    std::string s = buf;
    const auto point = s.find('.');
    // Trailing zeros go first, then a point left bare: "100.000000000" ends as "100". Stopping at
    // the point keeps the zeros of the whole part.
    if (point != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    const std::size_t sign = s[0] == '-' ? 1 : 0;
    std::size_t end = s.find('.');
    if (end == std::string::npos) end = s.size();
    // Commas go in from the right, so positions further left stay valid. For "-1234567.5", sign is
    // 1 and end is 8: commas are inserted at 5 and then 2, giving "-1,234,567.5". The bound sign +
    // 3 prevents a comma straight after the minus or at the start.
    for (std::size_t i = end; i > sign + 3; i -= 3) s.insert(i - 3, ",");
    // A tiny negative such as -1e-12 rounds to "-0.000000000" and is trimmed to "-0"; it is shown
    // without the sign.
    if (s == "-0") s = "0";
    return s;
}

// Inverse of Legend_Number_Text. Commas and spaces are dropped wherever they stand, so "1,234.5"
// reads as 1234.5 and "1,5" as 15. Value is written only on success, which Number_Of relies on for
// its fallback.
bool Read_Legend_Number(const std::string& Text, double& Value)
{
    std::string s;
    for (char c : Text)
        if (c != ',' && c != ' ') s += c;
    if (s.empty()) return false;
    bool ok = false;
    // The C locale keeps the point as decimal separator whatever the user's system settings are,
    // matching the text the edits display.
    const double v = QLocale::c().toDouble(Q(s), &ok);
    if (!ok || !std::isfinite(v)) return false;
    Value = v;
    return true;
}

std::string Legend_Scheme_Caption(TColorType Type, int Cycles, const std::string& Table)
{
    std::string s;
    switch (Type) {
    case gcCold2Hot: case gcHot2Cold: case gcMinMax: s = "Min - Max"; break;
    case gcMinMidMax: s = "Min - Mid - Max"; break;
    case gcColorTable: return "Table (" + Table + ")";
    case gcLogical: return "Logical";
    default: return "";
    }
    // Only the range schemes get here, because the table and logical cases return above. Min - Max
    // with 3 cycles reads "Min - Max (3)"; 0 or 1 cycle adds nothing.
    if (Cycles >= 2) s += " (" + std::to_string(Cycles) + ")";
    return s;
}

// ---------------------------------------------------------------- shared part

TLegend_Dialog_Base::TLegend_Dialog_Base(TZb3DFrm& owner, const char* caption) : TItem_Options_Dialog(owner)
{
    setWindowTitle(caption);
    Help_Topic = "zb3d_data_leg_adj.htm";
    Button_Row();
    // The legend's apply repaints the panel instead of rendering the scene again.
    disconnect(Apply_Button, nullptr, this, nullptr);
    // Clears the button's existing connections to this dialog before the new ones are made;
    // otherwise one click would run both handlers.
    disconnect(Close_Button, nullptr, this, nullptr);
    connect(Apply_Button, &QPushButton::clicked, this, [this] { Apply_Click_Legend(); });
    connect(Close_Button, &QPushButton::clicked, this, [this] {
        Apply_Click_Legend();
        // Set before close() so that an edit losing focus while the window goes away does not
        // raise the range warning; MaxEdExit checks it. Closing goes ahead even if the apply above
        // reported an error.
        Closing = true;
        close();
    });

    // The shared controls are created here without a layout. Each derived constructor places them,
    // through Location_Group or its own rows, and the layout then gives them their final parent.
    LocationCmb = new QComboBox(this);
    LocationCmb->setObjectName("LocationCmb");
    LocationCmb->addItems({"Left Side", "Right Side"});
    LocationCmb->setToolTip("Select how model should be colored.");
    OutlineCb = new QCheckBox("&Outline Legend", this);
    OutlineCb->setObjectName("OutlineCb");
    OutlineCb->setToolTip("Draw a line around the legend.");
    HOffEd = Spin_Edit(this, "HOffEd", -1, 1, 0.1);
    VOffEd = Spin_Edit(this, "VOffEd", -1, 1, 0.1);
    ScaleEd = Spin_Edit(this, "ScaleEd", 0, 100, 1);
    AutoColorCb = new QCheckBox("&Automatic Text Color", this);
    AutoColorCb->setObjectName("AutoColorCb");
    TitleEd = new QLineEdit(this);
    TitleEd->setObjectName("TitleEd");
}

T3DPatLegend& TLegend_Dialog_Base::Legend() const
{
    // Checked on each call because Data is held as a general item. During an apply the exception
    // ends up in the message box of Apply_Click_Legend.
    auto* legend = dynamic_cast<T3DPatLegend*>(Data);
    if (!legend) throw Exception("The item is not a legend");
    return *legend;
}

QGroupBox* TLegend_Dialog_Base::Location_Group()
{
    auto* g = new QGroupBox("Location + Size", this);
    auto* l = new QFormLayout(g);
    l->addRow(LocationCmb);
    l->addRow(OutlineCb);
    l->addRow("Horizontal Offset:", HOffEd);
    l->addRow("Vertical Offset:", VOffEd);
    l->addRow("Scaler:", ScaleEd);
    return g;
}

// Creates FontBtn and FontColorBtn, so a derived constructor must call it once before Init, which
// uses both without a null check.
QWidget* TLegend_Dialog_Base::Font_Row(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    FontBtn = new QPushButton("Font", row);
    FontBtn->setObjectName("FontBtn");
    FontColorBtn = new TvnColorButton(row);
    FontColorBtn->setObjectName("FontColorBtn");
    l->addWidget(FontBtn, 1);
    l->addWidget(FontColorBtn);
    connect(FontBtn, &QPushButton::clicked, this, [this] { FontBtnClick(); });
    return row;
}

void TLegend_Dialog_Base::Show_Font()
{
    // The button doubles as the preview: it is drawn in the chosen font and labelled with its
    // family.
    FontBtn->setFont(Legend_Font);
    FontBtn->setText(Legend_Font.family().isEmpty() ? QString("Font") : Legend_Font.family());
}

void TLegend_Dialog_Base::FontBtnClick()
{
    // Only Legend_Font changes here; the legend receives it in Write_Font.
    if (Ask_Font(Legend_Font)) Show_Font();
}

void TLegend_Dialog_Base::Init_Shared()
{
    const T3DPatLegend& legend = Legend();
    LocationCmb->setCurrentIndex(legend.Location() == loLeft ? 0 : 1);
    // The spin boxes clamp to their range and round to two decimals, so the value shown can differ
    // from the one stored.
    HOffEd->setValue(legend.FHOffset);
    VOffEd->setValue(legend.FVOffset);
    ScaleEd->setValue(legend.FScaler);
    OutlineCb->setChecked(legend.Outline());
    QFont f(Q(legend.FontName()));
    // QFont accepts only point sizes above zero; a legend without one keeps the default size.
    if (legend.FontSize() > 0) f.setPointSize(legend.FontSize());
    const std::uint8_t style = legend.FontStyle();
    f.setBold(style & 1);
    f.setItalic(style & 2);
    f.setUnderline(style & 4);
    f.setStrikeOut(style & 8);
    Legend_Font = f;
    Show_Font();
    // A negative font colour means automatic. The button then shows black as a placeholder and the
    // check box carries the real state, which Write_Font turns back into -1.
    FontColorBtn->SetColor(legend.FontColor() < 0 ? 0 : legend.FontColor());
    AutoColorCb->setChecked(legend.FontColor() < 0);
    TitleEd->setText(Q(legend.GetTitle()));
}

void TLegend_Dialog_Base::Write_Placement()
{
    T3DPatLegend& legend = Legend();
    legend.SetLocation(LocationCmb->currentIndex() == 1 ? loRight : loLeft);
    legend.FHOffset = static_cast<float>(HOffEd->value());
    legend.FVOffset = static_cast<float>(VOffEd->value());
    legend.FScaler = static_cast<float>(ScaleEd->value());
    legend.SetOutline(OutlineCb->isChecked());
}

void TLegend_Dialog_Base::Write_Font()
{
    T3DPatLegend& legend = Legend();
    if (!Legend_Font.family().isEmpty()) legend.SetFontName(Legend_Font.family().toStdString());
    // pointSize() is -1 for a font sized in pixels; the legend then keeps its size.
    if (Legend_Font.pointSize() > 0) legend.SetFontSize(Legend_Font.pointSize());
    // The mask removes the top byte, so a picked colour can never come out negative and be taken
    // for automatic.
    legend.SetFontColor(AutoColorCb->isChecked() ? -1 : (FontColorBtn->Color() & 0xFFFFFF));
    legend.SetFontStyle(Style_Bits(Legend_Font));
}

void TLegend_Dialog_Base::Write_Title()
{
    const std::string title = TitleEd->text().toStdString();
    // The setter renames the node of the tree; its line in the tree widget follows here.
    Legend().SetTitle(title);
    if (Node)
        if (QTreeWidgetItem* item = Owner.Scene_Tree->Item_Of(Node)) {
            // Changing an item's text makes the tree widget emit itemChanged; blocking it keeps
            // this update from being handled like an edit made in the tree.
            const QSignalBlocker quiet(Owner.Scene_Tree);
            item->setText(0, Q(Node->Text()));
        }
}

void TLegend_Dialog_Base::Apply_Click_Legend()
{
    TCursor_Wait wait;
    // If a write throws, the function returns before the file is marked modified or the panel
    // repainted. Values written before the exception stay in the legend.
    try {
        Write_Controls();
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        return;
    }
    Owner.FileModified();
    Owner.RebuildFileList();
    if (Owner.OpenGL()) Owner.OpenGL()->update();
}

// ---------------------------------------------------------------- pattern legend

TPatLegendOpsFrm::TPatLegendOpsFrm(TZb3DFrm& owner) : TLegend_Dialog_Base(owner, "Pattern Legend Options")
{
    setObjectName("PatLegendOpsFrm");
    HOffEd->setValue(1);
    VOffEd->setValue(1);
    // Raises the shared lower limit of 0, so this dialog cannot write a zero scale.
    ScaleEd->setMinimum(0.01);
    AutoColorCb->setToolTip("Insures a text color that contrasts with the baackground.");
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Location_Group());
    auto* font = new QGroupBox("Font", this);
    auto* fl = new QFormLayout(font);
    fl->addRow(Font_Row(font));
    fl->addRow(AutoColorCb);
    fl->addRow("Title:", TitleEd);
    lay->addWidget(font);
    auto* type = new QGroupBox("Legend Type", this);
    auto* tl = new QVBoxLayout(type);
    Legendtype = new QComboBox(type);
    Legendtype->setObjectName("Legendtype");
    // The order must follow TLegendType from ltLithology to ltAquifer, because Init and
    // Write_Controls convert between list index and type by a plain cast.
    Legendtype->addItems({"Lithology", "Stratigraphy", "Hydro-Stratigraphy", "Well Construction", "Aquifers"});
    tl->addWidget(Legendtype);
    lay->addWidget(type);
    lay->addStretch();
    lay->addWidget(Apply_Button->parentWidget());
}

void TPatLegendOpsFrm::Init()
{
    Init_Shared();
    const TLegendType type = Legend().LegendType();
    // A picture legend has no entry in the list: it opens without a selection.
    Legendtype->setCurrentIndex(type >= ltLithology && type <= ltAquifer ? static_cast<int>(type) : -1);
}

void TPatLegendOpsFrm::Write_Controls()
{
    T3DPatLegend& legend = Legend();
    // Without a selection the legend keeps its type.
    const int index = Legendtype->currentIndex();
    if (index >= 0 && index <= ltAquifer) legend.SetLegendType(static_cast<TLegendType>(index));
    Write_Placement();
    Write_Font();
    Write_Title();
}

// ---------------------------------------------------------------- colour legend

TLegendOpsFrm::TLegendOpsFrm(TZb3DFrm& owner) : TLegend_Dialog_Base(owner, "Legend Options")
{
    setObjectName("LegendOpsFrm");
    auto* lay = new QVBoxLayout(this);

    auto* scheme = new QGroupBox("Color Scheme", this);
    auto* sl = new QVBoxLayout(scheme);
    ColorOpsBtn = new QPushButton("Color Options", scheme);
    ColorOpsBtn->setObjectName("ColorOpsBtn");
    DescendingCb = new QCheckBox("Descending or Reverse Order", scheme);
    DescendingCb->setObjectName("DescendingCb");
    sl->addWidget(ColorOpsBtn);
    sl->addWidget(DescendingCb);
    lay->addWidget(scheme);

    RangeGrp = new QGroupBox("Range", this);
    RangeGrp->setObjectName("RangeGrp");
    // Needed for the background colour that UpdateForm puts into the palette to be painted.
    RangeGrp->setAutoFillBackground(true);
    auto* rl = new QFormLayout(RangeGrp);
    MaxEd = Number_Edit(RangeGrp, "MaxEd", 100);
    MinEd = Number_Edit(RangeGrp, "MinEd", 0);
    IntervalEd = Number_Edit(RangeGrp, "IntervalEd", 10);
    TextIntervalEd = Number_Edit(RangeGrp, "TextIntervalEd", 10);
    rl->addRow("Maximum:", MaxEd);
    rl->addRow("Minimum:", MinEd);
    rl->addRow("Color Interval:", IntervalEd);
    rl->addRow("Text Interval:", TextIntervalEd);
    lay->addWidget(RangeGrp);

    lay->addWidget(Location_Group());

    auto* text = new QGroupBox("Text", this);
    text->setObjectName("FontGrp");
    auto* tl = new QFormLayout(text);
    tl->addRow(Font_Row(text));
    tl->addRow("Title:", TitleEd);
    PrefixEd = new QLineEdit(text);
    PrefixEd->setObjectName("PrefixEd");
    PostfixEd = new QLineEdit(text);
    PostfixEd->setObjectName("PostfixEd");
    tl->addRow("Prefix:", PrefixEd);
    tl->addRow("Suffix:", PostfixEd);
    SciNotCb = new QCheckBox("Scientific Notation", text);
    SciNotCb->setObjectName("SciNotCb");
    tl->addRow(SciNotCb);
    DecimalsEd = new QSpinBox(text);
    DecimalsEd->setObjectName("DecimalsEd");
    DecimalsEd->setRange(0, 9);
    tl->addRow("Decimals:", DecimalsEd);
    tl->addRow(AutoColorCb);
    lay->addWidget(text);
    lay->addStretch();
    lay->addWidget(Apply_Button->parentWidget());

    connect(ColorOpsBtn, &QPushButton::clicked, this, [this] { ColorOpsBtnClick(); });
    connect(LocationCmb, &QComboBox::currentIndexChanged, this, [this] { UpdateForm(); });
    // Number_Edit connected its own handler first and Qt calls slots in connection order, so the
    // text is already normalised here. With "abc" typed over 100, the check compares 100.
    connect(MaxEd, &QLineEdit::editingFinished, this, [this] { MaxEdExit(MaxEd); });
    connect(MinEd, &QLineEdit::editingFinished, this, [this] { MaxEdExit(MinEd); });
}

T3DColorLegend& TLegendOpsFrm::Color_Legend() const
{
    auto* legend = dynamic_cast<T3DColorLegend*>(Data);
    if (!legend) throw Exception("The item is not a colour legend");
    return *legend;
}

void TLegendOpsFrm::Init()
{
    // The cast comes first, so an item of the wrong kind throws before any control has changed.
    const T3DColorLegend& legend = Color_Legend();
    Init_Shared();
    // The scheme, cycles, table and colours have no controls of their own. These members are the
    // working copy that ColorOpsBtnClick edits and Write_Controls stores.
    ColorType = legend.ColorType();
    Cycles = legend.Cycles();
    TableName = legend.TableName();
    MinColor = legend.FMinColor.ToIntColor() & 0xFFFFFF;
    MidColor = legend.FMidColor.ToIntColor() & 0xFFFFFF;
    MaxColor = legend.FMaxColor.ToIntColor() & 0xFFFFFF;
    Show_Number(MaxEd, legend.MaxV());
    Show_Number(MinEd, legend.MinV());
    DescendingCb->setChecked(legend.FDescending);
    Show_Number(IntervalEd, legend.Interval());
    Show_Number(TextIntervalEd, legend.TextInterval());
    DecimalsEd->setValue(legend.Decimals());
    PrefixEd->setText(Q(legend.PreFix()));
    PostfixEd->setText(Q(legend.Postfix()));
    SciNotCb->setChecked(legend.SciNot());
    // Setting the location list in Init_Shared may already have triggered UpdateForm with the
    // former scheme; this call shows the one just loaded.
    UpdateForm();
}

void TLegendOpsFrm::UpdateForm()
{
    // Only these schemes spread colours between a minimum and a maximum. For the others the range
    // group is disabled and greyed, but its numbers are kept and still written.
    const bool range = ColorType == gcCold2Hot || ColorType == gcHot2Cold || ColorType == gcMinMax ||
                       ColorType == gcMinMidMax;
    RangeGrp->setEnabled(range);
    QPalette p = RangeGrp->palette();
    p.setColor(QPalette::WindowText, range ? QColor(Qt::black) : p.color(QPalette::Inactive, QPalette::Text));
    p.setColor(QPalette::Window, range ? palette().color(QPalette::Window) : QColor(0xC0, 0xC0, 0xC0));
    RangeGrp->setPalette(p);
    ColorOpsBtn->setText(Q(Legend_Scheme_Caption(ColorType, Cycles, TableName)));
}

void TLegendOpsFrm::ColorOpsBtnClick()
{
    // The editor works on local copies, so cancelling or an exception leaves the dialog's scheme
    // as it was.
    TColorType type = ColorType;
    TColor lo = MinColor, hi = MaxColor;
    TColor mmm_lo = MinColor, mmm_mid = MidColor, mmm_hi = MaxColor;
    // A logical scheme has no fields of its own: the true colour shares MaxColor and the false
    // colour MinColor. The assignments after the call use the same pairing.
    TColor true_color = MaxColor, false_color = MinColor;
    std::int32_t cycles = Cycles;
    std::string table = TableName;
    try {
        if (!Edit_Color_Scheme_Simple(type, lo, hi, mmm_lo, mmm_mid, mmm_hi, true_color, false_color, cycles, table))
            return;
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        return;
    }
    ColorType = type;
    Cycles = cycles;
    TableName = table;
    MinColor = lo;
    MaxColor = hi;
    if (type == gcMinMidMax) {
        MinColor = mmm_lo;
        // The middle colour chosen is kept too, or the legend could never change it.
        MidColor = mmm_mid;
        MaxColor = mmm_hi;
    } else if (type == gcLogical) {
        MinColor = false_color;
        MaxColor = true_color;
    }
    UpdateForm();
}

void TLegendOpsFrm::MaxEdExit(QLineEdit* left)
{
    // The message box and setFocus below move the focus, which can fire editingFinished again;
    // Warning stops that from opening a second box.
    if (Warning || Closing) return;
    // Equal values are refused too: a maximum of 5 with a minimum of 5 brings up the warning.
    if (Number_Of(MaxEd) > Number_Of(MinEd)) return;
    Warning = true;
    Message_Dlg("The maximum Value must be greater than the minimum Value.", mtWarning, {mbOK});
    left->setFocus();
    left->selectAll();
    Warning = false;
}

void TLegendOpsFrm::Write_Controls()
{
    T3DColorLegend& legend = Color_Legend();
    legend.SetColorType(ColorType);
    legend.SetCycles(Cycles);
    legend.SetTableName(TableName);
    // Number_Of lets an apply proceed with unreadable text in an edit, using the number last shown
    // there.
    legend.SetMaxV(Number_Of(MaxEd));
    legend.SetMinV(Number_Of(MinEd));
    legend.FMinColor = Int_To_3DColor(MinColor);
    legend.FMidColor = Int_To_3DColor(MidColor);
    legend.FMaxColor = Int_To_3DColor(MaxColor);
    // The working colours carry only 24 bits, so opacity is set explicitly and every end colour is
    // written fully opaque.
    legend.FMinColor.Alpha = legend.FMidColor.Alpha = legend.FMaxColor.Alpha = 1;
    legend.SetInterval(Number_Of(IntervalEd));
    legend.SetTextInterval(Number_Of(TextIntervalEd));
    legend.SetDecimals(DecimalsEd->value());
    legend.FDescending = DescendingCb->isChecked();
    Write_Placement();
    Write_Title();
    Write_Font();
    legend.SetPreFix(PrefixEd->text().toStdString());
    legend.SetPostfix(PostfixEd->text().toStdString());
    legend.SetSciNot(SciNotCb->isChecked());
    // Raised after the last write, since the colours, the order flag and the offsets are assigned
    // as plain fields without a setter.
    legend.Changed = true;
}

// ---------------------------------------------------------------- registration

namespace {

// Ties a registry name to a docked dialog of class T. The lambda captures nothing, and a new
// dialog is built for the frame it is given.
template <class T>
void Register(const char* name)
{
    TShow_Options how;
    how.Create = [](TZb3DFrm& f) { return new T(f); };
    how.Caption = Caption_With_Node("Legend Options");
    Register_Item_Dialog(name, Dock_Show_Procedure(how));
}

}  // namespace

void Register_Legend_Dialogs()
{
    Register<TLegendOpsFrm>("Show_Legend_Options");
    Register<TPatLegendOpsFrm>("Show_Pat_Legend_Options");
}
