/*
 * Shows a help picture in a modal, frameless dialog that a click closes. Show_Picture_Help loads
 * the image first and builds the form only if that worked. Presses on the picture arrive through
 * the event filter and presses on the black border through mousePressEvent; both click the Close
 * button, so they end in the same reject.
 */
#include "Zembra3D/ui/Picture_Help.h"

#include "platform/Exceptions.h"
#include "settings/Help_Topics.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

TPicHelp_Form::TPicHelp_Form(const QImage& Picture, QWidget* Owner)
    : QDialog(Owner, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("PicHelp_Form");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    // Must precede the placing of the children, which use width() and height(): a 400 by 300
    // picture gets a 390 by 290 label and a button at x = 330.
    setFixedSize(Picture.size());
    Image = new QLabel(this);
    Image->setPixmap(QPixmap::fromImage(Picture));
    // The window's five-pixel border lies over the picture's edge.
    Image->setGeometry(5, 5, width() - 10, height() - 10);
    Image->setScaledContents(true);
    Image->installEventFilter(this);
    Close_Button = new QPushButton("Close", this);
    Close_Button->setGeometry(width() - 60 - 10, 0, 60, 21);
    Close_Button->raise();
    connect(Close_Button, &QPushButton::clicked, this, &QDialog::reject);
    if (Owner) move(Owner->window()->frameGeometry().center() - rect().center());
}

void TPicHelp_Form::mousePressEvent(QMouseEvent*) { Close_Button->click(); }

bool TPicHelp_Form::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Image && e->type() == QEvent::MouseButtonPress) {
        Close_Button->click();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void Show_Picture_Help(const std::string& Resource_Name, QWidget* Owner)
{
    const std::string file = Program_Resource_File(Resource_Name, "PNG");
    QImage picture;
    if (file.empty() || !picture.load(QString::fromStdString(file)))
        throw Exception("The picture resource " + Resource_Name + " was not found.");
    TPicHelp_Form form(picture, Owner);
    form.exec();
}
