#include "app/zud_mullanguagedlg.h"

#include "app/mainwindow.h"
#include "base/dialogscaler.h"
#include "base/helptopic.h"
#include "base/uilanguage.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qvisableitem.h"
#include "project/projectsettings.h"
#include "ui_zud_mullanguagedlg.h"

#include <QComboBox>
#include <QPushButton>

namespace {

constexpr int kHelpTopic = 137;

// Controls take the count; a composite figure passes it on to what it groups.
void followCount(const QList<QGraphicsItem*>& items, int count)
{
    for (QGraphicsItem* item : items) {
        if (item->type() != ItemIds::GroupType)
            continue;
        if (auto* control = dynamic_cast<QVisableItem*>(item))
            control->setLanguageCount(count);
        else if (ItemIds::kindOf(item) == ItemIds::KindComposite)
            followCount(item->childItems(), count);
    }
}

} // namespace

void Zud_MulLanguageDlg::followLanguageCount(const QVector<ZudDrawScene*>& scenes, int count)
{
    if (count < 1)
        return;
    for (ZudDrawScene* scene : scenes) {
        if (scene)
            followCount(scene->topLevelItems(), count);
    }
}

QStringList Zud_MulLanguageDlg::defaultNames()
{
    if (bEnglishUi)
        return { "Chinese", "English", "German", "Korean", "Japanese", "French" };
    return { tr("中文"), tr("英语"), tr("德语"), tr("韩语"), tr("日语"), tr("法语") };
}

Zud_MulLanguageDlg::Zud_MulLanguageDlg(QWidget* parent, LanguageSettings* block)
    : QDialog(parent)
    , ui(new Ui::Zud_MulLanguageDlg)
    , m_block(block)
{
    ui->setupUi(this);
    m_labels[0] = ui->lanNumLabel_1;
    m_labels[1] = ui->lanNumLabel_2;
    m_labels[2] = ui->lanNumLabel_3;
    m_labels[3] = ui->lanNumLabel_4;
    m_labels[4] = ui->lanNumLabel_5;
    m_labels[5] = ui->lanNumLabel_6;
    m_edits[0] = ui->lineEdit_1;
    m_edits[1] = ui->lineEdit_2;
    m_edits[2] = ui->lineEdit_3;
    m_edits[3] = ui->lineEdit_4;
    m_edits[4] = ui->lineEdit_5;
    m_edits[5] = ui->lineEdit_6;
    // The main window's selector ignores its own changes while this runs.
    if (pMainWindow) {
        m_switchWasReady = pMainWindow->parts().bLanguagesReady;
        pMainWindow->setLanguageSelectorLive(false);
    }
    setFixedSize(400, 370);
    const bool en = bEnglishUi;
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(en ? tr("OK") : tr("确定"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(en ? tr("Cancel") : tr("取消"));
    ui->buttonBox->button(QDialogButtonBox::Help)->setText(en ? tr("Help") : tr("帮助"));

    // A copy, brought into range: a file may hold any numbers here.
    if (m_block)
        m_languages = *m_block;
    LanguageSettings& l = m_languages;
    const QStringList defaults = defaultNames();
    if (!l.m_nInit) {
        l.names = QVector<QString>(defaults.begin(), defaults.end());
        l.m_nLanNum = kMaxLanguages;
        l.m_nInit = true;
    }
    while (l.names.size() < kMaxLanguages)
        l.names.append(defaults.at(l.names.size()));
    l.m_nLanNum = qBound(1, l.m_nLanNum, kMaxLanguages);
    l.m_nCurLan = qBound(0, l.m_nCurLan, l.m_nLanNum - 1);
    l.m_nCurLanNum = qBound(0, l.m_nCurLanNum, l.m_nCurLan);
    const int curLan = l.m_nCurLan;
    const int curLanNum = l.m_nCurLanNum;

    for (int i = 0; i < kMaxLanguages; ++i)
        m_edits[i]->setText(l.names.at(i));
    ui->lanComboBox->clear();
    for (int i = 1; i <= l.m_nLanNum; ++i)
        ui->lanComboBox->addItem(QString::number(i));
    for (int row = 0; row < kMaxLanguages; ++row)
        showRow(row, false);
    ui->lanComboBox->setCurrentIndex(curLan);
    fillCurrentLanguages(curLan + 1);
    for (int row = 0; row <= curLan; ++row)
        showRow(row, true);
    ui->curLanComboBox->setCurrentIndex(curLanNum);
    m_languages.m_nCurLan = curLan;
    m_languages.m_nCurLanNum = curLanNum;

    m_scaler = std::make_unique<DialogScaler>(this);
    m_scaler->setOptions(0x17f);
    m_scaler->recordWidgets();
}

Zud_MulLanguageDlg::~Zud_MulLanguageDlg()
{
    delete ui;
}

void Zud_MulLanguageDlg::showRow(int row, bool visible)
{
    m_labels[row]->setVisible(visible);
    m_edits[row]->setVisible(visible);
}

void Zud_MulLanguageDlg::fillCurrentLanguages(int count)
{
    ui->curLanComboBox->clear();
    for (int i = 0; i < count && i < m_languages.names.size(); ++i)
        ui->curLanComboBox->addItem(m_languages.names.at(i));
}

void Zud_MulLanguageDlg::on_lanComboBox_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    for (int row = 0; row < m_languages.m_nLanNum && row < kMaxLanguages; ++row) {
        showRow(row, row <= index);
        m_edits[row]->setText(m_languages.names.value(row));
    }
    fillCurrentLanguages(index + 1);
}

void Zud_MulLanguageDlg::nameEdited(int row, const QString& text)
{
    if (row < m_languages.names.size())
        m_languages.names[row] = text;
    fillCurrentLanguages(ui->lanComboBox->currentText().toInt());
}

void Zud_MulLanguageDlg::on_lineEdit_1_textChanged(const QString& text)
{
    nameEdited(0, text);
}

void Zud_MulLanguageDlg::on_lineEdit_2_textChanged(const QString& text)
{
    nameEdited(1, text);
}

void Zud_MulLanguageDlg::on_lineEdit_3_textChanged(const QString& text)
{
    nameEdited(2, text);
}

void Zud_MulLanguageDlg::on_lineEdit_4_textChanged(const QString& text)
{
    nameEdited(3, text);
}

void Zud_MulLanguageDlg::on_lineEdit_5_textChanged(const QString& text)
{
    nameEdited(4, text);
}

void Zud_MulLanguageDlg::on_lineEdit_6_textChanged(const QString& text)
{
    nameEdited(5, text);
}

void Zud_MulLanguageDlg::on_buttonBox_helpRequested()
{
    HelpTopic::open(kHelpTopic);
}

void Zud_MulLanguageDlg::accept()
{
    LanguageSettings& l = m_languages;
    const int count = ui->lanComboBox->currentIndex() + 1;
    const int current = qMax(0, ui->curLanComboBox->currentIndex());
    l.m_nCurLanNum = current;
    for (int i = 0; i < kMaxLanguages && i < l.names.size(); ++i)
        l.names[i] = m_edits[i]->text();
    ProjectSettings* settings = pMainWindow ? pMainWindow->session().settings() : nullptr;
    QComboBox* selector = pMainWindow ? pMainWindow->parts().languageCombo : nullptr;
    // Placed controls keep texts per language: they follow a changed count
    // as a pasted control does. An unchanged count leaves them untouched.
    if (settings && settings->languageNames.size() != count)
        followLanguageCount(pMainWindow->session().scenes(), count);
    if (settings) {
        settings->nLanguageCount = qint16(count);
        settings->currentLanguage = qint16(current);
        settings->languageNames.clear();
    }
    if (selector)
        selector->clear();
    ui->curLanComboBox->clear();
    for (int i = 0; i < count; ++i) {
        const QString name = l.names.value(i);
        if (selector)
            selector->addItem(name);
        ui->curLanComboBox->addItem(name);
        if (settings)
            settings->languageNames.append(name);
    }
    if (selector)
        selector->setCurrentIndex(current);
    l.m_nCurLan = count - 1;
    if (m_block)
        *m_block = l;
    if (pMainWindow)
        pMainWindow->setLanguageSelectorLive(true);
    QDialog::accept();
}

void Zud_MulLanguageDlg::reject()
{
    if (pMainWindow)
        pMainWindow->setLanguageSelectorLive(m_switchWasReady != 0);
    QDialog::reject();
}

void Zud_MulLanguageDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!m_scaler)
        return;
    m_scaler->applyGeometry();
    m_scaler->refreshButtonIcons();
    if (m_scaler->isActive()) {
        const float f = m_scaler->dpiFactor();
        setFixedSize(int(f * 400), int(f * 370));
    }
}
