#pragma once

#include "controls/datadisplay/valueattrs.h"
#include "items/fontsizes.h"
#include "items/qvisableitem.h"

struct ControlCompileInput;

// The data display (kinds 12, 16 and 17): a PLC value shown as a number, an
// ASCII text or the panel's date and time, with input through a keypad.
// The control keeps the settings of all three forms; the one of its current
// form is shown, streamed and compiled. Its text child "mText" shows the
// sample value in the editor.
class DataDisplayItem : public QVisableItem
{
public:
    enum Form { Numeric = 0, Ascii = 1, DateTime = 2 };

    DataDisplayItem() = default;

    int kindId() const override;
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    void setText(const QString& text) override;
    void setFontSize(int pixels) override;
    void SetPicture(const QString& name, int source, int alpha, const QColor& colour) override;
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    void setStateAndLanguage(int state, int language) override;
    void setState(int state, int language) override;
    int currentState() const override { return 1; }
    int scriptReference(QString& name) override;
    bool macroEnabled() const override;
    QString displayName() const override;
    QStringList variableReferences() const override;
    QVector<ItemAddressEntry> addressList() override;
    QList<AddrInfo*> keptAddresses() override;

    // The dialog's confirm: the record whole, head included; the form
    // follows the record's.
    void setNumericAttr(const ValueBaseAttr& attr);
    void setAsciiAttr(const ValueShowAttr& attr);
    void setDateAttr(const ValueOtherAttr& attr);

    // The text child's look; each does nothing without a text child.
    int textValue() const; // alignment code, 0 without text child
    void setTextAlpha(int alpha);
    void setTextLayout(int pattern);
    // Mind the names: setTextColor sets the background (the pattern is
    // applied again over it), setTextBackColor the colour of the text.
    void setTextColor(const QColor& colour);
    void setTextBackColor(const QColor& colour);
    QString textChildText() const;
    int textPattern() const;
    // Builds the text child "mText" of a new control.
    void createTextChild(const QRectF& rect, const QString& text, int pixelSize);

    void applyPicture();
    // After an interface language change: gallery paths of this installation.
    void updatePicturePaths();

    // Font size lists: set 0 (numbers and ASCII) and set 1 (Chinese
    // characters, date and time); 16 for an index outside the set.
    static int fontSizeFromIndex(int index, int fontSet);
    static int fontIndexFromSize(int size, int fontSet);
    // The font size list the current form's index counts in.
    int fontSet() const;
    qint16& currentFontIndex();
    // A custom keyboard fitted to its new width: the numeric and ASCII forms'
    // size index divided by `scale`; the numeric display's size falls back to
    // 12 outside 12 to 64 before its index is looked up.
    void fitKeyboardFonts(double scale);
    // A panel model change and a keyboard's property dialog: the numeric and
    // ASCII forms' size index divided by `scale` and snapped onto the first
    // list, without bounds.
    void snapFonts(double scale);
    // An imported keyboard's fitting: the numeric display's size is held
    // within 12 to 64 before its index is looked up, the ASCII display's is
    // not held; the date/time display keeps its font.
    void fitImportedFonts(double scale);

    // The 640-byte record of the current form; a picture it names that
    // cannot be shown fails the compile, the record is still made.
    QByteArray compileRecord(const ControlCompileInput& in) const;
    // The current form names a gallery file or library picture that is gone.
    bool pictureMissing() const;

    ValueHead& currentHead();
    const ValueHead& currentHead() const;

    qint32 nDisplayKind = Numeric;
    QString sDisplayText;
    quint8 bTextSaved = 0;
    ValueBaseAttr numericAttr;
    ValueShowAttr asciiAttr;
    ValueOtherAttr dateAttr;
    qint32 nPictureSource = 3; // 0 project picture, 1 gallery file, 3 none

private:
    // The shown form's font index rescaled by 1/scale; `numeric` bounds
    // the numeric form's size. The date and time form keeps its own.
    void refitFontIndex(double scale, const FontSizes::Fit& numeric);
    // The control's rectangle and its text child's, in the record's form.
    void compileGeometry(ValueHead& head) const;
    void resolvePictureOnLoad(int version, QString& picture);
    void collectPicture() const;
};
