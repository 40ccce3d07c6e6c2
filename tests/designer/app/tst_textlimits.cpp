// The text list's cells of every registered kind, in a project of two
// languages: a text typed there longer than any field keeps is either kept
// whole, and reaches the compiled files whole (or as a picture), or is held
// at the bytes the panel keeps of it while it is typed, with the limit said
// at the cell; a text imported past that limit is not taken and the import
// says so. A compile that cuts a text the list let through fails its row.
#include "../shared/richproject.h"
#include "../shared/textlistinput.h"
#include "app/textlistcsv.h"
#include "base/gb2312.h"
#include "base/textbytesvalidator.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

// Longer than the longest text field the panel keeps (100 bytes).
constexpr int kTyped = 110;

// One cell the walk typed into.
struct Cell
{
    QString row;
    const QGraphicsItem* item = nullptr;
    int code = 0;
    int state = 0;
    int language = 0;
    int maxBytes = -1; // as the list holds it for the row
    QString typed;
    QString inEditor; // the editor's text before Return
    QString tip; // the tool tip shown while typing
    QString kept; // the cell's text after Return
    QString held; // the control's own text afterwards
};

QString typedText(int n)
{
    const QString mark = QStringLiteral("#%1").arg(n, 3, 10, QLatin1Char('0'));
    QString text = mark;
    for (int i = 0; text.size() < kTyped; ++i)
        text += QChar('a' + i % 26);
    return text;
}

// Kinds whose record keeps a cut copy of a text that no panel part reads:
// the panel shows the text whole, drawn into the control's pictures.
const QMap<int, QString>& unreadCopies()
{
    static const QMap<int, QString> kinds {
        { ItemIds::KindAlarm,
            "the first language's headings, 10 bytes each; the panel draws "
            "the headings of its picture" },
        { ItemIds::KindHisAlarm,
            "the first language's headings, 10 bytes each; the panel draws "
            "the headings of its picture" },
    };
    return kinds;
}

} // namespace

class TestTextLimits : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<MainWindow> m_window;
    QList<Cell> m_cells;
    QMap<QString, QByteArray> m_files;
    QSet<int> m_kindsWithTexts;

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        bEnglishUi = 1;
        Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::Ok; });
        m_window = std::make_unique<MainWindow>();
        MainWindow& w = *m_window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString failure = RichProject::open(w, m_home->path());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const int languages = int(w.session().settings()->languageNames.size());
        for (const RichProject::Placed& p : RichProject::placedItems(w)) {
            auto* control = dynamic_cast<QItemGroup*>(p.item);
            if (!control || control->textTable().states.isEmpty())
                continue;
            m_kindsWithTexts << p.code;
            TextListInput::through(w, p.item, [&](TextViewer& list, const QList<int>& rows) {
                for (int r : rows) {
                    const TextListRow& row = list.tableRows().at(r);
                    for (int l = 0; l < row.languages && l < languages; ++l) {
                        Cell c;
                        c.row = QStringLiteral("%1, state %2, language %3")
                                    .arg(p.name)
                                    .arg(row.nSerial)
                                    .arg(l + 1);
                        c.item = p.item;
                        c.code = p.code;
                        c.state = row.nSerial;
                        c.language = l;
                        c.maxBytes = row.maxBytes;
                        c.typed = typedText(int(m_cells.size()));
                        QToolTip::hideText();
                        TextListInput::typeIntoCell(
                            list.tableWidget, r, 3 + l, c.typed, [&c](QWidget* editor) {
                                if (auto* line = qobject_cast<QLineEdit*>(editor))
                                    c.inEditor = line->text();
                                c.tip = QToolTip::isVisible() ? QToolTip::text() : QString();
                            });
                        if (const QTableWidgetItem* cell = list.tableWidget->item(r, 3 + l))
                            c.kept = cell->text();
                        m_cells << c;
                    }
                }
            });
        }
        // What each control holds of its cells.
        for (Cell& c : m_cells) {
            const ItemTextTable table = dynamic_cast<const QItemGroup*>(c.item)->textTable();
            for (int i = 0; i < table.texts.size(); ++i)
                if (table.states.value(i) == c.state && table.languages.value(i) == c.language)
                    c.held = table.texts.at(i);
        }
        QStringList failed;
        m_files = RichProject::compiled(w, &failed);
        QVERIFY2(!m_files.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        Prompter::reset();
        m_home.reset();
    }

    // Every registered kind whose control lists texts has its cells walked.
    void everyKindWithTextsHasCells()
    {
        QStringList missing;
        for (int code : ControlKinds::codes()) {
            bool walked = false;
            for (const Cell& c : std::as_const(m_cells))
                walked = walked || c.code == code;
            if (m_kindsWithTexts.contains(code) != walked)
                missing << QString::number(code);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        QVERIFY(m_kindsWithTexts.size() > 5);
    }

    void typedPastEveryField_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < m_cells.size(); ++i)
            QTest::newRow(qPrintable(m_cells.at(i).row)) << i;
    }

    // A text is kept whole or held at the panel's bytes as it is typed,
    // with the limit said; the control keeps what the cell shows; what a
    // compiled file holds of it is all of it.
    void typedPastEveryField()
    {
        QFETCH(int, index);
        const Cell& c = m_cells.at(index);
        QCOMPARE(c.kept, c.inEditor);
        QCOMPARE(c.held, c.kept);
        QVERIFY2(c.typed.startsWith(c.kept), qPrintable(c.kept));
        if (c.maxBytes >= 0) {
            // Letters only: the limit in bytes is the limit in letters.
            QCOMPARE(TextBytesValidator::bytesOf(c.kept), c.maxBytes);
            QCOMPARE(c.tip, TextBytesValidator::limitText(c.maxBytes));
        } else {
            QCOMPARE(c.kept, c.typed);
            QCOMPARE(c.tip, QString());
        }
        const QByteArray mark = c.typed.left(4).toLatin1();
        const QByteArray whole = Gb2312::panelEncode(c.kept);
        QStringList reached, cut;
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
            if (!it.value().contains(mark))
                continue;
            (it.value().contains(whole) ? reached : cut) << it.key();
        }
        // A text the panel gets as a picture reaches no file.
        if (unreadCopies().contains(c.code))
            return;
        QVERIFY2(cut.isEmpty(),
            qPrintable(QStringLiteral("cut by the compile in %1").arg(cut.join(", "))));
    }

    // A text imported from the list's file past the bytes the panel keeps
    // of it is not taken, and the import names it with its limit; the
    // other texts of the file are taken.
    void importedPastTheLimitIsSaid_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < m_cells.size(); ++i)
            if (m_cells.at(i).maxBytes >= 0 && m_cells.at(i).state == 0)
                QTest::newRow(qPrintable(m_cells.at(i).row)) << i;
    }
    void importedPastTheLimitIsSaid()
    {
        QFETCH(int, index);
        const Cell& c = m_cells.at(index);
        MainWindow& w = *m_window;
        const QString csv = QDir(m_home->path()).filePath(QStringLiteral("limits.csv"));
        Prompter::setSaveFileHandler(
            [&csv](const QString&, const QString&, const QString&) { return csv; });
        Prompter::setOpenFileHandler(
            [&csv](const QString&, const QString&, const QString&) { return csv; });
        QStringList boxes;
        Prompter::setBoxHandler([&boxes](const PromptRequest& r) {
            boxes << r.text;
            return QMessageBox::Ok;
        });
        const QString tooLong(c.maxBytes + 1, QLatin1Char('L'));
        const QString fits = QStringLiteral("fits");
        const QStringList shown
            = TextListInput::through(w, c.item, [&](TextViewer& list, const QList<int>& rows) {
                  UserInput::click(list.btn_Export);
                  QFile file(csv);
                  QVERIFY(file.open(QIODevice::ReadOnly));
                  QVector<TextListCsv::Line> lines;
                  QVERIFY(TextListCsv::read(file.readAll(), &lines));
                  file.close();
                  TextListCsv::Line& first = lines[rows.at(0)];
                  first.texts[c.language] = tooLong;
                  TextListCsv::Line& second = lines[rows.at(1)];
                  second.texts[c.language] = fits;
                  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                  file.write(TextListCsv::write(w.session().settings()->languageNames, lines));
                  file.close();
                  UserInput::click(list.btn_Import);
              });
        Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::Ok; });
        const int languages = int(w.session().settings()->languageNames.size());
        QCOMPARE(shown.value(c.language), c.kept);
        QCOMPARE(shown.value(languages + c.language), fits);
        const QString said = boxes.isEmpty() ? QString() : boxes.last();
        QVERIFY2(
            said.startsWith(QStringLiteral("The text imported successfully")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral(", serial number 0, %1: ")
                                   .arg(w.session().settings()->languageNames.at(c.language))
                     + TextBytesValidator::limitText(c.maxBytes)),
            qPrintable(said));
        QCOMPARE(said.count(QStringLiteral("serial number")), 1);
    }
};

QTEST_MAIN(TestTextLimits)
#include "tst_textlimits.moc"
