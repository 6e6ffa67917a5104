"""Spoken recordings: words, phonemes and instructions, by espeak-ng's French voice.

Every recording is trimmed of its silences, normalised, mono 22050 Hz, and encoded
as a small MP3 by lame.
"""
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

VOIX = "fr"
DEBIT_MOT = 125  # words per minute: a word said slowly and clearly for a child
DEBIT_PHRASE = 130
MOTS_PAR_SECONDE = 2.8  # an instruction's pace at most: calm enough for a young child

# Our phoneme codes -> espeak-ng's French phoneme names.
VERS_ESPEAK = {
    "a": "a", "@": "A~", "e": "e", "E": "E", "i": "i", "5": "E~", "§": "O~",
    "u": "u", "y": "y", "p": "p", "b": "b", "t": "t", "d": "d", "m": "m", "n": "n",
    "N": "n^", "g": "g", "k": "k", "S": "S", "Z": "Z", "f": "f", "v": "v", "s": "s",
    "z": "z", "l": "l", "R": "r", "j": "j", "8": "y", "w": "w",
}
# The word base's own codes and its reading of the voice's phonetic alphabet.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "donnees"))
from base import IPA, VOYELLES  # noqa: E402


def _lance(args, **kw):
    r = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, **kw)
    if r.returncode:
        raise RuntimeError("%s : %s" % (" ".join(args), r.stderr.strip()))


def prononciation_espeak(mot):
    """The word as espeak-ng would say it, in our codes ("" when it cannot be read)."""
    ipa = subprocess.run(["espeak-ng", "-q", "-v", VOIX, "--ipa", mot],
                         capture_output=True, text=True).stdout
    ipa = unicodedata.normalize("NFC", ipa)
    ipa = re.sub("[ˈˌː\\s_-]", "", ipa)
    res, i = "", 0
    while i < len(ipa):
        for src, dst in IPA:
            if ipa.startswith(src, i):
                res += dst
                i += len(src)
                break
        else:
            return ""
    return re.sub("y(?=[a@eE9io§u5])", "8", res)


# A mute e said in school syllabification (ca.de.nas, bat.te.rie) is the short, weak
# schwa, not the full eu of feu: the word's phonemes mark it with this sign.
SCHWA = "°"


def _syllabe_espeak(syl, derniere):
    """One spoken syllable in espeak-ng's names; eu and o open in a closed syllable."""
    if derniere:
        syl = syl.rstrip("*")
    out = []
    for k, c in enumerate(syl):
        ferme = any(x not in VOYELLES and x != SCHWA for x in syl[k + 1:])
        if c == "9":
            out.append("W" if ferme else "Y")
        elif c == "o":
            out.append("O" if ferme else "o")
        elif c in ("*", SCHWA):
            out.append("@")
        elif c in VERS_ESPEAK:
            out.append(VERS_ESPEAK[c])
    return "".join(out)


def phonemes_espeak(ssp):
    """A word's spoken syllables (our codes, "." between syllables) as espeak-ng input,
    stressed on the last syllable as French is."""
    syls = [s for s in ssp.split(".") if s]
    if not syls:
        return ""
    if len(syls) > 1 and not any(c in (VOYELLES - {"*"}) | {SCHWA} for c in syls[-1]):
        fin = syls.pop()
        syls[-1] += fin
    parts = [_syllabe_espeak(s, k == len(syls) - 1) for k, s in enumerate(syls)]
    parts[-1] = "'" + parts[-1]
    texte = parts[0]
    for k in range(1, len(parts)):
        # An i before a vowel or a glide turns into a glide in this voice ("kiwi" said
        # in one syllable, "kjwi"): a j glide after it keeps its syllable, with no pause.
        if syls[k - 1][-1:] == "i" and syls[k][:1] in VOYELLES | set("wj8"):
            if syls[k][:1] != "j":
                texte += "j"
        # A u before a vowel turns into [ui] ("truelle" in one syllable): the shortest break.
        elif syls[k - 1][-1:] == "y" and syls[k][:1] in VOYELLES:
            texte += "_!"
        texte += parts[k]
    return "[[" + texte + "]]"


def marque_schwas(ssp, sgo, sgp):
    """The spoken syllables with every eu that a written e gives (a mute e said, as in
    cheval or cadenas) marked as the weak schwa."""
    if not sgo or not sgp:
        return ssp
    schwas, k = set(), 0
    for g, p in zip(sgo.split("."), sgp.split(".")):
        if p == "#":
            continue
        if g == "e" and p == "9":
            schwas.add(k)
        k += len(p)
    res, k = "", 0
    for c in ssp:
        if c == ".":
            res += c
            continue
        res += SCHWA if k in schwas else c
        k += 1
    return res


def texte_du_mot(mot, ssp, sgo="", sgp=""):
    """What espeak-ng is given for a word: its spelling when the voice reads it as the
    base says, else the base's own phonemes (a said mute e as a weak schwa)."""
    attendu = ssp.replace(".", "").replace("*", "")
    syls = ssp.split(".")
    # Two vowels in a row make two syllables in school (ko.a.la, sa.bli.er); read from its
    # spelling, the voice runs them together.
    hiatus = any(a[-1:] in VOYELLES - {"*"} and b[:1] in VOYELLES for a, b in zip(syls, syls[1:]))
    if attendu and (hiatus or prononciation_espeak(mot) != attendu):
        return phonemes_espeak(marque_schwas(ssp, sgo, sgp))
    return mot


def _espeak(texte, wav, debit, extra=()):
    _lance(["espeak-ng", "-v", VOIX, "-s", str(debit), *extra, "-w", wav, texte])


def duree(fichier):
    out = subprocess.run(["soxi", "-D", fichier], capture_output=True, text=True).stdout
    return float(out.strip() or 0)


def finit_enregistrement(wav, mp3, effets=()):
    """Trim, normalise and encode a raw recording; a ".wav" target stays unencoded
    (for computers without lame)."""
    with tempfile.TemporaryDirectory() as tmp:
        propre = mp3 if mp3.lower().endswith(".wav") else os.path.join(tmp, "propre.wav")
        _lance(["sox", wav, "-r", "22050", "-c", "1", "-b", "16", propre,
                "highpass", "60", "norm", "-1",
                "silence", "1", "0.01", "-42d", "reverse", "silence", "1", "0.01", "-42d", "reverse",
                *effets, "norm", "-1", "pad", "0.04", "0.12"])
        if propre != mp3:
            _lance(["lame", "--quiet", "-m", "m", "-b", "48", "--resample", "22.05", propre, mp3])


def enregistre_mot(texte, mp3):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "brut.wav")
        _espeak(texte, wav, DEBIT_MOT)
        finit_enregistrement(wav, mp3)


def enregistre_phrase(texte, mp3):
    """An instruction, said calmly: slowed down until it keeps to a child's pace."""
    debit = DEBIT_PHRASE
    mots = len(re.findall(r"[\w'’-]+", texte))
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "brut.wav")
        while True:
            _espeak(texte, wav, debit)
            d = duree(wav) - 0.3
            if d <= 0 or mots / d <= MOTS_PAR_SECONDE or debit <= 90:
                break
            debit = max(90, int(debit * d * MOTS_PAR_SECONDE / mots) - 3)
        finit_enregistrement(wav, mp3)


# How a teacher says each sound: a vowel held, a continuant held ("fff", "mmm"),
# a stop with a very short vowel.
TENUS = set("a@eE9i5o§uyfvszSZmnlRj")
# Fricatives have a long form in this voice: one sound stretched stays even, where
# repeats would pulse ("ch-ch-ch" instead of "chhh").
LONGUES = set("fvszSZ")


def recette_phoneme(code):
    """(espeak input, target length in seconds or 0) for one phoneme code."""
    if code == "9":
        return "[[Y]]", 0.8
    if code == "o":
        return "[[o]]", 0.8
    if code == "*":
        return "[[@]]", 0.45
    if code == "N":
        return "[[n^@]]", 0
    if code == "8":
        return "[[yi]]", 0
    if code == "w":
        return "[[wa]]", 0
    if code in VOYELLES:
        return "[[" + VERS_ESPEAK[code] + "]]", 0.8
    if code in LONGUES:
        return "[[" + VERS_ESPEAK[code] + ":]]", 0.7
    if code == "n":
        # The voice merges repeated n's more than the others: twice as many hold as long.
        return "[[" + "n" * 10 + "]]", 0.7
    if code in TENUS:
        # An isolated consonant is very short in this voice: repeat it before stretching.
        return "[[" + VERS_ESPEAK[code] * 5 + "]]", 0.7
    return "[[" + VERS_ESPEAK[code] + "@]]", 0


def enregistre_phoneme(code, mp3):
    texte, cible = recette_phoneme(code)
    with tempfile.TemporaryDirectory() as tmp:
        brut = os.path.join(tmp, "brut.wav")
        net = os.path.join(tmp, "net.wav")
        _espeak(texte, brut, 90 if cible else 150)
        _lance(["sox", brut, net, "norm", "-1", "silence", "1", "0.005", "-40d",
                "reverse", "silence", "1", "0.005", "-40d", "reverse"])
        effets = []
        d = duree(net)
        if cible and d > 0.05 and d < cible:
            # Stretch the steady sound to hold it, then let it fade gently.
            effets = ["tempo", "-s", "%.3f" % max(0.2, d / cible), "fade", "t", "0.02", "%.3f" % cible, "0.12"]
        finit_enregistrement(net, mp3, effets)
