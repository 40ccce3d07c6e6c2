#include "app/zud_cloudpropertydlg.h"

#include "app/mainwindow.h"
#include "base/dialogscaler.h"
#include "base/helptopic.h"
#include "base/uilanguage.h"
#include "project/projectsettings.h"
#include "ui_zud_cloudpropertydlg.h"

#include <QPushButton>

namespace {

constexpr int kHelpTopic = 145;

} // namespace

Zud_CloudPropertyDlg::Zud_CloudPropertyDlg(QWidget* parent, int* cloudIndex)
    : QDialog(parent)
    , ui(new Ui::Zud_CloudPropertyDlg)
    , m_cloudIndex(cloudIndex)
{
    ui->setupUi(this);
    setFixedSize(400, 225);
    const bool en = bEnglishUi;
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(en ? tr("OK") : tr("确定"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(en ? tr("Cancel") : tr("取消"));
    ui->buttonBox->button(QDialogButtonBox::Help)->setText(en ? tr("Help") : tr("帮助"));
    // An index from a file outside the list shows the default protocol.
    const int index = m_cloudIndex ? *m_cloudIndex : 0;
    ui->cloudComboBox->setCurrentIndex(index >= 0 && index < kProtocols ? index : 0);
    m_scaler = std::make_unique<DialogScaler>(this);
    m_scaler->setOptions(0x17f);
    m_scaler->recordWidgets();
}

Zud_CloudPropertyDlg::~Zud_CloudPropertyDlg()
{
    delete ui;
}

void Zud_CloudPropertyDlg::accept()
{
    const int index = ui->cloudComboBox->currentIndex();
    if (m_cloudIndex)
        *m_cloudIndex = index;
    if (pMainWindow && pMainWindow->session().settings())
        pMainWindow->session().settings()->nCloudIndex = qint16(index);
    QDialog::accept();
}

void Zud_CloudPropertyDlg::on_cloudComboBox_currentIndexChanged(int) { }

void Zud_CloudPropertyDlg::on_buttonBox_helpRequested()
{
    HelpTopic::open(kHelpTopic);
}

void Zud_CloudPropertyDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!m_scaler)
        return;
    m_scaler->applyGeometry();
    m_scaler->refreshButtonIcons();
    if (m_scaler->isActive()) {
        const float f = m_scaler->dpiFactor();
        setFixedSize(int(f * 400), int(f * 225));
    }
}
