/*
 * Reads the arguments back out of recorded call texts, so that a test can check one by its
 * position.
 */
#pragma once
// Splits a recorded factory call "Name(a, b, ...)" into its arguments (texts keep their quotes).

#include <string>
#include <vector>

inline std::vector<std::string> Call_Args(const std::string& call)
{
    std::vector<std::string> out;
    const std::size_t open = call.find('(');
    if (open == std::string::npos) return out;
    // Drops the last character as the closing bracket, so the text must end with it.
    const std::string s = call.substr(open + 1, call.size() - open - 2);
    std::string cur;
    bool quoted = false;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const char c = s[k];
        if (c == '"') quoted = !quoted;
        // Only a comma followed by a space, outside quotes, separates arguments.
        if (!quoted && c == ',' && k + 1 < s.size() && s[k + 1] == ' ') {
            out.push_back(cur);
            cur.clear();
            ++k;
            continue;
        }
        cur += c;
    }
    out.push_back(cur);
    return out;
}

// Counts from 0; at() throws if the call has fewer arguments.
inline double Call_Num(const std::string& call, std::size_t k) { return std::stod(Call_Args(call).at(k)); }
