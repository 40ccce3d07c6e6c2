#pragma once

#include <QValidator>

// Holds a text field to the bytes its panel record keeps: the text in the
// panel's encoding (Gb2312) may take at most `maxBytes` bytes. A field's
// maximum length counts characters, and a Chinese character takes two
// bytes, so a field limited by characters alone lets the compile cut the
// text. Past the room the text is Invalid, so the field refuses the
// keystroke or the paste.
class TextBytesValidator : public QValidator
{
    Q_OBJECT
public:
    explicit TextBytesValidator(int maxBytes, QObject* parent = nullptr);

    int maxBytes() const { return m_maxBytes; }
    // The bytes `text` takes in the panel's encoding.
    static int bytesOf(const QString& text);

    State validate(QString& input, int& pos) const override;

private:
    int m_maxBytes;
};
