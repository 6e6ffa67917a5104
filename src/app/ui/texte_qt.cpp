/*
 * Converts between the logic's one-byte text and Qt's strings, one character at a time; the
 * validator reuses DepuisQt's check, so what it accepts can be stored.
 */
#include "app/ui/texte_qt.h"

#include "app/texte.h"

namespace voliane {

QString VersQt(std::string_view cp1252) {
    QString r;
    r.reserve(static_cast<qsizetype>(cp1252.size()));
    for (unsigned char c : cp1252) {
        char32_t u = CodeUnicode(c);
        // A nonzero byte without a Unicode value shows as U+FFFD; a real zero byte stays zero.
        r.append(QChar(static_cast<char16_t>(u == 0 && c != 0 ? 0xFFFD : u)));
    }
    return r;
}

std::string DepuisQt(const QString& texte, bool* ok) {
    std::string r;
    r.reserve(static_cast<size_t>(texte.size()));
    bool bon = true;
    for (QChar q : texte) {
        int b = OctetCp1252(q.unicode());
        if (b < 0) {
            bon = false;
        } else {
            r += static_cast<char>(b);
        }
    }
    if (ok)
        *ok = bon;
    return r;
}

QValidator::State ValideurStockable::validate(QString& texte, int&) const {
    for (QChar c : texte)
        if (interdits_.contains(c))
            return Invalid;
    // Invalid rather than Intermediate, so that the text box refuses the keystroke at once.
    return TexteStockable(texte) ? Acceptable : Invalid;
}

bool TexteStockable(const QString& texte) {
    bool ok = true;
    DepuisQt(texte, &ok);
    return ok;
}

} // namespace voliane
