/*
 * Asks for a pupil's password, or has one created or changed, with a keyboard on the screen beside
 * the real one. The request arrives in the string of ChaineEchange and the answer leaves by it:
 * the constructor takes the request, valide puts the reply back. A change of text, typed or from
 * the screen keys, runs change, which asks acces_ which buttons to show; OK works only while it is
 * visible. boite_ remembers which of the two boxes the screen keys write to.
 */
#include "pupils/ui/mot_passe.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "app/dossiers.h"
#include "app/echange.h"
#include "app/messages.h"
#include "app/ui/ecran.h"
#include "app/ui/texte_qt.h"
#include "app/ui/twips.h"
#include "pupils/acces_mot_passe.h"
#include "pupils/empreinte.h"

namespace voliane {

namespace {

const char* const kLegendeProgramme = "Voliane pour apprendre à lire";

// Refuses at typing what Windows-1252 cannot hold and what would break a request.
class ValideurMotPasse : public QValidator {
  public:
    using QValidator::QValidator;
    // Invalid, rather than Intermediate, makes the box drop the keystroke at once.
    State validate(QString& texte, int&) const override {
        for (QChar c : texte)
            if (c == '[' || c == ']' || c == '|' || c == '\t' || c == '\r' || c == '\n')
                return Invalid;
        return TexteStockable(texte) ? Acceptable : Invalid;
    }
};

// Twips, at the scale of the window that opens the dialog: the keys grow with a maximised
// main window.
QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, int x, int y, int l,
                    int h) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    PlaceTwips(b, x, y, l, h);
    PoliceTwips(b, "Arial", 9.75);
    // The keys type into the box that had the focus: they never take it.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
}

} // namespace

bool EstMotPasseMaitre(std::string_view motPasse) {
    // Any mix of capitals is accepted: the hash is of the lower-case text.
    return VerifieEmpreinteInstallation("[mot_passe_maitre]", motPasse, true);
}

MotPasse::MotPasse(QWidget* parent) : QDialog(parent) {
    setObjectName("MotPasse");
    // Copied, then emptied: leaving by the close button does not hand the caller its own request
    // back as if it were a reply.
    const std::string requete = ChaineEchange();
    ChaineEchange().clear();
    acces_ = std::make_unique<AccesMotPasse>(requete, EstMotPasseMaitre);

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setStyleSheet("QLineEdit { lineedit-password-character: 42; }");

    for (int i = 0; i < 2; ++i) {
        etiq_[i] = new QLabel(this);
        etiq_[i]->setObjectName(QString("Etiq_%1").arg(i));
        PlaceTwips(etiq_[i], 300, 180 + i * 870, 4500, 300);
        PoliceTwips(etiq_[i], "Arial", 9.75);
        auto* s = new QLineEdit(this);
        s->setObjectName(QString("Saisie_MotPasse_%1").arg(i));
        PlaceTwips(s, 300, 510 + i * 870, 3450, 420);
        s->setEchoMode(QLineEdit::Password);
        s->setMaxLength(15);
        PoliceTwips(s, "Courier New", 12, true);
        s->setValidator(new ValideurMotPasse(s));
        s->installEventFilter(this);
        // textChanged, unlike textEdited, also fires after setText, so the screen keys and the
        // erase button reach change just as typing does.
        connect(s, &QLineEdit::textChanged, this, [this] { change(); });
        saisie_[i] = s;
    }
    etiq_[0]->setText(VersQt(acces_->Invite()));
    etiq_[1]->setText("Confirmez le mot de passe :");

    effacer_ = bouton(this, "Btn_Effacer", QString::fromUtf8("\u2190"), 3900, 510, 750, 420);
    effacer_->setToolTip("Effacer");
    PoliceTwips(effacer_, "Arial", 14);
    connect(effacer_, &QPushButton::clicked, this, [this] { efface(); });

    ok_ = bouton(this, "Btn_Ok", "&OK", 5550, 450, 1350, 480);
    ok_->setToolTip("Suite");
    connect(ok_, &QPushButton::clicked, this, [this] { valide(); });
    modifier_ = bouton(this, "Btn_Modifier", "&Modifier", 5550, 1320, 1350, 480);
    modifier_->setToolTip("Modifier le mot de passe");
    connect(modifier_, &QPushButton::clicked, this, [this] { modifier(); });

    // Digits above three staggered rows of letters, in keyboard order.
    const char* const rangees[] = {"azertyuiop", "qsdfghjklm", "wxcvbn"};
    for (int rangee = 0; rangee < 3; ++rangee) {
        const std::string_view r = rangees[rangee];
        for (size_t k = 0; k < r.size(); ++k) {
            // Letters are numbered from 'a' = 0. The third key of the second row, 'd', is
            // Btn_Lettre_3, at x = 300 + 330 + 2 * 660 = 1950 and y = 2700 + 630 = 3330.
            const int index = r[k] - 'a';
            auto* b = bouton(this, QString("Btn_Lettre_%1").arg(index), QString(QChar(r[k])),
                             300 + rangee * 330 + static_cast<int>(k) * 660, 2700 + rangee * 630,
                             600, 570);
            PoliceTwips(b, "Arial", 14.25, false, true);
            connect(b, &QPushButton::clicked, this, [this, b] { tape(b->text()); });
        }
    }
    const char chiffres[] = "1234567890";
    for (int k = 0; k < 10; ++k) {
        // Digits continue after the 26 letters, in the order of the row: '1' is 26 and '0', with k
        // = 9, is 35.
        auto* b = bouton(this, QString("Btn_Lettre_%1").arg(26 + k), QString(QChar(chiffres[k])),
                         300 + k * 660, 2010, 600, 570);
        PoliceTwips(b, "Arial", 14.25, false, true);
        connect(b, &QPushButton::clicked, this, [this, b] { tape(b->text()); });
    }

    etiq_[2] = new QLabel(this);
    etiq_[2]->setObjectName("Etiq_2");
    etiq_[2]->setText("Si le mot de passe est en majuscules, n'utilisez pas le clavier ci-dessus");
    PlaceTwips(etiq_[2], 300, 4650, 7050, 300);
    PoliceTwips(etiq_[2], "Arial", 9.75);

    ok_->hide();
    modifier_->hide();
    // The confirmation box shows from the start only when a password is being created; modifier
    // shows it later for a change.
    const bool creation = acces_->Creation();
    etiq_[1]->setVisible(creation);
    saisie_[1]->setVisible(creation);
    setFixedSize(RectPixels({0, 0, 7500, 5175}, EchelleDe(this)).size());
    // The style pass gives the main window's icon and caption when there is one.
    HabilleEcran(this);
    QString programme = windowTitle();
    // Without a caption of its own the dialog borrows that of the parent's window, then falls back
    // on the fixed text.
    if (programme.isEmpty())
        programme = parent && !parent->window()->windowTitle().isEmpty()
                        ? parent->window()->windowTitle()
                        : QString::fromUtf8(kLegendeProgramme);
    setWindowTitle(programme + QString::fromUtf8(" - Accès par mot de passe"));
    saisie_[0]->setFocus();
    actualiseEffacer();
}

MotPasse::~MotPasse() = default;

bool MotPasse::eventFilter(QObject* objet, QEvent* evenement) {
    for (int i = 0; i < 2; ++i) {
        if (objet != saisie_[i])
            continue;
        if (evenement->type() == QEvent::FocusIn) {
            // The screen keys take no focus, so the box entered last stays their target.
            boite_ = i;
            actualiseEffacer();
        } else if (evenement->type() == QEvent::KeyPress) {
            const int touche = static_cast<QKeyEvent*>(evenement)->key();
            if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
                // Enter is swallowed even while OK is hidden, so that the dialog does not act on
                // it by itself.
                if (ok_->isVisible())
                    ok_->click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

// Adds at the end of the text, wherever the cursor is; once the box holds its 15 characters the
// key is ignored.
void MotPasse::tape(const QString& touche) {
    QLineEdit* s = saisie_[boite_];
    if (s->text().size() < s->maxLength())
        s->setText(s->text() + touche);
}

void MotPasse::efface() {
    QLineEdit* s = saisie_[boite_];
    QString t = s->text();
    // On an empty text chop does nothing.
    t.chop(1);
    s->setText(t);
}

void MotPasse::actualiseEffacer() {
    effacer_->setEnabled(!saisie_[boite_]->text().isEmpty());
}

void MotPasse::change() {
    actualiseEffacer();
    const AccesMotPasse::Affichage a =
        acces_->Change(DepuisQt(saisie_[0]->text()), DepuisQt(saisie_[1]->text()));
    ok_->setVisible(a.ok);
    modifier_->setVisible(a.modifier);
    if (a.confirmationRefusee) {
        Signale("La confirmation est diff\xE9rente du mot de passe !", DepuisQt(windowTitle()),
                Icone::Avertissement);
        // If the box held text, clearing it emits textChanged and runs change again, with an empty
        // confirmation, before the lines below.
        saisie_[1]->clear();
        saisie_[1]->setFocus();
        boite_ = 1;
        actualiseEffacer();
    }
}

void MotPasse::modifier() {
    if (!DemandeOuiNon("Souhaitez-vous changer le mot de passe de cet \xE9l\xE8ve ?",
                       DepuisQt(windowTitle()), Icone::Question))
        return;
    // Comes before the boxes are cleared: clearing a filled box runs change, and acces_ must by
    // then be in its modification state. That call can also alter the buttons.
    acces_->CommenceModification();
    modifier_->hide();
    ok_->hide();
    saisie_[1]->clear();
    saisie_[0]->clear();
    saisie_[0]->setFocus();
    boite_ = 0;
    etiq_[1]->show();
    saisie_[1]->show();
    actualiseEffacer();
}

// Reached by the button and by Enter. When saving fails the dialog stays open, with no reply
// written, so that the user can try again.
void MotPasse::valide() {
    if (!ok_->isVisible())
        return;
    if (!acces_->Enregistre(DepuisQt(saisie_[0]->text()))) {
        Signale("Le mot de passe n'a pas pu \xEAtre enregistr\xE9.", DepuisQt(windowTitle()),
                Icone::Erreur);
        return;
    }
    // Written before accept, which closes the dialog and lets the caller go on to read it.
    ChaineEchange() = acces_->Reponse();
    accept();
}

// Blocks until the dialog is closed. The result of exec is dropped: the outcome travels in
// ChaineEchange.
void OuvreMotPasse(QWidget* parent) {
    MotPasse dialogue(parent);
    dialogue.exec();
}

} // namespace voliane
