#pragma once

// The chart and the trend family number their data types differently; the
// first four codes disagree. Each coding has its own enum, and a code only
// crosses from one to the other through the converters below.

// Data type code of the chart (bar, meter, donut).
enum class ChartDataType : int {
    U16 = 0,
    U32 = 1,
    S16 = 2,
    S32 = 3,
    Bcd16 = 4,
    Bcd32 = 5,
    Float32 = 6,
};

// Data type code of the trend chart and X-Y curve.
enum class TrendDataType : int {
    S16 = 0,
    S32 = 1,
    U16 = 2,
    U32 = 3,
    Bcd16 = 4,
    Bcd32 = 5,
    Float32 = 6,
};

namespace DataTypeCodes {

// A stored code as its enum; false for a code outside 0..6.
bool chartFromCode(int code, ChartDataType& out);
bool trendFromCode(int code, TrendDataType& out);

TrendDataType toTrend(ChartDataType type);
ChartDataType toChart(TrendDataType type);

// The type takes two words of the PLC (its address counts 2).
bool isWide(ChartDataType type);
bool isWide(TrendDataType type);

} // namespace DataTypeCodes
