/*
 * Builds the page on which a 2D diagram's titles, legends, scale bar, images and perimeter are
 * switched on, placed and styled, with a preview whose boxes can be dragged. The constructor
 * creates the controls and wires them by element; Process then decides which elements the command
 * offers, creates their preview boxes, binds controls to option keys and places the boxes from the
 * spinners. A changed control repaints its element's box through Paint_Element, or redraws the
 * perimeter frame. The Elements array carries the state shared by tabs, boxes and saving, while
 * Initializing holds back repaints until Process has bound everything.
 */
#include "compilers/common/ui/Peri2D_Frame.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Frame_Controls.h"
#include "Frames/ui/Page_Master.h"
#include "commands/Command_Features.h"
#include "commands/Legacy_Script_Update.h"
#include "compilers/common/Diagram_Extras.h"
#include "compilers/common/Map_Sketches.h"
#include "compilers/common/ui/Smart_Paint_Box.h"
#include "core/Geometry.h"
#include "core/Text_Files.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/Color_Button.h"
#include "Zembra3D/Color_Scheme.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

// Rounds through Round_Half_Even before the cast, because a bare cast would cut 24.7 down to 24.
int Round_Int(double V) { return static_cast<int>(Round_Half_Even(V)); }

// Captions and their pattern lists alternate, split by bars, and the patterns within one list are
// split by semicolons. The logo and the image file fields share this filter.
const char* const Raster_Filter =
    "All Raster Images|*.bmp;*.jpg;*.jpeg;*.tif;*.tiff;*.png|Bitmap (*.bmp)|*.bmp|JPEG Interchange Format "
    "(*.jpeg,*.jpg)|*.jpeg;*.jpg|Portable Network Graphic (*.png)|*.png|Targa (*.tga)|*.tga|Tagged Image File Format "
    "(*.tiff,*.tif)|*.tiff;*.tif|All Files (*.*)|*.*";

// A widget that paints through its owner.
class TPaint_Widget : public QWidget {
public:
    explicit TPaint_Widget(QWidget* Parent) : QWidget(Parent) {}
    std::function<void(QPainter&)> On_Paint;

protected:
    // The painter lives only for this event, so On_Paint must finish its drawing before it returns
    // and must not keep the reference. Without a handler the widget paints nothing of its own.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (On_Paint) On_Paint(p);
    }
};

TElFloatSpinEdit* Float_Spin(QWidget* Parent, const std::string& Name)
{
    auto* s = new TElFloatSpinEdit(Parent);
    s->setObjectName(QString::fromStdString(Name));
    s->Decimals = 1;
    return s;
}

QLabel* Note(QWidget* Parent, const char* Text)
{
    auto* l = new QLabel(Text, Parent);
    l->setWordWrap(true);
    return l;
}

// The sample pictures of the preview: any pictures of these sizes serve.
QImage Sample_Map()
{
    // The radii run 20, 34, 48, 62, 76 and 90, giving six nested ellipses. The height uses
    // whole-number division, so r = 34 gives 25, and the widest ellipse still lies inside the
    // 200-pixel picture.
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(QColor(235, 245, 235));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 120, 90), 1));
    for (int r = 20; r <= 90; r += 14) p.drawEllipse(QPoint(100, 100), r, r * 3 / 4);
    return img;
}

QImage Sample_Color_Legend()
{
    QImage img(62, 634, QImage::Format_RGB32);
    img.fill(Qt::white);
    Draw_Color_Ramp(img, 0, Color_From_RGB(0xFF00FF), 0xFFFFFF, Color_From_RGB(0xFF0000), 1);
    return img;
}

QImage Sample_Symbol_Legend()
{
    QImage img(405, 277, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    // Six rows 42 pixels apart put the last circle's centre at y = 240, inside the height of 277.
    // The hues run from 0 to 275 and so stay below the 360 that fromHsv accepts as its upper
    // limit.
    for (int i = 0; i < 6; ++i) {
        const int y = 20 + i * 42;
        p.setBrush(QColor::fromHsv(i * 55, 200, 220));
        p.drawEllipse(QPoint(30, y + 10), 10, 10);
        p.drawLine(60, y + 10, 360, y + 10);
    }
    return img;
}

}  // namespace

// Only creates and wires widgets; Process reads the options later, once the command is known. The
// Box pointers have no widget behind them until then, which is why the change handlers test them.
// Wiring must stay at the end, since Route connects only controls that already exist.
TPeri2D_Frame::TPeri2D_Frame(QWidget* AOwner) : TBase_Frame(AOwner)
{
    Map_Cartoon = Sample_Map();
    ColorKey_Image = Sample_Color_Legend();
    SymKey_Image = Sample_Symbol_Legend();

    struct Row {
        const char* Key;
        const char* Position;
        const char* Box;
        bool By_Height;
    };
    // Row i fills Elements[i], and the rest of the code indexes that array with TElement values,
    // so the rows must keep the order of that enumeration. Key names the on/off option and the
    // control names, Position prefixes the X, Y, W and H keys, and Box is the preview caption. The
    // perimeter has neither position nor caption because its extent is worked out in
    // Draw_Perimeter.
    const Row rows[Element_Count] = {
        {"AQUAKEY", "AQUAKEY", "Aquifer Legend", true},
        {"BLOCK", "BLOCK", "Title Block", true},
        {"COLORKEY", "COLORKEY", "Color Legend", true},
        {"CONSTKEY", "CONSTKEY", "Well Const. Legend", true},
        {"IMAGE", "IMAGE", "Image", false},
        {"LITHKEY", "LITHKEY", "Lithology Legend", true},
        {"NORTH", "NORTH", "North Arrow", false},
        {"PERIMETER", "", "", false},
        {"SCALEBAR", "SCALEBAR", "Scale Bar", false},
        {"HYDROKEY", "HydroKey", "ZerezIviriigraphy Legend", true},
        {"STRATKEY", "STRATKEY", "Stratigraphy Legend", true},
        {"SYMKEY", "SYMKEY", "Symbol Legend", false},
        {"TITLE", "TITLE", "Title", false},
    };
    for (int i = 0; i < Element_Count; ++i)
        Elements[i] = TPeri_Element{rows[i].Key, rows[i].Position, rows[i].Box, rows[i].By_Height};

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Options_Button = Named<QPushButton>(this, "Options_Button", "Options");
    top->addWidget(Options_Button);
    top->addStretch(1);
    outer->addLayout(top);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName("Splitter");
    outer->addWidget(splitter, 1);
    outer->addWidget(Frame_Name_Panel);

    PC1 = Named<TElPageControl>(splitter, "PC1");
    PC1->setMinimumWidth(250);
    // Each sheet joins PC1 as it is made, so the order of these calls is the order of the tabs,
    // which differs from the order of the Elements array.
    const auto sheet = [this](const char* Name, const char* Caption) {
        auto* s = new TElTabSheet(PC1, Caption);
        s->setObjectName(Name);
        return s;
    };
    // Tabs in the order they stand.
    Elements[eTitle].Sheet = sheet("Title_Sheet", "Title");
    Elements[eBlock].Sheet = sheet("Block_Sheet", "Title Block");
    Elements[eNorth].Sheet = sheet("North_Sheet", "North Arrow");
    Elements[eScaleBar].Sheet = sheet("ScaleBar_Sheet", "Scalebar");
    Elements[eImage].Sheet = sheet("Image_Sheet", "Image");
    Elements[ePerimeter].Sheet = sheet("Perimeter_Sheet", "Perimeter");
    // Stands ahead of the legend tabs as their heading and belongs to no element. Process disables
    // it, so it cannot be chosen, and hides it when no legend is offered.
    Legends_Sheet = sheet("Legends_Sheet", "Legends");
    Elements[eAquaKey].Sheet = sheet("AquaKey_Sheet", "Aquifers");
    Elements[eConstKey].Sheet = sheet("ConstKey_Sheet", "Construction");
    Elements[eColorKey].Sheet = sheet("ColorKey_Sheet", "Model Colors");
    Elements[eLithKey].Sheet = sheet("LithKey_Sheet", "Lithology");
    Elements[eHydroKey].Sheet = sheet("HydroKey_Sheet", "ZerezIviri");
    Elements[eStratKey].Sheet = sheet("StratKey_Sheet", "Stratigraphy");
    Elements[eSymKey].Sheet = sheet("SymKey_Sheet", "Symbols");
    new QVBoxLayout(Legends_Sheet);

    // Title
    {
        QWidget* page = Elements[eTitle].Sheet;
        auto* l = new QGridLayout(page);
        // The page needs its layout before this call, because Build_Position puts its row into
        // whatever layout the page has. In a grid that row takes row 0, so the page's own controls
        // start at row 1.
        Build_Position(eTitle, page);
        l->addWidget(new QLabel("Primary Title", page), 1, 0);
        Title_Primary = Named<TEdit>(page, "Title_Primary");
        l->addWidget(Title_Primary, 1, 1);
        l->addWidget(new QLabel("Secondary Title", page), 2, 0);
        Title_Secondary = Named<TEdit>(page, "Title_Secondary");
        l->addWidget(Title_Secondary, 2, 1);
        Title_Border = Named<TCheckBox>(page, "Title_Border", "Border");
        l->addWidget(Title_Border, 3, 0);
        l->setRowStretch(4, 1);
    }
    // Title block
    {
        QWidget* page = Elements[eBlock].Sheet;
        auto* l = new QVBoxLayout(page);
        Build_Position(eBlock, page);
        Block_Plot_Logo = Named_Group(page, "Block_Plot_Logo", "Logo (Raster Image)");
        Block_Plot_Logo->setCheckable(true);
        Block_Logo_File = Named_File_Edit(Block_Plot_Logo, "Block_Logo_File");
        // Adding to the group's own layout relies on Named_Group having given the group one; the
        // same holds for the other groups on these pages.
        Block_Plot_Logo->layout()->addWidget(Block_Logo_File);
        l->addWidget(Block_Plot_Logo);
        auto* company = Named_Group(page, "Block_Company", "Company");
        for (int i = 0; i < 6; ++i) {
            Block_Company[i] = Named<TEdit>(company, ("Block_Company_" + std::to_string(i + 1)).c_str());
            company->layout()->addWidget(Block_Company[i]);
        }
        l->addWidget(company);
        auto* project = new QHBoxLayout;
        project->addWidget(new QLabel("Project", page));
        Block_Project = Named<TEdit>(page, "Block_Project");
        project->addWidget(Block_Project);
        l->addLayout(project);
        Block_Plot_Comments = Named_Group(page, "Block_Plot_Comments", "Comments");
        Block_Plot_Comments->setCheckable(true);
        for (int i = 0; i < 8; ++i) {
            Block_Revision[i] = Named<TEdit>(Block_Plot_Comments, ("Block_Revision_" + std::to_string(i + 1)).c_str());
            Block_Plot_Comments->layout()->addWidget(Block_Revision[i]);
        }
        l->addWidget(Block_Plot_Comments);
        auto* sizes = new QHBoxLayout;
        const auto spin = [&](TElSpinEdit*& s, const char* name, const char* caption) {
            sizes->addWidget(new QLabel(caption, page));
            s = Named_Spin(page, name, 0, 100);
            sizes->addWidget(s);
        };
        spin(Block_Logo_Width, "Block_Logo_Width", "Logo");
        spin(Block_Title_Height, "Block_Title_Height", "Title");
        spin(Block_Comment_Height, "Block_Comment_Height", "Comment");
        l->addLayout(sizes);
        l->addStretch(1);
    }
    // North arrow
    {
        QWidget* page = Elements[eNorth].Sheet;
        auto* l = new QVBoxLayout(page);
        Build_Position(eNorth, page);
        auto* g = new QGroupBox("Select Arrow Type", page);
        auto* grid = new QGridLayout(g);
        // Twenty buttons fill four rows of five. For i = 6 the name is "North_07", the caption is
        // what follows the six characters of "North_", so "07", and the cell is row 1, column 1.
        // Paint_Element builds the picture's file name from the same one-based number.
        for (int i = 0; i < 20; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "North_%02d", i + 1);
            North_Arrows[i] = Named<TRadioButton>(g, name, name + 6);
            grid->addWidget(North_Arrows[i], i / 5, i % 5);
        }
        l->addWidget(g);
        l->addStretch(1);
    }
    // Scale bar
    {
        QWidget* page = Elements[eScaleBar].Sheet;
        auto* l = new QVBoxLayout(page);
        Build_Position(eScaleBar, page);
        ScaleBar_Override = Named_Group(page, "ScaleBar_Override", "Override Automatic Width Computation");
        ScaleBar_Override->setCheckable(true);
        auto* g = new QGridLayout;
        g->addWidget(new QLabel("Width", ScaleBar_Override), 0, 0);
        ScaleBar_Manual_Width = Named_Float_Edit(ScaleBar_Override, "ScaleBar_Manual_Width", 1);
        g->addWidget(ScaleBar_Manual_Width, 0, 1);
        g->addWidget(new QLabel("Map Units", ScaleBar_Override), 0, 2);
        g->addWidget(new QLabel("Interval", ScaleBar_Override), 1, 0);
        ScaleBar_Interval = Named_Float_Edit(ScaleBar_Override, "ScaleBar_Interval", 1);
        g->addWidget(ScaleBar_Interval, 1, 1);
        g->addWidget(new QLabel("Map Units", ScaleBar_Override), 1, 2);
        // The cast is unchecked, so it holds only while Named_Group gives its groups a
        // QVBoxLayout.
        static_cast<QVBoxLayout*>(ScaleBar_Override->layout())->addLayout(g);
        l->addWidget(ScaleBar_Override);
        auto* u = new QHBoxLayout;
        u->addWidget(new QLabel("Units Label:", page));
        ScaleBar_Units = Named<TEdit>(page, "ScaleBar_Units");
        ScaleBar_Units->setText("Meters");
        u->addWidget(ScaleBar_Units);
        l->addLayout(u);
        l->addWidget(Note(page, "Note: The scalebar cannot be accurately depicted until the final diagram is generated.  "
                                "As a consequence, the preview diagram is only used to define the scalebar dimensions."));
        l->addStretch(1);
    }
    // Image
    {
        QWidget* page = Elements[eImage].Sheet;
        auto* l = new QVBoxLayout(page);
        Build_Position(eImage, page);
        l->addWidget(new QLabel("Image File", page));
        Image_File = Named_File_Edit(page, "Image_File");
        l->addWidget(Image_File);
        auto* g = Named_Group(page, "Image_Aspect", "Aspect (Height/Width) Ratio");
        Image_Preserve = Named<TRadioButton>(g, "Image_Preserve", "Preserve");
        Image_Stretch = Named<TRadioButton>(g, "Image_Stretch", "Stretch To Fill Rectilinear Region");
        g->layout()->addWidget(Image_Preserve);
        g->layout()->addWidget(Image_Stretch);
        l->addWidget(g);
        Image_Border = Named<TCheckBox>(page, "Image_Border", "Border");
        l->addWidget(Image_Border);
        l->addStretch(1);
    }
    // Perimeter
    {
        QWidget* page = Elements[ePerimeter].Sheet;
        auto* l = new QGridLayout(page);
        l->addWidget(new QLabel("Color", page), 0, 0);
        Perimeter_Color = new TvnColorButton(page);
        Perimeter_Color->setObjectName("Perimeter_Color");
        l->addWidget(Perimeter_Color, 0, 1);
        l->addWidget(new QLabel("Thickness", page), 1, 0);
        Perimeter_Thickness = Named_Spin(page, "Perimeter_Thickness", 1, 99);
        l->addWidget(Perimeter_Thickness, 1, 1);
        l->addWidget(new QLabel("West & East Margin", page), 2, 0);
        Perimeter_X_Margin = Named_Float_Edit(page, "Perimeter_X_Margin", 2);
        l->addWidget(Perimeter_X_Margin, 2, 1);
        l->addWidget(new QLabel("Top & Base Margin", page), 3, 0);
        Perimeter_Y_Margin = Named_Float_Edit(page, "Perimeter_Y_Margin", 2);
        l->addWidget(Perimeter_Y_Margin, 3, 1);
        l->setRowStretch(4, 1);
    }
    // The five pattern legends
    {
        // The position in this list is the index into Pattern_Legends. Bind_Element and
        // Paint_Element repeat the same numbering (aquifer 0, construction 1, lithology 2, hydro
        // 3, stratigraphy 4), so a change of order must be made in all three places.
        const TElement pattern_elements[5] = {eAquaKey, eConstKey, eLithKey, eHydroKey, eStratKey};
        for (int i = 0; i < 5; ++i) {
            const TElement e = pattern_elements[i];
            QWidget* page = Elements[e].Sheet;
            // The element's key starts every control name, so the aquifer page gets
            // "AQUAKEY_Title" and "AQUAKEY_Box_Width", and the five pages stay distinct although
            // one loop builds them.
            const std::string p = Elements[e].Key;
            auto* l = new QGridLayout(page);
            Build_Position(e, page);
            TPattern_Legend& g = Pattern_Legends[i];
            l->addWidget(new QLabel("Title", page), 1, 0);
            g.Title = Named<TEdit>(page, (p + "_Title").c_str());
            l->addWidget(g.Title, 1, 1);
            l->addWidget(new QLabel("Title Box Height", page), 2, 0);
            g.Title_Size = Float_Spin(page, p + "_Title_Size");
            l->addWidget(g.Title_Size, 2, 1);
            l->addWidget(new QLabel("Box Width", page), 3, 0);
            g.Box_Width = Float_Spin(page, p + "_Box_Width");
            l->addWidget(g.Box_Width, 3, 1);
            auto* sort = new QGroupBox("Sort by", page);
            auto* sl = new QHBoxLayout(sort);
            g.Sort_Name = Named<TRadioButton>(sort, (p + "_Sort_Name").c_str(), "Name");
            g.Sort_GValue = Named<TRadioButton>(sort, (p + "_Sort_GValue").c_str(), "G-Value");
            sl->addWidget(g.Sort_Name);
            sl->addWidget(g.Sort_GValue);
            l->addWidget(sort, 4, 0, 1, 2);
            g.Show_Pats = Named<TCheckBox>(page, (p + "_Show_Pats").c_str(), "Show Patterns");
            l->addWidget(g.Show_Pats, 5, 0, 1, 2);
            l->setRowStretch(6, 1);
        }
    }
    // Colour legend
    {
        QWidget* page = Elements[eColorKey].Sheet;
        auto* l = new QVBoxLayout(page);
        ColorKey_Page_Control = Named<TElPageControl>(page, "ColorKey_Page_Control");
        auto* position = new TElTabSheet(ColorKey_Page_Control, "Position");
        // Kept as a member, unlike its four sibling sheets, because Process shows or hides it
        // depending on whether the command has a legend scheme.
        ColorKey_Scheme_Sheet = new TElTabSheet(ColorKey_Page_Control, "Scheme");
        auto* labeling = new TElTabSheet(ColorKey_Page_Control, "Labeling");
        auto* colors = new TElTabSheet(ColorKey_Page_Control, "Colors");
        auto* dims = new TElTabSheet(ColorKey_Page_Control, "Dimensions");
        l->addWidget(ColorKey_Page_Control, 1);
        {
            auto* pl = new QVBoxLayout(position);
            Build_Position(eColorKey, position);
            ColorKey_Plot_Title = Named_Group(position, "ColorKey_Plot_Title", "Title");
            ColorKey_Plot_Title->setCheckable(true);
            ColorKey_Title = Named<TEdit>(ColorKey_Plot_Title, "ColorKey_Title");
            ColorKey_Bold = Named<TCheckBox>(ColorKey_Plot_Title, "ColorKey_Bold", "Bold");
            ColorKey_Underline = Named<TCheckBox>(ColorKey_Plot_Title, "ColorKey_Underline", "Underline");
            // The casts give the list one common element type; a braced list of mixed pointer
            // types would not compile in this loop.
            for (QWidget* w : {static_cast<QWidget*>(ColorKey_Title), static_cast<QWidget*>(ColorKey_Bold),
                               static_cast<QWidget*>(ColorKey_Underline)})
                ColorKey_Plot_Title->layout()->addWidget(w);
            pl->addWidget(ColorKey_Plot_Title);
            pl->addWidget(Note(position, "Note: The color legend cannot be accurately depicted until the final diagram "
                                         "is generated.  As a consequence, the preview diagram is only used to define "
                                         "the color legend dimensions."));
            pl->addStretch(1);
        }
        {
            auto* sl = new QVBoxLayout(ColorKey_Scheme_Sheet);
            ColorKey_Scheme_Button = Named<QPushButton>(ColorKey_Scheme_Sheet, "ColorKey_Scheme_Button", "Min/Max");
            sl->addWidget(ColorKey_Scheme_Button);
            sl->addStretch(1);
        }
        {
            auto* g = new QGridLayout(labeling);
            ColorKey_SciNot = Named<TCheckBox>(labeling, "ColorKey_SciNot", "Scientific Notation");
            g->addWidget(ColorKey_SciNot, 0, 0);
            ColorKey_Manual_Decimals = Named<TCheckBox>(labeling, "ColorKey_Manual_Decimals", "Decimals");
            g->addWidget(ColorKey_Manual_Decimals, 1, 0);
            ColorKey_Decimals = Named_Spin(labeling, "ColorKey_Decimals", 0, 9);
            g->addWidget(ColorKey_Decimals, 1, 1);
            ColorKey_Decimate = Named<TCheckBox>(labeling, "ColorKey_Decimate", "Decimate");
            const char* hint = "Decimation refers to only showing labels at specified intervals.  For example, a "
                               "decimation of 1 will plot every label.  A decimation of 2 will only show every other "
                               "label.  A decimation of 3 will plot every third label,, and so on ...";
            ColorKey_Decimate->setToolTip(hint);
            g->addWidget(ColorKey_Decimate, 2, 0);
            ColorKey_Decimation = Named_Spin(labeling, "ColorKey_Decimation", 1, 99);
            ColorKey_Decimation->setToolTip(hint);
            g->addWidget(ColorKey_Decimation, 2, 1);
            g->addWidget(new QLabel("Font", labeling), 3, 0);
            ColorKey_Font = Named<TComboBox>(labeling, "ColorKey_Font");
            // Offers the fonts installed on this machine. A stored font that is not among them is
            // added by Bind_Element.
            for (const QString& f : QFontDatabase::families()) ColorKey_Font->addItem(f);
            g->addWidget(ColorKey_Font, 3, 1);
            g->addWidget(new QLabel("Prefix", labeling), 4, 0);
            ColorKey_Prefix = Named<TEdit>(labeling, "ColorKey_Prefix");
            g->addWidget(ColorKey_Prefix, 4, 1);
            g->addWidget(new QLabel("Suffix", labeling), 5, 0);
            ColorKey_Suffix = Named<TEdit>(labeling, "ColorKey_Suffix");
            g->addWidget(ColorKey_Suffix, 5, 1);
            ColorKey_Descending = Named<TCheckBox>(labeling, "ColorKey_Descending", "Descending Order");
            g->addWidget(ColorKey_Descending, 6, 0);
            ColorKey_Manual_Labs = Named_Group(labeling, "ColorKey_Manual_Labs", "Manual Intervals");
            ColorKey_Manual_Labs->setCheckable(true);
            auto* mg = new QGridLayout;
            const char* names[4] = {"Minimum", "Maximum", "Color Interval", "Label Interval"};
            const char* objects[4] = {"ColorKey_Manual_Min", "ColorKey_Manual_Max", "ColorKey_Manual_Color_Interval",
                                      "ColorKey_Manual_Label_Interval"};
            // The index ties label, field and key together: 0 minimum, 1 maximum, 2 colour
            // interval, 3 label interval. Bind_Element binds by these indices and Flip switches
            // label and field in step.
            for (int i = 0; i < 4; ++i) {
                auto* lab = new TLabel(ColorKey_Manual_Labs);
                lab->setText(names[i]);
                lab->setObjectName(QString(objects[i]) + "_Label");
                ColorKey_Manual_Labels[i] = lab;
                ColorKey_Manual[i] = Named_Float_Edit(ColorKey_Manual_Labs, objects[i], 6);
                mg->addWidget(lab, i, 0);
                mg->addWidget(ColorKey_Manual[i], i, 1);
            }
            static_cast<QVBoxLayout*>(ColorKey_Manual_Labs->layout())->addLayout(mg);
            g->addWidget(ColorKey_Manual_Labs, 7, 0, 1, 2);
            g->setRowStretch(8, 1);
        }
        {
            auto* g = new QGridLayout(colors);
            ColorKey_Fill_Background = Named<TCheckBox>(colors, "ColorKey_Fill_Background", "Background");
            g->addWidget(ColorKey_Fill_Background, 0, 0);
            ColorKey_Background_Color = new TvnColorButton(colors);
            ColorKey_Background_Color->setObjectName("ColorKey_Background_Color");
            g->addWidget(ColorKey_Background_Color, 0, 1);
            // Pairs a check box with a small line-style swatch on one grid row. Both pointers are
            // passed by reference so that the members themselves receive the new controls.
            const auto ltype = [&](TCheckBox*& c, TImage*& i, const char* cn, const char* caption, const char* in,
                                   int row) {
                c = Named<TCheckBox>(colors, cn, caption);
                i = Named<TImage>(colors, in);
                i->setFixedSize(100, 20);
                g->addWidget(c, row, 0);
                g->addWidget(i, row, 1);
            };
            ltype(ColorKey_Border, ColorKey_Border_LType, "ColorKey_Border", "Border", "ColorKey_Border_LType", 1);
            ltype(ColorKey_Cells, ColorKey_Cell_LType, "ColorKey_Cells", "Cell Outlines", "ColorKey_Cell_LType", 2);
            ltype(ColorKey_Ticks, ColorKey_Tick_LType, "ColorKey_Ticks", "Tick Marks", "ColorKey_Tick_LType", 3);
            g->setRowStretch(4, 1);
        }
        {
            auto* g = new QGridLayout(dims);
            const char* hints[6] = {"Title Box Height", "Cell Width",    "Cell Spacing",
                                    "Left Margin",      "Center Margin", "Right Margin"};
            const char* objects[6] = {"ColorKey_Title_Height", "ColorKey_Cell_Width",    "ColorKey_Cell_Spacing",
                                      "ColorKey_Left_Margin",  "ColorKey_Center_Margin", "ColorKey_Right_Margin"};
            // The order must match the key list in Bind_Element, which binds by the same index.
            // Index 0, the title height, is also read directly by Paint_Element for the colour
            // legend.
            for (int i = 0; i < 6; ++i) {
                ColorKey_Dimensions[i] = Named_Float_Edit(dims, objects[i], 1);
                ColorKey_Dimensions[i]->setToolTip(hints[i]);
                g->addWidget(new QLabel(hints[i], dims), i, 0);
                g->addWidget(ColorKey_Dimensions[i], i, 1);
            }
            g->setRowStretch(6, 1);
        }
    }
    // Symbol legend
    {
        QWidget* page = Elements[eSymKey].Sheet;
        auto* l = new QGridLayout(page);
        Build_Position(eSymKey, page);
        l->addWidget(new QLabel("Title", page), 1, 0);
        SymKey_Title = Named<TEdit>(page, "SymKey_Title");
        l->addWidget(SymKey_Title, 1, 1);
        l->addWidget(new QLabel("Title Height", page), 2, 0);
        SymKey_Title_Size = Float_Spin(page, "SymKey_Title_Size");
        l->addWidget(SymKey_Title_Size, 2, 1);
        l->addWidget(Note(page, "Note: The symbol legend cannot be accurately depicted until the final diagram is "
                                "generated.  As a consequence, the preview diagram is only used to define the symbol "
                                "legend dimensions."),
                     3, 0, 1, 2);
        l->setRowStretch(4, 1);
    }

    // The layout preview.
    auto* right = new QGroupBox("Drag Items To Adjust Layout", splitter);
    right->setObjectName("Layout_Panel");
    auto* rl = new QVBoxLayout(right);
    auto* scroll = new QScrollArea(right);
    scroll->setObjectName("WorkScrollBox");
    rl->addWidget(scroll);
    Work_Area = Named<QWidget>(scroll, "Work_Area");
    // A fixed canvas inside the scroll area: it keeps its size when the window shrinks, so box
    // coordinates stay valid and only the visible part changes.
    Work_Area->setFixedSize(1200, 700);
    scroll->setWidget(Work_Area);
    // Made first among the children of Work_Area, so it lies beneath the perimeter and the element
    // boxes, which share its coordinates because Process puts it at 0, 0.
    auto* map = new TPaint_Widget(Work_Area);
    map->setObjectName("Map");
    map->On_Paint = [this](QPainter& p) { Map_OnPaint(p); };
    Map = map;
    Perimeter = Named<QFrame>(Work_Area, "Perimeter");
    // The frame can span the whole layout, so without this it would catch the presses meant for
    // the boxes and the map beneath it.
    Perimeter->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Never shown to the user. It is handed to each preview box in Process, and a click raised on
    // it redraws the perimeter, which depends on where the boxes lie.
    Refresh_Button = Named<QPushButton>(this, "Refresh_Button");
    Refresh_Button->hide();
    connect(Refresh_Button, &QPushButton::clicked, this, [this] { Draw_Perimeter(); });
    splitter->setStretchFactor(1, 3);

    Options_Popup = new QMenu(Options_Button);
    QMenu* load = Options_Popup->addMenu("Load Pre-Configured Layout ...");
    load->addAction("Default Layout", this, [this] { Load_Default_Layout(); });
    // The slot number is captured by value, since n is gone by the time a menu entry is chosen.
    for (int n = 1; n <= 5; ++n)
        load->addAction(QString("Layout #%1").arg(n), this, [this, n] { Load_Layout(n); });
    QMenu* save = Options_Popup->addMenu("Save Current Layout As ...");
    for (int n = 1; n <= 5; ++n)
        save->addAction(QString("Layout #%1 ").arg(n), this, [this, n] { Save_Layout(n); });
    Options_Button->setMenu(Options_Popup);

    // Change routing: every control of an element's page repaints its box; the perimeter's
    // controls redraw the perimeter.
    for (int e = 0; e < Element_Count; ++e) Route(Elements[e].Sheet, TElement(e));
    // Presses on the tab bar are handled apart from currentChanged, because a press on the check
    // mark of the tab already in front changes no page and would raise no signal.
    PC1->Tab_Bar()->On_Press = [this](int X, int Y) { PC1_OnMouseDown(X, Y); };
    connect(PC1, &QTabWidget::currentChanged, this, [this] { PC1_OnChange(); });
    // These connections come on top of the ones Route made: the same click repaints the legend box
    // and also enables or disables the dependent fields.
    for (QGroupBox* g : {static_cast<QGroupBox*>(ColorKey_Plot_Title), static_cast<QGroupBox*>(ColorKey_Manual_Labs)})
        connect(g, &QGroupBox::toggled, this, [this] { Flip(); });
    for (TCheckBox* c : {ColorKey_Manual_Decimals, ColorKey_Decimate})
        connect(c, &QAbstractButton::toggled, this, [this] { Flip(); });
    connect(ColorKey_Scheme_Button, &QPushButton::clicked, this, [this] { ColorKey_Scheme_OnClick(); });
}

TPeri2D_Frame::~TPeri2D_Frame() = default;

// Creates the X, Y, W and H spinners of an element and stores them in its Elements entry, where
// Bind_Element and the preview box later pick them up. The page must already have a grid or box
// layout; with neither, the row would exist but never be arranged.
void TPeri2D_Frame::Build_Position(TElement E, QWidget* Page)
{
    auto* row = new QWidget(Page);
    row->setObjectName(QString::fromStdString(Elements[E].Key + "_Position"));
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    // Holds the addresses of the four members, so that the loop can fill each with its new
    // spinner. The names give the control names, such as "TITLE_X".
    TElFloatSpinEdit** spins[4] = {&Elements[E].X, &Elements[E].Y, &Elements[E].W, &Elements[E].H};
    const char* names[4] = {"X", "Y", "W", "H"};
    for (int i = 0; i < 4; ++i) {
        l->addWidget(new QLabel(names[i], row));
        *spins[i] = Float_Spin(row, Elements[E].Key + "_" + names[i]);
        l->addWidget(*spins[i]);
    }
    // In a grid the row spans two columns at row 0. In a box layout it is simply appended, so it
    // comes first only when this method is called before other widgets are added.
    if (auto* grid = qobject_cast<QGridLayout*>(Page->layout())) grid->addWidget(row, 0, 0, 1, 2);
    else if (auto* box = qobject_cast<QBoxLayout*>(Page->layout())) box->addWidget(row);
}

// Connects the inputs found beneath one page, at any depth, to a single handler for that element.
// The search happens once, so a control added to the page later would not repaint the preview.
void TPeri2D_Frame::Route(QWidget* Control, TElement E)
{
    const auto changed = [this, E] {
        // Binding fills the controls and so raises the same signals as typing does. The handler
        // stays quiet until Process has finished, and a missing box is skipped, as for an element
        // the command does not offer.
        if (Initializing) return;
        if (E == ePerimeter) Draw_Perimeter();
        else if (Elements[E].Box) Elements[E].Box->update();
    };
    for (QLineEdit* e : Control->findChildren<QLineEdit*>()) connect(e, &QLineEdit::textChanged, this, changed);
    for (QAbstractButton* b : Control->findChildren<QAbstractButton*>()) connect(b, &QAbstractButton::toggled, this, changed);
    for (QGroupBox* g : Control->findChildren<QGroupBox*>()) connect(g, &QGroupBox::toggled, this, changed);
    // These two controls carry no meta-object: found by their C++ type.
    for (QWidget* w : Control->findChildren<QWidget*>()) {
        if (auto* c = dynamic_cast<TvnColorButton*>(w)) c->OnChange = [changed](TvnColorButton*) { changed(); };
        if (auto* f = dynamic_cast<TVNFileEdit*>(w)) f->OnChange = [changed](TVNFileEdit*) { changed(); };
    }
}

// Finds the element by asking which sheet contains the sender, so one handler can serve controls
// on different pages. A null sender, or one outside the element sheets, has no effect.
void TPeri2D_Frame::Change(QWidget* Sender)
{
    if (Initializing || !Sender) return;
    for (int e = 0; e < Element_Count; ++e)
        if (Elements[e].Sheet && Elements[e].Sheet->isAncestorOf(Sender)) {
            if (e == ePerimeter) Draw_Perimeter();
            else if (Elements[e].Box) Elements[e].Box->update();
        }
}

bool TPeri2D_Frame::Location_Map() const { return QString::fromStdString(Parameter_1).compare("PERI2D_LOCMAP", Qt::CaseInsensitive) == 0; }

// Asks for COLOR_SCHEME with -1 as the default, so a missing key can be told apart from scheme 0.
// A stored code of 0 or more counts as an own scheme, but only when the command supports one.
bool TPeri2D_Frame::ColorKey_Own_Scheme() const
{
    return Command_Has_ColorKey_Scheme(Command) && Read_Opt_Int(Parameter_1 + "_COLORKEY", "COLOR_SCHEME", -1) >= 0;
}

// Takes scheme and table from the legend's own section if it has one, otherwise from the shared
// MODPLOT section, so the button shows what the legend would use. Scheme 3 shows the table name; a
// code outside 0 to 3 leaves the caption as it was.
void TPeri2D_Frame::Read_ColorKey_Scheme()
{
    const std::string section = ColorKey_Own_Scheme() ? Parameter_1 + "_COLORKEY" : std::string("MODPLOT");
    ColorKey_Scheme = Read_Opt_Int(section, "COLOR_SCHEME", 0);
    ColorKey_Table = Read_Opt_String(section, "COLOR_TABLE", "");
    switch (ColorKey_Scheme) {
    case 0: ColorKey_Scheme_Button->setText("Min/Max"); break;
    case 1: ColorKey_Scheme_Button->setText("Min/Mid/Max"); break;
    case 2: ColorKey_Scheme_Button->setText("Boolean"); break;
    case 3: ColorKey_Scheme_Button->setText(QString::fromStdString(ColorKey_Table)); break;
    default: break;
    }
}

void TPeri2D_Frame::ColorKey_Scheme_OnClick()
{
    TPalette palette;
    // The shared scheme is read first and the legend's own options are laid over it, so a legend
    // without its own scheme starts the editor from the model's colours.
    Read_Modplot_Color_Scheme(palette);
    if (ColorKey_Own_Scheme()) Read_Color_Scheme_Options(palette, Parameter_1 + "_COLORKEY");
    if (!Item_Dialogs().Edit_Color_Scheme) {
        Message_Dlg("The colour-scheme window is not available yet.", mtError, TMsgDlgButtons{mbOK});
        return;
    }
    // A cancelled dialog leaves before anything is written, so the edited palette is dropped.
    if (!Item_Dialogs().Edit_Color_Scheme(palette)) return;
    // The target depends on what the command supports, not on whether an own scheme exists yet.
    // The first accepted edit therefore creates the legend's section, and ColorKey_Own_Scheme
    // answers true from then on. Other commands change the shared MODPLOT scheme.
    Write_Color_Scheme_Keys(nullptr, Command_Has_ColorKey_Scheme(Command) ? Parameter_1 + "_COLORKEY" : "MODPLOT",
                            palette);
    ColorKey_Scheme = palette.Color_Scheme;
    ColorKey_Table = palette.Table_Name;
    // Run after the keys are written, so that the section choice and the caption follow the stored
    // result.
    Read_ColorKey_Scheme();
}

// Brings the on/off flags and the tab check marks in line with the options. These flags are not
// bound through MM, so this must run again after each layout load. Elements that are not offered
// are skipped and their stored flags stay untouched.
void TPeri2D_Frame::Read_Flags()
{
    for (TPeri_Element& e : Elements) {
        if (!e.Include) continue;
        e.Plot = Read_Opt_Bool(Parameter_1, e.Key, false);
        Set_Tab_Check(e.Sheet, e.Plot);
    }
    PC1->setFixedWidth(570);
}

// Prepares the page for the current command in a fixed order: size the map, choose the elements,
// create the boxes, read the flags, bind the controls, place the boxes. Each step uses what the
// one before it left, and Initializing keeps half-bound values from being painted.
void TPeri2D_Frame::Process()
{
    Check_Peripherals_Version();
    Initializing = true;
    // Must come before the map is sized, since Map_Width and Map_Height are taken from the scaler
    // on the next line.
    Scaler.Initialize_Preview();
    Map->setGeometry(0, 0, Scaler.Map_Width, Scaler.Map_Height);
    const bool loc = Location_Map();
    const int c = Command;
    // A location map takes no legends, whatever the command allows, but it always gets the north
    // arrow and the scale bar. Title, title block, image and perimeter are offered in both cases.
    Elements[eAquaKey].Include = !loc && Command_Allows_Aquifer_Key(c);
    Elements[eBlock].Include = true;
    Elements[eColorKey].Include = !loc && Command_Allows_Color_Key(c);
    Elements[eConstKey].Include = !loc && Command_Allows_Constant_Key(c);
    Elements[eImage].Include = true;
    Elements[eLithKey].Include = !loc && Command_Allows_Lith_Key(c);
    Elements[eNorth].Include = loc || Command_Allows_North_Arrow(c);
    Elements[ePerimeter].Include = true;
    Elements[eScaleBar].Include = loc || Command_Allows_Scale_Bar(c);
    Elements[eHydroKey].Include = !loc && Command_Allows_Strat_Keys(c);
    Elements[eStratKey].Include = !loc && Command_Allows_Strat_Keys(c);
    Elements[eSymKey].Include = !loc && Command_Allows_Symbol_Key(c);
    Elements[eTitle].Include = true;
    for (TPeri_Element& e : Elements) e.Sheet->SetTabVisible(e.Include);
    const bool has_scheme = Command_Has_ColorKey_Scheme(c);
    Elements[eColorKey].Sheet->SetCaption(has_scheme ? "Color Legend" : "Model Colors");
    ColorKey_Scheme_Sheet->SetTabVisible(has_scheme);
    // Counts the offered legends to settle their heading: none hides the tab, exactly one reads
    // "Legend", and two or more read "Legends".
    int legends = 0;
    for (TElement e : {eAquaKey, eColorKey, eConstKey, eLithKey, eHydroKey, eStratKey, eSymKey})
        legends += Elements[e].Include ? 1 : 0;
    Legends_Sheet->SetTabVisible(legends > 0);
    Legends_Sheet->SetCaption(legends == 1 ? "Legend" : "Legends");
    Legends_Sheet->SetTabEnabled(false);

    // Boxes are created on the first run only, so processing the page again does not stack a
    // second set over the first. The perimeter gets none, because Draw_Perimeter shapes a plain
    // frame for it.
    if (!fBuilt_Boxes) {
        fBuilt_Boxes = true;
        for (int i = 0; i < Element_Count; ++i) {
            TPeri_Element& e = Elements[i];
            if (!e.Include || i == ePerimeter) continue;
            // Copied so that the paint callback keeps this element's value after the loop has
            // moved on.
            const TElement which = TElement(i);
            // The box receives the element's four spinners, so Build_Position must have created
            // them; the constructor sees to that. It draws its content by calling back into
            // Paint_Element.
            e.Box = new TSmartPaintBox(this, e.Box_Caption, Work_Area, PC1, e.Sheet, e.X, e.Y, e.W, e.H,
                                       [this, which](TSmartPaintBox* Box) { Paint_Element(which, Box); },
                                       e.Width_Based_On_Height, Refresh_Button, &Scaler);
            e.Box->setObjectName(QString::fromStdString(e.Key + "_Box"));
            e.Box->show();
        }
    }
    Read_Flags();
    for (int i = 0; i < Element_Count; ++i) {
        if (!Elements[i].Include) continue;
        Bind_Element(TElement(i));
        // Placed only after binding, because the spinners hold the stored position from that
        // moment on.
        if (Elements[i].Box) Elements[i].Box->Position_From_Spinners();
    }
    Style_Page_Control(PC1);
    Style_Page_Control(ColorKey_Page_Control);
    // Cleared before the last two calls. From here on, changes to the controls repaint the boxes,
    // and Paint_Element no longer turns back at its first line.
    Initializing = false;
    Flip();
    Draw_Perimeter();
}

// Ties the controls of one element to their keys in the section Parameter_1. What is bound here is
// refreshed by MM->Load when a layout is loaded; the plot flag, the legend font and the legend
// scheme are not bound and are handled by code of their own.
void TPeri2D_Frame::Bind_Element(TElement E)
{
    const std::string& P1 = Parameter_1;
    TPeri_Element& e = Elements[E];
    const std::string k = e.Key;
    // Position keys use the separate prefix, which can differ in letter case from the key: the
    // hydro legend has "HYDROKEY" for its texts but "HydroKey_X" for its position.
    if (E != ePerimeter) {
        MM->RealSpin(P1, e.Position_Prefix + "_X", e.X, -1000, 1000, 1);
        MM->RealSpin(P1, e.Position_Prefix + "_Y", e.Y, -1000, 1000, 1);
        MM->RealSpin(P1, e.Position_Prefix + "_W", e.W, -1000, 1000, 1);
        MM->RealSpin(P1, e.Position_Prefix + "_H", e.H, -1000, 1000, 1);
    }
    // Shared by the five pattern legends, which have the same settings under different prefixes.
    // The argument is the index into Pattern_Legends and must match the order used in the
    // constructor.
    const auto pattern = [&](int i) {
        TPattern_Legend& g = Pattern_Legends[static_cast<std::size_t>(i)];
        MM->Strng(P1, k + "_TITLE", g.Title);
        MM->RealSpin(P1, k + "_TITLE_SIZE", g.Title_Size, 1, 9999, 1);
        MM->RealSpin(P1, k + "_BOX_WIDTH", g.Box_Width, 1, 9999, 1);
        MM->BChoice(P1, k + "_NAME_SORT", g.Sort_Name, g.Sort_GValue);
        MM->Checkbox(P1, k + "_SHOW_PATS", g.Show_Pats);
    };
    switch (E) {
    case eAquaKey: pattern(0); break;
    case eConstKey: pattern(1); break;
    case eLithKey: pattern(2); break;
    case eHydroKey: pattern(3); break;
    case eStratKey: pattern(4); break;
    case eBlock:
        MM->Groupbox(P1, "BLOCK_PLOT_LOGO", Block_Plot_Logo);
        MM->InFile(P1, "BLOCK_LOGO_FILE", Block_Logo_File, Raster_Filter, "Logo Image File");
        for (int i = 0; i < 6; ++i) MM->Strng(P1, "BLOCK_COMPANY_" + std::to_string(i + 1), Block_Company[i]);
        MM->Strng(P1, "BLOCK_PROJECT", Block_Project);
        MM->Groupbox(P1, "BLOCK_PLOT_COMMENTS", Block_Plot_Comments);
        for (int i = 0; i < 8; ++i) MM->Strng(P1, "BLOCK_REVISION_" + std::to_string(i + 1), Block_Revision[i]);
        MM->IntSpin(P1, "BLOCK_LOGO_WIDTH", Block_Logo_Width, 0, 100, 1);
        MM->IntSpin(P1, "BLOCK_TITLE_HEIGHT", Block_Title_Height, 0, 100, 1);
        MM->IntSpin(P1, "BLOCK_COMMENT_HEIGHT", Block_Comment_Height, 0, 100, 1);
        // OnChange holds one handler, so this replaces whatever was set before, including the one
        // from Route. Change still reaches the right box, because it looks up the sheet that
        // contains the sender.
        Block_Logo_File->OnChange = [this](TVNFileEdit* Sender) { Change(Sender); };
        break;
    case eColorKey:
        MM->Groupbox(P1, "COLORKEY_PLOT_TITLE", ColorKey_Plot_Title);
        MM->Strng(P1, "COLORKEY_TITLE", ColorKey_Title);
        MM->Checkbox(P1, "COLORKEY_BOLD", ColorKey_Bold);
        MM->Checkbox(P1, "COLORKEY_UNDERLINE", ColorKey_Underline);
        MM->Checkbox(P1, "COLORKEY_FILL_BACKGROUND", ColorKey_Fill_Background);
        MM->Color(P1, "COLORKEY_BACKGROUND_COLOR", ColorKey_Background_Color);
        MM->Checkbox(P1, "COLORKEY_BORDER", ColorKey_Border);
        MM->LineStyle(P1, "COLORKEY_BORDER_LTYPE", ColorKey_Border_LType);
        MM->Checkbox(P1, "COLORKEY_CELLS", ColorKey_Cells);
        MM->LineStyle(P1, "COLORKEY_CELL_LTYPE", ColorKey_Cell_LType);
        MM->Checkbox(P1, "COLORKEY_TICKS", ColorKey_Ticks);
        MM->LineStyle(P1, "COLORKEY_TICK_LTYPE", ColorKey_Tick_LType);
        MM->Checkbox(P1, "COLORKEY_SCINOT", ColorKey_SciNot);
        MM->Checkbox(P1, "COLORKEY_MANUAL_DECIMALS", ColorKey_Manual_Decimals);
        MM->IntSpin(P1, "COLORKEY_DECIMALS", ColorKey_Decimals, 0, 9, 1);
        MM->Checkbox(P1, "COLORKEY_DECIMATE", ColorKey_Decimate);
        MM->IntSpin(P1, "COLORKEY_DECIMATION", ColorKey_Decimation, 1, 99, 1);
        {
            // A stored font that this machine lacks is added to the list and selected. Otherwise
            // the list would show some other font, and Save would write that one over the stored
            // name. An empty name that is not in the list leaves the selection alone.
            const std::string font = Read_Opt_String(P1, "COLORKEY_FONT", "");
            const int at = ColorKey_Font->IndexOf(font);
            if (at >= 0) ColorKey_Font->setCurrentIndex(at);
            else if (!font.empty()) {
                ColorKey_Font->AddItem(font);
                ColorKey_Font->setCurrentIndex(ColorKey_Font->Count() - 1);
            }
        }
        MM->Strng(P1, "COLORKEY_PREFIX", ColorKey_Prefix);
        MM->Strng(P1, "COLORKEY_SUFFIX", ColorKey_Suffix);
        Read_ColorKey_Scheme();
        MM->Checkbox(P1, "COLORKEY_DESCENDING", ColorKey_Descending);
        MM->Groupbox(P1, "COLORKEY_MANUAL_LABS", ColorKey_Manual_Labs);
        MM->Real(P1, "COLORKEY_MANUAL_LABS_MIN", ColorKey_Manual[0], 6);
        MM->Real(P1, "COLORKEY_MANUAL_LABS_MAX", ColorKey_Manual[1], 6);
        MM->Real(P1, "COLORKEY_MANUAL_COLOR_INTERVAL", ColorKey_Manual[2], 6);
        MM->Real(P1, "COLORKEY_MANUAL_LABEL_INTERVAL", ColorKey_Manual[3], 6);
        {
            const char* keys[6] = {"COLORKEY_TITLE_HEIGHT", "COLORKEY_CELL_WIDTH",    "COLORKEY_CELL_SPACING",
                                   "COLORKEY_LEFT_MARGIN",  "COLORKEY_CENTER_MARGIN", "COLORKEY_RIGHT_MARGIN"};
            for (int i = 0; i < 6; ++i) MM->Real(P1, keys[i], ColorKey_Dimensions[i], 1);
        }
        // Returns the inner tabs to the position page, so a sheet left in front earlier does not
        // reappear, even if it is now hidden.
        ColorKey_Page_Control->setCurrentIndex(0);
        break;
    case eImage:
        MM->InFile(P1, "IMAGE_FILE", Image_File, Raster_Filter, "Raster Image");
        MM->BChoice(P1, "IMAGE_PRESERVE_ASPECT", Image_Preserve, Image_Stretch);
        MM->Checkbox(P1, "IMAGE_BORDER", Image_Border);
        break;
    case eNorth:
        MM->Choice(P1, "NORTH_IMAGE", std::vector<TRadioButton*>(North_Arrows.begin(), North_Arrows.end()));
        break;
    case ePerimeter:
        MM->Color(P1, "PERIMETER_COLOR", Perimeter_Color);
        MM->IntSpin(P1, "PERIMETER_THICKNESS", Perimeter_Thickness, 1, 99, 1);
        MM->Real(P1, "PERIMETER_X_MARGIN", Perimeter_X_Margin, 2);
        MM->Real(P1, "PERIMETER_Y_Margin", Perimeter_Y_Margin, 2);
        break;
    case eScaleBar:
        MM->Groupbox(P1, "SCALEBAR_OVERRIDE", ScaleBar_Override);
        MM->Real(P1, "SCALEBAR_MANUAL_WIDTH", ScaleBar_Manual_Width, 1);
        MM->Real(P1, "SCALEBAR_INTERVAL", ScaleBar_Interval, 1);
        MM->Strng(P1, "SCALEBAR_UNITS", ScaleBar_Units);
        break;
    case eSymKey:
        MM->Strng(P1, "SYMKEY_TITLE", SymKey_Title);
        MM->RealSpin(P1, "SYMKEY_TITLE_SIZE", SymKey_Title_Size, 1, 9999, 1);
        break;
    case eTitle:
        MM->Strng(P1, "TITLE_PRIMARY", Title_Primary);
        MM->Strng(P1, "TITLE_SECONDARY", Title_Secondary);
        MM->Checkbox(P1, "TITLE_BORDER", Title_Border);
        break;
    default: break;
    }
}

// The base class saves first; what follows adds the values that are not bound through MM: the plot
// flags, the legend font and the legend's own colour scheme. Elements the command does not offer
// are left out, so their stored flags are not overwritten.
void TPeri2D_Frame::Save()
{
    TBase_Frame::Save();
    const std::string& P1 = Parameter_1;
    for (int i = 0; i < Element_Count; ++i) {
        const TPeri_Element& e = Elements[i];
        if (!e.Include) continue;
        Write_Opt_Bool(Kvcl_List, P1, e.Key, e.Plot);
        if (i != eColorKey) continue;
        Write_Opt_String(Kvcl_List, P1, "COLORKEY_FONT", ColorKey_Font->currentText().toStdString());
        if (ColorKey_Own_Scheme()) {
            const std::string section = P1 + "_COLORKEY";
            // Each key is read and written back unchanged. The values are already stored, and the
            // purpose is to pass them to Kvcl_List so that a script carries the legend's own
            // scheme too. A key that was never stored is written as an empty string.
            for (const char* k : {"COLOR_SCHEME", "MIN_COLOR", "MAX_COLOR", "MMM_MIN_COLOR", "MMM_MID_COLOR",
                                  "MMM_MAX_COLOR", "FALSE_COLOR", "TRUE_COLOR", "CYCLES", "COLOR_TABLE",
                                  "SHADED_RELIEF", "ILLUMINATION_ANGLE", "ILLUMINATION_INTENSITY"})
                Write_Opt_String(Kvcl_List, section, k, Read_Opt_String(section, k, ""));
        }
    }
}

// Offers the press to each offered element, as the check mark it hits decides whose Plot flag is
// toggled. PC1_OnChange then follows directly, because ticking the current tab raises no page
// change.
void TPeri2D_Frame::PC1_OnMouseDown(int X, int Y)
{
    for (TPeri_Element& e : Elements)
        if (e.Include) Toggle_Tab_Check_At(X, Y, e.Sheet, e.Plot);
    PC1_OnChange();
}

void TPeri2D_Frame::PC1_OnChange()
{
    // A box shows only while its element is ticked and its tab is visible. This comes before
    // Draw_Perimeter, which measures the boxes that are not hidden.
    for (TPeri_Element& e : Elements)
        if (e.Include && e.Box) e.Box->setVisible(e.Plot && e.Sheet->TabVisible());
    if (Elements[ePerimeter].Include) Draw_Perimeter();
    PC1->setFixedWidth(570);
}

// Enables the dependent fields of the colour legend according to their switches. Decimation of
// labels gives way to manual intervals: with manual labels on, its check box is disabled and the
// four interval fields are enabled.
void TPeri2D_Frame::Flip()
{
    if (!Elements[eColorKey].Include) return;
    MM->Flip(ColorKey_Title, ColorKey_Plot_Title->isChecked());
    MM->Flip(ColorKey_Decimals, ColorKey_Manual_Decimals->isChecked());
    const bool manual = ColorKey_Manual_Labs->isChecked();
    MM->Flip(ColorKey_Decimate, !manual);
    MM->Flip(ColorKey_Decimation, ColorKey_Decimate->isChecked());
    for (int i = 0; i < 4; ++i) {
        MM->Flip(ColorKey_Manual_Labels[i], manual);
        MM->Flip(ColorKey_Manual[i], manual);
    }
}

// Frames the map picture and the boxes on show. The margins are percentages of the whole map: with
// Map_Width 1000 and a margin of 2.5, mx is 25, so the frame starts 25 pixels further left and
// grows 50 wider. Call it after any change of box position, visibility or margin.
void TPeri2D_Frame::Draw_Perimeter()
{
    TPeri_Element& pe = Elements[ePerimeter];
    if (!pe.Include || !pe.Plot) {
        Perimeter->hide();
        return;
    }
    Perimeter->show();
    const int mx = Round_Int(Scaler.Map_Width * Perimeter_X_Margin->AsFloat() / 100);
    const int my = Round_Int(Scaler.Map_Height * Perimeter_Y_Margin->AsFloat() / 100);
    // Starting from the map picture keeps the frame meaningful when no element is shown; each box
    // can then only enlarge the rectangle.
    QRect bounds(Scaler.Image_X_Offset, Scaler.Image_Y_Offset, Scaler.Image_Size, Scaler.Image_Size);
    for (const TPeri_Element& e : Elements)
        if (e.Box && !e.Box->isHidden()) bounds = bounds.united(e.Box->geometry());
    Perimeter->setGeometry(bounds.left() - mx, bounds.top() - my, bounds.width() + 2 * mx, bounds.height() + 2 * my);
    const QColor c = Sym_QColor(Perimeter_Color->Color());
    // The selector matches the widget's class and object name, so the border applies to this frame
    // alone. Renaming the widget without changing the text here would lose it.
    Perimeter->setStyleSheet(QString("QFrame#Perimeter { border: %1px solid %2; background: transparent; }")
                                 .arg(Perimeter_Thickness->Value())
                                 .arg(c.name()));
    Perimeter->raise();
    // Lifting the frame would otherwise leave it painted across the boxes, so they are raised
    // above it again.
    for (const TPeri_Element& e : Elements)
        if (e.Box) e.Box->raise();
}

// Also run after a layout is loaded, as the spinners then hold new positions that the boxes have
// not yet taken over.
void TPeri2D_Frame::Change_Preview_Size()
{
    for (const TPeri_Element& e : Elements)
        if (e.Box) e.Box->Position_From_Spinners();
}

void TPeri2D_Frame::Map_OnPaint(QPainter& P)
{
    const int w = Map->width(), h = Map->height();
    P.fillRect(0, 0, w, h, Qt::white);
    P.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    // Cell_Spacing must be above zero, or neither grid loop would end. When the width is an exact
    // multiple, the last line falls at x = w, just outside the widget, so the next statement draws
    // the closing edge at w - 1. The bottom edge is handled alike.
    for (int x = 0; x <= w; x += Scaler.Cell_Spacing) P.drawLine(x, 0, x, h);
    P.drawLine(w - 1, 0, w - 1, h);
    for (int y = 0; y <= h; y += Scaler.Cell_Spacing) P.drawLine(0, y, w, y);
    P.drawLine(0, h - 1, w, h - 1);
    P.drawImage(QRect(Scaler.Image_X_Offset, Scaler.Image_Y_Offset, Scaler.Image_Size, Scaler.Image_Size), Map_Cartoon);
    QFont f = P.font();
    f.setPixelSize(24);
    P.setFont(f);
    const QFontMetrics fm(f);
    P.setPen(Qt::black);
    // drawText takes the baseline. Subtracting the font height and adding the ascent puts the
    // lower edge of the text on the vertical midpoint, so the word sits just above the centre
    // while being centred across.
    P.drawText(Scaler.X_Midpoint - fm.horizontalAdvance("Diagram") / 2, Scaler.Y_Midpoint - fm.height() + fm.ascent(),
               "Diagram");
}

// Called back by a box that needs its content, and draws it from the present state of the
// controls, so an edit shows before it is saved. While Initializing is set it draws nothing, since
// some controls may not be bound yet.
void TPeri2D_Frame::Paint_Element(TElement E, TSmartPaintBox* Box)
{
    if (Initializing) return;
    QPainter& p = Box->Canvas();
    const int W = Box->width(), H = Box->height();
    switch (E) {
    case eTitle: {
        const std::string primary = Title_Primary->text().toStdString();
        const std::string secondary = Title_Secondary->text().toStdString();
        if (primary.empty()) return;
        Box->Clear();
        // A lone primary title uses the full height; with a secondary title each takes half. For H
        // = 41 that gives 20 pixels each, at 0 to 20 and 20 to 40.
        const int line = secondary.empty() ? H : H / 2;
        QFont f = p.font();
        // A pixel size must be above zero, and a very flat box could otherwise yield 0.
        f.setPixelSize(std::max(1, line));
        p.setFont(f);
        p.setPen(Qt::black);
        Box->Add_Text(0, 0, W, line, true, true, primary);
        if (!secondary.empty()) {
            p.setFont(f);
            Box->Add_Text(0, line, W, 2 * line, true, true, secondary);
        }
        if (Title_Border->isChecked()) Box->Add_Border(Qt::black, Qt::SolidLine, 1);
        break;
    }
    case eBlock: Paint_Title_Block(Box); break;
    case eNorth: {
        // Falls back to the first arrow when no button is checked.
        int nn = 1;
        for (int i = 0; i < 20; ++i)
            if (North_Arrows[i]->isChecked()) nn = i + 1;
        char name[32];
        std::snprintf(name, sizeof name, "ClipArt/North_%02d.png", nn);
        // The folder and the name are joined as they stand, so the folder must end with a
        // separator. The last argument is the one the image element fills from its Stretch choice,
        // so the arrow fills its box whatever the proportions.
        Box->Add_Image_File((DNA ? DNA->Vantrel_Tables_Folder : std::string()) + name, true);
        break;
    }
    case eScaleBar: Paint_Scale_Bar(Box); break;
    case eImage: {
        const std::string file = Image_File->Filename();
        // With no file name, or a file that does not exist, the picture is skipped, but the border
        // below can still mark the box.
        if (!file.empty() && QFileInfo::exists(QString::fromStdString(file)))
            Box->Add_Image_File(file, Image_Stretch->isChecked());
        if (Image_Border->isChecked()) Box->Add_Border(Qt::black, Qt::SolidLine, 1);
        break;
    }
    case eAquaKey:
    case eConstKey:
    case eLithKey:
    case eHydroKey:
    case eStratKey: {
        // The same numbering as in the constructor and Bind_Element; it also indexes the track
        // kinds on the next line, so that list must follow the order as well.
        const int i = E == eAquaKey ? 0 : E == eConstKey ? 1 : E == eLithKey ? 2 : E == eHydroKey ? 3 : 4;
        const TLayerTrackType kinds[5] = {lttAquifer, lttWellConst, lttLith, lttZerezIviri, lttStrat};
        const TPattern_Legend& g = Pattern_Legends[static_cast<std::size_t>(i)];
        Box->Add_Pattern_Key(kinds[i], g.Title_Size->Value(), g.Box_Width->Value(), g.Sort_Name->isChecked(),
                             g.Title->text().toStdString(), g.Show_Pats->isChecked());
        break;
    }
    case eColorKey:
        Box->Add_Template(ColorKey_Title->text().toStdString(), ColorKey_Dimensions[0]->AsFloat() / 2, ColorKey_Image,
                          true);
        Box->Add_Border(Qt::black, Qt::SolidLine, 1);
        break;
    case eSymKey:
        Box->Add_Template(SymKey_Title->text().toStdString(), SymKey_Title_Size->Value(), SymKey_Image, false);
        Box->Add_Border(Qt::black, Qt::SolidLine, 1);
        break;
    default: break;
    }
}

// Divides the box into cells for logo, company, project and comments, then writes each text at the
// largest size that Fit_Text_Block_Height returns for its cell. The lines are drawn first and the
// logo and texts over them.
void TPeri2D_Frame::Paint_Title_Block(TSmartPaintBox* Box)
{
    if (Current_Logger) Current_Logger->Add(" - Plot Title Block");
    QPainter& p = Box->Canvas();
    const int W = Box->width(), H = Box->height();
    const bool logo = Block_Plot_Logo->isChecked(), comments = Block_Plot_Comments->isChecked();
    // An unticked logo or comment section is passed as zero, so the cell sizes are worked out
    // without it instead of leaving a reserved gap.
    const TTitle_Block_Cells c = Title_Block_Cells(W, H, logo ? Block_Logo_Width->Value() : 0,
                                                   Block_Title_Height->Value(),
                                                   comments ? Block_Comment_Height->Value() : 0);
    p.setPen(QPen(Qt::black, 1));
    Box->Clear();
    Box->Add_Rectangle(0, 0, W, H, false, Qt::white);
    Box->Add_Line(c.Logo_Width, c.Title_Top, c.Logo_Width, 0);
    Box->Add_Line(0, c.Title_Top, W, c.Title_Top);
    Box->Add_Line(0, c.Comment_Top, W, c.Comment_Top);
    const std::string logo_file = Block_Logo_File->Filename();
    // The picture is inset by one pixel on each side so that it does not cover the cell's border
    // lines.
    if (logo && !logo_file.empty() && QFileInfo::exists(QString::fromStdString(logo_file)))
        Box->Add_Image_File(logo_file, 1, 1, c.Logo_Width - 1, c.Title_Top - 1);
    const auto block = [&](int x_min, int y_min, int x_max, int y_max, const std::vector<std::string>& lines,
                           bool centred) {
        if (lines.empty()) return;
        const double step = double(y_max - y_min) / lines.size();
        QFont f = p.font();
        // The callback measures a line at a trial pixel height with the painter's own font, so the
        // fit matches what is drawn. A result of zero or less means the cell has no room, and the
        // block is left out.
        const int fh = Fit_Text_Block_Height(
            x_max - x_min, y_max - y_min, static_cast<int>(lines.size()),
            [&](const std::string& l, int h) {
                QFont t = f;
                t.setPixelSize(h);
                return QFontMetrics(t).horizontalAdvance(QString::fromStdString(l));
            },
            lines);
        if (fh <= 0) return;
        f.setPixelSize(fh);
        p.setFont(f);
        const QFontMetrics fm(f);
        double y = y_min;
        for (const std::string& l : lines) {
            const int tw = fm.horizontalAdvance(QString::fromStdString(l));
            // Centred lines share the spare width evenly; others are indented by half the text
            // height, so the margin grows with the lettering.
            const int x = centred ? x_min + (x_max - x_min - tw) / 2 : x_min + fh / 2;
            Box->Add_Text(x, Round_Int(y), l);
            // The position is rounded at each step, so the next line starts from a whole pixel.
            // Six lines in 100 pixels give a step of about 16.67 and tops at 0, 17, 34, 51, 68 and
            // 85.
            y = Round_Int(y + step);
        }
    };
    std::vector<std::string> company;
    // Empty fields are kept, so the block has six lines whatever is filled in, and a blank field
    // leaves a gap instead of moving the others up.
    for (TEdit* e : Block_Company) company.push_back(e->text().toStdString());
    block(c.Logo_Width, 0, W, c.Title_Top, company, true);
    block(0, c.Title_Top, W, c.Comment_Top, {Block_Project->text().toStdString()}, true);
    if (comments) {
        std::vector<std::string> lines;
        for (TEdit* e : Block_Revision) lines.push_back(e->text().toStdString());
        block(0, c.Comment_Top, W, H, lines, false);
    }
}

// Draws a schematic bar that shows place and size only. The manual width and interval are not read
// here, so the labels carry no real distances; only the units text comes from the page.
void TPeri2D_Frame::Paint_Scale_Bar(TSmartPaintBox* Box)
{
    QPainter& p = Box->Canvas();
    const int W = Box->width(), H = Box->height();
    const TScale_Bar_Sketch s = Scale_Bar_Sketch(W, H);
    p.setPen(QPen(Qt::black, 1));
    Box->Add_Rectangle(0, 0, W, H, false, Qt::white);
    Box->Add_Rectangle(s.Bar.Left, s.Bar.Top, s.Bar.Right, s.Bar.Bottom, false, Qt::white);
    for (const TPixel_Rect& r : s.Segments) Box->Add_Rectangle(r.Left, r.Top, r.Right, r.Bottom, true, Qt::black);
    QFont f = p.font();
    f.setPointSize(20);
    p.setFont(f);
    // The black segments were drawn filled, so the brush is cleared before the lettering.
    p.setBrush(Qt::NoBrush);
    Box->Add_Text(Box->X_Local(82), 0, W, Box->Y_Local(50), true, true, " " + ScaleBar_Units->text().toStdString());
    // The label size follows the box width: 600 pixels give 12 points, and below 50 pixels the
    // lower bound of 1 keeps the size valid.
    f.setPointSize(std::max(1, W / 50));
    p.setFont(f);
    const int top = Box->Y_Local(50);
    // Places a label's middle on a percentage of the box width. The marks stand 8 apart from 2 to
    // 42, and the last at 82 lies 40 further on.
    const auto centred_on = [&](int pct, const char* t) {
        const int x = Box->X_Local(pct);
        const int tw = QFontMetrics(f).horizontalAdvance(t);
        Box->Add_Text(x - tw / 2, top, t);
    };
    centred_on(2, "0");
    for (int pct : {10, 18, 26, 34, 42}) centred_on(pct, "XX");
    centred_on(82, "XXX");
}

// Names a slot after the section, so "PERI2D_LOCMAP" and slot 3 give
// "PERI2D_LOCMAP_Settings_3.VnMnu", and sections do not share layouts. The folder must end with a
// separator, because the name is appended directly.
std::string TPeri2D_Frame::Layout_File(int Slot) const
{
    char name[256];
    std::snprintf(name, sizeof name, "%s_Settings_%d.VnMnu", Parameter_1.c_str(), Slot);
    return (DNA ? DNA->Vantrel_PrgData_Folder : std::string()) + name;
}

// Reuses Save to collect the settings as script lines, then writes those of this section to the
// slot's file. The list is copied beforehand and put back afterwards, so storing a layout adds
// nothing to the script being recorded.
void TPeri2D_Frame::Save_Layout(int Slot)
{
    // Collects the lines when no script list is attached, so a layout can be stored in either
    // case.
    TScript_List scratch;
    TScript_List* list = Kvcl_List ? Kvcl_List : &scratch;
    const TScript_List copy = *list;
    TScript_List* const own = Kvcl_List;
    Kvcl_List = list;
    // MM and the frame each hold a pointer to the list and both write during Save, so both are
    // redirected here and restored together. This also keeps them from pointing at the local
    // scratch list after the method returns.
    MM->Kvcl_List = list;
    Save();
    const TScript_List taken = *list;
    *list = copy;
    Kvcl_List = own;
    MM->Kvcl_List = own;
    std::vector<std::string> lines;
    const QString head = QString::fromStdString(Parameter_1);
    // Drops lines of other sections that the list already held. Matching only the beginning also
    // keeps sections whose name extends this one, such as the legend scheme's with "_COLORKEY" at
    // its end.
    for (const std::string& l : taken)
        if (QString::fromStdString(l).startsWith(head, Qt::CaseInsensitive)) lines.push_back(l);
    Save_Text_Array(Layout_File(Slot), lines, std::nullopt);  // UTF-8 without a byte-order mark
}

// Puts a stored slot into the options and then refreshes the page from them. An empty slot gives a
// message and changes nothing.
void TPeri2D_Frame::Load_Layout(int Slot)
{
    const std::string file = Layout_File(Slot);
    if (!QFileInfo::exists(QString::fromStdString(file))) {
        char text[128];
        std::snprintf(text, sizeof text, "Settings file #%d has not been saved.", Slot);
        Message_Dlg(text, mtInformation, TMsgDlgButtons{mbOK});
        return;
    }
    // Must come before the file is read, so that the loader meets the updated form.
    Update_Legacy_Script_File(file);
    TScript_List ignored;
    std::string command;
    Load_Script_Settings(&ignored, file, command);
    // The order matters: the bound controls are reloaded first, then the flags that MM does not
    // hold, then the enabling that depends on both. The boxes are placed from the new spinner
    // values before PC1_OnChange sets their visibility and draws the perimeter around them.
    MM->Load();
    Read_Flags();
    Flip();
    Change_Preview_Size();
    PC1_OnChange();
}

// Copies this section from the defaults file into the options and refreshes the page just as
// Load_Layout does. Only keys present in the file are overwritten. An exception while reading or
// copying shows a message and returns before the controls are reloaded.
void TPeri2D_Frame::Load_Default_Layout()
{
    const std::string file = (DNA ? DNA->Vantrel_Tables_Folder : std::string()) + "ProjectDefaults.ini";
    try {
        const TMemIniFile ini(file);
        for (const std::string& pair : ini.ReadSectionValues(Parameter_1)) {
            // Splits at the first equals sign only, so "TITLE_PRIMARY=A=B" gives the value "A=B".
            // An entry without one is passed over.
            const auto eq = pair.find('=');
            if (eq == std::string::npos) continue;
            Write_Opt_String(nullptr, Parameter_1, pair.substr(0, eq), pair.substr(eq + 1));
        }
    } catch (...) {
        Message_Dlg("The default layout file " + file + " cannot be read.", mtError, TMsgDlgButtons{mbOK});
        return;
    }
    MM->Load();
    Read_Flags();
    Flip();
    Change_Preview_Size();
    PC1_OnChange();
}
