#pragma once
// An open project of one 800 x 480 screen with a recipe and a data log on a
// panel model with a data collection memory, so that every entry of the
// project tree has its dialog to open; shared by the dialog walks.
#include "app/mainwindow.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "project/panelmodelinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

inline ZudDrawScene* openTreeProject(MainWindow& w)
{
    w.session().settings()->sPanelModel = QStringLiteral("Test");
    PanelModelInfo model;
    model.collectMaxsize = 1000;
    model.collectMaxlength = 32;
    model.collectMen = 0x80000;
    w.session().catalogues().panelModelInfos.insert(QStringLiteral("Test"), model);
    auto* scene = new ZudDrawScene;
    scene->m_name = QStringLiteral("Main");
    scene->setSceneRect(0, 0, 800, 480);
    w.session().scenes().append(scene);
    w.session().setOpen(true);
    RecipeRecord recipe;
    recipe.sRecipeName = QStringLiteral("Mix");
    w.session().systemParameters()->recipes.append(recipe);
    DataLogRecord log;
    log.sHisdatalogName = QStringLiteral("log");
    log.items.resize(1);
    w.session().systemParameters()->dataLogs.append(log);
    w.showSceneInView(scene);
    return scene;
}
