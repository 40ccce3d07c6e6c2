/*
 * Builds the connection page from the serial driver catalogue: the maker list first, then the
 * drivers of the chosen maker, then a name that follows the driver. The current-text slots carry a
 * choice down that chain; Qt connects them by name in setupUi, so renaming a widget or a slot
 * breaks the link. The page stores no result itself: the new project dialog reads the widgets
 * through form(), the hidden ones included.
 */
#include "app/qnewlinkwizard.h"

#include "app/mainwindow.h"
#include "base/apppaths.h"
#include "base/designerconstants.h"
#include "base/uilanguage.h"
#include "project/scaledsize.h"
#include "ui_qnewlinkwizard.h"

namespace {

// Points into the main window's session, so it is fetched anew for each use rather than kept.
// Without a main window it is null and no maker is offered.
const SerialDriverCatalogue* catalogue()
{
    return pMainWindow ? &pMainWindow->session().catalogues().driverCatalogue : nullptr;
}

// A driver is listed only for link kinds 1 and 3. The constructor uses the same test to leave out
// a maker without such a driver, which would have nothing to show in the driver list.
bool offered(const SerialDriverInfo& d)
{
    return d.nLinkKinds == 1 || d.nLinkKinds == 3;
}

// Makers known to the connection page and the name shown after their key.
const QMap<QString, QString>& makerSuffixes()
{
    static const QMap<QString, QString> suffixes = {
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
        { "Telmoor", "(Morvek)" },
        { "LETRUN", "(力创)" },
        { "LG", "(驱动)" },
        { "midea", "(美的)" },
        { "MITSUBISHI", "(三菱)" },
        { "OMRON", "(欧姆龙)" },
        { "PANASONIC", "(松下)" },
        { "SIEMENS", "(西门子)" },
        { "XIKONG", "(矽控)" },
        { "XINJIE", "(信捷)" },
        { "YUANDA", "(远大)" },
        { "Flangk", "(弗朗科)" },
        { "Ostry", "(Talnis)" },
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
        { "POWTRAN", "(普传)" },
        { "QUANQIAO", "(全桥)" },
        { "VIGOR", "(丰炜)" },
    };
    return suffixes;
}

} // namespace

QNewLinkWizard::QNewLinkWizard(QWidget* parent)
    : QWizardPage(parent)
    , ui(new Ui::QNewLinkWizard)
{
    ui->setupUi(this);
    const QPixmap start(
        AppPaths::programFile(externFolder(bEnglishUi)) + QLatin1Char('/') + START_PICTURE);
    if (!start.isNull())
        ui->label_6->setPixmap(start);
    ui->newlinkwizard_linkname_lineedit->setText(
        bEnglishUi ? QStringLiteral("Connection 1") : QStringLiteral("连接1"));
    for (int i = 1; i <= 256; ++i)
        ui->newlinkwizard_plcaddress_combobox->addItem(QString::number(i));
    // The list is hidden below, yet the dialog's Done step still reads it, so a new connection
    // gets 32.
    ui->newlinkwizard_plcaddress_combobox->setCurrentIndex(
        ui->newlinkwizard_plcaddress_combobox->findText(QStringLiteral("32"), Qt::MatchExactly));
    ui->newlinkwizard_server_combobox->hide();
    ui->newlinkwizard_plcaddress_combobox->hide();

    ui->newlinkwizard_linkport_combobox_2->clear();
    QStringList makers;
    if (const SerialDriverCatalogue* c = catalogue()) {
        for (const SerialDriverMaker& maker : c->makers) {
            if (std::any_of(maker.second.cbegin(), maker.second.cend(), offered))
                makers.append(GetRealStr(maker.first));
        }
    }
    ui->newlinkwizard_linkport_combobox_2->addItems(makers);
    ui->newlinkwizard_linkport_combobox_2->setCurrentIndex(
        ui->newlinkwizard_linkport_combobox_2->findText(
            QStringLiteral("MODBUS"), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Called directly so that the driver list is filled before Modbus_RTU is looked up in it, even
    // if the selection above emitted no change.
    on_newlinkwizard_linkport_combobox_2_currentTextChanged(QStringLiteral("MODBUS"));
    ui->newlinkwizard_linkport_combobox_3->setCurrentIndex(
        ui->newlinkwizard_linkport_combobox_3->findText(
            QStringLiteral("Modbus_RTU"), Qt::MatchExactly | Qt::MatchCaseSensitive));
    ui->newlinkwizard_linkport_lineEdit->setText(
        ui->newlinkwizard_linkport_combobox_3->currentText());
    ui->newlinkwizard_linknum_label->hide();
    ui->newlinkwizard_linkname_lineedit->hide();

    m_scaler = new DialogScaler(this, width(), height());
    m_scaler->setOptions(0x17F);
    m_scaler->recordWidgets();
}

QNewLinkWizard::~QNewLinkWizard()
{
    delete m_scaler;
    delete ui;
}

// The suffix is looked up by the localized name, not by the key, and is added in both languages.
// If OMRON stays OMRON after localization, the result is OMRON(欧姆龙); MODBUS has no entry in the
// table and gets nothing added.
QString QNewLinkWizard::GetRealStr(const QString& key) const
{
    const QString localized = pMainWindow
        ? localizedMakerName(pMainWindow->session().catalogues().makerNameLines, key, bEnglishUi)
        : key;
    return localized + makerSuffixes().value(localized);
}

void QNewLinkWizard::resizeEvent(QResizeEvent* event)
{
    QWizardPage::resizeEvent(event);
    applyScaledSize(this, m_scaler, QSize(669, 451));
}

void QNewLinkWizard::on_newlinkwizard_linkport_combobox_2_currentTextChanged(const QString& text)
{
    const SerialDriverCatalogue* c = catalogue();
    QStringList drivers;
    bool found = false;
    for (int i = 0; c && i < c->makers.size() && !found; ++i) {
        const SerialDriverMaker& maker = c->makers.at(i);
        // The combo holds display texts only, so the maker is found by building the same text
        // again for each catalogue entry; the first match wins.
        if (GetRealStr(maker.first) != text)
            continue;
        found = true;
        for (const SerialDriverInfo& d : maker.second) {
            if (offered(d))
                drivers.append(d.sModelKey);
        }
    }
    // An unknown text, such as the empty one of a cleared selection, leaves the previous drivers
    // in place; the new list is then empty and adds nothing.
    if (found)
        ui->newlinkwizard_linkport_combobox_3->clear();
    ui->newlinkwizard_linkport_combobox_3->addItems(drivers);
    if (ui->newlinkwizard_linkport_combobox_3->count() > 0)
        ui->newlinkwizard_linkport_combobox_3->setCurrentIndex(0);
    // A change of maker replaces whatever name was typed with that of the selected driver.
    ui->newlinkwizard_linkport_lineEdit->setText(
        ui->newlinkwizard_linkport_combobox_3->currentText());
}

void QNewLinkWizard::on_newlinkwizard_linkport_combobox_3_currentTextChanged(const QString& text)
{
    ui->newlinkwizard_linkport_lineEdit->setText(text);
}
