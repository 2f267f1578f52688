#pragma once
// A project with production: three enabled wells and a disabled one, two formations of the
// stratigraphy table (Alpha Sand, Beta Shale) plus a spare one (Gamma Lime), and a row whose
// formation is stored in a form the lookup cannot recognise (its name is a blob). W1 has a
// zero-day month with volumes, a gas-only month, fractional volumes, months in both formations
// and the unknown row; W2 produced in Alpha only, W3 in Beta only, late, ending with a water-only month; W4 is disabled.
// Add_Month adds further rows; Production_Rows_Script is Python that lists what was stored.

#include "tests/compilers/Db_Executor_Env.h"

#include <optional>
#include <string>
#include <vector>

class Production_Fixture : public Db_Executor_Env {
protected:
    struct TMonth {
        int Year, Month;
        std::optional<int> Days;
        std::optional<double> Oil, Gravity, Gas, BTU, Water;
    };

    void SetUp() override
    {
        DmfFixture::SetUp();
        Sql("INSERT INTO StratType (Name, Background, GValue) VALUES ('Alpha Sand', 255, 1), ('Beta Shale', 65280, 2), "
            "('Gamma Lime', 16711680, 3)");
        // The formation of no stratigraphy type: the join still finds it, the name lookup does not.
        Sql("INSERT INTO StratType (Name, Background, GValue) VALUES (CAST('Lost Sand' AS BLOB), 0, 4)");
        alpha = Formation_Id("Alpha Sand");
        beta = Formation_Id("Beta Shale");
        gamma = Formation_Id("Gamma Lime");
        lost = Scalar("SELECT StratTypeId FROM StratType WHERE GValue = 4").AsInteger();
        w1 = AddBorehole("W1", 1000, 2000, 100, 50);
        w2 = AddBorehole("W2", 3000, 2000, 100, 50);
        w3 = AddBorehole("W3", 5000, 2000, 100, 50);
        w4 = AddBorehole("W4", 7000, 2000, 100, 50, -1e27, false);
        Add_Month(w1, alpha, {2010, 1, 31, 100.5, 35.5, 200.25, 1020.5, 10.25});
        Add_Month(w1, alpha, {2010, 2, 28, 90, 36, 180, 1010, 12.5});
        Add_Month(w1, alpha, {2010, 3, 0, 50, 35, 70, 1000, 3});
        Add_Month(w1, alpha, {2010, 4, 30, {}, {}, 300.75, 990, {}});
        Add_Month(w1, beta, {2010, 5, 31, 40.25, 30, 10, 1000, 5});
        Add_Month(w1, beta, {2010, 6, 30, 30, {}, {}, {}, {}});
        Add_Month(w1, lost, {2010, 7, 31, 20.5, {}, {}, {}, 1.5});
        Add_Month(w2, alpha, {2009, 12, 31, 500, 40, 1000, 1050, 100});
        Add_Month(w2, alpha, {2010, 1, 31, 450.5, 40, 900.5, 1050, 110});
        Add_Month(w2, alpha, {2010, 2, 28, 420, 41, 870, 1040, 115.75});
        Add_Month(w3, beta, {2011, 3, 31, 12.5, 28, 5.5, 980, 40});
        Add_Month(w3, beta, {2011, 4, 30, 11, 28, {}, {}, 42});
        Add_Month(w3, beta, {2011, 5, 31, 10, 27.5, 4, 975, 45});
        Add_Month(w3, beta, {2011, 6, 30, {}, {}, {}, {}, 50});
        Add_Month(w4, alpha, {2010, 1, 31, 9999, 30, 9999, 1000, 9999});
    }

    int Formation_Id(const std::string& Name)
    {
        return Scalar("SELECT StratTypeId FROM StratType WHERE Name = :n", {TVariant(Name)}).AsInteger();
    }

    void Add_Month(int Well, int Formation, const TMonth& m)
    {
        const auto v = [](const auto& o) { return o ? TVariant(*o) : TVariant(); };
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(db);
        c.ExecSQL("INSERT INTO Production (BhId, StratTypeId, pYear, pMonth, pDays, pOil, pSpecGrav, pGas, pGasBTU, "
                  "pFlared, pWater) VALUES (:b, :s, :y, :m, :d, :o, :g, :gas, :btu, NULL, :w)",
                  {TVariant(Well), TVariant(Formation), TVariant(m.Year), TVariant(m.Month), v(m.Days), v(m.Oil),
                   v(m.Gravity), v(m.Gas), v(m.BTU), v(m.Water)});
    }

    // Python defining rows(con, bh): the stored rows of a borehole with the formation's text
    // name and its stratigraphy id (None when the name lookup fails), in database order.
    std::string Production_Rows_Script() const
    {
        return "import sqlite3, datetime\n"
               "con = sqlite3.connect(" + Python_Text(db) + ")\n"
               "def rows(con, bh):\n"
               "    out = []\n"
               "    for r in con.execute('SELECT s.Name, p.pYear, p.pMonth, p.pDays, p.pOil, p.pSpecGrav, p.pGas, "
               "p.pGasBTU, p.pWater FROM Production p JOIN StratType s ON p.StratTypeId = s.StratTypeId "
               "WHERE p.BhId = ? ORDER BY s.Name, p.pYear, p.pMonth, p.pDays', (bh,)):\n"
               "        name = r[0].decode() if isinstance(r[0], bytes) else r[0]\n"
               "        hit = con.execute('SELECT StratTypeId FROM StratType WHERE Name = ?', (name,)).fetchone()\n"
               "        out.append((name, hit[0] if hit else None) + tuple(r[1:]))\n"
               "    return out\n"
               "def day15(y, m):\n"
               "    return (datetime.date(y, m, 15) - datetime.date(1899, 12, 30)).days\n";
    }

    static std::string Python_Text(const std::string& s)
    {
        std::string out = "'";
        for (char c : s) {
            if (c == '\\' || c == '\'') out += '\\';
            out += c;
        }
        return out + "'";
    }

    int alpha = 0, beta = 0, gamma = 0, lost = 0;
    int w1 = 0, w2 = 0, w3 = 0, w4 = 0;
};
