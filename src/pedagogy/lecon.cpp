/*
 * Turns a lesson's script into a word list. The script is first analysed into one kind of lesson
 * with its criteria, then the matching selection fills the list from the word base, and the
 * excluded words are taken out last. Loading a lesson by method code and file name does all this
 * on the shared list LaListeMotsLecon, replacing the previous lesson's words.
 */
#include "pedagogy/lecon.h"

#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"

namespace voliane {

// The kinds are tried in a fixed order: "[CHAINE]" anywhere in the script wins, then a non-empty
// "[PHONEME]", then "[GRAPHIE]". The script "[GRAPHIE]an|[GRAPHIE]en" gives the criteria "an" and
// "en" and the joined graphies "an.en". A script with no usable value keeps the kind Aucune.
DonneesLecon AnalyseScript(const Lecon& l) {
    DonneesLecon d;
    d.lecon = l;
    const std::string script = Remplace(l.script, "|", CRLF);
    const bool chaine = Contient(script, "[CHAINE]");
    if (!chaine) {
        d.phoneme = LitCle("[PHONEME]", script);
        if (!d.phoneme.empty()) {
            d.nature = NatureLecon::Phoneme;
            d.graphemes = LitCle("[GRAPHEMES]", script);
            d.position = LitCle("[POSITION]", script);
            return d;
        }
    }
    // An empty line (a script ending with "|") would otherwise select every word.
    const std::string_view cle = chaine ? "[CHAINE]" : "[GRAPHIE]";
    for (const std::string& ligne : Decoupe(script, CRLF)) {
        std::string v = LitCle(cle, ligne);
        if (!v.empty())
            d.criteres.push_back(std::move(v));
    }
    if (!d.criteres.empty()) {
        d.nature = chaine ? NatureLecon::Chaine : NatureLecon::Graphie;
        (chaine ? d.chaines : d.graphies) = Joint(d.criteres, ".");
    }
    return d;
}

// liste and base must be two different objects, because liste is emptied before the selection
// reads base.
DonneesLecon ConstruitListeLecon(ListeTriee& liste, const Lecon& l, const ListeTriee& base) {
    DonneesLecon d = AnalyseScript(l);
    liste.Vide();
    switch (d.nature) {
    case NatureLecon::Phoneme:
        ChoisitMotsPhoneme(liste, d.phoneme, d.graphemes, d.position, false, base);
        break;
    case NatureLecon::Graphie:
        // The separate criteria are passed, not the joined text: a value may itself hold dots and
        // could not be split again correctly.
        ChoisitMotsGraphies(liste, d.criteres, base);
        break;
    case NatureLecon::Chaine:
        ChoisitMotsChaines(liste, d.criteres, base);
        break;
    case NatureLecon::Aucune:
        break;
    }
    RetireExclus(liste, l.exclus);
    return d;
}

DonneesLecon ChargeLecon(std::string_view code, std::string_view nomFichier) {
    const std::filesystem::path dossier = DossierMethode(code);
    Lecon l;
    // A file name holding a slash or backslash is not read. The lesson then stays empty and the
    // shared list is still rebuilt, so no words of the former lesson remain.
    if (!dossier.empty() && !nomFichier.empty() &&
        nomFichier.find_first_of("/\\") == std::string_view::npos)
        l = LitLecon(dossier / CheminDe(nomFichier));
    DonneesLecon d = ConstruitListeLecon(LaListeMotsLecon(), l, LaBase());
    d.methode = code;
    d.fichier = nomFichier;
    d.identifiant = IdentifiantLecon(code, nomFichier);
    return d;
}

} // namespace voliane
