#pragma once

#include <QString>

// Descriptive information of the open project.
class ProjectInfo
{
public:
    QString sFolder; // folder of the project file
    QString sProjectName;
};
