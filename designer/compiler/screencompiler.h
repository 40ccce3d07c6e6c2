#pragma once

#include "compiler/picturepipeline.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>
#include <memory>

class QGraphicsItem;
class QRectF;
struct ControlCompileInput;
class QImage;
class ZudDrawScene;
struct CompileContext;
struct PictureBook;

// The screen pass of a compile, one scene at a time, in the GUI thread (the
// scenes and their pictures live there): the background picture, the control
// records and pictures, the script trigger records and the 72-byte scene record.
class ScreenCompiler
{
public:
    static constexpr int kMaxPageImages = 1000;

    ScreenCompiler(CompileContext& context, const QVector<ZudDrawScene*>& scenes,
        const QStringList& scriptNames, PictureBook& book);
    ~ScreenCompiler();

    // Compiles scene i; false when the compile must stop now.
    bool compileScene(int index);

    // Results of the last scene.
    int pageControlCount() const { return m_pageControls; }
    qint64 pageImageBytes() const { return m_pageImageBytes; }
    int pageImageCount() const { return m_pageImages; }
    // Message display controls compiled so far in this compile.
    int messageDisplays() const;

    // The scene's background as the panel shows it: white, then every item
    // the panel does not draw itself. pictures: where to take the image from.
    static QImage sceneBackground(ZudDrawScene* scene, PicturePipeline* pictures = nullptr);
    // A control's rectangle, grown by margin on every side when the grown
    // rectangle still starts inside the scene.
    static QRectF pictureRect(QGraphicsItem* item, int margin);
    // The control alone, as it looks now, over a transparent picture.
    static QImage controlPicture(ZudDrawScene* scene, QGraphicsItem* item, int margin = 0,
        PicturePipeline* pictures = nullptr);
    // Renders the control as it looks now and appends the picture to scene
    // index's control pictures; false when the write failed.
    bool appendControlPicture(int index, QGraphicsItem* item, int margin);
    // The 72-byte record of a screen or window.
    QByteArray sheetRecord(ZudDrawScene* scene, int index, int records) const;
    QByteArray scriptTriggerRecord(
        int scriptPosition, int trigger, int period, int count, const QByteArray& address) const;

private:
    bool writeBackground(ZudDrawScene* scene, int index);
    bool compileControls(ZudDrawScene* scene, int index);
    // What a control's record writer reads of this compile; `place` names
    // the control in the messages of its addresses.
    ControlCompileInput controlInput(int index, int ordinal, const QString& place);
    // Reports each screen or window the control acts on that names no scene
    // of that kind; `place` names the control. Its record writer reports a
    // custom keyboard that is not there.
    void checkSceneTargets(QGraphicsItem* control, const QString& place);
    bool writeScripts(ZudDrawScene* scene, int index, int& records);
    void writePageTargets(ZudDrawScene* scene, QByteArray& record) const;
    bool appendPicture(int index, QImage image);
    // prepare: shows the control alone around the rendering; without it the
    // caller has done so for all the control's pictures.
    static QImage renderControl(ZudDrawScene* scene, QGraphicsItem* item, int margin,
        PicturePipeline* pictures, bool prepare);
    // Counts the picture's bytes for the page and appends it.
    bool appendRendered(int index, QImage picture);
    // Passes a picture to the compile's pipeline, or packs and writes it now
    // when no whole compile runs; false when that failed.
    bool handOver(PicturePipeline::Target target, int index, QImage image, const QString& failure);

    CompileContext& m_ctx;
    QVector<ZudDrawScene*> m_scenes;
    QStringList m_scriptNames;
    PictureBook& m_book;
    int m_pageControls = 0;
    qint64 m_pageImageBytes = 0;
    int m_pageImages = 0;
    std::unique_ptr<PicturePipeline> m_inline;
};
