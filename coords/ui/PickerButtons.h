#pragma once
// Buttons that show a meridian, UTM zone, datum or State Plane zone as their caption and open
// the matching picker when clicked. Writing a new value, or confirming the picker (also with the
// same value), refreshes caption and tool tip and calls OnChange; a cancelled picker changes
// nothing. The caption always follows the value: text set from outside is replaced.

#include <QPushButton>

#include <functional>

class TVnBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TVnBitBtn(QWidget* parent = nullptr);

    // With AutoSize the width is the caption's width plus the glyph's plus 24.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    // Plain flags: changing them does not refresh the caption by itself.
    bool VerboseCaption = false;
    bool VerboseHint = true;

    // Caption and tool tip from the value (empty here).
    virtual void UpdateCaption() {}
    void Adjust_Width();
    // The caption follows the value whatever text is set.
    void setText(const QString& text);

    QSize sizeHint() const override;

    // Called with the button after each change of the value.
    std::function<void(QObject* Sender)> OnChange;

protected:
    // Opens the picker with the current value; true when the user confirmed (the value is then
    // already stored).
    virtual bool Pick() { return false; }
    void Changed();
    void Set_Caption(const std::string& caption, const std::string& hint);

private:
    void CMTextChanged();
    void Click();
    bool FAutoSize = false;
};

class TVnMeridianBtn : public TVnBitBtn {
    Q_OBJECT
public:
    explicit TVnMeridianBtn(QWidget* parent = nullptr);
    int Meridian() const { return FMeridian; }
    void SetMeridian(int value);
    void UpdateCaption() override;

protected:
    bool Pick() override;

private:
    int FMeridian = 0;
};

class TVnUTMZoneBtn : public TVnBitBtn {
    Q_OBJECT
public:
    explicit TVnUTMZoneBtn(QWidget* parent = nullptr);
    int Zone() const { return FZone; }
    void SetZone(int value);
    void UpdateCaption() override;

protected:
    bool Pick() override;

private:
    int FZone = 0;
};

// Caption and tool tip change only while a datum file is set (Vantrel_Datums).
class TVnDatumBtn : public TVnBitBtn {
    Q_OBJECT
public:
    explicit TVnDatumBtn(QWidget* parent = nullptr);
    int Datum() const { return FDatum; }
    void SetDatum(int value);
    void UpdateCaption() override;

protected:
    bool Pick() override;

private:
    int FDatum = -2;
};

class TVnSPCZoneBtn : public TVnBitBtn {
    Q_OBJECT
public:
    explicit TVnSPCZoneBtn(QWidget* parent = nullptr);
    int Zone() const { return FZone; }
    void SetZone(int value);
    void UpdateCaption() override;

protected:
    bool Pick() override;

private:
    int FZone = 0;
};
