-- The example project's data. Its database, Example_Project.sqlite, is made from the schema
-- (Example_Project_Schema.sql, the master dictionary's creation script) and then filled with
-- these statements: run build-database.sh, or let the test suite do so in a temporary copy.
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('General', 'Version', '45');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DBUnits', 'Coordinate Type', 'XY_UTM_Meters');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DBUnits', 'Z Units', 'Linear_Meters');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DBUnits', 'UTM Zone', '13');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DBUnits', 'UTM Datum', '22');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Units', 'Output Units', 'XY_UTM_Meters');
-- The depths of every downhole table are measured from the ground surface (Elevation).
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DepthsMeasure', 'Aquifer', '0');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DepthsMeasure', 'Lithology', '0');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DepthsMeasure', 'Stratigraphy', '0');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DepthsMeasure', 'WellConstruction', '0');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DepthsMeasure', 'Interval', '0');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DepthsMeasure', 'IText', '0');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DepthsMeasure', 'Point', '0');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DepthsMeasure', 'PText', '0');
-- The modelling extents: 20 m columns over the site, 5 m layers from below the deepest borehole
-- to above the highest collar.
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Dimensions', 'XMin', '500000');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Dimensions', 'XMax', '500500');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Dimensions', 'XSpacing', '20');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Dimensions', 'XNodes', '26');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Dimensions', 'YMin', '4400000');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Dimensions', 'YMax', '4400500');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Dimensions', 'YSpacing', '20');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Dimensions', 'YNodes', '26');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Dimensions', 'ZMin', '1480');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Dimensions', 'ZMax', '1640');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Dimensions', 'ZSpacing', '5');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Dimensions', 'ZNodes', '33');
INSERT INTO Location (Name, Easting, Northing, Elevation, TotalDepth) VALUES ('EX-1', 500100, 4400100, 1620, 85);
INSERT INTO Location (Name, Easting, Northing, Elevation, TotalDepth) VALUES ('EX-2', 500350, 4400180, 1612.5, 120);
INSERT INTO Location (Name, Easting, Northing, Elevation, TotalDepth) VALUES ('EX-3', 500240, 4400420, 1631, 64);
-- Lookup tables: well states by colour, the levels of a surface's contours, the site boundary
-- and colour ranges of elevation.
INSERT INTO ProjectTables (ProjectTablesId, TableName, TableType) VALUES (1, 'Well Status', 'ColorIndex');
INSERT INTO tColorIndex (ProjectTablesId, SortOrder, Color, Caption) VALUES (1, 1, 255, 'Dry');
INSERT INTO tColorIndex (ProjectTablesId, SortOrder, Color, Caption) VALUES (1, 2, 65280, 'Producing');
INSERT INTO tColorIndex (ProjectTablesId, SortOrder, Color, Caption) VALUES (1, 3, 16711680, 'Abandoned');
INSERT INTO ProjectTables (ProjectTablesId, TableName, TableType) VALUES (2, 'Surface Contours', 'Contour');
INSERT INTO tContour (ProjectTablesId, SortOrder, Level, LineStyle, LineWidth, LineColor, Label) VALUES (2, 1, 1615, 0, 1, 8421504, NULL);
INSERT INTO tContour (ProjectTablesId, SortOrder, Level, LineStyle, LineWidth, LineColor, Label) VALUES (2, 2, 1620, 0, 2, 0, '1620 m');
INSERT INTO tContour (ProjectTablesId, SortOrder, Level, LineStyle, LineWidth, LineColor, Label) VALUES (2, 3, 1625, 2, 1, 16711680, NULL);
INSERT INTO tContour (ProjectTablesId, SortOrder, Level, LineStyle, LineWidth, LineColor, Label) VALUES (2, 4, 1630, 0, 2, 0, '1630 m');
INSERT INTO ProjectTables (ProjectTablesId, TableName, TableType) VALUES (3, 'Site Boundary', 'Polygon');
INSERT INTO tPolygon (ProjectTablesId, SortOrder, X, Y) VALUES (3, 1, 500050, 4400050);
INSERT INTO tPolygon (ProjectTablesId, SortOrder, X, Y) VALUES (3, 2, 500450, 4400050);
INSERT INTO tPolygon (ProjectTablesId, SortOrder, X, Y) VALUES (3, 3, 500450, 4400450);
INSERT INTO tPolygon (ProjectTablesId, SortOrder, X, Y) VALUES (3, 4, 500050, 4400450);
INSERT INTO ProjectTables (ProjectTablesId, TableName, TableType) VALUES (4, 'Elevation Colors', 'MinMaxColor');
INSERT INTO tMinMaxColor (ProjectTablesId, SortOrder, MinValue, MaxValue, Color, ShowLabel) VALUES (4, 1, 1600, 1615, 16711680, 1);
INSERT INTO tMinMaxColor (ProjectTablesId, SortOrder, MinValue, MaxValue, Color, ShowLabel) VALUES (4, 2, 1615, 1630, 65280, 1);
INSERT INTO tMinMaxColor (ProjectTablesId, SortOrder, MinValue, MaxValue, Color, ShowLabel) VALUES (4, 3, 1630, 1645, 255, 0);
-- Lithology types.
INSERT INTO LithType (Name, PatternTypeId, PatternSize, PatternThick, Background, Foreground, Density, GValue) VALUES ('Sand', 5, 1.5, 1, 65535, 0, 2.05, 1);
INSERT INTO LithType (Name, PatternTypeId, PatternSize, PatternThick, Background, Foreground, Density, GValue) VALUES ('Clay', 12, 1, 1, 8421504, 0, 1.85, 2);
INSERT INTO LithType (Name, PatternTypeId, PatternSize, PatternThick, Background, Foreground, Density, GValue) VALUES ('Gravel', 20, 2, 2, 12632256, 255, 2.2, 3);
-- Lithology intervals, logged by depth below each borehole's collar: sand over clay over gravel.
INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) SELECT l.BhId, 0, 18, t.LithTypeId FROM Location l, LithType t WHERE l.Name = 'EX-1' AND t.Name = 'Sand';
INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) SELECT l.BhId, 18, 47, t.LithTypeId FROM Location l, LithType t WHERE l.Name = 'EX-1' AND t.Name = 'Clay';
INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) SELECT l.BhId, 47, 85, t.LithTypeId FROM Location l, LithType t WHERE l.Name = 'EX-1' AND t.Name = 'Gravel';
INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) SELECT l.BhId, 0, 12, t.LithTypeId FROM Location l, LithType t WHERE l.Name = 'EX-2' AND t.Name = 'Sand';
INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) SELECT l.BhId, 12, 55, t.LithTypeId FROM Location l, LithType t WHERE l.Name = 'EX-2' AND t.Name = 'Clay';
INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) SELECT l.BhId, 55, 120, t.LithTypeId FROM Location l, LithType t WHERE l.Name = 'EX-2' AND t.Name = 'Gravel';
INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) SELECT l.BhId, 0, 25, t.LithTypeId FROM Location l, LithType t WHERE l.Name = 'EX-3' AND t.Name = 'Sand';
INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) SELECT l.BhId, 25, 44, t.LithTypeId FROM Location l, LithType t WHERE l.Name = 'EX-3' AND t.Name = 'Clay';
INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) SELECT l.BhId, 44, 64, t.LithTypeId FROM Location l, LithType t WHERE l.Name = 'EX-3' AND t.Name = 'Gravel';
-- Stratigraphy types, in stratigraphic order (G-value) from the top.
INSERT INTO StratType (Name, PatternTypeId, PatternSize, PatternThick, Background, Foreground, GValue) VALUES ('Alluvium', 5, 1.5, 1, 10092543, 0, 1);
INSERT INTO StratType (Name, PatternTypeId, PatternSize, PatternThick, Background, Foreground, GValue) VALUES ('Upper Shale', 12, 1, 1, 6723840, 0, 2);
INSERT INTO StratType (Name, PatternTypeId, PatternSize, PatternThick, Background, Foreground, GValue) VALUES ('Lower Sandstone', 20, 2, 1, 3381759, 0, 3);
-- Stratigraphic contacts by depth below each collar: the Upper Shale thins from EX-1 to EX-2
-- and pinches out before EX-3, where the Alluvium rests on the Lower Sandstone.
INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) SELECT l.BhId, 0, 15, t.StratTypeId FROM Location l, StratType t WHERE l.Name = 'EX-1' AND t.Name = 'Alluvium';
INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) SELECT l.BhId, 15, 50, t.StratTypeId FROM Location l, StratType t WHERE l.Name = 'EX-1' AND t.Name = 'Upper Shale';
INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) SELECT l.BhId, 50, 85, t.StratTypeId FROM Location l, StratType t WHERE l.Name = 'EX-1' AND t.Name = 'Lower Sandstone';
INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) SELECT l.BhId, 0, 10, t.StratTypeId FROM Location l, StratType t WHERE l.Name = 'EX-2' AND t.Name = 'Alluvium';
INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) SELECT l.BhId, 10, 30, t.StratTypeId FROM Location l, StratType t WHERE l.Name = 'EX-2' AND t.Name = 'Upper Shale';
INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) SELECT l.BhId, 30, 120, t.StratTypeId FROM Location l, StratType t WHERE l.Name = 'EX-2' AND t.Name = 'Lower Sandstone';
INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) SELECT l.BhId, 0, 22, t.StratTypeId FROM Location l, StratType t WHERE l.Name = 'EX-3' AND t.Name = 'Alluvium';
INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) SELECT l.BhId, 22, 64, t.StratTypeId FROM Location l, StratType t WHERE l.Name = 'EX-3' AND t.Name = 'Lower Sandstone';
-- Downhole logs of EX-1 and EX-2: a gamma log every 5 m (point data), grades over three
-- intervals (interval data), the wells' construction (steel casing over a slotted screen, each
-- 6 inside and 8 outside, in a 10 wide borehole wall) and a water level.
INSERT INTO PointType (Name, Units) VALUES ('Gamma', 'API');
INSERT INTO Point (BhId, PointTypeId, Depth, Value) WITH RECURSIVE d(x) AS (SELECT 0 UNION ALL SELECT x + 5 FROM d WHERE x < 80) SELECT l.BhId, t.PointTypeId, d.x, 30 + 2 * d.x FROM Location l, PointType t, d WHERE l.Name = 'EX-1' AND t.Name = 'Gamma';
INSERT INTO Point (BhId, PointTypeId, Depth, Value) WITH RECURSIVE d(x) AS (SELECT 0 UNION ALL SELECT x + 5 FROM d WHERE x < 115) SELECT l.BhId, t.PointTypeId, d.x, 25 + d.x FROM Location l, PointType t, d WHERE l.Name = 'EX-2' AND t.Name = 'Gamma';
INSERT INTO IntervalType (Name, Units) VALUES ('Grade', '%');
INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) SELECT l.BhId, t.IntervalTypeId, 0, 20, 1 FROM Location l, IntervalType t WHERE l.Name = 'EX-1' AND t.Name = 'Grade';
INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) SELECT l.BhId, t.IntervalTypeId, 20, 40, 3 FROM Location l, IntervalType t WHERE l.Name = 'EX-1' AND t.Name = 'Grade';
INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) SELECT l.BhId, t.IntervalTypeId, 40, 85, 2 FROM Location l, IntervalType t WHERE l.Name = 'EX-1' AND t.Name = 'Grade';
INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) SELECT l.BhId, t.IntervalTypeId, 0, 30, 2 FROM Location l, IntervalType t WHERE l.Name = 'EX-2' AND t.Name = 'Grade';
INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) SELECT l.BhId, t.IntervalTypeId, 30, 120, 4 FROM Location l, IntervalType t WHERE l.Name = 'EX-2' AND t.Name = 'Grade';
INSERT INTO WellConstructionType (Name, PatternTypeId, PatternSize, PatternThick, Background, Foreground, GValue) VALUES ('Casing', 0, 1, 1, 16776960, 0, 1);
INSERT INTO WellConstructionType (Name, PatternTypeId, PatternSize, PatternThick, Background, Foreground, GValue) VALUES ('Screen', 12, 1, 1, 8388736, 0, 2);
INSERT INTO WellConstructionType (Name, PatternTypeId, PatternSize, PatternThick, Background, Foreground, GValue) VALUES ('Borehole Wall', 0, 1, 1, 16777215, 0, 0);
INSERT INTO WellConstruction (BhId, WellConstTypeId, Depth1, Depth2, Diameter1, Diameter2, Comment) SELECT l.BhId, t.WellConstTypeId, 0, 50, 6, 8, 'Steel casing' FROM Location l, WellConstructionType t WHERE l.Name = 'EX-1' AND t.Name = 'Casing';
INSERT INTO WellConstruction (BhId, WellConstTypeId, Depth1, Depth2, Diameter1, Diameter2, Comment) SELECT l.BhId, t.WellConstTypeId, 50, 80, 6, 8, 'Slotted screen' FROM Location l, WellConstructionType t WHERE l.Name = 'EX-1' AND t.Name = 'Screen';
INSERT INTO WellConstruction (BhId, WellConstTypeId, Depth1, Depth2, Diameter1, Diameter2, Comment) SELECT l.BhId, t.WellConstTypeId, 0, 85, 8, 10, 'Borehole wall' FROM Location l, WellConstructionType t WHERE l.Name = 'EX-1' AND t.Name = 'Borehole Wall';
INSERT INTO WellConstruction (BhId, WellConstTypeId, Depth1, Depth2, Diameter1, Diameter2, Comment) SELECT l.BhId, t.WellConstTypeId, 0, 60, 6, 8, 'Steel casing' FROM Location l, WellConstructionType t WHERE l.Name = 'EX-2' AND t.Name = 'Casing';
INSERT INTO WellConstruction (BhId, WellConstTypeId, Depth1, Depth2, Diameter1, Diameter2, Comment) SELECT l.BhId, t.WellConstTypeId, 60, 110, 6, 8, 'Slotted screen' FROM Location l, WellConstructionType t WHERE l.Name = 'EX-2' AND t.Name = 'Screen';
INSERT INTO WellConstruction (BhId, WellConstTypeId, Depth1, Depth2, Diameter1, Diameter2, Comment) SELECT l.BhId, t.WellConstTypeId, 0, 120, 8, 10, 'Borehole wall' FROM Location l, WellConstructionType t WHERE l.Name = 'EX-2' AND t.Name = 'Borehole Wall';
INSERT INTO AquiferType (Name, Background, GValue) VALUES ('Water Level', 16711680, 1);
INSERT INTO Aquifer (BhId, AquiferTypeId, Depth1, SampleDate, Comment) SELECT l.BhId, t.AquiferTypeId, 12, '2026-05-04', 'Static level' FROM Location l, AquiferType t WHERE l.Name = 'EX-1' AND t.Name = 'Water Level';
INSERT INTO Aquifer (BhId, AquiferTypeId, Depth1, SampleDate, Comment) SELECT l.BhId, t.AquiferTypeId, 9.5, '2026-05-04', 'Static level' FROM Location l, AquiferType t WHERE l.Name = 'EX-2' AND t.Name = 'Water Level';
INSERT INTO Fault (Name, Enabled, Is2D, LineStyle, LineWidth, LineColor, FillColor, Comment) VALUES ('Ridge Fault', 1, 1, 0, 3, 8388736, 12632256, 'Mapped trace across the site');
INSERT INTO FaultPolyline (FaultId, SortOrder, X, Y) SELECT FaultId, 1, 500020, 4400330 FROM Fault WHERE Name = 'Ridge Fault';
INSERT INTO FaultPolyline (FaultId, SortOrder, X, Y) SELECT FaultId, 2, 500200, 4400290 FROM Fault WHERE Name = 'Ridge Fault';
INSERT INTO FaultPolyline (FaultId, SortOrder, X, Y) SELECT FaultId, 3, 500480, 4400240 FROM Fault WHERE Name = 'Ridge Fault';
