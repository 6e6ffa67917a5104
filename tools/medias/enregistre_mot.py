#!/usr/bin/env python3
"""Records one word of the base as the default recordings are made (same voice, trim,
normalisation and encoding: voix.py), for the word base editor.

    enregistre_mot.py WORD SPOKEN_SYLLABLES OUTPUT(.mp3|.wav)

The word and its [SSP] come as UTF-8 arguments; the output's extension chooses MP3
(lame) or WAV. Exit status 0 on success; the cause goes to standard error.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import voix  # noqa: E402


def main(args):
    if len(args) != 3:
        sys.stderr.write(__doc__)
        return 2
    mot, ssp, sortie = args
    texte = voix.texte_du_mot(mot, ssp)
    # espeak-ng would read a text beginning with "-" as one of its options.
    if not texte or texte.startswith("-"):
        sys.stderr.write("mot vide ou commençant par un tiret\n")
        return 2
    try:
        voix.enregistre_mot(texte, sortie)
    except (RuntimeError, OSError) as e:
        sys.stderr.write("%s\n" % e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
