// The message display's property dialog.
#include "controls/message/qmessageshow.h"

#include "base/prompter.h"
#include "controls/common/displayshapes.h"
#include "controls/common/scaledform.h"
#include "controls/message/messageshowitem.h"
#include "controls/message/qmessageshowone.h"
#include "editor/controldialogrunner.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "items/itemhandle.h"
#include "items/itemids.h"
#include "items/securitywidget.h"
#include "project/projectsettings.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace FormTools;

namespace {

// Colour in the form the child attributes take, red+green+blue in decimal: the default frame
// colour gives 224+224+224.
QString colourText(const QColor& c)
{
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

// The order matters: the frame makes the tab widget and preview view, the pages go into the tabs,
// and the scene must exist before loadItem() puts the preview shape in it. An item that is not a
// message display casts to null, and the page then loads its defaults.
qMessageShow::qMessageShow(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindMessageShow, parent)
{
    Frame frame;
    frame.name = "qMessageShow";
    frame.size = QSize(850, 629);
    frame.tabs = QRect(10, 10, 661, 561);
    frame.previewBox = QRect(680, 30, 161, 161);
    frame.viewName = "graphicsView";
    frame.view = QRect(10, 20, 141, 131);
    frame.firstButton = QRect(480, 585, 101, 31);
    frame.buttonStep = 120;
    frame.helpBeforeCancel = true;
    buildFrame(frame);
    m_page = new qMessageShowOne;
    tabWidget->addTab(m_page, text("General", "一般"));
    m_security = new SecurityWidget(this);
    tabWidget->addTab(m_security, text("Permission Settings", "权限设置"));
    m_security->setTouchEnabled(false);
    m_security->setTouchGroupsVisible(false);
    m_security->setPressVisible(false);
    setWindowTitle(text("Message Display", "消息显示器"));
    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    connect(m_page, &qMessageShowOne::changeCondition, this, &qMessageShow::redraw);
    loadItem(dynamic_cast<QMessageShowAttr*>(item));
    ScaledForm::hook(this, previewView);
}

// The result goes with the dialog, so a pointer from resultItem() is good only while the dialog
// lives. Deleting the page here also takes it out of its parent, so Qt does not delete it a second
// time.
qMessageShow::~qMessageShow()
{
    delete m_page;
    delete m_result;
}

void qMessageShow::loadItem(QGraphicsItem* item)
{
    m_page->loadFromItem(item);
    m_security->loadFromItem(item);
    createMessageDisplayShape(&m_preview, m_scene);
    applyCurrentMessage(m_preview);
}

// Puts one message and its look on the named children of the target, either the preview or the
// finished result. A null target, or a state or language outside the page's lists, leaves the
// target as it is.
void qMessageShow::applyCurrentMessage(QGraphicsItem* target)
{
    const auto& states = m_page->states;
    if (!target || m_page->nCurState < 0 || m_page->nCurState >= states.size())
        return;
    const auto& texts = states.at(m_page->nCurState).texts;
    if (m_page->nCurLanguage < 0 || m_page->nCurLanguage >= texts.size())
        return;
    const MessageStateText& e = texts.at(m_page->nCurLanguage);
    ItemHandle h(target);
    h.setChildAttribute(QStringLiteral("mText.Text"), e.sText);
    h.setChildAttribute(QStringLiteral("mText.Font"), e.sFont);
    h.setChildAttribute(QStringLiteral("mText.FontSize"), int(e.nFontSize));
    h.setChildAttribute(QStringLiteral("mText.FontColor"), colourText(e.textColor));
    h.setChildAttribute(QStringLiteral("mBackRect.Pattern"), e.nPattern);
    // The frame is either drawn or not: pattern 5 gives the back rectangle 5 and the frame 1,
    // while pattern 0 gives both 0.
    h.setChildAttribute(QStringLiteral("mFramRect.Pattern"), e.nPattern != 0 ? 1 : 0);
    h.setChildAttribute(QStringLiteral("mFramRect.BackColor"), colourText(e.frameColor));
    h.setChildAttribute(QStringLiteral("mBackRect.FrontColor"), colourText(e.foreColor));
    h.setChildAttribute(QStringLiteral("mBackRect.BackColor"), colourText(e.backColor));
}

void qMessageShow::redraw()
{
    applyCurrentMessage(m_preview);
}

// Runs the checks first and builds the result only when all have passed. Each failed check returns
// before accept(), so the dialog stays open and an earlier result is kept.
void qMessageShow::acceptForm()
{
    if (!checkAddress(this, m_page->monitorAddr, m_page->lineEdit_addr, "Monitor address",
            "监视地址", 1, m_page->b32Bit ? 2 : 1))
        return;
    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    // Without a project or language names, one language is assumed, as the page does.
    const int languages = s && !s->languageNames.isEmpty() ? int(s->languageNames.size()) : 1;
    const int most = QMessageShowAttr::maxStates(languages);
    // The page lets an existing display keep more states than now fit, so the limit has to be
    // enforced here.
    if (m_page->nStateCount > most) {
        Prompter::warning(this,
            text("A message display in %1 languages holds at most %2 states",
                "%1种语言的消息显示器最多%2个状态")
                .arg(languages)
                .arg(most));
        m_page->spinBox_total->setFocus();
        return;
    }
    if (!m_security->save())
        return;
    // Replaces the result of an earlier accepted form, if there is one.
    delete m_result;
    m_result = new QMessageShowAttr;
    m_result->setSecurityProperty(m_security->record());
    m_result->nCurState = m_page->nCurState;
    m_result->sReserved = m_page->sReservedText;
    m_result->b32Bit = m_page->b32Bit;
    m_result->monitorAddr = m_page->monitorAddr;
    m_result->nStateCount = m_page->nStateCount;
    m_result->nMoveMode = m_page->nMoveMode;
    m_result->nMoveSpeed = m_page->nMoveSpeed;
    m_result->nCurLanguage = m_page->nCurLanguage;
    for (int i = 0; i < m_page->nStateCount && i < m_page->states.size(); ++i) {
        MessageState st = m_page->states.at(i);
        // Texts beyond the project's languages are dropped: with 2 languages, a state holding 3
        // texts keeps the first two. A state with fewer is not filled up.
        st.texts.resize(qMin(int(st.texts.size()), languages));
        st.textsCopy.clear();
        m_result->states.append(st);
    }
    for (QGraphicsItem* child : createFrameItems())
        m_result->addToGroup(child);
    // The frame items must be in the group by now, because the text child and the attributes set
    // next belong to those children.
    m_result->m_textChild = m_result->textItem();
    applyCurrentMessage(m_result);
    QDialog::accept();
}

// Hands the runner the member through which it fetches the finished item from the dialog.
bool runMessageShowDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &qMessageShow::resultItem);
}
