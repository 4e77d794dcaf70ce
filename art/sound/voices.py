"""The announcer: the words of the voice files in file order, and how they are spoken."""

import tempfile

from audio import RATE, read_raw, run, trimmed

GREETINGS = "Merry Christmas, Happy Easter, Happy Saint Patrick's Day, Happy New Year, Happy Independence Day"
PRAISE = (
    "Amazing, Astounding, Awesome, Beautiful, Breathtaking, Cool, Excellent, Exceptional, Extravagant, "
    "Fabulous, Fantastic, Good, Great, Groovy, Impressive, Incredible, Legendary, Magnificent, Marvelous, "
    "Nice, Oh Yeah, Oh Yeah, Outrageous, Outstanding, Peachy, Perfect, Phenomenal, Primo, Sensational, "
    "Spectacular, Stupendous, Super, Superb, Sweet, Sweet, Terrific, Way to Go, Wonderful, Wow, Wow, Yahoo, Yeah"
)
MONTHS = "January, February, March, April, May, June, July, August, September, October, November, December"
NUMBERS = (
    "one, two, three, four, five, six, seven, eight, nine, ten, eleven, twelve, thirteen, fourteen, fifteen, "
    "sixteen, seventeen, eighteen, nineteen, twenty, thirty, forty, fifty, sixty, seventy, eighty, ninety, "
    "hundred, million, billion, trillion, thousand"
)

# Deliveries, as SoX effects. The synthesiser reads evenly; cheer comes from a higher, broader take.
PLAIN = ""
CHEERFUL = "speed 130c tempo -s 0.86"
DELIGHTED = "speed 330c tempo -s 0.62"


def speak(text, delivery):
    effects = f"gain -9 highpass 90 treble 3 {delivery} rate {RATE}".split()
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        run("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", wave.name, stdin=f"{text}!".encode())
        return trimmed(read_raw(run("sox", "-R", wave.name, "-t", "f32", "-", *effects), 1), floor_db=-40)


def script():
    """Lists (text, delivery) for every voice file. A word that comes twice gets a different second take."""
    lines = []
    for words, delivery in ((GREETINGS, CHEERFUL), (PRAISE, CHEERFUL), (MONTHS, PLAIN), (NUMBERS, PLAIN)):
        for text in words.split(", "):
            lines.append((text, DELIGHTED if (text, delivery) in lines else delivery))
    return lines
