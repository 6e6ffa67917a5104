/*
 * Runs the upload with an hourglass that exists only between the busy and idle calls DeposeFichier
 * makes to the callback given here.
 */
#include "net/ui/depot_sablier.h"

#include <optional>

#include "app/ui/sablier.h"
#include "net/depot.h"

namespace voliane {

void DeposeAvecSablier(const std::string& dossierServeur, const std::filesystem::path& fichier) {
    std::optional<Sablier> sablier;
    DeposeFichier(dossierServeur, fichier, [&sablier](bool occupe) {
        if (occupe)
            sablier.emplace();
        else
            sablier.reset();
    });
}

} // namespace voliane
