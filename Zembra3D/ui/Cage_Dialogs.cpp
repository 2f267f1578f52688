/*
 * Provides two dialogs: one sets the opacity of any scene item, the other edits a generated
 * reference cage, made of many child items, as if it were one object. The cage dialog's Init finds
 * the child items by name and class, fills the controls from them and disables those with nothing
 * behind them. ApplyValues later relies on that enabled state, checks the input, rebuilds grid and
 * labels if an interval changed, and then lays colours and styles over the result. ApplyBtnClick
 * marks the scene modified and renders it after a success.
 */
#include "Zembra3D/ui/Cage_Dialogs.h"

#include "Zembra3D/Cage_Edit.h"
#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Group.h"
#include "Zembra3D/Zb3D_Lines.h"
#include "Zembra3D/Zb3D_Texts.h"
#include "Zembra3D/Zb3D_Triangles.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "core/Conversions.h"
#include "platform/Dialogs.h"
#include "settings/ui/Color_Button.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Alpha is set after the conversion so that the result is fully opaque whatever FromIntColor
// leaves there.
T3DColor Opaque(TColor c)
{
    T3DColor r{};
    r.FromIntColor(c);
    r.Alpha = 1;
    return r;
}

// A number of the user's format, or false.
bool Number_In(const QLineEdit* box, double& value)
{
    // The finite test rejects infinities and NaN, which could otherwise slip through the range
    // checks of the callers: every comparison with NaN is false.
    return Try_Text_To_Float(box->text().trimmed().toStdString(), value) && std::isfinite(value);
}

QLabel* Label_At(QWidget* parent, const char* text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    // No layout manages these labels, so each has to take the size of its text itself.
    l->adjustSize();
    l->move(x, y);
    return l;
}

QLineEdit* Edit_At(QWidget* parent, const char* name, int x, int y, int w)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, w, 23);
    return e;
}

TvnColorButton* Color_At(QWidget* parent, const char* name, int x, int y, int w)
{
    auto* c = new TvnColorButton(parent);
    c->setObjectName(name);
    // The colour list's item height of 21 plus its frame.
    c->setGeometry(x, y, w, 21 + 8);
    return c;
}

QGroupBox* Group_At(QWidget* parent, const char* title, int x, int y, int w, int h)
{
    auto* g = new QGroupBox(title, parent);
    g->setGeometry(x, y, w, h);
    return g;
}

}  // namespace

// ---------------------------------------------------------------- transparency

TTranspOpsFrm::TTranspOpsFrm(TZb3DFrm& owner) : TItem_Options_Dialog(owner)
{
    setObjectName("TranspOpsFrm");
    setWindowTitle("Transparency Options");
    Help_Topic = "zb3d_data_transp.htm";
    resize(325, 103);
    auto* lay = new QVBoxLayout(this);
    auto* g = new QGroupBox("Opacity", this);
    auto* gl = new QHBoxLayout(g);
    TranspSpEd = new QDoubleSpinBox(g);
    TranspSpEd->setObjectName("TranspSpEd");
    TranspSpEd->setToolTip("Enter the amount of opacity in percent.");
    // Two decimals here, unlike the whole percentages of the text dialogs, so a fraction such as
    // 0.375 shows as 37.50 and is not rounded away.
    TranspSpEd->setRange(0, 100);
    TranspSpEd->setDecimals(2);
    TranspSpEd->setSingleStep(1);
    gl->addWidget(TranspSpEd);
    lay->addWidget(g);
    lay->addWidget(Button_Row());
}

void TTranspOpsFrm::Init()
{
    if (Data) TranspSpEd->setValue(Data->Transparency() * 100);
}

// Copies the percentage back as a fraction, 37.5 becoming 0.375. Without an item it returns before
// the scene is marked modified.
void TTranspOpsFrm::Write_Controls()
{
    if (!Data) return;
    Data->SetTransparency(TranspSpEd->value() / 100);
    // A group hands its new transparency on to its children, so its own value has to be set first.
    // Key and class are both tested before the group method is called.
    if (Data->Key == tdGroup)
        if (auto* g = dynamic_cast<T3DGroup*>(Data)) g->UpdateChildTransparency();
    Owner.FileModified();
}

// ---------------------------------------------------------------- reference cage

TCageOptionsFrm::TCageOptionsFrm(TZb3DFrm& owner) : TItem_Options_Dialog(owner)
{
    setObjectName("CageOptionsFrm");
    setWindowTitle("Reference Cage Options");
    Help_Topic = "zb3d_ref_grids";
    // Must come before the first label: children inherit this font, and Label_At measures the text
    // when the label is made. A later change would leave the labels with sizes taken from the old
    // font.
    setFont(QFont("Segoe UI", 12));
    resize(470, 470);
    Label_At(this, "Edit the generated reference cage as a single object.", 12, 10);

    QGroupBox* panels = Group_At(this, "Panel colors", 12, 36, 446, 142);
    // Lays the six faces out in two columns of three: n / 3 is the column, n % 3 the row. Face 4
    // lands in column 1, row 1, with its label at 232, 60 and its colour button at 290, 55. The
    // order is that of Cage_Faces, which Init and ApplyValues index the same way.
    for (int n = 0; n < 6; ++n) {
        Label_At(panels, Cage_Faces[n], 14 + 218 * (n / 3), 26 + 34 * (n % 3));
        FPanelColors[n] = Color_At(panels, (std::string(Cage_Faces[n]) + "PanelColor").c_str(),
                                   72 + 218 * (n / 3), 21 + 34 * (n % 3), 132);
    }

    QGroupBox* lines = Group_At(this, "Grid and outline", 12, 186, 446, 70);
    Label_At(lines, "Color", 14, 29);
    FLineColor = Color_At(lines, "FLineColor", 72, 24, 150);
    Label_At(lines, "Width", 250, 29);
    FLineWidth = Edit_At(lines, "FLineWidth", 304, 25, 60);

    QGroupBox* intervals = Group_At(this, "Coordinate intervals", 12, 264, 446, 70);
    Label_At(intervals, "Horizontal (X/Y)", 14, 29);
    FXYInterval = Edit_At(intervals, "FXYInterval", 132, 25, 90);
    Label_At(intervals, "Vertical (Z)", 250, 29);
    FZInterval = Edit_At(intervals, "FZInterval", 342, 25, 76);

    QGroupBox* labels = Group_At(this, "Coordinate labels", 12, 342, 446, 78);
    Label_At(labels, "Color", 14, 29);
    FLabelColor = Color_At(labels, "FLabelColor", 72, 24, 136);
    Label_At(labels, "Size", 226, 29);
    FLabelSize = Edit_At(labels, "FLabelSize", 264, 25, 48);
    Label_At(labels, "Offset", 326, 29);
    FLabelSpacing = Edit_At(labels, "FLabelSpacing", 370, 25, 48);
    Label_At(labels, "% of current", 350, 51);

    // This dialog places everything by coordinates, so it makes its own buttons instead of calling
    // Button_Row and stores them in the same members.
    Apply_Button = new QPushButton("Apply", this);
    Close_Button = new QPushButton("Close", this);
    Help_Button = new QPushButton("Help", this);
    Apply_Button->setGeometry(208, 430, 78, 27);
    Close_Button->setGeometry(294, 430, 78, 27);
    Help_Button->setGeometry(380, 430, 78, 27);
    Apply_Button->setDefault(true);
    connect(Apply_Button, &QPushButton::clicked, this, [this] { ApplyBtnClick(); });
    // Close leaves without applying.
    connect(Close_Button, &QPushButton::clicked, this, [this] {
        Closing = true;
        close();
    });
    connect(Help_Button, &QPushButton::clicked, this, [this] { Help_Click(); });
}

void TCageOptionsFrm::Init()
{
    // Remembers the node that ApplyValues will work on, so Init must have run before anything is
    // applied.
    FCageNode = Node;
    const TColor button_face = [this] {
        const QColor c = palette().color(QPalette::Button);
        // Packs the colour with red in the lowest byte, the layout of TColor: red 240, green 128,
        // blue 16 gives 0x1080F0. QColor's own rgb() puts red and blue the other way round.
        return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
    }();
    for (int n = 0; n < 6; ++n) {
        const auto* panel =
            Find_Item_Of_Class<T3DTriangleList>(Cage_Child(FCageNode, std::string(Cage_Faces[n]) + " Grid"));
        // A face without a filled panel has no colour to edit. Its button is disabled and painted
        // like the dialog's own buttons, and the tool tip gives the reason.
        FPanelColors[n]->setEnabled(panel != nullptr);
        FPanelColors[n]->SetColor(panel ? panel->Color.ToIntColor() : button_face);
        FPanelColors[n]->setToolTip(panel ? "" : "This face was generated without a filled panel.");
    }

    // One line item speaks for the whole cage, since grid and outline share a single colour and
    // width here. Without any, black and a width of 1 are shown.
    const auto* line = Find_Item_Of_Class<T3DLines>(FCageNode);
    FLineColor->SetColor(line ? line->Color.ToIntColor() : 0);
    FLineWidth->setText(line ? Q(Float_To_Text(line->Thickness, 6)) : "1");

    const auto* text = Find_Item_Of_Class<TBmpText>(Cage_Child(FCageNode, "Coordinate Annotation"));
    // The text item may exist without records, so its first record is read only after the empty
    // test.
    FLabelColor->SetColor(text && !text->Data.empty() ? text->Data[0].Color.ToIntColor() : 0);
    FLabelSize->setText(text ? QString::number(text->Size()) : "10");
    // The casts give the list one element type, as the controls are of different classes. The
    // state set here also decides whether ApplyValues reads the size and offset boxes at all.
    for (QWidget* w : {static_cast<QWidget*>(FLabelColor), static_cast<QWidget*>(FLabelSize),
                       static_cast<QWidget*>(FLabelSpacing)})
        w->setEnabled(text != nullptr);
    // The offset is relative to the present spacing, so 100 means no change.
    FLabelSpacing->setText("100");

    const T3DGroup* g = Cage_Group_Item(FCageNode);
    // Intervals can be edited only when the group carries valid settings from its generation;
    // otherwise both boxes are emptied and disabled, and ApplyValues passes over them.
    const bool intervals = g && g->CageSettingsValid;
    FXYInterval->setEnabled(intervals);
    FZInterval->setEnabled(intervals);
    if (intervals) {
        FXYInterval->setText(Q(Float_To_General_Text(g->CageXInterval, Default_Format_Settings)));
        FZInterval->setText(Q(Float_To_General_Text(g->CageZInterval, Default_Format_Settings)));
        FXYInterval->setToolTip(g->CageXInterval != g->CageYInterval
                                    ? "The generated X and Y intervals differ. Entering a new horizontal "
                                      "interval applies it to both axes."
                                    : "");
        FZInterval->setToolTip("");
    } else {
        FXYInterval->clear();
        FZInterval->clear();
        for (QLineEdit* e : {FXYInterval, FZInterval})
            e->setToolTip("Interval editing is available for newly generated reference cages.");
    }
}

// Always returns false, so that a failed check can warn, move the focus to the offending box and
// leave ApplyValues in one statement.
bool TCageOptionsFrm::Refuse(QLineEdit* box, const char* message)
{
    Message_Dlg(message, mtWarning, {mbOK});
    box->setFocus();
    return false;
}

// Returns true once everything has been applied, and false at the first box that is refused.
// Intervals come before colours and styles because changing them rebuilds the grid and the labels.
bool TCageOptionsFrm::ApplyValues()
{
    double width = 0;
    if (!Number_In(FLineWidth, width) || width <= 0)
        return Refuse(FLineWidth, "Grid/outline width must be greater than zero.");
    int size = 0;
    if (FLabelSize->isEnabled()) {
        // Starts as an error code; only a parse that reports 0 counts as success, and the number
        // must then be at least 1.
        int code = 1;
        Parse_Int_Code(FLabelSize->text().trimmed().toStdString(), size, code);
        if (code != 0 || size < 1) return Refuse(FLabelSize, "Label size must be a positive whole number.");
    }
    double spacing = 100;
    if (FLabelSpacing->isEnabled() && (!Number_In(FLabelSpacing, spacing) || spacing < 10 || spacing > 500))
        return Refuse(FLabelSpacing, "Label offset must be between 10 and 500 percent.");

    // Taken before any rebuilding and then passed to the grid's regeneration, which gets the
    // cage's offset from here.
    const TCage_Translation t = Cage_Translation_Of(FCageNode);
    FCageXOffset = t.X, FCageYOffset = t.Y, FCageZOffset = t.Z;

    T3DGroup* g = Cage_Group_Item(FCageNode);
    bool changed = false;
    if (g && FXYInterval->isEnabled()) {
        double d = 0;
        if (!Number_In(FXYInterval, d) || d <= 0)
            return Refuse(FXYInterval, "Horizontal interval must be greater than zero.");
        // Counts the divisions along each axis as scaled extent over interval. An extent of 5000
        // with factor 1 and an interval of 0.4 gives 12500 and is refused, while 0.5 gives exactly
        // 10000 and passes. Dividing is fine because d is already known to be positive.
        if ((g->CageXMax - g->CageXMin) * g->CageXYFactor / d > 10000 ||
            (g->CageYMax - g->CageYMin) * g->CageXYFactor / d > 10000)
            return Refuse(FXYInterval, "Horizontal interval would create more than 10,000 grid divisions.");
        // The box shows the X interval, so that is what the entry is compared with. An equal value
        // changes neither axis, and a differing Y interval survives; a new value goes to both.
        if (d != g->CageXInterval) {
            g->CageXInterval = g->CageYInterval = d;
            changed = true;
        }
    }
    if (g && FZInterval->isEnabled()) {
        double d = 0;
        if (!Number_In(FZInterval, d) || d <= 0)
            return Refuse(FZInterval, "Vertical interval must be greater than zero.");
        // The same limit as above, with the vertical extent scaled by its own factor.
        if ((g->CageZMax - g->CageZMin) * g->CageZFactor / d > 10000)
            return Refuse(FZInterval, "Vertical interval would create more than 10,000 grid divisions.");
        if (d != g->CageZInterval) {
            g->CageZInterval = d;
            changed = true;
        }
    }
    // One rebuild serves both intervals, and none happens when neither changed. The boxes are then
    // refilled from the stored numbers, so they show them in the standard format.
    if (changed) {
        Regenerate_Cage_Grid(FCageNode, t);
        Regenerate_Cage_Labels(FCageNode);
        FXYInterval->setText(Q(Float_To_General_Text(g->CageXInterval, Default_Format_Settings)));
        FZInterval->setText(Q(Float_To_General_Text(g->CageZInterval, Default_Format_Settings)));
    }

    for (int n = 0; n < 6; ++n) {
        // Looked up here, after a possible rebuild, rather than kept from Init, because
        // regeneration may have replaced the items.
        auto* panel =
            Find_Item_Of_Class<T3DTriangleList>(Cage_Child(FCageNode, std::string(Cage_Faces[n]) + " Grid"));
        if (!panel) continue;
        // The panel keeps its own opacity; the box only picks the colour.
        const float alpha = panel->Color.Alpha;
        panel->Color.FromIntColor(FPanelColors[n]->Color());
        panel->Color.Alpha = alpha;
    }
    // Applied on every pass, after the rebuild, so that lines made by it also get the chosen
    // colour and width.
    Apply_Cage_Line_Style(FCageNode, Opaque(FLineColor->Color()), static_cast<float>(width));
    // Size and spacing were checked above only if this box is enabled, so the same condition
    // guards their use. The percentage goes in as a factor, 150 becoming 1.5.
    if (FLabelSize->isEnabled())
        Apply_Cage_Label_Style(FCageNode, Opaque(FLabelColor->Color()), size, spacing / 100);
    return true;
}

void TCageOptionsFrm::ApplyBtnClick()
{
    if (!ApplyValues()) return;
    // The offset just applied is now the current one, so the box returns to 100. Left at 150, a
    // second Apply would widen the spacing again, to 2.25 times the first.
    FLabelSpacing->setText("100");
    Owner.FileModified();
    Owner.Render_ButtonClick();
}

// ---------------------------------------------------------------- registration

void Register_Cage_Dialogs()
{
    // No failure text is set here, so the default of TShow_Options serves this dialog; the cage
    // dialog below supplies its own.
    TShow_Options transparency;
    transparency.Create = [](TZb3DFrm& f) { return new TTranspOpsFrm(f); };
    transparency.Caption = Caption_With_Node("Transparency Options");
    Register_Item_Dialog("Show_Transparency_Options", Dock_Show_Procedure(transparency));

    TShow_Options cage;
    cage.Create = [](TZb3DFrm& f) { return new TCageOptionsFrm(f); };
    cage.Caption = Caption_With_Node("Reference Cage Options");
    cage.Failure_Middle = " - Unable to create the cage options dialog for ";
    Register_Item_Dialog("Show_Cage_Options", Dock_Show_Procedure(cage));
}
