#pragma once
// Remembered attributes of 2D item kinds: a new item starts with what the user chose last for
// an item of the same kind. The section is the item's class name, the key a property name of the
// kind. TIniDefaults keeps them in "VnzDefaults.ini", written at once on every change.

#include "platform/IniFile.h"

#include <cstdint>
#include <memory>
#include <string>

class TCustomDefaults {
public:
    virtual ~TCustomDefaults() = default;
    virtual std::string ReadString(const std::string& ClassName, const std::string& PropertyName,
                                   const std::string& Value) = 0;
    virtual double ReadFloat(const std::string& ClassName, const std::string& PropertyName, double Value) = 0;
    virtual std::int32_t ReadInteger(const std::string& ClassName, const std::string& PropertyName,
                                     std::int32_t Value) = 0;
    virtual bool ReadBool(const std::string& ClassName, const std::string& PropertyName, bool Value) = 0;
    virtual void WriteString(const std::string& ClassName, const std::string& PropertyName,
                             const std::string& Value) = 0;
    virtual void WriteFloat(const std::string& ClassName, const std::string& PropertyName, double Value) = 0;
    virtual void WriteInteger(const std::string& ClassName, const std::string& PropertyName, std::int32_t Value) = 0;
    virtual void WriteBool(const std::string& ClassName, const std::string& PropertyName, bool Value) = 0;
    virtual void ResetDefaults() = 0;
};

class TIniDefaults : public TCustomDefaults {
public:
    // Opens "VnzDefaults.ini" in ConfigFolder (the user's configuration folder). A missing file
    // reads as empty and is created by the first write; when TablesFolder holds the
    // installation's "VnzDefaults.ini", a missing user file starts from its contents.
    explicit TIniDefaults(const std::string& ConfigFolder, const std::string& TablesFolder = std::string());

    // Missing keys give Value.
    std::string ReadString(const std::string& ClassName, const std::string& PropertyName,
                           const std::string& Value) override;
    // In the user's number format; missing, empty or unreadable text gives Value.
    double ReadFloat(const std::string& ClassName, const std::string& PropertyName, double Value) override;
    // Decimal, "$" or "0x" hexadecimal; anything else gives Value.
    std::int32_t ReadInteger(const std::string& ClassName, const std::string& PropertyName,
                             std::int32_t Value) override;
    // An integer other than 0 is true.
    bool ReadBool(const std::string& ClassName, const std::string& PropertyName, bool Value) override;
    // Each write saves the file at once (atomically); a refused write raises.
    void WriteString(const std::string& ClassName, const std::string& PropertyName,
                     const std::string& Value) override;
    void WriteFloat(const std::string& ClassName, const std::string& PropertyName, double Value) override;
    void WriteInteger(const std::string& ClassName, const std::string& PropertyName, std::int32_t Value) override;
    // "1" or "0".
    void WriteBool(const std::string& ClassName, const std::string& PropertyName, bool Value) override;
    // Deletes the file (a missing one is no error) and starts empty, so every kind falls back
    // to its built-in defaults.
    void ResetDefaults() override;

    const std::string& FileName() const { return fFileName; }

private:
    void Open(bool seed);
    void Save();

    std::string fFileName;
    std::string fSeedFile;
    std::unique_ptr<TMemIniFile> ini;
};

// The program's one store: created by the main window, freed with it; the viewer hands it to
// the items.
extern TIniDefaults* Item_Defaults;
