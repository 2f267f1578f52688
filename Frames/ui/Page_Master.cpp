/*
 * Builds settings pages on Qt's tab widget, where a tab's image index doubles as its state: ticked
 * or unticked for a check tab, on or off for a radio tab. A left press reaches the bar first,
 * which passes the point to its handler; the page master then hit-tests it, swaps the image and
 * writes the option behind that page. Adding a page reads the option to choose the first image,
 * and saving turns the images back into options. The free routines give the same behaviour to
 * callers that hold their own flags. Styling works on the pages present, so it has to follow the
 * adding of pages.
 */
#include "Frames/ui/Page_Master.h"

#include "platform/Captions.h"
#include "platform/Dialogs.h"
#include "settings/ui/Icon_Module.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

// Width in pixels of the strip at a tab's left end that holds the image. The image is drawn from 4
// to 20 and the text starts at 24; the click tests use the same limit, so drawing and clicking
// have to change together.
constexpr int Image_Area = 24;
const QColor Button_Face(240, 240, 240);

// The line character is one character but several bytes in UTF-8, so lengths of such captions have
// to be taken with Text_Length and not with size().
std::string Box_Line(std::size_t Count)
{
    std::string s;
    for (std::size_t i = 0; i < Count; ++i) s += "\u2500";
    return s;
}

// Length in characters, for the group captions' padding.
std::size_t Text_Length(const std::string& Text) { return static_cast<std::size_t>(QString::fromStdString(Text).size()); }

}  // namespace

// Qt reports a point size of -1 for a font that was set in pixels; 9 is used then, since
// setPointSize needs a positive value.
int Default_Font_Size()
{
    const int size = QApplication::font().pointSize();
    return size > 0 ? size : 9;
}

// ---------------------------------------------------------------------------------------------
// TElTabSheet

TElTabSheet::TElTabSheet(TElPageControl* Control, const std::string& Caption) : QWidget(nullptr)
{
    // Without this the page would not paint the white palette that Style_Page_Control gives it.
    setAutoFillBackground(true);
    // addTab reparents the sheet into the control, which owns it from here on; that is why the
    // base class gets no parent.
    Control->addTab(this, QString::fromStdString(Caption));
}

// The direct parent of a page is the stack widget inside QTabWidget, not the control itself, so
// the search climbs until it meets one. The result is null for a sheet that lies on no control,
// and the accessors below allow for that.
TElPageControl* TElTabSheet::PageControl() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* pc = qobject_cast<TElPageControl*>(w)) return pc;
    return nullptr;
}

int TElTabSheet::PageIndex() const
{
    const TElPageControl* pc = PageControl();
    return pc ? pc->indexOf(const_cast<TElTabSheet*>(this)) : -1;
}

// Position among the visible tabs only, where PageIndex counts hidden ones too. With page 0 hidden
// and pages 1 and 2 visible, page 2 has tab index 1; a hidden page gives -1.
int TElTabSheet::TabIndex() const
{
    const TElPageControl* pc = PageControl();
    const int page = PageIndex();
    if (!pc || page < 0 || !pc->isTabVisible(page)) return -1;
    int index = 0;
    for (int i = 0; i < page; ++i)
        if (pc->isTabVisible(i)) ++index;
    return index;
}

// The caption lives in the tab, not in the sheet, so a sheet without a control has an empty one.
// The page master compares this text to tell its radio pages apart.
std::string TElTabSheet::Caption() const
{
    const TElPageControl* pc = PageControl();
    return pc ? pc->tabText(PageIndex()).toStdString() : std::string();
}

void TElTabSheet::SetCaption(const std::string& Value)
{
    if (TElPageControl* pc = PageControl()) pc->setTabText(PageIndex(), QString::fromStdString(Value));
}

std::string TElTabSheet::Hint() const
{
    const TElPageControl* pc = PageControl();
    return pc ? pc->tabToolTip(PageIndex()).toStdString() : std::string();
}

void TElTabSheet::SetHint(const std::string& Value)
{
    if (TElPageControl* pc = PageControl()) pc->setTabToolTip(PageIndex(), QString::fromStdString(Value));
}

void TElTabSheet::SetImageIndex(int Value)
{
    // Stored before the refresh, because Refresh_Tab asks the sheet for its image. The value is
    // kept even when no icon can be shown.
    fImageIndex = Value;
    if (TElPageControl* pc = PageControl()) pc->Refresh_Tab(this);
}

bool TElTabSheet::TabVisible() const
{
    const TElPageControl* pc = PageControl();
    return pc && pc->isTabVisible(PageIndex());
}

void TElTabSheet::SetTabVisible(bool Value)
{
    if (TElPageControl* pc = PageControl()) pc->setTabVisible(PageIndex(), Value);
}

bool TElTabSheet::TabEnabled() const
{
    const TElPageControl* pc = PageControl();
    return pc && pc->isTabEnabled(PageIndex());
}

void TElTabSheet::SetTabEnabled(bool Value)
{
    if (TElPageControl* pc = PageControl()) pc->setTabEnabled(PageIndex(), Value);
}

// ---------------------------------------------------------------------------------------------
// TPage_Tab_Bar

TPage_Tab_Bar::TPage_Tab_Bar(QWidget* Parent) : QTabBar(Parent)
{
    setUsesScrollButtons(true);
    setExpanding(false);
}

// The handler runs before Qt's own handling, so it sees the bar as it was when pressed; the base
// call then makes the pressed tab current. Other buttons skip the handler.
void TPage_Tab_Bar::mousePressEvent(QMouseEvent* Event)
{
    if (On_Press && Event->button() == Qt::LeftButton) {
        const QPoint p = Event->position().toPoint();
        On_Press(p.x(), p.y());
    }
    QTabBar::mousePressEvent(Event);
}

QString TPage_Tab_Bar::Shown_Text(int Index) const
{
    return QString::fromStdString(Strip_Accelerators(tabText(Index).toStdString()));
}

QSize TPage_Tab_Bar::tabSizeHint(int Index) const
{
    if (shape() != QTabBar::RoundedWest && shape() != QTabBar::TriangularWest) return QTabBar::tabSizeHint(Index);
    // Captions stay horizontal on left tabs: the width is the caption's, the height the row's.
    const int text = fontMetrics().horizontalAdvance(Shown_Text(Index));
    // A caption 60 pixels wide gives 24 + 60 + 12 = 96. Painting takes 24 off the left and 4 off
    // the right, which leaves 68 for the text.
    return QSize(Image_Area + text + 12, Tab_Height);
}

// Three ways to draw: a custom tab painter replaces everything, tabs that are not on the left go
// to Qt, and left tabs are drawn here. Hidden tabs still count in the indices, so both loops have
// to skip them.
void TPage_Tab_Bar::paintEvent(QPaintEvent* Event)
{
    if (On_Draw_Tab) {
        QPainter p(this);
        for (int i = 0; i < count(); ++i)
            if (isTabVisible(i)) On_Draw_Tab(p, i, tabRect(i), i == currentIndex());
        return;
    }
    if (shape() != QTabBar::RoundedWest && shape() != QTabBar::TriangularWest) {
        QTabBar::paintEvent(Event);
        return;
    }
    // Left tabs drawn flat with horizontal captions: the image at the left end, then the text.
    QPainter p(this);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i)) continue;
        const QRect r = tabRect(i);
        const bool active = i == currentIndex();
        p.fillRect(r, active ? QColor(Qt::white) : Button_Face);
        p.setPen(Qt::black);
        // A one-pixel outline falls just outside the right and bottom of its rectangle, so it is
        // drawn one pixel smaller to stay within the tab.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const QIcon icon = tabIcon(i);
        if (!icon.isNull()) icon.paint(&p, QRect(r.left() + 4, r.top() + (r.height() - 16) / 2, 16, 16));
        // Later tests win: the tab's own colour, then blue for the active tab, then gray for a
        // disabled tab without a colour of its own. This is how the disabled red headings from
        // Style_Page_Control stay red.
        QColor color = tabTextColor(i).isValid() ? tabTextColor(i) : QColor(Qt::black);
        if (active) color = Qt::blue;
        if (!isTabEnabled(i) && !tabTextColor(i).isValid()) color = Qt::gray;
        p.setPen(color);
        const QRect text = r.adjusted(Image_Area, 0, -4, 0);
        p.drawText(text, Qt::AlignVCenter | (Center_Captions ? Qt::AlignHCenter : Qt::AlignLeft), Shown_Text(i));
    }
}

// ---------------------------------------------------------------------------------------------
// TElPageControl

TElPageControl::TElPageControl(QWidget* Parent) : QTabWidget(Parent), fBar(new TPage_Tab_Bar(this))
{
    // Qt requires a replacement bar to be set before any tab is added. The West position below
    // gives the bar the shape that tabSizeHint and paintEvent test for.
    setTabBar(fBar);
    setTabPosition(QTabWidget::West);
    setUsesScrollButtons(true);
}

// Null for an index out of range or a widget of another type. The loops in this code use the
// result unchecked up to PageCount, so every page added has to be a TElTabSheet.
TElTabSheet* TElPageControl::Page(int Index) const { return qobject_cast<TElTabSheet*>(widget(Index)); }

TElTabSheet* TElPageControl::ActivePage() const { return qobject_cast<TElTabSheet*>(currentWidget()); }

void TElPageControl::SetActivePage(TElTabSheet* Sheet)
{
    if (Sheet) setCurrentWidget(Sheet);
}

int TElPageControl::Tab_At(int X, int Y) const { return fBar->tabAt(QPoint(X, Y)); }

// Qt's scroll arrows are tool buttons lying directly on the bar. Testing isHidden rather than
// isVisible gives an answer even before the window is shown. While the arrows show, the click
// routines for left tabs leave the images alone.
bool TElPageControl::Scroll_Buttons_Shown() const
{
    for (const QToolButton* b : fBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (!b->isHidden()) return true;
    return false;
}

void TElPageControl::Refresh_Tab(TElTabSheet* Sheet)
{
    const int index = indexOf(Sheet);
    if (index < 0) return;
    const int image = Sheet->ImageIndex();
    setTabIcon(index, image >= 0 && IconModule ? QIcon(IconList().Bitmap(image)) : QIcon());
}

// ---------------------------------------------------------------------------------------------
// TPage_Master

TPage_Master::TPage_Master(QWidget* /*A_Owner*/, QWidget* A_Parent, TScript_List* A_Kvcl_List)
    : Page_Control(new TElPageControl(A_Parent)), Kvcl_List(A_Kvcl_List)
{
    // The control dies with the widget it lies on; the owner only frees the page master.
    TElPageControl* pc = Page_Control;
    // The handler captures this object, while the control belongs to the parent widget and may
    // live longer; the destructor therefore has to detach it.
    pc->Tab_Bar()->On_Press = [this](int X, int Y) { On_Mouse_Down(X, Y); };
    Page_Array.fill(Page_Rec{});
}

TPage_Master::~TPage_Master()
{
    if (Page_Control) Page_Control->Tab_Bar()->On_Press = nullptr;
}

int TPage_Master::GetTotal_Pages() const { return Page_Control ? Page_Control->PageCount() : 0; }

// Returns the new page's index, or -1 if none was added. A title such as "Size|Set the width" is
// split at the first bar into the caption "Size" and the hint "Set the width". Type 1 is a check
// page and type 2 a radio page, each tied to the option named by Primary and Secondary; without a
// Primary there is no option to tie, so the page becomes plain.
int TPage_Master::Add_Page(const std::string& Page_Title, int Page_Type, const std::string& Primary,
                           const std::string& Secondary)
{
    if (!Page_Control) return -1;
    if (GetTotal_Pages() >= Max_Pages) {
        Message_Dlg("PageMaster Programming Error: Cannot add page (" + Page_Title + ") because a page control holds at most " +
                        std::to_string(Max_Pages) + " pages.",
                    mtError, {mbOK});
        return -1;
    }
    std::string caption = Page_Title, hint;
    if (const auto bar = Page_Title.find('|'); bar != std::string::npos) {
        caption = Page_Title.substr(0, bar);
        hint = Page_Title.substr(bar + 1);
    }
    if (Primary.empty()) Page_Type = 0;
    auto* sheet = new TElTabSheet(Page_Control, caption);
    sheet->SetHint(hint);
    const int index = Page_Control->PageCount() - 1;
    // Slots are found by page index, so pages must not be removed, reordered or inserted behind
    // this class's back, or clicks would write another page's option.
    Page_Array[static_cast<std::size_t>(index)] = Page_Rec{Primary, Secondary, Page_Type};
    if (Page_Type == 1 || Page_Type == 2) {
        const bool value = Read_Opt_Bool(Primary, Secondary, false);
        // The state is recorded as soon as it is read, so the script list has it even if the user
        // leaves the tab alone.
        Record_Script_Line(Kvcl_List, Primary, Secondary, value ? "1" : "0");
        // One boolean drives a radio pair: true lights "Create New Model" and false lights "Use
        // Existing Model". The captions are matched exactly, so rewording one here breaks the
        // choice, as it would in On_Mouse_Down and Save_Pages.
        if (Page_Type == 1)
            sheet->SetImageIndex(value ? Tab_Image_Ticked : Tab_Image_Unticked);
        else if (value)
            sheet->SetImageIndex(caption == "Create New Model" ? Tab_Image_Radio_On : Tab_Image_Radio_Off);
        else
            sheet->SetImageIndex(caption == "Use Existing Model" ? Tab_Image_Radio_On : Tab_Image_Radio_Off);
    }
    Page_Control->SetActivePage(sheet);
    return index;
}

void TPage_Master::On_Mouse_Down(int X, int Y)
{
    if (!Page_Control) return;
    const int index = Page_Control->Tab_At(X, Y);
    if (index < 0 || index >= Max_Pages) return;
    const Page_Rec& slot = Page_Array[static_cast<std::size_t>(index)];
    if (slot.Page_Type == 0) return;
    // On left tabs only the image strip changes the state, and a press on the caption merely opens
    // the page. With tabs elsewhere the whole tab counts.
    if (Page_Control->Tabs_On_Left() && (X > Image_Area || Page_Control->Scroll_Buttons_Shown())) return;
    TElTabSheet* sheet = Page_Control->Page(index);
    if (slot.Page_Type == 1) {
        const bool value = sheet->ImageIndex() != Tab_Image_Ticked;
        sheet->SetImageIndex(value ? Tab_Image_Ticked : Tab_Image_Unticked);
        Write_Opt_Bool(Kvcl_List, slot.Primary, slot.Secondary, value);
    } else if (slot.Page_Type == 2 && sheet->ImageIndex() == Tab_Image_Radio_Off) {
        // The lit radio is put out before the new one is lit, so one at most stays on. A press on
        // a radio that is already on does not get here and writes nothing.
        for (int i = 0; i < Page_Control->PageCount(); ++i)
            if (Page_Control->Page(i)->ImageIndex() == Tab_Image_Radio_On) Page_Control->Page(i)->SetImageIndex(Tab_Image_Radio_Off);
        sheet->SetImageIndex(Tab_Image_Radio_On);
        Write_Opt_Bool(Kvcl_List, slot.Primary, slot.Secondary, sheet->Caption() == "Create New Model");
    }
}

// Reads the state from the images and writes it to the list passed in, which need not be the one
// given at construction. Of a radio pair only the "Create New Model" page writes: its image on
// gives true and off gives false, which covers both.
void TPage_Master::Save_Pages(TScript_List* List)
{
    if (!Page_Control) return;
    for (int i = 0; i < Page_Control->PageCount() && i < Max_Pages; ++i) {
        const Page_Rec& slot = Page_Array[static_cast<std::size_t>(i)];
        TElTabSheet* sheet = Page_Control->Page(i);
        if (slot.Page_Type == 1)
            Write_Opt_Bool(List, slot.Primary, slot.Secondary, Tab_Ticked(sheet));
        else if (slot.Page_Type == 2 && sheet->Caption() == "Create New Model")
            Write_Opt_Bool(List, slot.Primary, slot.Secondary, Tab_Ticked(sheet));
    }
}

void TPage_Master::Adjust(bool HideOnePage) { Style_Page_Control(Page_Control, HideOnePage); }

// ---------------------------------------------------------------------------------------------
// Free routines

void Style_Page_Control(TElPageControl* Control) { Style_Page_Control(Control, true); }

void Style_Page_Control(TElPageControl* Control, bool HideOnePage)
{
    if (!Control || Control->PageCount() == 0) return;
    TPage_Tab_Bar* bar = Control->Tab_Bar();
    // Tag picks the row height and caption alignment; any other value leaves what the bar already
    // has.
    switch (Control->Tag) {
    case 0: bar->Tab_Height = 28; bar->Center_Captions = false; break;
    case 1: bar->Tab_Height = 30; bar->Center_Captions = true; break;
    case 2: bar->Tab_Height = 80; bar->Center_Captions = true; break;
    default: break;
    }
    QFont f = Control->font();
    f.setPointSize(Default_Font_Size());
    f.setBold(false);
    f.setItalic(false);
    Control->setFont(f);
    Control->setStyleSheet("QTabWidget::pane { background: white; border: 1px solid black; }");
    Control->setDocumentMode(false);
    for (int i = 0; i < Control->PageCount(); ++i) {
        Control->Page(i)->setPalette(QPalette(Qt::white));
        Control->Page(i)->setBackgroundRole(QPalette::Window);
    }
    bar->setDrawBase(true);
    // A lone page offers no choice, so its tab and the border go, and the caption and page
    // selection steps are skipped.
    if (HideOnePage && Control->PageCount() == 1) {
        Control->setTabVisible(0, false);
        Control->setStyleSheet("QTabWidget::pane { border: 0px; }");
        return;
    }
    // Measured before any caption is rewritten, so headings and rules are fitted to the captions
    // as they were given.
    std::size_t longest = 0;
    for (int i = 0; i < Control->PageCount(); ++i) longest = std::max(longest, Text_Length(Control->Page(i)->Caption()));
    for (int i = 0; i < Control->PageCount(); ++i) {
        TElTabSheet* sheet = Control->Page(i);
        const std::string caption = sheet->Caption();
        // A leading plus marks a heading: the rest of the caption is dropped for "Add", padded by
        // one line character on each side until it reaches the longest caption. For a longest of 8
        // the length goes 3, 5, 7, 9, so it may end one over. A leading minus marks a separator
        // rule of exactly the longest length. Both are disabled so they can't be opened.
        if (caption.rfind('+', 0) == 0) {
            std::string c = "Add";
            while (Text_Length(c) < longest) c = "\u2500" + c + "\u2500";
            sheet->SetCaption(c);
            bar->setTabTextColor(i, Qt::red);
            sheet->SetTabEnabled(false);
        } else if (caption.rfind('-', 0) == 0) {
            sheet->SetCaption(Box_Line(longest));
            sheet->SetTabEnabled(false);
        }
    }
    // A visible first page without an image is opened. Otherwise the first visible page that is
    // ticked or has its radio on is taken, and if there is none the current page stays.
    TElTabSheet* first = Control->Page(0);
    if (first->TabVisible() && first->ImageIndex() < 0) {
        Control->SetActivePage(first);
        return;
    }
    for (int i = 0; i < Control->PageCount(); ++i) {
        TElTabSheet* sheet = Control->Page(i);
        if (sheet->TabVisible() && Tab_Ticked(sheet)) {
            Control->SetActivePage(sheet);
            return;
        }
    }
}

// Puts out every radio image, then lights the one on the page that ends up active; check tabs keep
// their images. SetActivePage ignores null, so a null Sheet lights the page that was already
// active. No option is written here.
void Activate_Radio_Tab(TElPageControl* Control, TElTabSheet* Sheet)
{
    if (!Control) return;
    for (int i = 0; i < Control->PageCount(); ++i) {
        TElTabSheet* s = Control->Page(i);
        if (s->ImageIndex() == Tab_Image_Radio_Off || s->ImageIndex() == Tab_Image_Radio_On) s->SetImageIndex(Tab_Image_Radio_Off);
    }
    Control->SetActivePage(Sheet);
    TElTabSheet* active = Control->ActivePage();
    if (active && (active->ImageIndex() == Tab_Image_Radio_Off || active->ImageIndex() == Tab_Image_Radio_On))
        active->SetImageIndex(Tab_Image_Radio_On);
}

// True for either kind of "on" image; a null sheet or a tab without an image counts as not ticked.
bool Tab_Ticked(const TElTabSheet* Sheet)
{
    return Sheet && (Sheet->ImageIndex() == Tab_Image_Ticked || Sheet->ImageIndex() == Tab_Image_Radio_On);
}

bool Tab_Scroll_Buttons_Shown(const TElPageControl* Control) { return Control && Control->Scroll_Buttons_Shown(); }

void Set_Tab_Check(TElTabSheet* Sheet, bool Ticked)
{
    if (Sheet) Sheet->SetImageIndex(Ticked ? Tab_Image_Ticked : Tab_Image_Unticked);
}

void Set_Tab_Radio(TElTabSheet* Sheet, bool Selected)
{
    if (Sheet) Sheet->SetImageIndex(Selected ? Tab_Image_Radio_On : Tab_Image_Radio_Off);
}

// Acts only when the point lies on the image of this very sheet, so a mouse handler can call it
// for each check tab in turn. The new state comes from Flag and not from the image, so both have
// to agree beforehand.
void Toggle_Tab_Check_At(int X, int Y, TElTabSheet* Sheet, bool& Flag)
{
    TElPageControl* pc = Sheet ? Sheet->PageControl() : nullptr;
    if (!pc) return;
    const int index = pc->Tab_At(X, Y);
    if (index < 0) return;
    if (pc->Tabs_On_Left() && (X > Image_Area || pc->Scroll_Buttons_Shown())) return;
    if (pc->Page(index) != Sheet) return;
    Flag = !Flag;
    Set_Tab_Check(Sheet, Flag);
}

// Meant to be called for each radio sheet of a group with the same point. With sheet A as value 0
// and B as value 1, a press on B's image puts A out in one call, and in the other lights B, sets
// Index to 1 and opens B.
void Select_Radio_Tab_At(int X, int Y, TElTabSheet* Sheet, int& Index, int Value)
{
    TElPageControl* pc = Sheet ? Sheet->PageControl() : nullptr;
    if (!pc) return;
    switch (pc->tabPosition()) {
    case QTabWidget::North:
        if (X > Image_Area) return;
        break;
    case QTabWidget::West:
        if (X > Image_Area || pc->Scroll_Buttons_Shown()) return;
        break;
    default: break;
    }
    const int index = pc->Tab_At(X, Y);
    if (index < 0) return;
    const int image = pc->Page(index)->ImageIndex();
    // A press on a check tab or a tab without an image must not disturb the radio choice on the
    // same control.
    if (image == Tab_Image_Ticked || image == Tab_Image_Unticked || image < 0) return;
    if (pc->Page(index) == Sheet) {
        Set_Tab_Radio(Sheet, true);
        Index = Value;
        pc->SetActivePage(Sheet);
    } else {
        Set_Tab_Radio(Sheet, false);
    }
}

// Gives every page a radio image, so it suits only controls whose pages are all radios; a check
// tab would lose its state. No flag is set, so the caller has to read the choice from the images,
// for instance with Tab_Ticked.
void Select_Radio_Tab_From_Point(TElPageControl* Control, int X, int Y)
{
    if (!Control || X > Image_Area || Control->Scroll_Buttons_Shown()) return;
    for (int i = 0; i < Control->PageCount(); ++i) Control->Page(i)->SetImageIndex(Tab_Image_Radio_Off);
    const int index = Control->Tab_At(X, Y);
    if (index >= 0) Control->Page(index)->SetImageIndex(Tab_Image_Radio_On);
}
