// Copy, cut and paste of scene items through the system clipboard.
//
// The record: source format version, item count, per item its code, its
// record and its stacking value, then the project pictures the items use.
// Clipboard data comes from outside (another designer, another program):
// paste reads all of it, checks every count, code, picture and the stream
// status after every record, and changes nothing unless all of it is sound.
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"

#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/createpreconditions.h"
#include "editor/cutitemcommand.h"
#include "editor/editorhost.h"
#include "editor/pictureadoption.h"
#include "editor/zuddrawtool.h"
#include "items/itemcopy.h"
#include "items/itemhost.h"
#include "items/itemids.h"
#include "items/itemstream.h"
#include "items/qitemgroup.h"
#include "items/qpixmapitem.h"
#include "project/piclibinfo.h"
#include "project/projectsettings.h"
#include "project/projectsettingsstream.h"
#include "project/projectstreamio.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QIODevice>
#include <QMimeData>
#include <QSet>
#include <QUndoStack>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using ItemIds::countRecipeTables;

const QString kMimeFormat = QStringLiteral("Vorlane_ItemAmt");

// Oldest project format version whose records this designer reads.
constexpr qint32 kOldestSourceVersion = 100;
constexpr qint32 kMaxItems = 100000;
using PictureAdoption::kMaxPictures;

using UiLanguage::pick;

// The codes a clipboard record may carry: the kinds registered for it.
bool isClipboardCode(int code)
{
    const ControlKind* kind = ControlKinds::find(code);
    return kind && kind->clipboard;
}

// The project pictures an item and its children show.
void collectPictures(const QGraphicsItem* item, QMap<QString, PicLibInfo>& out)
{
    if (!editorHost())
        return;
    QString name;
    if (item->type() == ItemIds::PixmapType) {
        name = static_cast<const QPixmapItem*>(item)->m_strPicName;
    } else if (item->type() == ItemIds::GroupType) {
        const auto* group = dynamic_cast<const QItemGroup*>(item);
        if (group && group->svgPictureKind() == 0)
            name = group->m_svgPictureName;
    }
    if (!name.isEmpty() && !out.contains(name)) {
        const auto it = editorHost()->projectPictures().constFind(name);
        if (it != editorHost()->projectPictures().cend())
            out.insert(name, *it);
    }
    const auto children = item->childItems();
    for (const QGraphicsItem* child : children)
        collectPictures(child, out);
}

// The main window's state that a paste replaces while it reads, put back
// however the read ends.
class PasteReadState
{
public:
    explicit PasteReadState(qint32 sourceVersion)
        : m_version(sourceVersion)
    {
        if (!editorHost())
            return;
        m_pictures = editorHost()->projectPictures();
        editorHost()->pasteLoading() = true;
    }
    ~PasteReadState()
    {
        if (!editorHost())
            return;
        editorHost()->pasteLoading() = false;
        if (!m_committed)
            editorHost()->projectPictures() = m_pictures;
    }
    PasteReadState(const PasteReadState&) = delete;
    PasteReadState& operator=(const PasteReadState&) = delete;
    void commit() { m_committed = true; }

private:
    // The items of the record are read in the version it was written in.
    ProjectStream::ReadContext m_version;
    QMap<QString, PicLibInfo> m_pictures;
    bool m_committed = false;
};

using ItemList = std::vector<std::unique_ptr<QGraphicsItem>>;

// The item records: false at the first fault (stream status, count, code,
// record, stacking value), with nothing kept.
bool readItemRecords(ZudDrawScene* scene, QDataStream& in, ItemList& items)
{
    items.clear();
    qint32 count = 0;
    if (!ProjectStream::readCount(in, count, kMaxItems))
        return false;
    // Loads count no picture uses while a paste reads (the transaction is
    // never committed); the paste counts them once the data is accepted.
    ItemReadTransaction uses;
    for (qint32 i = 0; i < count; ++i) {
        qint32 code = -1;
        in >> code;
        if (!ProjectStream::ok(in))
            return false;
        std::unique_ptr<QGraphicsItem> item(scene->createItemFromStream(in, code));
        if (!item) {
            items.clear();
            return false;
        }
        items.push_back(std::move(item));
    }
    return true;
}

bool readPictureRecords(QDataStream& in, QList<PicLibInfo>& pictures)
{
    pictures.clear();
    qint32 count = 0;
    if (!ProjectStream::readCount(in, count, kMaxPictures))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        PicLibInfo picture;
        StreamIO::readPicture(in, picture);
        if (!ProjectStream::ok(in) || !PictureAdoption::valid(picture))
            return false;
        pictures.append(picture);
    }
    return true;
}

} // namespace

QByteArray ZudDrawScene::clipboardRecord(const QList<QGraphicsItem*>& selection)
{
    // Ascending stacking order, by swaps of the later item whenever its
    // value is not above the one at p.
    QList<QGraphicsItem*> order = selection;
    for (int p = 0; p < order.size(); ++p) {
        for (int q = p + 1; q < order.size(); ++q) {
            if (order.at(q)->zValue() <= order.at(p)->zValue())
                order.swapItemsAt(p, q);
        }
    }
    // Only items a paste can build again are written, and counted.
    QList<QGraphicsItem*> written;
    for (QGraphicsItem* item : std::as_const(order)) {
        if (isClipboardCode(ItemStream::codeOf(item)))
            written.append(item);
    }

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    if (editorHost()) {
        editorHost()->collectedPictures().clear();
        editorHost()->collectPictures() = true;
    }
    out << qint32(ProjectStream::formatVersion());
    ProjectStream::writeCount(out, written.size());
    QMap<QString, PicLibInfo> pictures;
    for (QGraphicsItem* item : std::as_const(written)) {
        ItemStream::writeItem(out, item);
        out << double(item->zValue());
        collectPictures(item, pictures);
    }
    if (editorHost()) {
        for (auto it = editorHost()->collectedPictures().cbegin();
             it != editorHost()->collectedPictures().cend(); ++it)
            pictures.insert(it.key(), it.value());
        editorHost()->collectedPictures().clear();
        editorHost()->collectPictures() = false;
    }
    ProjectStream::writeCount(out, pictures.size());
    for (const PicLibInfo& picture : std::as_const(pictures))
        StreamIO::writePicture(out, picture);
    return out.status() == QDataStream::Ok ? bytes : QByteArray();
}

void ZudDrawScene::copyItems()
{
    const QList<QGraphicsItem*> selection = orderedSelectedItems();
    if (selection.isEmpty())
        return;
    const QByteArray bytes = clipboardRecord(selection);
    if (bytes.isEmpty())
        return;
    auto* mime = new QMimeData;
    mime->setData(kMimeFormat, bytes);
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

void ZudDrawScene::cutItems()
{
    if (ZudDrawScene::compileRunning())
        return;
    const QList<QGraphicsItem*> selection = orderedSelectedItems();
    if (!selection.isEmpty()) {
        for (QGraphicsItem* item : selection)
            removeSceneItem(item);
        const QByteArray bytes = clipboardRecord(selection);
        if (!bytes.isEmpty()) {
            auto* mime = new QMimeData;
            mime->setData(kMimeFormat, bytes);
            QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
        }
    }
    if (editorHost()) {
        editorHost()->releaseItems(selection);
        if (editorHost()->undoStack())
            editorHost()->undoStack()->push(new cutItemCommand(this, selection, true));
    }
    update(QRectF());
}

ZudDrawScene::PasteResult ZudDrawScene::pasteRecord(const QByteArray& data, QString* message)
{
    auto refuse = [message](PasteResult result, const QString& text) {
        if (message)
            *message = text;
        return result;
    };
    const QString damaged = pick("The clipboard data is damaged or of an unknown kind and "
                                 "cannot be pasted.",
        "剪贴板数据已损坏或类型未知，无法粘贴。");
    if (message)
        message->clear();
    const int current = ProjectStream::formatVersion();
    // Nothing of ours on the clipboard: nothing to paste, a waiting control
    // is given up as for any paste.
    if (data.isEmpty()) {
        if (editorHost()) {
            delete editorHost()->pendingItem();
            editorHost()->pendingItem() = nullptr;
        }
        return PasteResult::Nothing;
    }

    QDataStream in(data);
    ProjectStream::prepare(in);
    qint32 source = 0;
    in >> source;
    if (!ProjectStream::ok(in))
        return refuse(PasteResult::Damaged, damaged);
    if (source > current)
        return refuse(PasteResult::NewerVersion,
            pick("Paste source version %1, higher than current version %2, cannot be copied.",
                "粘贴源版本%1，高于当前版本%2，无法复制。")
                .arg(source)
                .arg(current));
    if (source < kOldestSourceVersion)
        return refuse(PasteResult::Damaged, damaged);

    PasteReadState state(source);
    // The pictures follow the items, but the items look their pictures up
    // while they are read: a first pass finds and checks the pictures, the
    // second reads the items with the new pictures in the library.
    ItemList items;
    QList<PicLibInfo> pictures;
    if (!readItemRecords(this, in, items) || !readPictureRecords(in, pictures))
        return refuse(PasteResult::Damaged, damaged);
    QStringList added;
    QHash<QString, QString> renames;
    if (editorHost())
        added = PictureAdoption::addToLibrary(pictures, renames);
    if (!added.isEmpty()) {
        QDataStream again(data);
        ProjectStream::prepare(again);
        qint32 skipped = 0;
        again >> skipped;
        const PictureAdoption::RenamedWhileReading names(renames);
        if (!readItemRecords(this, again, items))
            return refuse(PasteResult::Damaged, damaged);
    }
    if (items.empty()) {
        // A record without items: nothing to place.
        state.commit();
        if (editorHost()) {
            for (const PicLibInfo& picture : std::as_const(pictures))
                editorHost()->addPictureReference(picture.sName);
            delete editorHost()->pendingItem();
            editorHost()->pendingItem() = nullptr;
        }
        return PasteResult::Nothing;
    }

    // A project holds one recipe table at most, grouped ones included.
    QList<QGraphicsItem*> read;
    for (const auto& item : items)
        read.append(item.get());
    const int tables = countRecipeTables(read);
    if (tables > 0 && (tables > 1 || (editorHost() && editorHost()->recipeTableCount() > 0)))
        return refuse(PasteResult::SecondRecipeTable,
            pick("Recipe display already exists and can only create one of the configuration.",
                "配方显示器已存在且一个组态只能创建一个"));
    // The scene's limit of controls, said here rather than at the compile.
    const QString full = CreatePreconditions::controlLimitMessage(this, countedControls(read));
    if (!full.isEmpty())
        return refuse(PasteResult::ControlLimit, full);

    const int languages = editorHost() && editorHost()->projectSettings()
        ? int(editorHost()->projectSettings()->languageNames.size())
        : 0;
    QList<QGraphicsItem*> copies;
    for (QGraphicsItem* item : std::as_const(read)) {
        if (item->type() == ItemIds::GroupType) {
            if (auto* group = dynamic_cast<QItemGroup*>(item)) {
                group->setStateAndLanguage(group->currentState(), group->currentLanguage());
                if (languages > 0)
                    group->setLanguageCount(languages);
            }
        }
        QGraphicsItem* copy = nullptr;
        copyItem(copy, item);
        if (!copy) {
            qDeleteAll(copies);
            return refuse(PasteResult::Damaged, damaged);
        }
        copies.append(copy);
    }

    // Accepted: from here on the paste takes effect.
    state.commit();
    if (editorHost()) {
        for (const PicLibInfo& picture : std::as_const(pictures))
            editorHost()->addPictureReference(picture.sName);
    }
    // The previous pending paste is given up; what it read is not in any scene.
    for (QGraphicsItem* old : std::as_const(m_pasteSources)) {
        if (!old->scene())
            delete old;
    }
    for (QGraphicsItem* old : std::as_const(m_pasteClones)) {
        if (!old->scene())
            delete old;
    }
    m_pasteSources.clear();
    m_pasteClones.clear();
    for (int i = 0; i < int(items.size()); ++i) {
        QGraphicsItem* source = items[size_t(i)].release();
        QGraphicsItem* copy = copies.at(i);
        m_pasteSources.append(source);
        emit key_paste(copy, source);
        m_pasteClones.append(copy);
        copy->setFlag(QGraphicsItem::ItemIsMovable, true);
        copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
    }
    m_pastePending = true;
    if (editorHost()) {
        delete editorHost()->pendingItem();
        editorHost()->pendingItem() = nullptr;
    }
    return PasteResult::Pasted;
}

void ZudDrawScene::pasteItems()
{
    if (ZudDrawScene::compileRunning())
        return;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QByteArray data = mime ? mime->data(kMimeFormat) : QByteArray();
    QString message;
    const PasteResult result = pasteRecord(data, &message);
    if (result == PasteResult::NewerVersion)
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    if (message.isEmpty())
        return;
    PromptRequest request;
    request.icon = QMessageBox::Warning;
    request.title = result == PasteResult::SecondRecipeTable ? pick("Tips", "提示")
                                                             : QStringLiteral("PanelWeft");
    request.text = message;
    request.buttonTexts[QMessageBox::Ok] = pick("OK", "确定");
    Prompter::ask(editorHost() ? editorHost()->dialogParent() : nullptr, request);
}

QGraphicsItem* ZudDrawScene::createItemFromStream(QDataStream& stream, qint32 code)
{
    // Records carry no length: after an unknown code nothing can be read.
    if (!isClipboardCode(code)) {
        if (stream.status() == QDataStream::Ok)
            stream.setStatus(QDataStream::ReadCorruptData);
        return nullptr;
    }
    std::unique_ptr<QGraphicsItem> item(ItemStream::readRecord(stream, code));
    if (!item || !ProjectStream::ok(stream))
        return nullptr;
    double z = 0;
    stream >> z;
    if (!ProjectStream::ok(stream) || !std::isfinite(z))
        return nullptr;
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setZValue(z);
    return item.release();
}

void ZudDrawScene::Onkey_paste(QGraphicsItem* clone, QGraphicsItem*)
{
    if (editorHost()) {
        QGraphicsItem* copy = nullptr;
        if (clone)
            copyItem(copy, clone);
        delete editorHost()->pendingItem();
        editorHost()->pendingItem() = copy;
    }
    ZudDrawTool::s_drawMode = ZudDrawTool::kPlaceMode;
}
