#include "base/headerfit.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPointer>

namespace {

const char kHeaderKept[] = "headerFitKept";

void fitHeader(QHeaderView* header)
{
    if (header->orientation() != Qt::Horizontal)
        return;
    const int last = header->count() - 1;
    for (int i = 0; i <= last; ++i) {
        if (header->isSectionHidden(i))
            continue;
        const QHeaderView::ResizeMode mode = header->sectionResizeMode(i);
        if (mode == QHeaderView::Stretch || mode == QHeaderView::ResizeToContents)
            continue;
        const int needed = header->sectionSizeHint(i);
        // A last section that stretches takes what the others leave, but
        // no less than the least size of a section.
        if (i == last && header->stretchLastSection()) {
            if (header->minimumSectionSize() < needed)
                header->setMinimumSectionSize(needed);
            continue;
        }
        if (header->sectionSize(i) < needed)
            header->resizeSection(i, needed);
    }
}

} // namespace

namespace HeaderFit {

void keep(QHeaderView* header)
{
    if (!header || header->property(kHeaderKept).toBool())
        return;
    header->setProperty(kHeaderKept, true);
    fitHeader(header);
    const QPointer<QHeaderView> guarded(header);
    const auto refit = [guarded] {
        if (guarded)
            fitHeader(guarded);
    };
    QObject::connect(header, &QHeaderView::sectionCountChanged, header, refit);
    // A width the dialog sets later is held to the text too.
    QObject::connect(
        header, &QHeaderView::sectionResized, header, [guarded](int section, int, int size) {
            if (guarded && !guarded->isSectionHidden(section)
                && guarded->sectionResizeMode(section) == QHeaderView::Interactive
                && size < guarded->sectionSizeHint(section)
                && !(section == guarded->count() - 1 && guarded->stretchLastSection()))
                guarded->resizeSection(section, guarded->sectionSizeHint(section));
        });
    if (QAbstractItemModel* model = header->model())
        QObject::connect(model, &QAbstractItemModel::headerDataChanged, header, refit);
}

void keep(QWidget* window)
{
    if (!window)
        return;
    for (QHeaderView* header : window->findChildren<QHeaderView*>())
        keep(header);
}

} // namespace HeaderFit
