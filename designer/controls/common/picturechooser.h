#pragma once

#include "project/piclibinfo.h"

#include <QString>

class QWidget;

// How a control dialog lets the user pick a picture: one of the project's
// pictures, or an SVG file of the picture gallery. Choosing counts nothing:
// the dialog counts the project picture it keeps once it is confirmed.
namespace PictureChooser {

// Asks among the project's pictures, starting at `current`. Refused with
// its message, leaving `name` as it was: no picture taken, a picture
// without bytes, a GIF picture (only the GIF display shows those).
bool chooseProjectPicture(QWidget* parent, const QString& current, QString* name);
// Asks for a gallery file, starting at `current` when that is one; a file
// outside the gallery folders is refused with a message.
bool chooseGalleryPicture(QWidget* parent, const QString& current, QString* path);
// One use of a project picture, for the dialog's OK.
void countUse(const QString& name);
// The project's record of a picture (format and bytes); empty when none.
PicLibInfo projectPicture(const QString& name);

} // namespace PictureChooser
