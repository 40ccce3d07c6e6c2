/*
 * Picks a font that draws a text without blank glyphs. forText keeps the given font if drawsAll
 * accepts it; otherwise it tries the font's substitutes, then cjkFamilies, each through the same
 * test. drawsAll looks up each character's glyph once and keeps the verdict in s_blank, which
 * fonts of one family and style share whatever their size.
 */
#include "base/fontfallback.h"

#include <QFontInfo>
#include <QHash>
#include <QMutex>
#include <QPainterPath>
#include <QRawFont>

namespace {

// Per font file (family and style), the characters found blank or drawn.
QMutex s_lock;
QHash<QString, QHash<char32_t, bool>> s_blank;

// Spaces, controls, unassigned code points and non-spacing or enclosing marks may have an empty
// outline without anything being missing, so they never count against a font.
bool needsInk(char32_t c)
{
    const QChar::Category cat = QChar::category(c);
    return !QChar::isSpace(c) && cat != QChar::Other_Control && cat != QChar::Other_Format
        && cat != QChar::Other_NotAssigned && cat != QChar::Other_Surrogate
        && cat != QChar::Mark_NonSpacing && cat != QChar::Mark_Enclosing;
}

} // namespace

namespace FontFallback {

QStringList cjkFamilies()
{
    return { QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("Noto Serif CJK SC") };
}

bool drawsAll(const QFont& font, const QString& text)
{
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return true;
    const QString key = raw.familyName() + QLatin1Char('\n') + raw.styleName();
    QMutexLocker locker(&s_lock);
    // This reference points into s_blank, so the lock must stay held for the whole loop: an
    // insertion by another thread could move the entry.
    QHash<char32_t, bool>& known = s_blank[key];
    for (char32_t c : text.toUcs4()) {
        if (!needsInk(c))
            continue;
        auto it = known.constFind(c);
        if (it == known.constEnd()) {
            const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
            // Glyph 0 means the font has no glyph for the character, so it is not recorded as
            // blank; only a real glyph with an empty path is.
            const bool blank = glyphs.size() == 1 && glyphs.first() != 0
                && raw.pathForGlyph(glyphs.first()).isEmpty();
            it = known.insert(c, blank);
        }
        if (it.value())
            return false;
    }
    return true;
}

QFont forText(const QFont& font, const QString& text)
{
    if (text.isEmpty() || drawsAll(font, text))
        return font;
    QStringList candidates = QFont::substitutes(font.family());
    for (const QString& family : cjkFamilies()) {
        if (!candidates.contains(family, Qt::CaseInsensitive))
            candidates.append(family);
    }
    for (const QString& family : std::as_const(candidates)) {
        QFont other(font);
        other.setFamilies({ family });
        // Qt silently matches a family that is not installed to some other one, so the resolved
        // name must equal the requested one before the candidate is judged.
        if (QFontInfo(other).family().compare(family, Qt::CaseInsensitive) == 0
            && drawsAll(other, text))
            return other;
    }
    return font;
}

} // namespace FontFallback
