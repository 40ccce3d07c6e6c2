/*
 * Builds, fills, checks and scales the widgets that the control forms place by hand, and answers
 * what the project's panel model allows. The helpers keep no state of their own: a form passes in
 * its widgets, its address and its scaler, and gets the result back through them. A form calls
 * makeScaler once its widgets stand at their design size, then applyScaler whenever it is resized.
 * The limits at the end are read afresh from the editor host at every call, so they follow the
 * open project.
 */
#include "editor/formtools.h"

#include "base/prompter.h"
#include "plc/addresscheck.h"
#include "plc/addressinputdialog.h"
#include "plc/addrinfo.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>

namespace FormTools {

QString FormText::operator()(const char* zh, const char* comment) const
{
    return QCoreApplication::translate(m_context, zh, comment);
}

// Looks the texts up without a comment, so a source text that needs one to tell two meanings apart
// has to go through the single-text form.
QStringList FormText::operator()(std::initializer_list<const char*> zh) const
{
    QStringList texts;
    texts.reserve(int(zh.size()));
    for (const char* t : zh)
        texts << QCoreApplication::translate(m_context, t);
    return texts;
}

QLabel* label(QWidget* parent, const char* name, int x, int y, int w, int h, const QString& text,
    bool rightAligned)
{
    auto* l = place<QLabel>(parent, name, x, y, w, h);
    l->setText(text);
    if (rightAligned)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* label(QWidget* parent, const char* name, int x, int y, int w, int h, const char* en,
    const char* zh, bool rightAligned)
{
    return label(parent, name, x, y, w, h, text(en, zh), rightAligned);
}

QAbstractButton* addressButton(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* b = place<QPushButton>(parent, name, x, y, w, h);
    b->setFlat(true);
    b->setIcon(QIcon(QStringLiteral(":/addressintput/images/address.bmp")));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Steps through the list in pairs; a last text without a partner is dropped, so five texts give
// two items.
void fill(QComboBox* box, std::initializer_list<const char*> enZh)
{
    box->clear();
    for (auto it = enZh.begin(); it != enZh.end() && it + 1 != enZh.end(); it += 2)
        box->addItem(text(*it, *(it + 1)));
}

void fill(QComboBox* box, const QStringList& texts)
{
    box->clear();
    box->addItems(texts);
}

// The names are looked up under the context "MainWindow", not under that of the calling form. The
// box is not cleared first, so a second call adds the seven entries again.
void fillDataTypeCombo(QComboBox* box)
{
    static const char* const types[] = { "16位正整数", "32位正整数", "16位整数", "32位整数",
        "16位BCD正整数", "32位BCD正整数", "32位浮点数" };
    for (const char* t : types)
        box->addItem(QIcon(), QCoreApplication::translate("MainWindow", t));
}

bool enterAddress(QWidget* parent, AddrInfo& address, QLineEdit* field, int kind)
{
    return enterAddress(parent, address, field, kind, false);
}

// The dialog works on `address` itself and starts from the text in the field. On cancel the field
// keeps its text.
bool enterAddress(QWidget* parent, AddrInfo& address, QLineEdit* field, int kind, bool doubleWord)
{
    AddressInputDialog dialog(&address, field->text(), kind, false, doubleWord, parent);
    if (!Prompter::execDialog(dialog))
        return false;
    field->setText(address.sText);
    return true;
}

bool checkAddress(QWidget* parent, AddrInfo& address, QLineEdit* field, const char* en,
    const char* zh, int kind, int units)
{
    if (checkAddressField(parent, address, text(en, zh), field, kind, units))
        return true;
    field->setFocus();
    return false;
}

void commitOpenEditors(QWidget* root)
{
    const auto views = root->findChildren<QAbstractItemView*>();
    for (QAbstractItemView* view : views) {
        // An editor is a child of the view's viewport; the view ignores
        // any other widget it is handed.
        const auto editors = view->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // commitData is a protected slot of the view, so it is called by name through the
        // meta-object.
        for (QWidget* editor : editors)
            QMetaObject::invokeMethod(view, "commitData", Q_ARG(QWidget*, editor));
    }
}

// Call it after the last widget is created and while the owner still has its design size: the
// present size becomes the base of all later scaling.
DialogScaler* makeScaler(QWidget* owner, unsigned options)
{
    auto* scaler = new DialogScaler(owner, owner->width(), owner->height());
    scaler->setOptions(options);
    scaler->recordWidgets();
    return scaler;
}

void applyScaler(DialogScaler* scaler, QGraphicsView* preview)
{
    if (!scaler)
        return;
    scaler->applyGeometry();
    scaler->refreshButtonIcons();
    QWidget* owner = scaler->owner();
    if (!scaler->isActive() || !owner)
        return;
    // From the design size, never the present one: the resize this causes
    // must not scale again.
    const double f = scaler->dpiFactor();
    // A design size of 800 x 600 with a factor of 1.25 gives 1000 x 750, however often this runs.
    const QSize fixed(
        int(scaler->designSize().width() * f), int(scaler->designSize().height() * f));
    // Skipped when the size is already fixed there, so the resize event that setFixedSize causes
    // ends here.
    if (owner->minimumSize() != fixed || owner->maximumSize() != fixed)
        owner->setFixedSize(fixed);
    // Replaces the view's transform instead of multiplying it, so repeated calls do not add up.
    if (preview)
        preview->setTransform(QTransform::fromScale(f, f));
}

// Ten significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
QString number(double v)
{
    return QString::number(v, 'g', 10);
}

// Text that is not wholly a number, such as "12a" or an empty field, gives 0, which the caller
// cannot tell from a typed 0.
double toNumber(const QString& t)
{
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace FormTools

#include "editor/editorhost.h"
#include "project/projectsettings.h"

namespace FormTools {

namespace {

// Without a host or an open project this is a default-constructed model, which the callers below
// turn into their fallback values.
PanelModelInfo projectModel()
{
    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    return s ? editorHost()->panelModel(s->sPanelModel) : PanelModelInfo();
}

} // namespace

// A count below 2 is taken as not given: 0 or 1 yields 32, while 8 stays 8.
int multiStateLimit()
{
    const int n = projectModel().MfbStates;
    return n >= 2 ? n : 32;
}

int monitorStateLimit()
{
    const int n = projectModel().MonitorStates;
    return n >= 2 ? n : 32;
}

int panelDeviceCode()
{
    return projectModel().Device;
}

int gifFrameLimit()
{
    return qMax(0, projectModel().gifFrames);
}

} // namespace FormTools
