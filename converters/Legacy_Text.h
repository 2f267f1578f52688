#pragma once
// Text of the files that earlier versions wrote on Windows. A byte-order mark decides the
// encoding (UTF-8, UTF-16 little- or big-endian); without one the bytes are in a Windows code
// page, where 0 stands for the Windows ANSI code page (1252, Western). Everything is decoded to
// UTF-8 through iconv, block by block, so a reader never holds more than it asked for.
//
// Bytes that the encoding does not allow fail the reading with the file's name and the byte
// offset; only the five bytes that code page 1252 leaves unassigned become the C1 controls of
// the same value, as Windows decodes them.

#include <cstdint>
#include <string>
#include <string_view>

// The iconv name of a Windows code page number (0: 1252); unknown numbers become "CP<n>".
std::string Code_Page_Charset(int code_page);
// The bytes decoded from the code page to UTF-8. Raises EConvertError for an unknown code page or
// bytes the code page does not allow.
std::string Decode_Code_Page_Text(std::string_view bytes, int code_page);

class TLegacy_Text_Reader {
public:
    // Opens the file and reads its byte-order mark. Raises EFOpenError with the system's message
    // and the file name, or EConvertError "Unable to use code page N: <system message>" when
    // iconv does not know the code page.
    explicit TLegacy_Text_Reader(const std::string& file_name, int code_page = 0);
    ~TLegacy_Text_Reader();
    TLegacy_Text_Reader(const TLegacy_Text_Reader&) = delete;
    TLegacy_Text_Reader& operator=(const TLegacy_Text_Reader&) = delete;

    // The next line without its line end (CR LF, LF or CR); false at the end of the text. A
    // line end at the very end gives no extra empty line. Raises EReadError for a read failure
    // or bytes the encoding does not allow.
    bool Read_Line(std::string& line);
    // Everything not read yet, line ends included.
    std::string Read_All();

    // Size of the whole file in bytes.
    std::uint64_t File_Size() const { return file_size_; }
    // "UTF-8", "UTF-16LE", "UTF-16BE" after a byte-order mark, else the code page's charset.
    const std::string& Charset() const { return charset_; }

private:
    // Decodes one more block into text_; false when the file has nothing more.
    bool Fill();
    void Decode(bool at_end);

    std::string file_name_;
    int fd_ = -1;
    void* iconv_ = nullptr;
    bool cp1252_ = false;
    bool file_ended_ = false;
    std::uint64_t file_size_ = 0;
    std::uint64_t decoded_bytes_ = 0;  // file bytes handed to iconv so far, mark included
    std::string charset_;
    std::string raw_;   // bytes not decoded yet
    std::string text_;  // decoded UTF-8 not handed out yet, from pos_
    std::size_t pos_ = 0;
};
