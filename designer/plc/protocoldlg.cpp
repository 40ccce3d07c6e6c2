/*
 * Edits one protocol record of a port: name, maker, model, communication limits and, for one
 * maker, a second page with frame settings. Choosing a maker refills the model list, and choosing
 * a model loads that driver's defaults, so much of the work runs through combo box signals and
 * depends on their order. The constructor therefore builds the form, connects the signals, fills
 * the makers and only then shows the record. The accept slot checks the input against all
 * protocols of the project before it writes m_protocol, which holds the result.
 */
#include "plc/protocoldlg.h"

#include "base/dialogscaler.h"
#include "base/helplauncher.h"
#include "base/numberpatternvalidator.h"
#include "base/prompter.h"
#include "base/uilanguage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int kDesignWidth = 405;
constexpr int kDesignHeight = 504;

// Gives the text appended to a maker's display name, or null when the table has none; the
// comparison is case-sensitive. Each suffix has to begin with "(", because on_btn_accepted cuts
// the displayed text at the first one to get the maker name.
const char* makerSuffix(const QString& key)
{
    static const struct
    {
        const char* key;
        const char* suffix;
    } table[] = {
        { "AIBUS", "(厦门宇电)" },
        { "Custom", "(自定义)" },
        { "DELTA", "(台达)" },
        { "EMERSON", "(艾默生)" },
        { "FATEK", "(永宏)" },
        { "FUJI", "(富士)" },
        { "Haiwell", "(海为)" },
        { "HOLLYSYS", "(和利时)" },
        { "HUIXIANG", "(汇想)" },
        { "KEWEI", "(科威)" },
        { "KEYENCE", "(基恩士)" },
        { "Telmoor", "(Quenrel)" },
        { "LETRUN", "(力创)" },
        { "LG", "(驱动)" },
        { "midea", "(美的)" },
        { "MITSUBISHI", "(三菱)" },
        { "OMRON", "(欧姆龙)" },
        { "PANASONIC", "(松下)" },
        { "POWTRAN", "(普传)" },
        { "QUANQIAO", "(全桥)" },
        { "SIEMENS", "(西门子)" },
        { "VIGOR", "(丰炜)" },
        { "XIKONG", "(矽控)" },
        { "XINJIE", "(信捷)" },
        { "YUANDA", "(远大)" },
        { "Flangk", "(弗朗科)" },
        { "Ostry", "(Mirvane)" },
        { "PANKONG", "(磐控)" },
        { "RUNPOWER", "(蓝普锋)" },
        { "INOVANCE", "(汇川)" },
        { "INVT", "(英威腾)" },
        { "SCHNEIDER", "(施耐德)" },
        { "DWIN", "(迪文)" },
        { "Modbus_WuLian", "(物联i家)" },
        { "Megmeet", "(麦格米特)" },
        { "XFOYO", "(兴丰元)" },
        { "GCTech", "(高川电气)" },
        { "youli", "(优力)" },
        { "YUANXIN", "(源信电气)" },
        { "ZOVAV", "(佐瓦)" },
        { "VEICHI", "(伟创)" },
    };
    for (const auto& row : table) {
        if (key == QLatin1String(row.key))
            return row.suffix;
    }
    return nullptr;
}

QSpinBox* spin(QWidget* parent, const char* name, int low, int high)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(low, high);
    return s;
}

} // namespace

// An index of -1 makes a new record from built-in defaults and ignores the one passed in. Index 0
// is the port's first protocol, and a higher one is a further protocol, whose maker and model are
// fixed.
ProtocolDlg::ProtocolDlg(
    const ProtocolInfo& record, int index, int linkKind, Project project, QWidget* parent)
    : QDialog(parent)
    , m_index(index)
    , m_linkKind(linkKind)
    , m_project(std::move(project))
{
    if (index == -1)
        setDefaultProtocol();
    else
        m_protocol = record;
    buildForm();
    setWindowTitle(bEnglishUi ? QStringLiteral("Bus") : tr("协议"));
    if (index > 0) {
        m_manu->setEnabled(false);
        m_model->setEnabled(false);
    }
    // Connected before the list is filled on purpose: the first maker added becomes current, and
    // its signal fills the model list and loads the first driver's defaults.
    connect(m_manu, &QComboBox::currentTextChanged, this, &ProtocolDlg::on_combo_manu_Changed);
    connect(m_model, &QComboBox::currentTextChanged, this, &ProtocolDlg::on_combo_model_Changed);
    if (m_project.catalogue) {
        QStringList makers;
        for (const SerialDriverMaker& maker : m_project.catalogue->makers) {
            // A maker is offered only if at least one of its models fits the link kind, so a
            // chosen maker does not lead to an empty model list.
            if (std::any_of(maker.second.begin(), maker.second.end(),
                    [this](const SerialDriverInfo& e) { return passes(e); }))
                makers.append(GetRealStr(maker.first));
        }
        m_manu->addItems(makers);
    }
    // This has to follow the filling of the lists, since the signals sent there put driver
    // defaults into the fields and the record's own values must replace them.
    showProtocol();
    applyPromptRule();
    // A new record takes its name from the selected model, with a short form for one of them.
    if (index == -1)
        m_name->setText(m_model->currentText() == QLatin1String("MX_Series")
                ? QStringLiteral("MX")
                : m_model->currentText());
    // Created last, so that it records the finished form.
    m_scaler = std::make_unique<DialogScaler>(this);
    m_scaler->setOptions(0x17f);
    m_scaler->recordWidgets();
}

ProtocolDlg::~ProtocolDlg() = default;

// Creates all widgets and their layouts. The combo box signals are connected only after it
// returns, so nothing set here starts the maker or model slots.
void ProtocolDlg::buildForm()
{
    setObjectName(QStringLiteral("ProtocolDlg"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    auto* set = new QWidget;
    set->setObjectName(QStringLiteral("tab_Set"));
    // Kept as a member because the page comes and goes with the maker: removeTab takes it out of
    // the tab widget without deleting it, and applyPromptRule inserts the same page again.
    m_dgusPage = new QWidget;
    m_dgusPage->setObjectName(QStringLiteral("tab_DUGS"));
    m_dgusTitle = QStringLiteral("DUGS");
    m_tabs->addTab(set, tr("设置"));
    m_tabs->addTab(m_dgusPage, m_dgusTitle);

    m_name = new QLineEdit(set);
    m_name->setObjectName(QStringLiteral("edit_name"));
    m_name->setMaxLength(99);
    m_manu = new QComboBox(set);
    m_manu->setObjectName(QStringLiteral("combo_manu"));
    m_model = new QComboBox(set);
    m_model->setObjectName(QStringLiteral("combo_protocol"));
    auto* top = new QFormLayout;
    top->addRow(tr("名称："), m_name);
    top->addRow(tr("制造商："), m_manu);
    top->addRow(tr("系列："), m_model);

    auto* group = new QGroupBox(tr("通讯设置"), set);
    group->setObjectName(QStringLiteral("groupBox"));
    group->setFlat(true);
    // A spin box pulls values into its range, so a record with 20 retries is shown as 10 and also
    // saved as 10 on accept. The same holds for the other limits here.
    m_station = spin(group, "spin_stationIndex", 0, 255);
    m_timeout = spin(group, "spin_time", 50, 300000);
    // The panel's port record keeps the length and the interval in one byte each.
    m_length = spin(group, "spin_length", 1, 255);
    m_retry = spin(group, "spin_retry", 0, 10);
    m_interval = spin(group, "spin_interval", 0, 255);
    // Never shown; it carries the collect rate from the record or the driver to the accepted
    // result. The 99 remains only if neither sets another value.
    m_cycle = spin(group, "spin_cycleTime", 1, 60000);
    m_cycle->setValue(99);
    m_cycle->hide();
    const auto withUnit = [group](QSpinBox* s, const QString& unit) {
        auto* row = new QHBoxLayout;
        row->addWidget(s);
        row->addWidget(new QLabel(unit, group));
        return row;
    };
    auto* settings = new QFormLayout(group);
    settings->addRow(tr("站号："), m_station);
    settings->addRow(tr("超时时间："), withUnit(m_timeout, tr("毫秒")));
    settings->addRow(tr("最大读写长度："), withUnit(m_length, tr("字")));
    settings->addRow(tr("重试次数："), withUnit(m_retry, tr("次")));
    settings->addRow(tr("帧间隔时间："), withUnit(m_interval, tr("毫秒")));
    m_prompt = new QLabel(QStringLiteral("TextLabel"), group);
    m_prompt->setObjectName(QStringLiteral("label_Prompt"));
    m_prompt->setAutoFillBackground(true);
    m_prompt->setWordWrap(true);
    settings->addRow(m_prompt);
    auto* setLayout = new QVBoxLayout(set);
    setLayout->addLayout(top);
    setLayout->addWidget(group);
    setLayout->addStretch();

    m_frame = new QLineEdit(m_dgusPage);
    m_frame->setObjectName(QStringLiteral("lineEdit_frame"));
    m_frame->setPlaceholderText(QStringLiteral("0X0000-0XFFFF"));
    // At most four uppercase hexadecimal digits are taken, so the number fits the 16 bits it is
    // stored in. Lowercase letters do not match, which is why showProtocol writes the number in
    // upper case.
    auto* frameDigits = new NumberPatternValidator(
        QRegularExpression(QStringLiteral("[0-9A-F]{1,4}")), 0, 0xFFFF, 0, m_frame);
    frameDigits->setBase(16);
    m_frame->setValidator(frameDigits);
    m_crc = new QComboBox(m_dgusPage);
    m_crc->setObjectName(QStringLiteral("cbx_crc"));
    m_autoload = new QComboBox(m_dgusPage);
    m_autoload->setObjectName(QStringLiteral("cbx_autoload"));
    // Both lists start with the enabling entry, so a stored choice of 0 means on and 1 means off.
    for (QComboBox* c : { m_crc, m_autoload })
        c->addItems({ tr("启用"), tr("禁用") });
    auto* dgus = new QFormLayout(m_dgusPage);
    dgus->addRow(tr("帧头   0X"), m_frame);
    dgus->addRow(tr("启用CRC16"), m_crc);
    dgus->addRow(tr("自动上传"), m_autoload);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    QPushButton* defaults = button("btn_default", tr("恢复默认值"));
    QPushButton* ok = button("btn_accept", tr("确定"));
    QPushButton* cancel = button("btn_cancel", tr("取消"));
    QPushButton* help = button("btn_help", tr("帮助"));
    ok->setDefault(true);
    connect(defaults, &QPushButton::clicked, this, &ProtocolDlg::on_btn_default_clicked);
    connect(ok, &QPushButton::clicked, this, &ProtocolDlg::on_btn_accepted);
    connect(cancel, &QPushButton::clicked, this, &ProtocolDlg::reject);
    connect(help, &QPushButton::clicked, this, &ProtocolDlg::on_btn_help_clicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
    setFixedSize(kDesignWidth, kDesignHeight);
}

// Start values of a new record. The maker and model decide what is preselected, while the network
// address, network port and extended address have no field in this dialog and pass through
// unchanged. Station, timeout and the other limits are not set here because the driver's defaults
// supply them.
void ProtocolDlg::setDefaultProtocol()
{
    m_protocol = ProtocolInfo();
    m_protocol.sMaker = QStringLiteral("MITSUBISHI");
    m_protocol.sModel = QStringLiteral("Mitsubishi_Fx3U");
    m_protocol.nFrameHeader = 0x5AA5;
    m_protocol.sNetAddress = QStringLiteral("192.168.1.10");
    m_protocol.nNetPort = 8000;
    m_protocol.sExtAddr = QStringLiteral("LW0");
}

// Builds the text a maker is shown under: the localized name plus a suffix, if that name is in the
// table. The combo box holds this text and not the catalogue key, so every search from the box
// back to the catalogue has to compare through this function.
QString ProtocolDlg::GetRealStr(const QString& key) const
{
    const QString name = localizedMakerName(m_project.makerLines, key, bEnglishUi);
    // The lookup uses the localized name, not the key that was passed in.
    const char* suffix = makerSuffix(name);
    return suffix ? name + QString::fromUtf8(suffix) : name;
}

bool ProtocolDlg::isValidProtocolName(const QString& name)
{
    // At least one character, and neither blanks nor square brackets: "PLC_1" passes, "PLC 1" does
    // not. Brackets are excluded because an address text encloses the connection name in them, as
    // in "[PLC_1]D10".
    static const QRegularExpression form(QStringLiteral("^[^\\s\\[\\]]+$"));
    return form.match(name).hasMatch();
}

// A driver of link kind 3 serves both kinds 1 and 2. For any other kind of link no driver passes,
// and the maker list stays empty.
bool ProtocolDlg::passes(const SerialDriverInfo& e) const
{
    if (m_linkKind == 1)
        return e.nLinkKinds == 1 || e.nLinkKinds == 3;
    if (m_linkKind == 2)
        return e.nLinkKinds == 2 || e.nLinkKinds == 3;
    return false;
}

// Finds the driver behind the displayed maker and model, or null. The result points into the
// catalogue and is not owned. The search ends at the first maker with that text, even if it lacks
// the model.
const SerialDriverInfo* ProtocolDlg::findEntry(const QString& display, const QString& model) const
{
    if (!m_project.catalogue)
        return nullptr;
    for (const SerialDriverMaker& maker : m_project.catalogue->makers) {
        if (GetRealStr(maker.first) != display)
            continue;
        for (const SerialDriverInfo& e : maker.second) {
            if (e.sModelKey == model)
                return &e;
        }
        return nullptr;
    }
    return nullptr;
}

// Replaces the communication values only; name, frame header and the two choices of the second
// page are left alone.
void ProtocolDlg::loadDefaults(const SerialDriverInfo& e)
{
    m_station->setValue(e.nDefaultStation);
    m_timeout->setValue(e.nDefaultTimeout);
    m_length->setValue(e.nDefaultMaxRwLen);
    m_retry->setValue(e.nDefaultRetryTimes);
    m_interval->setValue(e.nDefaultIntervalTime);
    m_cycle->setValue(e.nDefaultCollectRate);
}

void ProtocolDlg::showProtocol()
{
    // The maker has to be selected before the model, because its signal rebuilds the model list
    // that is searched next. A maker or model that is not found leaves the current selection in
    // place.
    const int maker = m_manu->findText(
        GetRealStr(m_protocol.sMaker), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (maker >= 0)
        m_manu->setCurrentIndex(maker);
    const int model
        = m_model->findText(m_protocol.sModel, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (model >= 0)
        m_model->setCurrentIndex(model);
    // The header is shown as bare hexadecimal digits, so 0x5AA5 reads "5AA5".
    m_frame->setText(QString::number(m_protocol.nFrameHeader, 16).toUpper());
    // A new record stops here and keeps the driver defaults that the model's signal has loaded.
    // For an existing one the fields below overwrite those defaults, which is why they come after
    // the selections.
    if (m_index == -1)
        return;
    m_station->setValue(m_protocol.nStation);
    m_timeout->setValue(m_protocol.nTimeout);
    m_length->setValue(m_protocol.nMaxRwLen);
    m_retry->setValue(m_protocol.nRetryTimes);
    m_interval->setValue(m_protocol.nIntervalTime);
    m_name->setText(m_protocol.sName);
    m_cycle->setValue(m_protocol.nCollectRate);
    m_crc->setCurrentIndex(m_protocol.nCrcChoice);
    m_autoload->setCurrentIndex(m_protocol.nAutoUploadChoice);
}

void ProtocolDlg::on_combo_manu_Changed(const QString& text)
{
    if (m_project.catalogue) {
        for (const SerialDriverMaker& maker : m_project.catalogue->makers) {
            if (GetRealStr(maker.first) != text)
                continue;
            // Clearing a filled list sends the model signal with an empty text, and refilling it
            // sends the signal again for the first model, which loads that model's defaults.
            m_model->clear();
            QStringList models;
            for (const SerialDriverInfo& e : maker.second) {
                if (passes(e))
                    models.append(e.sModelKey);
            }
            m_model->addItems(models);
            if (!models.isEmpty())
                m_model->setCurrentIndex(0);
            break;
        }
    }
    // Choosing another maker also replaces the name, including one typed by hand.
    m_name->setText(m_model->currentText());
    // Called once the model list is final, because the rule reads both boxes.
    applyPromptRule();
}

// Takes over the defaults and the name of the chosen model, replacing what was entered before. A
// text without a driver, such as the empty one sent while the list is rebuilt, changes neither.
void ProtocolDlg::on_combo_model_Changed(const QString& text)
{
    if (const SerialDriverInfo* e = findEntry(m_manu->currentText(), text)) {
        loadDefaults(*e);
        m_name->setText(text);
    }
    QPalette palette = m_prompt->palette();
    if (text.contains(QLatin1String("Xinjie_XC"))) {
        const bool en = bEnglishUi;
        m_prompt->setText((en ? QStringLiteral("Prompt: ") : tr("温馨提示：")) + text
            + (en ? QStringLiteral("The maximum read write length cannot exceed 24")
                  : tr("最大读写长度不能超过24")));
        palette.setColor(QPalette::Window, QColor(85, 255, 255));
    } else {
        m_prompt->clear();
        palette.setColor(QPalette::Window, QColor(249, 249, 249));
    }
    m_prompt->setPalette(palette);
}

// Decides from both boxes whether the length hint is shown and whether the second page is present.
// It runs after construction and after each change of maker.
void ProtocolDlg::applyPromptRule()
{
    const QString maker = m_manu->currentText();
    const QString model = m_model->currentText();
    QPalette palette = m_prompt->palette();
    if (maker.contains(QLatin1String("PANASONIC")) || model.contains(QLatin1String("Xinjie_XC"))) {
        const bool en = bEnglishUi;
        // The hint names the model when the model calls for it, otherwise the maker.
        const QString subject = model.contains(QLatin1String("Xinjie_XC")) ? model : maker;
        m_prompt->setText((en ? QStringLiteral("Prompt: ") : tr("温馨提示：")) + subject
            + (en ? QStringLiteral("The maximum read write length cannot exceed 24")
                  : tr("最大读写长度不能超过24")));
        palette.setColor(QPalette::Window, QColor(85, 255, 255));
        if (m_tabs->count() == 2)
            m_tabs->removeTab(1);
    } else {
        m_prompt->clear();
        palette.setColor(QPalette::Window, QColor(249, 249, 249));
        if (maker.contains(QLatin1String("DWIN"))) {
            // The number of tabs tells whether the page is in place, so it is neither inserted
            // twice nor removed when absent.
            if (m_tabs->count() == 1)
                m_tabs->insertTab(1, m_dgusPage, m_dgusTitle);
        } else if (m_tabs->count() == 2) {
            m_tabs->removeTab(1);
        }
    }
    m_prompt->setPalette(palette);
}

void ProtocolDlg::on_btn_default_clicked()
{
    // Reloads the defaults of the current selection; without a matching driver the fields stay as
    // they are.
    if (const SerialDriverInfo* e = findEntry(m_manu->currentText(), m_model->currentText()))
        loadDefaults(*e);
}

// Shows a warning with one button; the accept slot then returns, and the dialog stays open for a
// correction.
void ProtocolDlg::refuse(const QString& text)
{
    PromptRequest request;
    request.icon = QMessageBox::Warning;
    request.text = text;
    request.buttons = QMessageBox::Ok;
    request.buttonTexts.insert(
        QMessageBox::Ok, bEnglishUi ? QStringLiteral("OK") : QStringLiteral("确定"));
    Prompter::ask(this, request);
}

// All checks come before the first write, so a refusal leaves m_protocol untouched. Each protocol
// of every port is compared first, then the name's own form is checked.
void ProtocolDlg::on_btn_accepted()
{
    const bool en = bEnglishUi;
    const QString name = m_name->text();
    const int station = m_station->value();
    // The network port cannot be edited here, so it comes from the record and not from a widget.
    const int netPort = m_protocol.nNetPort;
    for (int p = 0; p < m_project.ports.size(); ++p) {
        const QVector<ProtocolInfo>& protocols = m_project.ports.at(p).vProtocols;
        for (int i = 0; i < protocols.size(); ++i) {
            const ProtocolInfo& other = protocols.at(i);
            // Names are unique over the whole project, since an address finds
            // its connection by name: only the edited record itself, at its
            // own port and position, is passed over.
            const bool itself = p == m_project.portIndex && i == m_index;
            // A new record has index -1, which equals no position, so it is compared with every
            // protocol, including all on its own port.
            if (!itself && other.sName == name) {
                refuse((en ? QStringLiteral("Protocol name ") : tr("设备名称 ")) + QLatin1Char('"')
                    + name + QLatin1Char('"')
                    + (en ? QStringLiteral(" already exists") : tr(" 已存在")));
                return;
            }
            // Stations tell the PLCs of one line apart: those of the other
            // ports are other lines.
            if (!itself && p == m_project.portIndex && other.nNetPort == netPort
                && other.nStation == station) {
                refuse((en ? QStringLiteral("Protocol name ") : tr("设备名称 ")) + QLatin1Char('"')
                    + other.sName + QLatin1Char('"')
                    + (en ? QStringLiteral(" already exists station number %1")
                          : tr(" 已存在站号 %1"))
                          .arg(station));
                return;
            }
        }
    }
    // The pattern below would refuse an empty name too; the separate test gives it a message of
    // its own.
    if (name.isEmpty()) {
        refuse(en ? QStringLiteral("Protocol name cannot be empty") : tr("设备名称不能为空"));
        return;
    }
    if (!isValidProtocolName(name)) {
        refuse(en ? QStringLiteral("Protocol name may not hold blanks or square brackets")
                  : tr("设备名称不能包含空白或方括号"));
        return;
    }
    const QString display = m_manu->currentText();
    m_protocol.sName = name;
    // Takes the part before the first "(": "ABC(xyz)" gives "ABC", and a text without one is taken
    // whole.
    m_protocol.sMaker = display.section(QLatin1Char('('), 0, 0);
    m_protocol.sModel = m_model->currentText();
    m_protocol.nStation = station;
    m_protocol.nTimeout = m_timeout->value();
    m_protocol.nMaxRwLen = m_length->value();
    m_protocol.nRetryTimes = m_retry->value();
    m_protocol.nIntervalTime = m_interval->value();
    m_protocol.nCollectRate = m_cycle->value();
    // An empty field reads as 0.
    m_protocol.nFrameHeader = quint16(m_frame->text().toUInt(nullptr, 16));
    m_protocol.nCrcChoice = quint8(m_crc->currentIndex());
    m_protocol.nAutoUploadChoice = quint8(m_autoload->currentIndex());
    // Of makers that show the same text, the last one's entry is kept.
    if (m_project.catalogue) {
        // The inner break leaves only the model loop, so later makers are still visited. If no
        // entry matches, the record keeps the driver it had.
        for (const SerialDriverMaker& maker : m_project.catalogue->makers) {
            if (GetRealStr(maker.first) != display)
                continue;
            for (const SerialDriverInfo& e : maker.second) {
                if (e.sModelKey == m_protocol.sModel) {
                    // The whole driver entry is copied into the record, where
                    // applyDriverDefaultsToPort later finds the port's line settings.
                    m_protocol.driver = e;
                    break;
                }
            }
        }
    }
    accept();
}

void ProtocolDlg::on_btn_help_clicked()
{
    openHelpTopic(this, 300);
}

void ProtocolDlg::resizeEvent(QResizeEvent*)
{
    // The scaler does not exist until the end of the constructor, so earlier resizes are ignored.
    if (!m_scaler)
        return;
    m_scaler->applyGeometry();
    m_scaler->refreshButtonIcons();
    if (!m_scaler->isActive())
        return;
    // The size is always computed from the design size, so rounding does not add up over repeated
    // resizes: a factor of 1.5 gives 607 by 756, with the half pixel cut off.
    const double f = m_scaler->dpiFactor();
    setFixedSize(int(std::trunc(f * kDesignWidth)), int(std::trunc(f * kDesignHeight)));
}
