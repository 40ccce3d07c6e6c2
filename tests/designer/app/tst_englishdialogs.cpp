// Every dialog the project tree opens, in the English interface: no Chinese
// character may show, but in texts the project itself holds.
#include "app/projecttreecontroller.h"
#include "app/scenedialogs.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "document/projectsession.h"
#include "plc/serialdrivercatalogue.h"
#include "project/projectsettings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

namespace {

bool hasChinese(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF)
            return true;
        if (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF)
            return true;
    }
    return false;
}

// The texts a person reads on a dialog, each with where it stands.
QStringList chineseTexts(QWidget& dialog)
{
    QStringList found;
    auto check = [&found](const QString& where, const QString& text) {
        if (hasChinese(text))
            found << where + QStringLiteral(": ") + text;
    };
    check(QStringLiteral("title"), dialog.windowTitle());
    for (QLabel* w : dialog.findChildren<QLabel*>())
        check(w->objectName(), w->text());
    for (QAbstractButton* w : dialog.findChildren<QAbstractButton*>())
        check(w->objectName(), w->text());
    for (QGroupBox* w : dialog.findChildren<QGroupBox*>())
        check(w->objectName(), w->title());
    for (QTabWidget* w : dialog.findChildren<QTabWidget*>()) {
        for (int i = 0; i < w->count(); ++i)
            check(w->objectName(), w->tabText(i));
    }
    for (QComboBox* w : dialog.findChildren<QComboBox*>()) {
        // The makers' names carry their Chinese suffix in either interface.
        if (w->objectName() == QLatin1String("combo_manu"))
            continue;
        for (int i = 0; i < w->count(); ++i)
            check(w->objectName(), w->itemText(i));
    }
    for (QTableWidget* w : dialog.findChildren<QTableWidget*>()) {
        for (int c = 0; c < w->columnCount(); ++c) {
            if (QTableWidgetItem* head = w->horizontalHeaderItem(c))
                check(w->objectName(), head->text());
        }
    }
    return found;
}

} // namespace

class TestEnglishDialogs : public QObject
{
    Q_OBJECT

    QTranslator m_catalogue;
    QStringList m_found;

private slots:
    void initTestCase()
    {
        QVERIFY(m_catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&m_catalogue);
        bEnglishUi = 1;
        Prompter::setDialogHandler([this](QDialog& d) {
            m_found << chineseTexts(d);
            return int(QDialog::Rejected);
        });
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            if (hasChinese(r.text) || hasChinese(r.title))
                m_found << QStringLiteral("box: ") + r.title + QStringLiteral(" ") + r.text;
            return QMessageBox::Ok;
        });
    }
    void cleanupTestCase()
    {
        Prompter::reset();
        QCoreApplication::removeTranslator(&m_catalogue);
    }
    void init() { m_found.clear(); }

    void treeNodeDialogs_data()
    {
        QTest::addColumn<int>("node");
        for (auto [name, node] : std::initializer_list<std::pair<const char*, ProjectTree::Node>> {
                 { "parameters", ProjectTree::Parameters },
                 { "panel status", ProjectTree::PanelStatus },
                 { "plc control", ProjectTree::PlcControl }, { "clock", ProjectTree::Clock },
                 { "file protection", ProjectTree::FileProtection },
                 { "languages", ProjectTree::Languages },
                 { "global macro", ProjectTree::GlobalMacro },
                 { "init macro", ProjectTree::InitMacro },
                 { "bit alarms (not built)", ProjectTree::BitAlarms } })
            QTest::newRow(name) << int(node);
    }
    void treeNodeDialogs()
    {
        QFETCH(int, node);
        ProjectSession session;
        session.setOpen(true);
        ProjectTree tree(true);
        SerialDriverCatalogue drivers = loadSerialDriverCatalogue();
        QMap<QString, QString> makers = loadMakerNameLines();
        QMap<QString, PanelModelInfo> models;
        ProjectTreeController controller(tree, session, { &drivers, &makers, &models }, nullptr);
        controller.doubleClicked(tree.node(ProjectTree::Node(node)));
        QVERIFY2(m_found.isEmpty(), qPrintable(m_found.join('\n')));
    }

    void portAndProtocolDialogs()
    {
        ProjectSession session;
        session.setOpen(true);
        session.settings()->sComPorts = QStringLiteral("COM1/COM2");
        ProtocolInfo first;
        first.sName = QStringLiteral("PLC1");
        first.sMaker = QStringLiteral("MODBUS");
        first.sModel = QStringLiteral("Modbus_RTU");
        session.settings()->vLinkPorts[0].vProtocols.append(first);
        ProjectTree tree(true);
        tree.buildPorts(session.settings()->vLinkPorts, session.settings()->sComPorts);
        SerialDriverCatalogue drivers = loadSerialDriverCatalogue();
        QMap<QString, QString> makers = loadMakerNameLines();
        QMap<QString, PanelModelInfo> models;
        ProjectTreeController controller(tree, session, { &drivers, &makers, &models }, nullptr);
        QTreeWidgetItem* com1 = tree.node(ProjectTree::Connections)->child(0);
        tree.widget()->setCurrentItem(com1);
        controller.doubleClicked(com1);
        controller.addProtocol();
        tree.widget()->setCurrentItem(com1->child(0));
        controller.openCurProtocol();
        QVERIFY2(m_found.isEmpty(), qPrintable(m_found.join('\n')));
    }

    // The screen and window dialogs are made before the interface language
    // is applied; the switch translates them afterwards.
    void screenAndWindowDialogs()
    {
        QCoreApplication::removeTranslator(&m_catalogue);
        QTreeCtrlNewScreenDlg screen;
        QNewWindowDlg window;
        QCoreApplication::installTranslator(&m_catalogue);
        screen.retranslate();
        window.retranslate();
        QStringList found = chineseTexts(screen) + chineseTexts(window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }
};

QTEST_MAIN(TestEnglishDialogs)
#include "tst_englishdialogs.moc"
