// The writers of stored downhole positions as the downhole computations use them: restricted to
// one or several tracks, negative track ids select nothing, a point without a depth is placed at
// depth 0, and an unchanged path writes nothing the second time.

#include "tests/compilers/downhole/Downhole_Test_Env.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks which stored rows the position writers fill and what they store there. The fixture
// prepares one hole, EX-1, with a Gamma track, a second track of three points and the hole's path.
// The tests hand that path to UpdateXYZRecs and read the result back by SQL or from RowsWritten.
// SetForTracks has to come before UpdateXYZRecs, since it sets which tracks that run covers.
class XYZ_Update_Queries : public Downhole_Env {
protected:
    void SetUp() override
    {
        Downhole_Env::SetUp();
        ex1 = Bh("EX-1");
        gamma = dm->GetTrackId("Gamma", dttPData);
        other = New_Track("Point", "Other");
        // Depth 2 occurs twice, so the track has three rows but two distinct depths.
        for (double d : {1.0, 2.0, 2.0}) Add_Point(ex1, other, d, TVariant(d));
        worm = dm->BuildSnake(ex1);
        ASSERT_TRUE(worm);
    }
    // The tracks of EX-1 whose every row has its position.
    std::set<int> Placed()
    {
        std::set<int> tracks;
        // A track counts as placed when no row of it has a NULL X, so a track without rows would
        // count too.
        for (int t : {gamma, other})
            if (Db().ExecSQLScalar("SELECT COUNT(*) FROM Point WHERE BhId = :B AND PointTypeId = :T AND X IS NULL",
                                   {TVariant(ex1), TVariant(t)})
                    .AsInteger() == 0)
                tracks.insert(t);
        return tracks;
    }
    int ex1 = -1, gamma = -1, other = -1;
    std::unique_ptr<TWorm> worm;
};

TEST_F(XYZ_Update_Queries, TrackListsChooseTheRowsThatArePlaced)
{
    struct Case {
        std::vector<int> ids;
        std::set<int> placed;
    };
    // An empty list means no restriction, while a list holding nothing but negative ids selects no
    // row. In {-1, other} the negative id is dropped and the other one still works.
    const std::vector<Case> cases = {
        {{}, {gamma, other}},  {{gamma}, {gamma}}, {{gamma, other}, {gamma, other}}, {{-1, other}, {other}},
        {{-1, -2}, {}},        {{-1}, {}},
    };
    for (const Case& c : cases) {
        // Positions of the previous case would otherwise count as placed in this one.
        Db().ExecSQL("UPDATE Point SET X = NULL, Y = NULL, Z = NULL");
        std::unique_ptr<TUpdateQueryCustom> q = dm->GetXYZUpdateQuery("Point");
        q->SetForTracks(c.ids);
        q->UpdateXYZRecs(ex1, *worm);
        EXPECT_EQ(Placed(), c.placed) << "ids " << c.ids.size() << " " << (c.ids.empty() ? 0 : c.ids[0]);
    }
}

TEST_F(XYZ_Update_Queries, EqualDepthsShareAPositionAndASecondRunWritesNothing)
{
    std::unique_ptr<TUpdateQueryCustom> q = dm->GetXYZUpdateQuery("Point");
    q->SetForTracks({other});
    q->UpdateXYZRecs(ex1, *worm);
    // Rows are counted, not depths: 1, 2 and 2 give 3.
    EXPECT_EQ(q->RowsWritten(), 3);
    // COUNT(DISTINCT) ignores NULL, so 1 also proves that the two rows at depth 2 did get a Z.
    EXPECT_EQ(Db().ExecSQLScalar("SELECT COUNT(DISTINCT Z) FROM Point WHERE PointTypeId = :T AND Depth = 2", {TVariant(other)})
                  .AsInteger(),
              1);
    q->UpdateXYZRecs(ex1, *worm);
    // The same object reports 0 after reporting 3, so the count belongs to the latest run and does
    // not add up.
    EXPECT_EQ(q->RowsWritten(), 0);
}

TEST_F(XYZ_Update_Queries, APointWithoutADepthIsPlacedAtTheCollar)
{
    Db().ExecSQL("CREATE TABLE Probe (ProbeId INTEGER PRIMARY KEY, BhId INT NOT NULL, Depth FLOAT NULL, X FLOAT NULL, "
                 "Y FLOAT NULL, Z FLOAT NULL)");
    // The row at depth 0 is the yardstick for the row whose depth is NULL.
    Db().ExecSQL("INSERT INTO Probe (BhId, Depth) VALUES (:B, NULL), (:B2, 0)", {TVariant(ex1), TVariant(ex1)});
    TUpdateQueryPoint q("ProbeId", "Probe", &Db(), false);
    q.UpdateXYZRecs(ex1, *worm);
    EXPECT_EQ(q.RowsWritten(), 2);
    std::unique_ptr<TDataSet> rows;
    Db().ExecSQL("SELECT X, Y, Z FROM Probe ORDER BY ProbeId", rows);
    ASSERT_FALSE(rows->Eof());
    // Without this check, two rows left without a position could still compare as equal.
    ASSERT_FALSE(rows->Fields()[2].IsNull());
    const double x = rows->Fields()[0].AsFloat(), y = rows->Fields()[1].AsFloat(), z = rows->Fields()[2].AsFloat();
    rows->Next();
    EXPECT_EQ(rows->Fields()[0].AsFloat(), x);
    EXPECT_EQ(rows->Fields()[1].AsFloat(), y);
    EXPECT_EQ(rows->Fields()[2].AsFloat(), z);
}

}  // namespace
