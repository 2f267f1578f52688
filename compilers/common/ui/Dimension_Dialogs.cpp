/*
 * Asks for, previews and shows the project's dimensions in three modal dialogs. The buffer dialog
 * keeps its choices in the SYS settings, so Ask_Dimension_Buffer returns just yes or no and the
 * numbers are left in the settings. The preview draws the project as a gridded box: each paint
 * reads the sliders, Fit_View sets the eye distance and scale, and Project_Point then maps the
 * points, in that order. The output window hosts a TProject_Dimensions_Frame, and
 * Install_Dimension_Windows hooks up both that window and a scan that runs without one.
 */
#include "compilers/common/ui/Dimension_Dialogs.h"

#include "boreholes/Project_Dimensions_Prompt.h"
#include "compilers/common/Project_Dimensions.h"
#include "compilers/common/ui/Project_Dimensions_Frame.h"
#include "coords/CoordSettingsKeys.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Node_Arithmetic.h"
#include "platform/ui/Pack_Controls.h"
#include "settings/Help_Topics.h"
#include "settings/ProjectData.h"
#include "settings/Project_System_Change.h"
#include "settings/Settings.h"
#include "settings/ui/App_Windows.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// ============================================================ the buffer dialog

TdlgDimBuffer::TdlgDimBuffer(QWidget* Owner) : QDialog(Owner)
{
    setObjectName("dlgDimBuffer");
    setWindowTitle("Adjust Dimensions");
    auto* column = new QVBoxLayout(this);
    Adjust = new TElGroupBox(this);
    Adjust->setObjectName("Adjust");
    Adjust->setTitle("Adjust Dimensions to Tidy Increments");
    // The check mark in the group's title is itself the setting CLEAN_DATA; the perimeter group
    // below does the same for EXPAND_PERIMETER.
    Adjust->setCheckable(true);
    auto* adjust = new QGridLayout(Adjust);
    adjust->addWidget(new QLabel("Horizontal Margin:", Adjust), 0, 0);
    H_Margin = new TESBFloatEdit(Adjust);
    H_Margin->setObjectName("H_Margin");
    adjust->addWidget(H_Margin, 0, 1);
    adjust->addWidget(new QLabel("Vertical Margin:", Adjust), 1, 0);
    V_Margin = new TESBFloatEdit(Adjust);
    V_Margin->setObjectName("V_Margin");
    adjust->addWidget(V_Margin, 1, 1);
    column->addWidget(Adjust);
    Expand_Perimeter = new TElGroupBox(this);
    Expand_Perimeter->setObjectName("Expand_Perimeter");
    Expand_Perimeter->setTitle("Expand Perimeter");
    Expand_Perimeter->setCheckable(true);
    auto* expand = new QGridLayout(Expand_Perimeter);
    expand->addWidget(new QLabel("Distance", Expand_Perimeter), 0, 0);
    Expansion_Distance = new TESBFloatEdit(Expand_Perimeter);
    Expansion_Distance->setObjectName("Expansion_Distance");
    expand->addWidget(Expansion_Distance, 0, 1);
    XY_Units = new QLabel(Expand_Perimeter);
    XY_Units->setObjectName("XY_Units");
    expand->addWidget(XY_Units, 0, 2);
    column->addWidget(Expand_Perimeter);
    auto* panel = new QWidget(this);
    panel->setObjectName("pnlButton");
    auto* row = new QHBoxLayout(panel);
    btnYes = new QPushButton("&Yes", panel);
    btnYes->setObjectName("btnYes");
    btnYes->setToolTip("Accept imported dimension with any adjustments.");
    btnNo = new QPushButton("Cancel", panel);
    btnNo->setObjectName("btnNo");
    btnNo->setToolTip("Cancel the ploygon import.");
    btnHelp = new QPushButton("&Help", panel);
    btnHelp->setObjectName("btnHelp");
    row->addStretch(1);
    row->addWidget(btnYes);
    row->addWidget(btnNo);
    row->addWidget(btnHelp);
    column->addWidget(panel);
    connect(btnYes, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(btnNo, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    // QDialog stores the result before it emits finished, so FormClose can tell Yes from Cancel.
    // Closing the window by its frame rejects the dialog and comes through here too.
    connect(this, &QDialog::finished, this, [this] { FormClose(); });
}

// Loads the controls from the settings. It is a plain method, not a Qt show event, so whoever
// opens the dialog must call it before exec.
void TdlgDimBuffer::FormShow()
{
    XY_Units->setText(QString::fromStdString(Project_XY_Units_Caption()));
    Adjust->setChecked(Read_Opt_Bool("SYS", "CLEAN_DATA", false));
    H_Margin->SetAsFloat(Read_Opt_Float("SYS", "H_MARGIN", 0));
    V_Margin->SetAsFloat(Read_Opt_Float("SYS", "V_MARGIN", 0));
    Expand_Perimeter->setChecked(Read_Opt_Bool("SYS", "EXPAND_PERIMETER", false));
    Expansion_Distance->SetAsFloat(Read_Opt_Float("SYS", "EXPANSION_DISTANCE", 0));
}

// Saves on acceptance only; a cancelled dialog leaves the settings as they were. The margins and
// the distance are written even when their group is unchecked, so the numbers come back the next
// time.
void TdlgDimBuffer::FormClose()
{
    if (result() != QDialog::Accepted) return;
    Write_Opt_Bool(nullptr, "SYS", "CLEAN_DATA", Adjust->isChecked());
    Write_Opt_Double(nullptr, "SYS", "H_MARGIN", H_Margin->AsFloat());
    Write_Opt_Double(nullptr, "SYS", "V_MARGIN", V_Margin->AsFloat());
    Write_Opt_Bool(nullptr, "SYS", "EXPAND_PERIMETER", Expand_Perimeter->isChecked());
    Write_Opt_Double(nullptr, "SYS", "EXPANSION_DISTANCE", Expansion_Distance->AsFloat());
}

void TdlgDimBuffer::btnHelpClick() { Open_Help_Topic("project_dimensions_scandatasheet.htm"); }

bool Ask_Dimension_Buffer(QWidget* Owner)
{
    TdlgDimBuffer dlg(Owner);
    dlg.FormShow();
    // By the time exec returns, FormClose has run, so on true the settings already hold the new
    // values.
    return dlg.exec() == QDialog::Accepted;
}

// ============================================================ the preview

void Project_Point(const TDimSet& Dims, const TPreview_View& View, double x, double y, double z, double& Sx, double& Sy)
{
    // The sliders give slopes, not angles: skew 10 makes s = 1, a turn of 45 degrees. Dividing by
    // e and g turns the slopes into true rotations, so lengths are kept.
    const double s = View.Skew * 0.1, t = View.Tilt * 0.1;
    const double e = std::sqrt(s * s + 1), g = std::sqrt(t * t + 1);
    const double a = x - (Dims.X.Min + Dims.X.Max) / 2;
    const double b = y - (Dims.Y.Min + Dims.Y.Max) / 2;
    // Exag shrinks the height: 0 draws it in full, 5 at half and 10 flat. Fit_View applies the
    // same factor to hz, and the two must agree.
    const double c = (z - (Dims.Z.Min + Dims.Z.Max) / 2) * (10 - View.Exag) * 0.1;
    const double A = (b - a * s) / e;
    // Depth grows toward the eye, so with no skew or tilt the Y.Min face is the near one.
    const double depth = (c * t - A) / g;
    // Nearer points are enlarged. Fit_View puts the eye at three half-diagonals and no point of
    // the box is deeper than one, so w stays between 3/4 and 3/2 and the divisor cannot reach
    // zero.
    const double w = View.Eye / (View.Eye - depth);
    Sx = (a + b * s) / e * w;
    Sy = (c + A * t) / g * w;
}

// Sets the eye distance, then projects the eight corners to find the picture's bounds, and from
// these the scale and offsets. It must run again whenever the sliders, the dimensions or the image
// size change.
void Fit_View(const TDimSet& Dims, TPreview_View& View, int Width, int Height)
{
    const double hx = (Dims.X.Max - Dims.X.Min) / 2, hy = (Dims.Y.Max - Dims.Y.Min) / 2;
    const double hz = (Dims.Z.Max - Dims.Z.Min) / 2 * (10 - View.Exag) * 0.1;
    View.Eye = 3 * std::sqrt(hx * hx + hy * hy + hz * hz);
    // A box with no size would put the eye at its centre and make the perspective divide 0 by 0.
    // The negated test also catches NaN.
    if (!(View.Eye > 0)) View.Eye = 1;
    View.Min_X = View.Min_Y = 1e300;
    View.Max_X = View.Max_Y = -1e300;
    for (double x : {Dims.X.Min, Dims.X.Max})
        for (double y : {Dims.Y.Min, Dims.Y.Max})
            for (double z : {Dims.Z.Min, Dims.Z.Max}) {
                double sx, sy;
                Project_Point(Dims, View, x, y, z, sx, sy);
                View.Min_X = std::min(View.Min_X, sx);
                View.Max_X = std::max(View.Max_X, sx);
                View.Min_Y = std::min(View.Min_Y, sy);
                View.Max_Y = std::max(View.Max_Y, sy);
            }
    double w = View.Max_X - View.Min_X, h = View.Max_Y - View.Min_Y;
    if (!(w > 0)) w = 1;
    if (!(h > 0)) h = 1;
    // One scale serves both directions, so the box is not distorted, and the tighter one wins. A
    // 200 by 100 picture in 400 by 300 pixels gives min(1.8, 2.7) = 1.8, with offsets of 20 and
    // 60.
    View.Scale = std::min(Width * 0.9 / w, Height * 0.9 / h);
    View.Offset_X = (Width - w * View.Scale) / 2;
    View.Offset_Y = (Height - h * View.Scale) / 2;
}

// Lists the grid positions from Min upward in steps of Spacing: 0 to 10 by 4 gives 0, 4 and 8. Max
// is not added when the steps miss it; the red outline marks that edge instead.
std::vector<double> Preview_Grid_Values(double Min, double Max, double Spacing)
{
    std::vector<double> values;
    if (!(Spacing > 0) || !std::isfinite(Spacing) || !std::isfinite(Min) || !std::isfinite(Max)) return values;
    // A grid too dense to draw is left out whole rather than thinned, so that axis has no lines
    // while the outline still appears.
    if ((Max - Min) / Spacing > Max_Preview_Lines) return values;
    double v = Min;
    // The test comes after the push, so Min is listed even when Max equals it.
    do {
        values.push_back(v);
        v += Spacing;
    } while (v <= Max);
    return values;
}

namespace {

// Lets the form do the painting: the scene goes into an image of the widget's size, which is then
// copied to the widget in one step.
class TPaint_Box : public QWidget {
public:
    TPaint_Box(QWidget* Parent, TProjectPreviewForm* Form) : QWidget(Parent), form_(Form) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QImage image(size(), QImage::Format_RGB32);
        form_->Pic1Paint(image);
        QPainter(this).drawImage(0, 0, image);
    }

private:
    TProjectPreviewForm* form_;
};

QSlider* Slider(QWidget* Parent, const char* Name, Qt::Orientation O, int Lo, int Hi)
{
    auto* s = new QSlider(O, Parent);
    s->setObjectName(Name);
    s->setRange(Lo, Hi);
    // The range is set first, since QSlider clamps a value to its current range; 5 lies inside
    // both ranges used here.
    s->setValue(5);
    return s;
}

}  // namespace

TProjectPreviewForm::TProjectPreviewForm(QWidget* Owner) : QDialog(Owner)
{
    setObjectName("ProjectPreviewForm");
    setWindowTitle("Project Dimension/Resolution Preview");
    resize(640, 520);
    auto* column = new QVBoxLayout(this);
    auto* top = new QWidget(this);
    auto* labels = new QGridLayout(top);
    const char* captions[] = {"X-Nodes:", "Y-Nodes:", "Z-Nodes:", "Nodes/Layer:", "Total Nodes:", "Memory:"};
    const char* names[] = {"XNodes", "YNodes", "ZNodes", "NodesPerLayer", "TotalNodes", "RequiredMemory"};
    // Addresses of the members, so the loop can both create the labels and store them. Entries
    // fill two blocks of three rows: index 4 goes to row 1, with its caption in column 2 and its
    // value in column 3.
    QLabel** values[] = {&XNodes, &YNodes, &ZNodes, &NodesPerLayer, &TotalNodes, &RequiredMemory};
    for (int i = 0; i < 6; ++i) {
        labels->addWidget(new QLabel(captions[i], top), i % 3, (i / 3) * 2);
        *values[i] = new QLabel(top);
        (*values[i])->setObjectName(names[i]);
        QFont bold = (*values[i])->font();
        bold.setBold(true);
        (*values[i])->setFont(bold);
        labels->addWidget(*values[i], i % 3, (i / 3) * 2 + 1);
    }
    column->addWidget(top);
    auto* middle = new QHBoxLayout;
    auto* tilt = new QGroupBox("Tilt", this);
    (new QVBoxLayout(tilt))->addWidget(Tilt_Slider = Slider(tilt, "Tilt_Slider", Qt::Vertical, 0, 10));
    middle->addWidget(tilt);
    Pic1 = new TPaint_Box(this, this);
    Pic1->setObjectName("Pic1");
    middle->addWidget(Pic1, 1);
    auto* exag = new QGroupBox("V.Exag.", this);
    (new QVBoxLayout(exag))->addWidget(Exag_Slider = Slider(exag, "Exag_Slider", Qt::Vertical, 0, 10));
    middle->addWidget(exag);
    column->addLayout(middle, 1);
    auto* skew = new QGroupBox("Skew", this);
    (new QVBoxLayout(skew))->addWidget(Skew_Slider = Slider(skew, "Skew_Slider", Qt::Horizontal, -10, 10));
    column->addWidget(skew);
    // Connected after the sliders have their starting values. A move only schedules a repaint, and
    // Pic1Paint reads all three positions afresh.
    for (QSlider* s : {Skew_Slider, Tilt_Slider, Exag_Slider})
        connect(s, &QSlider::valueChanged, Pic1, [this] { Pic1->update(); });
    // Last, because it writes into the labels made above.
    FormCreate();
}

// Fills in the node counts once, when the form is built; without a project the labels stay blank.
void TProjectPreviewForm::FormCreate()
{
    if (!Project) return;
    const std::int64_t nx = Nodes_From_Spacing(Project->X.Min, Project->X.Max, Project->X.Spacing);
    const std::int64_t ny = Nodes_From_Spacing(Project->Y.Min, Project->Y.Max, Project->Y.Spacing);
    const std::int64_t nz = Nodes_From_Spacing(Project->Z.Min, Project->Z.Max, Project->Z.Spacing);
    XNodes->setText(QString::fromStdString(Int64_To_Grouped_Text(nx)));
    YNodes->setText(QString::fromStdString(Int64_To_Grouped_Text(ny)));
    ZNodes->setText(QString::fromStdString(Int64_To_Grouped_Text(nz)));
    // Saturating products: counts from tiny spacings must not wrap.
    NodesPerLayer->setText(QString::fromStdString(Int64_To_Grouped_Text(Solid_Nodes(nx, ny, 1))));
    TotalNodes->setText(QString::fromStdString(Int64_To_Grouped_Text(Solid_Nodes(nx, ny, nz))));
    // Eight bytes a node, multiplied through Solid_Nodes again so that this step saturates too. A
    // grid of 100 by 100 by 50 has 500,000 nodes and needs 4,000,000 bytes.
    RequiredMemory->setText(QString::fromStdString(Int64_To_Grouped_Text(Solid_Nodes(Solid_Nodes(nx, ny, nz), 8, 1)) + " bytes"));
}

// Draws from back to front: the side grid, the top, the front, then the red outline. The white
// faces hide what lies behind them, so the order of the blocks matters.
void TProjectPreviewForm::Pic1Paint(QImage& Image)
{
    if (!Project) return;
    const TDimSet& d = *Project;
    View.Skew = Skew_Slider->value();
    View.Tilt = Tilt_Slider->value();
    View.Exag = Exag_Slider->value();
    const int w = Image.width(), h = Image.height();
    // Needs the slider values just stored, and must come before the first use of pixel, which
    // relies on the bounds and scale it sets.
    Fit_View(d, View, w, h);
    QPainter p(&Image);
    p.fillRect(Image.rect(), Qt::white);
    auto pixel = [&](double x, double y, double z) {
        double sx, sy;
        Project_Point(d, View, x, y, z, sx, sy);
        const int px = static_cast<int>(Round_Half_Even(View.Offset_X + (sx - View.Min_X) * View.Scale));
        const int py = static_cast<int>(Round_Half_Even(View.Offset_Y + (sy - View.Min_Y) * View.Scale));
        // Image rows count downward while Sy grows upward, hence the flip.
        return QPoint(px, h - py);
    };
    auto line = [&](double x1, double y1, double z1, double x2, double y2, double z2) {
        p.drawLine(pixel(x1, y1, z1), pixel(x2, y2, z2));
    };
    const std::vector<double> xs = Preview_Grid_Values(d.X.Min, d.X.Max, d.X.Spacing);
    const std::vector<double> ys = Preview_Grid_Values(d.Y.Min, d.Y.Max, d.Y.Spacing);
    const std::vector<double> zs = Preview_Grid_Values(d.Z.Min, d.Z.Max, d.Z.Spacing);
    // Negative skew turns the X.Min side toward the eye, otherwise X.Max. With little or no skew
    // perspective can still hide that side, and the top and front drawn later then cover its
    // lines.
    const double side = View.Skew < 0 ? d.X.Min : d.X.Max;
    p.setPen(QPen(QColor(192, 192, 192), 1));
    for (double z : zs) line(side, d.Y.Min, z, side, d.Y.Max, z);
    for (double y : ys) line(side, y, d.Z.Min, side, y, d.Z.Max);
    p.setPen(Qt::NoPen);
    // The brush stays white for the front face as well; only the pen is switched between filling
    // and drawing lines.
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({pixel(d.X.Min, d.Y.Min, d.Z.Max), pixel(d.X.Min, d.Y.Max, d.Z.Max),
                            pixel(d.X.Max, d.Y.Max, d.Z.Max), pixel(d.X.Max, d.Y.Min, d.Z.Max)}));
    p.setPen(QPen(Qt::black, 1));
    for (double x : xs) line(x, d.Y.Min, d.Z.Max, x, d.Y.Max, d.Z.Max);
    for (double y : ys) line(d.X.Min, y, d.Z.Max, d.X.Max, y, d.Z.Max);
    p.setPen(Qt::NoPen);
    // The front is filled after the top because at zero tilt the top lies behind it.
    p.drawPolygon(QPolygon({pixel(d.X.Min, d.Y.Min, d.Z.Min), pixel(d.X.Max, d.Y.Min, d.Z.Min),
                            pixel(d.X.Max, d.Y.Min, d.Z.Max), pixel(d.X.Min, d.Y.Min, d.Z.Max)}));
    p.setPen(QPen(Qt::gray, 1));
    for (double x : xs) line(x, d.Y.Min, d.Z.Min, x, d.Y.Min, d.Z.Max);
    for (double z : zs) line(d.X.Min, d.Y.Min, z, d.X.Max, d.Y.Min, z);
    // Nine of the twelve edges are drawn: four round the top, three more of the front and two of
    // the chosen side. The three left out meet at the far bottom corner.
    p.setPen(QPen(Qt::red, 3));
    line(d.X.Min, d.Y.Min, d.Z.Max, d.X.Min, d.Y.Max, d.Z.Max);
    line(d.X.Min, d.Y.Max, d.Z.Max, d.X.Max, d.Y.Max, d.Z.Max);
    line(d.X.Max, d.Y.Max, d.Z.Max, d.X.Max, d.Y.Min, d.Z.Max);
    line(d.X.Max, d.Y.Min, d.Z.Max, d.X.Min, d.Y.Min, d.Z.Max);
    line(d.X.Max, d.Y.Min, d.Z.Min, d.X.Min, d.Y.Min, d.Z.Min);
    line(d.X.Min, d.Y.Min, d.Z.Min, d.X.Min, d.Y.Min, d.Z.Max);
    line(d.X.Max, d.Y.Min, d.Z.Min, d.X.Max, d.Y.Min, d.Z.Max);
    // The same test as for the side grid, so that the last two edges frame the side that carries
    // the lines.
    if (View.Skew < 0) {
        line(d.X.Min, d.Y.Max, d.Z.Min, d.X.Min, d.Y.Max, d.Z.Max);
        line(d.X.Min, d.Y.Min, d.Z.Min, d.X.Min, d.Y.Max, d.Z.Min);
    } else {
        line(d.X.Max, d.Y.Max, d.Z.Min, d.X.Max, d.Y.Max, d.Z.Max);
        line(d.X.Max, d.Y.Max, d.Z.Min, d.X.Max, d.Y.Min, d.Z.Min);
    }
}

void Show_Project_Preview()
{
    TProjectPreviewForm form(qApp ? QApplication::activeWindow() : nullptr);
    form.exec();
}

// ============================================================ the output-dimensions window

TOutput_Info_Form::TOutput_Info_Form(QWidget* Owner) : QDialog(Owner)
{
    setObjectName("Output_Info_Form");
    setWindowTitle("Output Dimensions");
    setSizeGripEnabled(true);
    auto* column = new QVBoxLayout(this);
    gbDimensions = new QGroupBox("Project Dimensions", this);
    gbDimensions->setObjectName("gbDimensions");
    column->addWidget(gbDimensions, 1);
    auto* panel = new QWidget(this);
    panel->setObjectName("Button_Panel");
    auto* row = new QHBoxLayout(panel);
    OK_Button = new QPushButton("&Close", panel);
    OK_Button->setObjectName("OK_Button");
    row->addStretch(1);
    row->addWidget(OK_Button);
    column->addWidget(panel);
    connect(OK_Button, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    FormCreate();
}

// The frame is a child of gbDimensions, so Qt deletes it in the base class destructor, after this
// body; it is still whole when SetDims is called.
TOutput_Info_Form::~TOutput_Info_Form()
{
    // The frame leaves the project's observers before the window goes.
    if (Project_Dimensions_Frame) Project_Dimensions_Frame->SetDims(nullptr);
}

void TOutput_Info_Form::FormCreate()
{
    auto* layout = new QVBoxLayout(gbDimensions);
    Project_Dimensions_Frame = new TProject_Dimensions_Frame(gbDimensions);
    layout->addWidget(Project_Dimensions_Frame);
    Project_Dimensions_Frame->Process();
}

void Show_Output_Dimensions_Window(bool Flag)
{
    (void)Flag;
    TOutput_Info_Form form(Main_Window());
    form.exec();
}

void Install_Dimension_Windows()
{
    Set_Output_Dimensions_Window(Show_Output_Dimensions_Window);
    // Works on a copy of the current hooks and changes one member, so hooks installed earlier
    // survive when the set is put back.
    TProject_System_Hooks hooks = Project_System_Hooks();
    hooks.Scan_Project_Dimensions = [] {
        // A frame without a parent that is never shown and lives only for this call. Process comes
        // before the scan, as it does before the output window opens.
        TProject_Dimensions_Frame frame(nullptr);
        frame.Process();
        frame.Scan_Data();
    };
    Set_Project_System_Hooks(hooks);
}
