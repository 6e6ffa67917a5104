#pragma once
// Rules shared by every exercise screen: parameters, level choice, palm trees and gauge,
// the series list built from the lesson's words and the practice history, the result.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/liste_triee.h"

namespace voliane {

// Where an exercise takes its words and how it credits them: the program-wide word base
// list, the current lesson's word list and the pupil's practice history.
struct SourcesMots {
    const ListeTriee* base = nullptr;
    const ListeTriee* lecon = nullptr;
    // Score + " " + word for a lesson-list entry (two characters, space, word).
    std::function<std::string(const std::string&)> scoreMot;
    // Credits a word base entry with points.
    std::function<void(const std::string&, int)> crediteMot;
};

// The exercise parameter block, as the board hands it over.
struct ParametresExercice {
    std::string tscore;
    std::string niveaux;
    std::string nom;
    std::string phoneme;
    std::string mode;
    std::string graphemes;
    std::string graphies;
};
ParametresExercice LitParametresExercice(std::string_view bloc);

// Which level buttons are enabled: a character "X" disables its level; levels beyond the
// text stay enabled.
std::array<bool, 3> ActiveNiveaux(std::string_view niveaux);

// "Voliane - " + title + " - (" + name + ")", and the same with the level clicked.
std::string TitreExercice(std::string_view texte, std::string_view nom);
std::string TitreAvecNiveau(std::string_view titre, int niveauClique);

// Palm tree score after a step, limited to 0..100; its tag and its picture's file name.
int ScoreApresPas(std::string_view tag, int pas);
std::string TagPalmier(int score);
std::string ImagePalmier(int score);
inline constexpr const char* kPalmierVide = "bilanD.gif";

// The gauge's designed height and the step that fills it up to 120 twips from its top
// after n right answers.
inline constexpr int kHauteurJauge = 5355;
int PasJauge(int hauteurJauge, int n);

// "[N]..|[M]..|[J]..|[F].."; empty when nothing was answered.
std::string ChaineResultat(int niveau, int tailleSerie, int justes, int fausses);

int Fn_LongueurSegment(std::string_view texte, std::string_view cherche);
std::string Fn_MelangeNumeros(int n, int p);
// Index in the word base list of the entry whose word is the series entry's from its
// fourth character on, or −1.
int Fn_IndexDansBase(const ListeTriee& base, std::string_view entree);
std::filesystem::path Fn_FichierImageMot(std::string_view entreeBase);
std::filesystem::path Fn_FichierSonMot(std::string_view entreeBase);
// The base entry of a series entry, empty when the word has none.
std::string EntreeBase(const ListeTriee& base, std::string_view entree);

// The series list: every lesson word whose base entry passes the filter, scored by the
// history, sorted so the least practised words come first.
ListeTriee ConstruitSerie(const SourcesMots& sources,
                          const std::function<bool(const std::string& entreeBase)>& filtre);
// A word of 1 to longueurMax characters, and without a silent grapheme ("#" in [SGP]) when
// sansMuet: the series filter of the spelling screens.
bool MotCourt(const std::string& entreeBase, int longueurMax, bool sansMuet);
// Drops entries from the end (the most practised words) until at most m remain.
void TronqueSerie(ListeTriee& serie, int m);

struct FicheExercice;

// The state and rules of a series that every screen shares. A screen's logic derives from
// it, finds its row in the table of exercise screens and provides PrepareListe; the screen
// shows what it says.
class SerieExercice {
  public:
    SerieExercice(const FicheExercice& fiche, SourcesMots sources, ParametresExercice parametres);
    virtual ~SerieExercice() = default;
    SerieExercice(const SerieExercice&) = delete;
    SerieExercice& operator=(const SerieExercice&) = delete;

    const FicheExercice& Fiche() const { return fiche_; }
    const ParametresExercice& Parametres() const { return parametres_; }
    const SourcesMots& Sources() const { return sources_; }
    bool PalmiersVisibles() const { return parametres_.tscore == "1"; }
    bool JaugeVisible() const { return parametres_.tscore == "0"; }

    // Builds the series for the current level, ending with FinitSerie or FixeSerie.
    virtual void PrepareListe() = 0;
    // Right answers of a perfect series, for the gauge step.
    virtual int ReponsesParfaites() const { return dernierItem + 1; }
    // Palm trees shown as "not played" at the start of a series.
    virtual int PalmiersDeSerie() const { return dernierItem + 1; }

    // Level choice for the button k (0..2), with or without fallback as the row says;
    // returns false when no level had enough words (the message has then been shown and
    // the screen must close).
    bool ChoisitNiveau(int k);
    std::string Titre() const { return titre_; }
    // The series size at a level, −1 when the level has too few words (what the board and
    // the playability table ask without playing).
    int MotsDuNiveau(int niveau);

    // Shell helpers for PrepareListe: the series list cut to its maximum (the most
    // practised words dropped); too few words when fewer than minimum remain. Sets the
    // last item, the series size, the palm trees and the step; true when playable.
    bool FinitSerie(ListeTriee& serie, int maximum, int minimum = 1);
    // The same when the items and the series size differ (0 items: too few words).
    void FixeSerie(int nombreItems, int taille);

    // An entry drawn from a list and removed from it, with its word base entry and word.
    struct Tirage {
        std::string entree;
        std::string base;
        std::string mot;
    };
    Tirage TireMot(ListeTriee& liste);
    // The base entry of a series entry ("" when the word has none).
    std::string EntreeDeBase(std::string_view entree) const;
    // The word of a word base entry (its first field).
    static std::string MotDe(std::string_view entreeBase);

    // The start of an item: its palm tree back to 100.
    void DebuteItem();
    // A right answer: the word credited with points in the practice history, the step on
    // the palm tree and the gauge, counted.
    void Juste(const std::string& entreeBase, int points);
    // A wrong answer: the row's penalty, counted.
    void Faux();
    // Credits a word base entry with points in the practice history (nothing for an empty
    // entry), for screens that credit apart from the answer's step.
    void Credite(const std::string& entreeBase, int points);
    // Score step on a palm tree and on the gauge, with the feedback sound.
    void NoteReponse(int palmier, int pas);
    // The item is solved: the next one may start; true when the series is over (its end
    // sound has then been played).
    bool TermineItem();
    // Clears the palm trees and the gauge, then sets the step for the series.
    void PrepareScore();

    std::string Resultat() const { return ChaineResultat(niveau, tailleSerie, justes, fausses); }

    int niveau = 0;
    int justes = 0;
    int fausses = 0;
    int item = 0;
    int dernierItem = -1;
    int tailleSerie = 0;
    int pas = 0;
    bool serieFinie = false; // Btn_Suivant shows the arrow (tag 120)
    int hauteurCurseur = 0;
    // Each palm tree's tag ("" when none) and picture ("" when empty); 10 or 20 of them.
    std::vector<std::string> palmiers;
    std::vector<std::string> imagesPalmiers;

  protected:
    const FicheExercice& fiche_;
    SourcesMots sources_;
    ParametresExercice parametres_;
    std::string titre_;
};

} // namespace voliane
