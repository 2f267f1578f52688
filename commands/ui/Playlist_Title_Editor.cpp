/*
 * Shows a small modal dialog with the present title above an editable copy of it, and hands the
 * edited text back. Retitle_Playlist_Item runs it and writes to the caller's string only after OK.
 */
#include "commands/ui/Playlist_Title_Editor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPlaylist_Item_Title_Editor::TPlaylist_Item_Title_Editor(const std::string& Title, QWidget* Owner) : QDialog(Owner)
{
    setObjectName("Playlist_Item_Title_Editor");
    setWindowTitle("Edit Playlist Item Title ...");
    const QString title = QString::fromStdString(Title);
    Current_Title = new QLabel(title, this);
    Current_Title->setObjectName("Current_Title");
    // QLabel would otherwise guess the format, and a title containing tags such as <b> would be
    // rendered instead of shown literally.
    Current_Title->setTextFormat(Qt::PlainText);
    // The field starts as a copy, so OK without typing returns the same title.
    New_Title = new QLineEdit(title, this);
    New_Title->setObjectName("New_Title");
    New_Title->setMinimumWidth(360);
    OK_Button = new QPushButton("OK", this);
    OK_Button->setDefault(true);
    Cancel_Button = new QPushButton("Cancel", this);

    auto* form = new QFormLayout;
    form->addRow("Current Title:", Current_Title);
    form->addRow("New Title:", New_Title);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OK_Button);
    buttons->addWidget(Cancel_Button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(OK_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
}

bool Retitle_Playlist_Item(std::string& Title, QWidget* Owner)
{
    TPlaylist_Item_Title_Editor editor(Title, Owner);
    // Cancel and Escape both end here, before Title is touched. An emptied field, by contrast, is
    // accepted and gives an empty title.
    if (editor.exec() != QDialog::Accepted) return false;
    Title = editor.New_Title->text().toStdString();
    return true;
}
