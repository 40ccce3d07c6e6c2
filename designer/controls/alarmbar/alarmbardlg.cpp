/*
 * Lets the user edit an alarm bar on a form with a live preview. The dialog clones the item it is
 * given, sizes the clone to 100 x 100 and hands it to the general page, which makes its own copy
 * as the preview. Edits of colours, pattern and font size go straight to the preview's children,
 * while the bar's fields are written only when the form is accepted. After that, resultItem hands
 * out the preview itself. Ownership of the preview depends on whether it is in a scene, which both
 * destructors take into account.
 */
#include "controls/alarmbar/alarmbardlg.h"

#include "controls/alarmbar/alarmbar.h"
#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "editor/controldialogrunner.h"
#include "editor/formtools.h"
#include "items/fillpatterns.h"
#include "items/itemcopy.h"
#include "items/itemhandle.h"
#include "items/securitywidget.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace FormTools;

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("QDynAlarmBarGenDlg");

namespace {

// The rows of the font size list follow this order, so a row number is also an index here. Row 1,
// size 16, is the default that loadItem selects.
const int kFontSizes[] = { 12, 16, 24, 48, 64 };

// Writes a colour as decimal parts joined by plus signs, the form in which the setters below pass
// colours to the preview. QColor(192, 192, 192) gives "192+192+192"; alpha is left out.
QString colourText(const QColor& c)
{
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

QPushButton* swatch(QWidget* parent, const char* name, int x, int y)
{
    auto* b = place<QPushButton>(parent, name, x, y, 111, 23);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QRadioButton* radio(
    QWidget* parent, const char* name, int x, int y, const QString& caption, int width = 151)
{
    auto* b = place<QRadioButton>(parent, name, x, y, width, 23);
    b->setText(caption);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// While m_ready is false, patternChanged and fontSizeChanged return at once. It is set only after
// build, when all the widgets exist.
QDynAlarmBarGenDlg::QDynAlarmBarGenDlg(QWidget* parent)
    : QWidget(parent)
{
    build();
    m_ready = true;
}

QDynAlarmBarGenDlg::~QDynAlarmBarGenDlg()
{
    // A preview still in a scene belongs to that scene.
    if (m_preview && !m_preview->scene())
        delete m_preview;
}

void QDynAlarmBarGenDlg::build()
{
    setObjectName(QStringLiteral("QDynAlarmBarGenDlg"));
    setWindowTitle(QStringLiteral("Form"));
    resize(585, 334);
    // The fill group is wide enough for the longest pattern name beside its
    // picture; the other group gives it the room.
    auto* fill = place<QGroupBox>(this, "groupBox_3", 10, 10, 286, 171);
    fill->setTitle(ui("填充"));
    label(fill, "label_5", 10, 25, 81, 23, ui("边框色："), true);
    Frame_Color = swatch(fill, "Frame_Color", 100, 25);
    label(fill, "label_11", 10, 60, 81, 23, ui("前景色："), true);
    FG_Color = swatch(fill, "FG_Color", 100, 60);
    label(fill, "label_10", 10, 95, 81, 23, ui("背景色："), true);
    BG_Color = swatch(fill, "BG_Color", 100, 95);
    label(fill, "label_3", 10, 130, 76, 23, ui("样  式："), true);
    Pattern = place<QComboBox>(fill, "Pattern", 90, 130, 193, 23);
    FillPatterns::fillCombo(Pattern, bEnglishUi != 0);

    auto* other = place<QGroupBox>(this, "groupBox", 300, 10, 271, 231);
    other->setTitle(ui("其他"));
    label(other, "label_7", 10, 25, 91, 23, ui("移动速度："), true);
    Speed = place<QSpinBox>(other, "Speed", 110, 25, 81, 23);
    // The label beside the box gives the unit as 100 ms, so the starting value 3 stands for 300 ms
    // and the top of the range for 3000 ms.
    Speed->setRange(0, 30);
    Speed->setValue(3);
    label(other, "label_4", 200, 25, 61, 23, "x100ms", "x100ms");
    auto* directionBox = place<QGroupBox>(other, "groupBox_5", 10, 60, 251, 71);
    directionBox->setTitle(ui("方向"));
    auto* right = radio(directionBox, "Right", 140, 30, ui("向右"), 111);
    auto* left = radio(directionBox, "Left", 10, 30, ui("向左"), 121);
    direction = new QButtonGroup(this);
    // The button ids are the values stored in nDirection: 1 is left and 2 is right. loadItem looks
    // buttons up by these ids and applyToItem stores the checked one, so changing an id changes
    // the meaning of saved bars.
    direction->addButton(left, 1);
    direction->addButton(right, 2);
    auto* orderBox = place<QGroupBox>(other, "groupBox_6", 10, 140, 251, 81);
    orderBox->setTitle(ui("报警排序"));
    orderBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* byTime = radio(orderBox, "Time", 10, 25, ui("按时间顺序"));
    auto* reversed = radio(orderBox, "Time_Re", 10, 50, ui("按时间逆序"));
    order = new QButtonGroup(this);
    // These ids are stored in nOrder in the same way: 1 is by time and 2 is by time reversed.
    order->addButton(byTime, 1);
    order->addButton(reversed, 2);

    auto* textBox = place<QGroupBox>(this, "groupBox_4", 10, 250, 561, 71);
    textBox->setTitle(ui("文本"));
    label(textBox, "label_16", 10, 30, 81, 23, ui("字体大小："), true);
    FontSize = place<QComboBox>(textBox, "FontSize", 100, 30, 111, 23);
    for (int size : kFontSizes)
        FontSize->addItem(QString::number(size));
    FontSize->setCurrentIndex(0);
    label(textBox, "label_6", 260, 30, 81, 23, ui("文 本 色："), true);
    Text_Color = swatch(textBox, "Text_Color", 350, 30);
    setTabOrder(Pattern, FontSize);
    setTabOrder(FontSize, Speed);

    // The handlers are connected after the lists are filled, so filling them does not reach the
    // preview.
    connect(Pattern, qOverload<int>(&QComboBox::currentIndexChanged), this,
        [this](int i) { patternChanged(i); });
    connect(FontSize, qOverload<int>(&QComboBox::currentIndexChanged), this,
        [this](int i) { fontSizeChanged(i); });
    // The button and the setter are captured by value because the click comes long after this
    // helper has returned. The setter runs only when chooseColour reports a choice, so otherwise
    // both swatch and preview stay as they are.
    const auto chooser = [this](QPushButton* b, void (QDynAlarmBarGenDlg::*setter)(const QColor&)) {
        connect(b, &QPushButton::clicked, this, [this, b, setter] {
            QColor chosen;
            if (ColourSwatch::chooseColour(this, ColourSwatch::colour(b), &chosen))
                (this->*setter)(chosen);
        });
    };
    chooser(Frame_Color, &QDynAlarmBarGenDlg::setFrameColor);
    chooser(FG_Color, &QDynAlarmBarGenDlg::setFGColor);
    chooser(BG_Color, &QDynAlarmBarGenDlg::setBGColor);
    chooser(Text_Color, &QDynAlarmBarGenDlg::setTextColor);
}

// The path names a child and one of its attributes, as in "mText.FontSize". This changes only the
// look of the preview; the matching field of the bar waits for applyToItem.
void QDynAlarmBarGenDlg::attribute(const char* path, const QVariant& value)
{
    ItemHandle(m_preview).setChildAttribute(QLatin1String(path), value);
}

// Each colour setter updates the swatch and the preview together. applyToItem later reads the
// colour back from the swatch, so the two must not drift apart.
void QDynAlarmBarGenDlg::setFrameColor(const QColor& c)
{
    ColourSwatch::show(Frame_Color, c);
    attribute("mFramRect.BackColor", colourText(c));
}

// Foreground and background colour both belong to the child mBackRect, as its FrontColor and
// BackColor. The frame and the text have children of their own.
void QDynAlarmBarGenDlg::setFGColor(const QColor& c)
{
    ColourSwatch::show(FG_Color, c);
    attribute("mBackRect.FrontColor", colourText(c));
}

void QDynAlarmBarGenDlg::setBGColor(const QColor& c)
{
    ColourSwatch::show(BG_Color, c);
    attribute("mBackRect.BackColor", colourText(c));
}

void QDynAlarmBarGenDlg::setTextColor(const QColor& c)
{
    ColourSwatch::show(Text_Color, c);
    attribute("mText.FontColor", colourText(c));
}

void QDynAlarmBarGenDlg::patternChanged(int index)
{
    if (!m_ready)
        return;
    // Row 5, for example, gives the background pattern 5 and the frame pattern 1, while row 0
    // gives both of them 0.
    attribute("mBackRect.Pattern", index);
    // The frame is solid under a pattern and clear under a clear background.
    attribute("mFramRect.Pattern", index != 0 ? 1 : 0);
}

void QDynAlarmBarGenDlg::fontSizeChanged(int index)
{
    // A combo box reports row -1 when nothing is selected, so the lower bound is needed as well as
    // the upper one.
    if (!m_ready || index < 0 || index >= int(std::size(kFontSizes)))
        return;
    attribute("mText.FontSize", kFontSizes[index]);
}

void QDynAlarmBarGenDlg::loadItem(AlarmBar* bar)
{
    // Only a preview outside any scene is deleted here, since a scene owns the items in it. The
    // pointer is cleared in either case before a new preview is made.
    if (m_preview && !m_preview->scene())
        delete m_preview;
    m_preview = nullptr;
    if (!bar) {
        m_preview = new AlarmBar;
        m_preview->createDefaultItems();
        // The default text child starts empty, so the sample is put in to give the preview
        // something to show.
        attribute("mText.Text", AlarmBar::sampleText());
        ColourSwatch::show(Frame_Color, QColor(224, 224, 224));
        ColourSwatch::show(FG_Color, QColor(0, 0, 0));
        ColourSwatch::show(BG_Color, QColor(192, 192, 192));
        ColourSwatch::show(Text_Color, QColor(0, 0, 0));
        // Selecting the row that is already current sends no signal, so the handler is then called
        // directly. Either way the text child gets size 16.
        if (FontSize->currentIndex() == 1)
            fontSizeChanged(1);
        else
            FontSize->setCurrentIndex(1);
        direction->button(1)->setChecked(true);
        order->button(1)->setChecked(true);
        m_keep = true;
        m_extra1 = m_extra2 = m_extra3 = 0;
        m_textList.clear();
        m_savedTextList.clear();
        return;
    }
    QGraphicsItem* copy = nullptr;
    copyItem(copy, bar);
    m_preview = dynamic_cast<AlarmBar*>(copy);
    // When the copy is missing or is no alarm bar, the page falls back to a new bar. The second
    // call takes the null branch above and returns there, so it cannot recurse further.
    if (!m_preview) {
        delete copy;
        loadItem(nullptr);
        return;
    }
    // The page has no widgets for these values. They are held here so that applyToItem can write
    // them back unchanged.
    m_extra1 = bar->nExtra1;
    m_extra2 = bar->nExtra2;
    m_extra3 = bar->nExtra3;
    m_textList = bar->textList;
    m_savedTextList = bar->textList;
    m_keep = bar->bKeepList;
    ColourSwatch::show(Frame_Color, bar->frameColor);
    ColourSwatch::show(FG_Color, bar->frontColor);
    ColourSwatch::show(BG_Color, bar->backColor);
    ColourSwatch::show(Text_Color, bar->fontColor);
    StoredChoice::select(Pattern, bar->nPattern);
    // A size, direction or order that none of the choices has (a damaged
    // file) shows the default choice.
    const int size = FontSize->findText(QString::number(bar->nFontSize));
    // A stored size of 20 is not in the list, so findText gives -1 and row 1, size 16, is
    // selected.
    FontSize->setCurrentIndex(size >= 0 ? size : 1);
    // The spin box limits the value to its range, so a stored speed of 45 shows as 30 and is
    // written back as 30.
    Speed->setValue(bar->nSpeed);
    (direction->button(bar->nDirection) ? direction->button(bar->nDirection) : direction->button(1))
        ->setChecked(true);
    (order->button(bar->nOrder) ? order->button(bar->nOrder) : order->button(1))->setChecked(true);
}

// Copies the state of the widgets into the fields of the preview, which is the bar resultItem
// returns. The item that was opened for editing is not touched.
void QDynAlarmBarGenDlg::applyToItem(const SecurityProperty& security)
{
    if (!m_preview)
        return;
    AlarmBar* bar = m_preview;
    bar->frameColor = ColourSwatch::colour(Frame_Color);
    bar->frontColor = ColourSwatch::colour(FG_Color);
    bar->backColor = ColourSwatch::colour(BG_Color);
    bar->fontColor = ColourSwatch::colour(Text_Color);
    bar->nPattern = StoredChoice::index(Pattern);
    bar->nFontSize = FontSize->currentText().toInt();
    bar->nSpeed = Speed->value();
    // checkedId would be -1 with no button checked. loadItem checks one in each group on both of
    // its paths, so 1 or 2 is stored here.
    bar->nDirection = direction->checkedId();
    bar->nOrder = order->checkedId();
    bar->bKeepList = m_keep;
    bar->textList = m_keep ? m_textList : m_savedTextList;
    bar->nExtra1 = m_extra1;
    bar->nExtra2 = m_extra2;
    bar->nExtra3 = m_extra3;
    bar->setSecurityProperty(security);
}

AlarmbarDlg::AlarmbarDlg(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindAlarmBar, parent)
{
    Frame frame;
    frame.name = "AlarmbarDlg";
    frame.size = QSize(818, 528);
    frame.tabs = QRect(20, 20, 611, 451);
    frame.previewBox = QRect(650, 20, 152, 160);
    frame.viewName = "View";
    frame.view = QRect(10, 20, 131, 131);
    frame.firstButton = QRect(560, 485, 241, 31);
    frame.buttonBox = true;
    // buildFrame comes before any use of previewView and tabWidget below.
    buildFrame(frame);
    setWindowTitle(text("Dynamic Alarm List", "动态报警条"));
    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    // A null item or one of another type leaves m_clone null, and the page then starts with a new
    // bar.
    if (auto* bar = dynamic_cast<AlarmBar*>(item))
        m_clone = dynamic_cast<AlarmBar*>(bar->Clone());
    // The page is made without a parent; addTab below gives it one, so it is deleted with the
    // dialog's widgets.
    m_page = new QDynAlarmBarGenDlg;
    m_security = new SecurityWidget(this);
    tabWidget->addTab(m_page, text("Basic Settings", "基本设置"));
    tabWidget->addTab(m_security, text("Permission Settings", "权限设置"));
    // The bar is only shown or hidden: no touch, notice or press time.
    m_security->setTouchEnabled(false);
    m_security->setTouchGroupsVisible(false);
    m_security->setPressVisible(false);
    // The clone is resized before loadItem copies it, so the preview already has the size of the
    // view.
    if (m_clone) {
        ItemHandle h(m_clone);
        h.setItemWidth(100);
        h.setItemHeight(100);
    }
    m_page->loadItem(m_clone);
    m_security->loadFromItem(m_clone);
    m_security->setTouchDisabled(true);
    // From here the scene owns the preview, until it is taken out again.
    if (m_page->previewItem())
        m_scene->addItem(m_page->previewItem());
    ScaledForm::hook(this, previewView);
}

// This runs while the page and the scene still exist. Taking the preview out of the scene leaves
// it to the page's destructor alone; otherwise the scene could delete it first and the page would
// look at a dead pointer. A preview that has moved to another scene is left there.
AlarmbarDlg::~AlarmbarDlg()
{
    // The page owns its preview bar whatever order the children go in.
    if (AlarmBar* preview = m_page->previewItem(); preview && preview->scene() == m_scene)
        m_scene->removeItem(preview);
    // The clone was never added to a scene, so it is deleted here. Deleting null does nothing.
    delete m_clone;
}

AlarmBar* AlarmbarDlg::resultItem() const
{
    return m_accepted ? m_page->previewItem() : nullptr;
}

// The permission page is saved first. If that fails, the form stays open and nothing has been
// written to the preview. The flag is set before QDialog::accept, so resultItem already returns
// the bar when the dialog sends its signals.
void AlarmbarDlg::acceptForm()
{
    if (!m_security->save())
        return;
    m_page->applyToItem(m_security->record());
    m_accepted = true;
    QDialog::accept();
}

// resultItem is handed over as the way to fetch the edited bar. It gives null unless the form was
// accepted.
bool runAlarmBarDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &AlarmbarDlg::resultItem);
}
