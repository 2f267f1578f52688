-- The example project's data. Its database, Example_Project.sqlite, is made from the schema
-- (Example_Project_Schema.sql, the master dictionary's creation script) and then filled with
-- these statements: run build-database.sh, or let the test suite do so in a temporary copy.
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('General', 'Version', '45');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DBUnits', 'Coordinate Type', 'XY_UTM_Meters');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DBUnits', 'Z Units', 'Linear_Meters');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DBUnits', 'UTM Zone', '13');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('DBUnits', 'UTM Datum', '0');
INSERT INTO ProjectInfo (Category, Item, Value) VALUES ('Units', 'Output Units', 'XY_UTM_Meters');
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
INSERT INTO LithType (Name, PatternTypeId, PatternSize, PatternThick, Background, Foreground, GValue) VALUES ('Sand', 5, 1.5, 1, 65535, 0, 1);
INSERT INTO LithType (Name, PatternTypeId, PatternSize, PatternThick, Background, Foreground, GValue) VALUES ('Clay', 12, 1, 1, 8421504, 0, 2);
INSERT INTO LithType (Name, PatternTypeId, PatternSize, PatternThick, Background, Foreground, GValue) VALUES ('Gravel', 20, 2, 2, 12632256, 255, 3);
