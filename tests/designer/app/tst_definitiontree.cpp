// The definition dialogs open from the project tree of the real window:
// the alarm and transfer nodes, the recipe and data-log commands.
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

QByteArray recordBytes(const SystemParameters* system)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    writeSystemParameters(out, system);
    return bytes;
}

// A project of one screen on a panel model with a data collection memory.
void project(MainWindow& w)
{
    w.session().settings()->sPanelModel = QStringLiteral("Test");
    PanelModelInfo model;
    model.collectMaxsize = 1000;
    model.collectMaxlength = 32;
    model.collectMen = 0x80000;
    w.session().catalogues().panelModelInfos.insert(QStringLiteral("Test"), model);
    auto* scene = new ZudDrawScene;
    scene->m_name = QStringLiteral("Main");
    w.session().scenes().append(scene);
    w.session().setOpen(true);
}

} // namespace

class TestDefinitionTree : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_home = new QTemporaryDir;
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        bEnglishUi = 1;
        Prompter::reset();
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_boxes << r.text;
            return QMessageBox::Ok;
        });
    }
    void cleanup()
    {
        Prompter::reset();
        delete m_home;
    }

    // A double click opens the node's dialog; OK without an edit leaves the
    // records as they were, Cancel too.
    void nodesOpenTheirDialogs_data()
    {
        QTest::addColumn<int>("node");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("accept");
        for (bool accept : { true, false }) {
            const char* how = accept ? "OK" : "Cancel";
            QTest::addRow("bit alarms, %s", how)
                << int(ProjectTree::BitAlarms) << "BitAlarmDialog" << accept;
            QTest::addRow("condition alarms, %s", how)
                << int(ProjectTree::ConditionAlarms) << "CondAlarmDialog" << accept;
            QTest::addRow("data transfer, %s", how)
                << int(ProjectTree::DataTransfer) << "DataTransDialog" << accept;
        }
    }
    void nodesOpenTheirDialogs()
    {
        QFETCH(int, node);
        QFETCH(QString, dialog);
        QFETCH(bool, accept);
        MainWindow w;
        project(w);
        const QByteArray before = recordBytes(w.session().systemParameters());
        QStringList shown;
        Prompter::setDialogHandler([&shown, accept](QDialog& d) {
            shown << QString::fromLatin1(d.metaObject()->className());
            accept ? d.accept() : d.reject();
            return d.result();
        });
        QVERIFY(QMetaObject::invokeMethod(&w, "treeItemLDclick0",
            Q_ARG(QTreeWidgetItem*, w.tree()->node(ProjectTree::Node(node))), Q_ARG(int, 0)));
        QCOMPARE(shown, QStringList { dialog });
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(recordBytes(w.session().systemParameters()), before);
    }

    // New recipe and data log: the dialog runs on a fresh record, and an
    // accepted one joins the list and the tree under its name.
    void newDefinitions()
    {
        MainWindow w;
        project(w);
        Prompter::setDialogHandler([](QDialog& d) {
            const char* field
                = d.objectName() == "RecipePropertyDialog" ? "sRecipeName" : "sHisdatalogName";
            d.findChild<QLineEdit*>(QLatin1String(field))->setText("first");
            d.accept();
            return d.result();
        });
        QVERIFY(QMetaObject::invokeMethod(&w, "handleCreateRecipe"));
        QVERIFY(QMetaObject::invokeMethod(&w, "handleCreateHisdatalog"));
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(w.session().systemParameters()->recipes.size(), 1);
        QCOMPARE(w.session().systemParameters()->recipes.first().sRecipeName, QString("first"));
        QCOMPARE(w.tree()->node(ProjectTree::Recipes)->child(0)->text(0), QString("first"));
        QCOMPARE(w.session().systemParameters()->dataLogs.size(), 1);
        QCOMPARE(w.session().systemParameters()->dataLogs.first().items.first().sAddrName,
            QString("data_0"));
    }

private:
    QTemporaryDir* m_home = nullptr;
    QStringList m_boxes;
};

QTEST_MAIN(TestDefinitionTree)
#include "tst_definitiontree.moc"
