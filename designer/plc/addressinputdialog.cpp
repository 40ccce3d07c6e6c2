/*
 * Lets the user compose a PLC or panel address from a storage, a protocol, a register area and a
 * number typed or keyed in, and writes it to the caller's record once it passes the checks. The
 * boxes form a chain: a new storage row refills the protocols, a new protocol refills the
 * registers, and a new register row sets the area and refreshes the shown radix and range. The
 * slots collect their choices in m_addr, so the target stays untouched until the input button
 * accepts. Ports and areas come from a context copied at construction.
 */
#include "plc/addressinputdialog.h"

#include "base/dialogscaler.h"
#include "base/gb2312.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "plc/addresscheck.h"
#include "plc/addrgrammar.h"
#include "plc/addrlibrary.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr int kDesignWidth = 380;
constexpr int kDesignHeight = 310;

QString radixName(QChar radix)
{
    const bool en = bEnglishUi;
    if (radix == QLatin1Char('O'))
        return en ? QStringLiteral("Octal") : QStringLiteral("8进制");
    if (radix == QLatin1Char('H'))
        return en ? QStringLiteral("Hexadecimal") : QStringLiteral("16进制");
    return en ? QStringLiteral("Decimal") : QStringLiteral("10进制");
}

bool fitsBound(const QString& number, int base, quint32 bound)
{
    bool ok = false;
    // ok turns false for empty text, for a digit outside the base and for a value past 64 bits, so
    // such text never fits. With bound 4095 in base 16, FFF fits and 1000, which is 4096, does
    // not.
    const qulonglong v = number.toULongLong(&ok, base);
    return ok && v <= 0xFFFFFFFFull && v <= bound;
}

// Models whose word list carries their double-word areas too.
bool hidesDwordAreas(const QString& model)
{
    // The comparison is case-sensitive, so both spellings of the 485BD model are listed.
    static const char* const models[] = { "Mitsubishi_Fx2n", "Mitsubishi_Fx3U", "Mitsubishi_Fx3G",
        "Mitsubishi_FX485BD", "Mitsubishi_Fx485BD", "Telmoor" };
    for (const char* m : models) {
        if (model == QLatin1String(m))
            return true;
    }
    return false;
}

} // namespace

AddressInputDialog::AddressInputDialog(
    AddrInfo* target, const QString& text, int kind, QWidget* parent)
    : AddressInputDialog(target, text, kind, false, parent)
{
}

AddressInputDialog::AddressInputDialog(
    AddrInfo* target, const QString& text, int kind, bool hideDwordAreas, QWidget* parent)
    : AddressInputDialog(target, text, kind, hideDwordAreas, false, parent)
{
}

AddressInputDialog::AddressInputDialog(AddrInfo* target, const QString& text, int kind,
    bool hideDwordAreas, bool doubleWord, QWidget* parent)
    : QDialog(parent)
    , m_pTarget(target)
    , m_nKind(kind)
    , m_bHideDwordAreas(hideDwordAreas)
    , m_bDoubleWord(doubleWord)
    , m_context(AddressContext::current())
{
    // buildForm connects the slots before fillStorage adds rows. Adding to an empty box selects
    // row 0, which fires the storage slot and loads the internal registers, so the start values
    // below find a filled register list.
    buildForm();
    fillStorage();
    startFromText(text);
    // The scaler is made last, when every widget has its design geometry; until then resizeEvent
    // finds it null and returns.
    m_pScaler = std::make_unique<DialogScaler>(this);
    m_pScaler->setOptions(0x17f);
    m_pScaler->recordWidgets();
}

AddressInputDialog::AddressInputDialog(AddrInfo* target, int kind, QWidget* parent)
    : QDialog(parent)
    , m_pTarget(target)
    , m_nKind(kind)
    , m_context(AddressContext::current())
{
    buildForm();
    fillStorage();
    startFromRecord();
    m_pScaler = std::make_unique<DialogScaler>(this);
    m_pScaler->setOptions(0x17f);
    m_pScaler->recordWidgets();
}

AddressInputDialog::~AddressInputDialog() = default;

void AddressInputDialog::buildForm()
{
    setObjectName(QStringLiteral("AddressInputDialog"));
    setWindowTitle(tr("地址输入"));
    setFixedSize(kDesignWidth, kDesignHeight);

    const auto combo = [this](const char* name, int x, int y, int h) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(x, y, 160, h);
        return c;
    };
    m_storage = combo("comboBox_storage", 10, 10, 22);
    m_register = combo("comboBox_register", 10, 40, 22);
    m_protocol = combo("comboBox_protocol", 10, 70, 20);
    m_protocol->hide();

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("addressinputdialog_address_lineedit"));
    m_edit->setGeometry(180, 70, 131, 21);
    m_edit->setFocusPolicy(Qt::ClickFocus);

    const auto label = [this](const char* name, const QString& text, QRect r) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(r);
        return l;
    };
    label("radix", tr("输入类型："), QRect(180, 10, 91, 20));
    label("range", tr("地址范围："), QRect(180, 40, 91, 20));
    m_radixIndex = label("radix_index", tr("10进制"), QRect(280, 10, 91, 20));
    m_rangeIndex = label("range_index", QStringLiteral("0-65535"), QRect(280, 40, 91, 20));
    label("label_prompt", QString(), QRect(10, 95, 301, 20));

    const auto button = [this](const char* name, const QString& text, QRect r) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        // Keys that take no focus leave the cursor and the selection in the number box.
        b->setFocusPolicy(Qt::NoFocus);
        // Otherwise Enter in the number box could press one of the dialog's buttons.
        b->setAutoDefault(false);
        return b;
    };
    struct Key
    {
        const char* name;
        const char* text;
        int x, y;
    };
    static const Key keys[] = {
        { "pushbtn1", "1", 10, 120 },
        { "pushbtn2", "2", 60, 120 },
        { "pushbtn3", "3", 110, 120 },
        { "pushbtn4", "4", 160, 120 },
        { "pushbtn5", "5", 210, 120 },
        { "pushbtn6", "6", 10, 160 },
        { "pushButton7", "7", 60, 160 },
        { "pushButton8", "8", 110, 160 },
        { "pushButton9", "9", 160, 160 },
        { "pushButton0", "0", 210, 160 },
        { "pushbtna", "A", 10, 200 },
        { "pushbtnb", "B", 60, 200 },
        { "pushbtnc", "C", 110, 200 },
        { "pushbtnd", "D", 160, 200 },
        { "pushbtne", "E", 210, 200 },
        { "pushbtnf", "F", 10, 240 },
        { "pushbtndot", ".", 60, 240 },
        { "pushbtnslash", "/", 110, 240 },
        { "pushbtncolon", ":", 160, 240 },
    };
    for (const Key& k : keys) {
        const QString text = QLatin1String(k.text);
        QPushButton* b = button(k.name, text, QRect(k.x, k.y, 50, 40));
        connect(b, &QPushButton::clicked, this, [this, text] { insertKey(text); });
    }
    connect(button("pushbtnclear", tr("清除"), QRect(260, 120, 50, 40)), &QPushButton::clicked,
        this, &AddressInputDialog::on_pushbtnclear_clicked);
    connect(button("pushbtnback", tr("后退"), QRect(260, 160, 50, 40)), &QPushButton::clicked, this,
        &AddressInputDialog::on_pushbtnback_clicked);
    connect(button("pushbtnquit", tr("离开"), QRect(260, 200, 50, 40)), &QPushButton::clicked, this,
        &AddressInputDialog::on_pushbtnquit_clicked);
    QPushButton* input = button("pushbtnintput", tr("输入"), QRect(210, 240, 100, 40));
    input->setFocusPolicy(Qt::StrongFocus);
    connect(input, &QPushButton::clicked, this, &AddressInputDialog::on_pushbtnintput_clicked);

    connect(m_storage, &QComboBox::currentIndexChanged, this,
        &AddressInputDialog::on_comboBox_storage_currentIndexChanged);
    // currentTextChanged also reports the empty text when the box is cleared for a port, so the
    // register list empties together with the protocols.
    connect(m_protocol, &QComboBox::currentTextChanged, this,
        &AddressInputDialog::on_comboBox_protocol_currentIndexChanged);
    connect(m_register, &QComboBox::currentIndexChanged, this,
        &AddressInputDialog::on_comboBox_register_currentIndexChanged);
    connect(m_edit, &QLineEdit::textChanged, this,
        &AddressInputDialog::on_addressinputdialog_address_lineedit_textChanged);
}

void AddressInputDialog::fillStorage()
{
    QStringList rows { bEnglishUi ? QStringLiteral("Internal memory")
                                  : QStringLiteral("内部存储器") };
    for (const LinkPort& port : m_context.ports) {
        // isEmpty() must come before first(), which needs at least one protocol. Skipped ports
        // make a row differ from its port position: with port 2 unnamed, row 2 is port 3.
        if (port.sLinkName.isEmpty() || port.vProtocols.isEmpty()
            || port.vProtocols.first().sModel.contains(QLatin1String("Modbus_RTU_Slaver")))
            continue;
        rows.append(port.sLinkName);
    }
    m_storage->addItems(rows);
}

void AddressInputDialog::fillInternalRegisters()
{
    if (m_nKind == 0)
        m_register->addItems({ QStringLiteral("LB"), QStringLiteral("LW_Bit") });
    else if (m_nKind == 1)
        m_register->addItems({ QStringLiteral("LW"), QStringLiteral("RWI") });
}

void AddressInputDialog::fillProtocolRegisters(const ProtocolInfo& protocol)
{
    const SerialDriverInfo& d = protocol.driver;
    if (m_nKind == 0) {
        m_register->addItems(d.lsBitAddrReg);
    } else if (m_nKind == 1) {
        QStringList words = d.lsWordAddrReg;
        // Removal runs before the append below, so with both flags set the double-word areas still
        // end up in the list, behind the plain word areas. With words D, C and double words C, X,
        // hiding alone gives D and both flags give D, C, X.
        if (m_bHideDwordAreas && hidesDwordAreas(protocol.sModel))
            words.removeIf([&d](const QString& a) { return d.lsDwordAddrReg.contains(a); });
        // A 32-bit field also takes the areas of double words only.
        for (const QString& area : d.lsDwordAddrReg) {
            if (m_bDoubleWord && !area.isEmpty() && !words.contains(area))
                words.append(area);
        }
        m_register->addItems(words);
    }
}

int AddressInputDialog::currentPortIndex() const
{
    // The row cannot serve as the index because fillStorage skips ports, so the link name decides;
    // of two ports with one name the first is taken.
    const QString name = m_storage->currentText();
    for (int i = 0; i < m_context.ports.size(); ++i) {
        if (m_context.ports.at(i).sLinkName == name)
            return i;
    }
    return -1;
}

int AddressInputDialog::storageRowOfSource(int source) const
{
    if (source == 0)
        return 0;
    if (source > m_context.ports.size())
        return -1;
    const int row = m_storage->findText(
        m_context.ports.at(source - 1).sLinkName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Row 0 is the internal memory, so a hit there is not a port. A port that fillStorage skipped
    // also gives -1, which deselects the box.
    return row > 0 ? row : -1;
}

void AddressInputDialog::startFromText(const QString& text)
{
    AddrInfo copy = m_addr;
    if (checkAddressText(m_context, copy, text, m_nKind) == AddrCheckValid) {
        m_addr = copy;
        // Setting the rows runs the list slots, which overwrite the fields
        // the check filled; the check's fields stand where a row did not change.
        const AddrInfo checked = copy;
        // Storage, protocol and register are set in this order because each change refills the
        // boxes after it; a register chosen earlier would be lost.
        m_storage->setCurrentIndex(storageRowOfSource(checked.nSource));
        if (checked.nSource != 0)
            m_protocol->setCurrentIndex(m_protocol->findText(
                checked.sConnection, Qt::MatchExactly | Qt::MatchCaseSensitive));
        const int reg
            = m_register->findText(checked.sArea, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (reg >= 0)
            m_register->setCurrentIndex(reg);
        m_edit->setText(checked.sNumber);
    } else {
        m_storage->setCurrentIndex(0);
        m_register->setCurrentIndex(m_nKind != 0 ? 1 : 0);
        m_edit->setText(QStringLiteral("0"));
    }
    updateDisplay();
    m_edit->setFocus();
    m_edit->selectAll();
}

void AddressInputDialog::startFromRecord()
{
    m_storage->setCurrentIndex(storageRowOfSource(m_pTarget ? m_pTarget->nSource : 0));
    if (m_pTarget)
        m_register->setCurrentIndex(
            m_register->findText(m_pTarget->sArea, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_edit->setText(m_pTarget ? m_pTarget->sNumber : QString());
    if (QWidget* input = findChild<QWidget*>(QStringLiteral("pushbtnintput")))
        input->setFocus();
    m_edit->setFocus();
    m_edit->selectAll();
}

void AddressInputDialog::on_comboBox_storage_currentIndexChanged(int row)
{
    if (row == 0) {
        // The registers are refilled while the protocol box still holds its old entries, so
        // m_addr.sConnection can keep the name of the last connection; the input button writes an
        // empty one for an internal address instead.
        m_register->clear();
        fillInternalRegisters();
        m_register->setCurrentIndex(m_register->count() > 0 ? 0 : -1);
        m_protocol->clear();
        m_protocol->hide();
        m_addr.nSource = 0;
    } else {
        const int port = currentPortIndex();
        // The source is the port position plus one, with 0 kept for internal memory: the port at
        // index 2 gives source 3.
        m_addr.nSource = quint8(port < 0 ? m_context.ports.size() : port + 1);
        m_protocol->show();
        m_protocol->clear();
        if (port >= 0) {
            for (const ProtocolInfo& p : m_context.ports.at(port).vProtocols)
                m_protocol->addItem(p.sName);
        }
    }
    m_addr.sArea = m_register->currentText();
    updateDisplay();
}

void AddressInputDialog::on_comboBox_protocol_currentIndexChanged(const QString& name)
{
    // When the storage slot clears this box for internal memory, the register list is already
    // filled; without this return it would be emptied again.
    if (m_storage->currentIndex() == 0)
        return;
    m_register->clear();
    if (const ProtocolInfo* p = m_context.findProtocol(name)) {
        fillProtocolRegisters(*p);
        if (m_nKind != 0 && m_nKind != 1)
            return;
    }
    updateDisplay();
}

void AddressInputDialog::on_comboBox_register_currentIndexChanged(int row)
{
    // Clearing the register box also lands here with row -1, which is stored as 255 until the
    // refill selects row 0.
    m_addr.nArea = quint8(row);
    m_addr.sArea = m_register->currentText();
    m_edit->setFocus();
    m_edit->selectAll();
    m_addr.sConnection = m_protocol->currentText();
    updateDisplay();
}

void AddressInputDialog::on_addressinputdialog_address_lineedit_textChanged(const QString& text)
{
    m_addr.sNumber = text;
}

void AddressInputDialog::updateDisplay()
{
    const QString area = m_register->currentText();
    if (m_storage->currentIndex() == 0) {
        const quint32 bound = m_context.addrRange;
        // The base affects both labels: a bound of 4095 shows as 0~FFF in hexadecimal and as
        // 0~4095 in decimal. LW_Bit shows 0.00~4095.15.
        const bool hex = internalNumberBase(area, m_context.lwHex) == 16;
        m_radixIndex->setText(radixName(hex ? QLatin1Char('H') : QLatin1Char('D')));
        if (area == QLatin1String("LW_Bit"))
            m_rangeIndex->setText(QStringLiteral("0.00~%1.15").arg(bound));
        else
            m_rangeIndex->setText(
                QStringLiteral("0~") + QString::number(bound, hex ? 16 : 10).toUpper());
        return;
    }
    // While the boxes are being refilled a row can be -1 for a moment; returning then keeps at()
    // in range and leaves the labels as they were.
    const int port = currentPortIndex();
    const int protocolRow = m_protocol->currentIndex();
    if (m_storage->currentIndex() < 1 || protocolRow < 0 || m_register->currentIndex() < 0
        || port < 0)
        return;
    const QVector<ProtocolInfo>& protocols = m_context.ports.at(port).vProtocols;
    if (protocolRow >= protocols.size())
        return;
    const SerialDriverInfo& d = protocols.at(protocolRow).driver;
    // The register box lists only bit or word areas, so its row is not the index into the driver's
    // parallel lists. If all areas are M, D and the word box holds D, its row is 0 but k is 1.
    const int k = int(d.lsAllAddrReg.indexOf(area));
    if (k < 0)
        return;
    // A catalogue entry may list fewer radixes or ranges than areas.
    const QString radix = d.lsAddrRadix.value(k);
    m_radixIndex->setText(radixName(radix == QLatin1String("O") ? QLatin1Char('O')
            : radix == QLatin1String("H")                       ? QLatin1Char('H')
                                                                : QLatin1Char('D')));
    m_rangeIndex->setText(d.lsAddrRange.value(k));
}

void AddressInputDialog::insertKey(const QString& key)
{
    // insert() replaces the selection or writes at the cursor, and textChanged then updates
    // m_addr.
    m_edit->insert(key);
}

void AddressInputDialog::on_pushbtnback_clicked()
{
    QString text = m_edit->text();
    text.chop(1);
    m_edit->setText(text);
}

void AddressInputDialog::on_pushbtnclear_clicked()
{
    m_edit->clear();
}

void AddressInputDialog::on_pushbtnquit_clicked()
{
    reject();
}

void AddressInputDialog::on_pushbtnintput_clicked()
{
    const bool internal = m_storage->currentIndex() == 0;
    if (internal)
        m_addr.nExtra = 100;
    // Area LW with number 10 gives LW10; area D with number 100 on connection PLC1 gives
    // [PLC1]D100.
    m_addr.sText
        = (internal ? QString() : QLatin1Char('[') + m_protocol->currentText() + QLatin1Char(']'))
        + m_addr.sArea + m_addr.sNumber;
    // A refused input keeps the dialog open, and only m_addr has changed so far.
    const int code = checkInput();
    if (code != AddrCheckValid) {
        PromptRequest request;
        request.icon = QMessageBox::NoIcon;
        request.title = QStringLiteral(" ");
        request.text = inputMessage(code);
        Prompter::ask(nullptr, request);
        m_edit->setFocus();
        m_edit->selectAll();
        return;
    }
    if (m_pTarget) {
        m_pTarget->nSource = m_addr.nSource;
        m_pTarget->sText = m_addr.sText;
        m_pTarget->sNumber = m_addr.sNumber;
        m_pTarget->nArea = m_addr.nArea;
        m_pTarget->nExtra = m_addr.nExtra;
        m_pTarget->sArea = m_addr.sArea;
        m_pTarget->bWord = quint8(m_nKind);
        m_pTarget->sConnection = internal ? QLatin1String("") : m_protocol->currentText();
    }
    accept();
}

int AddressInputDialog::checkInput() const
{
    const QString n = m_edit->text();
    const QString a = m_register->currentText();
    if (m_storage->currentIndex() != 0) {
        // For an empty number this code stands for the missing text, and inputMessage words it
        // that way.
        if (n.isEmpty())
            return AddrCheckNotServed;
        const int port = currentPortIndex();
        // An unknown port gets a number one past the list, which checkAddrFromLib meets with an
        // empty protocol and so with no matching area.
        const int portNumber = port < 0 ? int(m_context.ports.size()) + 1 : port + 1;
        return checkAddrFromLib(portNumber, m_protocol->currentIndex(), m_register->currentIndex());
    }
    const bool lb = a == QLatin1String("LB"), lw = isLwAreaName(a), rwi = a == QLatin1String("RWI"),
               lwBit = a == QLatin1String("LW_Bit");
    if ((lb || lw || rwi || lwBit) && n.isEmpty())
        return AddrCheckNotServed;
    if ((m_nKind == 0 && !(lb || lwBit)) || (m_nKind == 1 && !(lw || rwi)))
        return AddrCheckKindMismatch;
    static const QRegularExpression decimal(QStringLiteral("^[0-9]+$"));
    // The hex pattern takes capitals only, so 1F passes and 1f is a bad number.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]+$"));
    const quint32 bound = m_context.addrRange;
    if (lb || rwi || (lw && internalNumberBase(a, m_context.lwHex) == 10)) {
        if (!decimal.match(n).hasMatch())
            return AddrCheckBadNumber;
        // Ten digits hold the largest 32-bit value, 4294967295; longer text is refused even if it
        // only adds leading zeros. A bound of 0, for a panel model that is not known, lets only
        // the value 0 through.
        if (n.size() > 10 || !fitsBound(n, 10, bound))
            return AddrCheckOutOfRange;
    } else if (lw) {
        if (!hex.match(n).hasMatch())
            return AddrCheckBadNumber;
        if (n.size() > 10 || !fitsBound(n, 16, bound))
            return AddrCheckOutOfRange;
    } else if (lwBit) {
        if (!isBitNumberText(n))
            return AddrCheckBadNumber;
        // For 12.05 only the word number 12 is held against the bound; the bit part is left to
        // isBitNumberText.
        const QString word = n.section(QLatin1Char('.'), 0, 0);
        if (!word.isEmpty() && !fitsBound(word, 10, bound))
            return AddrCheckOutOfRange;
    }
    return AddrCheckValid;
}

int AddressInputDialog::checkAddrFromLib(int portNumber, int protocolRow, int registerRow) const
{
    // The port number counts from 1 and the rows from 0, so an unselected box, row -1, ends here.
    if (portNumber < 1 || protocolRow < 0 || registerRow < 0)
        return AddrCheckNoProtocol;
    const QString n = m_edit->text();
    static const QRegularExpression chars(QStringLiteral("^[a-fA-F0-9.:]+$"));
    if (!chars.match(n).hasMatch())
        return AddrCheckBadCharacter;
    // Only ASCII passes the pattern above, so the byte count equals the character count and 31
    // characters are the most allowed.
    if (Gb2312::encode(n).size() >= 32)
        return AddrCheckTooLong;
    // The protocol stays empty when the port or row is past its list; it then has no areas, and
    // the area lookup below answers AddrCheckFormat.
    ProtocolInfo protocol;
    if (portNumber - 1 < m_context.ports.size()) {
        const QVector<ProtocolInfo>& list = m_context.ports.at(portNumber - 1).vProtocols;
        if (protocolRow < list.size())
            protocol = list.at(protocolRow);
    }
    const QString area = m_register->currentText();
    const int k = int(protocol.driver.lsAllAddrReg.indexOf(area));
    if (k < 0)
        return AddrCheckFormat;
    qDebug() << "AddressInputDialog::checkAddrFromLib"
             << AddrLibrary::fileNameForMaker(protocol.sMaker) << protocol.sMaker
             << protocol.sModel;
    const AddrLibrary* lib = AddrLibrary::forMaker(protocol.sMaker);
    if (!lib)
        return AddrCheckNoProtocol;
    AddrTextRec rec {};
    rec.count = 1;
    rec.value = protocol.nStation;
    rec.extra = 1;
    if (!fillAddrField(rec.areaName, area) || !fillAddrField(rec.numberText, n))
        return AddrCheckTooLong;
    // The library counts kinds from 1, so a bit field passes 1 and a word field 2. Its codes go to
    // the caller as they come.
    const int code = lib->checkAddrCorrect(plcAddrKey(protocol), rec, m_nKind + 1);
    qDebug() << "Common.dll check" << code << m_nKind << n;
    return code;
}

QString AddressInputDialog::inputMessage(int code)
{
    const bool en = bEnglishUi;
    switch (code) {
    case AddrCheckOutOfRange:
        return en ? QStringLiteral("Address value is out of range！") : tr("地址值超出范围！");
    case AddrCheckKindMismatch:
        return en ? QStringLiteral("Register type and address does not match!")
                  : tr("寄存器类型与地址要求不匹配！");
    case AddrCheckNotServed:
        return en ? QStringLiteral("The input address must not be empty!")
                  : tr("输入地址不能为空！");
    case AddrCheckNoProtocol:
        return en ? QStringLiteral("No add connection interface!") : tr("没有添加该连接口！");
    // Bad characters, bad numbers, overlong text and unmatched areas share the format message
    // below.
    default:
        break;
    }
    return en ? QStringLiteral("Input format error!") : tr("输入格式错误！");
}

void AddressInputDialog::resizeEvent(QResizeEvent*)
{
    if (!m_pScaler)
        return;
    m_pScaler->applyGeometry();
    m_pScaler->refreshButtonIcons();
    if (!m_pScaler->isActive())
        return;
    const double f = m_pScaler->dpiFactor();
    // A factor of 1.5 gives 570 by 465. The design size is scaled anew each time, so repeated
    // resizes do not add up, and setting the same size again raises no further event.
    setFixedSize(int(std::trunc(f * kDesignWidth)), int(std::trunc(f * kDesignHeight)));
}
