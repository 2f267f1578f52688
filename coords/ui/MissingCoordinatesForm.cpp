/*
 * Shows a modal warning with the two column titles and two radio choices, and returns whether the
 * first was chosen. The answer is stored in Result by done, where both accept and reject end, so
 * the caller reads Result and ignores the return value of exec.
 */
#include "coords/ui/MissingCoordinatesForm.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// CustomizeWindowHint with only the title hint asks for a title bar without a close button.
TMissing_Coordinates_Warning_Form::TMissing_Coordinates_Warning_Form(const std::string& XTitle,
                                                                     const std::string& YTitle, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle("Warning");
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    Explanation = new QLabel(QString::fromUtf8(Explanation_Text), this);
    Explanation->setWordWrap(true);
    Explanation->setAlignment(Qt::AlignCenter);
    Explanation->setAutoFillBackground(true);
    Explanation->setStyleSheet("QLabel { color: red; background-color: yellow; font-weight: bold; padding: 6px; }");
    layout->addWidget(Explanation);

    auto* titles = new QGridLayout;
    titles->addWidget(new QLabel("X-Column:", this), 0, 0);
    X_Title = new QLabel(QString::fromStdString(XTitle), this);
    titles->addWidget(X_Title, 0, 1);
    titles->addWidget(new QLabel("Y-Column:", this), 1, 0);
    Y_Title = new QLabel(QString::fromStdString(YTitle), this);
    titles->addWidget(Y_Title, 1, 1);
    titles->setColumnStretch(1, 1);
    layout->addLayout(titles);

    auto* options = new QGroupBox("Options ...", this);
    auto* option_layout = new QVBoxLayout(options);
    Fix_Button = new QRadioButton(QString::fromUtf8(Fix_Caption), options);
    Fix_Button->setChecked(true);
    Abort_Button = new QRadioButton(QString::fromUtf8(Abort_Caption), options);
    option_layout->addWidget(Fix_Button);
    option_layout->addWidget(Abort_Button);
    layout->addWidget(options);

    Continue_Button = new QPushButton("Continue", this);
    Continue_Button->setDefault(true);
    connect(Continue_Button, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(Continue_Button, 0, Qt::AlignCenter);
    // The window cannot be resized; it is 460 pixels wide, or wider if the contents ask for it.
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));
}

void TMissing_Coordinates_Warning_Form::done(int r)
{
    // Read before the base call closes the dialog. Escape arrives here through reject, so with
    // Fix_Button checked, as it is at first, the result is true just as for Continue.
    Result = Fix_Button->isChecked();
    QDialog::done(r);
}

bool Show_Missing_Coordinates_Warning(const std::string& XTitle, const std::string& YTitle)
{
    TMissing_Coordinates_Warning_Form form(XTitle, YTitle, QApplication::activeWindow());
    form.exec();
    return form.Result;
}
