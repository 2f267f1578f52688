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
