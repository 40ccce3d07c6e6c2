/*
 * Builds ready-made controls for tests and carries a project through a save, a read and a second
 * save. The makers fill fields with values off the defaults, add child items where the kind needs
 * them and return a new control; five of them share one body template. A table pairs the makers
 * with a name and a kind number, so a test can walk the kinds and compare the numbers with what
 * the controls report. The save helper writes one document, reads it into a second, lets the
 * caller look at or adjust that one, then saves it beside the first and hands back the bytes of
 * both files.
 */
#include "everykind_fixture.h"

#include "controls/datagroup/datagroupitem.h"
#include "controls/flowblock/flowblockitem.h"
#include "controls/funcselect/funcselectitem.h"
#include "controls/keyboarditem/keyboarditem.h"
#include "controls/messageboard/messageboarditem.h"
#include "controls/movetrack/movetrackitem.h"
#include "controls/qrcode/qrcodeitem.h"
#include "controls/recipeselector/recipeselectoritem.h"
#include "controls/recipetable/recipetableitem.h"
#include "controls/scale/scalebuilder.h"
#include "controls/scale/scaleitem.h"
#include "controls/scheduler/scheduleritem.h"
#include "controls/spinbutton/spinbuttonitem.h"
#include "controls/table/tableitem.h"
#include "document/projectdocument.h"
#include "editor/zuddrawscene.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QDir>
#include <QFile>
#include <QPainterPath>

namespace EveryKind {

namespace {

// Makes an address record with its default flag set and only the text filled in. The text is taken
// as Latin-1, so pass plain ASCII such as "LW100".
AddrInfo word(const char* text)
{
    AddrInfo a;
    a.setDefault(true);
    a.sText = QString::fromLatin1(text);
    return a;
}

// The lengths and the lists must agree: nRecipeLen 4 goes with the four element names,
// nRecipeTotalNum 3 with the three recipe names. The name "Mix" is also what recipeTable() puts in
// sRecipe, so change the two together.
RecipeRecord recipe()
{
    RecipeRecord r;
    r.sRecipeName = QStringLiteral("Mix");
    r.nRecipeLen = 4;
    r.nRecipeTotalNum = 3;
    r.recipeNames = { "Soft", "Hard", "Dry" };
    r.elementNames = { "Water", "Salt", "Sugar", "Heat" };
    return r;
}

QGraphicsItem* dataGroup()
{
    auto* g = new QTrendDataGroupAttr;
    g->nChannelCount = 2;
    g->nDataType = 1;
    g->readAddr = word("LW100");
    g->sampleAddr = word("LW7");
    g->nSampleCount = 120;
    g->nSampleMode = 1;
    g->bLeftToRight = false;
    // Two pens for the two channels set in nChannelCount; keep both numbers equal when adding one.
    g->pens = { TrendPen { QColor(255, 0, 0), 2, 50.0, -5.0 },
        TrendPen { QColor(255, 200, 0), 4, 9.0, 1.0 } };
    g->axisSettings.yMin = -20;
    g->axisSettings.yMax = 300;
    g->axisSettings.xMajor = 5;
    // Comes last so that the channels, pens and axis limits are in place when the chart is built.
    g->buildDataGroupChart(1);
    return g;
}

QGraphicsItem* moveTrack()
{
    auto* t = new moveTrackItem;
    t->buildDefaultChildren();
    // The address is held twice, as a record and as plain text, and both get the same value here.
    // Setting one alone would leave the control disagreeing with itself.
    t->attr.writeAddr = word("LW10");
    t->attr.sWriteAddr = QStringLiteral("LW10");
    t->attr.nMoveDistance = 300;
    t->attr.nDirection = 1;
    t->attr.picture.nSpare1 = 7;
    return t;
}

QGraphicsItem* qrCode()
{
    auto* q = new QRcodeItem;
    q->buildDefaultChildren();
    // This is a copy, so nothing below reaches the control until setAttributes() hands it back.
    QRcodeAttr a = q->attributes();
    a.monitorAddr = word("LW200");
    a.sMonitorAddr = QStringLiteral("LW200");
    // Mixes ASCII with Chinese characters, so a save that narrows the text to one byte per
    // character would show up.
    a.sDescription = QString::fromUtf8("line 7 温度");
    a.nEncoding = 1;
    a.nCharLength = 40;
    q->setAttributes(a);
    return q;
}

QGraphicsItem* recipeTable()
{
    auto* t = new RecipeTableItem;
    t->attr.sRecipe = QStringLiteral("Mix");
    t->attr.bAllowEdit = 1;
    t->attr.colBack = Qt::white;
    t->attr.colTitleBack = QColor(0xff, 0x66, 0x66);
    t->attr.colTitleText = Qt::blue;
    t->attr.colGrid = Qt::black;
    t->attr.colFrame = QColor(0, 80, 0);
    // A local that ends with this function, so the recipe must be added before the build call and
    // the shape has to take what it needs from it during that call.
    SystemParameters parameters;
    addRecipe(parameters);
    t->buildRecipeTableShape(QRectF(0, 0, 420, 150), &parameters);
    return t;
}

QGraphicsItem* flowBlock()
{
    auto* f = new FlowBlockItem;
    f->attr.sFlowBackColor = QStringLiteral("255+0+0");
    f->attr.sFlowFrontColor = QStringLiteral("255+255+255");
    f->attr.sPipeBackColor = QStringLiteral("200+200+255");
    f->attr.sPipeFrontColor = QStringLiteral("255+255+255");
    f->attr.nBlockCount = 5;
    f->attr.nSpeed = 5;
    // The default flag is off here, which is why the word() helper, which turns it on, is not
    // used.
    f->attr.triggerAddr.setDefault(false);
    f->attr.triggerAddr.sText = QStringLiteral("LB5");
    f->attr.sTriggerAddr = QStringLiteral("LB5");
    auto* pipe = new QRectItem(QRectF(0, 0, 240, 24), nullptr);
    pipe->setName(QStringLiteral("Flow0"));
    f->addToGroup(pipe);
    // Set after the pipe has joined the group, so the state is applied to a block that already has
    // its child.
    f->setState(0, 0);
    return f;
}

QGraphicsItem* table()
{
    auto* t = new QTableItem;
    t->nHNumber = 4;
    t->nVNumber = 3;
    t->backColor = QColor(230, 240, 255);
    t->borderColor = Qt::black;
    t->lineColor = QColor(60, 90, 160);
    // Called after the counts and colours, since the grid is built from the control's own fields.
    t->buildGrid();
    return t;
}

QGraphicsItem* scale()
{
    ScaleBuild build;
    build.subTicks = 4;
    build.mainTicks = 5;
    build.max = 500;
    build.lineColor = QColor(0, 0, 160);
    return ScaleBuilder::build(build);
}

// Captions over four columns, a line under them.
QGraphicsItem* messageBoard()
{
    auto* board = new qMessageBoradAttr;
    auto* frame = new QRectItem(QRectF(0, 0, 300, 90), nullptr);
    frame->setBackColor(QColor(255, 250, 220));
    board->addToGroup(frame);
    // Five edges make four columns: a caption starts at its edge and is as wide as the gap to the
    // next one, so the second starts at 50 and is 120 - 50 = 70 wide. The last edge, 300, equals
    // the frame's width.
    const qreal columns[] = { 0, 50, 120, 190, 300 };
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QSimpleTextItem(
            QRectF(columns[i], 0, columns[i + 1] - columns[i], 24), QString(), nullptr);
        caption->setAlignment(5);
        caption->setFrameVisible(false);
        board->addToGroup(caption);
    }
    // Runs at y = 24, the bottom edge of the captions, across the full 300 of the frame.
    QPainterPath under(QPointF(0, 24));
    under.lineTo(300, 24);
    board->addToGroup(new QLineItem(under, nullptr));
    board->bShowNumber = board->bShowTime = board->bShowDate = true;
    board->nCaptionFontSize = 14;
    board->sCaptionFont = QStringLiteral("DejaVu Sans");
    board->color2 = QColor(10, 20, 30);
    // One language is declared first, then index 0, the only one it allows, is chosen.
    board->setLanguageCount(1);
    board->setLanguage(0);
    return board;
}

// A file that cannot be opened gives the same empty array as an empty file, so a caller that
// compares two results should also know that they hold something.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A key-like body: frame, back, a text and a picture child.
template <typename T> T* withBody(T* item)
{
    // The rectangles are nested by a margin of 2: the frame is 60 by 40, the back starts at 2 and
    // is 56 by 36, the picture starts at 4 and is 52 by 32. The text shares the picture's
    // rectangle.
    auto* frame = new QRectItem(QRectF(0, 0, 60, 40), nullptr);
    frame->setName("mFramRect");
    item->addToGroup(frame);
    auto* back = new QRectItem(QRectF(2, 2, 56, 36), nullptr);
    back->setName("mBackRect");
    item->addToGroup(back);
    auto* picture = new QRectItem(QRectF(4, 4, 52, 32), nullptr);
    // The picture child is marked through item data instead of setName(), and a plain rectangle
    // stands in its place until a picture is shown.
    picture->setData(ItemIds::NameKey, ItemIds::kPictureChildMark);
    item->addToGroup(picture);
    item->addToGroup(new QSimpleTextItem(QRectF(4, 4, 52, 32), "key", nullptr));
    return item;
}

KeyBoardItem* keyboardItem()
{
    auto* k = withBody(new KeyBoardItem);
    k->keyColor2 = QColor(1, 2, 3);
    // Too small for a 16-bit integer, so a field stored narrower than 32 bits would come back
    // changed.
    k->nKeyValue3 = -70000;
    k->sKeyText2 = "shift";
    k->nKeyValue8 = 8;
    k->bKeyPicture = true;
    // Names a file that is not there, so showing a state leaves the body's children as they were
    // built. The key picture test starts from this.
    k->sKeyPicture = "/nowhere/key.png";
    return k;
}

QRcipeItem* recipeSelector()
{
    auto* r = withBody(new QRcipeItem);
    r->nSelValue5 = 5;
    r->sVariable = "Sans";
    // The alpha is 9 as well, so a colour stored without its alpha would not compare equal.
    r->selColor1 = QColor(9, 9, 9, 9);
    r->bUseMacro = true;
    r->sMacroName = "pick";
    return r;
}

SchedulerItem* scheduler()
{
    auto* s = withBody(new SchedulerItem);
    s->nSchedulerParam = 3;
    LanguageText t;
    t.text = "run";
    t.fontFamily = "Sans";
    // The same text goes in twice, once for each of the two languages the text table lists.
    s->stateTexts = { { t, t } };
    // One entry each of kinds 0, 1 and 3. The first names a missing picture, and the last has no
    // path and relies on its colour alone.
    s->statePictures = { SchedulePicture { 0, "gone.png", 1, 255, QColor(1, 1, 1) },
        SchedulePicture { 1, "Extern/x.svg", 0, 0, QColor() },
        SchedulePicture { 3, QString(), 0, 0, QColor(0, 200, 0) } };
    ScheduleCommand c;
    c.operatedAddress.setDefault(true);
    // Kind 5 makes the address list report a word address; schedulerLists() compares it with kind
    // 0.
    c.nOperationKind = 5;
    c.descriptions = { "start", "开始" };
    c.units = { "s", "秒" };
    c.operations = { ScheduleOperation { 1.5, { "a", "甲" }, 2, 3 },
        ScheduleOperation { 4, { "b", "乙" }, 5, 6 } };
    s->commands = { c };
    return s;
}

rollGraphicItem* spinButton()
{
    auto* r = withBody(new rollGraphicItem);
    r->attr.nRollInt4 = 44;
    r->attr.sRollText8 = "eight";
    r->attr.bRollFlag3 = true;
    // Only the record is filled and sWriteAddr stays as it was, so spinButtonAddresses() can see
    // setAddressRecords() fill both.
    r->attr.writeAddr.setDefault(true);
    r->attr.writeAddr.sText = "LW30";
    r->attr.rollAddr3.sText = "LB3";
    return r;
}

QDropdownAttr* functionSelect()
{
    auto* f = withBody(new QDropdownAttr);
    // This local hides the word() helper, so the addresses are filled field by field. A word
    // function and a screen function stand side by side, so a reader must get the length of the
    // first right to reach the second.
    SelectableFunction word;
    word.kind = SelectableFunction::Word;
    word.texts = { "fill", "加" };
    word.wordAddress.setDefault(true);
    word.wordAddress.sText = "LW5";
    word.constFromAddress = true;
    word.constAddress.sText = "LW6";
    SelectableFunction screen;
    screen.kind = SelectableFunction::Screen;
    screen.texts = { "back", "回" };
    screen.screenName = "Screen1";
    f->functions = { word, screen };
    f->bUseMacro = true;
    f->sMacroName = "pick";
    f->spareColor2 = QColor(5, 6, 7);
    f->nSpareValue2 = -2;
    return f;
}

// Built on the first call and kept for the rest of the run, so the reference stays valid. It
// stores makers and not controls: calling make() gives a new control each time.
const QList<Kind>& all()
{
    static const QList<Kind> kinds {
        { "data group", 14, dataGroup },
        { "move track", 50, moveTrack },
        { "QR code", 52, qrCode },
        { "recipe table", 30, recipeTable },
        { "flow block", 21, flowBlock },
        { "table", 36, table },
        { "scale", 31, scale },
        { "message board", 37, messageBoard },
        { "keyboard item", 23, keyboardItem },
        { "recipe selector", 29, recipeSelector },
        { "scheduler", 41, scheduler },
        { "spin button", 44, spinButton },
        { "function selection button", 27, functionSelect },
    };
    return kinds;
}

// Appends without looking for an equal name, so a second call on the same parameters leaves two
// recipes called "Mix".
void addRecipe(SystemParameters& parameters)
{
    parameters.recipes << recipe();
}

void setModelTexts(ProjectSettings* settings)
{
    settings->sPanelModel = settings->sModelText = QStringLiteral("PW-070W");
    settings->sPanelSize = "7.0 inch";
    settings->sResolution = "800*480";
    settings->sDisplay = "65536 Colors 7 TFT LCD";
    settings->sMemory = "64MB";
    settings->sVoltage = "24V DC";
    settings->sComPorts = "COM1/COM2";
    settings->sUsb = "USB device";
}

// Top-level items that are not a QItemGroup are skipped, so the list can be shorter than the
// scene's item list.
QList<int> kindsIn(const ZudDrawScene* scene)
{
    QList<int> kinds;
    for (QGraphicsItem* item : scene->topLevelItems()) {
        if (auto* g = dynamic_cast<QItemGroup*>(item))
            kinds << g->kindId();
    }
    return kinds;
}

// Check `error` before the bytes: an early return leaves both arrays empty, and those would
// compare equal. The document read back is a local, so `reopened` must not keep pointers into it.
TwoSaves saveReopenSave(ProjectDocument& document, const QString& folder,
    const std::function<void(ProjectDocument&)>& reopened)
{
    TwoSaves out;
    const QString path = QDir(folder).filePath(QStringLiteral("first.pnw"));
    QString detail;
    if (document.save(path, 1, &detail) != ProjectDocument::SaveError::None) {
        out.error = QStringLiteral("first save: ") + detail;
        return out;
    }
    ProjectDocument back;
    ProjectDocument::ReadOptions options;
    // Answers false at once, so a test run does not wait for someone to type a password.
    options.askPassword = [](const QString&) { return false; };
    if (back.read(path, options) != ProjectDocument::OpenError::None) {
        out.error = QStringLiteral("read back failed");
        return out;
    }
    // Runs between the read and the second save, so what the callback changes ends up in the
    // second file. A failed QCOMPARE inside it only leaves the callback, and the save below still
    // runs.
    reopened(back);
    const QString again = QDir(folder).filePath(QStringLiteral("again.pnw"));
    if (back.save(again, 1, &detail) != ProjectDocument::SaveError::None) {
        out.error = QStringLiteral("second save: ") + detail;
        return out;
    }
    out.first = fileBytes(path);
    out.second = fileBytes(again);
    return out;
}

} // namespace EveryKind
