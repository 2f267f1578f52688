#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding) as the grid and solid files store their
// node blocks: the encoder breaks its text into lines of 76 characters separated by CR LF and
// takes its bytes in pieces, so a block never has to be copied into one buffer first.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TBase64_Line_Encoder {
public:
    // Text goes to the end of out.
    explicit TBase64_Line_Encoder(std::string& out) : out_(out) {}
    void Append(const void* bytes, std::size_t count);
    // The values as 8-byte IEEE doubles, little-endian whatever the machine's order.
    void Append_Doubles(const double* values, std::size_t count);
    // Writes the last group with its padding. Nothing more may be appended afterwards.
    void Finish();
    // Characters of the whole text for count bytes, line breaks included.
    static std::size_t Encoded_Size(std::size_t count);

private:
    void Put_Quad(std::uint32_t triple, int bytes);
    std::string& out_;
    std::uint8_t carry_[3] = {};
    int carried_ = 0;
    int column_ = 0;
};

// The whole text of the bytes, lines of 76 characters.
std::string Base64_Encode_Lines(const void* bytes, std::size_t count);

// Appends the bytes of the text to out. White space (line breaks, blanks, tabs) is skipped and
// the text ends at its padding. Raises EConvertError "Invalid Base64 text." for any other
// character outside the alphabet.
void Base64_Decode_Append(std::string_view text, std::vector<std::uint8_t>& out);
