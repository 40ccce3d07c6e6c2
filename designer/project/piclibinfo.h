#pragma once

#include <QByteArray>
#include <QString>

// One picture stored whole in the project.
struct PicLibInfo
{
    QString sName; // generated name
    QString sFileName; // source file name with suffix
    QString sType; // upper-case file suffix
    qint32 nWidth = 0;
    qint32 nHeight = 0;
    QByteArray data;

};
