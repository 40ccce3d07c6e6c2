#pragma once

#include <QDialog>
#include <QVector>

class QLineEdit;
class QPushButton;
class QTableWidget;

// Gives each state of a multi-state control the value that selects it: one
// row per state, a value moved up or down or typed under the table.
class QMultiStateGenelCunstomDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxRows = 512;

    explicit QMultiStateGenelCunstomDlg(QWidget* parent = nullptr);

    void setValues(const QVector<int>& values, bool numbersOnly);
    void setRealValues(const QVector<double>& values, bool numbersOnly);
    void setDataType(int type);
    QVector<double> realValues() const;

    QVector<int> m_values;
    int m_nCurRow = 0;

    QTableWidget* tableWidget = nullptr;
    QLineEdit* sData = nullptr;
    QPushButton* pushButton_up = nullptr;
    QPushButton* pushButton_down = nullptr;

public slots:
    void setBtn(int row, int column);

private slots:
    void on_sData_textChanged(const QString& text);
    void on_pushButton_up_clicked();
    void on_pushButton_down_clicked();
    void on_pushButton_ok_clicked();
    void on_pushButton_cancle_clicked();

private:
    void paintRow(int row, bool marked);
    void fill(const QStringList& values, bool numbersOnly);
};
