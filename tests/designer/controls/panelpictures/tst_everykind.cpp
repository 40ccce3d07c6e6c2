// Every control kind the panel knows, made as a new user makes it (its
// create command, its dialog accepted as it opens, a click on the screen),
// saved, compiled and run on the panel runtime: in the control's place the
// panel shows what the designer shows. The kinds come from the registry, so
// a kind registered tomorrow is compared, exactly, without a line here;
// where the panel draws what the designer does not, the table below bounds
// the difference and says why.
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/gif/gifdlg.h"
#include "editor/controlpreviewdialog.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"
#include "shared/libraryhost_fixture.h"
#include "shared/panelpicture_fixture.h"

#include <rt_globals.h>
#include <rt_testapi.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;
using namespace PanelPicture;

namespace {

// Where a kind's place on the panel may differ from the designer's picture
// of it, and why. The area is given in parts of the control's place (0 to 1
// across and down), less `ring` pixels on every side; every pixel outside it
// must match, and of the pixels inside at most `share` may differ. With
// `sample` the designer shows a sample of what the panel draws itself (a
// value, a curve, the wheel's rows): the compiled picture must leave it
// out, or the panel shows both, its own drawing over the sample.
struct Bound
{
    int code;
    double left, top, right, bottom;
    int ring;
    double share;
    bool sample;
    const char* reason;
};

// clang-format off
const Bound kBounds[] = {
    { ItemIds::KindDataDisplay, 0, 0, 1, 1, 2, 0.02, true,
      "the panel draws the live value (0) where the designer shows its sample digits" },
    { ItemIds::KindChart, 0, 0.5, 1, 1, 0, 1.0, true,
      "the panel fills the bar by the live value (0: empty) where the designer shows the "
      "lower half filled" },
    { ItemIds::KindDataGroup, 0, 0, 1, 1, 2, 0.03, true,
      "the panel draws the sampled curve (all 0) where the designer shows a sample curve" },
    { ItemIds::KindDataDisplayText, 0, 0, 1, 1, 2, 0.02, true,
      "the panel draws the live text where the designer shows its sample text" },
    { ItemIds::KindDataDisplayTime, 0, 0, 1, 1, 2, 0.03, true,
      "the panel draws the clock's date where the designer shows its format" },
    { ItemIds::KindAlarmBar, 0, 0, 1, 1, 2, 0.02, true,
      "the panel scrolls the active alarms where the designer shows a sample message" },
    { ItemIds::KindFlowBlock, 0, 0, 1, 1, 0, 0.05, false,
      "the panel steps through the three phase pictures as its clock runs; the designer "
      "shows the first phase" },
    { ItemIds::KindRecipeTable, 0, 0, 1, 1, 0, 0.4, false,
      "the panel draws the whole table itself (cells, scroll bars, its own headings) "
      "where the designer shows a sample table" },
    { ItemIds::KindSlideSwitch, 0, 0, 1, 1, 1, 0.25, true,
      "the panel draws the rail and the slider at the live value (0) where the designer "
      "shows them in the middle" },
    { ItemIds::KindMessageShow, 0, 0, 1, 1, 2, 0.005, true,
      "the panel draws the message of state 0 in its own font over its picture" },
    { ItemIds::KindDropDownList, 0, 0, 84.0 / 108, 1, 2, 0.02, false,
      "the panel writes the chosen item's text on the box, which the designer shows empty" },
    { ItemIds::KindXYTrend, 0, 0, 1, 1, 2, 0.03, true,
      "the panel draws the sampled curve where the designer shows a sample curve" },
    { ItemIds::KindHisTrend, 0, 0, 1, 1, 0, 0.06, true,
      "the panel draws the logged curve and its times where the designer shows samples" },
    { ItemIds::KindWheelView, 0, 0, 1, 1, 0, 0.06, true,
      "the panel draws the rows' live numbers where the designer shows framed sample rows" },
    { ItemIds::KindQRcode, 0, 0, 1, 1, 2, 0.6, false,
      "the panel draws the symbol of its own text, module by module, where the designer "
      "shows a sample symbol" },
    { ItemIds::KindTrend, 0, 0, 1, 1, 2, 0.03, true,
      "the panel draws the sampled curve where the designer shows a sample curve" },
};
// clang-format on

const Bound* boundOf(int code)
{
    for (const Bound& b : kBounds)
        if (b.code == code)
            return &b;
    return nullptr;
}

// What the kinds' create commands ask of a project: a bit alarm, a recipe
// and a data log.
void addProjectData(SystemParameters& sys)
{
    addBitAlarm(sys, QStringLiteral("Pump halted"));
    addRecipe(sys, QStringLiteral("10"));
    addDataLog(sys, 5);
}

// The project's picture library: a PNG, then a GIF of three frames.
void addPictures(MainWindow* w)
{
    for (const PicLibInfo& p : LibraryHost::samplePictures())
        addLibraryPicture(w, p);
}

// The picture library window answers with the picture of that row.
int pickedPicture = 0;

// What a new user does in a dialog before OK: the choices some kinds need
// (newUserChoices); the GIF display, too, needs a picture of the library
// and is held on its first frame. A kind without steps is accepted as its
// dialog opens.
void userSteps(int code, ControlPreviewDialog& d)
{
    pickedPicture = 0;
    newUserChoices(code, d);
    if (auto* gif = qobject_cast<QStaticPictureDlg*>(&d)) {
        pickedPicture = 1;
        gif->pathButton->click();
        // Held on its first frame by a bit that stays 0, as the designer shows it.
        gif->bitControl->click();
        gif->controlBit->setText(QStringLiteral("LB7"));
        gif->valid1->setChecked(true);
    }
}

QItemGroup* placedControl(ZudDrawScene* scene, int code)
{
    const auto items = scene->topLevelItems();
    for (QGraphicsItem* item : items) {
        auto* group = dynamic_cast<QItemGroup*>(item);
        if (group && group->kindId() == code)
            return group;
    }
    return nullptr;
}

} // namespace

class TestEveryKind : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        rt_test_stop();
        Prompter::reset();
    }

    void panelShowsWhatTheDesignerShows_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("languages");
        const QList<int> codes = ControlKinds::codes();
        int kinds = 0;
        for (int code : codes) {
            const ControlKind* kind = ControlKinds::find(code);
            // A kind without a record is painted into the screen's background.
            if (!kind || !kind->compileRecord)
                continue;
            QTest::addRow("%d %s", code, kind->englishName) << code << 1;
            // One the panel draws only in some projects: also in one where it does.
            if (kind->panelDrawn == PanelDrawn::WhenShownOrSeveralLanguages)
                QTest::addRow("%d %s, two languages", code, kind->englishName) << code << 2;
            ++kinds;
        }
        QVERIFY(kinds > 20);
    }
    void panelShowsWhatTheDesignerShows()
    {
        QFETCH(int, code);
        QFETCH(int, languages);
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        ZudDrawScene* scene = editor.scene();
        QVERIFY(scene);
        addProjectData(*w->session().systemParameters());
        addPictures(w);
        if (languages == 2) {
            w->session().settings()->nLanguageCount = 2;
            w->session().settings()->languageNames
                = QStringList { QStringLiteral("English"), QStringLiteral("Deutsch") };
        }
        Prompter::setDialogHandler([code](QDialog& d) {
            return acceptAsUser(
                d, pickedPicture, [code](ControlPreviewDialog& c) { userSteps(code, c); });
        });
        QVERIFY2(w->editor().createControl(code), qPrintable(editor.boxes.join('\n')));
        // A drag of 320 x 180 from (100, 80) places it.
        scene->m_dragOrigin = scene->m_pressPos = QPointF(100, 80);
        scene->m_releasePos = QPointF(420, 260);
        w->AddItemToScene();
        QItemGroup* control = placedControl(scene, code);
        QVERIFY2(control, "the create command placed no control of the kind");
        const ControlKind* kind = ControlKinds::find(code);
        // A control the panel does not draw is painted into the background.
        if (kind->panelDrawn == PanelDrawn::Always || languages > 1)
            QVERIFY2(scene->isCompiledControl(control), "the placed control gets no record");

        const QSize panelSize(
            w->session().settings()->nScreenWidth, w->session().settings()->nScreenHeight);
        const QImage designer = designerPicture(scene);
        const QRect place = footprint(scene, control);
        QVERIFY(!place.isEmpty());

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        rt_test_set_clock(1709634030); // 2024-03-05, for a date display
        QCOMPARE(rt_test_start(compile.out.path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), panelSize.width(),
                     panelSize.height(), 0),
            1);
        rt_test_advance(1000);
        const QImage panel = panelFrame(panelSize);

        QVector<Allowance> allowances;
        if (const Bound* b = boundOf(code)) {
            const QRect area
                = QRectF(place.x() + b->left * place.width(), place.y() + b->top * place.height(),
                    (b->right - b->left) * place.width(), (b->bottom - b->top) * place.height())
                      .toAlignedRect()
                      .adjusted(b->ring, b->ring, -b->ring, -b->ring);
            allowances << Allowance { area, int(area.width() * area.height() * b->share) };
        }
        const Difference d = compare(designer, panel, place, allowances);
        const Bound* bound = boundOf(code);
        if (bound && bound->sample) {
            // The control's part: the one whose place the control's overlaps most.
            int part = -1;
            for (int k = 0; k < PartCount && part < 0; ++k)
                if (partRect(k).intersects(place))
                    part = k;
            QVERIFY2(part >= 0, "the panel holds no part in the control's place");
            const QRect r = partRect(part);
            const QImage picture = partPicture(part);
            QVERIFY2(!picture.isNull(), "the part has no picture");
            save(QStringLiteral("kind-%1-%2-picture").arg(code).arg(languages), picture);
            QVERIFY2(compare(designer.copy(r), picture, QRect(QPoint(0, 0), r.size())).pixels > 0,
                "the compiled picture holds the designer's sample the panel draws over");
        }
        const QString name = QStringLiteral("kind-%1-%2").arg(code).arg(languages);
        saveSideBySide(name, designer, panel, place.adjusted(-2, -2, 2, 2));
        const QString why = disagreement(d, allowances);
        QVERIFY2(why.isEmpty(),
            qPrintable(QStringLiteral("%1 (control at %2, %3, %4 x %5)")
                           .arg(why)
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height())));
    }
};

QTEST_MAIN(TestEveryKind)
#include "tst_everykind.moc"
