#pragma once
// TfrmLocField, the small pop-up chooser of a Location field (database/LocField.h): a list of
// the fields one filter includes and OK / Cancel, without title-bar buttons. Enter or a mouse
// press on the list closes it with OK; OK with nothing chosen asks "Please choose a field" and
// stays open; losing activation while the pointer lies left of it closes it. Afterwards Field
// holds the chosen field's name (empty when none). Main thread.

#include "database/LocField.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;
class QWidget;

class TfrmLocField : public QDialog {
public:
    // The dictionary is the program's (dmDict) unless one is given.
    explicit TfrmLocField(QWidget* Parent = nullptr, TdmDict* Dict = nullptr);
    ~TfrmLocField() override;

    // Appends the labels and names of the Location fields the filter includes; a filter is required.
    static void LoadList(TdmDict& Dict, std::vector<std::string>& ShortDescs, std::vector<std::string>& FieldNames,
                         const TCustomFieldFilter* FieldFilter);

    // Replaces the filter by one of that kind.
    void SetFieldFilterType(TFieldFilterType Kind);

    void done(int r) override;

    std::string Field;
    std::vector<std::string> FieldNamesList;
    QListWidget* ListBox = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TdmDict* dict_;
    std::unique_ptr<TCustomFieldFilter> fFieldFilter;
    QWidget* panel_ = nullptr;
};
