-- A small project database: tables with keys, defaults, text sizes, indexes, foreign keys and a view.
CREATE TABLE Location (
  BhId INTEGER PRIMARY KEY,
  Name NVARCHAR(50) NOT NULL COLLATE nocase,
  Easting FLOAT,
  Enabled BIT NOT NULL DEFAULT (1),
  Comments NTEXT,
  Code CHAR(4)
);
CREATE UNIQUE INDEX Location_Name ON Location (Name ASC);
CREATE TABLE IntervalType (IntervalTypeId INTEGER PRIMARY KEY AUTOINCREMENT, Name NVARCHAR(80), SortOrder FLOAT);
CREATE TABLE Interval (
  IntervalId INTEGER PRIMARY KEY,
  BhId INT NOT NULL REFERENCES Location (BhId),
  IntervalTypeId INT REFERENCES IntervalType,
  Depth1 FLOAT,
  Depth2 FLOAT,
  Value DECIMAL(10,3),
  SampleDate DATETIME
);
CREATE INDEX Interval_Depths ON Interval (BhId, Depth1 DESC, Depth2);
CREATE TABLE "Odd Table" (K1 TEXT, K2 INTEGER, Payload BLOB, PRIMARY KEY (K1, K2), UNIQUE (Payload));
CREATE VIEW vLocation AS SELECT BhId, Name FROM Location;
