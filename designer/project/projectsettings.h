#pragma once

#include <QString>

// The project's panel and communication settings.
class ProjectSettings
{
public:
    QString sPanelModel;
    QString sPanelSize; // "7.0 inch"
    qint16 currentLanguage = 0; // project language the editor shows
};
