#!/usr/bin/env python3
"""Writes the game's asset records under assets/records/ from the small design tables below.

    python3 assets/generate_records.py          # rewrite the files
    python3 assets/generate_records.py --check  # exit 1 if a committed file differs from the tables

The generated files are what the game reads; edit the tables here, run the script, commit both.
"""
import json
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "records")

# ---------------------------------------------------------------- shared words

QUALITIES = ["blue", "purple", "orange", "red"]            # sprite-key words for 蓝 紫 橙 红
QUALITY_WORDS = ["蓝", "紫", "橙", "红"]
# A quality multiplies every stat; red is worth two and a half blues of the same level.
QUALITY_FACTOR = [1.0, 1.35, 1.8, 2.5]
MAX_ITEM_LEVEL = 50        # catalogues hold every level 0..50
TOP_LEVEL = 49             # the level table stops here: the drop pool covers 0..49 with two blues each
TIER_WORDS = ["一", "二", "三", "四", "五"]


def tier_of(level):
    """Five looks per slot: levels 0-9, 10-19, 20-29, 30-39, 40-50."""
    return min(level // 10, 4)


def scaled(base, quality, level, growth):
    """A stat grows linearly with level and is multiplied by the quality factor. Each quality is
    worth at least one point more than the one below, even where rounding would make them equal."""
    if base == 0:
        return 0
    value = int(round(base * QUALITY_FACTOR[quality] * (1 + growth * level)))
    if quality > 0:
        value = max(value, scaled(base, quality - 1, level, growth) + 1)
    return value


# ---------------------------------------------------------------- equipment

# Slot enumeration order (zb.s): 衣服 0, 武器 1, 裤子 2, 手套 3, 鞋子 4, 项链 5.
# Only attack and life steal of equipped items count toward the hero's totals, so items carry those two;
# the weapon is the attack piece, the necklace the life-steal piece.
SLOTS = [
    # key word, (attack, life steal) of a blue level-0 piece, names per tier, has a look on the hero
    ("clothes", (2, 2), ["布衣", "皮甲", "锁子甲", "玄铁甲", "龙鳞甲"], True),
    ("weapon", (8, 0), ["木剑", "铁剑", "寒钢刃", "玄铁重剑", "龙牙剑"], True),
    ("trousers", (2, 1), ["布裤", "皮护腿", "锁甲护腿", "玄铁腿甲", "龙鳞腿甲"], False),
    ("gloves", (4, 1), ["布手套", "皮护手", "钢指护手", "玄铁臂铠", "龙爪护手"], False),
    ("shoes", (1, 1), ["草鞋", "皮靴", "铁靴", "玄铁战靴", "龙鳞战靴"], False),
    ("necklace", (3, 4), ["木珠项链", "铜坠项链", "银月项链", "玄玉项链", "龙魂项链"], False),
]
ITEM_GROWTH = 0.12        # +12 % of the level-0 value per level
QUALITY_PREFIX = ["", "精良", "辉煌", "传说"]
# The affix names the set a piece belongs to: same tier, same quality. Six pieces with one affix
# dress the title-screen hero in the set's look.
SET_NAMES = ["新手", "游侠", "寒钢", "玄铁", "龙魂"]
# The run-end drop takes the first blue candidate of the player's level among entries 0..99, so the
# pool's first piece per level walks through all six slots, and the second sits three slots on.
DROP_CYCLE = [1, 0, 5, 3, 2, 4]    # weapon, clothes, necklace, gloves, trousers, shoes


def item(slot, quality, level):
    key, (atk, steal), names, has_look = SLOTS[slot]
    t = tier_of(level)
    return {
        "name": QUALITY_PREFIX[quality] + names[t],
        "攻击": scaled(atk, quality, level, ITEM_GROWTH),
        "吸血": scaled(steal, quality, level, ITEM_GROWTH),
        "移动": 0,
        "击退": 0,
        "冷却": 0,
        "护甲": 0,
        "tex": "equip/%s/%s" % (key, QUALITIES[quality]),
        "s": slot,
        "gobj": ("looks/%s_%s" % (key, QUALITIES[quality])) if has_look else "",
        "词条": "%s套装（%s）" % (SET_NAMES[t], QUALITY_WORDS[quality]),
        "品质": quality,
        "装备等级": level,
    }


def equipment_catalogue():
    pool = []
    for level in range(TOP_LEVEL + 1):
        first = DROP_CYCLE[level % 6]
        second = DROP_CYCLE[(level + 3) % 6]
        pool += [(first, 0, level), (second, 0, level)]
    assert len(pool) == 100
    in_pool = set(pool)
    rest = []
    for level in range(MAX_ITEM_LEVEL + 1):
        for quality in range(4):
            # Chests never draw the last candidate: rotate the slot order so that the one left out
            # changes from level to level instead of always being the necklace.
            start = (level + quality) % 6
            for k in range(6):
                slot = (start + k) % 6
                if (slot, quality, level) not in in_pool:
                    rest.append((slot, quality, level))
    return {"zb": [item(*e) for e in pool + rest]}


# ---------------------------------------------------------------- runes

# Each rune kind raises one stat. Values are sized against the hero's totals: move speed counts a
# quarter (capped at 7), knockback a half (capped at 5), cooldown a hundredth (capped at 6).
RUNES = [
    # key word, name, stat field, blue level-0 value, growth per level
    ("attack", "力量符文", "攻击", 3, 0.12),
    ("lifesteal", "嗜血符文", "吸血", 4, 0.08),
    ("move", "疾风符文", "移动", 2, 0.04),
    ("knockback", "震荡符文", "击退", 1, 0.04),
    ("cooldown", "迅捷符文", "冷却", 20, 0.05),
    ("armor", "守护符文", "护甲", 3, 0.10),
]
STATS = ["攻击", "吸血", "移动", "击退", "冷却", "护甲"]


def rune(kind, quality, level):
    key, name, stat, base, growth = RUNES[kind]
    value = scaled(base, quality, level, growth)
    r = {"name": "%s·%s阶" % (QUALITY_PREFIX[quality] + name, TIER_WORDS[tier_of(level)])}
    for s in STATS:
        r[s] = value if s == stat else 0
    r.update({
        "tex": "rune/%s/%s" % (key, QUALITIES[quality]),
        "gobj": "",
        "词条": "%s +%d" % (stat, value),
        "品质": quality,
        "安装": False,
        "LV": level,
    })
    return r


def rune_catalogue():
    runes = []
    for level in range(MAX_ITEM_LEVEL + 1):
        for quality in range(4):
            # The rune chest never draws the first or the last candidate: rotate the kinds by level
            # so that every kind can be drawn at most levels.
            for k in range(len(RUNES)):
                runes.append(rune((level + quality + k) % len(RUNES), quality, level))
    return {"a": runes}


# ---------------------------------------------------------------- level table

# Experience needed to leave level k. Tuned for a victory paying about 80 + 20 x stage and stage
# k + 1 being played at level k: one win for the first level, two by level 5, about five by level 20,
# about ten by level 45. Level 49 is the top: its threshold can never be reached.
CAP = 2**31 - 1
TABLE_LENGTH = 61


def threshold(k):
    if k >= TOP_LEVEL:
        return CAP
    return int(round((60 + 40 * k + 3 * k * k) / 5.0)) * 5


def level_table():
    return {"LV": 0, "LVint": 0, "LV1": [{"lv": threshold(k)} for k in range(TABLE_LENGTH)]}


# ---------------------------------------------------------------- talents

TALENTS = ["烈焰之心", "疾风步", "铁壁", "嗜血本能", "急速冷却", "猎手直觉"]


def talent_table():
    return {"tf": [{"name": n, "lvup": False} for n in TALENTS], "num": len(TALENTS)}


# ---------------------------------------------------------------- run state

ENTRIES = [
    ("火焰", "flame"), ("飞标", "darts"), ("导弹", "missile"), ("飞轮", "wheel"), ("光圈", "halo"),
    ("毒圈", "poison"), ("石弹", "stone"), ("移动速度", "speed"), ("攻击力", "attack"), ("吸血", "lifesteal"),
    ("击退", "knockback"), ("冷却", "cooldown"),
]


def run_state():
    return {
        "allskill": len(ENTRIES),
        "allnmae": [w for w, _ in ENTRIES],
        "lv": [1] + [0] * (len(ENTRIES) - 1),
        "cccc": [{"name": w, "lv": 1 if i == 0 else 0, "lvup": False, "tex": ("icon/skill/" if i < 7 else "icon/stat/") + k}
                 for i, (w, k) in enumerate(ENTRIES)],
        "生命": 300.0,
        "生命上限": 300,
        "经验上线": 1.0,
        "经验值": 0.0,
        "boss生命": 1000.0,
        "时间": 0,
    }


# ---------------------------------------------------------------- default profile

# Claim positions of the gift packs: twelve packs at 0..11, then 装备礼包5 at 12 and 装备礼包6 at 13.
GIFT_PACKS = ["新手礼包", "经典礼包", "金钱礼包", "装备礼包1", "装备礼包2", "装备礼包3", "装备礼包4",
              "符文礼包1", "符文礼包2", "符文礼包3", "符文礼包4", "符文礼包5", "装备礼包5", "装备礼包6"]
START_GOLD = 30       # three chest draws
START_STAMINA = 10


def empty_slot(slot):
    # No tex: an equipped slot counts as occupied exactly when its tex is present.
    return {"name": "", "攻击": 0, "吸血": 0, "移动": 0, "击退": 0, "冷却": 0, "护甲": 0, "tex": "", "s": slot,
            "gobj": "", "词条": "", "品质": 0, "装备等级": 0}


def empty_socket():
    # The socket icon shows the record's tex whether or not a rune is in, so an empty one has a frame.
    return {"name": "", "攻击": 0, "吸血": 0, "移动": 0, "击退": 0, "冷却": 0, "护甲": 0,
            "tex": "rune/socket", "gobj": "", "词条": "", "品质": 0, "安装": False, "LV": 0}


def default_profile():
    p = {"礼包": [{"b": False, "name": n} for n in GIFT_PACKS], "a": [], "lv": 0, "lvint": 0,
         "体力": START_STAMINA, "天赋": 0, "金币": START_GOLD}
    for name, slot in [("衣服", 0), ("武器", 1), ("裤子", 2), ("手套", 3), ("鞋子", 4), ("项链", 5)]:
        p[name] = empty_slot(slot)
    for s in STATS:
        p[s] = 0
    for k in range(1, 11):
        p["FW%d" % k] = empty_socket()
    p["FWFK"] = []
    p["装备格"] = True
    p["体力值"] = 0
    for f in ["hour", "minute", "year", "day", "month", "syear", "sday", "smonth", "shour"]:
        p[f] = 0  # a stamp with no real date: the first stamina check fills stamina to 10
    p["背景音乐"] = True
    p["音效"] = True
    p["摇杆"] = True
    return p


# ---------------------------------------------------------------- output

def compact(v):
    return json.dumps(v, ensure_ascii=False, separators=(",", ":"))


def render(record):
    """One member per line; a list of records one entry per line, so diffs stay readable."""
    lines = ["{"]
    items = list(record.items())
    for i, (k, v) in enumerate(items):
        comma = "," if i + 1 < len(items) else ""
        if isinstance(v, list) and v and isinstance(v[0], dict):
            lines.append("  %s:[" % compact(k))
            for j, e in enumerate(v):
                lines.append("    %s%s" % (compact(e), "," if j + 1 < len(v) else ""))
            lines.append("  ]" + comma)
        else:
            lines.append("  %s:%s%s" % (compact(k), compact(v), comma))
    lines.append("}")
    return "\n".join(lines) + "\n"


FILES = {
    "zb.json": default_profile,
    "zbk.json": equipment_catalogue,
    "FWk1.json": rune_catalogue,
    "LV.json": level_table,
    "TIanFuData.json": talent_table,
    "SKill.json": run_state,
}


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    os.makedirs(OUT, exist_ok=True)
    for name, make in FILES.items():
        text = render(make())
        path = os.path.join(OUT, name)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        if check:
            stale.append(name)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            print("wrote", path)
    if stale:
        print("out of date (run python3 assets/generate_records.py):", ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
