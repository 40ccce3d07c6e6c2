#pragma once

#include "base/msgtype.h"
#include "editor/dividerrecord.h"
#include "editor/itemrecord.h"
#include "editor/screenscript.h"
#include "project/panelmodelinfo.h"

#include <QColor>
#include <QDataStream>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <QtNumeric>
#include <functional>

class QItemGroup;
class QTimer;
class QPainter;
class QGraphicsSceneMouseEvent;
class QGraphicsSceneWheelEvent;
class QKeyEvent;
class ZudDrawItemBase;

// The canvas of one screen, pop-up window, custom keyboard, the start-up
// logo scene or one page of the shape library: its items, the screen
// attributes that the project file stores and the editing state kept between
// mouse and key events.
class ZudDrawScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit ZudDrawScene(QObject* parent = nullptr);
    ~ZudDrawScene() override;

    // ---- screen attributes (the scene stream's header) --------------------
    QString m_name;
    QString m_number;
    qint8 m_sceneKind = 0; // 0 screen, 1 pop-up window, 2 custom keyboard, 3 start-up logo
    QString m_backPicture;
    qint32 m_backPictureSource = 3; // 0 library, 1 gallery file, 4 start-up logo, 3 none
    qint8 m_reservedByte = 0;
    QString m_reservedText;
    qint32 m_keyboardType = 0;
    QColor m_backColor;
    QColor m_foreColor;
    qint32 m_backMode = 0; // 0 colour fill, 1 picture
    qint32 m_backStyle = 0;
    bool m_reservedFlag = false;
    QList<ScreenScript> m_scripts;
    bool m_closeButton = false;
    qint32 m_displayMode = 1;
    bool m_slideEnabled = false;
    bool m_slideLeft = false;
    bool m_slideRight = false;
    bool m_slideUp = false;
    bool m_slideDown = false;
    QString m_slideLeftScreen;
    QString m_slideRightScreen;
    QString m_slideUpScreen;
    QString m_slideDownScreen;
    qint32 m_slideDistance = 50;
    qint32 m_reservedInt1 = 0;
    qint32 m_reservedInt2 = 0;
    bool m_centered = false;
    bool m_windowOption = false;
    QPoint m_windowPos;
    QRectF m_sceneRect;

    // ---- editing state ------------------------------------------------------
    QVector<qreal> m_pressOffsets;
    bool m_mousePressed = false;
    // The last press of another button than the left one ended a shape
    // being clicked together; its release opens no menu.
    bool m_pressEndedShape = false;
    QGraphicsItem* m_referenceItem = nullptr;
    QGraphicsItem* m_pressItem = nullptr;
    QPointF m_pressItemTopLeft;
    QPointF m_pressScenePos;
    QPointF m_releaseScenePos;
    QPainterPath m_pressPath;
    QPainterPath m_releasePath;
    QPolygonF m_pressPolygon;
    QPolygonF m_releasePolygon;
    QSizeF m_pressSize { -1, -1 };
    // Start and span of an arc pressed first, for the angle handles' undo
    // step; NaN when the press took none (the selection then came from
    // elsewhere, as the replacement a double click's dialog made).
    QPointF m_pressArcAngles { qQNaN(), qQNaN() };
    // The item pressed first as its record held it at the press, so that
    // the undo of a resize puts it back exactly.
    ItemRecord m_pressRecord;
    // The press took a handle square.
    bool m_pressOnHandle = false;
    QList<QGraphicsItem*> m_pressSelection;
    QList<QGraphicsItem*> m_dragPreviewItems; // owned
    QList<QPointF> m_pressPositions;
    QList<QPointF> m_releasePositions;
    QList<QRectF> m_pressChildRects;
    bool m_editable = true;
    QPointF m_pressScreenPos;
    QPointF m_pressPos;
    QPointF m_releasePos;
    QPointF m_lastMovePos;
    QPointF m_movePos;
    QPointF m_dragOrigin;
    QTimer* m_pressTimer = nullptr;
    QList<QGraphicsItem*> m_pasteSources;
    QList<QGraphicsItem*> m_pasteClones;
    bool m_pastePending = false;
    qreal m_topZ = 0;
    QGraphicsItem* m_cornerItem = nullptr;
    int m_dividerMode = -1;
    QRectF m_dividerControlRect;
    QGraphicsItem* m_dividerControl = nullptr;
    bool m_dividerControlMovable = false;
    QGraphicsItem* m_dividerLine = nullptr;
    QVector<DividerRecord> m_verticalDividers;
    QVector<DividerRecord> m_horizontalDividers;
    QVector<DividerRecord> m_dividerTexts;
    QGraphicsItem* m_titleRect = nullptr;
    QGraphicsItem* m_columnRect = nullptr;

    // ---- what the scene asks of the main window ---------------------------
    // The main window sets these once; unset hooks fall back to what a scene
    // can do on its own (no compile running, names unique over the host's
    // scenes, property dialogs through the main window's SlotItemDBClick).
    struct Hooks
    {
        std::function<bool()> compiling;
        std::function<void(QGraphicsItem*)> openProperties;
        std::function<QString(const QString& prefix)> makeUniqueItemName;
        // The compile's measuring results of a scene: picture count and bytes.
        std::function<void(int sceneIndex, int& count, qint32& bytes)> measuredPictures;
        // Appends (mode 0) or rewrites (mode 1) a file under "compile".
        std::function<void(const QString& file, const QByteArray& data, int mode)> writeCompileFile;
        // The panel model record of a model name (keyboard sizes).
        std::function<PanelModelInfo(const QString& model)> findPanelModel;
    };
    static Hooks& hooks();
    // A compile is running: editing stands still. The one question every
    // part of the editor asks (through the compiling hook).
    static bool compileRunning();

    // ---- scene model and item bookkeeping -----------------------------------
    // Stores the rectangle in m_sceneRect and passes it on; every code that
    // sets a scene's rectangle goes through here.
    void setSceneRect(const QRectF& rect);
    void setSceneRect(qreal x, qreal y, qreal w, qreal h) { setSceneRect(QRectF(x, y, w, h)); }
    // Adds the item; with z -1 it goes on top of the others.
    void addSceneItem(QGraphicsItem* item, qreal z = -1.0);
    qreal topZValue() const;
    // Takes the item, its handle squares and its padlock out of the scene.
    // The item is not deleted: the caller owns it from now on.
    void removeSceneItem(QGraphicsItem* item);
    // The items without a parent, less handle squares and padlocks, topmost first.
    QList<QGraphicsItem*> topLevelItems() const;
    QGraphicsItem* singleSelectedItem() const;
    bool isReferenceItem(QGraphicsItem* item) const;
    void setReferenceItem(QGraphicsItem* item, bool reference);
    // Places, shows and hides the handle squares and padlocks of the items.
    void updateSelectionHandles(bool force = false);
    void ensureUniqueItemName(QGraphicsItem* item);
    // Index in the host's scene list of the scene with that name, case
    // ignored; -1 for none.
    static int sceneIndexByName(const QString& name);
    // The drawable base of an item of the drawable types, else none.
    static ZudDrawItemBase* drawBase(QGraphicsItem* item);
    // What a double click at `p` opens: the topmost item under it or, above
    // that, a drawn line shape or polygon whose outline passes within a
    // hand's aim of it, on either side (a one-pixel line is hard to hit).
    QGraphicsItem* itemUnder(const QPointF& p, const QTransform& view) const;
    static bool isDrawableType(int type);

    // ---- scene stream -------------------------------------------------------
    // Reads one shape library page (the layout without the version-gated
    // fields) into this scene. On damaged or unknown data the stream is
    // marked corrupt and the scene keeps what it held before.
    void readScene(QDataStream& stream, ZudDrawScene* scene);
    // Copies the screen attributes (not the items) of another scene.
    void copyScreenAttributes(const ZudDrawScene& other);

    // ---- scene background ---------------------------------------------------
    void applyBackgroundBrush(QPainter* painter);
    // After an interface language switch: a gallery background and the
    // gallery pictures of the controls (those in composite figures too) name
    // the file of the new language.
    void retranslateLibraryPictures();
    // Set while the compile draws the scene into a panel picture: the frame
    // that marks the scene's edge in the editor is left out (in a picture of
    // the scene's own size it would be a black line along its top and left).
    bool m_drawingPanelPicture = false;

    // ---- scene compile support ------------------------------------------------
    // The language count that decides whether a static text is a control of
    // the panel; 0 takes the open project's. A compile sets its own settings'
    // count for its run, so that it does not depend on an open window.
    int m_compileLanguages = 0;
    bool isPanelDrawn(QGraphicsItem* item) const;
    void hidePanelDrawnItems();
    void showPanelDrawnItems();
    void prepareControlPicture(QGraphicsItem* control, bool on);
    void collectOverlapCluster(QGraphicsItem* item, QList<QGraphicsItem*>& list) const;
    // The same among `pool`, the items the compile takes.
    void collectOverlapCluster(
        QGraphicsItem* item, QList<QGraphicsItem*>& list, const QList<QGraphicsItem*>& pool) const;
    // The items as the panel gets them, in descending stacking order: the
    // top-level items, where a group holds a control its members instead
    // (nested such groups likewise), so that a grouped control is compiled,
    // drawn and counted as the control it is. A group of shapes alone stays
    // one item, the same to the panel either way.
    QList<QGraphicsItem*> compileItems() const;
    // How many of the items (with the members of the groups among them that
    // hold controls) the panel gets as controls of this scene.
    int countedControls(const QList<QGraphicsItem*>& items) const;
    // The items of `list` whose bounding rectangle meets the item's.
    QList<QGraphicsItem*> collidingItems(
        QGraphicsItem* item, const QList<QGraphicsItem*>& list) const;
    // The items that get a control record, in compile order (every control
    // that overlaps another item first, lower ones first, then the rest).
    QList<QGraphicsItem*> compileOrder() const;
    void compileScreenItems(int screenIndex, int& compileMode);
    void compileItem(QGraphicsItem* item, int screenIndex, int& compileMode, int number);
    // The 72-byte record of a custom keyboard for "compile\SheetPara.dat".
    // A centred keyboard is centred on `panel`; an empty size takes the open
    // project's screen.
    QByteArray keyboardRecord(
        int screenIndex, int pictureCount, qint32 pictureBytes, QSize panel = QSize()) const;
    void writeKeyboardRecord(int screenIndex);
    bool isCompiledControl(QGraphicsItem* item) const;

    // ---- custom keyboard rescale ----------------------------------------------
    void rescaleToPanelSize();
    // The same with the new width given; a width that is not positive
    // leaves the keyboard as it is. Runs also at the factor 1, where only
    // font sizes out of range change. Returns whether it ran.
    bool rescaleToWidth(qreal newWidth);

    // ---- interaction ----
    // (selection tool, resize engine, mouse press/move/release, keyboard,
    // selection display, release snap)
    // Fills the main window's kind label, position, size and item count
    // fields from the selection; nothing while nothing is selected.
    void showSelectionInfo();
    void showItemGeometry(QGraphicsItem* item);
    // What the left, top, width and height fields show for the item; a
    // shape of its own size shows that size rather than its outline's.
    static QStringList geometryTexts(QGraphicsItem* item);
    // Shows the item in those fields even while the scene is not active
    // (the window need not have come back active after the last dialog):
    // a double click names the item whose dialog opens.
    void showDoubleClickedItem(QGraphicsItem* item);
    // After a drag: pulls the selection onto the nearest like edge of an
    // unselected item of tops that lies within 15 units, toward the side the
    // pointer last moved to.
    void snapSelection(const QList<QGraphicsItem*>& tops);
    // The selected items in the order the user selected them (items selected
    // together come in the order of topLevelItems). QGraphicsScene's
    // selectedItems() has no defined order; use this wherever "the first
    // selected item" matters.
    QList<QGraphicsItem*> orderedSelectedItems();
    // The frame shown around a dragged multi-selection; one for all scenes,
    // from the press that made it to the next release. It is neither
    // selectable nor part of any move snapshot: the scene carries it along.
    static QGraphicsItem* s_selectionFrame;
    // The context menu of a right click runs modally; tests replace it.
    struct InteractionHooks
    {
        std::function<void(ZudDrawScene*)> contextMenu;
    };
    static InteractionHooks& interactionHooks();
    // Keeps the selection inside the canvas and shows the alignment guides
    // while the selection tool drags items (mouse move).
    void keepDragInsideCanvas(const QPointF& scenePos);
    void showAlignmentGuides();
    void clearDragPreviews();
    void takePressSnapshot(QGraphicsSceneMouseEvent* event);
    void commitRelease(QGraphicsSceneMouseEvent* event);
    void keepDropInsideCanvas();
    void makeSelectionFrame(const QRectF& bounds);
    void removeSelectionFrame();
    void showContextMenu();
    void moveSelectionBy(qreal dx, qreal dy);
    void stepToNextItem(QKeyEvent* event);
    void resizeSelectionByKey(int key);
    void cancelDrawingByKey();
    // The movable selection's bounds as the press, drop and snap take them:
    // the first selected item's rectangle widened by every movable one.
    QRectF selectionBounds(bool firstFromBoundingRect);
    QRectF canvasRect() const;
    void syncSelectionOrder();
    ZudDrawScene* hookSelectionOrder();
    // Cuts the scene's selection-change connections when the scene goes:
    // the base class destructor deletes the items, which changes the
    // selection of a scene whose own part is already gone.
    struct SelectionOrderHook
    {
        ZudDrawScene* scene = nullptr;
        ~SelectionOrderHook();
    };
    QList<QGraphicsItem*> m_selectionOrder;
    // The selection frame follows this item while the selection is dragged.
    QGraphicsItem* m_frameAnchor = nullptr;
    QPointF m_frameAnchorPos;
    QPointF m_frameStartPos;
    SelectionOrderHook m_selectionOrderHook { hookSelectionOrder() };

    // ---- clipboard, dividers, arrange ----
    void copyItems();
    void cutItems();
    void pasteItems();
    QGraphicsItem* createItemFromStream(QDataStream& stream, qint32 code);
    void dividerPress();
    void dividerCommit();
    void alignLeft();
    void alignRight();
    void alignTop();
    void alignBottom();
    void alignHCenter();
    void alignVCenter();
    void spaceHorizontally();
    void spaceVertically();
    void sameWidth();
    void sameHeight();
    void sameSize();
    void mirrorItems(int direction);
    void moveItemZ(QGraphicsItem* item, int mode);
    // Mirrors one basic line, polygon or curve inside its own box (direction
    // 1 left to right, 2 top to bottom); false when the item is of another
    // kind, carries line-end marks or comes out the same.
    static bool mirrorItem(QGraphicsItem* item, int direction);
    // The selected items in the order the arrange operations take them: the
    // order in which the user selected them.
    QList<QGraphicsItem*> arrangeSelection();
    // Divider and corner step of a mouse move while a divider or the
    // animation corner is dragged; does nothing otherwise.
    void dividerDrag();
    // Re-lays the texts of the divided control for a column divider moved to
    // x, or a row divider moved to y (divider b of n).
    void relayoutColumns(qreal x, int b, int n);
    void relayoutRows(qreal y, int b, int n);
    // Clipboard record of items (format version, items with their stacking
    // values, the project pictures they use); the count is the number of
    // records written.
    static QByteArray clipboardRecord(const QList<QGraphicsItem*>& items);
    // Reads a clipboard record into a pending paste. Clipboard data is
    // outside input: nothing changes unless the whole record is sound.
    enum class PasteResult {
        Pasted,
        Nothing,
        NewerVersion,
        Damaged,
        SecondRecipeTable,
        ControlLimit
    };
    // message: what to tell the user when the paste is refused.
    PasteResult pasteRecord(const QByteArray& data, QString* message = nullptr);

    // ---- drawing tools ----
    // Hands a double click to the tool of the current draw mode, if any.
    void toolDoubleClick(QGraphicsSceneMouseEvent* event);

    // ---- undo and commands ----

signals:
    void itemsMoved(ZudDrawScene* scene, QList<QGraphicsItem*> items, QList<QPointF> oldPositions);
    void itemResize(ZudDrawScene* scene, QGraphicsItem* item, QSizeF oldSize, QPointF oldTopLeft);
    void lineItemDrag(
        ZudDrawScene* scene, QGraphicsItem* item, QPainterPath oldPath, QPainterPath newPath);
    void polygonDrag(
        ZudDrawScene* scene, QGraphicsItem* item, QPolygonF oldPolygon, QPolygonF newPolygon);
    void key_paste(QGraphicsItem* clone, QGraphicsItem* source);
    void DoubleClickItem(QGraphicsItem* item);
    void SingleClickItem();
    void Messageout(QString text, MSG_TYPE kind, MsgOutPut* target);

public slots:
    void selItemsChanged();
    void multiStatus();
    void Thing_property();
    void Onkey_paste(QGraphicsItem* clone, QGraphicsItem* source);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    // The file the gallery background shows, looked up once per stored text
    // rather than on every paint (a picture this installation lacks is
    // searched for through the picture store); a language switch looks again.
    QString m_backFileOf;
    QString m_backFile;
    bool m_backFileKnown = false;
};

// The scene stream of project and keyboard files. The version is the project
// format version that gates the later fields (the one in force when left out).
// A reader that meets damaged data, an unknown item code or a count out of
// range marks the stream corrupt and leaves the scene as it was.
QDataStream& writeScene(QDataStream& stream, ZudDrawScene* scene);
QDataStream& writeScene(QDataStream& stream, ZudDrawScene* scene, int version);
QDataStream& readSceneAlt(QDataStream& stream, ZudDrawScene* scene);
QDataStream& readSceneAlt(QDataStream& stream, ZudDrawScene* scene, int version);
// displayMode: the project's display mode, taken by files of version 113 and
// lower, which do not store one per scene.
QDataStream& readSceneAlt(QDataStream& stream, ZudDrawScene* scene, int version, int displayMode);
// A copy of a top-level item that is stored as the item is, byte for byte:
// written and read back as a project screen does it, shown as one read from
// a project. Null when the item has no record. Picture uses are not counted,
// as for any other copy.
QGraphicsItem* storedCopy(QGraphicsItem* item);
