/*
 * Adds up the reading difficulty of a word from its spelling, its sounds and its spoken syllables,
 * and gives the total as a rank. Two checks on the number of pieces come first, since the scoring
 * pairs graphemes with phonemes by position. The weights live in constant tables, so the same five
 * texts give the same rank.
 */
#include "lexicon/rang.h"

#include "app/texte.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace voliane {

namespace {

struct Points {
    int points;
    std::array<std::string_view, 12> graphemes;
};

// Spellings that make a word harder to read, by weight.
constexpr std::array<Points, 5> kGraphemes{{
    {2, {"bb", "cc", "dd", "ff", "gg", "ll", "mm", "nn", "pp", "rr", "ss", "tt"}},
    {4, {"ou", "on", "oi", "in", "an", "er", "et", "ch"}},
    {5, {"om", "im", "um", "am", "au", "ez", "ph", "gn", "gu", "ge", "qu", "ck"}},
    {6, {"ai", "eau", "ei", "en", "em", "eu"}},
    {9, {"ain", "aim", "ein", "eim", "oin", "oeu", "ouin"}},
}};

// A vowel closed by a consonant inside a spoken syllable (8 points each).
constexpr std::array<std::string_view, 103> kVoyelleConsonne{
    "ab", "ad", "ak", "af", "ag", "aZ", "as", "al", "am", "an", "ap", "aR", "at", "av", "az",
    "eb", "ek", "ed", "ef", "eg", "eZ", "el", "em", "en", "ep", "eR", "es", "et", "ev", "ez",
    "Eb", "Ek", "Ed", "Ef", "Eg", "EZ", "El", "Em", "En", "Ep", "ER", "Es", "Et", "Ev", "Ez",
    "ib", "ik", "id", "if", "ig", "iZ", "il", "im", "in", "ip", "iR", "is", "it", "iv", "iz",
    "yb", "yk", "yd", "yf", "yg", "yZ", "yl", "ym", "yn", "yp", "yR", "ys", "yt", "yv", "yz",
    "ob", "ok", "od", "of", "og", "oZ", "ol", "om", "on", "op", "oR", "os", "ot", "ov", "oz",
    "ub", "uf", "uZ", "ul", "uR", "us", "ut", "uv", "uz", "9f", "9R", "9l", "9j"};

// Consonant groups inside a spoken syllable (6 points each). "Ks" is kept as the rule has
// always written it: no phoneme code is K, so it never scores, and stored ranks rely on it.
constexpr std::array<std::string_view, 19> kGroupes{"bR", "kR", "Ks", "dR", "fR", "gR", "gz",
                                                    "pR", "sp", "sk", "st", "tR", "vR", "bl",
                                                    "kl", "fl", "gl", "pl", "vl"};

// The rows shorter than twelve are padded with empty views, so an empty grapheme would match the
// padding without the test on g.
int PointsGrapheme(std::string_view g) {
    int total = 0;
    for (const auto& p : kGraphemes)
        if (std::find(p.graphemes.begin(), p.graphemes.end(), g) != p.graphemes.end() && !g.empty())
            total += p.points;
    return total;
}

} // namespace

// "ch.a.t", "S.a.#", "chat", "Sa" and "1" score 4 for "ch", 2 for "#" and 1 for the vocabulary:
// rank "07".
RangMot CalculeRang(std::string_view sgo, std::string_view sgp, std::string_view sso,
                    std::string_view ssp, std::string_view diff) {
    RangMot r;
    auto points = [](std::string_view s) { return std::count(s.begin(), s.end(), '.'); };
    if (points(sgo) != points(sgp)) {
        // The literal is cut after \xE9 because the "c" that follows is a hexadecimal digit and
        // would be read as part of the escape.
        r.message = "Probl\xE8me : il doit y avoir autant d'\xE9l\xE9ments dans les deux "
                    "d\xE9"
                    "coupages phon\xE9miques.";
        return r;
    }
    if (points(sso) != points(ssp)) {
        r.message = "Probl\xE8me : il doit y avoir autant d'\xE9l\xE9ments dans les deux "
                    "d\xE9"
                    "coupages syllabiques.";
        return r;
    }
    long score = 0;
    const auto graphemes = Decoupe(sgo, ".");
    const auto phonemes = Decoupe(sgp, ".");
    for (std::size_t i = 0; i < graphemes.size(); ++i) {
        score += PointsGrapheme(graphemes[i]);
        const std::string& p = phonemes[i];
        if (Contient(p, "8"))
            score += 14;
        if (Contient(p, "j"))
            score += 14;
        if (Contient(p, "#"))
            score += 2;
    }
    score += points(ssp);
    // A code counts once per syllable however often it occurs there, but different codes add up:
    // "tabl" scores 8 for "ab" and 6 for "bl".
    for (const auto& syllabe : Decoupe(ssp, ".")) {
        for (auto code : kVoyelleConsonne)
            if (Contient(syllabe, code))
                score += 8;
        for (auto code : kGroupes)
            if (Contient(syllabe, code))
                score += 6;
    }
    score += ValeurEntiere(diff);
    r.ok = true;
    r.rang = DeuxChiffres(score);
    return r;
}

} // namespace voliane
