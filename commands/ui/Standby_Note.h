#pragma once
// The "Stand-by ..." note: a small window with one gauge shown while the playlist's item
// editor loads or saves (and by other windows that build option pages). Plain functions; one
// note at a time. Main thread only.

#include <QDialog>

#include <string>

class QProgressBar;

class TPseudo_Standby_Form : public QDialog {
public:
    explicit TPseudo_Standby_Form(QWidget* Owner);
    QProgressBar* Gauge = nullptr;
};

// Creates the note once and sets its caption to Text.
void Standby_Note_Show(const std::string& Text);
// Advances the gauge by one when the note exists.
void Standby_Note_Step();
void Standby_Note_Close();
// The note, or null.
TPseudo_Standby_Form* Standby_Note();
