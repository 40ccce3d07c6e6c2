// A double click on any part of a drawn shape opens its dialog: every
// vertex and every segment of a fold line, a polygon and a free line drawn
// with the real tools in the window, double-clicked as a user does, on the
// shape selected by the first click of the two.
#include "commands_fixture.h"

#include "app/mainwindow.h"
#include "base/prompter.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The points a shape is drawn through, in scene coordinates.
const QPolygonF kPoints { { 100, 100 }, { 260, 120 }, { 300, 260 }, { 140, 300 } };

// How far off its line a user's double click may land and still hit the
// shape: a hand's aim, not the line's one pixel.
constexpr double kAim = 3;

} // namespace

class TestShapeDoubleClick : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<CommandsFixture::Editor> m_editor;

    MainWindow* window() const { return m_editor->window.get(); }
    myGraphicsView* view() const { return window()->parts().mainView; }
    QWidget* viewport() const { return view()->viewport(); }
    QPoint at(const QPointF& scenePoint) const { return view()->mapFromScene(scenePoint); }

    // A vertex per left click, ended by a right click on the last one.
    void drawByClicks(const char* command, const QPolygonF& points)
    {
        QVERIFY(QMetaObject::invokeMethod(window(), command));
        for (const QPointF& p : points) {
            QTest::mouseMove(viewport(), at(p));
            QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(p));
        }
        QTest::mouseClick(viewport(), Qt::RightButton, {}, at(points.last()));
    }

    // One drag through the points.
    void drawByDrag(const QPolygonF& points)
    {
        QVERIFY(QMetaObject::invokeMethod(window(), "OnDrawFreeLine"));
        QTest::mousePress(viewport(), Qt::LeftButton, {}, at(points.first()));
        // Moves right after a press do not drag; a user's hand is slower.
        window()->currentScene()->m_pressTimer->stop();
        for (int i = 1; i < points.size(); ++i) {
            const QLineF segment(points.at(i - 1), points.at(i));
            for (int step = 1; step <= 8; ++step)
                QTest::mouseMove(viewport(), at(segment.pointAt(step / 8.0)));
        }
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(points.last()));
    }

private slots:
    void init()
    {
        m_editor = std::make_unique<CommandsFixture::Editor>(m_home);
        window()->resize(1280, 860);
        window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        window()->activateWindow();
        view()->setFocus();
        // The pointer's moves between the clicks reach the view as they do
        // on a desktop.
        viewport()->setMouseTracking(true);
        // The right click that ends a shape shows no menu.
        ZudDrawScene::interactionHooks().contextMenu = [](ZudDrawScene*) {};
    }
    void cleanup()
    {
        m_editor.reset();
        ZudDrawScene::interactionHooks().contextMenu = nullptr;
    }

    void everyVertexAndSegmentOpensTheDialog_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("closed");
        QTest::newRow("fold line") << "OnDrawFoldLine" << false;
        QTest::newRow("polygon") << "OnDrawPolygon" << true;
        QTest::newRow("free line") << "OnDrawFreeLine" << false;
    }
    void everyVertexAndSegmentOpensTheDialog()
    {
        QFETCH(QString, command);
        QFETCH(bool, closed);
        if (command == QLatin1String("OnDrawFreeLine"))
            drawByDrag(kPoints);
        else
            drawByClicks(qPrintable(command), kPoints);
        ZudDrawScene* scene = window()->currentScene();
        QCOMPARE(scene->topLevelItems().size(), 1);
        // Each vertex and the middle of each segment, on the line and a
        // hand's aim to either side of it.
        QList<std::pair<QString, QPointF>> targets;
        const auto add = [&targets](const QString& part, const QPointF& at, const QPointF& across) {
            targets.append({ part, at });
            targets.append({ part + QStringLiteral(", off to one side"), at + across * kAim });
            targets.append({ part + QStringLiteral(", off to the other"), at - across * kAim });
        };
        for (int i = 0; i < kPoints.size(); ++i)
            add(QStringLiteral("vertex %1").arg(i), kPoints.at(i), QPointF(M_SQRT1_2, M_SQRT1_2));
        for (int i = 0; i < kPoints.size() - (closed ? 0 : 1); ++i) {
            const QLineF segment(kPoints.at(i), kPoints.at((i + 1) % kPoints.size()));
            const QLineF normal = segment.normalVector().unitVector();
            add(QStringLiteral("segment %1").arg(i), segment.pointAt(0.5),
                normal.p2() - normal.p1());
        }
        QStringList missed;
        for (const auto& [part, target] : std::as_const(targets)) {
            // Away from the shape first, so that the double click selects it.
            QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(QPointF(600, 400)));
            int opened = 0;
            Prompter::setDialogHandler([&opened](QDialog&) {
                ++opened;
                return int(QDialog::Rejected);
            });
            QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(target));
            Prompter::setDialogHandler(nullptr);
            if (opened != 1)
                missed << QStringLiteral("%1: %2 dialogs").arg(part).arg(opened);
        }
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join('\n')));
        QCOMPARE(scene->topLevelItems().size(), 1);
    }
};

QTEST_MAIN(TestShapeDoubleClick)
#include "tst_shapedoubleclick.moc"
