// A double click on a message row that names a control selects that control
// as a click on it does: its handles show, the position and size fields
// hold what a click shows, and Delete takes it away. Through the real
// window: the compile's warning of a control out of its screen.
#include "app/buildcontroller.h"
#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "app/projecttreecontroller.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "compiler/compilethrd.h"
#include "editor/controlpreviewdialog.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"
#include "interact_fixture.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using CommandsFixture::Editor;
using InteractFixture::Driver;

namespace {

// What the status bar shows of the selection.
QStringList fields(MainWindow* w)
{
    QStringList shown { w->parts().controlNameLabel->text() };
    for (QLineEdit* edit :
        { w->parts().xEdit, w->parts().yEdit, w->parts().wEdit, w->parts().hEdit })
        shown << (edit->isEnabled() ? edit->text() : QStringLiteral("(disabled)"));
    return shown;
}

// Whether the item shows its handle squares on its scene.
bool showsHandles(QGraphicsItem* item)
{
    const ZudDrawItemBase* base = ZudDrawScene::drawBase(item);
    if (!base || base->m_handles.isEmpty())
        return false;
    for (const ZudDrawTackerRect* square : base->m_handles) {
        if (!square || square->scene() != item->scene() || !square->isVisible())
            return false;
    }
    return true;
}

} // namespace

class TestMessageJump : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_home = new QTemporaryDir;
        m_editor = new Editor(*m_home);
        w = m_editor->window.get();
    }
    void cleanup()
    {
        delete m_editor;
        delete m_home;
    }

    void doubleClickSelectsTheControl_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::newRow("a control") << false;
        // The row names the control inside the group; a click selects the group.
        QTest::newRow("a control in a group") << true;
    }
    void doubleClickSelectsTheControl()
    {
        QFETCH(bool, grouped);
        w->resize(1280, 800);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        ZudDrawScene* first = m_editor->scene();
        const ControlKind* kind = ControlKinds::find(ItemIds::KindSwitch);
        // As its dialog makes it.
        Prompter::setDialogHandler([](QDialog& d) {
            if (auto* preview = qobject_cast<ControlPreviewDialog*>(&d))
                preview->accept->click();
            return d.result();
        });
        QGraphicsItem* control = nullptr;
        kind->propertyDialog(nullptr, &control);
        Prompter::setDialogHandler(nullptr);
        QVERIFY(control);
        first->addSceneItem(control, -1);
        control->setFlag(QGraphicsItem::ItemIsSelectable, true);
        control->setFlag(QGraphicsItem::ItemIsMovable, true);
        // Past the screen's right edge: the compile warns of it.
        control->setPos(first->m_sceneRect.right() - 20 - control->boundingRect().left(), 100);
        QGraphicsItem* top = control;
        if (grouped) {
            QGraphicsItem* rect = m_editor->addRect(QRectF(600, 300, 40, 30));
            m_editor->select({ control, rect });
            QVERIFY(QMetaObject::invokeMethod(w, "OnGroupItem"));
            top = control->topLevelItem();
            QVERIFY(top != control);
        }
        // A second screen is shown when the compile ends: the jump brings
        // the first back.
        Prompter::setDialogHandler([](QDialog& d) {
            if (auto* box = d.findChild<QDialogButtonBox*>();
                box && box->button(QDialogButtonBox::Ok))
                box->button(QDialogButtonBox::Ok)->click();
            else
                d.accept();
            return d.result();
        });
        emit w->treeController()->requested(ProjectTreeController::Request::NewScreen, nullptr, 0);
        Prompter::setDialogHandler(nullptr);
        ZudDrawScene* second = w->currentScene();
        QVERIFY(second && second != first);

        w->editor().setCurrentSceneIndex(1);
        w->showSceneInView(second);
        first->clearSelection();

        QVERIFY(w->build().startCompile());
        QTRY_VERIFY_WITH_TIMEOUT(
            !w->build().compileThread()->isRunning() && !w->build().isCompiling(), 120000);
        QTableWidget* table = w->messages().table();
        int row = -1;
        QStringList rows;
        for (int i = 0; i < table->rowCount(); ++i) {
            rows << table->item(i, 0)->text();
            if (rows.last().endsWith(QStringLiteral("Out of screen range")))
                row = i;
        }
        QVERIFY2(row >= 0, qPrintable(rows.join('\n')));
        QVERIFY2(w->messages().targets().resolve(row).item, "the warning's row leads nowhere");
        QVERIFY2(table->isVisible(), "the message pane is hidden");
        table->scrollToItem(table->item(row, 0));
        // Near the row's left end: the one column is wider than the pane.
        const QPoint at(20, table->visualItemRect(table->item(row, 0)).center().y());
        QSignalSpy clicked(table, &QTableWidget::cellDoubleClicked);
        // The first press and release of a double click, then the second.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(0).toInt(), row);
        QCOMPARE(w->currentScene(), first);
        QCOMPARE(w->parts().mainView->scene(), first);
        QCOMPARE(first->selectedItems(), QList<QGraphicsItem*> { top });
        QVERIFY2(showsHandles(top), "the selected control shows no handles");
        const QStringList afterJump = fields(w);

        // The same control selected by a click shows the same.
        first->clearSelection();
        QVERIFY(QMetaObject::invokeMethod(w, "OnSingleClickItem"));
        QVERIFY(fields(w) != afterJump);
        Driver click(first);
        const QPointF inside = control->sceneBoundingRect().center();
        click.press(inside);
        click.release(inside);
        QCOMPARE(first->selectedItems(), QList<QGraphicsItem*> { top });
        QCOMPARE(fields(w), afterJump);

        // Jumped to again, Delete takes the control away.
        first->clearSelection();
        w->editor().setCurrentSceneIndex(1);
        w->showSceneInView(second);
        // The first press and release of a double click, then the second.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Delete);
        QVERIFY2(!first->items().contains(top), "Delete left the control on its screen");
    }

private:
    QTemporaryDir* m_home = nullptr;
    Editor* m_editor = nullptr;
    MainWindow* w = nullptr;
};

QTEST_MAIN(TestMessageJump)
#include "tst_messagejump.moc"
