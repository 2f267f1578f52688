/*
 * Guards user actions against runtime errors and builds the small controls that several dialogs
 * share.
 */
#include "symbols/ui/Symbol_Windows.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QSpinBox>

#include <limits>
#include <stdexcept>

QWidget* Symbol_Dialog_Parent() { return QApplication::activeWindow(); }

bool Run_Guarded_Answer(const std::function<bool()>& Action)
{
    try {
        // EAbort is caught ahead of runtime_error, so an abort never reaches the message box.
        return Action();
    } catch (const EAbort&) {
    } catch (const std::runtime_error& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
    // Reached only from the two handlers, so the caller can't tell an abort from a failure.
    return false;
}

void Run_Guarded(const std::function<void()>& Action)
{
    // The true only satisfies the answering form and is dropped.
    Run_Guarded_Answer([&] {
        Action();
        return true;
    });
}

void Add_Ok_Cancel(QDialog* Dialog, QBoxLayout* Box, QPushButton*& Ok, QPushButton*& Cancel)
{
    auto* buttons = new QHBoxLayout();
    Ok = new QPushButton("OK", Dialog);
    Cancel = new QPushButton("Cancel", Dialog);
    buttons->addStretch(1);
    buttons->addWidget(Ok);
    buttons->addWidget(Cancel);
    Box->addLayout(buttons);
    QObject::connect(Ok, &QPushButton::clicked, Dialog, &QDialog::accept);
    QObject::connect(Cancel, &QPushButton::clicked, Dialog, &QDialog::reject);
}

QSpinBox* Positive_Number_Edit(QWidget* Parent)
{
    auto* e = new QSpinBox(Parent);
    // A spin box starts with 0 to 99; raising the minimum also lifts its initial value to 1.
    e->setRange(1, std::numeric_limits<int>::max());
    return e;
}
