#pragma once
// The import template file: how the blocks or tables of a source map onto the project's tables
// and fields, with the source's coordinate system, as an XML document with the root
// "AdoImportTemplate". Typed access over pugixml: every value is the text of a child element
// found by name (order carries no meaning, unknown elements are ignored); only "Table" has two
// attributes, "mode" and "replace". An absent or empty element reads as its default; a numeric
// element whose text is not a number raises EVariantTypeCastError. Writers create the element
// the first time it is written, so a new template lists its elements in writing order.
// Loading a file that is not well-formed raises EImportException naming the file and the byte
// offset. Saved indented through the atomic-replace helper.

#include "core/VnUnits.h"
#include "import/tabular/Input_Block.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

// A present element whose text does not convert to its number type.
VN_DECLARE_EXCEPTION(EVariantTypeCastError, EConvertError)

// The children of one name below a parent element, as a list; the handles stay valid while
// the document lives.
template <typename TItem>
class TXMLNodeCollection {
public:
    TXMLNodeCollection(pugi::xml_node Parent, const char* Name) : fParent(Parent), fName(Name) {}
    int Count() const
    {
        int n = 0;
        for (pugi::xml_node c = fParent.child(fName); c; c = c.next_sibling(fName)) ++n;
        return n;
    }
    // Raises EListError outside 0 .. Count - 1.
    TItem Items(int Index) const { return TItem(Node(Index)); }
    TItem Add() { return TItem(fParent.append_child(fName)); }
    // Index Count appends.
    TItem Insert(int Index)
    {
        if (Index == Count()) return Add();
        return TItem(fParent.insert_child_before(fName, Node(Index)));
    }
    void Delete(int Index) { fParent.remove_child(Node(Index)); }
    void Remove(const TItem& Item) { fParent.remove_child(Item.Node()); }
    void Clear()
    {
        while (pugi::xml_node c = fParent.child(fName)) fParent.remove_child(c);
    }

protected:
    pugi::xml_node Node(int Index) const
    {
        int i = 0;
        for (pugi::xml_node c = fParent.child(fName); c; c = c.next_sibling(fName), ++i)
            if (i == Index) return c;
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    }
    pugi::xml_node fParent;
    const char* fName;
};

class TXMLFieldType {
public:
    explicit TXMLFieldType(pugi::xml_node Node) : fNode(Node) {}
    pugi::xml_node Node() const { return fNode; }
    std::string ImField() const;
    void SetImField(const std::string& Value);
    std::string VnField() const;
    void SetVnField(const std::string& Value);

private:
    pugi::xml_node fNode;
};
using TXMLFieldTypeList = TXMLNodeCollection<TXMLFieldType>;

// A "Column" item: its text.
class TXMLString_Item {
public:
    explicit TXMLString_Item(pugi::xml_node Node) : fNode(Node) {}
    pugi::xml_node Node() const { return fNode; }
    std::string Text() const { return fNode.text().get(); }

private:
    pugi::xml_node fNode;
};

class TXMLString_List : public TXMLNodeCollection<TXMLString_Item> {
public:
    using TXMLNodeCollection::TXMLNodeCollection;
    std::string Items(int Index) const { return Node(Index).text().get(); }
    void Add(const std::string& Text);
    void Insert(int Index, const std::string& Text);
    // The first item holding Text; nothing when none does.
    void Remove(const std::string& Text);
};

class TXMLTableType {
public:
    explicit TXMLTableType(pugi::xml_node Node) : fNode(Node) {}
    pugi::xml_node Node() const { return fNode; }
    // "Horizontal", "Columnar" or empty.
    std::string mode() const;
    void Setmode(const std::string& Value);
    // Absent or empty reads as true.
    bool replace() const;
    void Setreplace(bool Value);
    std::string TableName() const;
    void SetTableName(const std::string& Value);
    std::string VnTableName() const;
    void SetVnTableName(const std::string& Value);
    std::string ColName() const;
    void SetColName(const std::string& Value);
    std::string ColValue() const;
    void SetColValue(const std::string& Value);
    std::string Filter() const;
    void SetFilter(const std::string& Value);
    TXMLFieldTypeList Field() const { return TXMLFieldTypeList(fNode, "Field"); }
    TXMLString_List Column() const { return TXMLString_List(fNode, "Column"); }

private:
    pugi::xml_node fNode;
};
using TXMLTableTypeList = TXMLNodeCollection<TXMLTableType>;

class TXMLAdoImportTemplateType {
public:
    // The document's root element; the template owns the document.
    explicit TXMLAdoImportTemplateType(std::unique_ptr<pugi::xml_document> Document);

    std::string ConnectionString() const;
    void SetConnectionString(const std::string& Value);
    std::string XYUnits() const;
    void SetXYUnits(const std::string& Value);
    std::string ZUnits() const;
    void SetZUnits(const std::string& Value);
    double LCSLon() const;
    void SetLCSLon(double Value);
    double LCSLat() const;
    void SetLCSLat(double Value);
    int SPCZone() const;
    void SetSPCZone(int Value);
    int UTMZone() const;
    void SetUTMZone(int Value);
    int UTMDatum() const;
    void SetUTMDatum(int Value);
    std::string PJParams() const;
    void SetPJParams(const std::string& Value);
    TXMLTableTypeList Table() const { return TXMLTableTypeList(fRoot, "Table"); }

    // Starts from the caller's values: XY and Z units only when the template names a projected
    // kind (feet or metres) or a linear foot or metre unit; each numeric step skipped from the
    // value that does not convert; any other error propagates.
    void GetUnitz(TUnitz& Unitz) const;
    // XY and Z units by enumeration name, the origin only when it is not 0, 0, then the zones,
    // datum and PROJ text.
    void SetUnitz(const TUnitz& Unitz);

    // Indented, through the atomic-replace helper; false with the reason in Message.
    bool Save(const std::string& FileName, std::string& Message) const;
    const pugi::xml_document& Document() const { return *fDocument; }

private:
    std::unique_ptr<pugi::xml_document> fDocument;
    pugi::xml_node fRoot;
};

using IXMLAdoImportTemplateType = std::unique_ptr<TXMLAdoImportTemplateType>;

// Raises EImportException when the file is missing, not well-formed (the parser's reason, the
// byte offset and the file) or holds another root element.
IXMLAdoImportTemplateType Load_Ado_Import_Template(const std::string& FileName);
// A document with the declaration version "1.0" and an empty root.
IXMLAdoImportTemplateType New_Ado_Import_Template();
