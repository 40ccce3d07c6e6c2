/*
 * Adds three made-up control kinds to the designer's registry while statics are initialised, and
 * implements the control and dialog they use. A factory fills in what the kinds share, and the
 * registration then adjusts single fields of each before adding it. The hooks note their calls in
 * one static struct that nothing here resets, so counts add up across a test run. On OK the dialog
 * builds a new control, and the dialog hook gives the caller a clone, because the dialog and its
 * own control end with the hook.
 */
#include "madeupkind_fixture.h"

#include "base/prompter.h"
#include "controls/common/scaledform.h"
#include "editor/editorhost.h"
#include "items/controlrecord.h"
#include "items/fontsizes.h"
#include "items/groupcopy.h"
#include "items/itemids.h"
#include "items/qrectbasicitem.h"

#include <QPushButton>

MadeUpControl::Calls MadeUpControl::calls;
bool MadeUpControl::createAllowed = true;

MadeUpControl::MadeUpControl(int kind)
    : m_kind(kind)
{
}

// The group takes the rectangle as its child, so deleting the control deletes it too. The caller
// receives a control without parent or scene.
MadeUpControl* MadeUpControl::make(int kind, const QSizeF& size)
{
    auto* control = new MadeUpControl(kind);
    control->addToGroup(new QRectBasicItem(QRectF(QPointF(0, 0), size), nullptr));
    return control;
}

QGraphicsItem* MadeUpControl::Clone()
{
    auto* copy = new MadeUpControl(m_kind);
    copyGroupChildren(*this, *copy);
    copy->m_level = m_level;
    copy->m_fontSize = m_fontSize;
    copy->m_security = m_security;
    return copy;
}

void MadeUpControl::save(QDataStream& s)
{
    // The base record goes first and then two 32-bit values, 8 bytes in all. load() must read the
    // same fields in the same order and width, or whatever follows in the stream is misread.
    QVisableItem::save(s);
    s << m_level << m_fontSize;
}

void MadeUpControl::load(QDataStream& s)
{
    QVisableItem::load(s);
    s >> m_level >> m_fontSize;
}

QRectBasicItem* MadeUpControl::frame() const
{
    // Held as a const list, so the range loop does not detach it.
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        // The type check is what makes the static_cast below valid; children of other types are
        // passed over.
        if (child->type() == ItemIds::RectBasicType)
            return static_cast<QRectBasicItem*>(child);
    }
    return nullptr;
}

// The edited item is left unnamed and unread: the dialog always starts from its defaults, and only
// the kind carries over.
MadeUpDialog::MadeUpDialog(QGraphicsItem*, int kind, QWidget* parent)
    : ControlPreviewDialog(kind, parent)
    , m_kind(kind)
{
    Frame frame;
    frame.name = "MadeUpDialog";
    frame.size = QSize(400, 300);
    // The tabs span x 10 to 210 and the preview box 220 to 390, both inside the width of 400.
    frame.tabs = QRect(10, 10, 200, 240);
    frame.previewBox = QRect(220, 10, 170, 170);
    frame.view = QRect(10, 20, 150, 140);
    frame.firstButton = QRect(100, 260, 80, 30);
    frame.buttonStep = 90;
    buildFrame(frame);
    ScaledForm::hook(this, previewView);
}

MadeUpDialog::~MadeUpDialog() = default;

void MadeUpDialog::acceptForm()
{
    // The result has to exist before the dialog closes, because the dialog hook reads it right
    // after the dialog ends. A cancelled dialog never gets here and leaves it null.
    m_result.reset(MadeUpControl::make(m_kind, QSizeF(30, 30)));
    m_result->m_level = 7;
    QDialog::accept();
}

namespace {

ControlKind madeUpKind(int code)
{
    ControlKind kind;
    kind.code = code;
    kind.englishName = "MadeUp";
    kind.chineseName = "虚构";
    // The code is captured by value, since the hook runs long after this function has returned.
    // The control starts without children, so frame() gives null until one is added.
    kind.create = [code] { return new MadeUpControl(code); };
    kind.afterProjectLoad = AfterLoad::Zero;
    kind.propertyDialog = [code](QGraphicsItem* item, QGraphicsItem** result) {
        // Counted before the dialog runs, so a cancelled dialog counts as well.
        ++MadeUpControl::calls.dialogs;
        MadeUpControl::calls.dialogItem = item;
        MadeUpDialog dialog(item, code, editorHost() ? editorHost()->dialogParent() : nullptr);
        if (Prompter::execDialog(dialog) != QDialog::Accepted || !dialog.result())
            return false;
        // A caller may pass null to learn only whether the dialog was accepted. The clone is
        // needed because the dialog deletes its own control on return.
        if (result)
            *result = dialog.result()->Clone();
        return true;
    };
    kind.keepsTopLeftOnEdit = true;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        ++MadeUpControl::calls.compiles;
        MadeUpControl::calls.compileScreen = in.screenIndex;
        MadeUpControl::calls.compileNumber = in.ordinal;
        QByteArray record(ControlRecord::kSize, '\0');
        record[0] = char(static_cast<MadeUpControl*>(item)->m_kind);
        // One byte is written, so just the low 8 bits of the level reach the record; the dialog's
        // 7 fits.
        record[300] = char(static_cast<MadeUpControl*>(item)->m_level);
        return record;
    };
    // A panel model change keeps the font within 6 to 60, a keyboard's
    // fitting within 8 to 40.
    kind.scaleFonts = [](QGraphicsItem* item, double scale, FontRescale why) {
        auto* control = static_cast<MadeUpControl*>(item);
        // Dividing makes the font grow as the scale shrinks, and the cast drops the fraction: 20
        // at scale 1.5 gives 13. At scale 4 it gives 5, which becomes 8 for a keyboard and 6
        // otherwise.
        const int size = int(control->m_fontSize / scale);
        control->m_fontSize = why == FontRescale::Keyboard ? FontSizes::clamp(size, 8, 40)
                                                           : FontSizes::clamp(size, 6, 60);
    };
    kind.retranslatePictures
        = [](QGraphicsItem* item) { MadeUpControl::calls.retranslated << item; };
    kind.macroUseLabel = [](const QItemGroup*) { return QStringLiteral("MadeUp"); };
    kind.helpTopic = MadeUpControl::kHelpTopic;
    // After every real kind: a button on the controls page, an entry in the
    // Control menu and on the controls' tool bar.
    static const QByteArray buttonNames[] = { "btn_madeUp90", "btn_madeUp92", "btn_madeUp93" };
    static const QByteArray actionNames[]
        = { "action_madeUp90", "action_madeUp92", "action_madeUp93" };
    // Picks the name by kind: 90 takes entry 0, 92 entry 1, and any other code entry 2. The arrays
    // are static because the registration keeps pointers into their strings.
    const int n = code == MadeUpControl::kKind ? 0 : code == MadeUpControl::kLampKind ? 1 : 2;
    kind.palette.buttonName = buttonNames[n].constData();
    kind.palette.buttonOrder = 1000 + code;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/table.svg";
    kind.palette.buttonTip = { "Made-up", "虚构控件" };
    kind.palette.caption = { "MadeUp", "虚构" };
    kind.palette.actionName = actionNames[n].constData();
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/table.svg";
    kind.palette.text = { "Made-up control", "虚构控件" };
    kind.palette.menuOrder = 1000 + code;
    kind.palette.toolBarOrder = 1000 + code;
    return kind;
}

bool registerMadeUpKinds()
{
    ControlKind plain = madeUpKind(MadeUpControl::kKind);
    plain.createCommand.precondition = [] {
        // Counted whether the answer is yes or no.
        ++MadeUpControl::calls.preconditions;
        return MadeUpControl::createAllowed;
    };
    ControlKind lamp = madeUpKind(MadeUpControl::kLampKind);
    lamp.panelDrawn = PanelDrawn::WhenShown;
    lamp.clipboard = false;
    ControlKind shaped = madeUpKind(MadeUpControl::kShapedKind);
    shaped.createCommand.keepsModeOnCancel = true;
    // On the shapes page, in the curve submenu and on no tool bar.
    shaped.palette.page = PaletteEntry::Page::Shapes;
    shaped.palette.menu = PaletteEntry::Menu::Curves;
    shaped.palette.toolBarOrder = -1;
    shaped.shapeBuilder = [](QGraphicsItem* item, const QRectF& r) {
        ++MadeUpControl::calls.builds;
        // The whole rectangle is noted, but the frame below takes its size alone and stays at the
        // origin: a 30 by 40 rectangle at (5, 5) gives a frame at (0, 0) of 30 by 40.
        MadeUpControl::calls.built = r;
        if (QRectBasicItem* frame = static_cast<MadeUpControl*>(item)->frame())
            frame->setRect(QRectF(QPointF(0, 0), r.size()));
    };
    // The chain stops at the first kind refused, and the ones after it are then not added.
    return ControlKinds::add(plain) && ControlKinds::add(lamp) && ControlKinds::add(shaped);
}

// Initialising this constant is what runs the registration, so ControlKinds::add has to work
// during static initialisation. The statics the hooks use are defined earlier in this source and
// are therefore set up first.
const bool registered = registerMadeUpKinds();

} // namespace
