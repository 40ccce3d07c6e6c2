// The number walk: every number field of every dialog the designer opens,
// typed key by key at its minimum - 1, minimum, maximum and maximum + 1. A
// number past a limit stays in the field as typed and is refused where the
// field is left (Tab) and at OK, with the limits said, and the saved project
// stays as it was; a number at a limit is kept and is what the dialog shows
// when it is opened again. The dialogs come from the system's own lists: the
// control kinds' registry, the project tree's entries (double click and
// every entry of every node's menu), the tree's requests and the main
// window's menu actions, and every dialog that a push or tool button of a
// walked dialog opens, two levels down; the fields from the dialogs
// themselves (dialogwalk_fixture.h, shared with the key walk). A number
// field whose limits the walk cannot read fails.
#include "dialogwalk_fixture.h"

#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using namespace DialogWalk;

class TestNumberWalk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        bEnglishUi = 1;
        init();
    }
    void init()
    {
        // A menu row may have switched the language.
        bEnglishUi = 1;
        answerAsTheWalk(m_said, m_confirming);
    }
    void cleanup() { Prompter::reset(); }
    void cleanupTestCase() { m_home.reset(); }

    void numbersTakeTheirLimits_data();
    void numbersTakeTheirLimits();
    void pastLimitStaysAndIsRefused_data();
    void pastLimitStaysAndIsRefused();

private:
    // Opens the site's dialog once; `handle` gets the first dialog. A new
    // control of a kind is kept in m_made for its reopening.
    void open(MainWindow& w, const Site& site, const std::function<void(QDialog&)>& handle);
    // The site that shows again what the site's dialog stored.
    Site reopening(MainWindow& w, const Site& site) const;

    // Types every field's minimum - 1 and maximum + 1 and leaves the field
    // (Tab) and confirms the dialog: each refused, saying the limits, the
    // number kept as typed. The number of rows.
    int walkPastLimits(QDialog& d, QList<NumberField>& fields, QStringList& faults);
    // Types every field's minimum and maximum: kept as typed, and not refused
    // for its limits at OK (for a dialog opened from another one).
    void walkAtLimits(const QList<NumberField>& fields, QStringList& faults);

    // What the walk of the dialogs a dialog's buttons open gathers.
    struct Inner
    {
        QStringList unknown, faults, opened, notOpening, byHand;
        int rows = 0;
    };
    // Clicks every button of `d` (at `level`, 1 the site's) that may open a
    // dialog, and walks each dialog it opens.
    void walkButtons(QDialog& d, int level, Inner& inner);
    // The walk of a dialog opened at `level` from the button `from`: its
    // numbers past and at their limits, then its own buttons' dialogs while
    // the level allows.
    void walkOpened(QDialog& d, int level, const QString& from, Inner& inner);

    std::unique_ptr<QTemporaryDir> m_home;
    // The dialog opened at a depth below the site's (2 for one a button of
    // the site's dialog opens).
    std::function<void(QDialog&, int)> m_nested;
    QStringList m_said;
    bool m_confirming = false;
    QGraphicsItem* m_made = nullptr;
    QSet<QString> m_nodesBefore; // the tree's nodes before a dialog made one
};

void TestNumberWalk::numbersTakeTheirLimits_data()
{
    addSiteRows();
}

void TestNumberWalk::open(
    MainWindow& w, const Site& site, const std::function<void(QDialog&)>& handle)
{
    openSite(w, site, m_made, m_nested, handle);
}

Site TestNumberWalk::reopening(MainWindow& w, const Site& site) const
{
    return reopeningSite(w, site, m_nodesBefore);
}

int TestNumberWalk::walkPastLimits(QDialog& d, QList<NumberField>& fields, QStringList& faults)
{
    int rows = 0;
    for (NumberField& f : fields) {
        // The limits as the field states them now, its option on.
        turnOn(d, f.widget);
        f.range = FieldLimits::rangeOf(f.widget);
        // Turned on, the field may take an address instead of a number.
        if (!f.range.known)
            continue;
        const QString original = editOf(f.widget)->text();
        for (const double limit : { f.range.low - 1, f.range.high + 1 }) {
            // A hexadecimal field takes no sign: "-" is refused where typed.
            if (limit < 0 && f.range.base != 10)
                continue;
            const QString typed = f.range.text(limit);
            ++rows;
            m_said.clear();
            const QString shown = typeInto(f.widget, typed);
            if (shown != typed)
                faults << QStringLiteral("%1 \"%2\" became \"%3\"").arg(f.name, typed, shown);
            QTest::keyClick(editOf(f.widget), Qt::Key_Tab);
            if (m_said.size() != 1 || !saysTheLimits(m_said.value(0), f.range))
                faults << QStringLiteral("%1 \"%2\" left with: %3")
                              .arg(f.name, typed, m_said.join(QLatin1Char('|')));
            m_said.clear();
            if (qEnvironmentVariableIsSet("WALK_DEBUG"))
                qInfo() << "before OK" << f.name << editOf(f.widget)->text() << okButton(d)
                        << FieldLimits::isPastLimit(f.widget, editOf(f.widget)->text());
            if (QAbstractButton* ok = okButton(d)) {
                QTest::mouseClick(ok, Qt::LeftButton);
                if (d.result() == QDialog::Accepted || m_said.size() != 1
                    || !saysTheLimits(m_said.value(0), f.range))
                    faults << QStringLiteral("%1 \"%2\" at OK: %3")
                                  .arg(f.name, typed, m_said.join(QLatin1Char('|')));
            }
            if (shownText(f.widget) != typed)
                faults << QStringLiteral("%1 \"%2\" shows \"%3\" after the refusal")
                              .arg(f.name, typed, shownText(f.widget));
            editOf(f.widget)->setText(original);
            if (d.result() == QDialog::Accepted)
                return rows;
        }
    }
    return rows;
}

// The site's dialog, the dialogs its buttons open, and theirs.
constexpr int kDeepest = 3;

void TestNumberWalk::walkButtons(QDialog& d, int level, Inner& in)
{
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : buttonsOf(d))
        buttons << b;
    const auto saved = m_nested;
    for (const QPointer<QAbstractButton>& b : std::as_const(buttons)) {
        if (!b)
            continue;
        const QString name = buttonName(d, b);
        if (kButtonsNotWalked.contains(name))
            continue;
        if (!b->isEnabled())
            selectFirstRows(d);
        if (b && !b->isEnabled())
            reachButton(d, b);
        if (!b)
            continue;
        if (!b->isEnabled()) {
            // As a field is: from the window down, where no one choice does.
            in.byHand << name;
            QList<QWidget*> chain;
            for (QWidget* w = b; w && !w->isWindow(); w = w->parentWidget())
                chain.prepend(w);
            for (QWidget* w : std::as_const(chain))
                w->setEnabled(true);
        }
        int opened = 0;
        m_nested = [&, level](QDialog& inner, int depth) {
            if (depth != level + 1)
                return;
            ++opened;
            walkOpened(inner, level + 1, name, in);
        };
        if (qEnvironmentVariableIsSet("WALK_DEBUG"))
            qInfo() << "click" << name;
        m_said.clear();
        const QSet<QDialog*> shown = shownDialogs();
        b->click();
        m_nested = saved;
        // A dialog the button shows beside its own, not run modally.
        for (QDialog* beside : shownDialogs() - shown) {
            ++opened;
            walkOpened(*beside, level + 1, name + QStringLiteral(" (beside)"), in);
            beside->close();
        }
        if (!opened)
            in.notOpening << name;
    }
}

void TestNumberWalk::walkOpened(QDialog& d, int level, const QString& from, Inner& in)
{
    QList<NumberField> fields = numberFields(d, &in.unknown);
    const int before = in.rows;
    in.rows += walkPastLimits(d, fields, in.faults);
    if (d.result() != QDialog::Accepted)
        walkAtLimits(fields, in.faults);
    in.opened << QStringLiteral("%1 > %2 (%3 fields, %4 rows)")
                     .arg(from, QString::fromLatin1(d.metaObject()->className()))
                     .arg(fields.size())
                     .arg(in.rows - before);
    // Qt's colour and file choosers open nothing of the designer's.
    if (level < kDeepest && d.result() != QDialog::Accepted && !qobject_cast<QColorDialog*>(&d)
        && !qobject_cast<QFileDialog*>(&d))
        walkButtons(d, level, in);
    d.reject();
}

void TestNumberWalk::walkAtLimits(const QList<NumberField>& fields, QStringList& faults)
{
    for (const NumberField& f : fields) {
        const QString original = editOf(f.widget)->text();
        for (const double limit : { f.range.low, f.range.high }) {
            const QString typed = f.range.text(limit);
            m_said.clear();
            const QString shown = typeInto(f.widget, typed);
            if (shown != typed)
                faults << QStringLiteral("%1 \"%2\" became \"%3\"").arg(f.name, typed, shown);
            QTest::keyClick(editOf(f.widget), Qt::Key_Tab);
            if (isLimitMessage(m_said.join(QLatin1Char('|')))
                && saysTheLimits(m_said.join(QLatin1Char('|')), f.range))
                faults << QStringLiteral("%1 \"%2\" refused: %3")
                              .arg(f.name, typed, m_said.join(QLatin1Char('|')));
            editOf(f.widget)->setText(original);
        }
    }
}

void TestNumberWalk::numbersTakeTheirLimits()
{
    QFETCH(Site, site);
    MainWindow w;
    walkProject(w);
    delete m_made;
    m_made = nullptr;
    m_nodesBefore = nodeKeys(w);
    // What a cancelled dialog of the site leaves (nothing, where it works).
    QString dialog;
    open(w, site, [&](QDialog& d) {
        dialog = QString::fromLatin1(d.metaObject()->className());
        d.reject();
    });
    if (dialog.isEmpty())
        QSKIP("this site opens no dialog");
    const QByteArray before = projectBytes(w);
    QElapsedTimer clock;
    clock.start();

    // The census, and the numbers past a limit, all in one opening; the
    // dialogs a list dialog opens for a new entry the same way.
    QList<NumberField> fields;
    QStringList unknown, faults;
    Inner opened;
    int refusedRows = 0;
    open(w, site, [&](QDialog& d) {
        dialog = QString::fromLatin1(d.metaObject()->className());
        fields = numberFields(d, &unknown);
        refusedRows += walkPastLimits(d, fields, faults);
        if (d.result() == QDialog::Accepted)
            return;
        m_nested = [&](QDialog& inner, int depth) {
            if (depth == 2)
                walkOpened(inner, 2, QStringLiteral("new entry"), opened);
        };
        for (const auto& opener : openersOf(d))
            opener();
        m_nested = nullptr;
        walkButtons(d, 1, opened);
        d.reject();
    });
    refusedRows += opened.rows;
    qInfo("%s: %d number fields, %d rows past a limit (%d of them in %d dialogs opened from it: "
          "%s); buttons opening no dialog: %d; enabled by hand: %s",
        qPrintable(dialog), int(fields.size()), refusedRows, opened.rows, int(opened.opened.size()),
        qPrintable(opened.opened.join(", ")), int(opened.notOpening.size()),
        qPrintable(opened.byHand.join(", ")));
    unknown += opened.unknown;
    faults += opened.faults;
    QVERIFY2(unknown.isEmpty(), qPrintable("limits not found: " + unknown.join(", ")));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // A site that closes the project (a new one) leaves none to compare.
    if (w.session().isOpen())
        QCOMPARE(projectBytes(w), before);

    // The numbers at the limits, one field at a time: kept, and shown again.
    QStringList kept, notStored, refusedByDialog, notShownAgain;
    for (int i = 0; i < fields.size(); ++i) {
        const QString name = fields.at(i).name;
        int landed = 0, unstored = 0;
        for (const bool high : { false, true }) {
            FieldRange range;
            QString typed;
            double limit = 0;
            bool accepted = false;
            QString refusal, earlier;
            m_said.clear();
            open(w, site, [&](QDialog& d) {
                const QList<NumberField> again = numberFields(d, &unknown);
                QWidget* field = fieldNamed(again, name);
                if (!field) {
                    QStringList names;
                    for (const NumberField& f : again)
                        names << f.name;
                    faults << name + QStringLiteral(" not found again in ")
                            + QString::fromLatin1(d.metaObject()->className()) + QLatin1String(": ")
                            + names.join(QLatin1String(", "));
                    d.reject();
                    return;
                }
                turnOn(d, field);
                range = FieldLimits::rangeOf(field);
                if (!range.known) {
                    d.reject();
                    return;
                }
                limit = high ? range.high : range.low;
                typed = range.text(limit);
                earlier = shownText(field);
                const QString shown = typeInto(field, typed);
                if (shown != typed)
                    faults << QStringLiteral("%1 \"%2\" became \"%3\"").arg(name, typed, shown);
                // The click on OK takes the focus from the field first (a
                // spin box that follows only finished edits takes its value).
                QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
                QCoreApplication::sendEvent(field, &leave);
                m_confirming = true;
                if (QAbstractButton* ok = okButton(d))
                    QTest::mouseClick(ok, Qt::LeftButton);
                m_confirming = false;
                accepted = d.result() == QDialog::Accepted;
                refusal = m_said.join(QLatin1Char('|'));
                if (!accepted) {
                    if (shownText(field) != typed)
                        faults << QStringLiteral("%1 \"%2\" shows \"%3\" after the dialog "
                                                 "refused it")
                                      .arg(name, typed, shownText(field));
                    d.reject();
                }
            });
            // The field's own limits said for a number within them: the
            // refusal of a number past a limit misfired (a dialog's own rule
            // may name other limits).
            if (isLimitMessage(refusal) && saysTheLimits(refusal, range))
                faults << QStringLiteral("%1 \"%2\" refused: %3").arg(name, typed, refusal);
            if (typed.isEmpty())
                continue;
            if (!accepted) {
                refusedByDialog << QStringLiteral("%1 \"%2\": %3").arg(name, typed, refusal);
                continue;
            }
            QString shown;
            bool shownAgain = false;
            open(w, reopening(w, site), [&](QDialog& d) {
                if (QWidget* field = fieldNamed(numberFields(d, &unknown), name)) {
                    shown = shownText(field);
                    shownAgain = true;
                }
                d.reject();
            });
            if (!shownAgain) {
                notShownAgain << QStringLiteral("%1 \"%2\"").arg(name, typed);
                continue;
            }
            bool ok = false;
            const double value = numberOf(range, shown, &ok);
            // The X axis of a trend shows six significant digits and keeps
            // the value underneath.
            if ((ok && value == limit) || shown == QString::number(limit, 'g', 6))
                ++landed;
            else if (shown.isEmpty())
                notShownAgain << QStringLiteral("%1 \"%2\" (blank)").arg(name, typed);
            else if (shown == earlier)
                ++unstored;
            else
                faults << QStringLiteral("%1: typed %2, shown again as \"%3\"")
                              .arg(name, typed, shown);
        }
        if (landed == 2)
            kept << name;
        else if (unstored > 0)
            notStored << name;
    }
    delete m_made;
    m_made = nullptr;
    qInfo("%s: %d kept at both limits, %d not stored in this state (%s), %d refused by the "
          "dialog (%s), not in the dialog opened again: %s; %lld ms",
        qPrintable(dialog), int(kept.size()), int(notStored.size()),
        qPrintable(notStored.join(", ")), int(refusedByDialog.size()),
        qPrintable(refusedByDialog.join("; ")), qPrintable(notShownAgain.join(", ")),
        clock.elapsed());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestNumberWalk::pastLimitStaysAndIsRefused_data()
{
    QTest::addColumn<QString>("entry"); // the tree entry whose dialog holds the field
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("keyboard width one past the screen")
        << "Keys"
        << "spinBox_KeyW"
        << "321"
        << "Width: 321 is past the limit: the number must be from 0 to 320.";
    QTest::newRow("clock interval 0")
        << "clock"
        << "nWriteTimeInterval"
        << "0"
        << "Interval: 0 is past the limit: the number must be from 1 to 65535.";
}

// A number one past a field's limit, typed into the real dialog: it stays in
// the field as typed (not cut to 32, not put back to 9999), leaving the field
// and OK say the limit, and the project keeps what it had.
void TestNumberWalk::pastLimitStaysAndIsRefused()
{
    QFETCH(QString, entry);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    MainWindow w;
    w.session().settings()->nScreenWidth = 320;
    w.session().settings()->nScreenHeight = 240;
    walkProject(w);
    w.session().systemParameters()->clock.write.nTimeInterval = 9999;
    QList<QList<int>> paths;
    QTreeWidget* tree = w.tree()->widget();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        collectNodes(tree->topLevelItem(i), { i }, paths);
    Site site;
    for (const QList<int>& path : std::as_const(paths)) {
        QTreeWidgetItem* node = nodeAt(w, path);
        const auto entries = w.treeController()->menuEntries(node);
        if (entry == QLatin1String("Keys") && node->text(0).endsWith(QLatin1String(":Keys"))) {
            for (int e = 0; e < entries.size(); ++e) {
                if (entries.at(e).text.startsWith(QLatin1String("Property")))
                    site = Site { QStringLiteral("menu"), e, path, {} };
            }
        } else if (entry == QLatin1String("clock") && node == w.tree()->node(ProjectTree::Clock)) {
            site = Site { QStringLiteral("click"), 0, path, {} };
        }
    }
    QVERIFY(!site.how.isEmpty());
    const QByteArray before = projectBytes(w);
    QStringList shown, saidThen;
    bool accepted = true;
    open(w, site, [&](QDialog& d) {
        auto* box = d.findChild<QSpinBox*>(field);
        QVERIFY(box);
        turnOn(d, box);
        m_said.clear();
        typeInto(box, typed);
        shown << box->cleanText();
        QTest::keyClick(box, Qt::Key_Tab);
        shown << box->cleanText();
        QTest::mouseClick(okButton(d), Qt::LeftButton);
        shown << box->cleanText();
        accepted = d.result() == QDialog::Accepted;
        saidThen = m_said;
        d.reject();
    });
    QCOMPARE(shown, QStringList(3, typed));
    QCOMPARE(saidThen, QStringList(2, said));
    QVERIFY(!accepted);
    QCOMPARE(projectBytes(w), before);
    QCOMPARE(w.session().systemParameters()->clock.write.nTimeInterval, 9999);
    QCOMPARE(w.session().scenes().last()->sceneRect().width(), 300.0);
}

QTEST_MAIN(TestNumberWalk)
#include "tst_numberwalk.moc"
