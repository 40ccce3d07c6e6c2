// The language menu and the display-language selector.
#include "app/mainwindow.h"

#include "app/languageswitcher.h"
#include "app/startup.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"
#include "ui_mainwindow.h"

#include <QComboBox>

void MainWindow::applyInterfaceLanguage()
{
    LanguageSwitcher switcher(this);
    if (bEnglishUi) {
        switcher.applyEnglish();
        ui->action_english->setChecked(true);
        ui->action_chinese->setChecked(false);
    } else {
        switcher.applyChinese();
        ui->action_english->setChecked(false);
        ui->action_chinese->setChecked(true);
    }
}

// Choosing a language always ends in that language: choosing the one already
// in use keeps it (Qt has just unchecked its item, so it is checked again).
void MainWindow::ChangetoEnglish()
{
    const QString title = windowTitle();
    ui->action_english->setChecked(true);
    ui->action_chinese->setChecked(false);
    LanguageSwitcher(this).applyEnglish();
    setWindowTitle(title);
}

void MainWindow::ChangetoChinese()
{
    const QString title = windowTitle();
    ui->action_chinese->setChecked(true);
    ui->action_english->setChecked(false);
    LanguageSwitcher(this).applyChinese();
    setWindowTitle(title);
}

void MainWindow::onFrmLanguageChange(int index)
{
    if (!bLanguagesReady || !bSelectionFieldsIdle || languageCombo->count() < 1)
        return;
    if (projectSettings)
        projectSettings->currentLanguage = qint16(qMax(index, 0));
    const int language = languageCombo->currentIndex();
    for (ZudDrawScene* scene : std::as_const(scenes)) {
        const auto items = scene->items();
        for (QGraphicsItem* item : items) {
            if (!item->parentItem() && item->type() == QItemGroup::Type)
                static_cast<QItemGroup*>(item)->setLanguage(language);
        }
    }
}
