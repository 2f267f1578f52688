#pragma once
// The writer module of the vendor well-data imports: one per import command, on a writer data
// module of its own (a second connection to the project database). It finds, names, clears,
// deletes and copies boreholes, and adds the rows below them (orientation, lithology,
// stratigraphy, production, hydrostratigraphy, well construction, symbols, patterns, bitmaps)
// with the lookup-or-create of their type rows. The vendor well savers reach it through
// ILegacyImportWriter. Names reach SQL through {id} escapes and values are bound. Inserts open
// no transaction; a missing type is logged and its row skipped; database errors are raised.
// Main thread only.

#include "core/TypeDefs.h"
#include "import/writers/Import_Writer_Dm.h"

#include <memory>
#include <string>
#include <vector>

class TIdValueList;

struct bh_lith_type {
    double d1 = 0, d2 = 0;
    int index = 0;
    std::string description;
};
struct bh_strat_type {
    bool d1_defined = false;
    double d1 = 0;
    bool d2_defined = false;
    double d2 = 0;
    int index = 0;
};
struct bh_sym_type {
    double d = 0;
    int number = 0;
    int color = 0;
    std::string caption;
};
struct bh_pat_type {
    double d1 = 0, d2 = 0;
    Pattern_Rec pattern{0, 3.0, 16777215, 0, 1};
    std::string caption;
};
struct bh_bitmap_type {
    double d1 = 0, d2 = 0;
    int header_base = 0, footer_top = 0;
    std::string file_name;
    bool ok = false;
    double d1_adjusted = 0, d2_adjusted = 0;
    int width = 0, height = 0;
};
struct bh_geo_unit_type {
    std::string name;
    Pattern_Rec pattern{1, 3.0, 16777215, 0, 1};
    int percent = 100;
    double rock_density = 1.0;
    double g = -1.0;
};

// What the vendor well savers write through.
class ILegacyImportWriter {
public:
    virtual ~ILegacyImportWriter() = default;
    virtual TFDConnection& GetWriterConnection() = 0;
    virtual int GetBhId(const std::string& aName, double& TD, double& Elev) = 0;
    virtual void DeleteBh(int BhId) = 0;
    virtual void UpdateBhComment(int BhId, const std::string& Comments) = 0;
    virtual void ClearTable(const std::string& TableName, int BhId) = 0;
    virtual void InsertStratigraphyData(int BhId, double d1, double d2, bool d1_defined, bool d2_defined, bool src_defined,
                                        const std::string& StratType, const std::string& src) = 0;
    virtual void InsertProductionData(int BhId, const std::string& StratType, int pYear, int pMonth, int pDays, int pOil, int pGas,
                                      int pWater) = 0;
    virtual void InsertOrientationData(int BhId, double Depth, double Azimuth, double Inclination) = 0;
    virtual void MarkOrientationImported() = 0;
    virtual void InsertPatternData(int BhId, double d1, double d2, const std::string& Ptrn, const std::string& Desc) = 0;
    virtual void InsertWellConstData(int BhId, double d1, double d2, double offset, double dia1, double dia2,
                                     const std::string& WellConstType, const std::string& Desc) = 0;
};

// The fields of a pattern text "Number/Size/Background/Foreground/Thickness" (tab-separated
// when it holds no "/"); empty or unreadable fields keep the defaults 0, 3.0, white, black, 1;
// a negative number becomes 0.
Pattern_Rec Parse_Pattern_Text(const std::string& Ptrn);
// Days of the month (leap years counted); 0 for a month outside 1 to 12.
int Days_In_Month(int Year, int Month);

class TdmLoad : public ILegacyImportWriter {
public:
    // The writer connection takes the borehole module's connection parameters; it opens on
    // first use.
    TdmLoad();
    ~TdmLoad() override;
    TdmLoad(const TdmLoad&) = delete;
    TdmLoad& operator=(const TdmLoad&) = delete;

    TFDConnection& ldConnection() const { return fWriterDm->ldConnection; }
    TImportWriterContext& WriterContext() const { return *fWriterContext; }
    TImportWriterDm& WriterDm() const { return *fWriterDm; }
    bool Dimensions_Imported = false;
    bool Orientation_Imported = false;

    TFDConnection& GetWriterConnection() override { return ldConnection(); }
    void MarkOrientationImported() override;

    int GetBhId(const std::string& aName, double& TD, double& Elev) override;
    // aName, else aName_1 ... aName_999 (cut so that the name stays within 81 characters);
    // raises "Could not form a new name" when all are taken.
    std::string GetNewBhName(const std::string& aName);
    static int GetDbIndex(TDataSet& DataSet, const std::string& Name);

    // Every row of the table.
    void ClearTable(const std::string& TableName);
    void ClearTable(const std::string& TableName, int BhId) override;
    // Limited to the list's types (field TypeIds.TypeIdName); every row of the borehole when
    // the list is empty.
    void ClearTable(const std::string& TableName, int BhId, const TIdValueList& TypeIds);
    // An empty list deletes nothing.
    void ClearTable(const std::string& TableName, const std::vector<int>& BhIds);
    void DeleteBh(int BhId) override;
    void DeleteBhs(const std::vector<int>& BhIds);
    // The copy is named Name_1, Name_2 ... and flagged for XYZ recalculation; NewBhId is left
    // alone when the borehole does not exist.
    void DupBh(int BhId, int& NewBhId);

    void UpdateBhComment(int BhId, const std::string& Comments) override;
    void UpdateListValues(const std::string& TableName, const std::string& FieldName, const std::vector<std::string>& List);
    std::unique_ptr<TIdValueList> LoadList(const std::string& KeyName, const std::string& TableName);

    // ---- row inserts ----
    void InsertStratigraphyData(int BhId, double d1, double d2, bool d1_defined, bool d2_defined, bool src_defined,
                                const std::string& StratType, const std::string& src) override;
    void InsertProductionData(int BhId, const std::string& StratType, int pYear, int pMonth, int pDays, int pOil, int pGas,
                              int pWater) override;
    void InsertOrientationData(int BhId, double Depth, double Azimuth, double Inclination) override;
    void InsertPatternData(int BhId, double d1, double d2, const std::string& Ptrn, const std::string& Desc) override;
    void InsertWellConstData(int BhId, double d1, double d2, double offset, double dia1, double dia2, const std::string& WellConstType,
                             const std::string& Desc) override;
    void InsertLithology(int BhId, int LithId, const bh_lith_type& Lith);
    void InsertLithology(int BhId, double d1, double d2, int LithTypeId);
    void InsertLithologyData(int BhId, double d1, double d2, const std::string& LithType);
    void InsertStratigraphy(int BhId, int StratId, const bh_strat_type& Strat);
    void InsertZerezIviriigraphyData(int BhId, double d1, double d2, bool d1_defined, bool d2_defined, const std::string& ZerezIviriType);
    void InsertSymbol(int BhId, const bh_sym_type& Sym);
    void InsertPattern(int BhId, const bh_pat_type& Pattern);
    void InsertBitmap(int BhId, const bh_bitmap_type& btmap);
    // Checks the interval and the picture in the folder Path, fills the picture's size and the
    // depths of its edges; every problem is one line of msg. A picture whose header row equals
    // its footer row has no scale: reported, not ok, edges left at the interval.
    bool CheckBitmap(const std::string& Path, std::string& msg, bh_bitmap_type& bitmap);
    // The id of the type row named geo.name (case ignored), made when missing; -1 when none.
    int InsertGeoType(const bh_geo_unit_type& geo, TDataSet& DataSet, bool UpdateVals);
    // The id of the data type Name ("Name in units" splits off the units), made when missing.
    int InsertNameType(const std::string& Name, TDataSet& DataSet);
    // The new borehole's id (of the first row named like it), -1 for a blank name.
    int InsertLocation(const std::string& BhName, bool Enabled, double Easting, double Northing, double Elevation, double CElevation,
                       double TotalDepth, int SymbolTypeId, int Color);

private:
    static void Prepare(TFDCommand& Command);
    std::unique_ptr<TImportWriterDm> fWriterDm;
    TImportWriterContext* fWriterContext;
};
