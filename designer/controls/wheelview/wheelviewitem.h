#pragma once

#include "items/qvisableitem.h"
#include "plc/addrinfo.h"

#include <QMap>
#include <QVector>

struct ControlCompileInput;

// One picture entry of the picture display.
struct WheelPicture
{
    QString name;
    QString sPicPath;
    qint32 nPicType = 0; // 1 SVG, else raster
    qint16 nPicIndex = 0;

    bool operator==(const WheelPicture& o) const;
};

// The wheel selector's settings; colours are "r+g+b" texts.
struct WheelViewAttr
{
    quint8 nShowNumber = 0; // 1 numbers, 0 pictures
    quint8 bRoll = 0;
    quint8 nSensitivity = 0;
    quint8 bReserve1 = 0;
    quint8 bReserve2 = 0;
    qint32 nCurrentNumber = 0; // rows shown at once
    qint32 nTotalNumber = 0;
    quint8 bSameLan = 0;
    qint32 totalLan = 0;
    qint32 nCurLan = 0;
    QString sWriteAddr;
    AddrInfo writeAddr;
    QString sMax;
    QString sMin;
    QString sCurrent;
    QString sStep;
    qint32 nFontSize = 0;
    qint32 nHighFontSize = 0;
    qint32 nLowFontSize = 0;
    qint32 nReserve2 = 0;
    QString sReserve1;
    qint32 nReserve3 = 0;
    qint32 nReserve4 = 0;
    QString sLowColor;
    quint8 bReserve3 = 0;
    quint8 bReserve4 = 0;
    quint8 bReserve5 = 0;
    quint8 bReserve6 = 0;
    QString sReserve2;
    qint32 nReserve5 = 0;
    qint32 nAlpha = 0;
    qint32 nReserve6 = 0;
    QString sBackColor;
    QString sFrameColor;
    QString sHighColor;
    QVector<WheelPicture> vPictures;
    QString sHighPicName;
    QString sHighPicPath;
    qint32 nHighPicType = 0; // 0 project picture, 1 gallery path, 3 none
    qint16 nHighPicIndex = 0;

    bool operator==(const WheelViewAttr& o) const;
};

// The texts the rows of a number wheel show, top to bottom, around the
// middle of the range; an empty text is an empty row. The editor's shape
// and the dialog's preview both draw these.
QStringList wheelRowTexts(const WheelViewAttr& a);
// The row of `rows` that shows the current value: the middle one, the
// lower of two, as the panel draws its rows.
int wheelCurrentRow(int rows);
// Rows the editor builds at most: a damaged file cannot make it build more.
constexpr int kMaxWheelRows = 64;

// The wheel selector (kind 51): a column of rows around a highlighted
// middle row; the operator turns it to write the chosen value.
class WheelViewItem : public QVisableItem
{
public:
    // Files of this version and older hold no wheel selector record.
    static constexpr int kLastVersionWithout = 119;

    explicit WheelViewItem(QGraphicsItem* parent = nullptr);

    int kindId() const override { return ItemIds::KindWheelView; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    // Both show (setStateAndLanguage) or hide (setState) the row texts.
    void setStateAndLanguage(int state, int language) override;
    void setState(int state, int language) override;
    QString displayName() const override;
    QVector<ItemAddressEntry> addressList() override;

    void setWheelViewAttr(const WheelViewAttr& attr) { m_wheelview = attr; }
    const WheelViewAttr& wheelViewAttr() const { return m_wheelview; }
    void clearTextMap() { m_mapText.clear(); }
    // The entry a picture page's preview shows; neither stored nor compiled.
    void setPicIndex(qint16 index) { m_picIndex = index; }
    qint16 picIndex() const { return m_picIndex; }
    // Follows the interface language when the highlight is a gallery picture.
    void updatePicturePath();
    static int fitFontSize(int size);

    QByteArray compileRecord(const ControlCompileInput& in) const;
    // Replaces the children with frame, row texts and highlight picture.
    void buildShape(const QRectF& rect);

    QMap<qint32, QString> m_mapText;
    WheelViewAttr m_wheelview;

private:
    qint16 m_picIndex = 0;
};
