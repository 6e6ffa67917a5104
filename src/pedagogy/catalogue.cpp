/*
 * Answers questions about the exercises from two text files and a picture name pattern in the
 * resources folder. Nothing is cached: each lookup reads its file again, so an edited file shows
 * at the next call. Lookups by slot check the range first and give an empty result outside it,
 * while lookups by letter search the text.
 */
#include "pedagogy/catalogue.h"

#include "app/dossiers.h"
#include "app/script.h"
#include "app/texte.h"

namespace voliane {

namespace {

namespace fs = std::filesystem;

fs::path fichierListe() {
    return LesDossiers().ressources / "Liste_Exercices.txt";
}

std::vector<std::string> lignes(const fs::path& fichier) {
    std::vector<std::string> r = Decoupe(ChargeTexte(fichier), CRLF);
    r.pop_back(); // the piece after the last CR LF
    return r;
}

// "A - Rimes" gives the letter "A" and the name "Rimes". A line of four characters or fewer has no
// name, and the line is moved only after both parts were copied from it.
Exercice exerciceDe(std::string ligne) {
    Exercice e;
    e.lettre = ligne.substr(0, 1);
    e.nom = ligne.size() > 4 ? ligne.substr(4) : std::string();
    e.ligne = std::move(ligne);
    return e;
}

bool slotValide(int slot) {
    return slot >= 0 && slot < NombreExercices;
}

} // namespace

std::vector<Exercice> LesExercices(const fs::path& fichier) {
    std::vector<std::string> l = lignes(fichier);
    // Pads a short file with empty lines and cuts a long one, which is what makes indexing by a
    // valid slot sound.
    l.resize(NombreExercices);
    std::vector<Exercice> r;
    r.reserve(NombreExercices);
    for (std::string& ligne : l)
        r.push_back(exerciceDe(std::move(ligne)));
    return r;
}

std::vector<Exercice> LesExercices() {
    return LesExercices(fichierListe());
}

std::string LettreExercice(int slot) {
    return slotValide(slot) ? LesExercices()[static_cast<size_t>(slot)].lettre : std::string();
}

std::string NomExercice(int slot) {
    return slotValide(slot) ? LesExercices()[static_cast<size_t>(slot)].nom : std::string();
}

std::string ExplicationExercice(std::string_view lettre) {
    if (lettre.empty())
        return {};
    const std::string texte = ChargeTexte(LesDossiers().ressources / "Descriptif_exercices.txt");
    std::string cle(1, '[');
    cle += lettre;
    cle += ']';
    return Remplace(LitCle(cle, texte), "|", CRLF);
}

std::string RendLibelleExercice(std::string_view lettre) {
    std::string nom;
    if (lettre.empty())
        return nom;
    // The loop goes on after a match so that the last one wins, and it also sees lines past the 24
    // slots.
    for (std::string& ligne : lignes(fichierListe())) {
        if (ligne.substr(0, 1) == lettre)
            nom = exerciceDe(std::move(ligne)).nom;
    }
    return nom;
}

fs::path FichierImageExercice(int slot) {
    if (!slotValide(slot))
        return {};
    // Slot 0 gives "Exo_A.jpg" and slot 23 "Exo_X.jpg"; whether the file exists is not checked.
    return LesDossiers().ressources /
           (std::string("Exo_") + static_cast<char>('A' + slot) + ".jpg");
}

} // namespace voliane
