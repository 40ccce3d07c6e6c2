#pragma once

#include <QColor>
#include <QCursor>
#include <QToolButton>

class QMenu;

// The designer's colour chooser: a tool button showing the current colour.
// Its main part opens the colour dialog; its arrow opens a palette of 50
// colours with a preview, a colour name field and "More colors...", and
// while that popup is open the mouse picks colours anywhere on the screen.
// Dialogs use it unshown, for its colour dialog only:
//   ColorButton b; b.setColor(c); b.showColorDialog();
//   if (b.isDialogColor()) use(b.color());
class ColorButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ColorButton(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    bool isDialogColor() const { return m_bDialogColor; }
    void setColor(const QColor& color);

    // The 50 palette colours, five rows of ten.
    static const QColor& paletteColor(int row, int column);

signals:
    void colorChanged(QColor color);

public slots:
    void showColorDialog();
    void handleColorSelected();
    void handleColorNameChanged(const QString& text);
    void handleColorNameFinalChanged();
    void handleShowColorPicker();
    void handleHideColorPicker();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static QIcon createColorIcon(const QColor& color, const QSize& size);
    void updateIcon();
    QMenu* createPopupMenu(
        const char* selected, const char* nameChanged, const char* nameFinal, const char* more);
    void showColorName(const QColor& color);
    QSize swatchSize() const;

    QColor m_color;
    bool m_bPicking = false;
    bool m_bDialogColor = false;
    QCursor m_pickCursor;
};
