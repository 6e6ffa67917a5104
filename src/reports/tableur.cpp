#include "reports/tableur.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "app/affichage.h"
#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/pages.h"
#include "app/parallele.h"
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

// Where the all-groups text goes, piece by piece.
class Destination {
  public:
    virtual ~Destination() = default;
    // Before a lot's text: its size and how many lots are left, this one included.
    virtual void Prevoit(size_t, size_t) {}
    virtual bool Ecrit(std::string_view morceau) = 0;
};

// Buffer sizes: a piece of text is made in a buffer that stays in the processor's cache.
struct Morceaux {
    static constexpr size_t Taille = 256 << 10;
    // What a writer may put past the buffer in one go, its fixed-size copies' overrun
    // included.
    static constexpr size_t Marge = 4 << 10;
};

// The all-groups text made in lots of a few pupil files, by several threads at once, and
// written in order by the calling thread as each lot is done. The making runs at most a
// window of lots ahead of the writing, and the buffers of a written lot are used again: the
// memory in use stays some megabytes whatever the folder and however slow the disk.
class Atelier {
  public:
    Atelier(size_t lots, size_t avance) : lots_(lots), avance_(avance) {}

    // The next lot to make, waiting while it is a window ahead of the writing; none once
    // every lot is taken or the work stopped.
    std::optional<size_t> Prend() {
        std::unique_lock<std::mutex> verrou(m_);
        place_.wait(verrou, [&] { return arret_ || prochain_ < ecrits_ + avance_; });
        return prendLibre();
    }
    // A free buffer of Taille + Marge bytes.
    char* TamponLibre() {
        std::lock_guard<std::mutex> verrou(m_);
        if (libres_.empty()) {
            tampons_.emplace_back(new char[Morceaux::Taille + Morceaux::Marge]);
            return tampons_.back().get();
        }
        char* const t = libres_.back();
        libres_.pop_back();
        return t;
    }
    // A piece of the lot, from the start of one of those buffers.
    void Ajoute(size_t lot, char* debut, size_t taille) {
        std::lock_guard<std::mutex> verrou(m_);
        lots_[lot].morceaux.emplace_back(debut, taille);
    }
    void Fait(size_t lot) {
        {
            std::lock_guard<std::mutex> verrou(m_);
            lots_[lot].fait = true;
        }
        pret_.notify_one();
    }
    // No lot is taken any more; every wait ends.
    void Arrete() {
        {
            std::lock_guard<std::mutex> verrou(m_);
            arret_ = true;
        }
        place_.notify_all();
        pret_.notify_all();
    }

    // On the calling thread: each lot in order, to the destination as soon as it is done
    // (while ecrit holds: it is false once the destination failed). While it waits for one,
    // it makes a lot left to take with fabrique(lot), or calls entre() between waits of at
    // most 20 ms. Stops when the work stops.
    template <class F, class E>
    void Transmet(Destination& destination, bool& ecrit, F&& fabrique, E&& entre) {
        std::unique_lock<std::mutex> verrou(m_);
        for (size_t i = 0; i < lots_.size(); ++i) {
            while (!lots_[i].fait) {
                if (arret_)
                    return;
                if (const std::optional<size_t> lot =
                        prochain_ < ecrits_ + avance_ ? prendLibre() : std::nullopt) {
                    verrou.unlock();
                    fabrique(*lot);
                    verrou.lock();
                    continue;
                }
                verrou.unlock();
                entre();
                verrou.lock();
                pret_.wait_for(verrou, std::chrono::milliseconds(20),
                               [&] { return arret_ || lots_[i].fait; });
            }
            if (arret_)
                return;
            std::vector<std::pair<char*, size_t>> morceaux;
            morceaux.swap(lots_[i].morceaux);
            verrou.unlock();
            size_t taille = 0;
            for (const auto& m : morceaux)
                taille += m.second;
            destination.Prevoit(taille, lots_.size() - i);
            for (const auto& m : morceaux)
                ecrit = ecrit && destination.Ecrit(std::string_view(m.first, m.second));
            verrou.lock();
            for (const auto& m : morceaux)
                libres_.push_back(m.first);
            ecrits_ = i + 1;
            place_.notify_all();
            if (!ecrit)
                return;
            verrou.unlock();
            entre();
            verrou.lock();
        }
    }

  private:
    // Under the lock.
    std::optional<size_t> prendLibre() {
        if (arret_ || prochain_ >= lots_.size())
            return std::nullopt;
        return prochain_++;
    }

    struct Lot {
        std::vector<std::pair<char*, size_t>> morceaux;
        bool fait = false;
    };
    std::mutex m_;
    std::condition_variable place_, pret_;
    std::vector<Lot> lots_;
    const size_t avance_;
    size_t prochain_ = 0, ecrits_ = 0;
    bool arret_ = false;
    std::vector<std::unique_ptr<char[]>> tampons_;
    std::vector<char*> libres_;
};

// A lot's text made in the workshop's buffers, each filled one added to the lot.
class Tampon {
  public:
    static constexpr size_t Taille = Morceaux::Taille, Marge = Morceaux::Marge;

    explicit Tampon(Atelier& a) : atelier_(a), debut_(a.TamponLibre()), o_(debut_) {}
    // The text that follows goes to this lot.
    void Lot(size_t lot) { lot_ = lot; }
    // Where to write at most Marge bytes; the writer gives back the end of what it wrote.
    char* Place() { return o_; }
    void Avance(char* fin) {
        o_ = fin;
        if (o_ >= debut_ + Taille)
            Vide();
    }
    void Ajoute(std::string_view s) {
        while (!s.empty()) {
            const size_t n = std::min(s.size(), static_cast<size_t>(debut_ + Taille - o_));
            std::memcpy(o_, s.data(), n);
            s.remove_prefix(n);
            Avance(o_ + n);
        }
    }
    // What is made goes to the lot.
    void Vide() {
        if (o_ == debut_)
            return;
        atelier_.Ajoute(lot_, debut_, static_cast<size_t>(o_ - debut_));
        debut_ = o_ = atelier_.TamponLibre();
    }

  private:
    Atelier& atelier_;
    size_t lot_ = 0;
    char* debut_;
    char* o_;
};

// The group names, read once for all threads.
class NomsGroupes {
  public:
    const std::string& Nom(const std::string& code) {
        std::lock_guard<std::mutex> verrou(m_);
        auto g = noms_.find(code);
        if (g == noms_.end()) {
            std::string nom;
            if (code.size() == 2 && code.find_first_not_of("0123456789") == std::string::npos)
                nom = Remplace(LitCleFichier("[NOM]", FichierGroupe(std::stoi(code))), "|", " ");
            g = noms_.emplace(code, std::move(nom)).first;
        }
        return g->second;
    }

  private:
    std::mutex m_;
    std::map<std::string, std::string> noms_; // nodes stay where they are
};

// A text followed by 32 readable bytes, copied 32 bytes at a time: most are shorter.
struct Copiable {
    const char* p = nullptr;
    size_t taille = 0;
    size_t size() const { return taille; }
    // o must have room for 31 bytes more.
    char* CopieA(char* o) const {
        for (size_t i = 0; i == 0 || i < taille; i += 32)
            std::memcpy(o + i, p + i, 32);
        return o + taille;
    }
};

// A text kept with the 32 bytes that make it Copiable.
class Morceau {
  public:
    Morceau() = default;
    explicit Morceau(std::string_view t) { Affecte(t); }
    void Affecte(std::string_view t) {
        t_.assign(t);
        t_.append(32, '\0');
        taille_ = t.size();
    }
    std::string_view Vue() const { return std::string_view(t_.data(), taille_); }
    size_t size() const { return taille_; }
    char* CopieA(char* o) const { return Copiable{t_.data(), taille_}.CopieA(o); }

  private:
    std::string t_ = std::string(32, '\0');
    size_t taille_ = 0;
};

// The up to 8 bytes at p (n of them, 8 readable) as a number, the others 0.
std::uint64_t octets(const char* p, size_t n) {
    std::uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, 8);
        return n >= 8 ? v : v & ((std::uint64_t{1} << (8 * n)) - 1);
    } else {
        std::memcpy(&v, p, std::min<size_t>(n, 8));
        return v;
    }
}

// At most 7 digits, with 8 bytes readable from the start: the first byte that is not a digit
// comes after them. Counts of one and of two digits alternate: no branch on the length.
bool septChiffres(std::string_view v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t x;
        std::memcpy(&x, v.data(), 8);
        x ^= 0x3030303030303030ull;
        // A high half-byte set in a byte that is not a digit (the addition's carry only
        // reaches bytes past such a one).
        const std::uint64_t autres = (x | (x + 0x0606060606060606ull)) & 0xF0F0F0F0F0F0F0F0ull;
        return static_cast<size_t>(std::countr_zero(autres | (std::uint64_t{1} << 63))) >=
               8 * v.size();
    } else {
        return v.size() <= 7 && v.find_first_not_of("0123456789") == std::string_view::npos;
    }
}

// A score of 0 … 100 as three digits, "000" … "100".
struct TroisChiffres {
    char c[101][4];
    constexpr TroisChiffres() : c{} {
        for (int s = 0; s <= 100; ++s) {
            c[s][0] = static_cast<char>('0' + s / 100);
            c[s][1] = static_cast<char>('0' + s / 10 % 10);
            c[s][2] = static_cast<char>('0' + s % 10);
        }
    }
};
constexpr TroisChiffres troisChiffres;

// TitresFormes for the usual short lesson and exercise of a line that has 16 bytes readable
// past each: the pair packed in three numbers, found again by comparing them; the columns
// kept one after the other, each Copiable.
class TitresCourts {
  public:
    explicit TitresCourts(TitresFormes& titres) : titres_(titres), table_(256) {}
    // The columns, or none (p null) when the pair does not fit.
    Copiable Colonnes(std::string_view lecon, std::string_view exercice) {
        if (lecon.size() > 16 || exercice.size() > 7)
            return {};
        const Cle c{octets(lecon.data(), lecon.size()),
                    lecon.size() > 8 ? octets(lecon.data() + 8, lecon.size() - 8) : 0,
                    octets(exercice.data(), exercice.size()) |
                        (static_cast<std::uint64_t>(lecon.size() | exercice.size() << 5) << 56)};
        const size_t masque = table_.size() - 1;
        for (size_t i = c.hache() & masque;; i = (i + 1) & masque) {
            const Entree& e = table_[i];
            if (e.cle == c && e.occupee())
                return {colonnes_.data() + e.debut, e.taille};
            if (!e.occupee())
                return ajoute(i, c, titres_.Colonnes(lecon, exercice));
        }
    }

  private:
    struct Cle {
        std::uint64_t a = 0, b = 0, c = 0;
        bool operator==(const Cle&) const = default;
        size_t hache() const {
            const std::uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^
                                    (c * 0x165667B19E3779F9ull);
            return static_cast<size_t>(h ^ (h >> 32));
        }
    };
    // 32 bytes, two to a cache line.
    struct Entree {
        static constexpr std::uint32_t Libre = ~std::uint32_t{0};
        Cle cle;
        std::uint32_t debut = 0, taille = Libre;
        bool occupee() const { return taille != Libre; }
    };
    Copiable ajoute(size_t i, const Cle& c, std::string_view colonnes) {
        Entree& e = table_[i];
        e.cle = c;
        e.debut = static_cast<std::uint32_t>(colonnes_.size());
        e.taille = static_cast<std::uint32_t>(colonnes.size());
        colonnes_ += colonnes;
        colonnes_.append(32, '\0');
        const Copiable r{colonnes_.data() + e.debut, e.taille};
        if (++occupees_ * 2 > table_.size())
            agrandit();
        return r;
    }
    void agrandit() {
        std::vector<Entree> ancienne(table_.size() * 2);
        ancienne.swap(table_);
        const size_t masque = table_.size() - 1;
        for (const Entree& e : ancienne) {
            if (!e.occupee())
                continue;
            size_t i = e.cle.hache() & masque;
            while (table_[i].occupee())
                i = (i + 1) & masque;
            table_[i] = e;
        }
    }

    TitresFormes& titres_;
    std::vector<Entree> table_;
    std::string colonnes_;
    size_t occupees_ = 0;
};

// The lines of pupil files, formatted into a buffer.
class FormeGeneral {
  public:
    FormeGeneral(const std::filesystem::path& bilans, std::string_view debut,
                 std::string_view separateur, Atelier& atelier, NomsGroupes& groupes)
        : bilans_(bilans), separateur_(separateur), groupes_(groupes), tampon_(atelier),
          forme_(separateur), titres_(forme_), titresCourts_(titres_), avant_(debut),
          chiffresTelsQuels_(forme_.TelQuel("0123456789") && separateur.size() <= 32),
          sep_(separateur) {}
    Tampon& LeTampon() { return tampon_; }
    long Lignes() const { return lignes_; }
    // Every result dated on or after the start of one pupil file.
    void Fichier(const std::string& nomFichier);

  private:
    const std::filesystem::path& bilans_;
    std::string_view separateur_;
    NomsGroupes& groupes_;
    Tampon tampon_;
    const FormeChamps forme_;
    TitresFormes titres_;
    TitresCourts titresCourts_;
    LecteurResultat lecteur_;
    const AvantDate avant_;
    // A written line goes out by fixed-size copies when its date, counts and score, all
    // digits, are copied as they stand, and the separator is short.
    const bool chiffresTelsQuels_;
    const Morceau sep_;
    long lignes_ = 0;
    std::string contenu_, t_;
    Morceau debutLigne_; // the group and the pupil, formatted once per pupil
};

void FormeGeneral::Fichier(const std::string& nomFichier) {
    const std::string& groupe = groupes_.Nom(nomFichier.substr(0, 2));
    if (!LitFichier(bilans_ / CheminDe(nomFichier), contenu_))
        return;
    std::string& t = t_;
    const auto debutPour = [&](std::string_view eleve) {
        t.clear();
        forme_.Ajoute(t, groupe, true);
        forme_.Ajoute(t, eleve);
        debutLigne_.Affecte(t);
    };
    debutPour("");
    size_t pos = 0;
    std::string_view ligne;
    VueResultat r;
    while (pos < contenu_.size()) {
        const LecteurResultat::Sorte sorte = lecteur_.LigneSuivante(contenu_, pos, ligne, r);
        if (sorte == LecteurResultat::Sorte::Autre) {
            if (ligne.starts_with("[_NOM]"))
                debutPour(VueSansEspaces(ligne.substr(6)));
            continue;
        }
        if (!EstDateValide(r.date) || avant_(r.date))
            continue;
        ++lignes_;
        const char* const score = troisChiffres.c[lecteur_.Score(r)];
        if (sorte == LecteurResultat::Sorte::Ecrite && chiffresTelsQuels_ &&
            debutLigne_.size() + 8 * sep_.size() <= Tampon::Marge / 2) {
            const Copiable colonnes = titresCourts_.Colonnes(r.lecon, r.exercice);
            // Counts of up to 7 digits, copied as they stand.
            if (colonnes.p && colonnes.size() <= Tampon::Marge / 4 &&
                (septChiffres(r.niveau) & septChiffres(r.items) & septChiffres(r.justes) &
                 septChiffres(r.fausses) & septChiffres(r.secondes))) {
                // The date's 8 digits and the values are in the line, which has 16
                // readable bytes past its end.
                char* o = debutLigne_.CopieA(tampon_.Place());
                const auto separe = [&] {
                    if (sep_.size() == 1)
                        *o++ = separateur_[0];
                    else
                        o = sep_.CopieA(o);
                };
                separe();
                std::memcpy(o, r.date.data(), 8);
                o = colonnes.CopieA(o + 8);
                const auto valeur = [&](std::string_view v) {
                    separe();
                    std::memcpy(o, v.data(), 8);
                    o += v.size();
                };
                valeur(r.niveau);
                valeur(r.items);
                valeur(r.justes);
                valeur(r.fausses);
                valeur(r.secondes);
                separe();
                std::memcpy(o, score, 3);
                std::memcpy(o + 3, "\r\n", 2);
                tampon_.Avance(o + 5);
                continue;
            }
        }
        t.assign(debutLigne_.Vue());
        forme_.Ajoute(t, r.date);
        t += titres_.Colonnes(r.lecon, r.exercice);
        for (std::string_view v : {r.niveau, r.items, r.justes, r.fausses, r.secondes})
            forme_.Ajoute(t, v);
        forme_.Ajoute(t, std::string_view(score, 3));
        t += CRLF;
        tampon_.Ajoute(t);
    }
}

// The progress of files read on several threads, told on the calling one once per file, in
// the order they are begun; a cancel there stops them all.
class Avancement {
  public:
    Avancement(const Progression& progression, size_t total)
        : progression_(progression), total_(total), appelant_(std::this_thread::get_id()) {}
    // Before a file: false once cancelled.
    bool Debute() {
        if (std::this_thread::get_id() != appelant_) {
            autres_.fetch_add(1, std::memory_order_relaxed);
            return !arret_.load(std::memory_order_relaxed);
        }
        ++miens_;
        return Dit();
    }
    void Interromps() { arret_ = true; }
    bool Interrompu() const { return arret_; }
    // Tells each file begun since the last call; false once cancelled.
    bool Dit() {
        if (arret_)
            return false;
        const size_t debutes = miens_ + autres_.load(std::memory_order_relaxed);
        while (progression_ && dits_ < debutes) {
            if (!progression_(dits_++, total_)) {
                arret_ = true;
                return false;
            }
        }
        return true;
    }

  private:
    const Progression& progression_;
    const size_t total_;
    const std::thread::id appelant_;
    size_t miens_ = 0, dits_ = 0;
    std::atomic<size_t> autres_{0};
    std::atomic<bool> arret_{false};
};

// Every result dated on or after debut of every pupil file, to the destination. Returns
// false when the destination failed. The files are read and formatted in lots by up to four
// threads; the calling thread writes each lot in order as soon as it is done, and makes lots
// itself while it waits. Progress and cancel stay on the calling thread.
bool ExporteGeneral(const std::filesystem::path& bilans, std::string_view debut,
                    std::string_view separateur, const Progression& progression, bool* aucun,
                    bool* interrompu, long* compte, Destination& destination) {
    const std::vector<std::string> fichiers = ListeFichiers(bilans, "*elv.txt");
    if (aucun)
        *aucun = fichiers.empty();
    if (interrompu)
        *interrompu = false;
    if (fichiers.empty())
        return true;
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
    bool ecrit = destination.Ecrit(t);
    // Lots of half a group's pupils; each thread that makes them has its own reading and
    // formatting state.
    constexpr size_t FichiersParLot = 16, Fabricants = 4;
    const size_t lots = (fichiers.size() + FichiersParLot - 1) / FichiersParLot;
    const size_t fabricants = PartiesSimultanees(std::min(Fabricants, lots));
    Atelier atelier(lots, 8 * fabricants);
    NomsGroupes groupes;
    std::vector<std::unique_ptr<FormeGeneral>> formes;
    for (size_t k = 0; k < fabricants; ++k)
        formes.push_back(
            std::make_unique<FormeGeneral>(bilans, debut, separateur, atelier, groupes));
    Avancement avancement(progression, fichiers.size());
    // The files of a lot, with the thread's own state; false once the work is stopped.
    const auto fabrique = [&](FormeGeneral& forme, size_t lot) {
        forme.LeTampon().Lot(lot);
        const size_t fin = std::min(fichiers.size(), (lot + 1) * FichiersParLot);
        for (size_t i = lot * FichiersParLot; i < fin; ++i) {
            if (!avancement.Debute()) {
                atelier.Arrete();
                return;
            }
            forme.Fichier(fichiers[i]);
        }
        forme.LeTampon().Vide();
        atelier.Fait(lot);
    };
    EnParallele(fabricants, [&](size_t k) {
        FormeGeneral& forme = *formes[k];
        try {
            if (k > 0) {
                while (const std::optional<size_t> lot = atelier.Prend())
                    fabrique(forme, *lot);
                return;
            }
            if (ecrit)
                atelier.Transmet(
                    destination, ecrit, [&](size_t lot) { fabrique(forme, lot); },
                    [&] {
                        if (!avancement.Dit())
                            atelier.Arrete();
                    });
            if (!ecrit)
                avancement.Interromps();
            atelier.Arrete();
            avancement.Dit();
        } catch (...) {
            avancement.Interromps();
            atelier.Arrete();
            throw;
        }
    });
    if (!ecrit)
        return false;
    if (avancement.Interrompu()) {
        if (interrompu)
            *interrompu = true;
        return true;
    }
    if (progression)
        progression(fichiers.size(), fichiers.size());
    if (compte) {
        *compte = 0;
        for (const auto& f : formes)
            *compte += f->Lignes();
    }
    return true;
}

// The text in memory, room made ahead so that it is not copied as it grows.
class VersTexte : public Destination {
  public:
    explicit VersTexte(std::string& t) : t_(t) {}
    // The lots are about as long as one another.
    void Prevoit(size_t lot, size_t restants) override {
        if (t_.capacity() < t_.size() + lot * 2) {
            t_.reserve(t_.size() + lot * 5 / 4 * restants);
            PagesLarges(t_.data(), t_.capacity());
        }
    }
    bool Ecrit(std::string_view morceau) override {
        t_ += morceau;
        return true;
    }

  private:
    std::string& t_;
};

// The documents file, written as the text is made: named and opened at the first piece, so
// that nothing is made when there is no pupil file.
class VersFichier : public Destination {
  public:
    bool Ecrit(std::string_view morceau) override {
        if (!ecriture_) {
            fichier_ = FichierDocument(DateResultat(std::chrono::system_clock::now()),
                                       "_Bilan_General_", ".csv");
            std::error_code ec;
            std::filesystem::create_directories(fichier_.parent_path(), ec);
            ecriture_.emplace(fichier_);
        }
        return ecriture_->Ajoute(morceau);
    }
    bool Termine() { return ecriture_ && ecriture_->Termine(); }
    const std::filesystem::path& Fichier() const { return fichier_; }

  private:
    std::filesystem::path fichier_;
    std::optional<EcritureAtomique> ecriture_;
};

} // namespace

std::string TexteTableurGeneral(const std::filesystem::path& bilans, std::string_view debut,
                                std::string_view separateur, const Progression& progression,
                                bool* aucun, bool* interrompu, long* compte) {
    std::string t;
    VersTexte destination(t);
    bool coupe = false;
    ExporteGeneral(bilans, debut, separateur, progression, aucun, &coupe, compte, destination);
    if (interrompu)
        *interrompu = coupe;
    if (coupe)
        return {};
    return t;
}

ExportGeneral ExporteTableurGeneral(std::string_view debut, const Progression& progression) {
    ExportGeneral e;
    bool aucun = false, interrompu = false;
    VersFichier destination;
    const bool ecrit = ExporteGeneral(LesDossiers().bilans, debut, RendSeparateur(), progression,
                                      &aucun, &interrompu, &e.lignes, destination);
    if (aucun) {
        e.etat = EtatExport::AucunBilan;
        return e;
    }
    if (interrompu) {
        e.etat = EtatExport::Interrompu;
        return e;
    }
    e.etat = ecrit && destination.Termine() ? EtatExport::Ecrit : EtatExport::Echec;
    e.fichier = destination.Fichier();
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
