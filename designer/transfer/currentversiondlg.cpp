/*
 * Shows the designer's version at once and, on a click, asks the panel for its own over USB. Each
 * click resets the link, checks that the USB library is usable, connects, sends the query and
 * reads one short reply. The reply or the reason for a failed query goes through showAnswer, which
 * measures the text in screen pixels and converts it to design units before it has the layout
 * scaled again.
 */
#include "transfer/currentversiondlg.h"

#include "base/apppaths.h"
#include "base/gb2312.h"
#include "base/prompter.h"
#include "transfer/transfercommand.h"
#include "transfer/transferdialogscale.h"
#include "transfer/usblink.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

namespace {

template <class W> W* place(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

} // namespace

CurrentVersionDlg::CurrentVersionDlg(int usbType, bool english, QWidget* parent)
    : QDialog(parent)
    , m_english(english)
{
    setObjectName(QStringLiteral("CurrentVersionDlg"));
    setFixedSize(479, 122);
    ok_Btn = place<QPushButton>(this, "ok_Btn", 380, 70, 75, 30);
    ok_Btn->setText(tr("查询"));
    VersionLabel = place<QLabel>(this, "VersionLabel", 170, 70, 201, 30);
    VersionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place<QLabel>(this, "label_3", 20, 70, 141, 30)->setText(tr("下位版本号："));
    place<QLabel>(this, "label_1", 20, 20, 141, 30)->setText(tr("上位版本号："));
    VersionLabel_2 = place<QLabel>(this, "VersionLabel_2", 170, 20, 241, 30);
    VersionLabel_2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A transfer dialog takes the compile's old package away, as the
    // download workers do.
    QFile::remove(QDir(AppPaths::workDir()).filePath(QStringLiteral("compile/HMI.pkz")));
    // Owned by this dialog and used for every click; the destructor deletes it.
    m_link = new UsbLink(usbType);
    setWindowTitle(text("Query the underlying version number", "查询底层版本号"));
    VersionLabel_2->setText(designerVersion());
    QMetaObject::connectSlotsByName(this);
    m_scale = new TransferDialogScale(this);
}

CurrentVersionDlg::~CurrentVersionDlg()
{
    delete m_link;
}

QString CurrentVersionDlg::text(const char* en, const char* zh) const
{
    return QString::fromUtf8(m_english ? en : zh);
}

void CurrentVersionDlg::on_ok_Btn_clicked()
{
    // The same link object serves every click, so whatever an earlier query left connected is
    // dropped before the new start.
    m_link->usbDisconnect();
    m_link->usbInit();
    // An empty string means no fault. This is settled before connecting, so that a library problem
    // is not reported as a missing cable.
    const QString fault = m_link->libraryFault(m_english);
    if (!fault.isEmpty()) {
        VersionLabel->setText(text("Query failed!", "查询失败！"));
        PromptRequest box;
        box.text = fault;
        Prompter::ask(this, box);
        return;
    }
    if (!m_link->connectWithRetry()) {
        showAnswer(text("Query failed!", "查询失败！"));
        PromptRequest box;
        box.title = text("prompt: Device not connected!", "提示：设备未连接！");
        box.text = text("Please confirm whether the USB download cable is connected",
            "请确认USB下载线是否已连接");
        Prompter::ask(this, box);
        return;
    }
    if (!m_link->sendCommand(TransferCommand(TransferCommand::VersionQuery)))
        return;
    // One byte more than is read, all zeroed, so the buffer stays terminated. The text ends at the
    // first zero byte or after 32 bytes, whichever comes first; the count from usbRead only tells
    // whether anything came.
    char reply[33] = {};
    if (m_link->usbRead(reply, 32) > 0)
        showAnswer(Gb2312::decode(reply, int(qstrnlen(reply, 32))));
    else
        showAnswer(text("The query fails because this function is not added to the "
                        "underlying layer",
            "查询失败，该底层未添加此功能"));
}

// The answer and the reasons for none are longer than the designed field: the
// field wraps at blanks, widens for a word longer than itself, and the button
// and the dialog make room for it.
void CurrentVersionDlg::showAnswer(const QString& answer)
{
    VersionLabel->setWordWrap(true);
    VersionLabel->setText(answer);
    const double f = qMax(1.0, double(m_scale->factor()));
    const QFontMetrics metrics(VersionLabel->font());
    // Turns measured pixels into design units, rounded up so the text never gets less room than it
    // needs: at a factor of 1.5, 300 pixels give 200 and 301 give 201.
    const auto design = [f](int pixels) { return int(std::ceil(pixels / f)); };
    int word = 0;
    for (const QString& part : answer.split(QRegularExpression(QStringLiteral("\\s+"))))
        word = qMax(word, metrics.horizontalAdvance(part));
    // Chinese texts wrap between any two characters; half the text is room
    // enough for the longest reason.
    const int width = qMax(201, design(qMax(word, metrics.horizontalAdvance(answer) / 2) + 4));
    // The height is asked for at the width the field will have on screen, hence the multiplication
    // by f, and the result is converted back to design units.
    const int height = qMax(30, design(VersionLabel->heightForWidth(int(width * f))) + 4);
    const QRect field(170, 70, width, height);
    // QRect::right() is x + width - 1, so the smallest field ends at 370 and the button stays at
    // its designed 380; a field 303 wide moves it to 482.
    const QRect button(field.right() + 10, 70, 75, 30);
    // Sizes start from the design minimum, not from the present layout, so a short answer after a
    // long one asks for 479 x 122 again.
    m_scale->redesign({ { VersionLabel, field }, { ok_Btn, button } },
        QSize(qMax(479, button.right() + 25), qMax(122, field.bottom() + 23)));
}
