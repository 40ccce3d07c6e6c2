/*
 * Runs a real MainWindow with nobody at the keyboard: handlers installed in Prompter answer its
 * message boxes and the new-project dialog, and tests then work on the scene that results. The
 * tool state, the language flag and Prompter are shared by the whole process, so they are set
 * before the window is built, and two Editors must not be alive together.
 */
#include "commands_fixture.h"

#include "../shared/stagedprogram.h"
#include "app/mainwindow.h"
#include "app/qnewprodlgex.h"
#include "app/qnewprojectwizard.h"
#include "app/startup.h"
#include "base/prompter.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "items/qrectbasicitem.h"
#include "ui_qnewprodlgex.h"
#include "ui_qnewprojectwizard.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

namespace CommandsFixture {

KindControl::KindControl(int kind, const QSizeF& size)
    : m_kind(kind)
    , m_size(size)
{
    addToGroup(new QRectBasicItem(QRectF(QPointF(0, 0), size), nullptr));
}

QGraphicsItem* KindControl::Clone()
{
    // The constructor gives the copy a rectangle of its own, sized from this group's children.
    // Only kind, size and position carry over; flags and selection do not.
    auto* copy = new KindControl(m_kind, childrenBoundingRect().size());
    copy->setPos(pos());
    return copy;
}

Editor::Editor(QTemporaryDir& home)
{
    useStagedProgramFolder();
    qputenv("PANELWEFT_HOME", home.path().toUtf8());
    bEnglishUi = 1;
    sCurType = "PW-070W";
    ZudDrawTool::s_drawMode = 0;
    ZudDrawTool::s_drawing = 0;
    Prompter::reset();
    // The handler captures this and writes to boxes, so it must be removed before the Editor is
    // gone; the destructor's reset does that.
    Prompter::setBoxHandler([this](const PromptRequest& r) {
        boxes.append(r.title + "|" + r.text);
        return QMessageBox::Ok;
    });
    window = std::make_unique<MainWindow>();
    // The tests fill and set the selectors themselves; the window's answers to
    // a user's choice there are tested on their own.
    for (QComboBox* combo :
        { window->parts().languageCombo, window->parts().stateCombo, window->parts().screenCombo })
        QObject::disconnect(combo, nullptr, window.get(), nullptr);
    const QString folder = home.path() + "/";
    // Fills in name and folder, then clicks through the pages as a user would. Any other dialog
    // opened meanwhile is rejected.
    Prompter::setDialogHandler([folder](QDialog& d) {
        auto* dialog = qobject_cast<qNewProDlgEx*>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->projectPage()->form()->newprojectwizard_name->setText("Edit");
        dialog->projectPage()->form()->newpro_label_pos->setText(folder);
        dialog->form()->pushButton_Next->click();
        dialog->form()->pushButton_Next->click();
        dialog->form()->pushButton_Done->click();
        return dialog->result();
    });
    window->createprodlg();
    Prompter::setDialogHandler(nullptr);
    // Without a screen no test could go on, so the run aborts and prints the collected box texts,
    // which may hold the reason.
    if (!window->currentScene())
        qFatal("The fixture's new project has no screen (program folder %s): %s",
            qPrintable(qEnvironmentVariable("PANELWEFT_PROGRAM_DIR")),
            qPrintable(boxes.join(QStringLiteral("; "))));
}

Editor::~Editor()
{
    // The window goes first, while the box handler is still installed, so a message raised during
    // its destruction is still collected.
    window.reset();
    Prompter::reset();
    ZudDrawTool::s_drawMode = 0;
    ZudDrawTool::s_drawing = 0;
}

ZudDrawScene* Editor::scene() const
{
    return window->currentScene();
}

QGraphicsItem* Editor::addRect(const QRectF& r)
{
    auto* item = new QRectBasicItem(QRectF(QPointF(0, 0), r.size()), nullptr);
    // The offset lives in the position, not the rectangle: (30, 40, 100, 50) becomes a 100 by 50
    // rectangle at (0, 0), placed at (30, 40).
    item->setPos(r.topLeft());
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene()->addSceneItem(item, -1);
    return item;
}

void Editor::select(const QList<QGraphicsItem*>& items)
{
    scene()->clearSelection();
    // Qt ignores this call on an item without the selectable flag.
    for (QGraphicsItem* item : items)
        item->setSelected(true);
}

} // namespace CommandsFixture
