/*
 * Looks for an order of pieces in which as few of the given words as possible can be read.
 * MelangePieces draws an order with Tire, scores it with MotsLisibles, redraws while a word still
 * shows, then tries exchanges on the best order kept. Both loops stop as soon as the score reaches
 * 0.
 */
#include "exercises/melange_pieces.h"

#include <string_view>
#include <utility>

#include "exercises/coquille.h"

namespace voliane {

namespace {

// Tries each place of the row as a start and adds pieces while the text read is still a prefix of
// the word. A word inside a longer row is found too, but only if it ends where a piece ends.
bool Lisible(const std::vector<std::string>& pieces, const std::vector<int>& ordre,
             std::string_view mot) {
    for (size_t debut = 0; debut < ordre.size(); ++debut) {
        std::string lu;
        for (size_t k = debut; k < ordre.size(); ++k) {
            lu += pieces[static_cast<size_t>(ordre[k])];
            if (lu.size() > mot.size() || mot.compare(0, lu.size(), lu) != 0)
                break;
            if (lu.size() == mot.size())
                return true;
        }
    }
    return false;
}

// The string holds two digits per number, counted from 1: "030102" becomes the indices 2, 0, 1.
std::vector<int> Tire(int n) {
    const std::string numeros = Fn_MelangeNumeros(n, 0);
    std::vector<int> ordre;
    for (size_t i = 0; i + 1 < numeros.size(); i += 2)
        ordre.push_back((numeros[i] - '0') * 10 + (numeros[i + 1] - '0') - 1);
    return ordre;
}

} // namespace

int MotsLisibles(const std::vector<std::string>& pieces, const std::vector<int>& ordre,
                 const std::vector<std::string>& mots) {
    int n = 0;
    for (const std::string& mot : mots)
        n += !mot.empty() && Lisible(pieces, ordre, mot);
    return n;
}

std::vector<int> MelangePieces(const std::vector<std::string>& pieces,
                               const std::vector<std::string>& mots) {
    const int n = static_cast<int>(pieces.size());
    if (n < 2)
        return n == 1 ? std::vector<int>{0} : std::vector<int>{};
    std::vector<int> meilleur = Tire(n);
    int lisibles = MotsLisibles(pieces, meilleur, mots);
    for (int essai = 0; essai < 40 && lisibles > 0; ++essai) {
        std::vector<int> ordre = Tire(n);
        const int l = MotsLisibles(pieces, ordre, mots);
        if (l < lisibles) {
            meilleur = std::move(ordre);
            lisibles = l;
        }
    }
    // Unlucky draws: exchanging two pieces settles what chance did not.
    for (int i = 0; i < n && lisibles > 0; ++i) {
        for (int j = i + 1; j < n && lisibles > 0; ++j) {
            // An exchange stays only if it strictly lowers the score, otherwise it is undone, so
            // lisibles is the score of meilleur at every step.
            std::swap(meilleur[static_cast<size_t>(i)], meilleur[static_cast<size_t>(j)]);
            const int l = MotsLisibles(pieces, meilleur, mots);
            if (l < lisibles)
                lisibles = l;
            else
                std::swap(meilleur[static_cast<size_t>(i)], meilleur[static_cast<size_t>(j)]);
        }
    }
    return meilleur;
}

} // namespace voliane
