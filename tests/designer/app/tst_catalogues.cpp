// The English catalogues that every folder hands in: well formed, every
// message translated into a text without Chinese, no message given twice
// with two translations, and every form the English interface translates
// present with at least one message; every English text spelled right, in
// the catalogues and where the code gives a text in both languages.
#include "items/controlkind.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message
{
    QString context, source, comment, translation, file;
};

QList<Message> readCatalogue(const QString& path, QString* error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be read");
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name")
            context = xml.readElementText();
        else if (name == u"message")
            m = Message { context, {}, {}, {}, path };
        else if (name == u"source")
            m.source = xml.readElementText();
        else if (name == u"comment")
            m.comment = xml.readElementText();
        else if (name == u"translation") {
            m.translation = xml.readElementText();
            messages << m;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

// The abbreviations and names the interface uses besides the dictionary's
// words.
const QStringList kKeptWords { "Addr", "addr", "BG", "FG", "CLR", "CRC", "Const", "ESC", "HMI",
    "JPG", "PLC", "Polyline", "RW", "Ungroup", "XY", "kbyte" };

// The words of `words` that the American English dictionary does not know
// and `kept` does not hold; a failure to run the check is reported through
// the test.
QStringList unknownWords(const QStringList& words, const QStringList& kept)
{
    QTemporaryDir dir;
    QFile personal(dir.filePath(QStringLiteral("kept.dic")));
    if (!personal.open(QIODevice::WriteOnly))
        return { QStringLiteral("the word list cannot be written") };
    personal.write(kept.join(u'\n').toUtf8() + '\n');
    personal.close();
    QProcess hunspell;
    hunspell.start(QStringLiteral("hunspell"),
        { QStringLiteral("-l"), QStringLiteral("-d"), QStringLiteral("en_US"), QStringLiteral("-p"),
            personal.fileName() });
    if (!hunspell.waitForStarted())
        return { QStringLiteral("hunspell is not installed (scripts/install-deps)") };
    hunspell.write(words.join(u'\n').toUtf8() + '\n');
    hunspell.closeWriteChannel();
    // Bounded only so that a hunspell that never ends fails the test.
    if (!hunspell.waitForFinished(120000) || hunspell.exitCode() != 0)
        return { QStringLiteral("hunspell failed") };
    return QString::fromUtf8(hunspell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// A source file of the designer: its path below the designer's folder and
// its code.
struct SourceFile
{
    QString path;
    QString code;
};

// Every source and header file of the designer, read once.
const QList<SourceFile>& designerSources()
{
    static const QList<SourceFile> files = [] {
        const QString root = QStringLiteral(PW_DESIGNER_SOURCE);
        QList<SourceFile> read;
        QDirIterator it(root, { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                read.append(
                    { it.filePath().mid(root.size() + 1), QString::fromUtf8(file.readAll()) });
        }
        return read;
    }();
    return files;
}

// The English texts the designer's code gives beside their Chinese ones, as
// a choice between two literals ("Name:", "名称：" or english ? "Name:" :
// "名称："), each with the file it stands in. A literal shaped as a name
// (an object's, a form's or a class's: no blank, a capital or an underscore
// inside) is no text.
QList<std::pair<QString, QString>> codeTexts()
{
    static const QRegularExpression pair(
        QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\"\\s*\\)?\\s*[,:]\\s*(?:QStringLiteral\\(|"
                       "QString::fromUtf8\\()?"
                       "\\s*\"((?:[^\"\\\\\\n]|\\\\.)*\\p{Han}(?:[^\"\\\\\\n]|\\\\.)*)\""));
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    static const QRegularExpression small(QStringLiteral("[a-z]"));
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    static const QRegularExpression inner(QStringLiteral("^.+[A-Z_0-9]"));
    QList<std::pair<QString, QString>> texts;
    for (const SourceFile& source : designerSources()) {
        const QString& code = source.code;
        for (auto m = pair.globalMatch(code); m.hasNext();) {
            const QString en = m.next().captured(1);
            if (en.contains(han) || !en.contains(small))
                continue;
            if (en.contains(name) && en.contains(inner))
                continue;
            texts.append({ source.path, en });
        }
    }
    return texts;
}

// The English words of a text of the Chinese interface: a Latin word of
// two letters or more with a small letter in it. What the text quotes
// passes, and so do abbreviations in capitals (PLC, LW), words with digits,
// file names and their types (Common.so, .bin), rich text's tags and the
// names below: the macro language's local variable types, the start
// picture's "logo", the installation's Firmware folder, the help library,
// units, the product, the protocol and the system whose file names a
// project name must not take.
QStringList englishWords(QString text)
{
    static const QSet<QString> names { QStringLiteral("LocalWord"), QStringLiteral("LocalBit"),
        QStringLiteral("logo"), QStringLiteral("Firmware"), QStringLiteral("HelpDoc"),
        QStringLiteral("kbyte"), QStringLiteral("ms"), QStringLiteral("min"),
        QStringLiteral("PanelWeft"), QStringLiteral("Modbus"), QStringLiteral("Windows") };
    static const QRegularExpression quoted(QStringLiteral(
        "\u201c[^\u201d]*\u201d|\\\\\"[^\"]*\\\\\"|\"[^\"]*\"|'[^']*'|<[^>]*>|&[a-z]+;"));
    static const QRegularExpression file(QStringLiteral("\\w*\\.[A-Za-z]{2,4}\\b|%\\d"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9]+"));
    static const QRegularExpression small(QStringLiteral("[a-z]"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    text.remove(quoted).remove(file);
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        if (w.contains(small) && !w.contains(digit) && !names.contains(w))
            words << w;
    }
    return words;
}

// A literal of the code: its text (adjacent literals joined) and where it
// ends and begins in the code.
struct Literal
{
    QString text;
    qsizetype begin = 0, end = 0;
};

QList<Literal> literalsOf(const QString& code, qsizetype from = 0, qsizetype to = -1)
{
    static const QRegularExpression chain(
        QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\"(?:\\s*\"(?:[^\"\\\\\\n]|\\\\.)*\")*"));
    static const QRegularExpression part(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QList<Literal> out;
    const QString piece = code.mid(from, to < 0 ? -1 : to - from);
    for (auto m = chain.globalMatch(piece); m.hasNext();) {
        const QRegularExpressionMatch c = m.next();
        Literal l;
        for (auto p = part.globalMatch(c.captured()); p.hasNext();)
            l.text += p.next().captured(1);
        l.begin = from + c.capturedStart();
        l.end = from + c.capturedEnd();
        out << l;
    }
    return out;
}

// The code between two literals, less the calls that wrap a literal and
// format it (.arg) and the conditions of a choice ("english ?").
QString gapBetween(const QString& code, qsizetype end, qsizetype begin)
{
    static const QRegularExpression arg(
        QStringLiteral("\\.arg\\((?:[^()\"]|\\((?:[^()\"]|\\([^()\"]*\\))*\\))*\\)"));
    static const QRegularExpression wrap(QStringLiteral(
        "\\b(?:QStringLiteral|QString::fromUtf8|QObject::tr|tr|QLatin1String|QString)\\s*\\("));
    static const QRegularExpression condition(QStringLiteral("[A-Za-z_!][\\w.>!-]*\\s*\\?"));
    QString gap = code.mid(end, begin - end);
    return gap.remove(arg).remove(wrap).remove(condition);
}

// Whether the code between two literals makes them a choice of two texts:
// a comma or a colon.
bool choiceBetween(const QString& code, const Literal& a, const Literal& b)
{
    static const QRegularExpression choice(QStringLiteral("^[\\s()]*[,:][\\s()]*$"));
    return gapBetween(code, a.end, b.begin).contains(choice);
}

// Whether two literals are parts of one text put together ("a" + name + "b").
bool joinedBetween(const QString& code, const Literal& a, const Literal& b)
{
    static const QRegularExpression separator(QStringLiteral("[,:?;{}]"));
    return !gapBetween(code, a.end, b.begin).contains(separator);
}

// Whether a literal is the source text of the catalogue: the argument of
// a translating call, which the interface's catalogue turns into English.
bool catalogueSource(const QString& code, const Literal& l)
{
    static const QRegularExpression call(
        QStringLiteral("\\b(?:tr|ui|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|text)\\s*\\(\\s*(?:\"[^"
                       "\"]*\"\\s*,\\s*|[A-Za-z_:]+\\s*,\\s*)?$"));
    return code.mid(qMax<qsizetype>(0, l.begin - 80), qMin<qsizetype>(80, l.begin)).contains(call);
}

// The end of the argument list whose opening parenthesis stands before
// `at`; the end of the statement for an assignment.
qsizetype argumentsEnd(const QString& code, qsizetype at, bool assignment)
{
    if (assignment)
        return code.indexOf(QLatin1Char(';'), at);
    int depth = 1;
    bool quoted = false;
    for (qsizetype i = at; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (quoted) {
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth == 0) {
            return i;
        }
    }
    return code.size();
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QStringList files = QStringLiteral(PW_DESIGNER_TS).split(u';', Qt::SkipEmptyParts);
        QVERIFY(!files.isEmpty());
        for (const QString& path : files) {
            QString error;
            m_messages << readCatalogue(path, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }

    void everyMessageHasAnEnglishText()
    {
        // A font family keeps its own name.
        const QSet<QString> chineseOnPurpose { QStringLiteral("宋体") };
        static const QRegularExpression han(QStringLiteral("\\p{Han}"));
        QStringList faults;
        for (const Message& m : std::as_const(m_messages)) {
            if (m.translation.trimmed().isEmpty() && !m.source.trimmed().isEmpty())
                faults << m.context + u' ' + m.source + QStringLiteral(": no translation");
            else if (m.translation.contains(han) && !chineseOnPurpose.contains(m.translation))
                faults << m.context + u' ' + m.source + QStringLiteral(": ") + m.translation;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Every English text spelled right: each word known to the English
    // dictionary or one of the abbreviations and names the interface uses,
    // and a blank after a comma or semicolon between words.
    void everyTranslationIsSpelledRight()
    {
        static const QRegularExpression word(QStringLiteral("[A-Za-z]+(?:'[a-z]+)?"));
        static const QRegularExpression runTogether(QStringLiteral("[a-z][,;][A-Za-z]"));
        QMap<QString, QString> where;
        QStringList faults;
        for (const Message& m : std::as_const(m_messages)) {
            for (auto it = word.globalMatch(m.translation); it.hasNext();)
                where.insert(it.next().captured(), m.context + u' ' + m.translation);
            if (m.translation.contains(runTogether))
                faults << m.context + QStringLiteral(" run together: ") + m.translation;
        }
        for (const QString& w : unknownWords(where.keys(), kKeptWords))
            faults << QStringLiteral("\"%1\" in %2").arg(w, where.value(w));
        QVERIFY(where.size() > 500);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The same of the English texts the code gives beside their Chinese
    // ones. Besides the catalogues' words it knows the makers' names the
    // connection dialogs list, the panel's font, the text encodings, the macro language's area
    // and type names, the project file's type and the gallery's names;
    // words with digits are type names (32bitfloat), and a text of names
    // joined by commas is the header of a file written.
    void everyCodeTextIsSpelledRight()
    {
        static const QStringList names { "Flangk", "GCTech", "Haiwell", "Megmeet", "Modbus",
            "WuLian", "midea", "youli", "SimSun", "LocalBit", "LocalWord", "Dword", "Num", "pnw",
            "flowmeter", "conveyer", "deletable", "UTF" };
        static const QRegularExpression word(QStringLiteral("[A-Za-z0-9]+(?:'[a-z]+)?"));
        static const QRegularExpression digit(QStringLiteral("[0-9]"));
        static const QRegularExpression runTogether(QStringLiteral("[a-z][,;][A-Za-z]"));
        static const QRegularExpression header(QStringLiteral("^[A-Za-z]+(?:,[A-Za-z]+)+$"));
        const auto texts = codeTexts();
        QMap<QString, QString> where;
        QStringList faults;
        for (const auto& [file, literal] : texts) {
            if (literal.contains(header))
                continue;
            // What the literal shows: its escapes as the compiler reads them.
            QString text = literal;
            text.replace(QLatin1String("\\n"), QLatin1String(" "))
                .replace(QLatin1String("\\\""), QLatin1String("\""));
            for (auto it = word.globalMatch(text); it.hasNext();) {
                const QString w = it.next().captured();
                if (!w.contains(digit))
                    where.insert(w, file + QStringLiteral(": ") + text);
            }
            if (text.contains(runTogether))
                faults << file + QStringLiteral(" run together: ") + text;
        }
        for (const QString& w : unknownWords(where.keys(), kKeptWords + names))
            faults << QStringLiteral("\"%1\" in %2").arg(w, where.value(w));
        QVERIFY(texts.size() > 1000);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Every other English text of the designer's code: a literal of two
    // words or more, wherever it stands (a list of one language, a text
    // put together of parts, a message of one language). Left out are the
    // traces for developers, the make file and link script of the macro
    // build, and what is no prose in a literal: resource paths, style
    // sheets, file patterns and regular expressions. A word with a capital
    // inside is a name (PortID, DrawHLine); the macro library's examples
    // name their variables as below.
    void everyCodeLiteralIsSpelledRight()
    {
        static const QStringList names { "Flangk", "GCTech", "Haiwell", "Megmeet", "Modbus",
            "WuLian", "midea", "youli", "SimSun", "Num", "pnw", "flowmeter", "conveyer",
            "deletable", "Noto", "Hei", "bufferlen", "Clearresult", "dest", "millsec", "num",
            "screenindex", "sizeof" };
        static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
        static const QRegularExpression trace(
            QStringLiteral("\\b(qDebug|qWarning|qInfo|qCritical|qFatal|Q_ASSERT)\\b"));
        static const QRegularExpression han(QStringLiteral("\\p{Han}"));
        static const QRegularExpression twoWords(QStringLiteral("[A-Za-z].*\\s.*[A-Za-z]"));
        static const QRegularExpression small(QStringLiteral("[a-z]"));
        static const QRegularExpression noProse(
            QStringLiteral("^:/|rgba?\\(|font:|color:|\\[A-Za-z|#include"));
        static const QRegularExpression filePattern(
            QStringLiteral("\\*\\.[A-Za-z0-9]+|(?<=\\w)\\.[A-Za-z]{2,4}\\b"));
        static const QRegularExpression word(QStringLiteral("[A-Za-z]+(?:'[a-z]+)?"));
        static const QRegularExpression innerCapital(QStringLiteral("^.+[A-Z]"));
        static const QRegularExpression runTogether(
            QStringLiteral("[a-z][,;][A-Z][a-z]+(?![A-Za-z])"));
        static const QStringList buildFiles { "macrobuildfiles.cpp" };
        QMap<QString, QString> where;
        QStringList faults;
        int literals = 0;
        for (const SourceFile& source : designerSources()) {
            if (buildFiles.contains(QFileInfo(source.path).fileName()))
                continue;
            const QString& code = source.code;
            for (auto m = literal.globalMatch(code); m.hasNext();) {
                const QRegularExpressionMatch found = m.next();
                QString text = found.captured(1);
                const qsizetype start
                    = code.lastIndexOf(QLatin1Char('\n'), found.capturedStart()) + 1;
                const QString line
                    = code.mid(start, code.indexOf(QLatin1Char('\n'), start) - start);
                if (text.contains(han) || !text.contains(small) || text.contains(noProse)
                    || line.contains(trace))
                    continue;
                text.replace(QLatin1String("\\n"), QLatin1String(" "))
                    .replace(QLatin1String("\\t"), QLatin1String(" "))
                    .remove(filePattern);
                if (!text.contains(twoWords))
                    continue;
                ++literals;
                if (text.contains(runTogether))
                    faults << source.path + QStringLiteral(" run together: ") + text;
                for (auto w = word.globalMatch(text); w.hasNext();) {
                    const QString one = w.next().captured();
                    if (!one.contains(innerCapital))
                        where.insert(one, source.path + QStringLiteral(": ") + text);
                }
            }
        }
        for (const QString& w : unknownWords(where.keys(), kKeptWords + names))
            faults << QStringLiteral("\"%1\" in %2").arg(w, where.value(w));
        QVERIFY(literals > 1500);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The English names and palette texts every control kind gives: its
    // name shown for a selected control and in the compile's messages, its
    // tool box caption and tip, its menu entry's texts; each spelled right,
    // and each word of a caption, a title under its icon, begun in capitals.
    void everyKindTextIsSpelledRight()
    {
        static const QRegularExpression word(QStringLiteral("[A-Za-z]+(?:'[a-z]+)?"));
        QMap<QString, QString> where;
        QStringList faults;
        int kinds = 0;
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            if (!kind)
                continue;
            ++kinds;
            const PaletteEntry& p = kind->palette;
            QStringList texts;
            for (const char* t : { kind->englishName, p.buttonTip.english, p.caption.english,
                     p.text.english, p.iconText.english, p.toolTip.english, p.statusTip.english,
                     p.whatsThis.english }) {
                if (t)
                    texts << QString::fromUtf8(t);
            }
            for (const QString& text : std::as_const(texts)) {
                for (auto it = word.globalMatch(text); it.hasNext();)
                    where.insert(
                        it.next().captured(), QStringLiteral("kind %1: %2").arg(code).arg(text));
            }
            if (p.caption.english) {
                const QString caption = QString::fromUtf8(p.caption.english);
                for (auto it = word.globalMatch(caption); it.hasNext();) {
                    if (it.next().captured().at(0).isLower())
                        faults << QStringLiteral("kind %1 caption: %2").arg(code).arg(caption);
                }
            }
        }
        for (const QString& w : unknownWords(where.keys(), kKeptWords))
            faults << QStringLiteral("\"%1\" in %2").arg(w, where.value(w));
        QVERIFY(kinds > 20);
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The message walk, in the Chinese interface: every message of the
    // catalogues (their source texts, which the Chinese interface shows) and
    // every text the code gives beside its English one, in a choice between
    // two literals, holds no English but what it quotes and names; and no
    // choice gives a Chinese text for its English one.
    void chineseMessagesHoldNoEnglish()
    {
        static const QRegularExpression han(QStringLiteral("\\p{Han}"));
        static const QRegularExpression twoTexts(QStringLiteral(
            "\\b(?:pick|(?:ctx|m_ctx|in)\\.tr)\\s*\\((?:\\s*[A-Za-z_.!]+\\s*,)?\\s*$"));
        QStringList faults;
        int catalogued = 0;
        for (const Message& m : std::as_const(m_messages)) {
            if (!m.source.contains(han))
                continue;
            ++catalogued;
            if (const QStringList words = englishWords(m.source); !words.isEmpty())
                faults << QStringLiteral("%1 \"%2\": %3")
                              .arg(m.context, m.source, words.join(QLatin1Char(' ')));
        }
        int pairs = 0;
        for (const SourceFile& source : designerSources()) {
            const QString& code = source.code;
            const QString& where = source.path;
            const QList<Literal> literals = literalsOf(code);
            for (qsizetype k = 0; k + 1 < literals.size(); ++k) {
                const Literal& a = literals.at(k);
                const Literal& b = literals.at(k + 1);
                if (!choiceBetween(code, a, b))
                    continue;
                const bool aChinese = a.text.contains(han), bChinese = b.text.contains(han);
                const bool helper
                    = code.mid(qMax<qsizetype>(0, a.begin - 60), qMin<qsizetype>(60, a.begin))
                          .contains(twoTexts);
                if (aChinese && bChinese && helper)
                    faults << where + QStringLiteral(": Chinese for English: ") + a.text;
                if (aChinese == bChinese)
                    continue;
                ++pairs;
                const QString chinese = aChinese ? a.text : b.text;
                if (const QStringList words = englishWords(chinese); !words.isEmpty())
                    faults << where + QStringLiteral(": \"") + chinese + QStringLiteral("\": ")
                            + words.join(QLatin1Char(' '));
            }
        }
        qInfo("%d catalogue messages, %d choices of two texts", catalogued, pairs);
        QVERIFY(catalogued > 1500);
        QVERIFY(pairs > 2000);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The message walk at its sites: every message box the designer asks
    // through the prompter (its text and title), every row of the message
    // pane and every message of the compile, every refusal a dialog shows
    // in its message label. A text written at a site is a catalogue's
    // source, or one of a choice of an English and a Chinese text; a text
    // of one language standing alone is shown in the other interface too,
    // and fails.
    void everyMessageSiteGivesBothLanguages()
    {
        static const QRegularExpression site(QStringLiteral(
            "\\b(?:Prompter::(?:information|warning|critical|question|ask)|MessageOut(?:Ex)?|"
            "(?:ctx|m_ctx)\\.(?:say|sayAbout|fail)|stop|failure|insertErrorRow|addCheckErrorRow|"
            "warn|about|showError|box|errors->append|messageLabel->setText)\\s*\\(|"
            "\\b\\w+\\.(?:text|title)\\s*=(?!=)"));
        static const QRegularExpression han(QStringLiteral("\\p{Han}"));
        static const QRegularExpression prose(QStringLiteral("[A-Za-z]{2,}.*\\s.*[A-Za-z]{2,}"));
        static const QRegularExpression small(QStringLiteral("[a-z]"));
        QStringList faults;
        int sites = 0, texts = 0;
        for (const SourceFile& source : designerSources()) {
            if (!source.path.endsWith(QLatin1String(".cpp")))
                continue;
            const QString& code = source.code;
            const QString& where = source.path;
            const QList<Literal> all = literalsOf(code);
            for (auto m = site.globalMatch(code); m.hasNext();) {
                const QRegularExpressionMatch found = m.next();
                const bool assignment = found.captured().endsWith(QLatin1Char('='));
                const qsizetype from = found.capturedEnd();
                const qsizetype to = argumentsEnd(code, from, assignment);
                ++sites;
                // The texts written at the site: literals put together
                // make one.
                QList<Literal> group;
                QList<QList<Literal>> groups;
                for (const Literal& l : all) {
                    if (l.begin < from || l.end > to)
                        continue;
                    if (groups.isEmpty() || !joinedBetween(code, groups.last().last(), l))
                        groups.append(QList<Literal>());
                    groups.last().append(l);
                }
                const auto language = [&](const QList<Literal>& g, bool* catalogued) {
                    bool chinese = false, english = false;
                    *catalogued = true;
                    for (const Literal& l : g) {
                        if (l.text.contains(han)) {
                            chinese = true;
                            *catalogued = *catalogued && catalogueSource(code, l);
                        } else if (l.text.contains(prose) && l.text.contains(small)) {
                            english = true;
                        }
                    }
                    return chinese ? 2 : english ? 1 : 0;
                };
                for (qsizetype k = 0; k < groups.size(); ++k) {
                    bool catalogued = false;
                    const int own = language(groups.at(k), &catalogued);
                    if (own == 0 || (own == 2 && catalogued))
                        continue;
                    ++texts;
                    // A choice of texts, each of the other language or, for
                    // a Chinese one, any other (an empty title, "OK").
                    bool paired = false;
                    for (const int step : { -1, 1 }) {
                        for (qsizetype j = k + step; !paired && j >= 0 && j < groups.size();
                             j += step) {
                            const Literal& near
                                = step < 0 ? groups.at(j).last() : groups.at(j).first();
                            const Literal& here
                                = step < 0 ? groups.at(j + 1).first() : groups.at(j - 1).last();
                            if (!(step < 0 ? choiceBetween(code, near, here)
                                           : choiceBetween(code, here, near)))
                                break;
                            bool unused = false;
                            const int theirs = language(groups.at(j), &unused);
                            paired = own == 2 ? theirs != 2 : theirs == 2;
                        }
                    }
                    if (paired)
                        continue;
                    const Literal& first = groups.at(k).first();
                    QStringList parts;
                    for (const Literal& l : groups.at(k))
                        parts << l.text;
                    faults << QStringLiteral("%1:%2: %3 only: %4")
                                  .arg(where)
                                  .arg(code.left(first.begin).count(QLatin1Char('\n')) + 1)
                                  .arg(own == 2 ? QStringLiteral("Chinese")
                                                : QStringLiteral("English"),
                                      parts.join(QStringLiteral(" + ")));
                }
            }
        }
        qInfo("%d message sites, %d texts written at them", sites, texts);
        QVERIFY(sites > 400);
        QVERIFY(texts > 500);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void noMessageTranslatedTwoWays()
    {
        QHash<QString, const Message*> seen;
        QStringList faults;
        for (const Message& m : std::as_const(m_messages)) {
            const QString key = m.context + u'\x1f' + m.source + u'\x1f' + m.comment;
            const Message* before = seen.value(key);
            if (!before)
                seen.insert(key, &m);
            else if (before->translation != m.translation)
                faults << QStringLiteral("%1 \"%2\": \"%3\" (%4) and \"%5\" (%6)")
                              .arg(m.context, m.source, before->translation, before->file,
                                  m.translation, m.file);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void everyFormHasItsContext()
    {
        // The forms whose texts the English interface takes from the catalogue.
        static const char* const forms[] = { "MainWindow", "QValueBaseDlg",
            "HisdatalogPropertyDialog", "QValueShowDlg", "SlideSwitchGenWidget", "MFBtnDlg",
            "ScalesDlg", "SystemPropertyDialog", "DataGroupGenDlg", "XYTrendGenDlg",
            "SecurityWidget", "DonutDlg", "DropDownListDlg", "QTreeCtrlNewScreenDlg",
            "RecipeTableGenWidget", "WheelViewGeneralDlg", "NewPLCCtrl", "QNewWindowDlg",
            "RecipePropertyDialog", "AddressInputDialog", "QHisTrendDisplayXYDlg",
            "QDataGroupChartXYDlg", "qMessageShowOne", "WordWidget", "ExteriorWidget",
            "QAlarmControlGenDlg", "QLineDlg", "QChartCommon", "QHisRecordDisplayGenDlg",
            "QImageShowDlg", "ProtocolDlg", "QChartMeColor", "QHisTrendDisplayGenDlg",
            "SlideSwitchScaleWidget", "DownLoadDlg", "FunctionWdiget", "QChartMeter",
            "QDynAlarmBarGenDlg", "QXYTrendChartXYDlg", "MidifyLogo", "StaticTextDlg",
            "CondAlarmDialog", "QFlowBlockGenDlg", "RoundedRectGenDlg", "TableDlg", "QMStateBtn",
            "ScreenWidget", "moveTrackGeneral", "ArcGenDlg", "Monitorwidget", "QNewProjectWizard",
            "QRectDlg", "BitAlarmDialog", "QMultiCopy", "ClockPropertyDialog", "QStaticPictureDlg",
            "globalScriptDlg", "UserKeyboardProperty", "Zud_WheelViewPicDlg", "newGlobalScriptDlg",
            "QChartCmColor", "SwitchDlg", "DataTransDialog", "DataTransPropertyDialog",
            "DisplayAddressUse", "FindAddrDlg", "scriptFun", "QMultiStateGenelCunstomDlg",
            "BitWidget", "Zud_CloudPropertyDlg", "Zud_MulLanguageDlg", "ProjectGraphDlg",
            "QNewLinkWizard", "ValueOtherWidget", "Compress", "initScriptDlg",
            "QHisRecordDisplaydataDlg", "QRcodeGeneral", "UpGradeDlg", "QUpLoadDlgEx",
            "HMIStatusDialog", "ImageLibraryDialog", "Zud_FindItemsDlg", "moveTrackDlg",
            "PLCControlDialog", "QChartDlg", "QFilePassWordDlg", "qNewProDlgEx",
            "QNewProStartScreen", "QRcodeDlg", "qScale", "QValueDlg", "XYTrendDlg", "AboutDlg",
            "FileProtectionDialog", "MarcoFindDlg", "MarcoUseDisplay", "newInitScriptDlg",
            "QCopyScreenDlg", "QCopyWindowDlg", "QDataGroup", "qFlowBlock", "QHistoryDataShow",
            "qMessageShow", "QTrend", "StaticTexts", "WheelView", "CurrentVersionDlg",
            "PasswordDlg", "TextViewer", "UserKeyboard", "AlarmbarDlg", "AlarmListDlg",
            "QHisTrendDisplayDlg", "ZudDrawScene" };
        QSet<QString> contexts;
        for (const Message& m : std::as_const(m_messages))
            contexts.insert(m.context);
        QStringList missing;
        for (const char* form : forms)
            if (!contexts.contains(QLatin1String(form)))
                missing << QLatin1String(form);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }

private:
    QList<Message> m_messages;
};

QTEST_APPLESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
