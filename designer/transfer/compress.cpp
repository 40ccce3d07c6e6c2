/*
 * Builds the restore dialog at fixed pixel positions and turns an upload file into a project file.
 * Both browse buttons fill a path field and share one remembered folder; the start button reads
 * the fields afresh, checks them, asks before it creates a folder or replaces a file, and then
 * calls ProjectRestore::run directly from the slot, with SetProgress as the progress callback. The
 * result ends up in outcome and in a prompt. Slots are connected by object name, so the names
 * given in the constructor and the slot names have to change together.
 */
#include "transfer/compress.h"

#include "base/prompter.h"
#include "transfer/projectrestore.h"
#include "transfer/transferdialogscale.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Coordinates count from the parent's corner: label_4 at 14, 30 in the group box at 30, 20 appears
// at 44, 50 in the dialog.
template <class W> W* place(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

} // namespace

Compress::Compress(const QString& startFolder, bool english, QWidget* parent)
    : QDialog(parent)
    , lastFolder(startFolder)
    , m_english(english)
{
    setObjectName(QStringLiteral("Compress"));
    setFixedSize(652, 277);
    setWindowTitle(text("decompression", "解压"));
    auto* group = place<QGroupBox>(this, "groupBox_2", 30, 20, 591, 151);
    group->setTitle(tr("解压缩文件"));
    place<QLabel>(group, "label_4", 14, 30, 101, 21)->setText(tr("压缩文件："));
    EditFilePath_2 = place<QLineEdit>(group, "EditFilePath_2", 119, 30, 371, 20);
    place<QPushButton>(group, "FileNameBTN_2", 500, 30, 71, 23)->setText(tr("浏览..."));
    place<QLabel>(group, "label_3", 14, 70, 101, 21)->setText(tr("保存路径："));
    EditFileName_2 = place<QLineEdit>(group, "EditFileName_2", 119, 70, 371, 20);
    place<QPushButton>(group, "FilePathBTN_2", 500, 70, 71, 23)->setText(tr("浏览..."));
    place<QPushButton>(group, "StartUncompress", 90, 110, 481, 30)->setText(tr("开始解压"));
    progressBar = place<QProgressBar>(this, "progressBar", 30, 180, 601, 23);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    place<QLabel>(this, "label", 30, 210, 571, 21)->setText(tr("仅支持113,114版本旧组态"));
    place<QPushButton>(this, "close", 540, 240, 81, 25)->setText(tr("关闭"));
    // Has to follow the last place() call: it looks up children by object name, and a button
    // renamed or created later would do nothing when clicked, without a compile error.
    QMetaObject::connectSlotsByName(this);
    new TransferDialogScale(this);
}

// The literals are UTF-8. The choice follows m_english, whereas the tr() texts in the constructor
// depend on the installed translation.
QString Compress::text(const char* en, const char* zh) const
{
    return QString::fromUtf8(m_english ? en : zh);
}

void Compress::on_FileNameBTN_2_clicked()
{
    const QString f = Prompter::openFileName(this,
        text("Select the file you want to extract", "选择要解压的文件"), lastFolder,
        QStringLiteral("Compressed File (*.pkr )"));
    // An empty answer leaves both the field and lastFolder as they were.
    if (f.isEmpty())
        return;
    // path() drops the file name and the final slash, so "/a/b/c.pkr" is remembered as "/a/b/".
    // The other browse button starts there too.
    lastFolder = QFileInfo(f).path() + QLatin1Char('/');
    EditFilePath_2->setText(QDir::toNativeSeparators(f));
}

void Compress::on_FilePathBTN_2_clicked()
{
    const QString f = Prompter::saveFileName(this,
        text("Select the location you want to store", "选择要存储的位置"), lastFolder,
        QStringLiteral("Smart Device Files (*.pnw)"));
    if (f.isEmpty())
        return;
    lastFolder = QFileInfo(f).path() + QLatin1Char('/');
    EditFileName_2->setText(QDir::toNativeSeparators(f));
}

void Compress::on_close_clicked()
{
    close();
}

// A value of -1 means one step further than now; other values are set as they are. QProgressBar
// ignores values outside its range, so a step at 100 changes nothing.
void Compress::SetProgress(int value)
{
    progressBar->setValue(value == -1 ? progressBar->value() + 1 : value);
}

void Compress::on_StartUncompress_clicked()
{
    // A question offers Ok, labelled as yes, and Cancel, so callers go on only when the result is
    // QMessageBox::Ok. The other kind has one button and its result is not used.
    auto box
        = [this](const char* te, const char* tz, const char* xe, const char* xz, bool question) {
              PromptRequest b;
              b.title = text(te, tz);
              b.text = text(xe, xz);
              if (question) {
                  b.buttons = QMessageBox::Ok | QMessageBox::Cancel;
                  b.buttonTexts.insert(QMessageBox::Ok, text("Yes", "是"));
                  b.buttonTexts.insert(QMessageBox::Cancel, text("Cancel", "取消"));
              } else {
                  b.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
              }
              return Prompter::ask(this, b);
          };
    // The fields can be typed into as well as filled by the browse buttons, so both paths are
    // checked from scratch here.
    const QString upload = QDir::fromNativeSeparators(EditFilePath_2->text());
    const QString project = QDir::fromNativeSeparators(EditFileName_2->text());
    if (!QFileInfo(upload).isFile()) {
        box("File does not exist", "文件不存在", "Check whether the path is correct",
            "请检查路径是否正确", false);
        return;
    }
    if (project.isEmpty())
        return;
    const QFileInfo target(project);
    const QString fileName = target.fileName();
    // The suffix test comes first because front() needs a string that is not empty. The test is
    // case-sensitive: "a.PNW" is refused, and so is a bare ".pnw", whose first character is a dot.
    if (!fileName.endsWith(QLatin1String(".pnw")) || !fileName.front().isLetterOrNumber()) {
        box("Incorrect file name", "文件名不正确", "Please save in the “*.pnw” format",
            "请保存为“*.pnw”格式", false);
        return;
    }
    if (!target.dir().exists()) {
        if (box("Path does not exist", "路径不存在", "Create the path?", "是否创建该路径", true)
            != QMessageBox::Ok)
            return;
        // mkdir creates one level only: for "/a/b/x.pnw" the folder "/a" must exist already,
        // otherwise the error below is shown.
        if (!QDir().mkdir(target.path())) {
            outcome = text("The folder %1 cannot be created", "无法创建文件夹 %1")
                          .arg(QDir::toNativeSeparators(target.path()));
            Prompter::warning(this, outcome);
            return;
        }
    }
    // The question is asked only when the file exists; any answer but Ok ends here with nothing
    // written.
    if (target.exists()
        && box("File already exists", "文件已存在", "Whether to overwrite the file",
               "是否覆盖该文件", true)
            != QMessageBox::Ok)
        return;
    // Pictures go beside the project, never where the file says.
    const ProjectRestore::Result r
        = ProjectRestore::run(upload, project, target.dir().filePath(QStringLiteral("Picture")),
            m_english, [this](int v) { SetProgress(v); });
    // The bar is filled whether the restore succeeded or not, as the callbacks may have stopped
    // short of 100.
    progressBar->setValue(100);
    if (!r.ok) {
        outcome = r.error;
        Prompter::warning(this, r.error);
        return;
    }
    outcome
        = text("Restored: %1 pictures written, %2 refused", "已恢复：写入 %1 个图片，拒绝 %2 个")
              .arg(r.pictures)
              .arg(r.refused);
    Prompter::information(this, outcome);
}
