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
    setInterfaceLanguage(bEnglishUi);
}

// Choosing a language always ends in that language: choosing the one already
// in use keeps it (Qt has just unchecked its item, so it is checked again).
void MainWindow::ChangetoEnglish()
{
    setInterfaceLanguage(true);
}

void MainWindow::ChangetoChinese()
{
    setInterfaceLanguage(false);
}

void MainWindow::setInterfaceLanguage(bool english)
{
    // The form's own text step empties the title.
    const QString title = windowTitle();
    ui->action_english->setChecked(english);
    ui->action_chinese->setChecked(!english);
    LanguageSwitcher switcher(this);
    if (english)
        switcher.applyEnglish();
    else
        switcher.applyChinese();
    setWindowTitle(title);
    // Gallery pictures have a file per interface language.
    for (ZudDrawScene* scene : std::as_const(m_session->scenes())) {
        if (scene)
            scene->retranslateLibraryPictures();
    }
}

void MainWindow::setLanguageSelectorLive(bool live)
{
    m_parts.bLanguagesReady = live ? 1 : 0;
}

void MainWindow::onFrmLanguageChange(int index)
{
    if (!m_parts.bLanguagesReady || !m_parts.bSelectionFieldsIdle
        || m_parts.languageCombo->count() < 1)
        return;
    if (m_session->settings())
        m_session->settings()->currentLanguage = qint16(qMax(index, 0));
    const int language = m_parts.languageCombo->currentIndex();
    for (ZudDrawScene* scene : std::as_const(m_session->scenes())) {
        const auto items = scene->items();
        for (QGraphicsItem* item : items) {
            if (!item->parentItem() && item->type() == QItemGroup::Type)
                static_cast<QItemGroup*>(item)->setLanguage(language);
        }
    }
}
