// The USB driver helper: started by the designer with the arguments "0" and
// the interface language digit ("1" English, "0" Chinese). Linux talks to
// the panel without a driver of its own; all a user may lack is the right
// to open the device, which a udev rule gives. This shows that rule and
// changes nothing on the machine.
#include <QApplication>
#include <QMessageBox>
#include <QStringList>

namespace {

const char kRule[] = "SUBSYSTEM==\"usb\", ATTRS{idVendor}==\"VVVV\", TAG+=\"uaccess\"";

QString helpText(bool english)
{
    const QString rule = QString::fromLatin1(kRule);
    if (english)
        return QStringLiteral(
            "Linux needs no driver for the panel; the designer only needs the right to open its "
            "USB device.\n\nTo give it to the users at this computer, save this line as root in "
            "/etc/udev/rules.d/70-panelweft.rules:\n\n%1\n\nwith VVVV replaced by the vendor "
            "number that \"lsusb\" shows for the panel, run \"udevadm control --reload-rules\" "
            "and connect the panel again.\n\nNothing was installed.")
            .arg(rule);
    return QStringLiteral("Linux 无需为触摸屏安装驱动，组态软件只需要打开其USB设备的权限。\n\n"
                          "要让本机用户获得该权限，请以 root 身份把下面这一行保存到 "
                          "/etc/udev/rules.d/70-panelweft.rules：\n\n%1\n\n其中 VVVV 换成 "
                          "\"lsusb\" 显示的触摸屏厂商编号，然后运行 \"udevadm control "
                          "--reload-rules\" 并重新连接触摸屏。\n\n本程序没有安装任何内容。")
        .arg(rule);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const bool english = args.size() > 2 && args.at(2) == QLatin1String("1");
    QMessageBox box(
        QMessageBox::Information, QStringLiteral("PanelWeft"), helpText(english), QMessageBox::Ok);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    return box.exec() == QMessageBox::Ok ? 0 : 1;
}
