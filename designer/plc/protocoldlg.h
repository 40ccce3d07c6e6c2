#pragma once

#include "plc/linkport.h"
#include "plc/serialdrivercatalogue.h"

#include <QDialog>
#include <QMap>
#include <memory>

class DialogScaler;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

// Creates or edits one PLC protocol of a port: name, maker and model from
// the serial driver catalogue, station and timing, and the DGUS settings of
// DWIN screens. The caller reads m_protocol after Accepted.
class ProtocolDlg : public QDialog
{
    Q_OBJECT
public:
    // What the dialog reads of the project and the program.
    struct Project
    {
        const SerialDriverCatalogue* catalogue = nullptr;
        QMap<QString, QString> makerLines; // maker key to display line
        QVector<LinkPort> ports;
        int portIndex = -1; // the port that holds (or will hold) the protocol
    };

    // index -1: a new protocol with the catalogue's defaults; otherwise the
    // protocol's position in its port (above 0 keeps maker and model fixed).
    // linkKind 1 serial, 2 Ethernet.
    ProtocolDlg(const ProtocolInfo& record, int index, int linkKind, Project project,
        QWidget* parent = nullptr);
    ~ProtocolDlg() override;

    ProtocolInfo m_protocol;

    // The maker's display text: its localized name with the company name.
    QString GetRealStr(const QString& makerKey) const;
    // A protocol name: non-blank characters without brackets, which would
    // break the "[name]address" form of its addresses.
    static bool isValidProtocolName(const QString& name);

    QComboBox* makerCombo() const { return m_manu; }
    QComboBox* modelCombo() const { return m_model; }
    QLineEdit* nameEdit() const { return m_name; }
    QSpinBox* stationSpin() const { return m_station; }
    QLabel* promptLabel() const { return m_prompt; }
    QTabWidget* tabs() const { return m_tabs; }

public slots:
    void on_combo_manu_Changed(const QString& text);
    void on_combo_model_Changed(const QString& text);
    void on_btn_default_clicked();
    void on_btn_accepted();
    void on_btn_help_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void setDefaultProtocol();
    void showProtocol();
    void applyPromptRule();
    bool passes(const SerialDriverInfo& entry) const;
    const SerialDriverInfo* findEntry(const QString& display, const QString& model) const;
    void loadDefaults(const SerialDriverInfo& entry);
    void refuse(const QString& text);

    int m_index = -1;
    int m_linkKind = 1;
    Project m_project;
    std::unique_ptr<DialogScaler> m_scaler;

    QTabWidget* m_tabs = nullptr;
    QWidget* m_dgusPage = nullptr;
    QString m_dgusTitle;
    QLineEdit* m_name = nullptr;
    QComboBox* m_manu = nullptr;
    QComboBox* m_model = nullptr;
    QSpinBox* m_station = nullptr;
    QSpinBox* m_timeout = nullptr;
    QSpinBox* m_length = nullptr;
    QSpinBox* m_retry = nullptr;
    QSpinBox* m_interval = nullptr;
    QSpinBox* m_cycle = nullptr;
    QLabel* m_prompt = nullptr;
    QLineEdit* m_frame = nullptr;
    QComboBox* m_crc = nullptr;
    QComboBox* m_autoload = nullptr;
};
