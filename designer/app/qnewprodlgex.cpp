/*
 * Runs the new project dialog as three pages stacked in one place, of which showPage makes one
 * visible. Next checks the project page and writes it into the session's ProjectInfo and
 * ProjectSettings; Done checks the start picture and the connection, fills in the remaining fields
 * and opens the first scene for editing. The records belong to the main window's session and are
 * written directly, not gathered in the dialog first. Two flags, bProjectPage and bBackToProject,
 * remember where Next and Back lead, and have to change together with the page.
 */
#include "app/qnewprodlgex.h"

#include "app/mainwindow.h"
#include "app/mainwindowproject.h"
#include "app/qnewlinkwizard.h"
#include "app/qnewprojectwizard.h"
#include "app/qnewprostartscreen.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/zuddrawscene.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/projectsettingsstream.h"
#include "project/scaledsize.h"
#include "project/systemparameters.h"
#include "ui_qnewlinkwizard.h"
#include "ui_qnewprodlgex.h"
#include "ui_qnewprojectwizard.h"
#include "ui_qnewprostartscreen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>

namespace {

// Picks one of the two texts at the moment of the call. Both literals are read as UTF-8, so this
// source has to stay in that encoding.
QString tr2(const char* english, const char* chinese)
{
    return bEnglishUi ? QString::fromUtf8(english) : QString::fromUtf8(chinese);
}

// Only Ok and No get a text in the interface language, so a caller that asks for another button
// has to add its text here.
QMessageBox::StandardButton box(QWidget* parent, QMessageBox::Icon icon, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    PromptRequest request;
    request.icon = icon;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.buttonTexts[QMessageBox::Ok] = tr2("OK", "确定");
    request.buttonTexts[QMessageBox::No] = tr2("No", "否");
    return Prompter::ask(parent, request);
}

} // namespace

qNewProDlgEx::qNewProDlgEx(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::qNewProDlgEx)
{
    ui->setupUi(this);
    setFixedSize(size());
    m_projectPage = new QNewProjectWizard(this);
    m_linkPage = new QNewLinkWizard(this);
    m_startPage = new QNewProStartScreen(this);
    for (QWidget* page : { static_cast<QWidget*>(m_projectPage), static_cast<QWidget*>(m_linkPage),
             static_cast<QWidget*>(m_startPage) })
        page->move(0, 0);
    // The pages reach down behind the buttons' top edge; the buttons stay
    // on top so that they take a click anywhere on them.
    for (QWidget* button :
        { ui->pushButton_Next, ui->pushButton_Pre, ui->pushButton_Done, ui->pushButton_Cancel })
        button->raise();
    connect(this, &qNewProDlgEx::sendData, m_startPage, &QNewProStartScreen::receiveData);
    // Needs the three pages and the form, so it comes after their creation. The flags below
    // describe the same state: the project page is showing, and Next leads to the connection page.
    showPage(0);
    bBackToProject = true;
    bProjectPage = true;
    bReplaceConfirmed = false;
    // Created last, when the pages are already children of the dialog.
    m_scaler = new DialogScaler(this, width(), height());
    m_scaler->setOptions(0x17F);
    m_scaler->recordWidgets();
}

qNewProDlgEx::~qNewProDlgEx()
{
    delete m_scaler;
    delete ui;
}

// The page must be 0, 1 or 2, since it also indexes the titles. The default button moves along
// with the page, so Enter means Next on the first two and Done on the last.
void qNewProDlgEx::showPage(int page)
{
    m_projectPage->setVisible(page == 0);
    m_linkPage->setVisible(page == 1);
    m_startPage->setVisible(page == 2);
    static const char* const titles[][2] = { { "New Project", "新项目" },
        { "Communications Link", "通信连接" }, { "Start Screen Set", "启动画面设置" } };
    setWindowTitle(tr2(titles[page][0], titles[page][1]));
    ui->pushButton_Next->setVisible(page != 2);
    ui->pushButton_Pre->setVisible(page != 0);
    ui->pushButton_Done->setVisible(page == 2);
    ui->pushButton_Next->setDefault(page != 2);
    ui->pushButton_Done->setDefault(page == 2);
    if (page == 0)
        m_projectPage->form()->newprojectwizard_name->setFocus();
    else if (page == 1)
        m_linkPage->form()->newlinkwizard_linkport_lineEdit->setFocus();
    else
        ui->pushButton_Done->setFocus();
}

void qNewProDlgEx::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    applyScaledSize(this, m_scaler, QSize(780, 516));
}

void qNewProDlgEx::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
}

void qNewProDlgEx::on_pushButton_Cancel_clicked()
{
    reject();
}

// Runs on each Next and again on Done, so these fields hold the same values however often the user
// goes back and forth. Without an open session's settings it does nothing.
void qNewProDlgEx::applyDisplayDefaults()
{
    ProjectSettings* s = pMainWindow ? pMainWindow->session().settings() : nullptr;
    if (!s)
        return;
    s->option(13) = 1;
    s->option(14) = 1;
    s->option(15) = 0;
    s->option(16) = 0;
    s->option(20) = 0;
    s->firstColor = QColor(0, 0, 0, 255);
    // Only entry 3 is written, but a list of seven or fewer entries is left as it is.
    if (s->textAttributes.size() > 7)
        s->textAttributes[3] = QCoreApplication::translate("ProjectSettings", "宋体");
}

// Leaves the project with one language. The count and the name list have to agree, and the main
// window's language combo is refilled from the same list.
void qNewProDlgEx::applyLanguageDefaults()
{
    ProjectSettings* s = pMainWindow ? pMainWindow->session().settings() : nullptr;
    if (!s)
        return;
    s->nLanguageCount = 1;
    s->languageNames = { bEnglishUi ? QStringLiteral("Chinese")
                                    : QCoreApplication::translate("ProjectSettings", "中文") };
    if (QComboBox* languages = pMainWindow->parts().languageCombo) {
        // Cleared first because Done can run more than once: a failed check further on leaves the
        // dialog open, and a second press would otherwise add the name again.
        languages->clear();
        languages->addItems(s->languageNames);
        languages->setEnabled(true);
    }
}

// Makes sure that a first connection exists and resets it. Done relies on this when it takes the
// first entry of the list. Some values are only provisional: byte 5 is 6 here and becomes the PLC
// address at Done, where the third link text is cleared again.
void qNewProDlgEx::applyNetLinkDefaults()
{
    ProjectSettings* s = pMainWindow ? pMainWindow->session().settings() : nullptr;
    if (!s)
        return;
    if (s->netLinks.isEmpty())
        s->netLinks.append(NetLinkInfo());
    NetLinkInfo& link = s->netLinks.first();
    link.number(3) = 20;
    link.byte(9) = 3;
    link.byte(5) = 6;
    link.byte(10) = 0;
    link.sLinkText2.clear();
    link.sLinkText3 = m_linkPage->form()->newlinkwizard_server_combobox->currentText();
    link.sLinkName = m_linkPage->form()->newlinkwizard_linkname_lineedit->text();
    link.byte(1) = 0;
    link.byte(11) = 0;
    link.byte(12) = 1;
    link.sFirstAddress = QStringLiteral("0.0.0.0");
    link.sFirstPort = QStringLiteral("8000");
    link.sSecondAddress = QStringLiteral("0.0.0.0");
    link.sSecondPort = QStringLiteral("8000");
    link.number(4) = 1000;
    link.number(5) = 5;
    link.firstLinkList
        = { QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0") };
}

// The name is appended to the folder as it stands, so the folder has to end in its separator. For
// "D:/work/" and "pump" the names tried are pumpa.pnw, pumpa1.pnw and so on up to pumpa99.pnw; if
// all of them are taken, the result is false.
bool qNewProDlgEx::probeFolder(const QString& folder, const QString& name) const
{
    // Shows that the folder takes a file of this name. A probe never opens
    // an existing file: it looks for a free name first.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString probe = folder + name
            + (attempt == 0 ? QStringLiteral("a.pnw") : QStringLiteral("a%1.pnw").arg(attempt));
        if (QFileInfo::exists(probe))
            continue;
        QFile file(probe);
        // NewOnly makes the open fail if a file of this name has appeared since the check above,
        // so that file is neither emptied nor removed below.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        file.close();
        file.remove();
        return true;
    }
    return false;
}

// Serves both the project page and the connection page, and repeats all the project page's checks
// on each. The records are written only after every check has passed.
void qNewProDlgEx::on_pushButton_Next_clicked()
{
    applyDisplayDefaults();
    applyNetLinkDefaults();
    const Ui::QNewProjectWizard* page = m_projectPage->form();
    const QString name = page->newprojectwizard_name->text();
    for (int k = 1; k <= 9; ++k) {
        // The whole name is compared without regard to case: COM3 is refused, while com10 and
        // com1a pass.
        if (name.compare(QStringLiteral("com%1").arg(k), Qt::CaseInsensitive) == 0) {
            box(this, QMessageBox::Warning,
                tr2("Warning: Project name is not supported", "警告：工程名称不支持"),
                name
                    + tr2(" is the reserved file name used by Windows system. Please change the "
                          "project name",
                        "是Windows系统使用的保留文件名，请修改工程名称"));
            return;
        }
    }
    if (name.isEmpty()) {
        box(this, QMessageBox::Warning, tr2("Warning", "警告"),
            tr2("Please enter the name of the project.", "请输入工程的名字"));
        page->newprojectwizard_name->setFocus();
        return;
    }
    if (page->HMImodel->currentText().isEmpty()) {
        box(this, QMessageBox::Warning, tr2("Warning", "警告"),
            tr2("Please enter the model.", "请输入型号"));
        return;
    }
    const QString folder = page->newpro_label_pos->text();
    if (!probeFolder(folder, name)) {
        box(this, QMessageBox::Warning, tr2("Creating file error!", "创建文件出错"),
            tr2("Please check if the path is correct or standard.", "请检查路径是否正确或者规范"));
        page->newprojectwizard_name->setFocus();
        return;
    }
    // The file that the first save will write, which a name ending in
    // ".pnw" names without a second suffix.
    if (QFileInfo::exists(ProjectCommands::projectFilePath(folder, name)) && !bReplaceConfirmed) {
        // Closing the box in any way other than OK counts as a refusal and stays on the page.
        if (box(this, QMessageBox::Warning, tr2("Warning", "警告"),
                tr2("File already exists, do you want to replace it?", "文件已经存在，是否覆盖？"),
                QMessageBox::Ok | QMessageBox::No)
            != QMessageBox::Ok)
            return;
        // Keeps the question from coming up again when Next is pressed on the connection page.
        // Back to the project page clears it, since the name or folder may change there.
        bReplaceConfirmed = true;
    }
    ProjectInfo* info = pMainWindow ? pMainWindow->session().info() : nullptr;
    ProjectSettings* s = pMainWindow ? pMainWindow->session().settings() : nullptr;
    if (info && s) {
        info->sProjectName = name;
        info->sFolder = folder;
        info->sPanelModel = page->HMImodel->currentText();
        s->sPanelModel = page->HMImodel->currentText();
        s->sPanelText = info->sFourthText;
        s->sComPorts = page->com1->text();
        s->sResolution = page->resolution->text();
        const QString r = s->sResolution;
        const int star = r.indexOf(QLatin1Char('*'));
        // "800*480" gives a = 800 and b = 480, stored as 800 wide and 480 high, or as 480 by 800
        // when the vertical entry is selected. A text without a star gives the same number for
        // both, and a part that is not a number gives 0.
        const int a = (star < 0 ? r : r.left(star)).toInt();
        const int b = (star < 0 ? r : r.mid(star + 1)).toInt();
        const bool vertical = page->showmodel->currentIndex() == 1;
        s->nScreenWidth = vertical ? b : a;
        s->nScreenHeight = vertical ? a : b;
        info->sOrientation = page->showmodel->currentText();
    }
    // The flag is true only while the project page is showing. Going back from the start page to
    // the connection page leaves it false, so the next press leads to the start page again.
    if (bProjectPage) {
        showPage(1);
        bBackToProject = true;
    } else {
        showPage(2);
        bBackToProject = false;
    }
    bProjectPage = false;
    // Sent on both steps, so a model changed after going back reaches the start page too.
    emit sendData(page->HMImodel->currentText());
}

void qNewProDlgEx::on_pushButton_Pre_clicked()
{
    // True on the connection page and false on the start page, as Next has set it; each step back
    // restores the flags for the page it shows.
    if (bBackToProject) {
        bReplaceConfirmed = false;
        showPage(0);
        bProjectPage = true;
    } else {
        showPage(1);
        bBackToProject = true;
    }
}

// Replaces the project's start images with the picture at this path and returns its name. An empty
// result means failure to the caller; if the file cannot be loaded, the list stays empty because
// it was cleared beforehand.
QString qNewProDlgEx::getPicInfo(const QString& path)
{
    ProjectSettings* s = pMainWindow ? pMainWindow->session().settings() : nullptr;
    if (!s)
        return QString();
    s->startImages.clear();
    PicLibInfo picture;
    if (!loadPictureFile(path, picture))
        return QString();
    s->startImages.append(picture);
    qDebug() << "qNewProDlgEx::getPicInfo" << s->startImages.size() << picture.data.size();
    return picture.sName;
}

void qNewProDlgEx::on_pushButton_Done_clicked()
{
    // These three tolerate a missing session, so they can run before the check below. The last one
    // has to come before the first connection is used.
    applyDisplayDefaults();
    applyLanguageDefaults();
    applyNetLinkDefaults();
    MainWindow* w = pMainWindow;
    if (!w || !w->session().settings() || !w->session().info()
        || !w->session().systemParameters()) {
        qWarning() << "qNewProDlgEx: no project records";
        return;
    }
    ProjectSettings* s = w->session().settings();
    ProjectInfo* info = w->session().info();
    const Ui::QNewLinkWizard* link = m_linkPage->form();
    // The picture is required only with this option selected. Its name is stored once the file has
    // been loaded.
    if (m_startPage->form()->radioSelect->isChecked()) {
        const QString path = m_startPage->form()->StartScreen_Picture_Lineedit->text();
        if (path.isEmpty()) {
            box(this, QMessageBox::Critical, QString(),
                tr2("The startup screen path cannot be empty", "启动画面路径不能为空"));
            return;
        }
        const QString picture = getPicInfo(path);
        if (picture.isEmpty()) {
            box(this, QMessageBox::Critical, QString(),
                tr2("Abnormal startup screen image", "启动画面图片异常"));
            return;
        }
        s->sStartPicture = picture;
    }
    if (link->newlinkwizard_linkport_combobox_2->currentText().isEmpty()) {
        box(this, QMessageBox::Information, tr2("Warning", "警告"),
            tr2("Cannot be without manufacturer", "不能没有制造商"));
        return;
    }
    if (link->newlinkwizard_linkport_lineEdit->text().isEmpty()) {
        box(this, QMessageBox::Information, tr2("Warning", "警告"),
            tr2("Please fill in a name", "请填写一个名称"));
        link->newlinkwizard_linkport_lineEdit->setFocus();
        return;
    }
    info->sLinkNumber = link->newlinkwizard_linknum_label->text();
    info->sLinkName = link->newlinkwizard_linkname_lineedit->text();
    info->sTenthText.clear();
    info->sDeviceService = link->newlinkwizard_server_combobox->currentText();
    info->sPlcAddrInterval = link->newlinkwizard_plcaddress_combobox->currentText();
    // A reference into the list, so no connection may be added or removed before its last use at
    // byte 5 below.
    NetLinkInfo& netLink = s->netLinks.first();
    netLink.byte(4) = 0;
    netLink.sLinkText2.clear();
    // Takes back the server text that the defaults put there; the same combo's text goes to
    // sDeviceService instead.
    netLink.sLinkText3.clear();
    const QString first = bEnglishUi ? QStringLiteral("Screen1")
                                     : QCoreApplication::translate("MainWindow", "画面1");
    info->sFirstScreenName = first;
    info->firstColor = QColor(197, 222, 255);
    info->secondColor = QColor(197, 222, 255);
    info->nFirstNumber = 0;
    info->sLastText.clear();
    info->bFirstFlag = true;
    info->bSecondFlag = false;
    // The text "32" of the hidden address list becomes the number 32; an empty text would give 0.
    netLink.byte(5) = quint8(info->sPlcAddrInterval.toInt());

    // The scene opened here, the first scene and the screensaver all use the one name that info
    // already holds. The pointers s and info are used again afterwards, so startEditing must leave
    // those records in place.
    ProjectCommands::startEditing(*w, first);
    w->session().systemParameters()->sFirstScene = first;
    w->session().systemParameters()->sScreensaver = first;

    info->sPortName = QStringLiteral("COM1");
    info->sProtocolName = link->newlinkwizard_linkport_lineEdit->text();
    info->sMakerText = link->newlinkwizard_linkport_combobox_2->currentText();
    info->sDriverName = link->newlinkwizard_linkport_combobox_3->currentText();
    s->nDisplayTime = quint16(m_startPage->form()->spinBox->value());
    // A picture name alone does not create the logo scene; the start mode has to be 1 as well.
    if (s->nStartMode == 1 && !s->sStartPicture.isEmpty()) {
        ProjectCommands::makeLogoScene(*w);
        s->nPictureSource = 4;
    }
    // The title shows the same path that Next checked for an existing file.
    w->setWindowTitle(ProjectCommands::projectFilePath(info->sFolder, info->sProjectName));
    // Comes last, so the dialog reports success only once the records are complete.
    accept();
}
