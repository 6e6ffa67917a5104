/*
 * Pure calculations on rectangles and strings, with no state and no file or screen access. The
 * picture fitting relies on ArrondiPair from hasard.h for its whole numbers.
 */
#include "app/affichage.h"

#include "app/hasard.h"

namespace voliane {

Cadre AjusteDansCadre(const Cadre& cadre, long largeurImage, long hauteurImage) {
    if (largeurImage <= 0 || hauteurImage <= 0)
        return {};
    const double r = static_cast<double>(largeurImage) / static_cast<double>(hauteurImage);
    Cadre c;
    if (r >= 1) {
        c.largeur = cadre.largeur;
        // A 400 x 300 picture in a 200 x 200 frame gives r = 1.33, so a height of 150 and a top
        // margin of (200 - 150) / 2 = 25.
        c.hauteur = ArrondiPair(cadre.hauteur / r);
        c.gauche = cadre.gauche;
        c.haut = cadre.haut + ArrondiPair((cadre.hauteur - c.hauteur) / 2.0);
    } else {
        c.hauteur = cadre.hauteur;
        c.largeur = ArrondiPair(cadre.largeur * r);
        c.haut = cadre.haut;
        c.gauche = cadre.gauche + ArrondiPair((cadre.largeur - c.largeur) / 2.0);
    }
    return c;
}

std::string RaccourciChemin(std::string_view chemin) {
    if (chemin.size() <= 40)
        return std::string(chemin);
    const std::string_view fin = chemin.substr(chemin.size() - 29);
    // Stored paths use "\", paths of this system "/": either ends the first folder.
    const size_t sep = chemin.find_first_of("\\/", 4);
    std::string r;
    if (sep != std::string_view::npos)
        r = std::string(chemin.substr(0, sep + 1));
    r += "...";
    r += fin;
    return r;
}

int CompteOccurrences(std::string_view texte, std::string_view cherche) {
    // An empty search text counts once per character.
    if (cherche.empty())
        return static_cast<int>(texte.size());
    int n = 0;
    // Moving on by one, not by the length found, is what counts overlaps.
    for (size_t p = texte.find(cherche); p != std::string_view::npos;
         p = texte.find(cherche, p + 1))
        ++n;
    return n;
}

} // namespace voliane
