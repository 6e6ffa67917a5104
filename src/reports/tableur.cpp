#include "reports/tableur.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>

#include "app/affichage.h"
#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "pupils/groupes.h"
#include "pupils/parametres.h"
#include "pupils/resultats.h"
#include "reports/lecture.h"
#include "reports/libelles.h"

namespace voliane {

namespace {

// yyyymmdd as yyyy-mm-dd.
std::string dateTirets(std::string_view d) {
    return std::string(d.substr(0, 4)) + "-" + std::string(d.substr(4, 2)) + "-" +
           std::string(d.substr(6, 2));
}

} // namespace

std::string ChampTableur(std::string_view champ, std::string_view separateur) {
    std::string c(champ);
    if (separateur == ",")
        c = Remplace(c, ",", " ;");
    else if (separateur == ";")
        c = Remplace(c, " ;", ",");
    else if (separateur == "\t")
        c = Remplace(c, "\t", " ; ");
    const bool guillemets = (!separateur.empty() && Contient(c, separateur)) ||
                            c.find_first_of("\"\r\n") != std::string::npos;
    if (!guillemets)
        return c;
    return "\"" + Remplace(c, "\"", "\"\"") + "\"";
}

std::string FormateLigneTableur(const std::vector<std::string>& champs,
                                std::string_view separateur) {
    std::string ligne;
    for (size_t i = 0; i < champs.size(); ++i) {
        if (i > 0)
            ligne += separateur;
        ligne += ChampTableur(champs[i], separateur);
    }
    return ligne;
}

std::string FormateLigneTableur(std::string_view ligne, std::string_view separateur) {
    return FormateLigneTableur(Decoupe(ligne, "|"), separateur);
}

std::string NomFichierSur(std::string_view nom) {
    std::string r;
    for (char c : nom) {
        const unsigned char u = static_cast<unsigned char>(c);
        r +=
            (u < 32 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) ? '_' : c;
    }
    // "." or ".." alone would name a folder.
    if (r.find_first_not_of('.') == std::string::npos)
        r = std::string(r.size(), '_');
    return r;
}

std::filesystem::path FichierDocument(std::string_view date, std::string_view fixe,
                                      std::string_view extension) {
    Alea().ReInitialise();
    const long n = ArrondiPair(16 + 230 * Alea().Suivant());
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02lX", n);
    const std::string nom = std::string(date) + NomFichierSur(fixe) + hex + std::string(extension);
    return LesDossiers().documents / CheminDe(nom);
}

bool EcritDocument(const std::filesystem::path& fichier, std::string_view texte) {
    std::error_code ec;
    std::filesystem::create_directories(fichier.parent_path(), ec);
    return EcritFichierAtomique(fichier, texte);
}

std::string TexteTableurBilan(const std::vector<LigneTableurBilan>& lignes,
                              std::string_view separateur) {
    std::string t = FormateLigneTableur("Score en %|Points/Maxi|Nom|Histogramme", separateur);
    t += CRLF;
    for (const LigneTableurBilan& l : lignes) {
        const long o = ArrondiPair(static_cast<double>(l.pourcentage) / 10);
        t += FormateLigneTableur({std::to_string(l.pourcentage) + "%", SansEspaces(l.detail),
                                  SansEspaces(l.nom), std::string(static_cast<size_t>(o), 'o')},
                                 separateur);
        t += CRLF;
    }
    return t;
}

std::string TexteTableurEleve(const std::filesystem::path& fichierEleve, std::string_view nom,
                              std::string_view separateur) {
    std::string t = FormateLigneTableur(
        std::string(nom) +
            "|M\xE9thode|Le\xE7on|Exercice|Niveau|Mots|Bons|Erreurs|Temps en sec.|Score en "
            "%|Histogramme",
        separateur);
    t += CRLF;
    Libelles libelles;
    for (const Resultat& r : ChargeResultats(fichierEleve)) {
        if (!EstDateValide(r.date))
            continue;
        const long score = ScoreBilan(r);
        t += FormateLigneTableur({dateTirets(r.date), libelles.Methode(r.lecon),
                                  libelles.Lecon(r.lecon), libelles.Exercice(r.exercice), r.niveau,
                                  r.items, r.justes, r.fausses, r.secondes, std::to_string(score),
                                  " " + std::string(static_cast<size_t>(score / 10), 'O'), ""},
                                 separateur);
        t += CRLF;
    }
    return t;
}

namespace {

// Fields as the separator wants them. Most fields hold none of the characters that the
// replacements or the quoting look at, and are copied as they stand.
class FormeChamps {
  public:
    explicit FormeChamps(std::string_view separateur) : separateur_(separateur) {
        for (const unsigned char c : std::string_view(",;\t\"\r\n"))
            touche_[c] = true;
        for (const unsigned char c : separateur)
            touche_[c] = true;
    }
    std::string_view Separateur() const { return separateur_; }
    bool TelQuel(std::string_view champ) const {
        for (const unsigned char c : champ)
            if (touche_[c])
                return false;
        return true;
    }
    // The separator (but before a line's first field), then the field.
    void Ajoute(std::string& t, std::string_view champ, bool premier = false) const {
        if (!premier)
            t += separateur_;
        if (TelQuel(champ))
            t += champ;
        else
            t += ChampTableur(champ, separateur_);
    }

  private:
    std::string_view separateur_;
    bool touche_[256] = {};
};

// The three title columns of a lesson and exercise, each with the separator before it,
// formatted once: a report of a million lines names a few hundred pairs. Found again by a
// hash of the pair, in an open table that stays at most half full.
class TitresFormes {
  public:
    explicit TitresFormes(const FormeChamps& forme) : forme_(forme), table_(64) {}
    const std::string& Colonnes(std::string_view lecon, std::string_view exercice) {
        const std::uint64_t h = hache(lecon, exercice);
        for (size_t i = h & (table_.size() - 1);; i = (i + 1) & (table_.size() - 1)) {
            Entree& e = table_[i];
            if (!e.occupee) {
                remplit(e, h, lecon, exercice);
                if (++occupees_ * 2 <= table_.size())
                    return e.colonnes;
                agrandit();
                return Colonnes(lecon, exercice);
            }
            if (e.hache == h && e.lecon == lecon && e.exercice == exercice)
                return e.colonnes;
        }
    }

  private:
    struct Entree {
        bool occupee = false;
        std::uint64_t hache = 0;
        std::string lecon, exercice, colonnes;
    };
    static std::uint64_t hache(std::string_view lecon, std::string_view exercice) {
        std::uint64_t h = 14695981039346656037ull; // FNV-1a
        for (const unsigned char c : lecon)
            h = (h ^ c) * 1099511628211ull;
        h = (h ^ '|') * 1099511628211ull;
        for (const unsigned char c : exercice)
            h = (h ^ c) * 1099511628211ull;
        return h ^ (h >> 29);
    }
    void remplit(Entree& e, std::uint64_t h, std::string_view lecon, std::string_view exercice) {
        e.occupee = true;
        e.hache = h;
        e.lecon = lecon;
        e.exercice = exercice;
        forme_.Ajoute(e.colonnes, libelles_.Methode(lecon));
        forme_.Ajoute(e.colonnes, libelles_.Lecon(lecon));
        forme_.Ajoute(e.colonnes, libelles_.Exercice(exercice));
    }
    void agrandit() {
        std::vector<Entree> ancienne(table_.size() * 2);
        ancienne.swap(table_);
        for (Entree& e : ancienne) {
            if (!e.occupee)
                continue;
            size_t i = e.hache & (table_.size() - 1);
            while (table_[i].occupee)
                i = (i + 1) & (table_.size() - 1);
            table_[i] = std::move(e);
        }
    }

    const FormeChamps& forme_;
    Libelles libelles_;
    std::vector<Entree> table_;
    size_t occupees_ = 0;
};

// Writes pieces of a known total length at the end of a text, the room made once.
class Ajout {
  public:
    Ajout(std::string& t, size_t longueur) {
        const size_t avant = t.size();
        t.resize(avant + longueur);
        o_ = t.data() + avant;
    }
    Ajout& operator<<(std::string_view s) {
        // The separator, a date, a score and the line end are short and often of a known
        // length: written without a call.
        switch (s.size()) {
        case 1:
            *o_ = s[0];
            break;
        case 2:
            std::memcpy(o_, s.data(), 2);
            break;
        case 3:
            std::memcpy(o_, s.data(), 3);
            break;
        case 8:
            std::memcpy(o_, s.data(), 8);
            break;
        default:
            std::memcpy(o_, s.data(), s.size());
        }
        o_ += s.size();
        return *this;
    }

  private:
    char* o_;
};

} // namespace

std::string TexteTableurGeneral(const std::filesystem::path& bilans, std::string_view debut,
                                std::string_view separateur, const Progression& progression,
                                bool* aucun, bool* interrompu, long* compte) {
    const std::vector<std::string> fichiers = ListeFichiers(bilans, "*elv.txt");
    if (aucun)
        *aucun = fichiers.empty();
    if (interrompu)
        *interrompu = false;
    if (fichiers.empty())
        return {};
    static const char* const entete[] = {"Groupe",
                                         "\xC9l\xE8ve",
                                         "Date",
                                         "M\xE9thode",
                                         "Le\xE7on",
                                         "Exercice",
                                         "Niveau",
                                         "nb Items",
                                         "nb Justes",
                                         "nb Faux",
                                         ("Dur\xE9"
                                          "e"),
                                         "% r\xE9ussite"};
    std::string t;
    for (size_t i = 0; i < std::size(entete); ++i) {
        if (i > 0)
            t += separateur;
        t += entete[i];
    }
    t += CRLF;
    const FormeChamps forme(separateur);
    TitresFormes titres(forme);
    LecteurResultat lecteur;
    std::map<std::string, std::string> groupes;
    long lignes = 0;
    std::string contenu;
    std::string debutLigne; // the group and the pupil, formatted once per pupil
    for (size_t i = 0; i < fichiers.size(); ++i) {
        if (progression && !progression(i, fichiers.size())) {
            if (interrompu)
                *interrompu = true;
            return {};
        }
        const std::string& nomFichier = fichiers[i];
        const std::string code = nomFichier.substr(0, 2);
        auto g = groupes.find(code);
        if (g == groupes.end()) {
            std::string nomGroupe;
            if (code.size() == 2 && code.find_first_not_of("0123456789") == std::string::npos)
                nomGroupe =
                    Remplace(LitCleFichier("[NOM]", FichierGroupe(std::stoi(code))), "|", " ");
            g = groupes.emplace(code, std::move(nomGroupe)).first;
        }
        if (!LitFichier(bilans / CheminDe(nomFichier), contenu))
            continue;
        // The file is about as long as the pupil files; reserved ahead, it is not copied as
        // it grows.
        if (t.capacity() < t.size() + contenu.size() * 2)
            t.reserve(t.size() + contenu.size() * 5 / 4 * (fichiers.size() - i));
        debutLigne.clear();
        forme.Ajoute(debutLigne, g->second, true);
        forme.Ajoute(debutLigne, "");
        PourChaqueLigne(contenu, [&](std::string_view ligne) {
            if (ligne.empty())
                return;
            if (ligne.starts_with("[_NOM]")) {
                debutLigne.clear();
                forme.Ajoute(debutLigne, g->second, true);
                forme.Ajoute(debutLigne, VueSansEspaces(ligne.substr(6)));
                return;
            }
            if (!EstLigneResultat(ligne))
                return;
            const VueResultat r = lecteur.Lit(ligne);
            if (!EstDateValide(r.date) || r.date < debut)
                return;
            const long s = ScoreBilan(r);
            const char chiffres[3] = {static_cast<char>('0' + s / 100),
                                      static_cast<char>('0' + s / 10 % 10),
                                      static_cast<char>('0' + s % 10)};
            const std::string_view score(chiffres, 3);
            const std::string& colonnes = titres.Colonnes(r.lecon, r.exercice);
            const std::string_view valeurs[] = {r.date,    r.niveau,   r.items, r.justes,
                                                r.fausses, r.secondes, score};
            size_t longueur = debutLigne.size() + colonnes.size() + CRLF.size();
            bool telsQuels = true;
            for (std::string_view v : valeurs) {
                longueur += separateur.size() + v.size();
                telsQuels = telsQuels && forme.TelQuel(v);
            }
            ++lignes;
            if (telsQuels) {
                Ajout a(t, longueur);
                a << debutLigne << separateur << r.date << colonnes;
                for (size_t k = 1; k < std::size(valeurs); ++k)
                    a << separateur << valeurs[k];
                a << CRLF;
                return;
            }
            t += debutLigne;
            forme.Ajoute(t, r.date);
            t += colonnes;
            for (size_t k = 1; k < std::size(valeurs); ++k)
                forme.Ajoute(t, valeurs[k]);
            t += CRLF;
        });
    }
    if (progression)
        progression(fichiers.size(), fichiers.size());
    if (compte)
        *compte = lignes;
    return t;
}

ExportGeneral ExporteTableurGeneral(std::string_view debut, const Progression& progression) {
    ExportGeneral e;
    bool aucun = false, interrompu = false;
    const std::string t = TexteTableurGeneral(LesDossiers().bilans, debut, RendSeparateur(),
                                              progression, &aucun, &interrompu, &e.lignes);
    if (aucun) {
        e.etat = EtatExport::AucunBilan;
        return e;
    }
    if (interrompu) {
        e.etat = EtatExport::Interrompu;
        return e;
    }
    e.fichier =
        FichierDocument(DateResultat(std::chrono::system_clock::now()), "_Bilan_General_", ".csv");
    e.etat = EcritDocument(e.fichier, t) ? EtatExport::Ecrit : EtatExport::Echec;
    return e;
}

std::string QuestionOuvreTableur(const std::filesystem::path& fichier, bool eleve) {
    const std::string nom = Utf8VersCp1252(fichier.filename().string());
    std::string dossier = TexteDe(fichier.parent_path());
    std::string q = nom + " a \xE9t\xE9 cr\xE9\xE9 dans le dossier \r\n" +
                    (eleve ? RaccourciChemin(dossier) : dossier) +
                    "\r\nVoulez-vous maintenant l'ouvrir (n\xE9"
                    "cessite qu'un tableur par "
                    "d\xE9"
                    "faut soit d\xE9"
                    "fini sur l'ordinateur) ?\r\n\r\n";
    if (eleve)
        q += "(Il est possible que le tableur soit masqu\xE9 par le programme ;\r\nappuyez sur "
             "[ALT][TAB] pour le faire passer au premier plan.)";
    else
        q += "(Si rien n'appara\xEEt, appuyez sur [ALT][TAB]\r\npour faire passer le tableur au "
             "premier plan.)";
    return q;
}

std::string QuestionOuvrePdf(const std::filesystem::path& fichier, bool raccourci) {
    const std::string dossier = TexteDe(fichier.parent_path());
    return Utf8VersCp1252(fichier.filename().string()) +
           " a \xE9t\xE9 cr\xE9\xE9 dans le dossier\r\n" +
           (raccourci ? RaccourciChemin(dossier) : dossier) +
           "\r\nVoulez-vous l'ouvrir (n\xE9"
           "cessite un lecteur de fichiers PDF) ?";
}

std::string MessageEchecEcriture(const std::filesystem::path& fichier) {
    return "Le fichier " + Utf8VersCp1252(fichier.filename().string()) +
           " n'a pas pu \xEAtre \xE9"
           "crit dans le dossier\r\n" +
           TexteDe(fichier.parent_path()) +
           "\r\nV\xE9rifiez que ce dossier existe et qu'il n'est pas prot\xE9g\xE9 en \xE9"
           "criture.";
}

} // namespace voliane
