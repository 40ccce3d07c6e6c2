// Not a test: pictures of the data display dialog's pages (its keyboard page
// among them), of the custom keyboard property dialog, and of a screen with
// a data display of each form, a static text and a message display.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "controls/common/displayshapes.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "controls/datadisplay/qvalueshowdlg.h"
#include "controls/datadisplay/valueotherwidget.h"
#include "controls/message/messageshowitem.h"
#include "controls/statictext/statictextitem.h"
#include "document/projectsession.h"
#include "editor/userkeyboardproperty.h"
#include "editor/zuddrawscene.h"

#include "items/qsimpletextitem.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Returns a new display with a fixed 110 x 40 text child. The form goes into nDisplayKind alone,
// so the caller has to pass a text that suits the form. The caller then places the item and adds
// it to a scene.
DataDisplayItem* display(int form, const QString& text, const char* back)
{
    auto* d = new DataDisplayItem;
    d->createTextChild(QRectF(0, 0, 110, 40), text, 24);
    d->nDisplayKind = form;
    // The cast is unchecked. It relies on createTextChild() having run first and on the text child
    // being a QSimpleTextItem.
    auto* t = static_cast<QSimpleTextItem*>(d->textItem());
    t->setBackColor(QColor(QString::fromLatin1(back)));
    t->setFontFamily(QStringLiteral("DejaVu Sans"));
    t->setAlignment(5);
    return d;
}

} // namespace

// Writes eight PNG files into the folder named by the first argument, or into the current folder.
// The dialogs come first, each grabbed after its page has been clicked into the wanted state; the
// scene is filled and painted last.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // Saving a picture does not create folders, so the output folder has to exist before the first
    // save.
    QDir().mkpath(out);
    QTemporaryDir home;
    // Declared after the temporary folder, so the editor is destroyed first, while the folder is
    // still there.
    CommandsFixture::Editor editor(home);

    // The keyboards join the session before the first QValueDlg is built, so they are already in
    // the project when its keyboard page is used.
    for (const char* name : { "Numbers", "Letters" }) {
        auto* keyboard = new ZudDrawScene;
        keyboard->m_sceneKind = 2;
        keyboard->m_keyboardType = 3;
        // The number follows the scene count at that moment: with one scene in the session the two
        // keyboards become 001 and 002. The fixed "00" gives three characters up to nine scenes.
        keyboard->m_number = QStringLiteral("00%1").arg(editor.window->session().scenes().size());
        keyboard->m_name = QString::fromLatin1(name);
        keyboard->m_backColor = QColor(200, 220, 240);
        keyboard->setSceneRect(0, 0, 320, 230);
        editor.window->session().scenes().append(keyboard);
    }
    {
        QValueDlg keys;
        keys.show();
        keys.tabs()->setCurrentWidget(keys.otherPage());
        // click() emits clicked() as a user's press does, while setChecked() does not. Choose
        // between them by the signal the page has to react to.
        keys.otherPage()->checkBox_useKeyBoard->click();
        keys.otherPage()->checkBox_autoUpload->setChecked(true);
        // Lets pending layout and show events run, so the grab has the page in its new state.
        app.processEvents();
        keys.grab().save(out + "/datadisplay-keyboard.png");
        // The property dialog gets the scene appended last, the "Letters" keyboard, along with the
        // whole scene list.
        UserKeyboardProperty property(
            editor.window->session().scenes().last(), editor.window->session().scenes(), nullptr);
        property.show();
        app.processEvents();
        property.grab().save(out + "/keyboard-property.png");
        property.rbtn_bitmap->click();
        app.processEvents();
        property.grab().save(out + "/keyboard-property-bitmap.png");
    }

    QValueDlg dialog;
    dialog.show();
    app.processEvents();
    dialog.grab().save(out + "/datadisplay-basic.png");
    dialog.showPage()->groupBox_Range->setChecked(true);
    dialog.tabs()->setCurrentWidget(dialog.showPage());
    app.processEvents();
    dialog.grab().save(out + "/datadisplay-display.png");
    dialog.basePage()->m_timeInputBtn->click();
    dialog.tabs()->setCurrentIndex(0);
    app.processEvents();
    dialog.grab().save(out + "/datadisplay-datetime.png");
    // Week and time are added to the date shown by default, the same steps that give the sample
    // "YYYY/MM/DD (Mon) HH:MM:SS" in the window test.
    dialog.basePage()->m_WeekckBox->click();
    dialog.basePage()->m_TimeckBox->click();
    dialog.basePage()->m_TimecbBox->setCurrentIndex(1);
    app.processEvents();
    dialog.grab().save(out + "/datadisplay-datetime-all.png");
    dialog.hide();

    ZudDrawScene* scene = editor.scene();
    const struct
    {
        int form;
        const char* text;
        const char* back;
    } forms[] = { { 0, "1234.5", "#a0a0ff" }, { 1, "PUMP-A", "#c8f0c8" },
        { 2, "12/17 09:00", "#ffe0a0" } };
    // The displays are 110 wide and stand 130 apart, at 20, 150 and 280. The last ends at 390,
    // inside the 420 wide picture, so a fourth would not fit.
    int x = 20;
    // One counter runs through all items: 1 to 3 for the displays, 4 for the static text, 5 for
    // the message display.
    int order = 1;
    for (const auto& f : forms) {
        DataDisplayItem* d = display(f.form, QString::fromLatin1(f.text), f.back);
        d->setPos(x, 20);
        scene->addSceneItem(d, order++);
        x += 130;
    }

    auto* t = new StaticTextItem;
    t->createDefaultChildren(QRectF(0, 0, 160, 40));
    StaticTextAttr a;
    StaticLangText e;
    e.sText = QStringLiteral("Pump station");
    e.nFontSize = 20;
    e.sFontName = QStringLiteral("DejaVu Sans");
    e.nPattern = 1;
    e.sBackColor = QStringLiteral("#dde8f5");
    a.vLanguages.append(e);
    t->setTextAttr(a);
    t->setPos(20, 90);
    scene->addSceneItem(t, order++);
    t->setLanguage(0);

    auto* m = new QMessageShowAttr;
    for (QGraphicsItem* c : createFrameItems())
        m->addToGroup(c);
    // Must agree with the number of states appended in the loop below.
    m->nStateCount = 2;
    for (const char* s : { "Running", "Overload" }) {
        MessageState st;
        MessageStateText me;
        me.sText = QString::fromLatin1(s);
        me.sFont = QStringLiteral("DejaVu Sans");
        me.nFontSize = 16;
        me.backColor = QColor(255, 240, 200);
        st.texts = { me };
        m->states.append(st);
    }
    m->setPos(220, 90);
    scene->addSceneItem(m, order++);
    m->setStateAndLanguage(1, 0);

    QImage image(420, 160, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before the scene is painted over it.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved. Source and target rectangles are
        // equal, so the scene is drawn at scale 1 and anything beyond 420 x 160 is cut off.
        QPainter p(&image);
        scene->render(&p, QRectF(0, 0, 420, 160), QRectF(0, 0, 420, 160));
    }
    image.save(out + "/text-controls-screen.png");
    return 0;
}
