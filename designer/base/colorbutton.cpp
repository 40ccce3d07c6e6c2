/*
 * Shows a colour as a tool button's icon and lets the user change it through a colour dialog, a
 * palette popup or a pick from the screen. While the popup is open, an application-wide event
 * filter follows the mouse and writes the colour under it into the popup's name field. That field
 * carries the pick: its text feeds the preview, and Enter or a left click outside the popup reads
 * it back. The ways of choosing end in setColor(), which stores the colour, redraws the icon and
 * emits colorChanged().
 */
#include "base/colorbutton.h"

#include "base/prompter.h"
#include "base/uilanguage.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDebug>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Columns hold hues, with greys in the first, and rows run from light to dark.
const QColor colorPalette[5][10] = {
    { { 214, 214, 214 }, { 93, 218, 255 }, { 129, 182, 255 }, { 186, 0, 255 }, { 229, 0, 255 },
        { 241, 79, 154 }, { 255, 122, 116 }, { 251, 205, 95 }, { 245, 255, 125 },
        { 150, 238, 125 } },
    { { 168, 168, 168 }, { 30, 204, 255 }, { 88, 152, 255 }, { 158, 0, 243 }, { 209, 0, 255 },
        { 235, 0, 115 }, { 255, 70, 53 }, { 255, 175, 0 }, { 243, 255, 56 }, { 107, 231, 72 } },
    { { 121, 121, 121 }, { 26, 173, 224 }, { 54, 101, 238 }, { 118, 0, 216 }, { 166, 0, 196 },
        { 188, 0, 88 }, { 255, 0, 0 }, { 250, 122, 0 }, { 247, 255, 0 }, { 77, 206, 29 } },
    { { 70, 70, 70 }, { 26, 144, 185 }, { 45, 79, 201 }, { 79, 0, 154 }, { 134, 0, 164 },
        { 156, 0, 76 }, { 227, 0, 0 }, { 222, 87, 0 }, { 198, 197, 0 }, { 65, 173, 28 } },
    { { 0, 0, 0 }, { 20, 113, 145 }, { 28, 51, 135 }, { 65, 0, 125 }, { 106, 0, 129 },
        { 123, 0, 61 }, { 173, 0, 0 }, { 167, 69, 0 }, { 147, 150, 0 }, { 50, 135, 18 } },
};

QCursor pickCursor()
{
    const QPixmap image(QStringLiteral(":/btn/images/pick.gif"));
    // The hot spot is near the lower left corner: one pixel in and nine tenths down, so row 28 of
    // an image 32 pixels high.
    return QCursor(image, 1, int(float(image.height()) * 0.9f));
}

} // namespace

const QColor& ColorButton::paletteColor(int row, int column)
{
    // Positions outside the table are clamped to its edge: row 7 gives the last row, 4.
    return colorPalette[qBound(0, row, 4)][qBound(0, column, 9)];
}

ColorButton::ColorButton(QWidget* parent)
    : QToolButton(parent)
    , m_pickCursor(pickCursor())
{
    setAutoFillBackground(true);
    setPopupMode(QToolButton::MenuButtonPopup);
    // The menu has to exist before the connections to menu() below are made.
    setMenu(createPopupMenu(SLOT(handleColorSelected()), SLOT(handleColorNameChanged(QString)),
        SLOT(handleColorNameFinalChanged()), SLOT(showColorDialog())));
    setColor(Qt::black);
    m_bDialogColor = false;
    connect(this, &QToolButton::clicked, this, &ColorButton::showColorDialog);
    connect(menu(), &QMenu::aboutToShow, this, &ColorButton::handleShowColorPicker);
    connect(menu(), &QMenu::aboutToHide, this, &ColorButton::handleHideColorPicker);
}

void ColorButton::setColor(const QColor& color)
{
    m_color = color;
    updateIcon();
    // Emitted even when the colour is the same as before, so a listener that always calls
    // setColor() in return would loop.
    emit colorChanged(m_color);
}

QIcon ColorButton::createColorIcon(const QColor& color, const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QSize ColorButton::swatchSize() const
{
    // Eight pixels stay free for the menu arrow.
    return QSize(width() - 8, height());
}

void ColorButton::updateIcon()
{
    setIconSize(swatchSize());
    setIcon(createColorIcon(m_color, swatchSize()));
}

QMenu* ColorButton::createPopupMenu(
    const char* selected, const char* nameChanged, const char* nameFinal, const char* more)
{
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(2, 0, 2, 0);
    auto* preview = new QLabel;
    // The object names are the keys by which findChild() reaches the preview and the name field
    // later; a renamed one would no longer be updated.
    preview->setObjectName(QStringLiteral("CurrentColor"));
    preview->setFixedSize(20, 20);
    auto* name = new QLineEdit;
    name->setObjectName(QStringLiteral("ColorName"));
    name->setFrame(false);
    // textChanged also fires for setText(), so colours written by showColorName() update the
    // preview just as typing does.
    connect(name, SIGNAL(textChanged(QString)), this, nameChanged);
    connect(name, SIGNAL(returnPressed()), this, nameFinal);
    auto* moreButton = new QToolButton;
    moreButton->setAutoRaise(true);
    moreButton->setText(UiLanguage::pick("More colors...", "更多颜色…"));
    connect(moreButton, SIGNAL(clicked()), this, more);
    bottom->addWidget(preview);
    bottom->addWidget(name);
    bottom->addWidget(moreButton);

    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignCenter);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 10; ++c) {
            const QColor& colour = colorPalette[r][c];
            auto* action = new QAction(this);
            // handleColorSelected() gets the action through sender() and reads the colour from
            // this data.
            action->setData(colour);
            action->setIcon(createColorIcon(colour, QSize(24, 24)));
            connect(action, SIGNAL(triggered()), this, selected);
            auto* button = new QToolButton;
            button->setFixedSize(24, 24);
            button->setAutoRaise(true);
            // The default action gives the button its icon, and lets eventFilter() find the colour
            // of the swatch under the mouse.
            button->setDefaultAction(action);
            grid->addWidget(button, r, c);
        }
    }
    auto* gridWidget = new QWidget;
    gridWidget->setLayout(grid);

    auto* column = new QVBoxLayout;
    column->addWidget(gridWidget);
    column->addLayout(bottom);
    auto* popup = new QMenu(this);
    // Installing the layout makes the popup the parent of the widgets created above without one;
    // it then owns them, and findChild() on the button can reach them.
    popup->setLayout(column);
    return popup;
}

void ColorButton::showColorName(const QColor& color)
{
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("ColorName")))
        name->setText(color.name());
}

void ColorButton::paintEvent(QPaintEvent* event)
{
    // The icon follows the button's size from here, as resizing alone does not redraw it. Once the
    // sizes agree, painting leaves the icon alone, so this does not repaint forever.
    if (iconSize() != swatchSize())
        updateIcon();
    QToolButton::paintEvent(event);
}

void ColorButton::showColorDialog()
{
    // Hiding an open popup runs handleHideColorPicker(), so the event filter and the pick cursor
    // are gone before the modal dialog starts.
    menu()->close();
    QColorDialog dialog(m_color, this);
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid())
        return;
    // Set before setColor(), so that listeners to colorChanged() already see isDialogColor() as
    // true. A cancelled dialog returns earlier and changes neither the flag nor the colour.
    m_bDialogColor = true;
    setColor(chosen);
}

void ColorButton::handleColorSelected()
{
    menu()->close();
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QVariant data = action->data();
    setColor(data.canConvert<QColor>() ? data.value<QColor>() : QColor());
}

void ColorButton::handleColorNameChanged(const QString& text)
{
    if (auto* preview = findChild<QLabel*>(QStringLiteral("CurrentColor")))
        preview->setStyleSheet(QStringLiteral("background:%1").arg(text));
}

void ColorButton::handleColorNameFinalChanged()
{
    menu()->close();
    // Closing only hides the popup, so the field still holds the typed or picked name.
    auto* name = findChild<QLineEdit*>(QStringLiteral("ColorName"));
    if (!name)
        return;
    qDebug() << "set selectcolor 0";
    QColor colour;
    colour.setNamedColor(name->text());
    setColor(colour);
}

void ColorButton::handleShowColorPicker()
{
    m_bPicking = true;
    // Installed on the application, the filter also sees mouse events meant for other widgets.
    qApp->installEventFilter(this);
    // Override cursors form a stack; this push is matched by the restore in
    // handleHideColorPicker().
    QGuiApplication::setOverrideCursor(m_pickCursor);
    // Starts the field with the current colour, so pressing Enter at once chooses it again. The
    // name has the form #rrggbb, without alpha.
    showColorName(m_color);
}

void ColorButton::handleHideColorPicker()
{
    m_bPicking = false;
    qApp->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
}

bool ColorButton::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_bPicking)
        return QToolButton::eventFilter(watched, event);
    const QRect popup = menu()->frameGeometry();
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // A press inside the popup goes on to its swatches and fields; a left press outside
            // takes the colour shown in the field and is swallowed, so that the widget below does
            // not react to it.
            if (popup.contains(mouse->globalPosition().toPoint()))
                return QToolButton::eventFilter(watched, event);
            handleColorNameFinalChanged();
            return true;
        }
        // Another button closes the popup without taking the colour, wherever it is pressed.
        menu()->close();
        return QToolButton::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (popup.contains(at)) {
            QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
            if (auto* button = qobject_cast<QToolButton*>(QApplication::widgetAt(at))) {
                const QAction* action = button->defaultAction();
                // A button without an action, such as "More colors...", gives an invalid colour
                // and leaves the field as it is.
                const QColor colour = action ? action->data().value<QColor>() : QColor();
                if (colour.isValid())
                    showColorName(colour);
            }
            return true;
        }
        QGuiApplication::changeOverrideCursor(m_pickCursor);
        if (QScreen* screen = QGuiApplication::screenAt(at)) {
            // The grab counts from the screen's own corner: on a screen starting at (1920, 0), the
            // global point (2000, 50) becomes (80, 50).
            const QPoint local = at - screen->geometry().topLeft();
            const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
            // When the screen cannot be captured, the last colour stays in the field.
            if (!pixel.isNull())
                showColorName(pixel.pixelColor(0, 0));
        }
        return true;
    }
    return QToolButton::eventFilter(watched, event);
}
