// Closing the designer: the save question, a save that fails, and the
// interface language remembered for the next start.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/prompter.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestClosing : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void close_data();
    void close();
    void exitEntryAsksToo();
    void questionFollowsTheLanguage_data();
    void questionFollowsTheLanguage();
    void languageIsRemembered_data();
    void languageIsRemembered();

private:
    QString iniValue(const QString& key) const;
    QTemporaryDir* m_home = nullptr;
    QTemporaryDir* m_program = nullptr;
};

void TestClosing::init()
{
    m_home = new QTemporaryDir;
    m_program = new QTemporaryDir;
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    AppPaths::setProgramDirOverride(m_program->path());
    bEnglishUi = 0;
    Prompter::reset();
}

void TestClosing::cleanup()
{
    Prompter::reset();
    AppPaths::setProgramDirOverride(QString());
    delete m_home;
    delete m_program;
}

QString TestClosing::iniValue(const QString& key) const
{
    QSettings ini(AppPaths::workFile("language.ini"), QSettings::IniFormat);
    return ini.value(key).toString();
}

void TestClosing::close_data()
{
    QTest::addColumn<bool>("project");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveWorks");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::newRow("no project") << false << false << 0 << false << false << true;
    QTest::newRow("saved project") << true << true << 0 << false << false << true;
    QTest::newRow("save") << true << false << int(QMessageBox::Ok) << true << true << true;
    QTest::newRow("save fails") << true << false << int(QMessageBox::Ok) << false << true << false;
    QTest::newRow("do not save") << true << false << int(QMessageBox::No) << false << true << true;
    QTest::newRow("cancel") << true << false << int(QMessageBox::Cancel) << false << true << false;
    QTest::newRow("escape") << true << false << int(QMessageBox::NoButton) << false << true
                            << false;
}

void TestClosing::close()
{
    QFETCH(bool, project);
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(bool, saveWorks);
    QFETCH(bool, asked);
    QFETCH(bool, closed);

    MainWindow w;
    w.session().setOpen(project);
    if (saved)
        w.session().markSaved();
    else
        w.session().setModified();
    int questions = 0;
    Prompter::setBoxHandler([&](const PromptRequest&) {
        ++questions;
        // The save marks the project saved exactly when it wrote the file.
        if (saveWorks)
            w.session().markSaved();
        return QMessageBox::StandardButton(answer);
    });
    w.show();
    QCOMPARE(w.close(), closed);
    QCOMPARE(questions, asked ? 1 : 0);
    QCOMPARE(w.isVisible(), !closed);
    // A window that stays keeps its project, and the language is written only
    // by a close that goes through.
    QCOMPARE(w.session().isOpen(), project);
    QCOMPARE(QFile::exists(AppPaths::workFile("language.ini")), closed);
}

void TestClosing::exitEntryAsksToo()
{
    MainWindow w;
    w.session().setOpen(true);
    w.session().setModified();
    int questions = 0;
    Prompter::setBoxHandler([&](const PromptRequest&) {
        ++questions;
        return QMessageBox::Cancel;
    });
    w.show();
    w.form().action_quit->trigger();
    QCOMPARE(questions, 1);
    QVERIFY(w.isVisible());
}

void TestClosing::questionFollowsTheLanguage_data()
{
    QTest::addColumn<int>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("English") << 1 << "Prompt"
                             << "Is Save The Current Project ?"
                             << QStringList { "OK", "No", "Cancel" };
    QTest::newRow("Chinese") << 0 << "提示"
                             << "是否保存当前工程？" << QStringList { "确定", "否", "取消" };
}

void TestClosing::questionFollowsTheLanguage()
{
    QFETCH(int, english);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QStringList, buttons);
    bEnglishUi = quint8(english);
    MainWindow w;
    w.session().setOpen(true);
    w.session().setModified();
    PromptRequest seen;
    Prompter::setBoxHandler([&](const PromptRequest& r) {
        seen = r;
        return QMessageBox::Cancel;
    });
    w.close();
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.buttons, QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(seen.buttonTexts.value(QMessageBox::Ok), buttons.at(0));
    QCOMPARE(seen.buttonTexts.value(QMessageBox::No), buttons.at(1));
    QCOMPARE(seen.buttonTexts.value(QMessageBox::Cancel), buttons.at(2));
}

void TestClosing::languageIsRemembered_data()
{
    QTest::addColumn<QString>("shipped");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Chinese over traditional") << "ChineseTrad"
                                              << "zh"
                                              << "chinese";
    QTest::newRow("English") << "chinese"
                             << "en"
                             << "english";
    QTest::newRow("nothing shipped") << ""
                                     << "zh"
                                     << "chinese";
}

void TestClosing::languageIsRemembered()
{
    QFETCH(QString, shipped);
    QFETCH(QString, choose);
    QFETCH(QString, stored);
    if (!shipped.isEmpty()) {
        QSettings ini(AppPaths::programFile("language.ini"), QSettings::IniFormat);
        ini.setValue("language/language", shipped);
        ini.setValue("curtype/type", "PW070");
    }
    MainWindow w;
    (choose == "en" ? w.form().action_english : w.form().action_chinese)->trigger();
    QVERIFY(w.close());
    QCOMPARE(iniValue("language/language"), stored);
    // The shipped default's other keys carry over; the shipped file stays.
    QCOMPARE(iniValue("curtype/type"), shipped.isEmpty() ? QString() : QString("PW070"));
    if (!shipped.isEmpty()) {
        QSettings original(AppPaths::programFile("language.ini"), QSettings::IniFormat);
        QCOMPARE(original.value("language/language").toString(), shipped);
    }
    // The next start reads it back.
    QCOMPARE(Startup::readLanguageIni().englishUi, stored == "english");
}

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
