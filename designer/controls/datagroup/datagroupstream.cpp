// The data group's record in the project file, the clipboard and keyboard files.
#include "controls/datagroup/datagroupitem.h"

#include "controls/trendrecords/axistexts.h"
#include "items/streamguard.h"

void QTrendDataGroupAttr::save(QDataStream& s)
{
    QVisableItem::save(s);
    const qint32 channels = qMax(0, int(nChannelCount));
    s << bLeftToRight << nSampleMode << channels << nDataType << triggerAddr << readAddr
      << sampleAddr << nSampleCount << bDrawPoint << bDrawLine << backColor << frameColor
      << bottomColor;
    // The reader takes one pen per channel: a short list is padded so that
    // the record stays readable.
    QList<TrendPen> written = pens.mid(0, channels);
    while (written.size() < channels)
        written.append(TrendPen());
    TrendRecords::writePens(s, written);
    TrendRecords::writeAxis(s, axisSettings, TrendRecords::AxisForm::DataGroup);
}

void QTrendDataGroupAttr::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Read into copies so that a damaged record changes nothing.
    bool ltr = bLeftToRight;
    qint32 mode = 0, channels = 0, type = 0, count = 0;
    AddrInfo trigger, read, sample;
    bool points = true, lines = true;
    QColor back, frame, bottom;
    s >> ltr >> mode >> channels >> type >> trigger >> read >> sample >> count >> points >> lines;
    StreamGuard::readColor(s, back);
    StreamGuard::readColor(s, frame);
    StreamGuard::readColor(s, bottom);
    if (!StreamGuard::ok(s))
        return;
    QList<TrendPen> readPens = pens;
    TrendAxisSettings readAxis = axisSettings;
    if (!TrendRecords::readPens(s, channels, readPens)
        || !TrendRecords::readAxis(s, readAxis, TrendRecords::AxisForm::DataGroup))
        return;
    bLeftToRight = ltr;
    nSampleMode = mode;
    nChannelCount = channels;
    nDataType = type;
    triggerAddr = trigger;
    readAddr = read;
    sampleAddr = sample;
    nSampleCount = count;
    bDrawPoint = points;
    bDrawLine = lines;
    backColor = back;
    frameColor = frame;
    bottomColor = bottom;
    pens = readPens;
    axisSettings = readAxis;
    // Charts scaled before their texts kept whole show them whole too.
    AxisTexts::fitToTexts(this, axisSettings.xFontSize, axisSettings.yFontSize);
}

void QTrendDataGroupAttr::childrenScaled()
{
    AxisTexts::fitToTexts(this, axisSettings.xFontSize, axisSettings.yFontSize);
}
