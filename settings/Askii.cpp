#include "settings/Askii.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/DbVariant.h"
#include "platform/Dialogs.h"
#include "platform/MemoryStream.h"
#include "settings/Devavu.h"
#include "settings/Text_Lines.h"

#include <QDateTime>
#include <QString>
#include <QStringDecoder>
#include <QTimeZone>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr int kNoFileName = 1025;

// A parse failure inside the number forms; its message follows "Attempting to read Double
// number. ".
class EWord_Error : public Exception {
public:
    using Exception::Exception;
};

// The file's text: the encoding of its byte-order mark, else UTF-8, else Latin-1.
QString Decode_File(const std::string& FileName)
{
    TMemoryStream bytes;
    bytes.LoadFromFile(FileName);
    const QByteArrayView data(reinterpret_cast<const char*>(bytes.Memory()), static_cast<qsizetype>(bytes.Size()));
    if (const auto bom = QStringConverter::encodingForData(data)) {
        QStringDecoder d(*bom);
        return d.decode(data);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(data);
    return utf8.hasError() ? QString::fromLatin1(data) : text;
}

// Trimmed of blanks and control characters at both ends.
QString Trim_Q(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a].unicode() <= u' ') ++a;
    while (b > a && s[b - 1].unicode() <= u' ') --b;
    return s.mid(a, b - a);
}

int Int_Part(const QString& text)
{
    int v = 0, code = 0;
    Parse_Int_Code(Trim(text.toStdString()), v, code);
    if (code != 0) throw EWord_Error("");
    return v;
}

// degrees + minutes / 60 + seconds / 3600, negated as a whole for negative degrees.
double Angle(int d, int m, int s)
{
    const double v = std::abs(d) + m / 60.0 + s / 3600.0;
    return d < 0 ? -v : v;
}

// The three integer parts of a word: before `a`, before the next `b`, before the next `c`.
double Angle_Parts(const QString& w, qsizetype a, QChar b, QChar c)
{
    const qsizetype p2 = w.indexOf(b, a + 1);
    if (p2 < 0) throw EWord_Error("");
    const qsizetype p3 = w.indexOf(c, p2 + 1);
    if (p3 < 0) throw EWord_Error("");
    return Angle(Int_Part(w.left(a)), Int_Part(w.mid(a + 1, p2 - a - 1)), Int_Part(w.mid(p2 + 1, p3 - p2 - 1)));
}

double Plain(const QString& text)
{
    double v = 0;
    int code = 0;
    Parse_Float_Code(text.toStdString(), v, code);
    if (code != 0) throw EWord_Error("");
    return v;
}

TDateTime Iso_Time(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid()) t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid()) throw EWord_Error("'" + text.toStdString() + "' is not a valid ISO 8601 date and time");
    // Text without an offset counts as UTC.
    if (t.timeSpec() == Qt::LocalTime) t.setTimeZone(QTimeZone::utc());
    const QDateTime utc = t.toUTC();
    const QDate d = utc.date();
    const QTime tm = utc.time();
    return Encode_Date(d.year(), d.month(), d.day()) + tm.msecsSinceStartOfDay() / 86400000.0;
}

}  // namespace

// ---------------------------------------------------------------- loading

void TAskii::Load_Lines(std::vector<std::string> Lines, const std::string& FileName, char16_t Delimiter, bool Replace_Tabs)
{
    Delim = Delimiter;
    if (Replace_Tabs && Delimiter == 0) {
        Delim = u' ';
        for (std::string& l : Lines) std::replace(l.begin(), l.end(), '\t', ' ');
    }
    fList = std::move(Lines);
    fFilename = FileName;
    fIndex = -1;
    vals.clear();
    valIndex = -1;
}

void TAskii::LoadFromFile(const std::string& FileName, char16_t Delimiter)
{
    if (FileName.empty()) {
        fIndex = -1;
        fFilename.clear();
        if (Devavu) Devavu_Error_Number(kNoFileName);
        else Message_Dlg("A file was to be read, but no file name was given.", mtError, {mbOK});
        return;
    }
    Load_Lines(Split_Text_Lines(Decode_File(FileName).toStdString()), FileName, Delimiter, true);
}

void TAskii::LoadFromStrings(const std::vector<std::string>& Lines, const std::string& FileName, char16_t Delimiter)
{
    Load_Lines(Lines, FileName, Delimiter, true);
}

void TAskii::LoadFromFile(const std::string& FileName, bool TestCDFormat, char16_t Delimiter)
{
    if (!TestCDFormat || FileName.empty()) {
        LoadFromFile(FileName, Delimiter);
        return;
    }
    const QString text = Decode_File(FileName);
    std::vector<std::string> lines;
    if (text.contains(QStringLiteral("\r\n"))) lines = Split_Text_Lines(text.toStdString());
    else
        for (qsizetype at = 0; at < text.size(); at += 80) lines.push_back(Trim_Q(text.mid(at, 80)).toStdString());
    Load_Lines(std::move(lines), FileName, Delimiter, false);
}

// ---------------------------------------------------------------- lines and words

std::string TAskii::Current() const
{
    if (fIndex < 0 || fIndex >= static_cast<std::int32_t>(fList.size())) return std::string();
    return fList[static_cast<std::size_t>(fIndex)];
}

bool TAskii::MoveNext()
{
    if (fIndex + 1 >= static_cast<std::int32_t>(fList.size())) return false;
    ++fIndex;
    if (fMode == pmDelim) Split_Line();
    return true;
}

void TAskii::Split_Line()
{
    vals.clear();
    vals.reserve(20);
    valIndex = -1;
    const QChar delim(Delim);
    const bool blank = Delim == u' ';
    QString line;
    for (const QChar c : Trim_Q(QString::fromStdString(Current())))
        if (c.unicode() >= u' ' || c == delim || (blank && c == u'\t')) line += c;
    if (line.startsWith(u':')) return;
    const qsizetype n = line.size();
    const auto ends_word = [&](QChar c) {
        return c == delim || (blank && c == u'\t') || (RemoveComments && c == u'{');
    };
    qsizetype i = 0;
    while (i < n && !(RemoveComments && line[i] == u'{')) {
        QString word;
        if (line[i] == u'"') {
            ++i;
            while (i < n) {
                if (line[i] == u'"') {
                    if (i + 1 < n && line[i + 1] == u'"') {
                        word += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                word += line[i++];
            }
        } else {
            while (i < n && !ends_word(line[i])) word += line[i++];
        }
        vals.push_back(Trim_Q(word).toStdString());
        if (i < n && blank && (line[i] == u' ' || line[i] == u'\t')) {
            while (i < n && (line[i] == u' ' || line[i] == u'\t')) ++i;
            if (i == n) vals.emplace_back();
        } else if (i < n && !blank && line[i] == delim) {
            ++i;
            if (i == n) vals.emplace_back();
        }
    }
}

std::string TAskii::Take(int start, int stop)
{
    if (start + stop == 0) {
        if (valIndex + 1 >= static_cast<std::int32_t>(vals.size())) return std::string();
        return vals[static_cast<std::size_t>(++valIndex)];
    }
    const QString line = QString::fromStdString(Current());
    if (start < 1) start = 1;
    if (stop < start) return std::string();
    return Trim_Q(line.mid(start - 1, stop - start + 1)).toStdString();
}

std::string TAskii::ToEOL() const
{
    std::string out;
    const std::string sep = QString(QChar(Delim)).toStdString();
    const std::size_t first = static_cast<std::size_t>(valIndex + 1);
    for (std::size_t i = first; i < vals.size(); ++i) out += (i > first ? sep : std::string()) + vals[i];
    return out;
}

// ---------------------------------------------------------------- typed readers

void TAskii::Report(const std::string& Message, const std::string& FieldName) const
{
    const std::string message = Message.empty() ? "Error parsing value" : Message;
    std::string text = FieldName.empty() ? message : message + " - Bad \"" + FieldName + "\" field.";
    text += "\r\n File = " + Extract_File_Name(fFilename) + " Line Number = " + std::to_string(fIndex) +
            "\r\n Line Contents = -->" + Current() + "<--\r\n\r\nDo you want to abort?";
    const bool abort = Devavu ? Devavu_Confirm(text, 0) : Message_Dlg(text, mtConfirmation, mbYesNo) == mrYes;
    if (abort) throw EParserError(message);
}

std::string TAskii::Command() { return UpperCaseText(Take(0, 0)); }

std::string TAskii::S(const std::string& /*FieldName*/) { return Take(0, 0); }

std::string TAskii::S(int start, int stop, const std::string& /*FieldName*/) { return Take(start, stop); }

char32_t TAskii::C(const std::string& FieldName) { return C(0, 0, FieldName); }

char32_t TAskii::C(int start, int stop, const std::string& FieldName)
{
    const QString w = QString::fromStdString(Take(start, stop));
    if (w.isEmpty()) {
        Report("Missing character.", FieldName);
        return U' ';
    }
    return w.toUcs4().front();
}

bool TAskii::B(const std::string& FieldName) { return B(0, 0, FieldName); }

bool TAskii::B(int start, int stop, const std::string& FieldName)
{
    const std::string w = Take(start, stop);
    if (w.empty()) {
        Report("Missing boolean (Y/N) field", FieldName);
        return false;
    }
    switch (std::toupper(static_cast<unsigned char>(w[0]))) {
    case 'Y':
    case 'T':
    case '1': return true;
    case 'N':
    case 'F':
    case '0': return false;
    default: Report("Reading boolean (Y/N) field", FieldName); return false;
    }
}

std::int32_t TAskii::I(const std::string& FieldName) { return I(0, 0, FieldName); }

std::int32_t TAskii::I(int start, int stop, const std::string& FieldName)
{
    const std::string w = Take(start, stop);
    if (w.empty()) {
        Report("Missing Integer.", FieldName);
        return 0;
    }
    int v = 0, code = 0;
    Parse_Int_Code(Trim(w), v, code);
    if (code != 0) {
        Report("Attempting to read Integer.", FieldName);
        return 0;
    }
    return v;
}

double TAskii::R(const std::string& FieldName) { return R(0, 0, FieldName); }

double TAskii::R(int start, int stop, const std::string& FieldName)
{
    const std::string w = Take(start, stop);
    if (w.empty()) {
        Report("Missing Double number.", FieldName);
        return 0;
    }
    try {
        return Number(w);
    } catch (const Exception& e) {
        Report("Attempting to read Double number. " + e.Message(), FieldName);
        return 0;
    }
}

double TAskii::Number(const std::string& Word) const
{
    QString w = QString::fromStdString(UpperCaseText(Word));
    if (w.startsWith(u'.')) w.prepend(u'0');
    if (w.contains(u'/')) {
        TDateTime d = 0;
        if (!Try_Text_To_DateTime_Fmt(w.toStdString(), d, Fixed_Format))
            throw EWord_Error("'" + w.toStdString() + "' is not a valid date");
        return d;
    }
    if (w.contains(u'*')) return Iso_Time(w.mid(1));
    for (const QChar mark : {QChar(0x00B0), QChar(0x00F8), QChar(0x00D8)}) {
        const qsizetype at = w.indexOf(mark);
        if (at >= 0) return Angle_Parts(w, at, u'\'', u'"');
    }
    const bool ns = w.contains(u'N') || w.contains(u'S');
    const bool ew = w.contains(u'E') || w.contains(u'W');
    if (ns && ew && !w.front().isDigit()) {
        const double v = Plain(w.mid(1, w.size() - 2));
        const QChar first = w.front(), last = w.back();
        if (first == u'N' && last == u'E') return v;
        if (first == u'N' && last == u'W') return 360 - v;
        if (first == u'S' && last == u'E') return 180 - v;
        if (first == u'S' && last == u'W') return 180 + v;
        return v;
    }
    if (!(ns && ew) && w.contains(u'D') && w.contains(u'M') && w.contains(u'S')) return Angle_Parts(w, w.indexOf(u'D'), u'M', u'S');
    if (w == QStringLiteral("-")) return -1e26;
    if (w.startsWith(u'.') || w.startsWith(u',')) w.prepend(u'0');
    if (w.endsWith(u'.') || w.endsWith(u',')) w.append(u'0');
    return Plain(w);
}
