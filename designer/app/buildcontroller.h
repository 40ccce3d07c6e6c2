#pragma once

#include "base/msgtype.h"
#include "compiler/compilebuffers.h"
#include "project/panelmodelinfo.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QVector>
#include <functional>

class CompileThrd;
class MessagePane;
class ProjectSession;
class QGraphicsItem;
class QItemGroup;
class QLineEdit;
class QWidget;
class SerialDownLoadTrd;
class downloadTrd;
struct SerialDriverCatalogue;

// Compile, download, upload, firmware and simulation commands of the open
// project. Owns the compile thread, the download threads and the simulation
// process; the compile steps that touch the scenes run here, in the GUI
// thread, when the compile thread asks for them.
class BuildController : public QObject
{
    Q_OBJECT
public:
    struct Catalogues
    {
        const QMap<QString, PanelModelInfo>* models = nullptr;
        const SerialDriverCatalogue* drivers = nullptr;
    };

    // What a command asks of the rest of the designer; each may be unset.
    struct Hooks
    {
        // Saves the project; true when it is saved afterwards.
        std::function<bool()> saveProject;
        // The file the project was read from or last saved to.
        std::function<QString()> projectFile;
        // A check that failed leads to the scene at this index.
        std::function<void(int sceneIndex)> showScene;
        // The scene whose compile figures the status bar shows.
        std::function<int()> currentScene;
    };

    // The status bar fields of the current screen's compile figures.
    struct FigureFields
    {
        QLineEdit* pageMemory = nullptr;
        QLineEdit* compressedSize = nullptr;
    };

    BuildController(ProjectSession& session, MessagePane& messages, const Catalogues& catalogues,
        QWidget* dialogParent, QObject* parent = nullptr);
    // Stops every worker and waits for it.
    ~BuildController() override;

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    void setFigureFields(const FigureFields& fields) { m_figures = fields; }

    CompileThrd* compileThread() const { return m_compileThread; }
    // Takes over `thread` in place of the compile thread (a stand-in whose
    // run a test controls).
    void replaceCompileThread(CompileThrd* thread);
    // A compile runs, or its checks do: the editing commands stand still.
    bool isCompiling() const;
    // Holds the editing commands still as a running compile does.
    void setCompiling(bool on) { m_compiling = on; }
    // The compile command: false when a check failed, the save was declined
    // or failed, or a compile runs already.
    bool startCompile();
    // The checks before a compile: the start screens, the macro and script
    // references, then every address; each fault is a red row in the
    // message pane. False when anything was reported.
    bool checkProjectAddresses();
    bool checkScriptReferences();
    // A scene became current: after a compile of the project as it is, the
    // page memory and compressed size of that scene, for a model that keeps
    // them; otherwise the fields stay as they are.
    void showSceneFigures(int scene);
    // Stops a running compile and waits for it (closing the window or the project).
    void cancelCompile();
    // Stops every worker thread and waits for it.
    void stopWorkers();

    // Makes the compile buffers ready; reports a failed allocation to the
    // message pane and returns false.
    bool allocateCompileBuffers();
    const CompileBuffers& compileBuffers() const { return m_buffers; }

    // MD5 of "compile/load.zud" as last built; the download compares it.
    QByteArray archiveMd5() const { return m_archiveMd5; }
    // Per scene, the end offset of its piece of the screen picture file as
    // the last piecewise download sent it.
    QVector<quint32> screenPictureEnds() const { return m_screenPictureEnds; }

    // The running simulation, or none.
    QProcess* simulator() const { return m_simulator; }
    // Ends the simulation of the project that goes.
    void retireSimulator();

public slots:
    void StartCompileThread();
    void ExecuteOffLineMonitor();
    void on_action_online_simulation_triggered();
    void USB_DownLoad();
    void StartDownload();
    void StartSimulator_off();
    void StartSimulator_on();
    void OnCreatUploadDlg();
    void UpGrade();
    void VersionDlg();
    void setUsbDriver();
    void on_actionCompress_triggered();
    // Steps the compile thread asks of the GUI thread.
    void compile(int sceneIndex, int pass);
    void writeLogoBitmap();
    void RenderWidget(QItemGroup* item, int sceneIndex, int pictureIndex, bool whole);
    void RedrawItemChange(QItemGroup* item, int state, int language);
    void RedrawItemPicChange(QItemGroup* item, int state, int language);
    void moreSingleWidgetLenInfo(int sceneIndex);
    void downFinished();

signals:
    void SignalCompressProgress(int progress);
    // A compile ended (finished, failed or cancelled).
    void compileEnded();

private:
    // The page memory and compressed size of a compiled scene.
    void showPictureFigures(int scene);
    void connectCompileThread();
    void compileFinished();
    void showCompileFigures();
    bool compileFolderFreeOrConfirmed(bool relabel);
    bool askSaveBeforeSimulation(bool offline);
    void startSimulation(int form);
    PanelModelInfo projectModel() const;

    ProjectSession& m_session;
    MessagePane& m_messages;
    Catalogues m_catalogues;
    QWidget* m_parent = nullptr;
    Hooks m_hooks;
    FigureFields m_figures;

    CompileThrd* m_compileThread = nullptr;
    downloadTrd* m_usbDownloadThread = nullptr;
    SerialDownLoadTrd* m_serialDownloadThread = nullptr;
    QPointer<QProcess> m_simulator;
    CompileBuffers m_buffers;
    // Set while the checks before a compile run and until the compile ends.
    bool m_compiling = false;
    // From the start of the compile thread until its end was handled.
    bool m_compileActive = false;
    // A download waits for the end of its compile.
    bool m_downloadAfterCompile = false;
    QByteArray m_archiveMd5;
    QVector<quint32> m_screenPictureEnds;
    // Kept while the program runs: the last firmware path and file-dialog folder.
    QString m_lastUpgradePath;
    QString m_lastFolder;
};
