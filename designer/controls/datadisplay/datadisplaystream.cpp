// The data display's record in the project file, the clipboard and keyboard
// files: the form and picture source, then the record of the form alone,
// its later fields gated by the format version.
#include "controls/datadisplay/datadisplayitem.h"

#include "base/projectstream.h"
#include "items/itemhost.h"
#include "items/streamguard.h"

namespace {

// One pass over a record for both directions: `io` streams a field, `gate`
// answers whether the version carries the fields that follow.
template <typename Io> void numericFields(Io& io, ValueBaseAttr& r, int version)
{
    // The order of these calls is the stored format. Saving and loading both run through them, so
    // moving, dropping or adding a call without a gate shifts every field read after it.
    io(r.sMonitorAddr);
    io(r.bAllowInput);
    io(r.bScale);
    io(r.nDataType);
    io(r.nFont);
    io(r.sFont);
    io(r.nFontSize);
    io(r.nTotalDigits);
    io(r.nDecimalDigits);
    io(r.nReserved);
    io(r.sValueColor);
    io(r.sValueBackColor);
    io(r.sHighColor);
    io(r.sLowColor);
    io(r.sReservedColor);
    io(r.monitorAddr);
    io(r.bUseMacro);
    io(r.sMacroName);
    io(r.sMacroEntry);
    io(r.nMacroReserved);
    io(r.nInputRangeSource);
    io(r.inputMaxAddr);
    io(r.inputMinAddr);
    io(r.sInputMax);
    io(r.sInputMin);
    io(r.bInputSameAsMonitor);
    io(r.inputAddr);
    io(r.nAdjust);
    io(r.bPassword);
    io(r.bRangeShow);
    io(r.nRangeSource);
    io(r.sRangeHigh);
    io(r.sRangeLow);
    io(r.rangeHighAddr);
    io(r.rangeLowAddr);
    // Each gate ends the record for older versions, so a version that has a later group also has
    // the groups before it. New fields belong at the end behind a gate of their own.
    if (version <= 102)
        return;
    io(r.b3D);
    // Version 111 has the gain and offset but nothing after them. Versions 103 to 110 have neither
    // and stop at the next test, which is why the two fields appear twice.
    if (version == 111) {
        io(r.sGain);
        io(r.sOffset);
        return;
    }
    if (version <= 111)
        return;
    io(r.sGain);
    io(r.sOffset);
    io(r.nAlpha);
    io(r.bShowAddr);
    io(r.bCustomShow);
    io(r.sCustomShow);
    io(r.bShowInputFlag);
    if (version <= 114)
        return;
    io(r.bAutoUpload);
    if (version <= 116)
        return;
    io(r.bTransparent);
    io(r.bUseKeyBoard);
    io(r.sKeyBoard);
    if (version <= 118)
        return;
    io(r.bKeyBoardPos);
    io(r.nReserved8);
    io(r.nKeyBoardX);
    io(r.nKeyBoardY);
    io(r.bModifyInput);
    if (version <= 119)
        return;
    io(r.bUseOffsetAddr);
    io(r.sOffsetAddr);
    io(r.offsetAddr);
}

// Works like numericFields, but with gates of its own: bAutoLinefeed starts at version 114 and
// bPassword at 118, so a gate cannot be copied from one form to the other unchecked.
template <typename Io> void asciiFields(Io& io, ValueShowAttr& r, int version)
{
    io(r.sMonitorAddr);
    io(r.nDataType);
    io(r.bAllowInput);
    io(r.nFont);
    io(r.sFont);
    io(r.nFontSize);
    io(r.nCharCount);
    io(r.nReserved);
    io(r.nCode);
    io(r.sValueColor);
    io(r.sValueBackColor);
    io(r.monitorAddr);
    io(r.sAddr2);
    io(r.addr2);
    io(r.bUseMacro);
    io(r.sMacroName);
    io(r.sMacroEntry);
    io(r.nMacroReserved);
    io(r.bInputSameAsMonitor);
    io(r.inputAddr);
    io(r.bSwapBytes);
    if (version <= 102)
        return;
    io(r.b3D);
    if (version <= 111)
        return;
    io(r.nAlpha);
    io(r.bShowAddr);
    io(r.bShowInputFlag);
    if (version <= 113)
        return;
    io(r.bAutoLinefeed);
    if (version <= 114)
        return;
    io(r.bAutoUpload);
    if (version <= 116)
        return;
    io(r.bTransparent);
    io(r.bUseKeyBoard);
    io(r.sKeyBoard);
    if (version <= 117)
        return;
    io(r.bPassword);
    if (version <= 118)
        return;
    io(r.bKeyBoardPos);
    io(r.nReserved8);
    io(r.nKeyBoardX);
    io(r.nKeyBoardY);
    io(r.bModifyInput);
    if (version <= 119)
        return;
    io(r.bUseOffsetAddr);
    io(r.sOffsetAddr);
    io(r.offsetAddr);
}

// No addresses and a single gated field, nAlpha, present from version 112 on.
template <typename Io> void dateFields(Io& io, ValueOtherAttr& r, int version)
{
    io(r.nFont);
    io(r.sFont);
    io(r.nFontSize);
    io(r.nReserved1);
    io(r.nDateFormat);
    io(r.nTimeFormat);
    io(r.sValueColor);
    io(r.sValueBackColor);
    io(r.bShowDate);
    io(r.bShowTime);
    io(r.bShowWeek);
    io(r.nReserved2);
    io(r.sReserved);
    io(r.nReserved3);
    if (version > 111)
        io(r.nAlpha);
}

// QDataStream stores a null string differently from an empty one. Turning null into empty here
// means that a QString field is written in one way only. The plain overload is chosen over the
// template for QString.
struct Writer
{
    QDataStream& s;
    template <typename T> void operator()(const T& v) { s << v; }
    void operator()(const QString& v) { s << (v.isNull() ? QString(QLatin1String("")) : v); }
};

// Counterpart of Writer: a null string found in a stream becomes an empty one, so both read alike.
// Its arguments are references to the fields themselves, which lets the same field functions serve
// for loading.
struct Reader
{
    QDataStream& s;
    template <typename T> void operator()(T& v) { s >> v; }
    void operator()(QString& v)
    {
        s >> v;
        if (v.isNull())
            v = QLatin1String("");
    }
};

// Defaults that an old record stands for where its fields stop.
void oldKeyboardDefaults(quint8& transparent, quint8& useKeyboard, QString& keyboard)
{
    transparent = 0;
    useKeyboard = 0;
    keyboard.clear();
}

void oldOffsetDefaults(quint8& on, QString& text, AddrInfo& addr)
{
    on = 0;
    text = QStringLiteral("LW0");
    addr.setDefault(true);
}

} // namespace

// Writes the base item, the form and picture source, then the head and fields of the current form.
// What the other two forms hold is not stored. load must read in exactly this order.
void DataDisplayItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    // The fields written follow this version, so saving in an older format leaves the later ones
    // out.
    const int version = ProjectStream::formatVersion();
    s << nDisplayKind << nPictureSource;
    Writer w { s };
    switch (nDisplayKind) {
    case Numeric:
        w(numericAttr.nDisplayKind);
        w(numericAttr.sPicture);
        numericFields(w, numericAttr, version);
        break;
    case Ascii:
        w(asciiAttr.nDisplayKind);
        w(asciiAttr.sPicture);
        asciiFields(w, asciiAttr, version);
        break;
    case DateTime:
        w(dateAttr.nDisplayKind);
        w(dateAttr.sPicture);
        dateFields(w, dateAttr, version);
        break;
    default:
        // An unknown form ends after its number and source, which is also where load stops reading
        // for such a form.
        return;
    }
    collectPicture();
}

// Reads in stages and checks the stream after each one. The form's attributes, kind and picture
// source are assigned only after the last check, though the base item has been loaded by then.
void DataDisplayItem::load(QDataStream& s)
{
    bTextSaved = 0;
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    const int version = ProjectStream::formatVersion();
    qint32 kind = 0;
    qint32 source = 3;
    s >> kind >> source;
    if (!StreamGuard::ok(s))
        return;
    Reader r { s };
    // Will point into one of the copies below, so that the two head fields are read by the same
    // code for each form.
    ValueHead* head = nullptr;
    // Read into copies so that a damaged record leaves the control as it was.
    ValueBaseAttr numeric = numericAttr;
    ValueShowAttr ascii = asciiAttr;
    ValueOtherAttr date = dateAttr;
    switch (kind) {
    case Numeric:
        head = &numeric;
        break;
    case Ascii:
        head = &ascii;
        break;
    case DateTime:
        head = &date;
        break;
    default:
        break;
    }
    // Keeps the unknown number and source, so a later save writes them again. The attributes of
    // the three known forms are left as they were.
    if (!head) {
        nDisplayKind = kind;
        nPictureSource = source;
        m_textChild = textItem();
        m_pictureChild = pictureItem();
        return;
    }
    r(head->nDisplayKind);
    r(head->sPicture);
    if (!StreamGuard::ok(s))
        return;
    if (kind == Numeric) {
        numericFields(r, numeric, version);
        // The copies started from the control's present values, so a field absent from an old
        // record would keep them. The limits here must match the gates in the field functions: 116
        // for the keyboard, 119 for the offset address.
        if (version <= 116)
            oldKeyboardDefaults(numeric.bTransparent, numeric.bUseKeyBoard, numeric.sKeyBoard);
        if (version <= 119)
            oldOffsetDefaults(numeric.bUseOffsetAddr, numeric.sOffsetAddr, numeric.offsetAddr);
    } else if (kind == Ascii) {
        asciiFields(r, ascii, version);
        if (version <= 116)
            oldKeyboardDefaults(ascii.bTransparent, ascii.bUseKeyBoard, ascii.sKeyBoard);
        if (version <= 119)
            oldOffsetDefaults(ascii.bUseOffsetAddr, ascii.sOffsetAddr, ascii.offsetAddr);
    } else {
        dateFields(r, date, version);
    }
    if (!StreamGuard::ok(s))
        return;
    // The picture is resolved, and the project told of it, only once the
    // whole record has been read.
    QString picture = head->sPicture;
    // Must precede the call below, which tests this member and may change it.
    nPictureSource = source;
    resolvePictureOnLoad(version, picture);
    // All three forms get the resolved picture, though only one was read, so they agree on it if
    // the form is changed.
    numeric.sPicture = picture;
    ascii.sPicture = picture;
    date.sPicture = picture;
    numericAttr = numeric;
    asciiAttr = ascii;
    dateAttr = date;
    nDisplayKind = kind;
    m_pictureChild = pictureItem();
    m_textChild = textItem();
}

// Settles the picture's source and name after a load. The code treats source 3 as no picture, 1 as
// the gallery and 0 as a picture of the project.
void DataDisplayItem::resolvePictureOnLoad(int version, QString& picture)
{
    ItemHost* host = ItemHost::current();
    if (version <= 110 && picture.contains(QLatin1String("Picture"))
        && picture.contains(QLatin1String("tpx")))
        nPictureSource = 1;
    // Comes after the test for old gallery names, so an empty name ends as 3 whatever source was
    // stored.
    if (picture.isEmpty())
        nPictureSource = 3;
    // Versions up to 114 are handled by takeOldPicture alone; the gallery and reference steps
    // below do not run for them.
    if (version <= 114) {
        if (nPictureSource != 3)
            ItemHost::takeOldPicture(picture, nPictureSource);
        return;
    }
    if (nPictureSource == 1 && host) {
        ItemHost::followGallery(picture, nPictureSource);
    } else if (nPictureSource == 0) {
        // The name is mapped first so that the reference is added under the final one. While a
        // paste is loading, no reference is added here.
        picture = ItemHost::pastedName(picture);
        if (host && !host->pasteLoading())
            host->addPictureReference(picture);
    }
}

// Acts only while the host is collecting, and only for source 0. A name is collected once; the
// pictures in use are searched before the project's list, and a name found in neither adds
// nothing.
void DataDisplayItem::collectPicture() const
{
    ItemHost* host = ItemHost::current();
    if (!host || !host->collectPictures() || nPictureSource != 0)
        return;
    const QString& name = currentHead().sPicture;
    if (name.isEmpty() || host->collectedPictures().contains(name))
        return;
    if (host->pictureUses().contains(name))
        host->collectedPictures().insert(name, host->pictureUses().value(name).info);
    else if (host->projectPictures().contains(name))
        host->collectedPictures().insert(name, host->projectPictures().value(name));
}
