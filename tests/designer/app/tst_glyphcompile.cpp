// Every text the compile writes for the panel, in a project of two languages
// compiled through the window: each holds a character the panel's code page
// has none of, typed as a user types it, and where the text reaches the
// compiled bytes the compile warns, naming the control or the alarm, the
// language and the character. The rows are every entry of every placed
// control's texts (each state in each language), typed into the text list
// (a custom keyboard's keys, which it does not list, on their dialog's text
// page), every text of the system parameters that the data files hold (the
// alarms in each language, the recipe's names, the data log's items), typed
// in the dialog that edits it, the QR code's text and a key's key text,
// typed in their controls' dialogs, and a screen's name, typed in its
// property dialog. Each text takes a character of its own,
// so that a warning is told to its text; a text the panel gets as a picture
// needs none.
#include "../shared/dialoginput.h"
#include "../shared/richproject.h"
#include "../shared/textlistinput.h"
#include "app/messagepane.h"
#include "app/projecttreecontroller.h"
#include "base/gb2312.h"
#include "controls/common/exteriorwidget.h"
#include "editor/mygraphicsview.h"
#include "editor/projecttree.h"
#include "items/paneltext.h"

#include <QGraphicsView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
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
    bool taken = true; // the control keeps the text typed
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
    bool m_keyText = false; // a key's text was typed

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

    // Every text of every placed control, typed into its cell of the text
    // list (a row per state, a column per language) and the list closed
    // with its OK.
    void writeControlTexts(MainWindow& w)
    {
        struct Cell
        {
            QItemGroup* control;
            int state;
            int language;
            int written; // in m_written
            QString text;
        };
        QList<Cell> cells;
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
                cells.append({ control, state, language, int(m_written.size()) - 1, written });
            }
        }
        TextListInput::through(w, nullptr, [&](TextViewer& list, const QList<int>&) {
            for (const Cell& c : std::as_const(cells)) {
                const QList<int> rows = TextListInput::rowsOf(list, c.control);
                if (c.state >= rows.size()
                    || !TextListInput::typeIntoCell(
                        list.tableWidget, rows.at(c.state), 3 + c.language, c.text))
                    m_written[c.written].taken = false;
            }
        });
        // A custom keyboard's keys are not in the list: their texts are
        // typed on their dialog's text page, state by state.
        QList<QItemGroup*> outside;
        for (const Cell& c : std::as_const(cells))
            if (!m_written.at(c.written).taken && !outside.contains(c.control))
                outside << c.control;
        for (QItemGroup* control : std::as_const(outside)) {
            QGraphicsScene* scene = control->scene();
            const QList<QGraphicsItem*> before = scene->items();
            throughDialog(w, control, [&](QDialog& d) {
                auto* page = d.findChild<ExteriorWidget*>();
                if (!page || !DialogInput::showPage(page))
                    return;
                for (const Cell& c : std::as_const(cells)) {
                    if (c.control != control)
                        continue;
                    DialogInput::retype(page->spin_StatusIndex, QString::number(c.state));
                    if (page->lanCombox->isEnabled())
                        UserInput::choose(page->lanCombox, c.language);
                    DialogInput::retype(page->edit_text, c.text);
                    m_written[c.written].taken = page->currentState() == c.state;
                }
            });
            // The dialog's OK puts a new item in the control's place.
            for (QGraphicsItem* item : scene->items()) {
                auto* made = dynamic_cast<QItemGroup*>(item);
                if (!made || item->parentItem() || before.contains(item))
                    continue;
                for (Cell& c : cells)
                    if (c.control == control)
                        c.control = made;
            }
        }
        for (const Cell& c : std::as_const(cells)) {
            QItemGroup* control = c.control;
            const ItemTextTable table = control ? control->textTable() : ItemTextTable();
            bool kept = false;
            for (int i = 0; i < table.texts.size(); ++i)
                kept = kept
                    || (table.states.value(i) == c.state && table.languages.value(i) == c.language
                        && table.texts.at(i) == c.text);
            m_written[c.written].taken = m_written.at(c.written).taken && kept;
        }
    }

    // The dialog `open` brings up, worked by `steps` and closed with its OK.
    static void throughDialog(
        const std::function<void()>& open, const std::function<void(QDialog&)>& steps)
    {
        Prompter::setDialogHandler([&](QDialog& d) {
            if (!UserInput::shown(&d))
                return int(QDialog::Rejected);
            steps(d);
            return DialogInput::pressOk(d);
        });
        open();
        Prompter::setDialogHandler(nullptr);
    }
    // A control's dialog, opened by a double click on it through the
    // window, its screen shown as the find list's jump shows it; the screen
    // shown before is shown again afterwards, by a click on its tab, so
    // that the compile runs with another screen shown than the control's.
    void throughDialog(
        MainWindow& w, QGraphicsItem* item, const std::function<void(QDialog&)>& steps)
    {
        auto* scene = dynamic_cast<ZudDrawScene*>(item->scene());
        ZudDrawScene* before = w.currentScene();
        if (!scene || !QTest::qWaitForWindowExposed(&w)) {
            m_failure = QStringLiteral("the control's screen cannot be shown");
            return;
        }
        w.editor().setCurrentSceneIndex(int(w.session().scenes().indexOf(scene)));
        w.showSceneInView(scene);
        QGraphicsView* view = w.parts().mainView;
        view->ensureVisible(item);
        const QPoint at
            = view->viewport()->mapTo(&w, view->mapFromScene(item->sceneBoundingRect().center()));
        bool opened = false;
        throughDialog([&] { QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, at); },
            [&](QDialog& d) {
                opened = true;
                steps(d);
            });
        if (!opened)
            m_failure = QStringLiteral("a double click on %1 opened no dialog")
                            .arg(dynamic_cast<QItemGroup*>(item)->displayName());
        // The screen shown before, by a click on its tab.
        QTabBar* tabs = w.parts().screenTabs->tabBar();
        for (int i = 0; before && before != scene && i < tabs->count(); ++i)
            if (tabs->tabText(i) == before->m_name)
                QTest::mouseClick(tabs->window()->windowHandle(), Qt::LeftButton, {},
                    tabs->mapTo(tabs->window(), tabs->tabRect(i).center()));
        if (before && w.currentScene() != before)
            m_failure = QStringLiteral("a click on the tab of %1 did not show it after %2")
                            .arg(before->m_name, scene->m_name);
    }

    // A cell of a table clicked, then `text` typed over the field the
    // dialog edits that cell's text in.
    static void typeForCell(
        QTableWidget* table, int row, int column, QLineEdit* field, const QString& text)
    {
        UserInput::clickCell(table, row, column);
        DialogInput::retype(field, text);
    }

    // The texts of the system parameters, each typed in the dialog that
    // edits it: the alarms in each language, the recipe's names, the data
    // log's items.
    void writeSystemTexts(MainWindow& w)
    {
        const SystemParameters* sys = w.session().systemParameters();
        const BitAlarmSet& bits = sys->bitAlarms;
        throughDialog([&] { w.treeController()->openNodeDialog(ProjectTree::BitAlarms); },
            [&](QDialog& d) {
                auto* table = d.findChild<QTableWidget*>(QStringLiteral("BitAlarmTable"));
                auto* message = d.findChild<QLineEdit*>(QStringLiteral("sMessage"));
                auto* language = d.findChild<QComboBox*>(QStringLiteral("lanCombox"));
                for (int m = 0; m < bits.nLanCount; ++m) {
                    UserInput::choose(language, m);
                    for (int u = 0; u < bits.nReadLen; ++u)
                        typeForCell(table, u, 2, message,
                            text(QStringLiteral("bit alarm %1, language %2").arg(u).arg(m + 1),
                                QStringLiteral("Bit alarm %1, message").arg(u), m + 1));
                }
            });
        const CondAlarmSet& conds = sys->condAlarms;
        throughDialog([&] { w.treeController()->openNodeDialog(ProjectTree::ConditionAlarms); },
            [&](QDialog& d) {
                auto* table = d.findChild<QTableWidget*>(QStringLiteral("CondAlarmTable"));
                auto* message = d.findChild<QLineEdit*>(QStringLiteral("sMessage"));
                auto* language = d.findChild<QComboBox*>(QStringLiteral("lanCombox"));
                for (int m = 0; m < conds.nLanCount; ++m) {
                    UserInput::choose(language, m);
                    for (int a = 0; a < conds.nReadLen; ++a)
                        for (int j = 0; j < 4; ++j)
                            typeForCell(table, 4 * a + j, 1, message,
                                text(QStringLiteral("condition alarm %1, condition %2, language %3")
                                         .arg(a)
                                         .arg(j + 1)
                                         .arg(m + 1),
                                    QStringLiteral("Condition alarm %1, condition %2, message")
                                        .arg(a)
                                        .arg(j + 1),
                                    m + 1));
                }
            });
        using R = ProjectTreeController::Request;
        if (!sys->recipes.isEmpty()) {
            const RecipeRecord& r = sys->recipes.first();
            throughDialog([&] { emit w.treeController()->requested(R::OpenRecipe, nullptr, 0); },
                [&](QDialog& d) {
                    auto field = [&d](const char* name) {
                        return d.findChild<QLineEdit*>(QLatin1String(name));
                    };
                    DialogInput::showPage(field("sRecipeName"));
                    DialogInput::retype(field("sRecipeName"),
                        text(QStringLiteral("recipe group name"),
                            QStringLiteral("Recipe group, recipe group name"), 0));
                    auto* table = d.findChild<QTableWidget*>(QStringLiteral("RecipeDataTable"));
                    DialogInput::showPage(table);
                    for (int i = 0; i < r.recipeNames.size(); ++i)
                        typeForCell(table, 0, i, field("sRowHeadName"),
                            text(QStringLiteral("recipe name %1").arg(i + 1),
                                QStringLiteral("Recipe group, recipe name %1").arg(i + 1), 0));
                    for (int e = 0; e < r.elementNames.size(); ++e)
                        typeForCell(table, e, 0, field("sColumnHeadName"),
                            text(QStringLiteral("element name %1").arg(e + 1),
                                QStringLiteral("Recipe group, element name %1").arg(e + 1), 0));
                });
        }
        for (int l = 0; l < sys->dataLogs.size(); ++l) {
            const int items = int(sys->dataLogs.at(l).items.size());
            throughDialog([&] { emit w.treeController()->requested(R::OpenDataLog, nullptr, l); },
                [&](QDialog& d) {
                    auto* table = d.findChild<QTableWidget*>(QStringLiteral("HisdatalogDataTable"));
                    DialogInput::showPage(table);
                    for (int i = 0; i < items; ++i)
                        typeForCell(table, i, 0,
                            d.findChild<QLineEdit*>(QStringLiteral("sAddrName")),
                            text(QStringLiteral("data log item %1").arg(i + 1),
                                QStringLiteral("Data collection, data item name %1").arg(i + 1),
                                0));
                });
        }
    }

    // Texts of the controls' own dialogs that the text list does not hold:
    // the QR code's text, and a keyboard key's key text (one character, so
    // it carries no mark: its warning is all the compile shows of it).
    void writeDialogTexts(MainWindow& w)
    {
        for (const RichProject::Placed& p : RichProject::placedItems(w)) {
            auto* control = dynamic_cast<QItemGroup*>(p.item);
            if (!control)
                continue;
            const QString owner
                = QStringLiteral("[ %1 ] %2").arg(p.scene->m_name, control->displayName());
            if (p.code == ItemIds::KindQRcode) {
                throughDialog(w, control, [&](QDialog& d) {
                    auto* field = d.findChild<QLineEdit*>(QStringLiteral("lineEdit_link"));
                    DialogInput::showPage(field);
                    DialogInput::retype(field, text(p.name + QStringLiteral(", text"), owner, 0));
                });
            } else if (p.code == ItemIds::KindSwitch && p.scene->m_sceneKind == 2 && !m_keyText) {
                throughDialog(w, control, [&](QDialog& d) {
                    auto* field = d.findChild<QLineEdit*>(QStringLiteral("lineEdit_ASCII"));
                    if (!field || !DialogInput::showPage(field) || !field->isVisible())
                        return;
                    text(p.name + QStringLiteral(", key text"), owner, 0);
                    m_written.last().mark.clear();
                    DialogInput::retype(field, m_written.last().character);
                    m_keyText = true;
                });
            }
        }
    }

    // A screen's name, typed in its property dialog as a user renames the
    // screen (its tree node's Properties). A new screen: the owners of the
    // texts written so far name their screens as they were.
    void writeScreenName(MainWindow& w)
    {
        ZudDrawScene* screen = RichProject::newScreen(w);
        if (!screen) {
            m_failure = QStringLiteral("no new screen");
            return;
        }
        w.editor().setCurrentSceneIndex(int(w.session().scenes().indexOf(screen)));
        w.showSceneInView(screen);
        const QString name = text(QStringLiteral("screen name"), QString(), 0);
        m_written.last().owner = QStringLiteral("[ %1 ]").arg(name);
        using R = ProjectTreeController::Request;
        throughDialog([&] { emit w.treeController()->requested(R::ScreenProperty, nullptr, 0); },
            [&](QDialog& d) {
                auto* field = d.findChild<QLineEdit*>(QStringLiteral("newscreen_name_lineedit"));
                if (field && DialogInput::showPage(field))
                    DialogInput::retype(field, name);
            });
        if (screen->m_name != name)
            m_failure
                = QStringLiteral("the screen's name is %1 after its dialog").arg(screen->m_name);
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
        w.resize(1400, 900);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        writeControlTexts(w);
        writeSystemTexts(w);
        writeDialogTexts(w);
        writeScreenName(w);
        QVERIFY2(m_failure.isEmpty(), qPrintable(m_failure));
        QVERIFY(m_keyText);
        w.session().setModified();
        QStringList failed;
        m_files = RichProject::compiled(w, &failed);
        if (m_files.isEmpty())
            for (int r = 0; r < w.messages().table()->rowCount(); ++r)
                if (const QTableWidgetItem* cell = w.messages().table()->item(r, 0))
                    if (!cell->text().contains(QStringLiteral("has no")))
                        failed << cell->text();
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
        QVERIFY2(t.taken, "the text list did not take the text typed into its cell");
        QStringList reached;
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
            if (!t.mark.isEmpty() && it.value().contains(t.mark))
                reached << it.key();
        }
        QStringList naming;
        const QString character = QStringLiteral("\"%1\"").arg(t.character);
        for (const QString& m : std::as_const(m_messages)) {
            if (m.contains(character))
                naming << m;
        }
        if (reached.isEmpty() && !t.mark.isEmpty()) {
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
    // those no user can give a character the panel lacks, which their
    // records' walk holds (compiler_paneltexts): a function switch's text
    // (no dialog edits it), a screen switch's target (chosen from the
    // screens' names, whose own row is the screen name's) and the upload
    // password (its field takes letters and digits only).
    void everyFieldWasMet()
    {
        using F = PanelText::Field;
        const QList<F> elsewhere { F::SwitchScreenName, F::FunctionText, F::UploadPassword };
        int reached = 0;
        for (const Written& t : std::as_const(m_written)) {
            for (const QByteArray& bytes : std::as_const(m_files))
                if (!t.mark.isEmpty() && bytes.contains(t.mark)) {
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
