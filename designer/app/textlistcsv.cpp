#include "app/textlistcsv.h"

#include <QStringDecoder>

namespace TextListCsv {

namespace {

QString quote(const QString& field)
{
    return QLatin1Char('"') + QString(field).replace(QLatin1Char('"'), QLatin1String("\"\""))
        + QLatin1Char('"');
}

// UTF-8 when the bytes are valid UTF-8, else the Chinese 8-bit encoding the
// files of older versions were written in.
QString decode(const QByteArray& data)
{
    QByteArray bytes = data;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gb("GB18030");
    if (gb.isValid())
        return gb.decode(bytes);
    return QString::fromLatin1(bytes);
}

// The fields of one record starting at `pos`; moves `pos` past its line end.
bool quotedRecord(const QString& text, int& pos, QStringList* fields)
{
    QString field;
    bool inQuotes = false;
    bool wasQuoted = false;
    while (pos < text.size()) {
        const QChar c = text.at(pos++);
        if (inQuotes) {
            if (c != QLatin1Char('"')) {
                field += c;
            } else if (pos < text.size() && text.at(pos) == QLatin1Char('"')) {
                field += c;
                ++pos;
            } else {
                inQuotes = false;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty() && !wasQuoted) {
            inQuotes = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            *fields << field;
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\n')) {
            break;
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    if (inQuotes)
        return false;
    *fields << field;
    return true;
}

} // namespace

QString encodeText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('^'))
            out += QLatin1String("\\^");
        else if (c == QLatin1Char('\n'))
            out += QLatin1Char('^');
        else
            out += c;
    }
    return out;
}

QString decodeText(const QString& field, bool quoted)
{
    if (!quoted)
        return QString(field).replace(QLatin1Char('^'), QLatin1Char('\n'));
    QString out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c == QLatin1Char('\\') && i + 1 < field.size()
            && (field.at(i + 1) == QLatin1Char('\\') || field.at(i + 1) == QLatin1Char('^')))
            out += field.at(++i);
        else if (c == QLatin1Char('^'))
            out += QLatin1Char('\n');
        else
            out += c;
    }
    return out;
}

QByteArray write(const QStringList& languageNames, const QVector<Line>& lines)
{
    QStringList header { QStringLiteral("Id"), QString::fromUtf8("名称"),
        QString::fromUtf8("序号") };
    header += languageNames;
    QString out;
    auto record = [&out](const QStringList& fields) {
        QStringList quoted;
        for (const QString& f : fields)
            quoted << quote(f);
        out += quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
    };
    record(header);
    for (const Line& line : lines) {
        QStringList fields { line.id, line.name, line.serial };
        for (const QString& text : line.texts)
            fields << encodeText(text);
        record(fields);
    }
    return out.toUtf8();
}

bool read(const QByteArray& data, QVector<Line>* lines)
{
    if (data.size() > kMaxBytes)
        return false;
    const QString text = decode(data);
    // The current form quotes every field, the header's first one included.
    const bool quoted = text.startsWith(QLatin1Char('"'));
    QVector<Line> out;
    int pos = 0;
    bool header = true;
    while (pos < text.size()) {
        QStringList fields;
        if (quoted) {
            if (!quotedRecord(text, pos, &fields))
                return false;
        } else {
            int end = text.indexOf(QLatin1Char('\n'), pos);
            if (end < 0)
                end = text.size();
            QString raw = text.mid(pos, end - pos);
            if (raw.endsWith(QLatin1Char('\r')))
                raw.chop(1);
            fields = raw.split(QLatin1Char(','));
            pos = end + 1;
        }
        if (header) {
            header = false;
            continue;
        }
        if (fields.size() == 1 && fields.first().isEmpty())
            continue; // an empty line
        Line line;
        line.id = fields.value(0).trimmed();
        line.name = fields.value(1);
        line.serial = fields.value(2).trimmed();
        for (int i = 3; i < fields.size(); ++i)
            line.texts << decodeText(fields.at(i), quoted);
        out.push_back(line);
    }
    *lines = out;
    return true;
}

} // namespace TextListCsv
