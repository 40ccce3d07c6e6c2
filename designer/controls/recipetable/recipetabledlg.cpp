// The recipe table's property dialog and its general page.
#include "controls/recipetable/recipetabledlg.h"

#include "base/prompter.h"
#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "editor/controldialogrunner.h"
#include "editor/formtools.h"
#include "editor/scenelistrules.h"
#include "editor/zuddrawscene.h"
#include "items/qrectitem.h"
#include "items/securitywidget.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace FormTools;

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("RecipeTableGenWidget");

namespace {

// Combo boxes take a stored text only when they offer it exactly.
void select(QComboBox* box, const QString& text)
{
    // findText gives -1 for a text that is not offered, which clears the selection. A recipe that
    // has since been renamed thus leaves the box empty, and saveAttr then asks for one.
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

// Builds the widgets, fills the lists from the open project and connects the signals. The lists
// must be filled here, since init can select only what they already hold.
RecipeTableGenWidget::RecipeTableGenWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RecipeTableGenWidget"));
    resize(548, 467);
    label(this, "label_recipeName", 20, 15, 100, 25, ui("配方名称："));
    recipeBox = place<QComboBox>(this, "comboBox_recipeName", 130, 15, 200, 25);

    auto* texts = place<QGroupBox>(this, "groupBox_text", 10, 50, 521, 121);
    texts->setTitle(ui("文本设置"));
    label(texts, "label_font", 10, 25, 80, 25, ui("字体："));
    fontBox = place<QComboBox>(texts, "comboBox_font", 90, 25, 150, 25);
    label(texts, "label_fontSize", 270, 25, 80, 25, ui("字体大小："));
    fontSizeBox = place<QComboBox>(texts, "comboBox_fontSize", 350, 25, 150, 25);
    label(texts, "label_align", 10, 55, 80, 25, ui("文字对齐："));
    alignBox = place<QComboBox>(texts, "comboBox_align", 90, 55, 150, 25);
    label(texts, "label_color", 270, 55, 80, 25, ui("数据文本色："));
    textColour = place<QPushButton>(texts, "pbtn_textColor", 350, 55, 80, 25);
    m_titleTextLabel = label(texts, "label_TtextColor", 10, 85, 80, 25, ui("标题文本色："));
    titleTextColour = place<QPushButton>(texts, "pbtn_TtextColor", 90, 85, 80, 25);
    QLabel* rowLabel = label(texts, "label_rowCount", 270, 85, 40, 25, ui("行数："));
    rowsBox = place<QSpinBox>(texts, "spinBox_rowCount", 310, 85, 50, 25);
    // Rows and columns stop at 20, well inside the qint8 that saveAttr stores them in.
    rowsBox->setRange(1, 20);
    QLabel* columnLabel = label(texts, "label_columnCount", 380, 85, 50, 25, ui("列数："));
    columnsBox = place<QSpinBox>(texts, "spinBox_columnCount", 430, 85, 50, 25);
    columnsBox->setRange(1, 20);

    auto* look = place<QGroupBox>(this, "groupBox_appearance", 10, 180, 521, 111);
    look->setTitle(ui("外观设置"));
    label(look, "label_backColor", 10, 25, 100, 25, ui("标题背景色："));
    titleBackColour = place<QPushButton>(look, "pbtn_TitlebColor", 110, 25, 80, 25);
    label(look, "label", 270, 25, 80, 25, ui("背景色："));
    backColour = place<QPushButton>(look, "pbtn_backColor", 350, 25, 80, 25);
    useGrid = place<QCheckBox>(look, "ckx_useGridColor", 10, 60, 100, 25);
    useGrid->setText(ui("使用网格"));
    m_gridLabel = label(look, "label_gridColor", 120, 60, 80, 25, ui("网格颜色："));
    gridColour = place<QPushButton>(look, "pbtn_gridColor", 200, 60, 80, 25);
    QLabel* frameLabel = label(look, "label_frameColor", 290, 60, 80, 25, ui("边框颜色："));
    frameColour = place<QPushButton>(look, "pbtn_frameColor", 370, 60, 80, 25);
    useTitle = place<QCheckBox>(look, "ckx_useTitle", 460, 60, 60, 25);
    useTitle->setText(ui("使用标题"));

    editGroup = place<QGroupBox>(this, "groupBox_edit", 10, 300, 521, 131);
    editGroup->setTitle(ui("编辑配方"));
    // As a checkable group, it also disables its contents while it is unchecked.
    editGroup->setCheckable(true);
    editGroup->setChecked(false);
    customKeyboard = place<QCheckBox>(editGroup, "ckx_keyboardCus", 10, 25, 200, 25);
    customKeyboard->setText(ui("使用自定义键盘"));
    m_winLabel = label(editGroup, "label_WinId", 10, 55, 80, 25, ui("窗口编号："));
    keyboardBox = place<QComboBox>(editGroup, "cbx_keyboardCus", 90, 55, 200, 25);
    useKeyboardPos = place<QCheckBox>(editGroup, "checkBox_useKeyPos", 300, 55, 200, 25);
    useKeyboardPos->setText(ui("自定义键盘位置"));
    // Wide enough for the Chinese captions.
    m_xLabel = label(editGroup, "label_Xpos", 10, 90, 48, 25, ui("X位置："));
    xBox = place<QSpinBox>(editGroup, "spinBox_X", 60, 90, 100, 25);
    m_yLabel = label(editGroup, "label_Ypos", 200, 90, 48, 25, ui("Y位置："));
    yBox = place<QSpinBox>(editGroup, "spinBox_Y", 250, 90, 100, 25);

    fontBox->addItem(ui("宋体"));
    fontSizeBox->addItems({ "12", "16", "24", "48" });
    fill(alignBox, ui({ "左", "居中", "右" }));
    // Without a host the recipe and keyboard lists stay empty and the position boxes keep Qt's
    // default maximum of 99.
    if (EditorHost* host = editorHost()) {
        // Scenes of kind 2 are the ones offered as keyboards. The entry text is also what the
        // record stores, so it must be built the same way each time to be found again.
        for (ZudDrawScene* scene : host->scenes())
            if (scene && scene->m_sceneKind == 2)
                keyboardBox->addItem(SceneListRules::treeText(scene->m_number, scene->m_name));
        if (const SystemParameters* sys = host->systemParameters())
            for (const RecipeRecord& r : sys->recipes)
                recipeBox->addItem(r.sRecipeName);
        if (const ProjectSettings* s = host->projectSettings()) {
            // Both boxes get the longer side as their limit: on an 800 by 480 screen, x and y can
            // each go up to 800.
            const int most = qMax(s->nScreenWidth, s->nScreenHeight);
            xBox->setMaximum(most);
            yBox->setMaximum(most);
        }
    }
    // Hidden but still in use: init loads them and saveAttr reads them back, so the stored rows,
    // columns, frame colour and title flag pass through the dialog.
    for (QWidget* w : std::initializer_list<QWidget*> {
             frameLabel, frameColour, rowLabel, rowsBox, columnLabel, columnsBox, useTitle })
        w->hide();

    // clicked is sent for the user's clicks only, not for setChecked. init therefore has to update
    // the visible widgets itself.
    connect(editGroup, &QGroupBox::clicked, this, &RecipeTableGenWidget::on_groupBox_edit_clicked);
    connect(customKeyboard, &QCheckBox::clicked, this, &RecipeTableGenWidget::showKeyboardWidgets);
    connect(useKeyboardPos, &QCheckBox::clicked, this, &RecipeTableGenWidget::showKeyboardWidgets);
    connect(useGrid, &QCheckBox::clicked, this, [this](bool on) {
        m_gridLabel->setVisible(on);
        gridColour->setVisible(on);
    });
    // The button is captured by value, as the loop variable is gone when the click comes.
    for (QPushButton* b :
        { textColour, titleTextColour, titleBackColour, backColour, gridColour, frameColour })
        connect(b, &QPushButton::clicked, this, [this, b] { ColourSwatch::choose(b, this); });
    ScaledForm::hook(this);
}

// Each level needs the one above it: editing shows the keyboard box, a custom keyboard shows the
// window list, and a custom position shows x and y. With editing off everything is hidden, even if
// the two inner boxes are still checked.
void RecipeTableGenWidget::showKeyboardWidgets()
{
    const bool edit = editGroup->isChecked();
    const bool keyboard = edit && customKeyboard->isChecked();
    const bool position = keyboard && useKeyboardPos->isChecked();
    customKeyboard->setVisible(edit);
    for (QWidget* w : std::initializer_list<QWidget*> { keyboardBox, m_winLabel, useKeyboardPos })
        w->setVisible(keyboard);
    for (QWidget* w : std::initializer_list<QWidget*> { m_xLabel, m_yLabel, xBox, yBox })
        w->setVisible(position);
}

// Serves both the user's click and init. For a click the box already has this state; for init,
// setChecked sets it. The signal lets the permission page follow.
void RecipeTableGenWidget::on_groupBox_edit_clicked(bool checked)
{
    editGroup->setChecked(checked);
    showKeyboardWidgets();
    emit alowEdit(checked);
}

// Shows an existing table's settings, or a new table's defaults when item is null. Taking over the
// whole record first keeps stored values that no widget changes, such as a keyboard name that is
// no longer offered.
void RecipeTableGenWidget::init(const RecipeTableItem* item)
{
    if (item) {
        record = item->attr;
        select(recipeBox, record.sRecipe);
        select(keyboardBox, record.sKeyboard);
        select(fontBox, record.sFontFamily);
        select(fontSizeBox, record.sFontSize);
        // A size no longer offered snaps to the nearest one rather than
        // being stored empty on OK.
        if (fontSizeBox->currentIndex() < 0)
            select(fontSizeBox,
                QString::number(RecipeTableItem::fitFontSize(record.sFontSize.toInt())));
        // Both boxes are set before the group's handler runs, because the handler works out from
        // them which widgets to show.
        customKeyboard->setChecked(record.bUseCustomKeyboard);
        useKeyboardPos->setChecked(record.bUseKeyboardPos);
        on_groupBox_edit_clicked(record.bAllowEdit);
        xBox->setValue(record.nKeyboardX);
        yBox->setValue(record.nKeyboardY);
        StoredChoice::select(alignBox, record.nAlign);
        useTitle->setChecked(record.bUseTitle);
        useGrid->setChecked(record.bUseGridColor);
        rowsBox->setValue(record.nRows);
        columnsBox->setValue(record.nColumns);
        ColourSwatch::show(textColour, record.colText);
        ColourSwatch::show(titleTextColour, record.colTitleText);
        ColourSwatch::show(titleBackColour, record.colTitleBack);
        ColourSwatch::show(backColour, record.colBack);
        ColourSwatch::show(gridColour, record.colGrid);
        ColourSwatch::show(frameColour, record.colFrame);
        m_titleTextLabel->setVisible(record.bUseTitle);
        titleBackColour->setVisible(record.bUseTitle && record.bUseTitleBack);
    } else {
        // Starts from a fresh record so that nothing from an earlier init remains.
        record = RecipeTableAttr();
        useTitle->setChecked(true);
        useGrid->setChecked(true);
        // Index -1 leaves the box without a choice when the project has no keyboard scene.
        keyboardBox->setCurrentIndex(keyboardBox->count() ? 0 : -1);
        on_groupBox_edit_clicked(false);
        // The second of left, centre and right, so a new table is centred.
        alignBox->setCurrentIndex(1);
        select(fontSizeBox, QStringLiteral("16"));
        ColourSwatch::show(titleBackColour, QColor(0xFF, 0x66, 0x66));
        ColourSwatch::show(titleTextColour, QColor(0, 0, 0xFF));
        ColourSwatch::show(textColour, Qt::black);
        ColourSwatch::show(backColour, Qt::white);
        ColourSwatch::show(gridColour, Qt::black);
        ColourSwatch::show(frameColour, Qt::black);
        rowsBox->setValue(5);
        columnsBox->setValue(5);
    }
    // setChecked sent no clicked signal, so the grid colour is shown or hidden here for both
    // branches.
    m_gridLabel->setVisible(useGrid->isChecked());
    gridColour->setVisible(useGrid->isChecked());
}

// Shows a message with a single OK button in the language in use.
void RecipeTableGenWidget::info(const char* en, const char* zh)
{
    PromptRequest r;
    r.icon = QMessageBox::Information;
    r.title = text("Recipe display", "配方显示器");
    r.text = text(en, zh);
    r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(this, r);
}

// Writes the widgets into record step by step and stops at the first refusal. After false, record
// may be partly new, so acceptForm copies it only after true.
bool RecipeTableGenWidget::saveAttr()
{
    if (recipeBox->currentText().isEmpty()) {
        info("The recipe name cannot be empty.", "配方名称不能为空。");
        return false;
    }
    record.sRecipe = recipeBox->currentText();
    record.bAllowEdit = editGroup->isChecked();
    record.bUseCustomKeyboard = customKeyboard->isChecked();
    record.bUseKeyboardPos = useKeyboardPos->isChecked();
    // A keyboard is required only when editing and the custom keyboard are both on. Otherwise the
    // name already in the record stays, and turning the option on later finds it again.
    if (record.bAllowEdit && record.bUseCustomKeyboard) {
        if (keyboardBox->currentText().isEmpty()) {
            info("Custom keyboard cannot be empty.", "自定义键盘不能为空");
            return false;
        }
        record.sKeyboard = keyboardBox->currentText();
    }
    // The record holds the position as qint16, so screen sides up to 32767 fit.
    record.nKeyboardX = qint16(xBox->value());
    record.nKeyboardY = qint16(yBox->value());
    if (fontBox->currentText().isEmpty())
        return false;
    record.sFontFamily = fontBox->currentText();
    record.sFontSize = fontSizeBox->currentText();
    record.nAlign = qint8(StoredChoice::index(alignBox));
    record.colTitleText = ColourSwatch::colour(titleTextColour);
    record.colText = ColourSwatch::colour(textColour);
    record.nRows = qint8(rowsBox->value());
    record.nColumns = qint8(columnsBox->value());
    // One check box sets both flags, so the title and its background are always stored alike.
    record.bUseTitle = record.bUseTitleBack = useTitle->isChecked();
    record.colTitleBack = ColourSwatch::colour(titleBackColour);
    record.colBack = ColourSwatch::colour(backColour);
    record.bUseGridColor = useGrid->isChecked();
    record.colGrid = ColourSwatch::colour(gridColour);
    record.colFrame = ColourSwatch::colour(frameColour);
    return true;
}

// There is no preview here: the dialog only reads the given table, and acceptForm makes the result
// as a new item.
RecipeTableDlg::RecipeTableDlg(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindRecipeTable, parent)
{
    Frame f;
    f.name = "RecipeTableDlg";
    f.size = QSize(615, 539);
    f.tabs = QRect(10, 10, 591, 481);
    f.firstButton = QRect(260, 500, 341, 32);
    f.buttonBox = true;
    buildFrame(f);
    setWindowTitle(text("Recipe display", "配方显示器"));
    page = new RecipeTableGenWidget;
    security = new SecurityWidget;
    tabWidget->addTab(page, text("Basic Attributes", "基本属性"));
    tabWidget->addTab(security, text("Permission settings", "权限设置"));
    security->setPressVisible(false);
    auto* source = dynamic_cast<RecipeTableItem*>(item);
    // The copy is freed when the constructor ends, so the pages must take what they need from it
    // now and keep no pointer to it.
    std::unique_ptr<QGraphicsItem> copy(source ? source->Clone() : nullptr);
    auto* edited = dynamic_cast<RecipeTableItem*>(copy.get());
    page->init(edited);
    security->loadFromItem(edited);
    // init has already sent its alowEdit before this connection exists, so the next line passes
    // the state on by hand. Later clicks arrive through the signal.
    connect(page, &RecipeTableGenWidget::alowEdit, security, &SecurityWidget::setTouch);
    security->setTouch(page->record.bAllowEdit);
    ScaledForm::hook(this);
}

RecipeTableDlg::~RecipeTableDlg()
{
    // Deleting the page removes it from the tab widget, so Qt does not delete it again with its
    // parent.
    delete security;
}

// Collects everything in a new item, which becomes the result only after both pages agree. On a
// refusal that item is freed, the dialog stays open and the edited table is untouched. The
// permission page is asked first.
void RecipeTableDlg::acceptForm()
{
    auto made = std::make_unique<RecipeTableItem>();
    if (!security->save())
        return;
    made->setSecurityProperty(security->record());
    if (!page->saveAttr())
        return;
    made->attr = page->record;
    // A group has no extent without children, so this rectangle gives the new table its 100 by 100
    // size. addToGroup makes the table its owner.
    made->addToGroup(new QRectItem(QRectF(0, 0, 100, 100), nullptr));
    m_result = std::move(made);
    // Qualified because the base dialog has a button member called accept, which hides the
    // function of that name.
    QDialog::accept();
}

bool runRecipeTableDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &RecipeTableDlg::resultItem);
}
