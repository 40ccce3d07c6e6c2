/*
 * Lays out the shared frame of a control's property dialog from a set of positions and names,
 * wires its three buttons and scales the preview. buildFrame() creates the widgets, so it has to
 * run before a subclass adds pages to tabWidget or gives previewView a scene. fitPreview() comes
 * after that, as it does nothing until the view has a scene.
 */
#include "editor/controlpreviewdialog.h"

#include "base/dialogscaler.h"
#include "base/helptopic.h"
#include "editor/formtools.h"
#include "items/controlkind.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

using namespace FormTools;

ControlPreviewDialog::ControlPreviewDialog(int kind, QWidget* parent)
    : QDialog(parent)
    , m_kind(kind)
{
}

void ControlPreviewDialog::buildFrame(const Frame& frame)
{
    setObjectName(QLatin1String(frame.name));
    resize(frame.size);
    const QRect& b = frame.previewBox;
    auto* box = place<QGroupBox>(this, frame.previewBoxName, b.x(), b.y(), b.width(), b.height());
    // A form text: looked up under the form's own context.
    box->setTitle(QCoreApplication::translate(frame.name, "预览"));
    const QRect& v = frame.view;
    previewView = place<QGraphicsView>(box, frame.viewName, v.x(), v.y(), v.width(), v.height());
    previewView->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    tabWidget = place<QTabWidget>(
        this, "tabWidget", frame.tabs.x(), frame.tabs.y(), frame.tabs.width(), frame.tabs.height());
    const QRect& f = frame.firstButton;
    if (frame.buttonBox) {
        buttonBox = place<QDialogButtonBox>(this, "buttonBox", f.x(), f.y(), f.width(), f.height());
        buttonBox->setStandardButtons(
            QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
        accept = buttonBox->button(QDialogButtonBox::Ok);
        cancel = buttonBox->button(QDialogButtonBox::Cancel);
        help = buttonBox->button(QDialogButtonBox::Help);
    } else {
        // role picks the object name and slot the position, so swapping Help and Cancel keeps
        // their names. With firstButton at x 300 and a step of 90, helpBeforeCancel puts OK at
        // 300, Help at 390 and Cancel at 480.
        auto button = [&](int role, int slot) {
            return place<QPushButton>(this, frame.buttonNames[role],
                f.x() + slot * frame.buttonStep, f.y(), f.width(), f.height());
        };
        accept = button(0, 0);
        cancel = button(1, frame.helpBeforeCancel ? 2 : 1);
        help = button(2, frame.helpBeforeCancel ? 1 : 2);
    }
    accept->setText(text("OK", "确定"));
    cancel->setText(text("Cancel", "取消"));
    help->setText(text("Help", "帮助"));
    // Return in a field is OK with what was typed: without a default the
    // dialog would take the first button after the focused one, its Cancel.
    accept->setDefault(true);
    // Open editors are committed first so that acceptForm() sees what was typed. Closing the
    // dialog is left to acceptForm(), which must write QDialog::accept() in full because the
    // accept button member hides that name.
    connect(accept, &QPushButton::clicked, this, [this] {
        FormTools::commitOpenEditors(this);
        acceptForm();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { showHelp(); });
    setFixedSize(frame.size);
}

void ControlPreviewDialog::showHelp()
{
    HelpTopic::open(ControlKinds::helpTopic(m_kind));
}

void ControlPreviewDialog::fitPreview(const QRectF& shown)
{
    if (!previewView || !previewView->scene() || shown.isEmpty())
        return;
    previewView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const double f = DialogScaler::screenDpiFactor();
    // A pixel of room around the frame against rounding.
    const QSizeF room = QSizeF(previewView->viewport()->size() - QSize(2, 2)) / f;
    // Capped at 1 so that small controls are not enlarged. With a 402 by 302 viewport and f = 1.5
    // the room is about 266.7 by 200; a 400 by 100 control gives k = 0.667 and fills the 400
    // pixels of width.
    const double k
        = std::min({ 1.0, room.width() / shown.width(), room.height() / shown.height() });
    previewView->setTransform(QTransform::fromScale(f * k, f * k));
    previewView->scene()->setSceneRect(shown);
}
