#include "app/languageswitcher.h"

#include "app/mainwindow.h"
#include "app/mydockwidget.h"
#include "app/startup.h"

void LanguageSwitcher::applyEnglish()
{
    bEnglishUi = 1;
    applyTexts();
}

void LanguageSwitcher::applyChinese()
{
    bEnglishUi = 0;
    applyTexts();
}

void LanguageSwitcher::applyTexts()
{
    if (m_window->messageDock)
        m_window->messageDock->setWindowTitle(bEnglishUi ? QStringLiteral("InfoOutput")
                                                         : QStringLiteral("信息输出"));
}
