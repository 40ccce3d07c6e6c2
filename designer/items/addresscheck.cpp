#include "items/addresscheck.h"

#include "base/prompter.h"
#include "base/uilanguage.h"
#include "plc/addrinfo.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

QString reason(const char* english, const char* chinese)
{
    return QCoreApplication::translate("AddressCheck", bEnglishUi ? english : chinese);
}

QRegularExpression whole(const char* pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)),
        QRegularExpression::CaseInsensitiveOption);
}

} // namespace

QString parseAddressText(const QString& text, int kind, AddrInfo& address)
{
    if (text.isEmpty())
        return reason(" the input address cannot be empty!", "输入地址不能为空！");
    struct Form
    {
        QRegularExpression pattern;
        const char* area;
        int word;
    };
    static const Form forms[] = {
        { whole("LB([0-9]+)"), "LB", 0 },
        { whole("LW([0-9]+)"), "LW", 1 },
        { whole("RWI([0-9]+)"), "RWI", 1 },
        { whole("LW_Bit([0-9]*\\.(0[0-9]|1[0-5]))"), "LW_Bit", 0 },
    };
    for (const Form& form : forms) {
        const QRegularExpressionMatch m = form.pattern.match(text);
        if (!m.hasMatch())
            continue;
        if (form.word != kind)
            return reason(
                " register type does not match address request!", "寄存器类型与地址要求不匹配！");
        AddrInfo parsed;
        parsed.setDefault(kind == 1);
        parsed.sArea = QString::fromLatin1(form.area);
        parsed.sNumber = m.captured(1);
        parsed.rebuildText();
        address = parsed;
        return QString();
    }
    static const QRegularExpression plc(
        QRegularExpression::anchoredPattern(QStringLiteral("\\[(\\S{1,255})\\](\\S{1,255})")));
    const QRegularExpressionMatch m = plc.match(text);
    if (!m.hasMatch())
        return reason(" Input format error!", "输入格式错误！");
    static const QRegularExpression split(QStringLiteral("^(.*?)([0-9][0-9.]*)$"));
    const QRegularExpressionMatch parts = split.match(m.captured(2));
    AddrInfo parsed;
    parsed.nSource = 1;
    parsed.nArea = quint8(kind);
    parsed.bWord = quint8(kind);
    parsed.sConnection = m.captured(1);
    parsed.sArea = parts.hasMatch() ? parts.captured(1) : m.captured(2);
    parsed.sNumber = parts.hasMatch() ? parts.captured(2) : QString();
    parsed.sText = text;
    address = parsed;
    return QString();
}

int checkAddressField(
    QWidget*, AddrInfo& address, const QString& fieldName, QLineEdit* edit, int kind)
{
    if (!edit)
        return 0;
    const QString text = edit->text();
    QString problem;
    if (text.isEmpty() || text != address.sText || address.bWord != quint8(kind))
        problem = parseAddressText(text, kind, address);
    if (problem.isEmpty()) {
        address.bWord = quint8(kind);
        edit->setText(address.sText);
        return 1;
    }
    PromptRequest request;
    request.icon = QMessageBox::Warning;
    request.text = fieldName + problem;
    request.buttons = QMessageBox::Ok;
    request.buttonTexts.insert(
        QMessageBox::Ok, bEnglishUi ? QStringLiteral("OK") : QStringLiteral("确定"));
    Prompter::ask(edit->window(), request);
    edit->setFocus();
    edit->selectAll();
    return 0;
}
