// Custom keyboards in a main window with a project: the user groups and item
// names of imported keyboards, and the picture uses of the property
// dialog's background.
#include "app/mainwindow.h"
#include "app/scenelistcontroller.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "document/projectsession.h"
#include "editor/keyboardfile.h"
#include "editor/keyboardimport.h"
#include "editor/projectgraphdlg.h"
#include "editor/userkeyboardproperty.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/qrectbasicitem.h"
#include "project/projectsettings.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>
#include <algorithm>

using CommandsFixture::Editor;

namespace {

// The code stored under ItemIds::CodeKey that marks a group as a user group: userGroup() sets it,
// and the tests tell groups from keys by it.
constexpr int kUserGroup = 199;

// An item without attributes, or with a list too short to hold a name, gives an empty string,
// which importedNamesAreUnique() checks for.
QString nameOf(const QGraphicsItem* item)
{
    return item->data(ItemIds::AttributesKey).toStringList().value(ItemIds::kUniqueNameIndex);
}

// The rectangle itself starts at 0,0 and only the item's position carries r's corner, so moving
// the item or its group moves the key. The caller has to hand the item to a scene.
QGraphicsItem* namedRect(const QRectF& r, const QString& name)
{
    auto* rect = new QRectBasicItem(QRectF(0, 0, r.width(), r.height()));
    rect->setPos(r.topLeft());
    QStringList attrs;
    // The attribute list is padded with empty strings up to the name's index, so that the
    // assignment below stays inside the list.
    for (int i = 0; i <= ItemIds::kUniqueNameIndex; ++i)
        attrs << QString();
    attrs[ItemIds::kUniqueNameIndex] = name;
    rect->setData(ItemIds::AttributesKey, attrs);
    return rect;
}

// Groups items that already stand in the scene. The group enters the scene before its members do,
// and addToGroup() keeps each member's place in the scene while making it a child, so the members
// are no longer top-level items.
QItemGroup* userGroup(ZudDrawScene* scene, const QList<QGraphicsItem*>& members)
{
    auto* group = new QItemGroup;
    group->setData(ItemIds::CodeKey, kUserGroup);
    scene->addSceneItem(group, -1);
    for (QGraphicsItem* member : members)
        group->addToGroup(member);
    return group;
}

// A 400 x 300 keyboard of the 10 base type holding one user group: a key
// and a moved user group of two more keys. Answers the keys' scene
// rectangles, left to right.
ZudDrawScene* nestedKeyboard(const QString& name, QList<QRectF>* keys)
{
    // The caller owns the scene. The rectangles are appended to keys, so two calls with one list
    // leave six entries, the second three equal to the first.
    auto* k = new ZudDrawScene;
    k->m_sceneKind = 2;
    k->m_name = name;
    k->m_number = QStringLiteral("000");
    k->m_keyboardType = 3;
    k->setSceneRect(0, 0, 400, 300);
    QList<QGraphicsItem*> leaves;
    for (const QRectF& r :
        { QRectF(20, 30, 40, 20), QRectF(100, 60, 30, 30), QRectF(200, 90, 20, 40) }) {
        QGraphicsItem* key = namedRect(r, QStringLiteral("Key0000"));
        k->addSceneItem(key, -1);
        leaves << key;
    }
    // The inner group has to exist before the outer one can take it as a member. The result is one
    // top-level item with two children: the first key and the group of the other two.
    QItemGroup* inner = userGroup(k, { leaves.at(1), leaves.at(2) });
    userGroup(k, { leaves.at(0), inner });
    // The inner keys stand elsewhere than their group's own coordinates.
    inner->moveBy(10, 5);
    // Read only after the move, since the move shifts the last two keys by 10,5: the one made at
    // 100,60 now stands at 110,65. Their order from left to right stays the same.
    for (QGraphicsItem* key : std::as_const(leaves))
        keys->append(key->sceneBoundingRect());
    return k;
}

// Sorting by x makes the comparison independent of the order in which a group lists its children.
// It works because no two keys of a test keyboard share an x.
QList<QRectF> leftToRight(const QList<QGraphicsItem*>& items)
{
    QList<QRectF> rects;
    for (const QGraphicsItem* item : items)
        rects << item->sceneBoundingRect();
    std::sort(
        rects.begin(), rects.end(), [](const QRectF& a, const QRectF& b) { return a.x() < b.x(); });
    return rects;
}

// Each of x, y, width and height may differ by less than 1, which leaves room for rounding when a
// keyboard is scaled.
bool near(const QRectF& a, const QRectF& b)
{
    return qAbs(a.x() - b.x()) < 1 && qAbs(a.y() - b.y()) < 1 && qAbs(a.width() - b.width()) < 1
        && qAbs(a.height() - b.height()) < 1;
}

} // namespace

// Every test builds its own temporary folder and editor, so no project state passes from one test
// or data row to the next. The folder is declared before the editor and therefore outlives it.
class TestKeyboardWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row, a failed one included, so the dialog handler set by
    // backgroundPictureUses() doesn't reach the next row.
    void cleanup() { Prompter::reset(); }

    // A user group holding a user group arrives as one user group of all
    // keys, each where it stood, scaled to the panel.
    void importedUserGroupsAreFlat_data()
    {
        // The side of a square panel. The keyboard is 400 wide, so 400 keeps its size and 200
        // halves it.
        QTest::addColumn<int>("width");
        QTest::newRow("kept size") << 400;
        QTest::newRow("half size") << 200;
    }
    void importedUserGroupsAreFlat()
    {
        QFETCH(int, width);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        QList<QRectF> keys;
        std::unique_ptr<ZudDrawScene> dec(nestedKeyboard(QStringLiteral("Dec"), &keys));
        std::unique_ptr<ZudDrawScene> hex(nestedKeyboard(QStringLiteral("Hex"), &keys));
        const QString file = home.filePath(QStringLiteral("nested.dat"));
        QVERIFY(KeyboardFile::write(file, 123, { dec.get(), hex.get() }));

        KeyboardImport import;
        QCOMPARE(import.read(file, 123), KeyboardImport::ReadResult::Read);
        // The file keeps the nesting.
        const QList<QGraphicsItem*> staged = import.keyboards().at(0)->topLevelItems();
        // The nesting has to survive the file first; otherwise the flat group found further down
        // would say nothing about what build() does.
        QCOMPARE(staged.size(), 1);
        const auto stagedMembers = staged.first()->childItems();
        QVERIFY(
            std::any_of(stagedMembers.cbegin(), stagedMembers.cend(), [](const QGraphicsItem* m) {
                return m->data(ItemIds::CodeKey).toInt() == kUserGroup;
            }));

        KeyboardImport::Project project;
        project.scenes = w->session().scenes();
        project.orientation = 1;
        // The height is set to the width as well, yet one factor is expected for both axes, the
        // one of the width: for 200 that is 400 / 200 = 2, not 300 / 200 = 1.5.
        project.model.NumberSize = QSize(width, width);
        const QVector<ZudDrawScene*> built = import.build({ 0, 1 }, project, true);
        QCOMPARE(built.size(), 2);
        // The factor divides: at a width of 200 the key made at 20,30 with 40 x 20 is expected
        // near 10,15 with 20 x 10.
        const double f = 400.0 / width;
        for (ZudDrawScene* keyboard : built) {
            // The built keyboards belong to the caller, so each is deleted at the end of its turn.
            std::unique_ptr<ZudDrawScene> owned(keyboard);
            const QList<QGraphicsItem*> top = keyboard->topLevelItems();
            QCOMPARE(top.size(), 1);
            QCOMPARE(top.first()->data(ItemIds::CodeKey).toInt(), kUserGroup);
            QVERIFY(top.first()->flags() & QGraphicsItem::ItemIsMovable);
            const QList<QGraphicsItem*> members = top.first()->childItems();
            // Three children mean that the inner group is dissolved; with the nesting kept there
            // would be two, a key and a group.
            QCOMPARE(members.size(), 3);
            const QList<QRectF> after = leftToRight(members);
            for (int i = 0; i < 3; ++i) {
                // The first three entries serve both keyboards, because Dec and Hex were made from
                // the same rectangles.
                const QRectF& before = keys.at(i);
                const QRectF expected(
                    before.x() / f, before.y() / f, before.width() / f, before.height() / f);
                QVERIFY2(near(after.at(i), expected),
                    qPrintable(QStringLiteral("key %1: %2,%3 %4x%5")
                                   .arg(i)
                                   .arg(after.at(i).x())
                                   .arg(after.at(i).y())
                                   .arg(after.at(i).width())
                                   .arg(after.at(i).height())));
            }
            for (const QGraphicsItem* member : members)
                QVERIFY(member->data(ItemIds::CodeKey).toInt() != kUserGroup);
        }
    }

    // Item names are unique over the project and over the keyboards of one
    // import, which are in no scene list while they are built.
    void importedNamesAreUnique()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // Takes a name in the project that both imported keyboards use too, so the import meets a
        // clash with a screen as well as one between its own keyboards.
        QGraphicsItem* screenKey = namedRect(QRectF(0, 0, 10, 10), QStringLiteral("Key0000"));
        editor.scene()->addSceneItem(screenKey, -1);
        QVector<ZudDrawScene*> sources;
        for (const QString& name : { QStringLiteral("Dec"), QStringLiteral("Hex") }) {
            auto* k = new ZudDrawScene;
            k->m_sceneKind = 2;
            k->m_name = name;
            k->m_keyboardType = 3;
            k->setSceneRect(0, 0, 400, 300);
            k->addSceneItem(namedRect(QRectF(10, 10, 40, 20), QStringLiteral("Key0000")), -1);
            k->addSceneItem(namedRect(QRectF(60, 10, 40, 20), QStringLiteral("Key0001")), -1);
            sources << k;
        }
        const QString file = home.filePath(QStringLiteral("named.dat"));
        QVERIFY(KeyboardFile::write(file, 123, sources));
        // The sources can go once the file is written, since the import below works from the file
        // alone.
        qDeleteAll(sources);
        KeyboardImport import;
        QCOMPARE(import.read(file, 123), KeyboardImport::ReadResult::Read);
        KeyboardImport::Project project;
        project.scenes = w->session().scenes();
        project.orientation = 1;
        project.model.NumberSize = QSize(400, 300);
        const QVector<ZudDrawScene*> built = import.build({ 0, 1 }, project, true);
        QCOMPARE(built.size(), 2);
        // Starts with the name the screen's key has after the import, then adds those of the built
        // keys.
        QStringList names { nameOf(screenKey) };
        for (ZudDrawScene* keyboard : built) {
            std::unique_ptr<ZudDrawScene> owned(keyboard);
            for (const QGraphicsItem* item : keyboard->topLevelItems())
                names << nameOf(item);
        }
        // One screen key and two keys from each of two keyboards make five items, which went in
        // with only two different names, Key0000 and Key0001.
        QCOMPARE(names.size(), 5);
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), 5);
        // A single empty name would still count as a distinct one in the set, so it needs its own
        // check.
        QVERIFY(!names.contains(QString()));
    }

    // Through the tree's import the keyboard's items get no tree nodes.
    void importedKeysHaveNoTreeNodes()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        QList<QRectF> keys;
        std::unique_ptr<ZudDrawScene> dec(nestedKeyboard(QStringLiteral("Dec"), &keys));
        const QString file = home.filePath(QStringLiteral("nested.dat"));
        QVERIFY(KeyboardFile::write(file, 123, { dec.get() }));
        // Both counts are taken before the import, so the checks hold whatever the editor's
        // project starts with.
        const int nodes = int(w->parts().itemTreeNodes.size());
        const int scenes = int(w->session().scenes().size());
        QString error;
        QVERIFY2(w->sceneList().importKeyboards(file, &error), qPrintable(error));
        QCOMPARE(int(w->session().scenes().size()), scenes + 1);
        // The new keyboard is expected at the end of the scene list, and its nested groups arrive
        // as one group of three keys here too.
        const QList<QGraphicsItem*> top = w->session().scenes().last()->topLevelItems();
        QCOMPARE(top.size(), 1);
        QCOMPARE(top.first()->childItems().size(), 3);
        QCOMPARE(int(w->parts().itemTreeNodes.size()), nodes);
    }

    // The background's library picture: a new one counts a use and gives
    // the old one's back; one kept, or kept under the colour style, is
    // counted once.
    void backgroundPictureUses_data()
    {
        QTest::addColumn<int>("oldSource");
        QTest::addColumn<QString>("oldPicture");
        QTest::addColumn<int>("picked"); // index in the library; -1 none
        QTest::addColumn<bool>("colourStyle");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("usesA");
        QTest::addColumn<int>("usesB");
        const QString a = QStringLiteral("picAAAAAAAAAAAAA");
        const QString b = QStringLiteral("picBBBBBBBBBBBBB");
        const QString gallery = QStringLiteral("Picture/keys/pad.png");
        // Both pictures start with one use. Replacing A by B takes A from 1 to 0 and B from 1 to
        // 2; picking A again gives one use back and counts one, so it stays at 1.
        QTest::newRow("another library picture") << 0 << a << 1 << false << b << 0 << 2;
        QTest::newRow("the same one again") << 0 << a << 0 << false << a << 1 << 1;
        QTest::newRow("none picked") << 0 << a << -1 << false << a << 1 << 1;
        // B is picked first and the colour style chosen after it, so the pick must leave no trace:
        // the picture stays A and both counts stay at 1.
        QTest::newRow("colour style") << 0 << a << 1 << true << a << 1 << 1;
        // The old picture isn't from the library, so there is no library use to give back, and A
        // goes from 0 to 1.
        QTest::newRow("after a gallery picture") << 1 << gallery << 0 << false << a << 1 << 1;
    }
    void backgroundPictureUses()
    {
        QFETCH(int, oldSource);
        QFETCH(QString, oldPicture);
        QFETCH(int, picked);
        QFETCH(bool, colourStyle);
        QFETCH(QString, picture);
        QFETCH(int, usesA);
        QFETCH(int, usesB);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        w->session().settings()->nScreenWidth = 800;
        w->session().settings()->nScreenHeight = 480;
        QStringList library;
        // The order matters: A is entered at index 0 and B at index 1, which are the numbers that
        // picked and the checks at the end use.
        for (const char* name : { "picAAAAAAAAAAAAA", "picBBBBBBBBBBBBB" }) {
            PicLibInfo p;
            p.sName = QString::fromLatin1(name);
            p.sFileName = p.sName + QStringLiteral(".png");
            p.sType = QStringLiteral("PNG");
            w->session().systemParameters()->pictures.append(p);
            w->session().pictures().insert(p.sName, p);
            // One use each: this keyboard's, or a screen's.
            w->session().pictureUses().insert(p.sName, PictureResource { p, 1 });
            library << p.sName;
        }
        // With a gallery picture as the old background the keyboard holds no use of A, so A starts
        // from 0.
        if (oldSource != 0)
            w->session().pictureUses()[library.at(0)].nUseCount = 0;
        auto* keyboard = new ZudDrawScene;
        keyboard->m_sceneKind = 2;
        keyboard->m_number = QStringLiteral("000");
        keyboard->m_name = QStringLiteral("Pad");
        keyboard->m_keyboardType = 3;
        keyboard->setSceneRect(0, 0, 400, 200);
        keyboard->m_backMode = 1;
        keyboard->m_backPictureSource = oldSource;
        keyboard->m_backPicture = oldPicture;
        w->session().scenes().append(keyboard);

        // Has to be in place before the click that opens the picker. It plays the user: it sets
        // the choice and accepts the picture dialog, and rejects any other dialog.
        Prompter::setDialogHandler([picked](QDialog& d) {
            auto* picker = qobject_cast<ProjectGraphDlg*>(&d);
            if (!picker)
                return int(QDialog::Rejected);
            picker->selectedIndex = picked;
            return int(QDialog::Accepted);
        });
        UserKeyboardProperty dialog(keyboard, w->session().scenes(), nullptr, w);
        // With -1 the library button isn't clicked at all, so OK is pressed on an untouched
        // background.
        if (picked >= 0)
            dialog.pbtn_picpLib->click();
        if (colourStyle)
            dialog.rbtn_default->click();
        // The picture and the use counts are compared only after OK, when the choices made above
        // have been taken over.
        dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(keyboard->m_backPicture, picture);
        QCOMPARE(int(w->session().pictureUses().value(library.at(0)).nUseCount), usesA);
        QCOMPARE(int(w->session().pictureUses().value(library.at(1)).nUseCount), usesB);
    }
};

// With Qt Widgets in use this macro creates a QApplication, which the windows need. The moc file
// is included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestKeyboardWindow)
#include "tst_keyboardwindow.moc"
