#pragma once
// The window "Optional Fields Template" (database/OptFieldTemplate.h): the tree of industries and
// their fields with overlay marks (a field Location has; a field chosen to be added), multiple
// selection with Ctrl and Shift, the details of the current template record with Insert, Edit,
// Post and Cancel, and Add, Cancel and Help.

#include "platform/Dialogs.h"

#include <QDialog>
#include <QIcon>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TfrmOptTemplate;

class TOptFieldTemplateForm : public QDialog {
public:
    // Roles of the tree items' data.
    static constexpr int kIndustryRole = Qt::UserRole, kFieldRole = Qt::UserRole + 1, kOverlayRole = Qt::UserRole + 2;

    explicit TOptFieldTemplateForm(TfrmOptTemplate& Form, QWidget* Parent = nullptr);
    ~TOptFieldTemplateForm() override;

    // The tree from the model, selection and overlays included.
    void Load_Tree();
    // The details from the current template record; their editing state from the dataset's.
    void Load_Details();
    void Store_Details();
    // The navigator.
    void Insert();
    void Edit();
    void Post();
    void Cancel();

    QTreeWidget* Tree = nullptr;
    QPushButton* btnSelectAll = nullptr;
    QPushButton* btnUnselectAll = nullptr;
    QLineEdit* edtFieldName = nullptr;
    QLineEdit* edtShortDesc = nullptr;
    QLineEdit* edtSize = nullptr;
    QComboBox* cbxColType = nullptr;
    QLabel* lblIndustry = nullptr;
    QComboBox* cbxIndustry = nullptr;
    QPlainTextEdit* memLongDesc = nullptr;
    QPushButton *btnInsert = nullptr, *btnEdit = nullptr, *btnPost = nullptr, *btnCancelEdit = nullptr;
    QPushButton *btnAdd = nullptr, *btnCancel = nullptr, *btnHelp = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QIcon Node_Icon(int Image, int Overlay) const;
    void Read_Selection();
    void Show_Selection();
    void Update_Icons();

    TfrmOptTemplate& fForm;
    bool fLoading = false;
    // The button and keys of the press on the tree, for its pressed item.
    Qt::MouseButton fPressButton = Qt::NoButton;
    Qt::KeyboardModifiers fPressModifiers;
};

// Shows the window modally; installed as the template window by Install_Database_UI.
TModalResult Show_Opt_Template_Window(TfrmOptTemplate& Form);
