// An arc's angle handles dragged on a screen of a project: the arc takes the
// new angles and the project counts as changed, although no resize is
// reported for them.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "interact_fixture.h"
#include "items/qarcbasicitem.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

using CommandsFixture::Editor;

class TestArcHandles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void angleDragMarksProjectModified_data();
    void angleDragMarksProjectModified();

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<Editor> m_editor;
};

void TestArcHandles::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    m_editor = std::make_unique<Editor>(*m_home);
    // Without a scene the test cannot go on; the texts of the message boxes collected so far
    // become the failure message.
    QVERIFY2(m_editor->scene(), qPrintable(m_editor->boxes.join(QLatin1Char('\n'))));
}

void TestArcHandles::cleanup()
{
    // The editor was built on the temporary directory, so it goes first and the directory is
    // removed after it.
    m_editor.reset();
    m_home.reset();
}

void TestArcHandles::angleDragMarksProjectModified_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<double>("direction"); // degrees, counter-clockwise
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("span");
    // The arc starts at 45 and ends at 45 + 90 = 135. Moving the start to 30 leaves the end, so
    // the span is 135 - 30 = 105; moving the end to 180 leaves the start, so it is 180 - 45 = 135.
    QTest::newRow("start to 30") << 9 << 30.0 << 30.0 << 105.0;
    QTest::newRow("end to 180") << 10 << 180.0 << 45.0 << 135.0;
}

void TestArcHandles::angleDragMarksProjectModified()
{
    QFETCH(int, handle);
    QFETCH(double, direction);
    QFETCH(double, start);
    QFETCH(double, span);
    ZudDrawScene* scene = m_editor->scene();
    auto* arc = new QArcBasicItem; // (0, 0, 100, 100), 45 through 90
    arc->setPos(200, 150);
    scene->addSceneItem(arc, -1.0);
    scene->clearSelection();
    arc->setSelected(true);
    // Adding the arc may itself count as a change, so the session is marked saved just before the
    // drag.
    m_editor->window->session().markSaved();
    ZudDrawTool::s_drawMode = 0;

    const QPointF from = arc->handlePos(handle, QRectF());
    const QPointF centre = arc->mapToScene(QPointF(50, 50));
    const double a = direction * M_PI / 180;
    // Scene y grows downwards while the angles run counter-clockwise, hence the minus: 30 degrees
    // gives about (26, -15) from the centre.
    const QPointF to = centre + QPointF(30 * std::cos(a), -30 * std::sin(a));
    InteractFixture::Driver d(scene);
    d.drag(from, to);

    QVERIFY(qAbs(arc->startAngle() - start) < 1e-6);
    QVERIFY(qAbs(arc->spanAngle() - span) < 1e-6);
    QVERIFY(m_editor->window->session().isModified());
}

QTEST_MAIN(TestArcHandles)
#include "tst_archandles.moc"
