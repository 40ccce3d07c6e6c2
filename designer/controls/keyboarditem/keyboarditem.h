#pragma once

#include "items/qvisableitem.h"

#include <QColor>

class QRectItem;
class QSimpleTextItem;

// The keyboard item (kind 23): a key of stored keyboards and screens. The
// designer carries its settings unchanged; it only shows the key picture
// file under the text when the item asks for one. No record.
class KeyBoardItem : public QVisableItem
{
public:
    KeyBoardItem() = default;

    int kindId() const override { return ItemIds::KindKeyBoard; }
    QGraphicsItem* Clone() override;
    void compile(int, int*, int) override { }
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    // Puts the key picture under the text; state and language are unused.
    void setStateAndLanguage(int state, int language) override;
    QString displayName() const override;

    QColor keyColor1, keyColor2, keyColor3;
    qint16 nKeyValue1 = 0;
    QColor keyColor4, keyColor5, keyColor6;
    qint16 nKeyValue2 = 0;
    qint32 nKeyValue3 = 0;
    QString sKeyText1;
    qint16 nKeyValue4 = 0;
    QString sKeyText2, sKeyText3;
    qint32 nKeyValue5 = 0;
    QColor keyColor7;
    qint16 nKeyValue6 = 0, nKeyValue7 = 0, nKeyValue8 = 0;
    bool bKeyPicture = false;
    QString sKeyPicture;

private:
    void bindChildren();

    QRectItem* m_frame = nullptr; // "mFramRect"
    QRectItem* m_back = nullptr; // "mBackRect"
    QSimpleTextItem* m_text = nullptr;
};
