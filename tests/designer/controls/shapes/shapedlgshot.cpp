// Not a test: opens each shape dialog on its shape and the shape library
// picker, and saves a picture of each into a folder. Run under a real or
// virtual X display to see what a user sees.
#include "app/startup.h"
#include "controls/shapes/arcdlg.h"
#include "controls/shapes/loadshape.h"
#include "controls/shapes/qlinedlg.h"
#include "controls/shapes/qrectdlg.h"
#include "controls/shapes/roundedrectdlg.h"
#include "items/qarcbasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qroundedrectbasic.h"
#include "scene_fixture.h"
#include "ui_qlinedlg.h"
#include "ui_qrectdlg.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTranslator>
#include <cstdio>
#include <memory>

namespace {

// Runs the event loop for 300 ms after showing, so layout and pending paint events are done before
// the grab. Hiding keeps one dialog from covering the next.
void save(QWidget* w, const QString& file)
{
    w->show();
    QTest::qWait(300);
    w->grab().save(file);
    std::printf("%s\n", qPrintable(file));
    w->hide();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    // Only the exact second argument "zh" turns the English texts off; with another word or none
    // the pictures are English.
    bEnglishUi = argc > 2 && QString::fromLatin1(argv[2]) == QLatin1String("zh") ? 0 : 1;
    const QString lang = bEnglishUi ? QStringLiteral("en") : QStringLiteral("zh");
    // The forms' English texts come from the catalogue, as in the designer.
    QTranslator english;
    if (bEnglishUi && english.load(QStringLiteral(":/language/images/language/En.qm")))
        app.installTranslator(&english);

    std::unique_ptr<QGraphicsItem> polygon(SceneFixture::makeShape(ItemIds::PolygonBasicType, 2));
    {
        // The inner block destroys the dialog before the shape it was given, which the unique_ptr
        // outside still owns.
        QRectDlg d(polygon.get(), nullptr);
        d.form()->Pattern->setCurrentIndex(12);
        save(&d, out + "/qrectdlg_" + lang + ".png");
    }
    std::unique_ptr<QGraphicsItem> curve(SceneFixture::makeShape(ItemIds::LineCircleBasicType, 2));
    {
        QLineDlg d(curve.get(), nullptr);
        d.form()->End_Arrow->setCurrentIndex(1);
        d.form()->Line_Width->setCurrentIndex(2);
        save(&d, out + "/qlinedlg_" + lang + ".png");
    }
    auto* rounded = new QRoundedRectBasic;
    rounded->setWidth(160);
    rounded->setHeight(90);
    rounded->setXRadius(18);
    rounded->setYRadius(18);
    rounded->setBackColor(QColor(70, 130, 200));
    rounded->setPattern(4);
    // Ownership moves to the base-class pointer, while the typed raw pointer stays in use because
    // the setters and the dialog need the concrete class.
    std::unique_ptr<QGraphicsItem> roundedOwner(rounded);
    {
        RoundedRectDlg d(rounded, nullptr);
        save(&d, out + "/roundedrectdlg_" + lang + ".png");
    }
    auto* arc = new QArcBasicItem;
    arc->setRect(QRectF(0, 0, 120, 120));
    arc->setPattern(12);
    arc->setBackColor(QColor(255, 193, 7));
    std::unique_ptr<QGraphicsItem> arcOwner(arc);
    {
        ArcDlg d(arc, nullptr);
        save(&d, out + "/arcdlg_" + lang + ".png");
    }
    for (int choice = 0; choice < 2; ++choice) {
        for (int index = 0; index < 3; ++index) {
            LoadShape picker(nullptr, choice, index);
            // The picker may settle on a different scene than the index asked for. Skipping those
            // keeps a picture from being saved under a number it does not show, so the two loops
            // give at most 2 x 3 = 6 pictures.
            if (picker.shownSceneIndex() != index)
                continue;
            save(&picker,
                out + QStringLiteral("/loadshape_%1_%2_%3.png").arg(choice).arg(index).arg(lang));
        }
    }
    return 0;
}
