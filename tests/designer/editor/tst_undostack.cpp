// The one undo stack of the designer: the project's modified state and the
// scene that a command brings to the front.
#include "commands_fixture.h"

#include "app/mainwindow.h"
#include "editor/movescommand.h"
#include "editor/zuddrawscene.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

using CommandsFixture::Editor;

class TestUndoStack : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void modifiedAfterSave();
    void showSceneByIdentity_data();
    void showSceneByIdentity();
    void showSceneIgnoresStrangers();
    void captionsStayFixed();

private:
    // Two more scenes, all three named alike; combo entries and tree nodes for each.
    void addTwins();

    QTemporaryDir* m_home = nullptr;
    Editor* m_editor = nullptr;
    MainWindow* w() const { return m_editor->window.get(); }
};

void TestUndoStack::init()
{
    m_home = new QTemporaryDir;
    m_editor = new Editor(*m_home);
    // A failure here skips the test function, so the tests may use the first scene unchecked.
    QVERIFY(m_editor->scene());
}

void TestUndoStack::cleanup()
{
    // The editor goes before its folder, in the reverse of the order in init.
    delete m_editor;
    m_editor = nullptr;
    delete m_home;
}

void TestUndoStack::addTwins()
{
    const QString name = w()->session().scenes().first()->m_name;
    for (int i = 0; i < 2; ++i) {
        auto* scene = new ZudDrawScene;
        scene->m_name = name;
        w()->session().scenes().append(scene);
        // The slot is called by name, and invokeMethod returns false when there is no such slot;
        // without the check the scene would silently stay unconnected.
        QVERIFY(
            QMetaObject::invokeMethod(w(), "connectSceneMessages", Q_ARG(ZudDrawScene*, scene)));
    }
    w()->parts().screenCombo->clear();
    for (int i = 0; i < w()->session().scenes().size(); ++i) {
        w()->parts().screenCombo->addItem(name);
        // The tree node takes its scene's index as key and in its caption, so the three nodes
        // differ by number while the combo entries read the same.
        w()->sceneList().nodeTable()[i] = new QTreeWidgetItem(
            w()->parts().projectTree, QStringList(QString::number(i) + ":" + name));
    }
}

void TestUndoStack::modifiedAfterSave()
{
    QAction* save = w()->form().action_save;
    w()->session().markSaved();
    w()->session().setCompileResult(true);
    save->setEnabled(false);
    const QString title = w()->windowTitle();
    // The stack gets a command so that its clean state and the project's modified state can
    // differ. setProjectModified has to set the latter and leave the clean index alone.
    w()->editor().undoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    const int clean = w()->editor().undoStack()->cleanIndex();

    w()->setProjectModified();
    QVERIFY(w()->session().isModified());
    QVERIFY(w()->session().needsCompile());
    QVERIFY(save->isEnabled());
    QCOMPARE(w()->windowTitle(), title);
    QCOMPARE(w()->editor().undoStack()->cleanIndex(), clean);
}

void TestUndoStack::showSceneByIdentity_data()
{
    QTest::addColumn<int>("target");
    QTest::newRow("first of three alike") << 0;
    QTest::newRow("second of three alike") << 1;
    QTest::newRow("last of three alike") << 2;
}

void TestUndoStack::showSceneByIdentity()
{
    QFETCH(int, target);
    addTwins();
    // The start must differ from the target, or the test would pass without any switch: target 0
    // starts at 2, targets 1 and 2 start at 0.
    w()->editor().setCurrentSceneIndex(target == 0 ? 2 : 0);
    ZudDrawScene* scene = w()->session().scenes().at(target);
    w()->editor().showScene(scene);
    QCOMPARE(w()->editor().currentSceneIndex(), target);
    QCOMPARE(w()->parts().screenCombo->currentIndex(), target);
    QCOMPARE(w()->parts().projectTree->currentItem(), w()->parts().sceneTreeNodes[target]);
    QVERIFY(w()->parts().sceneTreeNodes[target]->isSelected());
}

void TestUndoStack::showSceneIgnoresStrangers()
{
    addTwins();
    w()->editor().setCurrentSceneIndex(1);
    // It carries the name of the project's scenes but is not in their list, so a lookup by name
    // would wrongly find it. A plain QGraphicsScene and null must be ignored as well.
    ZudDrawScene stranger;
    stranger.m_name = w()->session().scenes().first()->m_name;
    QGraphicsScene plain;
    w()->editor().showScene(&stranger);
    w()->editor().showScene(&plain);
    w()->editor().showScene(nullptr);
    QCOMPARE(w()->editor().currentSceneIndex(), 1);
}

void TestUndoStack::captionsStayFixed()
{
    ZudDrawScene* scene = m_editor->scene();
    QGraphicsItem* a = m_editor->addRect(QRectF(0, 0, 20, 20));
    m_editor->addRect(QRectF(40, 0, 20, 20));
    a->setPos(5, 5);
    auto* move = new MovesCommand(scene, { a }, { QPointF(0, 0) });
    // Actions made by QUndoStack itself show the command's text in their caption. The window's own
    // must not, so the command gets a text that would be noticed.
    move->setText(QStringLiteral("Move it"));
    const QString undo = w()->parts().undoAction->text();
    w()->editor().undoStack()->push(move);
    QCOMPARE(w()->parts().undoAction->text(), undo);
    QVERIFY(!w()->parts().undoAction->text().contains(QStringLiteral("Move it")));
    // The two rectangles: pushing a command also refreshes the count of controls shown.
    QCOMPARE(w()->parts().controlCountEdit->text(), QStringLiteral("2"));
    // After the undo the command is the next one to redo, so now the redo caption could pick up
    // its text.
    w()->editor().undoStack()->undo();
    QVERIFY(!w()->parts().redoAction->text().contains(QStringLiteral("Move it")));
}

QTEST_MAIN(TestUndoStack)
#include "tst_undostack.moc"
