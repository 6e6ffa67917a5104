/*
 * Turns a teacher's choice of phoneme, grapheme or letter string into a piece of lesson script,
 * and tries that choice on the word base. Each trial empties the given list and refills it through
 * the lexicon's selection functions. The grapheme and string trials reuse their script piece
 * without its tag, so the trial and the script share one syntax.
 */
#include "teacher/choix_script.h"

#include <algorithm>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/texte.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"

namespace voliane {

std::string EntreePhoneme(const Phoneme& p) {
    std::string code = p.code;
    // The fixed width is what lets CodeDeEntreePhoneme cut the code out again: "an" becomes "an ",
    // then " - " and the name.
    if (code.size() < 3)
        code.append(3 - code.size(), ' ');
    return code + " - " + p.libelle;
}

std::string CodeDeEntreePhoneme(std::string_view entree) {
    std::string code;
    for (char c : entree.substr(0, 3))
        if (c != ' ')
            code += c;
    return code;
}

std::vector<std::string> GraphemesDuPhoneme(const ListeTriee& base, std::string_view code) {
    std::vector<std::string> graphemes;
    if (code.empty())
        return graphemes;
    for (const std::string& entree : base) {
        const std::string_view sgp = ChampMot(entree, "[SGP]");
        // A cheap first sieve: the code may also match inside a longer one, as "a" does in "an",
        // so the whole pieces are compared below.
        if (sgp.find(code) == std::string_view::npos)
            continue;
        const std::vector<std::string> p = Decoupe(sgp, ".");
        const std::vector<std::string> o = Decoupe(ChampMot(entree, "[SGO]"), ".");
        // The j-th phoneme goes with the j-th grapheme, and the shorter field ends the walk. With
        // [SGP] "b.o" and [SGO] "b.eau", the code "o" gives "eau".
        for (size_t j = 0; j < p.size() && j < o.size(); ++j)
            if (p[j] == code &&
                std::find(graphemes.begin(), graphemes.end(), o[j]) == graphemes.end())
                graphemes.push_back(o[j]);
    }
    return graphemes;
}

std::string PiecePhoneme(std::string_view code, std::string_view graphemes,
                         std::string_view position) {
    std::string piece = "[PHONEME]";
    piece += code;
    piece += CRLF;
    piece += "[GRAPHEMES]";
    piece += graphemes;
    piece += CRLF;
    piece += "[POSITION]";
    piece += position;
    piece += CRLF;
    return piece;
}

std::string PieceGraphie(std::string_view graphie, std::string_view code) {
    std::string piece = "[GRAPHIE]" + std::string(graphie);
    if (!code.empty())
        piece += "/" + std::string(code);
    return piece;
}

std::string PieceChaine(std::string_view chaine, std::string_view exclus) {
    std::string piece = "[CHAINE]" + std::string(chaine);
    if (!exclus.empty())
        piece += "/" + std::string(exclus);
    return piece;
}

void EssaiePhoneme(ListeTriee& liste, std::string_view code, std::string_view graphemes,
                   std::string_view position, const ListeTriee& base) {
    liste.Vide();
    ChoisitMotsPhoneme(liste, code, graphemes, position, true, base);
}

void EssaieGraphie(ListeTriee& liste, std::string_view graphie, std::string_view code,
                   const ListeTriee& base) {
    liste.Vide();
    // Drops the 9 characters of "[GRAPHIE]": "eau" with the code "o" is tried as "eau/o".
    EssaieMotsGraphie(liste, PieceGraphie(graphie, code).substr(9), base);
}

void EssaieChaine(ListeTriee& liste, std::string_view chaine, std::string_view exclus,
                  const ListeTriee& base) {
    liste.Vide();
    // Drops the 8 characters of "[CHAINE]"; a changed tag would need a changed count.
    ChoisitMotsChaine(liste, PieceChaine(chaine, exclus).substr(8), base);
}

std::string MotEssaye(std::string_view entree) {
    std::string mot = MotDeEntree(entree);
    // With no space after the word, find gives npos and substr keeps it whole.
    return mot.substr(0, mot.find(' '));
}

std::filesystem::path ImprimeEssai(std::string_view sujet, const ListeTriee& essai) {
    // The leading line end closes the word line that an earlier call left open in the same file.
    std::string texte(CRLF);
    texte += " ------- ";
    texte += sujet;
    texte += " -------";
    texte += CRLF;
    for (const std::string& e : essai)
        texte += MotEssaye(e) + " - ";
    const std::filesystem::path fichier = LesDossiers().documents / std::string(kFichierImpression);
    if (!CreeChemin(LesDossiers().documents))
        return {};
    if (!AjouteAuFichier(fichier, texte)) {
        SignaleEchecEcriture("la liste \xE0 imprimer", fichier);
        return {};
    }
    return fichier;
}

} // namespace voliane
