/*
 * Builds and runs the dialogs that create a screen or window, edit its properties, or ask for the
 * name of a copy. The host supplies scene lists, pickers and settings through optional callbacks
 * in m_context, so it must be set before an Init method fills the fields. The shared base keeps
 * working copies of the picture choice and script bindings, and the colour buttons hold their own
 * colours. The OK handlers check the fields one after another and accept at the end; form() then
 * gathers the values into a SceneForm without writing to the scene. Texts remember their source
 * strings so that an open dialog can change language.
 */
#include "app/scenedialogs.h"

#include "base/helplauncher.h"
#include "base/prompter.h"
#include "editor/createpreconditions.h"
#include "editor/scenelistrules.h"
#include "editor/zuddrawscene.h"
#include "items/gallerypaths.h"
#include "items/qrectitem.h"
#include "macros/scriptfun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The starting colour for both the background and foreground buttons of a new screen or window.
const QColor kDefaultColour(197, 222, 255);

// Reads back what showButtonColour stored: the palette entry is the only record of the chosen
// colour, and form() and the preview take it from here.
QColor buttonColour(const QPushButton* button)
{
    return button->palette().color(QPalette::Current, QPalette::Window);
}

// The style sheet is what the user sees and the palette is what buttonColour reads, so the two
// must change together or the dialog would save a colour other than the one it shows.
void showButtonColour(QPushButton* button, const QColor& colour)
{
    // name() gives the #rrggbb form without alpha; the default colour (197, 222, 255) becomes
    // "background:#c5deff".
    button->setStyleSheet(QStringLiteral("background:%1").arg(colour.name()));
    QPalette p = button->palette();
    p.setColor(QPalette::Window, colour);
    button->setPalette(p);
}

QPushButton* colourButton(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(40, 22);
    return b;
}

// Turns a stored direction 1 to 4 into a combo index 0 to 3, the reverse of the +1 in form().
// Anything else falls back to the first entry: 3 gives 2, while 0 or 7 gives 0.
int directionIndex(int direction)
{
    return direction >= 1 && direction <= 4 ? direction - 1 : 0;
}

// Bindings keep their interval in 100 ms steps; the table shows milliseconds.
QString scriptPeriod(const ScreenScript& s)
{
    // Widened to 64 bits before the multiplication so that a long period cannot overflow an int; a
    // period of 5 shows as 500.
    return QString::number(qint64(s.period) * 100);
}

} // namespace

// ---- shared part ----------------------------------------------------------

SceneDialogBase::SceneDialogBase(bool window, QWidget* parent)
    : QDialog(parent)
    , m_window(window)
{
    // Stands in for QObject::tr within the constructor: texts that go through it are recorded in
    // m_sources, and a text set without it would not follow a language change.
    auto tr = [this](const char* s) { return sourced(s); };

    spinBox = new QSpinBox(this);
    spinBox->setObjectName(QStringLiteral("spinBox"));
    // The panel keeps the number in a byte.
    spinBox->setRange(0, SceneListRules::kMaxPanelNumber);
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(
        window ? QStringLiteral("lineEdit_name") : QStringLiteral("newscreen_name_lineedit"));
    // The pattern also matches an empty name, so emptiness has to be tested when OK is pressed. A
    // colon cannot be typed, nor more than 50 characters.
    nameEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^:]{0,50}")), nameEdit));

    graphicsView = new QGraphicsView(&m_preview, this);
    graphicsView->setObjectName(QStringLiteral("graphicsView"));
    graphicsView->setMinimumSize(150, 150);

    newscreen_silence_radiobutton = new QRadioButton(tr("默认"), this);
    newscreen_silence_radiobutton->setObjectName(QStringLiteral("newscreen_silence_radiobutton"));
    newscreen_silence_radiobutton->setFocusPolicy(Qt::NoFocus);
    newscreen_picture_radiobutton = new QRadioButton(tr("位图"), this);
    newscreen_picture_radiobutton->setObjectName(QStringLiteral("newscreen_picture_radiobutton"));
    newscreen_picture_lineedit = new QLineEdit(this);
    newscreen_picture_lineedit->setObjectName(QStringLiteral("newscreen_picture_lineedit"));
    newscreen_picture_lineedit->setReadOnly(true);
    newscreen_picture_pushButton = new QPushButton(tr("工程图库"), this);
    newscreen_picture_pushButton->setObjectName(QStringLiteral("newscreen_picture_pushButton"));
    newscreen_sYspicture_pushButton = new QPushButton(tr("系统图库"), this);
    newscreen_sYspicture_pushButton->setObjectName(
        QStringLiteral("newscreen_sYspicture_pushButton"));
    backLabel = new QLabel(tr("背景色："), this);
    backLabel->setObjectName(window ? QStringLiteral("label_8") : QStringLiteral("label_bk"));
    backButton = colourButton(this, window ? "BK_Color" : "newscreen_pushButton_bk");
    label_frontcolor = new QLabel(tr("前景色："), this);
    label_frontcolor->setObjectName(QStringLiteral("label_frontcolor"));
    newscreen_pushButton_frontcolor = colourButton(this, "newscreen_pushButton_frontcolor");
    label_style = new QLabel(window ? tr("样式：") : tr("样  式："), this);
    label_style->setObjectName(QStringLiteral("label_style"));
    newscreen_style_combobox = new QComboBox(this);
    newscreen_style_combobox->setObjectName(QStringLiteral("newscreen_style_combobox"));
    newscreen_style_combobox->setFocusPolicy(Qt::NoFocus);

    tableWidget = new QTableWidget(0, 5, this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setFrameShape(QFrame::WinPanel);
    tableWidget->setHorizontalHeaderLabels(
        { tr("脚本函数"), tr("执行频率"), tr("执行次数"), tr("受控类型"), tr("受控地址") });
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    // The trigger column takes its longer text whole.
    tableWidget->setColumnWidth(3,
        qMax(tableWidget->columnWidth(3),
            tableWidget->fontMetrics().horizontalAdvance(QStringLiteral("Unconditional Execution"))
                + 16));
    auto* newScript = new QPushButton(tr("新增"), this);
    newScript->setObjectName(QStringLiteral("pushButton_new"));
    auto* deleteScript = new QPushButton(tr("删除"), this);
    deleteScript->setObjectName(QStringLiteral("pushButton_del"));
    auto* changeScript = new QPushButton(tr("修改"), this);
    changeScript->setObjectName(QStringLiteral("pushButton_ch"));

    okButton = new QPushButton(tr("确定"), this);
    okButton->setObjectName(
        window ? QStringLiteral("pushButton_ok") : QStringLiteral("pushButton_sure"));
    okButton->setDefault(true);
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    auto* help = new QPushButton(tr("帮助"), this);
    help->setObjectName(window ? QStringLiteral("helpbtn") : QStringLiteral("pushButton_help"));

    // clicked comes from the user, not from setChecked. prepareCommon can therefore set the radio
    // buttons without side effects, but must call the matching handler itself afterwards.
    connect(newscreen_silence_radiobutton, &QRadioButton::clicked, this,
        &SceneDialogBase::on_newscreen_silence_radiobutton_clicked);
    connect(newscreen_picture_radiobutton, &QRadioButton::clicked, this,
        &SceneDialogBase::on_newscreen_picture_radiobutton_clicked);
    // The argument is the picture source as kept in m_pictureSource: 0 for the project's library,
    // 1 for the system gallery.
    connect(
        newscreen_picture_pushButton, &QPushButton::clicked, this, [this] { choosePicture(0); });
    connect(
        newscreen_sYspicture_pushButton, &QPushButton::clicked, this, [this] { choosePicture(1); });
    connect(backButton, &QPushButton::clicked, this, [this] { pickColour(backButton); });
    connect(newscreen_pushButton_frontcolor, &QPushButton::clicked, this,
        [this] { pickColour(newscreen_pushButton_frontcolor); });
    // currentIndexChanged also fires when code changes the index, which is why refillPatterns
    // blocks the combo's signals while it rebuilds the list.
    connect(
        newscreen_style_combobox, &QComboBox::currentIndexChanged, this, [this] { drawPreview(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(
        help, &QPushButton::clicked, this, [this] { openHelpTopic(this, m_window ? 144 : 143); });
    connect(newScript, &QPushButton::clicked, this, &SceneDialogBase::on_pushButton_new_clicked);
    connect(changeScript, &QPushButton::clicked, this, &SceneDialogBase::on_pushButton_ch_clicked);
    connect(deleteScript, &QPushButton::clicked, this, &SceneDialogBase::on_pushButton_del_clicked);
    connect(tableWidget, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (row >= 0 && column >= 0)
            on_pushButton_ch_clicked();
    });

    // Layout: identity on the left, preview on the right, background below.
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(tr("编号："), this), 0, 0);
    top->addWidget(spinBox, 0, 1);
    top->addWidget(new QLabel(tr("名称："), this), 1, 0);
    top->addWidget(nameEdit, 1, 1);
    // The grid, like the background box and the two layouts kept below, is only prepared here. A
    // derived constructor has to put it into its own layout, and the screen dialog first adds a
    // direction row to it.
    m_topGrid = top;

    auto* background = new QGroupBox(tr("背景"), this);
    background->setObjectName(window ? QStringLiteral("groupBox_2") : QStringLiteral("groupBox"));
    auto* bg = new QGridLayout(background);
    bg->addWidget(newscreen_silence_radiobutton, 0, 0);
    bg->addWidget(newscreen_picture_radiobutton, 0, 1);
    bg->addWidget(newscreen_picture_lineedit, 1, 0, 1, 2);
    bg->addWidget(newscreen_picture_pushButton, 2, 0);
    bg->addWidget(newscreen_sYspicture_pushButton, 2, 1);
    auto* colours = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*> { backLabel, backButton, label_frontcolor,
             newscreen_pushButton_frontcolor, label_style, newscreen_style_combobox })
        colours->addWidget(w);
    bg->addLayout(colours, 3, 0, 1, 2);
    m_backgroundBox = background;

    auto* scripts = new QVBoxLayout;
    scripts->addWidget(tableWidget);
    auto* scriptButtons = new QHBoxLayout;
    scriptButtons->addStretch();
    scriptButtons->addWidget(newScript);
    scriptButtons->addWidget(deleteScript);
    scriptButtons->addWidget(changeScript);
    scripts->addLayout(scriptButtons);
    m_scriptsLayout = scripts;

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    m_buttonsLayout = buttons;

    // A fixed scene rectangle keeps the view steady while items come and go; without it the
    // scene's area would grow with its contents. At a DPI factor of 1 the 100 and 110 unit
    // previews fit inside the 140.
    m_preview.setSceneRect(0, 0, 140, 140);
}

// Translates a source string and records the way back from the shown text to the source, since a
// widget keeps only what it shows. If two sources come out as the same text, the later one
// replaces the earlier in the table.
QString SceneDialogBase::sourced(const char* source)
{
    const QString shown
        = QCoreApplication::translate(m_window ? "QNewWindowDlg" : "QTreeCtrlNewScreenDlg", source);
    m_sources.insert(shown, QByteArray(source));
    return shown;
}

// Changes the language of the existing widgets in place: the shown text is looked up in m_sources,
// its source translated again, and the result recorded under the same source. A text that is not
// in the table, such as one put together at run time, stays as it is.
void SceneDialogBase::retranslateTexts()
{
    const char* context = m_window ? "QNewWindowDlg" : "QTreeCtrlNewScreenDlg";
    auto again = [&](const QString& shown) {
        const auto it = m_sources.constFind(shown);
        return it == m_sources.cend() ? shown
                                      : QCoreApplication::translate(context, it->constData());
    };
    // Every widget remembers the source of the text it was given; the
    // table's header too.
    QHash<QString, QByteArray> sources;
    // New pairs go into a separate table until the pass is over. Written straight into m_sources,
    // a new text that equals the old text of a widget still to come would replace that widget's
    // source.
    auto keep = [&](const QString& shown, const QString& now) {
        const auto it = m_sources.constFind(shown);
        if (it != m_sources.cend())
            sources.insert(now, *it);
    };
    for (QLabel* label : findChildren<QLabel*>()) {
        const QString now = again(label->text());
        // keep needs the old text to find the source, so it must run before setText; the same
        // holds for the loops below.
        keep(label->text(), now);
        label->setText(now);
    }
    // QAbstractButton covers push buttons, radio buttons and check boxes, and findChildren
    // searches recursively, so those inside group boxes are reached too.
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        const QString now = again(button->text());
        keep(button->text(), now);
        button->setText(now);
    }
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        const QString now = again(group->title());
        keep(group->title(), now);
        group->setTitle(now);
    }
    // Header items are not widgets, so findChildren does not return them and they need a loop of
    // their own.
    for (int c = 0; c < tableWidget->columnCount(); ++c) {
        if (QTableWidgetItem* head = tableWidget->horizontalHeaderItem(c)) {
            const QString now = again(head->text());
            keep(head->text(), now);
            head->setText(now);
        }
    }
    // The old entries stay beside the new ones. If 确定 was shown and is now OK, both keys lead to
    // 确定, and a later switch finds its source from either text.
    for (auto it = sources.cbegin(); it != sources.cend(); ++it)
        m_sources.insert(it.key(), it.value());
}

// Picks one of two source strings by the host's language setting and still passes it through the
// translator. The result is not entered in m_sources, so retranslateTexts does not renew it; this
// suits messages built at the moment they are shown.
QString SceneDialogBase::text(const char* englishText, const char* chinese) const
{
    const char* context = m_window ? "QNewWindowDlg" : "QTreeCtrlNewScreenDlg";
    return QCoreApplication::translate(context, english() ? englishText : chinese);
}

// Without a context or its callback the answer is no, and text() then uses the Chinese string.
bool SceneDialogBase::english() const
{
    return m_context && m_context->english && m_context->english();
}

const QVector<ZudDrawScene*>& SceneDialogBase::scenes() const
{
    // Static because the function returns a reference: an empty list local to the call would be
    // gone by the time the caller read it.
    static const QVector<ZudDrawScene*> none;
    return m_context && m_context->scenes ? m_context->scenes() : none;
}

// Looks the scene up afresh on each call. The result is null when the host gives no index or one
// outside the list, so callers have to test it.
ZudDrawScene* SceneDialogBase::currentScene() const
{
    const int i = m_context && m_context->currentIndex ? m_context->currentIndex() : -1;
    const auto& list = scenes();
    return i >= 0 && i < list.size() ? list.at(i) : nullptr;
}

// Screens and windows share one set of numbers, so the proposal takes both kinds into account
// whichever dialog is open.
int SceneDialogBase::proposeNumber(const QVector<ZudDrawScene*>& scenes)
{
    return SceneListRules::proposeNumber(SceneListRules::screenAndWindowNumbers(scenes));
}

// As with the numbers, names of screens and windows are considered together; base is the word the
// proposed name is built on.
QString SceneDialogBase::proposeName(const QString& base, const QVector<ZudDrawScene*>& scenes)
{
    return SceneListRules::proposeName(base, SceneListRules::screenAndWindowNames(scenes));
}

void SceneDialogBase::refillPatterns()
{
    // Clearing and filling the combo changes its index several times; unblocked, each change would
    // redraw the preview from a half-built list.
    newscreen_style_combobox->blockSignals(true);
    newscreen_style_combobox->clear();
    if (m_context && m_context->fillPatterns)
        m_context->fillPatterns(newscreen_style_combobox);
    // The transparent pattern is no background: index 0 is "Solid".
    if (newscreen_style_combobox->count() > 0)
        newscreen_style_combobox->removeItem(0);
    // With no fillPatterns callback the combo is empty and this leaves the index at -1. Otherwise
    // the index is one below the host's pattern number, because the first entry was removed;
    // DrawStaticTexts adds the one back.
    newscreen_style_combobox->setCurrentIndex(0);
    newscreen_style_combobox->blockSignals(false);
}

// Loads the shared fields, either with proposals for a new scene or from an existing one. The
// edits stay in this dialog's own members, so rejecting it leaves the scene as it was. The derived
// Init methods call this along with setting their own fields.
void SceneDialogBase::prepareCommon(bool newMode, ZudDrawScene* scene)
{
    m_newMode = newMode;
    // The dialog can be prepared more than once, so whatever an earlier use left behind is dropped
    // before either branch fills it again.
    m_scripts.clear();
    m_preview.clear();
    refillPatterns();
    if (newMode || !scene) {
        nameEdit->setText(
            proposeName(m_window ? text("Window", "窗口") : text("Screen", "画面"), scenes()));
        // The property branch may have raised the maximum during an earlier use, so it is put back
        // before the proposal is set.
        spinBox->setMaximum(SceneListRules::kMaxPanelNumber);
        spinBox->setValue(proposeNumber(scenes()));
        newscreen_silence_radiobutton->setChecked(true);
        showButtonColour(backButton, kDefaultColour);
        showButtonColour(newscreen_pushButton_frontcolor, kDefaultColour);
        newscreen_style_combobox->setCurrentIndex(0);
        // 3 stands for no picture chosen: it is neither 0 nor 1, so switching to the picture mode
        // draws nothing, and the empty picture field makes checkPicture ask for one.
        m_pictureSource = 3;
        m_pictureName.clear();
        m_picture = PicLibInfo();
        newscreen_picture_lineedit->clear();
        // Called last because it draws the preview from the colours and the pattern set above.
        on_newscreen_silence_radiobutton_clicked();
    } else {
        nameEdit->setText(scene->m_name);
        // A number kept past the panel's is shown as kept; OK says the limit.
        const int kept = SceneListRules::numberPart(scene->m_number) % 1000;
        // The maximum goes first, since setValue would cut the number to the old range. A number
        // part of 1300 gives 300, the maximum becomes 300, the box shows 300, and checkNumberFits
        // then refuses it on OK.
        spinBox->setMaximum(qMax(SceneListRules::kMaxPanelNumber, kept));
        spinBox->setValue(kept);
        // Both calls are needed: Qt does not let the checked button of an exclusive group be
        // unchecked directly. Going from solid to picture, this line changes nothing and the next
        // one moves the check.
        newscreen_silence_radiobutton->setChecked(scene->m_backMode == 0);
        newscreen_picture_radiobutton->setChecked(scene->m_backMode != 0);
        showButtonColour(backButton, scene->m_backColor);
        showButtonColour(newscreen_pushButton_frontcolor, scene->m_foreColor);
        newscreen_style_combobox->setCurrentIndex(scene->m_backStyle);
        m_pictureSource = scene->m_backPictureSource;
        m_pictureName = scene->m_backPicture;
        m_picture = PicLibInfo();
        // Only the last part of a gallery path is shown, so a/b/c.svg appears as c.svg while
        // m_pictureName keeps the whole path.
        if (m_pictureSource == 1)
            newscreen_picture_lineedit->setText(m_pictureName.section(QLatin1Char('/'), -1));
        else if (m_pictureSource == 0) {
            // The scene stores only the name of a library picture, so its type and bytes are
            // fetched again for the preview. If the host offers no lookup, m_picture stays empty
            // and nothing is drawn.
            if (m_context && m_context->libraryPicture)
                m_picture = m_context->libraryPicture(m_pictureName);
            newscreen_picture_lineedit->setText(m_pictureName);
        } else {
            newscreen_picture_lineedit->clear();
        }
        // The handlers choose the visible widgets and draw the preview, so they wait until the
        // colours, pattern and picture have been loaded.
        if (newscreen_silence_radiobutton->isChecked())
            on_newscreen_silence_radiobutton_clicked();
        else
            on_newscreen_picture_radiobutton_clicked();
        m_scripts = scene->m_scripts;
    }
    // Runs after both branches, because the table is built from m_scripts: empty for a new scene,
    // a copy of the scene's bindings otherwise.
    fillScriptRows();
}

// Rebuilds the table so that row k shows m_scripts[k]. The change and delete handlers use the row
// number directly as an index, so the table must not be sorted or filled in another order.
void SceneDialogBase::fillScriptRows()
{
    tableWidget->setRowCount(0);
    for (int k = 0; k < m_scripts.size(); ++k)
        appendScriptRow(k);
}

// The one place that turns a binding into cell text, shared by appending and updating so that both
// show the same. Column 4, the default case, carries an address only for trigger mode 1.
QString SceneDialogBase::scriptCell(const ScreenScript& s, int column) const
{
    switch (column) {
    case 0:
        return s.scriptName;
    case 1:
        return scriptPeriod(s);
    case 2:
        return QString::number(s.runCount);
    case 3:
        return s.triggerMode == 0 ? text("Unconditional Execution", "无条件执行")
                                  : text("Address Trigger", "地址触发");
    default:
        return s.triggerMode == 1 ? s.triggerAddress.sText : QString();
    }
}

// The binding must already be in m_scripts, since the cells are read from there; an index outside
// the list adds no row.
void SceneDialogBase::appendScriptRow(int index)
{
    if (index < 0 || index >= m_scripts.size())
        return;
    const int row = tableWidget->rowCount();
    tableWidget->insertRow(row);
    // The height follows the screen's DPI: 20 pixels at a factor of 1, 30 at 1.5.
    tableWidget->setRowHeight(row, int(DialogScaler::screenDpiFactor() * 20));
    for (int c = 0; c < 5; ++c)
        tableWidget->setItem(row, c, new QTableWidgetItem(scriptCell(m_scripts.at(index), c)));
}

// Rewrites the cells in place rather than rebuilding the table, so the selected row stays selected
// after an edit.
void SceneDialogBase::updateScriptRow(int row)
{
    if (row < 0 || row >= m_scripts.size())
        return;
    for (int c = 0; c < 5; ++c) {
        if (QTableWidgetItem* cell = tableWidget->item(row, c))
            cell->setText(scriptCell(m_scripts.at(row), c));
    }
}

// Lets the user edit one binding and returns true only if it was accepted; script is not written
// here before that. The host's editor is preferred, and the built-in scriptFun dialog is used when
// there is none.
bool SceneDialogBase::editScript(ScreenScript& script, bool newBinding)
{
    if (m_context && m_context->editScript)
        return m_context->editScript(this, script, newBinding);
    // The built-in dialog works on a list, so the single binding is passed as a list of one, or an
    // empty list for a new one, and the last row is taken as the result.
    QVector<ScreenScript> rows;
    if (!newBinding)
        rows.append(script);
    scriptFun dialog(newBinding ? 1 : 0, 0, &rows, MacroBinding(), this);
    // An accepted dialog may still have left the list empty, and last() on an empty list is not
    // allowed.
    if (Prompter::execDialog(dialog) != QDialog::Accepted || rows.isEmpty())
        return false;
    script = rows.last();
    return true;
}

void SceneDialogBase::on_pushButton_new_clicked()
{
    // Each binding takes a record of the scene's 255, beside its controls.
    ZudDrawScene* scene = m_newMode ? nullptr : currentScene();
    // A scene being created has no controls yet. For an existing one the controls count against
    // the same limit as the scripts.
    const int controls = scene ? scene->countedControls(scene->compileItems()) : 0;
    // The +1 is the binding about to be made, so the refusal comes before the user fills in the
    // editor. With 250 controls and 5 scripts the question is whether 250 and 6 fit.
    if (!CreatePreconditions::recordsHold(controls, int(m_scripts.size()) + 1)) {
        Prompter::warning(this,
            text("A screen or window holds at most %1 control and script records: this one has "
                 "%2 controls and %3 scripts.",
                "一个画面或窗口最多%1个控件和脚本记录：这里已有%2个控件和%3个脚本。")
                .arg(CreatePreconditions::kMaxSceneRecords)
                .arg(controls)
                .arg(m_scripts.size()));
        return;
    }
    ScreenScript script;
    if (!editScript(script, true))
        return;
    // The list grows first, because appendScriptRow reads the new binding from it by index.
    m_scripts.append(script);
    appendScriptRow(int(m_scripts.size()) - 1);
}

void SceneDialogBase::on_pushButton_ch_clicked()
{
    const int row = tableWidget->currentRow();
    if (row < 0 || row >= m_scripts.size())
        return;
    // The window's property dialog changes only the bindings the window
    // already had when the dialog opened.
    if (m_window && !m_newMode) {
        // The rows are compared with the scene's stored list by position: with two stored
        // bindings, rows 0 and 1 open the editor and a third one just added does not.
        const ZudDrawScene* window = currentScene();
        if (!window || row >= window->m_scripts.size())
            return;
    }
    // The editor gets a copy, so cancelling it leaves the list and the table as they were.
    ScreenScript script = m_scripts.at(row);
    if (!editScript(script, false))
        return;
    m_scripts[row] = script;
    updateScriptRow(row);
}

// Removes the row and its binding together, which keeps row numbers and list indexes equal.
void SceneDialogBase::on_pushButton_del_clicked()
{
    const int row = tableWidget->currentRow();
    if (row < 0)
        return;
    tableWidget->removeRow(row);
    if (row < m_scripts.size())
        m_scripts.removeAt(row);
    // The selection moves to the row above, so deleting row 2 selects row 1. After row 0 the
    // current cell is cleared too, which makes currentRow() return -1, and another press of the
    // button deletes nothing.
    if (row > 0) {
        tableWidget->setCurrentCell(row - 1, 0);
    } else {
        tableWidget->clearSelection();
        tableWidget->setCurrentIndex(QModelIndex());
    }
}

// The colour widgets and the picture widgets take turns: one set is shown while the other is
// hidden. The hidden set keeps its values, so switching back and forth loses nothing.
void SceneDialogBase::showColourWidgets(bool colour)
{
    for (QWidget* w : std::initializer_list<QWidget*> { backLabel, backButton, label_frontcolor,
             newscreen_pushButton_frontcolor, label_style, newscreen_style_combobox })
        w->setVisible(colour);
    for (QWidget* w : std::initializer_list<QWidget*> { newscreen_picture_lineedit,
             newscreen_picture_pushButton, newscreen_sYspicture_pushButton })
        w->setVisible(!colour);
    newscreen_picture_lineedit->setEnabled(!colour);
}

// Serves both a click and prepareCommon. The old preview goes first, as it may still hold a
// picture from the other mode.
void SceneDialogBase::on_newscreen_silence_radiobutton_clicked()
{
    m_preview.clear();
    showColourWidgets(true);
    drawPreview();
}

void SceneDialogBase::on_newscreen_picture_radiobutton_clicked()
{
    m_preview.clear();
    // The source decides how the stored name is read: as a gallery path or as a library record.
    // With any other value the preview stays empty.
    if (m_pictureSource == 1)
        previewGalleryPicture(m_pictureName);
    else if (m_pictureSource == 0)
        previewLibraryPicture(m_picture);
    showColourWidgets(false);
}

namespace {

constexpr qreal kPreviewSide = 100;

// A vector picture drawn at 100 x 100 times the DPI factor, whatever its
// own size; false when the renderer cannot read it.
bool addVectorPreview(QGraphicsScene& scene, QSvgRenderer* renderer, double factor)
{
    // The function takes over the renderer it is given: it deletes it on failure and otherwise
    // makes it a child of the item, so callers must not delete it.
    const QSizeF own = renderer->defaultSize();
    // The size test also protects the scaling below, which divides by the width and the height.
    if (!renderer->isValid() || own.isEmpty()) {
        delete renderer;
        return false;
    }
    auto* item = new QGraphicsSvgItem;
    // setSharedRenderer does not take ownership, so the item is made the parent; clearing the
    // preview then frees both.
    renderer->setParent(item);
    item->setSharedRenderer(renderer);
    // The two axes are scaled separately, so the proportions are not kept. A 200 x 50 picture at
    // factor 1 is scaled by 0.5 and 2 and fills 100 x 100.
    item->setTransform(QTransform::fromScale(
        kPreviewSide / own.width() * factor, kPreviewSide / own.height() * factor));
    scene.addItem(item);
    return true;
}

} // namespace

// Draws a library picture and returns whether it may be chosen, which choosePicture acts on. Only
// a vector picture can fail: an empty record takes the bitmap path, draws nothing and still
// returns true.
bool SceneDialogBase::previewLibraryPicture(const PicLibInfo& picture)
{
    const double factor = DialogScaler::screenDpiFactor();
    const QString type = picture.sType.toUpper();
    if (type == QLatin1String("SVG") || type == QLatin1String("TPX"))
        return addVectorPreview(m_preview, new QSvgRenderer(picture.data), factor);
    // A bitmap that cannot be read shows nothing but may still be chosen.
    QImage image;
    // The record's type is passed as the format of the bytes, so they are decoded as that type.
    if (image.loadFromData(picture.data, type.toLatin1().constData())) {
        const int side = int(kPreviewSide * factor);
        m_preview.addPixmap(QPixmap::fromImage(
            image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    return true;
}

void SceneDialogBase::previewGalleryPicture(const QString& path)
{
    // Only files inside the gallery folders are read.
    const QString file = GalleryPaths::resolve(path);
    // An empty result means that the path was not accepted, and the preview stays blank. Unlike
    // the library case nothing is reported to the caller, so the choice stands whether or not it
    // could be drawn.
    if (!file.isEmpty())
        addVectorPreview(m_preview, new QSvgRenderer(file), DialogScaler::screenDpiFactor());
}

// Changes the button only; nothing is redrawn here, so a preview already on show keeps its colour
// until it is next drawn. The same goes for the front colour.
void SceneDialogBase::setCurrentBKColor(const QColor& color)
{
    showButtonColour(backButton, color);
}

void SceneDialogBase::setCurrentFrontColor(const QColor& color)
{
    showButtonColour(newscreen_pushButton_frontcolor, color);
}

void SceneDialogBase::pickColour(QPushButton* button)
{
    QColor picked;
    // picked is used only when the chooser returns true; on cancel the button keeps its colour.
    if (m_context && m_context->chooseColor
        && m_context->chooseColor(this, buttonColour(button), &picked))
        showButtonColour(button, picked);
    drawPreview();
}

// Runs the picker for one source and, on success, records the source and name together. The steps
// that can fail come before those assignments, so a cancelled or refused pick leaves the earlier
// choice in force.
void SceneDialogBase::choosePicture(int source)
{
    if (!m_context || !m_context->choosePicture)
        return;
    // The library pick starts from an empty preview; a cancelled gallery
    // browser leaves everything as it was.
    if (source == 0)
        m_preview.clear();
    // Each picker opens on the current choice of its own kind.
    QString name = source == 0 ? m_picture.sName : m_pictureName;
    // name goes in as the picker's starting point and comes back as the choice, so it is a local
    // copy until the pick has been confirmed.
    if (!m_context->choosePicture(this, source, &name))
        return;
    if (source == 0) {
        const PicLibInfo picture
            = m_context->libraryPicture ? m_context->libraryPicture(name) : PicLibInfo();
        // A vector picture the renderer cannot read is not taken.
        if (!previewLibraryPicture(picture))
            return;
        m_picture = picture;
        newscreen_picture_lineedit->setText(name);
    } else {
        // Here the preview is cleared only after the gallery returned a choice. The window dialog
        // then shows the whole path, the screen dialog only its last part.
        m_preview.clear();
        previewGalleryPicture(name);
        // The library record stays for a later return to it.
        newscreen_picture_lineedit->setText(m_window ? name : name.section(QLatin1Char('/'), -1));
    }
    m_pictureSource = source;
    m_pictureName = name;
}

// Takes a snapshot of the fields without checking them; the checks belong to the OK handlers. The
// derived versions call this first and then add their own fields.
SceneForm SceneDialogBase::form() const
{
    SceneForm f;
    f.name = nameEdit->text();
    f.number = spinBox->value();
    f.backColor = buttonColour(backButton);
    f.foreColor = buttonColour(newscreen_pushButton_frontcolor);
    f.pattern = newscreen_style_combobox->currentIndex();
    // The picture source and name are handed over even when the mode is 0, so backMode decides
    // whether they apply.
    f.backMode = newscreen_picture_radiobutton->isChecked() ? 1 : 0;
    f.pictureSource = m_pictureSource;
    f.pictureName = m_pictureName;
    f.scripts = m_scripts;
    return f;
}

// The title and the button text are given explicitly, so the box follows the dialog's language
// setting instead of the message box's default texts.
void SceneDialogBase::errorBox(const QString& message)
{
    PromptRequest r;
    r.icon = QMessageBox::Critical;
    r.title = text("Error", "错误");
    r.text = message;
    r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(this, r);
}

// Passes unless the picture mode is on with an empty picture field. The field stands for the
// choice here: prepareCommon empties it when there is none and choosePicture fills it.
bool SceneDialogBase::checkPicture()
{
    if (!newscreen_picture_radiobutton->isChecked()
        || !newscreen_picture_lineedit->text().isEmpty())
        return true;
    PromptRequest r;
    r.icon = QMessageBox::NoIcon;
    r.text = text("Please select a picture!", "请选择一张图片！");
    r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(this, r);
    return false;
}

// The scene's own number is passed along with the property mode, so that keeping one's number can
// be told apart from taking another's. Without a current scene -1 is passed.
bool SceneDialogBase::checkNumber()
{
    ZudDrawScene* current = currentScene();
    const int own = current ? SceneListRules::numberPart(current->m_number) : -1;
    if (!SceneListRules::numberTaken(
            SceneListRules::screenAndWindowNumbers(scenes()), spinBox->value(), !m_newMode, own))
        return true;
    errorBox(text("The screen and window numbers cannot be repeated", "画面和窗口编号不能重复"));
    spinBox->setFocus();
    return false;
}

// In a new dialog the spin box already stops at the limit. The case arises when an existing
// scene's larger number raised the maximum in prepareCommon.
bool SceneDialogBase::checkNumberFits()
{
    if (spinBox->value() <= SceneListRules::kMaxPanelNumber)
        return true;
    // The compile would refuse it: the panel keeps the number in a byte.
    errorBox(text(
        "The panel numbers screens and windows from 0 to 255", "下位的画面和窗口编号只能是0到255"));
    spinBox->setFocus();
    // The old number is selected, so that typing replaces it.
    spinBox->selectAll();
    return false;
}

// Shows no message of its own; it only returns whether the dialog may close. Without a nameTaken
// callback a name counts as free.
bool SceneDialogBase::checkNameFree()
{
    ZudDrawScene* current = currentScene();
    // An unchanged name in property mode passes at once, because a search of the existing names
    // would find the scene itself.
    if (!m_newMode && current && nameEdit->text() == current->m_name)
        return true;
    const bool taken = m_context && m_context->nameTaken && m_context->nameTaken(nameEdit->text());
    // The focus moves before the result is returned, so after a refusal the user is already in the
    // field to correct.
    nameEdit->setFocus();
    return !taken;
}

void SceneDialogBase::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Resize events can arrive before the derived constructor has made the scaler, or while
    // scaling is off; Qt's own handling is then enough.
    if (!m_scaler || !m_scaler->isActive())
        return;
    // From the size recorded once, before the scaler resizes the dialog
    // (which comes back here), so that neither grows it twice.
    if (m_baseSize.isEmpty())
        m_baseSize = size();
    m_scaler->applyGeometry();
    m_scaler->refreshButtonIcons();
    const double f = m_scaler->dpiFactor();
    // Computed from the recorded size, not the present one: 638 at a factor of 1.5 gives 957 on
    // the first pass and again on the event this call causes.
    setFixedSize(int(m_baseSize.width() * f), int(m_baseSize.height() * f));
    if (!m_window) {
        // The column widths are also recorded once, for the same reason. A column of 100 at 1.5
        // becomes 150 each time, where scaling the current width would make it 225 on the second
        // pass.
        if (m_baseColumns.isEmpty()) {
            for (int c = 0; c < tableWidget->columnCount(); ++c)
                m_baseColumns.append(tableWidget->columnWidth(c));
        }
        for (int c = 0; c < m_baseColumns.size(); ++c)
            tableWidget->setColumnWidth(c, int(m_baseColumns.at(c) * f));
    }
}

// ---- screen dialog ----------------------------------------------------------

QTreeCtrlNewScreenDlg::QTreeCtrlNewScreenDlg(QWidget* parent)
    : SceneDialogBase(false, parent)
{
    setObjectName(QStringLiteral("QTreeCtrlNewScreenDlg"));
    auto tr = [this](const char* s) { return sourced(s); };
    setWindowTitle(tr("新建画面"));
    nameEdit->setText(tr("画面1"));

    label_3 = new QLabel(tr("方向:"), this);
    label_3->setObjectName(QStringLiteral("label_3"));
    comboBox_DisModel = new QComboBox(this);
    comboBox_DisModel->setObjectName(QStringLiteral("comboBox_DisModel"));
    // The order is part of the data: the index plus one is the stored direction. retranslate fills
    // the same list and has to keep the same order.
    comboBox_DisModel->addItems({ tr("水平"), tr("垂直"), tr("水平旋转180"), tr("垂直旋转180") });
    m_topGrid->addWidget(label_3, 2, 0);
    m_topGrid->addWidget(comboBox_DisModel, 2, 1);

    groupBox_slider = new QGroupBox(tr("滑动打开画面"), this);
    groupBox_slider->setObjectName(QStringLiteral("groupBox_slider"));
    groupBox_slider->setCheckable(true);
    groupBox_slider->setChecked(false);
    auto* slide = new QGridLayout(groupBox_slider);
    // Left, right, up, down is the index order for the boxes, the targets, form(), the property
    // fields and the error messages; changing it in one place would pair a side with the wrong
    // screen.
    const char* sideNames[4] = { "left", "right", "up", "down" };
    const char* sideTexts[4] = { "向左", "向右", "向上", "向下" };
    for (int i = 0; i < 4; ++i) {
        sideBoxes[i] = new QCheckBox(tr(sideTexts[i]), groupBox_slider);
        sideBoxes[i]->setObjectName(QStringLiteral("checkBox_%1").arg(QLatin1String(sideNames[i])));
        sideTargets[i] = new QComboBox(groupBox_slider);
        sideTargets[i]->setObjectName(
            QStringLiteral("comboBox_%1").arg(QLatin1String(sideNames[i])));
        // Two sides share a row, each taking a box and a combo column: index 3 lands in row 1,
        // columns 2 and 3.
        slide->addWidget(sideBoxes[i], i / 2, (i % 2) * 2);
        slide->addWidget(sideTargets[i], i / 2, (i % 2) * 2 + 1);
        QComboBox* target = sideTargets[i];
        // A click passes the box's new state straight to the target's visibility. setChecked does
        // not emit clicked, so the Init methods set the visibility themselves.
        connect(sideBoxes[i], &QCheckBox::clicked, target, &QWidget::setVisible);
    }
    auto* distanceLabel = new QLabel(tr("滑动距离："), groupBox_slider);
    distanceLabel->setObjectName(QStringLiteral("label_sDistance"));
    distanceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    spinBox_sDistance = new QSpinBox(groupBox_slider);
    spinBox_sDistance->setObjectName(QStringLiteral("spinBox_sDistance"));
    slide->addWidget(distanceLabel, 2, 0);
    slide->addWidget(spinBox_sDistance, 2, 1);

    auto* upper = new QHBoxLayout;
    upper->addLayout(m_topGrid, 1);
    upper->addWidget(graphicsView);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addWidget(m_backgroundBox);
    layout->addWidget(groupBox_slider);
    layout->addLayout(m_scriptsLayout, 1);
    layout->addLayout(m_buttonsLayout);

    connect(
        okButton, &QPushButton::clicked, this, &QTreeCtrlNewScreenDlg::on_pushButton_sure_clicked);
    okButton->setFocusPolicy(Qt::ClickFocus);
    okButton->setFocus();
    // The macro table takes what the screen leaves of the form's 662.
    resize(638, DialogScaler::kFittingHeight);
    // Made last, once the widgets exist and the dialog has its unscaled size, because
    // recordWidgets takes note of what is there at the time.
    m_scaler = std::make_unique<DialogScaler>(this);
    m_scaler->setOptions(0x17F);
    m_scaler->recordWidgets();
}

// Target texts are read for unchecked sides too, so a target counts only together with its side
// flag and the slide flag.
SceneForm QTreeCtrlNewScreenDlg::form() const
{
    SceneForm f = SceneDialogBase::form();
    f.direction = comboBox_DisModel->currentIndex() + 1;
    f.slide = groupBox_slider->isChecked();
    for (int i = 0; i < 4; ++i) {
        f.sides[i] = sideBoxes[i]->isChecked();
        f.targets[i] = sideTargets[i]->currentText();
    }
    f.slideDistance = spinBox_sDistance->value();
    return f;
}

// Refilling the combo leaves the first direction selected, and the title becomes that of a new
// screen; the Init methods set both again.
void QTreeCtrlNewScreenDlg::retranslate()
{
    retranslateTexts();
    auto tr = [](const char* s) { return QCoreApplication::translate("QTreeCtrlNewScreenDlg", s); };
    setWindowTitle(tr("新建画面"));
    comboBox_DisModel->clear();
    comboBox_DisModel->addItems({ tr("水平"), tr("垂直"), tr("水平旋转180"), tr("垂直旋转180") });
}

// Prepares the dialog for a new screen: sliding off, the existing screens offered as targets, and
// the project's direction preselected. A panel of 800 x 480 is assumed when the host gives none.
void QTreeCtrlNewScreenDlg::InitScreenDlg()
{
    const QSize panel
        = m_context && m_context->panelSize ? m_context->panelSize() : QSize(800, 480);
    for (QComboBox* c : sideTargets)
        c->clear();
    // The upper bound is never below 5, so the range stays valid even for a panel height of 0. The
    // default of 50 set next is cut to the range if the panel is lower than that.
    spinBox_sDistance->setRange(5, qMax(5, panel.height()));
    spinBox_sDistance->setValue(50);
    groupBox_slider->setChecked(false);
    for (int i = 0; i < 4; ++i) {
        sideBoxes[i]->setChecked(false);
        sideTargets[i]->setVisible(false);
    }
    for (const ZudDrawScene* s : scenes()) {
        // Windows are left out, as only screens can be slid to; the new screen itself is not in
        // the list yet.
        if (s && s->m_sceneKind == SceneListRules::Screen) {
            for (QComboBox* c : sideTargets)
                c->addItem(SceneListRules::treeText(s->m_number, s->m_name));
        }
    }
    // When the direction belongs to the project as a whole the combo is hidden, but it still holds
    // the value that form() returns.
    const bool perScreen
        = m_context && m_context->perScreenDirection && m_context->perScreenDirection();
    label_3->setVisible(perScreen);
    comboBox_DisModel->setVisible(perScreen);
    const int direction
        = m_context && m_context->projectDirection ? m_context->projectDirection() : 1;
    comboBox_DisModel->setCurrentIndex(directionIndex(direction));
    prepareCommon(true, nullptr);
    setWindowTitle(text("New Screen", "新建画面"));
    // Drawn after prepareCommon, so the preview uses the colours and pattern just set.
    DrawStaticTexts();
}

// Fills the dialog from the current scene, and returns without touching anything if there is none.
// The slide and direction fields are set here and the rest by prepareCommon.
void QTreeCtrlNewScreenDlg::InitScreenPropertyDlg()
{
    ZudDrawScene* scene = currentScene();
    if (!scene)
        return;
    setWindowTitle(text("Screen property", "画面属性"));
    // The text is built the same way as the combo entries, so comparing the two is enough to
    // recognise the screen itself.
    const QString own = SceneListRules::treeText(scene->m_number, scene->m_name);
    const QSize panel
        = m_context && m_context->panelSize ? m_context->panelSize() : QSize(800, 480);
    // The range is set before the stored distance, which would otherwise be cut to the range of an
    // earlier use.
    spinBox_sDistance->setRange(5, qMax(5, panel.height()));
    spinBox_sDistance->setValue(scene->m_slideDistance);
    groupBox_slider->setChecked(scene->m_slideEnabled);
    const bool sides[4]
        = { scene->m_slideLeft, scene->m_slideRight, scene->m_slideUp, scene->m_slideDown };
    const QString targets[4] = { scene->m_slideLeftScreen, scene->m_slideRightScreen,
        scene->m_slideUpScreen, scene->m_slideDownScreen };
    for (int i = 0; i < 4; ++i) {
        sideTargets[i]->clear();
        sideBoxes[i]->setChecked(sides[i]);
        for (const ZudDrawScene* s : scenes()) {
            if (!s || s->m_sceneKind != SceneListRules::Screen)
                continue;
            const QString t = SceneListRules::treeText(s->m_number, s->m_name);
            if (t != own) // a screen never turns to itself
                sideTargets[i]->addItem(t);
        }
        // A stored target that no longer exists gives -1 and so an empty combo; if its side is
        // checked, OK then asks for a target.
        sideTargets[i]->setCurrentIndex(
            sideTargets[i]->findText(targets[i], Qt::MatchExactly | Qt::MatchCaseSensitive));
        sideTargets[i]->setVisible(sides[i]);
    }
    const bool perScreen
        = m_context && m_context->perScreenDirection && m_context->perScreenDirection();
    label_3->setVisible(perScreen);
    comboBox_DisModel->setVisible(perScreen);
    comboBox_DisModel->setCurrentIndex(directionIndex(scene->m_displayMode));
    prepareCommon(false, scene);
}

// Draws a square sample of the solid background from the present colours and pattern, replacing
// the previous one. Its side is 110 times the DPI factor, so 165 at 1.5.
void QTreeCtrlNewScreenDlg::DrawStaticTexts()
{
    const double factor = DialogScaler::screenDpiFactor();
    m_preview.clear();
    const int side = int(factor * 110);
    auto* rect = new QRectItem(QRectF(0, 0, side, side), nullptr);
    rect->setLineType(0);
    rect->setPattern(0);
    rect->setZValue(1.0);
    rect->setName(QStringLiteral("mFramRect"));
    rect->setFrontColor(buttonColour(newscreen_pushButton_frontcolor));
    rect->setBackColor(buttonColour(backButton));
    rect->setFlag(QGraphicsItem::ItemIsSelectable, false);
    // Adds back the entry that refillPatterns removed: the first choice, index 0, is pattern 1. An
    // empty combo has index -1 and gives pattern 0.
    rect->setPattern(newscreen_style_combobox->currentIndex() + 1);
    // The scene takes ownership here, so the next clear() deletes the item.
    m_preview.addItem(rect);
}

// Checks the fields in order and stops at the first failure, so one press of OK leads to one
// complaint. accept() is reached only when everything has passed.
void QTreeCtrlNewScreenDlg::on_pushButton_sure_clicked()
{
    if (nameEdit->text().isEmpty()) {
        errorBox(text("Screen name cannot be empty, please enter a name",
            "画面名字不能为空，请输入一个名字"));
        nameEdit->setFocus();
        return;
    }
    // The order matters: the short circuit keeps a second message from following the first.
    if (!checkPicture() || !checkNumber() || !checkNumberFits())
        return;
    if (groupBox_slider->isChecked()) {
        const char* messages[4][2] = {
            { "The left page cutting screen cannot be empty", "向左切页画面不能为空" },
            { "The right page cutting screen cannot be empty", "向右切页画面不能为空" },
            { "Page up left screen cannot be empty", "向左上页画面不能为空" },
            { "The downward page cutting screen cannot be empty", "向下切页画面不能为空" },
        };
        // Only the checked sides need a target, and only while sliding is on as a whole; a side
        // left checked under a disabled group does not block OK.
        for (int i = 0; i < 4; ++i) {
            if (sideBoxes[i]->isChecked() && sideTargets[i]->currentText().isEmpty()) {
                Prompter::critical(this, text(messages[i][0], messages[i][1]));
                return;
            }
        }
    }
    if (checkNameFree())
        accept();
}

// ---- window dialog ----------------------------------------------------------

QNewWindowDlg::QNewWindowDlg(QWidget* parent)
    : SceneDialogBase(true, parent)
{
    setObjectName(QStringLiteral("QNewWindowDlg"));
    auto tr = [this](const char* s) { return sourced(s); };
    setWindowTitle(tr("新建窗口"));
    spinBox->setValue(1);
    newscreen_silence_radiobutton->setChecked(true);

    auto* position = new QGroupBox(tr("窗口显示位置"), this);
    position->setObjectName(QStringLiteral("groupBox_pos"));
    auto* pos = new QGridLayout(position);
    radioButton_center = new QRadioButton(tr("屏幕居中显示"), position);
    radioButton_center->setObjectName(QStringLiteral("radioButton_center"));
    radioButton_center->setFocusPolicy(Qt::NoFocus);
    radioButton_center->setChecked(true);
    radioButton_pos = new QRadioButton(tr("指定坐标位置"), position);
    radioButton_pos->setObjectName(QStringLiteral("radioButton_pos"));
    radioButton_pos->setFocusPolicy(Qt::NoFocus);
    label_x = new QLabel(tr("坐标X位置："), position);
    label_y = new QLabel(tr("坐标Y位置："), position);
    spinBox_x = new QSpinBox(position);
    spinBox_x->setObjectName(QStringLiteral("spinBox_x"));
    spinBox_y = new QSpinBox(position);
    spinBox_y->setObjectName(QStringLiteral("spinBox_y"));
    // These limits stay in force, because the Init methods do not change them; OK tests the
    // position against the panel itself.
    spinBox_x->setRange(0, 1000);
    spinBox_y->setRange(0, 1000);
    // Despite its name this is a check box, so it stays independent of the two exclusive position
    // buttons beside it.
    radioButton_close = new QCheckBox(tr("关闭按钮"), position);
    radioButton_close->setObjectName(QStringLiteral("radioButton_close"));
    pos->addWidget(radioButton_center, 0, 0);
    pos->addWidget(radioButton_pos, 0, 1);
    pos->addWidget(label_x, 1, 0);
    pos->addWidget(spinBox_x, 1, 1);
    pos->addWidget(label_y, 2, 0);
    pos->addWidget(spinBox_y, 2, 1);
    pos->addWidget(radioButton_close, 3, 0);

    auto* sizeBox = new QGroupBox(tr("窗口显示大小"), this);
    sizeBox->setObjectName(QStringLiteral("groupBox_size"));
    auto* sz = new QGridLayout(sizeBox);
    spinBox_w = new QSpinBox(sizeBox);
    spinBox_w->setObjectName(QStringLiteral("spinBox_w"));
    spinBox_h = new QSpinBox(sizeBox);
    spinBox_h->setObjectName(QStringLiteral("spinBox_h"));
    // Limits and sizes for the time until an Init method replaces them with ones based on the
    // panel.
    spinBox_w->setRange(100, 800);
    spinBox_h->setRange(100, 800);
    spinBox_w->setValue(240);
    spinBox_h->setValue(180);
    sz->addWidget(new QLabel(tr("窗口宽度："), sizeBox), 0, 0);
    sz->addWidget(spinBox_w, 0, 1);
    sz->addWidget(new QLabel(tr("窗口高度："), sizeBox), 1, 0);
    sz->addWidget(spinBox_h, 1, 1);

    auto* upper = new QHBoxLayout;
    upper->addLayout(m_topGrid, 1);
    upper->addWidget(graphicsView);
    auto* middle = new QHBoxLayout;
    middle->addWidget(position);
    middle->addWidget(sizeBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addWidget(m_backgroundBox);
    layout->addLayout(middle);
    layout->addLayout(m_scriptsLayout, 1);
    layout->addLayout(m_buttonsLayout);

    connect(okButton, &QPushButton::clicked, this, &QNewWindowDlg::on_pushButton_ok_clicked);
    connect(radioButton_center, &QRadioButton::clicked, this,
        &QNewWindowDlg::on_radioButton_center_clicked);
    connect(
        radioButton_pos, &QRadioButton::clicked, this, &QNewWindowDlg::on_radioButton_pos_clicked);
    resize(631, 620);
    m_scaler = std::make_unique<DialogScaler>(this);
    m_scaler->setOptions(0x17F);
    m_scaler->recordWidgets();
}

// The position is filled in even for a centred window, so centred has to be looked at first.
SceneForm QNewWindowDlg::form() const
{
    SceneForm f = SceneDialogBase::form();
    f.centred = radioButton_center->isChecked();
    f.position = QPoint(spinBox_x->value(), spinBox_y->value());
    f.size = QSize(spinBox_w->value(), spinBox_h->value());
    f.closeButton = radioButton_close->isChecked();
    return f;
}

void QNewWindowDlg::retranslate()
{
    retranslateTexts();
    setWindowTitle(QCoreApplication::translate("QNewWindowDlg", "新建窗口"));
}

// Sets the buttons as well as the coordinate fields, because InitWindowPropertyDlg calls it
// without a click having happened.
void QNewWindowDlg::on_radioButton_pos_clicked()
{
    radioButton_center->setChecked(false);
    radioButton_pos->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*> { spinBox_x, spinBox_y, label_x, label_y })
        w->setVisible(true);
}

// The counterpart for a centred window. The coordinates are hidden but keep their values, so
// returning to a fixed position brings them back.
void QNewWindowDlg::on_radioButton_center_clicked()
{
    radioButton_center->setChecked(true);
    radioButton_pos->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*> { spinBox_x, spinBox_y, label_x, label_y })
        w->setVisible(false);
}

// Prepares the dialog for a new window: centred, with a close button, and 240 x 180 in size.
void QNewWindowDlg::InitWindowDlg()
{
    prepareCommon(true, nullptr);
    setWindowTitle(text("New Window", "新建窗口"));
    radioButton_close->setChecked(true);
    on_radioButton_center_clicked();
    const QSize panel
        = m_context && m_context->panelSize ? m_context->panelSize() : QSize(800, 480);
    // The ranges precede the values, since setValue cuts to the range in force; on a panel 200
    // wide the default width of 240 becomes 200.
    spinBox_w->setRange(0, panel.width());
    spinBox_h->setRange(0, panel.height());
    spinBox_w->setValue(240);
    spinBox_h->setValue(180);
}

// Fills the dialog from the current scene and does nothing if there is none. The coordinates are
// loaded only for a window with a fixed position.
void QNewWindowDlg::InitWindowPropertyDlg()
{
    ZudDrawScene* scene = currentScene();
    if (!scene)
        return;
    prepareCommon(false, scene);
    setWindowTitle(text("Window property", "窗口属性"));
    radioButton_close->setChecked(scene->m_closeButton);
    if (scene->m_centered) {
        on_radioButton_center_clicked();
    } else {
        on_radioButton_pos_clicked();
        spinBox_x->setValue(scene->m_windowPos.x());
        spinBox_y->setValue(scene->m_windowPos.y());
    }
    const QSize panel
        = m_context && m_context->panelSize ? m_context->panelSize() : QSize(800, 480);
    spinBox_w->setRange(0, panel.width());
    spinBox_h->setRange(0, panel.height());
    // The size comes from the scene rectangle with fractions dropped. A window larger than the
    // panel is shown at the panel's size: 1024 on a panel 800 wide becomes 800.
    spinBox_w->setValue(int(scene->m_sceneRect.width()));
    spinBox_h->setValue(int(scene->m_sceneRect.height()));
}

// Works like the screen's handler, with the window's place tested ahead of the number and the
// name. The first failure ends it and leaves the dialog open.
void QNewWindowDlg::on_pushButton_ok_clicked()
{
    if (!checkPicture())
        return;
    // A centred window skips the test, because its coordinates are hidden and not in use.
    if (radioButton_pos->isChecked()) {
        const QSize panel
            = m_context && m_context->panelSize ? m_context->panelSize() : QSize(800, 480);
        const auto place = SceneListRules::checkWindowPlace(spinBox_x->value(), spinBox_y->value(),
            spinBox_w->value(), spinBox_h->value(), panel.width(), panel.height());
        if (place != SceneListRules::WindowPlace::Fits) {
            // Any result other than Fits and XOutside is treated as a fault in Y; the flag picks
            // both the message and the field to correct.
            const bool x = place == SceneListRules::WindowPlace::XOutside;
            PromptRequest r;
            r.icon = QMessageBox::NoIcon;
            r.text = x ? text("X coordinate input out of range", "X坐标输入超过范围")
                       : text("Y coordinate input out of range", "Y坐标输入超过范围");
            r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
            Prompter::ask(nullptr, r);
            QSpinBox* field = x ? spinBox_x : spinBox_y;
            field->setFocus();
            field->selectAll();
            return;
        }
    }
    if (!checkNumber() || !checkNumberFits())
        return;
    if (nameEdit->text().isEmpty()) {
        errorBox(text("Window name cannot be empty, please enter a name",
            "窗口名字不能为空，请输入一个名字"));
        nameEdit->setFocus();
        return;
    }
    if (checkNameFree())
        accept();
}

// ---- name dialogs -------------------------------------------------------------

SceneNameDialog::SceneNameDialog(bool window, QWidget* parent)
    : QDialog(parent)
    , m_window(window)
{
    // The dialog's own palette is changed, so the background colour stays local to it and its
    // children.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 237, 254));
    setPalette(p);
    m_label = new QLabel(this);
    lineEdit = new QLineEdit(this);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    // The same rule as for names in the scene dialogs, so a copy cannot get a name that could not
    // be typed there; empty is again left to OK.
    lineEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^:]{0,50}")), lineEdit));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("pushButton_ok"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("pushButton_cancle"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_label, 0, 0);
    layout->addWidget(lineEdit, 0, 1, 1, 2);
    layout->addWidget(m_ok, 1, 1);
    layout->addWidget(m_cancel, 1, 2);
    connect(m_ok, &QPushButton::clicked, this, &SceneNameDialog::on_pushButton_ok_clicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The widgets are made without text and get it here. This comes before the scaler, so that the
    // width and height passed to it already suit the texts.
    retranslate();
    m_scaler = std::make_unique<DialogScaler>(this, width(), height());
    m_scaler->setOptions(0x17F);
    m_scaler->recordWidgets();
}

// Sets the texts from their sources directly, so no table of shown texts is needed here. The
// window flag chooses both the translation context and the wording.
void SceneNameDialog::retranslate()
{
    const char* context = m_window ? "QCopyWindowDlg" : "QCopyScreenDlg";
    auto tr = [context](const char* s) { return QCoreApplication::translate(context, s); };
    setWindowTitle(m_window ? tr("复制到当前窗口") : tr("复制到当前画面"));
    m_label->setText(m_window ? tr("窗口名称：") : tr("画面名称："));
    m_ok->setText(m_window ? tr("确定") : tr(" 确定 "));
    m_cancel->setText(tr("取消"));
    // Made in one language and shown in the other, the screen's fixed size
    // is that of the texts it shows (the scaler has not grown it yet).
    if (!m_window && m_baseSize.isEmpty())
        setFixedSize(sizeHint());
}

QString SceneNameDialog::name() const
{
    return lineEdit->text();
}

// Accepts a name that is not empty and not taken. It shows no message for a taken name, and
// without a nameTaken callback the name passes.
void SceneNameDialog::on_pushButton_ok_clicked()
{
    const bool english = m_context && m_context->english && m_context->english();
    const char* context = m_window ? "QCopyWindowDlg" : "QCopyScreenDlg";
    // Selects the English or Chinese source and translates it, as text() does for the scene
    // dialogs; this class does not share that base.
    auto pick = [&](const char* en, const char* zh) {
        return QCoreApplication::translate(context, english ? en : zh);
    };
    if (lineEdit->text().isEmpty()) {
        PromptRequest r;
        if (m_window) {
            r.icon = QMessageBox::NoIcon;
            r.text = pick("Screen name cannot be left blank, please enter a name",
                "画面名字不可以为空，请输入一个名字");
            Prompter::ask(this, r);
        } else {
            r.text = pick("The screen name cannot be empty, please enter a name",
                "画面名字不可以为空，请输入一个名字");
            r.buttonTexts.insert(QMessageBox::Ok, pick("OK", "确定"));
            Prompter::ask(nullptr, r);
        }
        lineEdit->setFocus();
        return;
    }
    const bool taken = m_context && m_context->nameTaken && m_context->nameTaken(lineEdit->text());
    // As in checkNameFree, the focus is moved before the decision, so a refused name can be
    // retyped at once.
    lineEdit->setFocus();
    if (!taken)
        accept();
}

void SceneNameDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!m_scaler || !m_scaler->isActive())
        return;
    // Recorded once so that repeated events do not enlarge the dialog again and again. A recorded
    // size also tells retranslate to stop fitting the dialog to its texts.
    if (m_baseSize.isEmpty())
        m_baseSize = size();
    m_scaler->applyGeometry();
    m_scaler->refreshButtonIcons();
    const double f = m_scaler->dpiFactor();
    // setFixedSize may bring another resize event, which computes the same size from the same
    // base, so the sequence ends there.
    setFixedSize(int(m_baseSize.width() * f), int(m_baseSize.height() * f));
}
