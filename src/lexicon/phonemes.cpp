/*
 * Reads the phoneme inventory and turns a phoneme code into its sound file. Looking up or playing
 * a sound reads the inventory from disk again, as nothing is kept between calls, and playing goes
 * through the lookup first.
 */
#include "lexicon/phonemes.h"

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/son.h"
#include "app/texte.h"

namespace voliane {

namespace {

std::filesystem::path fichierInventaire() {
    return LesDossiers().ressources / "Liste_Phonemes.dat";
}

} // namespace

std::vector<Phoneme> ChargePhonemes(const std::filesystem::path& fichier) {
    std::vector<Phoneme> r;
    const std::string texte = ChargeTexte(fichier);
    for (const std::string& ligne : Decoupe(texte, CRLF)) {
        if (ligne.empty())
            continue;
        // With tabs turned into line ends, the fields become the tagged text that LitCle reads,
        // one tag a line.
        const std::string champs = Remplace(ligne, "\t", CRLF);
        r.push_back({LitCle("[CODE]", champs), LitCle("[LIB]", champs), LitCle("[FIC]", champs)});
    }
    return r;
}

std::vector<Phoneme> ChargePhonemes() {
    return ChargePhonemes(fichierInventaire());
}

std::filesystem::path FichierSonPhoneme(std::string_view code) {
    for (const Phoneme& p : ChargePhonemes()) {
        if (p.code == code)
            return LesDossiers().ressources / CheminDe("ph_" + p.fichier + ".mp3");
    }
    return {};
}

void JouePhoneme(std::string_view code) {
    const std::filesystem::path f = FichierSonPhoneme(code);
    if (!f.empty() && FichierExiste(f))
        JoueSon(ResoutChemin(f), false);
}

} // namespace voliane
