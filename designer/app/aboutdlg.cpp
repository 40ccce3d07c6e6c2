#include "app/aboutdlg.h"

#include "app/startup.h"
#include "base/designerconstants.h"
#include "base/dialogscaler.h"
#include "ui_aboutdlg.h"

#include <QFont>
#include <cmath>

namespace {

// The release that this build is.
const int kReleaseYear = 2026;
const int kReleaseMonth = 7;
const int kReleaseDay = 14;
const int kBuildNumber = 123;

} // namespace

AboutDlg::AboutDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::AboutDlg)
{
    ui->setupUi(this);
    setFixedSize(size());

    const QString product = QStringLiteral("PanelWeft");
    setWindowTitle(
        bEnglishUi ? QStringLiteral("About ") + product : QStringLiteral("关于 ") + product);

    QFont linkFont;
    linkFont.setPointSize(14);
    ui->linkLabel->setFont(linkFont);

    ui->label->setText(product + QLatin1Char(' ') + DESIGNER_VERSION + QLatin1Char('.')
        + QString::number(kBuildNumber));
    if (bEnglishUi) {
        ui->label_2->setText(QStringLiteral("Intelligent human-machine interface"));
        ui->textEdit->setText(QStringLiteral(
            "Warning: this computer program is protected by copyright law and international "
            "treaties. Unauthorized copying or distribution of this program, or of any part of "
            "it, may result in severe civil and criminal penalties."));
    } else {
        ui->label_2->setText(QStringLiteral("智能人机界面"));
        ui->textEdit->setText(QStringLiteral(
            "警告：本计算机程序受著作权法和国际条约保护。未经授权擅自复制或传播本程序的全部或部分，"
            "将受到严厉的民事和刑事制裁。"));
    }
    ui->time_label->setText(releaseDateText());

    m_scaler = std::make_unique<DialogScaler>(this, width(), height());
    m_scaler->setOptions(0x17f);
    m_scaler->recordWidgets();
}

AboutDlg::~AboutDlg()
{
    delete ui;
}

QString AboutDlg::releaseDateText()
{
    return QString::number(kReleaseYear) + QLatin1Char('-') + QString::number(kReleaseMonth)
        + QLatin1Char('-') + QString::number(kReleaseDay);
}

void AboutDlg::on_OKBtn_clicked()
{
    close();
}

void AboutDlg::resizeEvent(QResizeEvent*)
{
    if (!m_scaler)
        return;
    m_scaler->applyGeometry();
    m_scaler->refreshButtonIcons();
    if (!m_scaler->isActive())
        return;
    // Scaled from the designed size, so a later resize event does not grow
    // the box again.
    const double f = m_scaler->dpiFactor();
    setFixedSize(int(std::trunc(f * kDesignWidth)), int(std::trunc(f * kDesignHeight)));
}
