#include "base/textbytesvalidator.h"

#include "base/gb2312.h"

TextBytesValidator::TextBytesValidator(int maxBytes, QObject* parent)
    : QValidator(parent)
    , m_maxBytes(maxBytes)
{
}

int TextBytesValidator::bytesOf(const QString& text)
{
    return int(Gb2312::panelEncode(text).size());
}

QValidator::State TextBytesValidator::validate(QString& input, int&) const
{
    return bytesOf(input) <= m_maxBytes ? Acceptable : Invalid;
}
