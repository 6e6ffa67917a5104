/*
 * Converts bytes to and from hexadecimal and checks an archive against the detached signature
 * beside it. The publisher's SigneArchive uses the same FichierSignature and VersHexa, so the file
 * name and the text format must change on both sides together.
 */
#include "updater/signature.h"

#include <sodium.h>

#include "app/fichiers.h"

namespace voliane {

bool DepuisHexa(std::string_view texte, std::string& octets) {
    octets.clear();
    // The high digit waiting for its partner, or -1 when there is none: "4a" stores 4, then adds
    // the byte 4 * 16 + 10 = 74.
    int demi = -1;
    for (char c : texte) {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else if (c == ' ' || c == '\r' || c == '\n' || c == '\t')
            continue;
        else
            return false;
        if (demi < 0) {
            demi = v;
        } else {
            octets += static_cast<char>(demi * 16 + v);
            demi = -1;
        }
    }
    // An odd number of digits fails. Empty text succeeds with no bytes, so callers must check the
    // length they need.
    return demi < 0;
}

std::string VersHexa(std::string_view octets) {
    static constexpr char kChiffres[] = "0123456789abcdef";
    std::string r;
    // Unsigned matters: a negative char would give a negative index after the shift.
    for (unsigned char c : octets) {
        r += kChiffres[c >> 4];
        r += kChiffres[c & 15];
    }
    return r;
}

fs::path FichierSignature(const fs::path& archive) {
    // Appended to the full name, not put in place of the extension: "E-0004.zip" gives
    // "E-0004.zip.sig".
    return archive.parent_path() / (archive.filename().string() + ".sig");
}

Signature VerifieSignature(const fs::path& archive, std::string_view cleHexa) {
    std::string cle;
    // The key is checked first, so a bad key is reported as CleInvalide even when the signature is
    // missing too.
    if (!DepuisHexa(cleHexa, cle) || cle.size() != crypto_sign_PUBLICKEYBYTES || sodium_init() < 0)
        return Signature::CleInvalide;
    std::string signature;
    if (!LitFichier(FichierSignature(archive), signature))
        return Signature::Absente;
    // Exactly 64 bytes is taken as a raw signature. The two forms cannot be confused, because the
    // hexadecimal one needs at least 128 characters.
    if (signature.size() != crypto_sign_BYTES) {
        std::string octets;
        if (!DepuisHexa(signature, octets) || octets.size() != crypto_sign_BYTES)
            return Signature::Invalide;
        signature = octets;
    }
    std::string contenu;
    if (!LitFichier(archive, contenu))
        return Signature::Invalide;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(contenu.data()),
                                       contenu.size(),
                                       reinterpret_cast<const unsigned char*>(cle.data())) == 0
               ? Signature::Valide
               : Signature::Invalide;
}

} // namespace voliane
