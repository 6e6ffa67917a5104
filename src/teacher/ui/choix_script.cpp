/*
 * Builds, in three modal dialogs, one piece of lesson script from a phoneme, a grapheme or a
 * string of characters. "Essayer" fills essai_ from the word base and lists the words, "Imprimer"
 * prints the words of the last trial, and "Ok" writes the piece into ChaineEchange() before
 * closing. The exchange string is emptied when a picker is built, so the caller reads it after
 * exec() and takes an empty string as a cancel. base_ is held by reference, so the list must
 * outlive the dialog.
 */
#include "teacher/ui/choix_script.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/echange.h"
#include "app/messages.h"
#include "app/texte.h"
#include "app/ui/ecran.h"
#include "app/ui/texte_qt.h"
#include "lexicon/phonemes.h"
#include "teacher/choix_script.h"
#include "teacher/ui/controles.h"

namespace voliane {

namespace {

// Called last in each constructor, once the controls exist. The final clear matters because the
// title bar's close button and Escape run no code of the picker: the string emptied here is then
// the answer that the caller finds. The size is given in twips and converted for the dialog's
// scale.
void fixeTaille(QDialog* d, int largeur, int hauteur, const char* titre) {
    d->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                      Qt::WindowCloseButtonHint);
    d->setFixedSize(RectPixels({0, 0, largeur, hauteur}, EchelleDe(d)).size());
    HabilleEcran(d);
    d->setWindowTitle(QString::fromUtf8(titre));
    // Closing the window answers as "Annuler" does.
    ChaineEchange().clear();
}

// Replaces the rows of an earlier trial instead of adding to them, so the count beside the list
// matches what is shown.
void montreEssai(QListWidget* liste, QLabel* nombre, const ListeTriee& essai) {
    liste->clear();
    for (const std::string& e : essai)
        AjouteEntree(liste, e);
    nombre->setText(QString::number(essai.Taille()));
}

void imprime(const std::string& sujet, const ListeTriee& essai) {
    const std::filesystem::path f = ImprimeEssai(sujet, essai);
    // An empty path means that there is no document to open, so the opener is left alone.
    if (!f.empty())
        OuvreurDocuments()(f);
}

// The three buttons at the bottom of each picker.
void boutonsFin(QDialog* d, int haut, int gauche, const std::function<void()>& imprime,
                const std::function<void()>& valide) {
    // Each button is 1215 wide and starts 1335 after the one before, so the row is 2670 + 1215 =
    // 3885 wide. The phoneme picker passes 6855, which ends the row at 10740 and leaves a margin
    // of 120 in its width of 10860; the two other pickers keep the same margin.
    auto* i = BoutonEditeur(d, "Btn_Imprimer", "Imprimer", {gauche, haut, 1215, 375});
    auto* a = BoutonEditeur(d, "Btn_Annuler", "Annuler", {gauche + 1335, haut, 1215, 375});
    auto* o = BoutonEditeur(d, "Btn_Ok", "Ok", {gauche + 2670, haut, 1215, 375});
    QObject::connect(i, &QPushButton::clicked, d, imprime);
    QObject::connect(a, &QPushButton::clicked, d, [d] {
        ChaineEchange().clear();
        d->reject();
    });
    QObject::connect(o, &QPushButton::clicked, d, valide);
}

// Adds one rule to DefautSaisie for text that goes into a script piece: no "/". A reason given by
// DefautSaisie is shown first, and the slash message appears when there is no other. On refusal
// the focus returns to the box, and the caller must leave the dialog open.
bool saisieValide(QDialog* d, QLineEdit* s, const std::string& champ) {
    const std::string defaut = DefautSaisie(s->text(), champ, false);
    if (defaut.empty() && !s->text().contains('/'))
        return true;
    Signale(defaut.empty() ? "Le caract\xE8re / n'est pas permis dans " + champ + "." : defaut,
            DepuisQt(d->windowTitle()), Icone::Avertissement);
    s->setFocus();
    return false;
}

} // namespace

// ---- phoneme picker

Editeur_ChoixPhonemes::Editeur_ChoixPhonemes(const ListeTriee& base, QWidget* parent)
    : QDialog(parent), base_(base) {
    setObjectName("Editeur_ChoixPhonemes");
    EtiquetteEditeur(this, "Etiq_1", QString::fromUtf8("Phonèmes disponibles :"),
                     {120, 120, 3000, 255});
    phonemes_ = ListeEditeur(this, "Liste_Phonemes", {120, 390, 3000, 4005});
    EtiquetteEditeur(this, "Etiq_2", QString::fromUtf8("Graphèmes correspondants"),
                     {3240, 120, 1900, 255});
    graphemes_ = ListeEditeur(this, "Liste_Graphemes", {3240, 390, 1800, 2400});
    auto* etiqPos =
        EtiquetteEditeur(this, "Etiq_0", QString::fromUtf8("Position du phonème dans la syllabe"),
                         {3240, 2880, 1800, 420});
    etiqPos->setWordWrap(true);
    positions_ = ListeEditeur(this, "Liste_Positions", {3240, 3330, 1800, 1065});
    // The literal is cut after \xE9 because a hexadecimal escape takes in as many hex digits as
    // follow, and the "b" of "but" would be read as one. The three rows start ticked, so
    // positions() gives "111" until the teacher changes them.
    for (const char* p : {"D\xE9"
                          "but",
                          "Milieu", "Fin"})
        AjouteEntree(positions_, p, true, true);
    // The tooltip's accent is written as UTF-8 bytes, which QString expects from a plain literal,
    // whereas the entries given to AjouteEntree are Windows-1252.
    auto* essayer = BoutonEditeur(this, "Btn_Mots", "Essayer", {5160, 390, 1080, 375},
                                  "Voir la liste des mots propos\xC3\xA9s");
    EtiquetteEditeur(this, "Etiq_3", "Corpus disponible :", {6360, 120, 4380, 255});
    mots_ = ListeEditeur(this, "Liste_Mots", {6360, 390, 4380, 3600});
    nombre_ = EtiquetteEditeur(this, "etiq_nbrMots", {}, {6360, 4020, 1500, 255});
    boutonsFin(
        this, 4440, 6855, [this] { imprime(); }, [this] { valide(); });

    // The rows are added before currentRowChanged is connected, so filling the list cannot run
    // choisitPhoneme.
    for (const Phoneme& p : ChargePhonemes())
        AjouteEntree(phonemes_, EntreePhoneme(p));
    connect(phonemes_, &QListWidget::currentRowChanged, this, [this] { choisitPhoneme(); });
    connect(essayer, &QPushButton::clicked, this, [this] { essaie(); });
    fixeTaille(this, 10860, 4950, "Voliane - Éditeur - Choix phonème");
}

// Removes the graphemes and the words of the previous phoneme from the screen, then lists the new
// phoneme's graphemes, all ticked, so a trial uses the full set unless the teacher unticks some.
void Editeur_ChoixPhonemes::choisitPhoneme() {
    graphemes_->clear();
    mots_->clear();
    nombre_->clear();
    // The graphemes in ascending text order, as the returned piece lists them.
    ListeTriee tries;
    for (const std::string& g : GraphemesDuPhoneme(
             base_, CodeDeEntreePhoneme(TexteEntree(phonemes_, phonemes_->currentRow()))))
        tries.Ajoute(g);
    for (const std::string& g : tries)
        AjouteEntree(graphemes_, g, true, true);
}

// The dot separates the graphemes: with "f", "ff" and "ph" listed and "ff" unticked, the result is
// "f.ph". With nothing ticked there is nothing to join.
std::string Editeur_ChoixPhonemes::graphemesCoches() const {
    std::vector<std::string> g;
    for (int i = 0; i < graphemes_->count(); ++i)
        if (EstCochee(graphemes_, i))
            g.push_back(TexteEntree(graphemes_, i));
    return Joint(g, ".");
}

// One digit per row, in the order of the list: start, middle, end. With the first and last rows
// ticked the result is "101". The 3 must match the rows added in the constructor, because
// EstCochee answers false for a missing row and would give '0' for it.
std::string Editeur_ChoixPhonemes::positions() const {
    std::string p;
    for (int i = 0; i < 3; ++i)
        p += EstCochee(positions_, i) ? '1' : '0';
    return p;
}

// Passes the same three values as valide, so the words listed come from the choices that "Ok"
// would store. With no phoneme selected the row is -1 and TexteEntree gives an empty entry.
void Editeur_ChoixPhonemes::essaie() {
    EssaiePhoneme(essai_, CodeDeEntreePhoneme(TexteEntree(phonemes_, phonemes_->currentRow())),
                  graphemesCoches(), positions(), base_);
    montreEssai(mots_, nombre_, essai_);
}

void Editeur_ChoixPhonemes::imprime() {
    std::string sujet = TexteEntree(phonemes_, phonemes_->currentRow());
    for (int i = 0; i < graphemes_->count(); ++i)
        if (EstCochee(graphemes_, i))
            sujet += " - " + TexteEntree(graphemes_, i);
    // The qualified name is needed: inside the class, imprime alone means the member, which takes
    // no argument and hides the free function.
    voliane::imprime(sujet, essai_);
}

// No text check is needed as in the two other pickers, since each value comes from a list. The
// piece must be in the exchange string before accept() ends exec().
void Editeur_ChoixPhonemes::valide() {
    ChaineEchange() =
        PiecePhoneme(CodeDeEntreePhoneme(TexteEntree(phonemes_, phonemes_->currentRow())),
                     graphemesCoches(), positions());
    accept();
}

// ---- grapheme picker

Editeur_ChoixGrapheme::Editeur_ChoixGrapheme(const ListeTriee& base, QWidget* parent)
    : QDialog(parent), base_(base) {
    setObjectName("Editeur_ChoixGrapheme");
    EtiquetteEditeur(this, "Etiq_1", QString::fromUtf8("Graphème :"), {120, 150, 1200, 255});
    graphie_ = SaisieEditeur(this, "Saisie_Graphie", {1380, 120, 1500, 315});
    auto* aide = EtiquetteEditeur(this, "Etiq_2",
                                  QString::fromUtf8("Un graphème à la fois puis Ok (cumul)."),
                                  {3000, 120, 2565, 420});
    aide->setWordWrap(true);
    EtiquetteEditeur(this, "Etiq_0", "Phon\xC3\xA8me facultatif", {120, 630, 1500, 255});
    phonemes_ = new QComboBox(this);
    phonemes_->setObjectName("Liste_Phonemes");
    PlaceTwips(phonemes_, 1680, 600, 2600, 330);
    PoliceTwips(phonemes_, "Courier New", 8.25);
    // "Aucun" must stay at index 0, because code() reads that index as no phoneme chosen.
    phonemes_->addItem("Aucun");
    for (const Phoneme& p : ChargePhonemes())
        phonemes_->addItem(VersQt(EntreePhoneme(p)));
    phonemes_->setCurrentIndex(0);
    auto* essayer = BoutonEditeur(this, "Btn_MotGrapheme", "Essayer", {4440, 600, 1125, 345});
    mots_ = ListeEditeur(this, "Liste_Mots", {120, 1080, 5445, 3840});
    nombre_ = EtiquetteEditeur(this, "etiq_nbrMots", {}, {120, 4980, 1000, 255});
    boutonsFin(
        this, 5310, 1680, [this] { imprime(); }, [this] { valide(); });
    connect(essayer, &QPushButton::clicked, this, [this] { essaie(); });
    fixeTaille(this, 5685, 5820, "Voliane - Éditeur - Choix graphème");
}

// The test <= 0 covers both "Aucun" (0) and a box with no current entry (-1).
std::string Editeur_ChoixGrapheme::code() const {
    if (phonemes_->currentIndex() <= 0)
        return {};
    return CodeDeEntreePhoneme(DepuisQt(phonemes_->currentText()));
}

// Tries the text as typed; the check by saisieValide is made in valide, before anything reaches
// the exchange string.
void Editeur_ChoixGrapheme::essaie() {
    EssaieGraphie(essai_, DepuisQt(graphie_->text()), code(), base_);
    montreEssai(mots_, nombre_, essai_);
}

void Editeur_ChoixGrapheme::imprime() {
    voliane::imprime(DepuisQt(graphie_->text()), essai_);
}

// A refused text returns before accept(), so the picker stays open with what was typed and the
// exchange string is not written.
void Editeur_ChoixGrapheme::valide() {
    if (!saisieValide(this, graphie_, "le graph\xE8me"))
        return;
    ChaineEchange() = PieceGraphie(DepuisQt(graphie_->text()), code());
    accept();
}

// ---- string picker

Editeur_ChoixChaine::Editeur_ChoixChaine(const ListeTriee& base, QWidget* parent)
    : QDialog(parent), base_(base) {
    setObjectName("Editeur_ChoixChaine");
    EtiquetteEditeur(this, "Etiq_3", "Ex : on cherche 'fra' en excluant 'fram.fran.frau.fray'",
                     {120, 120, 5775, 255});
    EtiquetteEditeur(this, "Etiq_1", QString::fromUtf8("Caractères :"), {120, 480, 1200, 255});
    chaine_ = SaisieEditeur(this, "Saisie_Graphie", {1380, 450, 1500, 315});
    EtiquetteEditeur(this, "Etiq_0", "Exclure :", {120, 870, 1200, 255});
    exclus_ = SaisieEditeur(this, "Saisie_exclus", {1380, 840, 3000, 315});
    auto* aide = EtiquetteEditeur(
        this, "Etiq_2", QString::fromUtf8("Une chaîne de caractères  à la fois puis Ok (cumul)."),
        {3000, 450, 2895, 390});
    aide->setWordWrap(true);
    auto* essayer = BoutonEditeur(this, "Btn_essayer", "Essayer", {4560, 840, 1335, 345});
    mots_ = ListeEditeur(this, "Liste_Mots", {120, 1320, 5775, 3960});
    nombre_ = EtiquetteEditeur(this, "etiq_nbrMots", {}, {120, 5340, 1000, 255});
    boutonsFin(
        this, 5760, 2010, [this] { imprime(); }, [this] { valide(); });
    connect(essayer, &QPushButton::clicked, this, [this] { essaie(); });
    fixeTaille(this, 6015, 6315, "Voliane - Éditeur - Choix chaîne de caractères");
}

// The exclusions go in as one string with dots between them, as in the example
// 'fram.fran.frau.fray' shown at the top of the dialog.
void Editeur_ChoixChaine::essaie() {
    EssaieChaine(essai_, DepuisQt(chaine_->text()), DepuisQt(exclus_->text()), base_);
    montreEssai(mots_, nombre_, essai_);
}

void Editeur_ChoixChaine::imprime() {
    voliane::imprime(DepuisQt(chaine_->text()), essai_);
}

void Editeur_ChoixChaine::valide() {
    // The || stops at the first refused box, so the teacher gets one message at a time and the
    // focus stays on the box it names.
    if (!saisieValide(this, chaine_, "la cha\xEEne") ||
        !saisieValide(this, exclus_, "les exclusions"))
        return;
    ChaineEchange() = PieceChaine(DepuisQt(chaine_->text()), DepuisQt(exclus_->text()));
    accept();
}

} // namespace voliane
