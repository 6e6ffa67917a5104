/*
 * Prepares the recording of one word without running anything: it looks up the external programs,
 * says in French what is lacking, and builds the output path and the argument list. The OutilsVoix
 * filled by TrouveOutilsVoix feeds the other steps, an empty path meaning that the program was not
 * found. ManqueOutilsVoix has to return "" before the result of CommandeVoix is run, because
 * CommandeVoix inserts the paths unchecked.
 */
#include "teacher/voix_mot.h"

#include <cstdlib>
#include <unistd.h>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/texte.h"

namespace voliane {

namespace {

std::filesystem::path chercheProgramme(const std::string& nom) {
    const char* chemin = std::getenv("PATH");
    // The two system folders serve only when PATH is unset; a PATH that is set but empty does not
    // bring them in.
    for (const std::string& d : Decoupe(chemin ? chemin : "/usr/bin:/bin", ":")) {
        // A shell reads an empty PATH item as the current folder; here it is skipped, so a program
        // lying there is not picked up.
        if (d.empty())
            continue;
        const std::filesystem::path p = std::filesystem::path(d) / nom;
        // X_OK also succeeds on a folder that can be entered, hence the second test.
        if (::access(p.c_str(), X_OK) == 0 && !DossierExiste(p))
            return p;
    }
    return {};
}

} // namespace

OutilsVoix TrouveOutilsVoix() {
    OutilsVoix o;
    o.python = chercheProgramme("python3");
    o.espeak = chercheProgramme("espeak-ng");
    o.sox = chercheProgramme("sox");
    o.lame = chercheProgramme("lame");
    return o;
}

std::filesystem::path ScriptVoix() {
    return LesDossiers().programme / "Outils" / "medias" / "enregistre_mot.py";
}

std::string ManqueOutilsVoix(const OutilsVoix& o, const std::filesystem::path& script) {
    std::vector<std::string> manque;
    if (o.espeak.empty())
        manque.push_back("espeak-ng");
    if (o.sox.empty())
        manque.push_back("sox");
    if (o.python.empty())
        manque.push_back("python3");
    // lame is not among the tools tested above, since FichierVoix falls back to ".wav" without it.
    if (!manque.empty())
        return "Pour cr\xE9"
               "er l'enregistrement d'un mot, le programme a besoin de la voix de "
               "synth\xE8se espeak-ng. Installez " +
               Joint(manque, ", ") +
               " (et lame pour des fichiers MP3), par exemple avec la commande :\r\n"
               "sudo apt install espeak-ng sox lame";
    if (!FichierExiste(script))
        return "Le programme d'enregistrement des mots est absent du dossier du programme :\r\n" +
               TexteDe(script) + "\r\nR\xE9installez le programme.";
    return {};
}

std::filesystem::path FichierVoix(const FicheMot& f, const OutilsVoix& o,
                                  const std::filesystem::path& dossierBases) {
    return dossierBases / CheminDe(f.fim + (o.lame.empty() ? ".wav" : ".mp3"));
}

std::vector<std::string> CommandeVoix(const OutilsVoix& o, const std::filesystem::path& script,
                                      const FicheMot& f, const std::filesystem::path& sortie) {
    return {o.python.string(), script.string(), Cp1252VersUtf8(f.mot), Cp1252VersUtf8(f.ssp),
            sortie.string()};
}

} // namespace voliane
