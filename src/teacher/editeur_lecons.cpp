/*
 * Supplies the texts and choices behind editing lessons: codes and file names, exercise
 * suggestions, script lines and playability marks. Nothing is kept here between calls; randomness
 * comes from the Hasard passed in, which each draw advances, so the order of draws is part of the
 * result. The checks return an empty string to accept a value and a message to refuse it. The
 * proposals probe the disk but create nothing, so a name is not reserved until the caller uses it.
 */
#include "teacher/editeur_lecons.h"

#include <algorithm>
#include <set>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "lexicon/phonemes.h"

namespace voliane {

namespace {

// One draw, padded with zeros to three digits: 7 gives "007". The min keeps the unsigned
// subtraction from wrapping round if the number were longer.
std::string troisChiffres(Hasard& h) {
    long n = ArrondiPair(h.Suivant() * 999);
    std::string s = std::to_string(n);
    return std::string(3 - std::min<size_t>(3, s.size()), '0') + s;
}

// A folder bearing a lesson's name, or a file bearing a method's, also counts as taken.
bool existe(const std::filesystem::path& p) {
    return FichierExiste(p) || DossierExiste(p);
}

} // namespace

std::string DefautCodeMethode(std::string_view code) {
    if (code.size() != 4)
        return "Le code de la m\xE9thode (son dossier) doit avoir 4 caract\xE8res : les bilans "
               "nomment chaque le\xE7on par ce code.";
    for (char c : code) {
        // The cast matters where char is signed: accented letters would be negative there and be
        // refused as control characters.
        if (c == '/' || c == '\\' || c == '.' || c == ' ' || static_cast<unsigned char>(c) < 0x20 ||
            c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|' ||
            c == '[' || c == ']')
            return "Le code de la m\xE9thode ne peut contenir ni espace, ni point, ni aucun des "
                   "caract\xE8res / \\ : * ? \" < > | [ ].";
    }
    return {};
}

// M and three digits make the four characters that DefautCodeMethode requires. If all the tries
// hit taken codes, the last one drawn is returned although it exists.
std::string ProposeCodeMethode(const std::filesystem::path& dossierLecons, Hasard& h) {
    std::string code;
    // Bounded: a full thousand of methods would otherwise loop for ever.
    for (int essai = 0; essai < 10000; ++essai) {
        code = "M" + troisChiffres(h);
        if (!existe(dossierLecons / code))
            break;
    }
    return code;
}

std::string ProposeNomLecon(const std::filesystem::path& dossierMethode, Hasard& h) {
    std::string nom;
    for (int essai = 0; essai < 10000; ++essai) {
        nom = "L_" + troisChiffres(h) + ".TXT";
        if (!existe(dossierMethode / nom))
            break;
    }
    return nom;
}

std::string DefautNomLecon(std::string_view nom) {
    if (!EstNomFichierLecon(nom) || nom.find_first_of("/\\ ") != std::string_view::npos)
        return "Le nom du fichier de la le\xE7on doit \xEAtre de la forme L_123.TXT (L_ suivi de "
               "trois caract\xE8res au plus, sans / ni \\).";
    return {};
}

std::string QuestionSuppressionMethode(int fichiers) {
    return "\xCAtes-vous s\xFBr de vouloir supprimer cette m\xE9thode et ses " +
           std::to_string(fichiers) + " fichiers ?";
}

std::vector<std::string> ExercicesEditeur(std::string_view texte, bool tous) {
    std::vector<std::string> r;
    for (std::string ligne : Decoupe(Remplace(texte, "\r", ""), "\n")) {
        if (SansEspaces(ligne).empty())
            continue;
        // The blank test above guarantees a first character to look at. Without tous, lines
        // starting with a phoneme letter are left out.
        if (!tous && kLettresPhoneme.find(ligne[0]) != std::string_view::npos)
            continue;
        r.push_back(std::move(ligne));
    }
    return r;
}

std::vector<std::string> ExercicesEditeur(bool tous) {
    std::string texte;
    LitFichier(ResoutChemin(LesDossiers().ressources / "liste_exercices.txt"), texte);
    return ExercicesEditeur(texte, tous);
}

// Chooses exercise letters from the script, thresholds on i and random draws. Conditions written
// after a draw do not prevent it, so swapping the operands of an && changes what a given seed
// yields.
std::string ConseilsAssistant(int i, std::string_view script, Hasard& h) {
    const std::string texte = Remplace(script, "|", "\r\n");
    const std::string ph = LitCle("[PHONEME]", texte);
    std::string g = LitCle("[GRAPHEMES]", texte);
    for (const std::string& ligne : Decoupe(texte, "\r\n")) {
        if (!CommencePar(ligne, "[GRAPHIE]"))
            continue;
        std::string graphie = ligne.substr(9);
        graphie = graphie.substr(0, graphie.find('/'));
        // Split again for each line, so that a spelling added by an earlier line is not added
        // twice: "o" then "[GRAPHIE]au/x" gives "o.au".
        const std::vector<std::string> deja = Decoupe(g, ".");
        if (std::find(deja.begin(), deja.end(), graphie) == deja.end())
            g += (g.empty() ? "" : ".") + graphie;
    }
    // Trailing dots would distort the count of separators made for r below.
    while (FinitPar(g, "."))
        g.pop_back();

    std::set<char> l;
    auto a = [&](char c) { return l.count(c) > 0; };
    auto piece = [&] { return h.Suivant() < 0.5; };
    auto deuxSurTrois = [&] { return h.Suivant() < 2.0 / 3.0; };
    if (!ph.empty()) {
        if (i < 6)
            l.insert('a');
        if (i < 10) {
            if (ph.size() == 1 && CodesVoyelles.find(ph[0]) != std::string_view::npos) {
                l.insert('b');
                l.insert('c');
            }
            if (ph.size() == 1 && CodesConsonnes.find(ph[0]) != std::string_view::npos)
                l.insert('d');
        }
        if (i < 13) {
            if (piece())
                l.insert('e');
            if (!a('e'))
                l.insert('f');
        }
        if (i >= 13 && piece())
            l.insert('n');
        // Fills up short choices: with i below 6, a single vowel already has a, b, c and one of e
        // or f, so no g; a consonant has only a, d and one of e or f, and gets it.
        if (l.size() < 4)
            l.insert('g');
    }
    if (i > 5) {
        if (g.find_first_of("bdfghjklpqt\xE7\xE9\xE8\xEA\xF4") != std::string::npos)
            l.insert('u');
        // More than one dot means at least three spellings.
        if (std::count(g.begin(), g.end(), '.') > 1)
            l.insert('r');
    }
    if (i >= 13 && piece())
        l.insert('i');
    // Beyond 6, exactly one of h and i is present from here on; from 30 it is necessarily i.
    if (i > 6) {
        if (deuxSurTrois() && i < 30 && !a('i'))
            l.insert('h');
        if (!a('h') && !a('i'))
            l.insert('i');
    }
    // m and o exclude each other, and both need h to be absent.
    if (i > 10) {
        if (piece() && !a('h'))
            l.insert('m');
        if (deuxSurTrois() && !a('h') && !a('m'))
            l.insert('o');
    }
    if (i >= 13) {
        const bool sansHio = !a('h') && !a('i') && !a('o');
        if (piece() && sansHio)
            l.insert('q');
        if (piece() && sansHio)
            l.insert('k');
        if (piece())
            l.insert('j');
        if (!a('j'))
            l.insert('p');
        // The size is tested once, before these additions, so five letters can become seven.
        // Exactly one of w, x and v is added, with chances 1/2, 1/3 and 1/6.
        if (l.size() < 6) {
            if (deuxSurTrois())
                l.insert('l');
            if (piece())
                l.insert('w');
            if (deuxSurTrois() && !a('w'))
                l.insert('x');
            if (!a('w') && !a('x'))
                l.insert('v');
        }
    }
    if (i > 8 && l.size() < 5) {
        if (piece())
            l.insert('s');
        if (!a('s'))
            l.insert('t');
    }
    // The set yields its letters in ascending order, without duplicates, whatever the order of
    // insertion.
    return std::string(l.begin(), l.end());
}

std::string TexteListeLecons(const Methode& m, const std::vector<Lecon>& lecons) {
    std::string t = m.titre + std::string(CRLF);
    if (!m.commentaire.empty())
        t += Remplace(m.commentaire, "|", " - ") + std::string(CRLF);
    t += CRLF;
    for (const Lecon& l : lecons) {
        t += l.titre;
        if (!l.commentaire.empty())
            t += " - " + Remplace(l.commentaire, "|", " - ");
        t += CRLF;
    }
    return t;
}

// Joins with exactly one line feed: "A\n\n" and "B" give "A\nB". With an empty script the joining
// line feed comes first, hence its removal.
std::string AjouteLigneScript(std::string_view script, std::string_view piece) {
    std::string s(script);
    while (FinitPar(s, "\n"))
        s.pop_back();
    s += "\n";
    s += piece;
    if (CommencePar(s, "\n"))
        s.erase(0, 1);
    return s;
}

std::string MarqueJouabilite(const std::array<int, 3>& niveaux) {
    std::string r;
    for (int n : niveaux) {
        if (!r.empty())
            r += ' ';
        // Zero still counts as playable; a value matching no case shows as a question mark.
        r += n >= 0 ? "oui" : n == kTropPeuDeMots ? "non" : n == kNonPropose ? "-" : "?";
    }
    return r;
}

// Keeps the order of exercices and looks only at the first of each slot's levels. A letter without
// a slot is not reported, and one held by two failing slots appears twice.
std::string ConseilsInjouables(std::string_view exercices, const JouabiliteSlots& table,
                               const std::vector<std::string>& lettres) {
    std::string r;
    for (char c : exercices) {
        for (size_t slot = 0; slot < lettres.size() && slot < table.size(); ++slot) {
            if (lettres[slot] == std::string(1, c) &&
                (table[slot][0] == kTropPeuDeMots || table[slot][0] == kNonPropose))
                r += c;
        }
    }
    return r;
}

} // namespace voliane
