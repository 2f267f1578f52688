#include "plot2d/ui/Item_Dialogs.h"

#include "plot2d/ui/Item_Widgets.h"
#include "symbols/ui/LineTypeDialog.h"
#include "symbols/PatternList.h"
#include "symbols/SymbolFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstdio>

namespace {

QWidget* Dialog_Parent() { return QApplication::activeWindow(); }

// OK and Cancel under a form.
QDialogButtonBox* Ok_Cancel(QDialog& d, QVBoxLayout* box)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    box->addWidget(buttons);
    return buttons;
}

bool Standard_Edit_Line_Type(LType& line)
{
    // The items' line buttons offer no wave choice, so a wave the line has stays as it was.
    const double wave = line.WavAmp;
    if (!Edit_Line_Type(line, false)) return false;
    line.WavAmp = wave;
    return true;
}

bool Standard_Edit_Pattern(Pattern_Rec& pattern)
{
    QDialog d(Dialog_Parent());
    d.setWindowTitle("Select Pattern");
    auto* box = new QVBoxLayout(&d);
    auto* sample = new QLabel(&d);
    sample->setFixedSize(120, 80);
    auto* form = new QFormLayout();
    auto* number = new QSpinBox(&d);
    int patterns = 1000;
    try {
        patterns = std::max(2, Global_Pattern_List().Count());
    } catch (const std::exception&) {
        // No library: any number may be typed.
    }
    number->setRange(0, patterns - 1);
    number->setValue(pattern.Number);
    auto* size = new TFloat_Edit(3, true, &d);
    size->SetValue(pattern.Size);
    auto* thickness = new QSpinBox(&d);
    thickness->setRange(0, 20);
    thickness->setValue(pattern.Thickness);
    auto* fg = new TvnColorButton(&d);
    fg->SetColor(pattern.Foreground);
    auto* bg = new TvnColorButton(&d);
    bg->SetColor(pattern.Background);
    form->addRow("Pattern:", number);
    form->addRow("Size:", size);
    form->addRow("Thickness:", thickness);
    form->addRow("Foreground:", fg);
    form->addRow("Background:", bg);
    box->addWidget(sample);
    box->addLayout(form);
    auto current = [&] {
        return Pattern_Rec{number->value(), size->Value(pattern.Size), bg->Color(), fg->Color(), thickness->value()};
    };
    auto redraw = [&] {
        QImage img(sample->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        Draw_Pattern_Sample(img, current());
        sample->setPixmap(QPixmap::fromImage(img));
    };
    QObject::connect(number, &QSpinBox::valueChanged, &d, redraw);
    QObject::connect(thickness, &QSpinBox::valueChanged, &d, redraw);
    fg->OnChange = [&](TvnColorButton*) { redraw(); };
    bg->OnChange = [&](TvnColorButton*) { redraw(); };
    redraw();
    Ok_Cancel(d, box);
    if (d.exec() != QDialog::Accepted)
        return false;
    pattern = current();
    return true;
}

bool Standard_Select_Symbol(const std::string& file, std::int32_t& number, TColor& color)
{
    QDialog d(Dialog_Parent());
    d.setWindowTitle("Select Symbol");
    auto* box = new QVBoxLayout(&d);
    auto* sample = new QLabel(&d);
    sample->setFixedSize(96, 96);
    auto* form = new QFormLayout();
    auto* num = new QSpinBox(&d);
    num->setRange(1, 1000);
    num->setValue(std::max(1, number));
    auto* col = new TvnColorButton(&d);
    col->SetColor(color);
    form->addRow("Symbol:", num);
    form->addRow("Color:", col);
    box->addWidget(sample);
    box->addLayout(form);
    auto redraw = [&] {
        QImage img(sample->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        Draw_Symbol_In_Image(file, num->value(), col->Color(), img, 10);
        sample->setPixmap(QPixmap::fromImage(img));
    };
    QObject::connect(num, &QSpinBox::valueChanged, &d, redraw);
    col->OnChange = [&](TvnColorButton*) { redraw(); };
    redraw();
    Ok_Cancel(d, box);
    if (d.exec() != QDialog::Accepted)
        return false;
    number = num->value();
    color = col->Color();
    return true;
}

bool Standard_Choose_Raster_Symbol(const std::string& folder, std::int32_t& index, std::string& file_name)
{
    QDialog d(Dialog_Parent());
    d.setWindowTitle("Raster Symbols");
    auto* box = new QVBoxLayout(&d);
    auto* list = new QListWidget(&d);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(64, 64));
    const QDir dir(QString::fromStdString(folder));
    for (const QString& name : dir.entryList({"*.bmp", "*.BMP"}, QDir::Files, QDir::Name)) {
        bool ok = false;
        const int n = QFileInfo(name).completeBaseName().toInt(&ok);
        if (!ok)
            continue;
        auto* it = new QListWidgetItem(QIcon(dir.filePath(name)), QString::number(n), list);
        it->setData(Qt::UserRole, n);
        if (n == index)
            list->setCurrentItem(it);
    }
    box->addWidget(list);
    Ok_Cancel(d, box);
    if (d.exec() != QDialog::Accepted || !list->currentItem())
        return false;
    index = list->currentItem()->data(Qt::UserRole).toInt();
    char num[24];
    std::snprintf(num, sizeof num, "%04d", index);
    file_name = folder + num + ".bmp";
    return true;
}

bool Standard_Edit_Color_Scheme(TPalette& pal)
{
    QDialog d(Dialog_Parent());
    d.setWindowTitle("Color Scheme");
    auto* box = new QVBoxLayout(&d);
    auto* form = new QFormLayout();
    auto* scheme = new QComboBox(&d);
    const int schemes[] = {0, 1, 2, 3, 5, 6, 7, 12};
    for (int s : schemes)
        scheme->addItem(QString::fromStdString(Color_Scheme_Name(s)), s);
    scheme->setCurrentIndex(std::max(0, scheme->findData(pal.Color_Scheme)));
    auto color = [&](TColor c) {
        auto* b = new TvnColorButton(&d);
        b->SetColor(c);
        return b;
    };
    auto* minc = color(pal.Min_Color);
    auto* maxc = color(pal.Max_Color);
    auto* mmin = color(pal.MMM_Min_Color);
    auto* mmid = color(pal.MMM_Mid_Color);
    auto* mmax = color(pal.MMM_Max_Color);
    auto* truec = color(pal.True_Color);
    auto* falsec = color(pal.False_Color);
    auto* cycles = new QSpinBox(&d);
    cycles->setRange(1, 100);
    cycles->setValue(std::max(1, pal.Cycles));
    auto* table = new QLineEdit(QString::fromStdString(pal.Table_Name), &d);
    auto* relief = new QCheckBox("Shaded Relief", &d);
    relief->setChecked(pal.Shaded_Relief);
    auto* angle = new QSpinBox(&d);
    angle->setRange(0, 360);
    angle->setValue(pal.Shaded_Angle);
    auto* intensity = new QSpinBox(&d);
    intensity->setRange(0, 100);
    intensity->setValue(pal.Shaded_Intensity);
    form->addRow("Scheme:", scheme);
    form->addRow("Minimum Color:", minc);
    form->addRow("Maximum Color:", maxc);
    form->addRow("Min/Mid/Max Minimum:", mmin);
    form->addRow("Min/Mid/Max Middle:", mmid);
    form->addRow("Min/Mid/Max Maximum:", mmax);
    form->addRow("True Color:", truec);
    form->addRow("False Color:", falsec);
    form->addRow("Cycles:", cycles);
    form->addRow("Color Table:", table);
    form->addRow(relief);
    form->addRow("Illumination Angle:", angle);
    form->addRow("Illumination (%):", intensity);
    box->addLayout(form);
    Ok_Cancel(d, box);
    if (d.exec() != QDialog::Accepted)
        return false;
    pal.Color_Scheme = scheme->currentData().toInt();
    pal.Min_Color = minc->Color();
    pal.Max_Color = maxc->Color();
    pal.MMM_Min_Color = mmin->Color();
    pal.MMM_Mid_Color = mmid->Color();
    pal.MMM_Max_Color = mmax->Color();
    pal.True_Color = truec->Color();
    pal.False_Color = falsec->Color();
    pal.Cycles = cycles->value();
    pal.Table_Name = table->text().trimmed().toStdString();
    pal.Shaded_Relief = relief->isChecked();
    pal.Shaded_Angle = angle->value();
    pal.Shaded_Intensity = intensity->value();
    return true;
}

TItem_Dialogs& Current()
{
    static TItem_Dialogs dialogs = Standard_Item_Dialogs();
    return dialogs;
}

}  // namespace

std::string Color_Scheme_Name(std::int32_t Scheme)
{
    switch (Scheme) {
    case 0: return "Min/Max";
    case 1: return "Min/Mid/Max";
    case 2: return "Boolean";
    case 3: return "Table";
    case 5: return "Lithology";
    case 6: return "Stratigraphy";
    case 7: return "Hydrostratigraphy";
    case 12: return "Continuous";
    default: return "";
    }
}

TItem_Dialogs Standard_Item_Dialogs()
{
    TItem_Dialogs d;
    d.Edit_Line_Type = Standard_Edit_Line_Type;
    d.Edit_Pattern = Standard_Edit_Pattern;
    d.Select_Symbol = Standard_Select_Symbol;
    d.Choose_Raster_Symbol = Standard_Choose_Raster_Symbol;
    d.Edit_Color_Scheme = Standard_Edit_Color_Scheme;
    return d;
}

TItem_Dialogs& Item_Dialogs() { return Current(); }

TItem_Dialogs Set_Item_Dialogs(TItem_Dialogs Dialogs)
{
    TItem_Dialogs old = std::move(Current());
    Current() = std::move(Dialogs);
    return old;
}

bool Edit_Color_Scheme_2D(std::int32_t& Scheme, TColor& MinColor, TColor& MaxColor, TColor& mmmMin, TColor& mmmMid,
                          TColor& mmmMax, TColor& TrueColor, TColor& FalseColor, std::int32_t& Cycles,
                          std::string& TableName, bool& ShadedRelief, std::int32_t& ShadedAngle,
                          std::int32_t& ShadedIntensity)
{
    if (!Item_Dialogs().Edit_Color_Scheme)
        return false;
    TPalette p{Scheme,     MinColor, MaxColor,  mmmMin,       mmmMid,      mmmMax,         TrueColor,
               FalseColor, Cycles,   TableName, ShadedRelief, ShadedAngle, ShadedIntensity};
    if (!Item_Dialogs().Edit_Color_Scheme(p))
        return false;
    Scheme = p.Color_Scheme;
    MinColor = p.Min_Color;
    MaxColor = p.Max_Color;
    mmmMin = p.MMM_Min_Color;
    mmmMid = p.MMM_Mid_Color;
    mmmMax = p.MMM_Max_Color;
    TrueColor = p.True_Color;
    FalseColor = p.False_Color;
    Cycles = p.Cycles;
    TableName = p.Table_Name;
    ShadedRelief = p.Shaded_Relief;
    ShadedAngle = p.Shaded_Angle;
    ShadedIntensity = p.Shaded_Intensity;
    return true;
}
