-- The schema of a project database, made from the master data dictionary.
CREATE TABLE "AquiferType" ( 
  "AquiferTypeId" INTEGER PRIMARY KEY , 
  "Name" NVARCHAR(50) NOT NULL COLLATE nocase, 
  "PatternTypeId" INT NULL DEFAULT (0), 
  "PatternSize" FLOAT NULL DEFAULT (1), 
  "PatternThick" INT NULL DEFAULT (1), 
  "Background" INT NULL DEFAULT (16777215), 
  "Foreground" INT NULL DEFAULT (0), 
  "FillPercent" INT NULL DEFAULT (100), 
  "Density" FLOAT NULL, 
  "ShowInLegend" BIT NOT NULL DEFAULT (1), 
  "GValue" FLOAT NULL);

CREATE UNIQUE INDEX "AquiferType_Name" ON "AquiferType" ("Name"  ASC);

CREATE INDEX "AquiferType_GValue" ON "AquiferType" ("GValue"  ASC);

CREATE TABLE "BitmapType" ( 
  "BitmapTypeId" INTEGER PRIMARY KEY , 
  "Name" NVARCHAR(50) NOT NULL COLLATE nocase, 
  "PatternTypeId" INT NULL DEFAULT (0), 
  "PatternSize" FLOAT NULL DEFAULT (1), 
  "PatternThick" INT NULL DEFAULT (1), 
  "Background" INT NULL DEFAULT (16777215), 
  "Foreground" INT NULL DEFAULT (0), 
  "FillPercent" INT NULL DEFAULT (100), 
  "Density" FLOAT NULL, 
  "ShowInLegend" BIT NOT NULL DEFAULT (1), 
  "GValue" FLOAT NULL);

CREATE UNIQUE INDEX "BitmapType_Name" ON "BitmapType" ("Name"  ASC);

CREATE INDEX "BitmapType_GValue" ON "BitmapType" ("GValue"  ASC);

CREATE TABLE "BoreholeManagerPage" ( 
  "BoreholeManagerPageId" INTEGER PRIMARY KEY , 
  "PageKind" INT NOT NULL DEFAULT (0), 
  "Caption" NVARCHAR(50) NULL COLLATE nocase, 
  "SortOrder" FLOAT NULL, 
  "Visible" BIT NOT NULL DEFAULT (1));

CREATE INDEX "BoreholeManagerPage_Order" ON "BoreholeManagerPage" ("SortOrder"  ASC);

CREATE TABLE "Fault" ( 
  "FaultId" INTEGER PRIMARY KEY , 
  "Name" NVARCHAR(50) NOT NULL COLLATE nocase, 
  "Enabled" BIT NOT NULL DEFAULT (1), 
  "Is2D" BIT NOT NULL DEFAULT (1), 
  "FaultGroup" NVARCHAR(50) NULL COLLATE nocase, 
  "GValue" FLOAT NULL, 
  "LineStyle" INT NULL DEFAULT (1), 
  "LineWidth" INT NULL DEFAULT (1), 
  "LineColor" INT NULL DEFAULT (0), 
  "LineWavAmp" FLOAT NULL DEFAULT (0), 
  "FillColor" INT NULL DEFAULT (0), 
  "Comment" NVARCHAR(255) NULL COLLATE nocase, 
  "SymbolType" INT NULL DEFAULT (0), 
  "SymbolTypeId" INT NULL DEFAULT (1), 
  "SymbolColor" INT NULL DEFAULT (0), 
  "SymbolThickness" INT NULL DEFAULT (1));

CREATE UNIQUE INDEX "Fault_Name" ON "Fault" ("Name"  ASC);

CREATE TABLE "FaultPolyline" ( 
  "FaultPolylineId" INTEGER PRIMARY KEY , 
  "FaultId" INT NOT NULL REFERENCES "Fault" ( "FaultId" ) , 
  "SortOrder" FLOAT NULL, 
  "X" FLOAT NULL, 
  "Y" FLOAT NULL);

CREATE INDEX "FaultPolyline_Fault" ON "FaultPolyline" ("FaultId"  ASC, "SortOrder"  ASC);

CREATE TABLE "FaultTriangle" ( 
  "FaultTriangleId" INTEGER PRIMARY KEY , 
  "FaultId" INT NOT NULL REFERENCES "Fault" ( "FaultId" ) , 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "Z1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL, 
  "Z2" FLOAT NULL, 
  "X3" FLOAT NULL, 
  "Y3" FLOAT NULL, 
  "Z3" FLOAT NULL);

CREATE INDEX "FaultTriangle_Fault" ON "FaultTriangle" ("FaultId"  ASC);

CREATE TABLE "Fence" ( 
  "FenceId" INTEGER PRIMARY KEY , 
  "X1" FLOAT NOT NULL, 
  "Y1" FLOAT NOT NULL, 
  "X2" FLOAT NOT NULL, 
  "Y2" FLOAT NOT NULL);

CREATE TABLE "IntervalType" ( 
  "IntervalTypeId" INTEGER PRIMARY KEY , 
  "Name" NVARCHAR(80) NOT NULL COLLATE nocase, 
  "SortOrder" FLOAT NULL, 
  "MinValue" FLOAT NULL, 
  "MaxValue" FLOAT NULL, 
  "Units" NVARCHAR(10) NULL COLLATE nocase, 
  "RangeChecking" BIT NOT NULL DEFAULT (0), 
  "DetectionLimit" FLOAT NULL, 
  "Page" INT NULL, 
  "BMPageOrder" FLOAT NULL, 
  "Visible" BIT NOT NULL DEFAULT (1), 
  "Description" NVARCHAR(255) NULL COLLATE nocase);

CREATE UNIQUE INDEX "IntervalType_Name" ON "IntervalType" ("Name"  ASC);

CREATE TABLE "ITextType" ( 
  "ITextTypeId" INTEGER PRIMARY KEY , 
  "Name" NVARCHAR(80) NOT NULL COLLATE nocase, 
  "SortOrder" FLOAT NULL, 
  "Page" INT NULL, 
  "BMPageOrder" FLOAT NULL, 
  "Visible" BIT NOT NULL DEFAULT (1), 
  "Description" NVARCHAR(255) NULL COLLATE nocase);

CREATE UNIQUE INDEX "ITextType_Name" ON "ITextType" ("Name"  ASC);

CREATE TABLE "LithType" ( 
  "LithTypeId" INTEGER PRIMARY KEY , 
  "Name" NVARCHAR(50) NOT NULL COLLATE nocase, 
  "PatternTypeId" INT NULL DEFAULT (0), 
  "PatternSize" FLOAT NULL DEFAULT (1), 
  "PatternThick" INT NULL DEFAULT (1), 
  "Background" INT NULL DEFAULT (16777215), 
  "Foreground" INT NULL DEFAULT (0), 
  "FillPercent" INT NULL DEFAULT (100), 
  "Density" FLOAT NULL, 
  "ShowInLegend" BIT NOT NULL DEFAULT (1), 
  "GValue" FLOAT NULL, 
  "HK" FLOAT NULL, 
  "VK" FLOAT NULL);

CREATE UNIQUE INDEX "LithType_Name" ON "LithType" ("Name"  ASC);

CREATE INDEX "LithType_GValue" ON "LithType" ("GValue"  ASC);

CREATE TABLE "Location" ( 
  "BhId" INTEGER PRIMARY KEY , 
  "Name" NVARCHAR(50) NOT NULL COLLATE nocase, 
  "Enabled" BIT NOT NULL DEFAULT (1), 
  "NeedXYZCalc" BIT NOT NULL DEFAULT (1), 
  "Easting" FLOAT NOT NULL DEFAULT (0), 
  "Northing" FLOAT NOT NULL DEFAULT (0), 
  "Elevation" FLOAT NOT NULL DEFAULT (0), 
  "CollarElevation" FLOAT NULL, 
  "TotalDepth" FLOAT NOT NULL DEFAULT (0), 
  "Orientation" INT NULL DEFAULT (1), 
  "SymbolTypeId" INT NULL DEFAULT (14), 
  "Color" INT NULL DEFAULT (0), 
  "GEIcon" INT NULL DEFAULT (1), 
  "Comments" NTEXT NULL, 
  "dd_lat" FLOAT NULL, 
  "dd_lon" FLOAT NULL, 
  "spc_zone" INT NULL DEFAULT (502), 
  "spc_unit" INT NULL DEFAULT (1), 
  "utm_datum" INT NULL DEFAULT (22), 
  "utm_zone" INT NULL DEFAULT (13), 
  "utm_unit" INT NULL DEFAULT (1), 
  "pj4_paramstr" NVARCHAR(255) NULL DEFAULT ('+proj=utm +zone=13 +ellps=WGS84') COLLATE nocase, 
  "lcs_unit" INT NULL DEFAULT (1), 
  "pls_meridian" INT NULL DEFAULT (6), 
  "pls_range" INT NULL DEFAULT (0), 
  "pls_township" INT NULL DEFAULT (0), 
  "pls_section" INT NULL DEFAULT (0), 
  "pls_offset_based" BIT NOT NULL DEFAULT (1), 
  "pls_fwl" BIT NOT NULL DEFAULT (1), 
  "pls_fsl" BIT NOT NULL DEFAULT (1));

CREATE INDEX "Location_Name" ON "Location" ("Name"  ASC);

CREATE INDEX "Location_Enabled" ON "Location" ("Enabled"  ASC);

CREATE TABLE "LookupLists" ( 
  "LookupListsId" INTEGER PRIMARY KEY , 
  "TableName" NVARCHAR(50) NOT NULL COLLATE nocase, 
  "FieldName" NVARCHAR(50) NOT NULL COLLATE nocase, 
  "ListValue" NVARCHAR(255) NOT NULL COLLATE nocase);

CREATE INDEX "LookupLists_Field" ON "LookupLists" ("TableName"  ASC, "FieldName"  ASC, "ListValue"  ASC);

CREATE TABLE "Orientation" ( 
  "OrientationId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "Depth" FLOAT NOT NULL, 
  "Azimuth" FLOAT NULL DEFAULT (0), 
  "Inclination" FLOAT NULL DEFAULT (-90));

CREATE INDEX "Orientation_BhId" ON "Orientation" ("BhId"  ASC, "Depth"  ASC);

CREATE TABLE "Ouroboros" ( 
  "OuroborosId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "X" FLOAT NULL, 
  "Y" FLOAT NULL, 
  "Z" FLOAT NULL, 
  "Depth" FLOAT NULL, 
  "Azimuth" FLOAT NULL, 
  "Inclination" FLOAT NULL);

CREATE INDEX "Ouroboros_BhId" ON "Ouroboros" ("BhId"  ASC, "Depth"  ASC);

CREATE TABLE "Pattern" ( 
  "PatternId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "Depth1" FLOAT NOT NULL, 
  "Depth2" FLOAT NULL, 
  "Background" INT NULL DEFAULT (16777215), 
  "Foreground" INT NULL DEFAULT (0), 
  "PatternTypeId" INT NULL DEFAULT (0), 
  "PatternSize" FLOAT NULL DEFAULT (1), 
  "PatternThick" INT NULL DEFAULT (1), 
  "Comment" NVARCHAR(255) NULL COLLATE nocase, 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "Z1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL, 
  "Z2" FLOAT NULL);

CREATE INDEX "Pattern_BhId" ON "Pattern" ("BhId"  ASC, "Depth1"  ASC, "Depth2"  ASC);

CREATE TABLE "PointType" ( 
  "PointTypeId" INTEGER PRIMARY KEY , 
  "Name" NVARCHAR(80) NOT NULL COLLATE nocase, 
  "MinValue" FLOAT NULL, 
  "SortOrder" FLOAT NULL, 
  "MaxValue" FLOAT NULL, 
  "Units" NVARCHAR(10) NULL COLLATE nocase, 
  "RangeChecking" BIT NOT NULL DEFAULT (0), 
  "DetectionLimit" FLOAT NULL, 
  "Page" INT NULL, 
  "BMPageOrder" FLOAT NULL, 
  "Visible" BIT NOT NULL DEFAULT (1), 
  "Description" NVARCHAR(255) NULL COLLATE nocase);

CREATE UNIQUE INDEX "PointType_Name" ON "PointType" ("Name"  ASC);

CREATE TABLE "ProjectDesc" ( 
  "ProjectDescId" INTEGER PRIMARY KEY , 
  "ProjName" NVARCHAR(50) NULL COLLATE nocase, 
  "ProjImageName" NVARCHAR(255) NULL COLLATE nocase, 
  "ProjDesc" NVARCHAR(255) NULL COLLATE nocase, 
  "XMin" FLOAT NULL DEFAULT (0), 
  "XMax" FLOAT NULL DEFAULT (100), 
  "XSpacing" FLOAT NULL DEFAULT (10), 
  "XNodes" INT NULL DEFAULT (11), 
  "YMin" FLOAT NULL DEFAULT (0), 
  "YMax" FLOAT NULL DEFAULT (100), 
  "YSpacing" FLOAT NULL DEFAULT (10), 
  "YNodes" INT NULL DEFAULT (11), 
  "ZMin" FLOAT NULL DEFAULT (0), 
  "ZMax" FLOAT NULL DEFAULT (100), 
  "ZSpacing" FLOAT NULL DEFAULT (10), 
  "ZNodes" INT NULL DEFAULT (11));

CREATE INDEX "ProjectDesc_Name" ON "ProjectDesc" ("ProjName"  ASC);

CREATE TABLE "ProjectInfo" ( 
  "ProjectInfoId" INTEGER PRIMARY KEY , 
  "Item" NVARCHAR(50) NOT NULL COLLATE nocase, 
  "Category" NVARCHAR(50) NOT NULL COLLATE nocase, 
  "Value" NVARCHAR(255) NOT NULL COLLATE nocase);

CREATE UNIQUE INDEX "ProjectInfo_Item" ON "ProjectInfo" ("Category"  ASC, "Item"  ASC);

CREATE TABLE "ProjectSub" ( 
  "ProjectSubId" INTEGER PRIMARY KEY , 
  "ProjectDescId" INT NOT NULL REFERENCES "ProjectDesc" ( "ProjectDescId" ) , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) );

CREATE INDEX "ProjectSub_Subsite" ON "ProjectSub" ("ProjectDescId"  ASC, "BhId"  ASC);

CREATE TABLE "ProjectTables" ( 
  "ProjectTablesId" INTEGER PRIMARY KEY , 
  "TableName" NVARCHAR(50) NOT NULL COLLATE nocase, 
  "TableType" NVARCHAR(50) NOT NULL COLLATE nocase);

CREATE UNIQUE INDEX "ProjectTables_Name" ON "ProjectTables" ("TableType"  ASC, "TableName"  ASC);

CREATE TABLE "PTextType" ( 
  "PTextTypeId" INTEGER PRIMARY KEY , 
  "Name" NVARCHAR(80) NOT NULL COLLATE nocase, 
  "SortOrder" FLOAT NULL, 
  "Page" INT NULL, 
  "BMPageOrder" FLOAT NULL, 
  "Visible" BIT NOT NULL DEFAULT (1), 
  "Description" NVARCHAR(255) NULL COLLATE nocase);

CREATE UNIQUE INDEX "PTextType_Name" ON "PTextType" ("Name"  ASC);

CREATE TABLE "RockColor" ( 
  "RockColorId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "Depth1" FLOAT NOT NULL, 
  "Depth2" FLOAT NULL, 
  "Color" INT NULL DEFAULT (0), 
  "ColorText" NVARCHAR(50) NULL COLLATE nocase, 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "Z1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL, 
  "Z2" FLOAT NULL);

CREATE INDEX "RockColor_BhId" ON "RockColor" ("BhId"  ASC, "Depth1"  ASC, "Depth2"  ASC);

CREATE TABLE "Section" ( 
  "SectionId" INTEGER PRIMARY KEY , 
  "X" FLOAT NULL, 
  "Y" FLOAT NULL);

CREATE TABLE "StratType" ( 
  "StratTypeId" INTEGER PRIMARY KEY , 
  "Name" NVARCHAR(50) NOT NULL COLLATE nocase, 
  "PatternTypeId" INT NULL DEFAULT (0), 
  "PatternSize" FLOAT NULL DEFAULT (1), 
  "PatternThick" INT NULL DEFAULT (1), 
  "Background" INT NULL DEFAULT (16777215), 
  "Foreground" INT NULL DEFAULT (0), 
  "FillPercent" INT NULL DEFAULT (100), 
  "Density" FLOAT NULL, 
  "ShowInLegend" BIT NOT NULL DEFAULT (1), 
  "GValue" FLOAT NULL, 
  "HK" FLOAT NULL, 
  "VK" FLOAT NULL);

CREATE UNIQUE INDEX "StratType_Name" ON "StratType" ("Name"  ASC);

CREATE INDEX "StratType_GValue" ON "StratType" ("GValue"  ASC);

CREATE TABLE "Symbol" ( 
  "SymbolId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "Depth" FLOAT NOT NULL, 
  "Comment" NVARCHAR(255) NULL COLLATE nocase, 
  "SymbolTypeId" INT NULL DEFAULT (1), 
  "Color" INT NULL DEFAULT (0), 
  "X" FLOAT NULL, 
  "Y" FLOAT NULL, 
  "Z" FLOAT NULL);

CREATE INDEX "Symbol_BhId" ON "Symbol" ("BhId"  ASC, "Depth"  ASC);

CREATE TABLE "t3DPointMapRange" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "Minimum" FLOAT NULL, 
  "Maximum" FLOAT NULL, 
  "DisplaySize" FLOAT NULL, 
  "Color" INT NULL);

CREATE INDEX "t3DPointMapRange_Table" ON "t3DPointMapRange" ("ProjectTablesId"  ASC, "SortOrder"  ASC, "Minimum"  ASC, "Maximum"  ASC);

CREATE TABLE "tBargraphScale" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "MinValue" FLOAT NULL, 
  "MaxValue" FLOAT NULL, 
  "DisplaySize" FLOAT NULL);

CREATE INDEX "tBargraphScale_Table" ON "tBargraphScale" ("ProjectTablesId"  ASC, "SortOrder"  ASC, "MinValue"  ASC);

CREATE TABLE "tColorIndex" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "Color" INT NULL, 
  "Caption" NVARCHAR(60) NULL COLLATE nocase);

CREATE INDEX "tColorIndex_Table" ON "tColorIndex" ("ProjectTablesId"  ASC, "SortOrder"  ASC);

CREATE TABLE "tColorNames" ( 
  "Id" INTEGER PRIMARY KEY , 
  "Caption" NVARCHAR(60) NULL COLLATE nocase, 
  "Color" INT NULL, 
  "ColorSystem" INT NULL);

CREATE INDEX "tColorNames_Caption" ON "tColorNames" ("Caption"  ASC);

CREATE TABLE "tContour" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "Level" FLOAT NULL, 
  "LineStyle" INT NULL, 
  "LineWidth" INT NULL, 
  "LineColor" INT NULL, 
  "Label" NVARCHAR(60) NULL COLLATE nocase);

CREATE INDEX "tContour_Table" ON "tContour" ("ProjectTablesId"  ASC, "SortOrder"  ASC, "Level"  ASC);

CREATE TABLE "tDlgAttributes" ( 
  "Id" INTEGER PRIMARY KEY , 
  "Major" INT NULL, 
  "MinorMin" INT NULL, 
  "MinorMax" INT NULL, 
  "LineStyle" INT NULL, 
  "LineWidth" INT NULL, 
  "LineColor" INT NULL, 
  "Description" NVARCHAR(255) NULL COLLATE nocase);

CREATE INDEX "tDlgAttributes_Code" ON "tDlgAttributes" ("Major"  ASC, "MinorMin"  ASC);

CREATE TABLE "tDWGriddingSector" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "MinAngle" INT NULL, 
  "MaxAngle" INT NULL, 
  "Exponent" FLOAT NULL);

CREATE INDEX "tDWGriddingSector_Table" ON "tDWGriddingSector" ("ProjectTablesId"  ASC, "SortOrder"  ASC, "MinAngle"  ASC, "MaxAngle"  ASC);

CREATE TABLE "tFaults" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL);

CREATE INDEX "tFaults_Table" ON "tFaults" ("ProjectTablesId"  ASC, "SortOrder"  ASC);

CREATE TABLE "tIDWSolidModelingSec" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "MinInclination" FLOAT NULL, 
  "MaxInclination" FLOAT NULL, 
  "MinAzimuth" FLOAT NULL, 
  "MaxAzimuth" FLOAT NULL, 
  "MaxDistance" FLOAT NULL);

CREATE INDEX "tIDWSolidModelingSec_Table" ON "tIDWSolidModelingSec" ("ProjectTablesId"  ASC, "SortOrder"  ASC, "MinInclination"  ASC, "MaxInclination"  ASC, "MinAzimuth"  ASC);

CREATE TABLE "tLandGrid" ( 
  "Id" INTEGER PRIMARY KEY , 
  "Meridian" INT NULL, 
  "Range" NVARCHAR(10) NULL COLLATE nocase, 
  "Township" NVARCHAR(10) NULL COLLATE nocase, 
  "Section" INT NULL, 
  "SWLongitude" FLOAT NULL, 
  "SWLatitude" FLOAT NULL, 
  "NWLongitude" FLOAT NULL, 
  "NWLatitude" FLOAT NULL, 
  "NELongitude" FLOAT NULL, 
  "NELatitude" FLOAT NULL, 
  "SELongitude" FLOAT NULL, 
  "SELatitude" FLOAT NULL, 
  "Range_num" INT NULL, 
  "Township_num" INT NULL, 
  "Acreage" FLOAT NULL, 
  "Points" INT NULL, 
  "PointStream" NTEXT NULL);

CREATE INDEX "tLandGrid_Section" ON "tLandGrid" ("Meridian"  ASC, "Range"  ASC, "Township"  ASC, "Section"  ASC);

CREATE TABLE "tLineStyleIndex" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "LineStyle" INT NULL, 
  "LineWidth" INT NULL, 
  "LineColor" INT NULL, 
  "Caption" NVARCHAR(60) NULL COLLATE nocase);

CREATE INDEX "tLineStyleIndex_Table" ON "tLineStyleIndex" ("ProjectTablesId"  ASC, "SortOrder"  ASC);

CREATE TABLE "tMinMaxColor" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "MinValue" FLOAT NULL, 
  "MaxValue" FLOAT NULL, 
  "Color" INT NULL, 
  "ShowLabel" BIT NOT NULL DEFAULT (1));

CREATE INDEX "tMinMaxColor_Table" ON "tMinMaxColor" ("ProjectTablesId"  ASC, "SortOrder"  ASC, "MinValue"  ASC);

CREATE TABLE "TmIntervalType" ( 
  "TmIntervalTypeId" INTEGER PRIMARY KEY , 
  "Name" NVARCHAR(80) NOT NULL COLLATE nocase, 
  "SortOrder" FLOAT NULL, 
  "MinValue" FLOAT NULL, 
  "MaxValue" FLOAT NULL, 
  "Units" NVARCHAR(10) NULL COLLATE nocase, 
  "DetectionLimit" FLOAT NULL, 
  "RangeChecking" BIT NOT NULL DEFAULT (0), 
  "Page" INT NULL, 
  "BMPageOrder" FLOAT NULL, 
  "Visible" BIT NOT NULL DEFAULT (1), 
  "Description" NVARCHAR(255) NULL COLLATE nocase);

CREATE UNIQUE INDEX "TmIntervalType_Name" ON "TmIntervalType" ("Name"  ASC);

CREATE TABLE "tPatternIndex" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "PatternTypeId" INT NULL, 
  "PatternSize" FLOAT NULL, 
  "PatternThick" INT NULL, 
  "Background" INT NULL, 
  "Foreground" INT NULL, 
  "Caption" NVARCHAR(150) NULL COLLATE nocase);

CREATE INDEX "tPatternIndex_Table" ON "tPatternIndex" ("ProjectTablesId"  ASC, "SortOrder"  ASC);

CREATE TABLE "tPointMapRange" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "Minimum" FLOAT NULL, 
  "Maximum" FLOAT NULL, 
  "SymbolTypeId" INT NULL, 
  "Color" INT NULL, 
  "DisplaySize" FLOAT NULL);

CREATE INDEX "tPointMapRange_Table" ON "tPointMapRange" ("ProjectTablesId"  ASC, "SortOrder"  ASC, "Minimum"  ASC, "Maximum"  ASC);

CREATE TABLE "tPolygon" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "X" FLOAT NULL, 
  "Y" FLOAT NULL);

CREATE INDEX "tPolygon_Table" ON "tPolygon" ("ProjectTablesId"  ASC, "SortOrder"  ASC);

CREATE TABLE "tPolygons" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "Caption" NVARCHAR(60) NULL COLLATE nocase, 
  "LineStyle" INT NULL, 
  "LineWidth" INT NULL, 
  "LineColor" INT NULL, 
  "PatternTypeId" INT NULL, 
  "PatternSize" FLOAT NULL, 
  "PatternThick" INT NULL, 
  "Background" INT NULL, 
  "Foreground" INT NULL);

CREATE INDEX "tPolygons_Table" ON "tPolygons" ("ProjectTablesId"  ASC, "SortOrder"  ASC);

CREATE TABLE "tProfile" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL, 
  "Swath" FLOAT NULL);

CREATE INDEX "tProfile_Table" ON "tProfile" ("ProjectTablesId"  ASC, "SortOrder"  ASC);

CREATE TABLE "tRasterSymbolRange" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "Minimum" FLOAT NULL, 
  "Maximum" FLOAT NULL, 
  "RasterId" INT NULL, 
  "DisplaySize" FLOAT NULL);

CREATE INDEX "tRasterSymbolRange_Table" ON "tRasterSymbolRange" ("ProjectTablesId"  ASC, "SortOrder"  ASC, "Minimum"  ASC, "Maximum"  ASC);

CREATE TABLE "tRockDensity" ( 
  "Id" INTEGER PRIMARY KEY , 
  "RockType" NVARCHAR(255) NULL COLLATE nocase, 
  "GPerCuCm" FLOAT NULL);

CREATE INDEX "tRockDensity_Type" ON "tRockDensity" ("RockType"  ASC);

CREATE TABLE "tSectionRoute" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "BhId" INT NULL, 
  "BoreholeID" NVARCHAR(100) NULL COLLATE nocase, 
  "X" FLOAT NULL, 
  "Y" FLOAT NULL);

CREATE INDEX "tSectionRoute_Table" ON "tSectionRoute" ("ProjectTablesId"  ASC, "SortOrder"  ASC);

CREATE TABLE "tSymbolIndex" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "SymbolTypeId" INT NULL, 
  "Color" INT NULL, 
  "Caption" NVARCHAR(150) NULL COLLATE nocase);

CREATE INDEX "tSymbolIndex_Table" ON "tSymbolIndex" ("ProjectTablesId"  ASC, "SortOrder"  ASC);

CREATE TABLE "tSynonym" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "Target" NVARCHAR(255) NULL COLLATE nocase, 
  "Replacement" NVARCHAR(255) NULL COLLATE nocase);

CREATE INDEX "tSynonym_Table" ON "tSynonym" ("ProjectTablesId"  ASC, "SortOrder"  ASC, "Target"  ASC);

CREATE TABLE "TTextType" ( 
  "TTextTypeId" INTEGER PRIMARY KEY , 
  "Name" NVARCHAR(80) NOT NULL COLLATE nocase, 
  "Description" NVARCHAR(255) NULL COLLATE nocase, 
  "SortOrder" FLOAT NULL, 
  "Page" INT NULL, 
  "BMPageOrder" FLOAT NULL, 
  "Visible" BIT NOT NULL DEFAULT (1));

CREATE UNIQUE INDEX "TTextType_Name" ON "TTextType" ("Name"  ASC);

CREATE TABLE "tWellStatus" ( 
  "Id" INTEGER PRIMARY KEY , 
  "Term" NVARCHAR(60) NULL COLLATE nocase, 
  "SymbolTypeId" INT NULL, 
  "Color" INT NULL, 
  "Comments" NVARCHAR(255) NULL COLLATE nocase, 
  "GEIcon" INT NULL);

CREATE INDEX "tWellStatus_Term" ON "tWellStatus" ("Term"  ASC);

CREATE TABLE "tXYCoordinate" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "X" FLOAT NULL, 
  "Y" FLOAT NULL);

CREATE INDEX "tXYCoordinate_Table" ON "tXYCoordinate" ("ProjectTablesId"  ASC, "SortOrder"  ASC);

CREATE TABLE "tXYPair" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL);

CREATE INDEX "tXYPair_Table" ON "tXYPair" ("ProjectTablesId"  ASC, "SortOrder"  ASC);

CREATE TABLE "tXYZ" ( 
  "Id" INTEGER PRIMARY KEY , 
  "ProjectTablesId" INT NOT NULL REFERENCES "ProjectTables" ( "ProjectTablesId" ) , 
  "SortOrder" FLOAT NULL, 
  "X" FLOAT NULL, 
  "Y" FLOAT NULL, 
  "Z" FLOAT NULL, 
  "Comment" NVARCHAR(150) NULL COLLATE nocase);

CREATE INDEX "tXYZ_Table" ON "tXYZ" ("ProjectTablesId"  ASC, "SortOrder"  ASC);

CREATE TABLE "Vector" ( 
  "VectorId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "Depth" FLOAT NOT NULL, 
  "Azimuth" FLOAT NULL DEFAULT (0), 
  "Inclination" FLOAT NULL DEFAULT (0), 
  "Color" INT NULL DEFAULT (0), 
  "Value" FLOAT NULL, 
  "X" FLOAT NULL, 
  "Y" FLOAT NULL, 
  "Z" FLOAT NULL);

CREATE INDEX "Vector_BhId" ON "Vector" ("BhId"  ASC, "Depth"  ASC);

CREATE TABLE "WellConstructionType" ( 
  "WellConstTypeId" INTEGER PRIMARY KEY , 
  "Name" NVARCHAR(50) NOT NULL COLLATE nocase, 
  "PatternTypeId" INT NULL DEFAULT (0), 
  "PatternSize" FLOAT NULL DEFAULT (1), 
  "PatternThick" INT NULL DEFAULT (1), 
  "Background" INT NULL DEFAULT (16777215), 
  "Foreground" INT NULL DEFAULT (0), 
  "FillPercent" INT NULL DEFAULT (100), 
  "Density" FLOAT NULL, 
  "ShowInLegend" BIT NOT NULL DEFAULT (1), 
  "GValue" FLOAT NULL);

CREATE UNIQUE INDEX "WellConstructionType_Name" ON "WellConstructionType" ("Name"  ASC);

CREATE INDEX "WellConstructionType_GValue" ON "WellConstructionType" ("GValue"  ASC);

CREATE TABLE "WellPick" ( 
  "WellPickId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) );

CREATE TABLE "ZerezIviriType" ( 
  "ZerezIviriTypeId" INTEGER PRIMARY KEY , 
  "Name" NVARCHAR(50) NOT NULL COLLATE nocase, 
  "PatternTypeId" INT NULL DEFAULT (0), 
  "PatternSize" FLOAT NULL DEFAULT (1), 
  "PatternThick" INT NULL DEFAULT (1), 
  "Background" INT NULL DEFAULT (16777215), 
  "Foreground" INT NULL DEFAULT (0), 
  "FillPercent" INT NULL DEFAULT (100), 
  "Density" FLOAT NULL, 
  "ShowInLegend" BIT NOT NULL DEFAULT (1), 
  "GValue" FLOAT NULL, 
  "HK" FLOAT NULL, 
  "VK" FLOAT NULL);

CREATE UNIQUE INDEX "ZerezIviriType_Name" ON "ZerezIviriType" ("Name"  ASC);

CREATE INDEX "ZerezIviriType_GValue" ON "ZerezIviriType" ("GValue"  ASC);

CREATE TABLE "Aquifer" ( 
  "AquiferId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "AquiferTypeId" INT NOT NULL REFERENCES "AquiferType" ( "AquiferTypeId" ) , 
  "Depth1" FLOAT NOT NULL, 
  "Depth2" FLOAT NULL, 
  "SampleDate" DATETIME NULL, 
  "Comment" NTEXT NULL, 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "Z1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL, 
  "Z2" FLOAT NULL);

CREATE INDEX "Aquifer_BhId" ON "Aquifer" ("BhId"  ASC, "Depth1"  ASC, "Depth2"  ASC);

CREATE INDEX "Aquifer_Type" ON "Aquifer" ("AquiferTypeId"  ASC);

CREATE TABLE "Bitmap" ( 
  "BitmapId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "BitmapTypeId" INT NOT NULL REFERENCES "BitmapType" ( "BitmapTypeId" ) , 
  "Depth1" FLOAT NOT NULL, 
  "Depth2" FLOAT NULL, 
  "Header" INT NULL DEFAULT (0), 
  "Footer" INT NULL DEFAULT (0), 
  "Filename" NVARCHAR(255) NULL, 
  "Depth1Adj" FLOAT NULL, 
  "Depth2Adj" FLOAT NULL, 
  "BitmapWidth" INT NULL, 
  "BitmapHeight" INT NULL, 
  "DataOk" BIT NOT NULL DEFAULT (0), 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "Z1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL, 
  "Z2" FLOAT NULL);

CREATE INDEX "Bitmap_BhId" ON "Bitmap" ("BhId"  ASC, "Depth1"  ASC, "Depth2"  ASC);

CREATE INDEX "Bitmap_Type" ON "Bitmap" ("BitmapTypeId"  ASC);

CREATE TABLE "Fracture" ( 
  "FractureId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "Depth" FLOAT NOT NULL, 
  "Azimuth" FLOAT NULL DEFAULT (0), 
  "Inclination" FLOAT NULL DEFAULT (0), 
  "Radius" FLOAT NULL DEFAULT (1), 
  "Aperture" FLOAT NULL DEFAULT (0), 
  "Color" INT NULL DEFAULT (0), 
  "X" FLOAT NULL, 
  "Y" FLOAT NULL, 
  "Z" FLOAT NULL);

CREATE INDEX "Fracture_BhId" ON "Fracture" ("BhId"  ASC, "Depth"  ASC);

CREATE TABLE "Interval" ( 
  "IntervalId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "IntervalTypeId" INT NOT NULL REFERENCES "IntervalType" ( "IntervalTypeId" ) , 
  "Depth1" FLOAT NOT NULL, 
  "Depth2" FLOAT NOT NULL, 
  "Value" FLOAT NULL, 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "Z1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL, 
  "Z2" FLOAT NULL);

CREATE INDEX "Interval_BhId" ON "Interval" ("BhId"  ASC, "Depth1"  ASC, "Depth2"  ASC);

CREATE INDEX "Interval_Type" ON "Interval" ("IntervalTypeId"  ASC);

CREATE TABLE "IText" ( 
  "ITextId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "ITextTypeId" INT NOT NULL REFERENCES "ITextType" ( "ITextTypeId" ) , 
  "Depth1" FLOAT NOT NULL, 
  "Depth2" FLOAT NOT NULL, 
  "Value" NVARCHAR(255) NULL COLLATE nocase, 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "Z1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL, 
  "Z2" FLOAT NULL);

CREATE INDEX "IText_BhId" ON "IText" ("BhId"  ASC, "Depth1"  ASC, "Depth2"  ASC);

CREATE INDEX "IText_Type" ON "IText" ("ITextTypeId"  ASC);

CREATE TABLE "Lithology" ( 
  "LithId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "Depth1" FLOAT NOT NULL, 
  "Depth2" FLOAT NULL, 
  "LithTypeId" INT NOT NULL REFERENCES "LithType" ( "LithTypeId" ) , 
  "Comment" NTEXT NULL, 
  "LineStyle" INT NULL DEFAULT (1), 
  "LineWidth" INT NULL DEFAULT (1), 
  "LineColor" INT NULL DEFAULT (0), 
  "LineAmp" FLOAT NULL DEFAULT (0), 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "Z1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL, 
  "Z2" FLOAT NULL);

CREATE INDEX "Lithology_BhId" ON "Lithology" ("BhId"  ASC, "Depth1"  ASC, "Depth2"  ASC);

CREATE INDEX "Lithology_Type" ON "Lithology" ("LithTypeId"  ASC);

CREATE TABLE "Point" ( 
  "PointId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "PointTypeId" INT NOT NULL REFERENCES "PointType" ( "PointTypeId" ) , 
  "Depth" FLOAT NOT NULL, 
  "Value" FLOAT NULL, 
  "X" FLOAT NULL, 
  "Y" FLOAT NULL, 
  "Z" FLOAT NULL);

CREATE INDEX "Point_BhId" ON "Point" ("BhId"  ASC, "Depth"  ASC);

CREATE INDEX "Point_Type" ON "Point" ("PointTypeId"  ASC);

CREATE TABLE "Production" ( 
  "ProductionId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "StratTypeId" INT NOT NULL REFERENCES "StratType" ( "StratTypeId" ) , 
  "pYear" INT NULL, 
  "pMonth" INT NULL, 
  "pDays" INT NULL, 
  "pOil" FLOAT NULL, 
  "pSpecGrav" FLOAT NULL, 
  "pGas" FLOAT NULL, 
  "pGasBTU" FLOAT NULL, 
  "pFlared" FLOAT NULL, 
  "pWater" FLOAT NULL);

CREATE INDEX "Production_BhId" ON "Production" ("BhId"  ASC, "pYear"  ASC, "pMonth"  ASC);

CREATE TABLE "PText" ( 
  "PTextId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "PTextTypeId" INT NOT NULL REFERENCES "PTextType" ( "PTextTypeId" ) , 
  "Depth" FLOAT NOT NULL, 
  "Value" NVARCHAR(255) NULL COLLATE nocase, 
  "X" FLOAT NULL, 
  "Y" FLOAT NULL, 
  "Z" FLOAT NULL);

CREATE INDEX "PText_BhId" ON "PText" ("BhId"  ASC, "Depth"  ASC);

CREATE INDEX "PText_Type" ON "PText" ("PTextTypeId"  ASC);

CREATE TABLE "Stratigraphy" ( 
  "StratId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "Depth1" FLOAT NOT NULL, 
  "Depth2" FLOAT NULL, 
  "StratTypeId" INT NOT NULL REFERENCES "StratType" ( "StratTypeId" ) , 
  "D1DipDirection" FLOAT NULL, 
  "D1DipAngle" FLOAT NULL, 
  "D2DipDirection" FLOAT NULL, 
  "D2DipAngle" FLOAT NULL, 
  "Comment" NTEXT NULL, 
  "LineStyle" INT NULL DEFAULT (1), 
  "LineWidth" INT NULL DEFAULT (1), 
  "LineColor" INT NULL DEFAULT (0), 
  "LineAmp" FLOAT NULL DEFAULT (0), 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "Z1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL, 
  "Z2" FLOAT NULL);

CREATE INDEX "Stratigraphy_BhId" ON "Stratigraphy" ("BhId"  ASC, "Depth1"  ASC, "Depth2"  ASC);

CREATE INDEX "Stratigraphy_Type" ON "Stratigraphy" ("StratTypeId"  ASC);

CREATE TABLE "TmInterval" ( 
  "TmIntervalId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "TmIntervalTypeId" INT NOT NULL REFERENCES "TmIntervalType" ( "TmIntervalTypeId" ) , 
  "Depth1" FLOAT NOT NULL, 
  "Depth2" FLOAT NOT NULL, 
  "SampleDate" DATETIME NOT NULL, 
  "Value" FLOAT NULL, 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "Z1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL, 
  "Z2" FLOAT NULL);

CREATE INDEX "TmInterval_BhId" ON "TmInterval" ("BhId"  ASC, "Depth1"  ASC, "Depth2"  ASC, "SampleDate"  ASC);

CREATE INDEX "TmInterval_Type" ON "TmInterval" ("TmIntervalTypeId"  ASC);

CREATE TABLE "TText" ( 
  "TTextId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "TTextTypeId" INT NOT NULL REFERENCES "TTextType" ( "TTextTypeId" ) , 
  "Depth1" FLOAT NOT NULL, 
  "Depth2" FLOAT NOT NULL, 
  "SampleDate" DATETIME NOT NULL, 
  "Value" NVARCHAR(255) NULL COLLATE nocase, 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "Z1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL, 
  "Z2" FLOAT NULL);

CREATE INDEX "TText_BhId" ON "TText" ("BhId"  ASC, "Depth1"  ASC, "Depth2"  ASC, "SampleDate"  ASC);

CREATE INDEX "TText_Type" ON "TText" ("TTextTypeId"  ASC);

CREATE TABLE "WellConstruction" ( 
  "WellConstructionId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "WellConstTypeId" INT NOT NULL REFERENCES "WellConstructionType" ( "WellConstTypeId" ) , 
  "Depth1" FLOAT NOT NULL, 
  "Depth2" FLOAT NULL, 
  "Offset" FLOAT NULL DEFAULT (0), 
  "Diameter1" FLOAT NULL, 
  "Diameter2" FLOAT NULL, 
  "Comment" NTEXT NULL, 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "Z1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL, 
  "Z2" FLOAT NULL);

CREATE INDEX "WellConstruction_BhId" ON "WellConstruction" ("BhId"  ASC, "Depth1"  ASC, "Depth2"  ASC);

CREATE INDEX "WellConstruction_Type" ON "WellConstruction" ("WellConstTypeId"  ASC);

CREATE TABLE "ZerezIviriigraphy" ( 
  "ZerezIviriId" INTEGER PRIMARY KEY , 
  "BhId" INT NOT NULL REFERENCES "Location" ( "BhId" ) , 
  "Depth1" FLOAT NOT NULL, 
  "Depth2" FLOAT NULL, 
  "ZerezIviriTypeId" INT NOT NULL REFERENCES "ZerezIviriType" ( "ZerezIviriTypeId" ) , 
  "D1DipDirection" FLOAT NULL, 
  "D1DipAngle" FLOAT NULL, 
  "D2DipDirection" FLOAT NULL, 
  "D2DipAngle" FLOAT NULL, 
  "Comment" NTEXT NULL, 
  "X1" FLOAT NULL, 
  "Y1" FLOAT NULL, 
  "Z1" FLOAT NULL, 
  "X2" FLOAT NULL, 
  "Y2" FLOAT NULL, 
  "Z2" FLOAT NULL);

CREATE INDEX "ZerezIviriigraphy_BhId" ON "ZerezIviriigraphy" ("BhId"  ASC, "Depth1"  ASC, "Depth2"  ASC);

CREATE INDEX "ZerezIviriigraphy_Type" ON "ZerezIviriigraphy" ("ZerezIviriTypeId"  ASC);

;

