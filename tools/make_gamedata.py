#!/usr/bin/env python3
"""Writes data/gamedata.dat, the new-game template: a header with Hand 0 and
1000 records; record 1 is player 1, the others are computer players with
made-up names and numbers 2..1000, all starting with the same chips.

Deterministic: running it again gives the same bytes. Usage:
    tools/make_gamedata.py [output path]
"""

import math
import pathlib
import sys

RECORDS = 1000
STARTING_CHIPS = 10000  # 1000 x 10000 stays exact in single precision

FIRST_NAMES = [
    "Abigail", "Alden", "Beatrix", "Bennett", "Cora", "Colin", "Delia", "Dorian",
    "Edith", "Emmett", "Fiona", "Fletcher", "Greta", "Gideon", "Hazel", "Hollis",
    "Imogen", "Ivor", "Julia", "Jasper", "Kerry", "Lionel", "Mabel", "Milo",
    "Nadia", "Nolan", "Opal", "Oswin", "Petra", "Quentin", "Rosalind", "Rufus",
    "Sylvie", "Tobias", "Ursula", "Vernon", "Wilma", "Warren", "Yvette", "Zachary",
    "Renée", "José", "Zoë", "Søren", "Agnès", "Björn", "Inés", "Mattéo",
]

LAST_NAMES = [
    "Ashdown", "Bellamy", "Carrow", "Dunmore", "Ellery", "Fenwick", "Garroway",
    "Halloran", "Ingleby", "Jessop", "Kettering", "Lathrop", "Merriman", "Netherby",
    "Oakley", "Pennock", "Quarrie", "Rendall", "Stroud", "Tolliver", "Upshaw",
    "Vickery", "Whitlock", "Yardley", "Abernethy", "Birchall", "Cresswell",
    "Dalloway", "Eastwick", "Farrant", "Greenhalgh", "Hebden", "Kilbride",
    "Lockwood", "Mayhew", "Northcott", "Ormsby", "Prentice", "Radcliffe",
    "Selwyn", "Thackeray", "Underhill", "Wetherall", "Brünner", "Laurençon",
    "Kowalczyk", "Lindqvist", "Marchetti", "Doucette", "Vandermeer",
]

# A stride coprime with the number of pairs walks through distinct pairs and
# mixes first and last names well.
STRIDE = 997


def computer_names(count):
    pairs = len(FIRST_NAMES) * len(LAST_NAMES)
    assert math.gcd(STRIDE, pairs) == 1 and count <= pairs
    for i in range(count):
        p = (i * STRIDE + 13) % pairs
        yield f"{FIRST_NAMES[p % len(FIRST_NAMES)]} {LAST_NAMES[p // len(FIRST_NAMES)]}"


def lines():
    yield f"{RECORDS},0,0,0"
    yield f'0,"Player 1",{STARTING_CHIPS},0,1'
    for number, name in enumerate(computer_names(RECORDS - 1), start=2):
        assert '"' not in name
        yield f'0,"{name}",{STARTING_CHIPS},0,{number}'


def main():
    default = pathlib.Path(__file__).resolve().parent.parent / "data" / "gamedata.dat"
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    out.write_bytes("".join(line + "\r\n" for line in lines()).encode("cp1252"))


if __name__ == "__main__":
    main()
