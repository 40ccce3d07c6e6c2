// Not a test: pictures of the table and scale dialogs and of a screen with
// a table, a scale and a message board.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "controls/messageboard/messageboarditem.h"
#include "controls/scale/scalebuilder.h"
#include "controls/scale/scaledlg.h"
#include "controls/scale/scaleitem.h"
#include "controls/table/tabledlg.h"
#include "controls/table/tableitem.h"
#include "editor/zuddrawscene.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSpinBox>
#include <QTemporaryDir>

// Saves three PNG pictures into the directory named by the first argument, or into the current one
// without it. The two dialogs are given values, shown, grabbed and hidden one after the other. The
// third picture is a screen whose table, scales and message board are built directly in code, not
// by the dialogs, then added to the editor's scene and rendered. The editor works on the temporary
// directory, so that directory is declared first and destroyed last.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);

    Table table(nullptr, nullptr);
    table.rows->setValue(5);
    table.columns->setValue(3);
    table.show();
    // No event loop runs here, so the pending show and layout events are handled by hand before
    // the grab.
    app.processEvents();
    table.grab().save(out + "/table-dialog.png");
    table.hide();
    qScale scale(nullptr, nullptr);
    scale.subTicks->setValue(4);
    scale.show();
    app.processEvents();
    scale.grab().save(out + "/scale-dialog.png");
    scale.hide();

    ZudDrawScene* scene = editor.scene();
    auto* grid = new QTableItem;
    grid->nHNumber = 4;
    grid->nVNumber = 3;
    grid->backColor = QColor(230, 240, 255);
    grid->borderColor = Qt::black;
    grid->lineColor = QColor(60, 90, 160);
    grid->buildGrid();
    grid->setPos(20, 20);
    scene->addSceneItem(grid, 1);

    ScaleBuild build;
    build.subTicks = 4;
    build.position = 2;
    auto* right = ScaleBuilder::build(build);
    right->setPos(200, 20);
    scene->addSceneItem(right, 2);
    // The same settings serve the second scale: subTicks stays 4, while one decimal applies to
    // this scale only.
    build.position = 4;
    build.decimals = 1;
    auto* down = ScaleBuilder::build(build);
    down->setPos(320, 20);
    scene->addSceneItem(down, 3);

    auto* board = new qMessageBoradAttr;
    auto* frame = new QRectItem(QRectF(0, 0, 300, 90), nullptr);
    frame->setBackColor(QColor(255, 250, 220));
    board->addToGroup(frame);
    // Five edges bound four columns, hence the loop to 4: for i = 1 the caption starts at 50 and
    // is 120 - 50 = 70 wide.
    const qreal columns[] = { 0, 50, 120, 190, 300 };
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QSimpleTextItem(
            QRectF(columns[i], 0, columns[i + 1] - columns[i], 24), QString(), nullptr);
        caption->setAlignment(5);
        caption->setFrameVisible(false);
        board->addToGroup(caption);
    }
    QPainterPath under(QPointF(0, 24));
    under.lineTo(300, 24);
    board->addToGroup(new QLineItem(under, nullptr));
    board->bShowNumber = board->bShowTime = board->bShowDate = true;
    board->nCaptionFontSize = 14;
    board->sCaptionFont = QStringLiteral("DejaVu Sans");
    board->setLanguageCount(1);
    board->setLanguage(0);
    board->setPos(20, 200);
    scene->addSceneItem(board, 4);

    QImage image(480, 310, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved.
        QPainter p(&image);
        // Source and target are equal, so one scene unit is one pixel. The lowest item, the board,
        // ends at 200 + 90 = 290 of 310.
        scene->render(&p, QRectF(0, 0, 480, 310), QRectF(0, 0, 480, 310));
    }
    image.save(out + "/drawn-controls-screen.png");
    return 0;
}
