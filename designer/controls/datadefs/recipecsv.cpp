/*
 * Converts a recipe to and from comma-separated text: ten labelled lines, a line of recipe names,
 * then one line per data item with a value for each recipe. Writing quotes fields where needed and
 * encodes as GB2312. Reading decodes, checks the lines from top to bottom and stops with a message
 * at the first error. The row and column counts it expects come from the type, length and total
 * read earlier, limited by the clamp functions, so that order matters.
 */
#include "controls/datadefs/recipecsv.h"

#include "base/gb2312.h"
#include "base/uilanguage.h"
#include "controls/datadefs/valuepatterns.h"

#include <QStringDecoder>

namespace RecipeCsv {

namespace {

using UiLanguage::pick;

constexpr int kMaxRecipes = 200;
constexpr int kMemoryWords = 102400;
constexpr int kNameBytes = 20;

// The labels are the same in both interface languages.
const char* const kLabels[10] = { "名称:", "描述:", "配方长度:", "配方总数:", "数据类型:",
    "是否写配方到PLC:", "写入地址:", "是否从PLC中读配方:", "是否与写地址相同:", "读取地址:" };

QString label(int line)
{
    return QString::fromUtf8(kLabels[line]);
}

// Quotes only text with a comma or a quote, doubling inner quotes: a,"b becomes "a,""b".
QString field(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString damaged()
{
    return pick("File is damaged, data import failed!", "文件损坏，数据导入失败！");
}

// A labelled line's value: its fields joined (a spreadsheet adds empty ones;
// an old unquoted file split a value at its commas), less the label. The
// label must begin the line.
std::optional<QString> labelled(const QString& line, int index)
{
    // A quoted line keeps its commas, since splitLine() returns it as one field, while an unquoted
    // 名称:a,b comes back as ab.
    const QString text = splitLine(line).join(QString());
    const QString l = label(index);
    if (!text.startsWith(l))
        return std::nullopt;
    return text.mid(l.size());
}

// The file's text. GB2312 as this program writes it; a file of UTF-8 (what
// editors on Linux write, with or without a byte order mark) is read as
// such. That cannot misread a GB2312 file: its first label is never valid
// UTF-8 (名称 starts with the bytes C3 FB). Other Unicode files are refused
// with their encoding named.
bool decodeText(const QByteArray& bytes, QString& text, QString& error)
{
    const QByteArray utf8Mark("\xEF\xBB\xBF");
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        error = pick("The file is saved as UTF-16 text; a recipe file is read as GB2312 or "
                     "UTF-8. Save it in one of these and import it again.",
            "文件为UTF-16编码；配方文件须为GB2312或UTF-8编码。请以其中一种编码保存后重新导入。");
        return false;
    }
    const bool marked = bytes.startsWith(utf8Mark);
    const QByteArray body = marked ? bytes.mid(utf8Mark.size()) : bytes;
    // Stateless makes a sequence cut off at the end count as an error. The conversion happens on
    // assignment to the QString, so hasError() must be asked after it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(body);
    // Pure ASCII gives as many characters as bytes and, without a mark, goes on to the GB2312
    // decoder. A multi-byte sequence makes the text shorter than the bytes, which shows that the
    // file really is UTF-8.
    if (!utf8.hasError() && (marked || asUtf8.size() != body.size())) {
        text = asUtf8;
        return true;
    }
    if (marked) {
        error = pick("The file starts as UTF-8 text but holds bytes that are not UTF-8; save it "
                     "as UTF-8 or GB2312 and import it again.",
            "文件以UTF-8编码开头，但含有非UTF-8字节；请以UTF-8或GB2312编码保存后重新导入。");
        return false;
    }
    text = Gb2312::decode(bytes);
    return true;
}

// Tells 0 and 1 from everything else, so each caller decides whether an unreadable flag is an
// error.
std::optional<bool> flag(const QString& value)
{
    const QString v = value.trimmed();
    if (v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("0"))
        return false;
    return std::nullopt;
}

// Text such as 3.5 or abc is refused, as are 0 and negative numbers; value is overwritten even
// then.
bool positive(const QString& text, int& value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok && value >= 1;
}

} // namespace

QString typeText(int type, bool english)
{
    static const char* const texts[ValuePatterns::kRecipeTypes][2]
        = { { "16-Bit Unsigned Int", "16位正整数" }, { "32-Bit Unsigned Int", "32位正整数" },
              { "16-Bit Signed Int", "16位整数" }, { "32-Bit Signed Int", "32位整数" },
              { "32-Bit Float", "32位浮点数" } };
    const int t = qBound(0, type, ValuePatterns::kRecipeTypes - 1);
    return pick(english, texts[t][0], texts[t][1]);
}

int clampLength(int type, int length)
{
    // Types of one word may have up to 1024 items and the others up to 512.
    return qBound(1, length, ValuePatterns::recipeWords(type) == 1 ? 1024 : 512);
}

int clampTotal(int type, int clampedLength, int total)
{
    // Expects a length already through clampLength(). For a one-word type, 1024 items allow 102400
    // / 1024 = 100 recipes; 100 items would allow 1024, so the cap of 200 applies. At least one
    // recipe remains in any case.
    const int words = clampedLength * ValuePatterns::recipeWords(type);
    return qBound(1, total, qMin(kMaxRecipes, kMemoryWords / qMax(1, words)));
}

// A quote opens a quoted field only at the field's start; later in plain text it is an ordinary
// character. Inside quotes a doubled quote stands for one, so "a""b",c gives a"b and c. An empty
// line yields one empty field, and a missing closing quote takes in the rest of the line.
QStringList splitLine(const QString& line)
{
    QStringList fields;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    current += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"') && current.isEmpty()) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    fields.append(current);
    return fields;
}

QByteArray write(const RecipeCsvData& d, bool english)
{
    QStringList lines;
    // The order must match kLabels, as both are indexed by the same line number. The label goes
    // inside the quotes when a value needs them, which lets labelled() find it at the start again.
    const QString values[10]
        = { d.name, d.description, QString::number(d.length), QString::number(d.total),
              typeText(d.dataType, english), QString::number(d.writeToPlc ? 1 : 0), d.writeAddress,
              QString::number(d.readFromPlc.value_or(false) ? 1 : 0),
              QString::number(d.sameAddress ? 1 : 0), d.readAddress };
    for (int i = 0; i < 10; ++i)
        lines.append(field(label(i) + values[i]));
    QString names;
    // Each name and cell is followed by a comma, so these lines end in an empty field that read()
    // drops or ignores.
    for (const QString& n : d.recipeNames)
        names += field(n) + QLatin1Char(',');
    lines.append(names);
    for (const QStringList& row : d.rows) {
        QString line;
        for (const QString& cell : row)
            line += field(cell) + QLatin1Char(',');
        lines.append(line);
    }
    return Gb2312::encode(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
}

// Fills d as it goes, so after a false return it may hold a mix of new and old values and only
// error is meaningful.
bool read(const QByteArray& bytes, RecipeCsvData& d, QString& error)
{
    if (bytes.size() > kMaxFileBytes) {
        error = damaged();
        return false;
    }
    QString text;
    if (!decodeText(bytes, text, error))
        return false;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    // A line past the end reads as empty, so a file that is too short fails the normal checks
    // without a separate test.
    const auto line = [&lines](int i) { return i < lines.size() ? lines.at(i) : QString(); };
    auto fail = [&error](const QString& message) {
        error = message;
        return false;
    };

    const auto name = labelled(line(0), 0);
    if (!name)
        return fail(pick("Incorrect name, data import failed!", "名称有误，数据导入失败！"));
    if (ValuePatterns::gb2312Length(*name) > kNameBytes)
        return fail(pick("The recipe name is too long!", "配方名称输入过长！"));
    d.name = *name;
    const auto description = labelled(line(1), 1);
    if (!description)
        return fail(
            pick("Description is incorrect, data import failed!", "描述有误，数据导入失败！"));
    d.description = *description;
    const QString totalWrong
        = pick("Formula is wrong, the total data import failed!", "配方总数有误，数据导入失败！");
    const auto length = labelled(line(2), 2);
    const auto total = labelled(line(3), 3);
    if (!length || !total || !positive(*length, d.length) || !positive(*total, d.total))
        return fail(totalWrong);
    const auto type = labelled(line(4), 4);
    // -1 marks an unknown type. Both languages' names are compared, so a file written in one
    // interface language loads in the other.
    d.dataType = -1;
    for (int t = 0; type && t < ValuePatterns::kRecipeTypes; ++t) {
        if (*type == typeText(t, true) || *type == typeText(t, false))
            d.dataType = t;
    }
    if (d.dataType < 0)
        return fail(pick(
            "Data classification is wrong, data import failed!", "数据类别有误，数据导入失败！"));
    const auto write = labelled(line(5), 5);
    const auto writeAddress = labelled(line(6), 6);
    if (!write || !writeAddress)
        return fail(damaged());
    // An unreadable write flag counts as off, whereas a bad flag for the shared address below
    // rejects the file.
    d.writeToPlc = flag(*write).value_or(false);
    d.writeAddress = writeAddress->trimmed();
    d.readFromPlc.reset();
    // A line without a colon leaves readFromPlc empty, which differs from a stored 0; with a
    // colon, the label and the flag must both be right.
    if (line(7).contains(QLatin1Char(':'))) {
        const auto read = labelled(line(7), 7);
        if (!read || !flag(*read))
            return fail(damaged());
        d.readFromPlc = flag(*read);
    }
    const auto same = labelled(line(8), 8);
    const auto readAddress = labelled(line(9), 9);
    if (!same || !flag(*same) || !readAddress)
        return fail(damaged());
    d.sameAddress = *flag(*same);
    d.readAddress = readAddress->trimmed();

    // Only the counts used here are clamped; d.length and d.total keep the file's numbers. A
    // one-word type with length 2000 has 1024 rows read.
    const int rows = clampLength(d.dataType, d.length);
    const int columns = clampTotal(d.dataType, rows, d.total);
    const QStringList names = splitLine(line(10));
    d.recipeNames.clear();
    for (int i = 0; i < columns; ++i) {
        // value() gives an empty string for a missing name, which the next check refuses; names
        // beyond the expected columns are ignored.
        const QString n = names.value(i);
        if (n.isEmpty() || ValuePatterns::gb2312Length(n) > kNameBytes)
            return fail(damaged());
        d.recipeNames.append(n);
    }
    d.rows.clear();
    for (int r = 0; r < rows; ++r) {
        QStringList cells = splitLine(line(11 + r));
        // Removes the field after the final comma and those a spreadsheet adds. A row whose last
        // value is blank thus ends up short and fails the count, while a gap in the middle is
        // caught cell by cell. The messages number data rows from 1, not lines of the file.
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        if (cells.isEmpty())
            return fail(damaged());
        if (cells.size() != columns)
            return fail(pick("The data length in row %1 is abnormal, data import failed!",
                "第%1行数据长度异常,数据导入失败！")
                            .arg(r + 1));
        for (int c = 0; c < columns; ++c) {
            if (cells.at(c).isEmpty() || !ValuePatterns::recipeValueValid(d.dataType, cells.at(c)))
                return fail(pick("Data exception in row %1 and column %2, data import failed!",
                    "第%1行第%2列数据异常,数据导入失败！")
                                .arg(r + 1)
                                .arg(c + 1));
        }
        d.rows.append(cells);
    }
    return true;
}

} // namespace RecipeCsv
