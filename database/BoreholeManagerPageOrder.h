#pragma once
// The order of the Borehole Manager's composite pages after the user dragged their tabs.

#include <cstdint>
#include <vector>

class TFDConnection;

// TabOrder: the ids of the shown composite pages in tab order. Every stored page gets SortOrder
// 1, 2 ... by slot: a visible page's slot takes the next id of TabOrder, a hidden page keeps
// its slot. Nothing is written (false) when the database is not connected or the visible
// pages and TabOrder do not match one to one. Runs in its own transaction unless one is open;
// a failure rolls that back and passes on.
bool Save_Composite_Page_Order(TFDConnection& Conn, const std::vector<std::int32_t>& TabOrder);
