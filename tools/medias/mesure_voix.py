#!/usr/bin/python3
"""Listens to the word recordings: for every word said from its phonemes (or every word
with --tous), counts the syllables of the recording from its energy envelope, measures its
length, and compares both with the base's spoken syllables; also tells where espeak-ng reads
the spelling otherwise than the base. Prints the words to listen to again.

    tools/medias/mesure_voix.py [--data DIR] [--tous]
"""
import argparse
import array
import os
import subprocess
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, ICI)
sys.path.insert(0, os.path.dirname(ICI))
import genere_medias  # noqa: E402
import voix  # noqa: E402

TRAME = 0.02  # seconds per envelope frame


def enveloppe(mp3):
    """Energy of every frame (root mean square), smoothed over 60 ms."""
    brut = subprocess.run(["sox", mp3, "-t", "raw", "-r", "8000", "-c", "1", "-b", "16", "-e",
                           "signed-integer", "-"], capture_output=True, check=True).stdout
    ech = array.array("h", brut)
    n = int(8000 * TRAME)
    rms = [(sum(x * x for x in ech[k:k + n]) / max(1, len(ech[k:k + n]))) ** 0.5 / 32768
           for k in range(0, len(ech), n)]
    return [sum(rms[max(0, k - 1):k + 2]) / len(rms[max(0, k - 1):k + 2]) for k in range(len(rms))]


def syllabes_entendues(env):
    """Vowel nuclei: energy peaks above a quarter of the loudest, each separated from the
    next by a dip below 70 % of the smaller of the two."""
    if not env:
        return 0
    seuil = 0.25 * max(env)
    pics = [k for k in range(len(env)) if env[k] >= seuil and
            env[k] >= max(env[max(0, k - 2):k + 3])]
    gardes = []
    for k in pics:
        if gardes and min(env[gardes[-1]:k + 1]) > 0.7 * min(env[gardes[-1]], env[k]):
            if env[k] > env[gardes[-1]]:
                gardes[-1] = k
            continue
        gardes.append(k)
    return len(gardes)


def attendues(ssp):
    syls = [s for s in ssp.split(".") if s]
    # A last syllable of a final e alone is not said.
    if len(syls) > 1 and not any(c in voix.VOYELLES - {"*"} for c in syls[-1]):
        syls.pop()
    return len(syls)


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--data", default=os.path.join(genere_medias.RACINE, "data"))
    p.add_argument("--tous", action="store_true")
    a = p.parse_args()
    vus = ecarts = 0
    for l in genere_medias.lit_lignes(os.path.join(a.data, "Bases", "base_mots.csv")):
        f = genere_medias.champs(l)
        mot, ssp = f.get("MOT", ""), f.get("SSP", "")
        texte = voix.texte_du_mot(mot, ssp, f.get("SGO", ""), f.get("SGP", ""))
        if texte == mot and not a.tous:
            continue
        mp3 = os.path.join(a.data, "Bases", f.get("FIM", "") + ".mp3")
        if not os.path.exists(mp3):
            continue
        vus += 1
        env = enveloppe(mp3)
        duree = len(env) * TRAME
        n, m = syllabes_entendues(env), attendues(ssp)
        lu = voix.prononciation_espeak(mot)
        base = ssp.replace(".", "").replace("*", "")
        notes = []
        if n != m:
            notes.append("%d syllabes entendues, %d attendues" % (n, m))
        if duree > 0.45 * m + 0.6:
            notes.append("long : %.2f s" % duree)
        if lu != base:
            notes.append("la voix lit l'orthographe %s" % lu)
        if n != m or duree > 0.45 * m + 0.6:
            ecarts += 1
            print("%-14s %-14s %-18s %s" % (mot, ssp, texte, " ; ".join(notes)))
    print("%d enregistrements écoutés, %d à réécouter" % (vus, ecarts))


if __name__ == "__main__":
    main()
