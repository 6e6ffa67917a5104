/*
 * Passes the caller's title and start folder to Qt's modal directory dialog unchanged.
 */
#include "app/ui/choisit_dossier.h"

#include <QFileDialog>

namespace voliane {

QString ChoisitDossier(const QString& titre, const QString& initial, QWidget* parent) {
    return QFileDialog::getExistingDirectory(parent, titre, initial, QFileDialog::ShowDirsOnly);
}

} // namespace voliane
