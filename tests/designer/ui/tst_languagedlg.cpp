// The project language settings and cloud protocol dialogs.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/zud_cloudpropertydlg.h"
#include "app/zud_mullanguagedlg.h"
#include "base/dialogscaler.h"
#include "base/helptopic.h"
#include "controls/funcselect/funcselectitem.h"
#include "controls/messageboard/messageboarditem.h"
#include "editor/zuddrawscene.h"
#include "items/qitemgroup.h"
#include "project/projectsettings.h"
#include "ui_zud_cloudpropertydlg.h"
#include "ui_zud_mullanguagedlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Tells which of the six name rows are switched on. isHidden() reads each field's own state and
// works before the dialog is shown, when isVisible() would be false for all of them.
QList<bool> rowsShown(const Zud_MulLanguageDlg& d)
{
    return { !d.ui->lineEdit_1->isHidden(), !d.ui->lineEdit_2->isHidden(),
        !d.ui->lineEdit_3->isHidden(), !d.ui->lineEdit_4->isHidden(), !d.ui->lineEdit_5->isHidden(),
        !d.ui->lineEdit_6->isHidden() };
}

QStringList itemsOf(const QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

} // namespace

class TestLanguageDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstOpen_data();
    void firstOpen();
    void cancelChangesNothing();
    void countAndNames();
    void acceptWritesEverywhere();
    void countsFromAFileAreClamped();
    void placedControlsFollowTheCount_data();
    void placedControlsFollowTheCount();
    void scaledGeometry_data();
    void scaledGeometry();
    void helpTopics();

    void cloudIndex_data();
    void cloudIndex();

private:
    QTemporaryDir* m_home = nullptr;
    MainWindow* m_window = nullptr;
};

// Each test starts from default project settings and a live language selector. The dialog switches
// the selector off while it is open, so a test can see whether closing it switches the selector on
// again.
void TestLanguageDlg::init()
{
    m_home = new QTemporaryDir;
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    bEnglishUi = 1;
    m_window = new MainWindow;
    *m_window->session().settings() = ProjectSettings();
    m_window->setLanguageSelectorLive(true);
}

// The opener set in helpTopics() writes to a local list, so it must be removed before that list
// can be used again.
void TestLanguageDlg::cleanup()
{
    DialogScaler::setFactorOverride(0);
    HelpTopic::setOpener(nullptr);
    delete m_window;
    delete m_home;
}

void TestLanguageDlg::firstOpen_data()
{
    QTest::addColumn<int>("english");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("english") << 1 << "Chinese"
                             << "French";
    QTest::newRow("chinese") << 0 << "中文"
                             << "法语";
}

// A block that has not been initialised is filled by the dialog with six default names in the
// interface language, and the dialog starts with one language in use.
void TestLanguageDlg::firstOpen()
{
    QFETCH(int, english);
    QFETCH(QString, first);
    QFETCH(QString, last);
    bEnglishUi = quint8(english);
    LanguageSettings block;
    Zud_MulLanguageDlg dialog(m_window, &block);
    QCOMPARE(dialog.size(), QSize(400, 370));
    // Zero while the dialog is open: the main window's language selector is held back until
    // accept() or reject().
    QCOMPARE(m_window->parts().bLanguagesReady, quint8(0));
    QCOMPARE(dialog.ui->lineEdit_1->text(), first);
    QCOMPARE(dialog.ui->lineEdit_6->text(), last);
    QCOMPARE(dialog.ui->lanComboBox->count(), 6);
    QCOMPARE(dialog.ui->lanComboBox->currentIndex(), 0);
    QCOMPARE(rowsShown(dialog), (QList<bool> { true, false, false, false, false, false }));
    QCOMPARE(itemsOf(dialog.ui->curLanComboBox), QStringList { first });
    // This number is how many languages can be chosen from, not how many are in use. It stays 6
    // although a single row is shown.
    QCOMPARE(dialog.languages().m_nLanNum, 6);
    QVERIFY(dialog.languages().m_nInit);
    QCOMPARE(dialog.ui->buttonBox->button(QDialogButtonBox::Help)->text(),
        english ? QString("Help") : QString("帮助"));
}

// Edits go to the dialog's own copy, which languages() returns. The caller's block and the project
// settings are written on accept() alone, so both must be as they were after reject().
void TestLanguageDlg::cancelChangesNothing()
{
    LanguageSettings block;
    Zud_MulLanguageDlg dialog(m_window, &block);
    dialog.ui->lanComboBox->setCurrentIndex(2);
    dialog.ui->lineEdit_2->setText("Deutsch");
    dialog.reject();
    QVERIFY(!block.m_nInit);
    QVERIFY(block.names.isEmpty());
    QCOMPARE(block.m_nCurLan, 0);
    // Six is what the default settings hold. The dialog started from one language, so it takes its
    // count from the block and not from here.
    QCOMPARE(m_window->session().settings()->nLanguageCount, qint16(6));
    // The main window's selector works again.
    QCOMPARE(m_window->parts().bLanguagesReady, quint8(1));
}

void TestLanguageDlg::countAndNames()
{
    LanguageSettings block;
    Zud_MulLanguageDlg dialog(m_window, &block);
    // The list index is one less than the count: index 2 means three languages, so three rows and
    // three names appear.
    dialog.ui->lanComboBox->setCurrentIndex(2); // "3"
    QCOMPARE(rowsShown(dialog), (QList<bool> { true, true, true, false, false, false }));
    QCOMPARE(itemsOf(dialog.ui->curLanComboBox), (QStringList { "Chinese", "English", "German" }));
    // A changed name reaches the working copy and the list of current languages at once, without
    // waiting for accept().
    dialog.ui->lineEdit_2->setText("Englisch");
    QCOMPARE(dialog.languages().names.at(1), QString("Englisch"));
    QCOMPARE(itemsOf(dialog.ui->curLanComboBox), (QStringList { "Chinese", "Englisch", "German" }));
}

void TestLanguageDlg::acceptWritesEverywhere()
{
    LanguageSettings block;
    Zud_MulLanguageDlg dialog(m_window, &block);
    dialog.ui->lanComboBox->setCurrentIndex(1);
    dialog.ui->curLanComboBox->setCurrentIndex(1);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const ProjectSettings* s = m_window->session().settings();
    QCOMPARE(s->nLanguageCount, qint16(2));
    QCOMPARE(s->currentLanguage, qint16(1));
    // The project receives just the names in use, two here, while the caller's block keeps all six
    // so that a later increase finds them again.
    QCOMPARE(s->languageNames, (QStringList { "Chinese", "English" }));
    QCOMPARE(itemsOf(m_window->parts().languageCombo), (QStringList { "Chinese", "English" }));
    QCOMPARE(m_window->parts().languageCombo->currentIndex(), 1);
    // The names mislead: m_nCurLan is the index in the count list, so 1 means two languages, and
    // m_nCurLanNum is the index of the current language.
    QCOMPARE(block.m_nCurLan, 1);
    QCOMPARE(block.m_nCurLanNum, 1);
    QCOMPARE(block.m_nLanNum, 6);
    QVERIFY(block.m_nInit);
    QCOMPARE(block.names.size(), 6);
    QCOMPARE(m_window->parts().bLanguagesReady, quint8(1));
}

// Numbers out of range are pulled to the nearest valid value: 40 choices become 6, count index 30
// becomes 5 and current language -3 becomes 0.
void TestLanguageDlg::countsFromAFileAreClamped()
{
    LanguageSettings block;
    block.m_nInit = true;
    block.m_nLanNum = 40;
    block.m_nCurLan = 30;
    block.m_nCurLanNum = -3;
    block.names = { "A", "B" };
    Zud_MulLanguageDlg dialog(m_window, &block);
    QCOMPARE(dialog.ui->lanComboBox->count(), 6);
    QCOMPARE(dialog.ui->lanComboBox->currentIndex(), 5);
    QCOMPARE(dialog.ui->curLanComboBox->count(), 6);
    QCOMPARE(dialog.ui->curLanComboBox->currentIndex(), 0);
    // Names that are present are kept, and the missing ones are filled with the defaults, so the
    // third is German.
    QCOMPARE(dialog.ui->lineEdit_2->text(), QString("B"));
    QCOMPARE(dialog.ui->lineEdit_3->text(), QString("German"));
    dialog.accept();
    QCOMPARE(block.m_nLanNum, 6);
    QCOMPARE(block.m_nCurLan, 5);
    // Count index 5 is written to the project as six languages.
    QCOMPARE(m_window->session().settings()->nLanguageCount, qint16(6));

    LanguageSettings none;
    none.m_nInit = true;
    // The lower limit: no choices at all becomes one, so the list is not empty.
    none.m_nLanNum = 0;
    Zud_MulLanguageDlg small(m_window, &none);
    QCOMPARE(small.ui->lanComboBox->count(), 1);
}

// Each row gives the project's language count, the entries each control holds, the count chosen in
// the dialog and the entries expected afterwards.
void TestLanguageDlg::placedControlsFollowTheCount_data()
{
    QTest::addColumn<int>("projectCount");
    QTest::addColumn<int>("held"); // the language entries each control holds first
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("expected");
    QTest::newRow("grown") << 1 << 1 << 3 << 3;
    QTest::newRow("shrunk") << 3 << 3 << 1 << 1;
    QTest::newRow("to the most") << 2 << 2 << 6 << 6;
    // Renaming a language with the count as it was touches no control.
    QTest::newRow("count unchanged") << 2 << 4 << 2 << 4;
}

void TestLanguageDlg::placedControlsFollowTheCount()
{
    QFETCH(int, projectCount);
    QFETCH(int, held);
    QFETCH(int, chosen);
    QFETCH(int, expected);
    ProjectSettings* settings = m_window->session().settings();
    settings->languageNames = QStringList(projectCount, QStringLiteral("L"));
    settings->nLanguageCount = qint16(projectCount);

    // A board and a function selection button on the screen, and a board
    // inside a plain group; the session owns the scene.
    auto* scene = new ZudDrawScene;
    m_window->session().scenes().append(scene);
    auto* board = new qMessageBoradAttr;
    auto* groupedBoard = new qMessageBoradAttr;
    auto* button = new QDropdownAttr;
    SelectableFunction function;
    function.kind = SelectableFunction::Bit;
    function.texts = { QStringLiteral("on") };
    // Two functions, so that the check on the second one shows that the text survives beyond the
    // first entry.
    button->functions = { function, function };
    // The list type is spelled out because the three pointers have different classes and share the
    // base QItemGroup.
    for (QItemGroup* control : std::initializer_list<QItemGroup*> { board, groupedBoard, button })
        control->setLanguageCount(held);
    QCOMPARE(button->textCount(), held);
    auto* group = new QItemGroup;
    // This board is reached through its group and not as a top-level item, so the update has to
    // look inside groups.
    group->addToGroup(groupedBoard);
    scene->addItem(board);
    scene->addItem(group);
    scene->addItem(button);

    LanguageSettings block;
    block.m_nInit = true;
    // Count less one, so that the dialog opens with the project's own count. Choosing the same
    // count then really is no change.
    block.m_nCurLan = projectCount - 1;
    Zud_MulLanguageDlg dialog(m_window, &block);
    dialog.ui->lanComboBox->setCurrentIndex(chosen - 1);
    dialog.accept();
    QCOMPARE(settings->languageNames.size(), chosen);
    QCOMPARE(board->captions.size(), expected);
    QCOMPARE(groupedBoard->captions.size(), expected);
    QCOMPARE(button->textCount(), expected);
    // The first language's text must survive both growing and shrinking.
    QCOMPARE(button->functions.at(1).texts.value(0), QStringLiteral("on"));

    // Cancel changes no control.
    Zud_MulLanguageDlg cancelled(m_window, &block);
    // Picks a count other than the one just accepted: two languages after one, otherwise one.
    // Without a difference, cancelling would prove nothing.
    cancelled.ui->lanComboBox->setCurrentIndex(chosen == 1 ? 1 : 0);
    cancelled.reject();
    QCOMPARE(board->captions.size(), expected);
}

void TestLanguageDlg::scaledGeometry_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("1.0") << 1.0;
    QTest::newRow("1.5") << 1.5;
}

// Sizes and positions are the form's numbers times the factor, cut off to whole pixels: at 1.5 a
// width of 141 gives 211.5 and becomes 211.
void TestLanguageDlg::scaledGeometry()
{
    QFETCH(double, factor);
    DialogScaler::setFactorOverride(factor);
    LanguageSettings block;
    Zud_MulLanguageDlg dialog(m_window, &block);
    dialog.show();
    QCOMPARE(dialog.size(), QSize(int(400 * factor), int(370 * factor)));
    QCOMPARE(dialog.ui->lanComboBox->geometry(),
        QRect(int(140 * factor), int(30 * factor), int(141 * factor), int(22 * factor)));
    QCOMPARE(dialog.ui->buttonBox->geometry(),
        QRect(int(30 * factor), int(310 * factor), int(341 * factor), int(32 * factor)));
    // Further resize events leave it as it is.
    dialog.resize(10, 10);
    // The request for 10 by 10 has no lasting effect: the dialog keeps its scaled size.
    QCOMPARE(dialog.size(), QSize(int(400 * factor), int(370 * factor)));

    int index = 0;
    Zud_CloudPropertyDlg cloud(m_window, &index);
    cloud.show();
    QCOMPARE(cloud.size(), QSize(int(400 * factor), int(225 * factor)));
    QCOMPARE(cloud.ui->cloudComboBox->geometry(),
        QRect(int(140 * factor), int(40 * factor), int(141 * factor), int(22 * factor)));
}

void TestLanguageDlg::helpTopics()
{
    QList<int> topics;
    HelpTopic::setOpener([&topics](int topic) { topics << topic; });
    LanguageSettings block;
    Zud_MulLanguageDlg dialog(m_window, &block);
    dialog.ui->buttonBox->button(QDialogButtonBox::Help)->click();
    int index = 0;
    Zud_CloudPropertyDlg cloud(m_window, &index);
    cloud.ui->buttonBox->button(QDialogButtonBox::Help)->click();
    // One topic per click, in the order of the clicks: the language dialog first, then the cloud
    // dialog.
    QCOMPARE(topics, (QList<int> { 137, 145 }));
}

// A chosen value of -1 leaves the list untouched. In the last row the stored 9 lies beyond the
// seven entries, so the dialog shows entry 0, and accepting writes that 0 back.
void TestLanguageDlg::cloudIndex_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("result");
    QTest::newRow("new project, protocol 3") << 0 << 0 << 3 << true << 3;
    QTest::newRow("cancelled") << 2 << 2 << 5 << false << 2;
    QTest::newRow("index beyond the list") << 9 << 0 << -1 << true << 0;
}

void TestLanguageDlg::cloudIndex()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(int, chosen);
    QFETCH(bool, accept);
    QFETCH(int, result);
    // The settings and the caller's variable start with the same number, so the checks at the end
    // can tell for both whether they were written.
    m_window->session().settings()->nCloudIndex = qint16(stored);
    int index = stored;
    Zud_CloudPropertyDlg dialog(m_window, &index);
    QCOMPARE(dialog.size(), QSize(400, 225));
    QCOMPARE(dialog.ui->cloudComboBox->count(), 7);
    // The English interface is active: the form text comes from the translation.
    QCOMPARE(dialog.ui->cloudComboBox->itemText(0), QString("Default"));
    QCOMPARE(dialog.ui->cloudComboBox->currentIndex(), shown);
    if (chosen >= 0)
        dialog.ui->cloudComboBox->setCurrentIndex(chosen);
    if (accept)
        dialog.accept();
    else
        dialog.reject();
    // accept() writes the shown index to the caller's variable and to the project settings. After
    // reject() both still hold the stored value: 2 stays 2 although 5 was picked.
    QCOMPARE(index, result);
    QCOMPARE(int(m_window->session().settings()->nCloudIndex), result);
}

QTEST_MAIN(TestLanguageDlg)
#include "tst_languagedlg.moc"
