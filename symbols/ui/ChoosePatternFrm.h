#pragma once
// The pattern chooser ("Choose Pattern"): two patterns side by side when an imported keyword
// carries a pattern other than the one stored in the project; the user keeps the stored one
// (OK), takes the imported one (Yes) or cancels the import, optionally for all such keywords.
// The caller makes it once, fills it for each conflict and shows it modally. Main thread only.

#include "core/TypeDefs.h"

#include <QDialog>
#include <QImage>

#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

class TfrmChoosePattern : public QDialog {
public:
    explicit TfrmChoosePattern(QWidget* Parent = nullptr);

    std::string Caption() const;
    void SetCaption(const std::string& Value);
    std::string KeywordTitle = "Keyword";
    // The keyword panel reads the title, ": " and the name in double quotes.
    void SetKeywordName(const std::string& Name);
    // Index 1: the upper preview (the database's value); any other: the lower one (the imported
    // value). Drawn with a border and clipping over the whole picture.
    void ShowPattern(const Pattern_Rec& Pattern, int Index);

    QLabel* TitlePnl = nullptr;
    QLabel* KeywordPnl = nullptr;
    QLabel* imgDBPattern = nullptr;
    QLabel* imgDVPattern = nullptr;
    QPushButton* UseCurrentBtn = nullptr;
    QPushButton* ReplaceBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QCheckBox* cbForAll = nullptr;
    // The two pictures as last drawn.
    QImage DBPicture, DVPicture;
};
