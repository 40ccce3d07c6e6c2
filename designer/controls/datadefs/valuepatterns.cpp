/*
 * Decides which texts count as a number of a given data type, once for finished values (whole-text
 * checks) and once for fields being typed in (QValidators). recipePattern and condPattern join
 * each range pattern with the blank form, build the expressions on first use and pick one by type
 * index. The two numberings part at 4, which is float for a recipe and four-digit BCD for a
 * condition, so an index of one family must not reach the other's functions. A type outside the
 * numbering is treated as unsigned 16-bit.
 */
#include "controls/datadefs/valuepatterns.h"

#include "base/gb2312.h"
#include "base/numberpatternvalidator.h"
#include "base/uilanguage.h"
#include "project/systemparameters.h"

#include <QIntValidator>
#include <QRegularExpressionValidator>

namespace ValuePatterns {

namespace {

// Every pattern also admits an empty text or a single tab (a cleared cell).
const char* const kBlank = "|(^\\t?$)";

// The range is spelled out by digits, since a pattern cannot compare numbers: 65535 passes through
// 6553[0-5], while 65536 fits no branch. Leading zeros fail too, so 007 is refused.
const char* const kU16 = "^(0|([1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}"
                         "|655[0-2][0-9]|6553[0-5]))$";
const char* const kU32
    = "^(0|[1-9][0-9]{0,8}|[1-3][0-9]{9}|4[0-1][0-9]{8}|42[0-8][0-9]{7}"
      "|429[0-3][0-9]{6}|4294[0-8][0-9]{5}|42949[0-5][0-9]{4}|429496[0-6][0-9]{3}"
      "|4294967[0-1][0-9]{2}|42949672[0-8][0-9]|429496729[0-5])$";
// The lowest value stands apart because the magnitude 32768 is allowed with a minus sign only.
// Zero sits outside the optional sign, so -0 is refused.
const char* const kS16 = "^(0|-?([1-9][0-9]{0,3}|[1-2][0-9]{4}|3[0-1][0-9]{3}|32[0-6][0-9]{2}"
                         "|327[0-5][0-9]|3276[0-7])|-32768)$";
const char* const kS32
    = "^(0|-?([1-9][0-9]{0,8}|1[0-9]{9}|20[0-9]{8}|21[0-3][0-9]{7}"
      "|214[0-6][0-9]{6}|2147[0-3][0-9]{5}|21474[0-7][0-9]{4}|214748[0-2][0-9]{3}"
      "|2147483[0-5][0-9]{2}|21474836[0-3][0-9]|214748364[0-7])|-2147483648)$";
// Integer part 1..2147483646 (the float forms).
const char* const kFloatInt = "([1-9][0-9]{0,8}|1[0-9]{9}|20[0-9]{8}|21[0-3][0-9]{7}"
                              "|214[0-6][0-9]{6}|2147[0-3][0-9]{5}|21474[0-7][0-9]{4}"
                              "|214748[0-2][0-9]{3}|2147483[0-5][0-9]{2}|21474836[0-3][0-9]"
                              "|214748364[0-6])";
const char* const kBcd16 = "^(0|[1-9][0-9]{0,3})$";
const char* const kBcd32 = "^(0|[1-9][0-9]{0,7})$";

// The two forms differ in the least number of digits after a point: typing admits "12." with none,
// the finished form wants 12 or 12.5. Decimals end at four digits, and the largest value is taken
// as a whole number only, so 2147483647.5 fails.
QString floatPattern(bool typing)
{
    return QStringLiteral("^(0|-?(%1(\\.\\d{%2,4})?)|-?0\\.\\d{1,4}|-2147483648|2147483647)$")
        .arg(QLatin1String(kFloatInt), typing ? QStringLiteral("0") : QStringLiteral("1"));
}

QRegularExpression withBlank(const QString& body)
{
    return QRegularExpression(body + QLatin1String(kBlank));
}

const QRegularExpression& recipePattern(int type)
{
    static const QRegularExpression p[kRecipeTypes] = {
        withBlank(QLatin1String(kU16)),
        withBlank(QLatin1String(kU32)),
        withBlank(QLatin1String(kS16)),
        withBlank(QLatin1String(kS32)),
        withBlank(floatPattern(false)),
    };
    return p[type >= 0 && type < kRecipeTypes ? type : 0];
}

const QRegularExpression& condPattern(int type)
{
    static const QRegularExpression p[kCondTypes] = {
        withBlank(QLatin1String(kU16)),
        withBlank(QLatin1String(kU32)),
        withBlank(QLatin1String(kS16)),
        withBlank(QLatin1String(kS32)),
        withBlank(QLatin1String(kBcd16)),
        withBlank(QLatin1String(kBcd32)),
        // The limit's float form also takes the two ends of the 32-bit range.
        withBlank(floatPattern(false)),
    };
    return p[type >= 0 && type < kCondTypes ? type : 0];
}

// The length is compared because $ also matches before a final newline: "5" plus a newline
// captures one character of two and is refused. An empty text matches the blank branch with length
// 0 and passes.
bool wholeMatch(const QRegularExpression& re, const QString& text)
{
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() && m.capturedStart() == 0 && m.capturedLength() == text.size();
}

} // namespace

int recipeWords(int type)
{
    return RecipeRecord::typeWords(type);
}

bool recipeValueValid(int type, const QString& text)
{
    return wholeMatch(recipePattern(type), text);
}

// The values of a data type's pattern, for the field's limits.
struct Limits
{
    // Doubles, because they hold 4294967295 exactly and a 32-bit int cannot.
    double low, high;
    int decimals;
};
constexpr Limits kU32Limits { 0, 4294967295.0, 0 };
constexpr Limits kS32Limits { -2147483648.0, 2147483647.0, 0 };
constexpr Limits kFloatLimits { -2147483648.0, 2147483647.0, 4 };

QValidator* patternValidator(const QRegularExpression& pattern, Limits l, QObject* parent)
{
    return new NumberPatternValidator(pattern, l.low, l.high, l.decimals, parent);
}

// A float field can be left holding "12.", which recipeValueValid refuses, so the finished text
// still needs that check.
QValidator* recipeValidator(int type, QObject* parent)
{
    switch (type) {
    case 0:
        return new QIntValidator(0, 65535, parent);
    case 1:
        return patternValidator(recipePattern(type), kU32Limits, parent);
    case 2:
        return new QIntValidator(-32768, 32767, parent);
    case 3:
        return patternValidator(recipePattern(type), kS32Limits, parent);
    case 4:
        return patternValidator(withBlank(floatPattern(true)), kFloatLimits, parent);
    default:
        return new QIntValidator(0, 65535, parent);
    }
}

QString recipeToolTip(int type)
{
    switch (type) {
    case 1:
        return UiLanguage::pick("Valid characters :0-4294967295", "有效字符:0-4294967295");
    case 2:
        return UiLanguage::pick("Valid characters :-32768-32767", "有效字符:-32768-32767");
    case 3:
        return UiLanguage::pick(
            "Valid characters :-2147483648-2147483647", "有效字符:-2147483648-2147483647");
    case 4:
        return UiLanguage::pick(
            "Valid characters :-2147483648 to 2147483647, a maximum of four decimal places",
            "有效字符:-2147483648-2147483647，最多四位小数");
    default:
        return UiLanguage::pick("Valid characters :0-65535", "有效字符:0-65535");
    }
}

bool condTypeIsWide(int type)
{
    return type == 1 || type == 3 || type == 5 || type == 6;
}

bool condLimitValid(int type, const QString& text)
{
    return wholeMatch(condPattern(type), text);
}

QValidator* condValidator(int type, QObject* parent)
{
    switch (type) {
    case 0:
        return new QIntValidator(0, 65535, parent);
    case 1:
        return patternValidator(condPattern(type), kU32Limits, parent);
    case 2:
        return new QIntValidator(-32768, 32767, parent);
    case 4:
        return patternValidator(condPattern(type), { 0, 9999, 0 }, parent);
    case 5:
        return patternValidator(condPattern(type), { 0, 99999999, 0 }, parent);
    case 3:
        return patternValidator(condPattern(type), kS32Limits, parent);
    case 6:
        return patternValidator(withBlank(floatPattern(true)), kFloatLimits, parent);
    default:
        return new QIntValidator(0, 65535, parent);
    }
}

QString condRange(int type)
{
    static const char* const ranges[kCondTypes] = { "0-65535", "0-4294967295", "-32768-32767",
        "-2147483648-2147483647", "0-9999", "0-99999999", "-2147483648-2147483647," };
    return QString::fromLatin1(ranges[type >= 0 && type < kCondTypes ? type : 0]);
}

// Counts encoded bytes, not characters: in GB2312 a Chinese character takes two bytes and an ASCII
// letter one, so a name with two of each is 6 long.
int gb2312Length(const QString& text)
{
    return int(Gb2312::encode(text).size());
}

// Types 0 and 2 count two bytes per item, the others four: 10 items over 1000 samples need (2 * 10
// + 20) * 1000 = 40000 bytes, or 60000 at width four. The 64-bit width makes the products 64-bit,
// so large logs do not overflow an int.
qint64 dataLogBytes(int dataType, int sampleLen, int sampleSize)
{
    const qint64 width = (dataType == 0 || dataType == 2) ? 2 : 4;
    return (width * sampleLen + 20) * qint64(sampleSize);
}

} // namespace ValuePatterns
