#pragma once

#include <QByteArray>
#include <QString>

// One picture of the project picture library: pictures are stored whole in
// the project under a generated name, and items keep only that name.
struct PicLibInfo
{
    QString sName; // generated name, 16 characters
    QString sFileName; // name of the file it was imported from
    QString sType; // upper-case suffix: "PNG", "GIF", "SVG" ...
    qint32 nWidth = 0;
    qint32 nHeight = 0;
    // The encoded picture. A GIF holds a frame table: a count N, N offsets
    // from the start of the bytes, then the frames as PNG (little-endian).
    QByteArray data;
};

// One entry of the main window's table of pictures in use.
struct PictureResource
{
    PicLibInfo info;
    quint16 nUseCount = 0;
};
