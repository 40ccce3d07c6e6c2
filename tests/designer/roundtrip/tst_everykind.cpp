// Every control kind of the registry through what a user does with it in the
// first minutes, all through the main window's own commands: created from its
// palette command with its dialog's defaults, placed by a drag, opened by a
// double click and left with OK (its place, size and look unchanged), the
// edit undone and redone, copied, pasted and deleted, its screen deleted and
// restored through the undo stack, saved, compiled and reopened (the same
// place, look and compiled record, and a reopened control stores what it
// read), and finally cut onto a custom keyboard, edited and moved there
// before the keyboard is deleted and the undo stack is walked back and
// forth. A kind registered tomorrow is covered by its registration alone.
#include "app/mainwindow.h"
#include "app/scenedialogs.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "controls/gif/gifdlg.h"
#include "controls/picture/imageshowdlg.h"
#include "editor/controlpreviewdialog.h"
#include "editor/projectgraphdlg.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "interact_fixture.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/itemstream.h"
#include "items/qitemgroup.h"
#include "project/piclibinfo.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"
#include "shared/libraryhost_fixture.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using CommandsFixture::Editor;
using InteractFixture::Driver;

namespace {

// What the kinds that need project data ask for: a data log of three items,
// a bit alarm and a recipe.
void provideProjectData(MainWindow* w)
{
    SystemParameters* p = w->session().systemParameters();
    DataLogRecord log;
    log.sHisdatalogName = QStringLiteral("Boiler");
    log.items.clear();
    for (const char* name : { "temp", "press", "flow" }) {
        DataLogItem item;
        item.sAddrName = QString::fromLatin1(name);
        log.items.append(item);
    }
    p->dataLogs = { log };
    p->bitAlarms.sReadAddr.sText = QStringLiteral("LB10");
    p->bitAlarms.sReadAddr.sNumber = QStringLiteral("10");
    p->bitAlarms.nReadLen = 1;
    p->bitAlarms.messages = { BitAlarmRow { 1, QStringLiteral("Pump halted") } };
    RecipeRecord recipe;
    recipe.sRecipeName = QStringLiteral("Mix");
    recipe.nRecipeLen = 2;
    recipe.nRecipeTotalNum = 1;
    recipe.recipeNames = { QStringLiteral("Soft") };
    recipe.elementNames = { QStringLiteral("Water"), QStringLiteral("Salt") };
    recipe.values = { { QStringLiteral("10"), QStringLiteral("20") } };
    p->recipes = { recipe };
}

// The command on the palette that creates the kind.
QAction* paletteCommand(MainWindow* w, int code)
{
    const ControlKind* kind = ControlKinds::find(code);
    if (!kind || !kind->palette.actionName)
        return nullptr;
    return w->findChild<QAction*>(QString::fromLatin1(kind->palette.actionName));
}

// Kinds a user makes through another kind's palette command, by a choice in
// its dialog: the command's kind and the choice.
struct MadeThrough
{
    int code;
    int command;
    void (*choose)(ControlPreviewDialog*);
};
const MadeThrough kMadeThrough[] = {
    { ItemIds::KindDataDisplayText, ItemIds::KindDataDisplay,
        [](ControlPreviewDialog* d) {
            if (auto* v = qobject_cast<QValueDlg*>(d))
                v->basePage()->m_asciiInputBtn->click();
        } },
    { ItemIds::KindDataDisplayTime, ItemIds::KindDataDisplay,
        [](ControlPreviewDialog* d) {
            if (auto* v = qobject_cast<QValueDlg*>(d))
                v->basePage()->m_timeInputBtn->click();
        } },
};

const MadeThrough* madeThrough(int code)
{
    for (const MadeThrough& m : kMadeThrough) {
        if (m.code == code)
            return &m;
    }
    return nullptr;
}

// The choice a new control's dialog gets before OK, if any.
void (*chooseForm)(ControlPreviewDialog*) = nullptr;

// The pictures of the picture displays: a still one and an animated one in
// the project's library, in this order.
void providePictures(MainWindow* w)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    PicLibInfo still;
    still.sName = QStringLiteral("png1111111111111");
    still.sType = QStringLiteral("PNG");
    still.sFileName = QStringLiteral("still.png");
    still.nWidth = 6;
    still.nHeight = 4;
    still.data = png;
    PicLibInfo gif;
    gif.sName = QStringLiteral("gif1111111111111");
    gif.sType = QStringLiteral("GIF");
    gif.sFileName = QStringLiteral("run.gif");
    gif.nWidth = 8;
    gif.nHeight = 6;
    gif.data = LibraryHost::frames({ 8, 6 }, { Qt::red, Qt::green, Qt::blue });
    for (const PicLibInfo& picture : { still, gif }) {
        w->session().systemParameters()->pictures.append(picture);
        w->session().pictures().insert(picture.sName, picture);
    }
}

// The library picture the picker takes: the animated one for a GIF display.
bool animatedPicture = false;

// A new picture display has no picture: the user chooses one from the
// library before OK. Every other kind takes its dialog's defaults.
void choosePicture(ControlPreviewDialog* dialog)
{
    if (auto* display = qobject_cast<QImageShowDlg*>(dialog)) {
        animatedPicture = false;
        display->table->setCurrentCell(0, 0);
        display->libraryButton->click();
    } else if (auto* gif = qobject_cast<QStaticPictureDlg*>(dialog)) {
        animatedPicture = true;
        gif->pathButton->click();
    }
}

// Every dialog is left with OK as it opens; message boxes are answered OK.
// A new control's dialog gets its picture first.
void acceptEveryDialog(QStringList* foreign, const bool* creating)
{
    Prompter::setDialogHandler([foreign, creating](QDialog& d) {
        if (auto* picker = qobject_cast<ProjectGraphDlg*>(&d)) {
            picker->table()->setCurrentCell(0, animatedPicture ? 1 : 0);
            picker->buttonBox()->button(QDialogButtonBox::Ok)->click();
            return picker->result();
        }
        auto* dialog = qobject_cast<ControlPreviewDialog*>(&d);
        if (!dialog) {
            foreign->append(QString::fromLatin1(d.metaObject()->className()));
            return int(QDialog::Rejected);
        }
        if (*creating) {
            choosePicture(dialog);
            if (chooseForm)
                chooseForm(dialog);
        }
        dialog->setResult(QDialog::Rejected); // as exec() does
        if (dialog->accept)
            dialog->accept->click();
        else if (dialog->buttonBox && dialog->buttonBox->button(QDialogButtonBox::Ok))
            dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
        return dialog->result();
    });
}

QList<QGraphicsItem*> controlsOf(ZudDrawScene* scene, int code)
{
    QList<QGraphicsItem*> found;
    const auto items = scene->topLevelItems();
    for (QGraphicsItem* item : items) {
        if (ItemIds::kindOf(item) == code)
            found.append(item);
    }
    return found;
}

// The control as the screen shows it, without selection marks. A trend
// plot's sample curves are drawn at random whenever it is built: they are
// no part of its look.
QImage scenePicture(ZudDrawScene* scene, const QRectF& area)
{
    scene->clearSelection();
    QList<QGraphicsItem*> samples;
    const auto items = scene->items(area);
    for (QGraphicsItem* item : items) {
        if (item->isVisible()
            && item->data(ItemIds::NameKey).toString().startsWith(QLatin1String("PenLine"))) {
            item->setVisible(false);
            samples.append(item);
        }
    }
    QImage image(area.size().toSize() + QSize(4, 4), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), area.adjusted(-2, -2, 2, 2));
    for (QGraphicsItem* item : std::as_const(samples))
        item->setVisible(true);
    return image;
}

// The pixels of `a` whose colour `b` does not have within two pixels, give
// or take the blend of a smoothed edge.
int uncovered(const QImage& a, const QImage& b)
{
    constexpr int kBlend = 64;
    constexpr int kReach = 2;
    auto near = [](QRgb p, QRgb q) {
        return qAbs(qRed(p) - qRed(q)) <= kBlend && qAbs(qGreen(p) - qGreen(q)) <= kBlend
            && qAbs(qBlue(p) - qBlue(q)) <= kBlend;
    };
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            bool found = false;
            for (int dy = -kReach; dy <= kReach && !found; ++dy) {
                for (int dx = -kReach; dx <= kReach && !found; ++dx) {
                    const QPoint q(x + dx, y + dy);
                    found = b.rect().contains(q) && near(p, b.pixel(q));
                }
            }
            n += found ? 0 : 1;
        }
    }
    return n;
}

// The same look to the eye: a line, an edge or a text that the rounding of
// stored sizes moves by a pixel or so is the same, and so is an edge that
// such a move uncovers along one side; a frame, a shape or a text that is
// not there, or a stretched one, is not.
bool sameLook(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    const int allowed = a.width() * a.height() / 200;
    return uncovered(a, b) <= allowed && uncovered(b, a) <= allowed;
}

QByteArray storedBytes(QGraphicsItem* item)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(stream);
    ItemStream::writeItem(stream, item);
    return bytes;
}

// The compiled record of the project's one control of the kind, or an empty
// one when the panel gets none (the compile must say which).
QByteArray compiledRecord(MainWindow* w, const QString& path, int code, int expected)
{
    ControlWindow::Compile compile;
    if (!compile.run(w, path)) {
        qWarning("%s", qPrintable(compile.messages.join('\n')));
        return QByteArray("compile failed");
    }
    const QByteArray records = compile.file("ControlPara.dat");
    QByteArray found;
    int count = 0;
    for (int at = 0; at + 640 <= records.size(); at += 640) {
        if (quint8(records.at(at)) == quint8(code)) {
            ++count;
            found = records.mid(at, 640);
        }
    }
    return count == expected ? found : QByteArray("records: ") + QByteArray::number(count);
}

// Where two stored records part, for a failure message.
QString firstDifference(const QByteArray& a, const QByteArray& b)
{
    int at = 0;
    while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
        ++at;
    return QStringLiteral("stored %1 bytes, reopened %2; from byte %3: %4 | %5")
        .arg(a.size())
        .arg(b.size())
        .arg(at)
        .arg(QString::fromLatin1(a.mid(at, 24).toHex(' ')))
        .arg(QString::fromLatin1(b.mid(at, 24).toHex(' ')));
}

void show(MainWindow* w, ZudDrawScene* scene)
{
    w->editor().setCurrentSceneIndex(int(w->session().scenes().indexOf(scene)));
    w->showSceneInView(scene);
}

void doubleClick(ZudDrawScene* scene, QPointF at)
{
    Driver driver(scene);
    driver.press(at);
    driver.release(at);
    QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMouseDoubleClick);
    e.setScenePos(at);
    e.setScreenPos(at.toPoint());
    e.setButtonDownScenePos(Qt::LeftButton, at);
    e.setButton(Qt::LeftButton);
    e.setButtons(Qt::LeftButton);
    QCoreApplication::sendEvent(scene, &e);
    driver.release(at);
}

void newScreen(MainWindow* w)
{
    Prompter::setDialogHandler([](QDialog& d) {
        auto* dialog = qobject_cast<QTreeCtrlNewScreenDlg*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->setResult(QDialog::Rejected);
        dialog->on_pushButton_sure_clicked();
        return dialog->result();
    });
    QMetaObject::invokeMethod(w, "tree_newscreen");
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestEveryKind : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        Prompter::reset();
        ZudDrawTool::s_drawMode = 0;
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("code");
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            if (kind->palette.actionName || madeThrough(code))
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(code).arg(
                    QString::fromUtf8(kind->englishName ? kind->englishName : ""))))
                    << code;
        }
    }

    void roundTrip()
    {
        QFETCH(int, code);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        provideProjectData(w);
        providePictures(w);
        QStringList foreign;
        bool creating = true;
        acceptEveryDialog(&foreign, &creating);
        QUndoStack* stack = w->editor().undoStack();
        QAction* undo = w->parts().undoAction;
        QAction* redo = w->parts().redoAction;
        ZudDrawScene* screen = editor.scene();

        // ---- created from the palette, placed by a drag -------------------------
        const MadeThrough* through = madeThrough(code);
        QAction* command = paletteCommand(w, through ? through->command : code);
        QVERIFY(command);
        chooseForm = through ? through->choose : nullptr;
        command->trigger();
        creating = false;
        chooseForm = nullptr;
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(' ')));
        QVERIFY2(w->editor().pendingItem(), qPrintable(editor.boxes.join('\n')));
        QCOMPARE(ZudDrawTool::s_drawMode, int(ZudDrawTool::kPlaceMode));
        Driver(screen).drag(QPointF(120, 90), QPointF(320, 250));
        QCOMPARE(controlsOf(screen, code).size(), 1);
        QGraphicsItem* placed = controlsOf(screen, code).first();
        const QRectF rect = placed->sceneBoundingRect();
        QCOMPARE(rect.topLeft(), QPointF(120, 90));
        const QImage look = scenePicture(screen, rect);

        // ---- its dialog by a double click, OK: nothing moves or changes ---------
        const int edits = stack->index();
        doubleClick(screen, rect.center());
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(' ')));
        QCOMPARE(stack->index(), edits + 1);
        QCOMPARE(controlsOf(screen, code).size(), 1);
        QGraphicsItem* edited = controlsOf(screen, code).first();
        QVERIFY(edited != placed);
        QVERIFY2(edited->sceneBoundingRect() == rect,
            qPrintable(
                rectText(edited->sceneBoundingRect()) + " after OK, placed at " + rectText(rect)));
        QVERIFY2(sameLook(scenePicture(screen, rect), look), "the edited control looks different");

        // ---- the edit undone and redone ----------------------------------------------
        undo->trigger();
        QCOMPARE(controlsOf(screen, code), QList<QGraphicsItem*> { placed });
        QCOMPARE(placed->sceneBoundingRect(), rect);
        redo->trigger();
        QCOMPARE(controlsOf(screen, code), QList<QGraphicsItem*> { edited });
        QCOMPARE(edited->sceneBoundingRect(), rect);

        // ---- copied, pasted where the user clicks, the copy deleted; a kind
        //      of one control a project refuses the copy -------------------
        const bool onePerProject
            = ControlKinds::find(code)->projectNeed == ProjectNeed::OneRecipeTable;
        editor.select({ edited });
        w->form().action_copy->trigger();
        w->form().action_paste->trigger();
        Driver paste(screen);
        paste.press(QPointF(400, 300));
        paste.release(QPointF(400, 300));
        if (onePerProject) {
            QCOMPARE(controlsOf(screen, code), QList<QGraphicsItem*> { edited });
            QVERIFY(!editor.boxes.isEmpty());
            editor.boxes.clear();
        } else {
            QCOMPARE(controlsOf(screen, code).size(), 2);
            QGraphicsItem* copy = controlsOf(screen, code).first() == edited
                ? controlsOf(screen, code).last()
                : controlsOf(screen, code).first();
            QCOMPARE(copy->sceneBoundingRect(), QRectF(QPointF(400, 300), rect.size()));
            editor.select({ copy });
            w->form().action_delete->trigger();
            QCOMPARE(controlsOf(screen, code), QList<QGraphicsItem*> { edited });
        }

        // ---- its screen deleted and restored through the undo stack --------------
        newScreen(w);
        acceptEveryDialog(&foreign, &creating);
        QCOMPARE(w->session().scenes().size(), 2);
        show(w, screen);
        QVERIFY(QMetaObject::invokeMethod(w, "newscreen_delete"));
        QVERIFY2(!w->session().scenes().contains(screen), qPrintable(editor.boxes.join('\n')));
        undo->trigger();
        QVERIFY(w->session().scenes().contains(screen));
        redo->trigger();
        QVERIFY(!w->session().scenes().contains(screen));
        undo->trigger();
        QCOMPARE(w->session().scenes().indexOf(screen), 0);
        QCOMPARE(controlsOf(screen, code), QList<QGraphicsItem*> { edited });
        QCOMPARE(edited->sceneBoundingRect(), rect);
        show(w, screen);

        // ---- saved, compiled and reopened: the same place, look and record --------
        w->createsavedlg();
        const QString path = ControlWindow::projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        const int records = screen->isCompiledControl(edited) ? 1 : 0;
        const QByteArray record = compiledRecord(w, path, code, records);
        QCOMPARE(record.size(), records * 640);
        auto reopen = [&]() -> QGraphicsItem* {
            w->closeProject();
            w->createopenprodlg(path);
            screen = w->session().scenes().value(0);
            return screen && controlsOf(screen, code).size() == 1 ? controlsOf(screen, code).first()
                                                                  : nullptr;
        };
        QGraphicsItem* reopened = reopen();
        QVERIFY(reopened);
        QCOMPARE(reopened->sceneBoundingRect(), rect);
        QVERIFY2(
            sameLook(scenePicture(screen, rect), look), "the reopened control looks different");
        QCOMPARE(compiledRecord(w, path, code, records), record);
        // A reopened control stores what it read: saved and reopened again, it
        // stores the same bytes.
        const QByteArray stored = storedBytes(reopened);
        w->createsavedlg();
        reopened = reopen();
        QVERIFY(reopened);
        const QByteArray restored = storedBytes(reopened);
        QVERIFY2(restored == stored, qPrintable(firstDifference(stored, restored)));

        // ---- cut onto a custom keyboard, edited and moved there, the keyboard
        //      deleted: its steps touch nothing, the cut still undoes ----------
        show(w, screen);
        editor.select({ reopened });
        w->form().action_cut->trigger();
        QVERIFY(controlsOf(screen, code).isEmpty());
        auto* keyboard = new ZudDrawScene;
        keyboard->m_sceneKind = 2;
        keyboard->m_name = QStringLiteral("Pad");
        keyboard->m_number = QStringLiteral("001");
        keyboard->setSceneRect(0, 0, 600, 400);
        w->sceneList().addKeyboards({ keyboard });
        show(w, keyboard);
        w->form().action_paste->trigger();
        Driver onKeyboard(keyboard);
        onKeyboard.press(QPointF(20, 20));
        onKeyboard.release(QPointF(20, 20));
        QCOMPARE(controlsOf(keyboard, code).size(), 1);
        const QPointF inside = controlsOf(keyboard, code).first()->sceneBoundingRect().center();
        const int before = stack->index();
        doubleClick(keyboard, inside);
        QCOMPARE(controlsOf(keyboard, code).size(), 1);
        editor.select(controlsOf(keyboard, code));
        onKeyboard.drag(inside, inside + QPointF(15, 10));
        QVERIFY(stack->index() > before);
        QVERIFY(QMetaObject::invokeMethod(w, "tree_deleteuserKeyboard"));
        QVERIFY(!w->session().scenes().contains(keyboard));
        while (stack->canUndo())
            undo->trigger();
        QCOMPARE(w->session().scenes().size(), 2);
        QCOMPARE(controlsOf(screen, code), QList<QGraphicsItem*> { reopened });
        QCOMPARE(reopened->sceneBoundingRect(), rect);
        while (stack->canRedo())
            redo->trigger();
        QCOMPARE(w->session().scenes().size(), 2);
        QVERIFY(controlsOf(screen, code).isEmpty());
    }
};

QTEST_MAIN(TestEveryKind)
#include "tst_everykind.moc"
