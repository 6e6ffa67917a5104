/*
 * Maps letters to box shapes through a small table, then to picture numbers or to a word's outline
 * code. Characters are handled as single Windows-1252 bytes, so text in another encoding would be
 * misread.
 */
#include "exercises/boites_lettres.h"

#include <cstring>

namespace voliane {

namespace {

struct Classe {
    int classe;
    const char* lettres; // Windows-1252
};

constexpr Classe kClasses[] = {
    {kBoiteCourte, "aceimnorsuvwxz"}, {kBoiteHaute, "bdfhklt"},
    {kBoiteDescendante, "gjpqy"},     {kBoiteAigu, "\xE9"},
    {kBoiteGrave, "\xE8\xE0\xF9"},    {kBoiteCirconflexe, "\xE2\xEA\xEE\xF4\xFB"},
    {kBoiteCedille, "\xE7"},          {kBoiteTrema, "\xE4\xEB\xEF\xF6\xFC"},
};

} // namespace

int ClasseLettre(unsigned char c, bool majusculesHautes) {
    // strchr also finds the terminating zero, so without this test a zero byte would match the
    // first class.
    if (c == 0)
        return kSansBoite;
    for (const Classe& k : kClasses) {
        if (std::strchr(k.lettres, c) != nullptr)
            return k.classe;
    }
    if (majusculesHautes && ((c >= 'A' && c <= 'Z') || c == 0xDF)) // ß
        return kBoiteHaute;
    return kSansBoite;
}

int ImageBoite(int classe) {
    if (classe < kBoiteCourte || classe > kBoiteTrema)
        return 0;
    // Class 1 gives 400 and class 8 gives 470.
    return 400 + (classe - 1) * 10;
}

std::string CodeSilhouette(std::string_view mot) {
    std::string code;
    for (const char c : mot) {
        const int classe = ClasseLettre(static_cast<unsigned char>(c));
        // Classes stop at 8, so one digit is enough: "Bal!" gives "212".
        if (classe != kSansBoite)
            code += static_cast<char>('0' + classe);
    }
    return code;
}

} // namespace voliane
