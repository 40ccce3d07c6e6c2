#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// The recipe CSV file: ten labelled lines (name, description, length,
// total, data type, the write and read settings), the recipe names, then one
// line of values per element. GB2312 text, CR LF line ends; a field holding
// a comma or a quote is quoted.
struct RecipeCsvData
{
    QString name;
    QString description;
    int length = 0; // elements per recipe as the file gives it
    int total = 0; // recipes as the file gives it
    int dataType = 0;
    bool writeToPlc = false;
    QString writeAddress;
    std::optional<bool> readFromPlc; // an old file may leave it out
    bool sameAddress = false;
    QString readAddress;
    QStringList recipeNames; // `total` after clamping
    QVector<QStringList> rows; // one per element, one cell per recipe
};

namespace RecipeCsv {

// The most bytes an import reads: far above the largest recipe table.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// The display text of a recipe data type in one interface language.
QString typeText(int type, bool english);

// The length and total the recipe dialog can hold for a type: the length
// to 1..1024 (512 for 32-bit types), the total to 1..200 and the recipe
// memory of 102400 words.
int clampLength(int type, int length);
int clampTotal(int type, int clampedLength, int total);

QByteArray write(const RecipeCsvData& data, bool english);

// Reads a whole file. Nothing is half taken: on any fault the result is
// false, `error` holds the message in the interface language and `data` is
// unusable. On success `rows` and `recipeNames` are sized by the clamped
// length and total and every value matched its type's pattern.
bool read(const QByteArray& bytes, RecipeCsvData& data, QString& error);

// One line's fields: quoted fields (doubled quotes inside) and plain ones.
QStringList splitLine(const QString& line);

} // namespace RecipeCsv
