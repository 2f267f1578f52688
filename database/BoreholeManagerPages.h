#pragma once
// The Borehole Manager pages of a project database: the page table `BoreholeManagerPage`, the
// links of the six type tables' data names to their pages, the "DepthsMeasure" flags that
// each pair of tables shares, and each page's tab-sheet entry ("BMPage_<key>") in the
// project's data dictionary. Databases of earlier versions lack some of this; every opening of
// a project repairs it, and the first repair of a project is recorded in its settings file
// ([Migrations] CompositePageDictionary=1). A database that needs nothing is only read.

class TFDConnection;
class TdmDict;
class TProjectData;

// Raises EInvalidOperation without an open settings file. Repairs the pages and the dictionary
// entries, then records the migration once (the key is put back when the file cannot be
// written, and the failure passes on).
void EnsureBoreholeManagerPages(TFDConnection& Conn, TdmDict& Dict, TProjectData& Proj);
// Nothing happens while the database is not connected. Runs in its own transaction unless one
// is open; after a failure there the transaction is rolled back and, when the "T-Text" page
// exists, the time-text links and the depth flags are repaired without one.
void RepairBoreholeManagerPages(TFDConnection& Conn);
// Adds a tab-sheet entry for every page that has none; raises when an entry cannot be kept.
void RepairCompositePageDictionary(TFDConnection& Conn, TdmDict& Dict);
