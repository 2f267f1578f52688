/*
 * Builds two settings pages, one for the border of a map and one for the margins of a vertical
 * image, and moves their values between controls and script keys. On the border page Process reads
 * the keys into the controls, Ltypes and Tick_Style; a click changes one of these and redraws the
 * cartoon from them, and Save writes them back. The margins page binds its controls through MM in
 * its own Process, and Toggle keeps its two groups in step with the radio buttons.
 */
#include "compilers/common/ui/Map_Border_Frames.h"

#include "Frames/ui/Frame_Controls.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "Frames/Menu_Dialogs.h"
#include "settings/Settings.h"
#include "settings/ui/Color_Button.h"
#include "settings/ui/Help_Panels.h"
#include "symbols/LineTypes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

const std::string Peri = "PERI2D";
const std::string Vertical = "VERTICAL_IMAGE";
// Indexed by side in the order west, east, south, north, as are Titles, Labels and Axes. Title and
// label keys use this longer form: side 0 gives BORDER_PLOT_WESTERN_TITLE.
const char* const Side_Names[4] = {"WESTERN", "EASTERN", "SOUTHERN", "NORTHERN"};
// The axis keys use the short form instead: side 0 gives BORDER_PLOT_WEST_AXIS.
const char* const Axis_Names[4] = {"WEST", "EAST", "SOUTH", "NORTH"};
const char* const Side_Letters[4] = {"W", "E", "S", "N"};
// Position i belongs to Ltypes[i] and Ltype_Images[i], and draw_cartoon picks line types by the
// same numbers, so a new order here has to be carried through there.
const char* const Ltype_Keys[6] = {"BORDER_BORDER_LTYPE",          "BORDER_HORIZONTAL_MAJOR_LTYPE",
                                   "BORDER_HORIZONTAL_MINOR_LTYPE", "BORDER_VERTICAL_MAJOR_LTYPE",
                                   "BORDER_VERTICAL_MINOR_LTYPE",   "BORDER_PERIMETER_LTYPE"};

// The edit's number, or -1.7e308 for a text that is none.
double Edit_Value(const TESBPosFloatEdit* Edit)
{
    bool ok = false;
    const double v = Edit->text().trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : -1.7e308;
}

}  // namespace

TMap_Border_Cartoon_Frame::TMap_Border_Cartoon_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* row = new QHBoxLayout(this);
    auto* left = new QGridLayout;
    row->addLayout(left);
    int r = 0;
    // Fills grid row r with a caption and four boxes, then moves r on. It holds r by reference, so
    // its calls have to stand in the order the rows should appear.
    const auto side_row = [&](std::array<TCheckBox*, 4>& boxes, const char* caption, const char* prefix) {
        left->addWidget(new QLabel(caption, this), r, 0);
        for (int i = 0; i < 4; ++i) {
            boxes[i] = Named<TCheckBox>(this, (std::string(prefix) + Side_Letters[i]).c_str(), Side_Letters[i]);
            left->addWidget(boxes[i], r, i + 1);
        }
        ++r;
    };
    // Makes picture i and ties it to line type i; the caller places it in the grid. The click
    // handler keeps its own copy of i because it runs long after this lambda has returned.
    const auto ltype_image = [&](int i, const char* name) {
        Ltype_Images[i] = Named<TImage>(this, name);
        Ltype_Images[i]->setFixedSize(80, 16);
        Ltype_Images[i]->OnClick = [this, i](TImage*) { Ltype_Click(i); };
        return Ltype_Images[i];
    };
    side_row(Titles, "Titles:", "Title_");
    left->addWidget(new QLabel("Size", this), r, 0);
    Title_Size = Named_Float_Edit(this, "Title_Size", 2);
    left->addWidget(Title_Size, r, 1, 1, 2);
    left->addWidget(new QLabel("Color", this), r, 3);
    Title_Color = new TvnColorButton(this);
    Title_Color->setObjectName("Title_Color");
    // The r++ on the last control closes the row; the controls before it share the same r.
    left->addWidget(Title_Color, r++, 4);
    side_row(Labels, "Labels:", "Label_");
    left->addWidget(new QLabel("Size", this), r, 0);
    Label_Size = Named_Float_Edit(this, "Label_Size", 2);
    left->addWidget(Label_Size, r, 1, 1, 2);
    left->addWidget(new QLabel("Color", this), r, 3);
    Label_Color = new TvnColorButton(this);
    Label_Color->setObjectName("Label_Color");
    left->addWidget(Label_Color, r++, 4);
    side_row(Axes, "Axes:", "Axis_");
    left->addWidget(ltype_image(0, "Axis_Ltype"), r++, 1, 1, 3);
    left->addWidget(new QLabel("Ticks:", this), r, 0);
    Inside = Named<TCheckBox>(this, "Inside", "Inside");
    Outside = Named<TCheckBox>(this, "Outside", "Outside");
    left->addWidget(Inside, r, 1, 1, 2);
    left->addWidget(Outside, r, 3);
    Tick_Size = Named_Float_Edit(this, "Tick_Size", 2);
    Tick_Size->setToolTip("Tick Mark Size");
    left->addWidget(Tick_Size, r++, 4);
    Horizontals = Named<TCheckBox>(this, "Horizontals", "Horizontals");
    left->addWidget(Horizontals, r, 0);
    left->addWidget(new QLabel("Major", this), r, 1);
    left->addWidget(ltype_image(1, "Horizontal_Major_Ltype"), r, 2);
    left->addWidget(new QLabel("Minor", this), r, 3);
    left->addWidget(ltype_image(2, "Horizontal_Minor_Ltype"), r++, 4);
    Verticals = Named<TCheckBox>(this, "Verticals", "Verticals");
    left->addWidget(Verticals, r, 0);
    left->addWidget(new QLabel("Major", this), r, 1);
    left->addWidget(ltype_image(3, "Vertical_Major_Ltype"), r, 2);
    left->addWidget(new QLabel("Minor", this), r, 3);
    left->addWidget(ltype_image(4, "Vertical_Minor_Ltype"), r++, 4);
    Perimeter = Named<TCheckBox>(this, "Perimeter", "Perimeter");
    left->addWidget(Perimeter, r, 0);
    left->addWidget(ltype_image(5, "Perimeter_Ltype"), r++, 1, 1, 3);
    Plot_Minor = Named<TCheckBox>(this, "Plot_Minor", "Plot Minor Intervals");
    left->addWidget(Plot_Minor, r++, 0, 1, 5);
    Clip_Labels = Named<TCheckBox>(this, "Clip_Labels", "Omit Labels Beyond\nEndpoints");
    left->addWidget(Clip_Labels, r++, 0, 1, 5);
    // r now stands one past the last used row, and the stretch there takes the spare height so
    // that the rows above stay together.
    left->setRowStretch(r, 1);
    Cartoon = Named<TImage>(this, "Cartoon");
    Cartoon->setFixedSize(409, 401);
    row->addWidget(Cartoon);

    // clicked is emitted for user action and not for setChecked, so Process can fill the boxes
    // without a redraw for each one.
    for (auto* group : {&Titles, &Labels, &Axes})
        for (TCheckBox* b : *group) connect(b, &QAbstractButton::clicked, this, [this] { draw_cartoon(); });
    for (TCheckBox* b : {Horizontals, Verticals, Perimeter, Plot_Minor})
        connect(b, &QAbstractButton::clicked, this, [this] { draw_cartoon(); });
    // The tick boxes go through Update_Frame because Tick_Style has to be derived from them before
    // the cartoon is drawn.
    for (TCheckBox* b : {Inside, Outside, Clip_Labels})
        connect(b, &QAbstractButton::clicked, this, [this] { Update_Frame(); });
    for (TvnColorButton* c : {Title_Color, Label_Color}) c->OnChange = [this](TvnColorButton*) { draw_cartoon(); };
}

// A missing switch counts as false and a missing size as 0. Drawing waits for the Update_Frame at
// the end, when the colours and line types that the cartoon needs are in place.
void TMap_Border_Cartoon_Frame::Process()
{
    for (int i = 0; i < 4; ++i)
        Titles[i]->setChecked(Read_Opt_Bool(Peri, std::string("BORDER_PLOT_") + Side_Names[i] + "_TITLE", false));
    Title_Size->SetAsFloat(Read_Opt_Float(Peri, "BORDER_TITLE_SIZE", 0));
    MM->Color(Peri, "BORDER_TITLE_COLOR", Title_Color);
    for (int i = 0; i < 4; ++i)
        Labels[i]->setChecked(Read_Opt_Bool(Peri, std::string("BORDER_PLOT_") + Side_Names[i] + "_LABELS", false));
    Label_Size->SetAsFloat(Read_Opt_Float(Peri, "BORDER_TICK_LABEL_SIZE", 0));
    MM->Color(Peri, "BORDER_LABEL_COLOR", Label_Color);
    for (int i = 0; i < 4; ++i)
        Axes[i]->setChecked(Read_Opt_Bool(Peri, std::string("BORDER_PLOT_") + Axis_Names[i] + "_AXIS", false));
    Ltypes[0] = Read_Opt_LType(Peri, Ltype_Keys[0]);
    Tick_Style = Read_Opt_Int(Peri, "BORDER_TICK_STYLE", 0);
    Tick_Size->SetAsFloat(Read_Opt_Float(Peri, "BORDER_TICK_SIZE", 0));
    Horizontals->setChecked(Read_Opt_Bool(Peri, "BORDER_HORIZONTAL_DIVIDERS", false));
    Verticals->setChecked(Read_Opt_Bool(Peri, "BORDER_VERTICAL_DIVIDERS", false));
    for (int i = 1; i <= 4; ++i) Ltypes[i] = Read_Opt_LType(Peri, Ltype_Keys[i]);
    Perimeter->setChecked(Read_Opt_Bool(Peri, "BORDER_PLOT_PERIMETER", false));
    Ltypes[5] = Read_Opt_LType(Peri, Ltype_Keys[5]);
    Plot_Minor->setChecked(Read_Opt_Bool(Peri, "BORDER_PLOT_MINOR", false));
    Clip_Labels->setChecked(Read_Opt_Bool(Peri, "CLIP_LABELS", false));
    // Style 3 ticks both boxes. Update_Frame then derives the style again from the boxes, so a
    // stored value outside 0 to 3, say 5, ticks neither and becomes 0.
    Inside->setChecked(Tick_Style == 1 || Tick_Style == 3);
    Outside->setChecked(Tick_Style == 2 || Tick_Style == 3);
    Update_Frame();
}

// Writes the keys that Process reads, apart from the two colours, which go through MM and have no
// line here. The tick style is taken from the field and not from the boxes, so Update_Frame must
// have run after the last change to them.
void TMap_Border_Cartoon_Frame::Save()
{
    TBase_Frame::Save();
    for (int i = 0; i < 4; ++i)
        Write_Opt_Bool(Kvcl_List, Peri, std::string("BORDER_PLOT_") + Side_Names[i] + "_TITLE", Titles[i]->isChecked());
    Write_Opt_Double(Kvcl_List, Peri, "BORDER_TITLE_SIZE", Edit_Value(Title_Size));
    for (int i = 0; i < 4; ++i)
        Write_Opt_Bool(Kvcl_List, Peri, std::string("BORDER_PLOT_") + Side_Names[i] + "_LABELS", Labels[i]->isChecked());
    Write_Opt_Double(Kvcl_List, Peri, "BORDER_TICK_LABEL_SIZE", Edit_Value(Label_Size));
    for (int i = 0; i < 4; ++i)
        Write_Opt_Bool(Kvcl_List, Peri, std::string("BORDER_PLOT_") + Axis_Names[i] + "_AXIS", Axes[i]->isChecked());
    Write_Opt_String(Kvcl_List, Peri, Ltype_Keys[0], Ltypes[0].AsString());
    Write_Opt_Int(Kvcl_List, Peri, "BORDER_TICK_STYLE", Tick_Style);
    Write_Opt_Double(Kvcl_List, Peri, "BORDER_TICK_SIZE", Edit_Value(Tick_Size));
    Write_Opt_Bool(Kvcl_List, Peri, "BORDER_HORIZONTAL_DIVIDERS", Horizontals->isChecked());
    Write_Opt_Bool(Kvcl_List, Peri, "BORDER_VERTICAL_DIVIDERS", Verticals->isChecked());
    for (int i = 1; i <= 4; ++i) Write_Opt_String(Kvcl_List, Peri, Ltype_Keys[i], Ltypes[i].AsString());
    Write_Opt_Bool(Kvcl_List, Peri, "BORDER_PLOT_PERIMETER", Perimeter->isChecked());
    Write_Opt_String(Kvcl_List, Peri, Ltype_Keys[5], Ltypes[5].AsString());
    Write_Opt_Bool(Kvcl_List, Peri, "BORDER_PLOT_MINOR", Plot_Minor->isChecked());
    Write_Opt_Bool(Kvcl_List, Peri, "CLIP_LABELS", Clip_Labels->isChecked());
}

void TMap_Border_Cartoon_Frame::Update_Frame()
{
    const bool in = Inside->isChecked(), out = Outside->isChecked();
    // Inside counts 1 and outside 2, so both together give 3.
    Tick_Style = in && out ? 3 : in ? 1 : out ? 2 : 0;
    draw_cartoon();
}

// Index must lie in 0 to 5, as the array is accessed without a check; the handlers set up in the
// constructor pass just these values.
void TMap_Border_Cartoon_Frame::Ltype_Click(int Index)
{
    const auto& edit = Item_Dialogs().Edit_Line_Type;
    // The dialog entry can be unset. The click is then reported, and line type and cartoon stay as
    // they were.
    if (!edit) {
        Report_Dialog_Not_Built("Edit_Line_Type");
        return;
    }
    if (edit(Ltypes[static_cast<std::size_t>(Index)])) draw_cartoon();
}

// Repaints the cartoon and the six line pictures from the current controls, Ltypes and Tick_Style.
// Later items cover earlier ones, so the grid lines come first, then the axes with their titles,
// then the perimeter.
void TMap_Border_Cartoon_Frame::draw_cartoon()
{
    QImage& img = Cartoon->Picture();
    QPainter p(&img);
    QFont f = p.font();
    f.setPointSize(8);
    p.setFont(f);
    Tools.Canvas = &p;
    // The window is 406 units each way and the map covers 100 to 400 by 200 to 500, which leaves
    // 53 units on each side for labels, titles and the perimeter.
    Tools.Initialize(img.width(), img.height(), 47, 453, 147, 553);
    Tools.Clear(0xFFFFFF, 0xFFFFFF);
    for (int i = 0; i < 6; ++i) {
        Draw_Line_Type_Image(Ltype_Images[i]->Picture(), Ltypes[i]);
        Ltype_Images[i]->update();
    }
    // Minor lines are drawn first so that major ones cover them where both fall together. With
    // steps of 10 from 210 and of 60 from 260, the horizontals meet at 260, 320, 380 and 440.
    if (Plot_Minor->isChecked()) {
        Tools.Horizontals(Horizontals->isChecked(), Ltypes[2], 100, 400, 210, 490, 10);
        Tools.Verticals(Verticals->isChecked(), Ltypes[4], 110, 390, 200, 500, 10);
    }
    // Both ranges stop one step short of the border, since the axes themselves are drawn at 200
    // and 500 and at 100 and 400.
    Tools.Horizontals(Horizontals->isChecked(), Ltypes[1], 100, 400, 260, 440, 60);
    Tools.Verticals(Verticals->isChecked(), Ltypes[3], 160, 340, 200, 500, 60);
    const TColor label = Label_Color->Color(), title = Title_Color->Color();
    // Outward ticks (styles 2 and 3) need room outside the map, so the titles move from 20 to 25
    // units away; the perimeter below moves by the same 5.
    const double d = Tick_Style <= 1 ? 20 : 25;
    // mx and my give the middle of the side. Half the text width is taken along the side to centre
    // the title: a southern title 80 wide starts at x = 250 - 40 = 210. West and east titles are
    // turned, so for them the shift is in y.
    const auto title_text = [&](int side, const char* text, double mx, double my) {
        const TColor c = Titles[side]->isChecked() ? title : 0xC0C0C0;
        const double w = Tools.Text_Width(text), h = Tools.Text_Height(text);
        switch (side) {
        case 0: Tools.Text(c, mx - d - h, my - 0.5 * w, -90, text); break;
        case 1: Tools.Text(c, mx + d + h, my + 0.5 * w, 90, text); break;
        case 2: Tools.Text(c, mx - 0.5 * w, my - d + 0.25 * h, 0, text); break;
        default: Tools.Text(c, mx - 0.5 * w, my + d + 0.75 * h, 0, text); break;
        }
    };
    // The place of the axis comes before its range: x 100 with y 200 to 500 here, whose middle 350
    // goes to title_text. South and north give y first and then the x range, with the middle at
    // 250.
    Tools.West_Axis(Axes[0]->isChecked(), Ltypes[0], 5, 8, 100, 200, 500, 6, 60, Tick_Style, Labels[0]->isChecked(), label);
    title_text(0, "Western Axis Title", 100, 350);
    Tools.East_Axis(Axes[1]->isChecked(), Ltypes[0], 5, 8, 400, 200, 500, 6, 60, Tick_Style, Labels[1]->isChecked(), label);
    title_text(1, "Eastern Axis Title", 400, 350);
    Tools.South_Axis(Axes[2]->isChecked(), Ltypes[0], 5, 8, 200, 100, 400, 6, 60, Tick_Style, Labels[2]->isChecked(), label);
    title_text(2, "Southern Axis Title", 250, 200);
    Tools.North_Axis(Axes[3]->isChecked(), Ltypes[0], 5, 8, 500, 100, 400, 6, 60, Tick_Style, Labels[3]->isChecked(), label);
    title_text(3, "Northern Axis Title", 250, 500);
    const LType& perimeter = Perimeter->isChecked() ? Ltypes[5] : Tools.disabled_ltype;
    // Without outward ticks the frame lies 40 units beyond the map at left and right and 35 at top
    // and bottom; with them it grows by 5 on each side.
    if (Tick_Style <= 1) Tools.Rectangle(perimeter, 60, 165, 440, 535);
    else Tools.Rectangle(perimeter, 55, 160, 445, 540);
    // Tools is a member and outlives the local painter, so the borrowed pointer has to be dropped
    // before p is destroyed.
    Tools.Canvas = nullptr;
    p.end();
    Cartoon->update();
}

// ---------------------------------------------------------------- margins

TMargins_Frame::TMargins_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    auto* l = new QVBoxLayout(this);
    Uniform = Named<TRadioButton>(this, "Uniform", "Uniform");
    Variable = Named<TRadioButton>(this, "Variable", "Variable - Margins defined within data columns.");
    l->addWidget(Uniform);
    l->addWidget(Variable);
    Pixels_Group = Named_Group(this, "Pixels_Group", "Margins (Pixels)");
    Columns_Group = Named_Group(this, "Columns_Group", "Data Columns");
    // The order left, right, top, base also holds for Margins, Columns and the keys in Process.
    // The names form object names such as Left_Margin and Left_Column.
    const char* names[4] = {"Left", "Right", "Top", "Base"};
    auto* pg = new QGridLayout;
    auto* cg = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        pg->addWidget(new QLabel(names[i], Pixels_Group), i, 0);
        Margins[i] = Named_Spin(Pixels_Group, (std::string(names[i]) + "_Margin").c_str(), 0, 9999);
        pg->addWidget(Margins[i], i, 1);
        cg->addWidget(new QLabel(names[i], Columns_Group), i, 0);
        Columns[i] = Named<TComboBox>(Columns_Group, (std::string(names[i]) + "_Column").c_str());
        cg->addWidget(Columns[i], i, 1);
    }
    // The cast is unchecked and relies on Named_Group giving its box a QVBoxLayout.
    static_cast<QVBoxLayout*>(Pixels_Group->layout())->addLayout(pg);
    static_cast<QVBoxLayout*>(Columns_Group->layout())->addLayout(cg);
    l->addWidget(Pixels_Group);
    l->addWidget(Columns_Group);
    l->addStretch(1);
    l->addWidget(Frame_Name_Panel);
    for (TRadioButton* b : {Uniform, Variable}) connect(b, &QAbstractButton::clicked, this, [this] { Toggle(); });
}

void TMargins_Frame::Process()
{
    Add_Help_Image_Panel("MARGINS_01", this, false);
    MM->BChoice(Vertical, "UNIFORM_MARGINS", Uniform, Variable);
    const char* keys[4] = {"LEFT_MARGIN", "RIGHT_MARGIN", "TOP_MARGIN", "BASE_MARGIN"};
    for (int i = 0; i < 4; ++i) MM->IntSpin(Vertical, keys[i], Margins[i], 0, 9999, 1);
    // The column keys extend the pixel keys, for instance LEFT_MARGIN_COLUMN, so renaming one of
    // the pixel keys renames its column key too.
    for (int i = 0; i < 4; ++i) MM->Column(Vertical, std::string(keys[i]) + "_COLUMN", Columns[i], SuperGrid);
    if (Command == 824) {
        Uniform->hide();
        Variable->hide();
        Columns_Group->hide();
    }
    Toggle();
}

void TMargins_Frame::UpdateDataCols()
{
    for (TComboBox* c : Columns) LoadColumnData(c);
}

void TMargins_Frame::Toggle()
{
    // Uniform is hidden for this command but may hold a stored false, and flipping by it would
    // then act on the pixel group, the one group still in use.
    if (Command == 824) return;
    MM->Flip(Pixels_Group, Uniform->isChecked());
    MM->Flip(Columns_Group, Variable->isChecked());
}

// Takes over margins supplied by a caller and writes the script lines at once, without waiting for
// Save; MARGINS is switched on along with them. The arguments are written as given, so the caller
// should keep them within the spin range of 0 to 9999.
void TMargins_Frame::Set_Uniform_Margins(int Left, int Right, int Top, int Base)
{
    Uniform->setChecked(true);
    const int values[4] = {Left, Right, Top, Base};
    for (int i = 0; i < 4; ++i) Margins[i]->SetValue(values[i]);
    Write_Opt_Bool(Kvcl_List, Vertical, "MARGINS", true);
    Write_Opt_Bool(Kvcl_List, Vertical, "UNIFORM_MARGINS", true);
    const char* keys[4] = {"LEFT_MARGIN", "RIGHT_MARGIN", "TOP_MARGIN", "BASE_MARGIN"};
    for (int i = 0; i < 4; ++i) Write_Opt_Int(Kvcl_List, Vertical, keys[i], values[i]);
    // setChecked emits no clicked, so the groups have to be switched here.
    Toggle();
}
