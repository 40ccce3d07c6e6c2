/*
 * Converts project text to panel bytes and words a warning for the characters lost on the way.
 * encode() calls lostWarning() only when something was lost and a callback is set; fieldName()
 * supplies the part that says where the text stands. The bytes are returned either way.
 */
#include "items/paneltext.h"

#include "base/gb2312.h"

#include <QStringList>

namespace PanelText {

QString fieldName(Field field, bool english)
{
    struct Name
    {
        const char* en;
        const char* zh;
    };
    // Indexed by the Field value, so the rows must stand in enum order. The assertion below checks
    // only their number: two swapped rows would still compile.
    static const Name names[] = {
        { "message", "报警消息" },
        { "message", "报警消息" },
        { "recipe group name", "配方组名" },
        { "recipe name", "配方名" },
        { "element name", "元素名" },
        { "data item name", "数据项名称" },
        { "screen name", "画面名" },
        { "item text", "项目文本" },
        { "text", "文本" },
        { "heading", "标题" },
        { "message", "消息" },
        { "screen name", "画面名" },
        { "function text", "功能文本" },
        { "key text", "按键文本" },
        { "password", "密码" },
    };
    static_assert(sizeof names / sizeof names[0] == size_t(Field::Count), "a name per field");
    const int i = int(field);
    if (i < 0 || i >= int(Field::Count))
        return QString();
    return QString::fromUtf8(english ? names[i].en : names[i].zh);
}

QString lostWarning(const Site& site, const QString& lost, bool english)
{
    QStringList quoted;
    for (qsizetype i = 0; i < lost.size(); ++i) {
        // A surrogate pair is quoted as one character: with a letter and a pair (size 3), i is 0
        // with n = 1, then 1 with n = 2, and the loop ends.
        const qsizetype n = lost.at(i).isHighSurrogate() && i + 1 < lost.size() ? 2 : 1;
        quoted << (english ? QStringLiteral("\"%1\"") : QStringLiteral("“%1”")).arg(lost.mid(i, n));
        i += n - 1;
    }
    // Grows to, say, "[ Main ] Drop-down list, item text state 2, language 1"; an empty part or
    // language 0 adds nothing.
    QString where = site.owner;
    const QString field = fieldName(site.field, english);
    if (!field.isEmpty())
        where += (english ? QStringLiteral(", ") : QStringLiteral("，")) + field;
    if (!site.item.isEmpty())
        where += (english ? QStringLiteral(" ") : QString()) + site.item;
    if (site.language > 0)
        where += english ? QStringLiteral(", language %1").arg(site.language)
                         : QStringLiteral("，语言%1").arg(site.language);
    // Both texts go into one arg() call, so a "%2" inside the owner's name is not taken for a
    // placeholder.
    if (english)
        return QStringLiteral("%1: the panel's character set has no %2; the panel shows \"?\" "
                              "in its place")
            .arg(where, quoted.join(QStringLiteral(", ")));
    return QStringLiteral("%1：下位字符集没有%2，下位显示为“?”")
        .arg(where, quoted.join(QStringLiteral("、")));
}

QByteArray encode(const QString& text, int maxBytes, const Site& site, bool english,
    const std::function<void(const QString&)>& warn)
{
    QString lost;
    const QByteArray bytes = Gb2312::panelEncode(text, maxBytes, &lost);
    if (!lost.isEmpty() && warn)
        warn(lostWarning(site, lost, english));
    return bytes;
}

} // namespace PanelText
