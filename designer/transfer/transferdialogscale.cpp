#include "transfer/transferdialogscale.h"

#include "base/dialogscaler.h"

#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <cmath>

TransferDialogScale::TransferDialogScale(QDialog* dialog)
    : QObject(dialog)
    , m_dialog(dialog)
    , m_design(dialog->size())
    , m_scaler(std::make_unique<DialogScaler>(dialog, dialog->width(), dialog->height()))
{
    m_scaler->setOptions(0x17F);
    m_scaler->recordWidgets();
    resized();
    dialog->installEventFilter(this);
}

TransferDialogScale::~TransferDialogScale() = default;

float TransferDialogScale::factor() const
{
    return m_scaler->dpiFactor();
}

void TransferDialogScale::redesign(
    const QList<QPair<QWidget*, QRect>>& widgets, const QSize& design)
{
    m_design = design;
    for (const auto& [widget, rect] : widgets) {
        m_scaler->setRecorded(widget, rect);
        if (!m_scaler->isActive())
            widget->setGeometry(rect);
    }
    if (m_scaler->isActive())
        resized();
    else
        m_dialog->setFixedSize(design);
}

bool TransferDialogScale::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_dialog && event->type() == QEvent::Resize)
        resized();
    return false;
}

void TransferDialogScale::resized()
{
    m_scaler->applyGeometry();
    m_scaler->refreshButtonIcons();
    if (!m_scaler->isActive())
        return;
    const double f = m_scaler->dpiFactor();
    const QSize size(int(std::trunc(f * m_design.width())), int(std::trunc(f * m_design.height())));
    if (m_dialog->minimumSize() != size || m_dialog->maximumSize() != size)
        m_dialog->setFixedSize(size);
}
