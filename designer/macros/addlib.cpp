/*
 * Runs the dialog that obtains a macro name and does not close with OK until the name passes every
 * check. The constructor copies the names already in use, and a validator on the field limits what
 * can be typed. Each edit refreshes the message label through onTextChanged(), while OK leads to
 * accepted(), which repeats the checks in order and stops at the first failure. Only its last line
 * closes the dialog, so callers should read name after an Accepted result and not before.
 */
#include "macros/addlib.h"

#include "base/uilanguage.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

using UiLanguage::pick;

// What the field takes, as its validator holds it.
QString patternHint()
{
    return pick("Valid characters: A-Z, a-z, 0-9, _ (no digit first), at most 21",
        "有效字符：A-Z、a-z、0-9、_（首字符不能是数字），最多21个");
}

// One wording for both the live check while typing and the final check on OK, so the two cannot
// drift apart.
QString patternMessage()
{
    return pick("A name takes only English letters, digits and underscores, no digit first",
        "名称只能为英文字母、数字、下划线，且首字符不能是数字");
}

} // namespace

AddLib::AddLib(const QVector<ScriptRecord>& records, QWidget* parent)
    : QDialog(parent)
{
    // Only the names are kept, so later changes to records go unnoticed. A record being renamed
    // counts as taken too if the caller leaves it in the list.
    for (const ScriptRecord& r : records)
        m_existing << r.name;
    m_promptLabel = new QLabel(pick("Please enter the macro name:", "请输入宏指令名称:"), this);
    messageLabel = new QLabel(this);
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->button(QDialogButtonBox::Ok)->setText(pick("OK", "确定"));
    buttonBox->button(QDialogButtonBox::Cancel)->setText(pick("Cancel", "取消"));
    m_promptLabel->setBuddy(nameEdit);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_promptLabel, 0, 0, 3, 1);
    grid->addWidget(nameEdit, 0, 1, 3, 3);
    grid->addWidget(messageLabel, 2, 0, 2, 2);
    grid->addWidget(buttonBox, 3, 3, 2, 2);

    connect(nameEdit, &QLineEdit::textChanged, this, &AddLib::onTextChanged);
    // The slot accepted() hides QDialog's signal of the same name. Code that wants to know when
    // the dialog was accepted must connect to &QDialog::accepted.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &AddLib::accepted);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // One leading character plus up to 20 more gives the limit of 21. "_a1" can be typed, while
    // "1a" is stopped at the digit. setValidator() takes no ownership, hence the dialog as parent.
    nameEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z_][0-9a-zA-Z_]{0,20}")), this));
    nameEdit->setToolTip(patternHint());
}

const QStringList& AddLib::reservedWords()
{
    static const QStringList words = {
        "null",
        "int",
        "short",
        "long",
        "float",
        "double",
        "byte",
        "char",
        "String",
        "const",
        "true",
        "false",
        "public",
        "static",
        "private",
        "protected",
        "default",
        "continue",
        "while",
        "goto",
        "return",
        "volatile",
        "void",
        "for",
        "class",
        "if",
        "else",
        "switch",
        "case",
        "break",
        "do",
        "catch",
        "throw",
        "throws",
        "try",
        "finall",
        "finally",
        "new",
        "this",
        "package",
        "SysInit",
        "import",
        "implements",
        "extends",
        "abstract",
        "super",
        "strictfp",
        "interface",
        "transient",
        "synchronized",
        "instanceof",
        "native",
    };
    return words;
}

void AddLib::onTextChanged(const QString& text)
{
    // Clearing first removes the reason for an earlier refusal as soon as the text changes.
    messageLabel->clear();
    if (!ScriptRecord::isValidName(text))
        messageLabel->setText(patternMessage());
}

void AddLib::accepted()
{
    // Assigned before the checks, so after a refusal it holds the refused text.
    name = nameEdit->text();
    for (const QString& existing : qAsConst(m_existing)) {
        // Letter case is ignored here: with a record "Alarm", the name "alarm" is refused.
        if (existing.compare(name, Qt::CaseInsensitive) == 0) {
            messageLabel->setText(name + pick(" already exists", "已存在"));
            return;
        }
    }
    // This lookup is case-sensitive, unlike the one for existing names: "int" is refused here but
    // "Int" is not.
    if (reservedWords().contains(name)) {
        messageLabel->setText(name + pick(" is a reserved keyword", "是保留关键字"));
        return;
    }
    // The validator treats an empty field as unfinished input, not as invalid, so OK can arrive
    // with nothing typed.
    if (name.isEmpty()) {
        messageLabel->setText(pick("Name can not be empty!", "名称不能为空！"));
        return;
    }
    // The validator filters typing but not text set by code through the public nameEdit, so the
    // pattern is checked once more.
    if (!ScriptRecord::isValidName(name)) {
        messageLabel->setText(patternMessage());
        return;
    }
    accept();
}
