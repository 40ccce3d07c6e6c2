/*
 * Judges a field's text by its encoded byte count rather than its characters. The constructor
 * follows the line edit's text to remember the size shown, and validate() compares a proposed text
 * with both the limit and that size.
 */
#include "base/textbytesvalidator.h"

#include "base/gb2312.h"
#include "base/uilanguage.h"

#include <QLineEdit>
#include <QToolTip>

TextBytesValidator::TextBytesValidator(int maxBytes, QObject* parent)
    : QValidator(parent)
    , m_maxBytes(maxBytes)
{
    // The starting text is counted here because textChanged reports only later changes. Under
    // another kind of parent the size stays -1, and any text over the limit is Invalid.
    if (auto* edit = qobject_cast<QLineEdit*>(parent)) {
        m_shownBytes = bytesOf(edit->text());
        connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_shownBytes = bytesOf(text); });
    }
}

int TextBytesValidator::bytesOf(const QString& text)
{
    return int(Gb2312::panelEncode(text).size());
}

QString TextBytesValidator::limitText(int maxBytes)
{
    return UiLanguage::pick("The panel keeps at most %1 bytes here: %1 letters, digits or "
                            "signs, or %2 Chinese characters (two bytes each).",
        "此处面板最多保存%1个字节：%1个字母、数字或符号，或%2个汉字（每个汉字占两个字节）。")
        .arg(maxBytes)
        .arg(maxBytes / 2);
}

QValidator::State TextBytesValidator::validate(QString& input, int&) const
{
    // With a limit of 8 and 12 bytes shown, 11 bytes are Intermediate and 13 Invalid.
    const int bytes = bytesOf(input);
    if (bytes <= m_maxBytes)
        return Acceptable;
    // Said where it is typed, beside the field.
    if (auto* edit = qobject_cast<QLineEdit*>(parent()); edit && edit->isVisible())
        QToolTip::showText(
            edit->mapToGlobal(QPoint(0, edit->height())), limitText(m_maxBytes), edit);
    // Growing past the room is refused; a long text may shrink towards it.
    return m_shownBytes >= 0 && bytes < m_shownBytes ? Intermediate : Invalid;
}
