#pragma once
// The record through which file helpers and converters report what they did: an ordered list
// of messages (kind and text) and a success flag. The caller owns it and passes it down; a
// helper given no record reports only through its Boolean result.

#include <string>
#include <vector>

enum TZap_Conversion_Message_Kind { mk_Info = 0, mk_Warning = 1, mk_Error = 2 };

struct TZap_Conversion_Message {
    TZap_Conversion_Message_Kind Kind = mk_Info;
    std::string Text;
};

enum TBuilder_Caption_Position { bcp_Above_Left, bcp_Above_Centered, bcp_Below_Centered };

class TZap_Conversion_Result {
public:
    void Add_Info(const std::string& text);
    void Add_Warning(const std::string& text);
    // Also clears Success: a later success of the same operation must set it again.
    void Add_Error(const std::string& text);

    // Raises EArgumentOutOfRangeException outside 0 .. Message_Count - 1.
    TZap_Conversion_Message Get_Message(int index) const;
    TZap_Conversion_Message Messages(int index) const { return Get_Message(index); }
    int Message_Count() const { return static_cast<int>(F_Messages.size()); }

    bool Success() const { return F_Success; }
    void SetSuccess(bool value) { F_Success = value; }

    // "Info: ", "Warning: " or "Error: " followed by the text, as the console converters print it.
    static std::string Labelled(const TZap_Conversion_Message& message);

private:
    std::vector<TZap_Conversion_Message> F_Messages;
    bool F_Success = false;
};

// The reporting side of a logged operation over an optional record: every operation ends
// through Error() or Done(), so Success tells the outcome of the operation that ran last and
// never reads true after one of its own errors. A null record skips every report.
struct TZap_Report {
    TZap_Conversion_Result* Result = nullptr;

    bool Error(const std::string& text) const
    {
        if (Result) Result->Add_Error(text);
        return false;
    }
    bool Done(const std::string& info = std::string()) const
    {
        if (Result) {
            if (!info.empty()) Result->Add_Info(info);
            Result->SetSuccess(true);
        }
        return true;
    }
    void Info(const std::string& text) const
    {
        if (Result) Result->Add_Info(text);
    }
    void Warning(const std::string& text) const
    {
        if (Result) Result->Add_Warning(text);
    }
};
