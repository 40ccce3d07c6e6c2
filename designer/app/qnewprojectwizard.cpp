/*
 * Fills three chained boxes, series, size and model, from the ZUDModelProvide catalogue and writes
 * the chosen model and direction into the main window's project settings. A series change rebuilds
 * sizes and models, a size change rebuilds the models, and a model change refreshes the figures
 * and then the settings. The chain runs on Qt's change signals, so filling a box in code acts like
 * a click. The storage folder stays in its label and is not written to the settings here.
 */
#include "app/qnewprojectwizard.h"

#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/designerconstants.h"
#include "project/panelmodelinfo.h"
#include "project/projectsettings.h"
#include "project/scaledsize.h"
#include "ui_qnewprojectwizard.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// One chooser shared by all pages, empty until set; while it is empty the browse button opens Qt's
// own folder dialog.
QNewProjectWizard::FolderChooser& folderChooser()
{
    static QNewProjectWizard::FolderChooser chooser;
    return chooser;
}

ProjectSettings* settings()
{
    return pMainWindow ? pMainWindow->session().settings() : nullptr;
}

// Width and height from a resolution text "W*H"; both from the whole text
// when it has no "*".
QPair<int, int> resolutionOf(const QString& text)
{
    const int star = text.indexOf(QLatin1Char('*'));
    const QString a = star < 0 ? text : text.left(star);
    const QString b = star < 0 ? text : text.mid(star + 1);
    // "800*480" gives 800 and 480, "800" gives 800 twice, and a part that is not a number gives 0.
    return { a.toInt(), b.toInt() };
}

} // namespace

void QNewProjectWizard::setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

QNewProjectWizard::QNewProjectWizard(QWidget* parent)
    : QWizardPage(parent)
    , ui(new Ui::QNewProjectWizard)
{
    // setupUi connects the on_... slots by name, so from here on they run even while the
    // constructor fills the boxes.
    ui->setupUi(this);
    setFixedSize(size());
    const QString pictures = AppPaths::programFile(externFolder(bEnglishUi)) + QLatin1Char('/');
    ZUDModelProvide* provider = ZUDModelProvide::models();
    const QPixmap start(pictures + START_PICTURE);
    if (!start.isNull())
        ui->label_4->setPixmap(start);
    // The first series brings its sizes, and its first size the models.
    ui->HMISeries->addItems(provider->seriesList());

    // An sCurType the catalogue lacks gives a default PanelModel, and a text not found gives -1,
    // which qMax turns into the first entry. Series, size and model are set in this order because
    // a change in one rebuilds the lists after it, and a model picked earlier could be lost.
    const PanelModel preset = provider->modelMap().value(sCurType);
    const int series
        = ui->HMISeries->findText(preset.seriesText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->HMISeries->setCurrentIndex(qMax(0, series));
    const int size
        = ui->comboBox_size->findText(preset.sizeText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->comboBox_size->setCurrentIndex(qMax(0, size));
    const int model = ui->HMImodel->findText(sCurType, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->HMImodel->setCurrentIndex(qMax(0, model));
    qDebug() << "QNewProjectWizard" << sCurType;

    // Projects are written under the work folder: the program folder may be
    // read-only.
    const QString projects = AppPaths::workFile(QStringLiteral("Project")) + QLatin1Char('/');
    QDir().mkpath(projects);
    ui->newpro_label_pos->setText(projects);

    const bool en = bEnglishUi;
    ui->label_2->setText(en ? QStringLiteral("Storage path:") : QStringLiteral("存储位置:"));
    ui->newpro_pushButton->setText(en ? QStringLiteral("Browse") : QStringLiteral("浏览"));
    ui->label_6->setText(en ? QStringLiteral("HMI series") : QStringLiteral("HMI系列:"));
    ui->label_5->setText(en ? QStringLiteral("Direction:") : QStringLiteral("方向:"));
    ui->label_3->setText(en ? QStringLiteral("Model:") : QStringLiteral("型  号:"));
    ui->groupBox_2->setTitle(en ? QStringLiteral("Model parameter:") : QStringLiteral("模型参数:"));
    ui->label_9->setText(en ? QStringLiteral("Model Size:") : QStringLiteral("模型大小:"));
    ui->label_10->setText(en ? QStringLiteral("Resolution:") : QStringLiteral("分辨率:"));
    ui->label_11->setText(en ? QStringLiteral("Color:") : QStringLiteral("颜色:"));
    ui->label_12->setText(en ? QStringLiteral("User memory:") : QStringLiteral("用户存储:"));
    ui->label_18->setText(en ? QStringLiteral("Memory space:") : QStringLiteral("存储空间:"));
    ui->label_13->setText(en ? QStringLiteral("Supply power:") : QStringLiteral("电源供应:"));
    ui->label_14->setText(en ? QStringLiteral("COM port:") : QStringLiteral("COM口:"));
    // The first entry added to an empty box becomes current, so the direction slot already runs
    // here and writes the horizontal size. It needs a model chosen by then, or it returns without
    // writing.
    ui->showmodel->addItem(en ? QStringLiteral("Horizontal") : QStringLiteral("水平"));
    ui->showmodel->addItem(en ? QStringLiteral("Vertical") : QStringLiteral("垂直"));
    ui->showmodel->setCurrentIndex(0);

    m_scaler = new DialogScaler(this, width(), height());
    m_scaler->setOptions(0x17F);
    m_scaler->recordWidgets();
}

QNewProjectWizard::~QNewProjectWizard()
{
    // The form's widgets are children of the page and go with the QWidget base; `ui` just holds
    // pointers to them.
    delete m_scaler;
    delete ui;
}

void QNewProjectWizard::resizeEvent(QResizeEvent* event)
{
    QWizardPage::resizeEvent(event);
    applyScaledSize(this, m_scaler, QSize(765, 480));
}

void QNewProjectWizard::rebuildModels(const QString& series, const QString& size)
{
    // Clearing sends an empty model name, which the model slot ignores. The first name added then
    // becomes current and goes into the settings, so a rebuild selects the first match in the
    // map's key order.
    ui->HMImodel->clear();
    const QMap<QString, PanelModel>& models = ZUDModelProvide::models()->modelMap();
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        if (it.value().seriesText() == series && it.value().sizeText() == size)
            ui->HMImodel->addItem(it.key());
    }
}

void QNewProjectWizard::on_comboBox_size_currentTextChanged(const QString& size)
{
    rebuildModels(ui->HMISeries->currentText(), size);
}

void QNewProjectWizard::on_HMISeries_currentTextChanged(const QString& series)
{
    // Only the sizes the series has models of; the size chosen stays when
    // the series has it too.
    const QString kept = ui->comboBox_size->currentText();
    const QStringList sizes = sizesOf(series);
    {
        // Unblocked, clear and addItems would fire the size slot for passing selections, each
        // rebuilding the models and overwriting the settings. The single rebuild after this block
        // replaces them, and is needed even when the size stays, since the series differs.
        const QSignalBlocker quiet(ui->comboBox_size);
        ui->comboBox_size->clear();
        ui->comboBox_size->addItems(sizes);
        ui->comboBox_size->setCurrentIndex(qMax(0, int(sizes.indexOf(kept))));
    }
    rebuildModels(series, ui->comboBox_size->currentText());
}

QStringList QNewProjectWizard::sizesOf(const QString& series)
{
    ZUDModelProvide* provider = ZUDModelProvide::models();
    const QMap<QString, PanelModel>& models = provider->modelMap();
    QStringList sizes;
    for (const QString& size : std::as_const(provider->sizeList())) {
        const bool any = std::any_of(models.cbegin(), models.cend(),
            [&](const PanelModel& m) { return m.seriesText() == series && m.sizeText() == size; });
        if (any)
            sizes.append(size);
    }
    return sizes;
}

void QNewProjectWizard::on_HMImodel_currentTextChanged(const QString& name)
{
    const QMap<QString, PanelModel>& models = ZUDModelProvide::models()->modelMap();
    // The model list emptied for a rebuild: the figures keep the last model's.
    if (!models.contains(name))
        return;
    const PanelModel m = models.value(name);
    ui->modelsize->setText(m.sizeText());
    ui->resolution->setText(m.pixelsText());
    ui->color->setText(m.displayText());
    ui->usermemory->setText(m.memoryText());
    ui->usermemory_2->setText(m.flashText());
    ui->powersupply->setText(m.voltageText());
    ui->com1->setText(m.comPortsText());
    ui->usb->setText(m.usbText());
    SetModelSettings();
}

void QNewProjectWizard::SetModelSettings()
{
    ProjectSettings* s = settings();
    if (!s) {
        qWarning() << "QNewProjectWizard: no project settings";
        return;
    }
    s->sModelText = ui->HMImodel->currentText();
    // Runs on each model change, the constructor's own selections included, so values set earlier
    // in these options do not survive a change of model.
    for (int n : { 1, 2, 5, 7, 8, 9, 10, 11, 12, 21, 22, 23, 25 })
        s->option(n) = 0;
    s->option(3) = 1;
    s->option(4) = 10;
    s->option(6) = 1;
    s->sGeneralText6.clear();
    s->sGeneralText7.clear();
    SetScreenSize();
}

void QNewProjectWizard::SetScreenSize()
{
    ProjectSettings* s = settings();
    const QMap<QString, PanelModel>& models = ZUDModelProvide::models()->modelMap();
    const QString name = ui->HMImodel->currentText();
    if (!s || !models.contains(name))
        return;
    const auto [w, h] = resolutionOf(models.value(name).pixelsText());
    s->nEditorWidth = w;
    s->nEditorHeight = h;
}

void QNewProjectWizard::on_showmodel_currentIndexChanged(int index)
{
    ProjectSettings* s = settings();
    const QMap<QString, PanelModel>& models = ZUDModelProvide::models()->modelMap();
    const QString name = ui->HMImodel->currentText();
    if (!s || !models.contains(name))
        return;
    // Both directions start from the model's own resolution, not from the stored size, so
    // switching back and forth cannot swap twice. For "800*480", index 0 stores 800 by 480 and
    // index 1 stores 480 by 800; another index, such as -1 for an empty box, stores nothing.
    const auto [w, h] = resolutionOf(models.value(name).pixelsText());
    if (index == 0) {
        s->nEditorWidth = w;
        s->nEditorHeight = h;
        s->nOrientation = 1;
    } else if (index == 1) {
        s->nEditorWidth = h;
        s->nEditorHeight = w;
        s->nOrientation = 2;
    }
}

void QNewProjectWizard::on_newpro_pushButton_clicked()
{
    const QString folder = folderChooser()
        ? folderChooser()(this)
        : QFileDialog::getExistingDirectory(this, QString(), QDir::homePath(),
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    // Keeps the closing slash that the constructor's default has: "D:/work" becomes "D:/work/",
    // while "D:/" is left alone.
    ui->newpro_label_pos->setText(
        folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}
