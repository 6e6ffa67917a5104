#include "app/ui/instance_unique.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace voliane {

namespace {

std::unique_ptr<QLockFile>& verrou() {
    static std::unique_ptr<QLockFile> v;
    return v;
}

QString CheminVerrou(const std::filesystem::path& programme) {
    std::error_code ec;
    std::filesystem::path reel = std::filesystem::weakly_canonical(programme, ec);
    if (ec)
        reel = programme;
    // The user's runtime folder is private and emptied at each session; the temporary
    // folder serves where there is none.
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
    const QByteArray empreinte =
        QCryptographicHash::hash(QByteArray::fromStdString(reel.generic_string()),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return dossier + "/Voliane-" + QString::fromLatin1(empreinte) + ".lock";
}

} // namespace

bool PrendVerrouInstance(const std::filesystem::path& programme) {
    if (verrou())
        return true;
    auto v = std::make_unique<QLockFile>(CheminVerrou(programme));
    // Only a live holder counts; never take a lock over because of its age.
    v->setStaleLockTime(0);
    if (!v->tryLock(0))
        return false;
    verrou() = std::move(v);
    return true;
}

void RendVerrouInstance() {
    verrou().reset();
}

} // namespace voliane
