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

// The spin edits. Typed text stays as typed until the control is left; then a valid number
// in range becomes the value. OnChange follows every change of the text. Value is int or double.
template <class Value_Type>
class TSpin_Edit : public QAbstractSpinBox {
public:
    explicit TSpin_Edit(QWidget* Parent);

    Value_Type Value() const { return fValue; }
    // The text shows the value (also one outside the range) and OnChange fires.
    void SetValue(Value_Type Value);
    // A valid typed number in range becomes the value, as when the control is left.
    void Apply_Typed();
    std::string Text() const { return lineEdit()->text().toStdString(); }
    // Typed text (OnChange fires; the value stays until the control is left).
    void SetText(const std::string& Value);
    // The text as a number in the control's own format (its own decimal separator).
    virtual bool Parse(const std::string& Text, Value_Type& Value) const = 0;
    Value_Type MinValue = 0;
    Value_Type MaxValue = 100;
    Value_Type Increment = 1;
    Value_Type LargeIncrement = 10;
    std::function<void(QWidget*)> OnChange;

    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
    void stepBy(int Steps) override;

protected:
    virtual QString Format(Value_Type Value) const = 0;
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Step_To(Value_Type Value);
    Value_Type fValue = 0;
};

class TElSpinEdit : public TSpin_Edit<int> {
public:
    explicit TElSpinEdit(QWidget* Parent = nullptr);
    bool Parse(const std::string& Text, int& Value) const override;

protected:
    QString Format(int Value) const override { return QString::number(Value); }
};

class TElFloatSpinEdit : public TSpin_Edit<double> {
public:
    explicit TElFloatSpinEdit(QWidget* Parent = nullptr);
    // The decimal separator of the control's text.
    QChar Decimal_Separator() const;
    bool Parse(const std::string& Text, double& Value) const override;
    int Decimals = 1;

protected:
    QString Format(double Value) const override;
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
