#pragma once

#include <QDataStream>
#include <QString>
#include <QVector>

// One language of a static text. Colours are colour names ("#rrggbb").
struct StaticLangText
{
    QString sText;
    qint32 nFontSize = 16;
    qint32 nFontSizeIndex = 11; // position of 16 in the size list (5..256)
    QString sFontName;
    qint32 nFontIndex = 0;
    qint32 nAlignment = 5; // 4 left, 5 centred, 6 right
    QString sFontColor = QStringLiteral("#000000");
    bool bFitSize = false;
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    QString sSpare;
    qint32 nPattern = 0;
    qint32 nAlpha = 255;
    qint32 nWordInterval = 0;
    QString sBackColor = QStringLiteral("#ffffff");
    QString sFrontColor = QStringLiteral("#ff0000");

    bool operator==(const StaticLangText& o) const;
};

// The values of one static text; every field starts defined.
struct StaticTextAttr
{
    static constexpr int kMaxPattern = 12;
    static constexpr int kMaxWordInterval = 99;
    // The most language entries a stored record may carry.
    static constexpr qint32 kMaxLanguages = 256;

    QString sText;
    qint16 nFontIndex = 0;
    QString sFontName;
    qint16 nFontSizeIndex = 11;
    qint16 nFontSize = 16;
    bool bCopyFirstLanguage = false;
    qint16 nSpare1 = 0;
    qint16 nStyle = 0; // 1 bold, 2 italic, 8 underline
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    qint16 nWordInterval = 0;
    qint16 nAlignment = 0; // 0 centred, 1 left, 2 right
    QString sFontColor;
    qint16 nPattern = 0;
    qint32 nAlpha = 255;
    QString sBackColor;
    QString sFrontColor;
    qint16 nSpare2 = 0, nSpare3 = 0, nSpare4 = 0, nSpare5 = 0, nSpare6 = 0;
    QString sSpare;
    qint32 nSpare7 = 0, nSpare8 = 0, nSpare9 = 0;
    bool bFitSize = false;
    QVector<StaticLangText> vLanguages;
    qint32 nCurrentLanguage = 0;
    qint32 nLanguageCount = 1;

    // The project record (after the control's base record), gated by the
    // project format version. read() caps the entry count and marks the
    // stream corrupt beyond it.
    void write(QDataStream& s, int version) const;
    bool read(QDataStream& s, int version);
    // Old projects kept the fill per text, not per language: each entry
    // takes the record's fill, colour texts turned into colour names.
    void convertFromOldProject();
    // The record's own text and look fields as the dialog's OK fills them
    // while language `n` is shown: those of that language's entry.
    void mirrorLanguage(int n);
};

// "r+g+b" (or already a colour name) as "#rrggbb".
QString colourNameFromText(const QString& text);
