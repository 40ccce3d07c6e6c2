#pragma once

#include <QString>
#include <QStringList>

// The project's panel and communication settings.
class ProjectSettings
{
public:
    QString sPanelModel;
    QString sPanelSize; // "7.0 inch"
    qint16 nLanguageCount = 6;
    qint16 currentLanguage = 0; // project language the editor shows
    QStringList languageNames;
    qint16 nCloudIndex = 0; // not stored
};
