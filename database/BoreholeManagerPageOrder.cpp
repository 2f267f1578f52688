#include "database/BoreholeManagerPageOrder.h"

#include "database/BoreholeManagerPageRepository.h"
#include "platform/FDConnection.h"

bool Save_Composite_Page_Order(TFDConnection& Conn, const std::vector<std::int32_t>& TabOrder)
{
    if (!Conn.Connected()) return false;
    TBoreholeManagerPageRepository repo(&Conn);
    const auto pages = repo.LoadPages(true);
    std::vector<std::int32_t> order;
    std::size_t next = 0;
    for (const auto& p : *pages) {
        if (!p->Visible()) {
            order.push_back(p->Id());
            continue;
        }
        if (next >= TabOrder.size()) return false;
        order.push_back(TabOrder[next++]);
    }
    if (next != TabOrder.size()) return false;

    const bool own = !Conn.InTransaction();
    if (own) Conn.StartTransaction();
    try {
        for (std::size_t i = 0; i < order.size(); ++i)
            Conn.ExecSQL("UPDATE {id BoreholeManagerPage} SET {id SortOrder} = :SortOrder WHERE {id BoreholeManagerPageId} = :PageId",
                         {TVariant(static_cast<int>(i + 1)), TVariant(order[i])});
        if (own) Conn.Commit();
    } catch (...) {
        if (own && Conn.InTransaction()) Conn.Rollback();
        throw;
    }
    return true;
}
