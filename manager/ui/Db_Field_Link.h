#pragma once
// Data-aware controls of the Location page: a link binds one line edit, memo, check box, combo
// box or date-time edit to a field of a dataset, found by name at every use (the borehole
// module reopens its datasets with new field objects). The control shows the current record's
// value and follows every record change; a change the user makes puts the dataset into edit
// state and reaches the field, for line edits when the user leaves them or when the dataset is
// about to post (its hand-over event), for the other controls at once. A numeric line edit shows
// its decimals, with thousands separators while it is not being edited when asked; a blank one
// stores null; text that is no number is refused with an error box and the field keeps its value.
// Escape in the control runs the link's escape handler. The link is a child of its control and
// goes with it. Main thread only.

#include "platform/DataSet.h"

#include <QObject>

#include <functional>
#include <string>

class QWidget;

class TDb_Field_Link : public QObject, public TDataSetObserver {
public:
    // Decimals < 0: text as the field gives it.
    TDb_Field_Link(QWidget* Control, TDataSet& DataSet, std::string FieldName);
    ~TDb_Field_Link() override;

    std::function<int()> Decimals;
    bool Thousands = false;
    std::function<void()> On_Escape;
    // After the user changed the field's value.
    std::function<void(TDb_Field_Link&)> On_Changed;

    const std::string& Field_Name() const { return fFieldName; }
    TDataSet* DataSet() const { return fDataSet; }
    QWidget* Control() const { return fControl; }
    // Shows the record's value (blank without a record), dropping what the user typed.
    void Show();
    // Hands what the user typed to the field; false when the text was refused.
    bool Write();

    void DataSetEvent(TDataSet& DataSet, TDataEvent Event, const TField* Field) override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TField* Field() const;
    bool Start_Edit();
    void Store(const std::function<void(TField&)>& Put);
    void User_Changed();
    QString Number_Text(double Value) const;

    QWidget* fControl;
    TDataSet* fDataSet;
    std::string fFieldName;
    bool fLoading = false;
    bool fModified = false;
    bool fWriting = false;
};

// The link bound to a control, or null.
TDb_Field_Link* Db_Field_Link_Of(QWidget* Control);
