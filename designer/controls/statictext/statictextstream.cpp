// The static text's record in the project file, the clipboard and keyboard files.
#include "controls/statictext/statictextitem.h"

#include "base/projectstream.h"
#include "items/streamguard.h"

void StaticTextItem::save(QDataStream& s)
{
    QVisableItem::save(s);
    m_attr.write(s, ProjectStream::formatVersion());
}

void StaticTextItem::load(QDataStream& s)
{
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    StaticTextAttr read;
    if (!read.read(s, ProjectStream::formatVersion()))
        return;
    // Records of format 111 and older keep the fill in the record only: the
    // entries take it. Tested on the data read, so that a newer record pasted
    // into an old project keeps the fill of each language.
    if (ProjectStream::formatVersion() <= 111)
        read.convertFromOldProject();
    m_attr = read;
    m_textChild = textItem();
}
