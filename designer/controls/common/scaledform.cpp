#include "controls/common/scaledform.h"

#include "editor/formtools.h"

#include <QEvent>
#include <QGraphicsView>
#include <QPointer>
#include <memory>

namespace {

// Lives as a child of the form; applies the scaler after each resize.
class ScaleOnResize : public QObject
{
public:
    ScaleOnResize(QWidget* form, QGraphicsView* preview, unsigned options)
        : QObject(form)
        , m_scaler(FormTools::makeScaler(form, options))
        , m_preview(preview)
    {
        form->installEventFilter(this);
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

void hook(QWidget* form, QGraphicsView* preview, unsigned options)
{
    if (form)
        new ScaleOnResize(form, preview, options);
}

} // namespace ScaledForm
