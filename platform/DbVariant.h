#pragma once
// The value of a field, a parameter or a cell: null, Boolean, integer, float, date-time, text
// or bytes. Sixteen bytes; text and bytes are shared, immutable and reference counted, so that
// copies (old values of the change log, cloned cursors) cost no allocation.

#include "platform/DbTypes.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

enum class TVarKind : std::uint8_t { vkNull, vkBoolean, vkInteger, vkFloat, vkDateTime, vkString, vkBytes };
using enum TVarKind;

class TVariant {
public:
    TVariant() noexcept : kind_(vkNull) { u_.i = 0; }
    TVariant(std::nullptr_t) noexcept : TVariant() {}
    TVariant(bool v) noexcept : kind_(vkBoolean) { u_.i = 0; u_.b = v; }
    TVariant(int v) noexcept : kind_(vkInteger) { u_.i = v; }
    TVariant(unsigned v) noexcept : kind_(vkInteger) { u_.i = v; }
    TVariant(long v) noexcept : kind_(vkInteger) { u_.i = v; }
    TVariant(long long v) noexcept : kind_(vkInteger) { u_.i = v; }
    TVariant(unsigned long v) noexcept : kind_(vkInteger) { u_.i = static_cast<std::int64_t>(v); }
    TVariant(unsigned long long v) noexcept : kind_(vkInteger) { u_.i = static_cast<std::int64_t>(v); }
    TVariant(double v) noexcept : kind_(vkFloat) { u_.d = v; }
    TVariant(const char* s) : TVariant(std::string_view(s ? s : "")) {}
    TVariant(std::string_view s) : kind_(vkString) { u_.p = MakeRep(s); }
    TVariant(const std::string& s) : TVariant(std::string_view(s)) {}

    static TVariant DateTime(TDateTime v) noexcept { TVariant r; r.kind_ = vkDateTime; r.u_.d = v; return r; }
    static TVariant Bytes(std::string_view bytes) { TVariant r(bytes); r.kind_ = vkBytes; return r; }

    TVariant(const TVariant& o) noexcept : kind_(o.kind_), u_(o.u_) { AddRef(); }
    TVariant(TVariant&& o) noexcept : kind_(o.kind_), u_(o.u_) { o.kind_ = vkNull; o.u_.i = 0; }
    TVariant& operator=(const TVariant& o) noexcept
    {
        if (this != &o) { o.AddRef(); Release(); kind_ = o.kind_; u_ = o.u_; }
        return *this;
    }
    TVariant& operator=(TVariant&& o) noexcept
    {
        if (this != &o) { Release(); kind_ = o.kind_; u_ = o.u_; o.kind_ = vkNull; o.u_.i = 0; }
        return *this;
    }
    ~TVariant() { Release(); }

    TVarKind Kind() const noexcept { return kind_; }
    bool IsNull() const noexcept { return kind_ == vkNull; }
    bool IsText() const noexcept { return kind_ == vkString || kind_ == vkBytes; }
    bool IsNumeric() const noexcept { return kind_ == vkInteger || kind_ == vkFloat || kind_ == vkBoolean; }

    // Raw access, valid for the matching kind only.
    bool RawBool() const noexcept { return u_.b; }
    std::int64_t RawInt() const noexcept { return u_.i; }
    double RawFloat() const noexcept { return u_.d; }
    std::string_view RawText() const noexcept
    {
        return IsText() ? std::string_view(u_.p->data, u_.p->size) : std::string_view();
    }

    // Conversions; a null reads as the empty text, 0, false. A text that is not a number or a
    // date raises EConvertError.
    std::string AsString() const;
    std::int64_t AsInt64() const;
    int AsInteger() const;
    double AsFloat() const;
    bool AsBoolean() const;
    TDateTime AsDateTime() const;

    // Total order used by sorting and comparisons: null first, then numbers (Booleans, integers,
    // floats and date-times compared by value), then texts (ordinal, or without case), then bytes.
    static int Compare(const TVariant& a, const TVariant& b, bool caseInsensitive = false);
    // Same value (a null equals only a null); numbers compare by value, texts exactly.
    bool SameValue(const TVariant& o) const { return Compare(*this, o) == 0 && (IsNull() == o.IsNull()); }
    friend bool operator==(const TVariant& a, const TVariant& b) { return a.SameValue(b); }

private:
    struct Rep {
        std::atomic<int> refs;
        std::size_t size;
        char data[1];
    };
    static Rep* MakeRep(std::string_view s);
    void AddRef() const noexcept { if (IsText()) u_.p->refs.fetch_add(1, std::memory_order_relaxed); }
    void Release() noexcept;

    TVarKind kind_;
    union U {
        bool b;
        std::int64_t i;
        double d;
        Rep* p;
    } u_;
};

// Text of a double in the shortest form that reads back to the same value, '.' as separator.
std::string FloatToInvariant(double value);
// Reads a number written with '.' (surrounding blanks allowed); false for anything else.
bool TryInvariantToFloat(std::string_view text, double& value);
bool TryTextToInt64(std::string_view text, std::int64_t& value);
// "True"/"False", "T"/"F", "Yes"/"No", "Y"/"N", "1"/"0", "On"/"Off" (without case).
bool TryTextToBool(std::string_view text, bool& value);

// Case-insensitive comparison of UTF-8 texts (ASCII quickly, other letters through Unicode case folding).
int CompareTextNoCase(std::string_view a, std::string_view b);
bool SameTextNoCase(std::string_view a, std::string_view b);
// The UTF-8 text in upper case (Unicode aware).
std::string UpperCaseText(std::string_view s);
// The number of Unicode characters of a UTF-8 text.
std::size_t Utf8Length(std::string_view s);
