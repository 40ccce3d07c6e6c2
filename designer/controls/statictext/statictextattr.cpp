// The static text's values and their project record.
#include "controls/statictext/statictextattr.h"

#include "base/uilanguage.h"
#include "controls/statictext/statictextdlg.h"
#include "items/itemhandle.h"
#include "items/streamguard.h"

#include <QColor>
#include <QCoreApplication>

// Every field takes part, the list indexes and sSpare included, so two entries that draw alike can
// still compare unequal. A field added to the struct must be added here too.
bool StaticLangText::operator==(const StaticLangText& o) const
{
    return sText == o.sText && nFontSize == o.nFontSize && nFontSizeIndex == o.nFontSizeIndex
        && sFontName == o.sFontName && nFontIndex == o.nFontIndex && nAlignment == o.nAlignment
        && sFontColor == o.sFontColor && bFitSize == o.bFitSize && bBold == o.bBold
        && bItalic == o.bItalic && bUnderline == o.bUnderline && sSpare == o.sSpare
        && nPattern == o.nPattern && nAlpha == o.nAlpha && nWordInterval == o.nWordInterval
        && sBackColor == o.sBackColor && sFrontColor == o.sFrontColor;
}

// A text that starts with '#' is only lowercased: "#FF0000" gives "#ff0000". Other texts go
// through the "r+g+b" reader, so "255+0+0" ends as the same name.
QString colourNameFromText(const QString& text)
{
    if (text.startsWith(QLatin1Char('#')))
        return text.toLower();
    return ItemHandle::colorFromText(text).name();
}

// The order of the fields is the format: read() takes them back in exactly this order and with the
// same types. nSpare6, nSpare9 and sSpare of the record are not stored.
void StaticTextAttr::write(QDataStream& s, int version) const
{
    s << bFitSize << bCopyFirstLanguage << nAlignment << nStyle << nAlpha << sText << nWordInterval
      << nFontSize << sFontColor << sFontName << nPattern << sFrontColor << sBackColor << nSpare1
      << bBold << bItalic << bUnderline << nSpare8 << nFontIndex << nFontSizeIndex << nSpare5
      << nSpare2 << nSpare3 << nSpare4 << nSpare7;
    // The cast fixes the stored width at 32 bits, as read() expects, whatever type size() has.
    s << qint32(vLanguages.size());
    for (const StaticLangText& e : vLanguages) {
        s << e.bFitSize << e.bBold << e.nFontIndex << e.sFontName << e.nFontSizeIndex << e.nFontSize
          << e.bItalic << e.sFontColor << e.nAlignment << e.bUnderline << e.sText << e.sSpare;
        // Only versions from 112 on hold a fill per language; read() tests the same limit, and the
        // two must change together.
        if (version > 111)
            s << e.sBackColor << e.sFrontColor << e.nAlpha << e.nPattern << e.nWordInterval;
    }
    if (version > 111)
        s << nCurrentLanguage << nLanguageCount;
}

bool StaticTextAttr::read(QDataStream& s, int version)
{
    s >> bFitSize >> bCopyFirstLanguage >> nAlignment >> nStyle >> nAlpha >> sText >> nWordInterval
        >> nFontSize >> sFontColor >> sFontName >> nPattern >> sFrontColor >> sBackColor >> nSpare1
        >> bBold >> bItalic >> bUnderline >> nSpare8 >> nFontIndex >> nFontSizeIndex >> nSpare5
        >> nSpare2 >> nSpare3 >> nSpare4 >> nSpare7;
    qint32 count = 0;
    // The count is checked before the vector is sized by it, so a damaged record can't ask for a
    // huge allocation.
    if (!StreamGuard::readCount(s, count, kMaxLanguages))
        return false;
    vLanguages = QVector<StaticLangText>(count);
    for (int i = 0; i < count; ++i) {
        StaticLangText& e = vLanguages[i];
        s >> e.bFitSize >> e.bBold >> e.nFontIndex >> e.sFontName >> e.nFontSizeIndex >> e.nFontSize
            >> e.bItalic >> e.sFontColor >> e.nAlignment >> e.bUnderline >> e.sText >> e.sSpare;
        if (version > 111) {
            // Entry 0 is read first, so later entries can borrow from it: a pattern of 13 in entry
            // 2 becomes the pattern of entry 0, while 12 is kept.
            s >> e.sBackColor >> e.sFrontColor >> e.nAlpha >> e.nPattern >> e.nWordInterval;
            // Values beyond the lists come from the first language.
            if (i > 0 && e.nPattern > kMaxPattern)
                e.nPattern = vLanguages[0].nPattern;
            if (i > 0 && e.nWordInterval > kMaxWordInterval)
                e.nWordInterval = vLanguages[0].nWordInterval;
        }
        // Testing after each entry ends the loop at the first failed read; the entries read so far
        // stay in vLanguages.
        if (!StreamGuard::ok(s))
            return false;
    }
    if (version > 111)
        s >> nCurrentLanguage >> nLanguageCount;
    return StreamGuard::ok(s);
}

// Runs after read(), which for versions up to 111 leaves the five fill values of each entry at
// their defaults.
void StaticTextAttr::convertFromOldProject()
{
    const QString oldFont = QStringLiteral("Droid Sans Fallback");
    const QString newFont = QCoreApplication::translate("QObject", "宋体");
    for (StaticLangText& e : vLanguages) {
        e.sBackColor = colourNameFromText(sBackColor);
        e.sFrontColor = colourNameFromText(sFrontColor);
        e.nAlpha = nAlpha;
        e.nPattern = nPattern;
        e.nWordInterval = nWordInterval;
        if (e.sFontName == oldFont)
            e.sFontName = newFont;
    }
    nCurrentLanguage = 0;
    nLanguageCount = 1;
}

// An index outside vLanguages leaves the record as it was.
void StaticTextAttr::mirrorLanguage(int n)
{
    if (n < 0 || n >= vLanguages.size())
        return;
    const StaticLangText& e = vLanguages.at(n);
    const auto rgb = [](const QString& name) {
        const QColor c(name);
        return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    bFitSize = e.bFitSize;
    nAlpha = e.nAlpha;
    // The flags add up: bold with underline gives 1 + 8 = 9.
    nStyle = qint16((e.bBold ? 1 : 0) | (e.bItalic ? 2 : 0) | (e.bUnderline ? 8 : 0));
    nWordInterval = qint16(e.nWordInterval);
    // The record keeps its fill colours as "r+g+b", so "#ff0000" becomes "255+0+0"; the font
    // colour below stays a name.
    sBackColor = rgb(e.sBackColor);
    sFrontColor = rgb(e.sFrontColor);
    nPattern = qint16(e.nPattern);
    sText = e.sText;
    sFontName = e.sFontName;
    nFontIndex = qint16(e.nFontIndex);
    nFontSize = qint16(e.nFontSize);
    nFontSizeIndex = qint16(e.nFontSizeIndex);
    // Entries hold codes and the record holds positions: code 4 (left) becomes 1, and an unknown
    // code becomes 0, centred.
    nAlignment = qint16(alignmentPosition(e.nAlignment, 0));
    sFontColor = e.sFontColor;
    bBold = e.bBold;
    bItalic = e.bItalic;
    bUnderline = e.bUnderline;
}
