#include "madeupkind_fixture.h"

#include "app/mainwindow.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemstream.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

// A control kind declared in a folder of its own, by one registration and
// nothing else, reaches every part of the designer that handles kinds.
class TestControlKind : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("PANELWEFT_HOME", m_home.path().toUtf8());
        bEnglishUi = 1;
    }
    void init() { MadeUpControl::calls = {}; }

    void registrationIsFound()
    {
        const ControlKind* kind = ControlKinds::find(MadeUpControl::kKind);
        QVERIFY(kind);
        MadeUpControl item;
        QCOMPARE(ControlKinds::of(&item), kind);
        QCOMPARE(kind->helpTopic, MadeUpControl::kHelpTopic);
        QVERIFY(ControlKinds::codes().contains(MadeUpControl::kKind));
        // A second registration of the code is refused; the first stays.
        ControlKind other;
        other.code = MadeUpControl::kKind;
        other.create = [] { return new MadeUpControl; };
        QVERIFY(!ControlKinds::add(other));
        QCOMPARE(ControlKinds::find(MadeUpControl::kKind), kind);
    }

    void streams()
    {
        MadeUpControl item;
        item.m_level = 42;
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QDataStream out(&buffer);
            ProjectStream::prepare(out);
            QVERIFY(ItemStream::writeItem(out, &item));
        }
        QDataStream in(bytes);
        ProjectStream::prepare(in);
        std::unique_ptr<QGraphicsItem> read(ItemStream::readItem(in));
        auto* copy = dynamic_cast<MadeUpControl*>(read.get());
        QVERIFY(copy);
        QCOMPARE(copy->m_level, 42);
        QVERIFY(in.atEnd());
    }

    void pastes()
    {
        MainWindow window;
        ZudDrawScene source;
        auto* item = new MadeUpControl;
        item->m_level = 5;
        source.addSceneItem(item);
        const QByteArray record = ZudDrawScene::clipboardRecord({ item });
        ZudDrawScene target;
        QCOMPARE(target.pasteRecord(record), ZudDrawScene::PasteResult::Pasted);
        QCOMPARE(target.m_pasteSources.size(), 1);
        auto* pasted = dynamic_cast<MadeUpControl*>(target.m_pasteSources.first());
        QVERIFY(pasted);
        QCOMPARE(pasted->m_level, 5);
    }

    void opensItsDialog()
    {
        MainWindow window;
        auto* scene = new ZudDrawScene;
        scene->setSceneRect(0, 0, 800, 480);
        window.scenes.append(scene);
        window.showSceneInView(scene);
        auto* item = new MadeUpControl;
        scene->addSceneItem(item);
        window.SlotItemDBClick(item);
        QCOMPARE(MadeUpControl::calls.dialogs, 1);
        QCOMPARE(MadeUpControl::calls.dialogItem, static_cast<QGraphicsItem*>(item));
        // The accepted dialog's item took the old one's place.
        const QList<QGraphicsItem*> tops = scene->topLevelItems();
        QCOMPARE(tops.size(), 1);
        auto* edited = dynamic_cast<MadeUpControl*>(tops.first());
        QVERIFY(edited);
        QCOMPARE(edited->m_level, 7);
    }

    void compilesThroughItsWriter()
    {
        ZudDrawScene scene;
        scene.setSceneRect(0, 0, 800, 480);
        auto* item = new MadeUpControl;
        scene.addSceneItem(item);
        int mode = 0;
        scene.compileItem(item, 3, mode, 9);
        QCOMPARE(MadeUpControl::calls.compiles, 1);
        QCOMPARE(MadeUpControl::calls.compileScreen, 3);
        QCOMPARE(MadeUpControl::calls.compileNumber, 9);
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestControlKind)
#include "tst_controlkind.moc"
