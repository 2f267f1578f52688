#include "compilers/grid/ui/Gaussian_Graph_Form.h"

#include "core/Conversions.h"
#include "core/Geometry.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

double K_Value_Within_Bounds(double Value)
{
    if (Value < 1.01) return 1.01;
    if (Value > 10.0) return 1.10;
    return Value;
}

double K_Value_Up(double Value) { return Value + 0.01; }
double K_Value_Down(double Value) { return Value > 1.01 ? Value - 0.01 : Value; }

TGaussian_Graph_Geometry Gaussian_Graph_Geometry(int W, int H, int Text_Height, double Max_Range, double Minor,
                                                 double Major, const TConcentration& Conc)
{
    TGaussian_Graph_Geometry g;
    const int m = static_cast<int>(std::lround(Text_Height * 5.0 / 4.0));
    g.Margin = m;
    g.Origin_X = m;
    g.Origin_Y = H - 2 * m;
    g.Plot_Width = W - 2 * m;
    g.Plot_Height = g.Origin_Y - m;
    if (!(Max_Range > 0) || !(Major > 0) || !(Minor > 0)) return g;
    const long step = std::lround(g.Plot_Width / (Max_Range / Major));
    if (step >= 1) {
        double d = 0;
        for (long x = g.Origin_X; x < W - m; x += step, d += Major) g.Labels.push_back({static_cast<int>(x), d});
    }
    const long s = std::lround(g.Plot_Width / (Max_Range / Minor));
    if (s < 1) return g;
    g.Curve.push_back({g.Origin_X, m});
    double d = 0;
    for (long x = g.Origin_X; x < W - m; x += s, d += Minor)
        g.Curve.push_back({static_cast<int>(x),
                           g.Origin_Y - static_cast<int>(std::lround(Conc.CalcConc(d) * g.Plot_Height))});
    return g;
}

namespace {

// The paint box: axes, labels and the curve of the dialog's concentration.
class TGraph_Box : public QWidget {
public:
    explicit TGraph_Box(TGaussGraph* Form) : QWidget(Form), form(Form) { setMinimumSize(360, 260); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const int th = QFontMetrics(font()).height();
        const TGaussian_Graph_Geometry g =
            Gaussian_Graph_Geometry(width(), height(), th, form->MaxRange->text().toDouble(), form->Minor, form->Major,
                                    *form->Conc);
        const int m = g.Margin, W = width();
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(m, m, g.Origin_X, g.Origin_Y);
        p.drawLine(g.Origin_X, g.Origin_Y, W - m, g.Origin_Y);
        p.drawText(QRect(0, m - m / 2 - th / 2, m - 3, th), Qt::AlignRight | Qt::AlignVCenter, "1.0");
        p.drawText(QRect(0, g.Origin_Y - m / 2 - th / 2, m - 3, th), Qt::AlignRight | Qt::AlignVCenter, "0.0");
        const int gap = g.Labels.size() > 1 ? g.Labels[1].first - g.Labels[0].first : 0;
        for (const auto& [x, d] : g.Labels) {
            const QString text = QString::fromStdString(Float_To_Text(d, 2));
            p.drawText(QRect(x - 40, g.Origin_Y + 8, 80, th), Qt::AlignHCenter | Qt::AlignTop, text);
            p.drawLine(x, g.Origin_Y, x, g.Origin_Y + 5);
            for (int k = 1; k <= 9; ++k) p.drawLine(x + k * (gap / 10), g.Origin_Y, x + k * (gap / 10), g.Origin_Y + 3);
        }
        p.setPen(QPen(Qt::blue, 2));
        for (std::size_t i = 1; i < g.Curve.size(); ++i)
            p.drawLine(g.Curve[i - 1].first, g.Curve[i - 1].second, g.Curve[i].first, g.Curve[i].second);
    }

private:
    TGaussGraph* form;
};

QGroupBox* Group(QWidget* Parent, QLayout* Into, const char* Title)
{
    auto* g = new QGroupBox(Title, Parent);
    new QHBoxLayout(g);
    Into->addWidget(g);
    return g;
}

}  // namespace

TGaussGraph::TGaussGraph(QWidget* Owner, double XY_Distance, double Min_Offset, int Concentration_Value, double K)
    : QDialog(Owner)
{
    setObjectName("GaussGraph");
    setWindowTitle("Gaussian Concentration Graph");
    Conc = std::make_unique<TConcentration>(XY_Distance, K, Concentration_Value, Min_Offset);
    auto* outer = new QHBoxLayout(this);
    PB = new TGraph_Box(this);
    PB->setObjectName("PB");
    outer->addWidget(PB, 1);
    auto* side = new QVBoxLayout();
    outer->addLayout(side);

    Concentration = new QSpinBox(Group(this, side, "Concentration"));
    Concentration->setObjectName("Concentration");
    Concentration->setRange(1, 10);
    Concentration->parentWidget()->layout()->addWidget(Concentration);
    KValue = new QDoubleSpinBox(Group(this, side, "K Value"));
    KValue->setObjectName("KValue");
    KValue->setDecimals(2);
    KValue->setRange(1.01, 1000);
    KValue->setSingleStep(0.01);
    KValue->parentWidget()->layout()->addWidget(KValue);
    UseMinDistance = Group(this, side, "Minimum Distance");
    UseMinDistance->setObjectName("UseMinDistance");
    UseMinDistance->setCheckable(true);
    MinOffset = new QLineEdit(UseMinDistance);
    MinOffset->setObjectName("MinOffset");
    MinOffset->setValidator(new QDoubleValidator(MinOffset));
    UseMinDistance->layout()->addWidget(MinOffset);
    MaxRange = new QLineEdit(Group(this, side, "Maximum Range"));
    MaxRange->setObjectName("MaxRange");
    MaxRange->setValidator(new QDoubleValidator(MaxRange));
    MaxRange->parentWidget()->layout()->addWidget(MaxRange);
    side->addStretch(1);
    CancelButton = new QPushButton("Cancel", this);
    OkButton = new QPushButton("OK", this);
    OkButton->setDefault(true);
    side->addWidget(CancelButton);
    side->addWidget(OkButton);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    MinOffset->setText(QString::fromStdString(Float_To_Text(Min_Offset, 6)));
    Concentration->setValue(Concentration_Value);
    KValue->setValue(K_Value_Within_Bounds(K));
    UseMinDistance->setChecked(std::fabs(Min_Offset) > 1e-7);
    MaxRange->setText(QString::fromStdString(Float_To_Text(XY_Distance, 6)));
    Update_Ranges();
    Update_Concentration();

    connect(Concentration, &QSpinBox::valueChanged, this, [this] { Update_Concentration(); });
    connect(KValue, &QDoubleSpinBox::editingFinished, this, [this] {
        KValue->setValue(K_Value_Within_Bounds(KValue->value()));
        Update_Concentration();
    });
    connect(MinOffset, &QLineEdit::textChanged, this, [this] { Update_Concentration(); });
    connect(UseMinDistance, &QGroupBox::toggled, this, [this] { Update_Concentration(); });
    connect(MaxRange, &QLineEdit::editingFinished, this, [this] { MaxRangeExit(); });
}

TGaussGraph::~TGaussGraph() = default;

void TGaussGraph::Update_Ranges()
{
    Nice_Tick_Intervals(0, MaxRange->text().toDouble(), 20, Minor, Major);
    Minor /= 10;
}

void TGaussGraph::Update_Concentration()
{
    Conc->ConcentrationSqr = Concentration->value() * Concentration->value();
    Conc->K_Value = KValue->value();
    Conc->MinOffset = UseMinDistance->isChecked() ? MinOffset->text().toDouble() : 0;
    PB->update();
}

void TGaussGraph::MaxRangeExit()
{
    Update_Ranges();
    Update_Concentration();
}

void TGaussGraph::Values(double& Min_Offset, int& Concentration_Value, double& K) const
{
    Min_Offset = UseMinDistance->isChecked() ? MinOffset->text().toDouble() : 0;
    Concentration_Value = Concentration->value();
    K = KValue->value();
}

bool Show_Gaussian_Graph(double& MinOffset, int& Concentration, double& K_Value, double XY_Distance)
{
    TGaussGraph form(QApplication::activeWindow(), XY_Distance, MinOffset, Concentration, K_Value);
    if (form.exec() != QDialog::Accepted) return false;
    form.Values(MinOffset, Concentration, K_Value);
    return true;
}
