#!/usr/bin/env python3
"""Writes the toy catalogue (assets/Json/Items.json) and the level sources (assets/Levels/).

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


if __name__ == "__main__":
    main()
