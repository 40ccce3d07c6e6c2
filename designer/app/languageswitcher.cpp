#include "app/languageswitcher.h"

#include "app/mainwindow.h"
#include "app/midifylogo.h"
#include "app/mydockwidget.h"
#include "app/scenedialogs.h"
#include "app/startup.h"
#include "editor/projecttree.h"
#include "editor/userkeyboardproperty.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeWidgetItem>

namespace {

const QString kEnglishCatalogue = QStringLiteral(":/language/images/language/En.qm");
const QString kQtChineseCatalogue = QStringLiteral(":/language/images/language/qt_zh_CN.qm");

using UiLanguage::pick;

void setMenuTexts(QMenu* menu, bool english, const char* titleEn, const char* titleZh,
    std::initializer_list<std::pair<const char*, const char*>> entries)
{
    if (!menu)
        return;
    menu->setTitle(pick(english, titleEn, titleZh));
    const QList<QAction*> actions = menu->actions();
    int i = 0;
    for (const auto& [en, zh] : entries) {
        if (i >= actions.size())
            break;
        actions.at(i++)->setText(pick(english, en, zh));
    }
}

// The name dialogs have no form step of their own for a language change: their
// texts go through the translator under the dialog's class name.
void retranslateNameDialog(QDialog* dialog, const char* context, const char* title,
    const char* label, const char* ok, const char* cancel)
{
    if (!dialog)
        return;
    dialog->setWindowTitle(QCoreApplication::translate(context, title));
    if (auto* name = dialog->findChild<QLabel*>())
        name->setText(QCoreApplication::translate(context, label));
    if (auto* b = dialog->findChild<QPushButton*>(QStringLiteral("pushButton_ok")))
        b->setText(QCoreApplication::translate(context, ok));
    if (auto* b = dialog->findChild<QPushButton*>(QStringLiteral("pushButton_cancle")))
        b->setText(QCoreApplication::translate(context, cancel));
}

} // namespace

void LanguageSwitcher::applyEnglish()
{
    apply(true);
}

void LanguageSwitcher::applyChinese()
{
    apply(false);
}

void LanguageSwitcher::apply(bool english)
{
    MainWindow* w = m_window;
    w->keyboardTypeNames = UserKeyboardProperty::keyboardTypeNames(english);

    if (!appTranslator)
        appTranslator = new QTranslator(QCoreApplication::instance());
    // Loading replaces what the translator held; a catalogue that cannot be
    // loaded leaves it empty, so the forms show their Chinese source texts.
    QCoreApplication::removeTranslator(appTranslator);
    if (!appTranslator->load(english ? kEnglishCatalogue : kQtChineseCatalogue))
        qWarning("Interface catalogue not loaded: %s",
            qPrintable(english ? kEnglishCatalogue : kQtChineseCatalogue));
    QCoreApplication::installTranslator(appTranslator);

    w->ui->retranslateUi(w);
    setTexts(w, english);

    if (w->screenDialog)
        w->screenDialog->retranslate();
    if (w->logoDialog)
        w->logoDialog->retranslate();
    if (w->windowDialog)
        w->windowDialog->retranslate();
    retranslateNameDialog(
        w->copyScreenDialog, "QCopyScreenDlg", "复制到当前画面", "画面名称：", " 确定 ", "取消");
    retranslateNameDialog(
        w->copyWindowDialog, "QCopyWindowDlg", "复制到当前窗口", "窗口名称：", "确定", "取消");

    // Set last: nothing above reads it, and the picture paths that follow the
    // language must see the new one.
    bEnglishUi = english ? 1 : 0;
    // The library pictures of the scenes and their controls follow here once
    // the picture library can resolve a picture for the other language.
}

void LanguageSwitcher::setEnglishTexts(MainWindow* window)
{
    setTexts(window, true);
}

void LanguageSwitcher::setChineseTexts(MainWindow* window)
{
    setTexts(window, false);
}

void LanguageSwitcher::setTexts(MainWindow* w, bool e)
{
    if (w->projectDock)
        w->projectDock->setWindowTitle(pick(e, "Window", "窗口"));
    if (w->toolBoxDock)
        w->toolBoxDock->setWindowTitle(pick(e, "ToolBar", "工具栏"));
    if (w->projectPage)
        w->projectPage->setWindowTitle(pick(e, "System Parameters", "系统参数"));
    if (w->projectTabs)
        w->projectTabs->setTabText(0, pick(e, "System Parameters", "系统参数"));
    if (w->toolBoxTabs) {
        w->toolBoxTabs->setTabText(0, pick(e, " Control", "控件"));
        w->toolBoxTabs->setTabText(1, pick(e, "Basic Control", "基本控件"));
    }
    if (w->messageDock)
        w->messageDock->setWindowTitle(pick(e, "InfoOutput", "信息输出"));

    if (w->undoAction) {
        w->undoAction->setText(pick(e, "Undo", "撤销"));
        w->undoAction->setIconText(pick(e, "Undo", "撤销"));
        w->undoAction->setStatusTip(pick(e, "Undo Ths Last Operation", "撤销所做操作"));
    }
    if (w->redoAction) {
        w->redoAction->setText(pick(e, "Redo", "恢复"));
        w->redoAction->setIconText(pick(e, "Redo", "恢复"));
        w->redoAction->setStatusTip(pick(e, "Redo Ths Last Operation", "恢复撤销操作"));
    }

    w->ui->statusBar->showMessage(pick(e, "Ready", "就绪"));
    const std::pair<QLabel*, std::pair<const char*, const char*>> labels[] = {
        { w->pageMemoryLabel, { "Page memory", "页面内存" } },
        { w->compressedSizeLabel, { "Compressed size", "压缩大小" } },
        { w->controlCountLabel, { "Total", "控件总数" } },
        { w->resolutionLabel, { "Resolution", "分辨率" } },
        { w->controlNameLabel, { "Contrl Name", "按钮名称" } },
        { w->positionLabel, { "Coordinates:", "控件坐标:" } },
        { w->topLabel, { "Top:", "上:" } },
        { w->leftLabel, { "Left:", "左:" } },
        { w->sizeLabel, { "Size:", "控件大小:" } },
        { w->widthLabel, { "Width:", "宽:" } },
        { w->heightLabel, { "Height:", "高:" } },
        { w->spacerLabel, { " ", "" } },
        { w->stateLabel, { "State", " 状态" } },
        { w->languageLabel, { "Language", " 语言" } },
    };
    for (const auto& [label, text] : labels) {
        if (label)
            label->setText(pick(e, text.first, text.second));
    }

    setMenuTexts(w->spacingMenu, e, "Spacing", "间距",
        { { "Make Same Width", "宽度相同" }, { "Make Same Height", "高度相同" },
            { "Make Same Width And Height", "宽度高度都相同" },
            { "Horizontal Equal Inteval", "水平等间距" },
            { "Vertical Equal Inteval", "垂直等间距" } });
    setMenuTexts(w->alignMenu, e, "Align", "对齐",
        { { "Left", "左对齐" }, { "Right", "右对齐" }, { "Top", "上对齐" }, { "Bottom", "下对齐" },
            { "Horizontal Center", "水平居中" }, { "Vertical Center", "垂直居中" } });
    setMenuTexts(w->layerMenu, e, "Layer", "层次",
        { { "Moved To The Top", "移到最上层" }, { "Send To Bottom", "移到最下层" },
            { "Bring Forward", "移到上一层" }, { "Send Behind", "移到下一层" } });
    w->ui->menu_H_2->setTitle(pick(e, "Help(&H)", "帮助(&H)"));

    if (w->m_tree)
        w->m_tree->setLanguage(e);
}
