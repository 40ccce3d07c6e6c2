/*
 * Builds the variable dialog and turns its fields into one MacroVariable or a batch of them. The
 * caller fills it through loadVariables, which keeps the old variable and the names already in
 * use; m_addrInfo then holds the address while the user edits, and changes with the type and the
 * address dialog. OK runs saveVarInfo, which checks name, address and number in turn and stops at
 * the first fault with the dialog still open. Results lie in m_varInfo and, for a batch, in
 * m_varInfoList; they count only after the dialog was accepted, because m_varInfo is filled before
 * the last checks.
 */
#include "macros/varsettingwidget.h"

#include "base/prompter.h"
#include "base/uilanguage.h"
#include "macros/macrobuildfiles.h"
#include "macros/scriptrecord.h"
#include "plc/addresscheck.h"
#include "plc/addresscontext.h"
#include "plc/addressinputdialog.h"
#include "plc/multicopy.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace {

using UiLanguage::pick;

} // namespace

varSettingWidget::varSettingWidget(QWidget* parent, bool multi, const AddressParser& parser)
    : QDialog(parent)
    , m_bMulti(multi)
    , m_parser(parser)
{
    setWindowTitle(pick("Variable set", "变量设定"));
    nameEdit = new QLineEdit(this);
    // One first character plus 1 to 20 more makes 2 to 21 in all, the upper end being
    // ScriptRecord::kMaxNameLength. The validator restrains typing only: setText in loadVariables
    // can still show a stored name outside the pattern.
    nameEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z_][0-9a-zA-Z_]{1,20}")), this));
    nameEdit->setToolTip(pick("Valid characters: A-Z, a-z, 0-9, _", "有效字符:A-Z,a-z,0-9,_"));
    typeBox = new QComboBox(this);
    // The position in this list is the value stored as dataType and handed to MacroDataType, so
    // the entries must keep their order in both languages. Position 0 is the bit type, which
    // addrInput relies on.
    typeBox->addItems(bEnglishUi
            ? QStringList { "bit ", "16bit integer", "16 positive int", "32bit integer",
                "32 positive int", "16bitBCDcode", "32bitBCD-code", "32bitfloat-Num" }
            : QStringList { "位 ", "16位整数", "16位正整型", "32位整数", "32位正整型", "16位BCD码",
                "32位BCD码", "32位浮点型数" });
    lengthEdit = new QLineEdit(QStringLiteral("1"), this);
    // The length follows from the type and is written by setDataTypeIndex; the user cannot edit
    // it.
    lengthEdit->setEnabled(false);
    rwBox = new QComboBox(this);
    rwBox->addItems(bEnglishUi ? QStringList { "Read", "Write", "Rd/Wt" }
                               : QStringList { "读", "写", "读/写" });
    // The position is stored as rwProperty, so this order is fixed too; a fresh dialog starts with
    // reading and writing.
    rwBox->setCurrentIndex(2);
    addrEdit = new QLineEdit(this);
    auto* addrButton = new QPushButton(this);
    addrButton->setFlat(true);
    addrButton->setIcon(QIcon(QStringLiteral(":/addressintput/images/address.bmp")));
    addrButton->setIconSize(QSize(24, 24));
    countBox = new QSpinBox(this);
    // The upper end equals ScriptRecord::kMaxVariables. Setting the range also lifts the value
    // from 0 to 1, which is the count a single variable gets while the box is hidden.
    countBox->setRange(1, 25);
    countBox->setFixedHeight(30);
    okButton = new QPushButton(pick("OK", "确定"), this);
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton(pick("Cancel", "取消"), this);

    const auto label = [this](const char* en, const char* zh, QWidget* buddy) {
        auto* l = new QLabel(pick(en, zh), this);
        l->setBuddy(buddy);
        return l;
    };
    auto* grid = new QGridLayout(this);
    grid->addWidget(label("Variable name:", "变量名:", nameEdit), 0, 0);
    grid->addWidget(nameEdit, 0, 1);
    grid->addWidget(label("Date type:", "数据类型:", typeBox), 0, 2);
    grid->addWidget(typeBox, 0, 3);
    grid->addWidget(label("  Length:", "长度:", lengthEdit), 1, 0);
    grid->addWidget(lengthEdit, 1, 1);
    grid->addWidget(label("Read/Write:", "读/写:", rwBox), 1, 2);
    grid->addWidget(rwBox, 1, 3);
    auto* addrRow = new QHBoxLayout;
    addrRow->addWidget(label("Address:", "地址:", addrEdit));
    addrRow->addWidget(addrEdit);
    addrRow->addWidget(addrButton);
    QLabel* countLabel = label("number:", "个数:", countBox);
    addrRow->addWidget(countLabel);
    addrRow->addWidget(countBox, 2);
    grid->addLayout(addrRow, 2, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 4);
    countLabel->setVisible(m_bMulti);
    countBox->setVisible(m_bMulti);

    // Connected after the list was filled, so the first entry becoming current does not call
    // setDataTypeIndex during construction.
    connect(typeBox, &QComboBox::currentIndexChanged, this, &varSettingWidget::setDataTypeIndex);
    connect(cancelButton, &QPushButton::clicked, this, &varSettingWidget::noSaveRecord);
    connect(okButton, &QPushButton::clicked, this, &varSettingWidget::saveVarInfo);
    connect(addrButton, &QPushButton::clicked, this, &varSettingWidget::addrInput);
}

// Takes over the variable to show and the names in use. m_varNames mixes the macro's own names
// with those of other tables, while m_ownVariables counts the macro's alone for the limit. The old
// variable is kept so that saveVarInfo can tell an unchanged name from a duplicate.
void varSettingWidget::loadVariables(const QVector<MacroVariable>& macroVars,
    const MacroVariable& var, const QStringList& otherNames)
{
    m_varNames.clear();
    for (const MacroVariable& v : macroVars)
        m_varNames << v.name;
    m_ownVariables = int(macroVars.size());
    m_varNames << otherNames;
    m_oldVarInfo = var;
    m_varInfo = var;
    // Must be set before the type below: setDataTypeIndex compares the type with this address and
    // would otherwise judge the previous one.
    m_addrInfo = var.addr;
    nameEdit->setText(var.name);
    // A stored type outside the list is pulled to its nearest end instead of leaving the box
    // without a selection.
    typeBox->setCurrentIndex(qBound(0, int(var.dataType), MacroDataType::kCount - 1));
    // Called directly because the box sends no signal when its index stays the same, as with a bit
    // variable in a fresh dialog.
    setDataTypeIndex(typeBox->currentIndex());
    addrEdit->setText(m_addrInfo.sText);
    rwBox->setCurrentIndex(qBound(0, int(var.rwProperty), 2));
    lengthEdit->setText(QString::number(MacroDataType::words(typeBox->currentIndex())));
}

// Keeps the address in step with the type. Going from a 16-bit to a 32-bit type leaves the address
// alone; going between bit and word replaces it, since an address of one kind cannot serve the
// other.
void varSettingWidget::setDataTypeIndex(int index)
{
    lengthEdit->setText(QString::number(MacroDataType::words(index)));
    const int kind = MacroDataType::isWord(index) ? 1 : 0;
    if (m_addrInfo.bWord != kind) {
        m_addrInfo.setDefault(kind == 1);
        addrEdit->setText(m_addrInfo.sText);
    }
}

void varSettingWidget::addrInput()
{
    const int kind = typeBox->currentIndex() == 0 ? 0 : 1;
    // The dialog works on m_addrInfo itself, so after acceptance only the text field has to catch
    // up.
    AddressInputDialog dialog(&m_addrInfo, addrEdit->text(), kind, this);
    if (Prompter::execDialog(dialog) == QDialog::Accepted) {
        addrEdit->setText(m_addrInfo.sText);
        okButton->setFocus();
    }
}

void varSettingWidget::noSaveRecord()
{
    reject();
}

// Counts on from the number at the end of the name; leading zeros are lost. Without such a number,
// or with one too large for an int, counting starts at 0, so "a99999999999" and 1 give "a1".
QString varSettingWidget::incrementNameSuffix(const QString& name, int i)
{
    if (i == 0)
        return name;
    int k = 0;
    // isDigit also accepts digits of other scripts; the second test limits the suffix to ASCII
    // ones.
    while (k < name.size() && name.at(name.size() - 1 - k).isDigit()
        && name.at(name.size() - 1 - k).unicode() < 128)
        ++k;
    bool ok = false;
    // Held in 64 bits so that adding i cannot overflow: "x2147483647" and 1 give "x2147483648".
    qint64 value = k ? name.right(k).toInt(&ok) : 0;
    if (!ok)
        value = 0;
    return name.left(name.size() - k) + QString::number(value + i);
}

QVector<AddrInfo> varSettingWidget::batchAddresses(const AddrInfo& a, int step, int count)
{
    // Advanced as the open project reads the address: LW in hexadecimal
    // when the project says so, PLC addresses by their address library.
    QVector<AddrInfo> list { a };
    // The list already holds the first address, so only the followers are requested. saveVarInfo
    // reads entry i for variable i and depends on this numbering.
    if (count > 1)
        list += multiCopyAddrInfos(AddressContext::current(), a, step, count - 1);
    return list;
}

void varSettingWidget::saveVarInfo()
{
    const auto warn = [this](QWidget* field, const QString& text) {
        field->setFocus();
        Prompter::warning(this, text, QStringLiteral(" "));
    };
    if (nameEdit->text().isEmpty()) {
        nameEdit->setFocus();
        return;
    }
    const auto takenName = [this, &warn](const QString& name) {
        if (!MacroBuildFiles::isTakenName(name))
            return false;
        warn(nameEdit,
            pick("%1 is a name of C or of the panel's macro library; a variable cannot take it",
                "%1是C语言或宏库已用的名称，变量不能使用")
                .arg(name));
        return true;
    };
    // The field's pattern takes 2 to 21 characters; a single one is only on
    // its way to a name (a stored variable keeps its own).
    if (nameEdit->text().size() < 2 && nameEdit->text() != m_oldVarInfo.name) {
        warn(nameEdit,
            pick("A variable name is 2 to 21 characters: a letter or _, then letters, digits "
                 "or _",
                "变量名为2到21个字符：字母或_开头，其后为字母、数字或_"));
        return;
    }
    if (takenName(nameEdit->text()))
        return;
    if (lengthEdit->text().isEmpty()) {
        warn(lengthEdit,
            pick("The number of batch addresses ranges from 1 to 1024",
                "批量地址的个数范围为：1-1024"));
        return;
    }
    const int type = typeBox->currentIndex();
    const int kind = MacroDataType::isWord(type) ? 1 : 0;
    // Parsed into a copy, so a refused text leaves m_addrInfo as it was.
    AddrInfo checked = m_addrInfo;
    const QString reason = m_parser ? m_parser(addrEdit->text(), kind, checked) : QString();
    if (!reason.isEmpty()) {
        warn(addrEdit, pick("Write address", "写入地址") + reason);
        return;
    }
    // A 32-bit variable takes two words from its address.
    const QString past = addressBlockFault(
        AddressContext::current(), checked.sText, kind, MacroDataType::words(type));
    if (!past.isEmpty()) {
        warn(addrEdit, pick("Write address: %1!", "写入地址：%1！").arg(past));
        return;
    }
    m_addrInfo = checked;
    m_addrInfo.bWord = quint8(kind);
    addrEdit->setText(m_addrInfo.sText);

    m_varInfo.count = countBox->value();
    // Set before the copy into m_varInfo, which would otherwise keep the old word count.
    m_addrInfo.nCount = MacroDataType::words(type);
    m_varInfo.addr = m_addrInfo;
    m_varInfo.name = nameEdit->text();
    m_varInfo.dataType = type;
    m_varInfo.rwProperty = rwBox->currentIndex();
    // An unchanged name is found in m_varNames as the variable's own entry, so only a changed one
    // is checked.
    if (m_varInfo.name != m_oldVarInfo.name && m_varNames.contains(m_varInfo.name)) {
        warn(nameEdit, pick("%1 already exist", "%1 已存在").arg(m_varInfo.name));
        return;
    }
    if (!m_bMulti) {
        accept();
        return;
    }
    const int g = countBox->value();
    // The limit is the macro's: names of other tables only may not be taken.
    if (g + m_ownVariables > ScriptRecord::kMaxVariables) {
        PromptRequest r;
        r.icon = QMessageBox::Warning;
        r.title = pick("Warning!", "警告！");
        r.text = pick("Each macro instruction can only support the establishment of 25 address "
                      "variables, please delete properly!",
            "每条宏指令最多只支持建立25个地址变量，请适当删除！");
        r.buttonTexts.insert(QMessageBox::Ok, pick("OK", "确定"));
        Prompter::ask(this, r);
        return;
    }
    // All entries start as copies of the checked variable. Entry 0 is thereby complete, and the
    // loop below begins at 1.
    m_varInfoList = QVector<MacroVariable>(g, m_varInfo);
    const QVector<AddrInfo> addresses = batchAddresses(m_addrInfo, MacroDataType::words(type), g);
    // Each address of the batch must be one the macro can use and its own.
    const auto refusal = [this, kind](const AddrInfo& address, AddrInfo* parsed) {
        AddrInfo scratch = address;
        return m_parser ? m_parser(address.sText, kind, parsed ? *parsed : scratch) : QString();
    };
    // Looked up once for the whole batch; the result is compared with i, which numbers the
    // followers from 1.
    const int stop = multiCopyFirstStop(AddressContext::current(), m_addrInfo, addresses.mid(1),
        [&refusal](const AddrInfo& a) { return refusal(a, nullptr).isEmpty(); });
    for (int i = 1; i < g; ++i) {
        m_varInfoList[i].addr = addresses.at(i);
        // Counted from the first name and not from the previous one, so i is the whole distance:
        // "v8" gives "v9", then "v10".
        m_varInfoList[i].name = incrementNameSuffix(m_varInfo.name, i);
        if (takenName(m_varInfoList[i].name))
            return;
        // Unlike the first name, a generated one has no exception for the old name: it must be
        // new.
        if (m_varNames.contains(m_varInfoList[i].name)) {
            warn(nameEdit, pick("%1 already exist", "%1 已存在").arg(m_varInfoList[i].name));
            return;
        }
        AddrInfo generated = addresses.at(i);
        const QString why = refusal(addresses.at(i), &generated);
        if (i == stop) {
            // A repeat passes the check: it is the end of the area.
            warn(countBox,
                pick("Write address", "写入地址") + QLatin1Char(' ') + addresses.at(i).sText
                    + QLatin1Char(' ')
                    + (why.isEmpty() ? pick("value out of range!", "地址值超出范围！") : why));
            return;
        }
        generated.bWord = quint8(kind);
        // Each entry carries the word count of the type, as the first one does.
        generated.nCount = m_addrInfo.nCount;
        m_varInfoList[i].addr = generated;
    }
    accept();
}
