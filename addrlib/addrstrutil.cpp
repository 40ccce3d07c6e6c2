/*
 * Reads, compares and cuts the short texts that addresses are made of. Both number readers hand
 * their unread tail to one shared test, so they agree on what may follow a number. They and the
 * case-blind comparison work on the C string and stop at its first NUL, while finding, splitting
 * and cutting use the full length. No state of its own is kept between calls.
 */
#include "addrstrutil.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace addrStrUtil {

namespace {

// Works on byte ranges rather than the locale, so bytes above 0x7F come back unchanged.
char foldCase(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// Only blanks may follow a number; a tab ends the acceptance.
bool onlyBlanksFrom(const char* p)
{
    while (*p == ' ')
        ++p;
    return *p == '\0';
}

} // namespace

bool strCompare(const std::string& a, const std::string& b, bool exact)
{
    if (exact)
        return a == b;
    const char* pa = a.c_str();
    const char* pb = b.c_str();
    for (;; ++pa, ++pb) {
        // When one text is shorter, its NUL differs from the other's character here, so neither
        // pointer runs past its end.
        if (foldCase(*pa) != foldCase(*pb))
            return false;
        if (*pa == '\0')
            return true;
    }
}

int strToInt(const std::string& text, bool* ok, int base)
{
    const char* start = text.c_str();
    // Base 0 passes and lets strtol choose from the prefix, so "0x1F" reads as 31 and "010" as 8.
    if (base != 0 && (base < 2 || base > 36)) {
        if (ok)
            *ok = false;
        return 0;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(start, &end, base);
    // Saturation does not clear ok: "99999999999" gives INT_MAX with ok true, so a caller that
    // cares must test the value too. With no digits, end stays at start, which is why a text of
    // blanks passes.
    if (ok)
        *ok = onlyBlanksFrom(end);
    // A 64-bit long must not wrap into 32 bits: saturate as a 32-bit long would.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

double strToDouble(const std::string& text, bool* ok)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (ok)
        *ok = onlyBlanksFrom(end);
    return value;
}

bool strFind(const std::string& text, const std::string& needle, int* pos)
{
    if (needle.empty() || needle.size() > text.size())
        return false;
    const std::size_t at = text.find(needle);
    const bool found = at != std::string::npos && at <= std::size_t(INT_MAX);
    if (pos)
        *pos = found ? int(at) : -1;
    return found;
}

std::vector<std::string> strSplit(const std::string& text, const std::string& sep)
{
    std::vector<std::string> pieces;
    if (sep.empty() || text.empty() || sep.size() > text.size()) {
        pieces.push_back(text);
        return pieces;
    }
    const std::size_t n = text.size();
    const std::size_t m = sep.size();
    std::size_t pieceStart = 0;
    // The last window start n - m is never tested: a separator that ends the
    // text stays in the last piece.
    for (std::size_t i = 0; i + m < n; ++i) {
        // The first test skips windows that overlap a separator already consumed. Adjacent
        // separators give an empty piece: "1..2" becomes "1", "" and "2".
        if (i >= pieceStart && text.compare(i, m, sep) == 0) {
            pieces.push_back(text.substr(pieceStart, i - pieceStart));
            pieceStart = i + m;
        }
    }
    pieces.push_back(text.substr(pieceStart));
    return pieces;
}

std::string strMid(const std::string& text, int pos, int len)
{
    if (text.empty())
        return std::string();
    // Signed 64-bit arithmetic keeps from + len from overflowing when both are near INT_MAX.
    const long long size = (long long)text.size();
    long long from = pos < 0 ? 0 : pos;
    if (from >= size)
        return std::string();
    long long to = len < 0 ? size : from + len;
    if (to > size)
        to = size;
    if (to <= from)
        return std::string();
    return text.substr(std::size_t(from), std::size_t(to - from));
}

char hexValueToChar(char value)
{
    if (value >= 0 && value <= 9)
        return char('0' + value);
    if (value >= 10 && value <= 15)
        return char('A' + value - 10);
    return value;
}

char hexCharToValue(char c)
{
    if (c >= '0' && c <= '9')
        return char(c - '0');
    if (c >= 'A' && c <= 'F')
        return char(c - 'A' + 10);
    return c;
}

bool isBlank(const std::string& text)
{
    for (char c : text) {
        if (c != ' ')
            return false;
    }
    return true;
}

} // namespace addrStrUtil
