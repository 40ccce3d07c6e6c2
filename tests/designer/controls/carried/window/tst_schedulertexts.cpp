// The scheduler's text table in a project: one set of rows per language of
// the project, also for a language added after the scheduler was stored.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "controls/scheduler/scheduleritem.h"
#include "document/projectsession.h"
#include "project/projectsettings.h"

#include <QTemporaryDir>
#include <QtTest>

using CommandsFixture::Editor;

class TestSchedulerTexts : public QObject
{
    Q_OBJECT
private slots:
    void addedLanguageGetsRows()
    {
        QTemporaryDir home;
        Editor editor(home);
        SchedulerItem s;
        LanguageText on;
        on.text = QStringLiteral("on");
        s.stateTexts = { { on } };
        ScheduleCommand c;
        c.descriptions = { QStringLiteral("run") };
        c.units = { QStringLiteral("s") };
        s.commands = { c };
        editor.window->session().settings()->languageNames
            = { QStringLiteral("English"), QStringLiteral("Deutsch") };

        const ItemTextTable t = s.textTable();
        QCOMPARE(t.languages, (QVector<qint32> { 0, 0, 0, 1, 1, 1 }));
        QCOMPARE(t.texts, (QVector<QString> { "on", "run", "s", "", "", "" }));
        s.setTableText(1, 1, QStringLiteral("laufen"));
        QCOMPARE(s.commands.first().descriptions,
            (QStringList { QStringLiteral("run"), QStringLiteral("laufen") }));
    }
};

QTEST_MAIN(TestSchedulerTexts)
#include "tst_schedulertexts.moc"
