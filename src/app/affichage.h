#pragma once
// Display rules that need no screen: fitting a picture into a frame, shortening a path,
// counting occurrences.

#include <string>
#include <string_view>

namespace voliane {

// A rectangle in twips (or any unit), left / top / width / height.
struct Cadre {
    long gauche = 0;
    long haut = 0;
    long largeur = 0;
    long hauteur = 0;
    bool operator==(const Cadre&) const = default;
};

// The place of a w x h picture fitted into a frame without distortion: a landscape or
// square picture takes the frame's width and is centred vertically, a portrait one takes
// its height and is centred horizontally. An empty picture gives an empty rectangle.
Cadre AjusteDansCadre(const Cadre& cadre, long largeurImage, long hauteurImage);

// A path of at most 40 characters unchanged; otherwise its beginning up to the first
// separator from the fifth character, "..." and its last 29 characters.
std::string RaccourciChemin(std::string_view chemin);

// Occurrences of cherche in texte, overlapping ones included ("aaa" holds "aa" twice).
int CompteOccurrences(std::string_view texte, std::string_view cherche);

} // namespace voliane
