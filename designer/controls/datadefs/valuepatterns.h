#pragma once

#include <QRegularExpression>
#include <QString>
#include <QValidator>

class QValidator;
class QObject;

// The value checks shared by the definition dialogs: the number forms a
// recipe value or an alarm limit may take, by data type, and the byte
// lengths the compile gives to names.
namespace ValuePatterns {

// Recipe data types: 0 u16, 1 u32, 2 s16, 3 s32, 4 float.
constexpr int kRecipeTypes = 5;
// Words one recipe element of the type takes.
int recipeWords(int type);
// The whole-text check of a recipe value; an empty text or a lone tab passes.
bool recipeValueValid(int type, const QString& text);
// The typing validator of a recipe value (the float form also takes a
// trailing point while typing) and its tool tip.
QValidator* recipeValidator(int type, QObject* parent);
QString recipeToolTip(int type);

// Condition alarm data types: 0 u16, 1 u32, 2 s16, 3 s32, 4 bcd16, 5 bcd32, 6 float.
constexpr int kCondTypes = 7;
bool condTypeIsWide(int type);
bool condLimitValid(int type, const QString& text);
QValidator* condValidator(int type, QObject* parent);
QString condRange(int type);

// Byte length of a name as the compile stores it.
int gb2312Length(const QString& text);

// The data log's memory need in bytes: (width * items + 20) * samples, the
// 20 bytes holding a sample's date and time; width 2 for 16-bit types.
qint64 dataLogBytes(int dataType, int sampleLen, int sampleSize);

// Refuses typing that would make a name longer than the bytes the compile
// keeps of it, so a name is never cut where the user cannot see it.
class Gb2312LengthValidator : public QValidator
{
public:
    Gb2312LengthValidator(int maxBytes, QObject* parent)
        : QValidator(parent)
        , m_maxBytes(maxBytes)
    {
    }
    State validate(QString& input, int&) const override
    {
        return gb2312Length(input) <= m_maxBytes ? Acceptable : Invalid;
    }

private:
    int m_maxBytes;
};

} // namespace ValuePatterns
