CREATE TABLE {id AquiferType} ( 
  {id AquiferTypeId} AUTOINCREMENT NOT NULL, 
  {id Name} TEXT(50) NOT NULL, 
  {id PatternTypeId} INTEGER NULL, 
  {id PatternSize} DOUBLE NULL, 
  {id PatternThick} INTEGER NULL, 
  {id Background} INTEGER NULL, 
  {id Foreground} INTEGER NULL, 
  {id FillPercent} INTEGER NULL, 
  {id Density} DOUBLE NULL, 
  {id ShowInLegend} YESNO NOT NULL, 
  {id GValue} DOUBLE NULL,
  CONSTRAINT {id AquiferType_PK} PRIMARY KEY ( {id AquiferTypeId} ))| 
CREATE UNIQUE INDEX {id AquiferType_Name} ON {id AquiferType} ({id Name}  ASC)| 
CREATE INDEX {id AquiferType_GValue} ON {id AquiferType} ({id GValue}  ASC)| 
CREATE TABLE {id BitmapType} ( 
  {id BitmapTypeId} AUTOINCREMENT NOT NULL, 
  {id Name} TEXT(50) NOT NULL, 
  {id PatternTypeId} INTEGER NULL, 
  {id PatternSize} DOUBLE NULL, 
  {id PatternThick} INTEGER NULL, 
  {id Background} INTEGER NULL, 
  {id Foreground} INTEGER NULL, 
  {id FillPercent} INTEGER NULL, 
  {id Density} DOUBLE NULL, 
  {id ShowInLegend} YESNO NOT NULL, 
  {id GValue} DOUBLE NULL,
  CONSTRAINT {id BitmapType_PK} PRIMARY KEY ( {id BitmapTypeId} ))| 
CREATE UNIQUE INDEX {id BitmapType_Name} ON {id BitmapType} ({id Name}  ASC)| 
CREATE INDEX {id BitmapType_GValue} ON {id BitmapType} ({id GValue}  ASC)| 
CREATE TABLE {id BoreholeManagerPage} ( 
  {id BoreholeManagerPageId} AUTOINCREMENT NOT NULL, 
  {id PageKind} INTEGER NOT NULL, 
  {id Caption} TEXT(50) NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id Visible} YESNO NOT NULL,
  CONSTRAINT {id BoreholeManagerPage_PK} PRIMARY KEY ( {id BoreholeManagerPageId} ))| 
CREATE INDEX {id BoreholeManagerPage_Order} ON {id BoreholeManagerPage} ({id SortOrder}  ASC)| 
CREATE TABLE {id Fault} ( 
  {id FaultId} AUTOINCREMENT NOT NULL, 
  {id Name} TEXT(50) NOT NULL, 
  {id Enabled} YESNO NOT NULL, 
  {id Is2D} YESNO NOT NULL, 
  {id FaultGroup} TEXT(50) NULL, 
  {id GValue} DOUBLE NULL, 
  {id LineStyle} INTEGER NULL, 
  {id LineWidth} INTEGER NULL, 
  {id LineColor} INTEGER NULL, 
  {id LineWavAmp} DOUBLE NULL, 
  {id FillColor} INTEGER NULL, 
  {id Comment} TEXT(255) NULL, 
  {id SymbolType} INTEGER NULL, 
  {id SymbolTypeId} INTEGER NULL, 
  {id SymbolColor} INTEGER NULL, 
  {id SymbolThickness} INTEGER NULL,
  CONSTRAINT {id Fault_PK} PRIMARY KEY ( {id FaultId} ))| 
CREATE UNIQUE INDEX {id Fault_Name} ON {id Fault} ({id Name}  ASC)| 
CREATE TABLE {id FaultPolyline} ( 
  {id FaultPolylineId} AUTOINCREMENT NOT NULL, 
  {id FaultId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id X} DOUBLE NULL, 
  {id Y} DOUBLE NULL,
  CONSTRAINT {id FaultPolyline_PK} PRIMARY KEY ( {id FaultPolylineId} ))| 
CREATE INDEX {id FaultPolyline_Fault} ON {id FaultPolyline} ({id FaultId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id FaultTriangle} ( 
  {id FaultTriangleId} AUTOINCREMENT NOT NULL, 
  {id FaultId} INTEGER NOT NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id Z1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL, 
  {id Z2} DOUBLE NULL, 
  {id X3} DOUBLE NULL, 
  {id Y3} DOUBLE NULL, 
  {id Z3} DOUBLE NULL,
  CONSTRAINT {id FaultTriangle_PK} PRIMARY KEY ( {id FaultTriangleId} ))| 
CREATE INDEX {id FaultTriangle_Fault} ON {id FaultTriangle} ({id FaultId}  ASC)| 
CREATE TABLE {id Fence} ( 
  {id FenceId} AUTOINCREMENT NOT NULL, 
  {id X1} DOUBLE NOT NULL, 
  {id Y1} DOUBLE NOT NULL, 
  {id X2} DOUBLE NOT NULL, 
  {id Y2} DOUBLE NOT NULL,
  CONSTRAINT {id Fence_PK} PRIMARY KEY ( {id FenceId} ))| 
CREATE TABLE {id IntervalType} ( 
  {id IntervalTypeId} AUTOINCREMENT NOT NULL, 
  {id Name} TEXT(80) NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id MinValue} DOUBLE NULL, 
  {id MaxValue} DOUBLE NULL, 
  {id Units} TEXT(10) NULL, 
  {id RangeChecking} YESNO NOT NULL, 
  {id DetectionLimit} DOUBLE NULL, 
  {id Page} INTEGER NULL, 
  {id BMPageOrder} DOUBLE NULL, 
  {id Visible} YESNO NOT NULL, 
  {id Description} TEXT(255) NULL,
  CONSTRAINT {id IntervalType_PK} PRIMARY KEY ( {id IntervalTypeId} ))| 
CREATE UNIQUE INDEX {id IntervalType_Name} ON {id IntervalType} ({id Name}  ASC)| 
CREATE TABLE {id ITextType} ( 
  {id ITextTypeId} AUTOINCREMENT NOT NULL, 
  {id Name} TEXT(80) NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id Page} INTEGER NULL, 
  {id BMPageOrder} DOUBLE NULL, 
  {id Visible} YESNO NOT NULL, 
  {id Description} TEXT(255) NULL,
  CONSTRAINT {id ITextType_PK} PRIMARY KEY ( {id ITextTypeId} ))| 
CREATE UNIQUE INDEX {id ITextType_Name} ON {id ITextType} ({id Name}  ASC)| 
CREATE TABLE {id LithType} ( 
  {id LithTypeId} AUTOINCREMENT NOT NULL, 
  {id Name} TEXT(50) NOT NULL, 
  {id PatternTypeId} INTEGER NULL, 
  {id PatternSize} DOUBLE NULL, 
  {id PatternThick} INTEGER NULL, 
  {id Background} INTEGER NULL, 
  {id Foreground} INTEGER NULL, 
  {id FillPercent} INTEGER NULL, 
  {id Density} DOUBLE NULL, 
  {id ShowInLegend} YESNO NOT NULL, 
  {id GValue} DOUBLE NULL, 
  {id HK} DOUBLE NULL, 
  {id VK} DOUBLE NULL,
  CONSTRAINT {id LithType_PK} PRIMARY KEY ( {id LithTypeId} ))| 
CREATE UNIQUE INDEX {id LithType_Name} ON {id LithType} ({id Name}  ASC)| 
CREATE INDEX {id LithType_GValue} ON {id LithType} ({id GValue}  ASC)| 
CREATE TABLE {id Location} ( 
  {id BhId} AUTOINCREMENT NOT NULL, 
  {id Name} TEXT(50) NOT NULL, 
  {id Enabled} YESNO NOT NULL, 
  {id NeedXYZCalc} YESNO NOT NULL, 
  {id Easting} DOUBLE NOT NULL, 
  {id Northing} DOUBLE NOT NULL, 
  {id Elevation} DOUBLE NOT NULL, 
  {id CollarElevation} DOUBLE NULL, 
  {id TotalDepth} DOUBLE NOT NULL, 
  {id Orientation} INTEGER NULL, 
  {id SymbolTypeId} INTEGER NULL, 
  {id Color} INTEGER NULL, 
  {id GEIcon} INTEGER NULL, 
  {id Comments} MEMO NULL, 
  {id dd_lat} DOUBLE NULL, 
  {id dd_lon} DOUBLE NULL, 
  {id spc_zone} INTEGER NULL, 
  {id spc_unit} INTEGER NULL, 
  {id utm_datum} INTEGER NULL, 
  {id utm_zone} INTEGER NULL, 
  {id utm_unit} INTEGER NULL, 
  {id pj4_paramstr} TEXT(255) NULL, 
  {id lcs_unit} INTEGER NULL, 
  {id pls_meridian} INTEGER NULL, 
  {id pls_range} INTEGER NULL, 
  {id pls_township} INTEGER NULL, 
  {id pls_section} INTEGER NULL, 
  {id pls_offset_based} YESNO NOT NULL, 
  {id pls_fwl} YESNO NOT NULL, 
  {id pls_fsl} YESNO NOT NULL,
  CONSTRAINT {id Location_PK} PRIMARY KEY ( {id BhId} ))| 
CREATE INDEX {id Location_Name} ON {id Location} ({id Name}  ASC)| 
CREATE INDEX {id Location_Enabled} ON {id Location} ({id Enabled}  ASC)| 
CREATE TABLE {id LookupLists} ( 
  {id LookupListsId} AUTOINCREMENT NOT NULL, 
  {id TableName} TEXT(50) NOT NULL, 
  {id FieldName} TEXT(50) NOT NULL, 
  {id ListValue} TEXT(255) NOT NULL,
  CONSTRAINT {id LookupLists_PK} PRIMARY KEY ( {id LookupListsId} ))| 
CREATE INDEX {id LookupLists_Field} ON {id LookupLists} ({id TableName}  ASC, {id FieldName}  ASC, {id ListValue}  ASC)| 
CREATE TABLE {id Orientation} ( 
  {id OrientationId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id Depth} DOUBLE NOT NULL, 
  {id Azimuth} DOUBLE NULL, 
  {id Inclination} DOUBLE NULL,
  CONSTRAINT {id Orientation_PK} PRIMARY KEY ( {id OrientationId} ))| 
CREATE INDEX {id Orientation_BhId} ON {id Orientation} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id Ouroboros} ( 
  {id OuroborosId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id X} DOUBLE NULL, 
  {id Y} DOUBLE NULL, 
  {id Z} DOUBLE NULL, 
  {id Depth} DOUBLE NULL, 
  {id Azimuth} DOUBLE NULL, 
  {id Inclination} DOUBLE NULL,
  CONSTRAINT {id Ouroboros_PK} PRIMARY KEY ( {id OuroborosId} ))| 
CREATE INDEX {id Ouroboros_BhId} ON {id Ouroboros} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id Pattern} ( 
  {id PatternId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id Depth1} DOUBLE NOT NULL, 
  {id Depth2} DOUBLE NULL, 
  {id Background} INTEGER NULL, 
  {id Foreground} INTEGER NULL, 
  {id PatternTypeId} INTEGER NULL, 
  {id PatternSize} DOUBLE NULL, 
  {id PatternThick} INTEGER NULL, 
  {id Comment} TEXT(255) NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id Z1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL, 
  {id Z2} DOUBLE NULL,
  CONSTRAINT {id Pattern_PK} PRIMARY KEY ( {id PatternId} ))| 
CREATE INDEX {id Pattern_BhId} ON {id Pattern} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE TABLE {id PointType} ( 
  {id PointTypeId} AUTOINCREMENT NOT NULL, 
  {id Name} TEXT(80) NOT NULL, 
  {id MinValue} DOUBLE NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id MaxValue} DOUBLE NULL, 
  {id Units} TEXT(10) NULL, 
  {id RangeChecking} YESNO NOT NULL, 
  {id DetectionLimit} DOUBLE NULL, 
  {id Page} INTEGER NULL, 
  {id BMPageOrder} DOUBLE NULL, 
  {id Visible} YESNO NOT NULL, 
  {id Description} TEXT(255) NULL,
  CONSTRAINT {id PointType_PK} PRIMARY KEY ( {id PointTypeId} ))| 
CREATE UNIQUE INDEX {id PointType_Name} ON {id PointType} ({id Name}  ASC)| 
CREATE TABLE {id ProjectDesc} ( 
  {id ProjectDescId} AUTOINCREMENT NOT NULL, 
  {id ProjName} TEXT(50) NULL, 
  {id ProjImageName} TEXT(255) NULL, 
  {id ProjDesc} TEXT(255) NULL, 
  {id XMin} DOUBLE NULL, 
  {id XMax} DOUBLE NULL, 
  {id XSpacing} DOUBLE NULL, 
  {id XNodes} INTEGER NULL, 
  {id YMin} DOUBLE NULL, 
  {id YMax} DOUBLE NULL, 
  {id YSpacing} DOUBLE NULL, 
  {id YNodes} INTEGER NULL, 
  {id ZMin} DOUBLE NULL, 
  {id ZMax} DOUBLE NULL, 
  {id ZSpacing} DOUBLE NULL, 
  {id ZNodes} INTEGER NULL,
  CONSTRAINT {id ProjectDesc_PK} PRIMARY KEY ( {id ProjectDescId} ))| 
CREATE INDEX {id ProjectDesc_Name} ON {id ProjectDesc} ({id ProjName}  ASC)| 
CREATE TABLE {id ProjectInfo} ( 
  {id ProjectInfoId} AUTOINCREMENT NOT NULL, 
  {id Item} TEXT(50) NOT NULL, 
  {id Category} TEXT(50) NOT NULL, 
  {id Value} TEXT(255) NOT NULL,
  CONSTRAINT {id ProjectInfo_PK} PRIMARY KEY ( {id ProjectInfoId} ))| 
CREATE UNIQUE INDEX {id ProjectInfo_Item} ON {id ProjectInfo} ({id Category}  ASC, {id Item}  ASC)| 
CREATE TABLE {id ProjectSub} ( 
  {id ProjectSubId} AUTOINCREMENT NOT NULL, 
  {id ProjectDescId} INTEGER NOT NULL, 
  {id BhId} INTEGER NOT NULL,
  CONSTRAINT {id ProjectSub_PK} PRIMARY KEY ( {id ProjectSubId} ))| 
CREATE INDEX {id ProjectSub_Subsite} ON {id ProjectSub} ({id ProjectDescId}  ASC, {id BhId}  ASC)| 
CREATE TABLE {id ProjectTables} ( 
  {id ProjectTablesId} AUTOINCREMENT NOT NULL, 
  {id TableName} TEXT(50) NOT NULL, 
  {id TableType} TEXT(50) NOT NULL,
  CONSTRAINT {id ProjectTables_PK} PRIMARY KEY ( {id ProjectTablesId} ))| 
CREATE UNIQUE INDEX {id ProjectTables_Name} ON {id ProjectTables} ({id TableType}  ASC, {id TableName}  ASC)| 
CREATE TABLE {id PTextType} ( 
  {id PTextTypeId} AUTOINCREMENT NOT NULL, 
  {id Name} TEXT(80) NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id Page} INTEGER NULL, 
  {id BMPageOrder} DOUBLE NULL, 
  {id Visible} YESNO NOT NULL, 
  {id Description} TEXT(255) NULL,
  CONSTRAINT {id PTextType_PK} PRIMARY KEY ( {id PTextTypeId} ))| 
CREATE UNIQUE INDEX {id PTextType_Name} ON {id PTextType} ({id Name}  ASC)| 
CREATE TABLE {id RockColor} ( 
  {id RockColorId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id Depth1} DOUBLE NOT NULL, 
  {id Depth2} DOUBLE NULL, 
  {id Color} INTEGER NULL, 
  {id ColorText} TEXT(50) NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id Z1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL, 
  {id Z2} DOUBLE NULL,
  CONSTRAINT {id RockColor_PK} PRIMARY KEY ( {id RockColorId} ))| 
CREATE INDEX {id RockColor_BhId} ON {id RockColor} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE TABLE {id Section} ( 
  {id SectionId} AUTOINCREMENT NOT NULL, 
  {id X} DOUBLE NULL, 
  {id Y} DOUBLE NULL,
  CONSTRAINT {id Section_PK} PRIMARY KEY ( {id SectionId} ))| 
CREATE TABLE {id StratType} ( 
  {id StratTypeId} AUTOINCREMENT NOT NULL, 
  {id Name} TEXT(50) NOT NULL, 
  {id PatternTypeId} INTEGER NULL, 
  {id PatternSize} DOUBLE NULL, 
  {id PatternThick} INTEGER NULL, 
  {id Background} INTEGER NULL, 
  {id Foreground} INTEGER NULL, 
  {id FillPercent} INTEGER NULL, 
  {id Density} DOUBLE NULL, 
  {id ShowInLegend} YESNO NOT NULL, 
  {id GValue} DOUBLE NULL, 
  {id HK} DOUBLE NULL, 
  {id VK} DOUBLE NULL,
  CONSTRAINT {id StratType_PK} PRIMARY KEY ( {id StratTypeId} ))| 
CREATE UNIQUE INDEX {id StratType_Name} ON {id StratType} ({id Name}  ASC)| 
CREATE INDEX {id StratType_GValue} ON {id StratType} ({id GValue}  ASC)| 
CREATE TABLE {id Symbol} ( 
  {id SymbolId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id Depth} DOUBLE NOT NULL, 
  {id Comment} TEXT(255) NULL, 
  {id SymbolTypeId} INTEGER NULL, 
  {id Color} INTEGER NULL, 
  {id X} DOUBLE NULL, 
  {id Y} DOUBLE NULL, 
  {id Z} DOUBLE NULL,
  CONSTRAINT {id Symbol_PK} PRIMARY KEY ( {id SymbolId} ))| 
CREATE INDEX {id Symbol_BhId} ON {id Symbol} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id t3DPointMapRange} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id Minimum} DOUBLE NULL, 
  {id Maximum} DOUBLE NULL, 
  {id DisplaySize} DOUBLE NULL, 
  {id Color} INTEGER NULL,
  CONSTRAINT {id t3DPointMapRange_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id t3DPointMapRange_Table} ON {id t3DPointMapRange} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Minimum}  ASC, {id Maximum}  ASC)| 
CREATE TABLE {id tBargraphScale} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id MinValue} DOUBLE NULL, 
  {id MaxValue} DOUBLE NULL, 
  {id DisplaySize} DOUBLE NULL,
  CONSTRAINT {id tBargraphScale_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tBargraphScale_Table} ON {id tBargraphScale} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id MinValue}  ASC)| 
CREATE TABLE {id tColorIndex} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id Color} INTEGER NULL, 
  {id Caption} TEXT(60) NULL,
  CONSTRAINT {id tColorIndex_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tColorIndex_Table} ON {id tColorIndex} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tColorNames} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id Caption} TEXT(60) NULL, 
  {id Color} INTEGER NULL, 
  {id ColorSystem} INTEGER NULL,
  CONSTRAINT {id tColorNames_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tColorNames_Caption} ON {id tColorNames} ({id Caption}  ASC)| 
CREATE TABLE {id tContour} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id Level} DOUBLE NULL, 
  {id LineStyle} INTEGER NULL, 
  {id LineWidth} INTEGER NULL, 
  {id LineColor} INTEGER NULL, 
  {id Label} TEXT(60) NULL,
  CONSTRAINT {id tContour_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tContour_Table} ON {id tContour} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Level}  ASC)| 
CREATE TABLE {id tDlgAttributes} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id Major} INTEGER NULL, 
  {id MinorMin} INTEGER NULL, 
  {id MinorMax} INTEGER NULL, 
  {id LineStyle} INTEGER NULL, 
  {id LineWidth} INTEGER NULL, 
  {id LineColor} INTEGER NULL, 
  {id Description} TEXT(255) NULL,
  CONSTRAINT {id tDlgAttributes_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tDlgAttributes_Code} ON {id tDlgAttributes} ({id Major}  ASC, {id MinorMin}  ASC)| 
CREATE TABLE {id tDWGriddingSector} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id MinAngle} INTEGER NULL, 
  {id MaxAngle} INTEGER NULL, 
  {id Exponent} DOUBLE NULL,
  CONSTRAINT {id tDWGriddingSector_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tDWGriddingSector_Table} ON {id tDWGriddingSector} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id MinAngle}  ASC, {id MaxAngle}  ASC)| 
CREATE TABLE {id tFaults} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL,
  CONSTRAINT {id tFaults_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tFaults_Table} ON {id tFaults} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tIDWSolidModelingSec} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id MinInclination} DOUBLE NULL, 
  {id MaxInclination} DOUBLE NULL, 
  {id MinAzimuth} DOUBLE NULL, 
  {id MaxAzimuth} DOUBLE NULL, 
  {id MaxDistance} DOUBLE NULL,
  CONSTRAINT {id tIDWSolidModelingSec_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tIDWSolidModelingSec_Table} ON {id tIDWSolidModelingSec} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id MinInclination}  ASC, {id MaxInclination}  ASC, {id MinAzimuth}  ASC)| 
CREATE TABLE {id tLandGrid} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id Meridian} INTEGER NULL, 
  {id Range} TEXT(10) NULL, 
  {id Township} TEXT(10) NULL, 
  {id Section} INTEGER NULL, 
  {id SWLongitude} DOUBLE NULL, 
  {id SWLatitude} DOUBLE NULL, 
  {id NWLongitude} DOUBLE NULL, 
  {id NWLatitude} DOUBLE NULL, 
  {id NELongitude} DOUBLE NULL, 
  {id NELatitude} DOUBLE NULL, 
  {id SELongitude} DOUBLE NULL, 
  {id SELatitude} DOUBLE NULL, 
  {id Range_num} INTEGER NULL, 
  {id Township_num} INTEGER NULL, 
  {id Acreage} DOUBLE NULL, 
  {id Points} INTEGER NULL, 
  {id PointStream} MEMO NULL,
  CONSTRAINT {id tLandGrid_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tLandGrid_Section} ON {id tLandGrid} ({id Meridian}  ASC, {id Range}  ASC, {id Township}  ASC, {id Section}  ASC)| 
CREATE TABLE {id tLineStyleIndex} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id LineStyle} INTEGER NULL, 
  {id LineWidth} INTEGER NULL, 
  {id LineColor} INTEGER NULL, 
  {id Caption} TEXT(60) NULL,
  CONSTRAINT {id tLineStyleIndex_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tLineStyleIndex_Table} ON {id tLineStyleIndex} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tMinMaxColor} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id MinValue} DOUBLE NULL, 
  {id MaxValue} DOUBLE NULL, 
  {id Color} INTEGER NULL, 
  {id ShowLabel} YESNO NOT NULL,
  CONSTRAINT {id tMinMaxColor_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tMinMaxColor_Table} ON {id tMinMaxColor} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id MinValue}  ASC)| 
CREATE TABLE {id TmIntervalType} ( 
  {id TmIntervalTypeId} AUTOINCREMENT NOT NULL, 
  {id Name} TEXT(80) NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id MinValue} DOUBLE NULL, 
  {id MaxValue} DOUBLE NULL, 
  {id Units} TEXT(10) NULL, 
  {id DetectionLimit} DOUBLE NULL, 
  {id RangeChecking} YESNO NOT NULL, 
  {id Page} INTEGER NULL, 
  {id BMPageOrder} DOUBLE NULL, 
  {id Visible} YESNO NOT NULL, 
  {id Description} TEXT(255) NULL,
  CONSTRAINT {id TmIntervalType_PK} PRIMARY KEY ( {id TmIntervalTypeId} ))| 
CREATE UNIQUE INDEX {id TmIntervalType_Name} ON {id TmIntervalType} ({id Name}  ASC)| 
CREATE TABLE {id tPatternIndex} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id PatternTypeId} INTEGER NULL, 
  {id PatternSize} DOUBLE NULL, 
  {id PatternThick} INTEGER NULL, 
  {id Background} INTEGER NULL, 
  {id Foreground} INTEGER NULL, 
  {id Caption} TEXT(150) NULL,
  CONSTRAINT {id tPatternIndex_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tPatternIndex_Table} ON {id tPatternIndex} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tPointMapRange} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id Minimum} DOUBLE NULL, 
  {id Maximum} DOUBLE NULL, 
  {id SymbolTypeId} INTEGER NULL, 
  {id Color} INTEGER NULL, 
  {id DisplaySize} DOUBLE NULL,
  CONSTRAINT {id tPointMapRange_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tPointMapRange_Table} ON {id tPointMapRange} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Minimum}  ASC, {id Maximum}  ASC)| 
CREATE TABLE {id tPolygon} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id X} DOUBLE NULL, 
  {id Y} DOUBLE NULL,
  CONSTRAINT {id tPolygon_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tPolygon_Table} ON {id tPolygon} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tPolygons} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id Caption} TEXT(60) NULL, 
  {id LineStyle} INTEGER NULL, 
  {id LineWidth} INTEGER NULL, 
  {id LineColor} INTEGER NULL, 
  {id PatternTypeId} INTEGER NULL, 
  {id PatternSize} DOUBLE NULL, 
  {id PatternThick} INTEGER NULL, 
  {id Background} INTEGER NULL, 
  {id Foreground} INTEGER NULL,
  CONSTRAINT {id tPolygons_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tPolygons_Table} ON {id tPolygons} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tProfile} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL, 
  {id Swath} DOUBLE NULL,
  CONSTRAINT {id tProfile_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tProfile_Table} ON {id tProfile} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tRasterSymbolRange} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id Minimum} DOUBLE NULL, 
  {id Maximum} DOUBLE NULL, 
  {id RasterId} INTEGER NULL, 
  {id DisplaySize} DOUBLE NULL,
  CONSTRAINT {id tRasterSymbolRange_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tRasterSymbolRange_Table} ON {id tRasterSymbolRange} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Minimum}  ASC, {id Maximum}  ASC)| 
CREATE TABLE {id tRockDensity} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id RockType} TEXT(255) NULL, 
  {id GPerCuCm} DOUBLE NULL,
  CONSTRAINT {id tRockDensity_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tRockDensity_Type} ON {id tRockDensity} ({id RockType}  ASC)| 
CREATE TABLE {id tSectionRoute} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id BhId} INTEGER NULL, 
  {id BoreholeID} TEXT(100) NULL, 
  {id X} DOUBLE NULL, 
  {id Y} DOUBLE NULL,
  CONSTRAINT {id tSectionRoute_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tSectionRoute_Table} ON {id tSectionRoute} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tSymbolIndex} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id SymbolTypeId} INTEGER NULL, 
  {id Color} INTEGER NULL, 
  {id Caption} TEXT(150) NULL,
  CONSTRAINT {id tSymbolIndex_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tSymbolIndex_Table} ON {id tSymbolIndex} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tSynonym} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id Target} TEXT(255) NULL, 
  {id Replacement} TEXT(255) NULL,
  CONSTRAINT {id tSynonym_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tSynonym_Table} ON {id tSynonym} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC, {id Target}  ASC)| 
CREATE TABLE {id TTextType} ( 
  {id TTextTypeId} AUTOINCREMENT NOT NULL, 
  {id Name} TEXT(80) NOT NULL, 
  {id Description} TEXT(255) NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id Page} INTEGER NULL, 
  {id BMPageOrder} DOUBLE NULL, 
  {id Visible} YESNO NOT NULL,
  CONSTRAINT {id TTextType_PK} PRIMARY KEY ( {id TTextTypeId} ))| 
CREATE UNIQUE INDEX {id TTextType_Name} ON {id TTextType} ({id Name}  ASC)| 
CREATE TABLE {id tWellStatus} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id Term} TEXT(60) NULL, 
  {id SymbolTypeId} INTEGER NULL, 
  {id Color} INTEGER NULL, 
  {id Comments} TEXT(255) NULL, 
  {id GEIcon} INTEGER NULL,
  CONSTRAINT {id tWellStatus_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tWellStatus_Term} ON {id tWellStatus} ({id Term}  ASC)| 
CREATE TABLE {id tXYCoordinate} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id X} DOUBLE NULL, 
  {id Y} DOUBLE NULL,
  CONSTRAINT {id tXYCoordinate_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tXYCoordinate_Table} ON {id tXYCoordinate} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tXYPair} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL,
  CONSTRAINT {id tXYPair_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tXYPair_Table} ON {id tXYPair} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id tXYZ} ( 
  {id Id} AUTOINCREMENT NOT NULL, 
  {id ProjectTablesId} INTEGER NOT NULL, 
  {id SortOrder} DOUBLE NULL, 
  {id X} DOUBLE NULL, 
  {id Y} DOUBLE NULL, 
  {id Z} DOUBLE NULL, 
  {id Comment} TEXT(150) NULL,
  CONSTRAINT {id tXYZ_PK} PRIMARY KEY ( {id Id} ))| 
CREATE INDEX {id tXYZ_Table} ON {id tXYZ} ({id ProjectTablesId}  ASC, {id SortOrder}  ASC)| 
CREATE TABLE {id Vector} ( 
  {id VectorId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id Depth} DOUBLE NOT NULL, 
  {id Azimuth} DOUBLE NULL, 
  {id Inclination} DOUBLE NULL, 
  {id Color} INTEGER NULL, 
  {id Value} DOUBLE NULL, 
  {id X} DOUBLE NULL, 
  {id Y} DOUBLE NULL, 
  {id Z} DOUBLE NULL,
  CONSTRAINT {id Vector_PK} PRIMARY KEY ( {id VectorId} ))| 
CREATE INDEX {id Vector_BhId} ON {id Vector} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id WellConstructionType} ( 
  {id WellConstTypeId} AUTOINCREMENT NOT NULL, 
  {id Name} TEXT(50) NOT NULL, 
  {id PatternTypeId} INTEGER NULL, 
  {id PatternSize} DOUBLE NULL, 
  {id PatternThick} INTEGER NULL, 
  {id Background} INTEGER NULL, 
  {id Foreground} INTEGER NULL, 
  {id FillPercent} INTEGER NULL, 
  {id Density} DOUBLE NULL, 
  {id ShowInLegend} YESNO NOT NULL, 
  {id GValue} DOUBLE NULL,
  CONSTRAINT {id WellConstructionType_PK} PRIMARY KEY ( {id WellConstTypeId} ))| 
CREATE UNIQUE INDEX {id WellConstructionType_Name} ON {id WellConstructionType} ({id Name}  ASC)| 
CREATE INDEX {id WellConstructionType_GValue} ON {id WellConstructionType} ({id GValue}  ASC)| 
CREATE TABLE {id WellPick} ( 
  {id WellPickId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL,
  CONSTRAINT {id WellPick_PK} PRIMARY KEY ( {id WellPickId} ))| 
CREATE TABLE {id ZerezIviriType} ( 
  {id ZerezIviriTypeId} AUTOINCREMENT NOT NULL, 
  {id Name} TEXT(50) NOT NULL, 
  {id PatternTypeId} INTEGER NULL, 
  {id PatternSize} DOUBLE NULL, 
  {id PatternThick} INTEGER NULL, 
  {id Background} INTEGER NULL, 
  {id Foreground} INTEGER NULL, 
  {id FillPercent} INTEGER NULL, 
  {id Density} DOUBLE NULL, 
  {id ShowInLegend} YESNO NOT NULL, 
  {id GValue} DOUBLE NULL, 
  {id HK} DOUBLE NULL, 
  {id VK} DOUBLE NULL,
  CONSTRAINT {id ZerezIviriType_PK} PRIMARY KEY ( {id ZerezIviriTypeId} ))| 
CREATE UNIQUE INDEX {id ZerezIviriType_Name} ON {id ZerezIviriType} ({id Name}  ASC)| 
CREATE INDEX {id ZerezIviriType_GValue} ON {id ZerezIviriType} ({id GValue}  ASC)| 
CREATE TABLE {id Aquifer} ( 
  {id AquiferId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id AquiferTypeId} INTEGER NOT NULL, 
  {id Depth1} DOUBLE NOT NULL, 
  {id Depth2} DOUBLE NULL, 
  {id SampleDate} DATETIME NULL, 
  {id Comment} MEMO NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id Z1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL, 
  {id Z2} DOUBLE NULL,
  CONSTRAINT {id Aquifer_PK} PRIMARY KEY ( {id AquiferId} ))| 
CREATE INDEX {id Aquifer_BhId} ON {id Aquifer} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Aquifer_Type} ON {id Aquifer} ({id AquiferTypeId}  ASC)| 
CREATE TABLE {id Bitmap} ( 
  {id BitmapId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id BitmapTypeId} INTEGER NOT NULL, 
  {id Depth1} DOUBLE NOT NULL, 
  {id Depth2} DOUBLE NULL, 
  {id Header} INTEGER NULL, 
  {id Footer} INTEGER NULL, 
  {id Filename} TEXT(255) NULL, 
  {id Depth1Adj} DOUBLE NULL, 
  {id Depth2Adj} DOUBLE NULL, 
  {id BitmapWidth} INTEGER NULL, 
  {id BitmapHeight} INTEGER NULL, 
  {id DataOk} YESNO NOT NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id Z1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL, 
  {id Z2} DOUBLE NULL,
  CONSTRAINT {id Bitmap_PK} PRIMARY KEY ( {id BitmapId} ))| 
CREATE INDEX {id Bitmap_BhId} ON {id Bitmap} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Bitmap_Type} ON {id Bitmap} ({id BitmapTypeId}  ASC)| 
CREATE TABLE {id Fracture} ( 
  {id FractureId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id Depth} DOUBLE NOT NULL, 
  {id Azimuth} DOUBLE NULL, 
  {id Inclination} DOUBLE NULL, 
  {id Radius} DOUBLE NULL, 
  {id Aperture} DOUBLE NULL, 
  {id Color} INTEGER NULL, 
  {id X} DOUBLE NULL, 
  {id Y} DOUBLE NULL, 
  {id Z} DOUBLE NULL,
  CONSTRAINT {id Fracture_PK} PRIMARY KEY ( {id FractureId} ))| 
CREATE INDEX {id Fracture_BhId} ON {id Fracture} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE TABLE {id Interval} ( 
  {id IntervalId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id IntervalTypeId} INTEGER NOT NULL, 
  {id Depth1} DOUBLE NOT NULL, 
  {id Depth2} DOUBLE NOT NULL, 
  {id Value} DOUBLE NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id Z1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL, 
  {id Z2} DOUBLE NULL,
  CONSTRAINT {id Interval_PK} PRIMARY KEY ( {id IntervalId} ))| 
CREATE INDEX {id Interval_BhId} ON {id Interval} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Interval_Type} ON {id Interval} ({id IntervalTypeId}  ASC)| 
CREATE TABLE {id IText} ( 
  {id ITextId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id ITextTypeId} INTEGER NOT NULL, 
  {id Depth1} DOUBLE NOT NULL, 
  {id Depth2} DOUBLE NOT NULL, 
  {id Value} TEXT(255) NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id Z1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL, 
  {id Z2} DOUBLE NULL,
  CONSTRAINT {id IText_PK} PRIMARY KEY ( {id ITextId} ))| 
CREATE INDEX {id IText_BhId} ON {id IText} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id IText_Type} ON {id IText} ({id ITextTypeId}  ASC)| 
CREATE TABLE {id Lithology} ( 
  {id LithId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id Depth1} DOUBLE NOT NULL, 
  {id Depth2} DOUBLE NULL, 
  {id LithTypeId} INTEGER NOT NULL, 
  {id Comment} MEMO NULL, 
  {id LineStyle} INTEGER NULL, 
  {id LineWidth} INTEGER NULL, 
  {id LineColor} INTEGER NULL, 
  {id LineAmp} DOUBLE NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id Z1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL, 
  {id Z2} DOUBLE NULL,
  CONSTRAINT {id Lithology_PK} PRIMARY KEY ( {id LithId} ))| 
CREATE INDEX {id Lithology_BhId} ON {id Lithology} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Lithology_Type} ON {id Lithology} ({id LithTypeId}  ASC)| 
CREATE TABLE {id Point} ( 
  {id PointId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id PointTypeId} INTEGER NOT NULL, 
  {id Depth} DOUBLE NOT NULL, 
  {id Value} DOUBLE NULL, 
  {id X} DOUBLE NULL, 
  {id Y} DOUBLE NULL, 
  {id Z} DOUBLE NULL,
  CONSTRAINT {id Point_PK} PRIMARY KEY ( {id PointId} ))| 
CREATE INDEX {id Point_BhId} ON {id Point} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE INDEX {id Point_Type} ON {id Point} ({id PointTypeId}  ASC)| 
CREATE TABLE {id Production} ( 
  {id ProductionId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id StratTypeId} INTEGER NOT NULL, 
  {id pYear} INTEGER NULL, 
  {id pMonth} INTEGER NULL, 
  {id pDays} INTEGER NULL, 
  {id pOil} DOUBLE NULL, 
  {id pSpecGrav} DOUBLE NULL, 
  {id pGas} DOUBLE NULL, 
  {id pGasBTU} DOUBLE NULL, 
  {id pFlared} DOUBLE NULL, 
  {id pWater} DOUBLE NULL,
  CONSTRAINT {id Production_PK} PRIMARY KEY ( {id ProductionId} ))| 
CREATE INDEX {id Production_BhId} ON {id Production} ({id BhId}  ASC, {id pYear}  ASC, {id pMonth}  ASC)| 
CREATE TABLE {id PText} ( 
  {id PTextId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id PTextTypeId} INTEGER NOT NULL, 
  {id Depth} DOUBLE NOT NULL, 
  {id Value} TEXT(255) NULL, 
  {id X} DOUBLE NULL, 
  {id Y} DOUBLE NULL, 
  {id Z} DOUBLE NULL,
  CONSTRAINT {id PText_PK} PRIMARY KEY ( {id PTextId} ))| 
CREATE INDEX {id PText_BhId} ON {id PText} ({id BhId}  ASC, {id Depth}  ASC)| 
CREATE INDEX {id PText_Type} ON {id PText} ({id PTextTypeId}  ASC)| 
CREATE TABLE {id Stratigraphy} ( 
  {id StratId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id Depth1} DOUBLE NOT NULL, 
  {id Depth2} DOUBLE NULL, 
  {id StratTypeId} INTEGER NOT NULL, 
  {id D1DipDirection} DOUBLE NULL, 
  {id D1DipAngle} DOUBLE NULL, 
  {id D2DipDirection} DOUBLE NULL, 
  {id D2DipAngle} DOUBLE NULL, 
  {id Comment} MEMO NULL, 
  {id LineStyle} INTEGER NULL, 
  {id LineWidth} INTEGER NULL, 
  {id LineColor} INTEGER NULL, 
  {id LineAmp} DOUBLE NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id Z1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL, 
  {id Z2} DOUBLE NULL,
  CONSTRAINT {id Stratigraphy_PK} PRIMARY KEY ( {id StratId} ))| 
CREATE INDEX {id Stratigraphy_BhId} ON {id Stratigraphy} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id Stratigraphy_Type} ON {id Stratigraphy} ({id StratTypeId}  ASC)| 
CREATE TABLE {id TmInterval} ( 
  {id TmIntervalId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id TmIntervalTypeId} INTEGER NOT NULL, 
  {id Depth1} DOUBLE NOT NULL, 
  {id Depth2} DOUBLE NOT NULL, 
  {id SampleDate} DATETIME NOT NULL, 
  {id Value} DOUBLE NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id Z1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL, 
  {id Z2} DOUBLE NULL,
  CONSTRAINT {id TmInterval_PK} PRIMARY KEY ( {id TmIntervalId} ))| 
CREATE INDEX {id TmInterval_BhId} ON {id TmInterval} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC, {id SampleDate}  ASC)| 
CREATE INDEX {id TmInterval_Type} ON {id TmInterval} ({id TmIntervalTypeId}  ASC)| 
CREATE TABLE {id TText} ( 
  {id TTextId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id TTextTypeId} INTEGER NOT NULL, 
  {id Depth1} DOUBLE NOT NULL, 
  {id Depth2} DOUBLE NOT NULL, 
  {id SampleDate} DATETIME NOT NULL, 
  {id Value} TEXT(255) NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id Z1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL, 
  {id Z2} DOUBLE NULL,
  CONSTRAINT {id TText_PK} PRIMARY KEY ( {id TTextId} ))| 
CREATE INDEX {id TText_BhId} ON {id TText} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC, {id SampleDate}  ASC)| 
CREATE INDEX {id TText_Type} ON {id TText} ({id TTextTypeId}  ASC)| 
CREATE TABLE {id WellConstruction} ( 
  {id WellConstructionId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id WellConstTypeId} INTEGER NOT NULL, 
  {id Depth1} DOUBLE NOT NULL, 
  {id Depth2} DOUBLE NULL, 
  {id Offset} DOUBLE NULL, 
  {id Diameter1} DOUBLE NULL, 
  {id Diameter2} DOUBLE NULL, 
  {id Comment} MEMO NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id Z1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL, 
  {id Z2} DOUBLE NULL,
  CONSTRAINT {id WellConstruction_PK} PRIMARY KEY ( {id WellConstructionId} ))| 
CREATE INDEX {id WellConstruction_BhId} ON {id WellConstruction} ({id BhId}  ASC, {id Depth1}  ASC, {id Depth2}  ASC)| 
CREATE INDEX {id WellConstruction_Type} ON {id WellConstruction} ({id WellConstTypeId}  ASC)| 
CREATE TABLE {id ZerezIviriigraphy} ( 
  {id ZerezIviriId} AUTOINCREMENT NOT NULL, 
  {id BhId} INTEGER NOT NULL, 
  {id Depth1} DOUBLE NOT NULL, 
  {id Depth2} DOUBLE NULL, 
  {id ZerezIviriTypeId} INTEGER NOT NULL, 
  {id D1DipDirection} DOUBLE NULL, 
  {id D1DipAngle} DOUBLE NULL, 
  {id D2DipDirection} DOUBLE NULL, 
  {id D2DipAngle} DOUBLE NULL, 
  {id Comment} MEMO NULL, 
  {id X1} DOUBLE NULL, 
  {id Y1} DOUBLE NULL, 
  {id Z1} DOUBLE NULL, 
  {id X2} DOUBLE NULL, 
  {id Y2} DOUBLE NULL, 
  {id Z2} DOUBLE NULL,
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
