#include "lexicon/base_mots.h"

#include <vector>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"

namespace voliane {

namespace {

constexpr std::string_view CleMot = "[MOT]";

// A field ends where the tagged-text record would end its line: at a tab (a line break
// once restored) or at a CR LF.
std::string_view valeurDepuis(std::string_view entree, size_t debut) {
    size_t fin = entree.size();
    for (size_t i = debut; i < entree.size(); ++i) {
        if (entree[i] == '\t' ||
            (entree[i] == '\r' && i + 1 < entree.size() && entree[i + 1] == '\n')) {
            fin = i;
            break;
        }
    }
    return VueSansEspaces(entree.substr(debut, fin - debut));
}

} // namespace

ListeTriee& LaBase() {
    static ListeTriee base;
    return base;
}

void ChargeBaseTexte(ListeTriee& liste, std::string_view contenu) {
    liste.Vide();
    std::vector<std::string> entrees;
    entrees.reserve(contenu.size() / 96 + 1);
    size_t i = 0;
    const size_t n = contenu.size();
    while (i < n) {
        size_t j = i;
        while (j < n && contenu[j] != '\r' && contenu[j] != '\n')
            ++j;
        std::string_view ligne = contenu.substr(i, j - i);
        // A line loses its first five characters whatever they are; one that is left
        // with nothing, or only spaces, carries no word.
        if (ligne.size() > CleMot.size()) {
            std::string_view entree = ligne.substr(CleMot.size());
            if (entree.find_first_not_of(' ') != std::string_view::npos)
                entrees.emplace_back(entree);
        }
        if (j < n && contenu[j] == '\r' && j + 1 < n && contenu[j + 1] == '\n')
            ++j;
        i = j + 1;
    }
    liste.AjouteTous(std::move(entrees));
}

void ChargeBase(ListeTriee& liste, const std::filesystem::path& fichier) {
    std::string contenu;
    if (!LitFichier(fichier, contenu)) {
        liste.Vide();
        return;
    }
    ChargeBaseTexte(liste, contenu);
}

void ChargeBase() {
    ChargeBase(LaBase(), LesDossiers().bases / "base_mots.csv");
}

std::string_view ChampMot(std::string_view entree, std::string_view cle) {
    if (cle.empty())
        return {};
    if (CommencePar(cle, CleMot)) {
        // The tag may reach into the entry itself ("[MOT]ba"): look in the restored text.
        if (!CommencePar(entree, cle.substr(CleMot.size())))
            return {};
        return valeurDepuis(entree, cle.size() - CleMot.size());
    }
    size_t p = entree.find(cle);
    if (p == std::string_view::npos)
        return {};
    return valeurDepuis(entree, p + cle.size());
}

std::string LitChamp(std::string_view entree, std::string_view cle) {
    return std::string(ChampMot(entree, cle));
}

FicheMot LitFicheMot(std::string_view entree) {
    FicheMot f;
    f.mot = ChampMot(entree, "[MOT]");
    f.sgo = ChampMot(entree, "[SGO]");
    f.sgp = ChampMot(entree, "[SGP]");
    f.sso = ChampMot(entree, "[SSO]");
    f.ssp = ChampMot(entree, "[SSP]");
    f.fim = ChampMot(entree, "[FIM]");
    f.diff = ChampMot(entree, "[DIFF]");
    f.rang = ChampMot(entree, "[RANG]");
    f.noec = ChampMot(entree, "[NOEC]");
    return f;
}

std::string LigneMot(const FicheMot& f) {
    return "[MOT]" + f.mot + "\t[SGO]" + f.sgo + "\t[SGP]" + f.sgp + "\t[SSO]" + f.sso + "\t[SSP]" +
           f.ssp + "\t[FIM]" + f.fim + "\t[DIFF]" + f.diff + "\t[RANG]" + f.rang + "\t[NOEC]" +
           f.noec;
}

int IndexMot(const ListeTriee& base, std::string_view mot) {
    std::string cherche(mot);
    cherche += '\t';
    return base.CherchePrefixe(cherche);
}

int IndexMot(std::string_view mot) {
    return IndexMot(LaBase(), mot);
}

std::string EntreeMot(const ListeTriee& base, std::string_view mot) {
    int i = IndexMot(base, mot);
    return i < 0 ? std::string() : base[i];
}

std::string EntreeMot(std::string_view mot) {
    return EntreeMot(LaBase(), mot);
}

std::filesystem::path FichierImageMot(std::string_view entree) {
    return LesDossiers().bases / CheminDe(std::string(ChampMot(entree, "[FIM]")) + ".jpg");
}

std::filesystem::path FichierSonMot(std::string_view entree) {
    return LesDossiers().bases / CheminDe(std::string(ChampMot(entree, "[FIM]")) + ".mp3");
}

} // namespace voliane
