#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Some CJK fonts map characters they have no drawing for (the degree
// Celsius, Roman numerals, pinyin with tones) to an empty glyph, so the
// font engine never falls back and the character shows as a blank. These
// pick a font that draws every character of a text.
namespace FontFallback {

// The installed fonts that stand in for the project's Chinese font names,
// in the order they are preferred.
QStringList cjkFamilies();

// Whether the font draws each character of the text that has ink: none
// maps to a glyph without an outline. A character the font has no glyph
// for at all is left to the engine's own fallback.
bool drawsAll(const QFont& font, const QString& text);

// The font itself when it draws every character of the text; otherwise
// the same font in the first substitute of its family, then the first
// of cjkFamilies(), that does.
QFont forText(const QFont& font, const QString& text);

} // namespace FontFallback
