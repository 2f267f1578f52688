#pragma once
// The plain controls of option pages, named as the frames name them: check box, radio button,
// button, bit button, edit, label, panel (with a caption, an integer tag and a click event),
// image (a picture canvas that can be drawn transparent), group box and combo box. Each is the
// Qt widget with the few properties the frames use. A control's own enabled flag is
// Own_Enabled: a control inside a disabled parent is still enabled by itself.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

// The control was not disabled itself (its parents may be).
bool Own_Enabled(const QWidget* Control);
// The text colour of a control (window text, text and button text together).
QColor Control_Font_Color(const QWidget* Control);
void Set_Control_Font_Color(QWidget* Control, const QColor& Color);
// The control takes its parent's palette again (the parent's font colour).
void Use_Parent_Font(QWidget* Control);

class TButton : public QPushButton {
public:
    explicit TButton(QWidget* Parent = nullptr) : QPushButton(Parent) {}
};

// A button with a glyph; its caption is the text.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(QWidget* Parent = nullptr);
    std::string Caption() const;
    void SetCaption(const std::string& Value);
    std::function<void(TBitBtn*)> OnClick;
};

class TCheckBox : public QCheckBox {
public:
    explicit TCheckBox(QWidget* Parent = nullptr) : QCheckBox(Parent) {}
};

// Radio buttons of one parent exclude each other.
class TRadioButton : public QRadioButton {
public:
    explicit TRadioButton(QWidget* Parent = nullptr) : QRadioButton(Parent) {}
};

class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* Parent = nullptr) : QLineEdit(Parent) {}
    std::string Text() const { return text().toStdString(); }
    void SetText(const std::string& Value) { setText(QString::fromStdString(Value)); }
};

// The edit with buttons inside it; the frames' enabling leaves it alone.
class TButtonedEdit : public QLineEdit {
public:
    explicit TButtonedEdit(QWidget* Parent = nullptr) : QLineEdit(Parent) {}
};

class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* Parent = nullptr) : QLabel(Parent) {}
};

// A container with a centred caption; the items that build their controls inside a panel lay
// them out left to right.
class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* Parent = nullptr);
    std::string Caption() const { return fCaption; }
    void SetCaption(const std::string& Value);
    int Tag = 0;
    std::function<void(TPanel*)> OnClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    std::string fCaption;
};

// A picture the size of the control that code draws into (Picture), shown stretched; a
// transparent image is drawn faded.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* Parent = nullptr);
    // The canvas, made the size of the control (filled white) when its size differs.
    QImage& Picture();
    bool Transparent() const { return fTransparent; }
    void SetTransparent(bool Value);
    std::function<void(TImage*)> OnClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    QImage fPicture;
    bool fTransparent = false;
};

class TGroupBox : public QGroupBox {
public:
    explicit TGroupBox(QWidget* Parent = nullptr) : QGroupBox(Parent) {}
};

// A drop-down list; csDropDown lets the user type a text that is not in the list.
enum TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public QComboBox {
public:
    explicit TComboBox(QWidget* Parent = nullptr);

    std::vector<std::string> Items() const;
    void SetItems(const std::vector<std::string>& Items);
    void AddItem(const std::string& Item);
    void ClearItems() { clear(); }
    int Count() const { return count(); }
    // The first item of that text, compared without case; -1 for none.
    int IndexOf(const std::string& Text) const;
    // -1 when nothing is selected.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int Index);
    // The selected item's text; in csDropDown the typed text.
    std::string Text() const;
    // In csDropDownList: the first item of that text is selected, or nothing.
    void SetText(const std::string& Value);
    TComboBoxStyle Style() const { return fStyle; }
    void SetStyle(TComboBoxStyle Value);
    void SetDropDownCount(int Rows) { setMaxVisibleItems(Rows); }

private:
    TComboBoxStyle fStyle = csDropDownList;
};
