#!/usr/bin/python3
# Seeds of the grid import fuzz targets: small grids as GDAL writes them (ESRI and Surfer ASCII,
# Surfer binary and version 7, ZMAP, USGS DEMs of the three kinds) and hand-made XYZ,
# version-7 and GXF files. Run by make-seeds.sh.
import os
import numpy as np
from osgeo import gdal, osr

gdal.UseExceptions()
corpus = os.path.dirname(os.path.abspath(__file__))


def folder(name):
    path = os.path.join(corpus, name)
    os.makedirs(path, exist_ok=True)
    return path


def source(nx, ny, gt, dtype, nodata, values, epsg=None):
    ds = gdal.GetDriverByName('MEM').Create('', nx, ny, 1, dtype)
    ds.SetGeoTransform(gt)
    if epsg:
        s = osr.SpatialReference()
        s.ImportFromEPSG(epsg)
        ds.SetProjection(s.ExportToWkt())
    b = ds.GetRasterBand(1)
    b.SetNoDataValue(nodata)
    b.WriteArray(values)
    return ds


surface = (np.arange(12, dtype=np.float32).reshape(3, 4) * 1.25 - 2)
surface[1, 1] = -9999
grid = source(4, 3, (100.0, 10, 0, 230.0, 0, -10), gdal.GDT_Float32, -9999, surface)
text, binary = folder('grid_import_text'), folder('grid_import_binary')
gdal.Translate(os.path.join(text, 'esri.asc'), grid, format='AAIGrid')
gdal.Translate(os.path.join(text, 'surfer.grd'), grid, format='GSAG')
gdal.Translate(os.path.join(binary, 'surfer6.grd'), grid, format='GSBG')
gdal.Translate(os.path.join(binary, 'surfer7.grd'), grid, format='GS7BG')
gdal.Translate(os.path.join(folder('grid_import_zmap'), 'grid.zmap'), grid, format='ZMap')
with open(os.path.join(text, 'points.xyz'), 'w') as f:
    f.write('0\n4\n0\n2\n1\n1\n0.5 0 1\n1.5 1 2\n4.6 0 3\n3 2 -1.5e2\n')
with open(os.path.join(text, 'grid.v7'), 'w') as f:
    f.write('V7\r\n0\r\n10\r\n20\r\n5\r\n2.5\r\n2\r\n2\r\n1\r\n2\r\n-1E+27\r\n4.5\r\n')
gxf = folder('grid_import_gxf')
with open(os.path.join(gxf, 'sense.gxf'), 'w') as f:
    f.write('#TITLE\nseed\n#POINTS\n3\n#ROWS\n2\n#SENSE\n-3\n#PTSEPARATION\n5\n#RWSEPARATION\n10\n'
            '#XORIGIN\n100\n#YORIGIN\n200\n#DUMMY\n*\n#TRANSFORM\n0.01, 100\n#UNIT_LENGTH\nft, 0.3048\n#GRID\n'
            '5000 *\n1\n2\n3 -4E1 5\n')
dem = folder('grid_import_dem')
heights = np.array([[100, 103, 106, 109], [115, -32767, 121, 124], [130, 133, 136, 139]], dtype=np.int16)
for name, epsg, x0, y0, dx in [('geographic.dem', 4326, -100.0, 40.0, 3 / 3600), ('utm30.dem', 32614, 500000, 4400000, 30),
                               ('utm5.dem', 32614, 500000, 4400000, 5)]:
    gdal.Translate(os.path.join(dem, name), source(4, 3, (x0, dx, 0, y0, 0, -dx), gdal.GDT_Int16, -32767, heights, epsg),
                   format='USGSDEM')
with open(os.path.join(dem, 'utm5.dem'), 'rb') as f:
    data = f.read()
with open(os.path.join(dem, 'utm5_lines.dem'), 'wb') as f:
    f.write(b'\n'.join(data[i:i + 1024] for i in range(0, len(data), 1024)) + b'\n')
# GDAL's side files are no seeds.
for family in ('text', 'binary', 'zmap', 'dem'):
    path = folder('grid_import_' + family)
    for name in os.listdir(path):
        if name.endswith('.aux.xml') or name.endswith('.prj'):
            os.remove(os.path.join(path, name))
