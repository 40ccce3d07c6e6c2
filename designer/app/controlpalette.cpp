#include "app/controlpalette.h"

#include "base/uilanguage.h"
#include "items/controlkind.h"

#include <QAction>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <algorithm>
#include <cstdlib>

namespace {

// The tool box grid: three buttons to a row, each with its caption below.
constexpr int kColumns = 3;
constexpr int kColumnStep = 85;
constexpr int kRowStep = 80;
constexpr int kButtonLeft = 25;
constexpr int kButtonTop = 10;
constexpr int kButtonSize = 40;
constexpr int kIconSize = 32;
constexpr int kCaptionLeft = 5;
constexpr int kCaptionWidth = 80;
constexpr int kBottomMargin = 11;

QIcon iconOf(const char* path)
{
    QIcon icon;
    if (path)
        icon.addFile(QString::fromUtf8(path), QSize(), QIcon::Normal, QIcon::Off);
    return icon;
}

// A text of the entry in the interface language; null when it has none.
QString textOf(const UiText& text, bool english)
{
    if (!text.english && !text.chinese)
        return QString();
    return UiLanguage::pick(english, text.english ? text.english : text.chinese,
        text.chinese ? text.chinese : text.english);
}

bool hasText(const UiText& text)
{
    return text.english || text.chinese;
}

QPushButton* makeButton(QWidget* page, const PaletteEntry& entry, int cell)
{
    const int row = cell / kColumns;
    const int column = cell % kColumns;
    auto* button = new QPushButton(page);
    button->setObjectName(QString::fromLatin1(entry.buttonName));
    button->setGeometry(
        kButtonLeft + kColumnStep * column, kButtonTop + kRowStep * row, kButtonSize, kButtonSize);
    button->setBaseSize(kButtonSize, kButtonSize);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setIcon(iconOf(entry.buttonIcon));
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setFlat(true);
    return button;
}

QLabel* makeCaption(QWidget* page, int cell)
{
    const int row = cell / kColumns;
    const int column = cell % kColumns;
    auto* label = new QLabel(page);
    label->setGeometry(kCaptionLeft + kColumnStep * column,
        kButtonTop + kButtonSize + kRowStep * row, kCaptionWidth, kButtonSize);
    QFont font;
    font.setFamilies({ QStringLiteral("微软雅黑") });
    font.setPointSize(9);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A caption stands as part of the button above it: a click on it is a
// click on the button.
class CaptionClicks : public QObject
{
public:
    CaptionClicks(QLabel* caption, QPushButton* button)
        : QObject(caption)
        , m_button(button)
    {
        caption->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            return m_pressed;
        }
        if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
            m_pressed = false;
            auto* caption = static_cast<QWidget*>(watched);
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (caption->rect().contains(at) && m_button->isEnabled())
                m_button->click();
            return true;
        }
        return false;
    }

private:
    QPushButton* m_button;
    bool m_pressed = false;
};

// The button a caption of a page stands under: the one whose bottom edge
// meets the caption's top and whose middle lies within its width.
QPushButton* buttonAbove(QWidget* page, const QLabel* caption)
{
    const QRect c = caption->geometry();
    for (QPushButton* b : page->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = b->geometry();
        if (std::abs(r.bottom() + 1 - c.top()) <= 2 && r.center().x() >= c.left()
            && r.center().x() <= c.right())
            return b;
    }
    return nullptr;
}

// Makes the page (and the widget it lies on) tall enough for its rows.
void fitRows(QWidget* page, int cells)
{
    const int rows = (cells + kColumns - 1) / kColumns;
    const int bottom = kButtonTop + kRowStep * rows + kBottomMargin;
    if (page->height() < bottom)
        page->resize(page->width(), bottom);
    QWidget* outer = page->parentWidget();
    if (outer && outer->height() < page->y() + page->height() + kButtonTop)
        outer->resize(outer->width(), page->y() + page->height() + kButtonTop);
}

QAction* makeAction(QWidget* window, const PaletteEntry& entry)
{
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(entry.actionName));
    action->setIcon(iconOf(entry.actionIcon));
    action->setCheckable(entry.checkable);
    return action;
}

struct Placed
{
    int kind;
    int order;
};

// The kinds of a place, in the order their entries give (then by kind).
QList<int> inOrder(QList<Placed> placed)
{
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.order != b.order ? a.order < b.order : a.kind < b.kind;
    });
    QList<int> kinds;
    for (const Placed& p : std::as_const(placed))
        kinds.append(p.kind);
    return kinds;
}

} // namespace

ControlPalette::ControlPalette(
    const Places& places, std::function<void(int kind)> create, QObject* parent)
    : QObject(parent)
{
    QList<Placed> pages[2];
    QList<Placed> menus[3];
    QList<Placed> bar;
    QHash<int, int> index;
    const QList<int> codes = ControlKinds::codes();
    for (int code : codes) {
        const PaletteEntry& entry = ControlKinds::find(code)->palette;
        if (!entry.buttonName && !entry.actionName)
            continue;
        Command command;
        command.kind = code;
        if (entry.actionName && places.window) {
            command.action = makeAction(places.window, entry);
            connect(command.action, &QAction::triggered, this, [create, code] { create(code); });
            menus[int(entry.menu)].append({ code, entry.menuOrder });
            if (entry.toolBarOrder >= 0)
                bar.append({ code, entry.toolBarOrder });
        }
        if (entry.buttonName)
            pages[int(entry.page)].append({ code, entry.buttonOrder });
        index.insert(code, int(m_commands.size()));
        m_commands.append(command);
    }

    // Buttons after those each page holds.
    QWidget* const pageWidgets[2] = { places.controlsPage, places.shapesPage };
    for (int p = 0; p < 2; ++p) {
        QWidget* page = pageWidgets[p];
        if (!page)
            continue;
        int cell = int(page->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size());
        const QList<int> kinds = inOrder(pages[p]);
        for (int kind : kinds) {
            Command& command = m_commands[index.value(kind)];
            const PaletteEntry& entry = ControlKinds::find(kind)->palette;
            command.button = makeButton(page, entry, cell);
            command.caption = makeCaption(page, cell);
            connect(command.button, &QPushButton::clicked, this, [create, kind] { create(kind); });
            ++cell;
        }
        fitRows(page, cell);
        // The captions the page held already and those just made.
        for (QLabel* caption : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (QPushButton* b = buttonAbove(page, caption))
                new CaptionClicks(caption, b);
        }
    }

    // The Control menu's own entries go before its submenus.
    QMenu* const menuWidgets[3] = { places.controlMenu, places.curvesMenu, places.alarmsMenu };
    QAction* beforeSubmenus = nullptr;
    if (places.controlMenu) {
        for (QMenu* sub : { places.curvesMenu, places.alarmsMenu }) {
            if (sub && !beforeSubmenus && places.controlMenu->actions().contains(sub->menuAction()))
                beforeSubmenus = sub->menuAction();
        }
    }
    for (int m = 0; m < 3; ++m) {
        QMenu* menu = menuWidgets[m];
        if (!menu)
            continue;
        const QList<int> kinds = inOrder(menus[m]);
        for (int kind : kinds) {
            if (QAction* a = action(kind))
                menu->insertAction(m == 0 ? beforeSubmenus : nullptr, a);
        }
    }
    if (places.toolBar) {
        const QList<int> kinds = inOrder(bar);
        for (int kind : kinds) {
            if (QAction* a = action(kind))
                places.toolBar->addAction(a);
        }
    }
}

void ControlPalette::retranslate(bool english)
{
    for (const Command& command : std::as_const(m_commands)) {
        const ControlKind* kind = ControlKinds::find(command.kind);
        if (!kind)
            continue;
        const PaletteEntry& e = kind->palette;
        if (command.button)
            command.button->setToolTip(textOf(e.buttonTip, english));
        if (command.caption)
            command.caption->setText(textOf(e.caption, english));
        if (QAction* a = command.action) {
            a->setText(textOf(e.text, english));
            // Left unset they follow the text, as Qt has them.
            if (hasText(e.iconText))
                a->setIconText(textOf(e.iconText, english));
            if (hasText(e.toolTip))
                a->setToolTip(textOf(e.toolTip, english));
            a->setStatusTip(textOf(e.statusTip, english));
            a->setWhatsThis(textOf(e.whatsThis, english));
        }
    }
}

const ControlPalette::Command* ControlPalette::find(int kind) const
{
    for (const Command& command : m_commands) {
        if (command.kind == kind)
            return &command;
    }
    return nullptr;
}

QAction* ControlPalette::action(int kind) const
{
    const Command* command = find(kind);
    return command ? command->action : nullptr;
}

QPushButton* ControlPalette::button(int kind) const
{
    const Command* command = find(kind);
    return command ? command->button : nullptr;
}

QLabel* ControlPalette::caption(int kind) const
{
    const Command* command = find(kind);
    return command ? command->caption : nullptr;
}

QList<QAction*> ControlPalette::actions() const
{
    QList<QAction*> list;
    for (const Command& command : m_commands) {
        if (command.action)
            list.append(command.action);
    }
    return list;
}
