#pragma once
// What the report screens share: writing a document then offering to open it, and the
// colour of a bar.

#include <QColor>
#include <filesystem>
#include <functional>
#include <string>

#include "app/ui/sablier.h"

namespace voliane {

// Today as "yyyymmdd", as the documents' names begin.
std::string DateDuJour();

// Runs ecrit (true when the file was written) under the hourglass; then asks the question
// titled titre and opens the file on Yes, or says that the file could not be written.
void EcritEtPropose(const std::filesystem::path& fichier, const std::function<bool()>& ecrit,
                    const std::string& question, const std::string& titre);

// The light colour of a bar on screen: red to 33, the middle colour to 66, green above.
QColor CouleurBarre(long score, const QColor& moyen);

} // namespace voliane
