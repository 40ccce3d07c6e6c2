#pragma once

#include <QColor>
#include <QSize>

class DialogScaler;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QPushButton;
class QSpinBox;
class QWidget;

// What the property dialogs of the basic shapes share: their buttons, line
// lists, preview and fixed design size (colour buttons: controls/common).
namespace ShapeDlg {

// A colour chosen in the colour dialog, with the alpha that the dialog's
// alpha field shows: the colour dialog's choice is always opaque.
QColor withShownAlpha(QColor colour, const QSpinBox* alpha);

// Help topics of the shapes: the plain class's item type number; curves
// have a topic of their own.
constexpr int kCurveHelpTopic = 65557;

// OK, Cancel and Help in the interface language, with their roles.
QDialogButtonBox* makeButtonBox(QWidget* parent);

// The entries "1" to "9"; index + 1 is the width.
void fillWidthCombo(QComboBox* combo);
// The six line types 0..5 with their icons; the first icon is `firstIcon`.
// The texts come from the forms, so only icons are set here.
void setLineTypeIcons(QComboBox* combo, const char* firstIcon);

// Redraws a preview: the scene's old contents go, a copy of `item` scaled
// to 100 x 100 that cannot be picked or dragged comes in. The copy is owned
// by the scene and returned.
QGraphicsItem* showPreviewCopy(QGraphicsScene* scene, QGraphicsItem* item);
// Puts the edited item itself into the preview at 100 x 100.
void showPreviewItem(QGraphicsScene* scene, QGraphicsItem* item);

// The dialog's size is its design size times the DPI factor, and the
// preview view is zoomed by the same factor; both are derived from fixed
// values, so repeated resize events change nothing.
void keepDesignSize(QDialog* dialog, DialogScaler* scaler, const QSize& designSize,
    QGraphicsView* preview = nullptr);
// The DPI factor that the preview views of the pages are zoomed by.
double previewFactor();

} // namespace ShapeDlg
