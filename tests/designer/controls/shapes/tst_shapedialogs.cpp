/*
 * Drives the property dialogs of the drawing shapes through a real editor and checks what they do
 * to the shape, the undo stack and the stored bytes of the screen. Most tests put a shape on the
 * scene and emit its double click signal; a handler installed in Prompter then receives the dialog
 * in place of a user, edits its fields and presses a button. The same handler answers the colour
 * dialogs opened from inside, taking colours from a queue that has to be filled before the colour
 * buttons are clicked. The remaining tests build a dialog directly on a shape that is in no scene.
 * Handler, help opener, scale factor and language are process-wide, so they are put back after
 * each test.
 */
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/dialogscaler.h"
#include "base/helptopic.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/shapes/arcdlg.h"
#include "controls/shapes/qlinedlg.h"
#include "controls/shapes/qrectdlg.h"
#include "controls/shapes/roundedrectdlg.h"
#include "editor/commandsupport.h"
#include "editor/zuddrawscene.h"
#include "items/itemcopy.h"
#include "items/itemids.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelineitem.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "scene_fixture.h"
#include "ui_arcgendlg.h"
#include "ui_qlinedlg.h"
#include "ui_qrectdlg.h"
#include "ui_roundedrectgendlg.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <memory>

using CommandsFixture::Editor;

namespace {

// The nine components all differ, so a swapped channel or a colour stored in the wrong field shows
// up. The colours are opaque, which lets the tests see the alpha being applied by the dialog.
const QColor kLine(10, 20, 30), kFront(40, 50, 60), kBack(70, 80, 90);

// Searches by role and not by text, so it works in both interface languages. The first match in
// any button box of the dialog is returned, or null when no button has the role.
QPushButton* roleButton(QDialog& dialog, QDialogButtonBox::ButtonRole role)
{
    const auto boxes = dialog.findChildren<QDialogButtonBox*>();
    for (QDialogButtonBox* box : boxes) {
        const auto buttons = box->buttons();
        for (QAbstractButton* b : buttons) {
            if (box->buttonRole(b) == role)
                return qobject_cast<QPushButton*>(b);
        }
    }
    return nullptr;
}

// Leaves the alpha out, because the dialogs store their own alpha in the colours; the tests
// compare that separately.
bool sameRgb(const QColor& a, const QColor& b)
{
    return a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue();
}

// The top-level shapes of a type in the scene.
QList<QGraphicsItem*> shapesOf(ZudDrawScene* scene, int type)
{
    QList<QGraphicsItem*> out;
    const auto all = scene->items();
    for (QGraphicsItem* item : all) {
        // Children are skipped so that parts of a composite shape are not counted as shapes of
        // their own.
        if (!item->parentItem() && item->type() == type)
            out.append(item);
    }
    return out;
}

// Places a rounded rectangle or arc of a size away from the origin; the
// fixture's shapes for the others.
QGraphicsItem* newShape(int type)
{
    QGraphicsItem* item = SceneFixture::makeShape(type, 3);
    // The casts go to the plain classes, and the Basic variants are handled through them too. The
    // fractional size 150.6 x 70.2 matters: pageDialogsKeepKindAndGeometry needs it to see whether
    // a size was cut to whole units.
    if (auto* r = dynamic_cast<QRoundedRect*>(item)) {
        r->setLineWidth(3);
        r->setRect(QRectF(0, 0, 150.6, 70.2));
        r->setPattern(1);
        r->setPos(120, 80);
    } else if (auto* a = dynamic_cast<QArcItem*>(item)) {
        // The angles 30 and 200 are expected again by checkEdited and
        // pageDialogsKeepKindAndGeometry, so change them together.
        a->setRect(QRectF(0, 0, 120, 90));
        a->setStartAngle(30);
        a->setSpanAngle(200);
        a->setPos(140, 60);
    }
    // The caller owns the shape until it is added to a scene; tests that never add it hold it in a
    // unique_ptr or delete it.
    return item;
}

// Runs the filled-shape checks on the plain class of a type.
template <typename Shape> void checkFilled(Shape* s)
{
    // The expected numbers mirror the QRectDlg branch of editAll. Line type and pattern equal the
    // chosen list index, while the width is the index plus one: entry 4 gives width 5.
    QCOMPARE(s->lineType(), 3);
    QCOMPARE(s->lineWidth(), 5);
    QVERIFY(sameRgb(s->lineColor(), kLine));
    QVERIFY(sameRgb(s->frontColor(), kFront));
    QVERIFY(sameRgb(s->backColor(), kBack));
    QCOMPARE(s->pattern(), 12);
    QCOMPARE(s->alpha(), 128);
    // The alpha is held both as a value of its own and inside the colours, and the two must agree.
    QCOMPARE(s->backColor().alpha(), 128);
    QCOMPARE(s->lineColor().alpha(), 128);
}

// Counterpart of the QLineDlg branch of editAll. The cap is passed in because a free line keeps it
// in its join type, so there is no getter common to the line classes.
template <typename Shape> void checkLine(Shape* s, int cap)
{
    QCOMPARE(s->lineType(), 2);
    QCOMPARE(s->lineWidth(), 3);
    QVERIFY(sameRgb(s->lineColor(), kLine));
    QCOMPARE(s->lineAlpha(), 100);
    QCOMPARE(s->endType(), 4);
    QCOMPARE(cap, 1);
}

// Counterpart of the rounded rectangle and arc branches of editAll, which choose the same values:
// width entry 1 gives width 2, and the alpha is 200.
template <typename Shape> void checkPage(Shape* s)
{
    QCOMPARE(s->lineType(), 4);
    QCOMPARE(s->lineWidth(), 2);
    QCOMPARE(s->pattern(), 7);
    QVERIFY(sameRgb(s->lineColor(), kLine));
    QVERIFY(sameRgb(s->frontColor(), kFront));
    QVERIFY(sameRgb(s->backColor(), kBack));
    // The alpha came last, so all three colours carry it.
    QCOMPARE(s->alpha(), 200);
    QCOMPARE(s->backColor().alpha(), 200);
    QCOMPARE(s->lineColor().alpha(), 200);
}

} // namespace

// Each test, and each data row of a test, works on an editor of its own. The members carry what
// the dialog handler needs and what it saw, so a test reads them after open has returned.
class TestShapeDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editedThroughDoubleClick_data();
    void editedThroughDoubleClick();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void okWithoutChangesIsOneStep_data();
    void okWithoutChangesIsOneStep();
    void cancelledColourDialogChangesNothing();
    void colourChosenAfterTheAlphaTakesIt_data();
    void colourChosenAfterTheAlphaTakesIt();
    void widthWithoutEntryKept();
    void endShapeShowsTheLinesEnds_data();
    void endShapeShowsTheLinesEnds();
    void pageDialogsKeepKindAndGeometry();
    void helpTopics_data();
    void helpTopics();
    void titles_data();
    void titles();
    void designSizeKept();

private:
    // Opens the item's dialog as the editor's double click does, lets `edit`
    // change its fields, then presses OK or Cancel.
    void open(QGraphicsItem* item, const std::function<void(QDialog&)>& edit, bool ok);
    // Changes every field of the dialog.
    void editAll(QDialog& d);
    // Checks the item that replaced one of `type`.
    void checkEdited(QGraphicsItem* item);
    // Shared rows of the tests that run over all the shape types: the item type and the class name
    // of the dialog it must open.
    static void addTypes();

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<Editor> m_editor;
    // Answers for the coming colour dialogs, used from the front. An empty list makes the handler
    // reject the colour dialog.
    QList<QColor> m_colours;
    // Colour dialogs seen since init, the rejected ones included.
    int m_colourDialogs = 0;
    // Class names of the shape dialogs opened since init, in order; colour dialogs are not listed.
    QStringList m_opened;
};

// Qt Test calls this before every test function and again for every data row, so no undo steps,
// queued colours or counts carry over from one row to the next.
void TestShapeDialogs::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    m_editor = std::make_unique<Editor>(*m_home);
    QVERIFY2(m_editor->scene(), qPrintable(m_editor->boxes.join(QLatin1Char('\n'))));
    m_colours.clear();
    m_colourDialogs = 0;
    m_opened.clear();
}

void TestShapeDialogs::cleanup()
{
    // The handlers capture this object, and the help opener refers to a list local to its test, so
    // neither may outlive the test. Doing this here also covers a test that left early on a failed
    // check.
    Prompter::setDialogHandler(nullptr);
    HelpTopic::setOpener(nullptr);
    DialogScaler::setFactorOverride(0);
    // The editor goes before the directory it was built on.
    m_editor.reset();
    m_home.reset();
    // titles switches the language, and the other tests expect English.
    bEnglishUi = 1;
}

// One handler serves both levels: the shape dialog itself and the colour dialogs that the edit
// callback opens from within it. A null edit leaves the fields alone, and ok chooses between the
// accept and the reject button.
void TestShapeDialogs::open(QGraphicsItem* item, const std::function<void(QDialog&)>& edit, bool ok)
{
    Prompter::setDialogHandler([this, edit, ok](QDialog& d) {
        if (auto* colour = qobject_cast<QColorDialog*>(&d)) {
            ++m_colourDialogs;
            // An empty queue is treated like a user closing the colour dialog, and it also keeps
            // takeFirst from running on an empty list.
            if (m_colours.isEmpty())
                return int(QDialog::Rejected);
            colour->setCurrentColor(m_colours.takeFirst());
            // Accepting sets the result code, which is handed back as if the dialog had been run
            // and confirmed.
            colour->accept();
            return colour->result();
        }
        // Colour dialogs have already returned above, so only the shape dialogs are recorded,
        // under their class names.
        m_opened.append(QString::fromLatin1(d.metaObject()->className()));
        if (edit)
            edit(d);
        QPushButton* button
            = roleButton(d, ok ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole);
        if (!button)
            return int(QDialog::Rejected);
        // The real button is clicked instead of calling accept or reject, so the dialog's own
        // connections run. The result they leave is what the caller of the prompter gets.
        button->click();
        return d.result();
    });
    // The scene's double click signal is what the editor's view sends on.
    emit m_editor->scene()->DoubleClickItem(item);
    // The handler has to stay in place until the signal has been dealt with, nested colour dialogs
    // included; after that no later dialog may reach this edit callback.
    Prompter::setDialogHandler(nullptr);
}

// Picks values that checkFilled, checkLine and checkPage expect, so a change here needs the same
// change there. It works only inside open, whose handler answers the colour buttons.
void TestShapeDialogs::editAll(QDialog& d)
{
    if (auto* rect = qobject_cast<QRectDlg*>(&d)) {
        Ui::QRectDlg* f = rect->form();
        f->Line_Type->setCurrentIndex(3);
        f->Line_Width->setCurrentIndex(4);
        f->Pattern->setCurrentIndex(12);
        // Queued in the order of the clicks below: line, fore, back. Another click order would
        // hand the colours to the wrong fields.
        m_colours = { kLine, kFront, kBack };
        f->Line_Color->click();
        f->Fore_Color->click();
        f->Back_Color->click();
        // Set after the colours on purpose, so the alpha must reach colours that are already
        // chosen. colourChosenAfterTheAlphaTakesIt covers the opposite order.
        f->Alpha->setValue(128);
    } else if (auto* line = qobject_cast<QLineDlg*>(&d)) {
        Ui::QLineDlg* f = line->form();
        f->Line_Type->setCurrentIndex(2);
        f->Line_Width->setCurrentIndex(2);
        // A line has a single colour, which is why editedThroughDoubleClick expects one colour
        // dialog here and three elsewhere.
        m_colours = { kLine };
        f->Line_Color->click();
        f->Alpha->setValue(100);
        f->End_Arrow->setCurrentIndex(4);
        // Entry 1 is the round end, stored as cap code 1.
        f->End_Cap->setCurrentIndex(1);
    } else if (auto* rounded = qobject_cast<RoundedRectDlg*>(&d)) {
        Ui::RoundedRectGenDlg* f = rounded->page()->form();
        f->m_XR->setValue(25);
        f->m_YR->setValue(15);
        f->m_LineType->setCurrentIndex(4);
        f->m_LineWidth->setCurrentIndex(1);
        f->m_Pattern->setCurrentIndex(7);
        m_colours = { kLine, kFront, kBack };
        f->m_LineColorBtn->click();
        f->m_FrontColorBtn->click();
        f->m_BackColorBtn->click();
        f->m_Alpha->setValue(200);
    } else if (auto* arc = qobject_cast<ArcDlg*>(&d)) {
        Ui::ArcGenDlg* f = arc->page()->form();
        f->m_LineType->setCurrentIndex(4);
        f->m_LineWidth->setCurrentIndex(1);
        f->m_Pattern->setCurrentIndex(7);
        m_colours = { kLine, kFront, kBack };
        f->m_LineColorBtn->click();
        f->m_FrontColorBtn->click();
        f->m_BackColorBtn->click();
        f->m_Alpha->setValue(200);
    } else {
        // QFAIL marks the test as failed and leaves only this function; the handler in open still
        // goes on to press the button.
        QFAIL("not a shape dialog");
    }
}

void TestShapeDialogs::checkEdited(QGraphicsItem* item)
{
    // A plain type and its Basic variant share a case and are cast to the plain class, so the same
    // checks hold for both.
    switch (item->type()) {
    case ItemIds::RectType:
    case ItemIds::RectBasicType:
        checkFilled(static_cast<QRectItem*>(item));
        break;
    case ItemIds::ElipseType:
    case ItemIds::ElipseBasicType:
        checkFilled(static_cast<QElipseItem*>(item));
        break;
    case ItemIds::PolygonType:
    case ItemIds::PolygonBasicType:
        checkFilled(static_cast<QPolygonItem*>(item));
        break;
    case ItemIds::LineType:
    case ItemIds::LineBasicType: {
        auto* s = static_cast<QLineItem*>(item);
        checkLine(s, s->capType());
        // The pen is checked as well as the code, so a cap that is stored but not drawn would be
        // noticed.
        QCOMPARE(s->pen().capStyle(), Qt::RoundCap);
        break;
    }
    case ItemIds::FoldLineType:
    case ItemIds::FoldLineBasicType: {
        auto* s = static_cast<QFoldLineItem*>(item);
        checkLine(s, s->capType());
        break;
    }
    case ItemIds::FreeLineType:
    case ItemIds::FreeLineBasicType: {
        auto* s = static_cast<QFreeLineItem*>(item);
        // A free line keeps the chosen end shape as its join type, so code 1 shows as a round join
        // of the pen.
        checkLine(s, s->joinType());
        QCOMPARE(s->pen().joinStyle(), Qt::RoundJoin);
        break;
    }
    case ItemIds::LineCircleType:
    case ItemIds::LineCircleBasicType: {
        auto* s = static_cast<QLineCircleItem*>(item);
        checkLine(s, s->capType());
        break;
    }
    case ItemIds::RoundedRectType:
    case ItemIds::RoundedRectBasicType: {
        auto* s = static_cast<QRoundedRect*>(item);
        checkPage(s);
        QCOMPARE(s->xRadius(), 25.0);
        QCOMPARE(s->yRadius(), 15.0);
        // The code stored with the item is the plain type for the Basic variant too, although
        // type() tells the two apart.
        QCOMPARE(item->data(ItemIds::CodeKey).toInt(), int(ItemIds::RoundedRectType));
        break;
    }
    case ItemIds::ArcType:
    case ItemIds::ArcBasicType: {
        auto* s = static_cast<QArcItem*>(item);
        checkPage(s);
        // editAll leaves the angles alone, so these are the ones newShape gave; the dialog must
        // carry them over to the replacement.
        QCOMPARE(s->startAngle(), 30.0);
        QCOMPARE(s->spanAngle(), 200.0);
        QCOMPARE(item->data(ItemIds::CodeKey).toInt(), int(ItemIds::ArcType));
        break;
    }
    default:
        QFAIL("unexpected type");
    }
}

void TestShapeDialogs::addTypes()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("dialog");
    const struct
    {
        int type;
        const char* dialog;
    } rows[] = {
        { ItemIds::RectType, "QRectDlg" },
        { ItemIds::ElipseType, "QRectDlg" },
        { ItemIds::PolygonType, "QRectDlg" },
        { ItemIds::RectBasicType, "QRectDlg" },
        { ItemIds::ElipseBasicType, "QRectDlg" },
        { ItemIds::PolygonBasicType, "QRectDlg" },
        { ItemIds::LineType, "QLineDlg" },
        { ItemIds::FoldLineType, "QLineDlg" },
        { ItemIds::FreeLineType, "QLineDlg" },
        { ItemIds::LineCircleType, "QLineDlg" },
        { ItemIds::LineBasicType, "QLineDlg" },
        { ItemIds::FoldLineBasicType, "QLineDlg" },
        { ItemIds::FreeLineBasicType, "QLineDlg" },
        { ItemIds::LineCircleBasicType, "QLineDlg" },
        { ItemIds::RoundedRectType, "RoundedRectDlg" },
        { ItemIds::RoundedRectBasicType, "RoundedRectDlg" },
        { ItemIds::ArcType, "ArcDlg" },
        { ItemIds::ArcBasicType, "ArcDlg" },
    };
    // The type number is the row's name, so a failure names the type. newRow copies the text, so
    // the temporary byte array may go at the end of the statement.
    for (const auto& r : rows)
        QTest::newRow(QByteArray::number(r.type).constData()) << r.type << QString(r.dialog);
}

void TestShapeDialogs::editedThroughDoubleClick_data()
{
    addTypes();
}

void TestShapeDialogs::editedThroughDoubleClick()
{
    QFETCH(int, type);
    QFETCH(QString, dialog);
    ZudDrawScene* scene = m_editor->scene();
    QGraphicsItem* item = newShape(type);
    scene->addSceneItem(item);
    // Another shape of the kind, so the test sees which one was replaced.
    QGraphicsItem* other = newShape(type);
    // Moved away so the two shapes differ in their stored position and the untouched one can be
    // told apart from the edited one.
    other->moveBy(300, 200);
    scene->addSceneItem(other);
    const QRectF oldRect = item->sceneBoundingRect();
    QUndoStack* stack = m_editor->window->editor().undoStack();
    const int steps = stack->count();
    // Taken after both shapes were added, so it is exactly the state that one undo must bring
    // back.
    const QByteArray before = SceneFixture::sceneBytes(scene);

    open(
        item, [this](QDialog& d) { editAll(d); }, true);
    QCOMPARE(m_opened, QStringList { dialog });
    QCOMPARE(m_colourDialogs, dialog == "QLineDlg" ? 1 : 3);
    // All the edited fields together make one undo step, not one per field.
    QCOMPARE(stack->count(), steps + 1);
    // The edited shape is replaced by a new object. The old one has left the scene but still
    // exists, since undo puts it back, so it may be used further down.
    QVERIFY(!item->scene());
    const QList<QGraphicsItem*> now = shapesOf(scene, type);
    QCOMPARE(now.size(), 2);
    // With two entries, 1 minus the index of the untouched shape is the index of the replacement:
    // if the other is at 0, the edited one is at 1. Null means that the wrong shape was replaced.
    QGraphicsItem* edited = now.contains(other) ? now.at(1 - now.indexOf(other)) : nullptr;
    QVERIFY(edited);
    QVERIFY(edited->isSelected());
    checkEdited(edited);
    // The replacement stays where the shape was: a filled shape's outline
    // grows evenly on both sides, a line's end mark only at its end.
    if (dialog == "QRectDlg") {
        const QPointF moved = edited->sceneBoundingRect().center() - oldRect.center();
        QVERIFY(qAbs(moved.x()) < 1.0 && qAbs(moved.y()) < 1.0);
    } else if (dialog == "QLineDlg") {
        auto* path = static_cast<QGraphicsPathItem*>(edited);
        // Element 0 of the path is the line's first point. It is compared in scene coordinates, so
        // the item's position and its local path may differ as long as the point stays put.
        const QPointF start = path->mapToScene(path->path().elementAt(0));
        const QPointF oldStart = static_cast<QGraphicsPathItem*>(item)->mapToScene(
            static_cast<QGraphicsPathItem*>(item)->path().elementAt(0));
        QVERIFY(qAbs(start.x() - oldStart.x()) < 0.01 && qAbs(start.y() - oldStart.y()) < 0.01);
    }
    const QByteArray after = SceneFixture::sceneBytes(scene);
    // Guards the undo check below, which would prove nothing if the edit had left the stored bytes
    // as they were.
    QVERIFY(after != before);

    stack->undo();
    QCOMPARE(SceneFixture::sceneBytes(scene), before);
    // Undo returns the very same object, not a copy of it.
    QCOMPARE(item->scene(), scene);
    stack->redo();
    // Redo must give the edited state byte for byte, not merely a similar one.
    QCOMPARE(SceneFixture::sceneBytes(scene), after);
}

void TestShapeDialogs::cancelChangesNothing_data()
{
    addTypes();
}

void TestShapeDialogs::cancelChangesNothing()
{
    QFETCH(int, type);
    ZudDrawScene* scene = m_editor->scene();
    QGraphicsItem* item = newShape(type);
    scene->addSceneItem(item);
    QUndoStack* stack = m_editor->window->editor().undoStack();
    const int steps = stack->count();
    const int index = stack->index();
    const QByteArray before = SceneFixture::sceneBytes(scene);

    // Every field is changed before Cancel is pressed, so there is something to throw away.
    open(
        item, [this](QDialog& d) { editAll(d); }, false);
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(stack->count(), steps);
    // The index is compared besides the count: a step that was pushed and then undone leaves the
    // bytes alone but not the stack, and an undone earlier step would move only the index.
    QCOMPARE(stack->index(), index);
    QCOMPARE(item->scene(), scene);
    QCOMPARE(SceneFixture::sceneBytes(scene), before);
}

void TestShapeDialogs::okWithoutChangesIsOneStep_data()
{
    addTypes();
}

void TestShapeDialogs::okWithoutChangesIsOneStep()
{
    QFETCH(int, type);
    ZudDrawScene* scene = m_editor->scene();
    QGraphicsItem* item = newShape(type);
    scene->addSceneItem(item);
    QUndoStack* stack = m_editor->window->editor().undoStack();
    const int steps = stack->count();
    const QByteArray before = SceneFixture::sceneBytes(scene);

    open(item, nullptr, true);
    // Pressing OK counts as a step even when no field was touched.
    QCOMPARE(stack->count(), steps + 1);
    const QList<QGraphicsItem*> now = shapesOf(scene, type);
    QCOMPARE(now.size(), 1);
    // The shape is a new object here too, so pointers to the old one do not lead to the shape now
    // on the screen.
    QVERIFY(now.first() != item);
    // The step changes nothing the screen stores.
    QCOMPARE(SceneFixture::sceneBytes(scene), before);
    stack->undo();
    QCOMPARE(SceneFixture::sceneBytes(scene), before);
}

// Works without a scene or an undo stack: the dialog is built straight on the shape, and only its
// line colour button is clicked.
void TestShapeDialogs::cancelledColourDialogChangesNothing()
{
    QGraphicsItem* item = newShape(ItemIds::RectBasicType);
    auto* rect = static_cast<QRectItem*>(item);
    rect->setLineColor(QColor(1, 2, 3));
    QRectDlg dialog(item, nullptr);
    // A handler of its own instead of open, since the shape dialog is not run here; it refuses the
    // colour dialog through reject.
    Prompter::setDialogHandler([this](QDialog& d) {
        ++m_colourDialogs;
        d.reject();
        return d.result();
    });
    dialog.form()->Line_Color->click();
    QCOMPARE(m_colourDialogs, 1);
    // The dialog was given this same object, so a colour written despite the refusal would be
    // visible here.
    QVERIFY(sameRgb(rect->lineColor(), QColor(1, 2, 3)));
    delete item;
}

void TestShapeDialogs::colourChosenAfterTheAlphaTakesIt_data()
{
    addTypes();
}

// The colour dialog gives opaque colours; one chosen after the alpha was
// set is shown and stored with the alpha the dialog shows.
void TestShapeDialogs::colourChosenAfterTheAlphaTakesIt()
{
    QFETCH(int, type);
    ZudDrawScene* scene = m_editor->scene();
    QGraphicsItem* item = newShape(type);
    scene->addSceneItem(item);
    // Reverses the order of editAll: the alpha is set to 100 first and the opaque colours are
    // chosen afterwards.
    open(
        item,
        [this](QDialog& d) {
            if (auto* rect = qobject_cast<QRectDlg*>(&d)) {
                Ui::QRectDlg* f = rect->form();
                f->Alpha->setValue(100);
                // The queue is filled just before the clicks, in click order, as in editAll.
                m_colours = { kLine, kFront, kBack };
                f->Line_Color->click();
                f->Fore_Color->click();
                f->Back_Color->click();
            } else if (auto* line = qobject_cast<QLineDlg*>(&d)) {
                line->form()->Alpha->setValue(100);
                m_colours = { kLine };
                line->form()->Line_Color->click();
            } else if (auto* rounded = qobject_cast<RoundedRectDlg*>(&d)) {
                Ui::RoundedRectGenDlg* f = rounded->page()->form();
                f->m_Alpha->setValue(100);
                m_colours = { kLine, kFront, kBack };
                f->m_LineColorBtn->click();
                f->m_FrontColorBtn->click();
                f->m_BackColorBtn->click();
            } else if (auto* arc = qobject_cast<ArcDlg*>(&d)) {
                Ui::ArcGenDlg* f = arc->page()->form();
                f->m_Alpha->setValue(100);
                m_colours = { kLine, kFront, kBack };
                f->m_LineColorBtn->click();
                f->m_FrontColorBtn->click();
                f->m_BackColorBtn->click();
            }
        },
        true);
    const QList<QGraphicsItem*> now = shapesOf(scene, type);
    QCOMPARE(now.size(), 1);
    QGraphicsItem* edited = now.first();
    QVERIFY(edited != item);
    QList<QColor> colours;
    // Casting to the plain classes catches the Basic variants as well. Filled shapes give three
    // colours and lines only one, with the line colour first in each list.
    if (auto* s = dynamic_cast<QRectItem*>(edited))
        colours = { s->lineColor(), s->frontColor(), s->backColor() };
    else if (auto* s = dynamic_cast<QElipseItem*>(edited))
        colours = { s->lineColor(), s->frontColor(), s->backColor() };
    else if (auto* s = dynamic_cast<QPolygonItem*>(edited))
        colours = { s->lineColor(), s->frontColor(), s->backColor() };
    else if (auto* s = dynamic_cast<QRoundedRect*>(edited))
        colours = { s->lineColor(), s->frontColor(), s->backColor() };
    else if (auto* s = dynamic_cast<QArcItem*>(edited))
        colours = { s->lineColor(), s->frontColor(), s->backColor() };
    else if (auto* s = dynamic_cast<QLineItem*>(edited))
        colours = { s->lineColor() };
    else if (auto* s = dynamic_cast<QFoldLineItem*>(edited))
        colours = { s->lineColor() };
    else if (auto* s = dynamic_cast<QFreeLineItem*>(edited))
        colours = { s->lineColor() };
    else if (auto* s = dynamic_cast<QLineCircleItem*>(edited))
        colours = { s->lineColor() };
    // An empty list would mean that no class matched; first() must not be called on it, and the
    // loop over the alphas would pass without checking anything.
    QVERIFY(!colours.isEmpty());
    // The line colour is the one every kind of shape has, so its RGB is compared for all; the
    // alpha is then compared for each colour.
    QVERIFY(sameRgb(colours.first(), kLine));
    for (const QColor& c : colours)
        QCOMPARE(c.alpha(), 100);
}

void TestShapeDialogs::widthWithoutEntryKept()
{
    // A pen wider than the list's entries selects none; OK keeps the width.
    std::unique_ptr<QGraphicsItem> rect(newShape(ItemIds::RectType));
    // Wider than the list offers. Elsewhere the width is the entry's index plus one, so applying
    // that to "no entry", -1, would give 0 instead of keeping 12.
    static_cast<QRectItem*>(rect.get())->setLineWidth(12);
    {
        QRectDlg dialog(rect.get(), nullptr);
        QCOMPARE(dialog.form()->Line_Width->currentIndex(), -1);
        // Runs the dialog's confirm step directly, without showing the dialog or going through the
        // prompter.
        dialog.confyButton();
    }
    QCOMPARE(static_cast<QRectItem*>(rect.get())->lineWidth(), 12);

    std::unique_ptr<QGraphicsItem> line(newShape(ItemIds::FoldLineType));
    // The same check for a line, as QLineDlg fills and reads its width list separately from
    // QRectDlg.
    static_cast<QFoldLineItem*>(line.get())->setLineWidth(15);
    {
        QLineDlg dialog(line.get(), nullptr);
        QCOMPARE(dialog.form()->Line_Width->currentIndex(), -1);
        dialog.confyButton();
    }
    QCOMPARE(static_cast<QFoldLineItem*>(line.get())->lineWidth(), 15);

    // One pixel, stored as width 0, shows as "1".
    static_cast<QFoldLineItem*>(line.get())->setLineWidth(1);
    QLineDlg dialog(line.get(), nullptr);
    QCOMPARE(dialog.form()->Line_Width->currentIndex(), 0);
}

void TestShapeDialogs::endShapeShowsTheLinesEnds_data()
{
    QTest::addColumn<int>("type");
    // Only the line kinds, plain and Basic, have an end shape; filled shapes, rounded rectangles
    // and arcs are left out.
    for (int type : { ItemIds::LineType, ItemIds::FoldLineType, ItemIds::FreeLineType,
             ItemIds::LineCircleType, ItemIds::LineBasicType, ItemIds::FoldLineBasicType,
             ItemIds::FreeLineBasicType, ItemIds::LineCircleBasicType })
        QTest::newRow(QByteArray::number(type).constData()) << type;
}

// A new line has square ends: its end shape shows "矩形", as its ends look,
// and OK keeps them square. "半圆" makes them round; going back to "矩形"
// gives the ends it opened with, not shorter flat ones. A flat line of an
// older file shows "矩形" and stays flat.
void TestShapeDialogs::endShapeShowsTheLinesEnds()
{
    QFETCH(int, type);
    std::unique_ptr<QGraphicsItem> item(newShape(type));
    // The cap code (a free line keeps it in its join), read and set.
    const auto cap = [&]() {
        // Each shape matches just one of these casts; the chain is needed because the line classes
        // are used here only through their own getters.
        if (auto* free = dynamic_cast<QFreeLineItem*>(item.get()))
            return free->joinType();
        if (auto* line = dynamic_cast<QLineItem*>(item.get()))
            return line->capType();
        if (auto* fold = dynamic_cast<QFoldLineItem*>(item.get()))
            return fold->capType();
        if (auto* curve = dynamic_cast<QLineCircleItem*>(item.get()))
            return curve->capType();
        // No cap code is -1, so an unexpected class fails the comparisons.
        return -1;
    };
    const auto setCap = [&](int code) {
        // A free line is set through setCapType as well, although its code is read back from
        // joinType.
        if (auto* free = dynamic_cast<QFreeLineItem*>(item.get()))
            free->setCapType(code);
        else if (auto* line = dynamic_cast<QLineItem*>(item.get()))
            line->setCapType(code);
        else if (auto* fold = dynamic_cast<QFoldLineItem*>(item.get()))
            fold->setCapType(code);
        else if (auto* curve = dynamic_cast<QLineCircleItem*>(item.get()))
            curve->setCapType(code);
    };
    // The codes in this test are 2 for square, 1 for round and 0 for flat. The list has one entry,
    // index 0, for both square and flat, so the dialog has to remember which of them the line had.
    QCOMPARE(cap(), 2);
    {
        QLineDlg dialog(item.get(), nullptr);
        QCOMPARE(dialog.form()->End_Cap->currentIndex(), 0);
        QCOMPARE(dialog.form()->End_Cap->currentText(), UiLanguage::pick("Rectangle", "矩形"));
        dialog.confyButton();
    }
    QCOMPARE(cap(), 2);
    {
        QLineDlg dialog(item.get(), nullptr);
        dialog.form()->End_Cap->setCurrentIndex(1);
        // The choice reaches the shape at once, before OK is pressed.
        QCOMPARE(cap(), 1);
        dialog.form()->End_Cap->setCurrentIndex(0);
        // Entry 0 gives back code 2 and not 0, because the line was square when this dialog
        // opened.
        QCOMPARE(cap(), 2);
        dialog.form()->End_Cap->setCurrentIndex(1);
        dialog.confyButton();
    }
    QCOMPARE(cap(), 1);
    {
        QLineDlg dialog(item.get(), nullptr);
        QCOMPARE(dialog.form()->End_Cap->currentIndex(), 1);
        // This dialog opened on a round line, so there is no square end to go back to and entry 0
        // means flat: the code goes from 1 to 0.
        dialog.form()->End_Cap->setCurrentIndex(0);
        dialog.confyButton();
    }
    QCOMPARE(cap(), 0);
    // States the starting point of the last part on its own, so that part does not depend on what
    // the dialog above left.
    setCap(0);
    {
        QLineDlg dialog(item.get(), nullptr);
        QCOMPARE(dialog.form()->End_Cap->currentIndex(), 0);
        // The list shows entry 0 for the flat line, and confirming must not turn code 0 into 2.
        dialog.confyButton();
    }
    QCOMPARE(cap(), 0);
}

void TestShapeDialogs::pageDialogsKeepKindAndGeometry()
{
    // A plain rounded rectangle keeps its size through an OK that changed
    // nothing, and in whole units through an edit; the arc its angles; both
    // keep their class.
    ZudDrawScene* scene = m_editor->scene();
    QGraphicsItem* rounded = newShape(ItemIds::RoundedRectType);
    scene->addSceneItem(rounded);
    const double w = static_cast<QRoundedRect*>(rounded)->width();
    const double h = static_cast<QRoundedRect*>(rounded)->height();
    // Makes sure the shape has a fraction to lose; with whole numbers the checks below could not
    // tell a kept size from a cut one.
    QVERIFY(w != double(int(w)) || h != double(int(h)));
    open(rounded, nullptr, true);
    QList<QGraphicsItem*> now = shapesOf(scene, ItemIds::RoundedRectType);
    QCOMPARE(now.size(), 1);
    auto* r = static_cast<QRoundedRect*>(now.first());
    QCOMPARE(r->width(), w);
    QCOMPARE(r->height(), h);
    // Uses the replacement from the first OK, since the original shape is no longer in the scene.
    open(
        r,
        [](QDialog& d) {
            // Raising the radius by one is a real edit of the page, and from then on the size is
            // stored in whole units.
            if (auto* dialog = qobject_cast<RoundedRectDlg*>(&d))
                dialog->page()->form()->m_XR->setValue(dialog->page()->form()->m_XR->value() + 1);
        },
        true);
    now = shapesOf(scene, ItemIds::RoundedRectType);
    QCOMPARE(now.size(), 1);
    // The second OK made another new object, so the pointer is fetched again before it is read.
    r = static_cast<QRoundedRect*>(now.first());
    // Cut and not rounded: 150.6 becomes 150 and 70.2 becomes 70.
    QCOMPARE(r->width(), double(int(w)));
    QCOMPARE(r->height(), double(int(h)));

    QGraphicsItem* arc = newShape(ItemIds::ArcBasicType);
    scene->addSceneItem(arc);
    // Kept as a value before the dialog opens, because the arc is replaced by another object.
    const QRectF arcRect = arc->sceneBoundingRect();
    open(arc, nullptr, true);
    now = shapesOf(scene, ItemIds::ArcBasicType);
    QCOMPARE(now.size(), 1);
    auto* a = static_cast<QArcItem*>(now.first());
    QCOMPARE(a->startAngle(), 30.0);
    QCOMPARE(a->spanAngle(), 200.0);
    // The bounding rectangle is allowed to differ by less than one unit, while the angles above
    // must be equal.
    QVERIFY(qAbs(a->sceneBoundingRect().width() - arcRect.width()) < 1.0);
    QVERIFY(qAbs(a->sceneBoundingRect().height() - arcRect.height()) < 1.0);
}

void TestShapeDialogs::helpTopics_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("topic");
    // A plain type and its Basic variant lead to the same topic, as the rectangle and curve rows
    // show; the other kinds are sampled with one variant each.
    const int rows[][2] = {
        { ItemIds::RectType, 65551 },
        { ItemIds::RectBasicType, 65551 },
        { ItemIds::ElipseBasicType, 65552 },
        { ItemIds::PolygonType, 65554 },
        { ItemIds::LineBasicType, 65553 },
        { ItemIds::FoldLineType, 65555 },
        { ItemIds::FreeLineBasicType, 65556 },
        { ItemIds::LineCircleType, 65557 },
        { ItemIds::LineCircleBasicType, 65557 },
        { ItemIds::RoundedRectBasicType, 65562 },
        { ItemIds::ArcType, 65563 },
    };
    for (const auto& r : rows)
        QTest::newRow(QByteArray::number(r[0]).constData()) << r[0] << r[1];
}

void TestShapeDialogs::helpTopics()
{
    QFETCH(int, type);
    QFETCH(int, topic);
    QList<int> topics;
    // Collects the topic numbers in place of opening the help. The list is local, so cleanup has
    // to remove the opener.
    HelpTopic::setOpener([&topics](int t) { topics.append(t); });
    ZudDrawScene* scene = m_editor->scene();
    QGraphicsItem* item = newShape(type);
    scene->addSceneItem(item);
    open(
        item,
        [](QDialog& d) {
            QPushButton* help = roleButton(d, QDialogButtonBox::HelpRole);
            // A failed QVERIFY leaves only this callback; open then still presses Cancel, and the
            // comparison at the end fails on the empty list.
            QVERIFY(help);
            help->click();
        },
        false);
    // One click must give exactly one topic, so a button connected twice would fail too.
    QCOMPARE(topics, QList<int> { topic });
}

void TestShapeDialogs::titles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tab");
    // The second text is the caption of the dialog's first tab. The literals are compared exactly,
    // so they have to follow the texts the program shows, spelling included.
    QTest::newRow("rect en") << int(ItemIds::RectType) << true << "Rect"
                             << "Rect";
    QTest::newRow("ellipse zh") << int(ItemIds::ElipseBasicType) << false << "圆/椭圆"
                                << "圆/椭圆";
    QTest::newRow("polygon en") << int(ItemIds::PolygonBasicType) << true << "Polygon"
                                << "Polygon";
    QTest::newRow("curve zh") << int(ItemIds::LineCircleBasicType) << false << "曲线/圆弧"
                              << "曲线/圆弧";
    QTest::newRow("free line en") << int(ItemIds::FreeLineBasicType) << true << "Free Line"
                                  << "Free Line";
    // A plain line keeps the form's texts, which the English catalogue turns.
    QTest::newRow("plain line en") << int(ItemIds::LineType) << true << "Dialog"
                                   << "Line";
    QTest::newRow("rounded en") << int(ItemIds::RoundedRectType) << true << "RoudRect"
                                << "RoudRect";
    QTest::newRow("rounded zh") << int(ItemIds::RoundedRectBasicType) << false << "圆角矩形"
                                << "圆角矩形";
    QTest::newRow("arc en") << int(ItemIds::ArcBasicType) << true << "Arc"
                            << "Arc";
    QTest::newRow("arc zh") << int(ItemIds::ArcType) << false << "扇形"
                            << "扇形";
}

void TestShapeDialogs::titles()
{
    QFETCH(int, type);
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, tab);
    // Set before the dialog is created, so its texts are picked in the language of the row.
    bEnglishUi = english ? 1 : 0;
    ZudDrawScene* scene = m_editor->scene();
    QGraphicsItem* item = newShape(type);
    scene->addSceneItem(item);
    QString seenTitle, seenTab, okText;
    open(
        item,
        [&](QDialog& d) {
            // Copied while the dialog is open and compared after open has returned, so a failed
            // check does not cut the handling of the dialog short.
            seenTitle = d.windowTitle();
            auto* tabs = d.findChild<QTabWidget*>();
            // A dialog without tabs gives an empty text, which matches no row.
            seenTab = tabs ? tabs->tabText(0) : QString();
            okText = roleButton(d, QDialogButtonBox::AcceptRole)->text();
        },
        false);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenTab, tab);
    QCOMPARE(okText, english ? QStringLiteral("OK") : QStringLiteral("确定"));
}

void TestShapeDialogs::designSizeKept()
{
    // Has to come before the dialogs are built; a fixed factor makes the expected sizes
    // independent of the screen the test runs on.
    DialogScaler::setFactorOverride(1.25);
    const int types[]
        = { ItemIds::RectType, ItemIds::LineType, ItemIds::RoundedRectType, ItemIds::ArcType };
    for (int type : types) {
        std::unique_ptr<QGraphicsItem> item(newShape(type));
        // Declared after the shape, so at the end of each round the dialog is destroyed first and
        // the shape it refers to after it.
        std::unique_ptr<QDialog> dialog;
        QSize design;
        switch (type) {
        case ItemIds::RectType:
            dialog = std::make_unique<QRectDlg>(item.get(), nullptr);
            design = QSize(600, 500);
            break;
        case ItemIds::LineType:
            dialog = std::make_unique<QLineDlg>(item.get(), nullptr);
            design = QSize(605, 471);
            break;
        case ItemIds::RoundedRectType:
            dialog = std::make_unique<RoundedRectDlg>(item.get(), nullptr);
            design = QSize(600, 500);
            break;
        default:
            dialog = std::make_unique<ArcDlg>(item.get(), nullptr);
            design = QSize(600, 500);
            break;
        }
        // Cut to whole pixels: 600 x 500 gives 750 x 625, and 605 x 471 gives 756 x 588 from
        // 756.25 x 588.75.
        const QSize scaled(int(design.width() * 1.25), int(design.height() * 1.25));
        auto* view = dialog->findChild<QGraphicsView*>(QStringLiteral("MainView"));
        QVERIFY(view);
        QList<QRect> geometries;
        for (int round = 0; round < 4; ++round) {
            // The event is sent by hand with a size the dialog must not take. The width goes from
            // 900 to 903, so each round announces a different size.
            QResizeEvent event(QSize(900 + round, 700), dialog->size());
            QApplication::sendEvent(dialog.get(), &event);
            QCOMPARE(dialog->size(), scaled);
            // Minimum and maximum both equal the scaled size, so the dialog is fixed and a user
            // cannot resize it.
            QCOMPARE(dialog->minimumSize(), scaled);
            QCOMPARE(dialog->maximumSize(), scaled);
            // The view's scale must be set afresh and not multiplied on each event; otherwise the
            // second round would show 1.25 x 1.25 = 1.5625.
            QCOMPARE(view->transform(), QTransform::fromScale(1.25, 1.25));
            geometries.append(view->geometry());
        }
        // Compares the fourth round with the second, so a view that grows or shifts a little with
        // every resize event is caught; the first round is not part of the comparison.
        QCOMPARE(geometries.at(3), geometries.at(1));
    }
}

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestShapeDialogs)
#include "tst_shapedialogs.moc"
