/*
 * Shows a progress dialog for parallel loops and tells the loop whether it may go on.
 * Install_Parallel_Progress_Window registers one adapter with Set_Parallel_Progress; its Show
 * creates a TQuantaBar, Update forwards to it and Close destroys it. The bar is painted into
 * Picture, which keeps the earlier stripes, so an Update draws only the newly finished part.
 * Cancel raises the global abort request, which Update and Close report by returning false. Show
 * and Idle process pending events, so that the dialog can paint and receive the Cancel click while
 * a loop runs.
 */
#include "datasheet/ui/QuantaBar.h"

#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "settings/Color_Helpers.h"
#include "settings/ui/App_Windows.h"
#include "settings/ui/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Image_Width = 1000;
constexpr int Image_Height = 52;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Red is the lowest byte, then green, then blue: 0xFF8000 gives red 0, green 128 and blue 255.
QColor To_QColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

std::string Minutes_Text(double minutes) { return Float_To_Fixed_Text(minutes, 2, User_Format); }

class TParallel_Progress_Window : public IParallel_Progress {
public:
    void Show(int first, int last, const std::string& description) override
    {
        bar_ = std::make_unique<TQuantaBar>(Main_Window(), first, last, description);
        bar_->show();
        // show() only queues the first paint; without this call the window would stay blank until
        // events are next processed.
        QCoreApplication::processEvents();
    }
    bool Update(int last_completed_index) override
    {
        if (bar_) return bar_->Update(last_completed_index);
        // An abort request still stops the loop when there is no window.
        return !Global_Abort_Requested();
    }
    bool Close() override
    {
        const bool ok = !Global_Abort_Requested();
        bar_.reset();
        return ok;
    }
    void Idle() override { QCoreApplication::processEvents(); }
    TQuantaBar* Bar() const { return bar_.get(); }

private:
    std::unique_ptr<TQuantaBar> bar_;
};

// Created by Install and deleted by Remove; null means that no window is installed.
TParallel_Progress_Window* installed = nullptr;

}  // namespace


TQuantaBar::TQuantaBar(QWidget* owner, int aMin, int aMax, const std::string& Description)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      Min(aMin), Max(aMax), StopWatch(std::chrono::steady_clock::now()), Operation_Description(Description)
{
    setWindowTitle(Q(Description.empty() ? std::string("Preparing Parallel Processing Threads ...")
                                         : Description + " - Preparing Parallel Processing Threads ..."));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(QFont("Segoe UI"));
    // At least 1, because Update divides by it: Min 1 and Max 10 give 10, while an empty loop with
    // Max below Min gives 1.
    Range = Max < Min ? 1 : Max - Min + 1;
    processors_setting_ = Read_Opt_Int("SYS", "NUMBER_PROCESSORS", 0);
    Current_Logger->Hide_Gauges();
    if (Devavu_Window() && Devavu_Window()->CancelButton()) Devavu_Window()->CancelButton()->setVisible(true);

    auto* layout = new QHBoxLayout(this);
    Image = new QLabel(this);
    Picture = QImage(Image_Width, Image_Height, QImage::Format_RGB32);
    // Paints into Picture, so the image has to be allocated before and copied to the label after.
    Draw_Scale();
    Image->setPixmap(QPixmap::fromImage(Picture));
    layout->addWidget(Image, 1);
    Cancel_Button = new QPushButton("Cancel", this);
    layout->addWidget(Cancel_Button);
    Abort_Panel = new QWidget(this);
    Abort_Panel->setAutoFillBackground(true);
    QPalette yellow = Abort_Panel->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    Abort_Panel->setPalette(yellow);
    auto* notice_layout = new QVBoxLayout(Abort_Panel);
    Cancellation_Notice = new QLabel(
        "Multithreading has been cancelled.\nPlease stand-by.\nThe cancellation will take a minute.", Abort_Panel);
    notice_layout->addWidget(Cancellation_Notice);
    Abort_Panel->hide();
    layout->addWidget(Abort_Panel);
    connect(Cancel_Button, &QPushButton::clicked, this, [this] { Cancel_Button_Click(); });
}

// Draws the empty scale: tick marks at the quarters of 1000 pixels and a frame from y 25 to 50.
// Update paints its stripes from y 26 to 48, inside that frame.
void TQuantaBar::Draw_Scale()
{
    Picture.fill(Qt::white);
    QPainter p(&Picture);
    p.setPen(QPen(Qt::black, 1));
    for (int x : {1, 250, 500, 750, 999}) p.drawLine(x, 10, x, 25);
    QFont f("Segoe UI");
    f.setPointSize(12);
    p.setFont(f);
    const auto label = [&](int x, const char* text) { p.drawText(QRect(x, 0, 60, 12), Qt::AlignLeft | Qt::AlignTop, text); };
    label(0, "0");
    label(241, "25");
    label(491, "50");
    label(741, "75");
    label(960, "100%");
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 25, 1000 - 1, 25);
}

double TQuantaBar::Elapsed_Minutes() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - StopWatch).count() / 60.0;
}

// Takes the index in the loop's own numbering and turns it into a count. With Min 5 and Max 14,
// index 7 means 3 of 10 done: the caption says 30% and the first such call paints x 0 to 299. The
// clamp keeps indexes outside the loop between 0 and Range.
bool TQuantaBar::Update(int last_completed_index)
{
    raise();
    const int done = std::clamp(last_completed_index - Min + 1, 0, Range);
    const double percent = std::nearbyint(static_cast<double>(done) / Range * 100);
    const std::string head =
        Operation_Description.empty() ? std::string("Multithreading: ") : Operation_Description + " - Multithreading: ";
    setWindowTitle(Q(head + std::to_string(processors_setting_) + " of " + std::to_string(Logical_Processor_Count()) +
                     " Processors Being Used - " + std::to_string(static_cast<int>(percent)) +
                     "% Completed    Elapsed Time = " + Minutes_Text(Elapsed_Minutes()) + " Minutes"));
    const int width = Picture.width();
    // Both edges are computed from item counts rather than by adding up widths, so rounding errors
    // do not accumulate and each stripe starts where the last one ended.
    const int left = static_cast<int>(std::nearbyint(static_cast<double>(Last_Completed_Work) / Range * width));
    const int right = static_cast<int>(std::nearbyint(static_cast<double>(done) / Range * width));
    // In a long loop many calls add no pixel column; with 100000 items one item is a hundredth of
    // a pixel. The image is then not copied again.
    if (right > left) {
        QPainter p(&Picture);
        for (int x = left; x < right; ++x) {
            // The colour depends on x within the full width, so the spectrum looks the same
            // however large the steps are.
            p.setPen(To_QColor(Spectrum_Color(x, 0, width - 1, false)));
            p.drawLine(x, Rect_Top, x, Rect_Bottom - 1);
        }
        p.end();
        Image->setPixmap(QPixmap::fromImage(Picture));
    }
    Last_Completed_Work = done;
    return !Global_Abort_Requested();
}

// Only raises the request; the loop learns of it from the next Update. The notice takes the place
// of the button, so the request cannot be clicked twice.
void TQuantaBar::Cancel_Button_Click()
{
    Request_Global_Abort();
    Cancel_Button->hide();
    Abort_Panel->show();
}

void TQuantaBar::closeEvent(QCloseEvent* event)
{
    Current_Logger->Add("Parallel processing completed.  Elapsed Time = " + Minutes_Text(Elapsed_Minutes()) +
                        " Minutes");
    if (Devavu_Window() && Devavu_Window()->CancelButton()) Devavu_Window()->CancelButton()->setVisible(true);
    QDialog::closeEvent(event);
}

void Install_Parallel_Progress_Window()
{
    if (installed) return;
    installed = new TParallel_Progress_Window();
    Set_Parallel_Progress(installed);
}

void Remove_Parallel_Progress_Window()
{
    if (!installed) return;
    // Unregistered before it is deleted, so the loop service is not left with a pointer to a
    // destroyed object. Deleting it also destroys a bar that is still open.
    Set_Parallel_Progress(nullptr);
    delete installed;
    installed = nullptr;
}

// Also null between loops, because Close resets the bar.
TQuantaBar* Current_Quanta_Bar() { return installed ? installed->Bar() : nullptr; }
