#include "app/languageswitcher.h"

#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "app/midifylogo.h"
#include "app/mydockwidget.h"
#include "app/scenedialogs.h"
#include "app/startup.h"
#include "editor/projecttree.h"
#include "ui_mainwindow.h"

#include <QComboBox>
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

    if (!appTranslator)
        appTranslator = new QTranslator(QCoreApplication::instance());
    // Loading replaces what the translator held; a catalogue that cannot be
    // loaded leaves it empty, so the forms show their Chinese source texts.
    QCoreApplication::removeTranslator(appTranslator);
    if (!appTranslator->load(english ? kEnglishCatalogue : kQtChineseCatalogue))
        qWarning("Interface catalogue not loaded: %s",
            qPrintable(english ? kEnglishCatalogue : kQtChineseCatalogue));
    QCoreApplication::installTranslator(appTranslator);

    w->form().retranslateUi(w);
    setTexts(w, english);

    if (w->parts().screenDialog)
        w->parts().screenDialog->retranslate();
    if (w->parts().logoDialog)
        w->parts().logoDialog->retranslate();
    if (w->parts().windowDialog)
        w->parts().windowDialog->retranslate();
    // The name dialogs' texts go through the translator under their class names.
    for (SceneNameDialog* dialog : { static_cast<SceneNameDialog*>(w->parts().copyScreenDialog),
             static_cast<SceneNameDialog*>(w->parts().copyWindowDialog) }) {
        if (dialog)
            dialog->retranslate();
    }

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
    if (w->parts().projectDock)
        w->parts().projectDock->setWindowTitle(pick(e, "Window", "窗口"));
    if (w->parts().toolBoxDock)
        w->parts().toolBoxDock->setWindowTitle(pick(e, "Toolbar", "工具栏"));
    if (w->parts().projectPage)
        w->parts().projectPage->setWindowTitle(pick(e, "System Parameters", "系统参数"));
    if (w->parts().projectTabs)
        w->parts().projectTabs->setTabText(0, pick(e, "System Parameters", "系统参数"));
    if (w->parts().toolBoxTabs) {
        w->parts().toolBoxTabs->setTabText(0, pick(e, " Control", "控件"));
        w->parts().toolBoxTabs->setTabText(1, pick(e, "Basic Control", "基本控件"));
    }
    if (w->parts().messageDock)
        w->parts().messageDock->setWindowTitle(pick(e, "Information Output", "信息输出"));

    if (w->parts().undoAction) {
        w->parts().undoAction->setText(pick(e, "Undo", "撤销"));
        w->parts().undoAction->setIconText(pick(e, "Undo", "撤销"));
        w->parts().undoAction->setStatusTip(pick(e, "Undo the last operation", "撤销所做操作"));
    }
    if (w->parts().redoAction) {
        w->parts().redoAction->setText(pick(e, "Redo", "恢复"));
        w->parts().redoAction->setIconText(pick(e, "Redo", "恢复"));
        w->parts().redoAction->setStatusTip(
            pick(e, "Redo the last undone operation", "恢复撤销操作"));
    }

    w->form().statusBar->showMessage(pick(e, "Ready", "就绪"));
    const std::pair<QLabel*, std::pair<const char*, const char*>> labels[] = {
        { w->parts().pageMemoryLabel, { "Page memory", "页面内存" } },
        { w->parts().compressedSizeLabel, { "Compressed size", "压缩大小" } },
        { w->parts().controlCountLabel, { "Total", "控件总数" } },
        { w->parts().resolutionLabel, { "Resolution", "分辨率" } },
        { w->parts().controlNameLabel, { "Control Name", "按钮名称" } },
        { w->parts().positionLabel, { "Coordinates:", "控件坐标:" } },
        { w->parts().topLabel, { "Top:", "上:" } },
        { w->parts().leftLabel, { "Left:", "左:" } },
        { w->parts().sizeLabel, { "Size:", "控件大小:" } },
        { w->parts().widthLabel, { "Width:", "宽:" } },
        { w->parts().heightLabel, { "Height:", "高:" } },
        { w->parts().spacerLabel, { " ", "" } },
        { w->parts().stateLabel, { "State", " 状态" } },
        { w->parts().languageLabel, { "Language", " 语言" } },
    };
    for (const auto& [label, text] : labels) {
        if (label)
            label->setText(pick(e, text.first, text.second));
    }

    // The state selector's entries name the states in the interface language.
    if (QComboBox* states = w->parts().stateCombo) {
        const QString word = pick(e, "St", "状态");
        for (int i = 0; i < states->count(); ++i)
            states->setItemText(i, word + QString::number(i));
    }

    setMenuTexts(w->parts().spacingMenu, e, "Spacing", "间距",
        { { "Make Same Width", "宽度相同" }, { "Make Same Height", "高度相同" },
            { "Make Same Width And Height", "宽度高度都相同" },
            { "Horizontal Equal Interval", "水平等间距" },
            { "Vertical Equal Interval", "垂直等间距" } });
    setMenuTexts(w->parts().alignMenu, e, "Align", "对齐",
        { { "Left", "左对齐" }, { "Right", "右对齐" }, { "Top", "上对齐" }, { "Bottom", "下对齐" },
            { "Horizontal Center", "水平居中" }, { "Vertical Center", "垂直居中" } });
    setMenuTexts(w->parts().layerMenu, e, "Layer", "层次",
        { { "Moved To The Top", "移到最上层" }, { "Send To Bottom", "移到最下层" },
            { "Bring Forward", "移到上一层" }, { "Send Behind", "移到下一层" } });
    w->form().menu_H_2->setTitle(pick(e, "Help(&H)", "帮助(&H)"));
    w->controlPalette().retranslate(e);

    if (w->tree())
        w->tree()->setLanguage(e);
}
