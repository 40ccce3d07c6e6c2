#pragma once

#include <QValidator>

// Holds a text field to the bytes its panel record keeps: the text in the
// panel's encoding (Gb2312) may take at most `maxBytes` bytes. A field's
// maximum length counts characters, and a Chinese character takes two
// bytes, so a field limited by characters alone lets the compile cut the
// text. A keystroke or paste that takes the text past the room is Invalid,
// so the field refuses it and says the limit at the field (a tool tip over
// the line edit the validator belongs to): what was typed before stays. A
// text already past the room (from a file) may still be cut down.
class TextBytesValidator : public QValidator
{
    Q_OBJECT
public:
    explicit TextBytesValidator(int maxBytes, QObject* parent = nullptr);

    int maxBytes() const { return m_maxBytes; }
    // The bytes `text` takes in the panel's encoding.
    static int bytesOf(const QString& text);
    // The limit in a user's terms: letters and Chinese characters.
    static QString limitText(int maxBytes);

    State validate(QString& input, int& pos) const override;

private:
    int m_maxBytes;
    int m_shownBytes = -1; // of the line edit's text as it last changed
};
