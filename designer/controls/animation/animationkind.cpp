// The animation's one registration: no create command, no dialog and no
// record, so the compile paints it into the screen's background.
#include "controls/animation/animationitem.h"
#include "items/controlkind.h"

namespace {

ControlKind animationKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindAnimation;
    kind.englishName = "cartoon";
    kind.chineseName = "动画";
    kind.create = [] { return new AnimationItem; };
    kind.afterProjectLoad = AfterLoad::StateLang0;
    kind.afterLibraryLoad = AfterLoad::StateLang0;
    // Its state picture "mMain" is resized by its corner in the editor.
    kind.cornerDrag = true;
    return kind;
}

const bool registered = ControlKinds::add(animationKind());

} // namespace
