#pragma once

#include <string>
#include <vector>

// Text helpers shared by every address grammar. Strings are 8-bit and may
// hold any byte; every function is pure.
namespace addrStrUtil {

// exact: same length and bytes. Otherwise the texts up to their first NUL,
// ASCII letters compared without regard to case.
bool strCompare(const std::string& a, const std::string& b, bool exact);

// strtol rules on the text up to its first NUL (leading white space, one
// sign, digits of the base), saturating at the 32-bit range; ok is set when
// only blanks (0x20) follow the digits. An empty or all-blank text is 0, ok.
int strToInt(const std::string& text, bool* ok, int base);

// The same with strtod rules.
double strToDouble(const std::string& text, bool* ok);

// First occurrence of needle, byte for byte. An empty needle, or one longer
// than the text, gives false and leaves pos alone; otherwise pos is the index
// or -1.
bool strFind(const std::string& text, const std::string& needle, int* pos);

// Splits at every separator that does not end the text: "1.2" gives 1 and 2,
// ".5" gives "" and 5, "5." stays whole. An empty text or separator gives the
// text as the one piece.
std::vector<std::string> strSplit(const std::string& text, const std::string& sep);

// Bytes from pos (negative counts as 0), len of them (negative: to the end).
std::string strMid(const std::string& text, int pos, int len);

// 0..15 to '0'..'9', 'A'..'F'; anything else unchanged.
char hexValueToChar(char value);
// '0'..'9', 'A'..'F' to 0..15; anything else (small letters too) unchanged.
char hexCharToValue(char c);

// True when the text is empty or holds only blanks: not a number to accept.
bool isBlank(const std::string& text);

} // namespace addrStrUtil
