/*
 * Builds the application bar from the table App_Bar_Groups(), folds strips of widgets held in
 * scroll areas, and fills the panel that describes a command. The bar is made in two steps: the
 * constructor creates the groups and buttons, and Create_Pulldowns adds the label once the bar has
 * been placed. For a strip, TStrip_Bar moves the panel and a switch into the scroll area's
 * content; THbar and TVbar then position them, restore the stored state and run Switch_Click once
 * so that the sizes match it. Later clicks and watched events recompute the strip's size from the
 * panel.
 */
#include "commands/ui/App_Bar.h"

#include "commands/ui/Popup_Builder.h"
#include "settings/Settings.h"
#include "settings/ui/Icon_Module.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int Collapsed_Height = 13;
constexpr int Collapsed_Width = 12;
// Added to an expanded strip's fixed size while its scroll bar is visible, so that the bar does
// not cover the panel.
constexpr int Scroll_Bar_Room = 17;
constexpr int Widgets_Command = 830;

// Letter case is ignored, so group names, button names and option keys may differ in case from the
// literals they are compared with.
bool Same_Name(const std::string& a, const char* b)
{
    return QString::fromStdString(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) == 0;
}

// The static is created on first use and starts empty, so a reader must test it before calling it.
TCommand_Picture_Source& Picture_Source()
{
    static TCommand_Picture_Source source;
    return source;
}

}  // namespace

// ---- TAppBar

TAppBar::TAppBar(QWidget* Parent) : QWidget(Parent)
{
    // Only the family changes here; Create_Pulldowns later replaces the whole font with the
    // parent's.
    setFont(QFont("Segoe UI", font().pointSize()));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Main_Panel = new QWidget(this);
    Main_Panel->setObjectName("Main_Panel");
    outer->addWidget(Main_Panel);
    // The stretch takes the spare height, which keeps Main_Panel at the top.
    outer->addStretch();
    auto* row = new QHBoxLayout(Main_Panel);
    row->setContentsMargins(2, 2, 2, 2);
    for (const TApp_Bar_Group& g : App_Bar_Groups()) {
        auto* group = new QGroupBox(QString::fromUtf8(g.Caption), Main_Panel);
        // The object names come from the table, and Button() finds the buttons by them.
        group->setObjectName(g.Name);
        auto* panels = new QHBoxLayout(group);
        panels->setContentsMargins(4, 2, 4, 2);
        for (const TApp_Bar_Panel& p : g.Panels) {
            auto* panel = new QWidget(group);
            panel->setObjectName(p.Name);
            auto* stack = new QVBoxLayout(panel);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(0);
            for (const TApp_Bar_Button& b : p.Buttons) {
                auto* button = new QToolButton(panel);
                button->setObjectName(b.Name);
                button->setText(QString::fromUtf8(b.Caption));
                button->setToolTip(QString::fromUtf8(b.Hint));
                button->setStatusTip(button->toolTip());
                button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
                button->setAutoRaise(true);
                button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
                // A button whose image number is not in the list shows its caption alone.
                if (IconList().Has(b.Image)) button->setIcon(QIcon(IconList().Bitmap(b.Image)));
                if (Same_Name(b.Name, "Widgets_Button"))
                    connect(button, &QToolButton::clicked, this, [this]() { Toggle(); });
                else
                    connect(button, &QToolButton::clicked, this, [this, button]() { Load_And_Display_Popup(button); });
                stack->addWidget(button);
            }
            // Panels with fewer buttons than their neighbours keep them packed at the top.
            stack->addStretch();
            panels->addWidget(panel);
        }
        row->addWidget(group);
        // A group with another name is still shown, but no field points to it.
        if (Same_Name(g.Name, "BoreOps_Group")) BoreOps_Group = group;
        else if (Same_Name(g.Name, "ModOps_Group")) ModOps_Group = group;
        else if (Same_Name(g.Name, "Utilities_Group")) Utilities_Group = group;
        else if (Same_Name(g.Name, "Graphics_Group")) Graphics_Group = group;
    }
    row->addStretch();
}

// May be called again: the font is taken over each time, while the label is made only once.
void TAppBar::Create_Pulldowns()
{
    if (parentWidget()) setFont(parentWidget()->font());
    if (Applications_Label) return;
    if (Main_Panel->layout()) Main_Panel->layout()->activate();
    Applications_Label = new QLabel(QString::fromUtf8("\u2190 Applications"), Main_Panel);
    Applications_Label->setObjectName("Applications_Label");
    QPalette pal = Applications_Label->palette();
    pal.setColor(QPalette::WindowText, Qt::gray);
    Applications_Label->setPalette(pal);
    Applications_Label->setAttribute(Qt::WA_TranslucentBackground);
    // In the row, not at a place taken from a layout not yet done: it keeps beside the groups
    // however wide they become.
    auto* row = static_cast<QHBoxLayout*>(Main_Panel->layout());
    // The label goes in directly behind the graphics group, and the spacer is then inserted at the
    // same index, pushing the label one place on. With the group at index 3, the label enters at 4
    // and ends at 5, behind the spacer.
    const int after = row->indexOf(Graphics_Group) + 1;
    row->insertWidget(after, Applications_Label, 0, Qt::AlignVCenter);
    // The row already puts its own spacing between group and label, so the spacer supplies only
    // the rest of the 12 pixels: 6 for a spacing of 6, and 0 from 12 upwards.
    row->insertSpacing(after, std::max(0, 12 - row->spacing()));
    Applications_Label->show();
}

void TAppBar::Load_And_Display_Popup(QToolButton* Sender)
{
    Show_Popup_Builder_Menu(Sender, nullptr, 0);
    if (!Sender->menu()) return;
    // Every click drops the menu down as the first one does, after the button is released; the
    // press opens nothing.
    Sender->setPopupMode(QToolButton::DelayedPopup);
    // showMenu does not return until the menu closes. Queuing it lets this click handler finish
    // first, and the call is dropped if the button is destroyed before it runs.
    QMetaObject::invokeMethod(Sender, &QToolButton::showMenu, Qt::QueuedConnection);
}

// SuperGrid is read at the click, so it may be set after the bar has been built.
void TAppBar::Toggle() { Launch_Command(Widgets_Command, SuperGrid); }

// Searches all levels below the bar and, unlike Same_Name, respects letter case; an unknown name
// gives null.
QToolButton* TAppBar::Button(const std::string& Name) const
{
    return findChild<QToolButton*>(QString::fromStdString(Name));
}

// ---- The switches

TStrip_Switch::TStrip_Switch(QWidget* Parent) : QCheckBox(Parent)
{
    // A click on the switch leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

// Replaces the check box's own drawing entirely, so no box, text or focus frame appears.
void TStrip_Switch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap sign = Create_Icon_Module().Plus_Minus_Icons.Bitmap(isChecked() ? 1 : 0);
    // Centred across the full width, but vertically only within the top 16 pixels. A 9 by 9 sign
    // in a switch 24 wide and 16 high lands at (7, 3).
    if (!sign.isNull()) p.drawPixmap((width() - sign.width()) / 2, (std::min(height(), 16) - sign.height()) / 2, sign);
}

// AOwner owns this object. The strip is not sized here, because a virtual call from a base
// constructor would not reach the derived Switch_Click; each derived constructor makes that call
// at its end.
TStrip_Bar::TStrip_Bar(QObject* AOwner, QScrollArea* A_ScrollBox, QWidget* A_Panel, const std::string& A_VarName,
                       const std::string& A_Hide_Hint, const std::string& A_Show_Hint)
    : QObject(AOwner), ScrollBox(A_ScrollBox), Panel(A_Panel), VarName(A_VarName), Hide_Hint(A_Hide_Hint),
      Show_Hint(A_Show_Hint)
{
    if (!ScrollBox->widget()) {
        auto* content = new QWidget;
        content->setObjectName(ScrollBox->objectName() + "_Content");
        ScrollBox->setWidget(content);
    }
    // The content keeps the size Store_State gives it, and scroll bars appear when that exceeds
    // the viewport.
    ScrollBox->setWidgetResizable(false);
    if (Panel->parentWidget() != Content()) Panel->setParent(Content());
    // Changing a widget's parent hides it, so the panel has to be shown again.
    Panel->show();
    Switch = new TStrip_Switch(Content());
    Switch->setObjectName("Switch");
    // clicked is emitted for user clicks but not by setChecked, so restoring the state in a
    // derived constructor does not run Switch_Click through this connection.
    connect(Switch, &QCheckBox::clicked, this, [this]() { Switch_Click(); });
}

QWidget* TStrip_Bar::Content() const { return ScrollBox->widget(); }

bool TStrip_Bar::Expanded() const { return Switch->isChecked(); }

void TStrip_Bar::Store_State()
{
    // The scroll area does not size the content itself, so it is made just large enough for panel
    // and switch. A 600 by 60 panel at (25, 0) with the switch at (3, 0) gives 625 by 60.
    Content()->resize(std::max(Panel->x() + Panel->width(), Switch->x() + Switch->width()),
                      std::max(Panel->y() + Panel->height(), Switch->y() + Switch->height()));
    // The derived constructors come through here too, so the state just read is written back at
    // start-up.
    Write_Opt_Bool(nullptr, "SYS", VarName, Expanded());
}

// The scroll box decides on its scroll bars after its resize event: their showing and hiding
// count as resizes too.
void TStrip_Bar::Watch_Resizes(QScrollBar* Bar)
{
    ScrollBox->installEventFilter(this);
    Bar->installEventFilter(this);
}

bool TStrip_Bar::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type t = Event->type();
    // Resize may change the scroll box's size and so lead back here. That settles because setting
    // an unchanged size raises no further resize event. Returning false lets every watched event
    // reach its target.
    if ((Watched == ScrollBox && t == QEvent::Resize) || (Watched != ScrollBox && (t == QEvent::Show || t == QEvent::Hide)))
        Resize();
    return false;
}

THbar::THbar(QObject* AOwner, QScrollArea* A_ScrollBox, QWidget* A_Panel, const std::string& A_VarName,
             const std::string& A_Hide_Hint, const std::string& A_Show_Hint)
    : TStrip_Bar(AOwner, A_ScrollBox, A_Panel, A_VarName, A_Hide_Hint, A_Show_Hint)
{
    Switch->setGeometry(3, 0, 16, 16);
    // The switch ends at x = 19, which leaves a gap of 6 pixels before the panel.
    Panel->move(25, Panel->y());
    // The label must exist before Switch_Click runs below, since that call shows or hides it and
    // uses its height.
    if (Same_Name(VarName, "SHOW_APPBAR")) {
        App_Label = new QLabel("Applications", Content());
        App_Label->setObjectName("App_Label");
        App_Label->setAttribute(Qt::WA_TranslucentBackground);
        QFont f = App_Label->font();
        f.setPointSize(9);
        App_Label->setFont(f);
        // No layout manages the label, so it is sized by hand, after its font is set.
        App_Label->adjustSize();
        App_Label->move(Switch->x() + Switch->width() + 4, 0);
    }
    Switch->setChecked(Read_Opt_Bool("SYS", VarName, false));
    Watch_Resizes(ScrollBox->horizontalScrollBar());
    Switch_Click();
}

void THbar::Switch_Click()
{
    if (Expanded()) {
        // Starts without room for the scroll bar; when that bar appears, the event filter calls
        // Resize, which adds it.
        ScrollBox->setFixedHeight(Panel->height());
        Panel->show();
        ScrollBox->move(0, ScrollBox->y());
        Switch->setToolTip(QString::fromStdString(Hide_Hint));
        if (App_Label) App_Label->hide();
    } else {
        Panel->hide();
        if (App_Label) {
            App_Label->show();
            // A label 15 pixels high makes the folded strip 15 high instead of 13, so its text is
            // not cut off.
            ScrollBox->setFixedHeight(std::max(Collapsed_Height, App_Label->height()));
        } else {
            ScrollBox->setFixedHeight(Collapsed_Height);
        }
        Switch->setToolTip(QString::fromStdString(Show_Hint));
    }
    Store_State();
}

void THbar::Resize()
{
    // Without this test, a resize of the window would open a collapsed strip again.
    if (!Expanded()) return;
    const bool bar = ScrollBox->horizontalScrollBar()->isVisible();
    // A panel 60 high gives 77 with the scroll bar and 60 without it.
    ScrollBox->setFixedHeight(Panel->height() + (bar ? Scroll_Bar_Room : 0));
}

TVbar::TVbar(QObject* AOwner, QScrollArea* A_ScrollBox, QWidget* A_Panel, const std::string& A_VarName,
             const std::string& A_Hide_Hint, const std::string& A_Show_Hint)
    : TStrip_Bar(AOwner, A_ScrollBox, A_Panel, A_VarName, A_Hide_Hint, A_Show_Hint)
{
    // The switch spans the panel's width, at least 16 pixels, so its sign sits centred above the
    // buttons; the panel starts directly below it.
    Switch->setGeometry(0, 0, std::max(Panel->width(), 16), 16);
    Panel->move(Panel->x(), Switch->height());
    Switch->setChecked(Read_Opt_Bool("SYS", VarName, false));
    Watch_Resizes(ScrollBox->verticalScrollBar());
    Switch_Click();
}

void TVbar::Switch_Click()
{
    if (Expanded()) {
        ScrollBox->setFixedWidth(Panel->width());
        Panel->show();
        ScrollBox->move(0, ScrollBox->y());
        Switch->setToolTip(QString::fromStdString(Hide_Hint));
    } else {
        Panel->hide();
        ScrollBox->setFixedWidth(Collapsed_Width);
        Switch->setToolTip(QString::fromStdString(Show_Hint));
    }
    Store_State();
}

void TVbar::Resize()
{
    if (!Expanded()) return;
    const bool bar = ScrollBox->verticalScrollBar()->isVisible();
    // Works as in THbar but on the width: a panel 24 wide gives 41 while the vertical scroll bar
    // shows.
    ScrollBox->setFixedWidth(Panel->width() + (bar ? Scroll_Bar_Room : 0));
}

// ---- TAppInfo_Frame

TCommand_Picture_Source Set_Command_Picture_Source(TCommand_Picture_Source Source)
{
    // The previous source is returned so that a caller can put it back later; an empty function
    // removes the source.
    return std::exchange(Picture_Source(), std::move(Source));
}

TAppInfo_Frame::TAppInfo_Frame(QWidget* A_Parent) : QWidget(A_Parent)
{
    setObjectName("AppInfo_Frame");
    if (A_Parent) {
        QLayout* host = A_Parent->layout();
        // A parent without a layout gets one with no margins; an existing layout keeps its margins
        // and takes the frame as its last item.
        if (!host) {
            host = new QVBoxLayout(A_Parent);
            host->setContentsMargins(0, 0, 0, 0);
        }
        host->addWidget(this);
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    More_Info_Panel = new QFrame(this);
    More_Info_Panel->setObjectName("More_Info_Panel");
    static_cast<QFrame*>(More_Info_Panel)->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(More_Info_Panel);
    auto* inner = new QVBoxLayout(More_Info_Panel);
    Title_Panel = new QWidget(More_Info_Panel);
    Title_Panel->setObjectName("Title_Panel");
    auto* title_row = new QHBoxLayout(Title_Panel);
    title_row->setContentsMargins(0, 0, 0, 0);
    More_Info_Title = new QLabel(Title_Panel);
    More_Info_Title->setObjectName("More_Info_Title");
    More_Info_Title->setWordWrap(true);
    // Characters such as < and & in the catalogue's text appear as written instead of being read
    // as markup.
    More_Info_Title->setTextFormat(Qt::PlainText);
    title_row->addWidget(More_Info_Title);
    inner->addWidget(Title_Panel);
    More_Info_Image = new QLabel(More_Info_Panel);
    More_Info_Image->setObjectName("More_Info_Image");
    // Must match the size requested from the picture source in Display.
    More_Info_Image->setFixedSize(200, 200);
    More_Info_Image->setAttribute(Qt::WA_TranslucentBackground);
    inner->addWidget(More_Info_Image, 0, Qt::AlignHCenter);
    More_Info_Description = new QLabel(More_Info_Panel);
    More_Info_Description->setObjectName("More_Info_Description");
    More_Info_Description->setWordWrap(true);
    More_Info_Description->setTextFormat(Qt::PlainText);
    More_Info_Description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The description alone stretches, which keeps the script name at the bottom.
    inner->addWidget(More_Info_Description, 1);
    More_Info_Kvcl = new QLabel(More_Info_Panel);
    More_Info_Kvcl->setObjectName("More_Info_Kvcl");
    More_Info_Kvcl->setTextFormat(Qt::PlainText);
    inner->addWidget(More_Info_Kvcl);
}

void TAppInfo_Frame::Display(const std::string& Search_String)
{
    setFont(QApplication::font());
    // Cleared first, or a command without a picture would keep the previous one.
    More_Info_Image->clear();
    const TApp_Info info = App_Info_Of(Search_String);
    More_Info_Kvcl->setText(QString::fromStdString(info.Kvcl));
    More_Info_Description->setText(QString::fromStdString(info.Description));
    // A negative number hides the image area and frees its space; a number for which no picture is
    // found leaves the area visible but empty.
    if (info.Image < 0) {
        More_Info_Image->hide();
    } else {
        More_Info_Image->show();
        // Calling an empty std::function would throw, hence the test.
        const QPixmap picture = Picture_Source() ? Picture_Source()(info.Image, 200, 200) : QPixmap();
        if (!picture.isNull()) More_Info_Image->setPixmap(picture);
    }
    QFont bold = QApplication::font();
    bold.setBold(true);
    More_Info_Title->setFont(bold);
    More_Info_Title->setText(QString::fromStdString(info.Title));
}
