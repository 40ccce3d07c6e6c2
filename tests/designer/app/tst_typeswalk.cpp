// The types walk: a value a dialog carries from one data type to another.
// Every kind of the registry has its dialog opened as the palette opens it;
// every list of the dialog that sets the limits of a number field (a data
// type, found by choosing each of its entries and reading the field's
// limits) is walked, in the dialog as it opens and after each choice a user
// makes first (a mode button, a button that adds a row): the field is given
// the largest and the lowest number of the widest entry by the keyboard,
// then each entry that cannot hold it is chosen from the opened list. The field
// must then show a number its new type holds, or OK must refuse with a
// message; a dialog that takes the carried number with OK fails. Below,
// the values carried into a new row and those a record brings: the
// multi-function button's new word operation after an operation of each
// data type, and an indicator's state values under each data type.
#include "../shared/pagefront.h"
#include "app/mainwindow.h"
#include "base/fieldlimits.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/mfbtn/mfbtndlg.h"
#include "controls/switch/monitorwidget.h"
#include "controls/switch/switchdlg.h"
#include "controls/switch/switchitem.h"
#include "editor/controlpreviewdialog.h"
#include "items/controlkind.h"
#include "treeproject_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {

// An entry chosen with the arrow keys.
bool chooseByKeys(QComboBox* combo, int index)
{
    showPageOf(combo);
    combo->setFocus();
    for (int guard = 0; combo && combo->currentIndex() != index && guard < 64; ++guard)
        QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    return combo && combo->currentIndex() == index;
}

// An entry chosen straight from the opened list: the list opened with F4,
// the entry under the pointer, Return.
bool chooseFromList(QComboBox* combo, int index)
{
    showPageOf(combo);
    if (!combo->isVisible() || !combo->isEnabled())
        return false;
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* list = combo->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 5000))
        return false;
    list->setCurrentIndex(list->model()->index(index, combo->modelColumn(), list->rootIndex()));
    QTest::keyClick(list, Qt::Key_Return);
    return QTest::qWaitFor([list] { return !list->isVisible(); }, 5000)
        && combo->currentIndex() == index;
}

void typeInto(QLineEdit* field, const QString& text)
{
    showPageOf(field);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

bool acceptable(const QLineEdit* field)
{
    QString text = field->text();
    int pos = 0;
    return !field->validator() || field->validator()->validate(text, pos) == QValidator::Acceptable;
}

QString numberText(const FieldRange& r, double v)
{
    return r.text(v);
}

struct Governed
{
    QPointer<QComboBox> combo;
    QPointer<QLineEdit> field;
    QVector<FieldRange> ranges; // the field's limits under each entry
};

QString nameOf(const QWidget* w)
{
    return w ? w->objectName() : QStringLiteral("(gone)");
}

// The number fields whose limits a list of the dialog sets.
QList<Governed> typeLists(QDialog& d)
{
    QList<Governed> out;
    const QList<QComboBox*> combos = d.findChildren<QComboBox*>();
    for (QComboBox* combo : combos) {
        if (combo->window() != &d || combo->isEditable() || !combo->isEnabled()
            || combo->count() < 2 || combo->count() > 16)
            continue;
        QPointer<QComboBox> guard(combo);
        const int before = combo->currentIndex();
        QMap<QLineEdit*, QVector<FieldRange>> seen;
        // A list that changes the dialog's pages is a mode, not a type.
        QList<QPointer<QWidget>> shown;
        for (QLineEdit* e : d.findChildren<QLineEdit*>())
            if (e->window() == &d && e->isVisible())
                shown << e;
        bool mode = false;
        for (int i = 0; guard && i < combo->count() && !mode; ++i) {
            combo->setCurrentIndex(i);
            for (const QPointer<QWidget>& e : std::as_const(shown))
                mode = mode || !e || !e->isVisible();
            for (QLineEdit* e : d.findChildren<QLineEdit*>()) {
                if (e->window() != &d || e->isReadOnly())
                    continue;
                const FieldRange r = FieldLimits::rangeOf(e);
                seen[e].resize(combo->count());
                if (r.known)
                    seen[e][i] = r;
            }
        }
        if (!guard)
            continue;
        combo->setCurrentIndex(before);
        if (mode)
            continue;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            bool differs = false;
            for (const FieldRange& r : it.value())
                differs = differs || !r.known || r.low != it.value().first().low
                    || r.high != it.value().first().high;
            bool allKnown = true;
            for (const FieldRange& r : it.value())
                allKnown = allKnown && r.known;
            if (differs && allKnown)
                out.append({ combo, it.key(), it.value() });
        }
    }
    return out;
}

// What a user may choose in the dialog before a list shows: the mode
// buttons, the ticks of group boxes and the buttons that add or change rows
// (not those that end the dialog).
QList<QPointer<QAbstractButton>> choicesOf(QDialog& d)
{
    static const QStringList ending { QStringLiteral("OK"), QStringLiteral("Cancel"),
        QStringLiteral("Help"), QStringLiteral("Close") };
    QList<QPointer<QAbstractButton>> out;
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
        if (b->window() != &d || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        auto* push = qobject_cast<QPushButton*>(b);
        if (push && (push->menu() || ending.contains(QString(push->text()).remove('&').trimmed())))
            continue;
        if (push || qobject_cast<QRadioButton*>(b))
            out << b;
    }
    return out;
}

QAbstractButton* okOf(QDialog& d)
{
    if (auto* preview = qobject_cast<ControlPreviewDialog*>(&d))
        return preview->accept;
    return nullptr;
}

} // namespace

class TestTypesWalk : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    QStringList m_boxes;

    // Walks the type lists of the dialog not walked yet.
    void walkLists(QDialog& d, QSet<QPair<const QComboBox*, const QLineEdit*>>& walked,
        QStringList& faults, int& lists, int& carried)
    {
        const QList<Governed> governed = typeLists(d);
        for (const Governed& g : governed) {
            if (!g.combo || !g.field || walked.contains({ g.combo, g.field }))
                continue;
            showPageOf(g.field);
            // A field the dialog does not show now (another mode's page)
            // is walked when that mode is chosen.
            if (!g.field->isVisible())
                continue;
            walked.insert({ g.combo, g.field });
            ++lists;
            const QString where = nameOf(g.combo) + QLatin1Char('/') + nameOf(g.field);
            // The widest entry's largest and lowest numbers.
            int top = 0, bottom = 0;
            for (int i = 0; i < g.ranges.size(); ++i) {
                if (g.ranges.at(i).high > g.ranges.at(top).high)
                    top = i;
                if (g.ranges.at(i).low < g.ranges.at(bottom).low)
                    bottom = i;
            }
            const std::pair<int, double> starts[]
                = { { top, g.ranges.at(top).high }, { bottom, g.ranges.at(bottom).low } };
            for (const auto& [from, value] : starts) {
                for (int to = 0; to < g.ranges.size() && d.isVisible(); ++to) {
                    const FieldRange& r = g.ranges.at(to);
                    if (value >= r.low && value <= r.high)
                        continue;
                    if (!g.combo || !g.field || !chooseFromList(g.combo, from))
                        break;
                    showPageOf(g.field);
                    if (!g.field->isVisible() || !g.field->isEnabled()) {
                        if (qEnvironmentVariableIsSet("WALK_DEBUG"))
                            qInfo() << where << "not reachable";
                        break;
                    }
                    const QString typed = numberText(g.ranges.at(from), value);
                    typeInto(g.field, typed);
                    if (!g.field || g.field->text() != typed) {
                        if (qEnvironmentVariableIsSet("WALK_DEBUG"))
                            qInfo() << where << "typed" << typed << "shows"
                                    << (g.field ? g.field->text() : QString());
                        break;
                    }
                    m_boxes.clear();
                    if (!chooseFromList(g.combo, to) || !g.field) {
                        faults << where + QStringLiteral(": entry %1 cannot be chosen").arg(to);
                        break;
                    }
                    ++carried;
                    if (acceptable(g.field))
                        continue;
                    // Still past the new type: OK must refuse, saying so.
                    const QString shown = g.field->text();
                    const int boxes = int(m_boxes.size());
                    okOf(d)->click();
                    if (!d.isVisible() || d.result() == QDialog::Accepted)
                        faults << where
                                + QStringLiteral(": %1 of %2 kept under %3 and taken by OK")
                                      .arg(shown, g.combo ? g.combo->itemText(from) : QString(),
                                          g.combo ? g.combo->itemText(to) : QString());
                    else if (m_boxes.size() == boxes)
                        faults << where + QStringLiteral(": %1 refused without a word").arg(shown);
                }
            }
        }
    }

private slots:
    void initTestCase()
    {
        bEnglishUi = 1;
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    }
    void init()
    {
        bEnglishUi = 1;
        m_boxes.clear();
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_boxes << r.text;
            return QMessageBox::Ok;
        });
    }
    void cleanup() { Prompter::reset(); }

    void carriedValuesFitTheirTypes_data()
    {
        QTest::addColumn<int>("code");
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            if (!kind->propertyDialog)
                continue;
            QTest::addRow("%d %s", code, kind->englishName ? kind->englishName : "") << code;
        }
    }
    void carriedValuesFitTheirTypes()
    {
        QFETCH(int, code);
        MainWindow w;
        openTreeProject(w);
        QStringList faults;
        int lists = 0, carried = 0;
        Prompter::setDialogHandler([&](QDialog& d) {
            if (!qobject_cast<ControlPreviewDialog*>(&d))
                return int(QDialog::Rejected);
            d.show();
            d.activateWindow();
            if (!QTest::qWaitForWindowActive(&d))
                faults << QStringLiteral("the dialog never became active");
            QSet<QPair<const QComboBox*, const QLineEdit*>> walked;
            walkLists(d, walked, faults, lists, carried);
            // One choice of the user's further: a mode, a group switched on,
            // a button that adds a row; the lists that it brings are walked.
            for (const QPointer<QAbstractButton>& choice : choicesOf(d)) {
                if (!d.isVisible())
                    break;
                if (!choice || !choice->isEnabled())
                    continue;
                showPageOf(choice);
                if (auto* box = qobject_cast<QGroupBox*>(choice->parentWidget());
                    box && box->isCheckable() && !box->isChecked()) {
                    box->setChecked(true);
                    emit box->clicked(true);
                }
                choice->click();
                // A page the choice brings is shown by the event loop.
                QCoreApplication::processEvents();
                // The lists of a page that a mode list brought back anew
                // are found again.
                for (int round = 0; round < 3 && d.isVisible(); ++round)
                    walkLists(d, walked, faults, lists, carried);
            }
            return d.result();
        });
        QGraphicsItem* made = nullptr;
        ControlKinds::find(code)->propertyDialog(nullptr, &made);
        delete made;
        qInfo("%d type lists, %d values carried", lists, carried);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A new word operation starts as a 16-bit unsigned integer with the text
    // the value field shows: after an operation of each data type at its
    // largest and lowest value, the new one holds a value of 0 to 65535, and
    // the box says so when it is not the one shown.
    void newWordOperationTakesWhatItsTypeHolds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("largest");
        MainWindow w;
        openTreeProject(w);
        MFBtnDlg probe;
        for (int i = 0; i < probe.comboBox_dataType->count(); ++i) {
            for (const bool largest : { true, false })
                QTest::addRow("after %s, %s", qPrintable(probe.comboBox_dataType->itemText(i)),
                    largest ? "largest" : "lowest")
                    << i << largest;
        }
    }
    void newWordOperationTakesWhatItsTypeHolds()
    {
        QFETCH(int, type);
        QFETCH(bool, largest);
        MainWindow w;
        openTreeProject(w);
        MFBtnDlg d;
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* word = d.findChild<QPushButton*>(QStringLiteral("pushButton_word"));
        QTest::mouseClick(word, Qt::LeftButton);
        QVERIFY(chooseByKeys(d.comboBox_dataType, type));
        const FieldRange r = FieldLimits::rangeOf(d.edit_value);
        QVERIFY(r.known);
        const QString typed = r.text(largest ? r.high : r.low);
        typeInto(d.edit_value, typed);
        QCOMPARE(d.edit_value->text(), typed);
        m_boxes.clear();
        QTest::mouseClick(word, Qt::LeftButton);
        QCOMPARE(d.operations().size(), 3);
        const MfBtnOperation& added = d.operations().last();
        QCOMPARE(added.dataType, 3);
        QVERIFY2(added.value >= 0 && added.value <= 65535 && added.value == std::trunc(added.value),
            qPrintable(QString::number(added.value, 'g', 12)));
        QVERIFY(acceptable(d.edit_value));
        QCOMPARE(d.edit_value->text(), QString::number(added.value, 'g', 10));
        const bool fits = typed.toDouble() == added.value;
        QCOMPARE(m_boxes.size(), fits ? 0 : 1);
        if (!fits)
            QVERIFY2(m_boxes.first().contains(QStringLiteral("does not fit the data type")),
                qPrintable(m_boxes.first()));
    }

    // The state values of an indicator watching a word come with its record
    // (the page offers no way to edit them): under each type chosen that
    // cannot hold them OK refuses, naming the state, and what the switch
    // keeps is in its type's range.
    void stateValuesFitTheirType_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("chosen");
        MainWindow w;
        openTreeProject(w);
        SwitchDlg probe;
        auto* types = probe.findChild<Monitorwidget*>()->findChild<QComboBox*>(
            QStringLiteral("combo_dataType"));
        QVERIFY(types);
        for (int stored = 0; stored < types->count(); ++stored) {
            for (int chosen = 0; chosen < types->count(); ++chosen)
                QTest::addRow("stored under %s, then %s", qPrintable(types->itemText(stored)),
                    qPrintable(types->itemText(chosen)))
                    << stored << chosen;
        }
    }
    void stateValuesFitTheirType()
    {
        QFETCH(int, stored);
        QFETCH(int, chosen);
        MainWindow w;
        openTreeProject(w);
        // An indicator of three states watching a word, made with its dialog.
        std::unique_ptr<SwitchItem> made;
        {
            SwitchDlg d;
            d.show();
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QTest::mouseClick(
                d.findChild<QRadioButton*>(QStringLiteral("radio_indicator")), Qt::LeftButton);
            Monitorwidget* page = d.findChild<Monitorwidget*>();
            showPageOf(page);
            auto* byWord = page->findChild<QGroupBox*>(QStringLiteral("group_word"));
            if (!byWord->isChecked())
                QTest::mouseClick(byWord, Qt::LeftButton, {}, QPoint(8, 8));
            QVERIFY(byWord->isChecked());
            auto* count = page->findChild<QSpinBox*>(QStringLiteral("spin_statusCount"));
            count->setFocus();
            count->selectAll();
            QTest::keyClicks(count, QStringLiteral("3"));
            QTest::keyClick(count, Qt::Key_Tab);
            QCOMPARE(count->value(), 3);
            QTest::mouseClick(static_cast<ControlPreviewDialog&>(d).accept, Qt::LeftButton);
            QCOMPARE(d.result(), int(QDialog::Accepted));
            made.reset(static_cast<SwitchItem*>(d.item()->Clone()));
        }
        QCOMPARE(made->stateMonitor.monitorMode, 2);
        // As a project holds it: state 1 at the stored type's largest value.
        const double largest = stored == 1 ? 4294967295.0 : 65535.0;
        made->stateMonitor.dataType = stored;
        made->stateMonitor.stateValues = { 0, largest, 2 };

        SwitchDlg d(made.get());
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        Monitorwidget* page = d.findChild<Monitorwidget*>();
        auto* types = page->findChild<QComboBox*>(QStringLiteral("combo_dataType"));
        QCOMPARE(types->currentIndex(), stored);
        QVERIFY(chooseByKeys(types, chosen));
        m_boxes.clear();
        QTest::mouseClick(static_cast<ControlPreviewDialog&>(d).accept, Qt::LeftButton);
        const double high = chosen == 1 ? 4294967295.0 : 65535.0;
        if (largest > high) {
            QVERIFY(d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QCOMPARE(m_boxes,
                QStringList { "The value 4294967295 of state 1 does not fit the data type 16-Bit "
                              "Unsigned Int (0 to 65535); choose a data type that holds it." });
            return;
        }
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(m_boxes.isEmpty());
        const SwitchItem* item = d.item();
        QCOMPARE(item->stateMonitor.dataType, chosen);
        QCOMPARE(item->stateMonitor.stateValues, QVector<double>({ 0, largest, 2 }));
    }
};

QTEST_MAIN(TestTypesWalk)
#include "tst_typeswalk.moc"
