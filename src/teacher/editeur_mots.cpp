/*
 * Word records pass here between the editor's fields, a sorted list in memory and the files on
 * disk. Charge fills the list and remembers the file's bytes. Ajoute and Retire then change memory
 * only, until Ecrit rewrites the file from the list. ChangeeSurDisque compares the disk with those
 * remembered bytes, so it has to be asked before Ecrit replaces them. The check, the list, the
 * export and the archive all start from the text LigneMot makes, and the report reads only the
 * list.
 */
#include "teacher/editeur_mots.h"

#include <cstdio>

#include "app/fichiers.h"
#include "app/texte.h"
#include "lexicon/rang.h"

namespace voliane {

// Lower-casing comes first, so the switch needs only the lower-case accented codes. One byte gives
// one byte, and those not listed pass unchanged: "\xE9t\xE9" becomes "ete".
std::string NomFichierMot(std::string_view mot) {
    std::string r;
    for (char c : EnMinuscules(mot)) {
        // Where char is signed, 0xE9 is held as a negative number and would match no case without
        // this cast.
        switch (static_cast<unsigned char>(c)) {
        case 0xE0:
        case 0xE2:
        case 0xE4:
            c = 'a';
            break;
        case 0xE9:
        case 0xE8:
        case 0xEA:
        case 0xEB:
            c = 'e';
            break;
        case 0xEE:
        case 0xEF:
            c = 'i';
            break;
        case 0xF4:
            c = 'o';
            break;
        case 0xFB:
        case 0xF9:
            c = 'u';
            break;
        case 0xE7:
            c = 'c';
            break;
        default:
            break;
        }
        r += c;
    }
    return r;
}

// The segmentations are checked first and their message is returned as it is. The second check
// runs on the very line that would be written to the base.
std::string DefautFicheMot(const FicheMot& f) {
    const RangMot r = CalculeRang(f.sgo, f.sgp, f.sso, f.ssp, f.diff);
    if (!r.ok)
        return r.message;
    const std::string defaut = DefautLigneMot(LigneMot(f));
    if (!defaut.empty())
        return "Ce mot ne peut pas \xEAtre enregistr\xE9 : " + defaut + ".";
    return {};
}

// The old content is dropped before reading, so a false return leaves an empty list. Calling Ecrit
// after that would write a base without its records.
bool BaseMotsEditee::Charge(const std::filesystem::path& fichier) {
    fichier_ = ResoutChemin(fichier);
    entrees_.Vide();
    ecartees_.clear();
    lu_.clear();
    existait_ = FichierExiste(fichier_);
    if (existait_ && !LitFichier(fichier_, lu_))
        return false;
    ChargeBaseTexte(entrees_, lu_, &ecartees_);
    return true;
}

// Entries begin with the word itself, followed by a tab. Searching with the tab keeps "chat" from
// stopping at "chaton", and the comparison with the whole field settles which match is exact.
int BaseMotsEditee::IndexExact(std::string_view mot) const {
    for (int i = entrees_.CherchePrefixe(std::string(mot) + "\t"); i >= 0;
         i = entrees_.CherchePrefixe(std::string(mot) + "\t", i)) {
        if (ChampMot(entrees_[i], "[MOT]") == mot)
            return i;
    }
    return -1;
}

// The list holds lines without their leading "[MOT]", which is 5 characters long; Ecrit puts it
// back.
int BaseMotsEditee::Ajoute(const FicheMot& f) {
    return entrees_.Ajoute(LigneMot(f).substr(5));
}

// A file that appeared or vanished counts as changed, and so does one that can no longer be read.
// A file missing both then and now does not.
bool BaseMotsEditee::ChangeeSurDisque() const {
    std::string maintenant;
    const bool existe = FichierExiste(fichier_);
    if (existe != existait_)
        return true;
    return existe && (!LitFichier(fichier_, maintenant) || maintenant != lu_);
}

bool BaseMotsEditee::Ecrit() {
    std::string texte;
    texte.reserve(lu_.size() + 256);
    for (const std::string& e : entrees_) {
        texte += "[MOT]";
        texte += e;
        texte += CRLF;
    }
    for (const LigneEcartee& l : ecartees_) {
        texte += l.ligne;
        texte += CRLF;
    }
    if (!EcritFichierAtomique(fichier_, texte)) {
        SignaleEchecEcriture("la base de mots", fichier_);
        return false;
    }
    // The remembered state moves on only after a successful write. Otherwise ChangeeSurDisque
    // would report the editor's own save, or miss that a failed one left the old file.
    lu_ = std::move(texte);
    existait_ = true;
    return true;
}

namespace {

std::filesystem::path fichierDe(const std::filesystem::path& dossier, const std::string& nom) {
    return ResoutChemin(dossier / CheminDe(nom));
}

// The word's sound: its MP3, or the WAV a computer without the MP3 encoder recorded.
std::vector<std::string> extensionsSon() {
    return {".mp3", ".wav"};
}

} // namespace

bool ExporteMot(const FicheMot& f, const std::filesystem::path& dossierBases) {
    const std::filesystem::path dossier = ResoutChemin(dossierBases / "_export");
    if (!CreeChemin(dossier))
        return false;
    const std::filesystem::path fichier = dossier / CheminDe(NomFichierMot(f.mot) + ".txt");
    // Tabs separate the fields in the base line; turning them into line breaks gives one tagged
    // field per line.
    if (!EcritFichierAtomique(fichier, Remplace(LigneMot(f), "\t", CRLF) + std::string(CRLF))) {
        SignaleEchecEcriture("la copie du mot", fichier);
        return false;
    }
    // Without a [FIM] value the names would be bare extensions. The copies do not affect the
    // result: a word without picture or sound still exports with true.
    if (!f.fim.empty()) {
        for (const std::string& ext : std::vector<std::string>{".jpg", ".mp3", ".wav"})
            CopieSiPresent(fichierDe(dossierBases, f.fim + ext), dossier / CheminDe(f.fim + ext));
    }
    return true;
}

// The line is archived before any file moves, so a failure there leaves the picture and sound in
// place. The record stays in the base list; removing it is up to the caller.
bool ArchiveMot(const FicheMot& f, const std::filesystem::path& dossierBases) {
    const std::filesystem::path dossier = ResoutChemin(dossierBases / "_arc");
    if (!CreeChemin(dossier))
        return false;
    const std::filesystem::path archive = ResoutChemin(dossier / "base_mots.csv");
    if (!AjouteAuFichier(archive, LigneMot(f) + std::string(CRLF))) {
        SignaleEchecEcriture("le mot archiv\xE9", archive);
        return false;
    }
    if (!f.fim.empty()) {
        std::vector<std::string> exts = extensionsSon();
        exts.insert(exts.begin(), ".jpg");
        for (const std::string& ext : exts) {
            const std::filesystem::path source = fichierDe(dossierBases, f.fim + ext);
            if (!FichierExiste(source))
                continue;
            CopieSiPresent(source, dossier / CheminDe(f.fim + ext));
            // The source goes only once a file of that name is present in the archive folder.
            if (FichierExiste(dossier / CheminDe(f.fim + ext)))
                EffaceSiPresent(source);
        }
    }
    return true;
}

// Builds the path without looking at the disk, so the picture may not exist.
std::filesystem::path ImageFicheMot(const FicheMot& f, const std::filesystem::path& dossierBases) {
    if (f.fim.empty())
        return dossierBases / CheminDe(NomFichierMot(f.mot) + ".jpg");
    if (f.fim.find('.') != std::string::npos)
        return dossierBases / CheminDe(f.fim);
    return dossierBases / CheminDe(f.fim + ".jpg");
}

std::string RapportBase(const ListeTriee& entrees, const std::function<void(int)>& progression) {
    std::string t = " ----------- Phon\xE8mes diff\xE9rents -------" + std::string(CRLF);
    ListeTriee liste;
    for (const std::string& e : entrees)
        for (const std::string& p : Decoupe(ChampMot(e, "[SGP]"), "."))
            if (liste.CherchePrefixe(p) < 0)
                liste.Ajoute(p);
    for (const std::string& p : liste)
        t += p + std::string(CRLF);
    t += CRLF;

    // The same list now serves for the phoneme and grapheme pairs, whose entries look like "/a/ -
    // /a/ - nbre : 001 | chat".
    liste.Vide();
    int n = 0;
    for (const std::string& e : entrees) {
        const std::string w(ChampMot(e, "[MOT]"));
        const std::vector<std::string> p = Decoupe(ChampMot(e, "[SGP]"), ".");
        const std::vector<std::string> g = Decoupe(ChampMot(e, "[SGO]"), ".");
        for (size_t j = 0; j < p.size() && j < g.size(); ++j) {
            // The slashes close both parts, so the prefix search for "/o/ - /o/" does not stop at
            // "/o/ - /oi/". They are taken out when the report is written.
            const std::string cle = "/" + p[j] + "/ - /" + g[j] + "/";
            const int i = liste.CherchePrefixe(cle);
            if (i < 0) {
                liste.Ajoute(cle + " - nbre : 001 | " + w);
                continue;
            }
            const std::string entree = liste[i];
            const size_t barre = entree.find('|');
            std::string mots = barre == std::string::npos ? "|" : entree.substr(barre);
            // A word already shown in the entry is not counted again: if "papa" opens the entry
            // for its first p, its second p leaves the count at 001.
            bool deja = false;
            for (const std::string& m : Decoupe(mots.substr(1), " "))
                deja |= m == w;
            if (deja)
                continue;
            const size_t nb = entree.find("nbre : ");
            // "nbre : " is 7 characters long, so the three digits of the count start at nb + 7:
            // "001" is read as 1 and rewritten as "002".
            const long compte =
                nb == std::string::npos ? 0 : ValeurEntiere(entree.substr(nb + 7, 3));
            char trois[24];
            std::snprintf(trois, sizeof trois, "%03ld", compte + 1);
            mots += " " + w;
            // Once cut, the text is 73 characters long, so each further word is cut off again at
            // the same 70 and the dots do not pile up. The count still rises.
            if (mots.size() > 70)
                mots = mots.substr(0, 70) + "...";
            // The entry's text changes, so the old one is removed and the new one added; otherwise
            // the pair would be listed twice.
            liste.Retire(i);
            liste.Ajoute(cle + " - nbre : " + trois + " " + mots);
        }
        if (progression)
            progression(++n);
    }
    t += " ----------- Graph\xE8mes par phon\xE8me -------" + std::string(CRLF);
    for (const std::string& e : liste)
        t += Remplace(e, "/", "") + std::string(CRLF);
    t += CRLF;
    t += CRLF;
    t += " ----------- liste des Mots -------" + std::string(CRLF);
    int numero = 0;
    for (const std::string& e : entrees) {
        char quatre[24];
        std::snprintf(quatre, sizeof quatre, "%04d", ++numero);
        t += std::string(quatre) + " " + std::string(ChampMot(e, "[MOT]")) + std::string(CRLF);
    }
    return t;
}

} // namespace voliane
