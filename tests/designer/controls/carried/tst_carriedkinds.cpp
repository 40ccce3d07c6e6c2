// The kinds the designer carries from stored files without a dialog: the
// keyboard item, the recipe selector, the scheduler, the spin button and the
// function selection button. Each is read through the kind registry by every
// reader, written back byte for byte, copied, and gets no record in a
// compiled screen.
#include "base/apppaths.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/funcselect/funcselectitem.h"
#include "controls/keyboarditem/keyboarditem.h"
#include "controls/recipeselector/recipeselectoritem.h"
#include "controls/scheduler/scheduleritem.h"
#include "controls/spinbutton/spinbuttonitem.h"
#include "document/projectdocument.h"
#include "editor/keyboardfile.h"
#include "editor/zuddrawscene.h"
#include "everykind_fixture.h"
#include "items/itemstream.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "project/projectsettings.h"
#include "shared/damagedrecords.h"
#include "shared/panelrun_fixture.h"

#include <rt_testapi.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using Item = std::unique_ptr<QGraphicsItem>;
using namespace EveryKind;

namespace {

// Gives the record of one item as bytes, which the tests use as a measure of equality. The stream
// is prepared the same way as on the reading side; otherwise the two would not agree on the
// format. QDataStream writes straight into the buffer, so the array is complete on return.
QByteArray written(QGraphicsItem* item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    ItemStream::writeItem(s, item);
    return bytes;
}

// The makers return different pointer types; wrapping them in Maker turns each result into a
// QGraphicsItem*. The same five makers are listed in kinds_data(), so a new carried kind goes into
// both.
const QList<Maker>& allCarried()
{
    static const QList<Maker> makers { Maker(keyboardItem), Maker(recipeSelector), Maker(scheduler),
        Maker(spinButton), Maker(functionSelect) };
    return makers;
}

} // namespace

// Lets QTest::addColumn and QFETCH hold a Maker in a QVariant. It has to stand outside any
// namespace and before the first use.
Q_DECLARE_METATYPE(Maker)

class TestCarriedKinds : public QObject
{
    Q_OBJECT

private slots:
    // The labels compared in spinButtonAddresses() are the English ones, so the flag is set before
    // the first test.
    void initTestCase() { bEnglishUi = 1; }
    // Qt Test calls this after each test function and each data row, also when a check failed and
    // returned early, so a panel run started by one test does not reach into the next.
    void cleanup() { rt_test_stop(); }

    // The kind numbers are written out instead of taken from the constants, so a changed constant
    // makes the test fail and not follow along. projectFileRoundTrip() runs over the same rows.
    void kinds_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<int>("kind");
        QTest::newRow("keyboard item") << Maker(keyboardItem) << 23;
        QTest::newRow("recipe selector") << Maker(recipeSelector) << 29;
        QTest::newRow("scheduler") << Maker(scheduler) << 41;
        QTest::newRow("spin button") << Maker(spinButton) << 44;
        QTest::newRow("function selection button") << Maker(functionSelect) << 27;
    }

    // Read through the registry, written back and copied byte for byte.
    void kinds()
    {
        QFETCH(Maker, make);
        QFETCH(int, kind);
        Item item(make());
        const QByteArray bytes = written(item.get());
        QDataStream s(bytes);
        ProjectStream::prepare(s);
        Item back(ItemStream::readItem(s));
        QVERIFY(back);
        QCOMPARE(dynamic_cast<QItemGroup*>(back.get())->kindId(), kind);
        // The reader must use up the record exactly. In a file the next item follows directly, so
        // a byte left over would be taken for its start.
        QVERIFY(s.atEnd());
        // Comparing records covers whatever the writer stores without naming the fields, and a
        // value the reader drops or alters shows up here.
        QCOMPARE(written(back.get()), bytes);
        Item copy(dynamic_cast<QItemGroup*>(item.get())->Clone());
        QVERIFY(copy);
        QCOMPARE(written(copy.get()), bytes);

        // A damaged copy may still read well, for example when only a colour changed, so an item
        // is refused only where the stream reports an error. QVERIFY in the lambda returns from
        // the lambda alone, and the remaining copies are still tried.
        forEachDamagedRecord(bytes, quint32(kind), [](QDataStream& d) {
            Item damaged(ItemStream::readItem(d));
            if (d.status() != QDataStream::Ok)
                QVERIFY(!damaged);
        });
    }

    void compiledScreenHasNoRecordOfThem()
    {
        auto* scene = PanelRun::mainScene();
        int id = 1;
        for (const Maker& make : allCarried()) {
            QGraphicsItem* item = make();
            // The id is used for the place first and raised when the item is added, so the five
            // controls stand at x = 100 to 500 with ids 1 to 5.
            item->setPos(100 * id, 100);
            scene->addSceneItem(item, id++);
        }
        QTemporaryDir dir;
        QVERIFY(PanelRun::compileAndStart(dir, { scene }, 1));
        // A file that was not created and a file of size 0 both count as having no record.
        QFile records(dir.filePath("compile/ControlPara.dat"));
        if (records.open(QIODevice::ReadOnly))
            QCOMPARE(records.size(), 0);
    }

    void projectFileRoundTrip_data() { kinds_data(); }

    // A screen, a window and a keyboard holding the kind: the project file
    // read back and saved again is the same byte for byte.
    void projectFileRoundTrip()
    {
        QFETCH(Maker, make);
        QFETCH(int, kind);
        QTemporaryDir dir;
        ProjectDocument doc;
        doc.resetToDefaults();
        setModelTexts(doc.settings());
        const qint8 sceneKinds[] = { 0, 1, 2 };
        for (qint8 sceneKind : sceneKinds) {
            auto* scene = new ZudDrawScene;
            scene->m_sceneKind = sceneKind;
            // A Maker returns the plain graphics item, while the state and language call belongs
            // to QItemGroup.
            auto* item = dynamic_cast<QItemGroup*>(make());
            // As a scene reader leaves it.
            item->setStateAndLanguage(0, 0);
            item->setPos(60, 40);
            scene->addSceneItem(item, 1);
            doc.scenes().append(scene);
        }
        // The lambda runs inside saveReopenSave(), while the locals it captures by reference are
        // still alive.
        const TwoSaves saves = saveReopenSave(doc, dir.path(), [&](ProjectDocument& back) {
            QCOMPARE(back.scenes().size(), 3);
            // Scenes are matched by index with the order they were appended in. The scene kind is
            // set again from the same array before the second save, so both files are written from
            // scenes of equal kind.
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(kindsIn(back.scenes()[i]), QList<int> { kind });
                back.scenes()[i]->m_sceneKind = sceneKinds[i];
            }
        });
        // Comes before the comparison because a failed save leaves both byte arrays empty, and two
        // empty arrays are equal.
        QVERIFY2(saves.error.isEmpty(), qPrintable(saves.error));
        QCOMPARE(saves.second, saves.first);
    }

    // The function selection button is read by its own class inside a group,
    // from a keyboard file and from the clipboard (screens and windows above).
    void functionSelectInEveryReader()
    {
        // Inside a composite figure.
        auto composite = std::make_unique<QItemGroup>();
        composite->addToGroup(functionSelect());
        const QByteArray grouped = written(composite.get());
        QDataStream g(grouped);
        ProjectStream::prepare(g);
        Item group(ItemStream::readItem(g));
        QVERIFY(group && g.atEnd());
        QCOMPARE(group->childItems().size(), 1);
        // The byte comparison alone would not tell which class read the child, so the cast asks
        // for it.
        QVERIFY(dynamic_cast<QDropdownAttr*>(group->childItems().first()));
        QCOMPARE(written(group.get()), grouped);

        // A keyboard file.
        ZudDrawScene keyboard;
        keyboard.addSceneItem(functionSelect(), 1);
        // The last argument supplies the picture library entries; this keyboard uses none, so it
        // returns an empty list.
        const QByteArray file = KeyboardFile::encode(
            ProjectStream::formatVersion(), { &keyboard }, [] { return QVector<PicLibInfo>(); });
        KeyboardFile::Contents contents;
        QString error;
        QVERIFY2(KeyboardFile::decode(file, ProjectStream::formatVersion(), &contents, &error),
            qPrintable(error));
        QCOMPARE(contents.keyboards.size(), 1);
        QCOMPARE(kindsIn(contents.keyboards.first()), QList<int> { 27 });
        // decode() hands out bare scene pointers, and the test deletes them once it has looked at
        // them.
        qDeleteAll(contents.keyboards);

        // The clipboard.
        Item source(functionSelect());
        const QByteArray clip = ZudDrawScene::clipboardRecord({ source.get() });
        ZudDrawScene screen;
        QCOMPARE(screen.pasteRecord(clip), ZudDrawScene::PasteResult::Pasted);
        // The pasted item is looked up in m_pasteSources, where one source item gives one entry.
        QCOMPARE(screen.m_pasteSources.size(), 1);
        auto* pasted = dynamic_cast<QDropdownAttr*>(screen.m_pasteSources.first());
        QVERIFY(pasted);
        QCOMPARE(written(pasted), written(source.get()));
    }

    // The program directory is pointed at a temporary folder holding the same red image twice,
    // once under Extern and once beside it. Only the first may be shown, so it is the path that
    // decides and not whether the file can be read.
    void keyPictureOnlyFromTheGalleries()
    {
        QTemporaryDir program;
        QDir(program.path()).mkpath("Extern");
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(program.filePath("Extern/key.png")));
        QVERIFY(red.save(program.filePath("outside.png")));
        AppPaths::setProgramDirOverride(program.path());
        // Counts the direct children that are real pictures; the comparison adds 1 or 0 for each
        // child. The rectangle standing in for the picture is not counted.
        const auto pictures = [](const QItemGroup* g) {
            int n = 0;
            for (QGraphicsItem* c : g->childItems())
                n += dynamic_cast<QPixmapItem*>(c) != nullptr;
            return n;
        };

        QGraphicsScene screen;
        auto* key = keyboardItem();
        screen.addItem(key);
        const int children = key->childItems().size();
        key->setStateAndLanguage(0, 0); // missing file: as stored
        QCOMPARE(key->childItems().size(), children);
        // This file exists and is a valid image, but it lies outside Extern, so no picture child
        // may appear.
        key->sKeyPicture = program.filePath("outside.png");
        key->setStateAndLanguage(0, 0);
        QCOMPARE(pictures(key), 0);
        key->sKeyPicture = program.filePath("Extern/key.png");
        // Shown twice on purpose: the second call has to replace the picture of the first. If it
        // added one instead, the count would be 2 and the body would have five children.
        key->setStateAndLanguage(0, 0);
        key->setStateAndLanguage(0, 0);
        QCOMPARE(pictures(key), 1);
        QCOMPARE(key->childItems().size(), 4); // frame, back, picture, text
        // The override is a global setting, so it is cleared for the tests that follow.
        AppPaths::setProgramDirOverride(QString());
    }

    // scriptReference() answers in two ways: the result is -1 for a macro that is switched on but
    // not found and 1 when none is used, and the name comes back through the argument even when
    // the macro is missing.
    void recipeSelectorMacro()
    {
        Item item(recipeSelector());
        auto* r = dynamic_cast<QRcipeItem*>(item.get());
        QString name;
        QCOMPARE(r->scriptReference(name), -1); // no such macro
        QCOMPARE(name, QStringLiteral("pick"));
        r->bUseMacro = false;
        QCOMPARE(r->scriptReference(name), 1);
        QCOMPARE(r->variableReferences(), QStringList { "Sans" });
    }

    void spinButtonAddresses()
    {
        Item item(spinButton());
        auto* r = dynamic_cast<rollGraphicItem*>(item.get());
        r->m_security.bTouch = true;
        AddrInfo next;
        next.setDefault(true);
        next.sText = "LW31";
        // The first record replaces the write address, both the record and its text form. The
        // other address, rollAddr3, is not part of the list and keeps "LB3".
        r->setAddressRecords({ next });
        QCOMPARE(r->attr.writeAddr.sText, QStringLiteral("LW31"));
        QCOMPARE(r->attr.sWriteAddr, QStringLiteral("LW31"));
        QCOMPARE(r->attr.rollAddr3.sText, QStringLiteral("LB3"));
        // An empty list changes nothing, so "LW31" from the call before must still be there.
        r->setAddressRecords({});
        QCOMPARE(r->attr.sWriteAddr, QStringLiteral("LW31"));
        const auto list = r->addressList();
        QVERIFY(!list.isEmpty());
        // The entry points into the control itself, so the list may be used only as long as the
        // control lives.
        QCOMPARE(list.first().pAddr, &r->attr.writeAddr);
        QCOMPARE(list.first().sText, QStringLiteral("Rotary button--write addr"));
        // Whatever follows the write address must be a permission address; the loop also accepts
        // that nothing follows.
        for (int i = 1; i < list.size(); ++i)
            QCOMPARE(list.at(i).sText, QStringLiteral("Rotary button--permission addr"));
    }

    // A picture that cannot be shown shows the missing-picture frame and the
    // stored entry stays; a colour block's line follows its alpha.
    void schedulerPictures()
    {
        Item item(scheduler());
        auto* s = dynamic_cast<SchedulerItem*>(item.get());
        const QByteArray before = written(s);
        // Asking for state 1 leaves the control as it was, which the unchanged record shows.
        s->setStateAndLanguage(1, 0); // only state 0 is shown
        QCOMPARE(written(s), before);
        s->setStateAndLanguage(0, 1);
        QCOMPARE(s->statePictures.at(0).sPicture, QStringLiteral("gone.png"));
        QCOMPARE(s->statePictures.at(0).nPictureKind, 0);
        QVERIFY(s->pictureItem());
        // For a colour block the path is empty and the third argument is the alpha: 0 gives line
        // type 2, and 90 further down gives line type 1.
        s->SetPicture(QString(), 3, 0, Qt::green);
        auto* block = dynamic_cast<QRectItem*>(s->pictureItem());
        QVERIFY(block);
        QCOMPARE(block->lineType(), 2);
        // SetPicture() may put a new child in place of the old one, so the item is fetched again
        // and `block` is not used after this call.
        s->SetPicture(QString(), 3, 90, Qt::green);
        QCOMPARE(dynamic_cast<QRectItem*>(s->pictureItem())->lineType(), 1);
    }

    // One row for each way of getting a picture child: a file that is missing, one from the
    // built-in resources, and a plain colour with no path.
    void schedulerPictureKeepsItsPlace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::newRow("missing library picture") << 0 << QStringLiteral("gone.png");
        QTest::newRow("gallery picture") << 1 << QStringLiteral(":/btn/images/switch_ON.tpx");
        QTest::newRow("colour block") << 3 << QString();
    }

    // A new picture takes the old one's place wherever the scheduler stands:
    // one moved by (30, 20) shows it moved by as much.
    void schedulerPictureKeepsItsPlace()
    {
        QFETCH(int, kind);
        QFETCH(QString, path);
        Item atOrigin(scheduler());
        Item moved(scheduler());
        // Moved before the picture is set, so SetPicture() works on a control that already stands
        // away from the origin. A picture with its corner at (4, 4) in the first control must have
        // it at (34, 24) here; mixing scene and item coordinates would add the offset twice or
        // lose it.
        moved->setPos(30, 20);
        for (QGraphicsItem* item : { atOrigin.get(), moved.get() })
            dynamic_cast<SchedulerItem*>(item)->SetPicture(path, kind, 90, Qt::green);
        QGraphicsItem* picture = dynamic_cast<SchedulerItem*>(moved.get())->pictureItem();
        QVERIFY(picture);
        QCOMPARE(picture->sceneBoundingRect(),
            dynamic_cast<SchedulerItem*>(atOrigin.get())
                ->pictureItem()
                ->sceneBoundingRect()
                .translated(30, 20));
    }

    void schedulerLists()
    {
        Item item(scheduler());
        auto* s = dynamic_cast<SchedulerItem*>(item.get());
        // Kind 5 from the fixture gives a word address, nWord 1; with kind 0 the same address is
        // listed with nWord 0.
        auto list = s->addressList();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().nWord, qint16(1));
        s->commands[0].nOperationKind = 0;
        QCOMPARE(s->addressList().first().nWord, qint16(0));

        // Two languages, one command with two operations: 5 rows each.
        const ItemTextTable t = s->textTable();
        // The five rows are the state text, the command's description, its unit and one row for
        // each of the two operations. They come once for each language, so the row numbers start
        // again at 0 and the second language begins at index 5.
        QCOMPARE(t.states, (QVector<qint32> { 0, 1, 2, 3, 4, 0, 1, 2, 3, 4 }));
        QCOMPARE(t.texts.mid(5), (QVector<QString> { "run", "开始", "秒", "甲", "乙" }));
        QCOMPARE(t.labels.at(1), QStringLiteral("命令:0描述"));
        // Language 1, row 4: rows 0 to 2 are text, description and unit, so row 4 is the second
        // operation, operations[1].
        s->setTableText(1, 4, "丙");
        QCOMPARE(s->commands[0].operations[1].opDescriptions[1], QStringLiteral("丙"));
        // Language 2 and row 5 each lie one past the end. Both calls must be ignored, so "x"
        // appears nowhere in the table.
        s->setTableText(2, 0, "x");
        s->setTableText(0, 5, "x");
        QCOMPARE(s->textTable().texts.count("x"), 0);
        QCOMPARE(s->variableReferences(), (QStringList { "Sans", "Sans" }));
        // A scheduler without children or commands: Clone() gives a null pointer, so callers have
        // to check its result, and the address list is empty.
        SchedulerItem empty;
        QCOMPARE(empty.Clone(), nullptr);
        QVERIFY(empty.addressList().isEmpty());
    }
};

QTEST_MAIN(TestCarriedKinds)
#include "tst_carriedkinds.moc"
