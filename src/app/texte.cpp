/*
 * Converts, folds, compares, splits and parses strings of one-byte characters. Conversions in both
 * directions rest on one table for bytes 0x80 to 0x9F, the range where Windows-1252 departs from
 * Unicode's first 256 code points. Case changes and comparisons read lookup tables built once, on
 * first use, and never modified afterwards. The functions keep no other state and return new
 * strings, except VueSansEspaces, whose result points into its argument.
 */
#include "app/texte.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace voliane {

namespace {

// Code points of bytes 0x80..0x9F; 0 marks the unassigned ones.
constexpr std::array<char32_t, 32> kPlage80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The constructor's order matters: identity first, then the case pairs, then base, which is
// derived from minuscule.
struct Tables {
    std::array<unsigned char, 256> minuscule{};
    std::array<unsigned char, 256> majuscule{};
    std::array<unsigned char, 256> base{};
    Tables() {
        for (int i = 0; i < 256; ++i) {
            minuscule[i] = majuscule[i] = static_cast<unsigned char>(i);
        }
        auto paire = [this](int maj, int min) {
            minuscule[maj] = static_cast<unsigned char>(min);
            majuscule[min] = static_cast<unsigned char>(maj);
        };
        for (int c = 'A'; c <= 'Z'; ++c)
            paire(c, c + 32);
        // Capitals here sit 32 below their small letters. 0xD7 is the multiplication sign, and
        // 0xF7 the division sign, so they are not a pair; 0xDF (ß) lies outside the range and
        // keeps its own value.
        for (int c = 0xC0; c <= 0xDE; ++c) {
            if (c != 0xD7)
                paire(c, c + 32);
        }
        // These four pairs break the distance of 32 or lie outside the ranges above, so they are
        // listed by hand.
        paire(0x8A, 0x9A); // Š
        paire(0x8C, 0x9C); // Œ
        paire(0x8E, 0x9E); // Ž
        paire(0x9F, 0xFF); // Ÿ
        for (int i = 0; i < 256; ++i)
            base[i] = minuscule[i];
        auto groupe = [this](const char* lettres, char b) {
            for (const char* p = lettres; *p; ++p)
                base[static_cast<unsigned char>(*p)] = b;
        };
        // Lower-case accented letters; their capitals fold to them first.
        groupe("\xE0\xE1\xE2\xE3\xE4\xE5\xE6", 'a');
        groupe("\xE7", 'c');
        groupe("\xE8\xE9\xEA\xEB", 'e');
        groupe("\xEC\xED\xEE\xEF", 'i');
        groupe("\xF1", 'n');
        groupe("\xF2\xF3\xF4\xF5\xF6\xF8\x9C", 'o');
        groupe("\xF9\xFA\xFB\xFC", 'u');
        groupe("\xFD\xFF", 'y');
        groupe("\x9A\xDF", 's');
        groupe("\x9E", 'z');
        groupe("\xF0", 'd');
        // Carries the groups over to the capitals: É (0xC9) has the small letter 0xE9, whose base
        // is now 'e'. Working in place is sound because a small letter is its own minuscule.
        for (int i = 0; i < 256; ++i)
            base[i] = base[minuscule[i]];
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

// Writes at most three bytes, so u must not exceed 0xFFFF. The euro sign, 0x20AC, becomes E2 82
// AC.
void ajouteUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

} // namespace

char32_t CodeUnicode(unsigned char c) {
    if (c >= 0x80 && c < 0xA0)
        return kPlage80[c - 0x80];
    return c;
}

int OctetCp1252(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<int>(u);
    // Code points 0x80 to 0x9F also end here and give -1: U+0085 has no byte, since byte 0x85
    // stands for U+2026.
    for (int i = 0; i < 32; ++i) {
        if (kPlage80[i] == u && u != 0)
            return 0x80 + i;
    }
    return -1;
}

std::string Cp1252VersUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (unsigned char c : s) {
        char32_t u = CodeUnicode(c);
        // An unassigned byte becomes the replacement character U+FFFD, while a real zero byte
        // stays zero. Utf8VersCp1252 cannot restore that byte: it drops U+FFFD and reports
        // failure.
        ajouteUtf8(out, u == 0 && c != 0 ? 0xFFFD : u);
    }
    return out;
}

std::string Utf8VersCp1252(std::string_view s, bool* ok) {
    std::string out;
    out.reserve(s.size());
    bool bon = true;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t u = 0;
        size_t n = 1;
        if (c < 0x80) {
            u = c;
        } else if ((c & 0xE0) == 0xC0) {
            u = c & 0x1F, n = 2;
        } else if ((c & 0xF0) == 0xE0) {
            u = c & 0x0F, n = 3;
        } else if ((c & 0xF8) == 0xF0) {
            u = c & 0x07, n = 4;
        } else {
            bon = false;
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text stops the conversion: "a" followed by a lone
        // 0xC3 gives "a" and *ok false.
        if (i + n > s.size()) {
            bon = false;
            break;
        }
        bool suite = true;
        for (size_t k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                suite = false;
            u = (u << 6) | (d & 0x3F);
        }
        // Skips only the lead byte, so the next one gets its own chance: C3 41 still yields "A",
        // with *ok false.
        if (!suite) {
            bon = false;
            ++i;
            continue;
        }
        i += n;
        int b = OctetCp1252(u);
        if (b < 0) {
            bon = false;
        } else {
            out += static_cast<char>(b);
        }
    }
    if (ok)
        *ok = bon;
    return out;
}

unsigned char Minuscule(unsigned char c) {
    return tables().minuscule[c];
}
unsigned char Majuscule(unsigned char c) {
    return tables().majuscule[c];
}
unsigned char LettreDeBase(unsigned char c) {
    return tables().base[c];
}

std::string EnMinuscules(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(Minuscule(static_cast<unsigned char>(c)));
    return r;
}

std::string EnMajuscules(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(Majuscule(static_cast<unsigned char>(c)));
    return r;
}

// The first difference in base letters decides at once. Differences between lower-cased bytes,
// then raw bytes, are only remembered for texts that otherwise tie: "Ete" comes before "ete" by
// raw byte, and both before "été" by accent. The result is 0 only for identical bytes, so a
// container ordered by MoinsTexte keeps "Ete" and "ete" apart.
int CompareTexte(std::string_view a, std::string_view b) {
    const auto& t = tables();
    const size_t n = std::min(a.size(), b.size());
    int casse = 0;
    int brut = 0;
    // Equal bytes leave all three orders as they are: the common start is skipped 8 bytes
    // at a time (sorted lists share long starts: "100% - soit…").
    size_t i = 0;
    // A differing block leaves i at its start, and the loop below finds the exact byte. memcpy
    // allows reading at unaligned addresses.
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y)
            break;
    }
    for (; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (t.base[x] != t.base[y])
            return t.base[x] < t.base[y] ? -1 : 1;
        if (casse == 0 && t.minuscule[x] != t.minuscule[y]) {
            casse = t.minuscule[x] < t.minuscule[y] ? -1 : 1;
        }
        if (brut == 0 && x != y)
            brut = x < y ? -1 : 1;
    }
    // Length outranks accents and case: "É" sorts before "ea" because it is shorter, although é
    // comes after e.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return casse != 0 ? casse : brut;
}

bool EgalSansCasse(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    return CommenceParSansCasse(a, b);
}

// Uses minuscule rather than base, which is what keeps accents significant. An empty debut matches
// every text.
bool CommenceParSansCasse(std::string_view texte, std::string_view debut) {
    if (debut.size() > texte.size())
        return false;
    const auto& t = tables();
    for (size_t i = 0; i < debut.size(); ++i) {
        if (t.minuscule[static_cast<unsigned char>(texte[i])] !=
            t.minuscule[static_cast<unsigned char>(debut[i])])
            return false;
    }
    return true;
}

// The view is valid only as long as the characters behind s.
std::string_view VueSansEspaces(std::string_view s) {
    size_t d = s.find_first_not_of(' ');
    if (d == std::string_view::npos)
        return {};
    size_t f = s.find_last_not_of(' ');
    return s.substr(d, f - d + 1);
}

std::string SansEspaces(std::string_view s) {
    return std::string(VueSansEspaces(s));
}

// Scans left to right without rereading inserted text: replacing "aa" by "b" in "aaa" gives "ba".
// An empty quoi would match forever without advancing, hence the early return.
std::string Remplace(std::string_view s, std::string_view quoi, std::string_view par) {
    if (quoi.empty())
        return std::string(s);
    std::string r;
    r.reserve(s.size());
    size_t pos = 0;
    while (true) {
        size_t p = s.find(quoi, pos);
        if (p == std::string_view::npos)
            break;
        r.append(s.substr(pos, p - pos));
        r.append(par);
        pos = p + quoi.size();
    }
    r.append(s.substr(pos));
    return r;
}

// N separators found give N + 1 pieces, so a trailing one yields a final empty piece, and Joint
// with the same separator rebuilds s.
std::vector<std::string> Decoupe(std::string_view s, std::string_view sep) {
    std::vector<std::string> r;
    if (sep.empty()) {
        r.emplace_back(s);
        return r;
    }
    size_t pos = 0;
    while (true) {
        size_t p = s.find(sep, pos);
        if (p == std::string_view::npos) {
            r.emplace_back(s.substr(pos));
            return r;
        }
        r.emplace_back(s.substr(pos, p - pos));
        pos = p + sep.size();
    }
}

std::string Joint(const std::vector<std::string>& pieces, std::string_view sep) {
    std::string r;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i)
            r.append(sep);
        r.append(pieces[i]);
    }
    return r;
}

bool Contient(std::string_view s, std::string_view quoi) {
    return s.find(quoi) != std::string_view::npos;
}
bool CommencePar(std::string_view s, std::string_view debut) {
    return s.substr(0, debut.size()) == debut;
}
// The size test must come first: the unsigned subtraction would wrap for a text shorter than fin.
bool FinitPar(std::string_view s, std::string_view fin) {
    return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin;
}

// Independent of the locale: " -12.5x" gives -12.5, "12,5" gives 12, and "1.2.3" gives 1.2 because
// a second point ends the number.
double ValeurNombre(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    double signe = 1;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        if (s[i] == '-')
            signe = -1;
        ++i;
    }
    double v = 0;
    bool point = false;
    double echelle = 0.1;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            if (point) {
                v += (c - '0') * echelle;
                echelle /= 10;
            } else {
                v = v * 10 + (c - '0');
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return signe * v;
}

long ValeurEntiere(std::string_view s) {
    // Hundreds of digits make a number no long holds: the nearest one it does.
    const double v = std::clamp(ValeurNombre(s), -9.0e18, 9.0e18);
    // The cast truncates toward zero, so "-2.9" gives -2.
    return static_cast<long>(v);
}

// Two digits are a minimum: 123 stays "123".
std::string DeuxChiffres(long n) {
    char b[24];
    std::snprintf(b, sizeof b, "%02ld", n);
    return b;
}

} // namespace voliane
