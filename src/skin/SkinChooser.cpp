#include "skin/SkinChooser.h"

#include "calc/FormRechner.h"
#include "services/AppContext.h"
#include "services/DataFolder.h"
#include "services/Dialogs.h"
#include "services/MessageService.h"
#include "services/Settings.h"
#include "skin/SkinPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include <utility>

namespace vuvovo {

namespace {

// Shows the picture at `path` on the calculator and saves the path; false (and nothing
// changed) when there is no calculator or the picture cannot be read.
bool showSkin(const QString& path, QString* problem) {
    FormRechner* calculator = calculatorForm();
    if (!calculator) return false;
    std::optional<QImage> picture = readSkinPicture(path, problem);
    if (!picture) return false;
    // Only the part under the window shows; a large picture need not be kept whole, and a
    // picture that fits is taken as it is rather than copied.
    const QRect shown = picture->rect().intersected(calculator->rect());
    calculator->setSkinPicture(
        QPixmap::fromImage(shown == picture->rect() ? std::move(*picture) : picture->copy(shown)));
    return true;
}

} // namespace

QString skinsFolder() {
    const QDir shipped(shippedDataFolder() + QStringLiteral("/Skins"));
    for (const QString& name : shipped.entryList(QDir::Files))
        dataFile(QStringLiteral("Skins/") + name);
    const QString folder = dataFolder() + QStringLiteral("/Skins");
    QDir().mkpath(folder);
    return folder;
}

QString skinFileFilter() {
    return QStringLiteral("Skins (*.bmp *.gif *.jpg *.jpeg *.png)");
}

bool applySkinFromSettings() {
    return showSkin(AppSettings::get(settings::Skin), nullptr);
}

void runSkinChooser(QWidget* parent) {
    if (!calculatorForm()) return;
    const std::optional<QString> chosen =
        chooseOpenFile(parent, QCoreApplication::translate("SkinChooser", "Choose a Skin"),
                       skinsFolder(), skinFileFilter());
    if (!chosen || chosen->isEmpty()) {
        // No file chosen: the stored skin is shown and kept again, quietly.
        const QString current = AppSettings::get(settings::Skin);
        if (showSkin(current, nullptr)) AppSettings::set(settings::Skin, current);
        return;
    }
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    QString problem;
    if (!showSkin(path, &problem)) {
        showMessage(parent, problem, QCoreApplication::translate("SkinChooser", "Skins"),
                    MessageIcon::Warning);
        return;
    }
    AppSettings::set(settings::Skin, path);
}

} // namespace vuvovo
