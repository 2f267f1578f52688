CREATE TABLE {id AquiferType} ( 
  {id AquiferTypeId} INTEGER PRIMARY KEY , 
  {id Name} VARCHAR(50) NOT NULL, 
  {id PatternTypeId} INT NULL DEFAULT (0), 
  {id PatternSize} FLOAT NULL DEFAULT (1), 
  {id PatternThick} INT NULL DEFAULT (1), 
  {id Background} INT NULL DEFAULT (16777215), 
  {id Foreground} INT NULL DEFAULT (0), 
  {id FillPercent} INT NULL DEFAULT (100), 
  {id Density} FLOAT NULL, 
  {id ShowInLegend} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id GValue} FLOAT NULL)| 
CREATE UNIQUE INDEX {id AquiferType_Name} ON {id AquiferType} ({id Name}  ASC)| 
CREATE INDEX {id AquiferType_GValue} ON {id AquiferType} ({id GValue}  ASC)| 
CREATE TABLE {id BitmapType} ( 
  {id BitmapTypeId} INTEGER PRIMARY KEY , 
  {id Name} VARCHAR(50) NOT NULL, 
  {id PatternTypeId} INT NULL DEFAULT (0), 
  {id PatternSize} FLOAT NULL DEFAULT (1), 
  {id PatternThick} INT NULL DEFAULT (1), 
  {id Background} INT NULL DEFAULT (16777215), 
  {id Foreground} INT NULL DEFAULT (0), 
  {id FillPercent} INT NULL DEFAULT (100), 
  {id Density} FLOAT NULL, 
  {id ShowInLegend} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id GValue} FLOAT NULL)| 
CREATE UNIQUE INDEX {id BitmapType_Name} ON {id BitmapType} ({id Name}  ASC)| 
CREATE INDEX {id BitmapType_GValue} ON {id BitmapType} ({id GValue}  ASC)| 
CREATE TABLE {id BoreholeManagerPage} ( 
  {id BoreholeManagerPageId} INTEGER PRIMARY KEY , 
  {id PageKind} INT NOT NULL DEFAULT (0), 
  {id Caption} VARCHAR(50) NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Visible} BOOLEAN NOT NULL DEFAULT ({l True}))| 
CREATE INDEX {id BoreholeManagerPage_Order} ON {id BoreholeManagerPage} ({id SortOrder}  ASC)| 
CREATE TABLE {id Fault} ( 
  {id FaultId} INTEGER PRIMARY KEY , 
  {id Name} VARCHAR(50) NOT NULL, 
  {id Enabled} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id Is2D} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id FaultGroup} VARCHAR(50) NULL, 
  {id GValue} FLOAT NULL, 
  {id LineStyle} INT NULL DEFAULT (1), 
  {id LineWidth} INT NULL DEFAULT (1), 
  {id LineColor} INT NULL DEFAULT (0), 
  {id LineWavAmp} FLOAT NULL DEFAULT (0), 
  {id FillColor} INT NULL DEFAULT (0), 
  {id Comment} VARCHAR(255) NULL, 
  {id SymbolType} INT NULL DEFAULT (0), 
  {id SymbolTypeId} INT NULL DEFAULT (1), 
  {id SymbolColor} INT NULL DEFAULT (0), 
  {id SymbolThickness} INT NULL DEFAULT (1))| 
CREATE UNIQUE INDEX {id Fault_Name} ON {id Fault} ({id Name}  ASC)| 
CREATE TABLE {id FaultPolyline} ( 
  {id FaultPolylineId} INTEGER PRIMARY KEY , 
  {id FaultId} INT NOT NULL REFERENCES {id Fault} ( {id FaultId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL)| 
CREATE INDEX {id FaultPolyline_Fault} ON {id FaultPolyline} ({id FaultId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id FaultTriangle} ( 
  {id FaultTriangleId} INTEGER PRIMARY KEY , 
  {id FaultId} INT NOT NULL REFERENCES {id Fault} ( {id FaultId} ) , 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL, 
  {id X3} FLOAT NULL, 
  {id Y3} FLOAT NULL, 
  {id Z3} FLOAT NULL)| 
CREATE INDEX {id FaultTriangle_Fault} ON {id FaultTriangle} ({id FaultId}  ASC)| 
CREATE TABLE {id Fence} ( 
  {id FenceId} INTEGER PRIMARY KEY , 
  {id X1} FLOAT NOT NULL, 
  {id Y1} FLOAT NOT NULL, 
  {id X2} FLOAT NOT NULL, 
  {id Y2} FLOAT NOT NULL)| 
CREATE TABLE {id IntervalType} ( 
  {id IntervalTypeId} INTEGER PRIMARY KEY , 
  {id Name} VARCHAR(80) NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id MinValue} FLOAT NULL, 
  {id MaxValue} FLOAT NULL, 
  {id Units} VARCHAR(10) NULL, 
  {id RangeChecking} BOOLEAN NOT NULL DEFAULT ({l False}), 
  {id DetectionLimit} FLOAT NULL, 
  {id Page} INT NULL, 
  {id BMPageOrder} FLOAT NULL, 
  {id Visible} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id Description} VARCHAR(255) NULL)| 
CREATE UNIQUE INDEX {id IntervalType_Name} ON {id IntervalType} ({id Name}  ASC)| 
CREATE TABLE {id ITextType} ( 
  {id ITextTypeId} INTEGER PRIMARY KEY , 
  {id Name} VARCHAR(80) NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Page} INT NULL, 
  {id BMPageOrder} FLOAT NULL, 
  {id Visible} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id Description} VARCHAR(255) NULL)| 
CREATE UNIQUE INDEX {id ITextType_Name} ON {id ITextType} ({id Name}  ASC)| 
CREATE TABLE {id LithType} ( 
  {id LithTypeId} INTEGER PRIMARY KEY , 
  {id Name} VARCHAR(50) NOT NULL, 
  {id PatternTypeId} INT NULL DEFAULT (0), 
  {id PatternSize} FLOAT NULL DEFAULT (1), 
  {id PatternThick} INT NULL DEFAULT (1), 
  {id Background} INT NULL DEFAULT (16777215), 
  {id Foreground} INT NULL DEFAULT (0), 
  {id FillPercent} INT NULL DEFAULT (100), 
  {id Density} FLOAT NULL, 
  {id ShowInLegend} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id GValue} FLOAT NULL, 
  {id HK} FLOAT NULL, 
  {id VK} FLOAT NULL)| 
CREATE UNIQUE INDEX {id LithType_Name} ON {id LithType} ({id Name}  ASC)| 
CREATE INDEX {id LithType_GValue} ON {id LithType} ({id GValue}  ASC)| 
CREATE TABLE {id Location} ( 
  {id BhId} INTEGER PRIMARY KEY , 
  {id Name} VARCHAR(50) NOT NULL, 
  {id Enabled} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id NeedXYZCalc} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id Easting} FLOAT NOT NULL DEFAULT (0), 
  {id Northing} FLOAT NOT NULL DEFAULT (0), 
  {id Elevation} FLOAT NOT NULL DEFAULT (0), 
  {id CollarElevation} FLOAT NULL, 
  {id TotalDepth} FLOAT NOT NULL DEFAULT (0), 
  {id Orientation} INT NULL DEFAULT (1), 
  {id SymbolTypeId} INT NULL DEFAULT (14), 
  {id Color} INT NULL DEFAULT (0), 
  {id GEIcon} INT NULL DEFAULT (1), 
  {id Comments} TEXT NULL, 
  {id dd_lat} FLOAT NULL, 
  {id dd_lon} FLOAT NULL, 
  {id spc_zone} INT NULL DEFAULT (502), 
  {id spc_unit} INT NULL DEFAULT (1), 
  {id utm_datum} INT NULL DEFAULT (22), 
  {id utm_zone} INT NULL DEFAULT (13), 
  {id utm_unit} INT NULL DEFAULT (1), 
  {id pj4_paramstr} VARCHAR(255) NULL DEFAULT ('+proj=utm +zone=13 +ellps=WGS84'), 
  {id lcs_unit} INT NULL DEFAULT (1), 
  {id pls_meridian} INT NULL DEFAULT (6), 
  {id pls_range} INT NULL DEFAULT (0), 
  {id pls_township} INT NULL DEFAULT (0), 
  {id pls_section} INT NULL DEFAULT (0), 
  {id pls_offset_based} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id pls_fwl} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id pls_fsl} BOOLEAN NOT NULL DEFAULT ({l True}))| 
CREATE INDEX {id Location_Name} ON {id Location} ({id Name}  ASC)| 
CREATE INDEX {id Location_Enabled} ON {id Location} ({id Enabled}  ASC)| 
CREATE TABLE {id LookupLists} ( 
  {id LookupListsId} INTEGER PRIMARY KEY , 
  {id TableName} VARCHAR(50) NOT NULL, 
  {id FieldName} VARCHAR(50) NOT NULL, 
  {id ListValue} VARCHAR(255) NOT NULL)| 
CREATE INDEX {id LookupLists_Field} ON {id LookupLists} ({id TableName}  ASC, {id FieldName}  ASC, {id ListValue}  ASC)| 
CREATE TABLE {id Orientation} ( 
  {id OrientationId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id Depth} FLOAT NOT NULL, 
  {id Azimuth} FLOAT NULL DEFAULT (0), 
  {id Inclination} FLOAT NULL DEFAULT (-90))| 
CREATE INDEX {id Orientation_BhId} ON {id Orientation} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id Ouroboros} ( 
  {id OuroborosId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL, 
  {id Z} FLOAT NULL, 
  {id Depth} FLOAT NULL, 
  {id Azimuth} FLOAT NULL, 
  {id Inclination} FLOAT NULL)| 
CREATE INDEX {id Ouroboros_BhId} ON {id Ouroboros} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id Pattern} ( 
  {id PatternId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id Background} INT NULL DEFAULT (16777215), 
  {id Foreground} INT NULL DEFAULT (0), 
  {id PatternTypeId} INT NULL DEFAULT (0), 
  {id PatternSize} FLOAT NULL DEFAULT (1), 
  {id PatternThick} INT NULL DEFAULT (1), 
  {id Comment} VARCHAR(255) NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL)| 
CREATE INDEX {id Pattern_BhId} ON {id Pattern} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE TABLE {id PointType} ( 
  {id PointTypeId} INTEGER PRIMARY KEY , 
  {id Name} VARCHAR(80) NOT NULL, 
  {id MinValue} FLOAT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id MaxValue} FLOAT NULL, 
  {id Units} VARCHAR(10) NULL, 
  {id RangeChecking} BOOLEAN NOT NULL DEFAULT ({l False}), 
  {id DetectionLimit} FLOAT NULL, 
  {id Page} INT NULL, 
  {id BMPageOrder} FLOAT NULL, 
  {id Visible} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id Description} VARCHAR(255) NULL)| 
CREATE UNIQUE INDEX {id PointType_Name} ON {id PointType} ({id Name}  ASC)| 
CREATE TABLE {id ProjectDesc} ( 
  {id ProjectDescId} INTEGER PRIMARY KEY , 
  {id ProjName} VARCHAR(50) NULL, 
  {id ProjImageName} VARCHAR(255) NULL, 
  {id ProjDesc} VARCHAR(255) NULL, 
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
  {id ZNodes} INT NULL DEFAULT (11))| 
CREATE INDEX {id ProjectDesc_Name} ON {id ProjectDesc} ({id ProjName}  ASC)| 
CREATE TABLE {id ProjectInfo} ( 
  {id ProjectInfoId} INTEGER PRIMARY KEY , 
  {id Item} VARCHAR(50) NOT NULL, 
  {id Category} VARCHAR(50) NOT NULL, 
  {id Value} VARCHAR(255) NOT NULL)| 
CREATE UNIQUE INDEX {id ProjectInfo_Item} ON {id ProjectInfo} ({id Category}  ASC, {id Item}  ASC)| 
CREATE TABLE {id ProjectSub} ( 
  {id ProjectSubId} INTEGER PRIMARY KEY , 
  {id ProjectDescId} INT NOT NULL REFERENCES {id ProjectDesc} ( {id ProjectDescId} ) , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) )| 
CREATE INDEX {id ProjectSub_Subsite} ON {id ProjectSub} ({id ProjectDescId}  ASC, {id BhId}  ASC)| 
CREATE TABLE {id ProjectTables} ( 
  {id ProjectTablesId} INTEGER PRIMARY KEY , 
  {id TableName} VARCHAR(50) NOT NULL, 
  {id TableType} VARCHAR(50) NOT NULL)| 
CREATE UNIQUE INDEX {id ProjectTables_Name} ON {id ProjectTables} ({id TableType}  ASC, {id TableName}  ASC)| 
CREATE TABLE {id PTextType} ( 
  {id PTextTypeId} INTEGER PRIMARY KEY , 
  {id Name} VARCHAR(80) NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Page} INT NULL, 
  {id BMPageOrder} FLOAT NULL, 
  {id Visible} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id Description} VARCHAR(255) NULL)| 
CREATE UNIQUE INDEX {id PTextType_Name} ON {id PTextType} ({id Name}  ASC)| 
CREATE TABLE {id RockColor} ( 
  {id RockColorId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id Color} INT NULL DEFAULT (0), 
  {id ColorText} VARCHAR(50) NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL)| 
CREATE INDEX {id RockColor_BhId} ON {id RockColor} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE TABLE {id Section} ( 
  {id SectionId} INTEGER PRIMARY KEY , 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL)| 
CREATE TABLE {id StratType} ( 
  {id StratTypeId} INTEGER PRIMARY KEY , 
  {id Name} VARCHAR(50) NOT NULL, 
  {id PatternTypeId} INT NULL DEFAULT (0), 
  {id PatternSize} FLOAT NULL DEFAULT (1), 
  {id PatternThick} INT NULL DEFAULT (1), 
  {id Background} INT NULL DEFAULT (16777215), 
  {id Foreground} INT NULL DEFAULT (0), 
  {id FillPercent} INT NULL DEFAULT (100), 
  {id Density} FLOAT NULL, 
  {id ShowInLegend} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id GValue} FLOAT NULL, 
  {id HK} FLOAT NULL, 
  {id VK} FLOAT NULL)| 
CREATE UNIQUE INDEX {id StratType_Name} ON {id StratType} ({id Name}  ASC)| 
CREATE INDEX {id StratType_GValue} ON {id StratType} ({id GValue}  ASC)| 
CREATE TABLE {id Symbol} ( 
  {id SymbolId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id Depth} FLOAT NOT NULL, 
  {id Comment} VARCHAR(255) NULL, 
  {id SymbolTypeId} INT NULL DEFAULT (1), 
  {id Color} INT NULL DEFAULT (0), 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL, 
  {id Z} FLOAT NULL)| 
CREATE INDEX {id Symbol_BhId} ON {id Symbol} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id t3DPointMapRange} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id Minimum} FLOAT NULL, 
  {id Maximum} FLOAT NULL, 
  {id DisplaySize} FLOAT NULL, 
  {id Color} INT NULL)| 
CREATE INDEX {id t3DPointMapRange_Table} ON {id t3DPointMapRange} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Minimum}  ASC, {id Maximum}  ASC)| 
CREATE TABLE {id tBargraphScale} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id MinValue} FLOAT NULL, 
  {id MaxValue} FLOAT NULL, 
  {id DisplaySize} FLOAT NULL)| 
CREATE INDEX {id tBargraphScale_Table} ON {id tBargraphScale} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id MinValue}  ASC)| 
CREATE TABLE {id tColorIndex} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id Color} INT NULL, 
  {id Caption} VARCHAR(60) NULL)| 
CREATE INDEX {id tColorIndex_Table} ON {id tColorIndex} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tColorNames} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id Caption} VARCHAR(60) NULL, 
  {id Color} INT NULL, 
  {id ColorSystem} INT NULL)| 
CREATE INDEX {id tColorNames_Caption} ON {id tColorNames} ({id Caption}  ASC)| 
CREATE TABLE {id tContour} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id Level} FLOAT NULL, 
  {id LineStyle} INT NULL, 
  {id LineWidth} INT NULL, 
  {id LineColor} INT NULL, 
  {id Label} VARCHAR(60) NULL)| 
CREATE INDEX {id tContour_Table} ON {id tContour} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Level}  ASC)| 
CREATE TABLE {id tDlgAttributes} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id Major} INT NULL, 
  {id MinorMin} INT NULL, 
  {id MinorMax} INT NULL, 
  {id LineStyle} INT NULL, 
  {id LineWidth} INT NULL, 
  {id LineColor} INT NULL, 
  {id Description} VARCHAR(255) NULL)| 
CREATE INDEX {id tDlgAttributes_Code} ON {id tDlgAttributes} ({id Major}  ASC, {id MinorMin}  ASC)| 
CREATE TABLE {id tDWGriddingSector} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id MinAngle} INT NULL, 
  {id MaxAngle} INT NULL, 
  {id Exponent} FLOAT NULL)| 
CREATE INDEX {id tDWGriddingSector_Table} ON {id tDWGriddingSector} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id MinAngle}  ASC, {id MaxAngle}  ASC)| 
CREATE TABLE {id tFaults} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL)| 
CREATE INDEX {id tFaults_Table} ON {id tFaults} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tIDWSolidModelingSec} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id MinInclination} FLOAT NULL, 
  {id MaxInclination} FLOAT NULL, 
  {id MinAzimuth} FLOAT NULL, 
  {id MaxAzimuth} FLOAT NULL, 
  {id MaxDistance} FLOAT NULL)| 
CREATE INDEX {id tIDWSolidModelingSec_Table} ON {id tIDWSolidModelingSec} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id MinInclination}  ASC, {id MaxInclination}  ASC, {id MinAzimuth}  ASC)| 
CREATE TABLE {id tLandGrid} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id Meridian} INT NULL, 
  {id Range} VARCHAR(10) NULL, 
  {id Township} VARCHAR(10) NULL, 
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
  {id PointStream} TEXT NULL)| 
CREATE INDEX {id tLandGrid_Section} ON {id tLandGrid} ({id Meridian}  ASC, {id Range}  ASC, {id Township}  ASC, {id Section}  ASC)| 
CREATE TABLE {id tLineStyleIndex} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id LineStyle} INT NULL, 
  {id LineWidth} INT NULL, 
  {id LineColor} INT NULL, 
  {id Caption} VARCHAR(60) NULL)| 
CREATE INDEX {id tLineStyleIndex_Table} ON {id tLineStyleIndex} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tMinMaxColor} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id MinValue} FLOAT NULL, 
  {id MaxValue} FLOAT NULL, 
  {id Color} INT NULL, 
  {id ShowLabel} BOOLEAN NOT NULL DEFAULT ({l True}))| 
CREATE INDEX {id tMinMaxColor_Table} ON {id tMinMaxColor} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id MinValue}  ASC)| 
CREATE TABLE {id TmIntervalType} ( 
  {id TmIntervalTypeId} INTEGER PRIMARY KEY , 
  {id Name} VARCHAR(80) NOT NULL, 
  {id SortOrder} FLOAT NULL, 
  {id MinValue} FLOAT NULL, 
  {id MaxValue} FLOAT NULL, 
  {id Units} VARCHAR(10) NULL, 
  {id DetectionLimit} FLOAT NULL, 
  {id RangeChecking} BOOLEAN NOT NULL DEFAULT ({l False}), 
  {id Page} INT NULL, 
  {id BMPageOrder} FLOAT NULL, 
  {id Visible} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id Description} VARCHAR(255) NULL)| 
CREATE UNIQUE INDEX {id TmIntervalType_Name} ON {id TmIntervalType} ({id Name}  ASC)| 
CREATE TABLE {id tPatternIndex} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id PatternTypeId} INT NULL, 
  {id PatternSize} FLOAT NULL, 
  {id PatternThick} INT NULL, 
  {id Background} INT NULL, 
  {id Foreground} INT NULL, 
  {id Caption} VARCHAR(150) NULL)| 
CREATE INDEX {id tPatternIndex_Table} ON {id tPatternIndex} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tPointMapRange} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id Minimum} FLOAT NULL, 
  {id Maximum} FLOAT NULL, 
  {id SymbolTypeId} INT NULL, 
  {id Color} INT NULL, 
  {id DisplaySize} FLOAT NULL)| 
CREATE INDEX {id tPointMapRange_Table} ON {id tPointMapRange} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Minimum}  ASC, {id Maximum}  ASC)| 
CREATE TABLE {id tPolygon} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL)| 
CREATE INDEX {id tPolygon_Table} ON {id tPolygon} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tPolygons} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id Caption} VARCHAR(60) NULL, 
  {id LineStyle} INT NULL, 
  {id LineWidth} INT NULL, 
  {id LineColor} INT NULL, 
  {id PatternTypeId} INT NULL, 
  {id PatternSize} FLOAT NULL, 
  {id PatternThick} INT NULL, 
  {id Background} INT NULL, 
  {id Foreground} INT NULL)| 
CREATE INDEX {id tPolygons_Table} ON {id tPolygons} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tProfile} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Swath} FLOAT NULL)| 
CREATE INDEX {id tProfile_Table} ON {id tProfile} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tRasterSymbolRange} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id Minimum} FLOAT NULL, 
  {id Maximum} FLOAT NULL, 
  {id RasterId} INT NULL, 
  {id DisplaySize} FLOAT NULL)| 
CREATE INDEX {id tRasterSymbolRange_Table} ON {id tRasterSymbolRange} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Minimum}  ASC, {id Maximum}  ASC)| 
CREATE TABLE {id tRockDensity} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id RockType} VARCHAR(255) NULL, 
  {id GPerCuCm} FLOAT NULL)| 
CREATE INDEX {id tRockDensity_Type} ON {id tRockDensity} ({id RockType}  ASC)| 
CREATE TABLE {id tSectionRoute} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id BhId} INT NULL, 
  {id BoreholeID} VARCHAR(100) NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL)| 
CREATE INDEX {id tSectionRoute_Table} ON {id tSectionRoute} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tSymbolIndex} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id SymbolTypeId} INT NULL, 
  {id Color} INT NULL, 
  {id Caption} VARCHAR(150) NULL)| 
CREATE INDEX {id tSymbolIndex_Table} ON {id tSymbolIndex} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tSynonym} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id Target} VARCHAR(255) NULL, 
  {id Replacement} VARCHAR(255) NULL)| 
CREATE INDEX {id tSynonym_Table} ON {id tSynonym} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Target}  ASC)| 
CREATE TABLE {id TTextType} ( 
  {id TTextTypeId} INTEGER PRIMARY KEY , 
  {id Name} VARCHAR(80) NOT NULL, 
  {id Description} VARCHAR(255) NULL, 
  {id SortOrder} FLOAT NULL, 
  {id Page} INT NULL, 
  {id BMPageOrder} FLOAT NULL, 
  {id Visible} BOOLEAN NOT NULL DEFAULT ({l True}))| 
CREATE UNIQUE INDEX {id TTextType_Name} ON {id TTextType} ({id Name}  ASC)| 
CREATE TABLE {id tWellStatus} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id Term} VARCHAR(60) NULL, 
  {id SymbolTypeId} INT NULL, 
  {id Color} INT NULL, 
  {id Comments} VARCHAR(255) NULL, 
  {id GEIcon} INT NULL)| 
CREATE INDEX {id tWellStatus_Term} ON {id tWellStatus} ({id Term}  ASC)| 
CREATE TABLE {id tXYCoordinate} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL)| 
CREATE INDEX {id tXYCoordinate_Table} ON {id tXYCoordinate} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tXYPair} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL)| 
CREATE INDEX {id tXYPair_Table} ON {id tXYPair} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tXYZ} ( 
  {id Id} INTEGER PRIMARY KEY , 
  {id ProjectTablesId} INT NOT NULL REFERENCES {id ProjectTables} ( {id ProjectTablesId} ) , 
  {id SortOrder} FLOAT NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL, 
  {id Z} FLOAT NULL, 
  {id Comment} VARCHAR(150) NULL)| 
CREATE INDEX {id tXYZ_Table} ON {id tXYZ} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id Vector} ( 
  {id VectorId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id Depth} FLOAT NOT NULL, 
  {id Azimuth} FLOAT NULL DEFAULT (0), 
  {id Inclination} FLOAT NULL DEFAULT (0), 
  {id Color} INT NULL DEFAULT (0), 
  {id Value} FLOAT NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL, 
  {id Z} FLOAT NULL)| 
CREATE INDEX {id Vector_BhId} ON {id Vector} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id WellConstructionType} ( 
  {id WellConstTypeId} INTEGER PRIMARY KEY , 
  {id Name} VARCHAR(50) NOT NULL, 
  {id PatternTypeId} INT NULL DEFAULT (0), 
  {id PatternSize} FLOAT NULL DEFAULT (1), 
  {id PatternThick} INT NULL DEFAULT (1), 
  {id Background} INT NULL DEFAULT (16777215), 
  {id Foreground} INT NULL DEFAULT (0), 
  {id FillPercent} INT NULL DEFAULT (100), 
  {id Density} FLOAT NULL, 
  {id ShowInLegend} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id GValue} FLOAT NULL)| 
CREATE UNIQUE INDEX {id WellConstructionType_Name} ON {id WellConstructionType} ({id Name}  ASC)| 
CREATE INDEX {id WellConstructionType_GValue} ON {id WellConstructionType} ({id GValue}  ASC)| 
CREATE TABLE {id WellPick} ( 
  {id WellPickId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) )| 
CREATE TABLE {id ZerezIviriType} ( 
  {id ZerezIviriTypeId} INTEGER PRIMARY KEY , 
  {id Name} VARCHAR(50) NOT NULL, 
  {id PatternTypeId} INT NULL DEFAULT (0), 
  {id PatternSize} FLOAT NULL DEFAULT (1), 
  {id PatternThick} INT NULL DEFAULT (1), 
  {id Background} INT NULL DEFAULT (16777215), 
  {id Foreground} INT NULL DEFAULT (0), 
  {id FillPercent} INT NULL DEFAULT (100), 
  {id Density} FLOAT NULL, 
  {id ShowInLegend} BOOLEAN NOT NULL DEFAULT ({l True}), 
  {id GValue} FLOAT NULL, 
  {id HK} FLOAT NULL, 
  {id VK} FLOAT NULL)| 
CREATE UNIQUE INDEX {id ZerezIviriType_Name} ON {id ZerezIviriType} ({id Name}  ASC)| 
CREATE INDEX {id ZerezIviriType_GValue} ON {id ZerezIviriType} ({id GValue}  ASC)| 
CREATE TABLE {id Aquifer} ( 
  {id AquiferId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id AquiferTypeId} INT NOT NULL REFERENCES {id AquiferType} ( {id AquiferTypeId} ) , 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id SampleDate} TIMESTAMP NULL, 
  {id Comment} TEXT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL)| 
CREATE INDEX {id Aquifer_BhId} ON {id Aquifer} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Aquifer_Type} ON {id Aquifer} ({id AquiferTypeId}  ASC)| 
CREATE TABLE {id Bitmap} ( 
  {id BitmapId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id BitmapTypeId} INT NOT NULL REFERENCES {id BitmapType} ( {id BitmapTypeId} ) , 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id Header} INT NULL DEFAULT (0), 
  {id Footer} INT NULL DEFAULT (0), 
  {id Filename} VARCHAR(255) NULL, 
  {id Depth1Adj} FLOAT NULL, 
  {id Depth2Adj} FLOAT NULL, 
  {id BitmapWidth} INT NULL, 
  {id BitmapHeight} INT NULL, 
  {id DataOk} BOOLEAN NOT NULL DEFAULT ({l False}), 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL)| 
CREATE INDEX {id Bitmap_BhId} ON {id Bitmap} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Bitmap_Type} ON {id Bitmap} ({id BitmapTypeId}  ASC)| 
CREATE TABLE {id Fracture} ( 
  {id FractureId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id Depth} FLOAT NOT NULL, 
  {id Azimuth} FLOAT NULL DEFAULT (0), 
  {id Inclination} FLOAT NULL DEFAULT (0), 
  {id Radius} FLOAT NULL DEFAULT (1), 
  {id Aperture} FLOAT NULL DEFAULT (0), 
  {id Color} INT NULL DEFAULT (0), 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL, 
  {id Z} FLOAT NULL)| 
CREATE INDEX {id Fracture_BhId} ON {id Fracture} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id Interval} ( 
  {id IntervalId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id IntervalTypeId} INT NOT NULL REFERENCES {id IntervalType} ( {id IntervalTypeId} ) , 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NOT NULL, 
  {id Value} FLOAT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL)| 
CREATE INDEX {id Interval_BhId} ON {id Interval} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Interval_Type} ON {id Interval} ({id IntervalTypeId}  ASC)| 
CREATE TABLE {id IText} ( 
  {id ITextId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id ITextTypeId} INT NOT NULL REFERENCES {id ITextType} ( {id ITextTypeId} ) , 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NOT NULL, 
  {id Value} VARCHAR(255) NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL)| 
CREATE INDEX {id IText_BhId} ON {id IText} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id IText_Type} ON {id IText} ({id ITextTypeId}  ASC)| 
CREATE TABLE {id Lithology} ( 
  {id LithId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id LithTypeId} INT NOT NULL REFERENCES {id LithType} ( {id LithTypeId} ) , 
  {id Comment} TEXT NULL, 
  {id LineStyle} INT NULL DEFAULT (1), 
  {id LineWidth} INT NULL DEFAULT (1), 
  {id LineColor} INT NULL DEFAULT (0), 
  {id LineAmp} FLOAT NULL DEFAULT (0), 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL)| 
CREATE INDEX {id Lithology_BhId} ON {id Lithology} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Lithology_Type} ON {id Lithology} ({id LithTypeId}  ASC)| 
CREATE TABLE {id Point} ( 
  {id PointId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id PointTypeId} INT NOT NULL REFERENCES {id PointType} ( {id PointTypeId} ) , 
  {id Depth} FLOAT NOT NULL, 
  {id Value} FLOAT NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL, 
  {id Z} FLOAT NULL)| 
CREATE INDEX {id Point_BhId} ON {id Point} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE INDEX {id Point_Type} ON {id Point} ({id PointTypeId}  ASC)| 
CREATE TABLE {id Production} ( 
  {id ProductionId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id StratTypeId} INT NOT NULL REFERENCES {id StratType} ( {id StratTypeId} ) , 
  {id pYear} INT NULL, 
  {id pMonth} INT NULL, 
  {id pDays} INT NULL, 
  {id pOil} FLOAT NULL, 
  {id pSpecGrav} FLOAT NULL, 
  {id pGas} FLOAT NULL, 
  {id pGasBTU} FLOAT NULL, 
  {id pFlared} FLOAT NULL, 
  {id pWater} FLOAT NULL)| 
CREATE INDEX {id Production_BhId} ON {id Production} ({id BhId}  ASC, {id pYear}  ASC, {id pMonth}  ASC)| 
CREATE TABLE {id PText} ( 
  {id PTextId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id PTextTypeId} INT NOT NULL REFERENCES {id PTextType} ( {id PTextTypeId} ) , 
  {id Depth} FLOAT NOT NULL, 
  {id Value} VARCHAR(255) NULL, 
  {id X} FLOAT NULL, 
  {id Y} FLOAT NULL, 
  {id Z} FLOAT NULL)| 
CREATE INDEX {id PText_BhId} ON {id PText} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE INDEX {id PText_Type} ON {id PText} ({id PTextTypeId}  ASC)| 
CREATE TABLE {id Stratigraphy} ( 
  {id StratId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id StratTypeId} INT NOT NULL REFERENCES {id StratType} ( {id StratTypeId} ) , 
  {id D1DipDirection} FLOAT NULL, 
  {id D1DipAngle} FLOAT NULL, 
  {id D2DipDirection} FLOAT NULL, 
  {id D2DipAngle} FLOAT NULL, 
  {id Comment} TEXT NULL, 
  {id LineStyle} INT NULL DEFAULT (1), 
  {id LineWidth} INT NULL DEFAULT (1), 
  {id LineColor} INT NULL DEFAULT (0), 
  {id LineAmp} FLOAT NULL DEFAULT (0), 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL)| 
CREATE INDEX {id Stratigraphy_BhId} ON {id Stratigraphy} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Stratigraphy_Type} ON {id Stratigraphy} ({id StratTypeId}  ASC)| 
CREATE TABLE {id TmInterval} ( 
  {id TmIntervalId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id TmIntervalTypeId} INT NOT NULL REFERENCES {id TmIntervalType} ( {id TmIntervalTypeId} ) , 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NOT NULL, 
  {id SampleDate} TIMESTAMP NOT NULL, 
  {id Value} FLOAT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL)| 
CREATE INDEX {id TmInterval_BhId} ON {id TmInterval} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC, {id SampleDate}  ASC)| 
CREATE INDEX {id TmInterval_Type} ON {id TmInterval} ({id TmIntervalTypeId}  ASC)| 
CREATE TABLE {id TText} ( 
  {id TTextId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id TTextTypeId} INT NOT NULL REFERENCES {id TTextType} ( {id TTextTypeId} ) , 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NOT NULL, 
  {id SampleDate} TIMESTAMP NOT NULL, 
  {id Value} VARCHAR(255) NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL)| 
CREATE INDEX {id TText_BhId} ON {id TText} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC, {id SampleDate}  ASC)| 
CREATE INDEX {id TText_Type} ON {id TText} ({id TTextTypeId}  ASC)| 
CREATE TABLE {id WellConstruction} ( 
  {id WellConstructionId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id WellConstTypeId} INT NOT NULL REFERENCES {id WellConstructionType} ( {id WellConstTypeId} ) , 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id Offset} FLOAT NULL DEFAULT (0), 
  {id Diameter1} FLOAT NULL, 
  {id Diameter2} FLOAT NULL, 
  {id Comment} TEXT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL)| 
CREATE INDEX {id WellConstruction_BhId} ON {id WellConstruction} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id WellConstruction_Type} ON {id WellConstruction} ({id WellConstTypeId}  ASC)| 
CREATE TABLE {id ZerezIviriigraphy} ( 
  {id ZerezIviriId} INTEGER PRIMARY KEY , 
  {id BhId} INT NOT NULL REFERENCES {id Location} ( {id BhId} ) , 
  {id Depth1} FLOAT NOT NULL, 
  {id Depth2} FLOAT NULL, 
  {id ZerezIviriTypeId} INT NOT NULL REFERENCES {id ZerezIviriType} ( {id ZerezIviriTypeId} ) , 
  {id D1DipDirection} FLOAT NULL, 
  {id D1DipAngle} FLOAT NULL, 
  {id D2DipDirection} FLOAT NULL, 
  {id D2DipAngle} FLOAT NULL, 
  {id Comment} TEXT NULL, 
  {id X1} FLOAT NULL, 
  {id Y1} FLOAT NULL, 
  {id Z1} FLOAT NULL, 
  {id X2} FLOAT NULL, 
  {id Y2} FLOAT NULL, 
  {id Z2} FLOAT NULL)| 
CREATE INDEX {id ZerezIviriigraphy_BhId} ON {id ZerezIviriigraphy} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id ZerezIviriigraphy_Type} ON {id ZerezIviriigraphy} ({id ZerezIviriTypeId}  ASC)| 
