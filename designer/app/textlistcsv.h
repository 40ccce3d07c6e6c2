#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The text list's CSV file: a header line ("Id", "名称", "序号" and the
// project's language names), then one line per control state: item id, kind
// name, state number and the texts by language. Written in UTF-8 with every
// field quoted; a line feed inside a text is written as "^", a "^" as "\^"
// and a "\" as "\\". Files of older versions (unquoted, in the local 8-bit
// encoding, "^" for every line feed) are still read.
namespace TextListCsv {

struct Line
{
    QString id;
    QString name;
    QString serial;
    QStringList texts;
};

// Files larger than this are no text list.
constexpr qint64 kMaxBytes = 32 * 1024 * 1024;

QByteArray write(const QStringList& languageNames, const QVector<Line>& lines);

// The data lines of a file (its first line is skipped, whatever it holds).
// False when the file is too large or a quoted field is not closed.
bool read(const QByteArray& data, QVector<Line>* lines);

// One text as the file holds it, and back (`quoted`: the current form).
QString encodeText(const QString& text);
QString decodeText(const QString& field, bool quoted);

} // namespace TextListCsv
