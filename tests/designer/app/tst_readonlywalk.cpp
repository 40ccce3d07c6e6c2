// The read-only walk: what only reads a project (saving it, the address-use
// list, finding addresses and texts without replacing, a text replace that
// finds nothing or is cancelled, the text list, the macro use list, the
// address check and the compile) leaves it as it was, byte for byte, on a
// project that holds every registered kind.
#include "../shared/richproject.h"
#include "app/editorcontroller.h"
#include "app/messagepane.h"
#include "editor/findaddrdlg.h"
#include "ui_mainwindow.h"

#include <QButtonGroup>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using Act = std::function<void(MainWindow&)>;
// Lets QtTest store an Act in a QVariant, which addColumn<Act> and QFETCH need. The macro
// specialises a Qt template, so it stands outside the anonymous namespace.
Q_DECLARE_METATYPE(Act)

namespace {

// Returns an act that calls the window's slot by its name. The meta-object ignores access, so
// private slots can be reached too. A name that matches nothing makes invokeMethod return false
// and the row fails with that name. Only the pointer is captured, so pass a string literal.
Act slot(const char* name)
{
    return [name](MainWindow& w) { QVERIFY2(QMetaObject::invokeMethod(&w, name), name); };
}

// The find dialog with a search of the type and text, without replacing:
// found, or (type 2, the text replace) a replace by `replacement` of a text
// nothing holds, or that replace cancelled.
Act find(int type, const char* text, const char* replacement = "", bool cancel = false)
{
    // Captured by value, because the act runs long after find() has returned. The texts stay bare
    // pointers and must be literals.
    return [type, text, replacement, cancel](MainWindow& w) {
        Prompter::setDialogHandler([type, text, replacement, cancel](QDialog& d) {
            if (!qobject_cast<FindAddrDlg*>(&d))
                return int(QDialog::Rejected);
            // The type is the button's id. A group without that id gives null and is skipped;
            // click() is used so that the dialog's own handlers run as well.
            for (QButtonGroup* group : d.findChildren<QButtonGroup*>()) {
                if (QAbstractButton* b = group->button(type))
                    b->click();
            }
            d.findChild<QLineEdit*>(QStringLiteral("m_addrinputedit"))
                ->setText(QString::fromLatin1(text));
            d.findChild<QLineEdit*>(QStringLiteral("replaceEdit"))
                ->setText(QString::fromLatin1(replacement));
            // Preset so that a button which does not finish the dialog leaves Rejected behind, and
            // d.result() reports only what the click did.
            d.setResult(QDialog::Rejected);
            d.findChild<QPushButton*>(QString::fromLatin1(cancel ? "m_cancel" : "m_ok"))->click();
            return d.result();
        });
        QVERIFY(QMetaObject::invokeMethod(&w, "OnFindAddressDlg"));
        Prompter::setDialogHandler(nullptr);
        // The rows that run their search must leave more than one line in the message table, which
        // shows that the search really took place. The cancelled row is not held to this.
        if (!cancel)
            QVERIFY(w.messages().table()->rowCount() > 1);
        // The stack counts undone commands too, so a replace that was made and then undone would
        // also be caught here.
        QCOMPARE(w.editor().undoStack()->count(), 0);
    };
}

} // namespace

class TestReadOnlyWalk : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A new folder for each row, named in the environment before the test function creates its
        // MainWindow.
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        bEnglishUi = 1;
        Prompter::reset();
        m_boxes.clear();
        // Answers each box with Ok and keeps its text, so a row can fail on a box instead of
        // waiting for a click.
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_boxes << r.text;
            return QMessageBox::Ok;
        });
    }
    void cleanup()
    {
        // The box handler captures this object, so it is taken out after each row, before the
        // folder is deleted.
        Prompter::reset();
        m_home.reset();
    }

    // The project of the walk holds an item of every registered kind.
    void everyKindIsInTheProject_data()
    {
        QTest::addColumn<int>("code");
        for (int code : ControlKinds::codes()) {
            // A code without a kind or an English name still gets its row. The tag begins with the
            // code, which keeps it distinct.
            const ControlKind* kind = ControlKinds::find(code);
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(code).arg(
                QString::fromUtf8(kind && kind->englishName ? kind->englishName : ""))))
                << code;
        }
    }
    void everyKindIsInTheProject()
    {
        QFETCH(int, code);
        // The project is opened by the first row only; later rows reuse the set, which init()
        // leaves alone. If opening fails, the set stays unfilled and the next row tries again.
        if (!m_placed) {
            MainWindow w;
            const QString failure = RichProject::open(w, m_home->path());
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            m_placed.emplace();
            for (const RichProject::Placed& p : RichProject::placedItems(w))
                m_placed->insert(p.code);
        }
        QVERIFY2(m_placed->contains(code), "no item of the kind in the project");
    }

    void readsLeaveTheProject_data()
    {
        QTest::addColumn<Act>("act");
        QTest::newRow("save") << Act([](MainWindow& w) {
            // Marked as modified first; otherwise the check after the save would pass even if
            // saving did nothing.
            w.session().setModified();
            w.form().action_save->trigger();
            QVERIFY(!w.session().isModified());
        });
        QTest::newRow("address-use list") << slot("OnDisplayAddrUseDlg");
        QTest::newRow("find an address") << find(0, "LW");
        QTest::newRow("find a text") << find(1, "OFF");
        QTest::newRow("replace a text nothing holds") << find(2, "no such text", "ON");
        QTest::newRow("replace cancelled") << find(2, "OFF", "ON", true);
        QTest::newRow("text list") << slot("OnTextViewDlg");
        QTest::newRow("macro use list") << slot("on_action_macro_admin_triggered");
        QTest::newRow("address check")
            << Act([](MainWindow& w) { QVERIFY(w.build().checkProjectAddresses()); });
        QTest::newRow("compile") << Act([](MainWindow& w) {
            QStringList messages;
            QVERIFY2(
                !RichProject::compiled(w, &messages).isEmpty(), qPrintable(messages.join('\n')));
        });
    }
    void readsLeaveTheProject()
    {
        QFETCH(Act, act);
        MainWindow w;
        const QString failure = RichProject::open(w, m_home->path());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QString file = RichProject::fileIn(m_home->path());
        // The baseline comes from the same call as the final comparison, so both sides have gone
        // through the same save.
        const QByteArray before = RichProject::saved(w, file);
        const auto parts = RichProject::parts(w);
        // Turns away whatever dialog an act opens. The find rows put their own handler in its
        // place while they run.
        Prompter::setDialogHandler([](QDialog& d) {
            d.reject();
            return d.result();
        });
        // Boxes shown while opening or saving the baseline do not count against the act.
        m_boxes.clear();
        act(w);
        Prompter::setDialogHandler(nullptr);
        // A failed QVERIFY inside the act returns only from its lambda, so the failure has to be
        // looked for here to stop the row.
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        // Compared before the bytes because it can name the place of a difference, which the byte
        // comparison cannot.
        const QString parted = RichProject::whereTheyPart(parts, RichProject::parts(w));
        QVERIFY2(parted.isEmpty(), qPrintable(parted));
        QCOMPARE(RichProject::saved(w, file), before);
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    QStringList m_boxes;
    // An empty optional means "not read yet", which differs from a project that was read and held
    // nothing.
    std::optional<QSet<int>> m_placed;
};

QTEST_MAIN(TestReadOnlyWalk)
#include "tst_readonlywalk.moc"
