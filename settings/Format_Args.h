#pragma once
// Formatting of a format text with a list of values, as the message procedures and the logger
// take them: "%d", "%u", "%x", "%s", "%f", "%e", "%g", "%n", "%%", each with optional "-"
// (left aligned), width and ".precision". "%.3d" pads an integer with zeros to 3 digits; "%f",
// "%n" and "%e" default to 2 decimals; "%n" groups thousands. Separators come from the format
// settings (the user's format unless told otherwise). A directive without a matching value, or
// with a value of another kind, raises EConvertError naming the format text.

#include "core/Conversions.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

class TFormatArg {
public:
    TFormatArg(int v) : value_(static_cast<std::int64_t>(v)) {}
    TFormatArg(unsigned v) : value_(static_cast<std::int64_t>(v)) {}
    TFormatArg(long v) : value_(static_cast<std::int64_t>(v)) {}
    TFormatArg(long long v) : value_(static_cast<std::int64_t>(v)) {}
    TFormatArg(unsigned long v) : value_(static_cast<std::int64_t>(v)) {}
    TFormatArg(unsigned long long v) : value_(static_cast<std::int64_t>(v)) {}
    TFormatArg(double v) : value_(v) {}
    TFormatArg(float v) : value_(static_cast<double>(v)) {}
    TFormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    TFormatArg(std::string v) : value_(std::move(v)) {}

    const std::variant<std::int64_t, double, std::string>& Value() const { return value_; }

private:
    std::variant<std::int64_t, double, std::string> value_;
};

using TFormatArgs = std::initializer_list<TFormatArg>;

std::string Format_Args(const std::string& format, TFormatArgs args);
std::string Format_Args_Fmt(const std::string& format, TFormatArgs args, const TFormatSettings& settings);
