/*
 * Loads the word base from tagged text and reads fields out of its entries. Each line is checked
 * by DefautLigneMot; good ones go into a sorted list without their leading "[MOT]", so an entry
 * begins with the word itself, and bad ones are set aside with their line number and reason.
 * Lookups rely on that shortened form, and ChampMot makes up for the removed tag.
 */
#include "lexicon/base_mots.h"

#include <vector>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/messages.h"
#include "app/script.h"
#include "app/texte.h"

namespace voliane {

namespace {

constexpr std::string_view CleMot = "[MOT]";

// A field ends where the tagged-text record would end its line: at a tab (a line break
// once restored) or at a CR LF.
std::string_view valeurDepuis(std::string_view entree, size_t debut) {
    // Without a terminator the value runs to the end of the entry; a CR not followed by LF is part
    // of the value.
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

// Returns an empty string for a good line, otherwise the reason in French for the message shown by
// ChargeBase.
std::string DefautLigneMot(std::string_view ligne) {
    // The cast matters where char is signed: accented bytes would be negative and pass for control
    // characters.
    for (char c : ligne)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            return "caract\xE8re de contr\xF4le dans la ligne";
    const size_t tab = ligne.find('\t');
    if (!CommencePar(ligne, CleMot) ||
        VueSansEspaces(ligne.substr(CleMot.size(), tab == std::string_view::npos
                                                       ? std::string_view::npos
                                                       : tab - CleMot.size()))
            .empty())
        return "la ligne ne commence pas par [MOT] suivi du mot";
    size_t debut = 0;
    // The "<=" gives a trailing tab its own empty field, which is then refused: "[MOT]ba" followed
    // by a tab has size 8, and the second pass starts at 8.
    while (debut <= ligne.size()) {
        size_t fin = ligne.find('\t', debut);
        if (fin == std::string_view::npos)
            fin = ligne.size();
        const std::string_view champ = ligne.substr(debut, fin - debut);
        const size_t ferme = champ.find(']');
        if (champ.size() < 2 || champ[0] != '[' || ferme == std::string_view::npos || ferme < 2)
            return "un champ n'est pas une \xE9tiquette entre crochets suivie de sa valeur";
        // Counts only what follows the bracket: "[MOT]ba" gives 7 - 4 - 1 = 2.
        if (champ.size() - ferme - 1 > LongueurMaxChampMot)
            return "un champ d\xE9passe " + std::to_string(LongueurMaxChampMot) + " caract\xE8res";
        debut = fin + 1;
    }
    return {};
}

// Replaces the list's former content. The rejected lines may be passed as null, in which case bad
// lines are dropped without a record.
void ChargeBaseTexte(ListeTriee& liste, std::string_view contenu,
                     std::vector<LigneEcartee>* ecartees) {
    liste.Vide();
    if (ecartees)
        ecartees->clear();
    std::vector<std::string> entrees;
    // Only a capacity estimate, at one entry per 96 bytes; a wrong guess costs memory or
    // reallocations, not correctness.
    entrees.reserve(contenu.size() / 96 + 1);
    size_t i = 0;
    int numero = 0;
    const size_t n = contenu.size();
    while (i < n) {
        size_t j = i;
        while (j < n && contenu[j] != '\r' && contenu[j] != '\n')
            ++j;
        // Blank lines are counted too, so the number matches what a text editor shows.
        ++numero;
        std::string_view ligne = contenu.substr(i, j - i);
        // A record that breaks the rules would be served to a child and copied into the
        // history: it stays out, and the adult is told.
        if (!VueSansEspaces(ligne).empty()) {
            std::string defaut = DefautLigneMot(ligne);
            if (defaut.empty())
                entrees.emplace_back(ligne.substr(CleMot.size()));
            else if (ecartees)
                ecartees->push_back({numero, std::string(ligne), std::move(defaut)});
        }
        // CR LF counts as one line end; a lone CR or LF also ends a line.
        if (j < n && contenu[j] == '\r' && j + 1 < n && contenu[j + 1] == '\n')
            ++j;
        i = j + 1;
    }
    liste.AjouteTous(std::move(entrees));
}

// An unreadable file leaves the list empty and reports no rejected line.
void ChargeBase(ListeTriee& liste, const std::filesystem::path& fichier,
                std::vector<LigneEcartee>* ecartees) {
    std::string contenu;
    if (!LitFichier(fichier, contenu)) {
        liste.Vide();
        if (ecartees)
            ecartees->clear();
        return;
    }
    ChargeBaseTexte(liste, contenu, ecartees);
}

namespace {

std::vector<LigneEcartee>& ecarteesBase() {
    static std::vector<LigneEcartee> e;
    return e;
}

} // namespace

const std::vector<LigneEcartee>& LignesEcarteesBase() {
    return ecarteesBase();
}

void ChargeBase() {
    const std::filesystem::path fichier = LesDossiers().bases / "base_mots.csv";
    ChargeBase(LaBase(), fichier, &ecarteesBase());
    const auto& e = ecarteesBase();
    if (e.empty())
        return;
    // One message for the whole file, naming the first few lines.
    std::string detail;
    // Details at most five lines: with seven rejected, five are listed and the message ends with
    // "et 2 autre(s)".
    for (size_t k = 0; k < e.size() && k < 5; ++k) {
        std::string debut;
        // Tabs and other control characters become spaces so that each excerpt, cut at 40
        // characters, stays on its line of the message.
        for (char c : e[k].ligne.substr(0, 40))
            debut += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        detail += "\r\n- ligne " + std::to_string(e[k].numero) + " : " + e[k].defaut + " (" +
                  debut + (e[k].ligne.size() > 40 ? "\x85" : "") + ")";
    }
    if (e.size() > 5)
        detail += "\r\n- et " + std::to_string(e.size() - 5) + " autre(s)";
    const std::string debut =
        e.size() == 1
            ? "Une ligne de la base de mots " + TexteDe(fichier) +
                  " ne respecte pas le format des mots : elle n'est pas propos\xE9"
                  "e aux \xE9l\xE8ves."
            : std::to_string(e.size()) + " lignes de la base de mots " + TexteDe(fichier) +
                  " ne respectent pas le format des mots : elles ne sont pas propos\xE9"
                  "es aux \xE9l\xE8ves.";
    Signale(debut + detail, "Base de mots", Icone::Avertissement);
}

// The result is a view into the entry and must not outlive it. A missing tag and an empty field
// both give an empty view.
std::string_view ChampMot(std::string_view entree, std::string_view cle) {
    if (cle.empty())
        return {};
    if (CommencePar(cle, CleMot)) {
        // The tag may reach into the entry itself ("[MOT]ba"): look in the restored text.
        if (!CommencePar(entree, cle.substr(CleMot.size())))
            return {};
        // Skips the part of the word already in the key: "[MOT]ba" on the entry "bateau" returns
        // "teau".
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

// Joins the fields with tabs and adds none at the end, since DefautLigneMot refuses a trailing
// tab.
std::string LigneMot(const FicheMot& f) {
    return "[MOT]" + f.mot + "\t[SGO]" + f.sgo + "\t[SGP]" + f.sgp + "\t[SSO]" + f.sso + "\t[SSP]" +
           f.ssp + "\t[FIM]" + f.fim + "\t[DIFF]" + f.diff + "\t[RANG]" + f.rang + "\t[NOEC]" +
           f.noec;
}

// The added tab forces a whole-word match: "bal" does not find the entry of "ballon". A negative
// index means not found.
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

// The MP3 wins when both files exist. When neither does, the MP3 path is still returned, so a path
// from here does not prove that a file exists.
std::filesystem::path FichierSonMot(std::string_view entree) {
    const std::string fim(ChampMot(entree, "[FIM]"));
    const std::filesystem::path mp3 = LesDossiers().bases / CheminDe(fim + ".mp3");
    // A recording made on a computer without the MP3 encoder is a WAV file.
    if (!fim.empty() && !FichierExiste(mp3)) {
        const std::filesystem::path wav = LesDossiers().bases / CheminDe(fim + ".wav");
        if (FichierExiste(wav))
            return wav;
    }
    return mp3;
}

} // namespace voliane
