/*
 * Holds the table of principal meridians, finds a row by its number and builds the caption shown
 * for it. The caption code looks the row up, then writes its signed range and township limits with
 * compass letters. The land-grid test does not use the table but a number list of its own, so a
 * change to the meridians may have to be made in both places.
 */
#include "coords/ZoneTables.h"

#include <algorithm>
#include <cstdlib>

// Numbers jump from 48 to 91, so a number is not a position and rows have to be searched for. In
// the range and township limits, negative means west or south. The vector is filled at program
// start, so code that runs in another file's static initialisation must not rely on it.
const std::vector<TPrincipal_Meridian_Row> Principal_Meridians = {
    {1, "1st Principal", 1819, 296, -8, 21, -4, 18},
    {2, "2nd Principal", 1805, 1214, -9, 38, -15, 15},
    {3, "3rd Principal", 1805, 1134, -18, 46, -44, 15},
    {4, "4th Principal", 1815, 594, -14, 60, -27, 17},
    {5, "5th Principal", 1815, 10221, -20, 168, -107, 33},
    {6, "6th Principal", 1855, 9850, -35, 60, -121, 31},
    {7, "Black Hills", 1878, 901, -12, 110, -79, 34},
    {8, "Boise", 1867, 2493, -16, 65, -8, 46},
    {9, "Chicksaw", 1833, 308, -18, 19, -19, 11},
    {10, "Choctaw", 1821, 707, -19, 31, -13, 19},
    {11, "Cimarron", 1881, 180, -1, 6, 1, 28},
    {12, "Copper River", 1905, 2948, -83, 28, -11, 102},
    {13, "Fairbanks", 1910, 3197, -22, 37, -28, 34},
    {14, "Gila-Salt River", 1865, 3408, -24, 42, -25, 32},
    {15, "Humboldt", 1853, 222, -5, 19, -3, 8},
    {16, "Huntsville", 1807, 520, -22, 24, -19, 18},
    {17, "Indian", 1870, 1875, -11, 29, -27, 28},
    {18, "Louisiana", 1807, 1068, -24, 23, -16, 31},
    {19, "Michigan", 1815, 1935, -10, 68, -49, 17},
    {20, "Montana", 1867, 4188, -17, 37, -35, 63},
    {21, "Mount Diablo", 1851, 6338, -34, 48, -36, 71},
    {22, "Navajo", 1869, 1, 5, 5, -10, -10},
    {23, "New Mexico", 1855, 3869, -34, 51, -26, 39},
    {24, "St. Helena", 1819, 205, -20, 1, -18, 25},
    {25, "St. Stevens", 1805, 1190, -22, 24, -26, 31},
    {26, "Salt Lake", 1855, 2431, -44, 15, -20, 26},
    {27, "San Bernardino", 1852, 1443, -19, 31, -36, 35},
    {28, "Seward Meridian", 1911, 6127, -103, 34, -216, 15},
    {29, "Tallahassee", 1824, 1742, -61, 7, -34, 43},
    {30, "Uintah", 1875, 138, -7, 5, -13, 3},
    {31, "Ute", 1880, 14, -4, 2, -3, 3},
    {32, "Washington", 1803, 213, 1, 18, -21, 15},
    {33, "Willamette", 1851, 4959, -41, 41, -16, 51},
    {34, "Wind River", 1875, 121, -2, 9, -6, 6},
    {35, "Ohio River Survey (Ohio)", 1785, 0, 1, 25, -22, -1},
    {36, "Between Miamis", 1802, 338, 1, 25, -22, -1},
    {37, "Muskingham River Base", 1800, 2, 1, 3, 2, 4},
    {38, "Ohio River Base", 1799, 6, 1, 4, -22, -10},
    {39, "Scioto River Base First (Ohio)", 1799, 0, 1, 4, -22, -10},
    {40, "Scioto River Base Second (Ohio)", 1799, 0, 1, 5, -23, -22},
    {41, "Scioto River Base Third (Ohio)", 1799, 0, 1, 25, -22, -1},
    {42, "Ellicotts Line", 1785, 5, 1, 5, -23, -22},
    {43, "Twelve Mile Square", 1805, 6, 1, 2, 4, 8},
    {44, "Kateel River", 1956, 3605, -29, 34, -68, 31},
    {45, "Umiat", 1956, 2692, -17, 24, -63, 48},
    {46, "4th Extended", 1831, 2290, 1, 136, -32, 99},
    {47, "West of Miamis", 1798, 79, 1, 15, 1, 8},
    {48, "US Military Survey (Ohio)", 1797, 0, 1, 10, -19, -1},
    {91, "Connecticut West Reserve in Ohio", 1785, 111, 1, 10, -19, -1},
    {92, "Ohio County Purchase", 1787, 22, 1, 11, -22, -1},
    {93, "Virginia Military Survey in Ohio", 1784, 41, 1, 13, -16, -8},
};

// Returns a pointer into the constant table, which the caller must not free, or null for an
// unknown number. Numbers must stay unique, since the first match wins.
const TPrincipal_Meridian_Row* Find_Principal_Meridian(int Number)
{
    for (const TPrincipal_Meridian_Row& m : Principal_Meridians)
        if (m.Number == Number)
            return &m;
    return nullptr;
}

bool Meridian_Has_Land_Grid(int Number)
{
    // Numbers missing here give false whether or not the table has them: 9 is in the table, 99 is
    // not, and both give false. The search is linear, so the order is free.
    static const int with_grid[] = {5, 6, 7, 8, 10, 11, 14, 15, 17, 19, 20, 21, 22, 23, 26, 27, 30, 31, 33, 34};
    return std::find(std::begin(with_grid), std::end(with_grid), Number) != std::end(with_grid);
}

namespace {

std::string Land_Text(char prefix, int value, char negative, char positive)
{
    std::string text(1, prefix);
    // The letter carries the sign, so the number is written without it: -20 with 'R' gives "R20W".
    // Zero takes the positive letter, "R0E".
    text.append(std::to_string(std::abs(value))).push_back(value < 0 ? negative : positive);
    return text;
}
std::string Range_Text(int r) { return Land_Text('R', r, 'W', 'E'); }
std::string Township_Text(int t) { return Land_Text('T', t, 'S', 'N'); }

} // namespace

std::string Principal_Meridian_Caption(int Number, bool Verbose)
{
    const TPrincipal_Meridian_Row* m = Find_Principal_Meridian(Number);
    // An unknown number gives a prompt to choose a meridian instead of an error.
    if (!m)
        return "Set Meridian";
    if (!Verbose)
        return std::string("Meridian = ") + m->Name;
    // Limits appear as pairs, west to east and then south to north: ranges -20 and 33 read
    // "R20W-R33E". No minus sign is ever printed, so the hyphen can only mean "to".
    return std::string("Meridian = ") + m->Name + " (" + std::to_string(m->Year) + ") " + std::to_string(m->Townships) +
           " Townships. BLM #" + std::to_string(m->Number) + ". " + Range_Text(m->West_Range) + "-" +
           Range_Text(m->East_Range) + ", " + Township_Text(m->South_Township) + "-" + Township_Text(m->North_Township);
}
