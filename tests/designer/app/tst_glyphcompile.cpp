// Every text the compile writes for the panel, in a project of two languages
// compiled through the window: each holds a character the panel's code page
// has none of, and where the text reaches the compiled bytes the compile
// warns, naming the control or the alarm, the language and the character.
// The rows are every entry of every placed control's text list (each state
// in each language, as the text list editor writes them) and every text of
// the system parameters that the data files hold (the alarms in each
// language, the recipe's names, the data log's items, the screens' names).
// Each text takes a character of its own, so that a warning is told to its
// text; a text the panel gets as a picture needs none.
#include "../shared/richproject.h"
#include "app/messagepane.h"
#include "base/gb2312.h"
#include "items/paneltext.h"

#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// One text the walk wrote: where it stands, the owner its warning names,
// its language (from 1; 0 for a text of every language), the character the
// panel cannot hold, and the mark that finds the text in the compiled bytes.
struct Written
{
    QString row;
    QString owner;
    int language = 0;
    QString character;
    QByteArray mark;
    bool taken = true; // the control keeps the text written
};

// Characters of the Latin letters the panel's code page has no code for.
QStringList foreignCharacters()
{
    QStringList found;
    for (char16_t c = 0x00C0; c < 0x0250; ++c) {
        const QString one(QChar { c });
        QString lost;
        Gb2312::panelEncode(one, -1, &lost);
        if (lost == one && QChar(c).isLetter())
            found << one;
    }
    return found;
}

} // namespace

class TestGlyphCompile : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<MainWindow> m_window;
    QList<Written> m_written;
    QMap<QString, QByteArray> m_files;
    QStringList m_messages;
    QStringList m_characters;
    QString m_failure;

    // A text of the walk: the mark, then a character of its own.
    QString text(const QString& row, const QString& owner, int language)
    {
        const int n = int(m_written.size());
        if (n >= m_characters.size()) {
            m_failure = QStringLiteral("more texts than characters to give them");
            return QString();
        }
        Written w { row, owner, language, m_characters.at(n),
            QStringLiteral("#%1").arg(n, 3, 10, QLatin1Char('0')).toLatin1() };
        m_written << w;
        return QString::fromLatin1(w.mark) + w.character;
    }

    void writeControlTexts(MainWindow& w)
    {
        int controls = 0;
        for (const RichProject::Placed& p : RichProject::placedItems(w)) {
            auto* control = dynamic_cast<QItemGroup*>(p.item);
            const ControlKind* kind = ControlKinds::find(p.code);
            if (!control || !kind || !kind->compileRecord)
                continue;
            const ItemTextTable table = control->textTable();
            if (table.texts.isEmpty())
                continue;
            ++controls;
            const QString owner
                = QStringLiteral("[ %1 ] %2").arg(p.scene->m_name, control->displayName());
            for (int i = 0; i < table.texts.size(); ++i) {
                const int language = table.languages.value(i);
                const int state = table.states.value(i);
                const QString written = text(QStringLiteral("%1 (control %2), language %3, %4")
                                                 .arg(p.name)
                                                 .arg(controls)
                                                 .arg(language + 1)
                                                 .arg(table.labels.value(i)),
                    owner, language + 1);
                control->setTableText(language, state, written);
                if (!m_written.isEmpty())
                    m_written.last().taken = control->textTable().texts.value(i) == written;
            }
        }
    }

    void writeSystemTexts(MainWindow& w)
    {
        SystemParameters* sys = w.session().systemParameters();
        BitAlarmSet& bits = sys->bitAlarms;
        for (int u = 0; u < bits.nReadLen; ++u) {
            for (int m = 0; m < bits.nLanCount; ++m) {
                const int row = u * bits.nLanCount + m;
                if (row < bits.messages.size())
                    bits.messages[row].sText
                        = text(QStringLiteral("bit alarm %1, language %2").arg(u).arg(m + 1),
                            QStringLiteral("Bit alarm %1, message").arg(u), m + 1);
            }
        }
        CondAlarmSet& conds = sys->condAlarms;
        for (int d = 0; d < conds.nReadLen; ++d) {
            for (int m = 0; m < conds.nLanCount; ++m) {
                const int at = d * conds.nLanCount + m;
                for (int j = 0; j < 4 && at < conds.records.size(); ++j)
                    conds.records[at].entries[j].sMessage
                        = text(QStringLiteral("condition alarm %1, condition %2, language %3")
                                   .arg(d)
                                   .arg(j + 1)
                                   .arg(m + 1),
                            QStringLiteral("Condition alarm %1, condition %2, message")
                                .arg(d)
                                .arg(j + 1),
                            m + 1);
            }
        }
        if (!sys->recipes.isEmpty()) {
            RecipeRecord& r = sys->recipes.first();
            r.sRecipeName = text(QStringLiteral("recipe group name"),
                QStringLiteral("Recipe group, recipe group name"), 0);
            for (int i = 0; i < r.recipeNames.size(); ++i)
                r.recipeNames[i] = text(QStringLiteral("recipe name %1").arg(i + 1),
                    QStringLiteral("Recipe group, recipe name %1").arg(i + 1), 0);
            for (int e = 0; e < r.elementNames.size(); ++e)
                r.elementNames[e] = text(QStringLiteral("element name %1").arg(e + 1),
                    QStringLiteral("Recipe group, element name %1").arg(e + 1), 0);
        }
        for (DataLogRecord& log : sys->dataLogs) {
            for (int i = 0; i < log.items.size(); ++i)
                log.items[i].sAddrName = text(QStringLiteral("data log item %1").arg(i + 1),
                    QStringLiteral("Data collection, data item name %1").arg(i + 1), 0);
        }
    }

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        bEnglishUi = 1;
        Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::Ok; });
        m_characters = foreignCharacters();
        QVERIFY(m_characters.size() > 200);
        m_window = std::make_unique<MainWindow>();
        MainWindow& w = *m_window;
        const QString failure = RichProject::open(w, m_home->path());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        writeControlTexts(w);
        writeSystemTexts(w);
        QVERIFY2(m_failure.isEmpty(), qPrintable(m_failure));
        w.session().setModified();
        QStringList failed;
        m_files = RichProject::compiled(w, &failed);
        QVERIFY2(!m_files.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
        const QTableWidget* pane = w.messages().table();
        for (int r = 0; r < pane->rowCount(); ++r) {
            if (const QTableWidgetItem* cell = pane->item(r, 0))
                m_messages << cell->text();
        }
    }

    void cleanupTestCase()
    {
        m_window.reset();
        Prompter::reset();
        m_home.reset();
    }

    void everyTextThePanelGetsIsWarned_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < m_written.size(); ++i)
            QTest::newRow(qPrintable(m_written.at(i).row)) << i;
    }

    // A text that reaches the compiled bytes shows "?" there for its
    // character, and one warning names its owner, its language and it.
    void everyTextThePanelGetsIsWarned()
    {
        QFETCH(int, index);
        const Written& t = m_written.at(index);
        if (!t.taken)
            QSKIP("the control's text list does not take a text written to it (the text list "
                  "editor's fault); its field is walked at its record");
        QStringList reached;
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
            if (it.value().contains(t.mark))
                reached << it.key();
        }
        QStringList naming;
        const QString character = QStringLiteral("\"%1\"").arg(t.character);
        for (const QString& m : std::as_const(m_messages)) {
            if (m.contains(character))
                naming << m;
        }
        if (reached.isEmpty()) {
            // The panel gets the text as a picture the designer draws.
            QVERIFY2(naming.isEmpty(), qPrintable(naming.join(QLatin1Char('\n'))));
            return;
        }
        for (const QString& file : std::as_const(reached)) {
            const QByteArray& bytes = m_files.value(file);
            const qsizetype at = bytes.indexOf(t.mark) + t.mark.size();
            QVERIFY2(bytes.mid(at, 1) == "?", qPrintable(file));
        }
        QVERIFY2(naming.size() == 1,
            qPrintable(QStringLiteral("in %1, warned %2 times: %3")
                           .arg(reached.join(QStringLiteral(", ")))
                           .arg(naming.size())
                           .arg(naming.join(QLatin1Char('\n')))));
        const QString& warning = naming.first();
        QVERIFY2(warning.startsWith(t.owner), qPrintable(warning));
        QCOMPARE(
            warning.contains(QStringLiteral(", language %1:").arg(t.language)), t.language > 0);
    }

    // The walk met texts of every sort the data files and the records
    // hold: each field the compile converts warned of at least once, but
    // those its text lists do not reach, which their records' walk holds
    // (compiler_paneltexts): a screen switch's target and a function
    // switch's text (modes the project's switch is not in), the QR code's
    // text, the drop-down list's items (its text list takes no text) and the
    // screen's own name.
    void everyFieldWasMet()
    {
        using F = PanelText::Field;
        const QList<F> elsewhere { F::SwitchScreenName, F::FunctionText, F::QrCodeText,
            F::DropDownItem, F::ScreenName, F::FunctionKeyText, F::UploadPassword };
        int reached = 0;
        for (const Written& t : std::as_const(m_written)) {
            for (const QByteArray& bytes : std::as_const(m_files))
                if (bytes.contains(t.mark)) {
                    ++reached;
                    break;
                }
        }
        qInfo("%d texts written, %d of them reach the compiled bytes", int(m_written.size()),
            reached);
        QVERIFY2(reached > 30, qPrintable(QString::number(reached)));
        QStringList missing;
        for (int i = 0; i < int(F::Count); ++i) {
            if (elsewhere.contains(F(i)))
                continue;
            const QString name = QStringLiteral(", ") + PanelText::fieldName(F(i), true);
            bool met = false;
            for (const QString& m : std::as_const(m_messages))
                met = met || (m.contains(name) && m.contains(QStringLiteral("has no")));
            if (!met)
                missing << PanelText::fieldName(F(i), true);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestGlyphCompile)
#include "tst_glyphcompile.moc"
