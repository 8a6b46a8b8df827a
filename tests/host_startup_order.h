#pragma once
// What hosts rely on, written out apart from the plug-in's own table: the
// plug-in asks for its entries in exactly this order.

#include <cstdint>
#include <vector>

inline const std::vector<int32_t> HostStartupOrder = {10003, 10001, 10002, 10005, 10004, 35, 36, 25, 38,
                                                      67,    68,    69,    70,    71,    61, 57, 58, 59,
                                                      72,    73,    64,    10006, 37,    41, 40, 39};
