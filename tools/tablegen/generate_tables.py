#!/usr/bin/env python3
"""Writes the long, regular design tables into assets/Table/0/.

Run from anywhere: python3 tools/tablegen/generate_tables.py
The output is committed; rerun after changing a rule here. The other tables are authored by hand.
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Table", "0")

DESIGNED_LEVELS = 2000   # levels read from the app package without a bundle
VERSUS_LEVELS = 154      # GameConfig.PK.MaxGameLevels


def num(x):
    """A real in the tables' invariant form, without trailing zeros."""
    text = ("%.4f" % x).rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


def write(name, header, rows):
    path = os.path.join(OUT, name + ".tsv")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(header) + "\n")
        for row in rows:
            f.write("\t".join(str(c) for c in row) + "\n")


# ---- difficulty: one row per designed level ----

def level_time(level):
    """Seconds that players as a whole need: rising over the first few hundred levels, a small
    climb inside every chapter of ten and a longer hard level closing each chapter."""
    base = 45 + 95 * (1 - math.exp(-level / 180.0))
    base += (level % 10) * 1.5
    if level % 10 == 0:
        base *= 1.25
    return int(round(base))


def ease(level):
    hard = level % 10 == 0
    step = 1 if level <= 20 else (2 if level <= 200 else 3)
    slow = 0.05 + (0.02 if hard else 0.0)
    fast = 0.10 + (0.04 if hard else 0.0)
    return step, slow, fast


def level_diff_rows(speed):
    rows = []
    for level in range(1, DESIGNED_LEVELS + 1):
        step, slow, fast = ease(level)
        time = int(round(level_time(level) * speed))
        margin = 10 + int(round(time * 0.1))
        rows.append([level, step, num(slow), num(fast), time, margin])
    return rows


LEVEL_DIFF_HEADER = ["Id", "EaseStep", "EaseRateSlow", "EaseRateFast", "AllUserTime", "ExpLeftTime"]


# ---- versus levels ----

def pk_level_rows():
    rows = []
    for level in range(1, VERSUS_LEVELS + 1):
        first = 55 + (level * 37) % 41 + min(level // 8, 15)
        rows.append([level, first, int(round(first * 0.85))])
    return rows


# ---- battle pass: steps, tracks and player-level groups ----

CASH, LIFE, DOUBLE, HINT, UNDO, SHUFFLE, FREEZE, STORM, ADDTIME = 1, 2, 3, 10, 11, 12, 13, 20, 21
U_HINT, U_UNDO, U_SHUFFLE, U_FREEZE, U_STORM, U_ADDTIME = 30, 31, 32, 33, 40, 41
PRIVILEGE = 100
STEPS = 30
LEVEL_GROUPS = [1, 100]   # the first at or below the pass's unlock level


def chest(chest_id):
    return 100 + chest_id


def free_track(plan):
    """The free reward of each step for one reward plan."""
    boosters = [HINT, SHUFFLE, UNDO, FREEZE]
    timed = [U_HINT, U_SHUFFLE, U_UNDO, U_FREEZE]
    cells = []
    for s in range(STEPS):
        if s in (10, 20):
            cells.append((chest(1 if s == 10 else 2), 0))
        elif s == STEPS - 1:
            cells.append((chest(3), 0))
        elif s % 3 == 0:
            coins = 60 + 10 * (s // 3)
            cells.append((CASH, coins * (2 if plan == "coins" else 1)))
        elif s % 3 == 1:
            if plan == "timed":
                cells.append((timed[(s // 3) % 4], 15))
            else:
                cells.append((boosters[(s // 3) % 4], 2 if plan == "boosters" else 1))
        elif s % 6 == 2:
            cells.append((LIFE, 15))
        else:
            cells.append((0, 0))
    return cells


def pass_track(plan, rich):
    boosters = [HINT, SHUFFLE, FREEZE, UNDO, STORM, ADDTIME]
    timed = [U_HINT, U_SHUFFLE, U_FREEZE, U_UNDO, U_STORM, U_ADDTIME]
    scale = 1.5 if rich else 1.0
    cells = [(PRIVILEGE, 0)]
    for s in range(1, STEPS):
        if s % 5 == 0:
            cells.append((chest({5: 1, 10: 3, 15: 6, 20: 4, 25: 7}.get(s, 5)), 0))
        elif s == STEPS - 1:
            cells.append((chest(5), 0))
        elif s % 4 == 1:
            coins = 150 + 25 * (s // 4)
            cells.append((CASH, int(coins * scale * (1.5 if plan == "coins" else 1))))
        elif s % 4 == 2:
            if plan == "timed":
                cells.append((timed[(s // 4) % 6], int(30 * scale)))
            else:
                cells.append((boosters[(s // 4) % 6], int(2 * scale) + (1 if plan == "boosters" else 0)))
        elif s % 4 == 3:
            cells.append((LIFE if s % 8 == 3 else DOUBLE, int(30 * scale)))
        else:
            cells.append((boosters[(s // 4 + 2) % 6], int(round(scale)) + (1 if plan == "boosters" else 0)))
    return cells


def key_num(step, level_group):
    if step == 0:
        return 0
    return (3 if level_group == LEVEL_GROUPS[0] else 4) + step // 3


# Free reward groups by plan: cheap / not cheap (the pass track is group + 10).
PLANS = {"mixed": (5, 6), "boosters": (1, 2), "timed": (7, 8), "coins": (3, 4)}


def golden_pass_rows():
    rows = []
    next_id = 1
    for plan, groups in PLANS.items():
        for group in groups:
            rich = group % 2 == 0
            for level_group in LEVEL_GROUPS:
                for track, cells in ((group, free_track(plan)), (group + 10, pass_track(plan, rich))):
                    for step, (kind, amount) in enumerate(cells):
                        rows.append([next_id, step, key_num(step, level_group), level_group, track, kind, amount])
                        next_id += 1
    return rows


# ---- shop catalogue ----

def price_text(price):
    return "$%.2f" % price


def store_ids(group, name):
    suffix = name if group == 0 else "g%d.%s" % (group, name)
    return ["tessaly.%s" % suffix, "tessaly_%s" % suffix.replace(".", "_"), "tessaly.amazon.%s" % suffix]


def shop_row(row_id, name, kind, row_type, group, price, title, cash=0, shuffle=0, hint=0, freeze=0, undo=0,
             addtime=0, storm=0, addtime_time=0, storm_time=0, life=0, more=0, tag="", no_ad=0, old_price=0.0,
             desc="", with_store_ids=True):
    ids = store_ids(group, name) if with_store_ids else ["", "", ""]
    return [row_id, name, kind, row_type, cash, shuffle, hint, freeze, undo, addtime, storm, addtime_time, storm_time,
            life, more, price_text(price) if price > 0 else "", num(price), tag, no_ad, group, 0,
            num(old_price), title, desc] + ids


COIN_TITLES = ["Handful of Coins", "Pouch of Coins", "Bag of Coins", "Chest of Coins", "Vault of Coins",
               "Mountain of Coins"]
PACK_TITLES = ["Starter Pack", "Value Pack", "Super Pack", "Mega Pack"]

# Prices by group: the cheap groups (1, 3) start lower. Coins grow faster than the price.
COIN_PRICES = {"cheap": [0.99, 2.99, 4.99, 9.99, 19.99, 49.99], "regular": [1.99, 4.99, 9.99, 19.99, 49.99, 99.99]}
COINS_FOR = {0.99: 450, 1.99: 1000, 2.99: 1600, 4.99: 2800, 9.99: 6000, 19.99: 13000, 49.99: 36000, 99.99: 80000}
PACK_PRICES = {"cheap": [2.99, 4.99, 9.99, 19.99], "regular": [4.99, 9.99, 19.99, 49.99]}
SALE_PRICES = {"cheap": [(2.99, 4.99), (4.99, 9.99), (9.99, 19.99)], "regular": [(4.99, 9.99), (9.99, 19.99), (19.99, 49.99)]}
BEGINNER = {"cheap": (0.99, 4.99), "regular": (1.99, 9.99)}


def percent_more(price, old_price):
    """How much more an offer gives than its price buys, to the nearest ten percent."""
    return int(round((old_price / price - 1) * 10)) * 10


def pack_contents(price, timed):
    tier = {0.99: 0, 2.99: 1, 4.99: 2, 9.99: 3, 19.99: 4, 49.99: 5}[price]
    each = [1, 1, 2, 4, 8, 15][tier]
    special = [0, 1, 1, 2, 3, 5][tier]
    minutes = [15, 30, 60, 120, 240, 720][tier]
    contents = dict(cash=int(round(COINS_FOR[price] * 0.7 / 10)) * 10, shuffle=each, hint=each, freeze=each, undo=each,
                    addtime=special, storm=special, life=minutes)
    if timed:
        contents.update(addtime_time=minutes // 2, storm_time=minutes // 2)
    return contents


def iap_shop_rows():
    rows = [
        shop_row(1, "restore", "nonconsumable", -2, 0, 0, "Restore Purchases", with_store_ids=False),
        shop_row(2, "noAd", "nonconsumable", 3, 0, 2.99, "No Ads", no_ad=1, desc="Removes interstitial ads for good."),
        shop_row(3, "piggyBank", "consumable", 4, 0, 2.99, "Piggy Bank", desc="Takes every coin saved in the piggy bank."),
        shop_row(4, "goldenPass1", "consumable", 7, 0, 4.99, "Golden Pass", desc="Unlocks the golden track of this season."),
        shop_row(5, "goldenPass2", "consumable", 7, 0, 2.99, "Golden Pass", desc="Unlocks the golden track of this season."),
    ]
    for group in (1, 2, 3, 4):
        tier = "cheap" if group in (1, 3) else "regular"
        timed = group in (3, 4)
        base = group * 100
        for i, price in enumerate(COIN_PRICES[tier]):
            tag = "HOT" if i == 2 else ("BEST" if i == 5 else "")
            rows.append(shop_row(base + 1 + i, "coins%d" % (i + 1), "consumable", 0, group, price, COIN_TITLES[i],
                                 cash=COINS_FOR[price], tag=tag))
        for i, price in enumerate(PACK_PRICES[tier]):
            tag = "HOT" if i == 1 else ("BEST" if i == 3 else "")
            rows.append(shop_row(base + 11 + i, "pack%d" % (i + 1), "consumable", 5, group, price, PACK_TITLES[i],
                                 tag=tag, **pack_contents(price, timed)))
        for i, (price, old) in enumerate(SALE_PRICES[tier]):
            contents = pack_contents(old, timed)
            more = percent_more(price, old)
            rows.append(shop_row(base + 21 + i, "sale%d" % (i + 1), "consumable", 2, group, price, "Special Sale",
                                 more=more, old_price=old, **contents))
        price, old = BEGINNER[tier]
        contents = pack_contents(old, timed)
        rows.append(shop_row(base + 31, "beginner1", "consumable", 1, group, price, "Beginner Offer",
                             more=percent_more(price, old), old_price=old, **contents))
    return rows


IAP_SHOP_HEADER = ["ID", "Name", "Kind", "Type", "CashNum", "ShuffleNum", "HintNum", "FreezeNum", "UndoNum",
                   "AddtimeNum", "StormNum", "AddtimeTime", "StormTime", "UnlimitedLife", "More", "ShowPrice", "Price",
                   "Tag", "NoAd", "ItemGroup", "Style", "OldPrice", "Title", "Desc", "ProductIdAppleStore",
                   "ProductIdGooglePlay", "ProductIdAmazon"]


# ---- chest prizes: level chest (1) and star chest (2), by reward group ----

CHEST_REWARD_HEADER = ["Id", "ChestType", "Weight", "CashNum", "HintNum", "ShuffleNum", "FreezeNum", "UndoNum",
                       "AddtimeNum", "StormNum", "IsPaidUserIn", "StorageNum", "HintTime", "ShuffleTime", "FreezeTime",
                       "UndoTime", "AddtimeTime", "StormTime", "ItemGroup", "MinLevel"]

# Reward group by plan (plan 2: 1, plan 1: 2, other: 3, plan 3: 4), each with its own leaning.
CHEST_GROUPS = {1: "boosters", 2: "mixed", 3: "coins", 4: "timed"}


def chest_prizes(kind, lean):
    """(weight, cash rate, boosters, timed minutes, paying players too, min level) of each prize."""
    big = 1.5 if kind == 2 else 1.0
    prizes = [
        (30, 1.0 * big, dict(hint=1, shuffle=1), {}, 1, 0),
        (25, 1.5 * big, dict(freeze=1, undo=1), {}, 1, 0),
        (20, 0.5 * big, dict(hint=2), {}, 0, 0),
        (15, 2.0 * big, dict(addtime=1, storm=1), {}, 1, 30),
        (10, 1.0 * big, dict(shuffle=2, freeze=2, undo=2), {}, 1, 60),
    ]
    if lean == "boosters":
        prizes.append((20, 0.5 * big, dict(hint=2, shuffle=2, freeze=1), {}, 1, 0))
    elif lean == "coins":
        prizes.append((20, 3.0 * big, {}, {}, 1, 0))
    elif lean == "timed":
        prizes.append((20, 0.5 * big, {}, dict(hint=30, shuffle=30), 1, 0))
        prizes.append((10, 0.5 * big, {}, dict(addtime=60, storm=60), 1, 40))
    else:
        prizes.append((15, 1.0 * big, dict(hint=1), dict(freeze=15), 1, 0))
    return prizes


def chest_reward_rows():
    rows = []
    next_id = 1
    for group, lean in CHEST_GROUPS.items():
        for kind in (1, 2):
            for weight, cash, boosters, timed, paid, min_level in chest_prizes(kind, lean):
                b = lambda k: boosters.get(k, 0)
                t = lambda k: timed.get(k, 0)
                rows.append([next_id, kind, weight, num(cash), b("hint"), b("shuffle"), b("freeze"), b("undo"),
                             b("addtime"), b("storm"), paid, 0, t("hint"), t("shuffle"), t("freeze"), t("undo"),
                             t("addtime"), t("storm"), group, min_level])
                next_id += 1
    return rows


def main():
    os.makedirs(OUT, exist_ok=True)
    write("LevelDiff", LEVEL_DIFF_HEADER, level_diff_rows(1.0))
    write("LevelDiffForFast", LEVEL_DIFF_HEADER, level_diff_rows(0.8))
    write("PKLevelDiff", ["Id", "FirstPlayTime", "FurtherPlayTime"], pk_level_rows())
    write("GoldenPass", ["Id", "PassLevel", "KeyNum", "UserLevel", "RewardGroup", "Type", "Amount"], golden_pass_rows())
    write("IapShop", IAP_SHOP_HEADER, iap_shop_rows())
    write("ChestReward", CHEST_REWARD_HEADER, chest_reward_rows())


if __name__ == "__main__":
    main()
