#pragma once
// A program folder with one method, one lesson, the exercise list and the metric files,
// where the tests write groups and pupils with their result lines.

#include <filesystem>
#include <string>
#include <vector>

#include "app/fichiers.h"
#include "app/script.h"
#include "pupils/dossier_bilans.h"
#include "pupils/eleves.h"
#include "pupils/groupes.h"
#include "reports/outils.h"

namespace voliane::test {

// A result line of lesson "Le son [a]" of "Méthode CP", exercise b.
inline std::string LigneRes(const std::string& date, int justes, int fausses, int items = 4,
                            const std::string& ex = "b") {
    return "[DT]" + date + "|[ID]CPTML_012|[EX]" + ex + "|[N]1|[M]" + std::to_string(items) +
           "|[J]" + std::to_string(justes) + "|[F]" + std::to_string(fausses) + "|[TP]30";
}

class ProgrammeBilans : public ProgrammeTemp {
  public:
    ProgrammeBilans() {
        dossier.ecrit("Lecons/CPTM/descriptif.txt", "[TITRE]M\xE9thode CP\r\n");
        dossier.ecrit("Lecons/CPTM/L_012.txt", "[TITRE]Le son [a]\r\n");
        dossier.ecrit("Ressources/Liste_Exercices.txt",
                      "a - Compter les syllabes\r\nb - Son pr\xE9sent ou absent\r\n");
        std::filesystem::create_directories(dossier / "Ressources" / "Fonts");
        for (const auto& f : std::filesystem::directory_iterator(DossierPolices()))
            std::filesystem::copy_file(f.path(),
                                       dossier / "Ressources" / "Fonts" / f.path().filename());
    }
    void Groupe(int g, const std::string& nom) const {
        SauveTexte(FichierGroupe(g), EcritCle("[NOM]", TexteGroupeParDefaut(g), nom));
    }
    std::filesystem::path Eleve(int g, int place, const std::string& nom,
                                const std::vector<std::string>& lignes) const {
        const auto f = FichierEleve(g, place);
        EcritEleve(f, nom, "");
        std::string t;
        for (const auto& l : lignes)
            t += l + "\r\n";
        AjouteAuFichier(f, t);
        return f;
    }
};

} // namespace voliane::test
