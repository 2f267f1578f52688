#pragma once
// The import run's own database connection and the prepared statements that the import writers
// and the vendor well savers execute. A TImportWriterDm is made for one run: its creator copies
// the borehole database's connection parameters into ldConnection (a second connection, which
// waits for the first one's locks through the busy timeout) and closes it when the run ends.
// The writer context hands the connection, the statements and the borehole lookups to the
// writers. Names reach SQL through {id} escapes, values are bound. Main thread only.

#include "platform/FDQuery.h"

#include <memory>
#include <string>
#include <vector>

class TIdValueList;

class TImportWriterContext {
public:
    TFDConnection* Connection = nullptr;
    TFDQuery* qGetBhId = nullptr;
    TFDCommand *qInsertInterval = nullptr, *qInsertIText = nullptr, *qInsertTmInterval = nullptr, *qInsertTText = nullptr,
               *qInsertPoint = nullptr, *qInsertPText = nullptr, *qInsertStrat = nullptr, *qInsertZerezIviri = nullptr,
               *qInsertAquifer = nullptr;
    TFDQuery *qIntervalType = nullptr, *qITextType = nullptr, *qTmIntervalType = nullptr, *qTTextType = nullptr,
             *qPointType = nullptr, *qPTextType = nullptr, *qStratType = nullptr, *qZerezIviriType = nullptr,
             *qAquiferType = nullptr;
    TFDCommand *qInsertOrientation = nullptr, *qInsertLith = nullptr, *qInsertSymbol = nullptr, *qInsertPattern = nullptr,
               *qUpdateBhComment = nullptr, *qInsertWellConst = nullptr, *qInsertBitmap = nullptr;
    TFDQuery *qLithType = nullptr, *qWellConstType = nullptr;
    bool DimensionsImported = false;
    bool OrientationImported = false;

    // The id of the Location row named aName (exact match), TD and Elev its total depth and
    // elevation. No such row: -1 with TD and Elev 0; an empty name: -1, TD and Elev untouched.
    int GetBhId(const std::string& aName, double& TD, double& Elev);
    // Deletes the borehole's rows of the table; raises EDatabaseError "Borehole ID was not set
    // for <table>" for an id of 0 or less.
    void ClearTable(const std::string& TableName, int BhId);
    // The same, limited to the rows whose type field holds one of the ids (every row of the
    // borehole when there is none); logs "<n> records cleared from [<table>] for BhId=<id> and
    // <condition>".
    void ClearTable(const std::string& TableName, int BhId, const std::string& TypeIdName, const std::vector<int>& TypeIds);
    // The borehole and its rows in every borehole table, Location last, in one transaction:
    // any failure rolls it back and is raised again.
    void DeleteBh(int BhId);
    // The first field of the first row (from the first) whose Name equals Name trimmed,
    // ignoring case; -1 when none.
    static int GetDbIndex(TDataSet& DataSet, const std::string& Name);
    // The lookup values of the field, through the borehole module.
    void UpdateListValues(const std::string& TableName, const std::string& FieldName, const std::vector<std::string>& List);
    // (key, Name) of every row of the table in name order.
    std::unique_ptr<TIdValueList> LoadList(const std::string& KeyName, const std::string& TableName);
};

// "<field> = <id>" or "<field> IN (<id>, <id>)": the condition as the message log shows it.
std::string Type_Id_Condition_Text(const std::string& TypeIdName, const std::vector<int>& TypeIds);

class TImportWriterDm {
public:
    TImportWriterDm();
    ~TImportWriterDm();
    TImportWriterDm(const TImportWriterDm&) = delete;
    TImportWriterDm& operator=(const TImportWriterDm&) = delete;

    // ldConnection takes the parameters of Source (closed first when open), with a busy timeout
    // when Source names none; it opens on the first statement.
    void Copy_Connection_Of(const TFDConnection& Source);
    TImportWriterContext& WriterContext() const { return *fWriterContext; }

    TFDConnection ldConnection;
    TFDQuery qGetBhId{&ldConnection};
    TFDCommand qInsertInterval{&ldConnection}, qInsertIText{&ldConnection}, qInsertTmInterval{&ldConnection},
        qInsertTText{&ldConnection}, qInsertPoint{&ldConnection}, qInsertPText{&ldConnection}, qInsertStrat{&ldConnection},
        qInsertZerezIviri{&ldConnection}, qInsertAquifer{&ldConnection};
    TFDQuery qIntervalType{&ldConnection}, qITextType{&ldConnection}, qTmIntervalType{&ldConnection}, qTTextType{&ldConnection},
        qPointType{&ldConnection}, qPTextType{&ldConnection}, qStratType{&ldConnection}, qZerezIviriType{&ldConnection},
        qAquiferType{&ldConnection};
    TFDCommand qInsertLoc{&ldConnection}, qInsertOrientation{&ldConnection}, qInsertLith{&ldConnection},
        qInsertSymbol{&ldConnection}, qInsertPattern{&ldConnection}, qUpdateBhComment{&ldConnection},
        qInsertWellConst{&ldConnection}, qInsertBitmap{&ldConnection}, qInsertProduction{&ldConnection};
    TFDQuery qLithType{&ldConnection}, qWellConstType{&ldConnection};

private:
    std::unique_ptr<TImportWriterContext> fWriterContext;
};
