#!/usr/bin/env python3
# Writes the industry-standard lithology tables Lith_AASHTO.tab, Lith_BSCS.tab, Lith_MIT.tab,
# Lith_USCS.tab and Lith_USDA.tab beside this script: the lookup-table editor's tab files (UTF-8
# with its mark, CR LF), one type a line: Name, pattern number/size/background/foreground/
# thickness, fill percent, density (g/cm3, typical bulk values), G value, then a closing TAB.
# Pattern numbers are those of the shipped pattern library (Tessily.VaVuz): circles for gravel,
# dots for sand, dashes for silt, lines for clay, waves for organic soils.
import os

# (pattern, background as RGB, density) per soil family.
FAMILY = {
    "boulder": (23, (230, 190, 150), 2.20),
    "gravel": (24, (255, 200, 130), 2.05),
    "gravel_fines": (25, (240, 200, 150), 2.05),
    "sand": (8, (255, 240, 140), 1.90),
    "sand_fines": (12, (240, 230, 160), 1.90),
    "silt": (5, (200, 230, 190), 1.80),
    "silt_high": (6, (180, 215, 175), 1.75),
    "clay": (1, (170, 200, 230), 1.70),
    "clay_high": (11, (150, 180, 220), 1.65),
    "loam": (26, (210, 190, 150), 1.60),
    "organic": (16, (150, 130, 100), 1.35),
    "peat": (15, (110, 85, 60), 1.05),
}

TABLES = {
    "Lith_USCS.tab": [
        ("GW Well-graded gravel", "gravel"),
        ("GP Poorly graded gravel", "gravel"),
        ("GW-GM Well-graded gravel with silt", "gravel_fines"),
        ("GW-GC Well-graded gravel with clay", "gravel_fines"),
        ("GP-GM Poorly graded gravel with silt", "gravel_fines"),
        ("GP-GC Poorly graded gravel with clay", "gravel_fines"),
        ("GM Silty gravel", "gravel_fines"),
        ("GC Clayey gravel", "gravel_fines"),
        ("GC-GM Silty, clayey gravel", "gravel_fines"),
        ("SW Well-graded sand", "sand"),
        ("SP Poorly graded sand", "sand"),
        ("SW-SM Well-graded sand with silt", "sand_fines"),
        ("SW-SC Well-graded sand with clay", "sand_fines"),
        ("SP-SM Poorly graded sand with silt", "sand_fines"),
        ("SP-SC Poorly graded sand with clay", "sand_fines"),
        ("SM Silty sand", "sand_fines"),
        ("SC Clayey sand", "sand_fines"),
        ("SC-SM Silty, clayey sand", "sand_fines"),
        ("ML Silt", "silt"),
        ("CL-ML Silty clay", "clay"),
        ("CL Lean clay", "clay"),
        ("OL Organic silt or clay, low plasticity", "organic"),
        ("MH Elastic silt", "silt_high"),
        ("CH Fat clay", "clay_high"),
        ("OH Organic clay or silt, high plasticity", "organic"),
        ("PT Peat", "peat"),
    ],
    "Lith_AASHTO.tab": [
        ("A-1-a Stone fragments, gravel and sand", "gravel"),
        ("A-1-b Gravel and coarse sand", "gravel_fines"),
        ("A-3 Fine sand", "sand"),
        ("A-2-4 Silty gravel and sand", "sand_fines"),
        ("A-2-5 Silty gravel and sand, elastic fines", "sand_fines"),
        ("A-2-6 Clayey gravel and sand", "sand_fines"),
        ("A-2-7 Clayey gravel and sand, plastic fines", "sand_fines"),
        ("A-4 Silty soil", "silt"),
        ("A-5 Elastic silty soil", "silt_high"),
        ("A-6 Clayey soil", "clay"),
        ("A-7-5 Elastic clayey soil", "clay_high"),
        ("A-7-6 Plastic clayey soil", "clay_high"),
        ("A-8 Peat and muck", "peat"),
    ],
    "Lith_BSCS.tab": [
        ("GW Well graded gravel", "gravel"),
        ("GPu Uniform gravel", "gravel"),
        ("GPg Poorly graded gravel", "gravel"),
        ("G-M Slightly silty gravel", "gravel_fines"),
        ("G-C Slightly clayey gravel", "gravel_fines"),
        ("GM Very silty gravel", "gravel_fines"),
        ("GC Very clayey gravel", "gravel_fines"),
        ("SW Well graded sand", "sand"),
        ("SPu Uniform sand", "sand"),
        ("SPg Poorly graded sand", "sand"),
        ("S-M Slightly silty sand", "sand_fines"),
        ("S-C Slightly clayey sand", "sand_fines"),
        ("SM Very silty sand", "sand_fines"),
        ("SC Very clayey sand", "sand_fines"),
        ("ML Silt of low plasticity", "silt"),
        ("MI Silt of intermediate plasticity", "silt"),
        ("MH Silt of high plasticity", "silt_high"),
        ("MV Silt of very high plasticity", "silt_high"),
        ("ME Silt of extremely high plasticity", "silt_high"),
        ("CL Clay of low plasticity", "clay"),
        ("CI Clay of intermediate plasticity", "clay"),
        ("CH Clay of high plasticity", "clay_high"),
        ("CV Clay of very high plasticity", "clay_high"),
        ("CE Clay of extremely high plasticity", "clay_high"),
        ("O Organic soil", "organic"),
        ("Pt Peat", "peat"),
    ],
    "Lith_MIT.tab": [
        ("Gravel (over 2 mm)", "gravel"),
        ("Coarse sand (0.6 - 2 mm)", "sand"),
        ("Medium sand (0.2 - 0.6 mm)", "sand"),
        ("Fine sand (0.06 - 0.2 mm)", "sand_fines"),
        ("Coarse silt (0.02 - 0.06 mm)", "silt"),
        ("Medium silt (0.006 - 0.02 mm)", "silt"),
        ("Fine silt (0.002 - 0.006 mm)", "silt_high"),
        ("Clay (under 0.002 mm)", "clay"),
    ],
    "Lith_USDA.tab": [
        ("Sand", "sand"),
        ("Loamy sand", "sand_fines"),
        ("Sandy loam", "loam"),
        ("Loam", "loam"),
        ("Silt loam", "silt"),
        ("Silt", "silt"),
        ("Sandy clay loam", "loam"),
        ("Clay loam", "clay"),
        ("Silty clay loam", "silt_high"),
        ("Sandy clay", "clay"),
        ("Silty clay", "clay_high"),
        ("Clay", "clay_high"),
    ],
}


def colour(rgb):
    r, g, b = rgb
    return r | (g << 8) | (b << 16)   # the program's colour value: 0x00BBGGRR


def line(name, family, g_value):
    pattern, background, density = FAMILY[family]
    return f"{name}\t{pattern}/1.5/{colour(background)}/0/1\t100\t{density:g}\t{g_value}\t"


here = os.path.dirname(os.path.abspath(__file__))
for file, rows in TABLES.items():
    text = "\r\n".join(line(n, f, i + 1) for i, (n, f) in enumerate(rows)) + "\r\n"
    with open(os.path.join(here, file), "w", encoding="utf-8-sig", newline="") as out:
        out.write(text)
