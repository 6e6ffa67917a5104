// A pupil file and a practice history as read from a shared results folder: any bytes as
// lines, each read as a result line and scored, and as history entries credited and
// looked up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/liste_triee.h"
#include "app/texte.h"
#include "exercises/faits.h"
#include "pupils/resultats.h"

using namespace voliane;

namespace {

void verifie(bool condition) {
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    ListeTriee faits;
    for (const std::string& ligne : Decoupe(texte, CRLF)) {
        const Resultat r = LitResultat(ligne);
        const long score = ScoreExercice(r);
        verifie(score >= -1000000000L && score <= 1000000000L);
        verifie(r.Items() == ValeurEntiere(r.items));
        verifie(r.date.find("\r\n") == std::string::npos);
        // Whatever a field holds, a line written from it stays one line.
        const std::string l = LigneResultat(r.date, r.lecon, r.exercice, ligne, r.Secondes());
        verifie(l.find_first_of("\r\n") == l.size() - 2);
        faits.Ajoute(ligne);
        CrediteMotFait(ligne, static_cast<int>(score % 100), faits);
        // Changed only when the history knows the word.
        const std::string s = ScoreMotFait("00 " + ligne, faits);
        verifie(s == "00 " + ligne || ChercheMotFait(ligne, faits) >= 0);
    }
    return 0;
}
