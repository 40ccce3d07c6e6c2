#pragma once

#include <QColor>
#include <QString>
#include <QVector>

// One state of a message display in one language.
struct MessageStateText
{
    qint16 nState = 0;
    QString sText;
    QString sFont;
    qint32 nFontIndex = 0;
    qint16 nFontSize = 16; // 12, 16, 24, 48, 64, 96 or 192
    QColor textColor = Qt::black;
    QColor frameColor = QColor(224, 224, 224);
    QColor foreColor = Qt::white;
    QColor backColor = Qt::white;
    qint32 nPattern = 1;

    bool operator==(const MessageStateText& o) const
    {
        return nState == o.nState && sText == o.sText && sFont == o.sFont
            && nFontIndex == o.nFontIndex && nFontSize == o.nFontSize && textColor == o.textColor
            && frameColor == o.frameColor && foreColor == o.foreColor && backColor == o.backColor
            && nPattern == o.nPattern;
    }
};

// One state of a message display: its text per language, and the look the
// records before per-language looks kept on the state.
struct MessageState
{
    QColor frameColor = QColor(224, 224, 224);
    QColor foreColor = Qt::white;
    QColor backColor = Qt::white;
    qint32 nPattern = 1;
    qint32 nExtra = 0;
    QVector<MessageStateText> texts;
    QVector<MessageStateText> textsCopy; // the dialog's; not stored

    bool operator==(const MessageState& o) const
    {
        return frameColor == o.frameColor && foreColor == o.foreColor && backColor == o.backColor
            && nPattern == o.nPattern && nExtra == o.nExtra && texts == o.texts;
    }
};
