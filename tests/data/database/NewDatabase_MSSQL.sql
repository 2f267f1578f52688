CREATE TABLE {id AquiferType} ( 
  {id AquiferTypeId} INT IDENTITY NOT NULL, 
  {id Name} NVARCHAR(50) NOT NULL, 
  {id PatternTypeId} INT NULL DEFAULT (0), 
  {id PatternSize} FLOAT NULL DEFAULT (1), 
  {id PatternThick} INT NULL DEFAULT (1), 
  {id Background} INT NULL DEFAULT (16777215), 
  {id Foreground} INT NULL DEFAULT (0), 
  {id FillPercent} INT NULL DEFAULT (100), 
  {id Density} FLOAT NULL, 
  {id ShowInLegend} BIT NOT NULL DEFAULT ({l True}), 
  {id GValue} FLOAT NULL,
  CONSTRAINT {id AquiferType_PK} PRIMARY KEY ( {id AquiferTypeId} ))| 
CREATE UNIQUE INDEX {id AquiferType_Name} ON {id AquiferType} ({id Name}  ASC)| 
CREATE INDEX {id AquiferType_GValue} ON {id AquiferType} ({id GValue}  ASC)| 
CREATE TABLE {id BitmapType} ( 
  {id BitmapTypeId} INT IDENTITY NOT NULL, 
  {id Name} NVARCHAR(50) NOT NULL, 
  {id PatternTypeId} INT NULL DEFAULT (0), 
  {id PatternSize} FLOAT NULL DEFAULT (1), 
  {id PatternThick} INT NULL DEFAULT (1), 
  {id Background} INT NULL DEFAULT (16777215), 
  {id Foreground} INT NULL DEFAULT (0), 
  {id FillPercent} INT NULL DEFAULT (100), 
  {id Density} FLOAT NULL, 
  {id ShowInLegend} BIT NOT NULL DEFAULT ({l True}), 
  {id GValue} FLOAT NULL,
  CONSTRAINT {id BitmapType_PK} PRIMARY KEY ( {id BitmapTypeId} ))| 
CREATE UNIQUE INDEX {id BitmapType_Name} ON {id BitmapType} ({id Name}  ASC)| 
CREATE INDEX {id BitmapType_GValue} ON {id BitmapType} ({id GValue}  ASC)| 
CREATE TABLE {id BoreholeManagerPage} ( 
  {id BoreholeManagerPageId} INT IDENTITY NOT NULL, 
  {id PageKind} INT NOT NULL DEFAULT (0), 
  {id Caption} NVARCHAR(50) NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Visible} BIT NOT NULL DEFAULT ({l True}),
  CONSTRAINT {id BoreholeManagerPage_PK} PRIMARY KEY ( {id BoreholeManagerPageId} ))| 
CREATE INDEX {id BoreholeManagerPage_Order} ON {id BoreholeManagerPage} ({id SortOrder}  ASC)| 
CREATE TABLE {id Fault} ( 
  {id FaultId} INT IDENTITY NOT NULL, 
  {id Name} NVARCHAR(50) NOT NULL, 
  {id Enabled} BIT NOT NULL DEFAULT ({l True}), 
  {id Is2D} BIT NOT NULL DEFAULT ({l True}), 
  {id FaultGroup} NVARCHAR(50) NULL, 
  {id GValue} FLOAT NULL, 
  {id LineStyle} INT NULL DEFAULT (1), 
  {id LineWidth} INT NULL DEFAULT (1), 
  {id LineColor} INT NULL DEFAULT (0), 
  {id LineWavAmp} FLOAT NULL DEFAULT (0), 
  {id FillColor} INT NULL DEFAULT (0), 
  {id Comment} NVARCHAR(255) NULL, 
  {id SymbolType} INT NULL DEFAULT (0), 
  {id SymbolTypeId} INT NULL DEFAULT (1), 
  {id SymbolColor} INT NULL DEFAULT (0), 
  {id SymbolThickness} INT NULL DEFAULT (1),
  CONSTRAINT {id Fault_PK} PRIMARY KEY ( {id FaultId} ))| 
CREATE UNIQUE INDEX {id Fault_Name} ON {id Fault} ({id Name}  ASC)| 
CREATE TABLE {id FaultPolyline} ( 
  {id FaultPolylineId} INT IDENTITY NOT NULL, 
  {id FaultId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL,
  CONSTRAINT {id FaultPolyline_PK} PRIMARY KEY ( {id FaultPolylineId} ))| 
CREATE INDEX {id FaultPolyline_Fault} ON {id FaultPolyline} ({id FaultId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id FaultTriangle} ( 
  {id FaultTriangleId} INT IDENTITY NOT NULL, 
  {id FaultId} INT NOT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL, 
  {id X3} FLOAT NULL, 
  {id Y3} FLOAT NULL, 
  {id Z3} FLOAT NULL,
  CONSTRAINT {id FaultTriangle_PK} PRIMARY KEY ( {id FaultTriangleId} ))| 
CREATE INDEX {id FaultTriangle_Fault} ON {id FaultTriangle} ({id FaultId}  ASC)| 
CREATE TABLE {id Fence} ( 
  {id FenceId} INT IDENTITY NOT NULL, 
  {id X1} FLOAT NOT NULL, 
  {id Y1} FLOAT NOT NULL, 
  {id X2} FLOAT NOT NULL, 
  {id Y2} FLOAT NOT NULL,
  CONSTRAINT {id Fence_PK} PRIMARY KEY ( {id FenceId} ))| 
CREATE TABLE {id IntervalType} ( 
  {id IntervalTypeId} INT IDENTITY NOT NULL, 
  {id Name} NVARCHAR(80) NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id MinValue} FLOAT NULL, 
  {id MaxValue} FLOAT NULL, 
  {id Units} NVARCHAR(10) NULL, 
  {id RangeChecking} BIT NOT NULL DEFAULT ({l False}), 
  {id DetectionLimit} FLOAT NULL, 
  {id Page} INT NULL, 
  {id BMPageOrder} FLOAT NULL, 
  {id Visible} BIT NOT NULL DEFAULT ({l True}), 
  {id Description} NVARCHAR(255) NULL,
  CONSTRAINT {id IntervalType_PK} PRIMARY KEY ( {id IntervalTypeId} ))| 
CREATE UNIQUE INDEX {id IntervalType_Name} ON {id IntervalType} ({id Name}  ASC)| 
CREATE TABLE {id ITextType} ( 
  {id ITextTypeId} INT IDENTITY NOT NULL, 
  {id Name} NVARCHAR(80) NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Page} INT NULL, 
  {id BMPageOrder} FLOAT NULL, 
  {id Visible} BIT NOT NULL DEFAULT ({l True}), 
  {id Description} NVARCHAR(255) NULL,
  CONSTRAINT {id ITextType_PK} PRIMARY KEY ( {id ITextTypeId} ))| 
CREATE UNIQUE INDEX {id ITextType_Name} ON {id ITextType} ({id Name}  ASC)| 
CREATE TABLE {id LithType} ( 
  {id LithTypeId} INT IDENTITY NOT NULL, 
  {id Name} NVARCHAR(50) NOT NULL, 
  {id PatternTypeId} INT NULL DEFAULT (0), 
  {id PatternSize} FLOAT NULL DEFAULT (1), 
  {id PatternThick} INT NULL DEFAULT (1), 
  {id Background} INT NULL DEFAULT (16777215), 
  {id Foreground} INT NULL DEFAULT (0), 
  {id FillPercent} INT NULL DEFAULT (100), 
  {id Density} FLOAT NULL, 
  {id ShowInLegend} BIT NOT NULL DEFAULT ({l True}), 
  {id GValue} FLOAT NULL, 
  {id HK} FLOAT NULL, 
  {id VK} FLOAT NULL,
  CONSTRAINT {id LithType_PK} PRIMARY KEY ( {id LithTypeId} ))| 
CREATE UNIQUE INDEX {id LithType_Name} ON {id LithType} ({id Name}  ASC)| 
CREATE INDEX {id LithType_GValue} ON {id LithType} ({id GValue}  ASC)| 
CREATE TABLE {id Location} ( 
  {id BhId} INT IDENTITY NOT NULL, 
  {id Name} NVARCHAR(50) NOT NULL, 
  {id Enabled} BIT NOT NULL DEFAULT ({l True}), 
  {id NeedXYZCalc} BIT NOT NULL DEFAULT ({l True}), 
  {id Easting} FLOAT NOT NULL DEFAULT (0), 
  {id Northing} FLOAT NOT NULL DEFAULT (0), 
  {id Elevation} FLOAT NOT NULL DEFAULT (0), 
  {id CollarElevation} FLOAT NULL, 
  {id TotalDepth} FLOAT NOT NULL DEFAULT (0), 
  {id Orientation} INT NULL DEFAULT (1), 
  {id SymbolTypeId} INT NULL DEFAULT (14), 
  {id Color} INT NULL DEFAULT (0), 
  {id GEIcon} INT NULL DEFAULT (1), 
  {id Comments} NTEXT NULL, 
  {id dd_lat} FLOAT NULL, 
  {id dd_lon} FLOAT NULL, 
  {id spc_zone} INT NULL DEFAULT (502), 
  {id spc_unit} INT NULL DEFAULT (1), 
  {id utm_datum} INT NULL DEFAULT (22), 
  {id utm_zone} INT NULL DEFAULT (13), 
  {id utm_unit} INT NULL DEFAULT (1), 
  {id pj4_paramstr} NVARCHAR(255) NULL DEFAULT ('+proj=utm +zone=13 +ellps=WGS84'), 
  {id lcs_unit} INT NULL DEFAULT (1), 
  {id pls_meridian} INT NULL DEFAULT (6), 
  {id pls_range} INT NULL DEFAULT (0), 
  {id pls_township} INT NULL DEFAULT (0), 
  {id pls_section} INT NULL DEFAULT (0), 
  {id pls_offset_based} BIT NOT NULL DEFAULT ({l True}), 
  {id pls_fwl} BIT NOT NULL DEFAULT ({l True}), 
  {id pls_fsl} BIT NOT NULL DEFAULT ({l True}),
  CONSTRAINT {id Location_PK} PRIMARY KEY ( {id BhId} ))| 
CREATE INDEX {id Location_Name} ON {id Location} ({id Name}  ASC)| 
CREATE INDEX {id Location_Enabled} ON {id Location} ({id Enabled}  ASC)| 
CREATE TABLE {id LookupLists} ( 
  {id LookupListsId} INT IDENTITY NOT NULL, 
  {id TableName} NVARCHAR(50) NOT NULL, 
  {id FieldName} NVARCHAR(50) NOT NULL, 
  {id ListValue} NVARCHAR(255) NOT NULL,
  CONSTRAINT {id LookupLists_PK} PRIMARY KEY ( {id LookupListsId} ))| 
CREATE INDEX {id LookupLists_Field} ON {id LookupLists} ({id TableName}  ASC, {id FieldName}  ASC, {id ListValue}  ASC)| 
CREATE TABLE {id Orientation} ( 
  {id OrientationId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id Depth} FLOAT NOT NULL, 
  {id Azimuth} FLOAT NULL DEFAULT (0), 
  {id Inclination} FLOAT NULL DEFAULT (-90),
  CONSTRAINT {id Orientation_PK} PRIMARY KEY ( {id OrientationId} ))| 
CREATE INDEX {id Orientation_BhId} ON {id Orientation} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id Ouroboros} ( 
  {id OuroborosId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL, 
  {id Z} FLOAT NULL, 
  {id Depth} FLOAT NULL, 
  {id Azimuth} FLOAT NULL, 
  {id Inclination} FLOAT NULL,
  CONSTRAINT {id Ouroboros_PK} PRIMARY KEY ( {id OuroborosId} ))| 
CREATE INDEX {id Ouroboros_BhId} ON {id Ouroboros} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id Pattern} ( 
  {id PatternId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id Background} INT NULL DEFAULT (16777215), 
  {id Foreground} INT NULL DEFAULT (0), 
  {id PatternTypeId} INT NULL DEFAULT (0), 
  {id PatternSize} FLOAT NULL DEFAULT (1), 
  {id PatternThick} INT NULL DEFAULT (1), 
  {id Comment} NVARCHAR(255) NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL,
  CONSTRAINT {id Pattern_PK} PRIMARY KEY ( {id PatternId} ))| 
CREATE INDEX {id Pattern_BhId} ON {id Pattern} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE TABLE {id PointType} ( 
  {id PointTypeId} INT IDENTITY NOT NULL, 
  {id Name} NVARCHAR(80) NOT NULL, 
  {id MinValue} FLOAT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id MaxValue} FLOAT NULL, 
  {id Units} NVARCHAR(10) NULL, 
  {id RangeChecking} BIT NOT NULL DEFAULT ({l False}), 
  {id DetectionLimit} FLOAT NULL, 
  {id Page} INT NULL, 
  {id BMPageOrder} FLOAT NULL, 
  {id Visible} BIT NOT NULL DEFAULT ({l True}), 
  {id Description} NVARCHAR(255) NULL,
  CONSTRAINT {id PointType_PK} PRIMARY KEY ( {id PointTypeId} ))| 
CREATE UNIQUE INDEX {id PointType_Name} ON {id PointType} ({id Name}  ASC)| 
CREATE TABLE {id ProjectDesc} ( 
  {id ProjectDescId} INT IDENTITY NOT NULL, 
  {id ProjName} NVARCHAR(50) NULL, 
  {id ProjImageName} NVARCHAR(255) NULL, 
  {id ProjDesc} NVARCHAR(255) NULL, 
  {id XMin} FLOAT NULL DEFAULT (0), 
  {id XMax} FLOAT NULL DEFAULT (100), 
  {id XSpacing} FLOAT NULL DEFAULT (10), 
  {id XNodes} INT NULL DEFAULT (11), 
  {id YMin} FLOAT NULL DEFAULT (0), 
  {id YMax} FLOAT NULL DEFAULT (100), 
  {id YSpacing} FLOAT NULL DEFAULT (10), 
  {id YNodes} INT NULL DEFAULT (11), 
  {id ZMin} FLOAT NULL DEFAULT (0), 
  {id ZMax} FLOAT NULL DEFAULT (100), 
  {id ZSpacing} FLOAT NULL DEFAULT (10), 
  {id ZNodes} INT NULL DEFAULT (11),
  CONSTRAINT {id ProjectDesc_PK} PRIMARY KEY ( {id ProjectDescId} ))| 
CREATE INDEX {id ProjectDesc_Name} ON {id ProjectDesc} ({id ProjName}  ASC)| 
CREATE TABLE {id ProjectInfo} ( 
  {id ProjectInfoId} INT IDENTITY NOT NULL, 
  {id Item} NVARCHAR(50) NOT NULL, 
  {id Category} NVARCHAR(50) NOT NULL, 
  {id Value} NVARCHAR(255) NOT NULL,
  CONSTRAINT {id ProjectInfo_PK} PRIMARY KEY ( {id ProjectInfoId} ))| 
CREATE UNIQUE INDEX {id ProjectInfo_Item} ON {id ProjectInfo} ({id Category}  ASC, {id Item}  ASC)| 
CREATE TABLE {id ProjectSub} ( 
  {id ProjectSubId} INT IDENTITY NOT NULL, 
  {id ProjectDescId} INT NOT NULL, 
  {id BhId} INT NOT NULL,
  CONSTRAINT {id ProjectSub_PK} PRIMARY KEY ( {id ProjectSubId} ))| 
CREATE INDEX {id ProjectSub_Subsite} ON {id ProjectSub} ({id ProjectDescId}  ASC, {id BhId}  ASC)| 
CREATE TABLE {id ProjectTables} ( 
  {id ProjectTablesId} INT IDENTITY NOT NULL, 
  {id TableName} NVARCHAR(50) NOT NULL, 
  {id TableType} NVARCHAR(50) NOT NULL,
  CONSTRAINT {id ProjectTables_PK} PRIMARY KEY ( {id ProjectTablesId} ))| 
CREATE UNIQUE INDEX {id ProjectTables_Name} ON {id ProjectTables} ({id TableType}  ASC, {id TableName}  ASC)| 
CREATE TABLE {id PTextType} ( 
  {id PTextTypeId} INT IDENTITY NOT NULL, 
  {id Name} NVARCHAR(80) NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Page} INT NULL, 
  {id BMPageOrder} FLOAT NULL, 
  {id Visible} BIT NOT NULL DEFAULT ({l True}), 
  {id Description} NVARCHAR(255) NULL,
  CONSTRAINT {id PTextType_PK} PRIMARY KEY ( {id PTextTypeId} ))| 
CREATE UNIQUE INDEX {id PTextType_Name} ON {id PTextType} ({id Name}  ASC)| 
CREATE TABLE {id RockColor} ( 
  {id RockColorId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id Color} INT NULL DEFAULT (0), 
  {id ColorText} NVARCHAR(50) NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL,
  CONSTRAINT {id RockColor_PK} PRIMARY KEY ( {id RockColorId} ))| 
CREATE INDEX {id RockColor_BhId} ON {id RockColor} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE TABLE {id Section} ( 
  {id SectionId} INT IDENTITY NOT NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL,
  CONSTRAINT {id Section_PK} PRIMARY KEY ( {id SectionId} ))| 
CREATE TABLE {id StratType} ( 
  {id StratTypeId} INT IDENTITY NOT NULL, 
  {id Name} NVARCHAR(50) NOT NULL, 
  {id PatternTypeId} INT NULL DEFAULT (0), 
  {id PatternSize} FLOAT NULL DEFAULT (1), 
  {id PatternThick} INT NULL DEFAULT (1), 
  {id Background} INT NULL DEFAULT (16777215), 
  {id Foreground} INT NULL DEFAULT (0), 
  {id FillPercent} INT NULL DEFAULT (100), 
  {id Density} FLOAT NULL, 
  {id ShowInLegend} BIT NOT NULL DEFAULT ({l True}), 
  {id GValue} FLOAT NULL, 
  {id HK} FLOAT NULL, 
  {id VK} FLOAT NULL,
  CONSTRAINT {id StratType_PK} PRIMARY KEY ( {id StratTypeId} ))| 
CREATE UNIQUE INDEX {id StratType_Name} ON {id StratType} ({id Name}  ASC)| 
CREATE INDEX {id StratType_GValue} ON {id StratType} ({id GValue}  ASC)| 
CREATE TABLE {id Symbol} ( 
  {id SymbolId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id Depth} FLOAT NOT NULL, 
  {id Comment} NVARCHAR(255) NULL, 
  {id SymbolTypeId} INT NULL DEFAULT (1), 
  {id Color} INT NULL DEFAULT (0), 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL, 
  {id Z} FLOAT NULL,
  CONSTRAINT {id Symbol_PK} PRIMARY KEY ( {id SymbolId} ))| 
CREATE INDEX {id Symbol_BhId} ON {id Symbol} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id t3DPointMapRange} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Minimum} FLOAT NULL, 
  {id Maximum} FLOAT NULL, 
  {id DisplaySize} FLOAT NULL, 
  {id Color} INT NULL,
  CONSTRAINT {id t3DPointMapRange_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id t3DPointMapRange_Table} ON {id t3DPointMapRange} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Minimum}  ASC, {id Maximum}  ASC)| 
CREATE TABLE {id tBargraphScale} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id MinValue} FLOAT NULL, 
  {id MaxValue} FLOAT NULL, 
  {id DisplaySize} FLOAT NULL,
  CONSTRAINT {id tBargraphScale_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tBargraphScale_Table} ON {id tBargraphScale} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id MinValue}  ASC)| 
CREATE TABLE {id tColorIndex} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Color} INT NULL, 
  {id Caption} NVARCHAR(60) NULL,
  CONSTRAINT {id tColorIndex_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tColorIndex_Table} ON {id tColorIndex} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tColorNames} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id Caption} NVARCHAR(60) NULL, 
  {id Color} INT NULL, 
  {id ColorSystem} INT NULL,
  CONSTRAINT {id tColorNames_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tColorNames_Caption} ON {id tColorNames} ({id Caption}  ASC)| 
CREATE TABLE {id tContour} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Level} FLOAT NULL, 
  {id LineStyle} INT NULL, 
  {id LineWidth} INT NULL, 
  {id LineColor} INT NULL, 
  {id Label} NVARCHAR(60) NULL,
  CONSTRAINT {id tContour_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tContour_Table} ON {id tContour} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Level}  ASC)| 
CREATE TABLE {id tDlgAttributes} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id Major} INT NULL, 
  {id MinorMin} INT NULL, 
  {id MinorMax} INT NULL, 
  {id LineStyle} INT NULL, 
  {id LineWidth} INT NULL, 
  {id LineColor} INT NULL, 
  {id Description} NVARCHAR(255) NULL,
  CONSTRAINT {id tDlgAttributes_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tDlgAttributes_Code} ON {id tDlgAttributes} ({id Major}  ASC, {id MinorMin}  ASC)| 
CREATE TABLE {id tDWGriddingSector} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id MinAngle} INT NULL, 
  {id MaxAngle} INT NULL, 
  {id Exponent} FLOAT NULL,
  CONSTRAINT {id tDWGriddingSector_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tDWGriddingSector_Table} ON {id tDWGriddingSector} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id MinAngle}  ASC, {id MaxAngle}  ASC)| 
CREATE TABLE {id tFaults} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL,
  CONSTRAINT {id tFaults_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tFaults_Table} ON {id tFaults} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tIDWSolidModelingSec} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id MinInclination} FLOAT NULL, 
  {id MaxInclination} FLOAT NULL, 
  {id MinAzimuth} FLOAT NULL, 
  {id MaxAzimuth} FLOAT NULL, 
  {id MaxDistance} FLOAT NULL,
  CONSTRAINT {id tIDWSolidModelingSec_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tIDWSolidModelingSec_Table} ON {id tIDWSolidModelingSec} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id MinInclination}  ASC, {id MaxInclination}  ASC, {id MinAzimuth}  ASC)| 
CREATE TABLE {id tLandGrid} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id Meridian} INT NULL, 
  {id Range} NVARCHAR(10) NULL, 
  {id Township} NVARCHAR(10) NULL, 
  {id Section} INT NULL, 
  {id SWLongitude} FLOAT NULL, 
  {id SWLatitude} FLOAT NULL, 
  {id NWLongitude} FLOAT NULL, 
  {id NWLatitude} FLOAT NULL, 
  {id NELongitude} FLOAT NULL, 
  {id NELatitude} FLOAT NULL, 
  {id SELongitude} FLOAT NULL, 
  {id SELatitude} FLOAT NULL, 
  {id Range_num} INT NULL, 
  {id Township_num} INT NULL, 
  {id Acreage} FLOAT NULL, 
  {id Points} INT NULL, 
  {id PointStream} NTEXT NULL,
  CONSTRAINT {id tLandGrid_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tLandGrid_Section} ON {id tLandGrid} ({id Meridian}  ASC, {id Range}  ASC, {id Township}  ASC, {id Section}  ASC)| 
CREATE TABLE {id tLineStyleIndex} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id LineStyle} INT NULL, 
  {id LineWidth} INT NULL, 
  {id LineColor} INT NULL, 
  {id Caption} NVARCHAR(60) NULL,
  CONSTRAINT {id tLineStyleIndex_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tLineStyleIndex_Table} ON {id tLineStyleIndex} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tMinMaxColor} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id MinValue} FLOAT NULL, 
  {id MaxValue} FLOAT NULL, 
  {id Color} INT NULL, 
  {id ShowLabel} BIT NOT NULL DEFAULT ({l True}),
  CONSTRAINT {id tMinMaxColor_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tMinMaxColor_Table} ON {id tMinMaxColor} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id MinValue}  ASC)| 
CREATE TABLE {id TmIntervalType} ( 
  {id TmIntervalTypeId} INT IDENTITY NOT NULL, 
  {id Name} NVARCHAR(80) NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id MinValue} FLOAT NULL, 
  {id MaxValue} FLOAT NULL, 
  {id Units} NVARCHAR(10) NULL, 
  {id DetectionLimit} FLOAT NULL, 
  {id RangeChecking} BIT NOT NULL DEFAULT ({l False}), 
  {id Page} INT NULL, 
  {id BMPageOrder} FLOAT NULL, 
  {id Visible} BIT NOT NULL DEFAULT ({l True}), 
  {id Description} NVARCHAR(255) NULL,
  CONSTRAINT {id TmIntervalType_PK} PRIMARY KEY ( {id TmIntervalTypeId} ))| 
CREATE UNIQUE INDEX {id TmIntervalType_Name} ON {id TmIntervalType} ({id Name}  ASC)| 
CREATE TABLE {id tPatternIndex} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id PatternTypeId} INT NULL, 
  {id PatternSize} FLOAT NULL, 
  {id PatternThick} INT NULL, 
  {id Background} INT NULL, 
  {id Foreground} INT NULL, 
  {id Caption} NVARCHAR(150) NULL,
  CONSTRAINT {id tPatternIndex_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tPatternIndex_Table} ON {id tPatternIndex} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tPointMapRange} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Minimum} FLOAT NULL, 
  {id Maximum} FLOAT NULL, 
  {id SymbolTypeId} INT NULL, 
  {id Color} INT NULL, 
  {id DisplaySize} FLOAT NULL,
  CONSTRAINT {id tPointMapRange_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tPointMapRange_Table} ON {id tPointMapRange} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Minimum}  ASC, {id Maximum}  ASC)| 
CREATE TABLE {id tPolygon} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL,
  CONSTRAINT {id tPolygon_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tPolygon_Table} ON {id tPolygon} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tPolygons} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Caption} NVARCHAR(60) NULL, 
  {id LineStyle} INT NULL, 
  {id LineWidth} INT NULL, 
  {id LineColor} INT NULL, 
  {id PatternTypeId} INT NULL, 
  {id PatternSize} FLOAT NULL, 
  {id PatternThick} INT NULL, 
  {id Background} INT NULL, 
  {id Foreground} INT NULL,
  CONSTRAINT {id tPolygons_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tPolygons_Table} ON {id tPolygons} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tProfile} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Swath} FLOAT NULL,
  CONSTRAINT {id tProfile_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tProfile_Table} ON {id tProfile} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tRasterSymbolRange} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Minimum} FLOAT NULL, 
  {id Maximum} FLOAT NULL, 
  {id RasterId} INT NULL, 
  {id DisplaySize} FLOAT NULL,
  CONSTRAINT {id tRasterSymbolRange_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tRasterSymbolRange_Table} ON {id tRasterSymbolRange} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Minimum}  ASC, {id Maximum}  ASC)| 
CREATE TABLE {id tRockDensity} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id RockType} NVARCHAR(255) NULL, 
  {id GPerCuCm} FLOAT NULL,
  CONSTRAINT {id tRockDensity_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tRockDensity_Type} ON {id tRockDensity} ({id RockType}  ASC)| 
CREATE TABLE {id tSectionRoute} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id BhId} INT NULL, 
  {id BoreholeID} NVARCHAR(100) NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL,
  CONSTRAINT {id tSectionRoute_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tSectionRoute_Table} ON {id tSectionRoute} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tSymbolIndex} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id SymbolTypeId} INT NULL, 
  {id Color} INT NULL, 
  {id Caption} NVARCHAR(150) NULL,
  CONSTRAINT {id tSymbolIndex_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tSymbolIndex_Table} ON {id tSymbolIndex} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tSynonym} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Target} NVARCHAR(255) NULL, 
  {id Replacement} NVARCHAR(255) NULL,
  CONSTRAINT {id tSynonym_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tSynonym_Table} ON {id tSynonym} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Target}  ASC)| 
CREATE TABLE {id TTextType} ( 
  {id TTextTypeId} INT IDENTITY NOT NULL, 
  {id Name} NVARCHAR(80) NOT NULL, 
  {id Description} NVARCHAR(255) NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Page} INT NULL, 
  {id BMPageOrder} FLOAT NULL, 
  {id Visible} BIT NOT NULL DEFAULT ({l True}),
  CONSTRAINT {id TTextType_PK} PRIMARY KEY ( {id TTextTypeId} ))| 
CREATE UNIQUE INDEX {id TTextType_Name} ON {id TTextType} ({id Name}  ASC)| 
CREATE TABLE {id tWellStatus} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id Term} NVARCHAR(60) NULL, 
  {id SymbolTypeId} INT NULL, 
  {id Color} INT NULL, 
  {id Comments} NVARCHAR(255) NULL, 
  {id GEIcon} INT NULL,
  CONSTRAINT {id tWellStatus_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tWellStatus_Term} ON {id tWellStatus} ({id Term}  ASC)| 
CREATE TABLE {id tXYCoordinate} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL,
  CONSTRAINT {id tXYCoordinate_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tXYCoordinate_Table} ON {id tXYCoordinate} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tXYPair} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL,
  CONSTRAINT {id tXYPair_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tXYPair_Table} ON {id tXYPair} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tXYZ} ( 
  {id Id} INT IDENTITY NOT NULL, 
  {id ProjectTablesId} INT NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL, 
  {id Z} FLOAT NULL, 
  {id Comment} NVARCHAR(150) NULL,
  CONSTRAINT {id tXYZ_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tXYZ_Table} ON {id tXYZ} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id Vector} ( 
  {id VectorId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id Depth} FLOAT NOT NULL, 
  {id Azimuth} FLOAT NULL DEFAULT (0), 
  {id Inclination} FLOAT NULL DEFAULT (0), 
  {id Color} INT NULL DEFAULT (0), 
  {id Value} FLOAT NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL, 
  {id Z} FLOAT NULL,
  CONSTRAINT {id Vector_PK} PRIMARY KEY ( {id VectorId} ))| 
CREATE INDEX {id Vector_BhId} ON {id Vector} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id WellConstructionType} ( 
  {id WellConstTypeId} INT IDENTITY NOT NULL, 
  {id Name} NVARCHAR(50) NOT NULL, 
  {id PatternTypeId} INT NULL DEFAULT (0), 
  {id PatternSize} FLOAT NULL DEFAULT (1), 
  {id PatternThick} INT NULL DEFAULT (1), 
  {id Background} INT NULL DEFAULT (16777215), 
  {id Foreground} INT NULL DEFAULT (0), 
  {id FillPercent} INT NULL DEFAULT (100), 
  {id Density} FLOAT NULL, 
  {id ShowInLegend} BIT NOT NULL DEFAULT ({l True}), 
  {id GValue} FLOAT NULL,
  CONSTRAINT {id WellConstructionType_PK} PRIMARY KEY ( {id WellConstTypeId} ))| 
CREATE UNIQUE INDEX {id WellConstructionType_Name} ON {id WellConstructionType} ({id Name}  ASC)| 
CREATE INDEX {id WellConstructionType_GValue} ON {id WellConstructionType} ({id GValue}  ASC)| 
CREATE TABLE {id WellPick} ( 
  {id WellPickId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL,
  CONSTRAINT {id WellPick_PK} PRIMARY KEY ( {id WellPickId} ))| 
CREATE TABLE {id ZerezIviriType} ( 
  {id ZerezIviriTypeId} INT IDENTITY NOT NULL, 
  {id Name} NVARCHAR(50) NOT NULL, 
  {id PatternTypeId} INT NULL DEFAULT (0), 
  {id PatternSize} FLOAT NULL DEFAULT (1), 
  {id PatternThick} INT NULL DEFAULT (1), 
  {id Background} INT NULL DEFAULT (16777215), 
  {id Foreground} INT NULL DEFAULT (0), 
  {id FillPercent} INT NULL DEFAULT (100), 
  {id Density} FLOAT NULL, 
  {id ShowInLegend} BIT NOT NULL DEFAULT ({l True}), 
  {id GValue} FLOAT NULL, 
  {id HK} FLOAT NULL, 
  {id VK} FLOAT NULL,
  CONSTRAINT {id ZerezIviriType_PK} PRIMARY KEY ( {id ZerezIviriTypeId} ))| 
CREATE UNIQUE INDEX {id ZerezIviriType_Name} ON {id ZerezIviriType} ({id Name}  ASC)| 
CREATE INDEX {id ZerezIviriType_GValue} ON {id ZerezIviriType} ({id GValue}  ASC)| 
CREATE TABLE {id Aquifer} ( 
  {id AquiferId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id AquiferTypeId} INT NOT NULL, 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id SampleDate} DATETIME NULL, 
  {id Comment} NTEXT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL,
  CONSTRAINT {id Aquifer_PK} PRIMARY KEY ( {id AquiferId} ))| 
CREATE INDEX {id Aquifer_BhId} ON {id Aquifer} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Aquifer_Type} ON {id Aquifer} ({id AquiferTypeId}  ASC)| 
CREATE TABLE {id Bitmap} ( 
  {id BitmapId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id BitmapTypeId} INT NOT NULL, 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id Header} INT NULL DEFAULT (0), 
  {id Footer} INT NULL DEFAULT (0), 
  {id Filename} NVARCHAR(255) NULL, 
  {id Depth1Adj} FLOAT NULL, 
  {id Depth2Adj} FLOAT NULL, 
  {id BitmapWidth} INT NULL, 
  {id BitmapHeight} INT NULL, 
  {id DataOk} BIT NOT NULL DEFAULT ({l False}), 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL,
  CONSTRAINT {id Bitmap_PK} PRIMARY KEY ( {id BitmapId} ))| 
CREATE INDEX {id Bitmap_BhId} ON {id Bitmap} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Bitmap_Type} ON {id Bitmap} ({id BitmapTypeId}  ASC)| 
CREATE TABLE {id Fracture} ( 
  {id FractureId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id Depth} FLOAT NOT NULL, 
  {id Azimuth} FLOAT NULL DEFAULT (0), 
  {id Inclination} FLOAT NULL DEFAULT (0), 
  {id Radius} FLOAT NULL DEFAULT (1), 
  {id Aperture} FLOAT NULL DEFAULT (0), 
  {id Color} INT NULL DEFAULT (0), 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL, 
  {id Z} FLOAT NULL,
  CONSTRAINT {id Fracture_PK} PRIMARY KEY ( {id FractureId} ))| 
CREATE INDEX {id Fracture_BhId} ON {id Fracture} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id Interval} ( 
  {id IntervalId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id IntervalTypeId} INT NOT NULL, 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NOT NULL, 
  {id Value} FLOAT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL,
  CONSTRAINT {id Interval_PK} PRIMARY KEY ( {id IntervalId} ))| 
CREATE INDEX {id Interval_BhId} ON {id Interval} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Interval_Type} ON {id Interval} ({id IntervalTypeId}  ASC)| 
CREATE TABLE {id IText} ( 
  {id ITextId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id ITextTypeId} INT NOT NULL, 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NOT NULL, 
  {id Value} NVARCHAR(255) NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL,
  CONSTRAINT {id IText_PK} PRIMARY KEY ( {id ITextId} ))| 
CREATE INDEX {id IText_BhId} ON {id IText} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id IText_Type} ON {id IText} ({id ITextTypeId}  ASC)| 
CREATE TABLE {id Lithology} ( 
  {id LithId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id LithTypeId} INT NOT NULL, 
  {id Comment} NTEXT NULL, 
  {id LineStyle} INT NULL DEFAULT (1), 
  {id LineWidth} INT NULL DEFAULT (1), 
  {id LineColor} INT NULL DEFAULT (0), 
  {id LineAmp} FLOAT NULL DEFAULT (0), 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL,
  CONSTRAINT {id Lithology_PK} PRIMARY KEY ( {id LithId} ))| 
CREATE INDEX {id Lithology_BhId} ON {id Lithology} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Lithology_Type} ON {id Lithology} ({id LithTypeId}  ASC)| 
CREATE TABLE {id Point} ( 
  {id PointId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id PointTypeId} INT NOT NULL, 
  {id Depth} FLOAT NOT NULL, 
  {id Value} FLOAT NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL, 
  {id Z} FLOAT NULL,
  CONSTRAINT {id Point_PK} PRIMARY KEY ( {id PointId} ))| 
CREATE INDEX {id Point_BhId} ON {id Point} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE INDEX {id Point_Type} ON {id Point} ({id PointTypeId}  ASC)| 
CREATE TABLE {id Production} ( 
  {id ProductionId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id StratTypeId} INT NOT NULL, 
  {id pYear} INT NULL, 
  {id pMonth} INT NULL, 
  {id pDays} INT NULL, 
  {id pOil} FLOAT NULL, 
  {id pSpecGrav} FLOAT NULL, 
  {id pGas} FLOAT NULL, 
  {id pGasBTU} FLOAT NULL, 
  {id pFlared} FLOAT NULL, 
  {id pWater} FLOAT NULL,
  CONSTRAINT {id Production_PK} PRIMARY KEY ( {id ProductionId} ))| 
CREATE INDEX {id Production_BhId} ON {id Production} ({id BhId}  ASC, {id pYear}  ASC, {id pMonth}  ASC)| 
CREATE TABLE {id PText} ( 
  {id PTextId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id PTextTypeId} INT NOT NULL, 
  {id Depth} FLOAT NOT NULL, 
  {id Value} NVARCHAR(255) NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL, 
  {id Z} FLOAT NULL,
  CONSTRAINT {id PText_PK} PRIMARY KEY ( {id PTextId} ))| 
CREATE INDEX {id PText_BhId} ON {id PText} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE INDEX {id PText_Type} ON {id PText} ({id PTextTypeId}  ASC)| 
CREATE TABLE {id Stratigraphy} ( 
  {id StratId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id StratTypeId} INT NOT NULL, 
  {id D1DipDirection} FLOAT NULL, 
  {id D1DipAngle} FLOAT NULL, 
  {id D2DipDirection} FLOAT NULL, 
  {id D2DipAngle} FLOAT NULL, 
  {id Comment} NTEXT NULL, 
  {id LineStyle} INT NULL DEFAULT (1), 
  {id LineWidth} INT NULL DEFAULT (1), 
  {id LineColor} INT NULL DEFAULT (0), 
  {id LineAmp} FLOAT NULL DEFAULT (0), 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL,
  CONSTRAINT {id Stratigraphy_PK} PRIMARY KEY ( {id StratId} ))| 
CREATE INDEX {id Stratigraphy_BhId} ON {id Stratigraphy} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Stratigraphy_Type} ON {id Stratigraphy} ({id StratTypeId}  ASC)| 
CREATE TABLE {id TmInterval} ( 
  {id TmIntervalId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id TmIntervalTypeId} INT NOT NULL, 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NOT NULL, 
  {id SampleDate} DATETIME NOT NULL, 
  {id Value} FLOAT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL,
  CONSTRAINT {id TmInterval_PK} PRIMARY KEY ( {id TmIntervalId} ))| 
CREATE INDEX {id TmInterval_BhId} ON {id TmInterval} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC, {id SampleDate}  ASC)| 
CREATE INDEX {id TmInterval_Type} ON {id TmInterval} ({id TmIntervalTypeId}  ASC)| 
CREATE TABLE {id TText} ( 
  {id TTextId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id TTextTypeId} INT NOT NULL, 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NOT NULL, 
  {id SampleDate} DATETIME NOT NULL, 
  {id Value} NVARCHAR(255) NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL,
  CONSTRAINT {id TText_PK} PRIMARY KEY ( {id TTextId} ))| 
CREATE INDEX {id TText_BhId} ON {id TText} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC, {id SampleDate}  ASC)| 
CREATE INDEX {id TText_Type} ON {id TText} ({id TTextTypeId}  ASC)| 
CREATE TABLE {id WellConstruction} ( 
  {id WellConstructionId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id WellConstTypeId} INT NOT NULL, 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id Offset} FLOAT NULL DEFAULT (0), 
  {id Diameter1} FLOAT NULL, 
  {id Diameter2} FLOAT NULL, 
  {id Comment} NTEXT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL,
  CONSTRAINT {id WellConstruction_PK} PRIMARY KEY ( {id WellConstructionId} ))| 
CREATE INDEX {id WellConstruction_BhId} ON {id WellConstruction} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id WellConstruction_Type} ON {id WellConstruction} ({id WellConstTypeId}  ASC)| 
CREATE TABLE {id ZerezIviriigraphy} ( 
  {id ZerezIviriId} INT IDENTITY NOT NULL, 
  {id BhId} INT NOT NULL, 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id ZerezIviriTypeId} INT NOT NULL, 
  {id D1DipDirection} FLOAT NULL, 
  {id D1DipAngle} FLOAT NULL, 
  {id D2DipDirection} FLOAT NULL, 
  {id D2DipAngle} FLOAT NULL, 
  {id Comment} NTEXT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL,
  CONSTRAINT {id ZerezIviriigraphy_PK} PRIMARY KEY ( {id ZerezIviriId} ))| 
CREATE INDEX {id ZerezIviriigraphy_BhId} ON {id ZerezIviriigraphy} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id ZerezIviriigraphy_Type} ON {id ZerezIviriigraphy} ({id ZerezIviriTypeId}  ASC)| 
ALTER TABLE {id FaultPolyline} ADD CONSTRAINT {id FaultPolyline_FK00} FOREIGN KEY( {id FaultId} ) REFERENCES {id Fault} ( {id FaultId} ) |
ALTER TABLE {id FaultTriangle} ADD CONSTRAINT {id FaultTriangle_FK00} FOREIGN KEY( {id FaultId} ) REFERENCES {id Fault} ( {id FaultId} ) |
ALTER TABLE {id Orientation} ADD CONSTRAINT {id Orientation_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id Ouroboros} ADD CONSTRAINT {id Ouroboros_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id Pattern} ADD CONSTRAINT {id Pattern_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id ProjectSub} ADD CONSTRAINT {id ProjectSub_FK00} FOREIGN KEY( {id ProjectDescId} ) REFERENCES {id ProjectDesc} ( {id ProjectDescId} ) |
ALTER TABLE {id ProjectSub} ADD CONSTRAINT {id ProjectSub_FK01} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id RockColor} ADD CONSTRAINT {id RockColor_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id Symbol} ADD CONSTRAINT {id Symbol_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id t3DPointMapRange} ADD CONSTRAINT {id t3DPointMapRange_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tBargraphScale} ADD CONSTRAINT {id tBargraphScale_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tColorIndex} ADD CONSTRAINT {id tColorIndex_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tContour} ADD CONSTRAINT {id tContour_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tDWGriddingSector} ADD CONSTRAINT {id tDWGriddingSector_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tFaults} ADD CONSTRAINT {id tFaults_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tIDWSolidModelingSec} ADD CONSTRAINT {id tIDWSolidModelingSec_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tLineStyleIndex} ADD CONSTRAINT {id tLineStyleIndex_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tMinMaxColor} ADD CONSTRAINT {id tMinMaxColor_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tPatternIndex} ADD CONSTRAINT {id tPatternIndex_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tPointMapRange} ADD CONSTRAINT {id tPointMapRange_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tPolygon} ADD CONSTRAINT {id tPolygon_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tPolygons} ADD CONSTRAINT {id tPolygons_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tProfile} ADD CONSTRAINT {id tProfile_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tRasterSymbolRange} ADD CONSTRAINT {id tRasterSymbolRange_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tSectionRoute} ADD CONSTRAINT {id tSectionRoute_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tSymbolIndex} ADD CONSTRAINT {id tSymbolIndex_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tSynonym} ADD CONSTRAINT {id tSynonym_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tXYCoordinate} ADD CONSTRAINT {id tXYCoordinate_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tXYPair} ADD CONSTRAINT {id tXYPair_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id tXYZ} ADD CONSTRAINT {id tXYZ_FK00} FOREIGN KEY( {id ProjectTablesId} ) REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) |
ALTER TABLE {id Vector} ADD CONSTRAINT {id Vector_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id WellPick} ADD CONSTRAINT {id WellPick_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id Aquifer} ADD CONSTRAINT {id Aquifer_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id Aquifer} ADD CONSTRAINT {id Aquifer_FK01} FOREIGN KEY( {id AquiferTypeId} ) REFERENCES {id AquiferType} ( {id AquiferTypeId} ) |
ALTER TABLE {id Bitmap} ADD CONSTRAINT {id Bitmap_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id Bitmap} ADD CONSTRAINT {id Bitmap_FK01} FOREIGN KEY( {id BitmapTypeId} ) REFERENCES {id BitmapType} ( {id BitmapTypeId} ) |
ALTER TABLE {id Fracture} ADD CONSTRAINT {id Fracture_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id Interval} ADD CONSTRAINT {id Interval_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id Interval} ADD CONSTRAINT {id Interval_FK01} FOREIGN KEY( {id IntervalTypeId} ) REFERENCES {id IntervalType} ( {id IntervalTypeId} ) |
ALTER TABLE {id IText} ADD CONSTRAINT {id IText_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id IText} ADD CONSTRAINT {id IText_FK01} FOREIGN KEY( {id ITextTypeId} ) REFERENCES {id ITextType} ( {id ITextTypeId} ) |
ALTER TABLE {id Lithology} ADD CONSTRAINT {id Lithology_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id Lithology} ADD CONSTRAINT {id Lithology_FK01} FOREIGN KEY( {id LithTypeId} ) REFERENCES {id LithType} ( {id LithTypeId} ) |
ALTER TABLE {id Point} ADD CONSTRAINT {id Point_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id Point} ADD CONSTRAINT {id Point_FK01} FOREIGN KEY( {id PointTypeId} ) REFERENCES {id PointType} ( {id PointTypeId} ) |
ALTER TABLE {id Production} ADD CONSTRAINT {id Production_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id Production} ADD CONSTRAINT {id Production_FK01} FOREIGN KEY( {id StratTypeId} ) REFERENCES {id StratType} ( {id StratTypeId} ) |
ALTER TABLE {id PText} ADD CONSTRAINT {id PText_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id PText} ADD CONSTRAINT {id PText_FK01} FOREIGN KEY( {id PTextTypeId} ) REFERENCES {id PTextType} ( {id PTextTypeId} ) |
ALTER TABLE {id Stratigraphy} ADD CONSTRAINT {id Stratigraphy_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id Stratigraphy} ADD CONSTRAINT {id Stratigraphy_FK01} FOREIGN KEY( {id StratTypeId} ) REFERENCES {id StratType} ( {id StratTypeId} ) |
ALTER TABLE {id TmInterval} ADD CONSTRAINT {id TmInterval_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id TmInterval} ADD CONSTRAINT {id TmInterval_FK01} FOREIGN KEY( {id TmIntervalTypeId} ) REFERENCES {id TmIntervalType} ( {id TmIntervalTypeId} ) |
ALTER TABLE {id TText} ADD CONSTRAINT {id TText_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id TText} ADD CONSTRAINT {id TText_FK01} FOREIGN KEY( {id TTextTypeId} ) REFERENCES {id TTextType} ( {id TTextTypeId} ) |
ALTER TABLE {id WellConstruction} ADD CONSTRAINT {id WellConstruction_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id WellConstruction} ADD CONSTRAINT {id WellConstruction_FK01} FOREIGN KEY( {id WellConstTypeId} ) REFERENCES {id WellConstructionType} ( {id WellConstTypeId} ) |
ALTER TABLE {id ZerezIviriigraphy} ADD CONSTRAINT {id ZerezIviriigraphy_FK00} FOREIGN KEY( {id BhId} ) REFERENCES {id Location} ( {id BhId} ) |
ALTER TABLE {id ZerezIviriigraphy} ADD CONSTRAINT {id ZerezIviriigraphy_FK01} FOREIGN KEY( {id ZerezIviriTypeId} ) REFERENCES {id ZerezIviriType} ( {id ZerezIviriTypeId} ) |
