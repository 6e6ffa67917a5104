// A lesson file as read when a lesson is chosen: its fields, its script's kind, the word
// list it builds from a small base, and the identifier that leads back to its file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/dossiers.h"
#include "app/liste_triee.h"
#include "app/texte.h"
#include "lexicon/selection.h"
#include "pedagogy/lecon.h"
#include "pedagogy/methodes.h"

using namespace voliane;
namespace fs = std::filesystem;

namespace {

void verifie(bool condition) {
    if (!condition)
        __builtin_trap();
}

const ListeTriee& petiteBase() {
    static const ListeTriee base = [] {
        ListeTriee b;
        ChargeBaseTexte(b, "[MOT]bateau\t[SGO]b.a.t.eau\t[SGP]b.a.t.o\t[SSO]ba.teau\t[SSP]ba.to"
                           "\t[RANG]08\r\n"
                           "[MOT]chat\t[SGO]ch.a.t\t[SGP]S.a.#\t[SSO]chat\t[SSP]Sa\t[RANG]03\r\n"
                           "[MOT]orange\t[SGO]o.r.an.ge\t[SGP]o.R.@.Z\t[SSO]o.ran.ge\t[SSP]o.R@Z"
                           "\t[RANG]10\r\n"
                           "[MOT]rose\t[SGO]r.o.s.e\t[SGP]R.o.z.*\t[SSO]ro.se\t[SSP]Ro.z*\r\n");
        return b;
    }();
    return base;
}

bool simple(std::string_view v) {
    return v.find_first_of("[]\r\n") == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool pret = [] {
        DefinitDossiers(DossiersParDefaut("/voliane-fuzz"));
        return true;
    }();
    (void)pret;
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    const Lecon l = LitLeconTexte(texte);
    ListeTriee liste;
    const DonneesLecon d = ConstruitListeLecon(liste, l, petiteBase());
    verifie(liste.Taille() <= petiteBase().Taille());
    if (d.nature == NatureLecon::Phoneme)
        verifie(!d.phoneme.empty());
    // What is written reads back the same, when no value holds a tag or a line break.
    if (simple(l.titre) && simple(l.commentaire) && simple(l.script) && simple(l.exercices) &&
        simple(l.exclus)) {
        const Lecon relue = LitLeconTexte(TexteLecon(l));
        verifie(relue.titre == l.titre && relue.commentaire == l.commentaire &&
                relue.script == l.script && relue.exercices == l.exercices &&
                relue.exclus == l.exclus && relue.propose == l.propose);
    }
    // An identifier taken from a result line never leads outside the lessons folder.
    const std::string id(texte.substr(0, 12));
    const fs::path f = FichierLecon(id);
    if (!f.empty()) {
        const fs::path relatif = f.lexically_relative(LesDossiers().lecons);
        verifie(std::distance(relatif.begin(), relatif.end()) == 2);
        for (const fs::path& p : relatif)
            verifie(p != ".." && p != ".");
    }
    const std::string nom(texte.substr(0, 9));
    verifie(FichierDeEntreeLecon(EntreeLecon(l.titre, nom)) == nom);
    verifie(CodeDeEntreeMethode(EntreeMethode(l.titre, nom)) == nom);
    EstNomFichierLecon(nom);
    return 0;
}
