/*
 * Edits the variogram models of a TGeoStat in place, with sliders and two painted diagrams. Most
 * slider handlers turn a position into a model value, store it in the record of the selected type
 * and call Update_Diagrams, which refreshes the labels and requests repaints. The paint boxes then
 * call Draw_Ellipse and Draw_Semivariogram, which read the same TGeoStat. VarioTypeChange runs the
 * other way, from record to sliders, with their signals blocked. The viewing direction belongs to
 * no record: it lives in the text of Direction_Label.
 */
#include "modelling/ui/VarioEdit.h"

#include "core/Conversions.h"
#include "modelling/GeoStat_Core.h"
#include "modelling/Vario_Edit.h"
#include "platform/Dialogs.h"
#include "settings/Help_Topics.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// A paint box that hands its painting to the editor.
class TPaintBox : public QWidget {
public:
    TPaintBox(std::function<void(QPainter&, int, int)> paint, QWidget* parent)
        : QWidget(parent), fPaint(std::move(paint))
    {
        // A plain QWidget has no size hint, so without a minimum the layout could squeeze the
        // diagram to nothing.
        setMinimumSize(160, 160);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The current size is passed on each paint, so the drawings rescale with the window. The
        // painter is valid only during this call.
        fPaint(p, width(), height());
    }

private:
    std::function<void(QPainter&, int, int)> fPaint;
};

QString Q(const std::string& s) { return QString::fromStdString(s); }
// Writes in the user's number format. View_Direction reads Direction_Label back with the same
// format, so the two must change together.
QString Fixed(double v, int decimals) { return Q(Float_To_Fixed_Text(v, decimals, User_Format)); }

QSlider* Vertical_Slider(int maximum, QWidget* parent)
{
    auto* s = new QSlider(Qt::Vertical, parent);
    s->setRange(0, maximum);
    // Position 0 at the top, where the full-scale value is.
    s->setInvertedAppearance(true);
    return s;
}

QLabel* Value_Label(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The layout moves the slider and its label into the new group, whatever parent they were created
// with. The stretch of 1 gives the slider the spare height.
QGroupBox* Slider_Group(const QString& title, QSlider* slider, QLabel* value, QWidget* parent)
{
    auto* g = new QGroupBox(title, parent);
    auto* v = new QVBoxLayout(g);
    v->addWidget(slider, 1, Qt::AlignHCenter);
    v->addWidget(value);
    return g;
}

// Returns the inner label for the caller to fill; the group around it goes straight into the row.
QLabel* Top_Label(const QString& title, QHBoxLayout* row, QWidget* parent)
{
    auto* g = new QGroupBox(title, parent);
    auto* l = new QLabel(g);
    (new QVBoxLayout(g))->addWidget(l);
    row->addWidget(g);
    return l;
}


// Moves a slider without running its handler. The handler would write the slider's value back to
// the record, and with only 101 positions (0 to 100) a stored value between two of them would be
// lost. The blocker restores the signals on return.
void Set_Quietly(QSlider* s, int p)
{
    const QSignalBlocker block(s);
    s->setValue(p);
}

}  // namespace

// Keeps a pointer to the caller's TGeoStat, which must therefore outlive the editor. The sliders
// show no model values until Initialize is called.
TVariogramEditor::TVariogramEditor(TGeoStat& gs, QWidget* parent) : QDialog(parent), Geostats(&gs)
{
    setWindowTitle("Variogram Editor");
    auto* main = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* type_group = new QGroupBox("Variogram Type", this);
    VarioType = new QComboBox(type_group);
    for (const char* name : TGeoStat::Variogram_Names) VarioType->addItem(name);
    (new QVBoxLayout(type_group))->addWidget(VarioType);
    top->addWidget(type_group);
    Anisotropy = Top_Label("Anisotropy", top, this);
    Correlation = Top_Label("Correlation", top, this);
    Max_Distance = Top_Label("Max.Distance", top, this);
    Lag_Spacing = Top_Label("Lag Spacing", top, this);
    Spoke_Tolerance = Top_Label("Spoke Tolerance", top, this);
    Spoke_Spacing = Top_Label("Spoke Spacing", top, this);
    Lag_Tolerance = Top_Label("Lag Tolerance", top, this);
    main->addLayout(top);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    auto* ellipse = new QGroupBox("Ellipse", splitter);
    auto* eg = new QGridLayout(ellipse);
    // The slider maxima, 179 for directions and 100 for the rest, are passed again to
    // Vario_Slider_Position and Vario_Slider_Value in the methods below, so they must be changed
    // together.
    MajorDirectionSlider = Vertical_Slider(179, ellipse);
    MajorRangeSlider = Vertical_Slider(100, ellipse);
    MinorRangeSlider = Vertical_Slider(100, ellipse);
    Major_Direction_Value = Value_Label(ellipse);
    Major_Range_Value = Value_Label(ellipse);
    Minor_Range_Value = Value_Label(ellipse);
    auto* major = new QGroupBox("Major Axis", ellipse);
    auto* mh = new QHBoxLayout(major);
    mh->addWidget(Slider_Group("Direction", MajorDirectionSlider, Major_Direction_Value, major));
    mh->addWidget(Slider_Group("Range", MajorRangeSlider, Major_Range_Value, major));
    auto* minor = new QGroupBox("Minor Axis", ellipse);
    (new QHBoxLayout(minor))->addWidget(Slider_Group("Range", MinorRangeSlider, Minor_Range_Value, minor));
    // Both axis groups span two rows, so that the error banner and the picture can stack beside
    // them in column 2.
    eg->addWidget(major, 0, 0, 2, 1);
    eg->addWidget(minor, 0, 1, 2, 1);
    Range_Error = new QLabel("ERROR: Major Range < Minor Range", ellipse);
    Range_Error->setStyleSheet("background-color: red; color: white;");
    Range_Error->setAlignment(Qt::AlignCenter);
    Range_Error->hide();
    eg->addWidget(Range_Error, 0, 2);
    Pic1 = new TPaintBox([this](QPainter& p, int w, int h) { Draw_Ellipse(p, w, h); }, ellipse);
    eg->addWidget(Pic1, 1, 2);
    eg->setColumnStretch(2, 1);

    auto* semi = new QGroupBox("Semi-Variogram", splitter);
    auto* sh = new QHBoxLayout(semi);
    Pic2 = new TPaintBox([this](QPainter& p, int w, int h) { Draw_Semivariogram(p, w, h); }, semi);
    sh->addWidget(Pic2, 1);
    NuggetSlider = Vertical_Slider(100, semi);
    SillSlider = Vertical_Slider(100, semi);
    DirectionSlider = Vertical_Slider(179, semi);
    Nugget_Value = Value_Label(semi);
    Sill_Value = Value_Label(semi);
    Direction_Label = Value_Label(semi);
    // VarioTypeChange takes the starting view direction from this text, so it needs a readable
    // number before the first call.
    Direction_Label->setText(Fixed(0, 2));
    Nugget_Group = Slider_Group("Nugget", NuggetSlider, Nugget_Value, semi);
    Sill_Group = Slider_Group("Sill", SillSlider, Sill_Value, semi);
    sh->addWidget(Nugget_Group);
    sh->addWidget(Sill_Group);
    auto* direction = Slider_Group("Direction", DirectionSlider, Direction_Label, semi);
    All = new QCheckBox("All", direction);
    All->setChecked(true);
    // The cast holds because Slider_Group always gives its group a QVBoxLayout.
    static_cast<QVBoxLayout*>(direction->layout())->addWidget(All);
    sh->addWidget(direction);
    main->addWidget(splitter, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Decimals", this));
    Decimals = new QSpinBox(this);
    Decimals->setRange(0, 9);
    Decimals->setValue(6);
    bottom->addWidget(Decimals);
    bottom->addStretch(1);
    Ok_Button = new QPushButton("&Ok", this);
    Cancel_Button = new QPushButton("&Cancel", this);
    Save_Button = new QPushButton("&Save", this);
    Load_Button = new QPushButton("&Load", this);
    Help_Button = new QPushButton("&Help", this);
    for (QPushButton* b : {Ok_Button, Cancel_Button, Save_Button, Load_Button, Help_Button}) bottom->addWidget(b);
    main->addLayout(bottom);
    Ok_Button->setDefault(true);

    // Signals are connected last. Adding the first item to the combo box moves its index from -1
    // to 0, which would otherwise run VarioTypeChange while the sliders do not exist yet.
    connect(VarioType, &QComboBox::currentIndexChanged, this, [this] { VarioTypeChange(); });
    connect(MajorDirectionSlider, &QSlider::valueChanged, this, [this] { MajorDirectionSliderChange(); });
    connect(MajorRangeSlider, &QSlider::valueChanged, this, [this] { MajorRangeSliderChange(); });
    connect(MinorRangeSlider, &QSlider::valueChanged, this, [this] { MinorRangeSliderChange(); });
    connect(NuggetSlider, &QSlider::valueChanged, this, [this] { NuggetSliderChange(); });
    connect(SillSlider, &QSlider::valueChanged, this, [this] { SillSliderChange(); });
    connect(DirectionSlider, &QSlider::valueChanged, this, [this] { DirectionSliderChange(); });
    connect(All, &QCheckBox::toggled, this, [this] { Update_Diagrams(); });
    connect(Decimals, &QSpinBox::valueChanged, this, [this] { Update_Diagrams(); });
    connect(Ok_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
    connect(Save_Button, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
    connect(Load_Button, &QPushButton::clicked, this, [this] { LoadButtonClick(); });
    connect(Help_Button, &QPushButton::clicked, this, [this] { HelpButtonClick(); });
    resize(900, 520);
}

// An empty selection has index -1; the clamp turns it into 0, so the result can index the
// variogram records.
int TVariogramEditor::Type() const { return std::clamp(VarioType->currentIndex(), 0, 7); }

// Gives the direction as shown, that is rounded to two decimals, or 0 if the text does not parse.
double TVariogramEditor::View_Direction() const
{
    double v = 0;
    return Try_Text_To_Float_Fmt(Direction_Label->text().toStdString(), v, User_Format) ? v : 0;
}

void TVariogramEditor::Initialize(int variogram_type)
{
    {
        // With the signal blocked, VarioTypeChange runs exactly once through the call below,
        // whether or not the index really changes.
        const QSignalBlocker block(VarioType);
        VarioType->setCurrentIndex(std::clamp(variogram_type, 0, 7));
    }
    VarioTypeChange();
}

// Loads the sliders and header labels from the model. It must run after any change to the records
// or the type that did not come from a slider.
void TVariogramEditor::VarioTypeChange()
{
    const TGeoStat& gs = *Geostats;
    Spoke_Spacing->setText(Fixed(gs.Spoke_Spacing, 1));
    Spoke_Tolerance->setText(Fixed(gs.Spoke_Tolerance, 1));
    Lag_Spacing->setText(Fixed(gs.Distance_Increment, 1));
    Lag_Tolerance->setText(Fixed(gs.Distance_Tolerance, 1));
    Max_Distance->setText(Fixed(gs.Cutoff_Distance, 1));
    const TVariogram_Rec& v = gs.Variograms[static_cast<std::size_t>(Type())];
    // The last argument is the full scale: 180 degrees for directions, the cutoff distance for
    // ranges and the largest lag variance for nugget and sill. The slider handlers use the same
    // scales in reverse.
    Set_Quietly(MajorDirectionSlider, Vario_Slider_Position(v.major_direction, 179, 180));
    Set_Quietly(MajorRangeSlider, Vario_Slider_Position(v.major_range, 100, gs.Cutoff_Distance));
    Set_Quietly(MinorRangeSlider, Vario_Slider_Position(v.minor_range, 100, gs.Cutoff_Distance));
    Set_Quietly(NuggetSlider, Vario_Slider_Position(v.nugget, 100, gs.max_lag_variance));
    Set_Quietly(SillSlider, Vario_Slider_Position(v.relative_sill, 100, gs.max_lag_variance));
    Set_Quietly(DirectionSlider, Vario_Slider_Position(View_Direction(), 179, 180));
    Update_Diagrams();
}

void TVariogramEditor::MajorDirectionSliderChange()
{
    TVariogram_Rec& v = Geostats->Variograms[static_cast<std::size_t>(Type())];
    v.major_direction = Vario_Slider_Value(MajorDirectionSlider->value(), 179, 180);
    // Keeps the minor axis at right angles to the major one. The sum is not wrapped: a major
    // direction of 135 gives 225, which the sine and cosine in Draw_Ellipse place correctly.
    v.minor_direction = v.major_direction + 90;
    Update_Diagrams();
}

void TVariogramEditor::MajorRangeSliderChange()
{
    Geostats->Variograms[static_cast<std::size_t>(Type())].major_range =
        Vario_Slider_Value(MajorRangeSlider->value(), 100, Geostats->Cutoff_Distance);
    // The new range is already stored at this point. A failure while refreshing is dropped so that
    // no exception escapes into Qt's signal handling.
    try {
        Update_Diagrams();
    } catch (const std::exception&) {
    }
}

void TVariogramEditor::MinorRangeSliderChange()
{
    Geostats->Variograms[static_cast<std::size_t>(Type())].minor_range =
        Vario_Slider_Value(MinorRangeSlider->value(), 100, Geostats->Cutoff_Distance);
    try {
        Update_Diagrams();
    } catch (const std::exception&) {
    }
}

void TVariogramEditor::NuggetSliderChange()
{
    // The full scale is also the height of the semivariogram plot, so slider and plot cover the
    // same span of variance.
    Geostats->Variograms[static_cast<std::size_t>(Type())].nugget =
        Vario_Slider_Value(NuggetSlider->value(), 100, Geostats->max_lag_variance);
    Update_Diagrams();
}

void TVariogramEditor::SillSliderChange()
{
    Geostats->Variograms[static_cast<std::size_t>(Type())].relative_sill =
        Vario_Slider_Value(SillSlider->value(), 100, Geostats->max_lag_variance);
    Update_Diagrams();
}

void TVariogramEditor::DirectionSliderChange()
{
    // Only the view changes here, not the record. The label must be set before the refresh because
    // Draw_Semivariogram reads the direction from it.
    Direction_Label->setText(Fixed(Vario_Slider_Value(DirectionSlider->value(), 179, 180), 2));
    Update_Diagrams();
}

// Refreshes what depends on the selected record without moving a slider, so the slider handlers
// can call it without starting each other.
void TVariogramEditor::Update_Diagrams()
{
    const int type = Type();
    TVariogram_Rec& v = Geostats->Variograms[static_cast<std::size_t>(type)];
    Major_Direction_Value->setText(Fixed(v.major_direction, 0));
    Major_Range_Value->setText(Fixed(v.major_range, 1));
    Minor_Range_Value->setText(Fixed(v.minor_range, 1));
    Nugget_Value->setText(Fixed(v.nugget, Decimals->value()));
    Sill_Value->setText(Fixed(v.relative_sill, Decimals->value()));

    const int nugget_text = Nugget_Value->fontMetrics().horizontalAdvance(Nugget_Value->text());
    // A text that fits is centred in a group 66 pixels wide. A longer one is left-aligned and the
    // group grows with it: 80 pixels of text give a width of 88.
    if (nugget_text < Nugget_Value->width()) {
        Nugget_Value->setAlignment(Qt::AlignCenter);
        Nugget_Group->setFixedWidth(66);
    } else {
        Nugget_Value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Nugget_Group->setFixedWidth(nugget_text + 8);
    }
    const int sill_text = Sill_Value->fontMetrics().horizontalAdvance(Sill_Value->text());
    Sill_Value->setAlignment(sill_text < Sill_Value->width() ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    // The text width plus 8, but at least 40: a text of 20 pixels gives 40, one of 50 gives 58.
    Sill_Group->setFixedWidth(std::max(sill_text + 8, 40));
    NuggetSlider->setContentsMargins(Nugget_Group->width() / 3, 0, 0, 0);
    SillSlider->setContentsMargins(Sill_Group->width() / 3, 0, 0, 0);

    // Compares positions, which run against the values because position 0 is full scale. Minor at
    // 20 and major at 60 means the minor range is the larger one, so the banner appears; equal
    // positions hide it.
    Range_Error->setVisible(MinorRangeSlider->value() < MajorRangeSlider->value());
    DirectionSlider->setVisible(!All->isChecked());
    Direction_Label->setVisible(!All->isChecked());
    try {
        // update() only queues a paint event. The drawing happens after this method returns,
        // outside this try block.
        Pic1->update();
        Pic2->update();
        // Recomputed for the current parameters and kept in the record. If it throws, the
        // correlation and anisotropy labels keep their earlier texts.
        v.correlation = Geostats->Correlation_Coefficient(type);
        Correlation->setText(Fixed(v.correlation, 2));
        Anisotropy->setText(Fixed(v.minor_range / v.major_range, 2));
    } catch (const std::exception&) {
    }
}

void TVariogramEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The label widths decide the alignment of the nugget and sill texts, so these are worked out
    // again after the base class has handled the new size.
    Update_Diagrams();
}

void TVariogramEditor::Draw_Ellipse(QPainter& p, int W, int H) const
{
    p.fillRect(0, 0, W, H, Qt::white);
    const TVariogram_Rec& v = Geostats->Variograms[static_cast<std::size_t>(Type())];
    // The scale below divides by the major range. The negated test also turns away NaN.
    if (!(v.major_range > 0)) return;
    const double cx = W / 2, cy = H / 2, R = std::min(W, H) / 2;
    // Leaves a margin around the major axis: with R = 120 and a major range of 100 the scale is 1,
    // so the axis ends 100 pixels from the centre and 20 from the edge.
    const double s = R / (1.2 * v.major_range);
    // Maps a compass direction and a model distance to pixels: 0 degrees points up and angles grow
    // clockwise, so 90 degrees lies to the right of the centre.
    const auto at = [&](double theta, double r) {
        const double a = theta * M_PI / 180;
        return QPointF(cx + r * std::sin(a) * s, cy - r * std::cos(a) * s);
    };
    const auto rho = [&](double theta) {
        return Vario_Ellipse_Radius(v.major_range, v.minor_range, v.minor_direction, theta);
    };
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    // Draws the full axis through the centre; the opposite end, 180 degrees on, uses the same
    // radius.
    p.drawLine(at(v.minor_direction + 180, rho(v.minor_direction)), at(v.minor_direction, rho(v.minor_direction)));
    p.setPen(Qt::black);
    p.drawLine(at(v.major_direction + 180, rho(v.major_direction)), at(v.major_direction, rho(v.major_direction)));
    p.setPen(Qt::red);
    QPointF last = at(0, rho(0));
    // The outline is 360 short chords, one per degree; the last, at 360, comes back to the
    // starting point.
    for (int t = 1; t <= 360; ++t) {
        const QPointF next = at(t, rho(t));
        p.drawLine(last, next);
        last = next;
    }
}

void TVariogramEditor::Draw_Semivariogram(QPainter& p, int W, int H) const
{
    p.fillRect(0, 0, W, H, Qt::white);
    const TGeoStat& gs = *Geostats;
    // Both values are divisors in the scales below, so the plot stays blank unless both are
    // positive.
    if (!(gs.Cutoff_Distance > 0) || !(gs.max_lag_variance > 0)) return;
    const auto x = [&](double d) { return W * d / gs.Cutoff_Distance; };
    // Screen y grows downwards, hence the subtraction. With H = 200 and a largest variance of 8, a
    // variance of 2 lands at y = 150 and the largest at the top edge.
    const auto y = [&](double g) { return H - H * g / gs.max_lag_variance; };
    std::vector<double> directions;
    if (All->isChecked()) {
        // A spacing of zero or less would keep the loop from ever reaching 180. A spacing of 45
        // gives 0, 45, 90 and 135; 180 is left out because it is the same line as 0.
        if (gs.Spoke_Spacing > 0)
            for (double t = 0; t < 180; t += gs.Spoke_Spacing) directions.push_back(t);
    } else {
        directions.push_back(View_Direction());
    }
    const std::vector<Lag_Type> lags = Experimental_Lags(gs);
    const int type = Type();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (double theta : directions) {
        std::vector<QPointF> pts;
        // Collects the lags near this direction. The limit is strict: at 45 degrees with a
        // tolerance of 22.5, an azimuth of 67.5 is not taken. The points are joined in the order
        // Experimental_Lags returns them.
        for (const Lag_Type& l : lags)
            if (std::fabs(l.Azimuth - theta) < gs.Spoke_Tolerance) pts.emplace_back(x(l.Distance), y(l.Variance));
        p.setPen(QColor(0, 0xFF, 0xFF));
        // Starting at 1 means that no point or a single point draws no line.
        for (std::size_t i = 1; i < pts.size(); ++i) p.drawLine(pts[i - 1], pts[i]);
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        for (const QPointF& q : pts) p.drawEllipse(QRectF(q.x() - 3, q.y() - 3, 7, 7));
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::red);
        QPointF last(x(0), y(gs.Variance_From_Equation(type, theta, 0)));
        // The model curve is sampled in 100 equal steps, so a cutoff of 1000 gives one point every
        // 10 units, the last on the right edge.
        for (int k = 1; k <= 100; ++k) {
            const double d = gs.Cutoff_Distance * k / 100;
            const QPointF next(x(d), y(gs.Variance_From_Equation(type, theta, d)));
            p.drawLine(last, next);
            last = next;
        }
    }
}

bool TVariogramEditor::Load_From(const std::string& File_Name)
{
    TVariogram_Settings values{};
    if (!Load_Variogram_Settings(File_Name, values)) return false;
    // Starts as the current type; whatever it holds after the settings are applied becomes the
    // selection below.
    int type = Type();
    if (!Apply_Variogram_Settings(*Geostats, values, type)) return false;
    {
        const QSignalBlocker block(VarioType);
        VarioType->setCurrentIndex(type);
    }
    // Called directly because the blocked signal does not do it. It moves the sliders to the
    // loaded values.
    VarioTypeChange();
    Update_Diagrams();
    return true;
}

void TVariogramEditor::Save_To(const std::string& File_Name) const
{
    // Only the record of the selected type is written, not all the variograms.
    Save_Variogram_Settings(File_Name, Type(), Geostats->Variograms[static_cast<std::size_t>(Type())]);
}

void TVariogramEditor::LoadButtonClick()
{
    TOpenDialog d;
    d.Title = "Load Variogram Settings From ...";
    d.FileName = "Variogram Settings";
    d.Filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
    d.DefaultExt = "txt";
    d.InitialDir = Add_Project_Folder("");
    if (d.Execute()) Load_From(d.FileName);
}

void TVariogramEditor::SaveButtonClick()
{
    TSaveDialog d;
    d.Title = "Save Variogram Settings As ...";
    d.FileName = "Variogram Settings";
    d.Filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
    d.DefaultExt = "txt";
    d.InitialDir = Add_Project_Folder("");
    if (!d.Execute()) return;
    // A failed save is reported in a message and the editor stays open, so the user can try
    // another file.
    try {
        Save_To(d.FileName);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}

void TVariogramEditor::HelpButtonClick() { Open_Help_Topic("gridding_krig_examine.htm"); }

// VarioType is the starting type on entry and the chosen one after OK; on any other close it keeps
// its value. The sliders write to Geostats while the dialog is open, so the result only tells
// whether OK was pressed.
bool Run_Variogram_Editor(TGeoStat& Geostats, int& VarioType)
{
    TVariogramEditor editor(Geostats, QApplication::activeWindow());
    editor.Initialize(VarioType);
    if (editor.exec() != QDialog::Accepted) return false;
    VarioType = editor.VarioType->currentIndex();
    return true;
}
