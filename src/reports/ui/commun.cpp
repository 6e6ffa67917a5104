/*
 * Turns the result of a report's write function into a warning or an offer to open the document,
 * and a score's band into a bar colour.
 */
#include "reports/ui/commun.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include "app/messages.h"
#include "app/ui/document.h"
#include "app/ui/ecran.h"
#include "app/ui/texte_qt.h"
#include "pupils/resultats.h"
#include "reports/tableur.h"

namespace voliane {

std::string DateDuJour() {
    return DateResultat(std::chrono::system_clock::now());
}

void EcritEtPropose(const std::filesystem::path& fichier, const std::function<bool()>& ecrit,
                    const std::string& question, const std::string& titre) {
    bool bon = false;
    {
        // The inner block ends the hourglass before any message or question appears.
        Sablier s;
        bon = ecrit();
    }
    if (!bon) {
        Signale(MessageEchecEcriture(fichier), titre, Icone::Avertissement);
        return;
    }
    if (DemandeOuiNon(question, titre, Icone::Question))
        OuvreDocument(fichier, titre);
}

QColor CouleurBarre(long score, const QColor& moyen) {
    switch (BandeScore(score)) {
    case Bande::AReprendre:
        return QColor(255, 128, 128);
    case Bande::Moyen:
        return moyen;
    case Bande::Reussi:
        // Leaves the switch for the final return, which gives green; the band limits themselves
        // stay in BandeScore.
        break;
    }
    return QColor(128, 255, 128);
}

} // namespace voliane
