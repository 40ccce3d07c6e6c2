// A project moved from another machine names gallery pictures that this
// installation lacks. Every kind that takes gallery pictures (the registry's
// kinds whose pictures follow the interface language) is made as a new user
// makes it, given such a picture, saved and reopened: it looks exactly like
// the same control whose picture is the stand-in, keeps the stored path for
// a machine that has the file, reports nothing, and the project compiles.
#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/common/statedcontrol.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/movetrack/movetrackitem.h"
#include "controls/picture/imageitem.h"
#include "controls/qrcode/qrcodeitem.h"
#include "controls/scheduler/scheduleritem.h"
#include "controls/wheelview/wheelviewitem.h"
#include "editor/controlpreviewdialog.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/gallerypaths.h"
#include "items/itemids.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"
#include "shared/libraryhost_fixture.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

namespace {

// Pictures of another machine's gallery: a vector picture stands in as the
// default switch picture, a bitmap as the missing-picture image.
const QString kElsewhere = QStringLiteral("C:/Other/PanelWeft/Extern/lamp/lamp_9.tpx");
// It differs from the path above in its ending alone, so the search for "lamp_9" in the messages
// covers both.
const QString kElsewhereBitmap = QStringLiteral("C:/Other/PanelWeft/Extern/lamp/lamp_9.png");

// How a kind holds its gallery pictures: `give` makes every one of them the
// stored text (source 1) and shows it, `stored` reads the texts back. A kind
// without a create command is made at a place as a stored project holds it
// (`make`).
struct GalleryPictures
{
    // The registry's code of the kind, by which galleryPicturesOf finds the row.
    int code;
    void (*give)(QGraphicsItem*, const QString&);
    QStringList (*stored)(QGraphicsItem*);
    // Left null, the test makes the control through the editor's create command instead.
    QGraphicsItem* (*make)(QPointF at) = nullptr;
};

// Every state gets the path, not just the shown one, and the control is refreshed only after that.
// The cast is used unchecked, so a row may name this function only for a kind derived from
// StatedControl.
void giveStated(QGraphicsItem* item, const QString& path)
{
    auto* c = dynamic_cast<StatedControl*>(item);
    for (StatePicture& p : c->statePictures) {
        p.source = 1;
        p.pictureName = path;
    }
    c->setStateAndLanguage(0, 0);
}

QStringList storedStated(QGraphicsItem* item)
{
    QStringList out;
    for (const StatePicture& p : dynamic_cast<StatedControl*>(item)->statePictures)
        out << p.pictureName;
    return out;
}

void giveDataDisplay(QGraphicsItem* item, const QString& path)
{
    auto* d = dynamic_cast<DataDisplayItem*>(item);
    d->nPictureSource = 1;
    // Three kinds share this function, so the path goes into the numeric, the text and the date
    // attributes alike; storedDataDisplay then reads the one that currentHead() picks for the
    // control.
    d->numericAttr.sPicture = d->asciiAttr.sPicture = d->dateAttr.sPicture = path;
    d->setStateAndLanguage(0, 0);
}

QStringList storedDataDisplay(QGraphicsItem* item)
{
    return { dynamic_cast<DataDisplayItem*>(item)->currentHead().sPicture };
}

// clang-format off
const GalleryPictures kGalleryPictures[] = {
    { ItemIds::KindImage,
        [](QGraphicsItem* item, const QString& path) {
            auto* i = dynamic_cast<ImageItem*>(item);
            for (PictureState& s : i->states) {
                s.picture = path;
                s.source = 1;
                // The display name is the part after the last slash, here lamp_9.tpx.
                s.displayName = path.section(QLatin1Char('/'), -1);
            }
            i->setStateAndLanguage(0, 0);
        },
        [](QGraphicsItem* item) {
            QStringList out;
            for (const PictureState& s : dynamic_cast<ImageItem*>(item)->states)
                out << s.picture;
            return out;
        } },
    { ItemIds::KindSwitch, giveStated, storedStated },
    { ItemIds::KindMfBtn, giveStated, storedStated },
    { ItemIds::KindDataDisplay, giveDataDisplay, storedDataDisplay },
    { ItemIds::KindDataDisplayText, giveDataDisplay, storedDataDisplay },
    { ItemIds::KindDataDisplayTime, giveDataDisplay, storedDataDisplay },
    { ItemIds::KindMoveTrack,
        [](QGraphicsItem* item, const QString& path) {
            auto* m = dynamic_cast<moveTrackItem*>(item);
            m->attr.picture.nPicSource = 1;
            m->attr.picture.sPicName = path;
            m->setStateAndLanguage(0, 0);
        },
        [](QGraphicsItem* item) {
            return QStringList { dynamic_cast<moveTrackItem*>(item)->attr.picture.sPicName };
        } },
    { ItemIds::KindQRcode,
        [](QGraphicsItem* item, const QString& path) {
            auto* q = dynamic_cast<QRcodeItem*>(item);
            // This is a copy: the change reaches the control only through setAttributes below.
            QRcodeAttr a = q->attributes();
            a.picture.nPicSource = 1;
            a.picture.sPicName = path;
            q->setAttributes(a);
            q->setStateAndLanguage(0, 0);
        },
        [](QGraphicsItem* item) {
            return QStringList { dynamic_cast<QRcodeItem*>(item)->attributes().picture.sPicName };
        } },
    { ItemIds::KindWheelView,
        [](QGraphicsItem* item, const QString& path) {
            auto* w = dynamic_cast<WheelViewItem*>(item);
            w->m_wheelview.nHighPicType = 1;
            // Name and path get the same text; `stored` reads back the path.
            w->m_wheelview.sHighPicPath = w->m_wheelview.sHighPicName = path;
            // Rebuilt in its place: the builder lays the children out from 0, 0.
            const QRectF place = w->sceneBoundingRect();
            ControlKinds::find(ItemIds::KindWheelView)
                ->shapeBuilder(item, QRectF(QPointF(0, 0), place.size()));
            // Moves the rebuilt control back by the difference of the corners: if it stood at 40,
            // 300 and now starts at 0, 0, it moves by 40 and 300. Both differences are taken
            // before the move.
            w->moveBy(place.left() - w->sceneBoundingRect().left(),
                place.top() - w->sceneBoundingRect().top());
        },
        [](QGraphicsItem* item) {
            return QStringList { dynamic_cast<WheelViewItem*>(item)->m_wheelview.sHighPicPath };
        } },
    { ItemIds::KindScheduler,
        [](QGraphicsItem* item, const QString& path) {
            auto* s = dynamic_cast<SchedulerItem*>(item);
            for (SchedulePicture& p : s->statePictures) {
                p.nPictureKind = 1;
                p.sPicture = path;
            }
            s->setStateAndLanguage(0, 0);
        },
        [](QGraphicsItem* item) {
            QStringList out;
            for (const SchedulePicture& p : dynamic_cast<SchedulerItem*>(item)->statePictures)
                out << p.sPicture;
            return out;
        },
        [](QPointF at) {
            // Carried from stored files only: a key-like body and one state.
            auto* s = new SchedulerItem;
            // The place is in the rectangle itself and the group's own position is not set.
            s->addToGroup(new QRectItem(QRectF(at, QSizeF(60, 40)), nullptr));
            // A margin of 4 on each side turns the 60 by 40 body into 52 by 32.
            const QRectF inner(at + QPointF(4, 4), QSizeF(52, 32));
            auto* picture = new QRectItem(inner, nullptr);
            // The name marks this child as the picture, to tell it from the body, which is a
            // rectangle too.
            picture->setData(ItemIds::NameKey, QString::number(ItemIds::kPictureChildMark));
            s->addToGroup(picture);
            s->addToGroup(new QSimpleTextItem(inner, "run", nullptr));
            LanguageText t;
            t.text = QStringLiteral("run");
            // One text and one picture make the single state 0, the one that `give` shows.
            s->stateTexts = { { t } };
            s->statePictures = { SchedulePicture { 1, QString(), 0, 255, QColor(1, 1, 1) } };
            // Without the cast the lambda would return SchedulerItem*, and it would not convert to
            // the function pointer type of `make`.
            return static_cast<QGraphicsItem*>(s);
        } },
};
// clang-format on

const GalleryPictures* galleryPicturesOf(int code)
{
    // A code without a row gives null, which the test reports as a failure that asks for the row.
    for (const GalleryPictures& g : kGalleryPictures)
        if (g.code == code)
            return &g;
    return nullptr;
}

QList<QGraphicsItem*> controlsOf(ZudDrawScene* scene, int code)
{
    QList<QGraphicsItem*> found;
    const auto items = scene->topLevelItems();
    for (QGraphicsItem* item : items)
        if (ItemIds::kindOf(item) == code)
            found << item;
    // Sorted from top to bottom, so the order in which the scene hands the items out does not
    // matter: index 0 is the control placed at y 40, index 1 the one at y 300.
    std::sort(found.begin(), found.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
        return a->sceneBoundingRect().top() < b->sceneBoundingRect().top();
    });
    return found;
}

// The control as the screen shows it; with `pictureOnly`, its picture child
// alone (a text's background may hide it).
QImage look(ZudDrawScene* scene, QGraphicsItem* item, bool pictureOnly)
{
    QList<QGraphicsItem*> hidden;
    if (pictureOnly) {
        const QGraphicsItem* picture = dynamic_cast<QItemGroup*>(item)->pictureItem();
        const auto children = item->childItems();
        for (QGraphicsItem* child : children) {
            // Only children that were visible are noted, so the loop at the end does not show one
            // that was hidden before.
            if (child != picture && child->isVisible()) {
                child->setVisible(false);
                hidden << child;
            }
        }
    }
    // Rounded outwards to whole pixels, so the image has the size of the area and the scene is
    // drawn unscaled: an extent from 40.5 to 100.2 becomes 40 to 101.
    const QRectF area = item->sceneBoundingRect().toAlignedRect();
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without the fill two equal controls could compare as
    // different.
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), area);
    for (QGraphicsItem* child : std::as_const(hidden))
        child->setVisible(true);
    return image;
}

// Blank means one colour throughout, whichever it is; an image without pixels counts as blank too.
bool blank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

} // namespace

class TestMovedGallery : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each row, also a failed one, so the dialog handler set for one kind does not
    // answer for the next.
    void cleanup() { Prompter::reset(); }

    void theStandInShowsAndCompiles_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("standInPath");
        int kinds = 0;
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            // A kind without retranslatePictures does not follow the interface language and gets
            // no rows.
            if (!kind || !kind->retranslatePictures)
                continue;
            QTest::addRow("%d %s", code, kind->englishName)
                << code << kElsewhere << GalleryPaths::kDefaultSwitchPicture;
            QTest::addRow("%d %s, bitmap", code, kind->englishName)
                << code << kElsewhereBitmap << GalleryPaths::kMissingPicture;
            ++kinds;
        }
        // The rows come from the registry, so a loop that found few kinds or none would otherwise
        // go unnoticed.
        QVERIFY(kinds >= 9);
    }
    void theStandInShowsAndCompiles()
    {
        QFETCH(int, code);
        QFETCH(QString, elsewhere);
        QFETCH(QString, standInPath);
        const GalleryPictures* pictures = galleryPicturesOf(code);
        // A kind newly added to the registry stops here until it has a row in kGalleryPictures.
        QVERIFY2(pictures, "the kind takes gallery pictures: say here how it holds them");
        const ControlKind* kind = ControlKinds::find(code);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        ZudDrawScene* scene = editor.scene();
        PicLibInfo png;
        png.sName = QStringLiteral("png1111111111111");
        png.sType = QStringLiteral("PNG");
        png.sFileName = QStringLiteral("lamp.png");
        png.nWidth = 32;
        png.nHeight = 24;
        png.data = LibraryHost::png({ 32, 24 }, QColor(200, 60, 20));
        // In the library before the first control is made, so it is already there when the create
        // dialogs open.
        addLibraryPicture(w, png);
        // The code is captured by value, as the handler is called later, from inside the editor's
        // commands.
        Prompter::setDialogHandler([code](QDialog& d) {
            return acceptAsUser(d, 0, [code](ControlPreviewDialog& c) { newUserChoices(code, c); });
        });

        // One control with a picture of the other machine, one with the stand-in.
        for (const QString& path : { elsewhere, standInPath }) {
            // The place tells the two controls apart after reopening. A drag of 120 down from y 40
            // ends at 160, well above the second control at 300.
            const QPointF at(40, path == elsewhere ? 40 : 300);
            QGraphicsItem* control = nullptr;
            if (pictures->make) {
                control = pictures->make(at);
                scene->addSceneItem(control, w->session().nextItemId());
            } else {
                QVERIFY2(w->editor().createControl(code), qPrintable(editor.boxes.join('\n')));
                // Stands in for the mouse: the press and release points are set by hand between
                // the create command and AddItemToScene, as a drag of 160 by 120.
                scene->m_dragOrigin = scene->m_pressPos = at;
                scene->m_releasePos = at + QPointF(160, 120);
                w->AddItemToScene();
                // On the second pass the new control is the lower one, so index 1. value() gives
                // null when the index is out of range, and the check below reports it.
                control = controlsOf(scene, code).value(path == elsewhere ? 0 : 1);
            }
            QVERIFY(control);
            // Given only once the control is in the scene, as the wheel view measures its place
            // there before it is rebuilt.
            pictures->give(control, path);
        }
        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        w->closeProject();
        // Counted before the opening, so only rows added from here on are searched for the missing
        // picture.
        const int rows = w->messages().rowCount();
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        // The earlier pointer belongs to the project that was closed, so the scene is fetched
        // again.
        scene = editor.scene();
        const QList<QGraphicsItem*> reopened = controlsOf(scene, code);
        QCOMPARE(reopened.size(), 2);
        // The stored text must be the other machine's path, not that of the picture shown in its
        // place.
        for (const QString& text : pictures->stored(reopened.at(0)))
            QCOMPARE(text, elsewhere);
        QVERIFY(
            !reopened.at(0)->sceneBoundingRect().intersects(reopened.at(1)->sceneBoundingRect()));
        // With nothing selected, selection cannot make the two images differ.
        scene->clearSelection();
        // Only the moved control is refreshed again and again: its look must hold when the missing
        // picture is looked up repeatedly, not just after loading.
        for (int i = 0; i < 3; ++i)
            dynamic_cast<QItemGroup*>(reopened.at(0))->setStateAndLanguage(0, 0);
        QCOMPARE(look(scene, reopened.at(0), false), look(scene, reopened.at(1), false));
        const QImage standIn = look(scene, reopened.at(1), true);
        QVERIFY2(!blank(standIn), "the stand-in shows nothing");
        QCOMPARE(look(scene, reopened.at(0), true), standIn);
        // Starts at the count taken before the opening; a message that names the missing file
        // fails the row.
        for (int row = rows; row < w->messages().rowCount(); ++row)
            QVERIFY2(!w->messages().rowText(row).contains(QLatin1String("lamp_9")),
                qPrintable(w->messages().rowText(row)));

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        // Only kinds with a compileRecord are expected in the record file; for the others a
        // successful compile is enough.
        if (kind->compileRecord) {
            const QByteArray records = compile.file("ControlPara.dat");
            int count = 0;
            // Steps through records of 640 bytes and compares the first byte with the low byte of
            // the code.
            for (int at = 0; at + 640 <= records.size(); at += 640)
                count += quint8(records.at(at)) == quint8(code) ? 1 : 0;
            // One record for each of the two controls: the missing picture must not make the
            // compiler drop its control.
            QCOMPARE(count, 2);
        }
    }
};

QTEST_MAIN(TestMovedGallery)
#include "tst_movedgallery.moc"
