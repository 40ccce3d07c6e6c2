#pragma once

#include <QString>
#include <QVector>
#include <functional>

// The pictures the panel shows of one control: the states (and languages)
// the control is put in, one picture rendered after each render step, and
// the calls that leave it as the editor showed it. A kind describes its own
// plan through its registration; the compile carries it out.
struct ImageStep
{
    enum Op : quint8 {
        ShowState, // setStateAndLanguage(state, language)
        ShowLook, // setState(state, language): the kind's own second looks
        Render, // one picture of the control's rectangle
        RenderGrown, // one picture of the rectangle grown by the plan's margin
    };
    Op op = Render;
    int state = 0;
    int language = 0;
};

struct ImagePlan
{
    QVector<ImageStep> steps;
    QVector<ImageStep> restore;
    // Pixels added on every side by RenderGrown, when the grown rectangle
    // still starts at or right of 0 and at or below 0.
    int margin = 0;
    // How many pictures the control counts towards the screen's limit; -1:
    // one per render step.
    int counted = -1;
    // Set when the control cannot be pictured (its picture is missing): the
    // reason, in the interface language. The control keeps its slot, empty.
    QString failure;
    // Run once the control's pictures and record are made: gives back what
    // the plan changed of what the control stores (texts it padded for the
    // pictures and the record), so that a compile leaves the project as it was.
    std::function<void()> afterwards;
};

// What a plan depends on beyond the control itself.
struct ImagePlanInput
{
    int languages = 1; // the project's language count
    int currentLanguage = 0; // the language the editor shows
    bool dataHighLow = false; // the panel colours data beyond its limits
    int gifFrames = 0; // most frames of an animation, 0 no limit
    int formatVersion = 0; // the project file's format version
};
