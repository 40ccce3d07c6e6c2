#include "controls/common/scaledform.h"

#include "base/dialogscaler.h"
#include "editor/formtools.h"

#include <QEvent>
#include <QGraphicsView>
#include <QPointer>
#include <QRect>
#include <memory>

namespace {

// Lives as a child of the form; applies the scaler after each resize.
class ScaleOnResize : public QObject
{
public:
    ScaleOnResize(
        QWidget* form, QGraphicsView* preview, unsigned options, const QList<QWidget*>& alsoScaled)
        : QObject(form)
        , m_scaler(std::make_unique<DialogScaler>(form, form->width(), form->height()))
        , m_preview(preview)
    {
        m_scaler->setOptions(options);
        for (QWidget* w : alsoScaled)
            m_scaler->addWidget(w);
        // A form with a layout of its own is that layout's owner; its size
        // is fixed after each resize, and its place is not the scaler's.
        m_scaler->excludeWidget(form);
        m_scaler->recordWidgets();
        form->installEventFilter(this);
    }

    // Answers whether this scaler records the widget, after moving it.
    bool place(QWidget* widget, const QRect& design)
    {
        if (!m_scaler->recorded().contains(widget))
            return false;
        m_scaler->setRecorded(widget, design);
        const double f = m_scaler->dpiFactor();
        widget->setGeometry(int(design.x() * f), int(design.y() * f), int(design.width() * f),
            int(design.height() * f));
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == parent())
            FormTools::applyScaler(m_scaler.get(), m_preview);
        return false;
    }

private:
    std::unique_ptr<DialogScaler> m_scaler;
    QPointer<QGraphicsView> m_preview;
};

} // namespace

namespace ScaledForm {

void hook(
    QWidget* form, QGraphicsView* preview, unsigned options, const QList<QWidget*>& alsoScaled)
{
    if (form)
        new ScaleOnResize(form, preview, options, alsoScaled);
}

void place(QWidget* widget, const QRect& design)
{
    if (!widget)
        return;
    for (QWidget* form = widget->parentWidget(); form; form = form->parentWidget()) {
        for (QObject* child : form->children()) {
            if (auto* scaling = dynamic_cast<ScaleOnResize*>(child);
                scaling && scaling->place(widget, design))
                return;
        }
    }
    widget->setGeometry(design);
}

} // namespace ScaledForm
