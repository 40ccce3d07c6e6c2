#pragma once

#include "base/dialogscaler.h"
#include "base/uilanguage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QResizeEvent>
#include <QStringList>
#include <QWidget>

class AddrInfo;
class QGraphicsView;
class QLineEdit;

// Small helpers for the control forms, which place their widgets at
// absolute positions and carry their texts in both interface languages.
namespace FormTools {

// A widget of class W, named, at x, y, w, h inside parent.
template <typename W> W* place(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

inline QString text(const char* en, const char* zh)
{
    return UiLanguage::pick(en, zh);
}

// The texts of one form: its Chinese source texts looked up in the interface
// catalogue under the form's class name, so the English interface shows the
// translation that the form's .ts file gives and the Chinese one the source.
// A source that means two things in one form is told apart by `comment`,
// which the .ts entry carries as its <comment>.
class FormText
{
public:
    explicit constexpr FormText(const char* context)
        : m_context(context)
    {
    }
    QString operator()(const char* zh, const char* comment = nullptr) const;
    QStringList operator()(std::initializer_list<const char*> zh) const;
    const char* context() const { return m_context; }

private:
    const char* m_context;
};

// A label with its text in the interface language.
QLabel* label(QWidget* parent, const char* name, int x, int y, int w, int h, const char* en,
    const char* zh, bool rightAligned = false);
// A label showing `text`, already in the interface language.
QLabel* label(QWidget* parent, const char* name, int x, int y, int w, int h, const QString& text,
    bool rightAligned = false);
// The flat button without text that opens the address entry dialog.
QAbstractButton* addressButton(QWidget* parent, const char* name, int x, int y, int w, int h);
// Items given as alternating English and Chinese texts.
void fill(QComboBox* box, std::initializer_list<const char*> enZh);
// Items already in the interface language, replacing what the box holds.
void fill(QComboBox* box, const QStringList& texts);
// Appends the seven data types (16-bit unsigned ... 32-bit float) in their
// Chinese names, whatever the interface language, after what the box holds.
void fillDataTypeCombo(QComboBox* box);

// The address entry dialog on `address` with the field's text; when it is
// accepted the field shows the address's text. True when accepted.
bool enterAddress(QWidget* parent, AddrInfo& address, QLineEdit* field, int kind);
// The same for a word field that holds a 32-bit value when `doubleWord`: the
// dialog offers the double-word areas too.
bool enterAddress(QWidget* parent, AddrInfo& address, QLineEdit* field, int kind, bool doubleWord);
// The check of an address field on OK; focuses the field when refused. A
// field that names `units` bits or words from its address is refused when
// they pass its area's end.
bool checkAddress(QWidget* parent, AddrInfo& address, QLineEdit* field, const char* en,
    const char* zh, int kind, int units = 1);

// Hands the text of every cell editor open in the item views under `root`
// to its view now, for OK: an editor commits when it loses the focus, and
// OK can be pressed while it keeps it.
void commitOpenEditors(QWidget* root);

// The scaler of a page or dialog, recording its widgets of the classes the
// options name (DialogScaler options; the data display dialog adds frames).
DialogScaler* makeScaler(QWidget* owner, unsigned options = 0x17f);
// The resize handling of the dialogs and pages: geometry and icons, and
// the owner's size fixed at its design size times the factor; a preview
// view is scaled by the factor.
void applyScaler(DialogScaler* scaler, QGraphicsView* preview = nullptr);

// Entries of the number formats used by the pages.
QString number(double v);
double toNumber(const QString& text);

} // namespace FormTools

namespace FormTools {
// The state limits of the project's panel model; 32 when the model gives none.
int multiStateLimit();
int monitorStateLimit();
// The device code of the project's panel model; 0 when there is none.
int panelDeviceCode();
// The most frames of an animation the project's panel model shows; 0 when
// there is no project (no limit).
int gifFrameLimit();
} // namespace FormTools
