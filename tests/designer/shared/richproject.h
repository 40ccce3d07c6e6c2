#pragma once
// A saved project that holds something for every dialog to show and for
// every read to go through, opened from its file as a user has it: a new
// project of the default model made through the New command, with a second
// language, three screens holding every registered kind (a control made by
// its palette command and its dialog's defaults and placed by a click, a
// kind no command makes as a stored project holds it, every shape), a
// pop-up window, a custom keyboard, bit and condition alarms, a recipe, a
// data log, a data transfer, a Modbus connection, a macro run by the
// initialisation and a global macro. The walks that compare a project
// before and after an act share it, with what they compare: the saved file,
// the compile folder, and where two saves part.
//
// A test that includes this header links
// tests/designer/controls/carried/everykind_fixture.cpp (the carried kinds)
// and QuaZip (the compile's archive); tests/designer/app/CMakeLists.txt
// shows how.
#include "../controls/carried/everykind_fixture.h"
#include "app/buildcontroller.h"
#include "app/mainwindow.h"
#include "app/projecttreecontroller.h"
#include "app/qnewprodlgex.h"
#include "app/qnewprojectwizard.h"
#include "app/scenedialogs.h"
#include "app/zud_mullanguagedlg.h"
#include "base/apppaths.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "compiler/compilefolder.h"
#include "compiler/compilethrd.h"
#include "controls/animation/animationitem.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "controls/gif/gifdlg.h"
#include "controls/picture/imageshowdlg.h"
#include "document/projectdocument.h"
#include "document/projectsession.h"
#include "editor/controlpreviewdialog.h"
#include "editor/projectgraphdlg.h"
#include "editor/userkeyboard.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/itemstream.h"
#include "items/qarcbasicitem.h"
#include "items/qarcitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qelipseitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qfreelineitem.h"
#include "items/qitemgroup.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"
#include "macros/macroedit.h"
#include "project/projectsettings.h"
#include "project/projectsettingsstream.h"
#include "project/systemparameters.h"
#include "ui_mainwindow.h"
#include "ui_qnewprodlgex.h"
#include "ui_qnewprojectwizard.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <QtEndian>
#include <functional>
#include <memory>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace RichProject {

// The second language's name.
inline QString secondLanguage()
{
    return QStringLiteral("German");
}

// The file of the project inside `folder`.
inline QString fileIn(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("Rich/Rich.pnw"));
}

// A PNG of one colour.
inline QByteArray png(const QColor& colour)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture of the project library: a still one, and an animated one as the
// library keeps its frames (their count, their offsets, their pictures).
inline PicLibInfo libraryPicture(bool animated)
{
    PicLibInfo p;
    p.sName = animated ? QStringLiteral("gif1111111111111") : QStringLiteral("png1111111111111");
    p.sType = animated ? QStringLiteral("GIF") : QStringLiteral("PNG");
    p.sFileName = animated ? QStringLiteral("run.gif") : QStringLiteral("still.png");
    p.nWidth = 8;
    p.nHeight = 6;
    if (!animated) {
        p.data = png(Qt::red);
        return p;
    }
    const QList<QColor> colours { Qt::red, Qt::green, Qt::blue };
    QByteArray table(4 * (colours.size() + 1), '\0');
    qToLittleEndian<qint32>(qint32(colours.size()), table.data());
    QByteArray body;
    for (int k = 0; k < colours.size(); ++k) {
        qToLittleEndian<qint32>(qint32(table.size() + body.size()), table.data() + 4 + 4 * k);
        body += png(colours.at(k));
    }
    p.data = table + body;
    return p;
}

// The shapes as the drawing tools leave them, and the plain forms as older
// files hold them, each of a size of its own.
inline QPainterPath path(const QList<QPointF>& points, bool curve = false)
{
    QPainterPath p(points.first());
    if (curve && points.size() == 3) {
        p.cubicTo(points.at(0), points.at(1), points.at(2));
        return p;
    }
    for (int i = 1; i < points.size(); ++i)
        p.lineTo(points.at(i));
    return p;
}

inline QGraphicsItem* shape(int type)
{
    using namespace ItemIds;
    const QRectF box(0, 0, 120, 70);
    const QList<QPointF> zigzag { { 0, 0 }, { 120, 20 }, { 40, 70 } };
    const QPolygonF triangle({ { 0, 0 }, { 120, 20 }, { 40, 70 } });
    QGraphicsItem* made = nullptr;
    switch (type) {
    case RectType:
        made = new QRectItem(box, nullptr);
        break;
    case RectBasicType:
        made = new QRectBasicItem(box, nullptr);
        break;
    case ElipseType:
        made = new QElipseItem(box);
        break;
    case ElipseBasicType:
        made = new QElipseBasicItem(box);
        break;
    case LineType:
        made = new QLineItem(path({ { 0, 0 }, { 120, 70 } }), nullptr);
        break;
    case LineBasicType:
        made = new QLineBasicItem(path({ { 0, 0 }, { 120, 70 } }), nullptr);
        break;
    case PolygonType:
        made = new QPolygonItem(triangle);
        break;
    case PolygonBasicType:
        made = new QPolygonBasicItem(triangle);
        break;
    case FoldLineType:
        made = new QFoldLineItem(path(zigzag), nullptr);
        break;
    case FoldLineBasicType:
        made = new QFoldLineBasicItem(path(zigzag), nullptr);
        break;
    case FreeLineType:
        made = new QFreeLineItem(path({ { 0, 0 }, { 30, 25 }, { 70, 35 }, { 120, 70 } }), nullptr);
        break;
    case FreeLineBasicType:
        made = new QFreeLineBasicItem(
            path({ { 0, 0 }, { 30, 25 }, { 70, 35 }, { 120, 70 } }), nullptr);
        break;
    case LineCircleType:
        made = new QLineCircleItem(path(zigzag, true), nullptr);
        break;
    case LineCircleBasicType:
        made = new QLineCircleBasicItem(path(zigzag, true), nullptr);
        break;
    case SimpleTextType: {
        auto* t = new QSimpleTextItem(box, QStringLiteral("Tank 2"), nullptr);
        t->setFontPixelSize(20);
        made = t;
        break;
    }
    case RoundedRectType: {
        auto* r = new QRoundedRect;
        r->setRect(box);
        made = r;
        break;
    }
    case RoundedRectBasicType: {
        auto* r = new QRoundedRectBasic;
        r->setRect(box);
        made = r;
        break;
    }
    case ArcType: {
        auto* a = new QArcItem;
        a->setRect(box);
        made = a;
        break;
    }
    case ArcBasicType: {
        auto* a = new QArcBasicItem;
        a->setRect(box);
        made = a;
        break;
    }
    case PixmapType: {
        QPixmap pixmap(16, 10);
        pixmap.fill(Qt::darkMagenta);
        made = new QPixmapItem(pixmap, QSize(120, 70));
        break;
    }
    case KindComposite: {
        auto* group = new QItemGroup;
        group->addToGroup(new QRectBasicItem(QRectF(0, 0, 60, 40), nullptr));
        auto* e = new QElipseBasicItem(QRectF(0, 0, 60, 40));
        e->setPos(50, 30);
        group->addToGroup(e);
        group->setData(CodeKey, int(RoleUserGroup));
        made = group;
        break;
    }
    default:
        break;
    }
    if (auto* r = dynamic_cast<QRectItem*>(made)) {
        r->setBackColor(QColor(0, 128, 255));
        r->setFrontColor(QColor(200, 80, 0));
    }
    return made;
}

// The kinds nothing in the designer makes any more, as stored projects hold
// them (the animation with its two states).
inline QGraphicsItem* carried(int code)
{
    if (code == ItemIds::KindAnimation) {
        auto* item = new AnimationItem;
        auto* main = new QItemGroup;
        auto* frame = new QRectItem(QRectF(0, 0, 120, 80), nullptr);
        frame->setBackColor(QColor(0, 160, 80));
        main->addToGroup(frame);
        main->addToGroup(
            new QSimpleTextItem(QRectF(0, 0, 120, 80), QStringLiteral("run"), nullptr));
        main->setData(ItemIds::NameKey, QStringLiteral("mMain"));
        item->addToGroup(main);
        AnimationAttr attr;
        attr.stateCount = 2;
        attr.stateTexts = { AnimationText { 0, "a", "first" }, AnimationText { 1, "b", "second" } };
        item->setAnimationAttr(attr);
        return item;
    }
    for (const EveryKind::Kind& kind : EveryKind::all()) {
        if (kind.code == code)
            return kind.make();
    }
    return nullptr;
}

// What a user chooses in a new control's dialog before OK: the data
// display's text and date forms, the picture displays' library pictures.
inline void chooseForNew(int code, ControlPreviewDialog& dialog)
{
    if (auto* values = qobject_cast<QValueDlg*>(&dialog)) {
        if (code == ItemIds::KindDataDisplayText)
            values->basePage()->m_asciiInputBtn->click();
        else if (code == ItemIds::KindDataDisplayTime)
            values->basePage()->m_timeInputBtn->click();
    } else if (auto* picture = qobject_cast<QImageShowDlg*>(&dialog)) {
        picture->table->setCurrentCell(0, 0);
        picture->libraryButton->click();
    } else if (auto* gif = qobject_cast<QStaticPictureDlg*>(&dialog)) {
        gif->pathButton->click();
    }
}

// The kind a palette command makes through a choice in another kind's
// dialog: the data display's text and date forms.
inline int commandKind(int code)
{
    if (code == ItemIds::KindDataDisplayText || code == ItemIds::KindDataDisplayTime)
        return ItemIds::KindDataDisplay;
    return code;
}

// The items of the scenes that are no editor marks, top level.
inline QList<QGraphicsItem*> itemsOf(const ZudDrawScene* scene)
{
    QList<QGraphicsItem*> found;
    for (QGraphicsItem* item : scene->topLevelItems()) {
        if (ItemStream::codeOf(item) >= 0 && item->type() != ItemIds::TackerType
            && item->type() != ItemIds::LineTackerType && item->type() != ItemIds::LockType)
            found << item;
    }
    return found;
}

// The kind code an item is counted under: a control's kind, a shape's type.
inline int codeOf(QGraphicsItem* item)
{
    if (auto* group = dynamic_cast<QItemGroup*>(item)) {
        if (ItemIds::isUserGroup(item))
            return ItemIds::KindComposite;
        return group->kindId();
    }
    return item->type();
}

// A new project through the New command, named "Rich" under `folder`.
inline bool newProject(MainWindow& w, const QString& folder)
{
    Prompter::setDialogHandler([folder](QDialog& d) {
        auto* dialog = qobject_cast<qNewProDlgEx*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->projectPage()->form()->newprojectwizard_name->setText(QStringLiteral("Rich"));
        dialog->projectPage()->form()->newpro_label_pos->setText(folder + QStringLiteral("/"));
        dialog->form()->pushButton_Next->click();
        dialog->form()->pushButton_Next->click();
        dialog->form()->pushButton_Done->click();
        return dialog->result();
    });
    w.createprodlg();
    Prompter::setDialogHandler(nullptr);
    return w.currentScene() != nullptr;
}

// Every dialog closed with its own OK, as it stands after `steps`.
inline void confirmWith(const std::function<void(QDialog&)>& steps)
{
    Prompter::setDialogHandler([steps](QDialog& d) {
        d.setResult(QDialog::Rejected);
        if (steps)
            steps(d);
        if (d.result() == QDialog::Accepted)
            return d.result();
        if (auto* preview = qobject_cast<ControlPreviewDialog*>(&d); preview && preview->accept) {
            preview->accept->click();
        } else if (auto* box = d.findChild<QDialogButtonBox*>();
                   box && box->button(QDialogButtonBox::Ok)) {
            box->button(QDialogButtonBox::Ok)->click();
        } else if (auto* screen = qobject_cast<QTreeCtrlNewScreenDlg*>(&d)) {
            screen->on_pushButton_sure_clicked();
        } else {
            d.accept();
        }
        return d.result();
    });
}

// What a user does in a new control's dialog beyond its defaults; it may
// press OK itself.
using ControlChoices = std::function<void(ControlPreviewDialog&)>;

// The kind's palette command with the dialog's defaults (and `choices`): the
// control then waits for its placing click. False when the command gave none.
inline bool pendFromPalette(MainWindow& w, int code, const ControlChoices& choices = {})
{
    const ControlKind* command = ControlKinds::find(commandKind(code));
    if (!command || !command->palette.actionName)
        return false;
    auto* action = w.findChild<QAction*>(QString::fromLatin1(command->palette.actionName));
    if (!action)
        return false;
    confirmWith([code, choices](QDialog& d) {
        if (auto* picker = qobject_cast<ProjectGraphDlg*>(&d)) {
            // The still picture for a picture display, the animated one for a GIF.
            picker->table()->setCurrentCell(0, code == ItemIds::KindGif ? 1 : 0);
            picker->buttonBox()->button(QDialogButtonBox::Ok)->click();
            return;
        }
        if (auto* control = qobject_cast<ControlPreviewDialog*>(&d)) {
            chooseForNew(code, *control);
            if (choices)
                choices(*control);
        }
    });
    action->trigger();
    Prompter::setDialogHandler(nullptr);
    return w.editor().pendingItem() != nullptr;
}

// An item's scene rectangle to the last digit.
inline QString rectText(const QGraphicsItem* item)
{
    const QRectF r = item->sceneBoundingRect();
    return QStringLiteral("(%1, %2) %3 x %4")
        .arg(r.x(), 0, 'g', 17)
        .arg(r.y(), 0, 'g', 17)
        .arg(r.width(), 0, 'g', 17)
        .arg(r.height(), 0, 'g', 17);
}

// The item of the scene that `before` did not hold, or null.
inline QGraphicsItem* newItemOf(ZudDrawScene* scene, const QList<QGraphicsItem*>& before)
{
    for (QGraphicsItem* item : itemsOf(scene)) {
        if (!before.contains(item))
            return item;
    }
    return nullptr;
}

// A control of the kind made by its palette command with the dialog's
// defaults (and `choices`) and placed by a click at `at`; null when the
// command gave none.
inline QGraphicsItem* placeFromPalette(
    MainWindow& w, ZudDrawScene* scene, int code, QPointF at, const ControlChoices& choices = {})
{
    const QList<QGraphicsItem*> before = itemsOf(scene);
    if (!pendFromPalette(w, code, choices))
        return nullptr;
    scene->m_dragOrigin = at;
    scene->m_pressPos = at;
    scene->m_releasePos = at + QPointF(180, 100);
    w.AddItemToScene();
    return newItemOf(scene, before);
}

// A screen more, through the tree's New Screen with the dialog's defaults.
inline ZudDrawScene* newScreen(MainWindow& w)
{
    const qsizetype count = w.session().scenes().size();
    confirmWith({});
    emit w.treeController()->requested(ProjectTreeController::Request::NewScreen, nullptr, 0);
    Prompter::setDialogHandler(nullptr);
    if (w.session().scenes().size() != count + 1)
        return nullptr;
    return w.session().scenes().last();
}

// The project data the dialogs show.
inline void addProjectData(MainWindow& w)
{
    SystemParameters* p = w.session().systemParameters();
    ProjectSettings* s = w.session().settings();
    auto word = [](const char* text, bool isWord) {
        AddrInfo a;
        a.setDefault(isWord);
        a.sText = QString::fromLatin1(text);
        a.sNumber = a.sText.mid(2);
        return a;
    };
    p->bitAlarms.sReadAddr = word("LB10", false);
    p->bitAlarms.nReadLen = 2;
    p->bitAlarms.nLanCount = 2;
    // Each alarm's row in each language, and its screens, as the dialog keeps
    // them.
    p->bitAlarms.messages = { BitAlarmRow { 1, QStringLiteral("Pump halted") },
        BitAlarmRow { 1, QStringLiteral("Pumpe steht") }, BitAlarmRow { 1, QString() },
        BitAlarmRow { 1, QString() } };
    p->bitAlarms.jumpScreens = { QStringLiteral("No Use"), QStringLiteral("No Use") };
    p->bitAlarms.backScreens = { QStringLiteral("No Use"), QStringLiteral("No Use") };
    p->condAlarms.sReadAddr = word("LW20", true);
    p->condAlarms.nReadLen = 1;
    p->condAlarms.nLanCount = 2;
    // Low low, low, high and high high, each with its message.
    CondAlarmRecord cond;
    const char* const messages[4] = { "Frozen", "Cold", "Warm", "Too hot" };
    const char* const limits[4] = { "10", "20", "80", "90" };
    for (int i = 0; i < 4; ++i) {
        cond.entries[i].nNumber = 1; // the limits' data type
        cond.entries[i].sMessage = QString::fromLatin1(messages[i]);
        cond.entries[i].sLimit = QString::fromLatin1(limits[i]);
    }
    // The record in each language.
    p->condAlarms.records = { cond, cond };
    EveryKind::addRecipe(*p);
    RecipeRecord& recipe = p->recipes.last();
    recipe.values
        = { { "10", "20", "30", "40" }, { "11", "21", "31", "41" }, { "12", "22", "32", "42" } };
    DataLogRecord log;
    log.bEnabled = 1;
    log.sHisdatalogName = QStringLiteral("Boiler");
    log.nSampleLen = 2;
    log.nSampleSize = 100;
    log.nTimeInterval = 5;
    log.sampleAddr = word("LW200", true);
    for (const char* name : { "temp", "press" }) {
        DataLogItem item;
        item.sAddrName = QString::fromLatin1(name);
        log.items.append(item);
    }
    p->dataLogs = { log };
    DataTransferRecord transfer;
    transfer.sourceAddr = word("LW300", true);
    transfer.targetAddr = word("LW310", true);
    transfer.triggerAddr = word("LB300", false);
    p->dataTransfers = { transfer };
    for (const bool animated : { false, true }) {
        const PicLibInfo picture = libraryPicture(animated);
        p->pictures.append(picture);
        w.session().pictures().insert(picture.sName, picture);
    }
    ProtocolInfo modbus;
    modbus.sName = QStringLiteral("PLC1");
    modbus.sMaker = QStringLiteral("MODBUS");
    modbus.sModel = QStringLiteral("Modbus_RTU");
    if (!s->vLinkPorts.isEmpty())
        s->vLinkPorts[0].vProtocols.append(modbus);
    // Compiled by the macro editor; the carried kinds run "pick".
    for (const char* name : { "Pump", "pick" }) {
        ScriptRecord macro = MacroEdit::newMacro(QString::fromLatin1(name));
        macro.setCompiled(true);
        w.session().scripts().append(macro);
    }
    s->initMacros.append(InitMacroInfo { QStringLiteral("Pump"), QString() });
    GlobalMacroInfo global;
    global.sScript = QStringLiteral("Pump");
    s->globalMacros.append(global);
}

// The second language, through the language dialog.
inline void addLanguage(MainWindow& w)
{
    confirmWith([](QDialog& d) {
        auto* languages = qobject_cast<Zud_MulLanguageDlg*>(&d);
        if (!languages)
            return;
        languages->findChild<QComboBox*>(QStringLiteral("lanComboBox"))->setCurrentIndex(1);
        languages->findChild<QLineEdit*>(QStringLiteral("lineEdit_2"))->setText(secondLanguage());
    });
    w.treeController()->openNodeDialog(ProjectTree::Languages);
    Prompter::setDialogHandler(nullptr);
}

// A custom keyboard from the program's keyboard file: its second one, so
// that the first, which its import offers ticked, is still to import.
inline void addKeyboard(MainWindow& w)
{
    confirmWith([](QDialog& d) {
        auto* import = qobject_cast<UserKeyboard*>(&d);
        if (!import || import->keyboardCount() < 2)
            return;
        import->setTicked(0, false);
        import->setTicked(1, true);
    });
    emit w.treeController()->requested(ProjectTreeController::Request::ImportKeyboards, nullptr, 0);
    Prompter::setDialogHandler(nullptr);
}

// Where each registered kind went: one item of it each.
struct Placed
{
    int code;
    QString name;
    QGraphicsItem* item;
    ZudDrawScene* scene;
};

// Places one item of every registered kind on `screens`, in cells of
// 200 x 120 (`perScreen` of them on a screen), each placed by a drag of
// 180 x 100 (and moved inside its screen), and answers the kinds it could
// not place.
inline QStringList placeEveryKind(MainWindow& w, const QVector<ZudDrawScene*>& screens,
    int perScreen = 16, const ControlChoices& choices = {})
{
    QStringList missing;
    int cell = 0;
    for (int code : ControlKinds::codes()) {
        const ControlKind* kind = ControlKinds::find(code);
        const QString name = QStringLiteral("%1 %2").arg(code).arg(
            QString::fromUtf8(kind && kind->englishName ? kind->englishName : ""));
        const int onScreen = cell / perScreen;
        if (onScreen >= screens.size()) {
            missing << name + QStringLiteral(" (no screen left)");
            continue;
        }
        ZudDrawScene* scene = screens.at(onScreen);
        w.editor().setCurrentSceneIndex(int(w.session().scenes().indexOf(scene)));
        w.showSceneInView(scene);
        const QPointF at(10 + (cell % 4) * 200, 10 + (cell / 4 % 4) * 120);
        QGraphicsItem* item = placeFromPalette(w, scene, code, at, choices);
        if (!item) {
            item = shape(code);
            if (!item)
                item = carried(code);
            if (item) {
                item->setPos(at - item->boundingRect().topLeft());
                item->setFlag(QGraphicsItem::ItemIsMovable, true);
                item->setFlag(QGraphicsItem::ItemIsSelectable, true);
                scene->addSceneItem(item, -1);
            }
        }
        if (!item) {
            missing << name;
            continue;
        }
        // Inside its screen, so that the compile has nothing to say of it.
        const QRectF r = item->sceneBoundingRect();
        const QRectF screen = scene->m_sceneRect;
        item->moveBy(
            qMin(0.0, screen.right() - 1 - r.right()), qMin(0.0, screen.bottom() - 1 - r.bottom()));
        ++cell;
    }
    return missing;
}

// The project as its file holds it: saved to `file` as File, Save saves it,
// read back.
inline QByteArray saved(MainWindow& w, const QString& file)
{
    QString detail;
    if (w.session().document().save(file, 1, &detail) != ProjectDocument::SaveError::None)
        return QByteArray("not saved: ") + detail.toUtf8();
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QByteArray("not read");
    return in.readAll();
}

// The parts of the open project as its file stores them, each named: the
// system parameters, the settings, every scene's own record and each of
// its items.
inline QList<QPair<QString, QByteArray>> parts(MainWindow& w)
{
    QList<QPair<QString, QByteArray>> out;
    auto bytes = [](const std::function<void(QDataStream&)>& write) {
        QByteArray b;
        QDataStream s(&b, QIODevice::WriteOnly);
        ProjectStream::prepare(s);
        write(s);
        return b;
    };
    out.append({ QStringLiteral("system parameters"),
        bytes([&](QDataStream& s) { writeSystemParameters(s, w.session().systemParameters()); }) });
    out.append({ QStringLiteral("settings"),
        bytes([&](QDataStream& s) { writeProjectSettings(s, w.session().settings()); }) });
    for (ZudDrawScene* scene : std::as_const(w.session().scenes())) {
        int i = 0;
        for (QGraphicsItem* item : scene->compileOrder()) {
            const ControlKind* kind = ControlKinds::of(item);
            out.append({ QStringLiteral("[%1] item %2 %3")
                             .arg(scene->m_name)
                             .arg(i++)
                             .arg(QString::fromUtf8(
                                 kind && kind->englishName ? kind->englishName : "?")),
                bytes([item](QDataStream& s) { ItemStream::writeItem(s, item); }) });
        }
        out.append({ QStringLiteral("[%1] whole").arg(scene->m_name),
            bytes([scene](QDataStream& s) { writeScene(s, scene); }) });
    }
    return out;
}

// Where two such lists part, or an empty text.
inline QString whereTheyPart(
    const QList<QPair<QString, QByteArray>>& before, const QList<QPair<QString, QByteArray>>& after)
{
    QStringList found;
    if (before.size() != after.size())
        found << QStringLiteral("%1 parts before, %2 after").arg(before.size()).arg(after.size());
    for (int i = 0; i < before.size() && i < after.size(); ++i) {
        const QByteArray& a = before.at(i).second;
        const QByteArray& b = after.at(i).second;
        if (before.at(i).first != after.at(i).first) {
            found << before.at(i).first + QStringLiteral(" became ") + after.at(i).first;
            continue;
        }
        if (a == b)
            continue;
        int at = 0;
        while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
            ++at;
        found << QStringLiteral("%1: from byte %2 of %3/%4: %5 | %6")
                     .arg(before.at(i).first)
                     .arg(at)
                     .arg(a.size())
                     .arg(b.size())
                     .arg(QString::fromLatin1(a.mid(at, 16).toHex(' ')))
                     .arg(QString::fromLatin1(b.mid(at, 16).toHex(' ')));
    }
    return found.join(QStringLiteral("\n"));
}

// The files of a compile folder as two compiles of one project share them:
// the USB package's header carries a random word (bytes 4 to 7), which is
// set to zero, and the archive of the compile folder the times of its files,
// so it counts by the name and bytes of each file it holds.
inline QMap<QString, QByteArray> comparable(const QMap<QString, QByteArray>& files)
{
    QMap<QString, QByteArray> out;
    const auto usb = [](QByteArray b) {
        if (b.size() >= 8)
            b.replace(4, 4, QByteArray(4, '\0'));
        return b;
    };
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString name = QFileInfo(it.key()).fileName();
        if (name == QLatin1String("Usbload.bin")) {
            out.insert(it.key(), usb(it.value()));
        } else if (name == QLatin1String("load.zud")) {
            QByteArray bytes = it.value();
            QBuffer buffer(&bytes);
            QuaZip zip(&buffer);
            if (!zip.open(QuaZip::mdUnzip)) {
                out.insert(it.key(), "no archive");
                continue;
            }
            for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
                QuaZipFile entry(&zip);
                const QString inner = zip.getCurrentFileName();
                if (!entry.open(QIODevice::ReadOnly)) {
                    out.insert(it.key() + QLatin1Char('/') + inner, "unreadable");
                    continue;
                }
                const QByteArray content = entry.readAll();
                out.insert(it.key() + QLatin1Char('/') + inner,
                    inner == QLatin1String("Usbload.bin") ? usb(content) : content);
            }
        } else {
            out.insert(it.key(), it.value());
        }
    }
    return out;
}

// Every file the compile command leaves in the compile folder, by name, as
// comparable() gives them; empty when the compile did not succeed.
inline QMap<QString, QByteArray> compiled(MainWindow& w, QStringList* messages = nullptr)
{
    QMap<QString, QByteArray> files;
    // The compile writes the time it ran; two compiles compare at one time.
    w.build().compileThread()->context().fixedTime
        = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);
    // The compile packs the saved file: saved first, as its question asks.
    if (w.session().isModified())
        w.form().action_save->trigger();
    if (!w.build().startCompile()) {
        if (messages)
            *messages << QStringLiteral("the compile did not start");
        return files;
    }
    // Bounded only so that a compile that never ends fails the test.
    if (!QTest::qWaitFor([&w] { return !w.build().isCompiling(); }, 600000))
        return files;
    if (!w.build().compileThread()->succeeded()) {
        if (messages)
            *messages << QStringLiteral("the compile failed");
        return files;
    }
    const QString root = w.build().compileThread()->folder().path(QString());
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(path), f.readAll());
    }
    return comparable(files);
}

// The files two compiles do not share byte for byte, or an empty text.
inline QString compileDifference(
    const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList found;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            found << it.key() + QStringLiteral(" is gone");
        else if (after.value(it.key()) != it.value())
            found << it.key() + QStringLiteral(" differs");
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            found << it.key() + QStringLiteral(" is new");
    }
    return found.join(QStringLiteral(", "));
}

// Builds the project in the window, saves it and opens it again from its
// file. Answers what went wrong, empty when it is open.
inline QString open(MainWindow& w, const QString& folder)
{
    if (!newProject(w, folder))
        return QStringLiteral("the New command made no project");
    addLanguage(w);
    if (w.session().settings()->languageNames.size() != 2)
        return QStringLiteral("the second language was not added");
    addProjectData(w);
    QVector<ZudDrawScene*> screens { w.session().scenes().first() };
    for (int i = 0; i < 3; ++i) {
        ZudDrawScene* screen = newScreen(w);
        if (!screen)
            return QStringLiteral("no new screen");
        screens << screen;
    }
    const QStringList missing = placeEveryKind(w, screens);
    if (!missing.isEmpty())
        return QStringLiteral("kinds not placed: ") + missing.join(QStringLiteral(", "));
    confirmWith({});
    emit w.treeController()->requested(ProjectTreeController::Request::NewWindow, nullptr, 0);
    Prompter::setDialogHandler(nullptr);
    addKeyboard(w);
    const QString file = fileIn(folder);
    const QByteArray first = saved(w, file);
    if (first.startsWith("not "))
        return QString::fromUtf8(first);
    w.closeProject();
    w.createopenprodlg(file);
    if (!w.session().isOpen())
        return QStringLiteral("the saved project did not open");
    w.editor().undoStack()->clear();
    return QString();
}

// Each placed item of the open project with the kind it counts under.
inline QList<Placed> placedItems(MainWindow& w)
{
    QList<Placed> found;
    for (ZudDrawScene* scene : std::as_const(w.session().scenes())) {
        for (QGraphicsItem* item : itemsOf(scene)) {
            const int code = codeOf(item);
            const ControlKind* kind = ControlKinds::find(code);
            found.append({ code,
                QStringLiteral("%1 %2 on %3")
                    .arg(code)
                    .arg(QString::fromUtf8(kind && kind->englishName ? kind->englishName : ""),
                        scene->m_name),
                item, scene });
        }
    }
    return found;
}

} // namespace RichProject
