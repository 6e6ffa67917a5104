#pragma once
// A pupil's word practice history: one entry per word answered right, the word as written
// in the word base, a space and a score "00" to "99" that only grows. The exercise screens
// give the least practised words first.

#include <string>
#include <string_view>

#include "app/liste_triee.h"

namespace voliane {

// The exercise board's history list, shared with the exercise screen it opens.
ListeTriee& ListeFaits();

// Empties the list and fills it from the pupil's history file, when there is one.
void ChargeFaits(std::string_view identifiant, ListeTriee& faits = ListeFaits());
// Creates or replaces the pupil's history file with the list, in list order.
bool SauveFaits(std::string_view identifiant, const ListeTriee& faits = ListeFaits());

// Credits the word of a word base entry (its first tab-separated field): a new word starts
// at its [RANG] + points, a known one gains the points; never above 99.
void CrediteMotFait(std::string_view entreeBase, int points, ListeTriee& faits = ListeFaits());
// "07 chat" → "42 chat" when the history holds "chat 42"; unchanged when it has no chat.
std::string ScoreMotFait(std::string_view entree, const ListeTriee& faits = ListeFaits());

// The index of the history entry of a word (ignoring case), -1 when none.
int ChercheMotFait(std::string_view mot, const ListeTriee& faits = ListeFaits());

} // namespace voliane
