#include "compiler/screencompiler.h"

#include "base/projectstream.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/curvemessagefiles.h"
#include "compiler/pagemeasure.h"
#include "compiler/picturebook.h"
#include "compiler/projectchecks.h"
#include "compiler/writtenaddresses.h"
#include "editor/scenelistrules.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <map>

namespace {

const QString kSheetPara = QStringLiteral("compile/SheetPara.dat");
const QString kControlPara = QStringLiteral("compile/ControlPara.dat");
// The drop-down lists' texts in the further languages; the panel reads as
// much as this.
const QString kListText = QStringLiteral("compile/SimListMessage.dat");
constexpr qint64 kListTextCapacity = 0x20000;
constexpr int kRecordSize = 640;

// True when the scene's own colour fill sets every pixel of its background
// picture to an opaque colour: nothing painted before it can show.
bool fillCoversPicture(ZudDrawScene* scene, QPainter& painter, const QSize& size)
{
    if (scene->m_backMode != 0 || scene->m_sceneRect != QRectF(QPointF(0, 0), QSizeF(size)))
        return false;
    painter.save();
    scene->applyBackgroundBrush(&painter);
    const QBrush brush = painter.brush();
    painter.restore();
    switch (brush.style()) {
    case Qt::SolidPattern:
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
        return brush.isOpaque();
    default:
        return false;
    }
}

// fill: what the picture starts as. coveredByFill: the scene's own fill may
// cover the whole picture (a background), which then starts undefined.
QImage renderScene(ZudDrawScene* scene, const QRectF& source, const QSize& size, const QColor& fill,
    PicturePipeline* pictures, bool coveredByFill = false)
{
    QImage image = pictures ? pictures->blankImage(size, QImage::Format_ARGB32_Premultiplied)
                            : QImage(size, QImage::Format_ARGB32_Premultiplied);
    // A full-picture fill of memory the workers last read costs about as
    // much as painting the background; skipped when none of it can show.
    QPainter painter;
    const bool covered
        = coveredByFill && painter.begin(&image) && fillCoversPicture(scene, painter, size);
    if (!covered) {
        if (painter.isActive())
            painter.end();
        image.fill(fill);
        painter.begin(&image);
    }
    scene->m_drawingPanelPicture = true;
    scene->render(
        &painter, QRectF(0, 0, size.width(), size.height()), source, Qt::IgnoreAspectRatio);
    scene->m_drawingPanelPicture = false;
    painter.end();
    return image;
}

// The pictures of one control, state by state. Each is rendered one pixel
// wider and higher than the control's rectangle: an outline drawn with a
// one-pixel pen on the rectangle's right and bottom edges paints there, and
// the editor shows it. The extra column and row are kept when the control
// paints into them in any of its pictures (the panel is told the larger
// size), and dropped otherwise, so that a control without such an outline
// keeps its size and covers none of its neighbours.
class ControlPictures
{
public:
    ControlPictures(ZudDrawScene* scene, QGraphicsItem* item, PicturePipeline* pictures)
        : m_scene(scene)
        , m_item(item)
        , m_pictures(pictures)
    {
    }

    // Renders the control as it looks now, on the rectangle grown by margin.
    void render(int margin)
    {
        const QRectF b = ScreenCompiler::pictureRect(m_item, margin);
        const QSize size(int(b.width() + 0.5) & 0xFFFF, int(b.height() + 0.5) & 0xFFFF);
        if (size.isEmpty()) {
            m_shots.append(Shot {});
            return;
        }
        Shot shot;
        shot.size = size;
        const Under& under = underFor(margin, b, size);
        shot.image = renderScene(m_scene, under.source,
            size + QSize(under.column.isNull() ? 0 : 1, under.row.isNull() ? 0 : 1),
            Qt::transparent, m_pictures);
        if (!under.column.isNull() && !m_right)
            m_right = differs(
                shot.image, QRect(size.width(), 0, 1, under.column.height()), under.column);
        if (!under.row.isNull() && !m_below)
            m_below = differs(shot.image, QRect(0, size.height(), under.row.width(), 1), under.row);
        m_shots.append(std::move(shot));
    }

    // The pixels the pictures keep past the rectangle, right and below.
    int extraWidth() const { return m_right ? 1 : 0; }
    int extraHeight() const { return m_below ? 1 : 0; }

    // The pictures in the order rendered, each cut to its rectangle and the
    // extra column and row kept; an empty one stays empty.
    QVector<QImage> take()
    {
        QVector<QImage> out;
        out.reserve(m_shots.size());
        for (Shot& shot : m_shots) {
            if (shot.image.isNull()) {
                out.append(QImage());
                continue;
            }
            const QSize keep = shot.size + QSize(extraWidth(), extraHeight());
            out.append(shot.image.size() == keep ? std::move(shot.image)
                                                 : shot.image.copy(QRect(QPoint(0, 0), keep)));
        }
        m_shots.clear();
        return out;
    }

private:
    struct Shot
    {
        QImage image;
        QSize size;
    };
    // The rectangle to render, and what lies under the control's extra
    // column and row (null where the scene ends before them).
    struct Under
    {
        QRectF source;
        QImage column;
        QImage row;
    };

    // The same for every picture of one rectangle: what lies under the
    // control does not change with its state.
    const Under& underFor(int margin, const QRectF& b, const QSize& size)
    {
        auto it = m_under.find(margin);
        if (it != m_under.end())
            return it->second;
        Under under;
        QRectF source = b;
        if (const ControlKind* kind = ControlKinds::of(m_item))
            source.adjust(0, 0, kind->pictureOverhang, kind->pictureOverhang);
        // One more pixel of the picture, at the picture's scale.
        const double dx = source.width() / size.width();
        const double dy = source.height() / size.height();
        const QRectF scene = m_scene->m_sceneRect;
        const bool right = source.right() + dx <= scene.right();
        const bool below = source.bottom() + dy <= scene.bottom();
        under.source = source.adjusted(0, 0, right ? dx : 0, below ? dy : 0);
        const bool visible = m_item->isVisible();
        m_item->hide();
        if (right)
            under.column = renderScene(m_scene,
                QRectF(source.right(), source.top(), dx, under.source.height()),
                QSize(1, size.height() + (below ? 1 : 0)), Qt::transparent, nullptr);
        if (below)
            under.row = renderScene(m_scene,
                QRectF(source.left(), source.bottom(), under.source.width(), dy),
                QSize(size.width() + (right ? 1 : 0), 1), Qt::transparent, nullptr);
        m_item->setVisible(visible);
        return m_under.emplace(margin, std::move(under)).first->second;
    }

    static bool differs(const QImage& picture, const QRect& part, const QImage& under)
    {
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                if (picture.pixel(part.x() + x, part.y() + y) != under.pixel(x, y))
                    return true;
        return false;
    }

    ZudDrawScene* m_scene;
    QGraphicsItem* m_item;
    PicturePipeline* m_pictures;
    std::map<int, Under> m_under;
    QVector<Shot> m_shots;
    bool m_right = false;
    bool m_below = false;
};

void addToExtent(QByteArray& record, int at, int extra)
{
    if (extra == 0)
        return;
    const quint16 v = qFromLittleEndian<quint16>(record.constData() + at);
    qToLittleEndian<quint16>(quint16(v + extra), record.data() + at);
}

// Between hidePanelDrawnItems() and showPanelDrawnItems(): shows the control
// alone for its pictures (on) and hides it again (off), leaving it as a fresh
// hidePanelDrawnItems() would; the padlocks stay hidden throughout. The
// pictures are those of prepareControlPicture without touching every item of
// the scene for each.
void showControlAlone(ZudDrawScene* scene, QGraphicsItem* item, bool on)
{
    if (on)
        item->show();
    else if (scene->isPanelDrawn(item))
        item->hide();
}

} // namespace

ScreenCompiler::ScreenCompiler(CompileContext& context, const QVector<ZudDrawScene*>& scenes,
    const QStringList& scriptNames, PictureBook& book)
    : m_ctx(context)
    , m_scenes(scenes)
    , m_scriptNames(scriptNames)
    , m_book(book)
{
}

ScreenCompiler::~ScreenCompiler() = default;

int ScreenCompiler::messageDisplays() const
{
    return m_ctx.messageDisplays;
}

QImage ScreenCompiler::sceneBackground(ZudDrawScene* scene, PicturePipeline* pictures)
{
    const QRectF r = scene->m_sceneRect;
    const QSize size(int(r.width()), int(r.height()));
    if (size.isEmpty())
        return {};
    scene->hidePanelDrawnItems();
    QImage image = renderScene(
        scene, QRectF(0, 0, size.width(), size.height()), size, Qt::white, pictures, true);
    scene->showPanelDrawnItems();
    return image;
}

QRectF ScreenCompiler::pictureRect(QGraphicsItem* item, int margin)
{
    QRectF b = item->sceneBoundingRect();
    // Grown only where the grown rectangle still starts inside the scene.
    if (margin > 0 && b.x() - margin >= 0 && b.y() - margin >= 0)
        b.adjust(-margin, -margin, margin, margin);
    return b;
}

QImage ScreenCompiler::controlPicture(
    ZudDrawScene* scene, QGraphicsItem* item, int margin, PicturePipeline* pictures)
{
    return renderControl(scene, item, margin, pictures, true);
}

QImage ScreenCompiler::renderControl(
    ZudDrawScene* scene, QGraphicsItem* item, int margin, PicturePipeline* pictures, bool prepare)
{
    if (prepare)
        scene->prepareControlPicture(item, true);
    ControlPictures one(scene, item, pictures);
    one.render(margin);
    if (prepare)
        scene->prepareControlPicture(item, false);
    return one.take().value(0);
}

bool ScreenCompiler::appendControlPicture(int index, QGraphicsItem* item, int margin)
{
    ZudDrawScene* scene = m_scenes.value(index);
    if (!scene || !item)
        return true;
    return appendRendered(index, renderControl(scene, item, margin, m_ctx.pictures, true));
}

bool ScreenCompiler::appendRendered(int index, QImage picture)
{
    m_pageImageBytes += qint64(picture.width()) * picture.height() * 2;
    return appendPicture(index, std::move(picture));
}

bool ScreenCompiler::compileScene(int index)
{
    m_pageControls = 0;
    m_pageImageBytes = 0;
    m_pageImages = 0;
    ZudDrawScene* scene = m_scenes.value(index);
    if (!scene)
        return true;
    const int kind = scene->m_sceneKind;
    if (kind < 0 || kind > 2)
        return true;
    // Which static texts are controls follows this compile's settings, not
    // the open window's, and only for this run.
    struct Languages
    {
        ZudDrawScene* scene;
        ~Languages() { scene->m_compileLanguages = 0; }
    } languages { scene };
    scene->m_compileLanguages = m_ctx.settings ? qMax(1, int(m_ctx.settings->nLanguageCount)) : 1;
    static const char* const startLines[3][2] = {
        { "Start Compile Screen:%1", "开始编译画面：%1" },
        { "Start Compile window:%1", "开始编译窗口：%1" },
        { "Start compile custom keyboard:%1", "开始编译自定义键盘：%1" },
    };
    static const char* const stopLines[3][2] = {
        { "Stop Compile Screen:%1", "结束编译画面：%1" },
        { "Stop Compile window:%1", "结束编译窗口：%1" },
        { "End compile custom keyboard:%1", "结束编译自定义键盘：%1" },
    };
    // The read addresses of this scene only (the system's are added below).
    m_ctx.takeReadAddresses();
    if (!writeBackground(scene, index))
        return false;
    if (!compileControls(scene, index))
        return false;
    if (index < PictureBook::kSlots)
        m_book.pageImageBytes[index] = m_pageImageBytes;
    m_ctx.say(m_ctx.tr(startLines[kind][0], startLines[kind][1]).arg(scene->m_name));
    int records = m_pageControls;
    // A binding that names no script ends the scene's records: the scene
    // gets no scene record (the compile has failed), its read blocks still.
    if (kind == 2 || writeScripts(scene, index, records)) {
        QByteArray record;
        if (kind == 2) {
            // The panel opens a keyboard over the screen: a larger one
            // leaves keys off the screen that no touch reaches.
            const QSize screen(m_ctx.settings->nScreenWidth, m_ctx.settings->nScreenHeight);
            const QSizeF size = scene->sceneRect().size();
            if (size.width() > screen.width() || size.height() > screen.height())
                m_ctx.fail(m_ctx
                               .tr("[ %1 ] the custom keyboard is %2 x %3, larger than the "
                                   "screen of %4 x %5",
                                   "[ %1 ] 自定义键盘大小为%2 x %3，超出屏幕的%4 x %5")
                               .arg(scene->m_name)
                               .arg(size.width())
                               .arg(size.height())
                               .arg(screen.width())
                               .arg(screen.height()));
            record = scene->keyboardRecord(index, m_pageControls, qint32(m_pageImageBytes),
                QSize(m_ctx.settings->nScreenWidth, m_ctx.settings->nScreenHeight));
        } else {
            record = sheetRecord(scene, index, records);
        }
        if (records > ProjectChecks::kMaxSceneRecords)
            m_ctx.fail(m_ctx
                           .tr("[ %1 ] has %2 control and script records; a scene holds at most %3",
                               "[ %1 ] 有%2个控件和脚本记录，一个画面最多%3个")
                           .arg(scene->m_name)
                           .arg(records)
                           .arg(ProjectChecks::kMaxSceneRecords));
        m_ctx.write(kSheetPara, record, false);
    }
    QMultiMap<QString, AddrIntRec> reads = m_ctx.takeReadAddresses();
    for (auto it = m_ctx.systemReads.cbegin(); it != m_ctx.systemReads.cend(); ++it)
        reads.insert(it.key(), it.value());
    m_ctx.addrPara.writeScene(m_ctx, index, reads, m_ctx.settings->vLinkPorts);
    m_ctx.say(m_ctx.tr(stopLines[kind][0], stopLines[kind][1]).arg(scene->m_name));
    return !m_ctx.folder || !m_ctx.folder->failed();
}

bool ScreenCompiler::writeBackground(ZudDrawScene* scene, int index)
{
    QImage image = sceneBackground(scene, m_ctx.pictures);
    if (image.isNull())
        return true;
    return handOver(PicturePipeline::Background, index, std::move(image),
        m_ctx.tr("[ %1 ] the background picture could not be packed", "[ %1 ] 背景图片压缩失败")
            .arg(scene->m_name));
}

bool ScreenCompiler::appendPicture(int index, QImage image)
{
    if (image.isNull())
        return true;
    return handOver(PicturePipeline::Control, index, std::move(image),
        m_ctx.tr("The control pictures exceed the picture table, compilation failed",
            "控件图片超出图片表，编译失败"));
}

bool ScreenCompiler::handOver(
    PicturePipeline::Target target, int index, QImage image, const QString& failure)
{
    if (m_ctx.pictures) {
        // The compile reports the pipeline's failures between scenes.
        m_ctx.pictures->submit(target, index, std::move(image), failure);
        return true;
    }
    if (!m_ctx.folder || !m_ctx.sys) {
        m_ctx.fail(failure);
        return false;
    }
    if (!m_inline)
        m_inline = std::make_unique<PicturePipeline>(
            *m_ctx.folder, m_book, m_ctx.sys->nRenderMode, m_ctx.sys->nJpgRatio, 0);
    m_inline->submit(target, index, std::move(image), failure);
    // Closed at once: a scene compiled by itself is read right after.
    m_inline->finish();
    return !m_inline->report(m_ctx);
}

ControlCompileInput ScreenCompiler::controlInput(int index, int ordinal, const QString& place)
{
    ControlCompileInput in;
    in.screenIndex = index;
    in.ordinal = ordinal;
    in.sceneNames = m_ctx.sceneNames;
    in.sceneKinds = m_ctx.sceneKinds;
    in.scriptNames = m_ctx.scriptNames;
    for (const CompileScript& script : m_ctx.scripts)
        in.scriptCompiled.append(script.compiled);
    // The count the system file gives the panel, as the pictures use it.
    in.languageCount = m_ctx.settings ? qMax(1, int(m_ctx.settings->nLanguageCount)) : 1;
    in.english = m_ctx.english;
    in.place = place;
    in.compileAddress = [this, place](const AddrInfo& addr, int usage, int access) {
        bool compiled = true;
        QByteArray out = m_ctx.compileAddress(addr, usage, access, &compiled);
        // Its zeros make the control read and write nothing on the panel. A
        // warning, not a failure: the record compiles fields the control may
        // not use, and the address check before the compile already refuses
        // the addresses a control uses.
        if (!compiled)
            m_ctx.say(m_ctx
                          .tr("%1: the address %2 names no connection of the project and "
                              "reads and writes nothing",
                              "%1：地址%2没有对应的连接，不读也不写")
                          .arg(place, addr.sText),
                MSG_WARNING);
        return out;
    };
    in.recordNumber = m_ctx.controlRecords;
    in.appendListTexts = [this, place](const QByteArray& block) {
        if (m_ctx.listTextBytes + block.size() > kListTextCapacity) {
            m_ctx.say(
                m_ctx
                    .tr("%1: the panel has no more room for the texts of the further "
                        "languages (%2 bytes); the list shows its first language's texts",
                        "%1：下位没有空间存放其他语言的文本（%2字节）；下拉框显示第一种语言的文本")
                    .arg(place)
                    .arg(kListTextCapacity),
                MSG_WARNING);
            return true;
        }
        m_ctx.listTextBytes += block.size();
        return m_ctx.write(kListText, block, false);
    };
    in.messageDisplayNumber = m_ctx.messageDisplays;
    in.appendMessageBlock = [this](const QByteArray& block) {
        m_ctx.messageSizes.append(quint16(block.size()));
        return m_ctx.write(QStringLiteral("compile/Message.dat"), block, false);
    };
    in.appendCurveRecord = [this](const QByteArray& record) {
        if (m_ctx.curveRecords.size() >= CurveMessageFiles::kMaxCurves)
            return false;
        m_ctx.curveRecords.append(record);
        return true;
    };
    in.curveRecordCount = [this] { return int(m_ctx.curveRecords.size()); };
    in.report = [this](const QString& text, int level) {
        if (level >= 2)
            m_ctx.fail(text);
        else
            m_ctx.say(text, level == 1 ? MSG_WARNING : MSG_NORMAL);
    };
    return in;
}

void ScreenCompiler::checkSceneTargets(QGraphicsItem* control, const QString& place)
{
    const ControlKind* kind = ControlKinds::of(control);
    if (!kind || !kind->sceneReferences)
        return;
    for (const SceneReference& r : kind->sceneReferences(control)) {
        // A keyboard that is not there fails the compile: the record says so.
        if (r.target == SceneReference::Target::Keyboard)
            continue;
        const bool window = r.target == SceneReference::Target::Window;
        // The record takes the first scene of the name, as the panel's lookup does.
        const int at = r.name ? m_ctx.sceneIndex(*r.name) : -1;
        if (at >= 0 && m_ctx.sceneKinds.value(at, -1) == (window ? 1 : 0))
            continue;
        const QString name = r.name ? *r.name : QString();
        m_ctx.say(window
                ? m_ctx.tr("%1: the target window %2 does not exist", "%1：目标窗口%2不存在")
                      .arg(place, name)
                : m_ctx.tr("%1: the target screen %2 does not exist", "%1：目标画面%2不存在")
                      .arg(place, name),
            MSG_WARNING);
    }
}

bool ScreenCompiler::compileControls(ZudDrawScene* scene, int index)
{
    // The overlap clustering of the compile order is quadratic in the items;
    // a screen of shapes only has no control to order.
    const QList<QGraphicsItem*> top = scene->compileItems();
    const bool anyControl = std::any_of(top.cbegin(), top.cend(),
        [scene](QGraphicsItem* item) { return scene->isCompiledControl(item); });
    if (!anyControl)
        return true;
    const QList<QGraphicsItem*> order = scene->compileOrder();
    // The panel-drawn items are hidden once for all the control pictures of
    // the scene and shown again however the loop ends.
    struct Pictures
    {
        ZudDrawScene* scene;
        ~Pictures() { scene->showPanelDrawnItems(); }
    } pictures { scene };
    scene->hidePanelDrawnItems();
    ImagePlanInput planInput;
    planInput.languages = m_ctx.settings->nLanguageCount;
    planInput.currentLanguage = m_ctx.settings->currentLanguage;
    planInput.dataHighLow = m_ctx.model.bDataHL;
    planInput.gifFrames = m_ctx.model.gifFrames;
    planInput.formatVersion = ProjectStream::formatVersion();
    qint64 imageOffset = 0;
    int ordinal = 0;
    for (QGraphicsItem* item : order) {
        auto* group = dynamic_cast<QItemGroup*>(item);
        if (!group)
            continue;
        const QRectF r = scene->m_sceneRect;
        const QRectF b = item->sceneBoundingRect();
        if (b.right() > r.right() + 1 || b.bottom() > r.bottom() + 1)
            m_ctx.sayAbout(QStringLiteral("[") + scene->m_name + QStringLiteral("]:[")
                    + group->displayName() + m_ctx.tr("] Out of screen range", "] 超出屏幕范围"),
                MSG_WARNING, index, group);
        // The control's pictures, state by state, then its record.
        const qint64 bytesBefore = m_pageImageBytes;
        const ImagePlan plan = PageMeasure::planFor(*group, planInput);
        struct Afterwards
        {
            const ImagePlan& plan;
            ~Afterwards()
            {
                if (plan.afterwards)
                    plan.afterwards();
            }
        } afterwards { plan };
        if (!plan.failure.isEmpty())
            m_ctx.fail(m_ctx.tr("Compile error: NO", "编译错误：第") + scene->m_number
                + m_ctx.tr("Page", "页面") + QStringLiteral(": [") + scene->m_name
                + QStringLiteral("]") + group->displayName() + QStringLiteral(": ") + plan.failure);
        int renders = 0;
        bool written = true;
        ControlPictures pictures(scene, item, m_ctx.pictures);
        if (plan.failure.isEmpty()) {
            struct Alone
            {
                ZudDrawScene* scene;
                QGraphicsItem* item;
                ~Alone() { showControlAlone(scene, item, false); }
            } alone { scene, item };
            showControlAlone(scene, item, true);
            for (const ImageStep& step : plan.steps) {
                if (step.op != ImageStep::Render && step.op != ImageStep::RenderGrown) {
                    PageMeasure::showStep(*group, step);
                    continue;
                }
                ++renders;
                pictures.render(step.op == ImageStep::RenderGrown ? plan.margin : 0);
            }
            for (const ImageStep& step : plan.restore)
                PageMeasure::showStep(*group, step);
        }
        for (QImage& picture : pictures.take())
            written = appendRendered(index, std::move(picture)) && written;
        if (!written)
            return false;
        m_pageImages += plan.counted < 0 ? renders : plan.counted;
        const qint64 size = m_pageImageBytes - bytesBefore;
        QByteArray record;
        const ControlKind* kind = ControlKinds::of(group);
        const QString place
            = QStringLiteral("[ ") + scene->m_name + QStringLiteral(" ] ") + group->displayName();
        checkSceneTargets(group, place);
        WrittenAddresses::warnControl(m_ctx, group, place);
        if (kind && kind->compileRecord)
            record = kind->compileRecord(group, controlInput(index, ordinal, place));
        if (record.size() != kRecordSize) {
            m_ctx.fail(m_ctx
                           .tr("[ %1 ] the control %2 has no compiled form, compilation failed",
                               "[ %1 ] 控件%2没有编译格式，编译失败")
                           .arg(scene->m_name, group->displayName()));
            ++ordinal;
            continue;
        }
        // The pictures keep the outline that reaches past the rectangle;
        // the panel sizes them by the record's width and height.
        if (renders > 0) {
            addToExtent(record, 8, pictures.extraWidth());
            addToExtent(record, 10, pictures.extraHeight());
        }
        qToLittleEndian<quint32>(quint32(imageOffset), record.data() + 12);
        qToLittleEndian<quint32>(quint32(size), record.data() + 16);
        if (!m_ctx.write(kControlPara, record, false))
            return false;
        ++m_ctx.controlRecords;
        imageOffset += size;
        ++m_pageControls;
        if (kind && kind->messageBlock)
            ++m_ctx.messageDisplays;
        ++ordinal;
        if (m_pageImages > kMaxPageImages)
            break;
    }
    return true;
}

bool ScreenCompiler::writeScripts(ZudDrawScene* scene, int, int& records)
{
    const bool window = scene->m_sceneKind == 1;
    const auto missing = [&](const QString& script) {
        m_ctx.fail(window ? m_ctx
                                .tr("Window:%1 window macro %2 is not exist or compile failed",
                                    "窗口:%1 窗口宏%2不存在或者未编译成功")
                                .arg(scene->m_name, script)
                          : m_ctx
                                .tr("Screen:%1 %2 macro does not exist or its compile failed",
                                    "画面:%1 画面宏%2不存在或者未编译成功")
                                .arg(scene->m_name, script));
    };
    // A project without scripts has every binding reported.
    if (m_scriptNames.isEmpty() && !scene->m_scripts.isEmpty()) {
        for (const ScreenScript& b : std::as_const(scene->m_scripts))
            missing(b.scriptName);
        return false;
    }
    for (const ScreenScript& b : std::as_const(scene->m_scripts)) {
        const int k = int(m_scriptNames.indexOf(b.scriptName));
        if (k < 0) {
            missing(b.scriptName);
            return false;
        }
        // The variables of a built macro are read on this scene; the one it
        // writes (access 1) is kept out of the read blocks.
        if (k < m_ctx.scripts.size() && m_ctx.scripts.at(k).isMacro
            && m_ctx.scripts.at(k).compiled) {
            for (const CompileScript::Variable& v : m_ctx.scripts.at(k).variables)
                m_ctx.compileAddress(v.addr, 4, v.rwProperty == 1 ? 2 : 8);
        }
        const QByteArray addr = m_ctx.compileAddress(b.triggerAddress, 4, 8);
        if (!m_ctx.write(kControlPara,
                scriptTriggerRecord(k, b.triggerMode, b.period, b.runCount, addr), false))
            return false;
        ++m_ctx.controlRecords;
        ++records;
    }
    return true;
}

QByteArray ScreenCompiler::scriptTriggerRecord(
    int scriptPosition, int trigger, int period, int count, const QByteArray& address) const
{
    QByteArray r(kRecordSize, '\0');
    char* d = r.data();
    d[0] = char(127);
    qToLittleEndian<qint16>(qint16(scriptPosition), d + 2);
    qToLittleEndian<qint16>(qint16(trigger), d + 4);
    qToLittleEndian<qint32>(period, d + 20);
    qToLittleEndian<qint32>(count, d + 24);
    memcpy(d + 32, address.constData(), size_t(qMin<qsizetype>(36, address.size())));
    return r;
}

QByteArray ScreenCompiler::sheetRecord(ZudDrawScene* scene, int index, int records) const
{
    QByteArray r(72, '\0');
    char* d = r.data();
    const int kind = scene->m_sceneKind;
    d[0] = char(kind);
    d[2] = char(records & 0xFF);
    bool ok = false;
    const int number = scene->m_number.toInt(&ok, 10);
    if (ok && (number < 0 || number > SceneListRules::kMaxPanelNumber))
        m_ctx.fail(m_ctx
                       .tr("[ %1 ] the screen number %2 does not fit the panel's 0 to 255",
                           "[ %1 ] 画面号%2超出下位的0到255")
                       .arg(scene->m_name)
                       .arg(number));
    d[4] = char(ok ? number & 0xFF : 0);
    const QByteArray name = m_ctx.panelText(scene->m_name, 40,
        { QStringLiteral("[ %1 ]").arg(scene->m_name), PanelText::Field::ScreenName, QString(),
            0 });
    memcpy(d + 7, name.constData(), size_t(qMin<qsizetype>(40, name.size())));
    const QRectF rect = scene->m_sceneRect;
    qToLittleEndian<qint16>(qint16(rect.width()), d + 48);
    qToLittleEndian<qint16>(qint16(rect.height()), d + 50);
    qToLittleEndian<qint32>(qint32(m_pageImageBytes), d + 68);
    if (kind == 0) {
        d[1] = char(scene->m_displayMode);
        qToLittleEndian<qint16>(qint16(scene->m_slideDistance), d + 56);
        d[58] = scene->m_slideEnabled ? 1 : 0;
        writePageTargets(scene, r);
    } else {
        d[3] = scene->m_centered ? 1 : 0;
        d[5] = scene->m_windowOption ? 1 : 0;
        d[6] = scene->m_closeButton ? 1 : 0;
        qint16 x = qint16(scene->m_windowPos.x()), y = qint16(scene->m_windowPos.y());
        if (scene->m_centered) {
            x = qint16(int((m_ctx.settings->nScreenWidth - rect.width()) * 0.5));
            y = qint16(int((m_ctx.settings->nScreenHeight - rect.height()) * 0.5));
        }
        qToLittleEndian<qint16>(x, d + 52);
        qToLittleEndian<qint16>(y, d + 54);
    }
    Q_UNUSED(index);
    return r;
}

void ScreenCompiler::writePageTargets(ZudDrawScene* scene, QByteArray& record) const
{
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<qint16>(-1, record.data() + 60 + 2 * i);
    if (!scene->m_slideEnabled)
        return;
    struct Direction
    {
        bool on;
        QString target;
        const char* en;
        const char* zh;
    };
    const Direction dirs[4] = {
        { scene->m_slideLeft, scene->m_slideLeftScreen,
            "The left sliding page cutting screen cannot be empty", "向左滑动切页画面不能为空" },
        { scene->m_slideRight, scene->m_slideRightScreen,
            "The right sliding page cutting screen cannot be empty", "向右滑动切页画面不能为空" },
        { scene->m_slideUp, scene->m_slideUpScreen,
            "The slide up page cutting screen cannot be empty", "向上滑动切页画面不能为空" },
        { scene->m_slideDown, scene->m_slideDownScreen,
            "The sliding down page cutting screen cannot be empty", "向下滑动切页画面不能为空" },
    };
    for (int i = 0; i < 4; ++i) {
        if (!dirs[i].on)
            continue;
        const QStringList parts = dirs[i].target.split(QLatin1Char(':'));
        const QString name = parts.size() == 2 ? parts.at(1) : QString();
        const int target = m_ctx.sceneIndex(name);
        if (target < 0) {
            m_ctx.fail(m_ctx.tr(dirs[i].en, dirs[i].zh));
            continue;
        }
        qToLittleEndian<qint16>(qint16(target), record.data() + 60 + 2 * i);
    }
}
