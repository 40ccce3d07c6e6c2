/*
 * Shows the panel, password, screen and compile settings of a project and writes them back when OK
 * is accepted. build creates the widgets under fixed object names, fill loads the records into
 * them, and accept checks the input before it stores the values. The object names tie these parts
 * together: fill and accept find the widgets by them, and Qt connects the on_ slots by them. The
 * series and size boxes drive the model list through refillModels. Cancel stores nothing, since
 * the records are changed only in accept.
 */
#include "app/systempropertydialog.h"

#include "app/panelmodelchange.h"
#include "app/startup.h"
#include "base/helplauncher.h"
#include "base/numberpatternvalidator.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "project/panelmodelinfo.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using UiLanguage::pick;

// Name and parent both matter: findChild looks a widget up by name below the dialog, so a name
// changed in build has to change in fill and accept too.
template <typename W> W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = named<QLabel>(parent, name);
    l->setText(text);
    return l;
}

QCheckBox* check(QWidget* parent, const char* name, const QString& text)
{
    auto* c = named<QCheckBox>(parent, name);
    c->setText(text);
    return c;
}

// setRange also clamps: a stored value outside low to high is shown, and on OK saved, as the
// nearest limit.
QSpinBox* spin(QWidget* parent, const char* name, int low, int high)
{
    auto* s = named<QSpinBox>(parent, name);
    s->setRange(low, high);
    return s;
}

void passwordField(QLineEdit* edit, const QString& pattern, int length, const QString& tip)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setAlignment(Qt::AlignCenter);
    // The edit is the parent of the validator and deletes it. The pattern's plus makes an empty
    // text incomplete, not invalid, so it can remain in the field and accept has to test for it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    edit->setMaxLength(length);
    edit->setToolTip(tip);
}

// A level password is a number of at most nine digits, which the panel
// holds: a tenth digit stays as typed, and OK (or leaving the field) says
// the limit, rather than the password becoming another number.
void levelPasswordField(QLineEdit* edit, const QString& tip)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setAlignment(Qt::AlignCenter);
    edit->setValidator(new NumberPatternValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), 0, 999999999, 0, edit));
    edit->setToolTip(tip);
}

} // namespace

SystemPropertyDialog::SystemPropertyDialog(QWidget* parent, SystemParameters& record,
    ProjectSettings& settings, ProjectInfo* info, const QVector<ZudDrawScene*>& scenes,
    const QStringList& screenNames)
    : QDialog(parent)
    , m_record(record)
    , m_settings(settings)
    , m_info(info)
    , m_scenes(scenes)
{
    // connectSlotsByName finds only children that exist, so build runs first. It precedes fill,
    // which therefore has to block the series and size signals while it loads those boxes.
    build();
    QMetaObject::connectSlotsByName(this);
    fill(screenNames);
}

void SystemPropertyDialog::build()
{
    setWindowTitle(tr("触摸屏参数设置"));
    auto* top = new QVBoxLayout(this);

    auto* model = named<QGroupBox>(this, "groupBox");
    model->setTitle(tr("型号"));
    auto* mg = new QGridLayout(model);
    mg->addWidget(label(model, "label_20", tr("HMI系列")), 0, 0);
    m_series = named<QComboBox>(model, "comboBox_HMISeries");
    mg->addWidget(m_series, 0, 1);
    mg->addWidget(label(model, "label_21", tr("尺  寸：")), 0, 2);
    m_size = named<QComboBox>(model, "comboBox_size");
    mg->addWidget(m_size, 0, 3);
    mg->addWidget(label(model, "label", tr("设备型号")), 1, 0);
    m_model = named<QComboBox>(model, "comboBox");
    mg->addWidget(m_model, 1, 1);
    mg->addWidget(label(model, "label_2", tr("显示模式")), 1, 2);
    auto* mode = named<QComboBox>(model, "nDisplayMode");
    // The order is part of the stored format: entry index plus 1 is nOrientation, and modeNames in
    // accept lists the same four modes in the same order.
    mode->addItems({ tr("水平"), tr("垂直"), tr("水平旋转180"), tr("垂直旋转180") });
    mg->addWidget(mode, 1, 3);
    mg->addWidget(check(model, "checkBox_SetScreen", tr("画面设置显示模式")), 2, 0, 1, 2);
    mg->addWidget(check(model, "checkBox_Hex", tr("LW使用16进制")), 2, 2, 1, 2);
    mg->addWidget(label(model, "label_prompt", QString()), 3, 0, 1, 4);
    top->addWidget(model);

    auto* users = named<QGroupBox>(this, "groupBox_2");
    users->setTitle(tr("用户等级密码设定"));
    auto* ug = new QGridLayout(users);
    static const char* const levels[8]
        = { "等级1", "等级2", "等级3", "等级4", "等级5", "等级6", "等级7", "等级8" };
    const QString digitsTip = tr("有效字符:0-9");
    for (int i = 0; i < 8; ++i) {
        // For i = 5 the names are label_13 and sUser6PWD, and the pair goes to row 1, columns 2
        // and 3: four pairs to a row.
        const QByteArray labelName = "label_" + QByteArray::number(8 + i);
        const QByteArray editName = "sUser" + QByteArray::number(i + 1) + "PWD";
        ug->addWidget(label(users, labelName.constData(), tr(levels[i])), i / 4, (i % 4) * 2);
        auto* edit = named<QLineEdit>(users, editName.constData());
        levelPasswordField(edit, digitsTip);
        ug->addWidget(edit, i / 4, (i % 4) * 2 + 1);
    }
    ug->addWidget(label(users, "label_16", tr("默认用户等级")), 2, 0);
    ug->addWidget(spin(users, "nDefautUser", 1, 8), 2, 1);
    auto* high = check(users, "bHighLevelPWD", tr("最高权限密码"));
    ug->addWidget(high, 2, 2, 1, 2);
    auto* frame = named<QFrame>(users, "fHighLevelPWD");
    auto* fl = new QHBoxLayout(frame);
    fl->addWidget(label(frame, "label_17", tr("密码")));
    auto* supreme = named<QLineEdit>(frame, "sHighLevelPWD");
    levelPasswordField(supreme, digitsTip);
    fl->addWidget(supreme);
    fl->addWidget(check(frame, "bOperate", tr("权限操作")));
    fl->addWidget(check(frame, "bNeedUpLoad", tr("使能上载")));
    ug->addWidget(frame, 3, 0, 1, 8);
    connect(high, &QCheckBox::toggled, frame, &QWidget::setEnabled);
    top->addWidget(users);

    auto* other = named<QGroupBox>(this, "groupBox_3");
    other->setTitle(tr("其它"));
    auto* og = new QGridLayout(other);
    og->addWidget(label(other, "label_3", tr("启动画面")), 0, 0);
    og->addWidget(named<QComboBox>(other, "sFirstScene"), 0, 1);
    og->addWidget(label(other, "label_4", tr("屏幕保护时间")), 0, 2);
    og->addWidget(spin(other, "nScreensaver", 0, 60), 0, 3);
    og->addWidget(label(other, "label_5", QStringLiteral("min")), 0, 4);
    og->addWidget(label(other, "label_7", tr("闪烁频率")), 1, 2);
    // The unit is 0.1 s, so 1 to 50 means 0.1 to 5 seconds.
    og->addWidget(spin(other, "nFlickFqc", 1, 50), 1, 3);
    og->addWidget(label(other, "label_6", QStringLiteral("x0.1s")), 1, 4);
    og->addWidget(check(other, "bAlarmVoice", tr("报警声音")), 1, 0);
    og->addWidget(check(other, "bTouchVoice", tr("触摸声音")), 1, 1);
    auto* saver = check(other, "bScreensaver", tr("是否屏保画面"));
    og->addWidget(saver, 2, 0);
    auto* saverScreen = named<QComboBox>(other, "sScreensaver");
    og->addWidget(saverScreen, 2, 1);
    connect(saver, &QCheckBox::toggled, saverScreen, &QWidget::setEnabled);
    top->addWidget(other);

    auto* lower = new QHBoxLayout;
    auto* upload = named<QGroupBox>(this, "groupBox_upload");
    upload->setTitle(tr("上载"));
    upload->setCheckable(true);
    upload->setChecked(false);
    auto* ul = new QGridLayout(upload);
    auto* needPwd = check(upload, "bUploadPWD", tr("上载是否需要密码"));
    ul->addWidget(needPwd, 0, 0, 1, 2);
    ul->addWidget(label(upload, "label_18", tr("密码")), 1, 0);
    auto* uploadPwd = named<QLineEdit>(upload, "sUploadPWD");
    passwordField(uploadPwd, QStringLiteral("^[A-Za-z0-9]+$"), 10,
        tr("有效字符：0-9，大小写字母，最大长度10"));
    ul->addWidget(uploadPwd, 1, 1);
    auto* note = label(upload, "label_19", tr("*该密码与下载对话框中的密码相同"));
    note->setWordWrap(true);
    ul->addWidget(note, 2, 0, 1, 2);
    connect(needPwd, &QCheckBox::toggled, uploadPwd, &QWidget::setEnabled);
    lower->addWidget(upload);

    auto* compile = named<QGroupBox>(this, "groupBox_compile");
    compile->setTitle(tr("编译设置"));
    auto* cg = new QGridLayout(compile);
    cg->addWidget(label(compile, "label_render", tr("截图方式：")), 0, 0);
    auto* render = named<QComboBox>(compile, "comboBox_render");
    // The entry index is stored as nRenderMode: 0 for LZO, 1 for JPG.
    render->addItems({ QStringLiteral("LZO"), QStringLiteral("JPG") });
    cg->addWidget(render, 0, 1);
    cg->addWidget(label(compile, "label_Compress", tr("JPG压缩比：")), 1, 0);
    // The upper limit of 100 fits the qint8 that accept casts the ratio to; that type ends at 127.
    auto* ratio = spin(compile, "spinBox_Compress", 25, 100);
    ratio->setSuffix(QStringLiteral("%"));
    cg->addWidget(ratio, 1, 1);
    lower->addWidget(compile);
    top->addLayout(lower);

    auto* buttons = named<QDialogButtonBox>(this, "buttonBox");
    buttons->setStandardButtons(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    buttons->button(QDialogButtonBox::Ok)->setText(pick("OK", "确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(pick("Cancel", "取消"));
    buttons->button(QDialogButtonBox::Help)->setText(pick("Help", "帮助"));
    // accept is virtual, so this reaches the checks in SystemPropertyDialog::accept; the dialog
    // closes only when that calls the base method.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);
}

void SystemPropertyDialog::fill(const QStringList& screenNames)
{
    const SystemParameters& r = m_record;
    findChild<QLineEdit*>(QStringLiteral("sUploadPWD"))->setText(r.sUploadPWD);
    findChild<QLineEdit*>(QStringLiteral("sHighLevelPWD"))->setText(r.sHighLevelPWD);
    findChild<QSpinBox*>(QStringLiteral("nScreensaver"))->setValue(r.nScreensaver);
    findChild<QSpinBox*>(QStringLiteral("nFlickFqc"))->setValue(r.nFlickFqc);
    findChild<QSpinBox*>(QStringLiteral("nDefautUser"))->setValue(r.nDefautUser);
    const std::pair<const char*, quint8> flags[] = { { "bAlarmVoice", r.bAlarmVoice },
        { "bTouchVoice", r.bTouchVoice }, { "bScreensaver", r.bScreensaver },
        { "bHighLevelPWD", r.bHighLevelPWD }, { "bNeedUpLoad", r.bNeedUpLoad },
        { "bOperate", r.bOperate }, { "bUploadPWD", r.bUploadPWD } };
    // Each name serves as both widget name and record field. accept reads the same seven flags
    // back one by one, so a new flag belongs in both places.
    for (const auto& [name, value] : flags)
        findChild<QCheckBox*>(QLatin1String(name))->setChecked(value);

    // Every series and every size of the catalogue: a pair that no model
    // shares leaves the model list empty, which OK refuses.
    ZUDModelProvide* provider = ZUDModelProvide::models();
    const PanelModel current = provider->modelMap().value(m_settings.sPanelModel);
    {
        // Without the blockers each addItems and setCurrentIndex could run the currentTextChanged
        // slots and refill the model list from a half-set pair. The blockers end with this scope,
        // and the one refill below works with the final pair.
        const QSignalBlocker quietSeries(m_series);
        const QSignalBlocker quietSize(m_size);
        m_series->addItems(provider->seriesList());
        m_size->addItems(provider->sizeList());
        // findText gives -1 for a text that is not listed; qMax turns that into 0, so that the
        // first entry is selected rather than none.
        m_series->setCurrentIndex(qMax(0, m_series->findText(current.seriesText())));
        m_size->setCurrentIndex(qMax(0, m_size->findText(current.sizeText())));
    }
    refillModels(m_series->currentText(), m_size->currentText());
    // The stored model can only be selected once its series and size have filled the list.
    m_model->setCurrentIndex(qMax(0, m_model->findText(m_settings.sPanelModel)));

    auto* mode = findChild<QComboBox*>(QStringLiteral("nDisplayMode"));
    const int stored = m_settings.nOrientation;
    // A stored 3 selects entry 2. Values outside 1 to 4 show as horizontal, and OK then stores 1
    // unless the user picks another mode.
    mode->setCurrentIndex(stored >= 1 && stored <= 4 ? stored - 1 : 0);
    auto* setScreen = findChild<QCheckBox*>(QStringLiteral("checkBox_SetScreen"));
    setScreen->setChecked(r.bSetScreen);
    // setChecked emits no clicked signal, so on_checkBox_SetScreen_clicked does not run here and
    // the mode box is set by hand.
    mode->setEnabled(!r.bSetScreen);

    auto* first = findChild<QComboBox*>(QStringLiteral("sFirstScene"));
    auto* saver = findChild<QComboBox*>(QStringLiteral("sScreensaver"));
    first->addItems(screenNames);
    saver->addItems(screenNames);
    // Unlike the boxes above there is no fallback: a screen name that is gone gives index -1 and
    // an empty box, not a different screen.
    first->setCurrentIndex(first->findText(r.sFirstScene));
    saver->setCurrentIndex(r.bScreensaver ? saver->findText(r.sScreensaver) : 0);

    findChild<QComboBox*>(QStringLiteral("comboBox_render"))
        ->setCurrentIndex(r.nRenderMode ? 1 : 0);
    findChild<QSpinBox*>(QStringLiteral("spinBox_Compress"))->setValue(r.nJpgRatio);
    findChild<QCheckBox*>(QStringLiteral("checkBox_Hex"))->setChecked(r.bLwHex);
    findChild<QGroupBox*>(QStringLiteral("groupBox_upload"))->setChecked(r.bUploadEnabled);
    for (int i = 0; i < r.sUserPWD.size() && i < 8; ++i) {
        if (auto* edit = findChild<QLineEdit*>(QStringLiteral("sUser%1PWD").arg(i + 1)))
            edit->setText(r.sUserPWD.at(i));
    }
    // toggled fires only on a change. The boxes start unchecked, so a stored 0 emits nothing, and
    // the dependent widgets would stay enabled without these lines.
    findChild<QFrame*>(QStringLiteral("fHighLevelPWD"))->setEnabled(r.bHighLevelPWD);
    saver->setEnabled(r.bScreensaver);
    findChild<QLineEdit*>(QStringLiteral("sUploadPWD"))->setEnabled(r.bUploadPWD);
}

void SystemPropertyDialog::refillModels(const QString& series, const QString& size)
{
    if (!m_model)
        return;
    // clear also drops the selection, and the first match added becomes the current one. QMap
    // iterates by key, so that is the lowest matching name.
    m_model->clear();
    const QMap<QString, PanelModel>& models = ZUDModelProvide::models()->modelMap();
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        if (it.value().seriesText() == series && it.value().sizeText() == size)
            m_model->addItem(it.key());
    }
}

void SystemPropertyDialog::on_comboBox_size_currentTextChanged(const QString& size)
{
    refillModels(m_series ? m_series->currentText() : QString(), size);
}

void SystemPropertyDialog::on_comboBox_HMISeries_currentTextChanged(const QString& series)
{
    refillModels(series, m_size ? m_size->currentText() : QString());
}

void SystemPropertyDialog::on_checkBox_SetScreen_clicked(bool checked)
{
    auto* mode = findChild<QComboBox*>(QStringLiteral("nDisplayMode"));
    // Entry 0 is horizontal, so OK stores orientation 1 while the screens set their own mode.
    // Unticking enables the box again but does not bring the former choice back.
    if (checked)
        mode->setCurrentIndex(0);
    mode->setEnabled(!checked);
}

void SystemPropertyDialog::on_buttonBox_helpRequested()
{
    openHelpTopic(this, 123);
}

void SystemPropertyDialog::accept()
{
    // The checks come first and each return skips QDialog::accept, so a refused dialog stays open
    // with the records untouched.
    if (m_model->currentText().isEmpty()) {
        Prompter::warning(this, pick("Model cannot be empty", "型号不能为空"));
        return;
    }
    // A password the panel cannot hold as a number is refused here, before
    // anything is written; it never reaches the compile as 0.
    QStringList fields;
    for (int i = 1; i <= 8; ++i)
        fields << QStringLiteral("sUser%1PWD").arg(i);
    // The frame is disabled while the box is clear, and the user could not correct a field there,
    // so it is checked only when ticked.
    if (findChild<QCheckBox*>(QStringLiteral("bHighLevelPWD"))->isChecked())
        fields << QStringLiteral("sHighLevelPWD");
    for (const QString& name : std::as_const(fields)) {
        auto* edit = findChild<QLineEdit*>(name);
        // The first bad field stops the loop and takes the focus. The message spells out the
        // limit, so it has to change together with kPasswordDigits.
        if (edit && (edit->text().isEmpty() || edit->text().size() > kPasswordDigits)) {
            Prompter::warning(this, pick("A password is 1 to 9 digits", "密码为1到9位数字"));
            edit->setFocus();
            return;
        }
    }
    // An upload that needs a password needs one: the panel would take an
    // empty password as right.
    auto* uploadPassword = findChild<QLineEdit*>(QStringLiteral("sUploadPWD"));
    if (findChild<QGroupBox*>(QStringLiteral("groupBox_upload"))->isChecked()
        && findChild<QCheckBox*>(QStringLiteral("bUploadPWD"))->isChecked()
        && uploadPassword->text().isEmpty()) {
        Prompter::warning(this, pick("Password cannot be empty!", "密码不能为空！"));
        uploadPassword->setFocus();
        return;
    }
    SystemParameters& r = m_record;
    r.nScreensaver = findChild<QSpinBox*>(QStringLiteral("nScreensaver"))->value();
    r.nFlickFqc = findChild<QSpinBox*>(QStringLiteral("nFlickFqc"))->value();
    r.nDefautUser = findChild<QSpinBox*>(QStringLiteral("nDefautUser"))->value();
    // QAbstractButton covers the check boxes but not a checkable QGroupBox, so groupBox_upload is
    // read separately below.
    auto flag = [this](const char* name) {
        return quint8(findChild<QAbstractButton*>(QLatin1String(name))->isChecked() ? 1 : 0);
    };
    r.bAlarmVoice = flag("bAlarmVoice");
    r.bTouchVoice = flag("bTouchVoice");
    r.bHighLevelPWD = flag("bHighLevelPWD");
    r.bNeedUpLoad = flag("bNeedUpLoad");
    r.bOperate = flag("bOperate");
    r.bUploadPWD = flag("bUploadPWD");
    r.sUploadPWD = findChild<QLineEdit*>(QStringLiteral("sUploadPWD"))->text();
    r.sHighLevelPWD = findChild<QLineEdit*>(QStringLiteral("sHighLevelPWD"))->text();
    r.bSetScreen = flag("checkBox_SetScreen");

    const int entry = findChild<QComboBox*>(QStringLiteral("nDisplayMode"))->currentIndex();
    static const char* const modeNames[4][2] = { { "Horizontal", "水平" }, { "Vertical", "垂直" },
        { "Horizontal rotation 180", "水平旋转180" }, { "Vertical rotation 180", "垂直旋转180" } };
    // Entry 2 is stored as 3. Without a selection currentIndex is -1, which qBound raises to 0, so
    // the result stays within 1 to 4 and is a valid index for modeNames after subtracting 1.
    m_settings.nOrientation = qBound(0, entry, 3) + 1;
    if (m_info)
        m_info->sOrientation = pick(
            modeNames[m_settings.nOrientation - 1][0], modeNames[m_settings.nOrientation - 1][1]);
    const QString name = m_model->currentText();
    // The list holds only keys of this map, so the lookup finds its model.
    const PanelModel model = ZUDModelProvide::models()->modelMap().value(name);
    // apply receives the records with the new orientation and bSetScreen already stored, while
    // m_settings.sPanelModel still holds the previous name until further down. Moving the call
    // changes what apply sees, and the fields assigned after it keep the dialog's values whatever
    // apply does to them.
    PanelModelChange::apply(name, model, m_settings, r, m_scenes, m_logoScene);
    if (m_info)
        m_info->sPanelModel = name;

    r.bUploadEnabled
        = findChild<QGroupBox*>(QStringLiteral("groupBox_upload"))->isChecked() ? 1 : 0;
    r.nRenderMode = qint8(findChild<QComboBox*>(QStringLiteral("comboBox_render"))->currentIndex());
    r.nJpgRatio = qint8(findChild<QSpinBox*>(QStringLiteral("spinBox_Compress"))->value());
    r.sFirstScene = findChild<QComboBox*>(QStringLiteral("sFirstScene"))->currentText();
    r.sScreensaver = findChild<QComboBox*>(QStringLiteral("sScreensaver"))->currentText();
    r.bScreensaver = flag("bScreensaver");
    r.bLwHex = flag("checkBox_Hex");
    m_settings.sPanelModel = name;
    // Only entries the list already has are replaced; its length never changes here.
    for (int i = 0; i < r.sUserPWD.size() && i < 8; ++i) {
        if (auto* edit = findChild<QLineEdit*>(QStringLiteral("sUser%1PWD").arg(i + 1)))
            r.sUserPWD[i] = edit->text();
    }
    QDialog::accept();
}
