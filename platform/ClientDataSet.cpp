/*
 * Holds a table in memory and moves it in and out as an XML data packet. WritePacket and
 * ReadPacket are the two halves of the format, and the stream, file and string methods are thin
 * layers over them. Opening picks one source for the rows: a provider, a file, or empty columns
 * built from the definitions. The flags creating_, cloning_ and loading_ tell InternalOpen that
 * the caller supplies the store itself. Closing writes a modified table back to its file before
 * the store is released.
 */
#include "platform/ClientDataSet.h"

#include "platform/MemoryStream.h"

#include <QByteArray>

#include <pugixml.hpp>

#include <cstdio>
#include <limits>
#include <sstream>
#include <unordered_map>

namespace {

struct TypeName {
    TFieldType type;
    const char* name;
};

// Read in both directions, so one entry serves writing and reading alike. A type without an entry
// here cannot be stored in a packet, and WritePacket refuses a field of that type.
constexpr TypeName kTypeNames[] = {
    {ftString, "string"}, {ftWideString, "string.uni"}, {ftFixedChar, "string.fixed"},
    {ftFixedWideChar, "string.fixed.uni"}, {ftGuid, "guid"}, {ftShortint, "int8"},
    {ftSmallint, "int16"}, {ftInteger, "int32"}, {ftLargeint, "int64"}, {ftByte, "uint8"},
    {ftWord, "uint16"}, {ftLongWord, "uint32"}, {ftAutoInc, "autoinc"}, {ftBoolean, "boolean"},
    {ftSingle, "float32"}, {ftFloat, "float64"}, {ftExtended, "float80"}, {ftCurrency, "currency"},
    {ftBCD, "bcd"}, {ftFMTBcd, "fmtbcd"}, {ftDate, "date"}, {ftTime, "time"},
    {ftDateTime, "datetime"}, {ftTimeStamp, "timestamp"}, {ftBlob, "blob"}, {ftGraphic, "graphic"},
    {ftMemo, "memo"}, {ftWideMemo, "memo.uni"}, {ftFmtMemo, "memo.fmt"}, {ftBytes, "bytes"},
    {ftVarBytes, "varbytes"},
};

// A null result means the type has no packet name; the caller must test for it before using the
// text.
const char* PacketTypeName(TFieldType t)
{
    for (const auto& tn : kTypeNames)
        if (tn.type == t) return tn.name;
    return nullptr;
}

// Letter case is ignored. A name not in the table gives ftUnknown, which ReadPacket turns into an
// error.
TFieldType PacketType(std::string_view name)
{
    for (const auto& tn : kTypeNames)
        if (SameTextNoCase(tn.name, name)) return tn.type;
    return ftUnknown;
}

// Stricter than XML itself: ASCII letters, digits and a few signs only. Names beginning with "xml"
// in any letter case are refused because the XML standard reserves them.
bool ValidXmlName(const std::string& s)
{
    if (s.empty()) return false;
    auto first = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!first(s[0])) return false;
    for (char c : s)
        if (!(first(c) || (c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
    if (s.size() >= 3 && SameTextNoCase(s.substr(0, 3), "xml")) return false;
    return true;
}

// WritePacket puts these attributes on the row elements beside the field values, so a field of the
// same name would collide with them.
bool ReservedAttr(const std::string& s)
{
    return SameTextNoCase(s, "RowState") || SameTextNoCase(s, "ChangeSeq") || SameTextNoCase(s, "Encoded");
}

// Gives one attribute name for each definition, at the same index. A usable field name is kept;
// otherwise "f" and the column index stand in, so fields "Depth" and "Well No" become "Depth" and
// "f1".
std::vector<std::string> AttrNames(const TFieldDefs& defs)
{
    std::vector<std::string> names;
    auto taken = [&](const std::string& n) {
        for (const auto& x : names)
            if (x == n) return true;
        return false;
    };
    for (int i = 0; i < defs.Count(); ++i) {
        std::string n = defs[i].Name;
        if (!ValidXmlName(n) || ReservedAttr(n) || taken(n)) {
            // The substitute must not clash with a field that comes later either. With fields
            // "Depth", "Well No" and "f1", the second first tries "f1", finds it among the
            // definitions and becomes "_f1", leaving "f1" to its owner.
            n = std::to_string(i);
            n.insert(n.begin(), 'f');
            while (taken(n) || defs.IndexOf(n) >= 0) n = "_" + n;
        }
        names.push_back(n);
    }
    return names;
}

// XML 1.0 cannot hold these even as character references.
bool NeedsEncoding(std::string_view s)
{
    for (char c : s) {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would
        // pass for control characters without this cast.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r') return true;
    }
    return false;
}

std::string ToBase64(std::string_view bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64().toStdString();
}

std::string FromBase64(std::string_view text)
{
    return QByteArray::fromBase64(QByteArray(text.data(), static_cast<qsizetype>(text.size()))).toStdString();
}

// ParseValue reverses this, so a change of format here needs the same change there. The caller
// leaves out null values beforehand. Date and time are tested ahead of the general date-time case
// so that each is written with its own part only.
std::string ValueText(TFieldType type, const TVariant& v)
{
    if (IsBinaryType(type)) return ToBase64(v.RawText());
    if (type == ftBoolean) return v.AsBoolean() ? "TRUE" : "FALSE";
    if (IsIntegerType(type)) return std::to_string(v.AsInt64());
    if (IsFloatType(type)) return FloatToInvariant(v.AsFloat());
    if (type == ftDate) return DateTimeToIso(v.AsDateTime(), true, false);
    if (type == ftTime) return DateTimeToIso(v.AsDateTime(), false, true);
    if (IsDateTimeType(type)) return DateTimeToIso(v.AsDateTime(), true, true, 'T');
    return v.AsString();
}

// Turns attribute text back into a value of the field's type, or raises an error naming the row
// and field. The row number serves the message alone. Types that match no test are taken as plain
// text.
TVariant ParseValue(const TFieldDef& def, std::string_view text, int row)
{
    // It always throws; the declared return type just lets the branches below write "return
    // fail()".
    auto fail = [&]() -> TVariant {
        throw EDatabaseError("Data packet: row " + std::to_string(row) + " holds '" + std::string(text) +
                             "', which is not a value of field '" + def.Name + "'");
    };
    const TFieldType t = def.DataType;
    if (IsBinaryType(t)) return TVariant::Bytes(FromBase64(text));
    if (t == ftBoolean) {
        bool b = false;
        if (!TryTextToBool(text, b)) return fail();
        return TVariant(b);
    }
    if (IsIntegerType(t)) {
        std::int64_t i = 0;
        if (!TryTextToInt64(text, i)) return fail();
        return TVariant(i);
    }
    if (IsFloatType(t)) {
        double d = 0;
        if (!TryInvariantToFloat(text, d)) return fail();
        return TVariant(d);
    }
    if (IsDateTimeType(t)) {
        TDateTime dt = 0;
        if (!TryIsoToDateTime(text, dt)) return fail();
        return TVariant::DateTime(dt);
    }
    return TVariant(text);
}

// The words are joined by single blanks, so ixPrimary with ixUnique gives "primary unique". No
// options give an empty string.
std::string OptionsText(TIndexOptions o)
{
    std::string s;
    auto add = [&](TIndexOptions bit, const char* word) {
        if (o & bit) {
            if (!s.empty()) s += ' ';
            s += word;
        }
    };
    add(ixPrimary, "primary");
    add(ixUnique, "unique");
    add(ixDescending, "descending");
    add(ixCaseInsensitive, "caseinsensitive");
    add(ixExpression, "expression");
    add(ixNonMaintained, "nonmaintained");
    return s;
}

// Words may come in any order and letter case. An unknown word is passed over without an error.
TIndexOptions OptionsFromText(std::string_view s)
{
    TIndexOptions o = 0;
    std::istringstream in{std::string(s)};
    std::string w;
    while (in >> w) {
        if (SameTextNoCase(w, "primary")) o |= ixPrimary;
        else if (SameTextNoCase(w, "unique")) o |= ixUnique;
        else if (SameTextNoCase(w, "descending")) o |= ixDescending;
        else if (SameTextNoCase(w, "caseinsensitive")) o |= ixCaseInsensitive;
        else if (SameTextNoCase(w, "expression")) o |= ixExpression;
        else if (SameTextNoCase(w, "nonmaintained")) o |= ixNonMaintained;
    }
    return o;
}

// Reads from the current position, not from the start. A stream already at its end gives an empty
// string, which ReadPacket then refuses.
std::string ReadAll(TStream& stream)
{
    const std::int64_t left = stream.Size() - stream.Position();
    std::string bytes;
    if (left > 0) {
        bytes.resize(static_cast<size_t>(left));
        stream.ReadBuffer(bytes.data(), left);
    }
    return bytes;
}

// Lets pugixml save straight into a TStream. Only a reference is kept, so the stream must outlive
// the writer.
class StreamWriter : public pugi::xml_writer {
public:
    explicit StreamWriter(TStream& s) : s_(s) {}
    void write(const void* data, size_t size) override { s_.WriteBuffer(data, static_cast<std::int64_t>(size)); }

private:
    TStream& s_;
};

}  // namespace

TClientDataSet::TClientDataSet() = default;

// Closing can write the file and therefore fail, and an exception leaving a destructor would end
// the program.
TClientDataSet::~TClientDataSet()
{
    try {
        Close();
    } catch (...) {
        // A destructor cannot report; callers that must know close the dataset themselves.
    }
}

// Makes a new, empty table and opens it. The store is prepared before Open, and creating_ keeps
// InternalOpen from replacing it with data from the provider or the file.
void TClientDataSet::CreateDataSet()
{
    Close();
    if (FieldDefs().Count() == 0) {
        // With no definitions given, they are derived from the field objects. Fields of another
        // kind than fkData get no column in the store.
        for (const auto& f : Fields()) {
            if (f->FieldKind() != fkData) continue;
            TFieldDef& d = FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
            d.ReadOnly = f->ReadOnly();
        }
    }
    if (FieldDefs().Count() == 0) DatabaseError((Name.empty() ? std::string() : Name + ": ") + "Cannot create a dataset without fields");
    ResetStore(FieldDefs().Count());
    MarkStoreModified(true);   // a new table is saved nowhere yet: closing it writes its file
    creating_ = true;
    try {
        Open();
    } catch (...) {
        // The flag must fall on failure too, or the next ordinary Open would skip its data source.
        creating_ = false;
        throw;
    }
    creating_ = false;
}

void TClientDataSet::EmptyDataSet()
{
    CheckActive();
    // A pending edit belongs to a record that is about to vanish with the old store, so it is
    // dropped first.
    if (State() == dsEdit || State() == dsInsert) Cancel();
    ResetStore(FieldDefs().Count());
    // Marked as modified so that closing a table bound to a file writes the emptied state.
    MarkStoreModified(true);
    Resync();
    First();
}

// Sources are tried in a fixed order: a provider wins over a file name, and only without both does
// the table start empty from its definitions.
void TClientDataSet::InternalOpen()
{
    // In these three cases the store is filled or attached by CreateDataSet, CloneCursor or
    // ReadPacket, and resetting it here would lose its rows.
    if (creating_ || cloning_ || loading_) return;
    if (provider_) {
        ResetStore(0);
        provider_->Fetch(*this);
        return;
    }
    if (!fileName_.empty()) {
        TMemoryStream ms;
        ms.LoadFromFile(fileName_);
        // The dataset is already being opened, so ReadPacket is told not to close and open it
        // again.
        ReadPacket(ms.ToString(), false);
        return;
    }
    // Without definitions, at least one data field is needed to derive the columns from; otherwise
    // there is nothing to open.
    bool hasData = false;
    for (const auto& f : Fields()) hasData = hasData || f->FieldKind() == fkData;
    if (FieldDefs().Count() == 0 && !hasData)
        DatabaseError((Name.empty() ? std::string() : Name + ": ") + "Missing data provider or data packet");
    if (FieldDefs().Count() == 0)
        for (const auto& f : Fields())
            if (f->FieldKind() == fkData) FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
    ResetStore(FieldDefs().Count());
}

void TClientDataSet::InternalClose() { CloseCursor(); }

void TClientDataSet::CloseCursor()
{
    // Saving comes first because it reads the rows that ReleaseStore gives up; if it throws, the
    // store is not released. While loading_ is set nothing is written, so loading a packet over a
    // modified table discards those changes instead of saving them to its file.
    if (!fileName_.empty() && !loading_ && StoreModified()) SaveToFile(fileName_);
    ReleaseStore();
}

// Does nothing without a provider. Changes not yet applied stop the refresh, since fetching
// replaces the store that holds them.
void TClientDataSet::InternalRefresh()
{
    if (!provider_) return;
    if (ChangeCount() > 0) DatabaseError("Must apply updates before refreshing data");
    ResetStore(0);
    provider_->Fetch(*this);
    // Fetching may have brought other columns, so the fields are bound again afterwards.
    BindFields(false);
}

// Opens this dataset on the store of the source, so both work on the same rows rather than on
// copies. With keepSettings the own filter and index settings stay; otherwise reset clears them,
// and without reset they are taken from the source.
void TClientDataSet::CloneCursor(TClientDataSet& source, bool reset, bool keepSettings)
{
    source.CheckActive();
    source.CheckBrowseMode();
    // Must come before AttachStore, because closing releases whatever store is attached.
    Close();
    FieldDefs() = source.FieldDefs();
    IndexDefs() = source.IndexDefs();
    if (!keepSettings) {
        if (reset) {
            SetIndexFieldNames(std::string());
            SetIndexName(std::string());
            SetFilter(std::string());
            SetFiltered(false);
            SetOnFilterRecord(nullptr);
        } else {
            SetFilterOptions(source.FilterOptions());
            SetFilter(source.Filter());
            SetOnFilterRecord(source.OnFilterRecord());
            SetFiltered(source.Filtered());
            // An index name and a list of index fields are alternatives, so only one of them is
            // carried over.
            if (!source.IndexName().empty()) SetIndexName(source.IndexName());
            else SetIndexFieldNames(source.IndexFieldNames());
        }
    }
    AttachStore(source.SharedStore());
    // Keeps InternalOpen from putting a fresh store in place of the one just attached.
    cloning_ = true;
    try {
        Open();
    } catch (...) {
        cloning_ = false;
        throw;
    }
    cloning_ = false;
}

// Adds the rows of the source to this table, matching columns by name. With withStructure the
// table is first rebuilt from the source's data fields; without it an open table keeps its rows
// and a closed one is created from its own definitions.
void TClientDataSet::CopyDataSet(TDataSet& source, bool withStructure)
{
    source.CheckBrowseMode();
    std::vector<TField*> src;
    for (const auto& f : source.Fields())
        if (f->FieldKind() == fkData) src.push_back(f.get());
    if (withStructure || !Active()) {
        Close();
        // Fields and definitions are cleared together: leftover field objects would not match the
        // new columns.
        if (withStructure) {
            ClearFields();
            FieldDefs().Clear();
            IndexDefs().Clear();
            for (TField* f : src) {
                TFieldDef& d = FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
                d.ReadOnly = f->ReadOnly();
                d.Origin = f->Origin();
                d.ProviderFlags = f->ProviderFlags();
            }
        }
        CreateDataSet();
    }
    CheckBrowseMode();
    // Map each column of this table to a source field of the same name.
    std::vector<std::pair<int, TField*>> map;
    // A column without a data field of the same name in the source is left out of the map and gets
    // no value from the copy.
    for (int i = 0; i < FieldDefs().Count(); ++i)
        if (TField* f = source.FindField(FieldDefs()[i].Name); f && f->FieldKind() == fkData) map.emplace_back(i, f);
    // Rows are fetched by their number in the source's view, so this loop makes no navigation
    // calls on the source.
    const int rows = source.ViewRowCount();
    for (int r = 0; r < rows; ++r) {
        const int rec = NewStoreRecord();
        for (const auto& [col, f] : map) {
            const TVariant v = source.ViewValue(r, *f);
            // The source field may have another type, so the value is converted by this table's
            // own field where there is one.
            if (TField* own = FindField(FieldDefs()[col].Name)) SetStoreCell(rec, col, own->Coerce(v));
            else SetStoreCell(rec, col, v);
        }
        // Logged after the cells are filled, so each copied row counts as an insertion.
        LogInsert(rec);
    }
    MarkStoreModified(true);
    // Announced once after the loop rather than for every row.
    DataChanged();
    Resync();
    First();
}

// Needs an open dataset and a provider. The provider works on this dataset directly, hence the
// Resync afterwards; its error count is handed back unchanged.
int TClientDataSet::ApplyUpdates(int maxErrors)
{
    CheckActive();
    if (!provider_) DatabaseError((Name.empty() ? std::string() : Name + ": ") + "Missing data provider");
    CheckBrowseMode();
    const int errors = provider_->ApplyUpdates(*this, maxErrors);
    Resync();
    return errors;
}

// ---- data packets ----

void TClientDataSet::SaveToStream(TStream& stream)
{
    CheckActive();
    // An edit in progress has to be settled first, since the packet is written from the stored
    // cells.
    CheckBrowseMode();
    WritePacket(stream);
}

void TClientDataSet::LoadFromStream(TStream& stream) { ReadPacket(ReadAll(stream), true); }

std::string TClientDataSet::XMLData()
{
    TMemoryStream ms;
    SaveToStream(ms);
    return ms.ToString();
}

void TClientDataSet::SetXMLData(const std::string& xml) { ReadPacket(xml, true); }

// The packet is built completely in memory first, so a field that cannot be written raises its
// error before the file is touched. The modified mark is cleared last, which spares CloseCursor a
// second write.
void TClientDataSet::SaveToFile(const std::string& fileName)
{
    TMemoryStream ms;
    SaveToStream(ms);
    ms.SaveToFile(fileName);
    MarkStoreModified(false);
}

// Does not change fileName_: a later close still writes to the name set there, not to the file
// loaded here.
void TClientDataSet::LoadFromFile(const std::string& fileName)
{
    TMemoryStream ms;
    ms.LoadFromFile(fileName);
    ReadPacket(ms.ToString(), true);
}

// Writes the field and index definitions first, then one ROW element per record. Properties at
// their usual value are mostly left out, and ReadPacket treats a missing attribute as that value.
void TClientDataSet::WritePacket(TStream& stream)
{
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    auto root = doc.append_child("DATAPACKET");
    root.append_attribute("Version") = "1";
    auto meta = root.append_child("METADATA");
    auto fieldsNode = meta.append_child("FIELDS");
    const TFieldDefs& defs = FieldDefs();
    const std::vector<std::string> attr = AttrNames(defs);
    for (int i = 0; i < defs.Count(); ++i) {
        const TFieldDef& d = defs[i];
        const char* tn = PacketTypeName(d.DataType);
        if (!tn) DatabaseError("Field '" + d.Name + "' has no type a data packet can hold");
        auto fn = fieldsNode.append_child("FIELD");
        fn.append_attribute("name") = d.Name.c_str();
        fn.append_attribute("attrname") = attr[static_cast<size_t>(i)].c_str();
        fn.append_attribute("fieldtype") = tn;
        // Wide strings store twice their size, so size 20 is written as width 40 and halved again
        // on reading.
        if (IsStringType(d.DataType) && d.DataType != ftGuid)
            fn.append_attribute("width") = (d.DataType == ftWideString || d.DataType == ftFixedWideChar) ? d.Size * 2 : d.Size;
        if (d.Precision) fn.append_attribute("precision") = d.Precision;
        if (d.Required) fn.append_attribute("required") = "true";
        if (d.ReadOnly) fn.append_attribute("readonly") = "true";
        if (d.Hidden) fn.append_attribute("hidden") = "true";
        if (!d.Origin.empty()) fn.append_attribute("origin") = d.Origin.c_str();
        if (d.ProviderFlags != (pfInUpdate | pfInWhere)) fn.append_attribute("providerflags") = d.ProviderFlags;
        // Display settings live in the field objects rather than the definitions, so they are
        // written just for columns that have a field.
        if (const TField* f = FindField(d.Name); f && f->FieldKind() == fkData) {
            if (f->DisplayLabel() != f->FieldName()) fn.append_attribute("label") = f->DisplayLabel().c_str();
            // A temporary field of the same type and size supplies the default width to compare
            // with.
            if (f->DisplayWidth() != CreateFieldOfType(d.DataType, d.Size)->DisplayWidth())
                fn.append_attribute("displaywidth") = f->DisplayWidth();
            if (!f->Visible()) fn.append_attribute("visible") = "false";
            if (!f->DisplayFormat().empty()) fn.append_attribute("displayformat") = f->DisplayFormat().c_str();
            if (!f->EditFormat().empty()) fn.append_attribute("editformat") = f->EditFormat().c_str();
            if (!f->DisplayValues().empty()) fn.append_attribute("displayvalues") = f->DisplayValues().c_str();
            if (!f->DefaultExpression().empty()) fn.append_attribute("default") = f->DefaultExpression().c_str();
        }
    }
    if (IndexDefs().Count() > 0) {
        auto ix = meta.append_child("INDEXES");
        for (const TIndexDef& d : IndexDefs()) {
            auto n = ix.append_child("INDEX");
            n.append_attribute("name") = d.Name.c_str();
            n.append_attribute("fields") = d.Fields.c_str();
            if (d.Options) n.append_attribute("options") = OptionsText(d.Options).c_str();
            if (!d.DescFields.empty()) n.append_attribute("descfields") = d.DescFields.c_str();
            if (!d.CaseInsFields.empty()) n.append_attribute("caseinsfields") = d.CaseInsFields.c_str();
        }
    }
    // Only the switched-off state is written; a packet without this element means that changes are
    // logged.
    if (!LogChanges()) meta.append_child("PARAMS").append_attribute("LogChanges") = "false";

    auto rows = root.append_child("ROWDATA");
    // Writes one record's cells as attributes, either the current or the original values. Text
    // with control characters is stored as base64 and its attribute listed in "Encoded": a Remark
    // of "a", byte 1, "b" becomes "YQFi" with Encoded="Remark". Binary fields are not listed,
    // because their type already says that they are base64.
    auto writeValues = [&](pugi::xml_node node, int record, bool original) {
        std::string encoded;
        for (int i = 0; i < defs.Count(); ++i) {
            const TVariant& v = original ? OriginalCell(record, i) : StoreCell(record, i);
            // Null is expressed by leaving the attribute out, which keeps it apart from an empty
            // string.
            if (v.IsNull()) continue;
            std::string text = ValueText(defs[i].DataType, v);
            if (!IsBinaryType(defs[i].DataType) && NeedsEncoding(text)) {
                text = ToBase64(text);
                if (!encoded.empty()) encoded += ' ';
                encoded += attr[static_cast<size_t>(i)];
            }
            node.append_attribute(attr[static_cast<size_t>(i)].c_str()) = text.c_str();
        }
        if (!encoded.empty()) node.append_attribute("Encoded") = encoded.c_str();
    };
    const std::vector<int> order = StoreRecords();
    // Rows are written in store order, which need not be the order of the changes. Numbering the
    // change list from 1 preserves that: if record 7 changed before record 3, they get 1 and 2.
    std::unordered_map<int, std::int64_t> seqs;
    {
        std::int64_t n = 0;
        for (int r : ChangedRecords()) seqs[r] = ++n;
    }
    for (int rec : order) {
        auto row = rows.append_child("ROW");
        const TUpdateStatus st = RecordStatus(rec);
        if (st != usUnmodified) {
            row.append_attribute("RowState") = st == usInserted ? "inserted" : (st == usModified ? "modified" : "deleted");
            row.append_attribute("ChangeSeq") = static_cast<long long>(seqs[rec]);
        }
        // A deleted row carries its original values directly. A modified row carries the current
        // ones, with the originals in a child element; an inserted row has no originals.
        writeValues(row, rec, st == usDeleted);
        if (st == usModified) writeValues(row.append_child("ORIGINAL"), rec, true);
    }
    StreamWriter writer(stream);
    doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
}

// Works in two stages: the packet is parsed into local variables, and only then is the store
// replaced and filled. A malformed packet therefore fails with the old contents still in place
// when the caller is loading into an open dataset. Pass false for open when the dataset is already
// opening.
void TClientDataSet::ReadPacket(const std::string& bytes, bool open)
{
    pugi::xml_document doc;
    // The two options switched off would turn tabs and line breaks inside attributes into blanks
    // and shorten CR LF to LF, altering multi-line text.
    const pugi::xml_parse_result res = doc.load_buffer(bytes.data(), bytes.size(),
                                                       pugi::parse_default & ~pugi::parse_wconv_attribute & ~pugi::parse_eol,
                                                       pugi::encoding_utf8);
    if (!res) DatabaseError(std::string("Data packet is not well-formed XML: ") + res.description());
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "DATAPACKET") DatabaseError("Not a data packet: the root element is <" + std::string(root.name()) + ">");
    const pugi::xml_node meta = root.child("METADATA");

    TFieldDefs defs;
    std::vector<std::string> attrs;
    std::vector<TPacketFieldProps> props;
    for (pugi::xml_node fn : meta.child("FIELDS").children("FIELD")) {
        std::string name = fn.attribute("name").value();
        std::string attrName = fn.attribute("attrname").value();
        // Either name can stand in for the other, so a packet may give just one of them.
        if (name.empty()) name = attrName;
        if (attrName.empty()) attrName = name;
        const TFieldType type = PacketType(fn.attribute("fieldtype").value());
        if (type == ftUnknown)
            DatabaseError("Data packet: field '" + name + "' has the unknown type '" + fn.attribute("fieldtype").value() + "'");
        int size = 0;
        if (IsStringType(type) && type != ftGuid) {
            size = fn.attribute("width").as_int();
            if (type == ftWideString || type == ftFixedWideChar) size /= 2;
        }
        TFieldDef& d = defs.Add(name, type, size, fn.attribute("required").as_bool());
        d.Precision = fn.attribute("precision").as_int();
        d.ReadOnly = fn.attribute("readonly").as_bool();
        d.Hidden = fn.attribute("hidden").as_bool();
        d.Origin = fn.attribute("origin").value();
        // Tested for presence, because a plain read would replace the definition's default flags
        // with 0.
        if (auto pf = fn.attribute("providerflags")) d.ProviderFlags = pf.as_uint();
        attrs.push_back(attrName);
        TPacketFieldProps p;
        p.label = fn.attribute("label").value();
        // The value -1 marks a width that was not given; AfterBindFields then leaves the field's
        // width alone.
        p.displayWidth = fn.attribute("displaywidth").as_int(-1);
        if (auto v = fn.attribute("visible")) { p.hasVisible = true; p.visible = v.as_bool(); }
        p.displayFormat = fn.attribute("displayformat").value();
        p.editFormat = fn.attribute("editformat").value();
        p.displayValues = fn.attribute("displayvalues").value();
        p.defaultExpr = fn.attribute("default").value();
        props.push_back(std::move(p));
    }
    if (defs.Count() == 0) DatabaseError("Data packet has no fields");
    TIndexDefs indexes;
    for (pugi::xml_node n : meta.child("INDEXES").children("INDEX")) {
        TIndexDef& d = indexes.Add(n.attribute("name").value(), n.attribute("fields").value(),
                                   OptionsFromText(n.attribute("options").value()));
        d.DescFields = n.attribute("descfields").value();
        d.CaseInsFields = n.attribute("caseinsfields").value();
    }
    // A missing attribute counts as true, the counterpart of what WritePacket leaves out.
    const bool logChanges = !meta.child("PARAMS").attribute("LogChanges") || meta.child("PARAMS").attribute("LogChanges").as_bool();

    // Looks up columns by attribute name, which may differ from the field name.
    std::unordered_map<std::string, int> column;
    for (size_t i = 0; i < attrs.size(); ++i) column[attrs[i]] = static_cast<int>(i);

    // Everything is read and checked before the dataset changes.
    struct Row {
        std::vector<TVariant> values;
        std::vector<TVariant> original;
        TUpdateStatus status = usUnmodified;
        std::int64_t seq = 0;
        bool hasOriginal = false;
    };
    std::vector<Row> rowsRead;
    int rowNo = 0;
    // Starts with every cell null, so a field whose attribute is missing stays null.
    auto readValues = [&](pugi::xml_node node, std::vector<TVariant>& out) {
        out.assign(static_cast<size_t>(defs.Count()), TVariant());
        std::vector<std::string> encoded;
        if (auto enc = node.attribute("Encoded")) {
            std::istringstream in{std::string(enc.value())};
            std::string w;
            while (in >> w) encoded.push_back(w);
        }
        for (pugi::xml_attribute a : node.attributes()) {
            // Attributes that match no column are passed over; this is also how RowState,
            // ChangeSeq and Encoded are skipped.
            auto it = column.find(a.name());
            if (it == column.end()) continue;
            std::string text = a.value();
            // This undoes the encoding of text fields only; binary fields are decoded in
            // ParseValue.
            for (const auto& e : encoded)
                if (e == a.name()) text = FromBase64(text);
            out[static_cast<size_t>(it->second)] = ParseValue(defs[it->second], text, rowNo);
        }
    };
    for (pugi::xml_node rn : root.child("ROWDATA").children("ROW")) {
        ++rowNo;
        Row row;
        readValues(rn, row.values);
        const std::string_view state = rn.attribute("RowState").value();
        if (state.empty()) row.status = usUnmodified;
        else if (state == "inserted") row.status = usInserted;
        else if (state == "modified") row.status = usModified;
        else if (state == "deleted") row.status = usDeleted;
        else DatabaseError("Data packet: row " + std::to_string(rowNo) + " has the unknown RowState '" + std::string(state) + "'");
        // A missing number reads as 0, which is what unchanged rows have.
        row.seq = rn.attribute("ChangeSeq").as_llong();
        // The change log numbers its changes on from the highest one read.
        if (row.seq < 0 || row.seq == std::numeric_limits<std::int64_t>::max())
            DatabaseError("Data packet: row " + std::to_string(rowNo) + " has the invalid ChangeSeq '" +
                          rn.attribute("ChangeSeq").value() + "'");
        if (pugi::xml_node orig = rn.child("ORIGINAL")) {
            readValues(orig, row.original);
            row.hasOriginal = true;
        }
        rowsRead.push_back(std::move(row));
    }

    // Set before Close so that the old contents are not written to the file, and held through Open
    // so that InternalOpen keeps the rows filled in here.
    loading_ = true;
    try {
        if (open) Close();
        FieldDefs() = defs;
        IndexDefs() = indexes;
        ResetStore(defs.Count());
        SetLogChanges(logChanges);
        for (Row& row : rowsRead) {
            const int rec = NewStoreRecord();
            for (int c = 0; c < defs.Count(); ++c) SetStoreCell(rec, c, row.values[static_cast<size_t>(c)]);
            int orig = -1;
            // The original values go into a snapshot record of their own; -1 tells
            // RestoreRecordState that there is none.
            if (row.hasOriginal) {
                orig = NewSnapshotRecord();
                for (int c = 0; c < defs.Count(); ++c) SetStoreCell(orig, c, row.original[static_cast<size_t>(c)]);
            }
            // Puts back the saved status and change number, so changes pending when the packet was
            // written are pending again.
            if (row.status != usUnmodified) RestoreRecordState(rec, row.status, row.seq, orig);
        }
        // The table now equals the packet just read, so closing it has nothing to save.
        MarkStoreModified(false);
        // Must be in place before Open, because AfterBindFields takes the display settings from
        // here once the fields exist.
        pendingProps_ = std::move(props);
        if (open) Open();
    } catch (...) {
        loading_ = false;
        // Settings left over from a failed load must not reach the fields of a later one.
        pendingProps_.clear();
        throw;
    }
    loading_ = false;
}

// Applies the display settings of the packet to the newly bound fields. They are used only when
// DefaultFields holds, so otherwise the fields keep their own settings, and a setting absent from
// the packet leaves the field's value as it is.
void TClientDataSet::AfterBindFields()
{
    if (!pendingProps_.empty() && DefaultFields()) {
        // Settings and definitions are matched by position, so the shorter of the two lists ends
        // the loop.
        for (int i = 0; i < FieldDefs().Count() && i < static_cast<int>(pendingProps_.size()); ++i) {
            TField* f = FindField(FieldDefs()[i].Name);
            if (!f) continue;
            const TPacketFieldProps& p = pendingProps_[static_cast<size_t>(i)];
            if (!p.label.empty()) f->SetDisplayLabel(p.label);
            if (p.displayWidth >= 0) f->SetDisplayWidth(p.displayWidth);
            if (p.hasVisible) f->SetVisible(p.visible);
            if (!p.displayFormat.empty()) f->SetDisplayFormat(p.displayFormat);
            if (!p.editFormat.empty()) f->SetEditFormat(p.editFormat);
            if (!p.displayValues.empty()) f->SetDisplayValues(p.displayValues);
            if (!p.defaultExpr.empty()) f->SetDefaultExpression(p.defaultExpr);
        }
    }
    // Cleared even when unused, so that the settings serve one binding only.
    pendingProps_.clear();
}
