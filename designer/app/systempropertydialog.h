#pragma once

#include <QDialog>

class ProjectInfo;
class ProjectSettings;
class QComboBox;
class SystemParameters;
class ZudDrawScene;

// The panel-wide settings of the open project: model, orientation, user
// passwords, start screen, screen saver, sounds, upload and compile picture
// settings. Edits a copy of the widgets' values and writes them back only on
// OK; OK ends with the panel model change.
class SystemPropertyDialog : public QDialog
{
    Q_OBJECT
public:
    // screenNames: the project's screens in tree order.
    SystemPropertyDialog(QWidget* parent, SystemParameters& record, ProjectSettings& settings,
        ProjectInfo* info, const QVector<ZudDrawScene*>& scenes, const QStringList& screenNames);

    // At most this many digits in a level or supreme password: the panel keeps
    // each as one 32-bit number.
    static constexpr int kPasswordDigits = 9;

    // The start-up logo scene that the panel model change resizes; none by default.
    void setLogoScene(ZudDrawScene* scene) { m_logoScene = scene; }

public slots:
    void accept() override;

private slots:
    void on_comboBox_size_currentTextChanged(const QString& size);
    void on_checkBox_SetScreen_clicked(bool checked);
    void on_comboBox_HMISeries_currentTextChanged(const QString& series);
    void on_buttonBox_helpRequested();

private:
    void build();
    void fill(const QStringList& screenNames);
    void refillModels(const QString& series, const QString& size);

    SystemParameters& m_record;
    ProjectSettings& m_settings;
    ProjectInfo* m_info;
    QVector<ZudDrawScene*> m_scenes;
    ZudDrawScene* m_logoScene = nullptr;
    QComboBox* m_model = nullptr;
    QComboBox* m_series = nullptr;
    QComboBox* m_size = nullptr;
};
