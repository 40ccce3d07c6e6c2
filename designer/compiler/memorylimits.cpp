/*
 * Holds the results of a compile against the panel model's limits and stops at the first limit
 * exceeded. Per-page figures come from the PictureBook and whole-file figures from the sizes on
 * disk, so the pictures must be packed and the files written before check() runs. Data logging is
 * looked at first because it also decides which page limit applies to the pages after it. An
 * oversized upload file is the exception: it gives a warning and the checks go on.
 */
#include "compiler/memorylimits.h"

#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/picturebook.h"
#include "project/systemparameters.h"

#include <QFileInfo>

namespace {

// A file that does not exist counts as 0 bytes, so a compile that produced no such file passes its
// limit.
qint64 fileSize(const CompileContext& ctx, const char* name)
{
    const QFileInfo info(ctx.folder->path(QString::fromLatin1(name)));
    return info.isFile() ? info.size() : 0;
}

// Rounds down, for messages only: 1048577 bytes print as 1024, the same as a limit of exactly 1024
// KB. The comparisons therefore use bytes.
QString kb(qint64 bytes)
{
    return QString::number(bytes / 1024);
}

} // namespace

namespace MemoryLimits {

bool check(CompileContext& ctx, const PictureBook& book)
{
    const PanelModelInfo& m = ctx.model;
    const qint64 upload = fileSize(ctx, "upLoad.pkr");
    const QString prefix = ctx.tr("Compile error: ", "编译错误：");
    // Returns false so that a failed check can report and leave check() in one statement.
    auto error = [&ctx](const QString& text) {
        ctx.fail(text);
        return false;
    };

    // The page limit without data logging; a configured data log replaces it with Pagecolect
    // below.
    qint64 pageLimit = m.Pagenocolect;
    if (!ctx.sys->dataLogs.isEmpty()) {
        // The first log alone is measured, and the type of its first item sets the width for the
        // whole sample.
        const DataLogRecord& log = ctx.sys->dataLogs.first();
        const int type = log.items.isEmpty() ? 0 : log.items.first().nDataType;
        const qint64 width = (type == 0 || type == 2) ? 2 : 4;
        // Each sample costs its values plus 20 bytes: 10 values of type 0 and 1000 samples give (2
        // * 10 + 20) * 1000 = 40000 bytes. The 64-bit width keeps the product from overflowing an
        // int.
        const qint64 memory = (width * log.nSampleLen + 20) * qint64(log.nSampleSize);
        if (memory > DataLogRecord::memoryLimit(m.collectMen))
            return error(
                ctx.tr("Data acquisition - data length out of bounds.", "数据采集-数据长度越界。"));
        pageLimit = m.Pagecolect;
    }
    if (ctx.sceneNames.size() > m.maxScreen)
        return error(
            ctx.tr("The model that the maximum support page number is:", "此型号最大支持页面数为:")
            + QString::number(m.maxScreen));
    // The book's arrays have kSlots entries, so the index must stop there even when a model allows
    // more pages.
    for (int i = 0; i < ctx.sceneNames.size() && i < PictureBook::kSlots; ++i) {
        const QString head = prefix + ctx.tr("NO", "第") + ctx.sceneNumbers.value(i)
            + ctx.tr("Page", "页面") + QStringLiteral(": [") + ctx.sceneNames.at(i)
            + QStringLiteral("] ,");
        // The first comparison sees just the low 32 bits: 0x100000010 bytes would look like 16,
        // which is why the second test refuses anything wider. A limit of -1 turns into 4294967295
        // and so refuses nothing that fits in 32 bits.
        if (quint32(book.pageImageBytes[i]) > quint32(pageLimit)
            || book.pageImageBytes[i] > 0xFFFFFFFFLL)
            return error(head + ctx.tr("Items more than page memory ", "控件占用页面内存超过 ")
                + kb(pageLimit) + ctx.tr("KB", "KB，")
                + ctx.tr(", the lower part cannot be supported, please delete appropriately, or "
                         "reduce the width and height of the control",
                    "下位无法支持，请适当删除，或者缩小控件宽高"));
        // A model value of 0 or less switches this check off. The figure compared includes the
        // padding of each picture to 32 bytes.
        if (m.SigleScreen > 0 && quint32(book.controlBytes[i]) > quint32(m.SigleScreen))
            return error(head
                + ctx.tr("The image length of a single screen compression control is ",
                    "单个画面压缩控件图像长度为")
                + kb(book.controlBytes[i]) + ctx.tr("KB, ", "KB，")
                + ctx.tr("Exceeding the maximum limit ", "超过最大限制") + kb(m.SigleScreen)
                + ctx.tr("KB, ", "KB，")
                + ctx.tr(
                    "Please change the external image or reduce the width and height of the items",
                    "请更换外部图片，或者缩小控件宽高"));
        if (m.SigleScreenBK > 0 && quint32(book.sheetLength[i]) > quint32(m.SigleScreenBK))
            return error(head
                + ctx.tr("Screen background image occupies memory as ", "画面背景图占用内存为")
                + kb(book.sheetLength[i]) + ctx.tr("KB, ", "KB，")
                + ctx.tr("More than 512KB, the lower part cannot be supported, please change the "
                         "background picture",
                    "超过512KB，下位无法支持，请更换画面背景图"));
    }
    // No return here: the compile goes on after the warning, and the file limits below are still
    // checked.
    if (upload > m.UploadSize)
        ctx.say(ctx.tr("The upload file is too big! The current configuration size is ",
                    "上载文件过大！当前文件大小为")
                + kb(upload) + ctx.tr("KB, ", "KB，")
                + ctx.tr("Over the maximum limit", "超过最大限制") + kb(m.UploadSize)
                + ctx.tr("KB. ", "KB。")
                + ctx.tr("Please delete the control as appropriate, or change the launch screen",
                    "请适当删除控件，或者更换启动画面"),
            MSG_WARNING);
    // Unlike the single-screen limits, a file limit of 0 is not a switch: any non-empty file
    // exceeds it.
    const qint64 controls = fileSize(ctx, "ControlPixel.dat");
    if (controls > m.controlFileSize)
        return error(prefix + ctx.tr("Control pictures take up ", "控件图像占用内存为")
            + kb(controls) + ctx.tr("KB, ", "KB，")
            + ctx.tr("Items image Max limit %1KB exceeded, lower bit cannot be supported, please "
                     "delete appropriately",
                     "超过控件图像最大限制%1KB，下位无法支持，请适当删除")
                  .arg(kb(m.controlFileSize)));
    const qint64 sheets = fileSize(ctx, "SheetPixel.dat");
    if (sheets > m.screenFileSize)
        return error(prefix
            + ctx.tr(
                "The current configuration page of memory occupied is ", "当前组态页面占用内存为")
            + kb(sheets) + ctx.tr("KB, ", "KB，")
            + ctx.tr("The maximum memory limit of the page is %1KB, the lower part cannot be "
                     "supported, please delete the control appropriately",
                     "超过页面最大内存限制%1KB，下位无法支持，请适当删除控件")
                  .arg(kb(m.screenFileSize)));
    const qint64 records = fileSize(ctx, "ControlPara.dat");
    // The stricter of both limits holds: 0x360000 is 3456 KB, so a model that allows 4096 KB is
    // still held to 3456.
    const qint64 recordLimit = qMin<qint64>(m.controlParaFileSize, kControlParaCapacity);
    // The message gives bytes beside KB because a file a few bytes too long can show the same KB
    // figure as its limit.
    if (records > recordLimit)
        return error(
            ctx.tr("Controls %1kb(%2byte) exceed the memory limit of %3kb(%4byte), the lower part "
                   "cannot be supported, please delete appropriately",
                   "控件%1KB（%2字节）超过最大内存限制%3KB（%4字节），下位无法支持，请适当删除")
                .arg(kb(records))
                .arg(records)
                .arg(kb(recordLimit))
                .arg(recordLimit));
    return true;
}

} // namespace MemoryLimits
