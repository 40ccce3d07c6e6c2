// Every registered kind of item through what a user does with it in the
// first minutes, all through the main window's own commands. A control is
// created from its palette command with its dialog's defaults and placed by
// a drag; a shape is drawn with its drawing tool, a composite figure grouped
// from two; a kind that only older files hold is opened from such a file.
// Then: opened by a double click and left with OK (its place, size and look
// unchanged), the edit undone and redone, copied, pasted and deleted, its
// screen deleted and restored through the undo stack, saved, compiled and
// reopened (the same place, look and compiled record, or for what the panel
// does not draw the same picture in the screen's background, and a reopened
// item stores what it read), locked (its padlock shown in the editor, never
// in the compiled pictures), and finally cut onto a custom keyboard, edited
// and moved there before the keyboard is deleted and the undo stack is
// walked back and forth. The tables below give every registered kind its
// way in; a kind registered tomorrow without one fails the test.
#include "../project/project_fixture.h"
#include "../shared/handdrawn.h"
#include "app/mainwindow.h"
#include "app/scenedialogs.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "carried/everykind_fixture.h"
#include "commands_fixture.h"
#include "controls/animation/animationitem.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "controls/gif/gifdlg.h"
#include "controls/picture/imageshowdlg.h"
#include "controls/shapes/qlinedlg.h"
#include "controls/shapes/qrectdlg.h"
#include "controls/shapes/shapepagedialog.h"
#include "editor/commandsupport.h"
#include "editor/controlpreviewdialog.h"
#include "editor/projectgraphdlg.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "interact_fixture.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/itemstream.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelineitem.h"
#include "items/qitemgroup.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qsimpletextitem.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"
#include "project/piclibinfo.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"
#include "shared/libraryhost_fixture.h"
#include "ui_mainwindow.h"

#include <lzo/lzo1x.h>

#include <QAction>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <memory>
#include <optional>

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

// ---- the ways in: every registered kind has exactly one ---------------------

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

// The kinds the main window's drawing tools make: the command that chooses
// the tool and what the user does with it on the screen. The composite
// figure is two drawn rectangles grouped by the Group command.
enum class Gesture { Drag, Points, Curve, FreeHand, Group };
struct Drawn
{
    int code;
    const char* command;
    Gesture gesture;
};
const Drawn kDrawn[] = {
    { ItemIds::RectBasicType, "action_rect", Gesture::Drag },
    { ItemIds::ElipseBasicType, "action_ellipse", Gesture::Drag },
    { ItemIds::LineBasicType, "action_line", Gesture::Drag },
    { ItemIds::PolygonBasicType, "action_polygon", Gesture::Points },
    { ItemIds::FoldLineBasicType, "action_foldline", Gesture::Points },
    { ItemIds::FreeLineBasicType, "action_freeline", Gesture::FreeHand },
    { ItemIds::LineCircleBasicType, "action_blight_circle", Gesture::Curve },
    { ItemIds::RoundedRectBasicType, "action_RoundedRect", Gesture::Drag },
    { ItemIds::ArcBasicType, "action_ArcItem", Gesture::Drag },
    { ItemIds::KindComposite, "action_group", Gesture::Group },
};

const Drawn* drawn(int code)
{
    for (const Drawn& d : kDrawn) {
        if (d.code == code)
            return &d;
    }
    return nullptr;
}

// What older files hold of the kinds that nothing in the designer makes any
// more, as such a file would: with a body and settings of their own.
QGraphicsItem* carried(int code)
{
    for (const EveryKind::Kind& kind : EveryKind::all()) {
        if (kind.code == code)
            return kind.make();
    }
    return nullptr;
}

QGraphicsItem* animation()
{
    auto* item = new AnimationItem;
    auto* main = new QItemGroup;
    auto* frame = new QRectItem(QRectF(0, 0, 120, 80), nullptr);
    frame->setBackColor(QColor(0, 160, 80));
    frame->setFrontColor(QColor(0, 160, 80));
    main->addToGroup(frame);
    main->addToGroup(new QSimpleTextItem(QRectF(0, 0, 120, 80), QStringLiteral("run"), nullptr));
    main->setData(ItemIds::NameKey, QStringLiteral("mMain"));
    item->addToGroup(main);
    AnimationAttr attr;
    attr.stateCount = 2;
    attr.stateTexts = { AnimationText { 0, "a", "first" }, AnimationText { 1, "b", "second" } };
    item->setAnimationAttr(attr);
    return item;
}

QGraphicsItem* rect()
{
    auto* r = new QRectItem(QRectF(0, 0, 160, 100), nullptr);
    r->setBackColor(QColor(0, 128, 255));
    r->setFrontColor(QColor(0, 128, 255));
    r->setLineWidth(2);
    return r;
}

QGraphicsItem* ellipse()
{
    auto* e = new QElipseItem(QRectF(0, 0, 160, 100));
    e->setBackColor(QColor(255, 128, 0));
    e->setFrontColor(QColor(255, 128, 0));
    e->setLineWidth(2);
    return e;
}

QPainterPath polyline(const QList<QPointF>& points)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

QGraphicsItem* line()
{
    return new QLineItem(polyline({ { 0, 0 }, { 160, 100 } }), nullptr);
}

QGraphicsItem* polygon()
{
    auto* p = new QPolygonItem(QPolygonF({ { 0, 0 }, { 160, 30 }, { 60, 100 } }));
    p->setBackColor(QColor(200, 0, 120));
    p->setFrontColor(QColor(200, 0, 120));
    return p;
}

QGraphicsItem* foldLine()
{
    return new QFoldLineItem(polyline({ { 0, 0 }, { 160, 30 }, { 60, 100 } }), nullptr);
}

QGraphicsItem* freeLine()
{
    return new QFreeLineItem(polyline({ { 0, 0 }, { 40, 30 }, { 80, 40 }, { 160, 100 } }), nullptr);
}

QGraphicsItem* curve()
{
    QPainterPath path(QPointF(0, 0));
    path.cubicTo(QPointF(0, 0), QPointF(120, 0), QPointF(160, 100));
    return new QLineCircleItem(path, nullptr);
}

QGraphicsItem* roundedRect()
{
    auto* r = new QRoundedRect;
    r->setRect(QRectF(0, 0, 160, 100));
    r->setBackColor(QColor(120, 200, 0));
    r->setFrontColor(QColor(120, 200, 0));
    return r;
}

QGraphicsItem* arc()
{
    auto* a = new QArcItem;
    a->setRect(QRectF(0, 0, 160, 100));
    a->setBackColor(QColor(0, 200, 200));
    a->setFrontColor(QColor(0, 200, 200));
    return a;
}

QGraphicsItem* text()
{
    auto* t = new QSimpleTextItem(QRectF(0, 0, 160, 40), QStringLiteral("Pump 1"), nullptr);
    t->setFontPixelSize(20);
    t->setFrameVisible(true);
    return t;
}

QGraphicsItem* picture()
{
    QPixmap pixmap(16, 10);
    pixmap.fill(Qt::darkMagenta);
    return new QPixmapItem(pixmap, QSize(160, 100));
}

// A rectangle and an ellipse grouped by the Group command.
QGraphicsItem* composite()
{
    auto* group = new QItemGroup;
    group->addToGroup(rect());
    QGraphicsItem* second = ellipse();
    second->setPos(40, 60);
    group->addToGroup(second);
    group->setData(ItemIds::CodeKey, int(ItemIds::RoleUserGroup));
    return group;
}

// The kinds only older files hold, or that older files hold in their plain
// form: such a file holding one, written by the test.
struct Stored
{
    int code;
    QGraphicsItem* (*make)();
};
const Stored kStored[] = {
    { ItemIds::RectType, rect },
    { ItemIds::ElipseType, ellipse },
    { ItemIds::LineType, line },
    { ItemIds::PolygonType, polygon },
    { ItemIds::FoldLineType, foldLine },
    { ItemIds::FreeLineType, freeLine },
    { ItemIds::SimpleTextType, text },
    { ItemIds::LineCircleType, curve },
    { ItemIds::RoundedRectType, roundedRect },
    { ItemIds::ArcType, arc },
    { ItemIds::PixmapType, picture },
    { ItemIds::KindAnimation, animation },
    { ItemIds::KindKeyBoard, [] { return carried(ItemIds::KindKeyBoard); } },
    { ItemIds::KindFunctionSelect, [] { return carried(ItemIds::KindFunctionSelect); } },
    { ItemIds::KindRecipeSelector, [] { return carried(ItemIds::KindRecipeSelector); } },
    { ItemIds::KindMessageBoard, [] { return carried(ItemIds::KindMessageBoard); } },
    { ItemIds::KindScheduler, [] { return carried(ItemIds::KindScheduler); } },
    { ItemIds::KindRollGraphic, [] { return carried(ItemIds::KindRollGraphic); } },
    // Made by grouping (kDrawn); older files also hold it under an older code.
    { ItemIds::KindComposite, composite },
};

const Stored* stored(int code)
{
    for (const Stored& s : kStored) {
        if (s.code == code)
            return &s;
    }
    return nullptr;
}

// Kinds that no step can reach, and why. None at present.
struct Unreached
{
    int code;
    const char* reason;
};
const QList<Unreached> kUnreached {};

const Unreached* unreached(int code)
{
    for (const Unreached& u : kUnreached) {
        if (u.code == code)
            return &u;
    }
    return nullptr;
}

// The format version of the older files the test writes: the last one whose
// records name pictures by file path and hold picture items' pixels.
constexpr int kOlderVersion = 114;

QString rowName(int code, const ControlKind* kind)
{
    return QStringLiteral("%1 %2").arg(code).arg(
        QString::fromUtf8(kind && kind->englishName ? kind->englishName : ""));
}

// ---- what the user answers ---------------------------------------------------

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

// The OK of a shape's dialog.
QPushButton* shapeDialogOk(QDialog& d)
{
    QDialogButtonBox* box = nullptr;
    if (auto* r = qobject_cast<QRectDlg*>(&d))
        box = r->buttonBox();
    else if (auto* l = qobject_cast<QLineDlg*>(&d))
        box = l->buttonBox();
    else if (auto* p = qobject_cast<ShapePageDialog*>(&d))
        box = p->buttonBox();
    if (!box)
        return nullptr;
    const auto buttons = box->buttons();
    for (QAbstractButton* button : buttons) {
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton*>(button);
    }
    return nullptr;
}

// Every dialog is left with OK as it opens; message boxes are answered OK.
// A new control's dialog gets its picture first.
void acceptEveryDialog(QStringList* foreign, const bool* creating)
{
    Prompter::setDialogHandler([foreign, creating](QDialog& d) {
        if (auto* picker = qobject_cast<ProjectGraphDlg*>(&d))
            return ControlWindow::acceptPicture(*picker, animatedPicture ? 1 : 0);
        if (QPushButton* ok = shapeDialogOk(d)) {
            d.setResult(QDialog::Rejected);
            ok->click();
            return d.result();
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
        return ControlWindow::pressOk(*dialog);
    });
}

// ---- what the test looks at ---------------------------------------------------

// The scene's top-level items of the kind (a shape's type, a control's or
// composite figure's kind number), or of every kind; not the editor's marks.
QList<QGraphicsItem*> itemsOf(ZudDrawScene* scene, int code = -1)
{
    QList<QGraphicsItem*> found;
    const auto items = scene->topLevelItems();
    for (QGraphicsItem* item : items) {
        const int itemCode = ItemStream::codeOf(item);
        if (!CommandSupport::isEditorOnly(item) && itemCode >= 0 && (code < 0 || itemCode == code))
            found.append(item);
    }
    return found;
}

// The item as the screen shows it, without selection marks. A trend plot's
// sample curves are drawn at random whenever it is built: they are no part
// of its look.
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

// Whether the picture shows anything but white.
bool showsSomething(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return true;
        }
    }
    return false;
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

// The background picture of the compile's first scene as the panel unpacks
// it (RGB565 in one LZO block), or a null picture.
QImage compiledBackground(const ControlWindow::Compile& compile, const QSize& size)
{
    const QByteArray lengths = compile.file("PicLenPara.dat");
    if (lengths.size() < 4)
        return {};
    const qint32 length = qFromLittleEndian<qint32>(lengths.constData());
    const QByteArray packed = compile.file("SheetPixel.dat").left(length);
    QByteArray raw(size.width() * size.height() * 2, '\0');
    lzo_uint out = lzo_uint(raw.size());
    if (lzo1x_decompress_safe(reinterpret_cast<const unsigned char*>(packed.constData()),
            lzo_uint(packed.size()), reinterpret_cast<unsigned char*>(raw.data()), &out, nullptr)
            != LZO_E_OK
        || out != lzo_uint(raw.size()))
        return {};
    QImage image(size, QImage::Format_RGB16);
    for (int y = 0; y < size.height(); ++y)
        memcpy(image.scanLine(y), raw.constData() + y * size.width() * 2, size.width() * 2);
    return image;
}

// What the compile gives the panel of the project's one item of the kind:
// its record, or, for an item the panel does not draw itself, the screen's
// background, which must show the item in its place and nothing elsewhere.
struct Compiled
{
    QString failure; // empty when the compile gave what it must
    QByteArray record;
    QImage background;
};

Compiled compiled(MainWindow* w, const QString& path, ZudDrawScene* screen, int code,
    const QRectF& place, bool record)
{
    Compiled result;
    ControlWindow::Compile compile;
    if (!compile.run(w, path)) {
        result.failure = "compile failed: " + compile.messages.join(QStringLiteral(" // "));
        return result;
    }
    const QByteArray records = compile.file("ControlPara.dat");
    int count = 0;
    for (int at = 0; at + 640 <= records.size(); at += 640) {
        if (quint8(records.at(at)) == quint8(code)) {
            ++count;
            result.record = records.mid(at, 640);
        }
    }
    if (record) {
        if (count != 1)
            result.failure = QStringLiteral("%1 records of the kind").arg(count);
        return result;
    }
    if (records.size() != 0) {
        result.failure = QStringLiteral("records of %1 bytes").arg(records.size());
        return result;
    }
    result.background = compiledBackground(compile, screen->m_sceneRect.size().toSize());
    if (result.background.isNull()) {
        result.failure = QStringLiteral("no background picture");
        return result;
    }
    // The screen holds nothing else: outside the item's place the picture is
    // the screen's own colour.
    const QImage& background = result.background;
    const QRgb plain = background.pixel(background.width() - 1, background.height() - 1);
    const QRect inside = place.toAlignedRect().adjusted(-3, -3, 3, 3);
    int shown = 0;
    int elsewhere = 0;
    for (int y = 0; y < background.height(); ++y) {
        for (int x = 0; x < background.width(); ++x) {
            if (background.pixel(x, y) == plain)
                continue;
            ++(inside.contains(x, y) ? shown : elsewhere);
        }
    }
    if (shown == 0 || elsewhere != 0)
        result.failure = QStringLiteral("the background shows %1 pixels in its place, %2 elsewhere")
                             .arg(shown)
                             .arg(elsewhere);
    return result;
}

// The same on the panel: the same record, or the same look in the
// background.
bool samePanel(const Compiled& a, const Compiled& b, const QRectF& area)
{
    if (!a.failure.isEmpty() || !b.failure.isEmpty())
        return false;
    if (a.background.isNull())
        return a.record == b.record;
    const QRect r = area.toAlignedRect().adjusted(-3, -3, 3, 3);
    return sameLook(a.background.copy(r), b.background.copy(r));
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

// The same place. A line's outline takes in its pen's stroke, and its
// dialog stores a pen of one unit as the hairline it draws (width 0), whose
// stroke the outline leaves out: a shape's outline may move by up to that
// one unit, a control's not at all.
bool samePlace(const QRectF& now, const QRectF& before, const QGraphicsItem* item)
{
    if (item->type() == ItemIds::GroupType)
        return now == before;
    const qreal slack = 1.0;
    return qAbs(now.left() - before.left()) <= slack && qAbs(now.top() - before.top()) <= slack
        && qAbs(now.right() - before.right()) <= slack
        && qAbs(now.bottom() - before.bottom()) <= slack;
}

void show(MainWindow* w, ZudDrawScene* scene)
{
    w->editor().setCurrentSceneIndex(int(w->session().scenes().indexOf(scene)));
    w->showSceneInView(scene);
}

// A point where a click hits the item (a line is hit only on its stroke),
// the middle of its rectangle when that does.
QPointF pointOn(ZudDrawScene* scene, QGraphicsItem* item)
{
    auto hits = [scene, item](const QPointF& p) {
        QGraphicsItem* top = scene->itemAt(p, QTransform());
        return top && top->topLevelItem() == item;
    };
    const QRectF r = item->sceneBoundingRect();
    if (hits(r.center()))
        return r.center();
    // A thin stroke a hand drew anywhere in the rectangle is met too, in
    // the middle of where it is met rather than at a corner, whose handle
    // a press would take.
    QList<QPointF> met;
    for (qreal y = r.top() + 1; y < r.bottom() - 1; y += 1) {
        for (qreal x = r.left() + 1; x < r.right() - 1; x += 1) {
            if (hits(QPointF(x, y)))
                met << QPointF(x, y);
        }
    }
    return met.isEmpty() ? r.center() : met.at(met.size() / 2);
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

// An item of a kind written under an older code of it: the kind's record
// under the older number.
class UnderOlderCode : public QItemGroup
{
public:
    UnderOlderCode(int code, QGraphicsItem* item)
        : m_code(code)
        , m_item(item)
    {
    }
    int kindId() const override { return m_code; }
    void save(QDataStream& s) override { ItemStream::writeRecord(s, m_item.get()); }

private:
    int m_code;
    std::unique_ptr<QGraphicsItem> m_item;
};

// ---- the trip ------------------------------------------------------------------

// One kind's trip in a main window with a new project. Each step leaves
// `item` the kind's one item on `screen`, at `place`, looking as `look`;
// after a failed step the test returns.
struct Trip
{
    Trip(QTemporaryDir& home, int code)
        : home(home)
        , editor(home)
        , w(editor.window.get())
        , code(code)
        , screen(editor.scene())
        , stack(w->editor().undoStack())
        , undo(w->parts().undoAction)
        , redo(w->parts().redoAction)
    {
        provideProjectData(w);
        providePictures(w);
        acceptEveryDialog(&foreign, &creating);
    }

    QList<QGraphicsItem*> ofKind() const { return itemsOf(screen, code); }

    // The item the user now has before them.
    void took(QGraphicsItem* made)
    {
        item = made;
        place = item->sceneBoundingRect();
        lookArea = place;
        look = scenePicture(screen, lookArea);
    }

    void createFromPalette();
    void draw(const Drawn& how);
    void openOlderFile(QGraphicsItem* content, int storedCode, bool inGroup);
    void editByDoubleClick();
    void copyPasteDelete();
    void deleteAndRestoreScreen();
    void saveCompileReopen();
    void groupedCompilesAlike();
    void lockedCompilesAlike();
    void cutOntoKeyboard();
    // Every step after the item is made.
    void onwards()
    {
        for (void (Trip::*step)() :
            { &Trip::editByDoubleClick, &Trip::copyPasteDelete, &Trip::deleteAndRestoreScreen,
                &Trip::saveCompileReopen, &Trip::groupedCompilesAlike, &Trip::lockedCompilesAlike,
                &Trip::cutOntoKeyboard }) {
            (this->*step)();
            if (QTest::currentTestFailed())
                return;
        }
    }

    QTemporaryDir& home;
    Editor editor;
    MainWindow* w;
    int code;
    ZudDrawScene* screen;
    QUndoStack* stack;
    QAction* undo;
    QAction* redo;
    QStringList foreign;
    bool creating = true;
    QString path; // the project file
    QGraphicsItem* item = nullptr;
    QRectF place;
    QRectF lookArea; // where `look` was taken
    QImage look;
};

// With PW_DRAWN_INDEX set, the trips place their controls and draw their
// shapes at that drag of the sizes and places a hand gives
// (tests/designer/shared/handdrawn.h) instead of the walk's own.
std::optional<HandDrawn::Drag> handDrag(int code)
{
    const int index = HandDrawn::namedIndex();
    if (index < 0)
        return std::nullopt;
    return HandDrawn::drag(code, index);
}

// The tool a trip draws a shape with by the hand's drag.
const HandDrawn::Tool* handTool(int code)
{
    return handDrag(code) ? HandDrawn::toolFor(code) : nullptr;
}

// The hand's drag of a row, in its name.
QString drawnText(int code)
{
    const auto hand = handDrag(code);
    return hand && (code <= 0xffff || handTool(code)) ? QStringLiteral(", ") + hand->text()
                                                      : QString();
}

void Trip::createFromPalette()
{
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
    QPointF pressed(120, 90);
    if (const auto hand = handDrag(code))
        QVERIFY2(HandDrawn::dragOut(*w, *hand, &pressed), "the drag left the view");
    else
        Driver(screen).drag(pressed, QPointF(320, 250));
    QCOMPARE(ofKind().size(), 1);
    took(ofKind().first());
    QCOMPARE(place.topLeft(), pressed);
}

void Trip::draw(const Drawn& how)
{
    creating = false;
    QAction* command = w->findChild<QAction*>(QString::fromLatin1(how.command));
    QVERIFY(command);
    Driver mouse(screen);
    auto chooseTool = [this](const char* name) {
        w->findChild<QAction*>(QString::fromLatin1(name))->trigger();
        QVERIFY(ZudDrawTool::s_drawMode != ZudDrawTool::kSelectMode);
    };
    const QPointF a(120, 90), b(320, 130), c(200, 250);
    const HandDrawn::Tool* tool = handTool(code);
    const auto hand = handDrag(code);
    if (tool)
        QVERIFY2(HandDrawn::drawWithTool(*w, *tool, *hand), "the drag left the view");
    else
        switch (how.gesture) {
        case Gesture::Drag:
            chooseTool(how.command);
            mouse.drag(a, QPointF(320, 250));
            break;
        case Gesture::Points:
            chooseTool(how.command);
            mouse.press(a);
            mouse.release(a);
            mouse.move(b);
            mouse.press(b);
            mouse.release(b);
            mouse.move(c);
            // Escape ends it with the point under the mouse (a right click would
            // too, and its release open the context menu).
            mouse.key(Qt::Key_Escape);
            break;
        case Gesture::Curve:
            chooseTool(how.command);
            mouse.press(a);
            mouse.release(a);
            mouse.move(QPointF(320, 250));
            mouse.press(QPointF(320, 250));
            mouse.move(QPointF(360, 250));
            mouse.release(QPointF(360, 250));
            mouse.key(Qt::Key_Escape);
            break;
        case Gesture::FreeHand:
            chooseTool(how.command);
            mouse.press(a);
            for (int i = 1; i <= 12; ++i)
                mouse.move(a + QPointF(i * 16.0, i * (i % 3 == 0 ? 8.0 : 13.0)));
            mouse.release(a + QPointF(192, 144));
            break;
        case Gesture::Group: {
            chooseTool("action_rect");
            mouse.drag(a, QPointF(260, 200));
            chooseTool("action_ellipse");
            mouse.drag(QPointF(200, 150), QPointF(320, 250));
            const QList<QGraphicsItem*> shapes = itemsOf(screen);
            QCOMPARE(shapes.size(), 2);
            editor.select(shapes);
            command->trigger();
            break;
        }
        }
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ZudDrawTool::s_drawMode, int(ZudDrawTool::kSelectMode));
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(' ')));
    QCOMPARE(ofKind().size(), 1);
    took(ofKind().first());
    QVERIFY(showsSomething(look));
    if (tool) {
        const QString missing = HandDrawn::spanMissing(item, *hand);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }
}

// The project is a file of the older version holding the item (in a group
// made by the Group command when the kind's older code is read only inside
// a group); the user opens it and ungroups the group.
void Trip::openOlderFile(QGraphicsItem* content, int storedCode, bool inGroup)
{
    creating = false;
    QVERIFY(content);
    path = home.filePath(QStringLiteral("older/older.pnw"));
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("older"))));
    content->setPos(content->pos() + QPointF(120, 90) - content->sceneBoundingRect().topLeft());
    const QRectF stored = content->sceneBoundingRect();
    QGraphicsItem* top = content;
    if (storedCode != code)
        top = new UnderOlderCode(storedCode, content);
    if (inGroup) {
        auto* group = new QItemGroup;
        group->addToGroup(top);
        group->setData(ItemIds::CodeKey, int(ItemIds::RoleUserGroup));
        top = group;
    }
    // The scene writer writes the kinds it knows: the older code is one while
    // the file is written.
    struct OlderCodeWhileWriting
    {
        explicit OlderCodeWhileWriting(int code)
            : code(code)
        {
            ControlKind older;
            older.code = code;
            older.create = [] { return new QItemGroup; };
            added = !ControlKinds::find(code) && ControlKinds::add(older);
        }
        ~OlderCodeWhileWriting()
        {
            if (added)
                ControlKinds::remove(code);
        }
        int code;
        bool added = false;
    };
    std::unique_ptr<OlderCodeWhileWriting> older;
    if (storedCode != code)
        older = std::make_unique<OlderCodeWhileWriting>(storedCode);
    ProjectFixture file;
    file.version = kOlderVersion;
    file.edit = [](ProjectSettings& settings, SystemParameters& system, ProjectInfo&) {
        settings.nStartMode = 0;
        system.sFirstScene = QStringLiteral("Screen1");
    };
    file.fillScene = [top](int, ZudDrawScene& scene) {
        scene.m_name = QStringLiteral("Screen1");
        scene.m_number = QStringLiteral("001");
        scene.setSceneRect(0, 0, 800, 480);
        scene.m_backColor = Qt::white;
        scene.addSceneItem(top, 1);
    };
    QVERIFY(file.writeTo(path));
    older.reset();
    w->closeProject();
    w->createopenprodlg(path);
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(' ')));
    QCOMPARE(w->session().scenes().size(), 1);
    screen = w->session().scenes().first();
    if (inGroup) {
        QList<QGraphicsItem*> groups = itemsOf(screen, ItemIds::KindComposite);
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first()->childItems().size(), 1);
        // Selected by a click, which enables the Ungroup command.
        const QPointF on = pointOn(screen, groups.first());
        Driver click(screen);
        click.press(on);
        click.release(on);
        QVERIFY(w->form().action_split->isEnabled());
        w->form().action_split->trigger();
    }
    QVERIFY2(ofKind().size() == 1, qPrintable(editor.boxes.join('\n')));
    took(ofKind().first());
    QVERIFY2(samePlace(place, stored, item),
        qPrintable(rectText(place) + " opened, stored at " + rectText(stored)));
    QVERIFY(showsSomething(look));
}

// Its dialog by a double click, OK: nothing moves or changes. A kind without
// a dialog stays as it is.
void Trip::editByDoubleClick()
{
    const bool hasDialog = bool(ControlKinds::find(code)->propertyDialog);
    const int edits = stack->index();
    editor.select({ item });
    // At the hand's sizes the hand's double click comes through the window.
    if (handDrag(code) && (code <= 0xffff || handTool(code)))
        QVERIFY2(HandDrawn::doubleClick(*w, pointOn(screen, item)), "the item is out of the view");
    else
        doubleClick(screen, pointOn(screen, item));
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(' ')));
    QCOMPARE(ofKind().size(), 1);
    QGraphicsItem* edited = ofKind().first();
    if (!hasDialog) {
        QCOMPARE(stack->index(), edits);
        QCOMPARE(edited, item);
        return;
    }
    QCOMPARE(stack->index(), edits + 1);
    QVERIFY(edited != item);
    const QRectF editedPlace = edited->sceneBoundingRect();
    QVERIFY2(samePlace(editedPlace, place, edited),
        qPrintable(rectText(editedPlace) + " after OK, placed at " + rectText(place)));
    QVERIFY2(sameLook(scenePicture(screen, lookArea), look), "the edited item looks different");

    // The edit undone and redone.
    undo->trigger();
    QCOMPARE(ofKind(), QList<QGraphicsItem*> { item });
    QCOMPARE(item->sceneBoundingRect(), place);
    redo->trigger();
    QCOMPARE(ofKind(), QList<QGraphicsItem*> { edited });
    QCOMPARE(edited->sceneBoundingRect(), editedPlace);
    item = edited;
    place = editedPlace;
}

// Copied, pasted where the user clicks, the copy deleted, the delete undone
// and redone; a kind of one control a project refuses the copy.
void Trip::copyPasteDelete()
{
    const ControlKind* kind = ControlKinds::find(code);
    if (!kind->clipboard)
        return;
    const bool onePerProject = kind->projectNeed == ProjectNeed::OneRecipeTable;
    editor.select({ item });
    w->form().action_copy->trigger();
    w->form().action_paste->trigger();
    // Where the copy fits on the screen whole (else it is moved inside).
    const QRectF area = screen->m_sceneRect;
    const QPointF at(
        qMin(400.0, area.right() - place.width()), qMin(300.0, area.bottom() - place.height()));
    Driver paste(screen);
    paste.press(at);
    paste.release(at);
    if (onePerProject) {
        QCOMPARE(ofKind(), QList<QGraphicsItem*> { item });
        QVERIFY(!editor.boxes.isEmpty());
        editor.boxes.clear();
        return;
    }
    QCOMPARE(ofKind().size(), 2);
    QGraphicsItem* copy = ofKind().first() == item ? ofKind().last() : ofKind().first();
    const QRectF copyPlace(at, place.size());
    QCOMPARE(copy->sceneBoundingRect(), copyPlace);
    editor.select({ copy });
    w->form().action_delete->trigger();
    QCOMPARE(ofKind(), QList<QGraphicsItem*> { item });
    undo->trigger();
    QCOMPARE(ofKind().size(), 2);
    QVERIFY(ofKind().contains(copy));
    QCOMPARE(copy->sceneBoundingRect(), copyPlace);
    redo->trigger();
    QCOMPARE(ofKind(), QList<QGraphicsItem*> { item });
}

// Its screen deleted and restored through the undo stack.
void Trip::deleteAndRestoreScreen()
{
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
    QCOMPARE(ofKind(), QList<QGraphicsItem*> { item });
    QCOMPARE(item->sceneBoundingRect(), place);
    show(w, screen);
}

// Saved, compiled and reopened: the same place, look and record or
// background; saved and reopened again, a reopened item stores what it read.
void Trip::saveCompileReopen()
{
    w->createsavedlg();
    if (path.isEmpty())
        path = ControlWindow::projectFileIn(home.path());
    QVERIFY(!path.isEmpty());
    const bool record = screen->isCompiledControl(item);
    const Compiled first = compiled(w, path, screen, code, place, record);
    QVERIFY2(first.failure.isEmpty(), qPrintable(first.failure));
    auto reopen = [&]() -> QGraphicsItem* {
        w->closeProject();
        w->createopenprodlg(path);
        screen = w->session().scenes().value(0);
        return screen && ofKind().size() == 1 ? ofKind().first() : nullptr;
    };
    QGraphicsItem* reopened = reopen();
    QVERIFY(reopened);
    QVERIFY2(samePlace(reopened->sceneBoundingRect(), place, reopened),
        qPrintable(
            rectText(reopened->sceneBoundingRect()) + " reopened, saved at " + rectText(place)));
    QVERIFY2(sameLook(scenePicture(screen, lookArea), look), "the reopened item looks different");
    const Compiled again = compiled(w, path, screen, code, place, record);
    QVERIFY2(again.failure.isEmpty(), qPrintable(again.failure));
    QVERIFY2(samePanel(first, again, lookArea),
        first.record.isEmpty() ? "the reopened item looks different in the background"
                               : qPrintable(firstDifference(first.record, again.record)));
    const QByteArray stored = storedBytes(reopened);
    w->createsavedlg();
    reopened = reopen();
    QVERIFY(reopened);
    const QByteArray restored = storedBytes(reopened);
    QVERIFY2(restored == stored, qPrintable(firstDifference(stored, restored)));
    item = reopened;
    place = reopened->sceneBoundingRect();
}

// Grouped with a frame by the Group command and the group moved: the panel
// gets the control as it gets the control moved alone to that place. The
// moves are typed into the status bar's fields (a press inside some kinds
// drags a column divider).
// Ungrouped again, and every step undone, the item is back where it was.
void Trip::groupedCompilesAlike()
{
    show(w, screen);
    if (!screen->isCompiledControl(item))
        return; // drawn into the background, grouped or not
    // A place a user types is whole: the item moved by about (20, 10).
    const QPointF to(std::round(place.x()) + 20, std::round(place.y()) + 10);
    const QPointF by = to - place.topLeft();
    // The selected item's top-left typed in: two moves.
    auto typeTopLeft = [this](const QPointF& at) {
        w->parts().xEdit->setText(QString::number(at.x()));
        QMetaObject::invokeMethod(w, "changeItem_x");
        w->parts().yEdit->setText(QString::number(at.y()));
        QMetaObject::invokeMethod(w, "changeItem_y");
    };
    editor.select({ item });
    typeTopLeft(to);
    QCOMPARE(item->sceneBoundingRect(), place.translated(by));
    const Compiled alone = compiled(w, path, screen, code, place.translated(by), true);
    QVERIFY2(alone.failure.isEmpty(), qPrintable(alone.failure));
    undo->trigger();
    undo->trigger();
    QCOMPARE(item->sceneBoundingRect(), place);

    const QRectF area = screen->m_sceneRect;
    QGraphicsItem* frame = editor.addRect(QRectF(area.right() - 30, area.bottom() - 30, 20, 20));
    editor.select({ item, frame });
    w->form().action_group->trigger();
    QGraphicsItem* group = item->parentItem();
    QVERIFY(group && ItemIds::isUserGroup(group));
    editor.select({ group });
    typeTopLeft(group->sceneBoundingRect().topLeft() + by);
    QCOMPARE(item->sceneBoundingRect(), place.translated(by));
    const Compiled grouped = compiled(w, path, screen, code, place.translated(by), true);
    QVERIFY2(grouped.failure.isEmpty(), qPrintable("grouped: " + grouped.failure));
    QVERIFY2(grouped.record == alone.record,
        qPrintable(ControlWindow::recordDifference(grouped.record, alone.record)));

    for (int step = 0; step < 3; ++step)
        undo->trigger();
    QVERIFY(!item->parentItem());
    QCOMPARE(item->sceneBoundingRect(), place);
    editor.select({ frame });
    w->form().action_delete->trigger();
    QCOMPARE(itemsOf(screen), QList<QGraphicsItem*> { item });
}

// The pictures a compile gives the panel: the screen's background and the
// controls' pictures with their lengths.
QByteArray compiledPictures(MainWindow* w, const QString& path, QString* failure)
{
    ControlWindow::Compile compile;
    if (!compile.run(w, path)) {
        *failure = "compile failed: " + compile.messages.join(QStringLiteral(" // "));
        return {};
    }
    return compile.file("PicLenPara.dat") + compile.file("SheetPixel.dat")
        + compile.file("ControlPixel.dat");
}

// Locked by the Lock command, the item shows its padlock in the editor and
// compiles to the same pictures as unlocked; the padlock shows again after
// the compile.
void Trip::lockedCompilesAlike()
{
    show(w, screen);
    QString failure;
    const QByteArray unlocked = compiledPictures(w, path, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The compile leaves nothing selected.
    editor.select({ item });
    w->form().action_lock->trigger();
    QVERIFY(!(item->flags() & QGraphicsItem::ItemIsMovable));
    const ZudDrawLockRect* padlock
        = ZudDrawScene::drawBase(item) ? ZudDrawScene::drawBase(item)->m_lockMarker : nullptr;
    // A kind that keeps its size has no padlock to show.
    if (padlock) {
        QVERIFY(padlock->isVisible());
        QVERIFY(!padlock->pixmap().isNull());
    }
    const QByteArray locked = compiledPictures(w, path, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(locked == unlocked, "the padlock is in the compiled pictures");
    if (padlock)
        QVERIFY(padlock->isVisible());
    editor.select({ item });
    w->form().action_delock->trigger();
    QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
}

// Cut onto a custom keyboard, edited and moved there, the keyboard deleted:
// its steps touch nothing, the cut still undoes, and Undo does not bring the
// keyboard back.
void Trip::cutOntoKeyboard()
{
    show(w, screen);
    editor.select({ item });
    w->form().action_cut->trigger();
    QVERIFY(ofKind().isEmpty());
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
    QCOMPARE(itemsOf(keyboard, code).size(), 1);
    QGraphicsItem* pasted = itemsOf(keyboard, code).first();
    const QPointF inside = pointOn(keyboard, pasted);
    const int before = stack->index();
    doubleClick(keyboard, inside);
    QCOMPARE(itemsOf(keyboard, code).size(), 1);
    pasted = itemsOf(keyboard, code).first();
    editor.select({ pasted });
    onKeyboard.drag(inside, inside + QPointF(15, 10));
    QVERIFY(stack->index() > before);
    QVERIFY(QMetaObject::invokeMethod(w, "tree_deleteuserKeyboard"));
    QVERIFY(!w->session().scenes().contains(keyboard));
    QCOMPARE(w->session().scenes().size(), 2);
    while (stack->canUndo())
        undo->trigger();
    QCOMPARE(w->session().scenes().size(), 2);
    QCOMPARE(ofKind(), QList<QGraphicsItem*> { item });
    QCOMPARE(item->sceneBoundingRect(), place);
    while (stack->canRedo())
        redo->trigger();
    QCOMPARE(w->session().scenes().size(), 2);
    QVERIFY(ofKind().isEmpty());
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
        ZudDrawTool::s_drawing = 0;
    }

    // Every registered kind has exactly one way in, and every row of the
    // tables names a registered kind.
    void everyKindHasAWayIn()
    {
        QStringList without;
        QStringList several;
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            const int ways = (kind->palette.actionName ? 1 : 0) + (madeThrough(code) ? 1 : 0)
                + (drawn(code) ? 1 : 0) + (stored(code) && !drawn(code) ? 1 : 0)
                + (unreached(code) ? 1 : 0);
            if (ways == 0)
                without << rowName(code, kind);
            else if (ways > 1)
                several << rowName(code, kind);
        }
        QVERIFY2(without.isEmpty(), qPrintable("no way in: " + without.join(", ")));
        QVERIFY2(several.isEmpty(), qPrintable("several ways in: " + several.join(", ")));
        QList<int> rows;
        for (const MadeThrough& m : kMadeThrough)
            rows << m.code;
        for (const Drawn& d : kDrawn)
            rows << d.code;
        for (const Stored& s : kStored)
            rows << s.code;
        for (const Unreached& u : kUnreached)
            rows << u.code;
        for (int code : std::as_const(rows))
            QVERIFY2(ControlKinds::find(code), qPrintable(QString::number(code)));
    }

    // Created from the palette, placed by a drag.
    void roundTrip_data()
    {
        QTest::addColumn<int>("code");
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            if (kind->palette.actionName || madeThrough(code))
                QTest::newRow(qPrintable(rowName(code, kind) + drawnText(code))) << code;
        }
    }
    void roundTrip()
    {
        QFETCH(int, code);
        QTemporaryDir home;
        Trip trip(home, code);
        trip.createFromPalette();
        if (!QTest::currentTestFailed())
            trip.onwards();
    }

    // Drawn with its tool on the screen.
    void drawnKind_data()
    {
        QTest::addColumn<int>("code");
        for (int code : ControlKinds::codes()) {
            if (drawn(code))
                QTest::newRow(qPrintable(rowName(code, ControlKinds::find(code)) + drawnText(code)))
                    << code;
        }
    }
    void drawnKind()
    {
        QFETCH(int, code);
        QTemporaryDir home;
        Trip trip(home, code);
        trip.draw(*drawn(code));
        if (!QTest::currentTestFailed())
            trip.onwards();
    }

    // Opened from an older file, under its own code or an older one of it;
    // one read only inside groups in a group.
    void storedKind_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("storedCode");
        QTest::addColumn<bool>("inGroup");
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            if (stored(code) && !drawn(code))
                QTest::newRow(qPrintable(rowName(code, kind))) << code << code << false;
            for (const ControlKind::OldCode& old : kind->oldCodes) {
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, stored as %2").arg(rowName(code, kind)).arg(old.code)))
                    << code << old.code << !old.inProjectScenes;
            }
        }
    }
    void storedKind()
    {
        QFETCH(int, code);
        QFETCH(int, storedCode);
        QFETCH(bool, inGroup);
        QTemporaryDir home;
        Trip trip(home, code);
        // What an older file holds of the kind: its fixture, else what its
        // dialog makes with its defaults.
        QGraphicsItem* content = nullptr;
        if (const Stored* fixture = stored(code)) {
            content = fixture->make();
        } else {
            const ControlKind* kind = ControlKinds::find(code);
            QVERIFY(kind->propertyDialog);
            trip.creating = true;
            QVERIFY(kind->propertyDialog(nullptr, &content));
        }
        trip.openOlderFile(content, storedCode, inGroup);
        if (!QTest::currentTestFailed())
            trip.onwards();
    }
};

QTEST_MAIN(TestEveryKind)
#include "tst_everykind.moc"
