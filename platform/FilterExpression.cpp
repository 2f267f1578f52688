#include "platform/FilterExpression.h"

#include "platform/DbErrors.h"

#include <QString>

#include <cctype>
#include <cmath>
#include <functional>

enum class TNodeKind { Const, Ident, Unary, Binary, Like, In, Between, IsNull, Func };

struct TFilterExpression::Node {
    TNodeKind kind = TNodeKind::Const;
    std::string op;                 // operator or function name (upper case)
    TVariant value;                 // constant
    int ident = -1;                 // index into identifiers
    bool negate = false;            // NOT LIKE / NOT IN / IS NOT NULL / NOT BETWEEN
    std::vector<std::unique_ptr<Node>> args;
};

namespace {

using Node = TFilterExpression::Node;

enum class Tok { End, Number, String, Ident, Op, LParen, RParen, Comma };

struct Token {
    Tok kind = Tok::End;
    std::string text;
    double number = 0;
    bool integer = false;
    bool quotedIdent = false;
};

class Lexer {
public:
    explicit Lexer(std::string_view s) : s_(s) {}

    Token Next()
    {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        Token t;
        if (pos_ >= s_.size()) return t;
        const char c = s_[pos_];
        if (c == '\'') {
            t.kind = Tok::String;
            ++pos_;
            for (;;) {
                if (pos_ >= s_.size()) throw EDatabaseError("Unterminated text in filter expression");
                if (s_[pos_] == '\'') {
                    if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '\'') { t.text += '\''; pos_ += 2; continue; }
                    ++pos_;
                    break;
                }
                t.text += s_[pos_++];
            }
            return t;
        }
        if (c == '[' || c == '"') {
            const char close = c == '[' ? ']' : '"';
            const size_t end = s_.find(close, pos_ + 1);
            if (end == std::string_view::npos) throw EDatabaseError("Unterminated field name in filter expression");
            t.kind = Tok::Ident;
            t.quotedIdent = true;
            t.text = std::string(s_.substr(pos_ + 1, end - pos_ - 1));
            pos_ = end + 1;
            return t;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && pos_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_ + 1])))) {
            size_t start = pos_;
            bool isInt = true;
            while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
            if (pos_ < s_.size() && s_[pos_] == '.') {
                isInt = false;
                ++pos_;
                while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
            }
            if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
                size_t p = pos_ + 1;
                if (p < s_.size() && (s_[p] == '+' || s_[p] == '-')) ++p;
                if (p < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p]))) {
                    isInt = false;
                    pos_ = p;
                    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
                }
            }
            t.kind = Tok::Number;
            t.text = std::string(s_.substr(start, pos_ - start));
            t.integer = isInt;
            TryInvariantToFloat(t.text, t.number);
            return t;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80) {
            size_t start = pos_;
            while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_' ||
                                        static_cast<unsigned char>(s_[pos_]) >= 0x80))
                ++pos_;
            t.kind = Tok::Ident;
            t.text = std::string(s_.substr(start, pos_ - start));
            return t;
        }
        ++pos_;
        switch (c) {
        case '(': t.kind = Tok::LParen; return t;
        case ')': t.kind = Tok::RParen; return t;
        case ',': t.kind = Tok::Comma; return t;
        case '<':
        case '>': {
            t.kind = Tok::Op;
            t.text.assign(1, c);
            const bool two = pos_ < s_.size() && (s_[pos_] == '=' || (c == '<' && s_[pos_] == '>'));
            if (two) t.text.push_back(s_[pos_++]);
            return t;
        }
        case '!':
            if (pos_ < s_.size() && s_[pos_] == '=') { ++pos_; t.kind = Tok::Op; t.text = "<>"; return t; }
            break;
        case '|':
            if (pos_ < s_.size() && s_[pos_] == '|') { ++pos_; t.kind = Tok::Op; t.text = "||"; return t; }
            break;
        case '=': case '+': case '-': case '*': case '/':
            t.kind = Tok::Op;
            t.text = std::string(1, c);
            return t;
        default: break;
        }
        throw EDatabaseError(std::string("Unexpected character '") + c + "' in filter expression");
    }

private:
    std::string_view s_;
    size_t pos_ = 0;
};

bool IsWord(const Token& t, const char* word)
{
    return t.kind == Tok::Ident && !t.quotedIdent && SameTextNoCase(t.text, word);
}

class Parser {
public:
    Parser(std::string_view text, std::vector<std::string>& idents) : lex_(text), idents_(idents) { Advance(); }

    std::unique_ptr<Node> ParseAll()
    {
        if (cur_.kind == Tok::End) throw EDatabaseError("Empty filter expression");
        auto n = ParseOr();
        if (cur_.kind != Tok::End) throw EDatabaseError("Unexpected '" + cur_.text + "' in filter expression");
        return n;
    }

private:
    void Advance() { cur_ = lex_.Next(); }

    static std::unique_ptr<Node> MakeBinary(const std::string& op, std::unique_ptr<Node> a, std::unique_ptr<Node> b)
    {
        auto n = std::make_unique<Node>();
        n->kind = TNodeKind::Binary;
        n->op = op;
        n->args.push_back(std::move(a));
        n->args.push_back(std::move(b));
        return n;
    }

    std::unique_ptr<Node> ParseOr()
    {
        auto left = ParseAnd();
        while (IsWord(cur_, "OR")) {
            Advance();
            left = MakeBinary("OR", std::move(left), ParseAnd());
        }
        return left;
    }

    std::unique_ptr<Node> ParseAnd()
    {
        auto left = ParseNot();
        while (IsWord(cur_, "AND")) {
            Advance();
            left = MakeBinary("AND", std::move(left), ParseNot());
        }
        return left;
    }

    std::unique_ptr<Node> ParseNot()
    {
        if (IsWord(cur_, "NOT")) {
            Advance();
            auto n = std::make_unique<Node>();
            n->kind = TNodeKind::Unary;
            n->op = "NOT";
            n->args.push_back(ParseNot());
            return n;
        }
        return ParseCompare();
    }

    std::unique_ptr<Node> ParseCompare()
    {
        auto left = ParseAdd();
        bool negate = false;
        if (IsWord(cur_, "NOT")) {
            negate = true;
            Advance();
            if (!IsWord(cur_, "LIKE") && !IsWord(cur_, "IN") && !IsWord(cur_, "BETWEEN"))
                throw EDatabaseError("LIKE, IN or BETWEEN expected after NOT in filter expression");
        }
        if (cur_.kind == Tok::Op && (cur_.text == "=" || cur_.text == "<>" || cur_.text == "<" ||
                                     cur_.text == "<=" || cur_.text == ">" || cur_.text == ">=")) {
            const std::string op = cur_.text;
            Advance();
            return MakeBinary(op, std::move(left), ParseAdd());
        }
        if (IsWord(cur_, "LIKE")) {
            Advance();
            auto n = std::make_unique<Node>();
            n->kind = TNodeKind::Like;
            n->negate = negate;
            n->args.push_back(std::move(left));
            n->args.push_back(ParseAdd());
            return n;
        }
        if (IsWord(cur_, "IN")) {
            Advance();
            if (cur_.kind != Tok::LParen) throw EDatabaseError("'(' expected after IN in filter expression");
            Advance();
            auto n = std::make_unique<Node>();
            n->kind = TNodeKind::In;
            n->negate = negate;
            n->args.push_back(std::move(left));
            for (;;) {
                n->args.push_back(ParseAdd());
                if (cur_.kind == Tok::Comma) { Advance(); continue; }
                if (cur_.kind != Tok::RParen) throw EDatabaseError("')' expected in filter expression");
                Advance();
                break;
            }
            return n;
        }
        if (IsWord(cur_, "BETWEEN")) {
            Advance();
            auto n = std::make_unique<Node>();
            n->kind = TNodeKind::Between;
            n->negate = negate;
            n->args.push_back(std::move(left));
            n->args.push_back(ParseAdd());
            if (!IsWord(cur_, "AND")) throw EDatabaseError("AND expected in BETWEEN of filter expression");
            Advance();
            n->args.push_back(ParseAdd());
            return n;
        }
        if (IsWord(cur_, "IS")) {
            Advance();
            auto n = std::make_unique<Node>();
            n->kind = TNodeKind::IsNull;
            if (IsWord(cur_, "NOT")) { n->negate = true; Advance(); }
            if (!IsWord(cur_, "NULL")) throw EDatabaseError("NULL expected after IS in filter expression");
            Advance();
            n->args.push_back(std::move(left));
            return n;
        }
        return left;
    }

    std::unique_ptr<Node> ParseAdd()
    {
        auto left = ParseMul();
        while (cur_.kind == Tok::Op && (cur_.text == "+" || cur_.text == "-" || cur_.text == "||")) {
            const std::string op = cur_.text;
            Advance();
            left = MakeBinary(op, std::move(left), ParseMul());
        }
        return left;
    }

    std::unique_ptr<Node> ParseMul()
    {
        auto left = ParseUnary();
        while (cur_.kind == Tok::Op && (cur_.text == "*" || cur_.text == "/")) {
            const std::string op = cur_.text;
            Advance();
            left = MakeBinary(op, std::move(left), ParseUnary());
        }
        return left;
    }

    std::unique_ptr<Node> ParseUnary()
    {
        if (cur_.kind == Tok::Op && (cur_.text == "-" || cur_.text == "+")) {
            const bool minus = cur_.text == "-";
            Advance();
            auto inner = ParseUnary();
            if (!minus) return inner;
            auto n = std::make_unique<Node>();
            n->kind = TNodeKind::Unary;
            n->op.assign(1, '-');
            n->args.push_back(std::move(inner));
            return n;
        }
        return ParsePrimary();
    }

    std::unique_ptr<Node> ParsePrimary()
    {
        auto n = std::make_unique<Node>();
        switch (cur_.kind) {
        case Tok::Number:
            n->kind = TNodeKind::Const;
            if (cur_.integer) {
                std::int64_t iv = 0;
                if (TryTextToInt64(cur_.text, iv)) n->value = TVariant(iv);
                else n->value = TVariant(cur_.number);
            } else {
                n->value = TVariant(cur_.number);
            }
            Advance();
            return n;
        case Tok::String:
            n->kind = TNodeKind::Const;
            n->value = TVariant(cur_.text);
            Advance();
            return n;
        case Tok::LParen: {
            Advance();
            auto inner = ParseOr();
            if (cur_.kind != Tok::RParen) throw EDatabaseError("')' expected in filter expression");
            Advance();
            return inner;
        }
        case Tok::Ident: {
            if (!cur_.quotedIdent) {
                if (IsWord(cur_, "TRUE")) { n->value = TVariant(true); Advance(); return n; }
                if (IsWord(cur_, "FALSE")) { n->value = TVariant(false); Advance(); return n; }
                if (IsWord(cur_, "NULL")) { Advance(); return n; }
            }
            const Token name = cur_;
            Advance();
            if (!name.quotedIdent && cur_.kind == Tok::LParen) {
                n->kind = TNodeKind::Func;
                n->op = UpperCaseText(name.text);
                Advance();
                if (cur_.kind != Tok::RParen) {
                    for (;;) {
                        n->args.push_back(ParseOr());
                        if (cur_.kind == Tok::Comma) { Advance(); continue; }
                        break;
                    }
                }
                if (cur_.kind != Tok::RParen) throw EDatabaseError("')' expected in filter expression");
                Advance();
                static const char* const kFuncs[] = {"UPPER", "LOWER", "TRIM", "SUBSTRING", "SUBSTR",
                                                     "LENGTH", "LEN", "COALESCE", "ISNULL", "ABS", "ROUND"};
                bool known = false;
                for (const char* f : kFuncs) known = known || n->op == f;
                if (!known) throw EDatabaseError("Unknown function " + name.text + " in filter expression");
                return n;
            }
            n->kind = TNodeKind::Ident;
            for (size_t i = 0; i < idents_.size(); ++i)
                if (SameTextNoCase(idents_[i], name.text)) n->ident = static_cast<int>(i);
            if (n->ident < 0) {
                n->ident = static_cast<int>(idents_.size());
                idents_.push_back(name.text);
            }
            return n;
        }
        default: break;
        }
        throw EDatabaseError(cur_.kind == Tok::End ? std::string("Unexpected end of filter expression")
                                                    : "Unexpected '" + cur_.text + "' in filter expression");
    }

    Lexer lex_;
    Token cur_;
    std::vector<std::string>& idents_;
};

bool Truth(const TVariant& v)
{
    if (v.IsNull()) return false;
    try { return v.AsBoolean(); } catch (const EConvertError&) { return false; }
}

// Brings a text to the other side's kind of value for comparing.
TVariant Align(const TVariant& v, const TVariant& other)
{
    if (v.Kind() != vkString) return v;
    switch (other.Kind()) {
    case vkInteger: case vkFloat: {
        double d = 0;
        if (TryInvariantToFloat(v.RawText(), d)) return TVariant(d);
        return v;
    }
    case vkBoolean: {
        bool b = false;
        if (TryTextToBool(v.RawText(), b)) return TVariant(b);
        return v;
    }
    case vkDateTime: {
        TDateTime dt = 0;
        if (TryIsoToDateTime(v.RawText(), dt)) return TVariant::DateTime(dt);
        return v;
    }
    default: return v;
    }
}

std::string Utf8Substr(std::string_view s, std::int64_t start, std::int64_t len)
{
    const QString q = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    if (start < 1) { len += start - 1; start = 1; }
    if (len < 0) return std::string();
    return q.mid(static_cast<qsizetype>(start - 1), static_cast<qsizetype>(len)).toStdString();
}

}  // namespace

bool LikeMatch(std::string_view text, std::string_view pattern, bool caseInsensitive)
{
    const std::u32string t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU32String();
    const std::u32string p = QString::fromUtf8(pattern.data(), static_cast<qsizetype>(pattern.size())).toStdU32String();
    auto fold = [caseInsensitive](char32_t c) -> char32_t {
        if (!caseInsensitive) return c;
        return static_cast<char32_t>(QChar::toLower(c));
    };
    // Iterative wildcard match with backtracking on the last '%'.
    size_t ti = 0, pi = 0, star = std::u32string::npos, mark = 0;
    while (ti < t.size()) {
        if (pi < p.size() && (p[pi] == U'_' || (p[pi] != U'%' && fold(p[pi]) == fold(t[ti])))) {
            ++ti;
            ++pi;
        } else if (pi < p.size() && p[pi] == U'%') {
            star = pi++;
            mark = ti;
        } else if (star != std::u32string::npos) {
            pi = star + 1;
            ti = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'%') ++pi;
    return pi == p.size();
}

TFilterExpression::TFilterExpression(std::string_view text, TFilterOptions options) : options_(options)
{
    Parser parser(text, identifiers_);
    root_ = parser.ParseAll();
}

TFilterExpression::~TFilterExpression() = default;

TVariant TFilterExpression::Evaluate(const std::vector<TVariant>& values) const
{
    const bool ci = (options_ & foCaseInsensitive) != 0;
    const bool partial = (options_ & foNoPartialCompare) == 0;
    std::function<TVariant(const Node&)> eval = [&](const Node& n) -> TVariant {
        switch (n.kind) {
        case TNodeKind::Const: return n.value;
        case TNodeKind::Ident:
            return static_cast<size_t>(n.ident) < values.size() ? values[static_cast<size_t>(n.ident)] : TVariant();
        case TNodeKind::Unary: {
            const TVariant a = eval(*n.args[0]);
            if (n.op == "NOT") return a.IsNull() ? TVariant() : TVariant(!Truth(a));
            if (a.IsNull()) return TVariant();
            if (a.Kind() == vkInteger) return TVariant(-a.RawInt());
            return TVariant(-a.AsFloat());
        }
        case TNodeKind::Binary: {
            if (n.op == "AND") {
                const TVariant a = eval(*n.args[0]);
                if (!a.IsNull() && !Truth(a)) return TVariant(false);
                const TVariant b = eval(*n.args[1]);
                if (!b.IsNull() && !Truth(b)) return TVariant(false);
                if (a.IsNull() || b.IsNull()) return TVariant();
                return TVariant(true);
            }
            if (n.op == "OR") {
                const TVariant a = eval(*n.args[0]);
                if (Truth(a)) return TVariant(true);
                const TVariant b = eval(*n.args[1]);
                if (Truth(b)) return TVariant(true);
                if (a.IsNull() || b.IsNull()) return TVariant();
                return TVariant(false);
            }
            TVariant a = eval(*n.args[0]);
            TVariant b = eval(*n.args[1]);
            if (a.IsNull() || b.IsNull()) return TVariant();
            if (n.op == "||" || (n.op == "+" && (a.Kind() == vkString || b.Kind() == vkString) &&
                                 !(a.IsNumeric() && Align(b, a).IsNumeric()) && !(b.IsNumeric() && Align(a, b).IsNumeric())))
                return TVariant(a.AsString() + b.AsString());
            if (n.op == "+" || n.op == "-" || n.op == "*" || n.op == "/") {
                a = Align(a, TVariant(0.0));
                b = Align(b, TVariant(0.0));
                if (a.Kind() == vkInteger && b.Kind() == vkInteger && n.op != "/") {
                    const std::int64_t x = a.RawInt(), y = b.RawInt();
                    if (n.op == "+") return TVariant(x + y);
                    if (n.op == "-") return TVariant(x - y);
                    return TVariant(x * y);
                }
                double x = 0, y = 0;
                try { x = a.AsFloat(); y = b.AsFloat(); } catch (const EConvertError&) { return TVariant(); }
                if (n.op == "+") return TVariant(x + y);
                if (n.op == "-") return TVariant(x - y);
                if (n.op == "*") return TVariant(x * y);
                if (y == 0) return TVariant();
                return TVariant(x / y);
            }
            // Comparison.
            if (n.op == "=" && partial && b.Kind() == vkString && a.Kind() == vkString) {
                const std::string_view pat = b.RawText();
                if (!pat.empty() && pat.back() == '*') {
                    const std::string_view prefix = pat.substr(0, pat.size() - 1);
                    const std::string_view txt = a.RawText();
                    if (ci) {
                        const std::string up = UpperCaseText(txt), upPrefix = UpperCaseText(prefix);
                        return TVariant(up.compare(0, upPrefix.size(), upPrefix) == 0);
                    }
                    return TVariant(txt.substr(0, prefix.size()) == prefix);
                }
            }
            a = Align(a, b);
            b = Align(b, a);
            const int c = TVariant::Compare(a, b, ci);
            if (n.op == "=") return TVariant(c == 0);
            if (n.op == "<>") return TVariant(c != 0);
            if (n.op == "<") return TVariant(c < 0);
            if (n.op == "<=") return TVariant(c <= 0);
            if (n.op == ">") return TVariant(c > 0);
            return TVariant(c >= 0);
        }
        case TNodeKind::Like: {
            const TVariant a = eval(*n.args[0]);
            const TVariant b = eval(*n.args[1]);
            if (a.IsNull() || b.IsNull()) return TVariant();
            const bool m = LikeMatch(a.AsString(), b.AsString(), ci);
            return TVariant(n.negate ? !m : m);
        }
        case TNodeKind::In: {
            const TVariant a = eval(*n.args[0]);
            if (a.IsNull()) return TVariant();
            bool found = false;
            for (size_t i = 1; i < n.args.size() && !found; ++i) {
                TVariant b = eval(*n.args[i]);
                if (b.IsNull()) continue;
                found = TVariant::Compare(Align(a, b), Align(b, a), ci) == 0;
            }
            return TVariant(n.negate ? !found : found);
        }
        case TNodeKind::Between: {
            const TVariant a = eval(*n.args[0]);
            const TVariant lo = eval(*n.args[1]);
            const TVariant hi = eval(*n.args[2]);
            if (a.IsNull() || lo.IsNull() || hi.IsNull()) return TVariant();
            const bool in = TVariant::Compare(Align(a, lo), Align(lo, a), ci) >= 0 &&
                            TVariant::Compare(Align(a, hi), Align(hi, a), ci) <= 0;
            return TVariant(n.negate ? !in : in);
        }
        case TNodeKind::IsNull: {
            const bool isNull = eval(*n.args[0]).IsNull();
            return TVariant(n.negate ? !isNull : isNull);
        }
        case TNodeKind::Func: {
            std::vector<TVariant> args;
            for (const auto& a : n.args) args.push_back(eval(*a));
            auto need = [&](size_t count) {
                if (args.size() < count) throw EDatabaseError("Too few arguments of " + n.op + " in filter expression");
            };
            if (n.op == "COALESCE" || n.op == "ISNULL") {
                for (const auto& a : args)
                    if (!a.IsNull()) return a;
                return TVariant();
            }
            need(1);
            if (args[0].IsNull()) return TVariant();
            if (n.op == "UPPER") return TVariant(UpperCaseText(args[0].AsString()));
            if (n.op == "LOWER") {
                const std::string s = args[0].AsString();
                return TVariant(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toLower().toStdString());
            }
            if (n.op == "TRIM") {
                std::string s = args[0].AsString();
                while (!s.empty() && s.back() == ' ') s.pop_back();
                size_t i = 0;
                while (i < s.size() && s[i] == ' ') ++i;
                return TVariant(s.substr(i));
            }
            if (n.op == "LENGTH" || n.op == "LEN") return TVariant(static_cast<std::int64_t>(Utf8Length(args[0].AsString())));
            if (n.op == "SUBSTRING" || n.op == "SUBSTR") {
                need(2);
                const std::int64_t start = args[1].AsInt64();
                const std::int64_t len = args.size() > 2 ? args[2].AsInt64() : (1ll << 40);
                return TVariant(Utf8Substr(args[0].AsString(), start, len));
            }
            if (n.op == "ABS") {
                if (args[0].Kind() == vkInteger) return TVariant(std::llabs(args[0].RawInt()));
                return TVariant(std::fabs(args[0].AsFloat()));
            }
            if (n.op == "ROUND") {
                const int digits = args.size() > 1 ? args[1].AsInteger() : 0;
                const double f = std::pow(10.0, digits);
                return TVariant(std::round(args[0].AsFloat() * f) / f);
            }
            return TVariant();
        }
        }
        return TVariant();
    };
    return eval(*root_);
}

bool TFilterExpression::Matches(const std::vector<TVariant>& values) const
{
    return Truth(Evaluate(values));
}

TVariant TFilterExpression::EvaluateConstant(std::string_view text)
{
    TFilterExpression e(text, 0);
    if (!e.Identifiers().empty()) {
        // A bare word that is not a literal: take it as text ("Unknown" in a default expression).
        return TVariant(std::string(text));
    }
    return e.Evaluate({});
}
