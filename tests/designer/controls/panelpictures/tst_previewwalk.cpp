// What a property dialog's preview shows is what is placed: every kind of
// the registry, made as a new user makes it (its create command, its dialog
// accepted as it opens, a drag of the preview's size on the screen), and
// every shape as a drawing tool leaves it taken through its dialog with OK. The placed
// item's picture is compared with the preview's as the panel picture tests
// compare (in the panel's pixels); the panel's side of the same controls is
// the every-kind walk's. A kind without a row in the table below fails.
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "editor/controlpreviewdialog.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"
#include "shared/panelpicture_fixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;
using namespace PanelPicture;

namespace {

enum class Walk {
    Control, // the create command, the dialog's preview, a placing drag
    Shape, // a drawn shape with a look, its dialog, OK
    None, // no dialog, nothing to walk; the row says why
    NotReached, // a dialog the walk does not yet take through; the row says why
};

struct Row
{
    int code;
    Walk walk;
    // The share of the placed picture's pixels that may differ, and why.
    double share;
    const char* reason;
    // A look chosen in the dialog before OK, and its name; none: the
    // dialog's own.
    void (*look)(ControlPreviewDialog&) = nullptr;
    const char* lookName = "";
    // Where the placed item is known to differ from the preview: the walk
    // expects the difference and fails once it is gone, so the row goes.
    const char* known = nullptr;
};

const char* const kFixedPicture
    = "the dialog previews a fixed picture of the kind, not the control it places";

template <typename T> T* named(QWidget& dialog, const char* name)
{
    const auto found = dialog.findChildren<T*>(QLatin1String(name));
    return found.isEmpty() ? nullptr : found.first();
}

// The chart as a donut: a ring, or an arc of alpha 128 that starts at the
// bottom and spans a quarter.
void donutLook(ControlPreviewDialog& d, bool arc)
{
    if (auto* ring = named<QRadioButton>(d, "m_DonutBtn"))
        ring->click();
    if (auto* form = named<QRadioButton>(d, arc ? "drawArcRadio" : "drawCirclecRadio"))
        form->click();
    if (auto* alpha = named<QSpinBox>(d, "m_Alpha"))
        alpha->setValue(128);
    if (auto* start = named<QLineEdit>(d, "radiusStarAngle"))
        start->setText(QStringLiteral("-90"));
    if (auto* span = named<QLineEdit>(d, "radiusAngle"))
        span->setText(QStringLiteral("90"));
}
void seeThroughArc(ControlPreviewDialog& d)
{
    donutLook(d, true);
}
void seeThroughRing(ControlPreviewDialog& d)
{
    donutLook(d, false);
}

// The first curve drawn dashed (the second entry of the style list).
void dashedCurve(ControlPreviewDialog& d)
{
    if (auto* style = named<QComboBox>(d, "CB_lineStyle"))
        style->setCurrentIndex(1);
}

using namespace ItemIds;

// clang-format off
const Row kRows[] = {
    { KindSwitch, Walk::Control, 0, "" },
    { KindChart, Walk::Control, 0, "" },
    { KindChart, Walk::Control, 0, "", seeThroughArc, "see-through arc" },
    { KindChart, Walk::Control, 0, "", seeThroughRing, "see-through ring" },
    { KindTrend, Walk::Control, 0, "", dashedCurve, "dashed curve", kFixedPicture },
    { KindXYTrend, Walk::Control, 0, "", dashedCurve, "dashed curve", kFixedPicture },
    { KindDataGroup, Walk::Control, 0, "", dashedCurve, "dashed curve", kFixedPicture },
    { KindHisTrend, Walk::Control, 0, "", dashedCurve, "dashed curve", kFixedPicture },
    { KindDataDisplay, Walk::Control, 0, "" },
    { KindDataGroup, Walk::Control, 0, "", nullptr, "", kFixedPicture },
    { KindImage, Walk::NotReached, 0, "its dialog needs a picture of the library chosen first" },
    { KindDataDisplayText, Walk::Control, 0, "" },
    { KindDataDisplayTime, Walk::Control, 0, "" },
    { KindAlarm, Walk::Control, 0, "", nullptr, "", kFixedPicture },
    { KindAlarmBar, Walk::Control, 0, "" },
    { KindHisAlarm, Walk::Control, 0, "", nullptr, "", kFixedPicture },
    { KindFlowBlock, Walk::Control, 0, "" },
    { KindAnimation, Walk::None, 0, "no property dialog, so no preview" },
    { KindKeyBoard, Walk::None, 0, "no property dialog, so no preview" },
    { KindFunctionSelect, Walk::None, 0, "no property dialog, so no preview" },
    { KindStaticText, Walk::Control, 0, "" },
    { KindRecipeSelector, Walk::None, 0, "no property dialog, so no preview" },
    { KindRecipeTable, Walk::Control, 0, "" },
    { KindCalibration, Walk::Control, 0, "" },
    { KindHistoryData, Walk::Control, 0, "", nullptr, "", kFixedPicture },
    { KindSlideSwitch, Walk::Control, 0, "" },
    { KindGif, Walk::NotReached, 0, "its dialog needs a picture of the library chosen first" },
    { KindMessageShow, Walk::Control, 0, "" },
    { KindTable, Walk::Control, 0, "" },
    { KindMessageBoard, Walk::None, 0, "no property dialog, so no preview" },
    { KindMfBtn, Walk::Control, 0, "" },
    { KindDropDownList, Walk::Control, 0, "" },
    { KindXYTrend, Walk::Control, 0, "", nullptr, "", kFixedPicture },
    { KindScheduler, Walk::None, 0, "no property dialog, so no preview" },
    { KindRollGraphic, Walk::None, 0, "no property dialog, so no preview" },
    { KindHisTrend, Walk::Control, 0, "", nullptr, "", kFixedPicture },
    { KindMoveTrack, Walk::Control, 0, "" },
    { KindWheelView, Walk::Control, 0, "", nullptr, "",
      "the middle row's number is drawn otherwise once placed" },
    { KindQRcode, Walk::Control, 0, "" },
    { KindTrend, Walk::Control, 0, "", nullptr, "", kFixedPicture },
    { RectType, Walk::Shape, 0, "" },
    { RectBasicType, Walk::Shape, 0, "" },
    { ElipseType, Walk::Shape, 0, "" },
    { ElipseBasicType, Walk::Shape, 0, "" },
    { LineType, Walk::NotReached, 0, "a new one has no points; the walk draws none" },
    { LineBasicType, Walk::NotReached, 0, "a new one has no points; the walk draws none" },
    { PolygonType, Walk::NotReached, 0, "a new one has no points; the walk draws none" },
    { PolygonBasicType, Walk::NotReached, 0, "a new one has no points; the walk draws none" },
    { FoldLineType, Walk::NotReached, 0, "a new one has no points; the walk draws none" },
    { FoldLineBasicType, Walk::NotReached, 0, "a new one has no points; the walk draws none" },
    { FreeLineType, Walk::NotReached, 0, "a new one has no points; the walk draws none" },
    { FreeLineBasicType, Walk::NotReached, 0, "a new one has no points; the walk draws none" },
    { LineCircleType, Walk::NotReached, 0, "a new one has no points; the walk draws none" },
    { LineCircleBasicType, Walk::NotReached, 0, "a new one has no points; the walk draws none" },
    { RoundedRectType, Walk::Shape, 0, "" },
    { RoundedRectBasicType, Walk::Shape, 0, "" },
    { ArcType, Walk::Shape, 0, "" },
    { ArcBasicType, Walk::Shape, 0, "" },
    { SimpleTextType, Walk::None, 0, "the static text shape has no dialog; the static text "
      "control is walked" },
    { PixmapType, Walk::None, 0, "a picture shape has no dialog; it shows its picture" },
    { KindComposite, Walk::None, 0, "a composite figure has no dialog; its parts are walked" },
};
// clang-format on

// The visible top-level items of a scene, selection handles left out.
QRect itemsBox(QGraphicsScene* scene)
{
    QRectF box;
    for (QGraphicsItem* item : scene->items())
        if (!item->parentItem() && item->isVisible())
            box |= item->sceneBoundingRect();
    return box.toAlignedRect();
}

// A part of the scene as it paints it over white, in the panel's pixels.
QImage regionPicture(QGraphicsScene* scene, const QRect& box)
{
    QImage out(box.size(), QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    scene->render(&painter, QRectF(QPointF(0, 0), box.size()), QRectF(box));
    painter.end();
    return panelPixels(out);
}

// The item as the scene paints it, alone over white (the screen's own
// background left out), in its place in the scene.
QImage itemPicture(QGraphicsItem* item, QRect* box)
{
    QGraphicsScene* home = item->scene();
    QGraphicsScene alone;
    alone.addItem(item);
    *box = itemsBox(&alone);
    const QImage out = regionPicture(&alone, *box);
    alone.removeItem(item);
    if (home)
        home->addItem(item);
    return out;
}

struct Shown
{
    QImage picture;
    QRect box;
    bool taken = false;
};

// The preview of a control dialog or a shape dialog: the scene of its view.
Shown previewOf(QDialog& dialog)
{
    Shown s;
    QGraphicsView* view = nullptr;
    if (auto* control = qobject_cast<ControlPreviewDialog*>(&dialog))
        view = control->previewView;
    if (!view) {
        const auto views = dialog.findChildren<QGraphicsView*>();
        view = views.isEmpty() ? nullptr : views.first();
    }
    if (!view || !view->scene())
        return s;
    s.box = itemsBox(view->scene());
    if (s.box.isEmpty())
        return s;
    view->scene()->clearSelection();
    s.picture = regionPicture(view->scene(), s.box);
    s.taken = true;
    return s;
}

int pressShapeOk(QDialog& dialog)
{
    dialog.setResult(QDialog::Rejected);
    const auto boxes = dialog.findChildren<QDialogButtonBox*>();
    for (QDialogButtonBox* box : boxes)
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) {
            ok->click();
            return dialog.result();
        }
    dialog.accept();
    return dialog.result();
}

QString compared(const Shown& preview, const QImage& placed, double share)
{
    if (placed.size() != preview.picture.size())
        return QStringLiteral("placed at %1 x %2, the preview is %3 x %4")
            .arg(placed.width())
            .arg(placed.height())
            .arg(preview.picture.width())
            .arg(preview.picture.height());
    const QRect all(QPoint(0, 0), placed.size());
    QVector<Allowance> allowances;
    if (share > 0)
        allowances << Allowance { all, int(all.width() * all.height() * share) };
    return disagreement(compare(preview.picture, placed, all, allowances), allowances);
}

} // namespace

class TestPreviewWalk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup() { Prompter::reset(); }

    void placedAsPreviewed_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("row");
        const QList<int> codes = ControlKinds::codes();
        for (int code : codes) {
            const ControlKind* kind = ControlKinds::find(code);
            const char* name = kind && kind->englishName ? kind->englishName : "";
            bool listed = false;
            for (int r = 0; r < int(std::size(kRows)); ++r) {
                if (kRows[r].code != code)
                    continue;
                listed = true;
                QTest::addRow("%d %s %s", code, name, kRows[r].lookName) << code << r;
            }
            if (!listed)
                QTest::addRow("%d %s", code, name) << code << -1;
        }
    }
    void placedAsPreviewed()
    {
        QFETCH(int, code);
        QFETCH(int, row);
        QVERIFY2(row >= 0, "the kind has no row in the preview walk's table");
        const Row* const rowData = &kRows[row];
        const ControlKind* kind = ControlKinds::find(code);
        QVERIFY(kind);
        if (rowData->walk == Walk::None) {
            QVERIFY2(!kind->propertyDialog, "a kind with a dialog is walked");
            QSKIP(rowData->reason);
        }
        if (rowData->walk == Walk::NotReached)
            QSKIP(rowData->reason);
        QVERIFY2(kind->propertyDialog, "a walked kind has a dialog");
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        ZudDrawScene* scene = editor.scene();
        QVERIFY(scene);
        SystemParameters& sys = *w->session().systemParameters();
        addBitAlarm(sys, QStringLiteral("Pump halted"));
        addRecipe(sys, QStringLiteral("10"));
        addDataLog(sys, 5);
        Shown preview;
        const QString name = QStringLiteral("preview-%1-%2").arg(code).arg(row);

        if (rowData->walk == Walk::Control) {
            Prompter::setDialogHandler([code, rowData, &preview](QDialog& d) {
                return acceptAsUser(d, 0, [code, rowData, &preview](ControlPreviewDialog& c) {
                    newUserChoices(code, c);
                    if (rowData->look)
                        rowData->look(c);
                    preview = previewOf(c);
                });
            });
            QVERIFY2(w->editor().createControl(code), qPrintable(editor.boxes.join('\n')));
            if (!preview.taken)
                QSKIP("the dialog shows no preview");
            // A drag of the preview's size places it.
            scene->m_dragOrigin = scene->m_pressPos = QPointF(100, 80);
            scene->m_releasePos
                = QPointF(100, 80) + QPointF(preview.box.width(), preview.box.height());
            w->AddItemToScene();
            scene->clearSelection();
            const auto items = scene->topLevelItems();
            QVERIFY2(items.size() == 1, "the screen holds the placed control only");
            QRect placed;
            const QImage picture = itemPicture(items.first(), &placed);
            save(name + QStringLiteral("-shown"), preview.picture);
            save(name + QStringLiteral("-placed"), picture);
            const QString why = compared(preview, picture, rowData->share);
            if (rowData->known)
                QEXPECT_FAIL("", rowData->known, Abort);
            QVERIFY2(why.isEmpty(), qPrintable(why));
            return;
        }

        // A shape as a drawing tool leaves it.
        QGraphicsItem* shape = kind->create();
        QVERIFY(shape);
        scene->addSceneItem(shape, -1);
        shape->setPos(100, 80);
        Prompter::setDialogHandler([&preview](QDialog& d) {
            preview = previewOf(d);
            return pressShapeOk(d);
        });
        QGraphicsItem* result = nullptr;
        QRect box;
        QVERIFY(kind->propertyDialog(shape, &result));
        // A dialog that hands back a copy: the copy takes the shape's place.
        std::unique_ptr<QGraphicsItem> copy(result), old;
        if (result) {
            scene->removeItem(shape);
            old.reset(shape);
            scene->addItem(result);
        }
        const QImage after = itemPicture(result ? result : shape, &box);
        if (result)
            scene->removeItem(result);
        save(name + QStringLiteral("-after"), after);
        QVERIFY2(preview.taken, "the shape's dialog shows no preview");
        save(name + QStringLiteral("-shown"), preview.picture);
        if (rowData->known)
            QEXPECT_FAIL("", rowData->known, Abort);
        // After OK the shape shows what its dialog previewed.
        const QString why = compared(preview, after, rowData->share);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
};

QTEST_MAIN(TestPreviewWalk)
#include "tst_previewwalk.moc"
