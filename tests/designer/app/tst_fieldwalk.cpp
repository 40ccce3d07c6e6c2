// The field walk: every numeric field of every control kind's property
// dialog, opened through the kind's own registration, refuses a malformed
// number where it is typed. A text such as "1.2.3" that a field keeps
// compiles as 0 or as another number than the one shown.
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "base/textbytesvalidator.h"
#include "base/uilanguage.h"
#include "document/projectsession.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "project/panelmodelinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "treeproject_fixture.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>
#include <memory>

namespace {

// Fields with a validator whose text is no number, "dialog class/field".
const QSet<QString> kNotNumbers {
    // The digits the preview shows in place of the value; not compiled.
    QStringLiteral("QValueDlg/CustomLineEdit"),
};

QString where(const QDialog& d, const QLineEdit* e)
{
    return QString::fromLatin1(d.metaObject()->className()) + QLatin1Char('/') + e->objectName();
}

// The text a field keeps of `typed`, typed key by key.
QString keptOf(QLineEdit* e, const QString& typed)
{
    const QString before = e->text();
    e->clear();
    for (const QChar c : typed)
        e->insert(QString(c));
    const QString kept = e->text();
    e->setText(before);
    return kept;
}

// Types the malformed numbers into every numeric field of the dialog and
// notes each field that keeps one.
void walkNumericFields(QDialog& d, QStringList& kept)
{
    const auto fields = d.findChildren<QLineEdit*>();
    for (QLineEdit* e : fields) {
        // A text held to its record's bytes is no number.
        if (e->isReadOnly() || !e->validator()
            || qobject_cast<const TextBytesValidator*>(e->validator())
            || kNotNumbers.contains(where(d, e)))
            continue;
        for (const QString& typed : { QStringLiteral("1.2.3"), QStringLiteral("1-2") }) {
            if (keptOf(e, typed) == typed)
                kept << where(d, e) + QStringLiteral(" keeps ") + typed;
        }
    }
}

} // namespace

class TestFieldWalk : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        bEnglishUi = 1;
        Prompter::reset();
        Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::Cancel; });
    }
    void cleanup()
    {
        Prompter::reset();
        m_home.reset();
    }

    void numericFieldsRefuseMalformedNumbers_data()
    {
        QTest::addColumn<int>("kind");
        for (const int code : ControlKinds::codes()) {
            const ControlKind* k = ControlKinds::find(code);
            if (k && k->propertyDialog && k->palette.actionName
                && k->palette.page == PaletteEntry::Page::Controls)
                QTest::newRow(qPrintable(QString::number(code) + QLatin1Char(' ')
                    + QLatin1String(k->englishName ? k->englishName : "")))
                    << code;
        }
    }
    void numericFieldsRefuseMalformedNumbers()
    {
        QFETCH(int, kind);
        MainWindow w;
        openTreeProject(w);
        QStringList opened, kept;
        Prompter::setDialogHandler([&](QDialog& d) {
            opened << QString::fromLatin1(d.metaObject()->className());
            walkNumericFields(d, kept);
            d.reject();
            return d.result();
        });
        QGraphicsItem* item = nullptr;
        ControlKinds::find(kind)->propertyDialog(nullptr, &item);
        delete item;
        QVERIFY2(!opened.isEmpty(), "no dialog opened");
        QVERIFY2(kept.isEmpty(), qPrintable(kept.join('\n')));
    }

    // Every entry of the project tree, by a double click: the dialogs of
    // the system parameters, the clock, the alarms, the recipes, the data
    // collection and the others.
    void treeDialogsRefuseMalformedNumbers_data()
    {
        QTest::addColumn<int>("node");
        for (int n = 0; n < ProjectTree::NodeCount; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void treeDialogsRefuseMalformedNumbers()
    {
        QFETCH(int, node);
        MainWindow w;
        openTreeProject(w);
        QTreeWidgetItem* entry = w.tree()->node(ProjectTree::Node(node));
        if (!entry)
            QSKIP("no entry in this project");
        QStringList kept;
        int walked = 0;
        Prompter::setDialogHandler([&](QDialog& d) {
            qInfo("walked %s", d.metaObject()->className());
            ++walked;
            walkNumericFields(d, kept);
            d.reject();
            return d.result();
        });
        QMetaObject::invokeMethod(
            &w, "treeItemLDclick0", Q_ARG(QTreeWidgetItem*, entry), Q_ARG(int, 0));
        Prompter::setDialogHandler(nullptr);
        // a folder entry opens nothing on a double click: nothing is walked
        if (walked == 0)
            QSKIP("a double click on this entry opens no dialog");
        QVERIFY2(kept.isEmpty(), qPrintable(kept.join('\n')));
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

QTEST_MAIN(TestFieldWalk)
#include "tst_fieldwalk.moc"
