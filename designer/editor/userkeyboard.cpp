#include "editor/userkeyboard.h"

#include "base/dialogscaler.h"
#include "base/previewfit.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/formtools.h"
#include "editor/zuddrawscene.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

using UiLanguage::pick;

namespace {

constexpr int kWidth = 794;
constexpr int kHeight = 433;
constexpr unsigned kScalerOptions = 0x17f;

} // namespace

UserKeyboard::UserKeyboard(
    const KeyboardImport::Project& project, const QStringList& folders, QWidget* parent)
    : QDialog(parent)
    , m_project(project)
    , m_import(std::make_unique<KeyboardImport>())
{
    buildForm();
    setFixedSize(kWidth, kHeight);
    setWindowTitle(pick("Add Custom Keyboard", "添加自定义键盘"));
    listFiles(folders);
}

UserKeyboard::~UserKeyboard()
{
    m_preview->setScene(nullptr);
    qDeleteAll(m_built);
}

void UserKeyboard::buildForm()
{
    setObjectName(QStringLiteral("UserKeyboard"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 6);
    outer->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    outer->addLayout(row, 1);

    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    auto* style = new QGroupBox(tr("键盘样式"), this);
    style->setObjectName(QStringLiteral("groupBox"));
    auto* styleLayout = new QVBoxLayout(style);
    styleLayout->setContentsMargins(3, 3, 3, 3);
    styleLayout->setSpacing(3);
    m_files = new QComboBox(style);
    m_files->setObjectName(QStringLiteral("comboBox"));
    m_buttons = new QButtonGroup(this);
    m_buttons->setExclusive(false);
    connect(m_buttons, &QButtonGroup::idClicked, this, &UserKeyboard::setButtonChecked);
    styleLayout->addWidget(m_files);
    left->addWidget(style);

    auto* types = new QGroupBox(tr("键盘类型"), this);
    types->setObjectName(QStringLiteral("groupBox_num"));
    auto* typesLayout = new QVBoxLayout(types);
    typesLayout->setContentsMargins(3, 3, 3, 3);
    typesLayout->setSpacing(3);
    auto* scroll = new QScrollArea(types);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setWidgetResizable(true);
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_list = new QVBoxLayout(contents);
    m_list->setObjectName(QStringLiteral("verticalLayout_type"));
    m_list->addStretch(1);
    scroll->setWidget(contents);
    typesLayout->addWidget(scroll);
    left->addWidget(types, 1);
    row->addLayout(left, 1);

    m_preview = new QGraphicsView(this);
    m_preview->setObjectName(QStringLiteral("graphicsView"));
    row->addWidget(m_preview, 4);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(pick("OK", "确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(pick("Cancel", "取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &UserKeyboard::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &UserKeyboard::reject);
    outer->addWidget(buttons);
}

void UserKeyboard::listFiles(const QStringList& folders)
{
    if (folders.isEmpty())
        return;
    QDir().mkpath(folders.first());
    for (const QString& folder : folders) {
        for (const QString& file : KeyboardImport::files(folder))
            m_paths << QDir(folder).filePath(file);
    }
    {
        const QSignalBlocker quiet(m_files);
        for (const QString& file : std::as_const(m_paths))
            m_files->addItem(KeyboardImport::listedName(QFileInfo(file).fileName()));
    }
    if (m_paths.isEmpty()) {
        Prompter::warning(this,
            pick("%1 no keyboard file exists", "%1不存在键盘文件")
                .arg(QDir(folders.first()).absolutePath()),
            QStringLiteral("PanelWeft"));
        return;
    }
    readFile(0);
    connect(m_files, &QComboBox::currentIndexChanged, this, &UserKeyboard::chooseFile);
}

bool UserKeyboard::chooseFile(int index)
{
    if (index < 0 || index >= m_paths.size() || index == m_shownIndex)
        return false;
    if (readFile(index)) {
        if (m_files->currentIndex() != index) {
            const QSignalBlocker quiet(m_files);
            m_files->setCurrentIndex(index);
        }
        return true;
    }
    // The list keeps naming the file whose keyboards stand below it.
    if (m_shownIndex >= 0) {
        const QSignalBlocker quiet(m_files);
        m_files->setCurrentIndex(m_shownIndex);
    }
    return false;
}

QString UserKeyboard::shownFile() const
{
    return m_paths.value(m_shownIndex);
}

bool UserKeyboard::readFile(int index)
{
    const QString path = m_paths.at(index);
    // Read aside: a refused file must not take the keyboards already shown.
    auto staged = std::make_unique<KeyboardImport>();
    QString error;
    const auto result = staged->read(path, m_project.formatVersion, &error);
    const QString where
        = bEnglishUi != 0 ? QFileInfo(path).absolutePath() : QFileInfo(path).fileName();
    switch (result) {
    case KeyboardImport::ReadResult::Read:
        break;
    case KeyboardImport::ReadResult::Newer:
        Prompter::warning(this,
            pick("%1 Custom keyboard file is high version number, loading failed!",
                "%1自定义键盘文件是高版本号，加载失败！")
                .arg(where),
            QStringLiteral("PanelWeft"));
        return false;
    default:
        Prompter::warning(this,
            pick("%1 Damaged", "%1已损坏").arg(where)
                + (error.isEmpty() ? QString() : QStringLiteral("\n") + error),
            QStringLiteral("PanelWeft"));
        return false;
    }
    m_preview->setScene(nullptr);
    m_import = std::move(staged);
    m_shownIndex = index;
    showKeyboards();
    return true;
}

void UserKeyboard::showKeyboards()
{
    const auto boxes = m_buttons->buttons();
    for (QAbstractButton* box : boxes) {
        m_buttons->removeButton(box);
        delete box;
    }
    m_checked.clear();
    const auto& keyboards = m_import->keyboards();
    for (int i = 0; i < keyboards.size(); ++i) {
        auto* box = new QCheckBox(keyboards.at(i)->m_name);
        m_buttons->addButton(box, i);
        m_list->insertWidget(i, box);
        m_checked.append(false);
    }
    if (keyboards.isEmpty())
        return;
    m_buttons->button(0)->setChecked(true);
    m_checked[0] = true;
    setButtonChecked(0);
    if (m_scaler)
        return;
    // The check boxes come and go with the file shown; the layout places
    // them, so the scaler never holds one.
    m_scaler = std::make_unique<DialogScaler>(this, width(), height());
    m_scaler->setOptions(kScalerOptions);
    for (QAbstractButton* box : m_buttons->buttons())
        m_scaler->excludeWidget(box);
    m_scaler->recordWidgets();
}

int UserKeyboard::keyboardCount() const
{
    return int(m_import->keyboards().size());
}

bool UserKeyboard::isTicked(int index) const
{
    return index >= 0 && index < m_checked.size() && m_checked.at(index);
}

void UserKeyboard::setTicked(int index, bool ticked)
{
    if (!m_buttons || !m_buttons->button(index))
        return;
    m_buttons->button(index)->setChecked(ticked);
    setButtonChecked(index);
}

ZudDrawScene* UserKeyboard::previewed() const
{
    return dynamic_cast<ZudDrawScene*>(m_preview->scene());
}

void UserKeyboard::setButtonChecked(int id)
{
    if (!m_buttons || id < 0 || id >= m_checked.size() || !m_buttons->button(id))
        return;
    m_checked[id] = m_buttons->button(id)->isChecked();
    if (m_checked.at(id)) {
        m_preview->setScene(m_import->keyboards().at(id));
        PreviewFit::keep(m_preview);
    } else {
        showFirstChecked();
    }
}

void UserKeyboard::showFirstChecked()
{
    m_preview->setScene(nullptr);
    const int first = int(m_checked.indexOf(true));
    if (first >= 0) {
        m_preview->setScene(m_import->keyboards().at(first));
        PreviewFit::keep(m_preview);
    }
}

QList<int> UserKeyboard::ticked() const
{
    QList<int> out;
    for (int i = 0; i < m_checked.size(); ++i) {
        if (m_checked.at(i))
            out << i;
    }
    return out;
}

void UserKeyboard::accept()
{
    if (m_import->keyboards().isEmpty())
        return;
    const QList<int> chosen = ticked();
    if (chosen.isEmpty()) {
        Prompter::warning(this,
            pick("No keyboard is ticked: tick the keyboards to add, or cancel.",
                "未勾选键盘：请勾选要添加的键盘，或取消。"),
            QStringLiteral("PanelWeft"));
        return;
    }
    const KeyboardImport::Refusal refusal = m_import->refusal(chosen, m_project);
    if (!refusal.text.isEmpty()) {
        Prompter::warning(this, refusal.text, refusal.title);
        return;
    }
    // Scene scripts run macros of the project they came from: kept only when
    // the user says so and every macro they run is here.
    bool keepScripts = false;
    QStringList scripts;
    for (int index : chosen)
        scripts += m_import->scriptTexts(index);
    if (!scripts.isEmpty()) {
        const QStringList missing = m_import->missingMacros(chosen, m_project);
        if (!missing.isEmpty()) {
            Prompter::warning(this,
                pick("The keyboards run scene scripts whose macros this project lacks; they are "
                     "left out:\n%1",
                    "键盘的画面脚本所用的宏在本工程中不存在，将不导入这些脚本：\n%1")
                    .arg(missing.join(QLatin1Char('\n'))),
                QStringLiteral("PanelWeft"));
        } else {
            keepScripts = Prompter::question(this,
                              pick("The keyboards run these scene scripts:\n%1\nKeep them?",
                                  "键盘运行以下画面脚本：\n%1\n是否保留？")
                                  .arg(scripts.join(QLatin1Char('\n'))))
                == QMessageBox::Yes;
        }
    }
    m_built = m_import->build(chosen, m_project, keepScripts);
    QDialog::accept();
}

QVector<ZudDrawScene*> UserKeyboard::takeKeyboards()
{
    QVector<ZudDrawScene*> out = m_built;
    m_built.clear();
    return out;
}

void UserKeyboard::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!m_scaler)
        return;
    FormTools::applyScaler(m_scaler.get(), m_preview);
    // A rescaled window opens in the middle of the desktop.
    if (m_scaler->isActive()) {
        if (const QScreen* screen = this->screen()) {
            const QRect desktop = screen->geometry();
            move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
        }
    }
}
