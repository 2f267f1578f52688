#pragma once
// Most-recently-used lists kept in a small text file (one entry a line, most recent first,
// UTF-8 with a byte-order mark) and shown as a numbered menu (BuildMenu, settings/ui/HistoryMenu.h):
// THistoryList for files, THistoryPathList for folders (the recent projects). Several lists on
// one file see each other's additions once saved, because a menu reloads the file. Main thread
// only.

#include <functional>
#include <string>
#include <vector>

class THistoryList {
public:
    // Called with the index of the chosen entry.
    using TClickEvent = std::function<void(int Index)>;

    THistoryList(int MaxCount, TClickEvent OnClick, const std::string& AHistFile);
    // MaxCount 16, no click handler.
    explicit THistoryList(const std::string& AHistFile);
    virtual ~THistoryList() = default;

    int MaxCount() const { return fMaxCount; }
    void SetMaxCount(int Value) { fMaxCount = Value; }
    const TClickEvent& OnClick() const { return fOnClick; }
    void SetOnClick(TClickEvent Value) { fOnClick = std::move(Value); }
    const std::string& FileName() const { return fHistFile; }

    const std::vector<std::string>& Items() const { return fItems; }
    int Count() const { return static_cast<int>(fItems.size()); }
    const std::string& operator[](int i) const { return fItems.at(i); }

    // Puts the name on top (moving it when listed, compared without case), drops entries beyond
    // MaxCount and saves.
    void AddFile(const std::string& AFilename);
    // Replaces the entries by the file's lines when the file exists; with TestFileExists, drops
    // entries whose file is gone and later duplicates (without case).
    virtual void Load(bool TestFileExists);
    // Writes the entries, replacing the file whole (EOSError on failure, the old file kept); an
    // empty list never overwrites the file.
    void Save() const;
    // Reloads with the check and returns the menu's captions "&1. name" ..., one per entry.
    std::vector<std::string> Menu_Captions();

protected:
    // Folders: the entries are folders (the path list).
    THistoryList(int MaxCount, TClickEvent OnClick, const std::string& AHistFile, bool Folders);
    bool Read_File();
    void Prune(bool (*Exists)(const std::string&));
    std::vector<std::string> fItems;

private:
    int fMaxCount;
    TClickEvent fOnClick;
    std::string fHistFile;
};

class THistoryPathList : public THistoryList {
public:
    THistoryPathList(int MaxCount, TClickEvent OnClick, const std::string& AHistFile)
        : THistoryList(MaxCount, std::move(OnClick), AHistFile, true) {}
    explicit THistoryPathList(const std::string& AHistFile) : THistoryList(16, nullptr, AHistFile, true) {}
    // Always drops entries that are no existing folder, whatever TestFileExists says.
    void Load(bool TestFileExists) override;
};
