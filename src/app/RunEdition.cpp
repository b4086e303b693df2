#include "app/RunEdition.h"

#include "adaptive/EmbeddedBank.h"
#include "app/ScreenSet.h"
#include "editions/Edition.h"
#include "platform/QtServices.h"
#include "shared/Module1.h"

#include <QApplication>
#include <QStandardPaths>

namespace vanto {

int runEdition(const Edition& edition, int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QString::fromLatin1(edition.name));
    QApplication::setOrganizationName(QStringLiteral("VANTO Practice"));

    QtPlatform platform(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    Module1 record;
    ScreenSet screens(record, edition, platform.services, loadEmbeddedBank(edition));
    // The introduction screen is the start-up screen: its load step opens the splash, which
    // shows it when it ends.
    screens.load(ScreenId::Form1);
    return QApplication::exec();
}

} // namespace vanto
