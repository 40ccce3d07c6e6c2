#pragma once

#include "addrlib_api.h"
#include "addrmodel.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Short names of the served models in test tables: "LX3V", "H2U", "XD", ...
PlcAddrKey modelKey(const QString& shortName);
std::shared_ptr<const ModelSpec> modelSpec(const QString& shortName);

AddrTextRec textRec(const QString& area, const QString& number, int count = 1, int extra = 7);
AddrIntRec intRec(int areaIndex, int offset, int count, int extra = 7, int tag = 0);

// "area:offset:count[:extra]" items joined by ";"; "area:first..last:count"
// gives one request per offset. Areas by name, or "#n" for a raw index.
std::vector<AddrIntRec> parseRequests(const ModelSpec& spec, const QString& text);
// Blocks as "area:offset:count" joined by ";".
QString formatBlocks(const ModelSpec& spec, const std::vector<AddrIntRec>& blocks);
// Number texts of copies joined by ",".
QString copyNumbers(const std::vector<AddrTextRec>& copies);
