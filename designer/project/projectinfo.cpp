/*
 * Writes and reads the project information in one fixed field order, and compares two objects
 * through the bytes the writer makes. The members marked as not stored never reach the stream, so
 * they neither survive a save nor affect equality.
 */
#include "project/projectinfo.h"

#include "base/projectstream.h"
#include "project/projectstreamio.h"

#include <QIODevice>

using namespace StreamIO;

// A field added to the writer is compared from then on without a change here.
bool ProjectInfo::storedEquals(const ProjectInfo& o) const
{
    const auto bytes = [](const ProjectInfo& i) {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        ProjectStream::prepare(out);
        writeProjectInfo(out, i);
        return data;
    };
    return bytes(*this) == bytes(o);
}

// The match is exact and case-sensitive; an empty or unknown text counts as horizontal.
bool ProjectInfo::isVertical() const
{
    return sOrientation == QLatin1String("Vertical") || sOrientation == QStringLiteral("垂直");
}

// The stream carries no field names, so the order is the format. A change here needs the same
// change in the reader, or every later field is misread.
QDataStream& writeProjectInfo(QDataStream& out, const ProjectInfo& i)
{
    for (const QString* t : { &i.sFolder, &i.sProjectName, &i.sPanelModel, &i.sOrientation,
             &i.sSixthText, &i.sLinkNumber, &i.sLinkName, &i.sNinthText, &i.sTenthText,
             &i.sDeviceService, &i.sPlcAddrInterval, &i.sFirstScreenName })
        writeText(out, *t);
    out << i.firstColor << i.secondColor << i.nFirstNumber;
    writeText(out, i.sLastText);
    writeFlag(out, i.bFirstFlag);
    writeFlag(out, i.bSecondFlag);
    out << i.nLastNumber;
    return out;
}

QDataStream& readProjectInfo(QDataStream& in, ProjectInfo& i)
{
    for (QString* t : { &i.sFolder, &i.sProjectName, &i.sPanelModel, &i.sOrientation, &i.sSixthText,
             &i.sLinkNumber, &i.sLinkName, &i.sNinthText, &i.sTenthText, &i.sDeviceService,
             &i.sPlcAddrInterval, &i.sFirstScreenName })
        readText(in, *t);
    in >> i.firstColor >> i.secondColor >> i.nFirstNumber;
    readText(in, i.sLastText);
    i.bFirstFlag = readFlag(in);
    i.bSecondFlag = readFlag(in);
    in >> i.nLastNumber;
    return in;
}
