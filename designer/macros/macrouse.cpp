/*
 * Connects macro names with the places that run them: collect builds table rows, find builds
 * result texts, and rename rewrites the stored names in place. All three go through the scenes and
 * the project settings, and skip null scene pointers. collect and find reach controls through
 * macroControls, which takes only those with their macro enabled, while rename asks each scene
 * item's registration and makes no such test. The two dialogs change no project data: MarcoFindDlg
 * hands back a chosen name, and MarcoUseDisplay filters its own copy of the rows.
 */
#include "macros/macrouse.h"

#include "base/uilanguage.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "project/projectsettings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using UiLanguage::pick;

// The controls of a scene that run a macro, with its name: those the
// compile takes, the members of a group made by the Group command included.
QVector<QPair<QItemGroup*, QString>> macroControls(const ZudDrawScene* scene)
{
    QVector<QPair<QItemGroup*, QString>> out;
    for (QGraphicsItem* item : scene->compileItems()) {
        // The cheap type test comes first, so the cast runs for group items only. An item of that
        // type that is no QItemGroup casts to null and is dropped below.
        if (item->type() != ItemIds::GroupType)
            continue;
        auto* control = dynamic_cast<QItemGroup*>(item);
        QString name;
        if (!control || !control->macroEnabled())
            continue;
        // The name comes back through the reference. A control with its macro enabled but no name
        // set adds no pair, so callers never meet an empty macro name here.
        control->scriptReference(name);
        if (!name.isEmpty())
            out.append({ control, name });
    }
    return out;
}

// The macro-find text of a control, empty for kinds macro find skips.
QString controlFindText(QItemGroup* control, int s)
{
    // Both the registration and its callback may be absent, and either case gives the empty string
    // that makes find skip the control. s is the scene's index in the project list.
    const ControlKind* kind = ControlKinds::of(control);
    return kind && kind->macroFindText ? kind->macroFindText(control, s) : QString();
}

// The macro-use source of a control, empty for kinds the list skips.
QString controlSource(QItemGroup* control)
{
    const ControlKind* kind = ControlKinds::of(control);
    return kind && kind->macroUseLabel ? kind->macroUseLabel(control) : QString();
}

} // namespace

namespace MacroUse {

QString everyMacro()
{
    // The text doubles as a marker: find compares its argument with it, so the dialog entry and
    // the search must both take it from here.
    return pick("Arbitrarily", "任意");
}

QVector<MacroUseRow> collect(const QVector<ZudDrawScene*>& scenes, const ProjectSettings& settings)
{
    // The scenes are walked twice, so that the project's global and init rows stand between the
    // control rows and the screen and window macro rows.
    QVector<MacroUseRow> rows;
    for (const ZudDrawScene* scene : scenes) {
        if (!scene)
            continue;
        for (const auto& [control, name] : macroControls(scene)) {
            const QString source = controlSource(control);
            // Control rows leave entryText empty; the later rows fill it from their stored
            // function or entry text.
            if (!source.isEmpty())
                rows.append({ scene->m_name, source, name, QString() });
        }
    }
    const QString project = pick("Project Manager", "工程管理器");
    for (const GlobalMacroInfo& g : settings.globalMacros)
        rows.append({ project, pick("Global Macro", "全局宏"), g.sScript, g.sFunction });
    for (const InitMacroInfo& m : settings.initMacros)
        rows.append({ project, pick("Init Macro", "初始化宏"), m.sScript, m.sText2 });
    for (const ZudDrawScene* scene : scenes) {
        if (!scene || scene->m_sceneKind == 2)
            continue; // custom keyboards carry no macros; any other kind is a window
        const QString source = scene->m_sceneKind == 0 ? pick("Screen Macro", "画面宏")
                                                       : pick("Window Macro", "窗口宏");
        for (const ScreenScript& s : scene->m_scripts)
            rows.append({ scene->m_name, source, s.scriptName, s.entryName });
    }
    return rows;
}

int rename(const QVector<ZudDrawScene*>& scenes, ProjectSettings* settings, const QString& oldName,
    const QString& newName)
{
    int changed = 0;
    // An empty old name would match every unbound reference, and equal names would count changes
    // that alter nothing, so both answer 0 before anything is touched.
    if (oldName.isEmpty() || oldName == newName)
        return changed;
    // The whole name must match, case included: renaming "Init" leaves "Init2" and "init" alone. A
    // macro bound by two controls and one global macro gives 3.
    const auto follow = [&](QString& name) {
        if (name == oldName) {
            name = newName;
            ++changed;
        }
    };
    for (ZudDrawScene* scene : scenes) {
        if (!scene)
            continue;
        const QList<QGraphicsItem*> items = scene->items();
        for (QGraphicsItem* item : items) {
            const ControlKind* kind = ControlKinds::of(item);
            if (!kind || !kind->macroReferences)
                continue;
            // The callback returns pointers to the names the item keeps, so writing through them
            // changes the control itself. Null entries are skipped.
            for (QString* name : kind->macroReferences(item)) {
                if (name)
                    follow(*name);
            }
        }
        for (ScreenScript& s : scene->m_scripts)
            follow(s.scriptName);
    }
    if (settings) {
        for (GlobalMacroInfo& g : settings->globalMacros)
            follow(g.sScript);
        for (InitMacroInfo& m : settings->initMacros)
            follow(m.sScript);
    }
    return changed;
}

QStringList find(
    const QString& name, const QVector<ZudDrawScene*>& scenes, const ProjectSettings& settings)
{
    const bool every = name == everyMacro();
    QStringList results;
    // Null scenes still use up their index: for a list of A, null, B the controls of B get 2, not
    // 1.
    for (int s = 0; s < scenes.size(); ++s) {
        if (!scenes.at(s))
            continue;
        for (const auto& [control, macro] : macroControls(scenes.at(s))) {
            const QString text = controlFindText(control, s);
            if (!text.isEmpty() && (every || macro == name))
                results << text;
        }
    }
    for (int k = 0; k < settings.globalMacros.size(); ++k) {
        // The number is the entry's one-based position in the settings list, not a count of hits,
        // so a match at k = 2 reads "Global macro 3". The every-macro search also lists entries
        // whose name is empty.
        if (every || settings.globalMacros.at(k).sScript == name)
            results << pick("Global macro %1", "第%1个全局宏").arg(k + 1);
    }
    for (int k = 0; k < settings.initMacros.size(); ++k) {
        if (every || settings.initMacros.at(k).sScript == name)
            results << pick("Init macro %1", "第%1个初始化宏").arg(k + 1);
    }
    return results;
}

} // namespace MacroUse

MarcoFindDlg::MarcoFindDlg(const QVector<ScriptRecord>& records, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(pick("Macro Find", "宏查找"));
    comboBox_lib = new QComboBox(this);
    // Added first, so it is the current entry when the dialog opens.
    comboBox_lib->addItem(MacroUse::everyMacro());
    for (const ScriptRecord& r : records) {
        if (r.isMacro)
            comboBox_lib->addItem(r.name);
    }
    auto* ok = new QPushButton(tr("查找"), this);
    auto* cancel = new QPushButton(tr("取消"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("宏指令名称:"), this));
    top->addWidget(comboBox_lib, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &MarcoFindDlg::on_m_Ok_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(280, 72);
}

void MarcoFindDlg::on_m_Ok_clicked()
{
    // Stored before the dialog closes for the caller to read; after a cancel it stays empty.
    m_strMacroName = comboBox_lib->currentText();
    accept();
}

MarcoUseDisplay::MarcoUseDisplay(
    const QVector<MacroUseRow>& rows, const QStringList& sceneNames, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("宏指令使用列表"));
    m_table = new QTableWidget(this);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* group = new QGroupBox(tr("显示方式"), this);
    m_radio1 = new QRadioButton(tr("显示全部画面"), group);
    m_radio2 = new QRadioButton(tr("显示指定画面"), group);
    m_sheetcmb = new QComboBox(group);
    auto* row = new QHBoxLayout(group);
    row->addWidget(m_radio1);
    row->addWidget(m_radio2);
    row->addWidget(m_sheetcmb, 1);
    auto* main = new QVBoxLayout(this);
    main->addWidget(m_table, 1);
    main->addWidget(group);
    m_radio1->setChecked(true);
    m_sheetcmb->hide();
    m_sheetcmb->addItems(sceneNames);
    connect(m_radio1, &QRadioButton::clicked, this, &MarcoUseDisplay::on_m_radio1_clicked);
    connect(m_radio2, &QRadioButton::clicked, this, &MarcoUseDisplay::on_m_radio2_clicked);
    // Connected after addItems, because filling an empty combo box moves its index from -1 to 0
    // and emits this signal. The slot would then switch to mode 1 and build the table before
    // m_rows is set.
    connect(m_sheetcmb, &QComboBox::currentIndexChanged, this,
        &MarcoUseDisplay::on_m_sheetcmb_currentIndexChanged);
    m_rows = rows;
    // Mode 0 shows all rows, mode 1 only those of the scene picked in m_sheetcmb.
    m_mode = 0;
    refreshTable();
    resize(711, 357);
}

void MarcoUseDisplay::refreshTable()
{
    // clear drops the cells and header texts but keeps the table's dimensions, so the row count is
    // reset and the headers are set again below. The columns must exist before their widths can be
    // set.
    m_table->clear();
    m_table->setColumnCount(3);
    m_table->setRowCount(0);
    m_table->setColumnWidth(0, 230);
    m_table->setColumnWidth(1, 200);
    m_table->setColumnWidth(2, 200);
    m_table->setHorizontalHeaderLabels({ pick("Screen Name", "画面名称"),
        pick("Control Name", "控件名称"), pick("Script Name", "脚本名称") });
    for (const MacroUseRow& r : qAsConst(m_rows)) {
        // The filter compares names, so scenes sharing a name appear together, and the project's
        // global and init rows drop out unless a scene bears their place text.
        if (m_mode == 1 && r.place != m_sheetcmb->currentText())
            continue;
        const int at = m_table->rowCount();
        m_table->insertRow(at);
        m_table->setRowHeight(at, 20);
        // The table takes ownership of the items, and the next clear deletes them.
        m_table->setItem(at, 0, new QTableWidgetItem(r.place));
        m_table->setItem(at, 1, new QTableWidgetItem(r.kind));
        m_table->setItem(at, 2, new QTableWidgetItem(r.macroName));
    }
}

void MarcoUseDisplay::on_m_radio1_clicked()
{
    m_mode = 0;
    refreshTable();
    m_sheetcmb->hide();
}

void MarcoUseDisplay::on_m_radio2_clicked()
{
    m_mode = 1;
    refreshTable();
    m_sheetcmb->show();
}

void MarcoUseDisplay::on_m_sheetcmb_currentIndexChanged()
{
    // The box is hidden in mode 0, so a choice made by the user arrives with this mode already
    // set.
    m_mode = 1;
    refreshTable();
}

AddressUseCollector::MacroSources MacroUse::addressSources(
    QVector<ScriptRecord>& scripts, ProjectSettings* settings)
{
    AddressUseCollector::MacroSources sources;
    for (ScriptRecord& script : scripts) {
        // Each record gets a pointer to the variable's own address. The scripts must therefore
        // outlive the result, and adding or removing variables meanwhile can invalidate it. The
        // last field is the width in words: 2 for type 7, 1 for type 0.
        for (MacroVariable& v : script.variableRecords())
            sources.variables.append(
                { script.name, v.name, &v.addr, MacroDataType::words(v.dataType) });
    }
    if (settings)
        sources.globalMacros = &settings->globalMacros;
    return sources;
}
