// The English catalogues that every folder hands in: well formed, every
// message translated into a text without Chinese, no message given twice
// with two translations, and every form the English interface translates
// present with at least one message; every English text spelled right, in
// the catalogues and where the code gives a text in both languages.
#include "items/controlkind.h"

#include <QDirIterator>
#include <QFile>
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

// The English texts the designer's code gives beside their Chinese ones, as
// a choice between two literals ("Name:", "名称：" or english ? "Name:" :
// "名称："), each with the file it stands in. A literal shaped as a name
// (an object's, a form's or a class's: no blank, a capital or an underscore
// inside) is no text.
QList<std::pair<QString, QString>> codeTexts(const QString& folder)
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
    QDirIterator it(folder, { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString code = QString::fromUtf8(file.readAll());
        for (auto m = pair.globalMatch(code); m.hasNext();) {
            const QString en = m.next().captured(1);
            if (en.contains(han) || !en.contains(small))
                continue;
            if (en.contains(name) && en.contains(inner))
                continue;
            texts.append({ it.filePath().mid(folder.size() + 1), en });
        }
    }
    return texts;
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
        const auto texts = codeTexts(QStringLiteral(PW_DESIGNER_SOURCE));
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
