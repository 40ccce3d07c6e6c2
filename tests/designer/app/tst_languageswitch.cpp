// The interface language switch: form texts from the English catalogue, texts
// set in code, Qt's own dialogs in Chinese, and no text of the other language
// left behind.
#include "../shared/kindstandin.h"
#include "app/controlpalette.h"
#include "app/languageswitcher.h"
#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "app/mydockwidget.h"
#include "app/startup.h"
#include "base/prompter.h"
#include "editor/projecttree.h"
#include "editor/userkeyboardproperty.h"
#include "editor/zuddrawscene.h"
#include "plc/linkport.h"
#include "ui_mainwindow.h"

#include "items/itemids.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

namespace {

// Builds a real main window, switches its interface language and reads the texts back from the
// widgets. The flag bEnglishUi is process-wide: init() sets it to Chinese, and a test that needs
// an English start sets it before it constructs the window. The two text checks here decide
// whether a text belongs to the wrong language, and formTexts gathers the texts they are applied
// to. Further tests follow the project tree, the selector for the project's display language, the
// gallery pictures and the wording of menu entries through a switch or a choice of language.
bool hasChinese(const QString& text)
{
    // The range is the main block of Chinese ideographs, so Chinese punctuation alone does not
    // count. Being static, the expression is built once for the hundreds of texts checked.
    static const QRegularExpression cjk(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return text.contains(cjk);
}

bool hasLatinWord(const QString& text)
{
    // Two letters in a row are needed, so the shortcut letter in "文件(&F)" or "视图(V)" is not taken
    // for an English word.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return text.contains(word);
}

// The text of the Cancel button of a standard message box, as Qt gives it in
// the language in force.
QString standardCancelText()
{
    // The box is never shown. Its button gets its text when it is created, so a new box is built
    // at each call to pick up the translation then in force.
    QMessageBox box(QMessageBox::Question, "t", "q", QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

// Every text a user reads on the form's actions, menus and tool bars.
QStringList formTexts(MainWindow& w)
{
    QStringList texts;
    // The search goes through all descendants of the window, and the name filter keeps the form's
    // own actions. Others, such as those created in code under different names, are left out.
    for (QAction* a : w.findChildren<QAction*>()) {
        if (a->objectName().startsWith("action") || a->objectName() == "dataplay"
            || a->objectName() == "graphicsitem" || a->objectName() == "pictruedisplay")
            texts << a->text() << a->iconText() << a->toolTip() << a->statusTip();
    }
    for (QMenu* m : w.form().menuBar->findChildren<QMenu*>())
        texts << m->title();
    for (QToolBar* b : w.findChildren<QToolBar*>())
        texts << b->windowTitle();
    for (QLabel* l : w.form().m_toolwidgetCtl->findChildren<QLabel*>())
        texts << l->text();
    for (QLabel* l : w.form().m_toolwidgetCtlBasic->findChildren<QLabel*>())
        texts << l->text();
    // Many actions have no status tip or the like. Dropping the empty texts keeps the counts in
    // the tests below about texts that can be read.
    texts.removeAll(QString());
    return texts;
}

} // namespace

// The tests share no window: each one builds its own after setting the start language, so a switch
// in one test leaves no widget changed for the next.
class TestLanguageSwitch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void switchToEnglishAndBack();
    void noChineseLeftInEnglish();
    void noEnglishLeftInChinese();
    void choosingALanguageEndsInIt_data();
    void choosingALanguageEndsInIt();
    void switchKeepsTitleAndTables();
    void projectTreeFollowsLanguage_data();
    void projectTreeFollowsLanguage();
    void displayLanguageSelector();
    void libraryPicturePass();
    void noMenuNamesTwoEntriesAlike_data();
    void noMenuNamesTwoEntriesAlike();

private:
    QTemporaryDir* m_home = nullptr;
};

void TestLanguageSwitch::init()
{
    m_home = new QTemporaryDir;
    // Set before the test builds a window, so code that reads the variable finds a new, empty
    // folder that belongs to this test.
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    bEnglishUi = 0;
    Prompter::reset();
}

void TestLanguageSwitch::cleanup()
{
    delete m_home;
}

void TestLanguageSwitch::switchToEnglishAndBack()
{
    MainWindow w;
    struct Sample
    {
        // A function, not a stored string, because the same sample is read three times and must
        // give the widget's text of that moment.
        std::function<QString()> text;
        QString chinese;
        QString english;
    };
    Ui::MainWindow* f = &w.form();
    // The samples hold f and references to w, so the window is declared before them and outlives
    // them.
    const QList<Sample> samples = {
        // From the form, through the English catalogue.
        { [f] { return f->menu_F->title(); }, "文件(&F)", "File(&F)" },
        { [f] { return f->menu_look->title(); }, "视图(V)", "View(V)" },
        { [f] { return f->action_new_pro->text(); }, "新建工程(&N)...", "New Project(&N)..." },
        { [f] { return f->action_new_pro->iconText(); }, "新建\n工程", "New\nFile" },
        { [f] { return f->action_stateon->statusTip(); }, "状态模拟变换1",
            "Emulation Mode Change 1" },
        { [f] { return f->action_english->text(); }, "English", "English" },
        { [f] { return f->action_chinese->text(); }, "中文", "Chinese" },
        { [f] { return f->mapToolBar->windowTitle(); }, "绘图工具栏", "Draw Toolbar" },
        { [f] { return f->toolBar_3->windowTitle(); }, "toolBar_3", "toolBar_3" },
        // From the kinds' registrations.
        { [&w] { return w.controlPalette().caption(ItemIds::KindMfBtn)->text(); }, "多功能\n按钮",
            "Multi \nButton" },
        { [&w] { return w.controlPalette().action(ItemIds::KindGif)->statusTip(); }, "GIF显示器",
            "GIF \nDisplay" },
        { [f] { return f->btn_elipse->toolTip(); }, "圆/椭圆", "Circle\n/Ellipse" },
        // A form text that the catalogue leaves untranslated stays Chinese.
        { [f] { return f->action_v->iconText(); }, "垂直\n翻转", "垂直\n翻转" },
        // Set in code.
        { [&w] { return w.parts().messageDock->windowTitle(); }, "信息输出", "Information Output" },
        { [&w] { return w.parts().projectDock->windowTitle(); }, "窗口", "Window" },
        { [&w] { return w.parts().toolBoxTabs->tabText(0); }, "控件", " Control" },
        { [&w] { return w.parts().positionLabel->text(); }, "控件坐标:", "Coordinates:" },
        { [&w] { return w.form().statusBar->currentMessage(); }, "就绪", "Ready" },
        { [&w] { return w.parts().alignMenu->title(); }, "对齐", "Align" },
        { [&w] { return w.parts().layerMenu->actions().at(3)->text(); }, "移到下一层",
            "Send Behind" },
        { [&w] { return w.parts().undoAction->statusTip(); }, "撤销所做操作",
            "Undo the last operation" },
        { [f] { return f->menu_H_2->title(); }, "帮助(&H)", "Help(&H)" },
        // Qt's own dialogs.
        { [] { return standardCancelText(); }, "取消", "Cancel" },
    };
    // A failed QCOMPARE returns from this lambda, not from the test: the pass ends at the first
    // wrong text, the failure is recorded, and the next switch still runs.
    auto check = [&](bool english) {
        for (int i = 0; i < samples.size(); ++i) {
            const Sample& s = samples.at(i);
            QCOMPARE(s.text(), english ? s.english : s.chinese);
        }
    };
    // Three passes are made: as built, in English, and back in Chinese. The last one catches a
    // text that the switch to English overwrote and cannot bring back.
    check(false);
    w.form().action_english->trigger();
    QCOMPARE(bEnglishUi, quint8(1));
    check(true);
    w.form().action_chinese->trigger();
    QCOMPARE(bEnglishUi, quint8(0));
    check(false);
}

void TestLanguageSwitch::noChineseLeftInEnglish()
{
    MainWindow w;
    w.form().action_english->trigger();
    // The texts for which the catalogue gives no translation.
    const QStringList untranslated = { "\n删除", "上一幅\n画面", "垂直\n翻转" };
    const QStringList texts = formTexts(w);
    // Guards the loop below, which would pass without checking anything if the search found no
    // widgets.
    QVERIFY(texts.size() >= 300);
    for (const QString& text : texts) {
        // The exceptions are compared whole, line break included, so another text that merely
        // contains one of them is still reported.
        if (hasChinese(text))
            QVERIFY2(untranslated.contains(text), qPrintable("Chinese in English: " + text));
    }
    for (QLabel* label : w.form().statusBar->findChildren<QLabel*>())
        QVERIFY2(!hasChinese(label->text()), qPrintable(label->text()));
    QVERIFY(!hasChinese(w.parts().stateLabel->text()));
}

void TestLanguageSwitch::noEnglishLeftInChinese()
{
    // The flag is set before the window is built, so the action below makes a true change from
    // English to Chinese.
    bEnglishUi = 1;
    MainWindow w;
    w.form().action_chinese->trigger();
    // Names and labels that are the same in both interfaces.
    const QRegularExpression neutral(
        QStringLiteral("^(English|toolBar(_\\d)?|GIF.*|X-Y.*|XY.*| "
                       "X-Y.*|usb.*|.*usb.*|.*USB.*|.*GIF.*|.*PLC.*|.*V31.*)$"));
    const QStringList texts = formTexts(w);
    QVERIFY(texts.size() >= 300);
    for (const QString& text : texts) {
        // A text that mixes both, such as "ASCII小键盘", counts as Chinese here. Texts with a Latin
        // word and no ideograph at all must match the list of neutral names.
        if (hasLatinWord(text) && !hasChinese(text))
            QVERIFY2(neutral.match(text).hasMatch(), qPrintable("English in Chinese: " + text));
    }
    // Stricter than the check above: in these labels a Latin word is refused even beside Chinese,
    // and no neutral names are excepted.
    for (QLabel* label : w.form().statusBar->findChildren<QLabel*>())
        QVERIFY2(!hasLatinWord(label->text()), qPrintable(label->text()));
    QCOMPARE(standardCancelText(), QString("取消"));
}

void TestLanguageSwitch::choosingALanguageEndsInIt_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("english");
    // Triggering a checkable action twice could clear its mark. This row asks that English, chosen
    // again, stays both in force and checked.
    QTest::newRow("English twice from Chinese") << 0 << QStringList { "en", "en" } << 1;
    QTest::newRow("Chinese while Chinese") << 0 << QStringList { "zh" } << 0;
    QTest::newRow("English while English") << 1 << QStringList { "en" } << 1;
    QTest::newRow("back and forth") << 1 << QStringList { "zh", "en", "zh" } << 0;
}

void TestLanguageSwitch::choosingALanguageEndsInIt()
{
    QFETCH(int, start);
    QFETCH(QStringList, choices);
    QFETCH(int, english);
    bEnglishUi = quint8(start);
    MainWindow w;
    for (const QString& choice : choices)
        (choice == "en" ? w.form().action_english : w.form().action_chinese)->trigger();
    QCOMPARE(int(bEnglishUi), english);
    // The flag, the two check marks and a menu title are compared separately, because each could
    // be left behind while the others change.
    QCOMPARE(w.form().action_english->isChecked(), english == 1);
    QCOMPARE(w.form().action_chinese->isChecked(), english == 0);
    QCOMPARE(w.form().menu_F->title(), english ? QString("File(&F)") : QString("文件(&F)"));
}

void TestLanguageSwitch::switchKeepsTitleAndTables()
{
    MainWindow w;
    // Stands for a title set at run time, with project path and screen name. Applying the form's
    // texts again must not put the form's own title in its place.
    w.setWindowTitle("PanelWeft--/p/x.pnw--Screen1");
    w.form().action_english->trigger();
    QCOMPARE(w.windowTitle(), QString("PanelWeft--/p/x.pnw--Screen1"));
    // The keyboard property dialog names the keyboard types in the new language.
    QCOMPARE(UserKeyboardProperty::keyboardTypeNames(bEnglishUi != 0).keys(),
        (QList<int> { 3, 4, 5, 6 }));
    // The table is asked for with the flag as the switch left it, so the same key gives another
    // name after the next switch.
    QCOMPARE(UserKeyboardProperty::keyboardTypeNames(bEnglishUi != 0).value(5),
        QString("ASCII Keyboard"));
    w.form().action_chinese->trigger();
    QCOMPARE(
        UserKeyboardProperty::keyboardTypeNames(bEnglishUi != 0).value(6), QString("ASCII小键盘"));
    QCOMPARE(w.windowTitle(), QString("PanelWeft--/p/x.pnw--Screen1"));
}

void TestLanguageSwitch::projectTreeFollowsLanguage_data()
{
    // Start language and chosen language are combined in all four ways. Where they are equal the
    // choice must still do its work, since the nodes added in the test are named after the window
    // was built.
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("english");
    QTest::newRow("English, chosen again") << 1 << true;
    QTest::newRow("Chinese, chosen again") << 0 << false;
    QTest::newRow("to English") << 0 << true;
    QTest::newRow("to Chinese") << 1 << false;
}

void TestLanguageSwitch::projectTreeFollowsLanguage()
{
    QFETCH(int, start);
    QFETCH(bool, english);
    bEnglishUi = quint8(start);
    MainWindow w;
    ProjectTree* tree = w.tree();
    // This pointer is kept across buildPorts and the switch and read again at the end, so the node
    // has to be reused rather than replaced.
    QTreeWidgetItem* connections = tree->node(ProjectTree::Connections);

    // No node the user sees is left in the other language.
    auto checkAll = [&](bool inEnglish) {
        // The count proves that the iterator walked a filled tree; with an empty one the loop
        // would accept everything. In Chinese, names that begin with HMI, PLC, COM or CAN are
        // allowed, which lets "COM1" and "CAN总线" pass.
        int seen = 0;
        for (QTreeWidgetItemIterator it(w.parts().projectTree); *it; ++it, ++seen) {
            const QString text = (*it)->text(0);
            if (inEnglish)
                QVERIFY2(!hasChinese(text), qPrintable(text));
            else if (!text.startsWith("HMI") && !text.startsWith("PLC") && !text.startsWith("COM")
                && !text.startsWith("CAN"))
                QVERIFY2(!hasLatinWord(text), qPrintable(text));
        }
        QVERIFY(seen >= 22);
    };
    checkAll(start == 1);

    // The start node is made in the start language, so the switch has to rename this one too.
    tree->setStartItem(true, start == 1);
    // Five connections: at a switch the last two become the Ethernet and the CAN bus.
    QVector<LinkPort> ports(5);
    // The names run from COM1 to COM5. After the switch the first is still "COM1", while the
    // fourth and fifth, children 3 and 4, must read "Ethernet" and "CAN Bus" or their Chinese
    // names.
    for (int i = 0; i < ports.size(); ++i)
        ports[i].sLinkName = QString("COM%1").arg(i + 1);
    tree->buildPorts(ports, "COM1COM2");
    tree->refreshCopies();
    (english ? w.form().action_english : w.form().action_chinese)->trigger();

    struct Expect
    {
        QTreeWidgetItem* node;
        const char* en;
        const char* zh;
    };
    // Apart from connections, the nodes are looked up here, after the switch, so the table holds
    // the nodes as they are now.
    const Expect expected[] = {
        { tree->node(ProjectTree::Root), "Settings", "设置" },
        { connections, "Connection Settings", "连接设置" },
        { tree->visibleScreens(), "Screen", "画面" },
        { tree->node(ProjectTree::Windows), "Window", "窗口" },
        { tree->node(ProjectTree::Clock), "Clock", "时钟" },
        { tree->node(ProjectTree::BitAlarms), "Bit Alarm", "数位地址报警" },
        { tree->node(ProjectTree::InitMacro), "Init Macro", "初始化宏" },
        { tree->node(ProjectTree::DataTransfer), "Data Transfer", "资料传输" },
        { tree->startItem(), "Start", "启动" },
        { connections->child(0), "COM1", "COM1" },
        { connections->child(3), "Ethernet", "以太网" },
        { connections->child(4), "CAN Bus", "CAN总线" },
    };
    for (const Expect& e : expected)
        QCOMPARE(e.node->text(0), QString::fromUtf8(english ? e.en : e.zh));
    // Goes over the whole tree again, now with the ports and the start node in it, to find nodes
    // the table above does not name.
    checkAll(english);
}

void TestLanguageSwitch::displayLanguageSelector()
{
    // The selector shows project languages on the screens; it changes no
    // interface text and does nothing until the project's languages stand.
    class LanguageProbe : public QItemGroup
    {
    public:
        void setLanguage(int language) override { shown = language; }
        // Minus one is no index of an entry in the selector, so it shows that no language has been
        // passed on yet.
        int shown = -1;
    };
    MainWindow w;
    auto* scene = new ZudDrawScene;
    // The selector's choice reaches the probe through the session's scenes, so the scene has to be
    // in that list.
    w.session().scenes().append(scene);
    auto* control = new LanguageProbe;
    scene->addItem(control);
    w.parts().languageCombo->addItems({ "中文", "English", "Deutsch" });
    // The index does change here, yet the probe must hear nothing, because the selector is not
    // live yet.
    w.parts().languageCombo->setCurrentIndex(2);
    QCOMPARE(control->shown, -1);

    w.setLanguageSelectorLive(true);
    w.parts().languageCombo->setCurrentIndex(1);
    QCOMPARE(control->shown, 1);
    QCOMPARE(w.form().menu_F->title(), QString("文件(&F)"));

    // Nor while the selection fields are being rewritten: a change made then
    // (here when the emptied X field reports its change) is ignored.
    w.parts().xEdit->setText("12");
    // The field was filled first because emptying a field that is already empty emits no
    // textChanged, and this handler would not run.
    QObject::connect(w.parts().xEdit, &QLineEdit::textChanged, &w,
        [&w] { w.parts().languageCombo->setCurrentIndex(0); });
    // The slot is called by its name. The result is checked because a name that is not found would
    // otherwise go unnoticed.
    QVERIFY(QMetaObject::invokeMethod(&w, "OnSingleClickItem"));
    // Index 0 proves that the handler ran during the rewrite; the probe still holding 1 on the
    // next line proves that the change was not passed on.
    QCOMPARE(w.parts().languageCombo->currentIndex(), 0);
    QCOMPARE(control->shown, 1);
}

// After a switch every scene's gallery background and the gallery pictures
// of its controls, keyboards and composite figures included, are resolved for
// the new language, each control once.
void TestLanguageSwitch::libraryPicturePass()
{
    class SwitchProbe : public QItemGroup
    {
    public:
        int kindId() const override { return ItemIds::KindSwitch; }
    };
    // A list, not a set, so that a control handled twice leaves two entries.
    QList<QGraphicsItem*> retranslated;
    ControlKind kind = KindStandIn::like(ItemIds::KindSwitch);
    kind.retranslatePictures = [&retranslated](QGraphicsItem* item) { retranslated << item; };
    KindStandIn standIn(kind);
    QVERIFY(standIn.added());
    MainWindow w;
    auto* screen = new ZudDrawScene;
    auto* keyboard = new ZudDrawScene;
    keyboard->m_sceneKind = 2;
    w.session().scenes() << screen << keyboard;
    auto* top = new SwitchProbe;
    screen->addItem(top);
    auto* group = new QItemGroup;
    auto* nested = new SwitchProbe;
    // This control can be reached only by going down into the group. The group itself is of the
    // plain type and is not expected in the result.
    group->addToGroup(nested);
    screen->addItem(group);
    auto* onKeyboard = new SwitchProbe;
    keyboard->addItem(onKeyboard);
    // A gallery background that names no file: the pass looks it up and
    // reports nothing; the stored text stays for the save.
    keyboard->m_backPictureSource = 1;
    keyboard->m_backPicture = QStringLiteral("Extern/none/gone.svg");

    w.ChangetoEnglish();
    QCOMPARE(QSet<QGraphicsItem*>(retranslated.cbegin(), retranslated.cend()),
        (QSet<QGraphicsItem*> { top, nested, onKeyboard }));
    // The set above tells which controls were handled, and this count rules out repeats: three
    // controls, three calls.
    QCOMPARE(retranslated.size(), 3);
    QCOMPARE(keyboard->m_backPicture, QStringLiteral("Extern/none/gone.svg"));
    for (int row = 0; row < w.messages().rowCount(); ++row)
        QVERIFY(!w.messages().rowText(row).contains("gone.svg"));
}

// The generated main and the moc code need just the class declaration, so the test defined after
// this line runs like the others.
QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"

void TestLanguageSwitch::noMenuNamesTwoEntriesAlike_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << true;
    QTest::newRow("Chinese") << false;
}

// Every menu of the window (the menu bar's, their submenus and the tool
// bars' drop-down menus) names each of its entries apart, as it reads: the
// shortcut marks "&" and "(&B)" left out.
void TestLanguageSwitch::noMenuNamesTwoEntriesAlike()
{
    QFETCH(bool, english);
    MainWindow w;
    (english ? w.form().action_english : w.form().action_chinese)->trigger();
    // Matches a mark at the very end of a text: "文件(&F)" reads as "文件". In "New Project(&N)..."
    // the dots follow the mark, so only the "&" is removed and "(N)" stays in the compared text.
    static const QRegularExpression mark(QStringLiteral("\\(&.\\)$"));
    QStringList faults;
    int menus = 0, entries = 0;
    for (QMenu* menu : w.findChildren<QMenu*>()) {
        // Begins empty for each menu, so the same wording in two different menus is allowed.
        QHash<QString, QString> seen; // text read: the first entry's object name
        ++menus;
        for (QAction* a : menu->actions()) {
            // Separators, hidden actions and actions without a text give the user nothing to
            // confuse, and several empty texts would count as alike.
            if (a->isSeparator() || !a->isVisible() || a->text().isEmpty())
                continue;
            ++entries;
            const QString read = a->text().remove(mark).remove(QLatin1Char('&')).trimmed();
            // Clashes are collected instead of failing at once, so one run lists them all, with
            // the menu's title and the object names of both entries.
            if (seen.contains(read))
                faults << QStringLiteral("%1: \"%2\" (%3 and %4)")
                              .arg(menu->title(), read, seen.value(read), a->objectName());
            else
                seen.insert(read, a->objectName());
        }
    }
    // Both minimums make sure that the search found the window's menus, since no menus would also
    // mean no clashes.
    QVERIFY(menus >= 15);
    QVERIFY(entries > 100);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}
