#include "base/headerfit.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>

namespace {

const char kHeaderKept[] = "headerFitKept";
// The least size of a section as the header came.
const char kLeastSize[] = "headerFitLeastSize";

// What a section's column shows needs: its header's text and the widest of
// the items its view holds.
int contentWidth(QHeaderView* header, int section)
{
    int needed = header->sectionSizeHint(section);
    if (auto* view = qobject_cast<QAbstractItemView*>(header->parentWidget());
        view && view->model() == header->model())
        needed = qMax(needed, view->sizeHintForColumn(section));
    return needed;
}

// The width the sections take, a last one that stretches at what its
// column shows needs (it takes what the others leave).
int takenWidth(QHeaderView* header)
{
    const int last = header->count() - 1;
    if (last < 0 || !header->stretchLastSection() || header->isSectionHidden(last))
        return header->length();
    return header->length() - header->sectionSize(last) + contentWidth(header, last);
}

// Sections that together pass the view's edge give back what they hold
// beyond their contents, when that lets every one of them show: a column
// the dialog made wide must not push its neighbour out of sight. Answers
// whether every section shows.
bool fitIntoView(QHeaderView* header)
{
    const int room = header->width();
    const int excess = takenWidth(header) - room;
    if (room <= 0 || excess <= 0)
        return true;
    const int last = header->count() - 1;
    QVector<int> surplus(header->count(), 0);
    qint64 spare = 0;
    for (int i = 0; i <= last; ++i) {
        const QHeaderView::ResizeMode mode = header->sectionResizeMode(i);
        if (header->isSectionHidden(i) || mode == QHeaderView::Stretch
            || mode == QHeaderView::ResizeToContents || (i == last && header->stretchLastSection()))
            continue;
        surplus[i] = qMax(0, header->sectionSize(i) - contentWidth(header, i));
        spare += surplus[i];
    }
    if (spare < excess)
        return false;
    int left = excess;
    for (int i = 0; i <= last && left > 0; ++i) {
        if (surplus[i] == 0)
            continue;
        const int give = qMin(left, int((qint64(surplus[i]) * excess + spare - 1) / spare));
        header->resizeSection(i, header->sectionSize(i) - give);
        left -= give;
    }
    return true;
}

// A last section that stretches takes what the others leave; where they
// leave less than its text, no less than that (the least size of every
// section).
void holdLastSection(QHeaderView* header)
{
    const int last = header->count() - 1;
    if (last < 0 || !header->stretchLastSection() || header->isSectionHidden(last)
        || header->sectionResizeMode(last) == QHeaderView::ResizeToContents)
        return;
    const int least = header->property(kLeastSize).toInt();
    if (header->minimumSectionSize() != least)
        header->setMinimumSectionSize(least);
    // Before it is shown a header has no width of its own yet.
    if (!fitIntoView(header) && header->isVisible()) {
        const int needed = header->sectionSizeHint(last);
        if (least < needed)
            header->setMinimumSectionSize(needed);
    }
}

// Fits the header again whenever its view changes its width.
class ViewWidthWatch : public QObject
{
public:
    explicit ViewWidthWatch(QHeaderView* header)
        : QObject(header)
    {
        header->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            auto* header = static_cast<QHeaderView*>(watched);
            fitIntoView(header);
            holdLastSection(header);
        }
        return false;
    }
};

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
        if (i == last && header->stretchLastSection())
            continue;
        const int needed = header->sectionSizeHint(i);
        if (header->sectionSize(i) < needed)
            header->resizeSection(i, needed);
    }
    fitIntoView(header);
    holdLastSection(header);
}

} // namespace

namespace HeaderFit {

void keep(QHeaderView* header)
{
    if (!header || header->property(kHeaderKept).toBool())
        return;
    header->setProperty(kHeaderKept, true);
    header->setProperty(kLeastSize, header->minimumSectionSize());
    fitHeader(header);
    if (header->orientation() == Qt::Horizontal)
        new ViewWidthWatch(header);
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
