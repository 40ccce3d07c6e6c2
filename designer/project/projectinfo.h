#pragma once

#include <QColor>
#include <QDataStream>
#include <QString>

// Descriptive information of the open project. Plain data.
class ProjectInfo
{
public:
    QString sFolder; // folder of the project file, ending with a separator
    QString sProjectName;
    QString sPanelModel;
    QString sFourthText; // not stored
    QString sOrientation; // "Horizontal"/"Vertical" ("水平"/"垂直")
    QString sSixthText;
    QString sLinkNumber;
    QString sLinkName;
    QString sNinthText;
    QString sTenthText;
    QString sDeviceService;
    QString sPlcAddrInterval;
    QString sProtocolName; // not stored
    QString sMakerText; // not stored
    QString sDriverName; // not stored
    QString sPortName; // not stored
    QString sFirstScreenName;
    QColor firstColor;
    QColor secondColor;
    qint32 nFirstNumber = 0;
    QString sLastText;
    bool bFirstFlag = false;
    bool bSecondFlag = false;
    qint32 nLastNumber = 0;

    // Equality of everything the project file stores.
    bool storedEquals(const ProjectInfo& o) const;
    // True when the orientation text is the project page's vertical choice.
    bool isVertical() const;
};

QDataStream& writeProjectInfo(QDataStream& out, const ProjectInfo& info);
QDataStream& readProjectInfo(QDataStream& in, ProjectInfo& info);
