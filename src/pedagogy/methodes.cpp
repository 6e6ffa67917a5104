/*
 * Reads and writes methods, which are folders holding a "descriptif.txt", and their lessons, which
 * are "L_" text files in those folders, all as tagged text. The list loaders build fixed-width
 * entries, a title column followed by the code or file name, and the matching functions cut that
 * tail off again. A lesson is also known by an identifier joining its method code and the start of
 * its file name. Codes and names are turned into paths only through CheminDe, and a code that is
 * not a simple name gives an empty path.
 */
#include "pedagogy/methodes.h"

#include <system_error>
#include <utility>
#include <vector>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"

namespace voliane {

namespace {

namespace fs = std::filesystem;

// Exactly largeur characters: a longer text is cut, a shorter one filled with spaces. The entry
// functions rely on this to find the code at a fixed offset.
std::string aLargeur(std::string_view texte, size_t largeur) {
    std::string r(texte.substr(0, largeur));
    r.resize(largeur, ' ');
    return r;
}

// A code or file name read from a file or a result line names one entry of its folder,
// never a path elsewhere.
bool nomSimple(std::string_view nom) {
    return !nom.empty() && nom != "." && nom != ".." &&
           nom.find_first_of("/\\") == std::string_view::npos;
}

// A value must stay on one line of the tagged text. CR LF is replaced first so that it gives one
// "|"; handled as two separate characters it would give two.
std::string enLignes(std::string_view valeur) {
    std::string r = Remplace(valeur, CRLF, "|");
    r = Remplace(r, "\n", "|");
    return Remplace(r, "\r", "|");
}

} // namespace

fs::path DossierMethode(std::string_view code) {
    if (!nomSimple(code))
        return {};
    return LesDossiers().lecons / CheminDe(code);
}

// A refused code leaves every field as constructed, code included, so an empty m.code tells that
// no folder was looked up.
Methode LitMethode(std::string_view code) {
    Methode m;
    const fs::path dossier = DossierMethode(code);
    if (dossier.empty())
        return m;
    m.code = code;
    const std::string texte = ChargeTexte(dossier / "descriptif.txt");
    m.titre = LitCle("[TITRE]", texte);
    m.image = LitCle("[IMAGE]", texte);
    m.commentaire = LitCle("[COMMENTAIRE]", texte);
    return m;
}

std::string TexteMethode(const Methode& m) {
    std::string r;
    for (const auto& [cle, valeur] :
         {std::pair<std::string_view, std::string_view>{"[TITRE]", m.titre},
          {"[IMAGE]", m.image},
          {"[COMMENTAIRE]", m.commentaire}}) {
        // Empty values write no line, so a method without an image has no "[IMAGE]" key.
        if (valeur.empty())
            continue;
        r += cle;
        r += enLignes(valeur);
        r += CRLF;
    }
    return r;
}

// Empty when the method names no image or the file does not exist, so a path returned here was
// found on disk.
fs::path ImageMethode(const Methode& m) {
    const fs::path dossier = DossierMethode(m.code);
    if (dossier.empty() || m.image.empty())
        return {};
    const fs::path f = dossier / CheminDe(m.image);
    return FichierExiste(f) ? ResoutChemin(f) : fs::path();
}

std::string EntreeMethode(std::string_view titre, std::string_view code) {
    return aLargeur(titre, LargeurTitreMethode) + std::string(code);
}

// The reverse of EntreeMethode. An entry no longer than the title column carries no code and gives
// "".
std::string CodeDeEntreeMethode(std::string_view entree) {
    return entree.size() > LargeurTitreMethode ? std::string(entree.substr(LargeurTitreMethode))
                                               : std::string();
}

// A folder that cannot be opened sets ec, the loop does not start and the list ends up empty. An
// error while moving on stops the loop but keeps the entries found so far.
void ChargeMethodes(ListeTriee& liste, const fs::path& dossierLecons) {
    liste.Vide();
    std::vector<std::string> entrees;
    std::error_code ec;
    for (fs::directory_iterator it(ResoutChemin(dossierLecons), ec), fin; !ec && it != fin;
         it.increment(ec)) {
        // Its own error code: an entry whose type cannot be read is skipped without ending the
        // loop, which tests ec.
        std::error_code e2;
        if (!it->is_directory(e2))
            continue;
        // Codes are held in Windows-1252 while the file system gives UTF-8 names; the path itself
        // is still used as it came to read the title.
        const std::string code = Utf8VersCp1252(it->path().filename().string());
        const std::string titre = LitCleFichier("[TITRE]", it->path() / "descriptif.txt");
        if (!titre.empty())
            entrees.push_back(EntreeMethode(titre, code));
    }
    liste.AjouteTous(std::move(entrees));
}

void ChargeMethodes(ListeTriee& liste) {
    ChargeMethodes(liste, LesDossiers().lecons);
}

// The reverse of TexteLecon, except that line breaks written as "|" stay "|". Turning them back is
// left to the callers, as AnalyseScript does for the script.
Lecon LitLeconTexte(std::string_view texte) {
    Lecon l;
    l.titre = LitCle("[TITRE]", texte);
    l.commentaire = LitCle("[COMMENTAIRE]", texte);
    l.script = LitCle("[SCRIPT]", texte);
    l.exercices = LitCle("[EXERCICES]", texte);
    l.exclus = LitCle("[EXCLUS]", texte);
    // Only the exact value "1" counts as true; a missing key reads as false.
    l.propose = LitCle("[PROPOSE]", texte) == "1";
    return l;
}

Lecon LitLecon(const fs::path& fichier) {
    return LitLeconTexte(ChargeTexte(fichier));
}

std::string TexteLecon(const Lecon& l) {
    std::string r;
    auto ligne = [&](std::string_view cle, std::string_view valeur) {
        if (valeur.empty())
            return;
        r += cle;
        r += enLignes(valeur);
        r += CRLF;
    };
    ligne("[TITRE]", l.titre);
    ligne("[COMMENTAIRE]", l.commentaire);
    ligne("[SCRIPT]", l.script);
    ligne("[EXERCICES]", l.exercices);
    ligne("[EXCLUS]", l.exclus);
    // False gives an empty value, so the key is left out, which LitLeconTexte reads back as false.
    ligne("[PROPOSE]", l.propose ? "1" : "");
    return r;
}

// "L_" and ".txt" take six characters, which leaves zero to three between them: "L_7.txt" and
// "L_123.txt" pass, "L_1234.txt" does not. Case is ignored.
bool EstNomFichierLecon(std::string_view nom) {
    return nom.size() >= 6 && nom.size() <= 9 && CommenceParSansCasse(nom, "L_") &&
           EgalSansCasse(nom.substr(nom.size() - 4), ".txt");
}

std::string EntreeLecon(std::string_view titre, std::string_view nomFichier) {
    return aLargeur(titre, LargeurTitreLecon) + std::string(nomFichier);
}

std::string FichierDeEntreeLecon(std::string_view entree) {
    return entree.size() > LargeurTitreLecon ? std::string(entree.substr(LargeurTitreLecon))
                                             : std::string();
}

// Files with a valid name but no title are left out of the list and reported in ecartees when the
// caller gives one; files with another kind of name are passed over silently. ecartees is cleared
// first, so it describes this call alone.
void ChargeLecons(ListeTriee& liste, const fs::path& dossierMethode,
                  std::vector<std::string>* ecartees) {
    liste.Vide();
    if (ecartees)
        ecartees->clear();
    std::vector<std::string> entrees;
    for (const std::string& nom : ListeFichiers(dossierMethode, "L_*.txt")) {
        if (!EstNomFichierLecon(nom))
            continue;
        const std::string titre = LitCleFichier("[TITRE]", dossierMethode / CheminDe(nom));
        if (!titre.empty())
            entrees.push_back(EntreeLecon(titre, nom));
        else if (ecartees)
            ecartees->push_back(nom);
    }
    liste.AjouteTous(std::move(entrees));
}

std::string IdentifiantLecon(std::string_view code, std::string_view nomFichier) {
    // The name without its extension, so that readers adding ".txt" find the file again
    // even for a name shorter than L_123.txt.
    const size_t point = nomFichier.rfind('.');
    std::string_view base =
        point == std::string_view::npos ? nomFichier : nomFichier.substr(0, point);
    // Code "0012" and file "L_123.txt" give "0012L_123"; five characters are enough for the
    // longest name EstNomFichierLecon accepts.
    return std::string(code) + std::string(base.substr(0, 5));
}

// Splits after four characters, so it finds the file again only for method codes of exactly that
// length: "0012L_123" gives "L_123.txt" in folder "0012". Both halves must be simple names,
// otherwise the path is empty.
fs::path FichierLecon(std::string_view identifiant) {
    if (identifiant.size() <= 4)
        return {};
    const std::string_view code = identifiant.substr(0, 4);
    const std::string nom = std::string(identifiant.substr(4)) + ".txt";
    if (!nomSimple(code) || !nomSimple(identifiant.substr(4)))
        return {};
    return LesDossiers().lecons / CheminDe(code) / CheminDe(nom);
}

std::string RendTitreMethode(std::string_view code) {
    const fs::path dossier = DossierMethode(code);
    return dossier.empty() ? std::string() : LitCleFichier("[TITRE]", dossier / "descriptif.txt");
}

// "" for an identifier that gives no path, as for a lesson without a title.
std::string RendTitreLecon(std::string_view identifiant) {
    const fs::path f = FichierLecon(identifiant);
    return f.empty() ? std::string() : LitCleFichier("[TITRE]", f);
}

} // namespace voliane
