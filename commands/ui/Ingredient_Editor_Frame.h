#pragma once
// The playlist item editor: a playlist item's command options shown for editing inside the
// playlist window. A top bar with the item's title and the two buttons the playlist wires to its
// save-and-close and cancel handlers, a title bar with the command's icon and titles, and the
// command's master frame (instructions on, the mother frame's Continue/Cancel bar hidden).

#include <QFrame>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class TMaster_Frame;
class TSuperGrid;

class TIngredient_Editor_Frame : public QFrame {
    Q_OBJECT
public:
    explicit TIngredient_Editor_Frame(QWidget* Parent);

    void Initialize(const std::string& AItem_Title, unsigned Command, TSuperGrid* SuperGrid);

    QWidget* Button_Panel = nullptr;
    QPushButton* Close_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
    QLineEdit* Item_Title = nullptr;
    QWidget* Title_Panel = nullptr;
    QLabel* Logo = nullptr;
    QLabel* Primary_Title = nullptr;
    QLabel* Secondary_Title = nullptr;
    TMaster_Frame* Master_Frame = nullptr;
};
