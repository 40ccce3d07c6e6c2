/*
 * Packs the staging tables of the context into two files for the panel, so both writers must run
 * after the screens have filled those tables.
 */
#include "compiler/curvemessagefiles.h"

#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"

#include <QDebug>
#include <QFile>
#include <QtEndian>

namespace CurveMessageFiles {

bool writeCurveFile(CompileContext& ctx)
{
    const int curves = int(qMin<qsizetype>(ctx.curveRecords.size(), kMaxCurves));
    const QByteArray transfers
        = ctx.transferTable.isEmpty() ? QByteArray(1, '\0') : ctx.transferTable;
    // This count sizes the file: 2 transfers give 501 + 240 = 741 bytes. The table must hold 120
    // bytes per counted entry behind its first byte, as the copy below relies on it.
    const int count = quint8(transfers.at(0));
    QByteArray file(501 + 120 * count, '\0');
    file[0] = char(curves);
    for (int k = 0; k < curves; ++k) {
        // Cut to 52 bytes so that a record cannot run into the next; nine records end at 469,
        // short of the transfer count at 500.
        const QByteArray r = ctx.curveRecords.at(k).left(52);
        memcpy(file.data() + 1 + 52 * k, r.constData(), size_t(r.size()));
    }
    file[500] = char(count);
    memcpy(file.data() + 501, transfers.constData() + 1, size_t(120 * count));
    return ctx.write(QStringLiteral("compile/Curve.dat"), file, true);
}

bool writeSimMessageFile(CompileContext& ctx)
{
    qDebug() << "CompileThrd::MakeSimMessageFile";
    QFile message(ctx.folder->path(QStringLiteral("Message.dat")));
    if (!message.open(QIODevice::ReadOnly))
        return true;
    const QByteArray texts = message.readAll();
    qDebug() << "Open message size" << texts.size();
    QByteArray header(512, '\0');
    // The count is one byte, and 255 sizes of two bytes from offset 2 end exactly at the header's
    // 512.
    const int n = int(qMin<qsizetype>(ctx.messageSizes.size(), 255));
    header[0] = char(n);
    for (int i = 0; i < n; ++i)
        qToLittleEndian<quint16>(ctx.messageSizes.at(i), header.data() + 2 + 2 * i);
    return ctx.write(QStringLiteral("compile/SimMessage.dat"), header + texts, true);
}

} // namespace CurveMessageFiles
