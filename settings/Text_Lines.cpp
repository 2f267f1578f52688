/*
 * Reads a file in one piece as bytes, turns them into UTF-8 text and cuts that text into lines.
 * Load_Text_Lines chains the two steps, and the caller's list is assigned only after the read has
 * succeeded, so a failed load leaves it as it was.
 */
#include "settings/Text_Lines.h"

#include <QString>
#include <QStringDecoder>

#include <fstream>
#include <sstream>

bool Load_Text_File(const std::string& fileName, std::string& text)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return false;
    const std::string bytes = s.str();
    auto starts = [&](const char* bom, std::size_t n) { return bytes.size() >= n && bytes.compare(0, n, bom, n) == 0; };
    if (starts("\xEF\xBB\xBF", 3)) {
        text = bytes.substr(3);
    } else if (starts("\xFF\xFE", 2) || starts("\xFE\xFF", 2)) {
        QStringDecoder decode(bytes[0] == '\xFF' ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString decoded = decode(QByteArrayView(bytes.data() + 2, static_cast<qsizetype>(bytes.size() - 2)));
        text = decoded.toStdString();
    } else {
        // Decoded only for the error flag: without an error the original bytes are returned
        // untouched, otherwise each byte becomes the Latin-1 character of its value, so a lone E9
        // comes out as C3 A9.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        text = utf8.hasError() ? QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString()
                               : bytes;
    }
    return true;
}

std::vector<std::string> Split_Text_Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // Skips the LF of a pair, so that "a\r\nb" gives two lines and not an empty one
            // between them.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

bool Load_Text_Lines(const std::string& fileName, std::vector<std::string>& lines)
{
    std::string text;
    if (!Load_Text_File(fileName, text)) return false;
    lines = Split_Text_Lines(text);
    return true;
}
