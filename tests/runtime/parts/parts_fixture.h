#pragma once
// Starting the panel over a fixture project, shared by the parts tests.
#include <rt_fixture.h>
#include <rt_testapi.h>

#include <QTemporaryDir>

// Writes the fixture into dir and frees it, starts the panel over it and lets
// it run for runMs of virtual time; false when either step failed.
inline bool startPanel(
    const QTemporaryDir& dir, rt_fixture_t* f, int runMs = 1000, int w = 800, int h = 480)
{
    const QByteArray path = dir.path().toUtf8();
    const bool ok = rt_fixture_write(f, path.constData()) == 0
        && rt_test_start(path.constData(), qgetenv("PANELWEFT_PROGRAM_DIR").constData(), w, h, 0)
            == 1;
    rt_fixture_free(f);
    rt_test_advance(uint32_t(runMs));
    return ok;
}
