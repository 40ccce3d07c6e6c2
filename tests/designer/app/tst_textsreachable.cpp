// What the main window shows stays whole, reachable and in the interface
// language: the tool bars on a screen-wide window, the selectors after New
// and after a language switch, the status bar's message, the new project
// dialog's buttons, the project tree in its dock, dialogs placed over the
// window, and the texts of a project language added after the controls.
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "app/multicopydialog.h"
#include "app/mydockwidget.h"
#include "app/projecttreecontroller.h"
#include "app/qnewprodlgex.h"
#include "app/qnewprojectwizard.h"
#include "app/startup.h"
#include "app/zud_mullanguagedlg.h"
#include "base/prompter.h"
#include "controls/historydata/historydataitem.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "document/projectsession.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/qsimpletextitem.h"
#include "project/projectsettings.h"
#include "ui_mainwindow.h"
#include "ui_qnewprodlgex.h"
#include "ui_qnewprojectwizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace {

bool hasChinese(const QString& text)
{
    static const QRegularExpression cjk(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return text.contains(cjk);
}

// The screens the designer must serve, as the window sees them: 1920 x 1080
// at Qt's 150 % scaling is 1280 x 720 of the window's pixels, less a task bar.
struct Screen
{
    const char* name;
    QSize size;
};
constexpr Screen kScreens[] = {
    { "1920 x 1080 at 150 %", { 1280, 680 } },
    { "1366 x 768 at 100 %", { 1366, 728 } },
};

// Rows of a case run on every screen of kScreens in both languages.
void everyScreenInBothLanguages()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("english");
    for (const Screen& s : kScreens) {
        QTest::newRow(QByteArray(s.name) + " Chinese") << s.size << false;
        QTest::newRow(QByteArray(s.name) + " English") << s.size << true;
    }
}

// Points of a widget's rectangle that a click may hit: the corners one pixel
// in, the middle of each edge and the centre.
QList<QPoint> probePoints(const QRect& r)
{
    const int l = r.left() + 1, t = r.top() + 1, rt = r.right() - 1, b = r.bottom() - 1;
    const QPoint c = r.center();
    return { { l, t }, { rt, t }, { l, b }, { rt, b }, { c.x(), t }, { c.x(), b }, { l, c.y() },
        { rt, c.y() }, c };
}

// The buttons shown in a window that another widget covers somewhere: a
// click there goes to that widget.
QStringList coveredButtons(QWidget& window)
{
    QStringList found;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect r(button->mapTo(&window, QPoint()), button->size());
        for (const QPoint& p : probePoints(r)) {
            QWidget* hit = window.childAt(p);
            if (hit != button && !button->isAncestorOf(hit)) {
                found << QStringLiteral("%1 at %2,%3 is under %4")
                             .arg(button->objectName())
                             .arg(p.x() - r.x())
                             .arg(p.y() - r.y())
                             .arg(hit ? hit->objectName() + u'/' + hit->metaObject()->className()
                                      : QStringLiteral("nothing"));
                break;
            }
        }
    }
    return found;
}

// With PW_SHOTS naming a folder, a picture of what a case looked at, to look
// at by eye (under xvfb-run with QT_QPA_PLATFORM=xcb and QT_FONT_DPI=144).
void shot(QWidget& window)
{
    const QString folder = qEnvironmentVariable("PW_SHOTS");
    if (folder.isEmpty())
        return;
    QString name = QString::fromLatin1(QTest::currentTestFunction()) + u' '
        + QString::fromLatin1(QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    window.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

// What of a window, shown on a screen of the size given, passes the screen:
// the least size its parts ask for, the window itself and its status bar's
// fields.
QStringList pastTheScreen(QMainWindow& w, const QSize& screen)
{
    QStringList found;
    const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
    if (least.height() > screen.height() || least.width() > screen.width())
        found << QStringLiteral("the window needs at least %1 x %2")
                     .arg(least.width())
                     .arg(least.height());
    if (w.height() > screen.height() || w.width() > screen.width())
        found << QStringLiteral("the window is %1 x %2").arg(w.width()).arg(w.height());
    for (QWidget* field : w.statusBar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!field->isVisible() || field->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect at(field->mapTo(&w, QPoint()), field->size());
        if (!QRect(QPoint(), screen).contains(at))
            found << QStringLiteral("%1 at %2,%3 %4x%5 passes the screen")
                         .arg(QLatin1String(field->metaObject()->className()))
                         .arg(at.x())
                         .arg(at.y())
                         .arg(at.width())
                         .arg(at.height());
    }
    return found;
}

void newProject(MainWindow& w, const QString& folder)
{
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* dialog = qobject_cast<qNewProDlgEx*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->projectPage()->form()->newprojectwizard_name->setText(QStringLiteral("Texts"));
        dialog->projectPage()->form()->newpro_label_pos->setText(folder + u'/');
        dialog->form()->pushButton_Next->click();
        dialog->form()->pushButton_Next->click();
        dialog->form()->pushButton_Done->click();
        return dialog->result();
    });
    w.createprodlg();
    Prompter::setDialogHandler({});
}

} // namespace

class TestTextsReachable : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void toolBarWidgetsShown_data();
    void toolBarWidgetsShown();
    void screenSelectorListsTheNewProject();
    void stateSelectorFollowsTheLanguage();
    void readyStaysAfterAMenuSwitch_data();
    void readyStaysAfterAMenuSwitch();
    void newProjectButtonsTakeClicksEverywhere_data();
    void newProjectButtonsTakeClicksEverywhere();
    void projectTreeTextsFitTheDock_data();
    void projectTreeTextsFitTheDock();
    void dialogsOpenOverTheWindow();
    void historyTitlesOfANewLanguage_data();
    void historyTitlesOfANewLanguage();
    void everyKindKeepsItsTextsInANewLanguage();
    void paletteCaptionsTakeClicks_data();
    void windowFitsTheScreenWithAProject_data();
    void windowFitsTheScreenWithAProject();
    void paletteCaptionsTakeClicks();
    void windowFitsTheScreenInEveryView_data();
    void windowFitsTheScreenInEveryView();

private:
    QTemporaryDir* m_home = nullptr;
};

void TestTextsReachable::init()
{
    m_home = new QTemporaryDir;
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    bEnglishUi = 0;
    sCurType = QStringLiteral("PW-070W");
    Prompter::reset();
    Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::Ok; });
}

void TestTextsReachable::cleanup()
{
    Prompter::reset();
    bEnglishUi = 0;
    delete m_home;
}

void TestTextsReachable::toolBarWidgetsShown_data()
{
    everyScreenInBothLanguages();
}

// On a window as wide as the screen every widget of every tool bar shows,
// none folded behind a bar's extension button: the selectors too.
void TestTextsReachable::toolBarWidgetsShown()
{
    QFETCH(QSize, screen);
    QFETCH(bool, english);
    MainWindow w;
    if (english)
        w.form().action_english->trigger();
    newProject(w, m_home->path());
    w.resize(screen);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::qWait(0);
    QStringList folded;
    int shown = 0;
    for (QToolBar* bar : w.findChildren<QToolBar*>()) {
        if (!bar->isVisible())
            continue;
        if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            more && more->isVisible())
            folded << bar->objectName() + QStringLiteral(" shows its extension button");
        for (QAction* action : bar->actions()) {
            QWidget* widget = bar->widgetForAction(action);
            if (!action->isVisible() || action->isSeparator() || !widget)
                continue;
            ++shown;
            const QRect at(widget->mapTo(&w, QPoint()), widget->size());
            if (!widget->isVisible() || !w.rect().contains(at))
                folded << bar->objectName() + u'/' + action->objectName() + u' '
                        + action->text().simplified();
        }
    }
    shot(w);
    QVERIFY(shown > 60);
    for (QWidget* selector : { static_cast<QWidget*>(w.parts().stateCombo),
             static_cast<QWidget*>(w.parts().languageCombo),
             static_cast<QWidget*>(w.parts().screenCombo) }) {
        if (!selector->isVisible())
            folded << QStringLiteral("selector ") + selector->metaObject()->className();
    }
    QVERIFY2(folded.isEmpty(), qPrintable(folded.join('\n')));
}

void TestTextsReachable::screenSelectorListsTheNewProject()
{
    MainWindow w;
    newProject(w, m_home->path());
    QVERIFY(w.session().isOpen());
    QVERIFY(!w.session().scenes().isEmpty());
    QComboBox* screens = w.parts().screenCombo;
    QVERIFY(screens->isEnabled());
    QCOMPARE(screens->count(), int(w.session().scenes().size()));
    QCOMPARE(screens->currentText(), w.session().scenes().first()->m_name);
}

void TestTextsReachable::stateSelectorFollowsTheLanguage()
{
    MainWindow w;
    newProject(w, m_home->path());
    QComboBox* states = w.parts().stateCombo;
    QCOMPARE(states->count(), 256);
    QCOMPARE(states->itemText(0), QString("状态0"));
    states->setCurrentIndex(3);
    w.form().action_english->trigger();
    QCOMPARE(states->itemText(0), QString("St0"));
    QCOMPARE(states->itemText(255), QString("St255"));
    QCOMPARE(states->currentIndex(), 3);
    w.form().action_chinese->trigger();
    QCOMPARE(states->itemText(255), QString("状态255"));
    QCOMPARE(states->currentIndex(), 3);
}

void TestTextsReachable::readyStaysAfterAMenuSwitch_data()
{
    QTest::addColumn<bool>("toEnglish");
    QTest::addColumn<QString>("ready");
    QTest::newRow("to English") << true << "Ready";
    QTest::newRow("to Chinese") << false << "就绪";
}

// A switch through the Language menu: the entry's status tip replaces the
// message while the pointer is on it, and the menu clears it as it closes.
void TestTextsReachable::readyStaysAfterAMenuSwitch()
{
    QFETCH(bool, toEnglish);
    QFETCH(QString, ready);
    bEnglishUi = toEnglish ? 0 : 1;
    MainWindow w;
    QAction* entry = toEnglish ? w.form().action_english : w.form().action_chinese;
    QStatusTipEvent hover(entry->statusTip().isEmpty() ? entry->text() : entry->statusTip());
    QCoreApplication::sendEvent(&w, &hover);
    entry->trigger();
    QStatusTipEvent left { QString() };
    QCoreApplication::sendEvent(&w, &left);
    QCOMPARE(w.form().statusBar->currentMessage(), ready);
    // The English menu names both languages in English.
    if (toEnglish) {
        QCOMPARE(w.form().action_english->text(), QString("English"));
        QCOMPARE(w.form().action_chinese->text(), QString("Chinese"));
    }
}

void TestTextsReachable::newProjectButtonsTakeClicksEverywhere_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

// Next, Back, Done and Cancel on each page: no page lies over any part of them.
void TestTextsReachable::newProjectButtonsTakeClicksEverywhere()
{
    QFETCH(bool, english);
    MainWindow w;
    if (english)
        w.form().action_english->trigger();
    QVERIFY(QMetaObject::invokeMethod(&w, "newProjectData"));
    qNewProDlgEx dialog(&w);
    dialog.projectPage()->form()->newprojectwizard_name->setText(QStringLiteral("Clicks"));
    dialog.projectPage()->form()->newpro_label_pos->setText(m_home->path() + u'/');
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList found;
    for (int page = 0; page < 3; ++page) {
        shot(dialog);
        for (const QString& cover : coveredButtons(dialog))
            found << QStringLiteral("page %1: ").arg(page) + cover;
        if (page < 2)
            dialog.form()->pushButton_Next->click();
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void TestTextsReachable::projectTreeTextsFitTheDock_data()
{
    everyScreenInBothLanguages();
}

// The dock opens wide enough for the first column of every node of the tree.
void TestTextsReachable::projectTreeTextsFitTheDock()
{
    QFETCH(QSize, screen);
    QFETCH(bool, english);
    MainWindow w;
    if (english)
        w.form().action_english->trigger();
    newProject(w, m_home->path());
    w.resize(screen);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTreeWidget* tree = w.tree()->widget();
    tree->expandAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::qWait(50);
    QStringList cut;
    int nodes = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* node = *it;
        const QModelIndex index = tree->indexFromItem(node);
        const QRect cell = tree->visualRect(index);
        if (!cell.isValid())
            continue;
        ++nodes;
        // What the item's delegate asks for: icon, text and their margins.
        const int needed = tree->sizeHintForIndex(index).width();
        // The column's width and the viewport's both bound what shows.
        const int room = qMin(tree->viewport()->width(), cell.right() + 1);
        if (cell.left() + needed > room)
            cut << QStringLiteral("\"%1\" needs %2, has %3")
                       .arg(node->text(0))
                       .arg(cell.left() + needed)
                       .arg(room);
        if (english && hasChinese(node->text(0)))
            cut << QStringLiteral("Chinese in English: ") + node->text(0);
    }
    shot(w);
    QVERIFY(nodes > 20);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

// Without a window manager nothing else places a dialog: it opens over the
// window it belongs to.
void TestTextsReachable::dialogsOpenOverTheWindow()
{
    MainWindow w;
    newProject(w, m_home->path());
    w.resize(1000, 700);
    w.move(300, 200);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QStringList away;
    QStringList shown;
    Prompter::setDialogHandler([&](QDialog& d) {
        d.show();
        QCoreApplication::sendPostedEvents();
        shown << QString::fromLatin1(d.metaObject()->className());
        if (!w.frameGeometry().contains(d.frameGeometry().center()))
            away << QStringLiteral("%1 at %2,%3")
                        .arg(QString::fromLatin1(d.metaObject()->className()))
                        .arg(d.frameGeometry().x())
                        .arg(d.frameGeometry().y());
        d.hide();
        return int(QDialog::Rejected);
    });
    QMultiCopy copy(false, &w);
    Prompter::execDialog(copy);
    QTreeWidgetItem* com1 = w.tree()->node(ProjectTree::Connections)->child(0);
    QVERIFY(com1);
    w.tree()->widget()->setCurrentItem(com1);
    w.treeController()->addProtocol();
    w.form().action_Vorlane->trigger();
    QCOMPARE(shown, (QStringList { "QMultiCopy", "ProtocolDlg", "AboutDlg" }));
    QVERIFY2(away.isEmpty(), qPrintable(away.join('\n')));
}

void TestTextsReachable::historyTitlesOfANewLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    QTest::newRow("English") << true << "Time"
                             << "Date";
    QTest::newRow("Chinese") << false << "时间"
                             << "日期";
}

void TestTextsReachable::historyTitlesOfANewLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, time);
    QFETCH(QString, date);
    bEnglishUi = english ? 1 : 0;
    QHistoryDataShowAttr display;
    display.fitLanguageCount(1);
    display.fitLanguageCount(3);
    QCOMPARE(display.languageTitles.size(), 3);
    for (const HisDataLanguageTitle& titles : std::as_const(display.languageTitles)) {
        QCOMPARE(titles.timeTitle, time);
        QCOMPARE(titles.dateTitle, date);
    }
}

// Controls placed while the project had one language: once a second one is
// added through the language dialog and chosen in the tool bar's selector,
// each shows in it the texts it showed in the first (a new language starts
// from the first one's texts until they are translated).
void TestTextsReachable::everyKindKeepsItsTextsInANewLanguage()
{
    bEnglishUi = 1;
    MainWindow w;
    w.form().action_english->trigger();
    newProject(w, m_home->path());
    QVERIFY(!w.session().scenes().isEmpty());
    ZudDrawScene* scene = w.session().scenes().first();
    const auto languageTexts = [](QVisableItem* control, int language) {
        const ItemTextTable table = control->textTable();
        QStringList texts;
        for (int i = 0; i < qMin(table.texts.size(), table.languages.size()); ++i) {
            if (table.languages.at(i) == language)
                texts << table.texts.at(i);
        }
        return texts;
    };
    struct Placed
    {
        QVisableItem* control;
        QString kind;
        QStringList texts;
    };
    QList<Placed> placed;
    for (int code : ControlKinds::codes()) {
        const ControlKind* kind = ControlKinds::find(code);
        if (!kind || !kind->create)
            continue;
        QGraphicsItem* item = kind->create();
        auto* control = dynamic_cast<QVisableItem*>(item);
        if (!control) {
            delete item;
            continue;
        }
        if (auto* button = dynamic_cast<MfBtnItem*>(control)) {
            button->createDefaultAppearance();
            if (button->stateTexts.isEmpty())
                button->stateTexts.append({ LanguageText() });
            if (button->statePictures.isEmpty())
                button->statePictures.append(StatePicture());
            button->stateTexts[0][0].text = QStringLiteral("Start");
            button->setStateAndLanguage(0, 0);
        }
        scene->addItem(item);
        const QStringList first = languageTexts(control, 0);
        if (!first.join(QString()).trimmed().isEmpty())
            placed.append({ control, QString::fromUtf8(kind->englishName), first });
    }
    QVERIFY(!placed.isEmpty());

    Zud_MulLanguageDlg languages(&w, nullptr);
    auto* count = languages.findChild<QComboBox*>(QStringLiteral("lanComboBox"));
    QVERIFY(count);
    count->setCurrentIndex(1);
    languages.accept();
    QCOMPARE(w.parts().languageCombo->count(), 2);
    w.parts().languageCombo->setCurrentIndex(1);

    QStringList lost;
    for (const Placed& p : std::as_const(placed)) {
        const QStringList second = languageTexts(p.control, 1);
        if (second != p.texts)
            lost << QStringLiteral("%1: %2 became %3")
                        .arg(p.kind, p.texts.join('|'), second.join('|'));
        for (const QString& text : second) {
            if (hasChinese(text))
                lost << p.kind + QStringLiteral(" in Chinese: ") + text;
        }
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join('\n')));

    // What the multi-function button shows on the screen in the new language.
    for (const Placed& p : std::as_const(placed)) {
        if (auto* button = dynamic_cast<MfBtnItem*>(p.control)) {
            auto* text = dynamic_cast<QSimpleTextItem*>(button->textItem());
            QVERIFY(text);
            QCOMPARE(text->text(), QString("Start"));
        }
    }
}

void TestTextsReachable::paletteCaptionsTakeClicks_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

// Every button of both palette pages has its caption under it, and a click
// on the caption is a click on the button; no caption stands alone.
void TestTextsReachable::paletteCaptionsTakeClicks()
{
    QFETCH(bool, english);
    MainWindow w;
    if (english)
        w.form().action_english->trigger();
    newProject(w, m_home->path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A control's button opens its dialog, which is closed at once.
    Prompter::setDialogHandler([](QDialog&) { return int(QDialog::Rejected); });
    QStringList found;
    int buttons = 0;
    for (QWidget* page : { static_cast<QWidget*>(w.form().groupBox_control),
             static_cast<QWidget*>(w.form().groupBox) }) {
        const auto labels = page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        QSet<QLabel*> claimed;
        for (QPushButton* button : page->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
            ++buttons;
            const QRect b = button->geometry();
            QLabel* caption = nullptr;
            for (QLabel* label : labels) {
                const QRect c = label->geometry();
                if (std::abs(c.top() - b.bottom() - 1) <= 2 && c.left() <= b.center().x()
                    && b.center().x() <= c.right())
                    caption = label;
            }
            if (!caption || caption->text().trimmed().isEmpty()) {
                found << button->objectName() + QStringLiteral(" has no caption");
                continue;
            }
            claimed.insert(caption);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
            if (clicked.size() != 1)
                found << QStringLiteral("%1: a click on \"%2\" reached it %3 times")
                             .arg(button->objectName(), caption->text().simplified())
                             .arg(clicked.size());
        }
        for (QLabel* label : labels) {
            if (!claimed.contains(label) && !label->text().trimmed().isEmpty())
                found << QStringLiteral("\"%1\" stands under no button").arg(label->text());
        }
    }
    QVERIFY(buttons > 30);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void TestTextsReachable::windowFitsTheScreenWithAProject_data()
{
    everyScreenInBothLanguages();
}

// A window as large as the screen stays so once a project is open: what it
// holds asks for no more room than the screen has, so that nothing grows it
// past the screen's edge (without a window manager nothing else stops it),
// and the status bar's fields lie inside the window.
void TestTextsReachable::windowFitsTheScreenWithAProject()
{
    QFETCH(QSize, screen);
    QFETCH(bool, english);
    MainWindow w;
    if (english)
        w.form().action_english->trigger();
    w.resize(screen);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    newProject(w, m_home->path());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTest::qWait(0);
    shot(w);
    const QStringList found = pastTheScreen(w, screen);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void TestTextsReachable::windowFitsTheScreenInEveryView_data()
{
    everyScreenInBothLanguages();
}

// Every entry of the View menu turned on in turn, each tool bar, dock and
// the status bar, until all show, then each turned off again: in every view
// the window with a project keeps to the screen, and so does every other
// window shown.
void TestTextsReachable::windowFitsTheScreenInEveryView()
{
    QFETCH(QSize, screen);
    QFETCH(bool, english);
    MainWindow w;
    if (english)
        w.form().action_english->trigger();
    w.resize(screen);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    newProject(w, m_home->path());
    QList<QAction*> views;
    for (QAction* a : w.form().menu_look->actions()) {
        if (a->isCheckable() && !a->menu())
            views << a;
    }
    QVERIFY(views.size() >= 6);
    QStringList found;
    const auto look = [&](const QString& view) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QTest::qWait(0);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top->inherits("QMenu") || top->inherits("QToolTip"))
                continue;
            QStringList past;
            if (top == &w) {
                past = pastTheScreen(w, screen);
            } else {
                const QRect at = top->frameGeometry();
                if (!QRect(QPoint(), screen).contains(at))
                    past << QStringLiteral("%1 at %2,%3 %4x%5")
                                .arg(QLatin1String(top->metaObject()->className()))
                                .arg(at.x())
                                .arg(at.y())
                                .arg(at.width())
                                .arg(at.height());
            }
            for (const QString& p : std::as_const(past))
                found << view + QStringLiteral(": ") + p;
        }
    };
    look(QStringLiteral("as opened"));
    for (bool on : { true, false }) {
        for (QAction* view : std::as_const(views)) {
            if (view->isChecked() != on)
                view->trigger();
            look(view->text().simplified() + (on ? QStringLiteral(" on") : QStringLiteral(" off")));
        }
        // Everything on.
        if (on)
            shot(w);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

QTEST_MAIN(TestTextsReachable)
#include "tst_textsreachable.moc"
