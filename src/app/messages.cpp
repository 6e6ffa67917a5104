/*
 * Routes messages from the logic to one process-wide sink. Signale and DemandeOuiNon each pack
 * their arguments into a Message and pass it to their own callback; when that callback is empty,
 * the text goes to standard error as UTF-8.
 */
#include "app/messages.h"

#include <cstdio>

#include "app/texte.h"

namespace voliane {

namespace {
// Built on the first call, so globals constructed earlier can already use it.
Interlocuteur& courant() {
    static Interlocuteur i;
    return i;
}
} // namespace

void Signale(const std::string& texte, const std::string& titre, Icone icone) {
    Message m{texte, titre, icone};
    if (courant().signale) {
        courant().signale(m);
    } else {
        std::fprintf(stderr, "%s: %s\n", Cp1252VersUtf8(titre).c_str(),
                     Cp1252VersUtf8(texte).c_str());
    }
}

bool DemandeOuiNon(const std::string& texte, const std::string& titre, Icone icone,
                   bool nonParDefaut) {
    Message m{texte, titre, icone, nonParDefaut};
    if (courant().demande)
        return courant().demande(m);
    std::fprintf(stderr, "%s: %s [Non]\n", Cp1252VersUtf8(titre).c_str(),
                 Cp1252VersUtf8(texte).c_str());
    return false;
}

Interlocuteur InstalleInterlocuteur(Interlocuteur i) {
    // Copied before the assignment, so the caller can put the previous sink back later.
    Interlocuteur avant = courant();
    courant() = std::move(i);
    return avant;
}

} // namespace voliane
