#pragma once
// The borehole selector: the project's boreholes by name with an incremental search; a double
// click or Enter hands the chosen borehole's id to the caller. "&Hide Disabled" follows the
// project setting GENERAL HIDE_DISABLED. Main thread.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

using TDblClickCallback = std::function<void(int id)>;

class TSelectBHFrm : public QDialog {
public:
    explicit TSelectBHFrm(QWidget* Owner = nullptr);
    ~TSelectBHFrm() override;

    void FormCreate();
    void FormDestroy();
    void FormShow();
    void LoadListBox();
    void edtSearchChange();
    void lbBoreholeDblClick();

    QLineEdit* edtSearch = nullptr;
    QListWidget* lbBorehole = nullptr;
    QPushButton* btnClose = nullptr;
    QCheckBox* cbHideDisabled = nullptr;
    std::vector<std::int32_t> points;
    TDblClickCallback DblClickCallback;

protected:
    void showEvent(QShowEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
};
