/*
 * Turns Unicode or code page bytes into UTF-8 with iconv, either a whole string in one call or a
 * file block by block. For a file, the constructor picks the charset from the first bytes; after
 * that Fill reads into raw_, Decode moves what iconv accepts on to text_, and the two read methods
 * hand out text_ from pos_ onwards. Both routes share Decode_Bytes, which leaves an unfinished
 * character with its caller. Bytes therefore stay in raw_ between blocks, and the decoding is
 * complete only once file_ended_ has been passed on as at_end.
 */
#include "converters/Legacy_Text.h"

#include "core/File_Paths.h"
#include "platform/Exceptions.h"

#include <cerrno>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Also the amount of handed-out text that Read_Line lets gather in text_ before it cuts it off.
constexpr std::size_t Block_Size = 64 * 1024;

iconv_t Handle(void* p) { return static_cast<iconv_t>(p); }

// Decodes raw into text and answers the bytes used. A character cut off by the end of raw waits
// for more unless at_end; bytes the charset does not allow stop the decoding with error set.
std::size_t Decode_Bytes(void* cd, bool cp1252, std::string& raw, std::string& text, bool at_end, std::string& error)
{
    std::size_t used = 0;
    char out[4 * 4096];
    while (used < raw.size()) {
        char* in = raw.data() + used;
        std::size_t in_left = raw.size() - used;
        char* o = out;
        std::size_t out_left = sizeof out;
        const std::size_t r = ::iconv(Handle(cd), &in, &in_left, &o, &out_left);
        // Taken at once, since errno holds only until a later library call changes it.
        const int code = errno;
        text.append(out, static_cast<std::size_t>(o - out));
        used = raw.size() - in_left;
        // E2BIG only means that out is full, so the next round goes on from used; success means
        // that all of raw was taken, which ends the loop.
        if (r != static_cast<std::size_t>(-1) || code == E2BIG) continue;
        // With at_end the same EINVAL falls through to the error, because no more bytes can
        // complete the character.
        if (code == EINVAL && !at_end) break;
        // The five bytes that 1252 leaves unassigned are the C1 controls of the same value.
        const auto byte = static_cast<unsigned char>(raw[used]);
        if (code == EILSEQ && cp1252 && (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)) {
            // U+0080 to U+009F are C2 and then the same byte in UTF-8, so 0x81 becomes C2 81.
            text += '\xC2';
            text += static_cast<char>(byte);
            ++used;
            continue;
        }
        error = System_Error_Message(code);
        break;
    }
    return used;
}

}  // namespace

std::string Decode_Code_Page_Text(std::string_view bytes, int code_page)
{
    // No byte-order mark is looked for here; the code page alone decides.
    const std::string charset = Code_Page_Charset(code_page);
    const iconv_t cd = ::iconv_open("UTF-8", charset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw EConvertError("Unable to use code page " + std::to_string(code_page) + ": " + System_Error_Message(errno));
    std::string raw(bytes), text, error;
    // The bytes are complete, so at_end is true and a character cut off at the end is an error;
    // used is then the offset of the first byte not decoded.
    const std::size_t used = Decode_Bytes(cd, charset == "CP1252", raw, text, true, error);
    ::iconv_close(cd);
    if (!error.empty())
        throw EConvertError("The text is not valid " + charset + " at byte " + std::to_string(used) + ".");
    return text;
}

std::string Code_Page_Charset(int code_page)
{
    switch (code_page) {
    // The same name as the default case builds for 1252, so both numbers pass the constructor's
    // comparison with "CP1252".
    case 0: return "CP1252";
    case 1200: return "UTF-16LE";
    case 1201: return "UTF-16BE";
    case 12000: return "UTF-32LE";
    case 12001: return "UTF-32BE";
    case 20127: return "ASCII";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 10000: return "MACINTOSH";
    case 28591: return "ISO-8859-1";
    case 28592: return "ISO-8859-2";
    case 28593: return "ISO-8859-3";
    case 28594: return "ISO-8859-4";
    case 28595: return "ISO-8859-5";
    case 28596: return "ISO-8859-6";
    case 28597: return "ISO-8859-7";
    case 28598: return "ISO-8859-8";
    case 28599: return "ISO-8859-9";
    case 28603: return "ISO-8859-13";
    case 28605: return "ISO-8859-15";
    case 50220: return "ISO-2022-JP";
    case 51932: return "EUC-JP";
    case 51949: return "EUC-KR";
    case 54936: return "GB18030";
    case 65001: return "UTF-8";
    // 1250 gives "CP1250"; whether iconv knows such a name shows only at iconv_open.
    default: return "CP" + std::to_string(code_page);
    }
}

TLegacy_Text_Reader::TLegacy_Text_Reader(const std::string& file_name, int code_page) : file_name_(file_name)
{
    fd_ = ::open(file_name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw EFOpenError(System_Error_Message(errno) + ": " + file_name);
    // Zeroed so that after a failed fstat the directory test is false and the size stays 0.
    struct stat st {};
    if (::fstat(fd_, &st) == 0) file_size_ = static_cast<std::uint64_t>(st.st_size);
    // Opening a directory for reading succeeds, so it has to be refused here. The descriptor is
    // closed by hand because no destructor runs for an object whose constructor throws.
    if (S_ISDIR(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw EFOpenError(System_Error_Message(EISDIR) + ": " + file_name);
    }

    // The mark needs the first three bytes.
    while (raw_.size() < 3 && !file_ended_) {
        char buffer[3];
        // Asks only for what is still missing, as a read may bring fewer bytes than wanted.
        const ssize_t n = ::read(fd_, buffer, 3 - raw_.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) {
                const int code = errno;
                ::close(fd_);
                fd_ = -1;
                throw EReadError(System_Error_Message(code) + ": " + file_name);
            }
            file_ended_ = true;
            break;
        }
        raw_.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t mark = 0;
    // compare clips to the bytes there are, so a file of just FF FE still matches the two-byte
    // mark.
    if (raw_.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        charset_ = "UTF-8";
        mark = 3;
    } else if (raw_.compare(0, 2, "\xFF\xFE") == 0) {
        charset_ = "UTF-16LE";
        mark = 2;
    } else if (raw_.compare(0, 2, "\xFE\xFF") == 0) {
        charset_ = "UTF-16BE";
        mark = 2;
    } else {
        charset_ = Code_Page_Charset(code_page);
        cp1252_ = charset_ == "CP1252";
    }
    raw_.erase(0, mark);
    // Counting the mark keeps the offsets in error messages equal to positions in the file.
    decoded_bytes_ = mark;

    const iconv_t cd = ::iconv_open("UTF-8", charset_.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        const int code = errno;
        ::close(fd_);
        fd_ = -1;
        throw EConvertError("Unable to use code page " + std::to_string(code_page) + ": " + System_Error_Message(code));
    }
    iconv_ = cd;
    // Fill returns false at once when file_ended_ is set, so a file of fewer than three bytes must
    // be decoded here.
    if (file_ended_) Decode(true);
}

TLegacy_Text_Reader::~TLegacy_Text_Reader()
{
    if (iconv_) ::iconv_close(Handle(iconv_));
    if (fd_ >= 0) ::close(fd_);
}

void TLegacy_Text_Reader::Decode(bool at_end)
{
    std::string error;
    // used counts within raw_ only; after a 3-byte mark and 10 good bytes the message names byte
    // 13.
    const std::size_t used = Decode_Bytes(iconv_, cp1252_, raw_, text_, at_end, error);
    if (!error.empty())
        throw EReadError("The text of " + file_name_ + " is not valid " + charset_ + " at byte " +
                         std::to_string(decoded_bytes_ + used) + ".");
    decoded_bytes_ += used;
    // What remains, such as half a UTF-16 unit, stays in front of the next block.
    raw_.erase(0, used);
}

bool TLegacy_Text_Reader::Fill()
{
    if (file_ended_) return false;
    const std::size_t before = raw_.size();
    raw_.resize(before + Block_Size);
    ssize_t n;
    do {
        n = ::read(fd_, raw_.data() + before, Block_Size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        const int code = errno;
        raw_.resize(before);
        throw EReadError(System_Error_Message(code) + ": " + file_name_);
    }
    raw_.resize(before + static_cast<std::size_t>(n));
    if (n == 0) file_ended_ = true;
    Decode(file_ended_);
    // True even when the read met the end and added no text; the next call then gives false.
    return true;
}

bool TLegacy_Text_Reader::Read_Line(std::string& line)
{
    std::size_t searched = pos_;
    for (;;) {
        const std::size_t i = text_.find_first_of("\r\n", searched);
        if (i != std::string::npos) {
            // A CR at the end of what is decoded may be the first half of a CR LF.
            if (text_[i] == '\r' && i + 1 == text_.size() && Fill()) {
                // The same CR is looked at again, now with its successor or with the file ended.
                searched = i;
                continue;
            }
            line.assign(text_, pos_, i - pos_);
            std::size_t next = i + 1;
            // For "a", CR, LF, "b" from position 0, i is 1 and pos_ becomes 3.
            if (text_[i] == '\r' && next < text_.size() && text_[next] == '\n') ++next;
            pos_ = next;
            // Cutting only after a full block spares moving the remaining text for every line.
            if (pos_ >= Block_Size) {
                text_.erase(0, pos_);
                pos_ = 0;
            }
            return true;
        }
        searched = text_.size();
        if (!Fill()) break;
    }
    // After "a" and LF nothing is left here, so there is no extra empty line.
    if (pos_ >= text_.size()) return false;
    line.assign(text_, pos_, std::string::npos);
    pos_ = text_.size();
    return true;
}

std::string TLegacy_Text_Reader::Read_All()
{
    while (Fill()) {
    }
    std::string rest = text_.substr(pos_);
    text_.clear();
    pos_ = 0;
    return rest;
}
