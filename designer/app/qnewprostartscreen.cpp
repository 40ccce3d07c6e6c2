/*
 * Looks up the start picture of the panel model handed to receiveData, records its path and
 * display time in the project settings, and shows a square preview in the page's own scene.
 */
#include "app/qnewprostartscreen.h"

#include "app/mainwindow.h"
#include "base/apppaths.h"
#include "base/designerconstants.h"
#include "base/uilanguage.h"
#include "project/projectsettings.h"
#include "project/scaledsize.h"
#include "ui_qnewprostartscreen.h"

#include <QGraphicsPixmapItem>

QNewProStartScreen::QNewProStartScreen(QWidget* parent)
    : QWizardPage(parent)
    , ui(new Ui::QNewProStartScreen)
{
    ui->setupUi(this);
    ui->radioSelect->setChecked(true);
    ui->graphicsView->setScene(&m_scene);
    // Checked but hidden, so the page itself offers no way to turn off the test that receiveData
    // starts with.
    ui->radioSelect->hide();
    ui->StartScreen_Picture_Lineedit->setReadOnly(true);
    m_pictureFolder = AppPaths::programFile(externFolder(bEnglishUi)) + QLatin1Char('/');
    const QPixmap start(m_pictureFolder + START_PICTURE);
    if (!start.isNull())
        ui->label_6->setPixmap(start);
    m_scaler = new DialogScaler(this, width(), height());
    m_scaler->setOptions(0x17F);
    m_scaler->recordWidgets();
}

QNewProStartScreen::~QNewProStartScreen()
{
    // m_scene is a member and is destroyed before the QWidget base deletes the view, so the view
    // lets go of it first.
    ui->graphicsView->setScene(nullptr);
    delete m_scaler;
    delete ui;
}

void QNewProStartScreen::resizeEvent(QResizeEvent* event)
{
    QWizardPage::resizeEvent(event);
    applyScaledSize(this, m_scaler, QSize(680, 397));
}

void QNewProStartScreen::receiveData(const QString& model)
{
    if (!ui->radioSelect->isChecked())
        return;
    const PanelModelInfo info = pMainWindow
        ? pMainWindow->session().catalogues().panelModelInfos.value(model)
        : PanelModelInfo();
    // The model's start picture is looked for among the English pictures
    // whichever the interface language.
    const QString path
        = AppPaths::programFile(QStringLiteral("extern_En")) + QLatin1Char('/') + info.startScreen;
    ui->StartScreen_Picture_Lineedit->setText(path);
    // Stored before the picture is loaded, so the path is recorded even when the file cannot be
    // read. The time is the spin box's value at this moment.
    if (ProjectSettings* s = pMainWindow ? pMainWindow->session().settings() : nullptr) {
        s->nStartMode = 1;
        s->sStartPicture = path;
        s->nDisplayTime = quint16(ui->spinBox->value());
    }
    const QPixmap picture(path);
    if (picture.isNull())
        return;
    // The preview side follows the screen scale, cut to whole pixels: a factor of 1.25 gives
    // 137.5, so 137.
    const int side = int(std::trunc(110 * double(DialogScaler::screenDpiFactor())));
    m_scene.addPixmap(picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
