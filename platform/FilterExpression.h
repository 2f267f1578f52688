#pragma once
// Filter expressions of datasets: comparisons (=, <>, <, <=, >, >=), LIKE with % and _, IN,
// BETWEEN, IS [NOT] NULL, AND, OR, NOT, arithmetic, text concatenation (+ or ||), the functions
// UPPER, LOWER, TRIM, SUBSTRING, LENGTH, COALESCE, ABS and ROUND, and the literals: numbers,
// 'texts', True, False, Null. Field names stand bare, in [brackets] or in "double quotes".
// A text compared with '=' that ends in '*' matches as a prefix unless partial compare is off.

#include "platform/DbTypes.h"
#include "platform/DbVariant.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TFilterExpression {
public:
    // Parses the text; raises EDatabaseError for a syntax error.
    TFilterExpression(std::string_view text, TFilterOptions options);
    ~TFilterExpression();

    // The field names the expression uses, each once, in order of appearance.
    const std::vector<std::string>& Identifiers() const { return identifiers_; }
    // The value of the expression, values[i] being the value of Identifiers()[i].
    TVariant Evaluate(const std::vector<TVariant>& values) const;
    // True when the expression's value is true (a null counts as false).
    bool Matches(const std::vector<TVariant>& values) const;

    // The value of an expression without field names (default expressions: 0, 'text', True).
    static TVariant EvaluateConstant(std::string_view text);

    struct Node;

private:
    std::unique_ptr<Node> root_;
    std::vector<std::string> identifiers_;
    TFilterOptions options_;
};

// SQL LIKE: '%' any run of characters, '_' one character.
bool LikeMatch(std::string_view text, std::string_view pattern, bool caseInsensitive);
