// The undo walk: every edit a user makes in the editor (the commands of the
// menus and the project tree, the placement of every registered control
// kind, the shape of every drawing tool, the mouse and the keys) is one undo
// step. One Undo gives back the saved project byte for byte, one Redo the
// project after the edit, and nothing else moves.
#include "../shared/sceneshapes.h"
#include "commands_fixture.h"
#include "interact_fixture.h"

#include "app/mainwindow.h"
#include "app/multicopydialog.h"
#include "app/projecttreecontroller.h"
#include "base/prompter.h"
#include "document/projectdocument.h"
#include "document/projectsession.h"
#include "editor/controlpreviewdialog.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <typeinfo>

using CommandsFixture::Editor;
using InteractFixture::Driver;

namespace {

struct Walk;
using Gesture = std::function<void(Walk&)>;

// The project of every row: two rectangles, a fold line, a polygon and a
// switch, saved.
struct Walk
{
    Editor* editor = nullptr;
    MainWindow* w = nullptr;
    ZudDrawScene* scene = nullptr;
    QGraphicsItem* a = nullptr;
    QGraphicsItem* b = nullptr;
    QGraphicsItem* line = nullptr;
    QGraphicsItem* polygon = nullptr;
    QGraphicsItem* control = nullptr;
    QString folder;
    int saves = 0;
    // Why a row cannot run, when it cannot.
    const char* skipped = nullptr;

    QUndoStack* stack() const { return w->editor().undoStack(); }
    void select(const QList<QGraphicsItem*>& items) { editor->select(items); }
    void slot(const char* name) { QVERIFY2(QMetaObject::invokeMethod(w, name), name); }

    // The project as its file holds it.
    QByteArray saved()
    {
        const QString file = QDir(folder).filePath(QStringLiteral("walk%1.pwp").arg(++saves));
        QString detail;
        const auto error = w->session().document().save(file, 0, &detail);
        if (error != ProjectDocument::SaveError::None)
            return QByteArray("not saved: ") + detail.toUtf8();
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return QByteArray("not read");
        return in.readAll();
    }
};

// Every dialog a gesture opens is confirmed as it stands; a multiple copy
// makes a row of three.
void confirmDialogs()
{
    Prompter::setDialogHandler([](QDialog& d) {
        if (auto* copy = qobject_cast<QMultiCopy*>(&d)) {
            copy->Column->setValue(3);
            copy->Row->setValue(1);
            copy->setResult(QDialog::Rejected);
            copy->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        } else if (auto* preview = qobject_cast<ControlPreviewDialog*>(&d)) {
            preview->accept->click();
        } else if (auto* box = d.findChild<QDialogButtonBox*>();
                   box && box->button(QDialogButtonBox::Ok)) {
            box->button(QDialogButtonBox::Ok)->click();
        } else {
            d.accept();
        }
        return d.result();
    });
}

Gesture keys(int key, Qt::KeyboardModifiers modifiers, int times = 1)
{
    return [=](Walk& k) {
        k.select({ k.a });
        Driver d(k.scene);
        for (int i = 0; i < times; ++i)
            d.key(key, modifiers);
    };
}

Gesture onSelection(std::function<QList<QGraphicsItem*>(Walk&)> items, const char* slot)
{
    return [=](Walk& k) {
        k.select(items(k));
        k.slot(slot);
    };
}

QList<QGraphicsItem*> first(Walk& k)
{
    return { k.a };
}
QList<QGraphicsItem*> two(Walk& k)
{
    return { k.a, k.b };
}
QList<QGraphicsItem*> poly(Walk& k)
{
    return { k.polygon };
}

// A drag with the left button, through the scene's own handlers.
Gesture drag(std::function<QList<QGraphicsItem*>(Walk&)> items, std::function<QPointF(Walk&)> from,
    QPointF by)
{
    return [=](Walk& k) {
        k.select(items(k));
        const QPointF p = from(k);
        Driver(k.scene).drag(p, p + by);
    };
}

QPointF centreOfA(Walk& k)
{
    return k.a->sceneBoundingRect().center();
}
QPointF cornerOfA(Walk& k)
{
    return k.a->sceneBoundingRect().bottomRight();
}
QPointF linePoint(Walk& k)
{
    return k.line->mapToScene(QPointF(50, 10));
}
QPointF polygonPoint(Walk& k)
{
    return k.polygon->mapToScene(QPointF(0, 30));
}

// The command classes of the designer's sources that are bases of others,
// not made by any edit themselves.
const QSet<QString> kBaseCommands { QStringLiteral("SceneListCommand"),
    QStringLiteral("ZOrderCommand") };

// One edit of the walk: the command it is to make, what comes first (not
// part of the step) and the gesture.
struct Row
{
    const char* name;
    QString command;
    Gesture prepare;
    Gesture gesture;
};

// Fills a row in the order of its columns, as QTest::newRow does.
struct RowFiller
{
    Row& row;
    int column = 0;
    RowFiller& operator<<(const char* text)
    {
        row.command = QString::fromLatin1(text);
        ++column;
        return *this;
    }
    RowFiller& operator<<(const Gesture& g)
    {
        (column++ == 1 ? row.prepare : row.gesture) = g;
        return *this;
    }
};

QVector<Row> editRows();

} // namespace

Q_DECLARE_METATYPE(Gesture)

class TestUndoWalk : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyCommandHasARow();
    void edits_data();
    void edits();
    void placementOfEveryKind_data();
    void placementOfEveryKind();
    void shapeOfEveryTool_data();
    void shapeOfEveryTool();

private:
    // Runs the gesture and checks one undo step and its bytes both ways.
    void walk(const Gesture& prepare, const Gesture& gesture);

    QTemporaryDir* m_home = nullptr;
    Walk k;
};

void TestUndoWalk::init()
{
    m_home = new QTemporaryDir;
    k = Walk();
    k.editor = new Editor(*m_home);
    k.w = k.editor->window.get();
    k.scene = k.editor->scene();
    QVERIFY(k.scene);
    k.folder = m_home->path();
    k.a = k.editor->addRect(QRectF(10, 20, 100, 40));
    k.b = k.editor->addRect(QRectF(200, 100, 60, 60));
    k.line = addShape(k.scene,
        new QFoldLineBasicItem(polyline({ { 0, 0 }, { 50, 10 }, { 80, 60 } })), QPointF(300, 50));
    auto* polygon = new QPolygonBasicItem;
    polygon->setPolygon(QPolygonF({ { 0, 0 }, { 40, 0 }, { 0, 30 } }));
    k.polygon = addShape(k.scene, polygon, QPointF(400, 200));
    const ControlKind* sw = ControlKinds::find(ItemIds::KindSwitch);
    QVERIFY(sw && sw->create);
    k.control = addShape(k.scene, sw->create(), QPointF(0, 0));
    k.control->setPos(QPointF(500, 300) - k.control->sceneBoundingRect().topLeft());
    k.scene->clearSelection();
    k.stack()->clear();
}

void TestUndoWalk::cleanup()
{
    Prompter::setDialogHandler(nullptr);
    delete k.editor;
    k = Walk();
    delete m_home;
    m_home = nullptr;
}

// A command class of the sources without a row in the walk fails here.
void TestUndoWalk::everyCommandHasARow()
{
    QSet<QString> walked { QStringLiteral("addItemToScence") }; // placements, tools
    for (const Row& row : editRows())
        walked.insert(row.command);
    // Walked by their own tests, with the fixtures they need.
    const QSet<QString> elsewhere { QStringLiteral("tableMovedCommand"),
        QStringLiteral("ReplaceTextsCommand"), QStringLiteral("DeleteRecipeCommand") };
    const QRegularExpression declared(
        QStringLiteral(R"(class\s+(\w+)(?:\s+final)?\s*:\s*public\s+(QUndoCommand|\w+Command)\b)"));
    QStringList missing;
    QDirIterator it(QStringLiteral(PW_DESIGNER_SOURCES), { QStringLiteral("*.h") }, QDir::Files,
        QDirIterator::Subdirectories);
    int found = 0;
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        auto match = declared.globalMatch(text);
        while (match.hasNext()) {
            const QString name = match.next().captured(1);
            ++found;
            if (!walked.contains(name) && !elsewhere.contains(name)
                && !kBaseCommands.contains(name))
                missing << name;
        }
    }
    QVERIFY(found > 20);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

namespace {

QVector<Row> editRows()
{
    QVector<Row> rows;
    auto newRow = [&rows](const char* name) {
        rows.append(Row { name, {}, {}, {} });
        return RowFiller { rows.last() };
    };
    const Gesture none = [](Walk&) {};
    using Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up;
    // The keys.
    newRow("arrow right") << "MovesCommand" << none << keys(Key_Right, Qt::NoModifier);
    newRow("arrow left") << "MovesCommand" << none << keys(Key_Left, Qt::NoModifier);
    newRow("arrow up") << "MovesCommand" << none << keys(Key_Up, Qt::NoModifier);
    newRow("arrow down") << "MovesCommand" << none << keys(Key_Down, Qt::NoModifier);
    newRow("shift+right") << "AlignCommand" << none << keys(Key_Right, Qt::ShiftModifier);
    newRow("shift+left") << "AlignCommand" << none << keys(Key_Left, Qt::ShiftModifier);
    newRow("shift+up") << "AlignCommand" << none << keys(Key_Up, Qt::ShiftModifier);
    newRow("shift+down") << "AlignCommand" << none << keys(Key_Down, Qt::ShiftModifier);
    // The mouse.
    newRow("drag one") << "MovesCommand" << none << drag(first, centreOfA, QPointF(30, 20));
    newRow("drag two") << "MovesCommand" << none << drag(two, centreOfA, QPointF(40, 25));
    newRow("handle drag") << "SizeCommand" << none << drag(first, cornerOfA, QPointF(30, 20));
    newRow("line point drag") << "LineItemCommand" << none
                              << drag([](Walk& k) { return QList<QGraphicsItem*> { k.line }; },
                                     linePoint, QPointF(20, 30));
    newRow("polygon point drag") << "PolygonItemCommand" << none
                                 << drag(poly, polygonPoint, QPointF(10, 20));
    // The commands of the menus.
    newRow("same width") << "AlignCommand" << none << onSelection(two, "onWidthSame");
    newRow("same height") << "AlignCommand" << none << onSelection(two, "onHeightSame");
    newRow("align left") << "MovesCommand" << none << onSelection(two, "OnSetLeft");
    newRow("align top") << "MovesCommand" << none << onSelection(two, "OnSetTop");
    newRow("delete") << "DeleteCommand" << none << onSelection(two, "OnDeleteItem");
    newRow("cut") << "cutItemCommand" << none << onSelection(first, "OnCutItem");
    newRow("copy and paste") << "pasteCommand" << none << Gesture([](Walk& k) {
        k.select({ k.a });
        k.slot("OnCopyItem");
        k.slot("OnPasteItem");
        Driver d(k.scene);
        d.press(QPointF(300, 300));
        d.release(QPointF(300, 300));
    });
    newRow("multiple copy") << "multiCopyCommand" << none << onSelection(first, "MultiCopyDlg");
    newRow("mirror") << "mirrorCommand" << none << onSelection(poly, "OnSetHMirror");
    newRow("group") << "groupCommand" << none << onSelection(two, "OnGroupItem");
    newRow("ungroup") << "disgroupCommand" << onSelection(two, "OnGroupItem")
                      << Gesture([](Walk& k) {
                             k.select({ k.a->topLevelItem() });
                             k.slot("OnDisGroupItem");
                         });
    newRow("bring to front") << "bringtopCommand" << none
                             << onSelection(first, "on_action_bringtop_triggered");
    newRow("send to back") << "bringBottomCommand" << none
                           << onSelection(poly, "on_action_sengtoback_triggered");
    newRow("bring forward") << "zValueUpChangeCommand" << none
                            << onSelection(first, "on_action_bringforward_triggered");
    newRow("send backward") << "zValueDownChangeCommand" << none
                            << onSelection(poly, "on_action_bringback_triggered");
    newRow("control properties") << "ModifyItemCommand" << none << Gesture([](Walk& k) {
        k.w->editor().openItemProperties(k.control);
    });
    newRow("shape properties") << "ModifyBaseItemCommand" << none
                               << Gesture([](Walk& k) { k.w->editor().openItemProperties(k.b); });
    // The project tree.
    using R = ProjectTreeController::Request;
    auto request = [](R r) {
        return Gesture([r](Walk& k) { emit k.w->treeController()->requested(r, nullptr, 0); });
    };
    newRow("new screen") << "AddSceneCommand" << none << request(R::NewScreen);
    newRow("new window") << "AddWindowCommand" << none << request(R::NewWindow);
    newRow("delete screen") << "DeleteSceneCommand" << request(R::NewScreen)
                            << request(R::DeleteScreen);
    newRow("delete window") << "DeleteWindowCommand" << request(R::NewWindow)
                            << request(R::DeleteWindow);
    return rows;
}

} // namespace

void TestUndoWalk::edits_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Gesture>("prepare");
    QTest::addColumn<Gesture>("gesture");
    for (const Row& row : editRows())
        QTest::newRow(row.name) << row.command << row.prepare << row.gesture;
}

void TestUndoWalk::walk(const Gesture& prepare, const Gesture& gesture)
{
    confirmDialogs();
    prepare(k);
    const QByteArray before = k.saved();
    QVERIFY2(!before.startsWith("not "), before.constData());
    const int steps = k.stack()->index();
    QMap<QGraphicsItem*, QPointF> positions;
    for (QGraphicsItem* item : k.scene->topLevelItems())
        positions.insert(item, item->scenePos());
    gesture(k);
    Prompter::setDialogHandler(nullptr);
    if (k.skipped)
        return;
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    QCOMPARE(k.stack()->index(), steps + 1);
    const QByteArray after = k.saved();
    QVERIFY2(after != before, "the edit left the saved project as it was");
    k.stack()->undo();
    QCOMPARE(k.saved(), before);
    // Undo gives back the items where they were; none moved to another's place.
    for (auto it = positions.cbegin(); it != positions.cend(); ++it) {
        if (it.key()->scene() == k.scene)
            QCOMPARE(it.key()->scenePos(), it.value());
    }
    k.stack()->redo();
    QCOMPARE(k.saved(), after);
    // What Redo leaves selected shows its handle squares on the screen.
    for (QGraphicsItem* item : k.scene->selectedItems()) {
        if (const ZudDrawItemBase* base = ZudDrawScene::drawBase(item)) {
            for (const ZudDrawTackerRect* square : base->m_handles)
                QVERIFY(square && square->scene() == k.scene);
        }
    }
}

void TestUndoWalk::edits()
{
    QFETCH(QString, command);
    QFETCH(Gesture, prepare);
    QFETCH(Gesture, gesture);
    walk(prepare, gesture);
    const QUndoCommand* made = k.stack()->command(k.stack()->index() - 1);
    QVERIFY(made);
    // The step is the command the row names (its class name is in the type's).
    QVERIFY2(QString::fromLatin1(typeid(*made).name()).contains(command), typeid(*made).name());
}

void TestUndoWalk::placementOfEveryKind_data()
{
    QTest::addColumn<int>("code");
    for (int code : ControlKinds::codes()) {
        const ControlKind* kind = ControlKinds::find(code);
        // The shapes' registrations are drawn by the tools, walked below.
        if (!kind || (!kind->create && !kind->propertyDialog) || code > 0xffff)
            continue;
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(code).arg(
            QString::fromUtf8(kind->englishName ? kind->englishName : ""))))
            << code;
    }
}

// Placed as the create command's dialog leaves it: waiting for the click,
// then dragged out over the selected rectangle.
void TestUndoWalk::placementOfEveryKind()
{
    QFETCH(int, code);
    const ControlKind* kind = ControlKinds::find(code);
    walk([](Walk& k) { k.select({ k.a }); },
        [kind](Walk& k) {
            // The item the kind's dialog answers when confirmed as it opens.
            QGraphicsItem* answer = nullptr;
            if (kind->propertyDialog)
                kind->propertyDialog(nullptr, &answer);
            else if (kind->create)
                answer = kind->create();
            std::unique_ptr<QGraphicsItem> made(answer);
            // Left to the kind's own tests: a dialog that answers no control
            // as it opens (it needs a picture, a recipe...), or a control the
            // placement cannot copy yet.
            if (!made) {
                k.skipped = "its dialog, confirmed as it opens, makes no control";
                return;
            }
            k.w->editor().setPendingItem(made.get());
            if (ZudDrawTool::s_drawMode != int(ZudDrawTool::kPlaceMode)) {
                k.skipped = "the control its dialog makes cannot be copied for the placement";
                return;
            }
            Driver(k.scene).drag(QPointF(40, 30), QPointF(160, 110));
        });
    if (k.skipped)
        QSKIP(k.skipped);
}

void TestUndoWalk::shapeOfEveryTool_data()
{
    QTest::addColumn<int>("mode");
    for (int i = 0; i < ZudDrawTool::s_toolCount; ++i) {
        const int mode = ZudDrawTool::s_tools[i]->m_kind;
        if (mode != ZudDrawTool::kSelectMode)
            QTest::addRow("tool %d", mode) << mode;
    }
}

// Each tool's own gesture: a press-drag, or clicks ended by Escape; started over the selected
// rectangle.
void TestUndoWalk::shapeOfEveryTool()
{
    QFETCH(int, mode);
    walk([](Walk& k) { k.select({ k.a }); },
        [mode](Walk& k) {
            ZudDrawTool::s_drawMode = mode;
            Driver d(k.scene);
            d.drag(QPointF(50, 30), QPointF(150, 90));
            if (ZudDrawTool::s_drawing) {
                d.move(QPointF(90, 140));
                d.press(QPointF(90, 140));
                d.release(QPointF(90, 140));
                // Escape ends the shape and keeps it; a right release would
                // open the canvas menu.
                d.key(Qt::Key_Escape);
            }
            QCOMPARE(ZudDrawTool::s_drawing, 0);
        });
}

QTEST_MAIN(TestUndoWalk)
#include "tst_undowalk.moc"
