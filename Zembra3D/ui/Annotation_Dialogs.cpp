/*
 * Builds and runs the option dialogs of five kinds of scene annotation. Each constructor lays out
 * its controls around a button row made by the shared base; Init copies the item behind Data into
 * the controls, and Write copies them back. Apply calls the kind's Write, and after a success
 * marks the scene modified and redraws it in the way the constructor chose. Close goes through
 * Close_Requested, which two kinds override to hold the dialog open on bad input. A font or file
 * picked in between stays in the dialog until Write.
 */
#include "Zembra3D/ui/Annotation_Dialogs.h"

#include "Zembra3D/Zb3D_Labels.h"
#include "Zembra3D/Zb3D_Points.h"
#include "Zembra3D/Zb3D_Scalebar.h"
#include "Zembra3D/Zb3D_Texts.h"
#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/ui/Frame_Labels_Dialog.h"
#include "Zembra3D/ui/GLPanel.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "core/Vector3.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/ui/DialogsQt.h"
#include "settings/Devavu.h"
#include "settings/ui/Color_Button.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>

namespace {

// The std::string side is taken as UTF-8, which matches the toStdString calls that bring the text
// back in the Write methods.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Shown on the logo dialog's colour button when the logo has no transparent colour to show.
constexpr TColor White = 0xFFFFFF;

// Qt stacks override cursors, so every set needs exactly one restore. Tying the restore to the
// destructor covers the early return in Apply as well as an exception thrown by Write.
struct TCursor_Wait {
    TCursor_Wait() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursor_Wait() { QApplication::restoreOverrideCursor(); }
};

// The spin box belongs to its Qt parent; callers keep a plain pointer and never delete it. A value
// set later is rounded to the given decimals and held inside lo and hi, so the box can show a
// slightly different number than the item holds.
QDoubleSpinBox* Decimal_Edit(QWidget* parent, const char* name, double lo, double hi, double step, int decimals)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setObjectName(name);
    // The precision goes first because setRange rounds its limits to the decimals in force at that
    // moment.
    e->setDecimals(decimals);
    e->setRange(lo, hi);
    e->setSingleStep(step);
    return e;
}

QSpinBox* Whole_Edit(QWidget* parent, const char* name, int lo, int hi)
{
    auto* e = new QSpinBox(parent);
    e->setObjectName(name);
    e->setRange(lo, hi);
    return e;
}

// The opacity box of the two text dialogs: a percentage of the item's clamped transparency.
QGroupBox* Opacity_Group(QWidget* parent, QSpinBox*& edit)
{
    auto* g = new QGroupBox("Opacity", parent);
    auto* l = new QHBoxLayout(g);
    // The new box is handed back through the reference, so the caller's member is set by the time
    // the group is returned and can be placed in the layout.
    edit = Whole_Edit(g, "TranspSpEd", 0, 100);
    edit->setToolTip("Enter the amount of opacity in percent.");
    l->addWidget(edit);
    return g;
}

// Rounds instead of truncating, because fractions are seldom exact in binary: 0.29 * 100 comes out
// just below 29, which a bare cast would turn into 28. Write divides by 100.0, so a whole
// percentage survives the trip there and back.
int Percent(double fraction) { return static_cast<int>(std::lround(fraction * 100)); }

// The position frame inside its placeholder panel, as the captions dialog holds it.
TRadial_Position_Frame* Position_Frame(QWidget* parent, QLayout* into)
{
    auto* placeholder = new QWidget(parent);
    placeholder->setObjectName("Radial_Position_Placeholder");
    auto* pl = new QVBoxLayout(placeholder);
    // Without this the placeholder's own margins would indent the frame against the group boxes
    // above it.
    pl->setContentsMargins(0, 0, 0, 0);
    auto* frame = new TRadial_Position_Frame(placeholder);
    frame->setObjectName("Radial_Position_Frame");
    pl->addWidget(frame);
    into->addWidget(placeholder);
    return frame;
}

// A template because labels and logos are separate types that merely share the member names
// Position, HorzOffset and VertOffset. Place_Into is the mirror image; a field added to one has to
// be added to the other, or it is shown but not stored.
template <class T>
void Place_From(TRadial_Position_Frame& frame, const T& item)
{
    frame.Set_Position(static_cast<int>(item.Position));
    frame.HorzOffsetEd->setValue(item.HorzOffset);
    frame.VertOffsetEd->setValue(item.VertOffset);
}

// Copies the frame's state into the item without any check of its own, so the Write methods call
// it only once their refusals are behind them.
template <class T>
void Place_Into(const TRadial_Position_Frame& frame, T& item)
{
    item.Position = frame.Position();
    item.HorzOffset = frame.HorzOffsetEd->value();
    item.VertOffset = frame.VertOffsetEd->value();
}

}  // namespace

// ---------------------------------------------------------------- common part

TAnnotation_Dialog::TAnnotation_Dialog(TZb3DFrm& owner, const char* title, TRedraw redraw)
    : TItem_Options_Dialog(owner), Redraw(redraw)
{
    setWindowTitle(title);
    // Has to run before the lines below, which use the buttons it creates. The row is not in any
    // layout yet: each derived constructor adds it at the bottom once its own layout exists.
    Button_Row();
    // The protocol's buttons apply unconditionally; these kinds may refuse.
    disconnect(Apply_Button, nullptr, this, nullptr);
    disconnect(Close_Button, nullptr, this, nullptr);
    // Apply's result is dropped here, since a refusing Write has already told the user why.
    // Close_Requested is virtual, so the button reaches the override of the actual dialog.
    connect(Apply_Button, &QPushButton::clicked, this, [this] { Apply(); });
    connect(Close_Button, &QPushButton::clicked, this, [this] { Close_Requested(); });
}

// Checks on each use that Data really is of the kind this dialog edits. A null Data fails too,
// because dynamic_cast of null gives null, so callers get a valid reference or an exception. The
// template is defined in this source file and can therefore be instantiated only from here.
template <class T>
T& TAnnotation_Dialog::Item(const char* What) const
{
    auto* item = dynamic_cast<T*>(Data);
    if (!item) throw Exception(std::string("The item is not ") + What);
    return *item;
}

// The order matters: a refused write returns before the scene is marked modified, so a failed
// Apply causes neither a modified mark nor a redraw.
bool TAnnotation_Dialog::Apply()
{
    TCursor_Wait wait;
    if (!Write()) return false;
    Owner.FileModified();
    if (Redraw == rdPanel) {
        Owner.RebuildFileList();
        // The panel may be absent, in which case the rebuilt file list is the only visible update.
        if (Owner.OpenGL()) Owner.OpenGL()->update();
    } else {
        Owner.Render();
    }
    return true;
}

// Closes whatever Apply returned. A kind whose Write can refuse therefore has to check its input
// before calling this, as the logo dialog does; otherwise the dialog would go away with the
// changes unwritten.
void TAnnotation_Dialog::Close_Requested()
{
    Apply();
    Close_Now();
}

void TAnnotation_Dialog::Close_Now()
{
    // Set before close(), which delivers the close event before it returns; a handler that looks
    // at the flag must already find it set.
    Closing = true;
    close();
}

// ---------------------------------------------------------------- label

TLabelOpsFrm::TLabelOpsFrm(TZb3DFrm& owner) : TAnnotation_Dialog(owner, "Label Options", rdPanel)
{
    setObjectName("LabelOpsFrm");
    Help_Topic = "zb3d_data_label_adj.htm";
    auto* lay = new QVBoxLayout(this);
    auto* caption = new QGroupBox("Caption", this);
    auto* cl = new QVBoxLayout(caption);
    CaptionEd = new QLineEdit(caption);
    CaptionEd->setObjectName("CaptionEd");
    cl->addWidget(CaptionEd);
    auto* font_row = new QHBoxLayout;
    FontBtn = new QPushButton("Font", caption);
    FontBtn->setObjectName("FontBtn");
    FontColorBtn = new TvnColorButton(caption);
    FontColorBtn->setObjectName("FontColorBtn");
    font_row->addWidget(FontBtn, 1);
    font_row->addWidget(FontColorBtn);
    cl->addLayout(font_row);
    AutoColorCb = new QCheckBox("&Automatic Text Color", caption);
    AutoColorCb->setObjectName("AutoColorCb");
    cl->addWidget(AutoColorCb);
    lay->addWidget(caption);
    Radial_Position_Frame = Position_Frame(this, lay);
    lay->addStretch();
    // The row was made in the base constructor, so it is reached here as the parent of one of its
    // buttons. Coming after the stretch, it stays at the bottom when the dialog grows.
    lay->addWidget(Apply_Button->parentWidget());
    connect(FontBtn, &QPushButton::clicked, this, [this] { FontBtnClick(); });
}

// Loads the label into the controls and takes a working copy of its font, which the font chooser
// then edits without touching the label.
void TLabelOpsFrm::Init()
{
    auto& label = Item<T3DLabel>("a label");
    Place_From(*Radial_Position_Frame, label);
    CaptionEd->setText(Q(label.Caption));
    Caption_Font = label.Font();
    FontColorBtn->SetColor(label.FontColor);
    Show_Font();
    AutoColorCb->setChecked(label.AutoColor);
    // With the whole caption selected, typing replaces it at once.
    CaptionEd->selectAll();
}

void TLabelOpsFrm::Show_Font()
{
    // The button doubles as a preview: it is drawn in the chosen font and carries its family name,
    // or the plain word when the font has no family.
    FontBtn->setFont(Caption_Font);
    FontBtn->setText(Caption_Font.family().isEmpty() ? QString("Font") : Caption_Font.family());
}

void TLabelOpsFrm::FontBtnClick()
{
    // A cancelled chooser leaves the button as it was. An accepted font changes only Caption_Font;
    // the label receives it in Write.
    if (Ask_Font(Caption_Font)) Show_Font();
}

// This write never refuses. With a blank caption box, Apply still stores the font, colours and
// position, and only the caption is left alone.
bool TLabelOpsFrm::Write()
{
    auto& label = Item<T3DLabel>("a label");
    // An empty box keeps the old caption: a label without one would vanish from the view.
    if (!CaptionEd->text().isEmpty()) label.Caption = CaptionEd->text().toStdString();
    Place_Into(*Radial_Position_Frame, label);
    label.SetFont(Caption_Font);
    label.FontColor = FontColorBtn->Color();
    label.AutoColor = AutoColorCb->isChecked();
    label.Changed = true;
    return true;
}

// Stricter than Apply: a blank caption stops here, before anything is written, and the focus
// returns to the box so that the user can fill it or use the window's close box.
void TLabelOpsFrm::Close_Requested()
{
    if (CaptionEd->text().isEmpty()) {
        Devavu_Warning("The label text is blank.", 0);
        CaptionEd->setFocus();
        return;
    }
    TAnnotation_Dialog::Close_Requested();
}

// ---------------------------------------------------------------- logo

TLogoOpsFrm::TLogoOpsFrm(TZb3DFrm& owner) : TAnnotation_Dialog(owner, "Logo Options", rdPanel)
{
    setObjectName("LogoOpsFrm");
    Help_Topic = "zb3d_data_logo_adj.htm";
    auto* lay = new QVBoxLayout(this);
    auto* logo = new QGroupBox("Logo", this);
    auto* ll = new QFormLayout(logo);
    LoadImageBtn = new QPushButton("Load Image", logo);
    LoadImageBtn->setObjectName("LoadImageBtn");
    ll->addRow(LoadImageBtn);
    TranspColorCb = new QCheckBox("Transparent Color", logo);
    TranspColorCb->setObjectName("TranspColorCb");
    TranspColorBtn = new TvnColorButton(logo);
    TranspColorBtn->setObjectName("TranspColorBtn");
    ll->addRow(TranspColorCb, TranspColorBtn);
    // The lower limit of 0.01 keeps the factor above zero, so a logo cannot be scaled away to
    // nothing from here.
    ScalerEd = Decimal_Edit(logo, "ScalerEd", 0.01, 100, 0.1, 2);
    ll->addRow("Image Scaler:", ScalerEd);
    lay->addWidget(logo);
    Radial_Position_Frame = Position_Frame(this, lay);
    lay->addStretch();
    lay->addWidget(Apply_Button->parentWidget());
    connect(LoadImageBtn, &QPushButton::clicked, this, [this] { LoadImageBtnClick(); });
    // Ties the colour button to the check box for clicks made by the user; Init has to set the
    // starting state itself.
    connect(TranspColorCb, &QCheckBox::toggled, TranspColorBtn, &QWidget::setEnabled);
}

void TLogoOpsFrm::Init()
{
    auto& logo = Item<T3DLogo>("a logo");
    Filename = logo.Filename;
    // A negative colour means that no colour is drawn transparent. Zero is a real colour, black,
    // so the test has to be for the sign and not for nonzero.
    const bool keyed = logo.Color >= 0;
    TranspColorCb->setChecked(keyed);
    TranspColorBtn->SetColor(keyed ? logo.Color : White);
    // Needed besides the toggled connection, which fires only on a change: for a logo without a
    // transparent colour the box is already unchecked in a new dialog, no signal comes, and the
    // button would stay enabled.
    TranspColorBtn->setEnabled(keyed);
    ScalerEd->setValue(logo.Scaler);
    Place_From(*Radial_Position_Frame, logo);
}

// The error_code form reports a bad or unreachable path as false instead of throwing. A directory
// is refused as well, since only a regular file counts.
bool TLogoOpsFrm::File_Exists() const
{
    std::error_code ec;
    return !Filename.empty() && std::filesystem::is_regular_file(Filename, ec);
}

// Picks a file into Filename only; the logo itself changes at the next successful Write. A
// cancelled dialog or an empty answer keeps the previous name.
void TLogoOpsFrm::LoadImageBtnClick()
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkOpenFile;
    q.Caption = "Open Picture";
    q.Value = Filename;
    // The filter is a list of pairs parted by bars: the text shown to the user, then the patterns
    // it stands for.
    q.Filter = "Pictures (*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.tiff|"
               "All Files (*.*)|*.*";
    q.FileOptions = ofFileMustExist | ofPathMustExist;
    const TDialogAnswer a = Ask_Dialog(q);
    if (a.ModalResult == mrOk && !a.Value.empty()) Filename = a.Value;
}

bool TLogoOpsFrm::Write()
{
    auto& logo = Item<T3DLogo>("a logo");
    // Checked before the first assignment, so a refusal leaves the logo untouched. The file
    // chooser opens right away, but the method still returns false: the newly picked file takes
    // effect when the user applies again.
    if (!File_Exists()) {
        Devavu_Warning("Select a valid logo file.", 0);
        LoadImageBtnClick();
        return false;
    }
    logo.Filename = Filename;
    // An unchecked box stores -1, the negative value that Init reads back as no transparent
    // colour.
    logo.Color = TranspColorCb->isChecked() ? TranspColorBtn->Color() : -1;
    Place_Into(*Radial_Position_Frame, logo);
    logo.Scaler = ScalerEd->value();
    logo.Changed = true;
    return true;
}

// Tests the file before the common path, because that one would close even after a refused write.
// Answering yes closes without applying, so changes to the scaler, colour and position are dropped
// too; answering no returns the focus to the load button.
void TLogoOpsFrm::Close_Requested()
{
    if (File_Exists()) {
        TAnnotation_Dialog::Close_Requested();
        return;
    }
    const std::string text = "The logo [" + Filename + "] doesn't exist.\nDo you want to close the dialog?";
    if (Message_Dlg(text, mtWarning, {mbYes, mbNo}) == mrYes) Close_Now();
    else LoadImageBtn->setFocus();
}

// ---------------------------------------------------------------- 3D text

TTextOpsFrm::TTextOpsFrm(TZb3DFrm& owner) : TAnnotation_Dialog(owner, "Text Options", rdRender)
{
    setObjectName("TextOpsFrm");
    Help_Topic = "zb3d_data_label_adj";
    auto* lay = new QVBoxLayout(this);
    auto* style = new QGroupBox("Style", this);
    auto* sl = new QVBoxLayout(style);
    WireRb = new QRadioButton("&Wire Frame", style);
    WireRb->setObjectName("WireRb");
    SolidRb = new QRadioButton("Solid &Filled", style);
    SolidRb->setObjectName("SolidRb");
    sl->addWidget(WireRb);
    sl->addWidget(SolidRb);
    lay->addWidget(style);
    auto* size = new QGroupBox("Size", this);
    auto* zl = new QFormLayout(size);
    // Sizes are factors: fractions are kept, the arrows step by whole units.
    ScalerEd = Decimal_Edit(size, "ScalerEd", 0, 99999999999.0, 1, 2);
    zl->addRow("Scaler:", ScalerEd);
    lay->addWidget(size);
    lay->addWidget(Opacity_Group(this, TranspSpEd));
    lay->addStretch();
    lay->addWidget(Apply_Button->parentWidget());
}

void TTextOpsFrm::Init()
{
    auto& text = Item<T3DText>("a 3D text");
    // Both buttons sit in the same group box and exclude each other. Qt ignores unchecking the
    // active one directly, so it is the call passing true that makes the switch, whichever of the
    // two it is.
    SolidRb->setChecked(!text.WireFrame);
    WireRb->setChecked(text.WireFrame);
    ScalerEd->setValue(text.Size);
    TranspSpEd->setValue(Percent(text.Transparency()));
}

bool TTextOpsFrm::Write()
{
    auto& text = Item<T3DText>("a 3D text");
    text.WireFrame = WireRb->isChecked();
    // The item keeps its size as a float, about seven significant digits, so very large factors
    // typed here are stored rounded.
    text.Size = static_cast<float>(ScalerEd->value());
    text.SetTransparency(TranspSpEd->value() / 100.0);
    return true;
}

// ---------------------------------------------------------------- bitmap text

QStringList Screen_Font_Names()
{
    QStringList out;
    // Names starting with @ are the vertical-writing variants, which would only double the list.
    for (const QString& family : QFontDatabase::families())
        if (!family.startsWith('@') && QFontDatabase::isSmoothlyScalable(family)) out << family;
    return out;
}

TBmpTextOpsFrm::TBmpTextOpsFrm(TZb3DFrm& owner) : TAnnotation_Dialog(owner, "BMP Text Options", rdRender)
{
    setObjectName("BmpTextOpsFrm");
    Help_Topic = "BMP Text";
    auto* lay = new QVBoxLayout(this);
    auto* color = new QGroupBox("Color", this);
    auto* cl = new QHBoxLayout(color);
    FontColorBtn = new TvnColorButton(color);
    FontColorBtn->setObjectName("FontColorBtn");
    cl->addWidget(FontColorBtn);
    lay->addWidget(color);
    auto* size = new QGroupBox("Size", this);
    auto* zl = new QHBoxLayout(size);
    FontSizeEd = Whole_Edit(size, "FontSizeEd", 1, 1000);
    // A start value for the time before Init puts the item's own size there.
    FontSizeEd->setValue(12);
    zl->addWidget(FontSizeEd);
    lay->addWidget(size);
    auto* font = new QGroupBox("Font", this);
    auto* fl = new QHBoxLayout(font);
    FontnameCmb = new QComboBox(font);
    FontnameCmb->setObjectName("FontnameCmb");
    for (const QString& name : Screen_Font_Names()) {
        FontnameCmb->addItem(name);
        // The entry just added is the last one, hence count() - 1. The font role makes the list
        // draw each name in its own typeface.
        FontnameCmb->setItemData(FontnameCmb->count() - 1, QFont(name), Qt::FontRole);
    }
    fl->addWidget(FontnameCmb);
    lay->addWidget(font);
    lay->addWidget(Opacity_Group(this, TranspSpEd));
    auto* angle = new QGroupBox("Angle", this);
    auto* al = new QHBoxLayout(angle);
    HorzRb = new QRadioButton("Horizontal", angle);
    HorzRb->setObjectName("HorzRb");
    DiagRb = new QRadioButton("Diagonal", angle);
    DiagRb->setObjectName("DiagRb");
    VertRb = new QRadioButton("Vertical", angle);
    VertRb->setObjectName("VertRb");
    for (QRadioButton* b : {HorzRb, DiagRb, VertRb}) al->addWidget(b);
    lay->addWidget(angle);
    lay->addStretch();
    lay->addWidget(Apply_Button->parentWidget());
}

void TBmpTextOpsFrm::Init()
{
    auto& text = Item<TBmpText>("a bitmap text");
    if (text.Data.empty()) throw Exception("The bitmap text has no text records");
    // The first record's colour stands for the whole text; Write sets one colour for all of it
    // through ResetTextColor.
    FontColorBtn->SetColor(T3DColor_To_Int(text.Data.front().Color));
    FontSizeEd->setValue(text.Size());
    // A font this screen lacks stays selectable, so that Apply keeps it.
    const QString name = Q(text.FontName());
    if (!name.isEmpty() && FontnameCmb->findText(name) < 0) FontnameCmb->insertItem(0, name);
    // A text without a font name matches no entry, so nothing is selected, and Write takes the
    // empty choice as a wish to keep the font.
    FontnameCmb->setCurrentIndex(FontnameCmb->findText(name));
    TranspSpEd->setValue(Percent(text.Transparency()));
    (text.Angle == 0 ? HorzRb : text.Angle == 1 ? DiagRb : VertRb)->setChecked(true);
}

bool TBmpTextOpsFrm::Write()
{
    auto& text = Item<TBmpText>("a bitmap text");
    text.ResetTextColor(Int_To_3DColor(FontColorBtn->Color()));
    const std::string name = FontnameCmb->currentText().toStdString();
    // Compared before SetFontName, just as the size is compared before SetSize; after the setters
    // both tests would find no difference. From Arial 12 to Arial 14 only the size setter has work
    // to do, while another family at 12 needs the explicit CreateFont below.
    const bool new_name = !name.empty() && name != text.FontName();
    if (new_name) text.SetFontName(name);
    const bool new_size = FontSizeEd->value() != text.Size();
    text.SetSize(FontSizeEd->value());
    // The size setter makes the raster font; a new name alone needs one too.
    if (new_name && !new_size) text.CreateFont();
    text.SetTransparency(TranspSpEd->value() / 100.0);
    // Uses the same numbers Init reads: 0 horizontal, 1 diagonal, 2 vertical. Init shows any other
    // angle as vertical, so applying turns such a value into 2.
    text.Angle = HorzRb->isChecked() ? 0 : DiagRb->isChecked() ? 1 : 2;
    return true;
}

// ---------------------------------------------------------------- scale bar

TScalbarOpsFrm::TScalbarOpsFrm(TZb3DFrm& owner) : TAnnotation_Dialog(owner, "Scalebar Options", rdPanel)
{
    setObjectName("ScalbarOpsFrm");
    auto* lay = new QVBoxLayout(this);
    auto* location = new QGroupBox("Location", this);
    auto* ll = new QFormLayout(location);
    LocationCmb = new QComboBox(location);
    LocationCmb->setObjectName("LocationCmb");
    LocationCmb->addItems({"Top", "Bottom"});
    LocationCmb->setToolTip("Select how model should be colored.");
    ll->addRow(LocationCmb);
    // Both offsets run from -1 to 1 in steps of 0.1, with hundredths possible by typing.
    VOffsetEd = Decimal_Edit(location, "VOffsetEd", -1, 1, 0.1, 2);
    HOffsetEd = Decimal_Edit(location, "HOffsetEd", -1, 1, 0.1, 2);
    ll->addRow("Vertical Offset", VOffsetEd);
    ll->addRow("Horizontal Offset", HOffsetEd);
    lay->addWidget(location);
    lay->addStretch();
    lay->addWidget(Apply_Button->parentWidget());
    // This dialog has no help page.
    disconnect(Help_Button, nullptr, this, nullptr);
}

void TScalbarOpsFrm::Init()
{
    auto& bar = Item<T3DScalebar>("a scale bar");
    // The index follows the order of the added items, 0 for top and 1 for bottom. Any location
    // other than loTop shows as bottom and is written back as loBase.
    LocationCmb->setCurrentIndex(bar.Location() == loTop ? 0 : 1);
    VOffsetEd->setValue(bar.VOffset());
    HOffsetEd->setValue(bar.HOffset());
}

bool TScalbarOpsFrm::Write()
{
    auto& bar = Item<T3DScalebar>("a scale bar");
    bar.SetLocation(LocationCmb->currentIndex() == 1 ? loBase : loTop);
    bar.SetVOffset(static_cast<float>(VOffsetEd->value()));
    bar.SetHOffset(static_cast<float>(HOffsetEd->value()));
    bar.Changed = true;
    return true;
}

// ---------------------------------------------------------------- registration

namespace {

// Builds the show procedure for one dialog class and files it under the given name. T needs a
// constructor taking the frame. Without a failure text the default of TShow_Options stays in
// place.
template <class T>
void Register(const char* name, const char* title, const char* failure = nullptr)
{
    TShow_Options how;
    how.Create = [](TZb3DFrm& f) { return new T(f); };
    how.Caption = Caption_With_Node(title);
    if (failure) how.Failure_Middle = failure;
    Register_Item_Dialog(name, Dock_Show_Procedure(how));
}

}  // namespace

// Has to run before a dialog can be looked up by these names, which are the keys of the registry
// and must match what callers ask for.
void Register_Annotation_Dialogs()
{
    Register<TLabelOpsFrm>("Show_Label_Options", "Label Options");
    Register<TLogoOpsFrm>("Show_Logo_Options", "Logo Options");
    Register<TTextOpsFrm>("Show_Text_Options", "Text Options");
    Register<TBmpTextOpsFrm>("Show_Bmp_Text_Options", "BMP Text Options");
    Register<TScalbarOpsFrm>("Show_Scalebar_Options", "Scalebar Options",
                             " - Unable to create the Scalebar options dialog for ");
}
