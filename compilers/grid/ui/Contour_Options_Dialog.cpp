#include "compilers/grid/ui/Contour_Options_Dialog.h"

#include "core/Conversions.h"
#include "settings/Devavu.h"
#include "settings/ui/Help_Panels.h"

#include <QApplication>
#include <QDoubleValidator>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QWidget* Panel(QWidget* Parent, QLayout* Into, const char* Name)
{
    auto* w = new QWidget(Parent);
    w->setObjectName(Name);
    new QHBoxLayout(w);
    w->layout()->setContentsMargins(0, 0, 0, 0);
    Into->addWidget(w);
    return w;
}

QLabel* Label(QWidget* Panel, const char* Name, const char* Text)
{
    auto* l = new QLabel(QString::fromUtf8(Text), Panel);
    l->setObjectName(Name);
    Panel->layout()->addWidget(l);
    return l;
}

QLineEdit* Number_Edit(QWidget* Panel, const char* Name)
{
    auto* e = new QLineEdit(Panel);
    e->setObjectName(Name);
    auto* v = new QDoubleValidator(0, 1e300, 12, e);
    v->setNotation(QDoubleValidator::StandardNotation);
    e->setValidator(v);
    Panel->layout()->addWidget(e);
    return e;
}

QString Text(double v) { return QString::fromStdString(Float_To_Text(v, 6)); }
double Value(const QLineEdit* e) { return e->text().toDouble(); }

}  // namespace

TContourOptionsDialog::TContourOptionsDialog(QWidget* Owner) : QDialog(Owner)
{
    setObjectName("ContourOptionsDialog");
    setWindowTitle("Contour Intervals");
    auto* outer = new QHBoxLayout(this);
    Main_Panel = new QWidget(this);
    Main_Panel->setObjectName("Main_Panel");
    auto* main = new QVBoxLayout(Main_Panel);
    outer->addWidget(Main_Panel);

    Minimum_Value_Panel = Panel(Main_Panel, main, "Minimum_Value_Panel");
    Minimum_Value_Prompt = Label(Minimum_Value_Panel, "Minimum_Value_Prompt", "Minimum Z Value =");
    Minimum_Value = Label(Minimum_Value_Panel, "Minimum_Value", "");
    Maximum_Value_Panel = Panel(Main_Panel, main, "Maximum_Value_Panel");
    Maximum_Value_Prompt = Label(Maximum_Value_Panel, "Maximum_Value_Prompt", "Maximum Z Value =");
    Maximum_Value = Label(Maximum_Value_Panel, "Maximum_Value", "");
    Minor_Interval_Panel = Panel(Main_Panel, main, "Minor_Interval_Panel");
    Minor_Interval_Prompt = Label(Minor_Interval_Panel, "Minor_Interval_Prompt", "Minor Contour Interval");
    Minor_Interval = Number_Edit(Minor_Interval_Panel, "Minor_Interval");
    Major_Interval_Panel = Panel(Main_Panel, main, "Major_Interval_Panel");
    Major_Interval_Prompt = Label(Major_Interval_Panel, "Major_Interval_Prompt", "Major Contour Interval");
    Major_Interval = Number_Edit(Major_Interval_Panel, "Major_Interval");
    Major_Interval->setToolTip("Note: The labeling interval must be a multiple of the contour interval.");
    Color_Interval_Panel = Panel(Main_Panel, main, "Color_Interval_Panel");
    Color_Interval_Prompt = Label(Color_Interval_Panel, "Color_Interval_Prompt", "Color Band Interval");
    Band_Interval = Number_Edit(Color_Interval_Panel, "Band_Interval");
    Button_Panel = Panel(Main_Panel, main, "Button_Panel");
    OkButton = new QPushButton("&OK", Button_Panel);
    OkButton->setObjectName("OkButton");
    OkButton->setDefault(true);
    CancelButton = new QPushButton("&Cancel", Button_Panel);
    CancelButton->setObjectName("CancelButton");
    Button_Panel->layout()->addWidget(OkButton);
    Button_Panel->layout()->addWidget(CancelButton);
    connect(OkButton, &QPushButton::clicked, this, [this] { OK_Button_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    Page_Control = new QStackedWidget(this);
    Page_Control->setObjectName("Page_Control");
    outer->addWidget(Page_Control);
    for (auto [page, name] : {std::pair{&General_Page, "General_Page"}, {&Minor_Interval_Page, "Minor_Interval_Page"},
                              {&Major_Interval_Page, "Major_Interval_Page"}, {&Color_Interval_Page, "Color_Interval_Page"}}) {
        *page = new QWidget(Page_Control);
        (*page)->setObjectName(name);
        Page_Control->addWidget(*page);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Main_Panel, Minor_Interval_Prompt, Minor_Interval,
                                                      Major_Interval_Prompt, Major_Interval, Color_Interval_Prompt,
                                                      Band_Interval}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    FormCreate();
}

void TContourOptionsDialog::FormCreate()
{
    Add_Help_Image_Panel("CONFIRM_CONTOUR_INTERVALS_01", General_Page, false);
    Add_Help_Image_Panel("CONTOUR_INTERVAL_01", Minor_Interval_Page, false);
    Add_Help_Image_Panel("LABELING_INTERVAL_01", Major_Interval_Page, false);
    Add_Help_Image_Panel("COLOR_INTERVAL_01", Color_Interval_Page, false);
    Page_Control->setCurrentWidget(General_Page);
}

bool TContourOptionsDialog::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseMove || Event->type() == QEvent::Enter) Context_Help(Watched);
    return QDialog::eventFilter(Watched, Event);
}

void TContourOptionsDialog::Context_Help(QObject* Sender)
{
    if (Sender == Main_Panel)
        Page_Control->setCurrentWidget(General_Page);
    else if (Sender == Minor_Interval_Prompt || Sender == Minor_Interval)
        Page_Control->setCurrentWidget(Minor_Interval_Page);
    else if (Sender == Major_Interval_Prompt || Sender == Major_Interval)
        Page_Control->setCurrentWidget(Major_Interval_Page);
    else if (Sender == Color_Interval_Prompt || Sender == Band_Interval)
        Page_Control->setCurrentWidget(Color_Interval_Page);
}

void TContourOptionsDialog::Setup(const TContour_Interval_Request& Request)
{
    Shown = Request;
    Minimum_Value->setText(Text(Request.Minimum));
    Maximum_Value->setText(Text(Request.Maximum));
    Minor_Interval_Panel->setVisible(Request.Show_Contours);
    Major_Interval_Panel->setVisible(Request.Show_Contours);
    Color_Interval_Panel->setVisible(Request.Show_Band);
    Minor_Interval->setText(Text(Request.Minor));
    Major_Interval->setText(Text(Request.Major));
    Band_Interval->setText(Text(Request.Band));
}

void TContourOptionsDialog::Read(TContour_Interval_Request& Request) const
{
    if (Shown.Show_Contours) {
        Request.Minor = Value(Minor_Interval);
        Request.Major = Value(Major_Interval);
    }
    if (Shown.Show_Band) Request.Band = Value(Band_Interval);
}

void TContourOptionsDialog::OK_Button_Click()
{
    TContour_Interval_Request r = Shown;
    Read(r);
    std::string message;
    const int problem = Contour_Interval_Problem(r, message);
    if (problem == 0) {
        accept();
        return;
    }
    Devavu_Warning(message, 0);
    QLineEdit* edits[] = {nullptr, Minor_Interval, Major_Interval, Band_Interval};
    edits[problem]->setFocus();
}

bool Run_Contour_Options_Dialog(TContour_Interval_Request& Request)
{
    TContourOptionsDialog dialog(QApplication::activeWindow());
    dialog.Setup(Request);
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.Read(Request);
    return true;
}
