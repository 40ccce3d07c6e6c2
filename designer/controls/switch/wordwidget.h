/*
 * Declares the form page for one word operation. A caller passes a record to load(), and after
 * save() returns true reads the edited one from record(); edits not yet saved do not show there.
 */
#pragma once

#include "controls/common/staterecords.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The word switch page: the word written, the operation, the data type and
// the operation's numbers.
class WordWidget : public QWidget
{
    Q_OBJECT
public:
    explicit WordWidget(QWidget* parent = nullptr);

    void load(const WordOperation& record);
    bool save();
    const WordOperation& record() const { return m_record; }
    QString addressText() const;

    QLineEdit* edit_operatingAddr = nullptr;
    QComboBox* comboBox_dataType = nullptr;
    QComboBox* comboBox_operateType = nullptr;
    QLineEdit* edit_value = nullptr;
    QLineEdit* edit_min = nullptr;
    QLineEdit* edit_max = nullptr;
    QSpinBox* spin_total = nullptr;
    QSpinBox* spin_dot = nullptr;

signals:
    void AddrChanged(const QString& text);

private slots:
    // These slots are connected by name, so each name must match its widget's object name.
    void on_comboBox_operateType_currentIndexChanged(int index);
    void on_comboBox_dataType_currentIndexChanged(int index);
    void on_btn_wordAddr_clicked();
    void on_edit_operatingAddr_textChanged(const QString& text);

private:
    void applyDataTypeLimits(int type);
    int fixedType(int type, const AddrInfo& address) const;

    AddrInfo m_address;
    // The constant's address has no field here; it travels from load() to save().
    AddrInfo m_second;
    WordOperation m_record;
    // Labels in the column order of kShown.
    QLabel* m_labels[5] = {};
};
