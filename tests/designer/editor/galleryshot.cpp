// Not a test: pictures of the graphics library browser on one category of
// the shipped galleries, in the English and the Chinese interface.
//   galleryshot <English.png> <Chinese.png>
#include "base/uilanguage.h"
#include "editor/imagelibrarydialog.h"

#include <QApplication>
#include <QTimer>
#include <QTreeWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    for (int english : { 1, 0 }) {
        bEnglishUi = quint8(english);
        ImageLibraryDialog dialog;
        dialog.libraryBrowser->expandAll();
        QTreeWidgetItem* category = dialog.extendedRoot->child(5); // pump
        dialog.libraryBrowser->setCurrentItem(category);
        dialog.show();
        QTimer::singleShot(300, &app, &QApplication::quit);
        app.exec();
        if (!dialog.grab().save(args.at(english ? 1 : 2)))
            return 1;
    }
    return 0;
}
