#!/usr/bin/env python3
"""Writes the toy catalogue (assets/Json/Items.json) and the level sources (assets/Levels/): the
normal levels, the versus levels (PKLevel/) and the opponents' recordings of them (PKRecords/).

Run from anywhere: python3 tools/levelgen/generate_levels.py
The output is committed; rerun after changing a rule here, never edit the output by hand. The
tutorial levels are tuned below in TUTORIAL_LEVELS. The content compiler (tools/levelc) checks and
encodes the output at build time. After a change, scripts/check-levels [FROM-TO] plays the new
levels by themselves in a debug build and names each level lost or stuck.
"""
import json
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
LEVELS = os.path.join(ROOT, "Levels")

NEW_LEVELS = 120
OLD_LEVELS = 20
GROUPS = ["group_%d" % i for i in range(1, 11)]

# ---- toy catalogue ----

NORMAL_TOYS = [
    "duck", "ball", "car", "star", "heart", "apple", "boat", "kite", "bear",
    "train", "drum_small", "block", "yoyo", "top", "robot_small", "plane", "truck", "doll",
    "rattle", "puzzle", "crayon", "cube", "rocket_small", "horse", "fish", "frog", "owl",
    "cat", "dog", "bunny", "balloon", "trumpet", "xylophone", "clock_small", "hat", "shoe",
]
WEEKLY_TOYS = ["weekly_teddy", "weekly_rocket", "weekly_cupcake", "weekly_dino",
               "weekly_robot", "weekly_unicorn", "weekly_drum", "weekly_penguin"]
SPECIAL_TOYS = ["lightning", "extraTime"]
BASE_GROUP = NORMAL_TOYS[:9]


def toy_tags(index, toy):
    tags = []
    if toy in BASE_GROUP:
        tags.append("base_group")
    # Every toy sits in two of the ten themed groups, so each group holds about seven toys.
    tags.append(GROUPS[index % 10])
    tags.append(GROUPS[(index + 3) % 10])
    return tags


def toy_entry(toy, kind, tags=None, index=0):
    entry = {
        "id": toy,
        "prefab": "Prefabs/Toys/" + toy,
        "portrait": "toys/" + toy,
        "type": kind,
    }
    if tags:
        entry["tags"] = tags
    # A few toys lie on their side at rest; the rest take the catalogue's default orientation.
    if kind == "normal" and index % 6 == 5:
        entry["stableEularAngles"] = [-30, 180, 15]
        entry["rotateEularAngles"] = [0, 90, 0]
    return entry


def catalogue():
    items = [toy_entry(toy, "normal", toy_tags(i, toy), i) for i, toy in enumerate(NORMAL_TOYS)]
    items += [toy_entry(toy, "normal") for toy in SPECIAL_TOYS]
    items += [toy_entry(toy, "weekly") for toy in WEEKLY_TOYS]
    return {"items": items}


# ---- levels ----

def triples(n):
    return max(3, int(round(n / 3.0)) * 3)


def badge(level):
    if level % 25 == 0:
        return "extreme"
    if level % 10 == 0:
        return "hard"
    return "normal"


def unlocked_toys(level):
    """Toys a level may name: the basic nine at first, the whole catalogue by level 60."""
    count = min(len(NORMAL_TOYS), 9 + level // 2)
    return NORMAL_TOYS[:count]


def split(total, parts, rng):
    """`total` toys (a multiple of 3) in `parts` whole-triple entries, none empty."""
    cuts = [1] * parts
    for _ in range(total // 3 - parts):
        cuts[rng.randrange(parts)] += 1
    return [c * 3 for c in cuts]


def level_common(level, rng):
    span = (level - 1) / float(NEW_LEVELS - 1)
    total = triples(30 + 60 * span)
    duration = int(round((60 + 120 * span) / 5.0)) * 5
    kind = badge(level)
    if kind == "hard":
        duration = int(duration * 0.9)
    elif kind == "extreme":
        duration = int(duration * 0.8)
    return total, max(60, duration), kind


def generated_level(level, group):
    rng = random.Random(level * 7919 + (0 if group == "NewLevel" else 104729))
    total, duration, kind = level_common(level, rng)
    toys = unlocked_toys(level)
    rng.shuffle(toys)
    goal_kinds = 1 if level < 6 else (2 if level < 20 else (3 if level < 60 else 4))
    goal_total = triples(total * 0.35)
    goal_total = max(goal_total, goal_kinds * 3)
    goals = [{"id": toys[i], "count": c} for i, c in enumerate(split(goal_total, goal_kinds, rng))]
    # From level 11 one goal may be a random toy of a themed group.
    if level > 11 and level % 4 == 0:
        goals[-1]["id"] = "!" + rng.choice(GROUPS)

    board_total = total - goal_total
    board_kinds = max(2, min(8, board_total // 9))
    board_ids = toys[goal_kinds:goal_kinds + board_kinds]
    board = [{"id": board_ids[i % len(board_ids)], "count": c}
             for i, c in enumerate(split(board_total, board_kinds, rng))]
    if level > 10 and level % 3 == 0:
        board[0]["id"] = "?"
    if level > 15 and level % 5 == 0:
        board[-1]["id"] = "!" + rng.choice(GROUPS)

    data = {
        "levelId": "%s%04d" % ("N" if group == "NewLevel" else "O", level),
        "duration": duration,
        "badge": kind,
        "assist": 0,
        "ease": 0,
        "goals": goals,
        "board": board,
        "randomSeed": rng.randrange(1, 1000000),
        "failNumFirst": 2 if kind == "normal" else 3,
        "failNumSecond": 4 if kind == "normal" else 6,
        "expStar": 3 if kind == "normal" else 2,
        "loopIgnore": kind == "extreme",
    }
    # Some levels have an easier "normal" board: fewer kinds, the same count.
    if level > 8 and level % 7 == 0:
        simple = toys[goal_kinds:goal_kinds + 2]
        data["normalBoard"] = [{"id": simple[i % 2], "count": c} for i, c in enumerate(split(board_total, 2, rng))]
    return data


def tutorial(level, duration, goals, board, seed):
    return {
        "levelId": "N%04d" % level, "duration": duration, "badge": "normal", "assist": 0, "ease": 0,
        "goals": [{"id": i, "count": c} for i, c in goals],
        "board": [{"id": i, "count": c} for i, c in board],
        "randomSeed": seed, "failNumFirst": 2, "failNumSecond": 4, "expStar": 3, "loopIgnore": True,
    }


# Levels the tutorial table names, tuned by hand: few kinds, room to follow the guide. The content
# compiler refuses a select-toy guide level with a toy of any kind but a goal's.
TUTORIAL_LEVELS = {
    # The select-toy guide marks a toy of the first board toy's kind, and the spawn order is
    # shuffled: only goal toys on the board make following the marker collect the goal. The guide
    # leads through three; the player matches the other three alone.
    1: tutorial(1, 120, [("duck", 6)], [], 101),                                    # select toys
    2: tutorial(2, 120, [("star", 6)], [("heart", 9), ("apple", 9), ("duck", 6)], 202),  # goal cards
    3: tutorial(3, 120, [("boat", 6)], [("kite", 9), ("bear", 9), ("ball", 9)], 303),    # hint
    5: tutorial(5, 120, [("heart", 6), ("car", 3)], [("duck", 9), ("apple", 12), ("star", 9)], 505),  # undo
    7: tutorial(7, 120, [("bear", 6), ("kite", 6)], [("boat", 12), ("ball", 12), ("heart", 9)], 707),  # shuffle
    9: tutorial(9, 100, [("apple", 9), ("star", 6)], [("car", 12), ("duck", 12), ("kite", 12)], 909),  # freeze
    10: tutorial(10, 100, [("train", 6), ("bear", 6)], [("block", 12), ("boat", 15), ("apple", 12)], 1010),  # storm
    14: tutorial(14, 100, [("yoyo", 9), ("top", 6)], [("duck", 15), ("plane", 12), ("car", 12)], 1414),  # add time
    15: tutorial(15, 110, [("doll", 9), ("truck", 6)], [("?", 9), ("heart", 12), ("star", 12)], 1515),  # league
    23: tutorial(23, 120, [("fish", 9), ("frog", 6)], [("lightning", 3), ("owl", 15), ("horse", 15), ("duck", 12)], 2323),
    24: tutorial(24, 120, [("cat", 9), ("dog", 6)], [("extraTime", 3), ("bunny", 15), ("puzzle", 15), ("car", 12)], 2424),
}


# ---- versus levels and recordings ----

PK_LEVELS = 154
PK_DURATION = 120
MODELS = os.path.join(ROOT, "Models", "Toys")
# Recording file names by result number; several keys could share a file, here each has its own.
PK_RESULTS = {1: "Win", 2: "WinWithItem", 3: "Timeout", 4: "OutOfSpace"}
PK_HINT_CASH = 100


def pk_toys():
    """Concrete normal toys that have a model: no weekly or special toys in a duel."""
    models = {name[:-5] for name in os.listdir(MODELS) if name.endswith(".gltf")}
    return [toy for toy in NORMAL_TOYS if toy in models]


def pk_level(level, toys):
    rng = random.Random(level * 104723 + 17)
    span = (level - 1) / float(PK_LEVELS - 1)
    total = min(60, max(30, triples(30 + 30 * span + rng.randrange(-3, 4))))
    kinds = rng.sample(toys, min(len(toys), max(7, min(12, total // 4))))
    counts = split(total, len(kinds), rng)
    return {
        "levelId": "P%04d" % level, "duration": PK_DURATION, "badge": "normal", "assist": 0, "ease": 0,
        "goals": [], "board": [{"id": k, "count": c} for k, c in zip(kinds, counts)],
        "randomSeed": rng.randrange(1, 1000000), "failNumFirst": 0, "failNumSecond": 0, "expStar": 0,
        "loopIgnore": True,
    }


def pk_taps(level_data, rng):
    """Every toy of the board in an order that matches each kind in threes."""
    triples_left = []
    for entry in level_data["board"]:
        triples_left += [entry["id"]] * (entry["count"] // 3)
    rng.shuffle(triples_left)
    return [kind for kind in triples_left for _ in range(3)]


def pk_queue(level, result, ops, time_cost, cash=0):
    return {"levelId": "%04d" % level, "gameResult": result, "timeCost": time_cost, "cashCost": cash,
            "operateQueues": ops, "updateTimestamp": 0}


def pk_ops(kinds_and_payloads, total_ms, rng):
    """Operations spread over `total_ms`: (kind, payload) pairs with gaps summing to it."""
    n = len(kinds_and_payloads)
    weights = [rng.uniform(0.5, 1.5) for _ in range(n)]
    scale = total_ms / sum(weights)
    gaps = [int(w * scale) for w in weights]
    gaps[-1] += total_ms - sum(gaps)
    return [{"id": i + 1, "timeTicks": gaps[i], "operate": op, "toyId": payload}
            for i, (op, payload) in enumerate(kinds_and_payloads)]


def pk_recordings(level, level_data):
    rng = random.Random(level * 7907 + 3)
    duration_ms = PK_DURATION * 1000
    taps = pk_taps(level_data, rng)
    win_ms = duration_ms - rng.randrange(4000, 20000)
    win = pk_queue(level, 1, pk_ops([(0, t) for t in taps], win_ms, rng), win_ms)
    # The hint sends the first triple to the row; the player taps the rest.
    item_ms = duration_ms - rng.randrange(3000, 15000)
    item_ops = [(1, "%s,3" % taps[0])] + [(0, t) for t in taps[3:]]
    with_item = pk_queue(level, 2, pk_ops(item_ops, item_ms, rng), item_ms, PK_HINT_CASH)
    timeout_ms = duration_ms - rng.randrange(200, 1500)
    few = [(0, t) for t in taps[:rng.randrange(3, 10)]]
    timeout = pk_queue(level, 3, pk_ops(few, timeout_ms, rng), timeout_ms)
    kinds = [entry["id"] for entry in level_data["board"]][:7]
    space_ms = rng.randrange(8000, 25000)
    space = pk_queue(level, 4, pk_ops([(0, k) for k in kinds], space_ms, rng), space_ms)
    return {1: win, 2: with_item, 3: timeout, 4: space}


def write_versus():
    toys = pk_toys()
    for folder in ("PKLevel", "PKRecords"):
        path = os.path.join(LEVELS, folder)
        if os.path.isdir(path):
            for name in os.listdir(path):
                if name.endswith(".json"):
                    os.remove(os.path.join(path, name))
    names = {}
    for level in range(1, PK_LEVELS + 1):
        data = pk_level(level, toys)
        write_json(os.path.join(LEVELS, "PKLevel", "Level%04d.json" % level), data)
        for result, queue in pk_recordings(level, data).items():
            name = "PK%04d_%s" % (level, PK_RESULTS[result])
            names["PKRecord_%04d_%d" % (level, result)] = name
            write_json(os.path.join(LEVELS, "PKRecords", name + ".json"), queue)
    write_json(os.path.join(LEVELS, "PKRecords", "levelConfig.json"), names)


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def loop_pools(max_level):
    """Pool 0 replays the normal levels past the tutorials; every fifth loop level a hard one and
    every tenth an extreme one (a hard one where the group has no extreme level)."""
    designed = list(range(26 if max_level > 50 else 1, max_level + 1))
    hard = [lv for lv in designed if badge(lv) == "hard"]
    extreme = [lv for lv in designed if badge(lv) == "extreme"] or hard
    return {"loopLevelsMap": {
        "0": [lv for lv in designed if badge(lv) == "normal"],
        "5": hard,
        "10": extreme,
    }}


def main():
    write_json(os.path.join(ROOT, "Json", "Items.json"), catalogue())
    for group, count in (("NewLevel", NEW_LEVELS), ("OldLevel", OLD_LEVELS)):
        folder = os.path.join(LEVELS, group)
        if os.path.isdir(folder):
            for name in os.listdir(folder):
                if name.endswith(".json"):
                    os.remove(os.path.join(folder, name))
        for level in range(1, count + 1):
            data = TUTORIAL_LEVELS.get(level) if group == "NewLevel" else None
            write_json(os.path.join(folder, "Level%04d.json" % level), data or generated_level(level, group))
        write_json(os.path.join(folder, "loopLevel.json"), loop_pools(count))
    write_json(os.path.join(LEVELS, "levelConfig.json"),
               {"MaxLevelDic": {"OldLevel": OLD_LEVELS, "NewLevel": NEW_LEVELS}})
    write_versus()


if __name__ == "__main__":
    main()
