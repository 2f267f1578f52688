#pragma once
// The richer option controls the frames use, named as the frames name them: a combo box with a
// second button (its own icon, width, hint and flat look), integer and floating spin edits that
// take any typed text and apply a valid value only when left, numeric edits with decimals and a
// null state shown by a null text, a date picker, a group box whose check box disables its
// children while unchecked, and the small label, folder edit and pop-up button.

#include "platform/DbTypes.h"
#include "platform/ui/Std_Controls.h"

#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <string>

// The second button sits inside the combo, left of its drop-down arrow.
class TElComboBox : public TComboBox {
public:
    explicit TElComboBox(QWidget* Parent = nullptr);

    QToolButton* AltButton() const { return fAltButton; }
    bool AltButtonVisible() const { return !fAltButton->isHidden(); }
    void SetAltButtonVisible(bool Value);
    int AltButtonWidth() const { return fAltButton->width(); }
    void SetAltButtonWidth(int Value);
    // An index into the program's icon list; whoever knows that list draws it (AltButton()).
    int AltButtonIcon = -1;
    bool AltButtonFlat() const { return fAltButton->autoRaise(); }
    void SetAltButtonFlat(bool Value) { fAltButton->setAutoRaise(Value); }
    std::string AltButtonHint() const { return fAltButton->toolTip().toStdString(); }
    void SetAltButtonHint(const std::string& Value) { fAltButton->setToolTip(QString::fromStdString(Value)); }
    // The hint of the drop-down button.
    std::string ButtonHint;
    std::function<void(TElComboBox*)> OnAltButtonClick;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Place_Alt_Button();
    QToolButton* fAltButton;
};

// The integer spin edit. Typed text stays as typed until the control is left; then a valid
// number in range becomes the value. OnChange follows every change of the text.
class TElSpinEdit : public QAbstractSpinBox {
public:
    explicit TElSpinEdit(QWidget* Parent = nullptr);

    int Value() const { return fValue; }
    // The text shows the value (also one outside the range) and OnChange fires.
    void SetValue(int Value);
    // A valid typed number in range becomes the value, as when the control is left.
    void Apply_Typed();
    std::string Text() const { return lineEdit()->text().toStdString(); }
    // Typed text (OnChange fires; the value stays until the control is left).
    void SetText(const std::string& Value);
    int MinValue = 0;
    int MaxValue = 100;
    int Increment = 1;
    int LargeIncrement = 10;
    std::function<void(QWidget*)> OnChange;

    QValidator::State validate(QString& Input, int& Pos) const override;
    void stepBy(int Steps) override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void keyPressEvent(QKeyEvent* Event) override;

private:
    int fValue = 0;
};

class TElFloatSpinEdit : public QAbstractSpinBox {
public:
    explicit TElFloatSpinEdit(QWidget* Parent = nullptr);

    double Value() const { return fValue; }
    void SetValue(double Value);
    void Apply_Typed();
    std::string Text() const { return lineEdit()->text().toStdString(); }
    void SetText(const std::string& Value);
    // The decimal separator of the control's text.
    QChar Decimal_Separator() const;
    // The text as a number in the control's own format.
    bool Parse(const std::string& Text, double& Value) const;
    double MinValue = 0;
    double MaxValue = 100;
    double Increment = 1;
    double LargeIncrement = 10;
    int Decimals = 1;
    std::function<void(QWidget*)> OnChange;

    QValidator::State validate(QString& Input, int& Pos) const override;
    void stepBy(int Steps) override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void keyPressEvent(QKeyEvent* Event) override;

private:
    double fValue = 0;
};

// The numeric edits: a line edit whose text is a number or, in the null state, the null text.
class TESBBaseEdit : public QLineEdit {
public:
    explicit TESBBaseEdit(QWidget* Parent = nullptr);
    std::string Text() const { return text().toStdString(); }
    std::function<void(QWidget*)> OnChange;
};

class TESBIntEdit : public TESBBaseEdit {
public:
    explicit TESBIntEdit(QWidget* Parent = nullptr) : TESBBaseEdit(Parent) {}
    // The text as an integer (0 when it is none), limited to the bounds when they are on.
    int AsInteger() const;
    void SetAsInteger(int Value);
    bool BoundsEnabled = false;
    int BoundLower = 0;
    int BoundUpper = 0;
};

class TESBFloatEdit : public TESBBaseEdit {
public:
    explicit TESBFloatEdit(QWidget* Parent = nullptr) : TESBBaseEdit(Parent) {}
    // The number shown; 0 for null or unreadable text.
    double AsFloat() const;
    void SetAsFloat(double Value);
    bool IsNull() const;
    void SetNull();
    int Decimals() const { return fDecimals; }
    void SetDecimals(int Value);
    std::string NullText = "NULL";

protected:
    virtual QString Format(double Value) const;

    int fDecimals = 2;
};

class TESBPosFloatEdit : public TESBFloatEdit {
public:
    explicit TESBPosFloatEdit(QWidget* Parent = nullptr) : TESBFloatEdit(Parent) {}
};

class TESBSciFloatEdit : public TESBFloatEdit {
public:
    explicit TESBSciFloatEdit(QWidget* Parent = nullptr) : TESBFloatEdit(Parent) {}

protected:
    QString Format(double Value) const override;
};

class TESBPercentEdit : public TESBFloatEdit {
public:
    explicit TESBPercentEdit(QWidget* Parent = nullptr) : TESBFloatEdit(Parent) {}
};

class TElDateTimePicker : public QDateTimeEdit {
public:
    explicit TElDateTimePicker(QWidget* Parent = nullptr);
    TDateTime DateTime() const;
    void SetDateTime(TDateTime Value);
};

// Checkable group box: unchecking disables each child by itself, checking enables them again.
class TElGroupBox : public QGroupBox {
public:
    explicit TElGroupBox(QWidget* Parent = nullptr);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool Value) { setChecked(Value); }
};

class TElLabel : public QLabel {
public:
    explicit TElLabel(QWidget* Parent = nullptr) : QLabel(Parent) {}
};

class TElFolderNameEdit : public QLineEdit {
public:
    explicit TElFolderNameEdit(QWidget* Parent = nullptr) : QLineEdit(Parent) {}
};

class TElPopupButton : public QPushButton {
public:
    explicit TElPopupButton(QWidget* Parent = nullptr) : QPushButton(Parent) {}
};
