-- The data dictionary tables of a project database on Microsoft SQL Server.
-- Their columns are those of the dictionary module's datasets; keys are numbered by the server.
-- Statements end with "|"; identifiers are written {id Name}.
CREATE TABLE {id ddFieldType} (
  {id FieldTypeId} INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
  {id Name} NVARCHAR(50) NOT NULL,
  {id ShortDesc} NVARCHAR(50) NULL,
  {id Length} INT NOT NULL,
  {id Prec} INT NULL,
  {id Scale} INT NULL,
  {id DataType} NVARCHAR(20) NULL,
  {id IsFixedLength} BIT NULL,
  {id SQLName} NVARCHAR(25) NULL,
  {id JetName} NVARCHAR(25) NULL,
  {id XsdName} NVARCHAR(25) NULL ) |
CREATE TABLE {id ddTable} (
  {id TableId} INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
  {id TableName} NVARCHAR(50) NOT NULL,
  {id ShortDesc} NVARCHAR(100) NULL,
  {id LongDesc} NVARCHAR(255) NULL,
  {id SchemaVer} INT NULL,
  {id IsVN} BIT NOT NULL DEFAULT (0) ) |
CREATE TABLE {id ddField} (
  {id FieldId} INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
  {id FieldName} NVARCHAR(50) NOT NULL,
  {id ShortDesc} NVARCHAR(100) NULL,
  {id LongDesc} NVARCHAR(255) NULL,
  {id TableId} INT NULL,
  {id ColOrder} INT NULL,
  {id ColTypeId} INT NOT NULL,
  {id Size} INT NULL,
  {id Prec} INT NULL,
  {id Scale} INT NULL,
  {id DefaultValue} NVARCHAR(50) NULL,
  {id MinValue} NVARCHAR(50) NULL,
  {id MaxValue} NVARCHAR(50) NULL,
  {id IsPrimaryKey} BIT NOT NULL DEFAULT (0),
  {id IsForeignKey} BIT NOT NULL DEFAULT (0),
  {id IsAutoInc} BIT NOT NULL DEFAULT (0),
  {id IsRequired} BIT NOT NULL DEFAULT (0),
  {id IsDisplayed} BIT NOT NULL DEFAULT (1),
  {id IsEditable} BIT NOT NULL DEFAULT (1),
  {id IsComputed} BIT NOT NULL DEFAULT (0),
  {id IsVN} BIT NOT NULL DEFAULT (0),
  {id IsInternal} BIT NOT NULL DEFAULT (0),
  {id ForeignTableId} INT NULL,
  {id ForeignFieldId} INT NULL,
  {id ForeignResultFieldId} INT NULL ) |
CREATE TABLE {id ddIndex} (
  {id IndexId} INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
  {id IndexName} NVARCHAR(50) NULL,
  {id TableId} INT NULL,
  {id IsUnique} BIT NOT NULL DEFAULT (0),
  {id IsPrimary} BIT NOT NULL DEFAULT (0),
  {id AllowNulls} BIT NOT NULL DEFAULT (0),
  {id IsVN} BIT NOT NULL DEFAULT (0),
  {id IsPreferredSort} BIT NOT NULL DEFAULT (0) ) |
CREATE TABLE {id ddIndexField} (
  {id IndexKeyId} INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
  {id TableId} INT NULL,
  {id IndexId} INT NULL,
  {id FieldId} INT NOT NULL,
  {id ColOrder} INT NULL,
  {id IsAscending} BIT NOT NULL DEFAULT (1) ) |
CREATE TABLE {id ddTabSheet} (
  {id TabId} INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
  {id Caption} NVARCHAR(50) NULL,
  {id Background} INT NULL,
  {id Visible} BIT NULL,
  {id TableName} NVARCHAR(50) NULL,
  {id CreateTab} INT NOT NULL DEFAULT (0),
  {id TabIndex} INT NULL,
  {id HelpContext} INT NULL ) |
CREATE TABLE {id ddTabColumn} (
  {id ColumnId} INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
  {id TabId} INT NULL,
  {id ColIndex} INT NULL,
  {id Width} INT NULL,
  {id Visible} BIT NULL,
  {id FieldName} NVARCHAR(50) NOT NULL,
  {id Caption} NVARCHAR(50) NULL ) |
CREATE TABLE {id ddKeyValue} (
  {id TableName} NVARCHAR(25) NOT NULL PRIMARY KEY,
  {id KeyValue} INT NULL ) |
CREATE TABLE {id OptField} (
  {id OptFieldId} INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
  {id FieldName} NVARCHAR(50) NOT NULL,
  {id ShortDesc} NVARCHAR(100) NULL,
  {id LongDesc} NVARCHAR(255) NULL,
  {id Industry} NVARCHAR(100) NULL,
  {id ColType} NVARCHAR(100) NULL,
  {id Size} INT NULL ) |
CREATE INDEX {id ddField_Table} ON {id ddField} ({id TableId}, {id ColOrder}) |
CREATE INDEX {id ddIndex_Table} ON {id ddIndex} ({id TableId}) |
CREATE INDEX {id ddIndexField_Index} ON {id ddIndexField} ({id TableId}, {id IndexId}, {id ColOrder}) |
CREATE UNIQUE INDEX {id ddTable_Name} ON {id ddTable} ({id TableName}) |
