#pragma once

// Answers to the two picture pickers, for the prompter's dialog handler, and
// a small gallery to pick from.
#include "editor/imagelibrarydialog.h"
#include "editor/projectgraphdlg.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QPushButton>
#include <QString>
#include <QTableWidget>

namespace PictureAnswers {

// Picks the project picture `name` in the library window; an empty name
// cancels. Returns the dialog's result, or -1 when `d` is no library window.
inline int answerProjectPicture(QDialog& d, const QString& name)
{
    auto* library = qobject_cast<ProjectGraphDlg*>(&d);
    if (!library)
        return -1;
    if (name.isEmpty())
        return int(QDialog::Rejected);
    for (int i = 0; i < library->pictures().size(); ++i) {
        if (library->pictures().at(i).sName == name)
            library->table()->setCurrentCell(
                i / ProjectGraphDlg::kColumns, i % ProjectGraphDlg::kColumns);
    }
    library->buttonBox()->button(QDialogButtonBox::Ok)->click();
    return library->result();
}

// Picks the gallery file `path` in the graphics library browser; an empty
// path cancels. Returns the dialog's result, or -1 when `d` is no browser.
inline int answerGalleryPicture(QDialog& d, const QString& path)
{
    auto* browser = qobject_cast<ImageLibraryDialog*>(&d);
    if (!browser)
        return -1;
    if (path.isEmpty())
        return int(QDialog::Rejected);
    for (QGraphicsItem* item : browser->pictureScene.items())
        item->setSelected(item->data(Qt::UserRole).toString() == path);
    browser->accept();
    return browser->result();
}

// A "valve" gallery under `program`/extern_En holding valve_1.tpx (with
// `svg` as its bytes) and out.tpx, a link to `outsideFile` beyond the
// gallery folders. Returns the gallery folder, empty when it could not be
// written.
inline QString makeValveGallery(
    const QString& program, const QString& outsideFile, const QByteArray& svg)
{
    const QString valve = QDir(program).filePath(QStringLiteral("extern_En/valve"));
    if (!QDir().mkpath(valve))
        return QString();
    QFile inside(valve + QStringLiteral("/valve_1.tpx"));
    QFile outside(outsideFile);
    QFile layout(valve + QStringLiteral("/layout.xml"));
    if (!inside.open(QIODevice::WriteOnly) || !outside.open(QIODevice::WriteOnly)
        || !layout.open(QIODevice::WriteOnly))
        return QString();
    inside.write(svg);
    outside.write(svg);
    layout.write("<layout width='700' height='800'><item src='valve_1.tpx' x='10' y='10'/>"
                 "<item src='out.tpx' x='130' y='10'/></layout>");
    inside.close();
    outside.close();
    layout.close();
    if (!QFile::link(outsideFile, valve + QStringLiteral("/out.tpx")))
        return QString();
    return QDir::cleanPath(valve);
}

} // namespace PictureAnswers
