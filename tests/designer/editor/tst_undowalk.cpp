// The undo walk: every edit a user makes in the editor (the commands of the
// menus and the project tree, the placement of every registered control
// kind, the shape of every drawing tool, the mouse and the keys) is one undo
// step. One Undo gives back the saved project byte for byte, one Redo the
// project after the edit, and nothing else moves.
#include "../controls/carried/everykind_fixture.h"
#include "../controls/shared/libraryhost_fixture.h"
#include "../shared/handdrawn.h"
#include "../shared/sceneshapes.h"
#include "commands_fixture.h"
#include "interact_fixture.h"

#include "app/buildcontroller.h"
#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "app/multicopydialog.h"
#include "app/projecttreecontroller.h"
#include "base/prompter.h"
#include "compiler/compilethrd.h"
#include "controls/animation/animationitem.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "controls/gif/gifdlg.h"
#include "controls/picture/imageshowdlg.h"
#include "document/projectdocument.h"
#include "document/projectsession.h"
#include "editor/controlpreviewdialog.h"
#include "editor/findaddrdlg.h"
#include "editor/pastecommand.h"
#include "editor/projectgraphdlg.h"
#include "editor/projecttree.h"
#include "editor/scenelistrules.h"
#include "editor/tablemovedcommand.h"
#include "editor/userkeyboard.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qarcbasicitem.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelineitem.h"
#include "items/qitemgroup.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qsimpletextitem.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"
#include "macros/macroedit.h"
#include "macros/qsciscintillaex.h"
#include "macros/scriptrecord.h"
#include "plc/displayaddressuse.h"
#include "project/picturelibrary.h"
#include "project/projectinfo.h"
#include "project/systemparameters.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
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
    QGraphicsItem* arc = nullptr; // made by the rows that need one
    QString folder;
    int saves = 0;
    // Where the edited item lies among the screen's items, from the top.
    qsizetype stackIndex = -1;
    // Why a row cannot run, when it cannot.
    const char* skipped = nullptr;

    QUndoStack* stack() const { return w->editor().undoStack(); }
    void select(const QList<QGraphicsItem*>& items) { editor->select(items); }
    void slot(const char* name) { QVERIFY2(QMetaObject::invokeMethod(w, name), name); }

    // The project saved with File, Save and opened again with File, Open;
    // the walk goes on with the opened screen and its item where `control`
    // was (the other items are gone with the closed project).
    void reopen()
    {
        const QPointF at = control->sceneBoundingRect().center();
        w->createsavedlg();
        const QString file = w->session().info()->sFolder + w->session().info()->sProjectName
            + QStringLiteral(".pnw");
        QVERIFY2(QFile::exists(file), qPrintable(file));
        w->closeProject();
        w->createopenprodlg(file);
        scene = w->currentScene();
        QVERIFY(scene);
        a = b = line = polygon = nullptr;
        control = nullptr;
        for (QGraphicsItem* item : scene->items(at)) {
            if (!item->parentItem() && item->type() != ItemIds::TackerType
                && item->type() != ItemIds::LockType)
                control = item;
        }
        QVERIFY2(control, "the reopened screen has no item where it was");
        scene->clearSelection();
        w->editor().undoStack()->clear();
    }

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

// ---- what a user answers in the dialogs ------------------------------------

// The kind a new control's dialog is opened for, while one is.
int g_newKind = 0;
// Whether the picture library window is to give the animated picture.
bool g_animated = false;

// The choices a new control's dialog needs before OK: the data display's
// text and date forms, a picture for the picture and GIF displays (taken
// from the project's library). Other kinds take their defaults.
void newControlChoices(QDialog& d)
{
    if (auto* values = qobject_cast<QValueDlg*>(&d)) {
        if (g_newKind == ItemIds::KindDataDisplayText)
            values->basePage()->m_asciiInputBtn->click();
        else if (g_newKind == ItemIds::KindDataDisplayTime)
            values->basePage()->m_timeInputBtn->click();
    } else if (auto* picture = qobject_cast<QImageShowDlg*>(&d)) {
        g_animated = false;
        picture->table->setCurrentCell(0, 0);
        picture->libraryButton->click();
    } else if (auto* gif = qobject_cast<QStaticPictureDlg*>(&d)) {
        g_animated = true;
        gif->pathButton->click();
    }
}

// OK as the user presses it: a control dialog's, the accepting button of a
// button box, else the dialog's own accept.
void pressOk(QDialog& d)
{
    d.setResult(QDialog::Rejected); // as exec() starts
    if (auto* preview = qobject_cast<ControlPreviewDialog*>(&d)) {
        preview->accept->click();
        return;
    }
    for (QDialogButtonBox* box : d.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    // A dialog of plain buttons stores what it holds in its own OK's slot.
    const QStringList names { QStringLiteral("OK"), QStringLiteral("Ok"), QStringLiteral("&OK"),
        QStringLiteral("&Ok"), QStringLiteral("确定") };
    for (QPushButton* button : d.findChildren<QPushButton*>()) {
        if (names.contains(button->text()) && !button->isHidden() && button->isEnabled()) {
            button->click();
            return;
        }
    }
    d.accept();
}

// Every dialog a gesture opens is confirmed; a multiple copy makes a row of
// three, the picture library gives its first (or animated) picture, and the
// other dialogs, in the order they open (a dialog's sub-dialog after it),
// get the steps in turn before their OK.
void answerInTurn(QList<std::function<void(QDialog&)>> steps)
{
    auto pending = std::make_shared<QList<std::function<void(QDialog&)>>>(std::move(steps));
    Prompter::setDialogHandler([pending](QDialog& d) {
        if (auto* copy = qobject_cast<QMultiCopy*>(&d)) {
            copy->Column->setValue(3);
            copy->Row->setValue(1);
            copy->setResult(QDialog::Rejected);
            copy->findChild<QPushButton*>(QStringLiteral("OK"))->click();
            return d.result();
        }
        if (auto* picker = qobject_cast<ProjectGraphDlg*>(&d)) {
            picker->table()->setCurrentCell(0, g_animated ? 1 : 0);
            picker->buttonBox()->button(QDialogButtonBox::Ok)->click();
            return picker->result();
        }
        if (g_newKind)
            newControlChoices(d);
        if (!pending->isEmpty()) {
            const auto step = pending->takeFirst();
            if (step)
                step(d);
        }
        pressOk(d);
        return d.result();
    });
}

// The first control or shape dialog gets `first` before its OK.
void answerDialogs(std::function<void(QDialog&)> first = {})
{
    answerInTurn({ std::move(first) });
}

void confirmDialogs()
{
    answerDialogs();
}

// A control of the kind as its dialog makes it for a new user, with the
// choices the kind needs; null when it makes none.
QGraphicsItem* newControl(int code)
{
    const ControlKind* kind = ControlKinds::find(code);
    if (!kind || !kind->propertyDialog)
        return nullptr;
    g_newKind = code;
    answerDialogs();
    QGraphicsItem* made = nullptr;
    kind->propertyDialog(nullptr, &made);
    g_newKind = 0;
    return made;
}

// ---- what older files hold ------------------------------------------------

QGraphicsItem* coloured(QRectItem* r, QColor colour)
{
    r->setBackColor(colour);
    r->setFrontColor(colour);
    return r;
}

// The shapes in their older forms, which no tool draws any more.
QGraphicsItem* oldShape(int code)
{
    const QList<QPointF> points { { 0, 0 }, { 160, 30 }, { 60, 100 } };
    switch (code) {
    case ItemIds::RectType:
        return coloured(new QRectItem(QRectF(0, 0, 160, 100), nullptr), QColor(0, 128, 255));
    case ItemIds::ElipseType: {
        auto* e = new QElipseItem(QRectF(0, 0, 160, 100));
        e->setBackColor(QColor(255, 128, 0));
        return e;
    }
    case ItemIds::LineType:
        return new QLineItem(polyline({ { 0, 0 }, { 160, 100 } }), nullptr);
    case ItemIds::PolygonType: {
        auto* p = new QPolygonItem(QPolygonF(QVector<QPointF>(points.cbegin(), points.cend())));
        p->setBackColor(QColor(200, 0, 120));
        return p;
    }
    case ItemIds::FoldLineType:
        return new QFoldLineItem(polyline(points), nullptr);
    case ItemIds::FreeLineType:
        return new QFreeLineItem(
            polyline({ { 0, 0 }, { 40, 30 }, { 80, 40 }, { 160, 100 } }), nullptr);
    case ItemIds::LineCircleType: {
        QPainterPath path(QPointF(0, 0));
        path.cubicTo(QPointF(0, 0), QPointF(120, 0), QPointF(160, 100));
        return new QLineCircleItem(path, nullptr);
    }
    case ItemIds::RoundedRectType: {
        auto* r = new QRoundedRect;
        r->setRect(QRectF(0, 0, 160, 100));
        r->setBackColor(QColor(120, 200, 0));
        return r;
    }
    case ItemIds::ArcType: {
        auto* a = new QArcItem;
        a->setRect(QRectF(0, 0, 160, 100));
        a->setBackColor(QColor(0, 200, 200));
        return a;
    }
    default:
        return nullptr;
    }
}

// The kinds nothing makes any more, as an older file holds each: with a
// body and settings of its own.
std::function<QGraphicsItem*()> storedForm(int code)
{
    for (const EveryKind::Kind& kind : EveryKind::all()) {
        if (kind.code == code)
            return kind.make;
    }
    switch (code) {
    case ItemIds::KindAnimation:
        return [] {
            auto* item = new AnimationItem;
            auto* main = new QItemGroup;
            main->addToGroup(coloured(new QRectItem(QRectF(0, 0, 120, 80), nullptr), Qt::green));
            main->addToGroup(
                new QSimpleTextItem(QRectF(0, 0, 120, 80), QStringLiteral("run"), nullptr));
            main->setData(ItemIds::NameKey, QStringLiteral("mMain"));
            item->addToGroup(main);
            AnimationAttr attr;
            attr.stateCount = 2;
            attr.stateTexts
                = { AnimationText { 0, "a", "first" }, AnimationText { 1, "b", "second" } };
            item->setAnimationAttr(attr);
            return static_cast<QGraphicsItem*>(item);
        };
    case ItemIds::KindComposite:
        // Made by the Group command.
        return [] {
            auto* group = new QItemGroup;
            group->addToGroup(oldShape(ItemIds::RectType));
            QGraphicsItem* second = oldShape(ItemIds::ElipseType);
            second->setPos(40, 60);
            group->addToGroup(second);
            group->setData(ItemIds::CodeKey, int(ItemIds::RoleUserGroup));
            return static_cast<QGraphicsItem*>(group);
        };
    default:
        return {};
    }
}

// ---- one field of each dialog, changed as a user changes it ---------------

// A fault of the last field change, for the row to report.
QString g_fieldFault;

// The widget of that name in the dialog, its tab page brought to the front.
template <typename W> W* field(QDialog& d, const char* name)
{
    W* w = d.findChild<W*>(QLatin1String(name));
    if (!w) {
        g_fieldFault = QStringLiteral("no field %1 in %2").arg(name, d.metaObject()->className());
        return nullptr;
    }
    for (QWidget* page = w; page && page != &d; page = page->parentWidget()) {
        QWidget* stack = page->parentWidget();
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
    if (!w->isEnabled())
        g_fieldFault
            = QStringLiteral("field %1 of %2 is disabled").arg(name, d.metaObject()->className());
    return w;
}

using FieldChange = std::function<void(QDialog&)>;

// A spin box stepped with the arrow key.
FieldChange stepped(const char* name, Qt::Key key = Qt::Key_Up)
{
    return [name, key](QDialog& d) {
        if (auto* spin = field<QAbstractSpinBox>(d, name))
            QTest::keyClick(spin, key);
    };
}

// A check box, radio button or push button clicked.
FieldChange clicked(const char* name)
{
    return [name](QDialog& d) {
        if (auto* button = field<QAbstractButton>(d, name))
            button->click();
    };
}

// A text field's text replaced by typing.
FieldChange typed(const char* name, const char* text)
{
    return [name, text](QDialog& d) {
        if (auto* edit = field<QLineEdit>(d, name)) {
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromUtf8(text));
            // As when the click on OK takes the focus away.
            emit edit->editingFinished();
        }
    };
}

// The change each kind's dialog gets. A kind without one fails its row.
const QMap<int, FieldChange>& fieldChanges()
{
    static const QMap<int, FieldChange> changes {
        { ItemIds::KindSwitch, clicked("checkBox_autoLoad") },
        // Two states, the second one's picture taken from the library.
        { ItemIds::KindImage,
            [](QDialog& d) {
                clicked("m_MutilradioBtn")(d);
                if (auto* picture = qobject_cast<QImageShowDlg*>(&d)) {
                    picture->table->setCurrentCell(1, 0);
                    picture->libraryButton->click();
                }
            } },
        { ItemIds::KindChart, typed("max_numEdit", "200") },
        { ItemIds::KindDataDisplay, typed("Monitor_Address", "LW5") },
        { ItemIds::KindDataDisplayText, typed("Monitor_Address", "LW5") },
        // The date and time form has no address of its own.
        { ItemIds::KindDataDisplayTime, clicked("m_WeekckBox") },
        { ItemIds::KindDataGroup, clicked("CK_IfPoint") },
        { ItemIds::KindAlarm, stepped("m_rowspin") },
        { ItemIds::KindAlarmBar, stepped("Speed") },
        { ItemIds::KindHisAlarm, stepped("m_rowspin") },
        { ItemIds::KindFlowBlock, stepped("m_countspinBox") },
        { ItemIds::KindStaticText, stepped("WordInterval") },
        { ItemIds::KindRecipeTable, clicked("ckx_useGridColor") },
        { ItemIds::KindCalibration, stepped("m_mainspin") },
        { ItemIds::KindHistoryData, stepped("m_rowspin") },
        { ItemIds::KindSlideSwitch, stepped("spinBox_slideH") },
        { ItemIds::KindGif, clicked("IfBitControl") },
        { ItemIds::KindMessageShow, stepped("spinBox_total") },
        { ItemIds::KindTable, stepped("m_hnumberspin") },
        { ItemIds::KindMfBtn, clicked("checkBox_autoLoadB") },
        { ItemIds::KindDropDownList, stepped("fontSize_spinBox") },
        { ItemIds::KindXYTrend, stepped("spinLength") },
        { ItemIds::KindHisTrend, typed("LE_Max", "2000") },
        { ItemIds::KindMoveTrack, stepped("moveDistance_spinBox") },
        { ItemIds::KindWheelView, stepped("spinBox_sen") },
        { ItemIds::KindQRcode, stepped("spinBox_Length") },
        { ItemIds::KindTrend, stepped("spinLength") },
        // The shapes: the fill's or the line's opacity, one step down.
        { ItemIds::RectType, stepped("Alpha", Qt::Key_Down) },
        { ItemIds::ElipseType, stepped("Alpha", Qt::Key_Down) },
        { ItemIds::LineType, stepped("Alpha", Qt::Key_Down) },
        { ItemIds::PolygonType, stepped("Alpha", Qt::Key_Down) },
        { ItemIds::FoldLineType, stepped("Alpha", Qt::Key_Down) },
        { ItemIds::FreeLineType, stepped("Alpha", Qt::Key_Down) },
        { ItemIds::LineCircleType, stepped("Alpha", Qt::Key_Down) },
        { ItemIds::RoundedRectType, stepped("m_Alpha", Qt::Key_Down) },
        { ItemIds::ArcType, stepped("m_Alpha", Qt::Key_Down) },
        { ItemIds::RectBasicType, stepped("Alpha", Qt::Key_Down) },
        { ItemIds::ElipseBasicType, stepped("Alpha", Qt::Key_Down) },
        { ItemIds::LineBasicType, stepped("Alpha", Qt::Key_Down) },
        { ItemIds::PolygonBasicType, stepped("Alpha", Qt::Key_Down) },
        { ItemIds::FoldLineBasicType, stepped("Alpha", Qt::Key_Down) },
        { ItemIds::FreeLineBasicType, stepped("Alpha", Qt::Key_Down) },
        { ItemIds::LineCircleBasicType, stepped("Alpha", Qt::Key_Down) },
        { ItemIds::RoundedRectBasicType, stepped("m_Alpha", Qt::Key_Down) },
        { ItemIds::ArcBasicType, stepped("m_Alpha", Qt::Key_Down) },
    };
    return changes;
}

// The drawing tool that draws each basic shape.
int toolOf(int type)
{
    static const QMap<int, int> tools { { ItemIds::ElipseBasicType, 1 },
        { ItemIds::RectBasicType, 2 }, { ItemIds::LineBasicType, 3 },
        { ItemIds::PolygonBasicType, 4 }, { ItemIds::FoldLineBasicType, 5 },
        { ItemIds::FreeLineBasicType, 6 }, { ItemIds::LineCircleBasicType, 7 },
        { ItemIds::RoundedRectBasicType, 16 }, { ItemIds::ArcBasicType, 17 } };
    return tools.value(type, 0);
}

// A shape drawn with the tool's own gesture over the scene's empty middle;
// the new item, or null.
QGraphicsItem* drawShape(ZudDrawScene* scene, int mode)
{
    const QList<QGraphicsItem*> before = scene->topLevelItems();
    ZudDrawTool::s_drawMode = mode;
    Driver d(scene);
    d.drag(QPointF(560, 120), QPointF(680, 200));
    if (ZudDrawTool::s_drawing) {
        d.move(QPointF(600, 250));
        d.press(QPointF(600, 250));
        d.release(QPointF(600, 250));
        d.key(Qt::Key_Escape);
    }
    ZudDrawTool::s_drawMode = ZudDrawTool::kSelectMode;
    for (QGraphicsItem* item : scene->topLevelItems()) {
        if (!before.contains(item))
            return item;
    }
    return nullptr;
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
// The arc's start handle.
QPointF arcStart(Walk& k)
{
    return static_cast<QArcItem*>(k.arc)->handlePos(9, QRectF());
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

// One edit of the project's own records: a double click on one of the
// tree's fixed nodes, one of the tree's requests, or a project dialog of
// the main menu. `command` names the step the undo stack
// records; empty, the edit is one the stack does not record (a screen's or
// keyboard's own settings, the system settings, the languages, macros,
// alarms, data logs and recipes opened are changed for good).
struct ProjectEdit
{
    QString name;
    QString command;
    Gesture prepare;
    Gesture gesture;
};

QVector<ProjectEdit> treeEdits();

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
    void dialogEditOfEveryKind_data();
    void dialogEditOfEveryKind();
    void placementAtDrawnSizes_data();
    void placementAtDrawnSizes();
    void dialogEditAtDrawnSizes_data();
    void dialogEditAtDrawnSizes();
    void dividerDragOfEveryKind_data();
    void dividerDragOfEveryKind();
    void projectEdits_data();
    void projectEdits();
    void flowBlockEditedUndoneAndCompiled_data();
    void flowBlockEditedUndoneAndCompiled();

private:
    // Runs the gesture and checks one undo step and its bytes both ways.
    void walk(const Gesture& prepare, const Gesture& gesture);
    // The dialog edit of a kind's item placed by `hand`, or by the walk's
    // own drag when there is none.
    void dialogEdit(int code, bool reopened, const HandDrawn::Drag* hand);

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
    // What the picture displays, the GIF display and the recipe display take:
    // a still and an animated picture in the library, a recipe.
    PicLibInfo still { QStringLiteral("png1111111111111"), QStringLiteral("still.png"),
        QStringLiteral("PNG"), 6, 4, LibraryHost::png({ 6, 4 }, Qt::red) };
    PicLibInfo animated { QStringLiteral("gif1111111111111"), QStringLiteral("run.gif"),
        QStringLiteral("GIF"), 8, 6,
        LibraryHost::frames({ 8, 6 }, { Qt::red, Qt::green, Qt::blue }) };
    for (const PicLibInfo& picture : { still, animated }) {
        k.w->session().systemParameters()->pictures.append(picture);
        k.w->session().pictures().insert(picture.sName, picture);
    }
    EveryKind::addRecipe(*k.w->session().systemParameters());
    // ... and a data log, which the history displays show.
    DataLogRecord log;
    log.bEnabled = 1;
    log.sHisdatalogName = QStringLiteral("Log");
    log.nSampleLen = 1;
    log.nSampleSize = 100;
    log.nTimeInterval = 1;
    log.sampleAddr.setDefault(true);
    log.sampleAddr.sText = QStringLiteral("LW200");
    log.sampleAddr.sNumber = QStringLiteral("200");
    DataLogItem item;
    item.sAddrName = QStringLiteral("Flow");
    log.items = { item };
    k.w->session().systemParameters()->dataLogs.append(log);
    k.scene->clearSelection();
    k.stack()->clear();
}

void TestUndoWalk::cleanup()
{
    g_newKind = 0;
    g_animated = false;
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
    walked.insert(QStringLiteral("tableMovedCommand")); // the divider drags
    for (const ProjectEdit& edit : treeEdits())
        walked.insert(edit.command);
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
            if (!walked.contains(name) && !kBaseCommands.contains(name))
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
    newRow("arc angle drag") << "ArcAngleCommand" << Gesture([](Walk& k) {
        k.arc = addShape(k.scene, new QArcBasicItem, QPointF(520, 260));
    }) << drag([](Walk& k) { return QList<QGraphicsItem*> { k.arc }; }, arcStart, QPointF(-30, 10));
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
    // An OK that changed nothing keeps the project: the shape's dialog
    // changes its fill's opacity.
    newRow("shape properties") << "ModifyBaseItemCommand" << none << Gesture([](Walk& k) {
        answerDialogs(fieldChanges().value(k.b->type()));
        k.w->editor().openItemProperties(k.b);
    });
    // A text a switch shows, replaced by another.
    const Gesture placedSwitch = [](Walk& k) {
        std::unique_ptr<QGraphicsItem> made(newControl(ItemIds::KindSwitch));
        QVERIFY(made);
        k.w->editor().setPendingItem(made.get());
        Driver(k.scene).drag(QPointF(560, 120), QPointF(680, 200));
        k.control = k.scene->selectedItems().value(0);
        QVERIFY(k.control);
        k.scene->clearSelection();
    };
    newRow("find and replace") << "ReplaceTextsCommand" << placedSwitch << Gesture([](Walk& k) {
        auto* control = dynamic_cast<QItemGroup*>(k.control);
        QVERIFY(control);
        const QString shown = control->textTable().texts.value(0);
        QVERIFY2(!shown.isEmpty(), "the switch shows no text");
        answerDialogs([shown](QDialog& d) {
            QVERIFY(qobject_cast<FindAddrDlg*>(&d));
            clicked("radioButton_3")(d);
            if (auto* find = field<QLineEdit>(d, "m_addrinputedit"))
                find->setText(shown);
            typed("replaceEdit", "Blend")(d);
            clicked("m_ok")(d);
        });
        k.slot("OnFindAddressDlg");
        QVERIFY2(g_fieldFault.isEmpty(), qPrintable(g_fieldFault));
        QVERIFY(control->textTable().texts.contains(QStringLiteral("Blend")));
    });
    // The switch's address rewritten by a file imported into the address-use
    // table.
    newRow("address import") << "AddressImportCommand" << placedSwitch << Gesture([](Walk& k) {
        auto* control = dynamic_cast<QItemGroup*>(k.control);
        QVERIFY(control);
        const QString address = control->addressRecords().value(0).sText;
        const QRegularExpressionMatch parts
            = QRegularExpression(QStringLiteral(R"(^(\D+)(\d+)$)")).match(address);
        QVERIFY2(parts.hasMatch(), qPrintable(address));
        const QString other = parts.captured(1) + QString::number(parts.captured(2).toInt() + 1);
        bool imported = false;
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* table = qobject_cast<DisplayAddressUse*>(&d);
            if (!table)
                return int(QDialog::Rejected);
            QByteArray file = table->exportBytes();
            file.replace("," + address.toLatin1() + "\r\n", "," + other.toLatin1() + "\r\n");
            imported = table->importBytes(file);
            return int(QDialog::Accepted);
        });
        k.slot("OnDisplayAddrUseDlg");
        QVERIFY(imported);
        QCOMPARE(control->addressRecords().value(0).sText, other);
    });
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
// then dragged out over the selected rectangle. A kind that nothing makes
// any more comes from an older file: the user places its copy by pasting.
void TestUndoWalk::placementOfEveryKind()
{
    QFETCH(int, code);
    const ControlKind* kind = ControlKinds::find(code);
    if (!kind->propertyDialog) {
        const auto stored = storedForm(code);
        QVERIFY2(stored, "no stored form of this kind that nothing makes");
        walk(
            [stored](Walk& k) {
                k.control = addShape(k.scene, stored(), QPointF(420, 320));
                k.select({ k.control });
            },
            [](Walk& k) {
                k.slot("OnCopyItem");
                k.slot("OnPasteItem");
                Driver d(k.scene);
                d.press(QPointF(40, 30));
                d.release(QPointF(40, 30));
            });
        QVERIFY(typeid(*k.stack()->command(k.stack()->index() - 1)) == typeid(pasteCommand));
        return;
    }
    walk([](Walk& k) { k.select({ k.a }); },
        [code](Walk& k) {
            std::unique_ptr<QGraphicsItem> made(newControl(code));
            QVERIFY2(made, "its dialog, answered as a new user does, makes no control");
            k.w->editor().setPendingItem(made.get());
            QCOMPARE(ZudDrawTool::s_drawMode, int(ZudDrawTool::kPlaceMode));
            Driver(k.scene).drag(QPointF(40, 30), QPointF(160, 110));
        });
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

void TestUndoWalk::dialogEditOfEveryKind_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("reopened");
    for (int code : ControlKinds::codes()) {
        const ControlKind* kind = ControlKinds::find(code);
        if (!kind || !kind->propertyDialog)
            continue;
        for (bool reopened : { false, true })
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2%3")
                               .arg(code)
                               .arg(QString::fromUtf8(kind->englishName ? kind->englishName : ""))
                               .arg(reopened ? ", saved and opened again" : "")))
                << code << reopened;
    }
}

// Each dialog opened on a placed control or a drawn shape by a double click,
// one field changed as a user changes it, OK: one undo step, which gives back
// the saved project byte for byte, the system settings with it, and whose
// redo gives the edited one.
void TestUndoWalk::dialogEditOfEveryKind()
{
    QFETCH(int, code);
    QFETCH(bool, reopened);
    if (!fieldChanges().contains(code)) {
        // What the dialog offers, for the row to be written.
        QStringList offered;
        std::unique_ptr<QGraphicsItem> made(code <= 0xffff ? newControl(code) : nullptr);
        Prompter::setDialogHandler([&offered](QDialog& d) {
            for (QWidget* w : d.findChildren<QWidget*>()) {
                if (w->isEnabled() && !w->isHidden() && !w->objectName().isEmpty()
                    && (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractButton*>(w)
                        || qobject_cast<QLineEdit*>(w)))
                    offered << QStringLiteral("%1 %2").arg(
                        w->metaObject()->className(), w->objectName());
            }
            d.reject();
            return d.result();
        });
        QGraphicsItem* answer = nullptr;
        if (made)
            ControlKinds::find(code)->propertyDialog(made.get(), &answer);
        delete answer;
        QFAIL(qPrintable(QStringLiteral("no field change for this kind's dialog; it offers: ")
            + offered.join(QStringLiteral(", "))));
    }
    dialogEdit(code, reopened, nullptr);
}

void TestUndoWalk::dialogEdit(int code, bool reopened, const HandDrawn::Drag* hand)
{
    const FieldChange change = fieldChanges().value(code);
    walk(
        [code, reopened, hand](Walk& k) {
            QGraphicsItem* item = nullptr;
            const QList<QGraphicsItem*> before = k.scene->topLevelItems();
            if (code <= 0xffff) {
                std::unique_ptr<QGraphicsItem> made(newControl(code));
                QVERIFY2(made, "its dialog makes no control");
                k.w->editor().setPendingItem(made.get());
                if (hand)
                    QVERIFY2(HandDrawn::dragOut(*k.w, *hand), "the drag left the view");
                else
                    Driver(k.scene).drag(QPointF(560, 120), QPointF(680, 200));
                item = k.scene->selectedItems().value(0);
            } else if (const HandDrawn::Tool* tool = hand ? HandDrawn::toolFor(code) : nullptr) {
                QVERIFY2(HandDrawn::drawWithTool(*k.w, *tool, *hand), "the drag left the view");
                for (QGraphicsItem* top : k.scene->topLevelItems())
                    if (!before.contains(top) && !item && top->type() == code)
                        item = top;
                const QString missing = HandDrawn::spanMissing(item, *hand);
                QVERIFY2(missing.isEmpty(), qPrintable(missing));
            } else if (const int mode = toolOf(code)) {
                item = drawShape(k.scene, mode);
            } else if (QGraphicsItem* old = oldShape(code)) {
                item = addShape(k.scene, old, QPointF(560, 120));
            }
            QVERIFY2(item, "nothing to open the dialog on");
            QVERIFY2(ControlKinds::of(item) == ControlKinds::find(code), "another kind was made");
            k.control = item;
            k.scene->clearSelection();
            if (reopened)
                k.reopen();
            // Every item at one height, the edited one at the bottom: its
            // replacement takes its place in the stacking order, and Undo
            // puts it back there.
            const auto tops = k.scene->topLevelItems();
            for (QGraphicsItem* top : tops)
                top->setZValue(0);
            const auto stacked = k.scene->topLevelItems();
            if (stacked.last() != k.control)
                k.control->stackBefore(stacked.last());
            k.stackIndex = k.scene->topLevelItems().indexOf(k.control);
            QCOMPARE(k.stackIndex, stacked.size() - 1);
        },
        [change](Walk& k) {
            g_fieldFault.clear();
            bool opened = false;
            answerDialogs([&opened, change](QDialog& d) {
                opened = true;
                change(d);
            });
            k.editor->boxes.clear();
            emit k.scene->DoubleClickItem(k.control);
            QVERIFY2(opened, "no dialog opened");
            QVERIFY2(g_fieldFault.isEmpty(), qPrintable(g_fieldFault));
            QVERIFY2(k.editor->boxes.isEmpty(), qPrintable(k.editor->boxes.join('\n')));
            const QList<QGraphicsItem*> selected = k.scene->selectedItems();
            QCOMPARE(selected.size(), 1);
            QCOMPARE(k.scene->topLevelItems().indexOf(selected.first()), k.stackIndex);
        });
}

// The placements and dialog edits again at the sizes and places a hand
// gives (tests/designer/shared/handdrawn.h): each kind dragged out through
// the window after a zoom, odd and fractional, three drags a kind from a
// printed seed (PW_DRAWN_INDEX picks one of them for a run); a shape drawn
// with its tool the same way. The kinds nothing makes any more come only
// as their older file holds them, at its size: the walks above take them.
void TestUndoWalk::placementAtDrawnSizes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("drag");
    for (int index : HandDrawn::dragIndexes()) {
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            if (!kind
                || !(code <= 0xffff ? bool(kind->propertyDialog) : bool(HandDrawn::toolFor(code))))
                continue;
            QTest::addRow("%d %s, %s", code, kind->englishName ? kind->englishName : "",
                qPrintable(HandDrawn::drag(code, index).text()))
                << code << index;
        }
    }
}

void TestUndoWalk::placementAtDrawnSizes()
{
    QFETCH(int, code);
    QFETCH(int, drag);
    const HandDrawn::Drag hand = HandDrawn::drag(code, drag);
    walk([](Walk& k) { k.select({ k.a }); },
        [code, hand](Walk& k) {
            if (const HandDrawn::Tool* tool = HandDrawn::toolFor(code)) {
                QVERIFY2(HandDrawn::drawWithTool(*k.w, *tool, hand), "the drag left the view");
                QCOMPARE(ZudDrawTool::s_drawing, 0);
                return;
            }
            std::unique_ptr<QGraphicsItem> made(newControl(code));
            QVERIFY2(made, "its dialog, answered as a new user does, makes no control");
            k.w->editor().setPendingItem(made.get());
            QCOMPARE(ZudDrawTool::s_drawMode, int(ZudDrawTool::kPlaceMode));
            QVERIFY2(HandDrawn::dragOut(*k.w, hand), "the drag left the view");
        });
}

void TestUndoWalk::dialogEditAtDrawnSizes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("drag");
    for (int index : HandDrawn::dragIndexes()) {
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            if (!kind || !kind->propertyDialog || (code > 0xffff && !HandDrawn::toolFor(code)))
                continue;
            QTest::addRow("%d %s, %s", code, kind->englishName ? kind->englishName : "",
                qPrintable(HandDrawn::drag(code, index).text()))
                << code << index;
        }
    }
}

void TestUndoWalk::dialogEditAtDrawnSizes()
{
    QFETCH(int, code);
    QFETCH(int, drag);
    QVERIFY2(fieldChanges().contains(code), "no field change for this kind's dialog");
    const HandDrawn::Drag hand = HandDrawn::drag(code, drag);
    dialogEdit(code, false, &hand);
}

void TestUndoWalk::dividerDragOfEveryKind_data()
{
    QTest::addColumn<int>("code");
    for (int code : ControlKinds::codes()) {
        const ControlKind* kind = ControlKinds::find(code);
        if (kind && kind->dividers.on)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(code).arg(
                QString::fromUtf8(kind->englishName ? kind->englishName : ""))))
                << code;
    }
}

// Each table-like kind placed, then its first divider dragged: one step,
// walked as the others.
void TestUndoWalk::dividerDragOfEveryKind()
{
    QFETCH(int, code);
    walk(
        [code](Walk& k) {
            if (!ControlKinds::find(code)->propertyDialog) {
                // As an older file holds it.
                const auto stored = storedForm(code);
                QVERIFY2(stored, "no stored form of this kind that nothing makes");
                QGraphicsItem* item = stored();
                // Its captions and column lines named as the designer that
                // made it named them.
                int captions = 0;
                QList<qreal> edges;
                for (QGraphicsItem* child : item->childItems()) {
                    if (child->type() == ItemIds::SimpleTextType) {
                        child->setData(ItemIds::NameKey, QStringLiteral("Text%1").arg(++captions));
                        if (child->boundingRect().left() > 0)
                            edges << child->boundingRect().left();
                    }
                }
                auto* group = dynamic_cast<QItemGroup*>(item);
                QVERIFY(group);
                const qreal height = item->boundingRect().height();
                for (int i = 0; i < edges.size(); ++i) {
                    auto* line = new QLineItem(
                        polyline({ { edges[i], 0 }, { edges[i], height } }), nullptr);
                    line->setData(ItemIds::NameKey, QStringLiteral("VLine%1").arg(i + 1));
                    group->addToGroup(line);
                }
                k.control = addShape(k.scene, item, QPointF(560, 120));
            } else {
                std::unique_ptr<QGraphicsItem> made(newControl(code));
                QVERIFY2(made, "its dialog makes no control");
                k.w->editor().setPendingItem(made.get());
                Driver(k.scene).drag(QPointF(560, 120), QPointF(680, 200));
                k.control = k.scene->selectedItems().value(0);
            }
            QVERIFY2(k.control, "nothing placed");
            k.scene->clearSelection();
        },
        [](Walk& k) {
            // A column divider, else a row divider, inside the frame.
            const QRectF frame = k.control->sceneBoundingRect();
            for (const char* line : { "VLine", "HLine" }) {
                const bool column = line[0] == 'V';
                for (QGraphicsItem* child : k.control->childItems()) {
                    if (!child->data(ItemIds::NameKey).toString().contains(QLatin1String(line)))
                        continue;
                    const QPointF corner = child->boundingRect().topLeft() + child->scenePos();
                    const QPointF from = column ? QPointF(corner.x(), frame.center().y())
                                                : QPointF(frame.center().x(), corner.y());
                    if (!frame.adjusted(6, 6, -6, -6).contains(from))
                        continue;
                    k.select({ k.control });
                    Driver(k.scene).drag(from, from + (column ? QPointF(12, 0) : QPointF(0, 8)));
                    return;
                }
            }
            QStringList names;
            for (QGraphicsItem* child : k.control->childItems())
                names << child->data(ItemIds::NameKey).toString();
            QFAIL(qPrintable(
                QStringLiteral("no divider inside the frame among: ") + names.join(',')));
        });
    const QUndoCommand* made = k.stack()->command(k.stack()->index() - 1);
    QVERIFY(made);
    QVERIFY2(typeid(*made) == typeid(tableMovedCommand), typeid(*made).name());
}

namespace {

// What a user changes in a project dialog: the first spin box one step up,
// else the first check box, else nothing.
void oneProjectField(QDialog& d)
{
    for (QSpinBox* spin : d.findChildren<QSpinBox*>()) {
        if (spin->isEnabled() && !spin->isHidden() && !spin->isReadOnly()) {
            spin->setValue(spin->value() < spin->maximum() ? spin->value() + 1 : spin->minimum());
            return;
        }
    }
    for (QCheckBox* check : d.findChildren<QCheckBox*>()) {
        if (check->isEnabled() && !check->isHidden()) {
            check->click();
            return;
        }
    }
}

// The import's second keyboard ticked in place of the first, which the
// walk's project holds already.
void secondKeyboard(QDialog& d)
{
    auto* import = qobject_cast<UserKeyboard*>(&d);
    QVERIFY2(import && import->keyboardCount() >= 2, "no second keyboard to import");
    import->setTicked(0, false);
    import->setTicked(1, true);
}

// The keyboard shown wider, which scales its keys.
void widerKeyboard(QDialog& d)
{
    auto* width = d.findChild<QSpinBox*>(QStringLiteral("spinBox_KeyW"));
    QVERIFY2(width, "no keyboard width");
    width->setValue(width->value() + 40);
}

// The push button that shows the dialog's own translation of the text.
FieldChange pushed(const char* source)
{
    return [source](QDialog& d) {
        const QString text = QCoreApplication::translate(d.metaObject()->className(), source);
        for (QPushButton* button : d.findChildren<QPushButton*>()) {
            if (button->text() == text && button->isEnabled() && !button->isHidden()) {
                button->click();
                return;
            }
        }
        g_fieldFault = QStringLiteral("no button %1 in %2").arg(text, d.metaObject()->className());
    };
}

// A transfer of two words from LW10 to LW20, as the new transfer's dialog
// takes it.
void twoWordsCopied(QDialog& d)
{
    if (auto* unit = field<QComboBox>(d, "nDataType"))
        unit->setCurrentIndex(1);
    if (auto* length = field<QSpinBox>(d, "nDataLen"))
        length->setValue(2);
    typed("sSrcAddr", "LW10")(d);
    typed("sDestAddr", "LW20")(d);
}

// A new macro in the macro editor, its name asked next, a line of code
// typed into it and saved.
void macroWritten(QDialog& d)
{
    auto* macros = qobject_cast<MacroEdit*>(&d);
    QVERIFY2(macros, "no macro editor");
    macros->actNew->trigger();
    QVERIFY2(macros->currentItem && macros->currentItem->text(0) == QLatin1String("Blend"),
        "the new macro is not open");
    macros->editor->setFocus();
    QTest::keyClicks(macros->editor, QStringLiteral("// blends the feed"));
    QVERIFY2(macros->editor->text().contains(QLatin1String("blends the feed")), "nothing typed");
    macros->actSave->trigger();
}

QTreeWidgetItem* firstChild(Walk& k, ProjectTree::Node node)
{
    // The master node itself when it holds no entry.
    QTreeWidgetItem* parent = k.w->tree()->node(node);
    return parent && parent->childCount() ? parent->child(0) : parent;
}

QVector<ProjectEdit> treeEdits()
{
    QVector<ProjectEdit> edits;
    const Gesture none = [](Walk&) {};
    // The fixed nodes, double clicked.
    static const char* const nodeNames[] = { "Root", "Connections", "Screens", "Windows",
        "Keyboards", "StartScreen", "SystemSettings", "Parameters", "PanelStatus", "PlcControl",
        "Clock", "FileProtection", "Languages", "DataCollection", "Alarms", "BitAlarms",
        "ConditionAlarms", "Macros", "GlobalMacro", "InitMacro", "Recipes", "DataTransfer" };
    static_assert(std::size(nodeNames) == ProjectTree::NodeCount, "a node without a name");
    // The file protection is switched on with a password, which it asks for.
    const FieldChange password = [](QDialog& d) {
        clicked("bUsePWD")(d);
        typed("sPWD", "4711")(d);
    };
    // The macro lists offer the built macros: one is built before.
    const Gesture builtMacro = [](Walk& k) {
        ScriptRecord macro = MacroEdit::newMacro(QStringLiteral("Pump"));
        macro.setCompiled(true);
        k.w->session().scripts().append(macro);
    };
    for (int n = 0; n < ProjectTree::NodeCount; ++n) {
        const auto node = ProjectTree::Node(n);
        const bool macroList = node == ProjectTree::GlobalMacro || node == ProjectTree::InitMacro;
        // A macro list adds its macro in the dialog its Add opens, the
        // transfers a new one in the dialog of New.
        const QList<FieldChange> steps = node == ProjectTree::FileProtection
            ? QList<FieldChange> { password }
            : macroList ? QList<FieldChange> { pushed("添加") }
            : node == ProjectTree::DataTransfer
            ? QList<FieldChange> { clicked("NewButton"), twoWordsCopied }
            : QList<FieldChange> { oneProjectField };
        edits.append({ QStringLiteral("double click %1").arg(QLatin1String(nodeNames[n])),
            QString(), macroList ? builtMacro : none, Gesture([node, steps](Walk& k) {
                answerInTurn(steps);
                k.w->treeController()->doubleClicked(k.w->tree()->node(node));
            }) });
    }
    // The project's dialogs of the main menu.
    for (const char* slot :
        { "tree_digitAlarm", "handleCondAlarm", "slotOpenMacro", "on_action_macro_admin_triggered",
            "OnDisplayAddrUseDlg", "on_action_ProLib_triggered" }) {
        edits.append({ QStringLiteral("menu %1").arg(QLatin1String(slot)), QString(), none,
            Gesture([slot](Walk& k) {
                if (qstrcmp(slot, "slotOpenMacro") == 0)
                    answerInTurn({ macroWritten, typed("nameEdit", "Blend") });
                else
                    answerDialogs(oneProjectField);
                k.slot(slot);
            }) });
    }
    // The requests of the tree's menus, on the node they come from.
    using R = ProjectTreeController::Request;
    const QMap<R, QString> recorded { { R::NewScreen, QStringLiteral("AddSceneCommand") },
        { R::CopyScreen, QStringLiteral("AddSceneCommand") },
        { R::DeleteScreen, QStringLiteral("DeleteSceneCommand") },
        { R::NewWindow, QStringLiteral("AddWindowCommand") },
        { R::CopyWindow, QStringLiteral("AddWindowCommand") },
        { R::DeleteWindow, QStringLiteral("DeleteWindowCommand") },
        { R::DeleteRecipe, QStringLiteral("DeleteRecipeCommand") } };
    // A request of a master node's menu comes from that node, one of an
    // entry's menu from the first entry, after the right press that makes
    // the entry's scene current.
    const QSet<R> ofMaster { R::NewScreen, R::NewWindow, R::ImportKeyboards, R::ExportKeyboards,
        R::StartScreen, R::NewRecipe, R::NewDataLog, R::AddAlarm };
    auto emitted = [ofMaster](R r, ProjectTree::Node under, FieldChange change) {
        return Gesture([r, under, change, ofMaster](Walk& k) {
            QTreeWidgetItem* node
                = ofMaster.contains(r) ? k.w->tree()->node(under) : firstChild(k, under);
            QVERIFY2(node, "no entry to request it on");
            k.w->treeController()->menuEntries(node);
            answerDialogs(change);
            emit k.w->treeController()->requested(r, node, 0);
        });
    };
    const Gesture newWindow = emitted(R::NewWindow, ProjectTree::Windows, {});
    const Gesture newScreen = emitted(R::NewScreen, ProjectTree::Screens, {});
    const Gesture deleteRecipe = emitted(R::DeleteRecipe, ProjectTree::Recipes, {});
    const Gesture deleteDataLog = emitted(R::DeleteDataLog, ProjectTree::DataCollection, {});
    // A key of the keyboard moved one step: the step before lies on the
    // scene the edit changes or removes.
    const Gesture keyMoved = [](Walk& k) {
        k.w->treeController()->doubleClicked(firstChild(k, ProjectTree::Keyboards));
        ZudDrawScene* keyboard = k.w->currentScene();
        QVERIFY(keyboard && keyboard->m_sceneKind == SceneListRules::Keyboard);
        QGraphicsItem* key = nullptr;
        for (QGraphicsItem* item : keyboard->items()) {
            if (!item->parentItem() && ZudDrawScene::drawBase(item))
                key = item;
        }
        QVERIFY2(key, "the keyboard has no key");
        keyboard->clearSelection();
        key->setSelected(true);
        const int steps = k.stack()->index();
        Driver(keyboard).key(Qt::Key_Right, Qt::NoModifier);
        QCOMPARE(k.stack()->index(), steps + 1);
    };
    const QMetaEnum requests = QMetaEnum::fromType<R>();
    for (int i = 0; i < requests.keyCount(); ++i) {
        const auto r = R(requests.value(i));
        const bool window = r == R::CopyWindow || r == R::DeleteWindow || r == R::WindowProperty
            || r == R::OpenWindow;
        const bool copy = r == R::CopyScreen || r == R::CopyWindow;
        const bool keyboard = r == R::ImportKeyboards || r == R::ExportKeyboards
            || r == R::OpenKeyboard || r == R::DeleteKeyboard || r == R::KeyboardProperty;
        const ProjectTree::Node under
            = r == R::DeleteRecipe || r == R::OpenRecipe || r == R::NewRecipe ? ProjectTree::Recipes
            : r == R::OpenDataLog || r == R::DeleteDataLog || r == R::NewDataLog
            ? ProjectTree::DataCollection
            : r == R::StartScreen ? ProjectTree::StartScreen
            : r == R::AddAlarm    ? ProjectTree::Alarms
            : keyboard            ? ProjectTree::Keyboards
            : window              ? ProjectTree::Windows
                                  : ProjectTree::Screens;
        // A copy, a new recipe and a new data log are named; the import adds
        // the keyboard the project does not hold yet, the keyboard's
        // properties give it a new width; the other recorded edits take the
        // dialog's defaults, the unrecorded ones one field changed.
        const FieldChange change = copy ? typed("lineEdit", "Copy")
            : r == R::NewRecipe         ? typed("sRecipeName", "Mix")
            : r == R::NewDataLog        ? typed("sHisdatalogName", "Trend")
            : r == R::ImportKeyboards   ? FieldChange(secondKeyboard)
            : r == R::KeyboardProperty  ? FieldChange(widerKeyboard)
            : recorded.contains(r)      ? FieldChange()
                                        : FieldChange(oneProjectField);
        // The project holds its one recipe and its one data log: a new one
        // is made after that one is deleted, as the tree asks.
        edits.append(
            { QStringLiteral("request %1").arg(QLatin1String(requests.key(i))), recorded.value(r),
                window                                                   ? newWindow
                    : r == R::DeleteScreen                               ? newScreen
                    : r == R::NewRecipe                                  ? deleteRecipe
                    : r == R::NewDataLog                                 ? deleteDataLog
                    : r == R::DeleteKeyboard || r == R::KeyboardProperty ? keyMoved
                                                                         : none,
                emitted(r, under, change) });
    }
    return edits;
}

} // namespace

namespace {

// The rows whose gesture only shows or lists, with what it shows; each
// leaves the saved project as it was.
const QMap<QString, const char*>& showsOnly()
{
    static const QMap<QString, const char*> rows {
        { QStringLiteral("double click Root"), "a master node: opens nothing" },
        { QStringLiteral("double click Connections"), "a master node: opens nothing" },
        { QStringLiteral("double click Screens"), "a master node: opens nothing" },
        { QStringLiteral("double click Windows"), "a master node: opens nothing" },
        { QStringLiteral("double click Keyboards"), "a master node: opens nothing" },
        { QStringLiteral("double click StartScreen"), "a master node: opens nothing" },
        { QStringLiteral("double click SystemSettings"), "a master node: opens nothing" },
        { QStringLiteral("double click DataCollection"), "a master node: opens nothing" },
        { QStringLiteral("double click Alarms"), "a master node: opens nothing" },
        { QStringLiteral("double click Macros"), "a master node: opens nothing" },
        { QStringLiteral("double click Recipes"), "a master node: opens nothing" },
        { QStringLiteral("menu on_action_macro_admin_triggered"), "lists the macros' uses" },
        { QStringLiteral("menu OnDisplayAddrUseDlg"), "lists the address uses" },
        { QStringLiteral("menu on_action_ProLib_triggered"), "shows the picture library" },
        { QStringLiteral("request OpenEntry"), "shows the screen" },
        { QStringLiteral("request SelectEntry"), "makes the screen current" },
        { QStringLiteral("request OpenScreen"), "shows the screen" },
        { QStringLiteral("request LastScreen"), "shows the screen before" },
        { QStringLiteral("request NextScreen"), "shows the screen after" },
        { QStringLiteral("request OpenWindow"), "shows the window" },
        { QStringLiteral("request OpenKeyboard"), "shows the keyboard" },
        { QStringLiteral("request ShowStartScreen"),
            "shows the start screen, or says it has none" },
    };
    return rows;
}

// The files under the folder and their bytes, but for the walk's own saves.
QMap<QString, QByteArray> disk(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().startsWith(QLatin1String("walk")))
            continue;
        QFile file(path);
        files.insert(QDir(folder).relativeFilePath(path),
            file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("not read"));
    }
    return files;
}

} // namespace

void TestUndoWalk::projectEdits_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Gesture>("prepare");
    QTest::addColumn<Gesture>("gesture");
    for (const ProjectEdit& edit : treeEdits())
        QTest::newRow(qPrintable(edit.name)) << edit.command << edit.prepare << edit.gesture;
}

// Every edit of the project's records. One the stack records is one step, walked
// as the others; one it does not record adds no step, and the step before
// it (a control's dialog edit, or the window a window's entry needs)
// undone and redone gives back the project the edit left, or the edit has
// ended the history. An unrecorded row that changes neither the saved
// project nor a file fails, unless it is listed with what it only shows.
void TestUndoWalk::projectEdits()
{
    QFETCH(QString, command);
    QFETCH(Gesture, prepare);
    QFETCH(Gesture, gesture);
    g_fieldFault.clear();
    // The project holds what the tree's entries edit: a switch made by its
    // dialog, a custom keyboard added as a user adds one (the import offers
    // its first keyboard ticked), and, opened again from its file, the
    // recipe and the data log under their nodes.
    delete k.control;
    std::unique_ptr<QGraphicsItem> made(newControl(ItemIds::KindSwitch));
    QVERIFY(made);
    k.w->editor().setPendingItem(made.get());
    Driver(k.scene).drag(QPointF(500, 300), QPointF(580, 340));
    k.control = k.scene->selectedItems().value(0);
    QVERIFY(k.control);
    made.reset();
    confirmDialogs();
    emit k.w->treeController()->requested(ProjectTreeController::Request::ImportKeyboards,
        k.w->tree()->node(ProjectTree::Keyboards), 0);
    Prompter::setDialogHandler(nullptr);
    QCOMPARE(k.w->currentScene()->m_sceneKind, qint8(SceneListRules::Keyboard));
    k.w->treeController()->doubleClicked(firstChild(k, ProjectTree::Screens));
    QCOMPARE(k.w->currentScene(), k.scene);
    k.reopen();
    QVERIFY(firstChild(k, ProjectTree::Keyboards)->parent());
    QVERIFY(firstChild(k, ProjectTree::Recipes)->parent());
    QVERIFY(firstChild(k, ProjectTree::DataCollection)->parent());
    // A file asked for is not given.
    const auto noFile = [](const QString&, const QString&, const QString&) { return QString(); };
    Prompter::setOpenFileHandler(noFile);
    Prompter::setSaveFileHandler(noFile);
    if (!command.isEmpty()) {
        walk(prepare, gesture);
        const QUndoCommand* made = k.stack()->command(k.stack()->index() - 1);
        QVERIFY(made);
        QVERIFY2(QString::fromLatin1(typeid(*made).name()).contains(command), typeid(*made).name());
        return;
    }
    answerDialogs(fieldChanges().value(ItemIds::KindSwitch));
    emit k.scene->DoubleClickItem(k.control);
    confirmDialogs();
    prepare(k);
    Prompter::setDialogHandler(nullptr);
    QVERIFY(k.stack()->canUndo());
    const int steps = k.stack()->index();
    const QByteArray before = k.saved();
    QVERIFY2(!before.startsWith("not "), before.constData());
    const QMap<QString, QByteArray> diskBefore = disk(k.folder);
    gesture(k);
    Prompter::setDialogHandler(nullptr);
    QVERIFY2(g_fieldFault.isEmpty(), qPrintable(g_fieldFault));
    QCOMPARE(ZudDrawTool::s_drawMode, 0);
    const QByteArray after = k.saved();
    QVERIFY2(!after.startsWith("not "), after.constData());
    // An edit changes the project or writes its file; one that shows or
    // lists changes neither. A row that is neither has walked nothing.
    const char* shows = showsOnly().value(QString::fromUtf8(QTest::currentDataTag()));
    const bool changed = after != before || disk(k.folder) != diskBefore;
    if (shows)
        QVERIFY2(after == before, shows);
    else
        QVERIFY2(changed,
            qPrintable(QStringLiteral("the row changed nothing: it walks no edit; messages: ")
                + k.editor->boxes.join(QStringLiteral("; "))));
    if (k.stack()->count() == 0)
        return; // the edit ended the history
    QCOMPARE(k.stack()->index(), steps);
    k.stack()->undo();
    k.stack()->redo();
    QCOMPARE(k.saved(), after);
}

void TestUndoWalk::flowBlockEditedUndoneAndCompiled_data()
{
    QTest::addColumn<bool>("reopened");
    QTest::newRow("placed") << false;
    QTest::newRow("saved and opened again") << true;
}

// A flow block edited and the edit undone, then the project compiled: the
// saved project is the one before, its initial screen setting and the
// block's segments as they were.
void TestUndoWalk::flowBlockEditedUndoneAndCompiled()
{
    QFETCH(bool, reopened);
    std::unique_ptr<QGraphicsItem> made(newControl(ItemIds::KindFlowBlock));
    QVERIFY(made);
    k.w->editor().setPendingItem(made.get());
    Driver(k.scene).drag(QPointF(560, 120), QPointF(680, 200));
    k.control = k.scene->selectedItems().value(0);
    QVERIFY(k.control);
    if (reopened)
        k.reopen();
    const QString initial = k.w->session().systemParameters()->sInitScene;
    const QByteArray before = k.saved();
    const int steps = k.stack()->index();
    answerDialogs(stepped("m_countspinBox"));
    emit k.scene->DoubleClickItem(k.control);
    Prompter::setDialogHandler(nullptr);
    QCOMPARE(k.stack()->index(), steps + 1);
    k.stack()->undo();
    QCOMPARE(k.saved(), before);
    const auto rows = [this] {
        QStringList texts = k.editor->boxes;
        for (int i = 0; i < k.w->messages().rowCount(); ++i)
            texts << k.w->messages().rowText(i);
        return texts.join('\n');
    };
    QVERIFY2(k.w->build().startCompile(), qPrintable(rows()));
    QTRY_VERIFY_WITH_TIMEOUT(
        !k.w->build().compileThread()->isRunning() && !k.w->build().isCompiling(), 120000);
    QVERIFY2(k.w->build().compileThread()->succeeded(), qPrintable(rows()));
    QCOMPARE(k.w->session().systemParameters()->sInitScene, initial);
    QCOMPARE(k.saved(), before);
}

QTEST_MAIN(TestUndoWalk)
#include "tst_undowalk.moc"
