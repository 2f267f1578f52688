#include "commands/ui/Standby_Note.h"

#include <QApplication>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

QPointer<TPseudo_Standby_Form>& Note()
{
    static QPointer<TPseudo_Standby_Form> note;
    return note;
}

}  // namespace

TPseudo_Standby_Form::TPseudo_Standby_Form(QWidget* Owner)
    : QDialog(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("TPseudo_Standby_Form");
    setWindowTitle("Stand-by ...");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    Gauge = new QProgressBar(this);
    Gauge->setObjectName("Gauge");
    Gauge->setRange(0, 100);
    Gauge->setValue(0);
    Gauge->setTextVisible(false);
    Gauge->setStyleSheet("QProgressBar::chunk { background-color: blue; }");
    Gauge->setToolTip("This graph shows how much of the current operation has been completed.");
    column->addWidget(Gauge);
    setFixedSize(645, 36);
}

void Standby_Note_Show(const std::string& Text)
{
    if (!Note()) {
        QWidget* owner = QApplication::activeWindow();
        Note() = new TPseudo_Standby_Form(owner);
        Note()->setAttribute(Qt::WA_DeleteOnClose, false);
        if (owner) Note()->move(owner->geometry().center() - Note()->rect().center());
        Note()->show();
    }
    Note()->setWindowTitle(QString::fromStdString(Text));
}

void Standby_Note_Step()
{
    if (Note() && Note()->Gauge->value() < Note()->Gauge->maximum()) Note()->Gauge->setValue(Note()->Gauge->value() + 1);
}

void Standby_Note_Close()
{
    delete Note().data();
    Note() = nullptr;
}

TPseudo_Standby_Form* Standby_Note() { return Note(); }
