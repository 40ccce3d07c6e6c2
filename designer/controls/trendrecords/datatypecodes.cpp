/*
 * Checks stored type codes and converts between the two numberings by name, never by number.
 */
#include "controls/trendrecords/datatypecodes.h"

namespace DataTypeCodes {

bool chartFromCode(int code, ChartDataType& out)
{
    // The cast below would accept any int, so the range is tested first; on failure `out` keeps
    // its old value.
    if (code < 0 || code > 6)
        return false;
    out = ChartDataType(code);
    return true;
}

bool trendFromCode(int code, TrendDataType& out)
{
    if (code < 0 || code > 6)
        return false;
    out = TrendDataType(code);
    return true;
}

TrendDataType toTrend(ChartDataType type)
{
    // U16 is 0 here but 2 in the trend coding, so a plain cast would turn it into S16.
    switch (type) {
    case ChartDataType::U16:
        return TrendDataType::U16;
    case ChartDataType::U32:
        return TrendDataType::U32;
    case ChartDataType::S16:
        return TrendDataType::S16;
    case ChartDataType::S32:
        return TrendDataType::S32;
    case ChartDataType::Bcd16:
        return TrendDataType::Bcd16;
    case ChartDataType::Bcd32:
        return TrendDataType::Bcd32;
    case ChartDataType::Float32:
        break;
    }
    // Float32 leaves the switch for this line, as does any value outside the enum.
    return TrendDataType::Float32;
}

ChartDataType toChart(TrendDataType type)
{
    switch (type) {
    case TrendDataType::S16:
        return ChartDataType::S16;
    case TrendDataType::S32:
        return ChartDataType::S32;
    case TrendDataType::U16:
        return ChartDataType::U16;
    case TrendDataType::U32:
        return ChartDataType::U32;
    case TrendDataType::Bcd16:
        return ChartDataType::Bcd16;
    case TrendDataType::Bcd32:
        return ChartDataType::Bcd32;
    case TrendDataType::Float32:
        break;
    }
    return ChartDataType::Float32;
}

bool isWide(ChartDataType type)
{
    return type == ChartDataType::U32 || type == ChartDataType::S32 || type == ChartDataType::Bcd32
        || type == ChartDataType::Float32;
}

bool isWide(TrendDataType type)
{
    // Converted first, so that the wide types are listed once: trend code 1 (S32) becomes chart
    // code 3, which is wide.
    return isWide(toChart(type));
}

} // namespace DataTypeCodes
