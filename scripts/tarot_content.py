#!/usr/bin/env python3
"""Writes content/tarot/<CardID>.txt and content/altar/<CardID>.txt from tarot_cards.py.

Run from the repository root: python3 scripts/tarot_content.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tarot_cards import CARDS, SUIT_CARDS  # noqa: E402

# Lines for a card whose message is welcome, and for one whose message is hard; three per level
# and direction, picked per card by its number so that neighbours differ. "{Title}" names the
# card (with "reversed" when it lies upside down), "{gist}" is what it is about.
LIGHT = {
    "VeryGood": [
        "{Title}! I'm ready for {gist}. Bring it on.",
        "A great day for {gist}. The card and I agree.",
        "Look at that. {Gist}, on a day I feel this good. Perfect timing.",
        "Oh, I love this one. {Gist}. Yes please.",
    ],
    "Good": [
        "{Title}. I think I can make room for {gist} today.",
        "{Gist}. That sounds about right, actually.",
        "I like this one. It's about {gist}, and I feel up for it.",
        "{Title} is a kind card to get today. {Gist}. Nice.",
    ],
    "Neutral": [
        "{Title} is about {gist}. I'll keep that in my pocket today.",
        "Hm. {Gist}. I'll think about where that fits.",
        "So the card is about {gist}. Okay. I'm listening.",
        "{Gist}. I wonder where that shows up today.",
    ],
    "Bad": [
        "{Gist}. I'm not quite there, but it's nice to hear.",
        "{Title} is about {gist}. Maybe a small piece of it today.",
        "The card is about {gist}. I'll try to believe it a little.",
        "{Gist}. Maybe later. It's nice that it's waiting for me.",
    ],
    "VeryBad": [
        "{Gist}. I can't really hold that today. Can you hold it for me?",
        "The card talks about {gist}. I'll just look at it for a while.",
        "{Title}. Even now it's about {gist}. I'll try to remember that.",
        "{Gist}. It feels far away. But it came to us anyway.",
    ],
}
HEAVY = {
    "VeryGood": [
        "{Title}. A warning about {gist}. Good thing I'm steady today.",
        "{Gist}? Noted! I'll keep an eye out, cheerfully.",
        "{Title}. {Gist}. Not today, card. Not today.",
        "I can take a hard card today. {Gist}? I've got this.",
    ],
    "Good": [
        "A little nudge about {gist}. I can work with that.",
        "{Gist}, the card says. Fair. I'll watch for it.",
        "{Title} is about {gist}. Good to know before it sneaks up.",
        "{Title}. A gentle warning about {gist}. Thanks, card.",
    ],
    "Neutral": [
        "{Title} is about {gist}. Hm. That rings a bell.",
        "{Title}: {gist}. I'll keep it in mind.",
        "{Gist}. Hard cards are just questions in a serious voice.",
        "So, {gist}. Maybe that's something to look at today.",
    ],
    "Bad": [
        "{Gist}. Yeah. That one landed a bit close.",
        "{Title} talks about {gist}. I know that feeling.",
        "{Title}. {Gist}. At least the card gets it.",
        "{Gist}. Okay. Knowing it is half of it, right?",
    ],
    "VeryBad": [
        "{Gist}. That's today, pretty much. At least the card understands.",
        "A heavy card for a heavy day. It's about {gist}. Stay a bit?",
        "{Title}. {Gist}. I'm glad you're here while I read it.",
        "{Gist}. Yes. The card isn't wrong. It's alright to say so.",
    ],
}
# Upright cards are welcome and reversed ones hard, except these.
HEAVY_UPRIGHT = {
    "The Devil", "The Tower", "The Moon", "Ten of Wands", "Four of Cups", "Five of Cups", "Seven of Cups",
    "Two of Swords", "Three of Swords", "Five of Swords", "Seven of Swords", "Eight of Swords", "Nine of Swords",
    "Ten of Swords", "Five of Pentacles",
}
LIGHT_REVERSED = {
    "The Devil", "The Moon", "Ten of Wands", "Four of Cups", "Five of Cups", "Seven of Cups", "Three of Swords",
    "Five of Swords", "Seven of Swords", "Eight of Swords", "Nine of Swords", "Ten of Swords", "Four of Pentacles",
    "Five of Pentacles",
}
LEVELS = ["VeryGood", "Good", "Neutral", "Bad", "VeryBad"]

MINOR_RANKS = ["Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
               "Page", "Knight", "Queen", "King"]


def card_id(title):
    return "Tarot_" + "".join(w[0].upper() + w[1:] for w in title.split(" "))


def all_cards():
    for row in CARDS:
        yield row
    for suit, rows in SUIT_CARDS.items():
        for rank, kw_up, kw_rev, gist_up, gist_rev, up1, up2, rev1, rev2 in rows:
            yield (f"{rank} of {suit}", kw_up, kw_rev, gist_up, gist_rev, [up1, up2], [rev1, rev2])


def spoken_title(title):
    # The minor cards take an article, as the major ones with "The" already do.
    return title if title.startswith("The ") or " of " not in title or title == "Wheel of Fortune" else "The " + title


def fill(template, title, gist):
    text = template.replace("{Title}", title)
    text = text.replace("{Gist}", gist[0].upper() + gist[1:]).replace("{gist}", gist)
    assert "=" not in text and "[" not in text, text
    return text


def mood_lines(number, title, gist, table):
    lines = []
    for level in LEVELS:
        options = table[level]
        # Three of the four, leaving out a different one on neighbouring cards.
        for k in range(1, 4):
            lines.append(f"{level}MoodText={fill(options[(number + k) % len(options)], title, gist)}")
    return lines


def card_text(number, row):
    title, _, _, gist_up, gist_rev, themes, reversed_themes = row
    spoken = spoken_title(title)
    upright = HEAVY if title in HEAVY_UPRIGHT else LIGHT
    reversed_table = LIGHT if title in LIGHT_REVERSED else HEAVY
    lines = [f"Themes={t}" for t in themes] + [f"ThemesReversed={t}" for t in reversed_themes]
    lines += ["", "CardDirection=1"] + mood_lines(number, spoken, gist_up, upright)
    lines += ["", "CardDirection=-1"] + mood_lines(number + 1, spoken + " reversed", gist_rev, reversed_table)
    return "\n".join(lines) + "\n"


def altar_text(row):
    title, kw_up, kw_rev, _, _, themes, _ = row
    spoken = spoken_title(title)
    mid = spoken[0].lower() + spoken[1:] if spoken.startswith("The ") else spoken
    lines = [
        f"Name={title}",
        "Type=Tarot",
        "RandomFind=false",
        "Flip=false",
        f"Tarot={title}",
        "Text=Found",
        f"MoodText=We drew {mid} today. It can live on the shelf now.",
        # The title comes first, so a reversed card reads "<Title> Reversed.".
        f"Meaning={title}.",
        f"ExtendedMeaning={kw_up}.",
        f"SecondaryMeaning={kw_rev}.",
    ]
    return "\n".join(lines) + "\n"


def main():
    rows = list(all_cards())
    assert len(rows) == 78, len(rows)
    os.makedirs("content/tarot", exist_ok=True)
    for number, row in enumerate(rows):
        cid = card_id(row[0])
        with open(f"content/tarot/{cid}.txt", "w") as f:
            f.write(card_text(number, row))
        with open(f"content/altar/{cid}.txt", "w") as f:
            f.write(altar_text(row))


if __name__ == "__main__":
    main()
