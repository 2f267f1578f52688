#pragma once
// Metadata of a database: its tables, their columns (data type, declared type, length, attribute
// bits: caAllowNull, caFixedLen, caBlobData, caAutoInc, caDefault ...), indexes with their
// fields and sort order, the primary key and the foreign keys. Read as records, or as the rows
// of a metadata dataset whose columns carry the usual names (TABLE_NAME, COLUMN_NAME,
// COLUMN_DATATYPE, COLUMN_ATTRIBUTES, COLUMN_LENGTH, INDEX_NAME, INDEX_TYPE, SORT_ORDER,
// FKEY_NAME, PKEY_TABLE_NAME, PKEY_COLUMN_NAME ...).

#include "platform/ClientDataSet.h"
#include "platform/FDConnection.h"

#include <cstdint>
#include <string>
#include <vector>

struct TFDMetaColumn {
    std::string TableName;
    std::string ColumnName;
    int Position = 0;                   // from 1
    TFDDataType DataType = dtUnknown;
    std::string TypeName;               // as declared
    std::uint32_t Attributes = 0;
    int Precision = 0;
    int Scale = 0;
    int Length = 0;                     // characters of a text column
    std::string DefaultValue;
    bool PrimaryKey = false;
};

struct TFDMetaIndexField {
    std::string ColumnName;
    int Position = 0;                   // from 1
    char SortOrder = 'A';               // 'A' ascending, 'D' descending
};

struct TFDMetaIndex {
    std::string TableName;
    std::string IndexName;
    std::string ConstraintName;
    int IndexType = 0;                  // 0 not unique, 1 unique, 2 primary key
    std::vector<TFDMetaIndexField> Fields;
};

struct TFDMetaForeignKeyField {
    std::string ColumnName;
    std::string PKeyColumnName;
    int Position = 0;
};

struct TFDMetaForeignKey {
    std::string TableName;
    std::string FKeyName;               // "FK_<table>_<n>": SQLite keeps no names
    std::string PKeyTableName;
    std::string DeleteRule;
    std::string UpdateRule;
    std::vector<TFDMetaForeignKeyField> Fields;
};

std::vector<TFDMetaColumn> GetTableColumns(TFDConnection& conn, const std::string& table);
// Every index of the table, the ones that stand for UNIQUE and PRIMARY KEY constraints too.
std::vector<TFDMetaIndex> GetTableIndexes(TFDConnection& conn, const std::string& table);
// The primary key (IndexType 2); an empty IndexName when the table has none.
TFDMetaIndex GetPrimaryKey(TFDConnection& conn, const std::string& table);
std::vector<TFDMetaForeignKey> GetForeignKeys(TFDConnection& conn, const std::string& table);

enum class TFDPhysMetaInfoKind {
    mkNone, mkCatalogs, mkSchemas, mkTables, mkTableFields, mkIndexes, mkIndexFields, mkPrimaryKey,
    mkPrimaryKeyFields, mkForeignKeys, mkForeignKeyFields
};
using enum TFDPhysMetaInfoKind;

// A dataset of metadata rows. ObjectName names the table (mkTableFields, mkIndexes,
// mkPrimaryKey, mkForeignKeys); for mkIndexFields and mkForeignKeyFields BaseObjectName names
// the table and ObjectName the index or foreign key.
class TFDMetaInfoQuery : public TClientDataSet {
public:
    explicit TFDMetaInfoQuery(TFDConnection* connection = nullptr) : Connection(connection) {}
    TFDConnection* Connection;
    TFDPhysMetaInfoKind MetaInfoKind = mkTables;
    std::string CatalogName;
    std::string SchemaName;
    std::string BaseObjectName;
    std::string ObjectName;
    std::string Wildcard;               // LIKE pattern of table names (mkTables)
    TFDPhysTableKinds TableKinds = tkTable | tkView;
    TFDPhysObjectScopes ObjectScopes = osMy;

protected:
    void InternalOpen() override;
};
