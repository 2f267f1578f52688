#pragma once
// TdlgDualStatus ("Status"), the non-modal progress window of a table import: an overall bar
// and, in dual mode, a bar for the data rows of the current step, a status line and Cancel,
// which raises the program-wide abort request; the running import learns of it at its next
// UpdateStatus. Main thread: UpdateStatus pumps the event queue inside the import's loop.

#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

class TdlgDualStatus : public QDialog {
public:
    explicit TdlgDualStatus(QWidget* Owner = nullptr);

    void FormCreate();
    void InitDlgDouble();
    void InitDlgSingle();
    // The import's status callback: the overall bar, the status line, in dual mode the data bar;
    // pending events are handled; Aborted is the program-wide abort request.
    void UpdateStatus(int prg1, int prg2, const std::string& sts, bool& Aborted);
    void Fini();
    void btnCancelClick();

    bool DualMode = true;
    QLabel* pnlFieldProgress = nullptr;
    QWidget* pnlProgress1 = nullptr;
    QProgressBar* pbFields = nullptr;
    QWidget* pnlProgress2 = nullptr;
    QLabel* lblProgress = nullptr;
    QProgressBar* pbData = nullptr;
    QWidget* pnlBasel = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void Reset(bool Dual);
};
