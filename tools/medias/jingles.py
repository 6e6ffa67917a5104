"""Feedback sounds and jingles, synthesised by sox: short, soft and easy to tell apart.
The failure sounds stay low and gentle."""
import os
import subprocess
import tempfile

TAUX = "22050"


def _sox(*args):
    r = subprocess.run(["sox", *args], capture_output=True, text=True)
    if r.returncode:
        raise RuntimeError("sox %s : %s" % (" ".join(args), r.stderr.strip()))


def _note(chemin, duree, freq, forme="pluck", volume=0.5, declin=None):
    """One note with a quick attack and a soft decay."""
    declin = duree * 0.8 if declin is None else declin
    _sox("-n", "-r", TAUX, "-c", "1", "-b", "16", chemin, "synth", "%.3f" % duree, forme,
         str(freq), "vol", str(volume), "fade", "q", "0.004", "%.3f" % duree, "%.3f" % declin)


def _suite(sortie, notes, ecart, tmp, reverb=30, volume=0.5, forme="pluck", tenue=0.6):
    """Notes started every `ecart` seconds, mixed over each other as on a harp."""
    morceaux = []
    for k, f in enumerate(notes):
        n = os.path.join(tmp, "n%02d.wav" % k)
        _note(n, tenue, f, forme, volume)
        d = os.path.join(tmp, "d%02d.wav" % k)
        _sox(n, d, "pad", "%.3f" % (k * ecart), "0")
        morceaux.append(d)
    melange = os.path.join(tmp, "melange.wav")
    if len(morceaux) == 1:
        _sox(morceaux[0], melange)
    else:
        _sox("-m", *morceaux, melange)
    effets = ["reverb", str(reverb), "50", "60"] if reverb else []
    _sox(melange, sortie, *effets, "channels", "1", "norm", "-3",
         "silence", "1", "0.001", "-50d", "reverse", "silence", "1", "0.01", "-55d", "reverse")


# Equal-tempered frequencies of the notes used.
NOTES = {"C4": 261.63, "E4": 329.63, "G4": 392.00, "A4": 440.00, "C5": 523.25, "D5": 587.33,
         "E5": 659.26, "F5": 698.46, "G5": 783.99, "A5": 880.00, "B5": 987.77, "C6": 1046.50,
         "D6": 1174.66, "E6": 1318.51, "G6": 1567.98, "A3": 220.00, "F4": 349.23, "D4": 293.66,
         "B4": 493.88, "G3": 196.00}


def _f(*noms):
    return [NOTES[n] for n in noms]


def fabrique(nom, sortie):
    """Writes the jingle `nom` (file name as the program knows it) to `sortie`
    (a .wav written directly, a .mp3 through lame)."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = sortie if sortie.lower().endswith(".wav") else os.path.join(tmp, "sortie.wav")
        n = nom.lower()
        if n == "b_reussi.mp3":  # a bright rising "ding-ding"
            _suite(wav, _f("E5", "C6"), 0.09, tmp, reverb=20, tenue=0.45)
        elif n == "b_echec.mp3":  # a soft low "boo-oop", never harsh
            _suite(wav, _f("E4", "C4"), 0.16, tmp, reverb=10, forme="sine", volume=0.4, tenue=0.3)
        elif n == "b_chimes.mp3":  # the end of a series: chimes up the chord
            _suite(wav, _f("C5", "E5", "G5", "C6", "E6", "G6"), 0.11, tmp, reverb=50, tenue=0.9)
        elif n == "b_glissad.wav":  # a quick harp glissando up
            _suite(wav, _f("C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6", "D6", "E6"), 0.045,
                   tmp, reverb=40, tenue=0.6)
        elif n == "b_harpe.wav":  # the wrong letter found: a harp chord rolled down
            _suite(wav, _f("G5", "E5", "C5", "G4"), 0.07, tmp, reverb=40, tenue=0.7)
        elif n == "b_camel.wav":  # a wrong pair: a gentle low "bah-bah"
            _suite(wav, _f("A3", "G3"), 0.2, tmp, reverb=10, forme="triangle", volume=0.35,
                   tenue=0.25)
        elif n == "b_bridge1.wav":  # the first card turned: two light steps up
            _suite(wav, _f("G4", "D5"), 0.12, tmp, reverb=20, tenue=0.35)
        elif n == "b_quikpop.wav":  # a quick soft pop, played nine times in a row
            _sox("-n", "-r", TAUX, "-c", "1", "-b", "16", wav, "synth", "0.22", "sine",
                 "900-250", "vol", "0.6", "fade", "q", "0.002", "0.22", "0.18", "norm", "-3")
        else:
            raise ValueError("jingle inconnu : " + nom)
        if wav != sortie:
            subprocess.run(["lame", "--quiet", "-m", "m", "-b", "64", wav, sortie], check=True)


JINGLES = ["b_reussi.mp3", "b_echec.mp3", "b_chimes.mp3", "B_GLISSAD.WAV", "B_HARPE.WAV",
           "B_CAMEL.WAV", "B_BRIDGE1.WAV", "B_QUIKPOP.WAV"]
