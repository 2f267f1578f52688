#pragma once
// The composite pages of the Borehole Manager: a page gathers, for one borehole at a time,
// types of the two downhole tables of one geometry (interval, point or time interval) as its
// columns. This is their model and their store in the project database: the page table
// "BoreholeManagerPage" and, in the six type tables, each type's page (`Page`), place on it
// (`BMPageOrder`) and whether it is shown (`Visible`). Names in statements come only from the
// fixed tables below; values are bound. The two writing operations run in one transaction each,
// or inside the caller's when one is open, and change nothing when they fail. Main thread.

#include "database/DbDataDefs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TFDConnection;

enum TBoreholeManagerValueKind { bmvkNumeric, bmvkText };
enum TBoreholeManagerColumnSource { bmcsIData, bmcsIText, bmcsPData, bmcsPText, bmcsTData, bmcsTText };

// The names of a source: "IData", its type table and key field, its value table and key field,
// its page kind and value kind.
std::string SourceName(TBoreholeManagerColumnSource Source);
std::string SourceTypeTableName(TBoreholeManagerColumnSource Source);
std::string SourceTypeIdFieldName(TBoreholeManagerColumnSource Source);
std::string SourceValueTableName(TBoreholeManagerColumnSource Source);
std::string SourceValueIdFieldName(TBoreholeManagerColumnSource Source);
TBoreholeManagerPageKind SourcePageKind(TBoreholeManagerColumnSource Source);
TBoreholeManagerValueKind SourceValueKind(TBoreholeManagerColumnSource Source);
// "I-Data", "I-Text", "P-Data", "P-Text", "T-Data", "T-Text" by source.
extern const char* const DefaultPageCaptions[6];

// One column of a page: one type of one source.
class TBoreholeManagerColumn {
public:
    TBoreholeManagerColumn(TBoreholeManagerColumnSource Source, std::int32_t TypeId, const std::string& Caption, const std::string& Units,
                           double PageOrder);

    TBoreholeManagerColumnSource Source() const { return fSource; }
    std::int32_t TypeId() const { return fTypeId; }
    const std::string& Caption() const { return fCaption; }
    const std::string& Units() const { return fUnits; }
    double PageOrder() const { return fPageOrder; }
    void SetPageOrder(double Value) { fPageOrder = Value; }
    // "BM_IData_12" for IData type 12.
    std::string DataFieldName() const;
    TBoreholeManagerPageKind PageKind() const { return SourcePageKind(fSource); }
    TBoreholeManagerValueKind ValueKind() const { return SourceValueKind(fSource); }
    std::string TypeTableName() const { return SourceTypeTableName(fSource); }
    std::string TypeIdFieldName() const { return SourceTypeIdFieldName(fSource); }
    std::string ValueTableName() const { return SourceValueTableName(fSource); }
    std::string ValueIdFieldName() const { return SourceValueIdFieldName(fSource); }

private:
    TBoreholeManagerColumnSource fSource;
    std::int32_t fTypeId;
    std::string fCaption;
    std::string fUnits;
    double fPageOrder;
};

using TBoreholeManagerColumns = std::vector<std::unique_ptr<TBoreholeManagerColumn>>;

class TBoreholeManagerPage {
public:
    // Id 0 or below: a page not stored yet.
    TBoreholeManagerPage(std::int32_t Id, TBoreholeManagerPageKind Kind, const std::string& Caption, double SortOrder, bool Visible);

    std::int32_t Id() const { return fId; }
    TBoreholeManagerPageKind Kind() const { return fKind; }
    const std::string& Caption() const { return fCaption; }
    void SetCaption(const std::string& Value) { fCaption = Value; }
    double SortOrder() const { return fSortOrder; }
    void SetSortOrder(double Value) { fSortOrder = Value; }
    bool Visible() const { return fVisible; }
    void SetVisible(bool Value) { fVisible = Value; }
    TBoreholeManagerColumns& Columns() { return fColumns; }
    const TBoreholeManagerColumns& Columns() const { return fColumns; }
    // By PageOrder, then source, then type id.
    void SortColumns();

private:
    std::int32_t fId;
    TBoreholeManagerPageKind fKind;
    std::string fCaption;
    double fSortOrder;
    bool fVisible;
    TBoreholeManagerColumns fColumns;
};

class TBoreholeManagerPages : public std::vector<std::unique_ptr<TBoreholeManagerPage>> {
public:
    // The first page with the id, or null.
    TBoreholeManagerPage* FindById(std::int32_t PageId) const;
};

class TBoreholeManagerPageRepository {
public:
    // The connection is used, not owned; raises EArgumentNilException "Connection" without one.
    explicit TBoreholeManagerPageRepository(TFDConnection* Connection);

    // The stored pages (hidden ones only with IncludeHidden) in their order, each with its
    // shown types in page order. A stored kind outside 1..3 raises.
    std::unique_ptr<TBoreholeManagerPages> LoadPages(bool IncludeHidden);
    // Every type of the kind's two sources, numeric source first, each in its general order.
    std::unique_ptr<TBoreholeManagerColumns> LoadAvailableColumns(TBoreholeManagerPageKind PageKind);
    // The list becomes the complete set of pages and of type assignments: captions are
    // checked first (nothing is written when one fails); types on no page end hidden; page
    // SortOrder and column PageOrder are renumbered from 1 in the objects too. New pages get
    // ids in the database, not in their objects: reload after saving.
    void SavePages(TBoreholeManagerPages* Pages);
    // For each of the kind's two type tables that is empty, an "Undefined" type on the page
    // at position 1; the number made (0 to 2).
    int EnsureUndefinedTypesForPage(std::int32_t PageId, TBoreholeManagerPageKind PageKind);
    // Types that hold values but sit on no page go onto their source's default page, after
    // what is there; the number placed.
    int AssignPopulatedUnassignedColumnsToDefaultPages();

private:
    void Check_Connected() const;
    TFDConnection* fConnection;
};
