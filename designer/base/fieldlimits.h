#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QDialog;
class QLineEdit;
class QValidator;
class QWidget;

// The limits of a number field as the user reads them.
struct FieldRange
{
    bool known = false;
    double low = 0;
    double high = 0;
    int base = 10;
    int decimals = 0;

    // A limit written as the field takes it (in its number base).
    QString text(double limit) const;
};

// What becomes of a number typed past a field's limit while a dialog runs:
// it stays in the field as typed (never cut to the digits that fit, never
// put back to the value before), and leaving the field with it, or
// confirming the dialog, is refused with the field's limits said; the
// field then has the focus again. So is a line edit the user emptied or
// left with no number in it. The field's number is written as C writes it
// (no group separators), and a number is not completed to an entry of a
// list. Cancel and Help (of a button box, or a plain button saying so), Esc
// and the window's close leave as ever. The fields are the dialog's spin boxes
// and its line edits with a number validator (QIntValidator,
// QDoubleValidator and DoubleValidator); only what the user typed counts,
// a value the dialog shows from a record is left to the dialog.
// Prompter::execDialog keeps one for each dialog it runs.
class FieldLimits : public QObject
{
    Q_OBJECT
public:
    explicit FieldLimits(QDialog& dialog);
    ~FieldLimits() override;

    // The limits of a spin box or of a line edit with a number validator;
    // unknown for any other widget.
    static FieldRange rangeOf(const QWidget* field);
    // The text of the field's label (its buddy label, else the label before
    // it in its row), without the colon; empty when it has none.
    static QString labelOf(const QWidget* field);
    // What is said when `typed` is refused in the field.
    static QString refusalText(const QWidget* field, const QString& typed);
    // `text` is a number the field cannot take as typed: past its limits
    // (or, in a spin box, no number at all).
    static bool isPastLimit(const QWidget* field, const QString& text);
    // `text` in a line edit is no number of the field's form at all (empty,
    // a sign alone, "1,5"), which the dialog would read as 0.
    static bool isNoNumber(const QWidget* field, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field
    {
        QPointer<QWidget> outer; // the spin box, the combo box or the line edit
        QPointer<QLineEdit> edit;
        QPointer<QValidator> original;
        QPointer<QValidator> keeper;
        QString typed;
        bool hasTyped = false;
    };

    Field* fieldOf(QWidget* widget);
    Field* guard(QLineEdit* edit);
    void guardAll();
    Field* pastField();
    bool isPast(const Field& f) const;
    bool mayPass(QWidget* target) const;
    void refuse(Field& f);
    void refuseLater(Field& f);

    QPointer<QDialog> m_dialog;
    QList<Field*> m_fields;
    bool m_open = true;
    bool m_refusing = false;
    int m_refusals = 0;
    // A Cancel or Help held down: the field it took the focus from is not
    // refused before the release shows whether the button was clicked.
    QPointer<QAbstractButton> m_heldLeaving;
};
