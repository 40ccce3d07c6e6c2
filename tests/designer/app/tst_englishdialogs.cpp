// Every dialog the project tree, the menus and the palette open, on a
// project with a Modbus, an S7-200 and an MX series connection, in the
// English interface: no Chinese character may show, but in texts the project
// itself holds and in the few the English interface keeps in Chinese; and on
// every page every label, button, group box title and combo box item shown,
// every header section and every item of every list, table and tree (each
// column of every row, shown or scrolled to or below a closed row) fits its
// widget and what holds it, and no two texts overlap. The walks
// choose every item of every combo box and press every radio button and
// check box, and look at the pages and groups a choice shows; the palette's
// dialogs and, in the Chinese interface, all of them are walked again at
// 1.5 times the design size, where every widget must have grown with what
// holds it. Every dialog fits a 1920 x 1080 screen at 1.5 and a 1366 x 768
// one, and one more walk presses every address button for each area the
// address dialog offers.
#include "app/buildcontroller.h"
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "app/projecttreecontroller.h"
#include "app/qfilepassworddlg.h"
#include "app/qmystyle.h"
#include "app/scenedialogs.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/dialogscaler.h"
#include "base/helptopic.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/common/scaledform.h"
#include "controls/datadefs/datatransdialog.h"
#include "controls/statictext/statictextitem.h"
#include "document/projectsession.h"
#include "editor/screenscript.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "macros/finddialog.h"
#include "macros/globalscriptdlg.h"
#include "macros/macrouse.h"
#include "macros/scriptfun.h"
#include "macros/scriptrecord.h"
#include "plc/addresscheck.h"
#include "plc/addressinputdialog.h"
#include "plc/serialdrivercatalogue.h"
#include "project/piclibinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "transfer/uploaddlg.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFontDatabase>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <array>
#include <cmath>
#include <memory>

namespace {

// Chinese characters and punctuation. The full-width colon, parentheses and
// exclamation mark are left out: the English texts keep them ("Data Type：").
bool hasChinese(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF)
            return true;
        if (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF
            && !QStringLiteral("：（）！").contains(c))
            return true;
    }
    return false;
}

// Texts the English interface itself shows in Chinese: the default font's
// family name, the keyboard export box. Anything else in Chinese is a text
// the catalogue misses.
bool shownChinese(const QString& text)
{
    static const QStringList kept { QStringLiteral("宋体"), QStringLiteral("导出自定义键盘"),
        QStringLiteral("导出成功") };
    return hasChinese(text) && !kept.contains(text);
}

bool listsFonts(const QComboBox* combo);

// Texts of the English kind in the Chinese interface: a Latin word of two
// letters or more with a small letter in it. Abbreviations in capitals (PLC,
// HMI, ASCII, LW), words with digits (units as x100ms) and tags of rich text
// pass, and so do the names below, which the Chinese interface shows as they
// are: the product's, the project's own (screens, the data log, the
// connections' models), key names, the language's own name, fonts, the
// names of the shipped keyboard files, the installation's Firmware folder
// and the type of the files it holds, and the USB driver helper's program.
bool shownEnglish(const QString& text)
{
    static const QSet<QString> kept { QStringLiteral("PanelWeft"), QStringLiteral("Modbus"),
        QStringLiteral("Siemens"), QStringLiteral("Series"), QStringLiteral("Main"),
        QStringLiteral("Popup"), QStringLiteral("Keys"), QStringLiteral("Ethernet"),
        QStringLiteral("English"), QStringLiteral("Space"), QStringLiteral("Right"),
        QStringLiteral("Left"), QStringLiteral("Enter"), QStringLiteral("Delete"),
        QStringLiteral("Clear"), QStringLiteral("Caps"), QStringLiteral("BackSpace"),
        QStringLiteral("Unicode"), QStringLiteral("min"), QStringLiteral("ms"),
        QStringLiteral("inch"), QStringLiteral("kbyte"), QStringLiteral("Standard"),
        QStringLiteral("SmallASCII"), QStringLiteral("Hexadecimal"), QStringLiteral("Decimal"),
        QStringLiteral("KeyBoardFile"), QStringLiteral("pnw"), QStringLiteral("Firmware"),
        QStringLiteral("bin"), QStringLiteral("png"), QStringLiteral("zudusb") };
    QString plain = text;
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        plain = document.toPlainText();
    }
    static const QRegularExpression word(QStringLiteral("[A-Za-z0-9]+"));
    for (auto it = word.globalMatch(plain); it.hasNext();) {
        const QString w = it.next().captured();
        bool digits = false;
        bool small = false;
        for (const QChar c : w) {
            digits = digits || c.isDigit();
            small = small || c.isLower();
        }
        if (w.size() >= 2 && small && !digits && !kept.contains(w))
            return true;
    }
    return false;
}

// A text not in the interface language in force.
bool foreign(const QString& text)
{
    return bEnglishUi ? shownChinese(text) : shownEnglish(text);
}

// Whether a person reads the items of a view: not a header's, nor those of
// the list a combo box or a completer pops up (the combo box check holds
// them).
bool readsItems(QAbstractItemView* view)
{
    if (qobject_cast<QHeaderView*>(view) || view->isWindow())
        return false;
    for (QObject* p = view->parent(); p; p = p->parent()) {
        if (qobject_cast<QComboBox*>(p))
            return false;
    }
    return true;
}

// An item of a view: one column of one row, with how deep in a tree it
// stands.
struct ViewItem
{
    QModelIndex index;
    int depth = 0;
};

// Every item a view shows, scrolled to or expanded to: each column it
// shows of every row it does not hide, below its root, and in a tree the
// rows below each row however deep.
QList<ViewItem> viewItems(QAbstractItemView* view)
{
    QList<ViewItem> items;
    QAbstractItemModel* model = view->model();
    if (!model)
        return items;
    auto* tree = qobject_cast<QTreeView*>(view);
    auto* table = qobject_cast<QTableView*>(view);
    auto* list = qobject_cast<QListView*>(view);
    const std::function<void(const QModelIndex&, int)> below
        = [&](const QModelIndex& parent, int depth) {
              for (int r = 0; r < model->rowCount(parent); ++r) {
                  if ((tree && tree->isRowHidden(r, parent)) || (table && table->isRowHidden(r))
                      || (list && list->isRowHidden(r)))
                      continue;
                  for (int c = 0; c < model->columnCount(parent); ++c) {
                      if ((list && c != list->modelColumn()) || (tree && tree->isColumnHidden(c))
                          || (table && table->isColumnHidden(c)))
                          continue;
                      items.append({ model->index(r, c, parent), depth });
                  }
                  const QModelIndex first = model->index(r, 0, parent);
                  if (tree && model->hasChildren(first))
                      below(first, depth + 1);
              }
          };
    below(view->rootIndex(), 0);
    return items;
}

// The texts a person reads on a dialog, each with where it stands: its
// title, labels, buttons, group titles, tab texts, every item of every combo
// box and list, and the headers of its tables and trees.
QList<std::pair<QString, QString>> readTexts(QWidget& dialog)
{
    QList<std::pair<QString, QString>> texts;
    // The makers' names carry their Chinese suffix in either interface, in
    // their list and in the texts that name the maker chosen.
    QStringList makers;
    for (QComboBox* w : dialog.findChildren<QComboBox*>(QStringLiteral("combo_manu"))) {
        for (int i = 0; i < w->count(); ++i)
            makers << w->itemText(i);
    }
    auto add = [&texts, &makers](const QString& where, const QString& text) {
        QString shown = text;
        for (const QString& maker : std::as_const(makers))
            shown.remove(maker);
        texts.append({ where, shown });
    };
    add(QStringLiteral("title"), dialog.windowTitle());
    for (QLabel* w : dialog.findChildren<QLabel*>())
        add(w->objectName(), w->text());
    for (QAbstractButton* w : dialog.findChildren<QAbstractButton*>())
        add(w->objectName(), w->text());
    for (QGroupBox* w : dialog.findChildren<QGroupBox*>())
        add(w->objectName(), w->title());
    for (QTabWidget* w : dialog.findChildren<QTabWidget*>()) {
        for (int i = 0; i < w->count(); ++i)
            add(w->objectName(), w->tabText(i));
    }
    for (QComboBox* w : dialog.findChildren<QComboBox*>()) {
        if (w->objectName() == QLatin1String("combo_manu") || listsFonts(w))
            continue;
        for (int i = 0; i < w->count(); ++i)
            add(w->objectName(), w->itemText(i));
    }
    for (QHeaderView* w : dialog.findChildren<QHeaderView*>()) {
        QAbstractItemModel* model = w->model();
        auto* view = qobject_cast<QAbstractItemView*>(w->parentWidget());
        if (!model || !view || view->model() != model)
            continue;
        for (int i = 0; i < w->count(); ++i) {
            if (!w->isSectionHidden(i))
                add(view->objectName() + QStringLiteral(" header"),
                    model->headerData(i, w->orientation()).toString());
        }
    }
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        if (!readsItems(view))
            continue;
        for (const ViewItem& item : viewItems(view))
            add(view->objectName() + QStringLiteral(" item"),
                view->model()->data(item.index, Qt::DisplayRole).toString());
    }
    return texts;
}

// The texts of a dialog that are not in the interface language: Chinese in
// the English interface, English in the Chinese one.
QStringList foreignTexts(QWidget& dialog, bool english)
{
    // The drivers' and the panel series' names are the catalogues' own.
    static const QStringList names { QStringLiteral("combo_protocol"),
        QStringLiteral("comboBox_HMISeries"), QStringLiteral("modelSelection_comboBox") };
    // The macro language's functions go by their names in either interface.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QStringList found;
    for (const auto& [where, text] : readTexts(dialog)) {
        if (!english && names.contains(where))
            continue;
        if (where == QLatin1String("funcLibTree item") && text.contains(identifier))
            continue;
        if (english ? shownChinese(text) : shownEnglish(text))
            found << where + QStringLiteral(": ") + text;
    }
    return found;
}

QStringList chineseTexts(QWidget& dialog)
{
    return foreignTexts(dialog, true);
}

// A text a widget shows: the room the style gives it and the size it needs
// in the widget's font.
struct ShownText
{
    QWidget* widget = nullptr;
    QString text;
    QRect room;
    QSize needed;
};

QSize textSize(const QFontMetrics& metrics, const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return { width, metrics.height() + int(lines.size() - 1) * metrics.lineSpacing() };
}

// What a button shows: '&' marks the shortcut, "&&" is an ampersand.
QString buttonText(const QString& text)
{
    QString shown = text;
    return shown.replace(QLatin1String("&&"), QString(QChar(1)))
        .remove(QLatin1Char('&'))
        .replace(QChar(1), QLatin1Char('&'));
}

// An item of a combo box as the box shows it chosen, in the field beside
// the arrow: the style draws the text one pixel in from each side of the
// field and clips it there, in the advances of the screen's pixels (a
// fraction of a design pixel at 1.5 counts whole).
// How many texts of closed combo boxes the walks held to their room.
int g_comboTexts = 0;

ShownText comboText(QComboBox* combo, int index)
{
    ShownText t;
    const QString text = combo->itemText(index);
    if (combo->isEditable() || text.trimmed().isEmpty())
        return t;
    ++g_comboTexts;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.currentText = text;
    option.currentIcon = combo->itemIcon(index);
    option.iconSize = combo->iconSize();
    t.widget = combo;
    t.text = text;
    const QFontMetricsF metrics(combo->font(), combo);
    t.needed
        = QSize(int(std::ceil(metrics.horizontalAdvance(text))), int(std::ceil(metrics.height())));
    if (!option.currentIcon.isNull())
        t.needed.rwidth() += combo->iconSize().width() + 4;
    t.room = combo->style()
                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                 .adjusted(1, 0, -1, 0);
    return t;
}

// The text of a label, check box, radio button, push button, group box
// title or the current item of a combo box; no widget when it shows none.
ShownText shownText(QWidget* w)
{
    ShownText t;
    const QFontMetrics metrics(w->font());
    QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().trimmed().isEmpty() || label->wordWrap())
            return t;
        t.text = label->text();
        if (Qt::mightBeRichText(label->text())) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(label->text());
            t.needed = QSize(int(std::ceil(document.idealWidth())), metrics.height());
        } else {
            t.needed = textSize(metrics, label->text());
        }
        const int margin = label->margin();
        t.room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        t.text = buttonText(button->text());
        if (t.text.trimmed().isEmpty())
            return t;
        t.needed = textSize(metrics, t.text);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (qobject_cast<QCheckBox*>(w)) {
            t.room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, w);
        } else if (qobject_cast<QRadioButton*>(w)) {
            t.room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, w);
        } else if (qobject_cast<QPushButton*>(w)) {
            t.room = style->subElementRect(QStyle::SE_PushButtonContents, &option, w);
            if (!button->icon().isNull())
                t.needed.rwidth() += button->iconSize().width() + 4;
        } else {
            return t;
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        return comboText(combo, combo->currentIndex());
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title().trimmed().isEmpty())
            return t;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxLabel;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        // The style places the title at its full width; what passes the
        // frame's right edge is cut.
        const QRect label
            = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, w);
        t.text = buttonText(box->title());
        t.needed = textSize(metrics, t.text);
        t.room = QRect(label.topLeft(), QPoint(box->rect().right(), label.bottom()));
    } else {
        return t;
    }
    t.widget = w;
    return t;
}

// The part of a widget its ancestors leave in view, in the dialog's
// coordinates: what passes a group box's or frame's edge is cut there. The
// contents of a scroll area scroll into view and are not clipped by it.
QRect inView(QWidget* w, QWidget& dialog)
{
    QRect view(w->mapTo(&dialog, QPoint()), w->size());
    for (QWidget* a = w->parentWidget(); a && a != &dialog; a = a->parentWidget()) {
        if (qobject_cast<QAbstractScrollArea*>(a->parentWidget()))
            break;
        view &= QRect(a->mapTo(&dialog, QPoint()), a->size());
    }
    return view;
}

// The indicator page's custom values button stands below the bottom of its
// group box on purpose: nothing enables it, and it is never seen.
bool outOfSight(QWidget* w)
{
    return w->objectName() == QLatin1String("btn_customValue") && inView(w, *w->window()).isEmpty();
}

// A text of a widget shown that is cut, by its widget or by what holds it;
// empty when it fits.
QString cutText(const ShownText& t, QWidget& dialog)
{
    const QPoint at = t.widget->mapTo(&dialog, QPoint());
    // What holds a widget hidden may not have its place yet.
    const QRect room
        = t.widget->isVisible() ? t.room.translated(at) & inView(t.widget, dialog) : t.room;
    if (t.needed.width() <= room.width() && t.needed.height() <= room.height())
        return QString();
    return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
        .arg(t.widget->objectName(), t.text)
        .arg(t.needed.width())
        .arg(t.needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The widget that a click on a button would reach instead of it, at a corner
// one pixel in or at the middle; empty when the whole button takes clicks.
QString coveredAt(QAbstractButton* button, QWidget& dialog)
{
    const QRect r(button->mapTo(&dialog, QPoint()), button->size());
    if (r.width() < 3 || r.height() < 3 || button->objectName().startsWith(QLatin1String("qt_")))
        return QString();
    const QRect room = inView(button, dialog);
    for (const QPoint p : { QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 1, r.top() + 1),
             QPoint(r.left() + 1, r.bottom() - 1), QPoint(r.right() - 1, r.bottom() - 1),
             r.center() }) {
        // What its own frame cuts off is reported as cut, not as covered.
        if (!room.contains(p))
            continue;
        QWidget* hit = dialog.childAt(p);
        if (hit && hit != button && !button->isAncestorOf(hit))
            return hit->objectName().isEmpty() ? QString::fromLatin1(hit->metaObject()->className())
                                               : hit->objectName();
    }
    return QString();
}

// The texts of the page shown that are cut, and the pairs that overlap.
QStringList cutTexts(QWidget& dialog)
{
    QStringList found;
    QList<ShownText> shown;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // A widget of no size shows nothing (a dialog without a preview).
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            continue;
        // A button with neither text nor icon is a blank box; colour
        // swatches show their colour through their style sheet.
        if (auto* button = qobject_cast<QPushButton*>(w); button && button->text().isEmpty()
            && button->icon().isNull() && button->styleSheet().isEmpty()) {
            found << button->objectName() + QStringLiteral(" shows nothing");
            continue;
        }
        // A check box, a radio button or a checkable group shows what it
        // chooses; a button takes a click on the whole of itself.
        if ((qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            && static_cast<QAbstractButton*>(w)->text().trimmed().isEmpty() && !outOfSight(w))
            found << w->objectName() + QStringLiteral(" has no text");
        if (auto* box = qobject_cast<QGroupBox*>(w);
            box && box->isCheckable() && box->title().trimmed().isEmpty())
            found << w->objectName() + QStringLiteral(" is a check box without a title");
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !outOfSight(w)) {
            if (const QString cover = coveredAt(button, dialog); !cover.isEmpty())
                found << button->objectName() + QStringLiteral(" is covered by ") + cover;
        }
        const ShownText t = shownText(w);
        if (!t.widget || outOfSight(w))
            continue;
        shown << t;
        const QString cut = cutText(t, dialog);
        if (!cut.isEmpty())
            found << cut;
    }
    // Group boxes hold their texts and a combo box shows its text inside its
    // frame; only the other texts are compared.
    const auto framed
        = [](QWidget* w) { return qobject_cast<QGroupBox*>(w) || qobject_cast<QComboBox*>(w); };
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (framed(shown[i].widget))
            continue;
        // What a group box or frame cuts off overlaps nothing.
        const QRect a = inView(shown[i].widget, dialog);
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            if (framed(shown[j].widget))
                continue;
            const QRect b = inView(shown[j].widget, dialog);
            if (a.intersects(b))
                found << QStringLiteral("%1 overlaps %2")
                             .arg(shown[i].widget->objectName(), shown[j].widget->objectName());
        }
    }
    return found;
}

// How many header sections, item views and their items, tabs, read-only
// fields and previews a walk held to their room: a walk that met none of a
// sort checked nothing of it.
struct ViewCounts
{
    int headers = 0;
    int views = 0;
    int items = 0;
    int tabs = 0;
    int fields = 0;
    int previews = 0;
    // The views shown, by their dialog's class and their path in it, that
    // showed no row in any state, and those that showed one.
    QSet<QString> empty;
    QSet<QString> filled;

    ViewCounts& operator+=(const ViewCounts& o)
    {
        empty.unite(o.empty);
        filled.unite(o.filled);
        headers += o.headers;
        views += o.views;
        items += o.items;
        tabs += o.tabs;
        fields += o.fields;
        previews += o.previews;
        return *this;
    }
};

QString widgetPath(QWidget* w, QWidget& dialog);

// What the walk of one dialog has held to their room: the views and the
// items it counted, and each view as it stood (its widths and its texts),
// which it need not measure again.
struct ItemMemo
{
    QSet<QString> views;
    QSet<QString> items;
    QSet<QByteArray> looks;
    // What the views are counted under: the walk's name for its dialog.
    QString owner;
};

// The option a view hands its delegate, which only the view's own class
// may make.
struct ViewOption : QAbstractItemView
{
    static QStyleOptionViewItem of(const QAbstractItemView* view)
    {
        QStyleOptionViewItem option;
        (view->*(&ViewOption::initViewItemOption))(&option);
        return option;
    }
};

bool wrapsWords(const QAbstractItemView* view)
{
    if (auto* table = qobject_cast<const QTableView*>(view))
        return table->wordWrap();
    if (auto* tree = qobject_cast<const QTreeView*>(view))
        return tree->wordWrap();
    if (auto* list = qobject_cast<const QListView*>(view))
        return list->wordWrap();
    return false;
}

// The room of an item: its column less the indentation of its depth in a
// tree, a list's viewport (in a grid its cell), and the height of its row
// (0 where the view lays out no such row yet: a row below a closed one).
QSize itemRoom(QAbstractItemView* view, const ViewItem& item)
{
    const QModelIndex& index = item.index;
    const QRect laid = view->visualRect(index);
    if (auto* table = qobject_cast<QTableView*>(view))
        return { table->columnWidth(index.column()), table->rowHeight(index.row()) };
    if (auto* tree = qobject_cast<QTreeView*>(view)) {
        int width = tree->columnWidth(index.column());
        if (index.column() == tree->treePosition())
            width -= tree->indentation() * (item.depth + (tree->rootIsDecorated() ? 1 : 0));
        return { width, laid.isValid() ? laid.height() : 0 };
    }
    if (auto* list = qobject_cast<QListView*>(view)) {
        if (list->viewMode() == QListView::ListMode && list->flow() == QListView::TopToBottom)
            return { list->viewport()->width() - 2 * list->spacing(),
                laid.isValid() ? laid.height() : 0 };
        if (list->gridSize().isValid())
            return list->gridSize();
    }
    return laid.size();
}

// The items of the views shown that their room cuts: what the item's
// delegate asks for (its text on one line, its icon, its check box and
// their margins) wider than the room, unless the view wraps its words and
// the text wrapped fits its row; a text higher than its row. A view whose
// model gives a text the walk cannot read is told too. Each view counts
// once, and each of its items once, however many states show it.
QStringList cutItemTexts(QWidget& dialog, ViewCounts& n, ItemMemo* memo)
{
    ItemMemo none;
    ItemMemo& m = memo ? *memo : none;
    QStringList found;
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || !readsItems(view))
            continue;
        // A tree shows its rows as its user opens them all: a column sized
        // to its contents grows with them.
        if (auto* tree = qobject_cast<QTreeView*>(view)) {
            tree->expandAll();
            QMetaObject::invokeMethod(tree->header(), "resizeSections");
        }
        const QString path = widgetPath(view, dialog);
        if (!m.views.contains(path)) {
            m.views.insert(path);
            ++n.views;
        }
        const QList<ViewItem> items = viewItems(view);
        const QString owner
            = (m.owner.isEmpty() ? QString::fromLatin1(dialog.metaObject()->className()) : m.owner)
            + u' ' + path;
        // A row of blank cells shows nothing to check either.
        const bool shows = std::any_of(items.cbegin(), items.cend(), [view](const ViewItem& item) {
            return !view->model()->data(item.index, Qt::DisplayRole).toString().trimmed().isEmpty()
                || view->indexWidget(item.index);
        });
        (shows ? n.filled : n.empty).insert(owner);
        QAbstractItemModel* model = view->model();
        // The view as it stands: a state that shows it so again is not
        // measured again.
        QByteArray look = path.toUtf8();
        look += QByteArray::number(view->viewport()->width());
        for (const ViewItem& item : items) {
            const QSize room = itemRoom(view, item);
            look += '\n' + QByteArray::number(room.width()) + ','
                + QByteArray::number(room.height()) + ','
                + model->data(item.index, Qt::DisplayRole).toString().toUtf8();
        }
        look = QCryptographicHash::hash(look, QCryptographicHash::Md5);
        if (m.looks.contains(look))
            continue;
        m.looks.insert(look);
        QStyleOptionViewItem option = ViewOption::of(view);
        for (const ViewItem& item : items) {
            const QModelIndex& index = item.index;
            const QString where = QStringLiteral("%1 item at row %2, column %3")
                                      .arg(view->objectName())
                                      .arg(index.row())
                                      .arg(index.column());
            const QVariant data = model->data(index, Qt::DisplayRole);
            if (data.isValid() && !data.canConvert<QString>()) {
                found << QStringLiteral("%1 holds a %2 that the walk cannot read")
                             .arg(where, QLatin1String(data.typeName()));
                continue;
            }
            const QString text = data.toString();
            // A widget placed over the item shows instead of it, and is
            // looked at itself.
            if (text.trimmed().isEmpty() || view->indexWidget(index))
                continue;
            QString key = path;
            for (QModelIndex i = index; i.isValid(); i = i.parent())
                key += QStringLiteral("/%1.%2").arg(i.row()).arg(i.column());
            if (!m.items.contains(key)) {
                m.items.insert(key);
                ++n.items;
            }
            const QSize room = itemRoom(view, item);
            QAbstractItemDelegate* delegate = view->itemDelegateForIndex(index);
            option.rect = QRect();
            QSize needed = delegate->sizeHint(option, index);
            if (needed.width() > room.width() && wrapsWords(view) && room.height() > 0) {
                option.rect = QRect(QPoint(), room);
                needed = delegate->sizeHint(option, index);
                if (needed.height() <= room.height())
                    needed.setHeight(0);
            } else {
                // Only the text's own lines must fit a row's height: the
                // delegate's margins may pass it.
                QFont font = view->font();
                if (const QVariant f = model->data(index, Qt::FontRole); f.isValid())
                    font = qvariant_cast<QFont>(f).resolve(view->font());
                needed.setHeight(textSize(QFontMetrics(font), text).height());
            }
            if (needed.width() > room.width()
                || (room.height() > 0 && needed.height() > room.height()))
                found << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                             .arg(where, text)
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(room.width())
                             .arg(room.height());
        }
    }
    return found;
}

// The texts of the views shown that their room cuts: a header section of a
// table or tree narrower than its text, an item of a list, table or tree
// that its column or its list cuts or elides (cutItemTexts), a
// tab narrower than its text or out of its bar, a read-only field (a
// preview of a text) narrower than what it shows, and a preview that shows
// a scroll bar or does not show its whole scene.
QStringList cutViewTexts(QWidget& dialog, ViewCounts* counts = nullptr, ItemMemo* memo = nullptr)
{
    ViewCounts none;
    ViewCounts& n = counts ? *counts : none;
    QStringList found;
    for (QHeaderView* header : dialog.findChildren<QHeaderView*>()) {
        auto* view = qobject_cast<QAbstractItemView*>(header->parentWidget());
        QAbstractItemModel* model = header->model();
        if (!header->isVisible() || !view || !model || view->model() != model)
            continue;
        const QFontMetrics metrics(header->font());
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const bool across = header->orientation() == Qt::Horizontal;
        // What the columns would take at the widths of their texts and
        // their items.
        int allNeeded = 0;
        QStringList pastTheEdge;
        for (int i = 0; i < header->count(); ++i) {
            const QString text = model->headerData(i, header->orientation()).toString();
            if (header->isSectionHidden(i))
                continue;
            const int needed
                = text.trimmed().isEmpty() ? 0 : textSize(metrics, text).width() + 2 * margin;
            allNeeded += across ? qMax(needed, view->sizeHintForColumn(i)) : 0;
            if (across && header->sectionPosition(i) + header->sectionSize(i) > header->width())
                pastTheEdge << text;
            if (text.trimmed().isEmpty())
                continue;
            ++n.headers;
            const int room = across ? header->sectionSize(i) : header->width();
            if (needed > room)
                found << QStringLiteral("%1 header \"%2\" needs %3, has %4")
                             .arg(view->objectName(), text)
                             .arg(needed)
                             .arg(room);
        }
        // A table whose every column fits it side by side shows them all
        // without scrolling: a column pushed past its edge is cut there.
        if (!pastTheEdge.isEmpty() && allNeeded <= header->width())
            found << QStringLiteral("%1 header \"%2\" passes the view's edge at %3, the columns "
                                    "need %4 together")
                         .arg(view->objectName(), pastTheEdge.join(QStringLiteral("\", \"")))
                         .arg(header->width())
                         .arg(allNeeded);
    }
    found << cutItemTexts(dialog, n, memo);
    for (QTabBar* bar : dialog.findChildren<QTabBar*>()) {
        if (!bar->isVisible())
            continue;
        const QFontMetrics metrics(bar->font());
        const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            const QString text = buttonText(bar->tabText(i));
            const int needed = metrics.horizontalAdvance(text) + space;
            ++n.tabs;
            if (!bar->rect().contains(tab) || needed > tab.width())
                found << QStringLiteral("tab \"%1\" needs %2, has %3 at %4 in a bar of %5")
                             .arg(text)
                             .arg(needed)
                             .arg(tab.width())
                             .arg(tab.x())
                             .arg(bar->width());
        }
    }
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        if (!field->isVisible() || !field->isReadOnly() || field->text().isEmpty()
            || qobject_cast<QAbstractSpinBox*>(field->parentWidget())
            || qobject_cast<QComboBox*>(field->parentWidget()))
            continue;
        const QFontMetrics metrics(field->font());
        // The frame and the two pixels of text margin on each side.
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        const int needed = metrics.horizontalAdvance(field->text()) + 2 * frame + 4;
        ++n.fields;
        if (needed > field->width())
            found << QStringLiteral("%1 \"%2\" needs %3, has %4")
                         .arg(field->objectName(), field->text())
                         .arg(needed)
                         .arg(field->width());
    }
    for (QGraphicsView* view : dialog.findChildren<QGraphicsView*>()) {
        if (!view->isVisible() || !view->scene() || view->scene()->items().isEmpty())
            continue;
        const QRect shown = view->mapFromScene(view->scene()->itemsBoundingRect()).boundingRect();
        ++n.previews;
        if (view->horizontalScrollBar()->isVisible() || view->verticalScrollBar()->isVisible())
            found << QStringLiteral("preview %1 shows a scroll bar").arg(view->objectName());
        else if (!view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(shown))
            found << QStringLiteral("preview %1 shows %2x%3 of its scene in %4x%5")
                         .arg(view->objectName())
                         .arg(shown.width())
                         .arg(shown.height())
                         .arg(view->viewport()->width())
                         .arg(view->viewport()->height());
    }
    return found;
}

// The screens every dialog must fit, with the factor of their pixels to the
// design's. Their available area leaves out a task bar of 40 design pixels;
// a dialog takes a title bar and frame of 16 x 39 design pixels besides its
// own size.
struct TargetScreen
{
    const char* name;
    QSize pixels;
    double factor;
};
constexpr TargetScreen kTargetScreens[] = {
    { "1920 x 1080 at 1.5", { 1920, 1080 }, 1.5 },
    { "1366 x 768 at 1", { 1366, 768 }, 1.0 },
};

// The screens a dialog shown now does not fit. The walk at the design size
// stands for the platform's own scaling, which multiplies every pixel by the
// screen's factor; the walk at 1.5, in which the dialogs' scalers have grown
// them already, for that factor's screen alone.
QStringList offScreen(const QWidget& dialog)
{
    const double drawn = DialogScaler::screenDpiFactor();
    QStringList found;
    for (const TargetScreen& screen : kTargetScreens) {
        if (drawn > 1 && screen.factor < drawn)
            continue;
        const double ratio = screen.factor / drawn;
        const int width = int(std::ceil(dialog.width() * ratio + 16 * screen.factor));
        const int height = int(std::ceil(dialog.height() * ratio + 39 * screen.factor));
        const QSize room(screen.pixels.width(), screen.pixels.height() - int(40 * screen.factor));
        if (width > room.width() || height > room.height())
            found << QStringLiteral("%1 x %2 does not fit a %3 screen (%4 x %5 free)")
                         .arg(width)
                         .arg(height)
                         .arg(QLatin1String(screen.name))
                         .arg(room.width())
                         .arg(room.height());
    }
    return found;
}

// A widget's place in its dialog by the names of the widgets that hold it;
// a widget without a name goes by its class and its place among its
// siblings of that class.
QString widgetPath(QWidget* w, QWidget& dialog)
{
    QStringList parts;
    for (QWidget* p = w; p && p != &dialog; p = p->parentWidget()) {
        QString name = p->objectName();
        if (name.isEmpty()) {
            int index = 0;
            if (QWidget* parent = p->parentWidget()) {
                for (QObject* sibling : parent->children()) {
                    if (sibling == p)
                        break;
                    if (sibling->metaObject() == p->metaObject())
                        ++index;
                }
            }
            name = QStringLiteral("%1#%2")
                       .arg(QLatin1String(p->metaObject()->className()))
                       .arg(index);
        }
        parts.prepend(name);
    }
    return parts.join(QLatin1Char('/'));
}

// The widget shown at a path (a page replaced may linger hidden until it is
// deleted).
QWidget* widgetAt(const QString& path, QWidget& dialog)
{
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->isVisible() && widgetPath(w, dialog) == path)
            return w;
    }
    return nullptr;
}

// Where a widget placed by hand stands in its parent, and the parent's size.
struct Placement
{
    QRect rect;
    QSize parent;
};
// By dialog and state (what the dialog shows), then by widget path.
using Placements = QHash<QString, QHash<QString, Placement>>;

// Widgets that the dialog's code places itself: not those of a layout, nor
// the parts of Qt's compound widgets, nor what a view places in its viewport.
bool placedByHand(QWidget* w)
{
    QWidget* parent = w->parentWidget();
    if (!parent || parent->layout() || w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    if (qobject_cast<QTabWidget*>(parent) || qobject_cast<QTabBar*>(parent)
        || qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)
        || qobject_cast<QLineEdit*>(parent) || qobject_cast<QAbstractScrollArea*>(parent))
        return false;
    return !qobject_cast<QAbstractScrollArea*>(parent->parentWidget());
}

// The group boxes and framed widgets whose frame what holds them cuts off
// (a page wider than its tab widget cuts what stands at its right).
QStringList pastTheirParents(QWidget& dialog)
{
    QStringList found;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0 || outOfSight(w))
            continue;
        auto* frame = qobject_cast<QFrame*>(w);
        const bool framed = qobject_cast<QGroupBox*>(w)
            || (frame && frame->frameShape() != QFrame::NoFrame && !qobject_cast<QLabel*>(w)
                && !qobject_cast<QAbstractScrollArea*>(w->parentWidget()));
        if (!framed)
            continue;
        const QRect whole(w->mapTo(&dialog, QPoint()), w->size());
        const QRect shown = inView(w, dialog);
        if (shown != whole)
            found << QStringLiteral("%1 (%2,%3 %4x%5) shows only %6x%7 of its frame")
                         .arg(widgetPath(w, dialog))
                         .arg(whole.x())
                         .arg(whole.y())
                         .arg(whole.width())
                         .arg(whole.height())
                         .arg(shown.width())
                         .arg(shown.height());
    }
    return found;
}

// A font family combo box lists the machine's fonts, not the designer's texts.
bool listsFonts(const QComboBox* combo)
{
    static const QStringList families = QFontDatabase::families();
    return combo->count() > 0 && families.contains(combo->itemText(combo->count() - 1))
        && families.contains(combo->itemText(0));
}

// A dialog walked as its user would: each tab of each tab widget, each
// item of each combo box, each radio button and each check box shown. A
// choice that makes the dialog show other widgets, texts or states leads to
// a state of its own, which is looked at whole and whose new choices are
// walked in turn, up to three choices deep; in a state seen before only
// the combo box chosen is looked at. Nothing is accepted: the caller
// rejects the dialog afterwards.
class DialogWalk
{
public:
    static constexpr int kLongList = 32;

    // `depth`: how many choices deep the walk goes (0: the pages only).
    DialogWalk(QDialog& dialog, const QString& name, Placements* placements, int depth = 3)
        : m_dialog(dialog)
        , m_name(name)
        , m_placements(placements)
        , m_depth(depth)
    {
        m_items.owner = name;
    }

    void run()
    {
        m_dialog.show();
        settle();
        look(0);
        if (m_dialog.inherits("QChartDlg")) {
            for (const char* form : { "reload_tabwidget", "reload_Donut", "reload_common" }) {
                QMetaObject::invokeMethod(&m_dialog, form);
                look(0);
            }
        }
        m_page.clear();
        everyItem();
        m_dialog.hide();
    }

    // Cut and overlapping texts, each after the page that shows it.
    QStringList cut;
    // Chinese texts the English interface should not show.
    QStringList chinese;
    int states = 0;
    ViewCounts counts;

private:
    void look(int depth)
    {
        bool paged = false;
        const auto tabWidgets = m_dialog.findChildren<QTabWidget*>();
        for (const QPointer<QTabWidget> tabs : tabWidgets) {
            if (!tabs || !tabs->isVisible())
                continue;
            paged = true;
            const int current = tabs->currentIndex();
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                m_page = tabs->tabText(i);
                visit(depth);
            }
            if (tabs)
                tabs->setCurrentIndex(current);
        }
        if (!paged) {
            m_page.clear();
            visit(depth);
        }
    }

    // Each item of each combo box placed by hand or shown, chosen or not: a
    // long list, and one that only a command shows (a group for another
    // kind of entry), is held to its field too.
    void everyItem()
    {
        for (QComboBox* combo : m_dialog.findChildren<QComboBox*>()) {
            if ((!combo->isVisible() && !placedByHand(combo)) || listsFonts(combo))
                continue;
            for (int i = 0; i < combo->count(); ++i) {
                const ShownText t = comboText(combo, i);
                if (!t.widget)
                    continue;
                const QString found = cutText(t, m_dialog);
                if (!found.isEmpty())
                    note(found);
            }
        }
    }

    // What the dialog shows, apart from the place and size of its widgets
    // (the same at any scale), the item a combo box shows and the scroll
    // bars a view shows when it needs them.
    QString state()
    {
        QStringList parts;
        for (QWidget* w : m_dialog.findChildren<QWidget*>()) {
            if (!w->isVisible() || qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
                continue;
            QString part = widgetPath(w, m_dialog) + (w->isEnabled() ? u'+' : u'-');
            if (auto* label = qobject_cast<QLabel*>(w))
                part += label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                part += button->text() + (button->isChecked() ? u'*' : u' ');
            else if (auto* box = qobject_cast<QGroupBox*>(w))
                part += box->title() + (box->isChecked() ? u'*' : u' ');
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                part += QString::number(combo->count());
            parts << part;
        }
        parts.sort();
        return QString::fromLatin1(
            QCryptographicHash::hash(parts.join(u'\n').toUtf8(), QCryptographicHash::Md5).toHex());
    }

    // A text found cut once is told once, after the page that showed it
    // first.
    void note(const QString& found)
    {
        if (m_noted.contains(found))
            return;
        m_noted.insert(found);
        cut << (m_page.isEmpty() ? found : m_page + QStringLiteral(": ") + found);
    }

    // Looks at the dialog as it is now; walks the choices it offers when
    // it shows something not seen before.
    void visit(int depth)
    {
        const QString now = state();
        if (m_states.contains(now))
            return;
        m_states.insert(now);
        ++states;
        for (const QString& f : cutTexts(m_dialog) + cutViewTexts(m_dialog, &counts, &m_items))
            note(f);
        for (const QString& f : offScreen(m_dialog))
            note(f);
        for (const QString& f : pastTheirParents(m_dialog))
            note(f);
        for (const QString& text : foreignTexts(m_dialog, bEnglishUi != 0)) {
            if (!chinese.contains(text))
                chinese << text;
        }
        if (m_placements)
            place(now);
        if (depth < m_depth)
            choose(depth + 1);
    }

    void place(const QString& now)
    {
        QHash<QString, Placement>& placed = (*m_placements)[m_name + u'|' + now];
        for (QWidget* w : m_dialog.findChildren<QWidget*>()) {
            if (w->isVisible() && placedByHand(w))
                placed.insert(
                    widgetPath(w, m_dialog), { w->geometry(), w->parentWidget()->size() });
        }
    }

    // The choices shown and enabled that the states before this one did not
    // offer (a combo box counts again once it lists other items) and that
    // were not walked yet. Combo boxes go first, radio buttons, which
    // choose modes, last; each is found again by its place, as an earlier
    // choice may have rebuilt its page.
    void choose(int depth)
    {
        QList<std::pair<int, QString>> choices;
        QSet<QString> offered = m_offered;
        for (QWidget* w : m_dialog.findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled())
                continue;
            if (const int order = choiceOrder(w)) {
                const QString key = choiceKey(w);
                if (!m_offered.contains(key))
                    choices.append({ order, widgetPath(w, m_dialog) });
                offered.insert(key);
            }
        }
        std::stable_sort(choices.begin(), choices.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
        const QSet<QString> before = std::exchange(m_offered, offered);
        for (const auto& choice : std::as_const(choices)) {
            QWidget* w = widgetAt(choice.second, m_dialog);
            if (!w || !w->isEnabled())
                continue;
            const QString key = choiceKey(w);
            if (m_walked.contains(key))
                continue;
            m_walked.insert(key);
            if (auto* combo = qobject_cast<QComboBox*>(w))
                chooseEach(combo, depth);
            else if (auto* box = qobject_cast<QGroupBox*>(w))
                toggle(box, depth);
            else
                press(static_cast<QAbstractButton*>(w), depth);
        }
        m_offered = before;
    }

    // 1 a combo box, 2 a check box or a group box with one, 3 a radio
    // button; 0 no choice.
    static int choiceOrder(QWidget* w)
    {
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->isEditable() || listsFonts(combo) ? 0 : 1;
        if (auto* box = qobject_cast<QGroupBox*>(w))
            return box->isCheckable() ? 2 : 0;
        if (qobject_cast<QCheckBox*>(w))
            return 2;
        return qobject_cast<QRadioButton*>(w) ? 3 : 0;
    }

    QString choiceKey(QWidget* w)
    {
        QString key = widgetPath(w, m_dialog);
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                key += u'\n' + combo->itemText(i);
        }
        return key;
    }

    void chooseEach(QComboBox* box, int depth)
    {
        // A long list is one of values, not of modes: its items are held to
        // the field (everyItem) without being chosen one by one.
        if (box->count() > kLongList)
            return;
        const QPointer<QComboBox> combo(box);
        const int current = combo->currentIndex();
        for (int i = 0; combo && i < combo->count(); ++i) {
            if (i == current)
                continue;
            pick(combo, i);
            lookAfterChoice(combo, depth);
        }
        if (combo && combo->currentIndex() != current)
            pick(combo, current);
    }

    static void pick(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
    }

    // After a choice: the whole dialog when it shows something new, and
    // then each other page of its tab widgets (a mode chosen on one page
    // may show groups on another); else the item the combo box shows now.
    void lookAfterChoice(QComboBox* combo, int depth)
    {
        settle();
        const qsizetype before = m_states.size();
        visit(depth);
        if (m_states.size() != before) {
            otherPages(depth);
            return;
        }
        if (!combo || !combo->isVisible())
            return;
        const ShownText t = shownText(combo);
        if (t.widget) {
            const QString found = cutText(t, m_dialog);
            if (!found.isEmpty())
                note(found);
        }
    }

    void otherPages(int depth)
    {
        const QString page = m_page;
        const auto tabWidgets = m_dialog.findChildren<QTabWidget*>();
        for (const QPointer<QTabWidget> tabs : tabWidgets) {
            if (!tabs || !tabs->isVisible())
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                if (i == current)
                    continue;
                tabs->setCurrentIndex(i);
                m_page = tabs->tabText(i);
                visit(depth);
            }
            if (tabs)
                tabs->setCurrentIndex(current);
        }
        m_page = page;
    }

    // A page put into a layout shows, and a layout takes its new geometry,
    // once the calls and requests posted meanwhile have run; nothing needs
    // painting.
    static void settle()
    {

        for (int i = 0; i < 2; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
    }

    // A checkable group box checked or unchecked as its title's box does,
    // then set back.
    void toggle(QGroupBox* box, int depth)
    {
        const QString restore = widgetPath(box, m_dialog);
        const bool checked = box->isChecked();
        box->setChecked(!checked);
        emit box->clicked(!checked);
        lookAfterChoice(nullptr, depth);
        if (auto* back = qobject_cast<QGroupBox*>(widgetAt(restore, m_dialog));
            back && back->isEnabled() && back->isChecked() != checked) {
            back->setChecked(checked);
            emit back->clicked(checked);
        }
    }

    // A radio button or check box pressed, then the choice it replaced
    // pressed again (found by its place: the press may have rebuilt it).
    void press(QAbstractButton* button, int depth)
    {
        if (qobject_cast<QRadioButton*>(button) && button->isChecked())
            return;
        QString restore;
        if (qobject_cast<QCheckBox*>(button)) {
            restore = widgetPath(button, m_dialog);
        } else {
            const QList<QAbstractButton*> mates = button->group()
                ? button->group()->buttons()
                : button->parentWidget()->findChildren<QAbstractButton*>(
                    Qt::FindDirectChildrenOnly);
            for (QAbstractButton* mate : mates) {
                if (qobject_cast<QRadioButton*>(mate) && mate->isChecked())
                    restore = widgetPath(mate, m_dialog);
            }
        }
        button->click();
        lookAfterChoice(nullptr, depth);
        if (restore.isEmpty())
            return;
        if (auto* back = qobject_cast<QAbstractButton*>(widgetAt(restore, m_dialog)); back
            && back->isEnabled() && back->isVisible()
            && (qobject_cast<QCheckBox*>(back) || !back->isChecked()))
            back->click();
    }

    QDialog& m_dialog;
    const QString m_name;
    Placements* m_placements;
    const int m_depth;
    QString m_page;
    QSet<QString> m_states;
    QSet<QString> m_walked;
    QSet<QString> m_offered;
    QSet<QString> m_noted;
    ItemMemo m_items;
};

// Each page of a dialog shown in turn, with every choice it offers.
QStringList cutTextsOnEveryPage(QDialog& dialog)
{
    DialogWalk walk(dialog, QString(), nullptr);
    walk.run();
    return walk.cut;
}

// The widgets that stand at another scale than what holds them: those that
// keep their place and size in a widget grown 1.5 times, and those grown
// in a widget that keeps its size. `one` and `scaled` hold the places of
// the same walk at the factors 1 and 1.5.
QStringList unscaledWidgets(const Placements& one, const Placements& scaled)
{
    const auto near = [](int a, double b, int slack) { return std::abs(a - b) <= slack; };
    const auto times = [](const QRect& r, double f) {
        return std::array<double, 4> { std::trunc(r.x() * f), std::trunc(r.y() * f),
            std::trunc(r.width() * f), std::trunc(r.height() * f) };
    };
    const auto at = [&](const QRect& r, const std::array<double, 4>& e, int slack) {
        return near(r.x(), e[0], slack) && near(r.y(), e[1], slack) && near(r.width(), e[2], slack)
            && near(r.height(), e[3], slack);
    };
    QStringList found;
    for (auto state = one.cbegin(); state != one.cend(); ++state) {
        const auto other = scaled.constFind(state.key());
        if (other == scaled.cend())
            continue;
        const QString dialog = state.key().section(u'|', 0, 0);
        for (auto it = state->cbegin(); it != state->cend(); ++it) {
            const auto s = other->constFind(it.key());
            if (s == other->cend() || it->parent.isEmpty())
                continue;
            const double fw = double(s->parent.width()) / it->parent.width();
            const double fh = double(s->parent.height()) / it->parent.height();
            const bool grown = fw > 1.4 && fw < 1.6 && fh > 1.4 && fh < 1.6;
            const bool kept = s->parent == it->parent;
            if (!grown && !kept)
                continue;
            const QRect& r = s->rect;
            if (grown ? at(r, times(it->rect, 1.5), 2) : at(r, times(it->rect, 1), 1))
                continue;
            const QString line = QStringLiteral("%1 %2: (%3,%4 %5x%6) at factor 1, (%7,%8 %9x%10) "
                                                "at 1.5 in a parent %11")
                                     .arg(dialog, it.key())
                                     .arg(it->rect.x())
                                     .arg(it->rect.y())
                                     .arg(it->rect.width())
                                     .arg(it->rect.height())
                                     .arg(r.x())
                                     .arg(r.y())
                                     .arg(r.width())
                                     .arg(r.height())
                                     .arg(grown ? QStringLiteral("grown") : QStringLiteral("kept"));
            if (!found.contains(line))
                found << line;
        }
    }
    return found;
}

// What a status bar field shows.
QString fieldText(QWidget* field)
{
    if (auto* label = qobject_cast<QLabel*>(field))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit->text();
    return QString();
}

// A button that opens the address dialog: no text, and the address icon,
// whatever size its dialog has rendered it at.
bool isAddressButton(const QAbstractButton* button)
{
    if (!button->text().isEmpty() || button->icon().isNull())
        return false;
    const auto image = [](const QIcon& icon) {
        return icon.pixmap(16, 16)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32)
            .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    static const QImage address
        = image(QIcon(QStringLiteral(":/addressintput/images/address.bmp")));
    const QImage own = image(button->icon());
    qint64 difference = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb a = own.pixel(x, y);
            const QRgb b = address.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                + std::abs(qBlue(a) - qBlue(b));
        }
    }
    // Rescaled pictures of the icon differ by a few levels a pixel.
    return difference < 16 * 16 * 3 * 24;
}

// Whether the one entry found tells of `reported`, or, with `reported`
// empty, nothing was found.
bool foundOnly(const QStringList& found, const QString& reported)
{
    if (reported.isEmpty())
        return found.isEmpty();
    return found.size() == 1 && found.first().contains(reported);
}

// Writes out every entry found (a test's message is cut short) and answers
// whether there are none.
bool noneFound(const QStringList& found)
{
    for (const QString& f : found)
        qWarning("%s", qPrintable(f));
    return found.isEmpty();
}

// Every action of a menu and of its submenus, in order.
QList<QAction*> menuActions(QMenu* menu)
{
    QList<QAction*> actions;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu())
            actions << menuActions(a->menu());
        else
            actions << a;
    }
    return actions;
}

// Every node of a tree, depth first.
// The index paths of a node and of everything below it.
QList<QList<int>> treePaths(QTreeWidgetItem* node, const QList<int>& path)
{
    QList<QList<int>> paths { path };
    for (int i = 0; i < node->childCount(); ++i)
        paths << treePaths(node->child(i), path + QList<int> { i });
    return paths;
}

QTreeWidgetItem* treeNodeAt(QTreeWidget* tree, const QList<int>& path)
{
    QTreeWidgetItem* node = tree->topLevelItem(path.first());
    for (qsizetype i = 1; node && i < path.size(); ++i)
        node = node->child(path[i]);
    return node;
}

// A project of one screen in a window in the English interface, or in the
// Chinese one switched to afterwards.
void englishProject(MainWindow& w, bool english = true)
{
    w.form().action_english->trigger();
    for (auto [name, kind] : { std::pair { "Main", 0 }, { "Popup", 1 }, { "Keys", 2 } }) {
        auto* scene = new ZudDrawScene;
        scene->m_name = QString::fromLatin1(name);
        scene->m_sceneKind = kind;
        // A macro each screen and window runs, as their property dialogs
        // and the macro-use list show.
        ScreenScript run;
        run.scriptName = QStringLiteral("M1");
        run.period = 10;
        scene->m_scripts.append(run);
        w.session().scenes().append(scene);
    }
    // A static text on the main screen, for the text list and the control
    // finder to show.
    auto* label = new StaticTextItem;
    label->createDefaultChildren(QRectF(20, 20, 120, 40));
    StaticTextAttr attr;
    attr.sText = QStringLiteral("T1");
    attr.vLanguages.append(StaticLangText());
    attr.vLanguages.last().sText = attr.sText;
    label->setTextAttr(attr);
    w.session().scenes().first()->addItem(label);
    ProjectSettings* settings = w.session().settings();
    // A start-up picture imported, as the logo dialog lists it.
    PicLibInfo logo;
    logo.sName = QStringLiteral("Logo1");
    logo.sFileName = QStringLiteral("logo1.png");
    logo.sType = QStringLiteral("PNG");
    logo.nWidth = 80;
    logo.nHeight = 40;
    {
        QImage picture(80, 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QBuffer bytes(&logo.data);
        bytes.open(QIODevice::WriteOnly);
        picture.save(&bytes, "PNG");
    }
    settings->startImages.append(logo);
    settings->sComPorts = QStringLiteral("COM1/COM2");
    // A panel model: the data log's items take their room from it.
    settings->sPanelModel = QStringLiteral("PW-070W");
    // A Modbus connection and one of each protocol whose areas hold 32-bit
    // values, with their drivers of the catalogue.
    const auto protocol = [&w](const char* name, const char* maker, const char* model) {
        ProtocolInfo p;
        p.sName = QLatin1String(name);
        p.sMaker = QLatin1String(maker);
        p.sModel = QLatin1String(model);
        if (const SerialDriverInfo* d
            = w.session().catalogues().driverCatalogue.findDriver(p.sMaker, p.sModel))
            p.driver = *d;
        return p;
    };
    settings->vLinkPorts[0].vProtocols.append(protocol("PLC1", "MODBUS", "Modbus_RTU"));
    if (settings->vLinkPorts.size() > 1) {
        settings->vLinkPorts[1].vProtocols.append(protocol("S7", "SIEMENS", "Siemens_S7_200"));
        settings->vLinkPorts[1].vProtocols.append(protocol("MX", "PANKONG", "MX_Series"));
    }
    // The alarm, recipe and data log controls need these to open; the
    // condition alarms read an S7-200 double word, as a project may hold.
    SystemParameters* system = w.session().systemParameters();
    system->condAlarms.records.append(CondAlarmRecord());
    system->condAlarms.nReadLen = 1;
    system->condAlarms.nLanCount = 1;
    QVERIFY(checkAddressText(system->condAlarms.sReadAddr, QStringLiteral("[S7]VD100"), 1)
        == AddrCheckValid);
    system->recipes.append(RecipeRecord());
    system->recipes.last().sRecipeName = QStringLiteral("R1");
    system->dataLogs.append(DataLogRecord());
    system->dataLogs.last().sHisdatalogName = QStringLiteral("Log1");
    // A row in each list of the project's records that the dialogs show.
    // What the user named or typed (names, texts, addresses) carries a digit
    // or is one of the names kept, and so passes in either interface
    // language: a word of the interface's own in a list is held to the
    // language as every other.
    DataLogItem sampled;
    sampled.sAddrName = QStringLiteral("LW10");
    system->dataLogs.last().items.append(sampled);
    system->bitAlarms.nReadLen = 2;
    system->bitAlarms.messages = { { 1, QStringLiteral("A1") }, { 1, QStringLiteral("A2") } };
    system->dataTransfers.append(DataTransferRecord());
    ScriptRecord macro;
    macro.name = QStringLiteral("M1");
    macro.setText(ScriptRecord::macroSkeleton());
    // Compiled, as a macro must be for a screen to run it.
    macro.setCompiled(true);
    w.session().scripts().append(macro);
    GlobalMacroInfo global;
    global.sScript = macro.name;
    settings->globalMacros.append(global);
    InitMacroInfo init;
    init.sScript = macro.name;
    settings->initMacros.append(init);
    w.session().setOpen(true);
    // The tree's rebuild after a project is read is one of the window's own slots.
    QVERIFY(QMetaObject::invokeMethod(&w, "openPro_reTreeCtl"));
    QVERIFY(QMetaObject::invokeMethod(&w, "setupToolBars"));
    if (!english)
        w.form().action_chinese->trigger();
}

// A saved project of one screen on a panel model with a protocol, opened
// again, so that the compile runs without asking to save first.
void compilableProject(MainWindow& w, const QString& file, bool english)
{
    w.form().action_english->trigger();
    QVERIFY(QMetaObject::invokeMethod(&w, "newProjectData"));
    w.session().settings()->sPanelModel = QStringLiteral("PW-070W");
    auto* scene = new ZudDrawScene;
    scene->m_name = QStringLiteral("Main");
    scene->m_number = QStringLiteral("0");
    scene->m_sceneKind = 0;
    scene->setSceneRect(0, 0, 800, 480);
    w.session().scenes().append(scene);
    QVERIFY(QMetaObject::invokeMethod(&w, "connectSceneMessages", Q_ARG(ZudDrawScene*, scene)));
    w.session().systemParameters()->sFirstScene = QStringLiteral("Main");
    QVERIFY(!w.session().settings()->vLinkPorts.isEmpty());
    ProtocolInfo modbus;
    modbus.sName = QStringLiteral("PLC1");
    modbus.sMaker = QStringLiteral("MODBUS");
    modbus.sModel = QStringLiteral("Modbus_RTU");
    if (const SerialDriverInfo* d
        = w.session().catalogues().driverCatalogue.findDriver(modbus.sMaker, modbus.sModel))
        modbus.driver = *d;
    modbus.nStation = 1;
    w.session().settings()->vLinkPorts[0].vProtocols = { modbus };
    QVERIFY(
        QMetaObject::invokeMethod(&w, "SaveProjectToFile", Q_ARG(QString, file), Q_ARG(int, 0)));
    w.createopenprodlg(file);
    QCOMPARE(w.session().scenes().size(), 1);
    QVERIFY(!w.session().isModified());
    if (!english)
        w.form().action_chinese->trigger();
}

// The rows of a case in both interface languages.
void inBothLanguages()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << true;
    QTest::newRow("Chinese") << false;
}

} // namespace

class TestEnglishDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QTranslator m_catalogue;
    QTimer m_watchdog;
    QStringList m_found;
    QStringList m_shown;
    QStringList m_boxes;
    // Texts cut or overlapping, blank buttons, each after its dialog's name.
    QStringList m_cut;
    // The dialog or command that runs at the moment.
    QString m_opener;
    // Where the walks found the widgets placed, and how many states they
    // looked at.
    Placements m_placements;
    int m_states = 0;
    ViewCounts m_views;
    int m_walking = 0;
    // Address buttons pressed for each area: on while the address walk runs;
    // the area the next address dialog takes and how many it offered.
    bool m_picking = false;
    int m_area = 0;
    int m_areas = 0;
    QString m_field;
    // The fields so walked and the addresses so taken, by area.
    int m_fields = 0;
    QSet<QString> m_taken;
    // The catalogues a case in the Chinese interface took away.
    QList<QTranslator*> m_removed;
    bool m_chinese = false;
    // What a user does in a dialog before the walk looks at it.
    std::function<void(QDialog&)> m_beforeWalk;
    // How a dialog opened there is answered instead of walked (true).
    std::function<bool(QDialog&)> m_answer;

    // The interface language of a case. The Chinese one takes away the
    // test's English catalogue and any a window's language switch left
    // installed, until the case ends.
    void runIn(bool english)
    {
        if (english)
            return;
        m_chinese = true;
        bEnglishUi = 0;
        QCoreApplication::removeTranslator(&m_catalogue);
        m_removed
            = QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
        for (QTranslator* t : std::as_const(m_removed))
            QCoreApplication::removeTranslator(t);
    }

private slots:
    void initTestCase()
    {
        qputenv("PANELWEFT_HOME", m_home.path().toUtf8());
        // What the texts need is measured in the designer's own style and
        // fonts, at the design size.
        QApplication::setStyle(new QMyStyleXP);
        Startup::installFontSubstitutions();
        DialogScaler::setFactorOverride(1.0);
        QVERIFY(m_catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&m_catalogue);
        bEnglishUi = 1;
        answerPrompts();
        // A dialog that runs past the prompter would block the test: it is
        // closed and named.
        connect(&m_watchdog, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                m_found << QStringLiteral("not through the prompter: ")
                        + QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
            if (QWidget* popup = QApplication::activePopupWidget()) {
                m_found << QStringLiteral("popup not through the prompter: ")
                        + QString::fromLatin1(popup->metaObject()->className());
                popup->close();
            }
        });
        m_watchdog.start(200);
    }
    void cleanupTestCase()
    {
        m_watchdog.stop();
        DialogScaler::setFactorOverride(0);
        HelpTopic::setOpener({});
        Prompter::reset();
        QCoreApplication::removeTranslator(&m_catalogue);
    }
    void init()
    {
        g_comboTexts = 0;
        m_found.clear();
        m_shown.clear();
        m_boxes.clear();
        m_cut.clear();
        m_placements.clear();
        m_states = 0;
        m_views = {};
        m_fields = 0;
        m_taken.clear();
    }
    void cleanup()
    {
        if (!m_chinese)
            return;
        m_chinese = false;
        for (QTranslator* t : std::as_const(m_removed)) {
            QCoreApplication::removeTranslator(t);
            QCoreApplication::installTranslator(t);
        }
        m_removed.clear();
        QCoreApplication::installTranslator(&m_catalogue);
        bEnglishUi = 1;
    }

    void treeNodeDialogs_data()
    {
        QTest::addColumn<int>("node");
        QTest::addColumn<bool>("english");
        for (auto [name, node] : std::initializer_list<std::pair<const char*, ProjectTree::Node>> {
                 { "parameters", ProjectTree::Parameters },
                 { "panel status", ProjectTree::PanelStatus },
                 { "plc control", ProjectTree::PlcControl }, { "clock", ProjectTree::Clock },
                 { "file protection", ProjectTree::FileProtection },
                 { "languages", ProjectTree::Languages },
                 { "global macro", ProjectTree::GlobalMacro },
                 { "init macro", ProjectTree::InitMacro },
                 { "bit alarms (not built)", ProjectTree::BitAlarms } }) {
            QTest::addRow("%s English", name) << int(node) << true;
            QTest::addRow("%s Chinese", name) << int(node) << false;
        }
    }
    void treeNodeDialogs()
    {
        QFETCH(int, node);
        QFETCH(bool, english);
        runIn(english);
        ProjectSession session;
        session.setOpen(true);
        ProjectTree tree(true);
        SerialDriverCatalogue drivers = loadSerialDriverCatalogue();
        QMap<QString, QString> makers = loadMakerNameLines();
        QMap<QString, PanelModelInfo> models;
        ProjectTreeController controller(tree, session, { &drivers, &makers, &models }, nullptr);
        controller.doubleClicked(tree.node(ProjectTree::Node(node)));
        QVERIFY2(m_found.isEmpty(), qPrintable(m_found.join('\n')));
        QVERIFY2(noneFound(m_cut), qPrintable(m_cut.join('\n')));
    }

    void portAndProtocolDialogs_data() { inBothLanguages(); }
    void portAndProtocolDialogs()
    {
        QFETCH(bool, english);
        runIn(english);
        ProjectSession session;
        session.setOpen(true);
        session.settings()->sComPorts = QStringLiteral("COM1/COM2");
        ProtocolInfo first;
        first.sName = QStringLiteral("PLC1");
        first.sMaker = QStringLiteral("MODBUS");
        first.sModel = QStringLiteral("Modbus_RTU");
        session.settings()->vLinkPorts[0].vProtocols.append(first);
        ProjectTree tree(true);
        tree.buildPorts(session.settings()->vLinkPorts, session.settings()->sComPorts);
        SerialDriverCatalogue drivers = loadSerialDriverCatalogue();
        QMap<QString, QString> makers = loadMakerNameLines();
        QMap<QString, PanelModelInfo> models;
        ProjectTreeController controller(tree, session, { &drivers, &makers, &models }, nullptr);
        QTreeWidgetItem* com1 = tree.node(ProjectTree::Connections)->child(0);
        tree.widget()->setCurrentItem(com1);
        controller.doubleClicked(com1);
        controller.addProtocol();
        tree.widget()->setCurrentItem(com1->child(0));
        controller.openCurProtocol();
        QVERIFY2(m_found.isEmpty(), qPrintable(m_found.join('\n')));
        QVERIFY2(noneFound(m_cut), qPrintable(m_cut.join('\n')));
    }

    // Every command of the menu bar, but those that leave the designer,
    // change the language or start a compile, a transfer or a simulation,
    // at the design size and at 1.5 times it.
    void menuCommands()
    {
        atBothScales([this] {
            MainWindow w;
            englishProject(w);
            windowViews(w, QStringLiteral("with a project"));
            // A macro's uses looked up: the pane lists each.
            m_answer = [](QDialog& d) {
                auto* find = qobject_cast<MarcoFindDlg*>(&d);
                if (!find)
                    return false;
                find->m_strMacroName = QStringLiteral("M1");
                find->accept();
                return true;
            };
            w.findChild<QAction*>(QStringLiteral("action_macro_find"))->trigger();
            m_answer = {};
            windowViews(w, QStringLiteral("after a macro search"));
            walkMenus(w);
        });
        QVERIFY(m_shown.size() > 60);
        metEverySortOfView();
        QVERIFY2(m_found.isEmpty(), qPrintable(m_found.join('\n')));
        QVERIFY2(noneFound(m_cut), qPrintable(m_cut.join('\n')));
    }

    // The compile, download, upload, upgrade, restore and USB driver
    // commands of the menus on a saved project: what the compile writes into
    // the message pane and every dialog the commands open. No panel is
    // needed: each dialog is looked at and closed.
    void buildAndTransferCommands_data() { inBothLanguages(); }
    void buildAndTransferCommands()
    {
        QFETCH(bool, english);
        runIn(english);
        // A work folder of its own: the saved project must not enter the
        // recent files that the other walks open.
        QTemporaryDir home;
        qputenv("PANELWEFT_HOME", home.path().toUtf8());
        walkBuildAndTransfer(home.filePath(QStringLiteral("walk.pnw")), english);
        qputenv("PANELWEFT_HOME", m_home.path().toUtf8());
        if (QTest::currentTestFailed())
            return;
        for (const char* dialog : { "DownLoadDlg", "QUpLoadDlgEx", "UpGradeDlg", "Compress" })
            QVERIFY2(m_shown.contains(QLatin1String(dialog)), dialog);
        QVERIFY(!m_boxes.filter(QStringLiteral("zudusb")).isEmpty());
        QVERIFY2(noneFound(emptyViews(m_views)), "a view showed no row: its items went unchecked");
        QVERIFY2(m_found.isEmpty(), qPrintable(m_found.join('\n')));
        QVERIFY2(noneFound(m_cut), qPrintable(m_cut.join('\n')));
    }

    // The main window at the width of each target screen, its status bar
    // filled as the editor fills it for a control of every kind: each field
    // shows its text whole and lies inside the window, which is no wider
    // than the screen.
    void statusBarShowsItsFieldsWhole_data()
    {
        QTest::addColumn<QSize>("screen"); // in the window's own pixels
        QTest::addColumn<bool>("english");
        for (const TargetScreen& s : kTargetScreens) {
            const QSize size(int(s.pixels.width() / s.factor),
                int((s.pixels.height() - 40 * s.factor) / s.factor));
            QTest::addRow("%s English", s.name) << size << true;
            QTest::addRow("%s Chinese", s.name) << size << false;
        }
    }
    void statusBarShowsItsFieldsWhole()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, english);
        runIn(english);
        MainWindow w;
        englishProject(w, english);
        w.resize(screen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ZudDrawScene* scene = w.currentScene();
        QVERIFY(scene);
        QStringList found;
        const auto note = [&found](const QString& text) {
            if (!found.contains(text))
                found << text;
        };
        int kinds = 0;
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            if (!kind || !kind->create)
                continue;
            const std::unique_ptr<QGraphicsItem> item(kind->create());
            if (!item)
                continue;
            ++kinds;
            scene->showDoubleClickedItem(item.get());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (w.width() > screen.width())
                note(QStringLiteral("the window is %1 wide").arg(w.width()));
            const auto fields = w.statusBar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* field : fields) {
                if (!field->isVisible() || field->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                const QRect at(field->mapTo(&w, QPoint()), field->size());
                if (!w.rect().contains(at))
                    note(QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 is off the window")
                             .arg(QLatin1String(field->metaObject()->className()), fieldText(field))
                             .arg(at.x())
                             .arg(at.y())
                             .arg(at.width())
                             .arg(at.height()));
                if (auto* label = qobject_cast<QLabel*>(field)) {
                    const ShownText t = shownText(label);
                    if (t.widget) {
                        const QString cut = cutText(t, w);
                        if (!cut.isEmpty())
                            note(QStringLiteral("label ") + cut);
                    }
                }
            }
        }
        QVERIFY(kinds > 20);
        QVERIFY2(noneFound(found), qPrintable(found.join('\n')));
    }

    // Every context menu of the tree, each entry run, and every node's
    // double click, at the design size and at 1.5 times it.
    void treeMenusAndNodes()
    {
        atBothScales([this] {
            MainWindow w;
            englishProject(w);
            walkTree(w);
        });
        QVERIFY(m_shown.size() > 60);
        metEverySortOfView();
        for (const char* dialog : { "ClockPropertyDialog", "QCopyScreenDlg", "QCopyWindowDlg" })
            QVERIFY2(m_shown.contains(QLatin1String(dialog)), dialog);
        QVERIFY2(m_found.isEmpty(), qPrintable(m_found.join('\n')));
        QVERIFY2(noneFound(m_cut), qPrintable(m_cut.join('\n')));
    }

    // Every dialog of the palette, the menus and the tree, each of its
    // address buttons pressed once for every area the address dialog offers
    // (the panel's memory and the project's Modbus, S7-200 and MX series
    // connections): the address is taken and the dialog goes on with it.
    void everyAddressFieldTakesEveryArea()
    {
        m_picking = true;
        walkEverything();
        m_picking = false;
        qInfo("%d address fields, areas %s", m_fields,
            qPrintable(QStringList(m_taken.cbegin(), m_taken.cend()).join(' ')));
        QVERIFY(m_fields > 50);
        for (const char* area : { "LB", "LW_Bit", "LW", "RWI", "0X", "4X", "V", "VW", "M", "D" })
            QVERIFY2(m_taken.contains(QLatin1String(area)), area);
        QVERIFY2(m_found.isEmpty(), qPrintable(m_found.join('\n')));
        QVERIFY2(noneFound(m_cut), qPrintable(m_cut.join('\n')));
    }

    // The check itself, on one widget of a small dialog showing a text of
    // about 80 pixels.
    void textsThatDoNotFitAreFound_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("reported"); // empty: nothing
        QTest::newRow("label that fits") << "label" << 200 << "";
        QTest::newRow("label narrower than its text") << "label" << 40 << "needs";
        QTest::newRow("check box") << "check box" << 60 << "needs";
        QTest::newRow("radio button") << "radio button" << 60 << "needs";
        QTest::newRow("push button") << "push button" << 40 << "needs";
        QTest::newRow("push button that fits") << "push button" << 200 << "";
        QTest::newRow("group box title") << "group box" << 40 << "needs";
        QTest::newRow("combo box item") << "combo box" << 60 << "needs";
        QTest::newRow("combo box item that fits") << "combo box" << 200 << "";
        QTest::newRow("button without text or icon") << "blank button" << 40 << "shows nothing";
        QTest::newRow("two labels over each other") << "two labels" << 200 << "overlaps";
        QTest::newRow("table header narrower than its text") << "table" << 40 << "header";
        QTest::newRow("table header that fits") << "table" << 200 << "";
        QTest::newRow("list item wider than its list") << "list" << 60 << "item";
        QTest::newRow("preview larger than its view") << "preview" << 60 << "preview";
        QTest::newRow("preview that fits") << "preview" << 200 << "";
    }
    void textsThatDoNotFitAreFound()
    {
        QFETCH(QString, widget);
        QFETCH(int, width);
        QFETCH(QString, reported);
        QDialog dialog;
        dialog.resize(500, 200);
        const QString text = QStringLiteral("Monitor Addr:");
        QWidget* w = nullptr;
        if (widget == QLatin1String("label") || widget == QLatin1String("two labels"))
            w = new QLabel(text, &dialog);
        else if (widget == QLatin1String("check box"))
            w = new QCheckBox(text, &dialog);
        else if (widget == QLatin1String("radio button"))
            w = new QRadioButton(text, &dialog);
        else if (widget == QLatin1String("push button"))
            w = new QPushButton(text, &dialog);
        else if (widget == QLatin1String("group box"))
            w = new QGroupBox(text, &dialog);
        else if (widget == QLatin1String("combo box")) {
            auto* combo = new QComboBox(&dialog);
            combo->addItem(text);
            w = combo;
        } else if (widget == QLatin1String("table")) {
            auto* table = new QTableWidget(1, 2, &dialog);
            table->setHorizontalHeaderLabels({ text, QStringLiteral("B") });
            table->setColumnWidth(0, width);
            w = table;
            width = 400;
        } else if (widget == QLatin1String("list")) {
            auto* list = new QListWidget(&dialog);
            list->addItem(text);
            w = list;
        } else if (widget == QLatin1String("preview")) {
            auto* view = new QGraphicsView(new QGraphicsScene(&dialog), &dialog);
            view->scene()->addRect(0, 0, 150, 40);
            w = view;
        } else {
            w = new QPushButton(&dialog);
        }
        w->setGeometry(10, 10, width, 60);
        if (widget == QLatin1String("two labels"))
            (new QLabel(text, &dialog))->setGeometry(150, 30, 200, 60);
        const QStringList found = cutTextsOnEveryPage(dialog);
        QVERIFY2(foundOnly(found, reported), qPrintable(found.join('\n')));
    }

    // The item check on one view of a small dialog, whose items are short
    // but for one of "Monitor Addr:" (about 80 pixels): in a column or list
    // of `width`, out of sight or below a closed row.
    void itemsOfEveryViewAreHeldToTheirRoom_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("reported"); // empty: nothing
        QTest::newRow("table cell that fits") << "table" << 200 << "";
        QTest::newRow("table cell elided") << "table" << 50 << "item at row 1, column 1";
        QTest::newRow("table cell far below the rows shown")
            << "long table" << 50 << "item at row 39, column 1";
        QTest::newRow("wrapped cell in a row high enough") << "wrapping table" << 70 << "";
        QTest::newRow("word wider than its wrapped cell")
            << "wrapping table" << 40 << "item at row 0, column 0";
        QTest::newRow("tree row that fits") << "tree" << 200 << "";
        QTest::newRow("row below a closed one, cut by its indentation")
            << "tree" << 110 << "item at row 0, column 0";
        QTest::newRow("second column of a tree") << "two column tree" << 50 << "column 1";
        QTest::newRow("list of a model") << "model list" << 50 << "item at row 2, column 0";
        QTest::newRow("list of a model that fits") << "model list" << 200 << "";
        QTest::newRow("model the walk cannot read") << "unreadable" << 200 << "cannot read";
    }
    void itemsOfEveryViewAreHeldToTheirRoom()
    {
        QFETCH(QString, view);
        QFETCH(int, width);
        QFETCH(QString, reported);
        QDialog dialog;
        dialog.resize(500, 200);
        const QString text = QStringLiteral("Monitor Addr:");
        QAbstractItemView* w = nullptr;
        if (view.endsWith(QLatin1String("table"))) {
            const int rows = view == QLatin1String("long table") ? 40 : 2;
            auto* table = new QTableWidget(rows, 2, &dialog);
            table->setWordWrap(view == QLatin1String("wrapping table"));
            for (int r = 0; r < rows; ++r) {
                table->setItem(r, 0, new QTableWidgetItem(QStringLiteral("A")));
                table->setItem(r, 1, new QTableWidgetItem(QStringLiteral("B")));
            }
            if (table->wordWrap()) {
                table->item(0, 0)->setText(text);
                table->setRowHeight(0, 3 * table->fontMetrics().height());
            } else {
                table->item(rows - 1, 1)->setText(text);
            }
            table->setColumnWidth(0, width);
            table->setColumnWidth(1, width);
            w = table;
        } else if (view.endsWith(QLatin1String("tree"))) {
            auto* tree = new QTreeWidget(&dialog);
            const bool two = view == QLatin1String("two column tree");
            tree->setColumnCount(two ? 2 : 1);
            tree->setRootIsDecorated(false);
            tree->setIndentation(40);
            tree->header()->setStretchLastSection(false);
            auto* top = new QTreeWidgetItem(tree, { QStringLiteral("Box"), QStringLiteral("B") });
            new QTreeWidgetItem(top, { two ? QString() : text, two ? text : QString() });
            tree->setColumnWidth(0, width);
            tree->setColumnWidth(1, width);
            w = tree;
        } else {
            auto* model = new QStandardItemModel(&dialog);
            for (const QString& t : { QStringLiteral("A"), QStringLiteral("B"), text })
                model->appendRow(new QStandardItem(t));
            if (view == QLatin1String("unreadable"))
                model->item(1)->setData(QVariant::fromValue(QPointF(1, 2)), Qt::DisplayRole);
            auto* list = new QListView(&dialog);
            list->setModel(model);
            w = list;
        }
        w->setGeometry(10, 10, view.endsWith(QLatin1String("list")) ? width : 480, 90);
        const QStringList found = cutTextsOnEveryPage(dialog);
        QVERIFY2(foundOnly(found, reported), qPrintable(found.join('\n')));
        // The items are read for the language check too.
        bool read = false;
        for (const auto& [where, shown] : readTexts(dialog))
            read = read || shown == text;
        QVERIFY(read);
    }

    // The language check of the Chinese interface, on single texts.
    void englishInTheChineseInterfaceIsFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("english");
        QTest::newRow("English caption") << "Addr:" << true;
        QTest::newRow("English in a Chinese text") << "数据 Total Digits" << true;
        QTest::newRow("Chinese caption") << "地址：" << false;
        QTest::newRow("abbreviation") << "PLC地址" << false;
        QTest::newRow("unit with digits") << "x100ms" << false;
        QTest::newRow("rich text tags") << "<html><body><p>名 称：</p></body></html>" << false;
        QTest::newRow("product name") << "关于 PanelWeft" << false;
    }
    void englishInTheChineseInterfaceIsFound()
    {
        QFETCH(QString, text);
        QFETCH(bool, english);
        QCOMPARE(shownEnglish(text), english);
    }

    // The walk itself, on small dialogs whose fault only a choice shows, or
    // which only what holds a text shows.
    void walksFindWhatChoicesShow_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("reported"); // empty: nothing
        QTest::newRow("all fits") << 0 << "";
        QTest::newRow("combo box item not chosen") << 1 << "\"Monitor Address Value\" needs";
        QTest::newRow("page a radio button shows") << 2 << "label_hidden \"Monitor Address";
        QTest::newRow("group a combo box item shows") << 3 << "check_hidden \"Monitor Address";
        QTest::newRow("text past its group box") << 4 << "label_wide \"Monitor Address";
    }
    void walksFindWhatChoicesShow()
    {
        QFETCH(int, dialog);
        QFETCH(QString, reported);
        const QString text = QStringLiteral("Monitor Address Value");
        QDialog d;
        d.resize(500, 300);
        auto* combo = new QComboBox(&d);
        combo->setGeometry(10, 10, 300, 25);
        combo->addItems({ QStringLiteral("one"), QStringLiteral("two") });
        auto* first = new QRadioButton(QStringLiteral("First"), &d);
        first->setGeometry(10, 50, 100, 25);
        first->setChecked(true);
        auto* second = new QRadioButton(QStringLiteral("Second"), &d);
        second->setGeometry(120, 50, 100, 25);
        auto* box = new QGroupBox(QStringLiteral("Box"), &d);
        box->setGeometry(10, 90, 200, 100);
        auto* hidden = new QLabel(text, box);
        hidden->setObjectName(QStringLiteral("label_hidden"));
        hidden->setGeometry(10, 20, 180, 25);
        hidden->hide();
        auto* check = new QCheckBox(text, box);
        check->setObjectName(QStringLiteral("check_hidden"));
        check->setGeometry(10, 50, 180, 25);
        check->hide();
        switch (dialog) {
        case 1:
            combo->setFixedWidth(100);
            combo->addItem(text);
            break;
        case 2:
            hidden->setFixedWidth(60);
            connect(second, &QRadioButton::toggled, hidden, &QWidget::setVisible);
            break;
        case 3:
            check->setFixedWidth(60);
            connect(combo, &QComboBox::currentIndexChanged, check,
                [check](int i) { check->setVisible(i == 1); });
            break;
        case 4: {
            auto* wide = new QLabel(text, box);
            wide->setObjectName(QStringLiteral("label_wide"));
            wide->setGeometry(150, 20, 200, 25);
            break;
        }
        default:
            break;
        }
        const QStringList found = cutTextsOnEveryPage(d);
        QVERIFY2(foundOnly(found, reported), qPrintable(found.join('\n')));
        // The choices are undone.
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(first->isChecked());
    }

    // The scale check on a form whose frame holds two keys: a scaler that
    // leaves the frame out leaves the keys outside it at 1.5.
    void widgetsNotScaledWithWhatHoldsThemAreFound_data()
    {
        QTest::addColumn<unsigned>("options");
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("frames scaled") << 0x37fu << QStringList();
        QTest::newRow("frames left out")
            << 0x17fu
            << QStringList { "frame: (10,40 200x50) at factor 1, (10,40 200x50) at 1.5 in a "
                             "parent grown",
                   "frame/key_2: (110,10 80x20) at factor 1, (165,15 120x30) at 1.5 in a "
                   "parent kept",
                   "frame/key_1: (10,10 80x20) at factor 1, (15,15 120x30) at 1.5 in a parent "
                   "kept" };
    }
    void widgetsNotScaledWithWhatHoldsThemAreFound()
    {
        QFETCH(unsigned, options);
        QFETCH(QStringList, reported);
        Placements at[2];
        for (const int i : { 0, 1 }) {
            DialogScaler::setFactorOverride(i == 0 ? 1.0 : 1.5);
            QDialog d;
            d.resize(300, 120);
            auto* frame = new QFrame(&d);
            frame->setObjectName(QStringLiteral("frame"));
            frame->setGeometry(10, 40, 200, 50);
            for (const int key : { 1, 2 }) {
                auto* b = new QRadioButton(QStringLiteral("K"), frame);
                b->setObjectName(QStringLiteral("key_%1").arg(key));
                b->setGeometry(key == 1 ? 10 : 110, 10, 80, 20);
            }
            ScaledForm::hook(&d, nullptr, options);
            DialogWalk walk(d, QStringLiteral("form"), &at[i], 0);
            walk.run();
        }
        DialogScaler::setFactorOverride(1.0);
        QStringList found;
        for (const QString& line : unscaledWidgets(at[0], at[1]))
            found << line.section(u' ', 1);
        found.sort();
        reported.sort();
        QCOMPARE(found, reported);
    }

    // The property dialog of every control kind, opened from its palette
    // button, at the design size and at 1.5 times it.
    void paletteDialogs()
    {
        atBothScales([this] {
            MainWindow w;
            englishProject(w);
            QVERIFY(walkPalette(w) > 20);
        });
        QVERIFY(m_shown.size() > 40);
        metEverySortOfView();
        for (const char* dialog : { "QChartDlg", "QDataGroup", "qFlowBlock", "QImageShowDlg" })
            QVERIFY2(m_shown.contains(QLatin1String(dialog)), dialog);
        QVERIFY2(m_found.isEmpty(), qPrintable(m_found.join('\n')));
        QVERIFY2(noneFound(m_cut), qPrintable(m_cut.join('\n')));
    }

    // The same walks in the Chinese interface: a form widened for its
    // English texts keeps its Chinese ones whole, and shows no English but
    // names, abbreviations and units.
    void chineseTextsFitToo()
    {
        QCoreApplication::removeTranslator(&m_catalogue);
        bEnglishUi = 0;
        atBothScales([this] {
            for (const bool tree : { false, true }) {
                MainWindow w;
                englishProject(w);
                w.form().action_chinese->trigger();
                windowViews(w, QStringLiteral("in Chinese"));
                if (tree) {
                    walkTree(w);
                } else {
                    walkPalette(w);
                    walkMenus(w);
                }
            }
        });
        bEnglishUi = 1;
        QCoreApplication::installTranslator(&m_catalogue);
        QVERIFY(m_shown.size() > 120);
        metEverySortOfView();
        QVERIFY2(noneFound(m_found), qPrintable(m_found.join('\n')));
        QVERIFY2(noneFound(m_cut), qPrintable(m_cut.join('\n')));
    }

    // Every help button of every dialog the walks open, pressed: the topic
    // it opens is its dialog's (or its kind's).
    void helpButtonsOpenTheirTopics()
    {
        QMap<QString, QList<int>> opened;
        QStringList silent; // dialogs whose Help button opens nothing
        HelpTopic::setOpener([&](int topic) { opened[m_opener] << topic; });
        Prompter::setDialogHandler([&](QDialog& d) {
            const QString command = m_opener;
            m_opener = QString::fromLatin1(d.metaObject()->className());
            for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
                if (b->text().remove('&').compare(QLatin1String("Help"), Qt::CaseInsensitive) != 0)
                    continue;
                const qsizetype before = opened.value(m_opener).size();
                b->click();
                if (opened.value(m_opener).size() == before)
                    silent << m_opener;
            }
            m_opener = command;
            return int(QDialog::Rejected);
        });
        walkEverything();
        answerPrompts();
        // Dialogs opened more than once press their help each time.
        for (QList<int>& topics : opened) {
            std::sort(topics.begin(), topics.end());
            topics.erase(std::unique(topics.begin(), topics.end()), topics.end());
        }
        static const QMap<QString, QList<int>> expected {
            { "SwitchDlg", { 10 } },
            { "QChartDlg", { 11 } },
            { "QDataGroup", { 14 } },
            { "QImageShowDlg", { 15 } },
            { "AlarmbarDlg", { 19 } },
            { "qFlowBlock", { 21 } },
            { "StaticTexts", { 28 } },
            { "RecipeTableDlg", { 30 } },
            { "qScale", { 31 } },
            { "QHistoryDataShow", { 32 } },
            { "SlideSwitchDlg", { 33 } },
            { "QStaticPictureDlg", { 34 } },
            { "qMessageShow", { 35 } },
            { "Table", { 36 } },
            { "MFBtnDlg", { 38 } },
            { "DropDownListDlg", { 39 } },
            { "XYTrendDlg", { 40 } },
            { "QHisTrendDisplayDlg", { 47 } },
            { "MidifyLogo", { 48 } },
            { "moveTrackDlg", { 50 } },
            { "WheelView", { 51 } },
            { "QRcodeDlg", { 52 } },
            { "QTrend", { 113 } },
            { "NewPLCCtrl", { 122 } },
            { "SystemPropertyDialog", { 123 } },
            { "HMIStatusDialog", { 124 } },
            { "PLCControlDialog", { 125 } },
            { "ClockPropertyDialog", { 126 } },
            { "FileProtectionDialog", { 127 } },
            { "BitAlarmDialog", { 129 } },
            { "CondAlarmDialog", { 130 } },
            { "RecipePropertyDialog", { 131 } },
            { "DataTransDialog", { 132 } },
            { "HisdatalogPropertyDialog", { 135 } },
            { "Zud_MulLanguageDlg", { 137 } },
            { "globalScriptDlg", { 138 } },
            { "initScriptDlg", { 138 } },
            { "QTreeCtrlNewScreenDlg", { 143 } },
            { "QNewWindowDlg", { 144 } },
            { "ProtocolDlg", { 300 } },
            // Chosen by what the dialog edits: a number display, an alarm
            // display and a history alarm display.
            { "QValueDlg", { 12 } },
            { "AlarmListDlg", { 18, 20 } },
            // The Help entry opens the manual as a whole.
            { "action_H", { 136 } },
        };
        QStringList wrong;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (opened.value(it.key()) != it.value())
                wrong << QStringLiteral("%1: %2").arg(it.key(), topicText(opened.value(it.key())));
        }
        // Dialogs without a topic of their own open none.
        for (auto it = opened.begin(); it != opened.end(); ++it) {
            if (!expected.contains(it.key()))
                wrong << QStringLiteral("%1 (none expected): %2")
                             .arg(it.key(), topicText(it.value()));
        }
        for (const QString& name : std::as_const(silent))
            wrong << name + QStringLiteral(": its Help button opens nothing");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // Dialogs that open from inside another dialog: the macro list entries,
    // a data transfer row, a screen's macro binding and the macro editor's
    // find box, which stays open beside the editor.
    void entryDialogs_data() { inBothLanguages(); }
    void entryDialogs()
    {
        QFETCH(bool, english);
        runIn(english);
        QVector<ScriptRecord> records;
        MacroBinding binding;
        binding.context.records = &records;
        QVector<GlobalMacroInfo> globals;
        QVector<InitMacroInfo> inits;
        DataTransferRecord transfer;
        newGlobalScriptDlg global(1, -1, globals, binding);
        newInitScriptDlg init(1, -1, inits, binding);
        DataTransPropertyDialog row(nullptr, &transfer);
        QVector<ScreenScript> scripts;
        scriptFun screenMacro(1, -1, &scripts, binding);
        // The password prompts of a protected project file and of an upload
        // from a panel that asks for one.
        QFilePassWordDlg filePassword(QStringLiteral("secret"), nullptr);
        PasswordDlg uploadPassword(nullptr, english);
        FindDialog find;
        const std::initializer_list<QDialog*> dialogs { &global, &init, &row, &screenMacro,
            &filePassword, &uploadPassword, &find };
        QStringList found;
        for (QDialog* d : dialogs)
            found += foreignTexts(*d, english);
        QVERIFY2(noneFound(found), qPrintable(found.join('\n')));
        QStringList cut;
        for (QDialog* d : dialogs)
            cut += cutTextsOnEveryPage(*d);
        QVERIFY2(noneFound(cut), qPrintable(cut.join('\n')));
    }

    // The screen and window dialogs are made before the interface language
    // is applied; the switch translates them afterwards.
    void screenAndWindowDialogs()
    {
        QCoreApplication::removeTranslator(&m_catalogue);
        QTreeCtrlNewScreenDlg screen;
        QNewWindowDlg window;
        QCoreApplication::installTranslator(&m_catalogue);
        screen.retranslate();
        window.retranslate();
        QStringList found = chineseTexts(screen) + chineseTexts(window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // The copy dialogs are made with the window, in Chinese, before its
    // language switch gives them their English texts; they fit those texts.
    void copyDialogsFitTheirEnglishTexts()
    {
        QCoreApplication::removeTranslator(&m_catalogue);
        QStringList found;
        for (const double factor : { 1.0, 1.5 }) {
            DialogScaler::setFactorOverride(factor);
            MainWindow w;
            w.form().action_english->trigger();
            for (QDialog* d : std::initializer_list<QDialog*> {
                     w.parts().copyScreenDialog, w.parts().copyWindowDialog }) {
                found += chineseTexts(*d);
                for (const QString& cut : cutTextsOnEveryPage(*d))
                    found << QStringLiteral("at %1: %2 %3")
                                 .arg(factor)
                                 .arg(QLatin1String(d->metaObject()->className()), cut);
            }
        }
        DialogScaler::setFactorOverride(1.0);
        QCoreApplication::installTranslator(&m_catalogue);
        QVERIFY2(noneFound(found), qPrintable(found.join('\n')));
    }

private:
    // A walk at the design size and again at 1.5 times it: what is cut at
    // 1.5 is told apart, and so is every widget that is not scaled with
    // what holds it.
    void atBothScales(const std::function<void()>& walk)
    {
        walk();
        const Placements one = m_placements;
        const QStringList cut = m_cut;
        m_placements.clear();
        m_cut.clear();
        DialogScaler::setFactorOverride(1.5);
        walk();
        DialogScaler::setFactorOverride(1.0);
        QStringList found = cut;
        for (const QString& text : std::as_const(m_cut))
            found << QStringLiteral("at 1.5: ") + text;
        found << unscaledWidgets(one, m_placements);
        m_cut = found;
        qInfo("%d dialogs shown, %d states of them looked at; %d header sections, %d items of "
              "%d item views, %d tabs, %d read-only fields, %d previews and %d texts of closed "
              "combo boxes held to their room",
            int(m_shown.size()), m_states, m_views.headers, m_views.items, m_views.views,
            m_views.tabs, m_views.fields, m_views.previews, g_comboTexts);
    }

    // The window's own views (the project tree, the message pane and the
    // rest), shown: each item whole in its column and in the interface
    // language.
    void windowViews(MainWindow& w, const QString& when)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ViewCounts window;
        for (const QString& f : cutItemTexts(w, window, nullptr))
            m_cut << QStringLiteral("main window %1: ").arg(when) + f;
        for (QAbstractItemView* view : w.findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || !readsItems(view))
                continue;
            for (const ViewItem& item : viewItems(view)) {
                const QString text = view->model()->data(item.index, Qt::DisplayRole).toString();
                if (foreign(text))
                    m_found << QStringLiteral("main window %1, %2: %3")
                                   .arg(when, view->objectName(), text);
            }
        }
        w.hide();
        QVERIFY(window.views >= 2 && window.items > 0);
        m_views += window;
    }

    // A walk of many dialogs that met no header, list item, tab or preview
    // has lost its way to them.
    void metEverySortOfView()
    {
        QVERIFY2(m_views.headers > 0, "no header section walked");
        QVERIFY2(m_views.views > 0, "no item view walked");
        QVERIFY2(m_views.items > 0, "no item of a view walked");
        QVERIFY2(m_views.tabs > 0, "no tab walked");
        QVERIFY2(m_views.previews > 0, "no preview walked");
        QVERIFY2(noneFound(emptyViews(m_views)), "a view showed no row: its items went unchecked");
    }

    // The views that showed no row in any state the walks looked at, but
    // those listed with the reason why their project cannot fill them.
    static QStringList emptyViews(const ViewCounts& counts)
    {
        static const QMap<QString, QString> kept {
            { QStringLiteral("MainWindow myDockWidget#0/messageTable"),
                QStringLiteral("a compile fills it; buildAndTransferCommands walks it then") },
            // Its cells are pictures its delegate draws, with no text a
            // walk can read, and the project's library holds none.
            { QStringLiteral("action_ProLib/ProjectGraphDlg tableWidget"),
                QStringLiteral("picture cells, not text") },
        };
        QStringList found;
        for (const QString& view : counts.empty - counts.filled) {
            if (!kept.contains(view))
                found << QStringLiteral("view without a row: ") + view;
        }
        found.sort();
        return found;
    }

    // Each address button of a dialog shown, on every page, with the check
    // boxes and group boxes that enable fields on, pressed once for each area
    // that the address dialog it opens offers (pickArea).
    void pickEveryArea(QDialog& d, const QString& name)
    {
        d.show();
        QSet<QAbstractButton*> pressed;
        const auto pressShown = [&] {
            // The switches that enable fields on, so that their buttons can be pressed.
            const auto boxes = d.findChildren<QGroupBox*>();
            for (const QPointer<QGroupBox> box : boxes) {
                if (box && box->isVisible() && box->isEnabled() && box->isCheckable()
                    && !box->isChecked()) {
                    box->setChecked(true);
                    emit box->clicked(true);
                }
            }
            const auto checks = d.findChildren<QCheckBox*>();
            for (const QPointer<QCheckBox> check : checks) {
                if (check && check->isVisible() && check->isEnabled() && !check->isChecked())
                    check->click();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const auto buttons = d.findChildren<QAbstractButton*>();
            for (const QPointer<QAbstractButton> b : buttons) {
                if (!b || pressed.contains(b) || !b->isVisible() || !b->isEnabled()
                    || !isAddressButton(b))
                    continue;
                pressed.insert(b);
                ++m_fields;
                m_field = name + u'/' + b->objectName();
                m_areas = 1;
                for (m_area = 0; b && b->isVisible() && b->isEnabled() && m_area < m_areas;
                     ++m_area)
                    b->click();
            }
        };
        pressShown();
        const auto tabWidgets = d.findChildren<QTabWidget*>();
        for (const QPointer<QTabWidget> tabs : tabWidgets) {
            for (int i = 0; tabs && tabs->isVisible() && i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                pressShown();
            }
        }
        d.hide();
    }

    // The address dialog of a field takes area `m_area` of those it offers
    // (every storage, protocol and area), numbered from the first number of
    // the area's range; an address it refuses is a fault.
    int pickArea(AddressInputDialog& a)
    {
        struct Choice
        {
            int storage, protocol, area;
        };
        QList<Choice> choices;
        QComboBox* storage = a.storageCombo();
        for (int s = 0; s < storage->count(); ++s) {
            storage->setCurrentIndex(s);
            const int protocols = s == 0 ? 1 : a.protocolCombo()->count();
            for (int p = 0; p < protocols; ++p) {
                if (s != 0)
                    a.protocolCombo()->setCurrentIndex(p);
                for (int r = 0; r < a.registerCombo()->count(); ++r)
                    choices.append({ s, p, r });
            }
        }
        m_areas = int(choices.size());
        if (m_area >= choices.size())
            return int(QDialog::Rejected);
        const Choice c = choices.at(m_area);
        storage->setCurrentIndex(c.storage);
        if (c.storage != 0)
            a.protocolCombo()->setCurrentIndex(c.protocol);
        a.registerCombo()->setCurrentIndex(c.area);
        const QString range = a.rangeLabel()->text();
        const QString first = range.section(QRegularExpression(QStringLiteral("[~-]")), 0, 0);
        a.edit()->setText(first);
        const QString what = storage->currentText() + u' '
            + (c.storage != 0 ? a.protocolCombo()->currentText() + u' ' : QString())
            + a.registerCombo()->currentText() + u' ' + first;
        const qsizetype boxes = m_boxes.size();
        if (QAbstractButton* input = a.findChild<QAbstractButton*>(QStringLiteral("pushbtnintput")))
            input->click();
        if (a.result() == QDialog::Accepted) {
            m_taken.insert(a.registerCombo()->currentText());
        } else {
            m_cut << QStringLiteral("%1: the address dialog refuses %2 (%3): %4")
                         .arg(m_field, what, range, m_boxes.mid(boxes).join(' '));
        }
        return a.result();
    }

    // Records what each dialog, box and file chooser shows, and answers so
    // that nothing is deleted or saved.
    void answerPrompts()
    {
        Prompter::setDialogHandler([this](QDialog& d) {
            if (auto* entry = qobject_cast<AddressInputDialog*>(&d); entry && m_picking)
                return pickArea(*entry);
            const QString name = QString::fromLatin1(d.metaObject()->className());
            m_shown << name;
            if (m_answer && m_answer(d))
                return d.result();
            if (m_beforeWalk)
                m_beforeWalk(d);
            // A dialog that a choice of another opens shows its pages only.
            // The address walk looks at pages only.
            DialogWalk walk(
                d, m_opener + u'/' + name, &m_placements, m_walking || m_picking ? 0 : 3);
            ++m_walking;
            walk.run();
            --m_walking;
            for (const QString& text : std::as_const(walk.chinese))
                m_found << name + QStringLiteral(" ") + text;
            for (const QString& text : std::as_const(walk.cut))
                m_cut << name + QStringLiteral(" ") + text;
            if (m_picking)
                pickEveryArea(d, name);
            m_states += walk.states;
            m_views += walk.counts;
            return int(QDialog::Rejected);
        });
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_boxes << r.text;
            if (foreign(r.text) || foreign(r.title))
                m_found << QStringLiteral("box: ") + r.title + QStringLiteral(" ") + r.text;
            // The box as the prompter shows it fits the screens too. Qt's
            // box does not follow the dialogs' factor: it is measured where
            // the platform alone scales.
            if (DialogScaler::screenDpiFactor() == 1.0) {
                QMessageBox box(r.icon, r.title, r.text, r.buttons);
                for (auto it = r.buttonTexts.cbegin(); it != r.buttonTexts.cend(); ++it) {
                    if (QAbstractButton* b = box.button(it.key()))
                        b->setText(it.value());
                }
                box.show();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                for (const QString& f : offScreen(box) + cutTexts(box))
                    m_cut << QStringLiteral("box \"%1\": %2").arg(r.text.left(60), f);
                box.hide();
            }
            for (QMessageBox::StandardButton b : { QMessageBox::Cancel, QMessageBox::No })
                if (r.buttons & b)
                    return b;
            return QMessageBox::Ok;
        });
        const auto chooser = [this](const QString& caption, const QString&, const QString& filter) {
            if (foreign(caption) || foreign(filter))
                m_found << QStringLiteral("file chooser: ") + caption + QStringLiteral(" ")
                        + filter;
            return QString();
        };
        Prompter::setOpenFileHandler(chooser);
        Prompter::setSaveFileHandler(chooser);
        HelpTopic::setOpener([](int) {});
    }

    static QString topicText(const QList<int>& topics)
    {
        QStringList parts;
        for (int t : topics)
            parts << QString::number(t);
        return parts.isEmpty() ? QStringLiteral("no help") : parts.join(' ');
    }

    void walkBuildAndTransfer(const QString& file, bool english)
    {
        MainWindow w;
        compilableProject(w, file, english);
        if (QTest::currentTestFailed())
            return;
        w.form().action_compile->trigger();
        QVERIFY(w.build().isCompiling());
        // Bounded only so that a compile that never ends fails the test.
        QVERIFY(QTest::qWaitFor([&w] { return !w.build().isCompiling(); }, 300000));
        QTableWidget* pane = w.messages().table();
        QVERIFY(pane && pane->rowCount() > 0);
        for (int i = 0; i < pane->rowCount(); ++i) {
            for (int c = 0; c < pane->columnCount(); ++c) {
                const QTableWidgetItem* item = pane->item(i, c);
                if (item && foreign(item->text()))
                    m_found << QStringLiteral("message pane, column %1: ").arg(c) + item->text();
            }
        }
        QVERIFY2(!w.build().archiveMd5().isEmpty(), "the compile wrote no download package");
        // The window's own views after the compile: the pane's rows and the
        // project tree's nodes.
        windowViews(w, QStringLiteral("after the compile"));
        if (QTest::currentTestFailed())
            return;
        // With the packages compiled the download opens its dialog at once.
        // Its download, pressed with no panel on the cable, writes its
        // progress list.
        m_beforeWalk = [](QDialog& d) {
            auto* start = d.findChild<QPushButton*>(QStringLiteral("m_downloadbtn"));
            if (!d.inherits("DownLoadDlg") || !start)
                return;
            d.show();
            start->click();
            // Bounded only so that a download that never gives up fails.
            QVERIFY(QTest::qWaitFor([start] { return start->isEnabled(); }, 120000));
        };
        for (QAction* command : { w.form().action_USBdownload, w.form().action_upload,
                 w.form().action_upgrade, w.form().action_upgrade2, w.form().actionCompress }) {
            m_opener = command->objectName();
            command->trigger();
        }
        // The USB driver helper is a program of its own; where it is missing
        // the command says so.
        QTemporaryDir noHelper;
        AppPaths::setProgramDirOverride(noHelper.path());
        w.form().action_usbdriver->trigger();
        AppPaths::setProgramDirOverride({});
        m_beforeWalk = {};
    }

    // The palette and the menus in one window, the tree in another.
    void walkEverything()
    {
        {
            MainWindow w;
            englishProject(w);
            walkPalette(w);
            walkMenus(w);
        }
        MainWindow w;
        englishProject(w);
        walkTree(w);
    }

    void walkMenus(MainWindow& w)
    {
        static const QStringList skipped {
            "action_quit", "action_close", "action_english", "action_chinese", "action_compile",
            "action_compile_download", "action_offline_simulation", "action_online_simulation",
            "action_USBdownload", "action_upload", "action_upgrade", "action_upgrade2",
            "action_usbdriver", "actionCompress", // walked by buildAndTransferCommands
        };
        // These replace the project: they run last.
        static const QStringList last { "action_new_pro", "action_open_pro" };
        QList<QAction*> actions;
        for (QAction* menu : w.menuBar()->actions()) {
            if (foreign(menu->text()))
                m_found << QStringLiteral("menu: ") + menu->text();
            if (menu->menu())
                actions << menuActions(menu->menu());
        }
        QStringList run;
        for (QAction* action : std::as_const(actions)) {
            if (foreign(action->text()))
                m_found << QStringLiteral("menu entry: ") + action->text();
            const QString name = action->objectName();
            if (skipped.contains(name) || last.contains(name) || run.contains(name))
                continue;
            run << name;
            m_opener = name;
            action->trigger();
        }
        for (const QString& name : last) {
            m_opener = name;
            w.findChild<QAction*>(name)->trigger();
        }
    }

    // Some menu entries rebuild the tree, so nodes are held by their index
    // path and found again, with their entries, after each entry has run.
    void walkTree(MainWindow& w)
    {
        // A new screen or window is given the project's macro to run, as
        // its user binds one, before the walk looks at its table.
        m_beforeWalk = [this](QDialog& d) {
            auto* table = d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
            auto* add = d.findChild<QPushButton*>(QStringLiteral("pushButton_new"));
            if (!qobject_cast<SceneDialogBase*>(&d) || !table || table->rowCount() > 0 || !add)
                return;
            m_answer = [](QDialog& binding) {
                return binding.inherits("scriptFun")
                    && QMetaObject::invokeMethod(&binding, "on_pushButton_sure_clicked");
            };
            add->click();
            m_answer = {};
        };
        QTreeWidget* tree = w.tree()->widget();
        QList<QList<int>> paths;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            paths << treePaths(tree->topLevelItem(i), { i });
        QVERIFY(paths.size() > 20);
        for (const QList<int>& path : std::as_const(paths)) {
            QTreeWidgetItem* node = treeNodeAt(tree, path);
            if (!node)
                continue;
            if (foreign(node->text(0)))
                m_found << QStringLiteral("tree node: ") + node->text(0);
            const qsizetype count = w.treeController()->menuEntries(node).size();
            for (qsizetype i = 0; i < count && node; ++i) {
                tree->setCurrentItem(node);
                const QList<ProjectTreeController::MenuEntry> entries
                    = w.treeController()->menuEntries(node);
                if (i >= entries.size())
                    break;
                if (foreign(entries[i].text))
                    m_found << QStringLiteral("tree menu: ") + entries[i].text;
                m_opener = node->text(0) + QStringLiteral(": ") + entries[i].text;
                entries[i].run();
                node = treeNodeAt(tree, path);
            }
            if (node) {
                m_opener = node->text(0) + QStringLiteral(": double click");
                w.treeController()->doubleClicked(node);
            }
        }
        m_beforeWalk = {};
    }

    // Answers how many palette buttons create a control.
    int walkPalette(MainWindow& w)
    {
        int buttons = 0;
        for (int kind : ControlKinds::codes()) {
            QPushButton* button = w.controlPalette().button(kind);
            if (!button)
                continue;
            ++buttons;
            m_opener = QString::number(kind);
            button->click();
        }
        return buttons;
    }
};

QTEST_MAIN(TestEnglishDialogs)
#include "tst_englishdialogs.moc"
