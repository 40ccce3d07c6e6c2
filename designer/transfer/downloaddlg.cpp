/*
 * Sends a compiled project to a panel over USB or copies it to a disk folder. Either way the
 * archive must first match the stored digest and yield a manifest; otherwise the user is told to
 * compile again. The USB path hands a copy of the job to a worker thread, whose signals fill the
 * message table and the progress bar, while the disk path runs right here in the dialog. The ways
 * of closing the dialog stop the worker and wait for it before the dialog goes, and m_closing
 * records that this has been settled.
 */
#include "transfer/downloaddlg.h"

#include "base/dialogscaler.h"
#include "base/filewrite.h"
#include "base/prompter.h"
#include "transfer/downloadtrd.h"
#include "transfer/filedigest.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Names of the files the last export wrote, kept beside them so that a
// later export deletes only those.
const QString kExportList = QStringLiteral(".panelweft-export");

} // namespace

// The order matters: buildForm creates the widgets that the connections, the name lookup and the
// scaler rely on, and the scaler comes last because it records the finished form.
DownLoadDlg::DownLoadDlg(const DownloadJob& job, const QByteArray& storedDigest, QWidget* parent)
    : QDialog(parent)
    , m_job(job)
    , m_digest(storedDigest)
{
    setObjectName(QStringLiteral("DownLoadDlg"));
    buildForm();
    setWindowTitle(text("Download", "下载"));
    setFixedSize(size());

    // The worker has no parent, so the destructor deletes it. Signals emitted from its thread are
    // queued to this dialog, which lets the slots touch widgets.
    m_worker = new downloadTrd;
    connect(m_worker, &downloadTrd::information, this, &DownLoadDlg::information);
    connect(m_worker, &downloadTrd::signalProgress, this, &DownLoadDlg::SetProgress);
    connect(m_worker, &downloadTrd::downloadErrInfo, this, &DownLoadDlg::ErrInfo);
    connect(m_worker, &QThread::finished, this, &DownLoadDlg::AfterDownload);

    radioUSB->setChecked(true);
    // Checking a radio button in code does not emit idClicked, so the path row has to be hidden or
    // shown by hand.
    ShowIpEdit(0);
    if (m_job.series.contains(QLatin1String("Ubr"))) {
        radioUdisk->setChecked(true);
        ShowIpEdit(2);
    }
    QMetaObject::connectSlotsByName(this);

    // The scaler is given the unscaled size, so it has to exist before the size is multiplied: at
    // a factor of 1.5, 659 x 568 becomes 989 x 852.
    m_scaler = new DialogScaler(this, width(), height());
    setFixedSize(int(std::lround(width() * m_scaler->dpiFactor())),
        int(std::lround(height() * m_scaler->dpiFactor())));
    m_scaler->setOptions(0x17F);
    m_scaler->recordWidgets();
}

// A QThread must not be destroyed while it runs, so the worker is cancelled and waited for first.
// No restart command is sent from here.
DownLoadDlg::~DownLoadDlg()
{
    stopDownload(false);
    delete m_worker;
    delete m_scaler;
}

QString DownLoadDlg::text(const char* en, const char* zh) const
{
    return QString::fromUtf8(m_job.english ? en : zh);
}

void DownLoadDlg::buildForm()
{
    QFont f = font();
    f.setPointSize(9);
    setFont(f);
    resize(659, 568);
    auto* top = new QVBoxLayout(this);

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* rows = new QVBoxLayout(group);
    radioUSB = new QRadioButton(tr("USB下载"), group);
    radioUSB->setObjectName(QStringLiteral("radioUSB"));
    rows->addWidget(radioUSB);
    auto* diskRow = new QHBoxLayout;
    radioUdisk = new QRadioButton(tr("下载到U盘"), group);
    radioUdisk->setObjectName(QStringLiteral("radioUdisk"));
    edit_path = new QLineEdit(group);
    edit_path->setObjectName(QStringLiteral("edit_path"));
    btn_destDir = new QPushButton(tr("浏览..."), group);
    btn_destDir->setObjectName(QStringLiteral("btn_destDir"));
    diskRow->addWidget(radioUdisk);
    diskRow->addWidget(edit_path, 1);
    diskRow->addWidget(btn_destDir);
    rows->addLayout(diskRow);
    top->addWidget(group);
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    // These ids are what ShowIpEdit receives; it compares against 2 for the disk.
    buttonGroup->addButton(radioUSB, 0);
    buttonGroup->addButton(radioUdisk, 2);
    connect(buttonGroup, &QButtonGroup::idClicked, this, &DownLoadDlg::ShowIpEdit);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("m_table"));
    m_table->setMinimumSize(580, 87);
    m_table->setLineWidth(1);
    m_table->setShowGrid(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->hide();
    m_table->setColumnCount(1);
    m_table->horizontalHeader()->setStretchLastSection(true);
    top->addWidget(m_table, 1);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("m_progress"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    top->addWidget(m_progress);

    auto* options = new QHBoxLayout;
    // The pointer is taken by reference, so each call fills the member named in it, and the boxes
    // appear in the order of the calls.
    auto box = [this, options](QCheckBox*& b, const char* name, const char* zh, bool checked) {
        b = new QCheckBox(tr(zh), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setChecked(checked);
        options->addWidget(b);
    };
    box(clear_hisAlarm_CB, "clear_hisAlarm_CB", "清除历史报警", true);
    box(clear_hisData_CB, "clear_hisData_CB", "清除历史数据", true);
    box(clear_recipe_CB, "clear_recipe_CB", "清除配方数据", true);
    box(isDownLoadWord, "isDownLoadWord", "是否下载汉字库", false);
    top->addLayout(options);

    auto* buttons = new QHBoxLayout;
    update_CB = new QCheckBox(tr("强制更新底层"), this);
    update_CB->setObjectName(QStringLiteral("update_CB"));
    buttons->addWidget(update_CB);
    buttons->addStretch(1);
    m_downloadbtn = new QPushButton(tr("下载"), this);
    m_downloadbtn->setObjectName(QStringLiteral("m_downloadbtn"));
    m_downloadbtn->setDefault(true);
    m_closebtn = new QPushButton(tr("关闭"), this);
    m_closebtn->setObjectName(QStringLiteral("m_closebtn"));
    buttons->addWidget(m_downloadbtn);
    buttons->addWidget(m_closebtn);
    top->addLayout(buttons);
}

// Only id 2, the disk, shows the path field and its browse button; any other id hides them.
void DownLoadDlg::ShowIpEdit(int id)
{
    const bool disk = id == 2;
    edit_path->setVisible(disk);
    btn_destDir->setVisible(disk);
}

void DownLoadDlg::on_m_downloadbtn_clicked()
{
    const QString archive = QDir(m_job.compileDir).filePath(QStringLiteral("load.zud"));
    DownloadManifest manifest;
    // The digest is compared before the archive is parsed. A mismatch and an archive that gives no
    // manifest both leave the manifest empty and share the error below.
    if (fileDigestMatches(m_digest, archive))
        manifest = manifestFromArchive(archive);
    if (manifest.isEmpty()) {
        // The callback is optional; when set, it runs before the message is shown.
        if (needCompile)
            needCompile();
        PromptRequest box;
        box.title = text("prompt", "提示");
        box.text = text("Check error, please recompile and download", "校验错误，请重新编译下载");
        Prompter::ask(this, box);
        return;
    }
    if (radioUdisk->isChecked()) {
        exportToDisk(edit_path->text());
        return;
    }
    // The job must not be exchanged under a running worker.
    if (m_worker->isRunning())
        return;
    // The check boxes and the manifest go into a copy, so m_job stays as it was passed in and the
    // next run starts from it again.
    DownloadJob job = m_job;
    job.manifest = manifest;
    // Allows one mismatch box for this run, even if an earlier run has shown its own.
    m_mismatchShown = false;
    job.clearHisAlarm = clear_hisAlarm_CB->isChecked() ? 1 : 0;
    job.clearHisData = clear_hisData_CB->isChecked() ? 1 : 0;
    job.clearRecipe = clear_recipe_CB->isChecked() ? 1 : 0;
    job.downloadWord = isDownLoadWord->isChecked() ? 1 : 0;
    job.forceUpdate = update_CB->isChecked() ? 1 : 0;

    m_table->clearContents();
    // clearContents empties the cells but keeps the rows; the count must be zero for the new
    // messages to start at the top.
    m_table->setRowCount(0);
    m_table->setColumnCount(1);
    // Locked until AfterDownload unlocks them when the thread finishes, so neither the target nor
    // the run can change midway.
    radioUSB->setEnabled(false);
    radioUdisk->setEnabled(false);
    m_downloadbtn->setEnabled(false);
    information(text("Download Project", "下载组态工程"));
    m_progress->setValue(0);
    m_worker->setDownloadMode(0, QString(), false, false);
    // Mode and job are set before start(), while no other thread is reading them.
    m_worker->setJob(job);
    m_worker->start();
}

// Answers a click on the disk option for models whose USB value is 0, which cannot load from a
// disk; other models pass straight through.
void DownLoadDlg::on_radioUdisk_clicked()
{
    if (m_job.model.USB != 0)
        return;
    // This does more than grey out the field: exportToDisk refuses while edit_path is disabled, so
    // the download button cannot export even though the disk option is still checked.
    edit_path->setEnabled(false);
    btn_destDir->setEnabled(false);
    PromptRequest box;
    box.title = text("Download failed", "下载失败");
    box.text = text("The series does not support U disk download, please confirm the model!",
        "该系列不支持U盘下载，请确认型号！");
    box.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(nullptr, box);
    radioUdisk->setEnabled(false);
}

void DownLoadDlg::on_btn_destDir_clicked()
{
    // Starts at the typed folder if it exists, else at a fixed one. A cancelled choice keeps the
    // field's text.
    const QString start
        = QFileInfo(edit_path->text()).isDir() ? edit_path->text() : QStringLiteral("/home");
    const QString dir = QFileDialog::getExistingDirectory(this,
        text("Select the location you want to store", "选择要存储的位置"), start,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!dir.isEmpty())
        edit_path->setText(dir);
}

// Copies the files of the compile folder into a folder named "compile" below the destination.
// Returns true only when at least one file was copied and no step failed. A failure midway leaves
// the files copied so far in place, together with their list.
bool DownLoadDlg::exportToDisk(const QString& destination)
{
    // Always returns false, so that callers can report and leave in one statement. Without an
    // argument the path is empty and only the general text appears.
    auto failed = [this](const FileWrite::Failure& why = {}) {
        PromptRequest box;
        box.icon = QMessageBox::Critical;
        box.title = text("Download Failed", "下载失败");
        box.text = text("File download failed, please download again", "文件下载失败，请重新下载");
        if (!why.path.isEmpty())
            box.text += QLatin1Char('\n') + FileWrite::describe(why);
        box.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
        Prompter::ask(nullptr, box);
        return false;
    };
    if (destination.isEmpty() || !edit_path->isEnabled()) {
        PromptRequest box;
        box.text = text("The file path is incorrect, please enter the correct path",
            "路径有误，请输入正确的路径");
        box.buttons = QMessageBox::Ok | QMessageBox::No;
        box.buttonTexts.insert(QMessageBox::Ok, text("Yes", "是"));
        box.buttonTexts.insert(QMessageBox::No, text("NO", "否"));
        Prompter::ask(parentWidget(), box);
        return false;
    }
    const QDir source(m_job.compileDir);
    if (!source.exists())
        return false;
    // The destination itself is never created; only the "compile" folder inside it is.
    const QDir dest(destination);
    if (!dest.exists())
        return failed();
    const QString target = dest.filePath(QStringLiteral("compile"));
    const QDir targetDir(target);
    if (targetDir.exists()) {
        // Only what an earlier export wrote goes, and only after asking.
        QFile list(targetDir.filePath(kExportList));
        QStringList written;
        // A list that is absent or cannot be opened leaves the names empty: then nothing is asked
        // and nothing is deleted in this step.
        if (list.open(QIODevice::ReadOnly))
            written
                = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        list.close();
        QStringList present;
        for (const QString& name : std::as_const(written)) {
            // The list lies on the disk and may hold anything, so a name counts only if it denotes
            // a file directly in this folder: "a/b" and ".." are dropped. Names whose file is gone
            // are dropped too, which keeps the number in the question right.
            if (!name.contains(QLatin1Char('/')) && name != QLatin1String("..")
                && QFileInfo(targetDir.filePath(name)).isFile())
                present.append(name);
        }
        if (!present.isEmpty()) {
            PromptRequest ask;
            ask.title = text("prompt", "提示");
            ask.text = text("%1 holds %2 files of an earlier export. Replace them?",
                "%1 中有上次导出的 %2 个文件，是否替换？")
                           .arg(QDir::toNativeSeparators(target))
                           .arg(present.size());
            ask.buttons = QMessageBox::Ok | QMessageBox::Cancel;
            if (Prompter::ask(this, ask) != QMessageBox::Ok)
                return false;
            for (const QString& name : std::as_const(present))
                QFile::remove(targetDir.filePath(name));
        }
        // Reached only with the user's consent or with no listed file left. A new list appears
        // after the first copied file.
        QFile::remove(targetDir.filePath(kExportList));
    } else if (!dest.mkdir(QStringLiteral("compile"))) {
        return failed();
    }
    // The archive and the designer's own description repeat the upload
    // password in clear; the panel reads neither from a disk.
    QStringList skip { QStringLiteral("load.zud") };
    if (hasUploadPassword)
        skip << QStringLiteral("load.bin");
    QStringList copied;
    // Subfolders are not copied. Sorting by name without regard to case gives the same order on
    // each export.
    const QFileInfoList files
        = source.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : files) {
        const QString name = info.fileName();
        if (skip.contains(name))
            continue;
        // A file larger than the model's upload size is left out without a message; with a limit
        // of 1000, a file of 1000 bytes still goes and one of 1001 does not.
        if (name == QLatin1String("upLoad.pkr") && info.size() > m_job.model.UploadSize)
            continue;
        const QString to = targetDir.filePath(name);
        if (QFileInfo::exists(to) && !QFile::remove(to))
            return failed();
        FileWrite::Failure failure;
        if (!FileWrite::copy(FileWrite::Site::PanelFolder, info.filePath(), to, &failure))
            return failed(failure);
        // The list is rewritten after each file rather than once at the end: if the fifth copy
        // fails, it already names the first four, and the next export can offer to replace them.
        copied.append(name);
        // The list of what this export wrote, for the next one to replace.
        if (!FileWrite::replace(FileWrite::Site::PanelFolder, targetDir.filePath(kExportList),
                copied.join(QLatin1Char('\n')).toUtf8(), &failure))
            return failed(failure);
    }
    // An empty compile folder, or one where every file was skipped, counts as a failure.
    if (copied.isEmpty())
        return failed();
    PromptRequest box;
    box.title = text("Download Successfully", "下载成功");
    box.text = text("File download successful", "文件下载成功");
    box.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(nullptr, box);
    return true;
}

// Adds a line to the message table, red when ok is false. With replaceLast the newest line is
// rewritten instead, which suits a running count; if there is no line yet, the text is dropped. An
// empty line is ignored in both cases.
void DownLoadDlg::information(QString line, bool ok, bool replaceLast)
{
    if (line.isEmpty())
        return;
    if (replaceLast) {
        if (m_table->rowCount() > 0 && m_table->item(m_table->rowCount() - 1, 0))
            m_table->item(m_table->rowCount() - 1, 0)->setText(line);
        return;
    }
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    auto* item = new QTableWidgetItem(line);
    if (!ok)
        item->setBackground(QColor(0xFF, 0, 0));
    m_table->setItem(row, 0, item);
    // The scaler is tested because it is created at the end of the constructor; until then a row
    // is 20 pixels high, and with a factor of 1.5 it is 30.
    m_table->setRowHeight(row, int(20 * (m_scaler ? m_scaler->dpiFactor() : 1.0f)));
    m_table->setCurrentCell(row, 0);
    // The row was just made current, and the selection colour would cover the red.
    if (!ok)
        m_table->clearSelection();
    m_table->scrollToItem(item);
}

void DownLoadDlg::SetProgress(int value)
{
    m_progress->setValue(value);
}

// Tells the user that the project's model and the connected panel differ, then ends the transfer
// and closes the dialog.
void DownLoadDlg::ErrInfo(QString model, int device)
{
    QString name;
    for (auto it = m_job.allModels.cbegin(); it != m_job.allModels.cend(); ++it) {
        // The low byte is compared as a signed number: a model value of 0x1F0 gives 0xF0, which is
        // -16, and matches a device of -16, not 240. If several models share the byte, the last
        // one visited is named; if none does, the name stays empty.
        if (qint8(it.value() & 0xFF) == device)
            name = it.key();
    }
    // The worker reports the mismatch of a run twice (first try and repeat)
    // and may have ended by the time the first report arrives: the box is
    // shown once per download, whether the worker still runs or not.
    if (m_closing || m_mismatchShown)
        return;
    // Set before the box opens, so that a second report delivered while it is open returns at
    // once.
    m_mismatchShown = true;
    PromptRequest box;
    box.icon = QMessageBox::Critical;
    box.title = text("Download error", "下载出错");
    box.text = m_job.english
        ? QStringLiteral("Current configuration model:") + model + QStringLiteral(" ,HMI model:")
            + name
            + QStringLiteral(". \nConfiguration model and touch screen model are "
                             "inconsistent, please confirm the model and download again!")
        : QStringLiteral("当前组态型号为：") + model + QStringLiteral("，触摸屏型号为：") + name
            + QStringLiteral("。\n组态型号和触摸屏型号不一致，请确认型号，重新下载！");
    Prompter::ask(parentWidget(), box);
    // The second argument sends the restart even if the worker has already ended by itself, which
    // it may have done while the box was open.
    stopDownload(true, true);
    m_closing = true;
    QDialog::reject();
}

// Runs whenever the thread finishes, after a failure or a cancel as well, so the buttons always
// come back. The picture ends are passed on only if the worker has some and a callback is set.
void DownLoadDlg::AfterDownload()
{
    const QVector<quint32> ends = m_worker->screenPictureEnds();
    if (!ends.isEmpty() && screenPicturesSent)
        screenPicturesSent(ends);
    radioUSB->setEnabled(true);
    radioUdisk->setEnabled(true);
    m_downloadbtn->setEnabled(true);
}

// Stops the worker and, if asked, tells the panel to restart. An ended worker makes this a no-op
// unless alsoWhenEnded is set. The call blocks the dialog until the thread is done.
void DownLoadDlg::stopDownload(bool sendRestart, bool alsoWhenEnded)
{
    if (!m_worker || (!m_worker->isRunning() && !alsoWhenEnded))
        return;
    m_worker->cancel();
    // cancel() alone does not mean the thread has ended. Without the wait, the link opened below
    // could compete with the worker for the same panel.
    m_worker->wait();
    if (sendRestart) {
        // The worker has left the link: tell the panel to end the transfer.
        UsbLink link(m_job.model.USB);
        if (link.connectWithRetry())
            link.sendRestartCommand();
    }
}

bool DownLoadDlg::askToStop()
{
    PromptRequest box;
    box.title = QStringLiteral("PanelWeft");
    box.text = text("Downloading, end it anyway?", "下载中，是否强制结束？");
    box.buttons = QMessageBox::Ok | QMessageBox::No;
    return Prompter::ask(parentWidget(), box) == QMessageBox::Ok;
}

void DownLoadDlg::on_m_closebtn_clicked()
{
    // Leads to closeEvent, so the button and the window frame ask the same question.
    close();
}

void DownLoadDlg::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the dialog open and the download running. After a yes the worker is
    // stopped before the base class is called: QDialog::closeEvent calls reject(), which then
    // finds no running worker and does not ask again.
    if (!m_closing && m_worker->isRunning()) {
        if (!askToStop()) {
            event->ignore();
            return;
        }
        stopDownload(true);
    }
    QDialog::closeEvent(event);
}

// Escape arrives here without a close event, so the question is repeated in this method. Here the
// worker is stopped without the restart command.
void DownLoadDlg::reject()
{
    if (!m_closing && m_worker->isRunning()) {
        if (!askToStop())
            return;
        stopDownload(false);
    }
    // Set before the dialog hides, so that a mismatch report still queued from the worker opens no
    // box afterwards.
    m_closing = true;
    QDialog::reject();
}
