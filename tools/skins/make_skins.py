#!/usr/bin/env python3
"""Writes the skin content: colour materials, voxel objects (hairs, cloaks, gloves, set pieces),
every category's skin assets and configuration, the button pictures (drawn from shapes) and the
menu character built from block parts with its skin slots.

    python3 tools/skins/make_skins.py assets/Resources/Skins

GUIDs are derived from each file's resource path, so a second run writes the same files.
Only the standard library is used (zlib for the PNG stream)."""
import hashlib
import json
import struct
import sys
import zlib
from pathlib import Path

OUT = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources/Skins")
ROOT = "Skins"

COLOURS = {
    "Skin": (0.96, 0.78, 0.62), "Blue": (0.18, 0.40, 0.86), "Navy": (0.10, 0.16, 0.40),
    "Red": (0.86, 0.16, 0.14), "Black": (0.10, 0.10, 0.12), "Grey": (0.55, 0.57, 0.60),
    "Silver": (0.80, 0.82, 0.86), "Gold": (0.98, 0.78, 0.16), "White": (0.95, 0.95, 0.95),
    "Brown": (0.45, 0.27, 0.12), "Orange": (0.98, 0.52, 0.10), "Yellow": (0.98, 0.90, 0.20),
    "Green": (0.16, 0.66, 0.28), "Purple": (0.55, 0.22, 0.78), "Pink": (0.96, 0.45, 0.70),
    "Teal": (0.10, 0.62, 0.62),
}

# Character parts: slot, position, scale. Sets dress the body, hand parts the forearm and hand,
# leg parts the shin and foot.
PARTS = [
    ("Pelvis", (0.0, 0.95, 0.0), (0.50, 0.24, 0.30)),
    ("Chest", (0.0, 1.35, 0.0), (0.60, 0.56, 0.34)),
    ("Head", (0.0, 1.88, 0.0), (0.42, 0.42, 0.42)),
    ("UpArmR", (0.43, 1.42, 0.0), (0.18, 0.36, 0.18)),
    ("LowArmR", (0.43, 1.08, 0.0), (0.16, 0.32, 0.16)),
    ("HandR", (0.43, 0.84, 0.0), (0.22, 0.22, 0.22)),
    ("UpArmL", (-0.43, 1.42, 0.0), (0.18, 0.36, 0.18)),
    ("LowArmL", (-0.43, 1.08, 0.0), (0.16, 0.32, 0.16)),
    ("HandL", (-0.43, 0.84, 0.0), (0.22, 0.22, 0.22)),
    ("UpLegR", (0.15, 0.66, 0.0), (0.20, 0.34, 0.20)),
    ("LowLegR", (0.15, 0.33, 0.0), (0.18, 0.32, 0.18)),
    ("FootR", (0.15, 0.07, -0.05), (0.22, 0.14, 0.32)),
    ("UpLegL", (-0.15, 0.66, 0.0), (0.20, 0.34, 0.20)),
    ("LowLegL", (-0.15, 0.33, 0.0), (0.18, 0.32, 0.18)),
    ("FootL", (-0.15, 0.07, -0.05), (0.22, 0.14, 0.32)),
]
# Object slots and where their points sit on the character (not under scaled parts).
POINTS = [("Hat", "HatPoint", (0.0, 2.09, 0.0)), ("Face", "FacePoint", (0.0, 1.88, 0.0)),
          ("Cape", "CapePoint", (0.0, 1.55, 0.19)), ("GloveRight", "GlovePointR", (0.43, 0.84, 0.0)),
          ("GloveLeft", "GlovePointL", (-0.43, 0.84, 0.0))]
HANDS = ["LowArmR", "HandR", "LowArmL", "HandL"]
LEGS = ["LowLegR", "FootR", "LowLegL", "FootL"]


def guid(path):
    return hashlib.md5(("quorvin-skins/" + path).encode()).hexdigest()


def ref(path):
    return {"$path": f"{ROOT}/{path}"}


def write_json(rel, data):
    data = {"$guid": guid(rel), **data}
    file = OUT / rel
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(data, indent=2) + "\n")


def material(name):
    r, g, b = COLOURS[name]
    write_json(f"Materials/{name}.asset.json", {"$type": "Material", "_color": [r, g, b, 1.0]})
    return ref(f"Materials/{name}")


# ---- voxel objects -----------------------------------------------------------------------

class Ids:
    def __init__(self):
        self.n = 0

    def __call__(self):
        self.n += 1
        return self.n


def cube_object(ids, name, pos, scale, colour, mesh="Cube"):
    return {"$id": ids(), "name": name, "components": [
        {"$id": ids(), "$type": "Transform", "_localPosition": list(pos), "_localScale": list(scale)},
        {"$id": ids(), "$type": "MeshFilter", "_mesh": {"$builtin": mesh}},
        {"$id": ids(), "$type": "MeshRenderer", "_materials": [material(colour)]}]}


def voxel_prefab(name, voxels, size=0.1):
    """voxels: list of (x, y, z, colour) in voxel units around the skin point."""
    ids = Ids()
    root = {"$id": ids(), "name": name, "components": [{"$id": ids(), "$type": "Transform"}], "children": []}
    for i, (x, y, z, colour) in enumerate(voxels):
        root["children"].append(cube_object(ids, f"v{i}", (x * size, y * size, z * size), (size, size, size), colour))
    write_json(f"Objects/{name}.prefab.json", {"root": root})
    return ref(f"Objects/{name}")


def box(x0, x1, y0, y1, z0, z1, colour):
    return [(x, y, z, colour) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1) for z in range(z0, z1 + 1)]


OBJECTS = {
    "Mohawk": lambda: [(0, y, z, "Red") for z in range(-2, 3) for y in range(0, 2 + (1 if z in (-1, 0, 1) else 0))],
    "Bob": lambda: box(-2, 2, 0, 0, -2, 2, "Brown") + box(-2, 2, -2, -1, 2, 2, "Brown") +
                   [(x, -1, -2 + 0, "Brown") for x in (-2, 2)],
    "Spikes": lambda: box(-1, 1, 0, 0, -1, 1, "Yellow") + [(x, 1, z, "Yellow") for x in (-2, 0, 2) for z in (-1, 1)] +
                      [(0, 2, 0, "Yellow")],
    "CapeRed": lambda: box(-2, 2, -7, 0, 0, 0, "Red"),
    "CapeGreen": lambda: box(-2, 2, -6, 0, 0, 0, "Green") + box(-3, 3, 0, 0, 0, 0, "Gold"),
    "BoxingGlove": lambda: box(-1, 1, -1, 1, -1, 1, "Red") + [(0, 0, -2, "White")],
    "Claw": lambda: [(x, y, -2, "Silver") for x in (-1, 1) for y in (-2, -1)] + box(-1, 1, 0, 0, -1, 1, "Black"),
    "Headband": lambda: box(-2, 2, 1, 1, -3, -3, "Red") + [(2, 1, z, "Red") for z in (-2, 2)] + [(-3, 0, 2, "Red")],
    "NinjaMask": lambda: box(-2, 2, -1, 0, -3, -3, "Black") + box(-2, 2, 1, 1, -3, -3, "Red"),
    "Crown": lambda: box(-2, 2, 3, 3, -2, 2, "Gold") + [(x, 4, z, "Gold") for x in (-2, 0, 2) for z in (-2, 2)],
    "Antenna": lambda: [(0, y, 0, "Silver") for y in range(3, 6)] + [(0, 6, 0, "Red")],
}


# ---- pictures ------------------------------------------------------------------------------

def png(path, width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


SHAPES = {
    # Each shape: is (u, v) in 0..1 inside the pictogram?
    "sets": lambda u, v: (0.3 < u < 0.7 and 0.3 < v < 0.85) or (0.15 < u < 0.85 and 0.3 < v < 0.45) or
                         ((u - 0.5) ** 2 + (v - 0.2) ** 2 < 0.012),
    "hands": lambda u, v: ((u - 0.5) ** 2 + (v - 0.4) ** 2 < 0.05) or (0.42 < u < 0.58 and 0.4 < v < 0.9),
    "legs": lambda u, v: (0.35 < u < 0.55 and 0.1 < v < 0.75) or (0.35 < u < 0.8 and 0.7 < v < 0.88),
    "hairs": lambda u, v: ((u - 0.5) ** 2 + (v - 0.6) ** 2 < 0.06) and v < 0.62 or
                          (0.25 < u < 0.75 and 0.15 < v < 0.35 and int(u * 10) % 2 == 0),
    "cloaks": lambda u, v: abs(u - 0.5) < 0.12 + 0.25 * v and 0.15 < v < 0.85,
    "gloves": lambda u, v: (0.25 < u < 0.75 and 0.3 < v < 0.75) or (0.75 <= u < 0.85 and 0.4 < v < 0.6),
    "default": lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 < 0.09,
    # A burst: a disc with rays.
    "burst": lambda u, v: (u - 0.5) ** 2 + (v - 0.5) ** 2 < 0.03 or
                          (abs(u - 0.5) < 0.05 or abs(v - 0.5) < 0.05 or abs(abs(u - 0.5) - abs(v - 0.5)) < 0.05)
                          and (u - 0.5) ** 2 + (v - 0.5) ** 2 < 0.13,
}


def icon(name, shape, colour, active):
    size = 96
    c = tuple(int(255 * x) for x in COLOURS[colour])
    ink = c if active else (120, 120, 128)
    back = (250, 246, 236) if active else (70, 72, 84)

    def pixel(x, y):
        u, v = (x + 0.5) / size, (y + 0.5) / size
        # Rounded square with a dark rim.
        dx, dy = max(abs(u - 0.5) - 0.38, 0), max(abs(v - 0.5) - 0.38, 0)
        d = (dx * dx + dy * dy) ** 0.5
        if d > 0.1:
            return (0, 0, 0, 0)
        if d > 0.08:
            return (30, 30, 40, 255)
        if SHAPES[shape](u, v):
            return (*ink, 255)
        return (*back, 255)
    rel = f"Icons/{name}{'' if active else 'Locked'}.png"
    png(OUT / rel, size, size, pixel)
    (OUT / (rel + ".meta.json")).write_text(json.dumps({"$guid": guid(rel), "_wrapMode": "Clamp"}, indent=2) + "\n")
    return ref(f"Icons/{name}{'' if active else 'Locked'}")


# ---- skins ---------------------------------------------------------------------------------

def renderer_elements(parts):
    """parts: slot -> colour or (mesh, colour)."""
    out = []
    for slot, look in parts.items():
        mesh, colour = look if isinstance(look, tuple) else (None, look)
        e = {"Type": slot, "Materials": [material(colour)]}
        if mesh:
            e["Mesh"] = {"$builtin": mesh}
        out.append(e)
    return out


def object_elements(objects):
    return [{"Type": slot, "SkinPrefab": voxel_prefab(obj, OBJECTS[obj]()) if obj else None}
            for slot, obj in objects.items()]


def skin_asset(kind, folder, sid, name, type_string, rarity, ways, payload, colour, shape):
    write_json(f"{folder}/{sid}.asset.json", {
        "$type": kind,
        "_skin": {"SkinId": sid},
        "_skinName": name,
        "_skinType": type_string,
        "_skinRarity": rarity,
        "_weight": 1.0,
        "_sprite": icon(sid, shape, colour, True),
        "_inactiveSprite": icon(sid, shape, colour, False),
        "_skinGetInfos": [{"Type": w, "Value": v} for w, v in ways],
        "_skinInfo": payload,
    })
    return ref(f"{folder}/{sid}")


def config(prefix, defaults, available, first=(), progress=()):
    write_json(f"Configs/SkinsConfig_{prefix}.asset.json", {
        "$type": "SkinsResourcesConfig",
        "DefaultSkins": list(defaults), "AvailableSkins": list(available),
        "FirstPriorityProgressSkins": list(first), "AvailableProgressSkins": list(progress)})


def main():
    # Sets: body colours, the set's own limbs, and a face piece.
    sets = [
        ("set_rookie", "Rookie", "sets", "common", [("MainCurrency", 0)], "Blue",
         {"Pelvis": "Navy", "Chest": "Blue", "Head": "Skin", "UpArmR": "Blue", "UpArmL": "Blue",
          "UpLegR": "Navy", "UpLegL": "Navy"}, "Skin", "Black", {"Face": None}),
        ("set_brawler", "Brawler", "sets", "common", [("MainCurrency", 500)], "Red",
         {"Pelvis": "Black", "Chest": "Red", "Head": "Skin", "UpArmR": "Skin", "UpArmL": "Skin",
          "UpLegR": "Black", "UpLegL": "Black"}, "Skin", "Red", {"Face": "Headband"}),
        ("set_shadow", "Shadow", "sets", "common", [("Ads", 3)], "Black",
         {"Pelvis": "Grey", "Chest": "Black", "Head": "Black", "UpArmR": "Black", "UpArmL": "Black",
          "UpLegR": "Black", "UpLegL": "Black"}, "Black", "Grey", {"Face": "NinjaMask"}),
        ("set_robot", "Robot", "sets", "common", [("PercentProgress", 100)], "Silver",
         {"Pelvis": "Grey", "Chest": ("Cylinder", "Silver"), "Head": "Silver", "UpArmR": "Grey",
          "UpArmL": "Grey", "UpLegR": "Grey", "UpLegL": "Grey"}, "Silver", "Grey", {"Face": "Antenna"}),
        ("set_champion", "Champion", "premium_sets", "epic", [("PercentProgress", 100)], "Gold",
         {"Pelvis": "White", "Chest": "Gold", "Head": "Skin", "UpArmR": "Gold", "UpArmL": "Gold",
          "UpLegR": "White", "UpLegL": "White"}, "Skin", "Gold", {"Face": "Crown"}),
    ]
    set_refs = []
    for sid, name, type_string, rarity, ways, colour, body, hand, foot, objects in sets:
        payload = {
            "SkinElements": renderer_elements(body),
            "ObjectSkinInfo": {"SkinElements": object_elements(objects)},
            "HandsRenderers": {"SkinElements": renderer_elements({s: hand for s in HANDS})},
            "LegsRenderers": {"SkinElements": renderer_elements({s: foot for s in LEGS})},
        }
        set_refs.append(skin_asset("SetsSkinReward", "Sets", sid, name, type_string, rarity, ways, payload, colour, "sets"))
    config("sets", set_refs[:1], set_refs, (), set_refs[3:])

    def limb_parts(kind, folder, slots, entries):
        refs = []
        for sid, name, rarity, ways, colour, upper, lower, objects in entries:
            looks = {slots[0]: upper, slots[1]: lower, slots[2]: upper, slots[3]: lower}
            payload = {"SkinElements": renderer_elements(looks),
                       "ObjectSkins": {"SkinElements": object_elements(objects)}}
            refs.append(skin_asset(kind, folder, sid, name, kind == "HandsReward" and "hands" or "legs", rarity,
                                   ways, payload, colour, "hands" if kind == "HandsReward" else "legs"))
        return refs

    hands = limb_parts("HandsReward", "Hands", HANDS, [
        ("hands_fists", "Fists", "common", [("MainCurrency", 0)], "Skin", "Skin", ("Cube", "Skin"), {}),
        ("hands_maces", "Maces", "common", [("MainCurrency", 300)], "Grey", "Brown", ("Sphere", "Grey"), {}),
        ("hands_hooks", "Hooks", "common", [("Ads", 2)], "Silver", "Navy", ("Cylinder", "Silver"), {}),
        ("hands_drills", "Drills", "epic", [("Ads", 1)], "Orange", "Orange", ("Capsule", "Yellow"), {}),
    ])
    config("factory_hands", hands[:1], hands)

    legs = limb_parts("LegsReward", "Legs", LEGS, [
        ("legs_boots", "Boots", "common", [("MainCurrency", 0)], "Black", "Navy", ("Cube", "Black"), {}),
        ("legs_wheels", "Wheels", "common", [("MainCurrency", 300)], "Black", "Grey", ("Cylinder", "Black"), {}),
        ("legs_springs", "Springs", "common", [("PercentProgress", 100)], "Yellow", ("Capsule", "Yellow"),
         ("Sphere", "Grey"), {}),
        ("legs_rockets", "Rockets", "epic", [("PercentProgress", 100)], "Orange", "Red", ("Capsule", "Orange"), {}),
    ])
    config("factory_legs", legs[:1], legs, (), legs[2:])

    def object_skins(kind, folder, shape, type_string, entries):
        refs = []
        for sid, name, rarity, ways, colour, objects in entries:
            payload = {"SkinElements": object_elements(objects)}
            refs.append(skin_asset(kind, folder, sid, name, type_string, rarity, ways, payload, colour, shape))
        return refs

    hairs = object_skins("HairsSkinReward", "Hairs", "hairs", "hairs", [
        ("hair_none", "Bald", "common", [("MainCurrency", 0)], "Skin", {"Hat": None}),
        ("hair_mohawk", "Mohawk", "common", [("MainCurrency", 200)], "Red", {"Hat": "Mohawk"}),
        ("hair_bob", "Bob", "common", [("Ads", 2)], "Brown", {"Hat": "Bob"}),
        ("hair_spikes", "Spikes", "epic", [("MainCurrency", 800)], "Yellow", {"Hat": "Spikes"}),
    ])
    config("hairs", hairs[:1], hairs)
    cloaks = object_skins("CloakSkinReward", "Cloaks", "cloaks", "cloaks", [
        ("cloak_none", "No cloak", "common", [("MainCurrency", 0)], "Grey", {"Cape": None}),
        ("cloak_red", "Red cloak", "common", [("MainCurrency", 400)], "Red", {"Cape": "CapeRed"}),
        ("cloak_hero", "Hero cloak", "epic", [("Ads", 3)], "Green", {"Cape": "CapeGreen"}),
    ])
    config("cloaks", cloaks[:1], cloaks)
    gloves = object_skins("GlovesSkinReward", "Gloves", "gloves", "gloves", [
        ("gloves_none", "Bare", "common", [("MainCurrency", 0)], "Skin", {"GloveRight": None, "GloveLeft": None}),
        ("gloves_boxing", "Boxing", "common", [("MainCurrency", 250)], "Red",
         {"GloveRight": "BoxingGlove", "GloveLeft": "BoxingGlove"}),
        ("gloves_claws", "Claws", "epic", [("Ads", 2)], "Silver", {"GloveRight": "Claw", "GloveLeft": "Claw"}),
    ])
    config("gloves", gloves[:1], gloves)
    examples = []
    for sid, name, colour in [("example_plain", "Plain", "Teal"), ("example_purple", "Purple", "Purple"),
                              ("example_pink", "Pink", "Pink")]:
        payload = {"SkinElements": renderer_elements({"Chest": colour, "UpArmR": colour, "UpArmL": colour})}
        examples.append(skin_asset("ExampleSkinReward", "Example", sid, name, "default", "common",
                                   [("MainCurrency", 0 if sid == "example_plain" else 100)], payload, colour, "default"))
    config("example", examples[:1], examples)

    write_json("Settings/ProgressSkinSettings.asset.json", {"$type": "ProgressSkinSettings"})
    ids = character()
    popup(ids)


def character():
    """The menu character: block parts in mesh-renderer slots and object points, dressed by the
    player strategy on its combo applier."""
    ids = Ids()
    root_id, transform_id = ids(), ids()
    children, slots = [], []
    for slot, pos, scale in PARTS:
        part = cube_object(ids, slot, pos, scale, "White")
        children.append(part)
        filter_id, renderer_id = part["components"][1]["$id"], part["components"][2]["$id"]
        slots.append({"SkinType": slot, "Renderer": {"$ref": renderer_id}, "Filter": {"$ref": filter_id}})
    points = []
    for slot, name, pos in POINTS:
        pid, tid = ids(), ids()
        children.append({"$id": pid, "name": name,
                         "components": [{"$id": tid, "$type": "Transform", "_localPosition": list(pos)}]})
        points.append({"SkinType": slot, "SkinPoint": [{"$ref": tid}]})
    mesh_id, objects_id, strategy_id, combo_id = ids(), ids(), ids(), ids()
    root = {"$id": root_id, "name": "SkinCharacter", "components": [
        {"$id": transform_id, "$type": "Transform"},
        {"$id": mesh_id, "$type": "CharacterMeshRendererSkinController", "_skinContainers": slots},
        {"$id": objects_id, "$type": "CharacterObjectsSkinController", "_skinContainers": points},
        {"$id": strategy_id, "$type": "PlayerSkinControllerImplementation"},
        {"$id": combo_id, "$type": "CharactersComboSkinController", "_implementation": {"$ref": strategy_id},
         "_objectsSkinController": {"$ref": objects_id}, "_meshRendererSkinController": {"$ref": mesh_id}},
        {"$id": ids(), "$type": "PlayerCharacterVisual", "_comboSkinController": {"$ref": combo_id},
         "_playerSkinControllerImplementation": {"$ref": strategy_id}},
    ], "children": children}
    write_json("SkinCharacter.prefab.json", {"root": root})
    return {"combo": combo_id}


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0)):
    return {"$type": "RectTransform", "_anchorMin": list(anchor_min), "_anchorMax": list(anchor_max),
            "_anchoredPosition": list(pos), "_sizeDelta": list(size)}


def centred(pos, size):
    return rect((0.5, 0.5), (0.5, 0.5), pos, size)


def text(oid, value, size, colour=(1, 1, 1, 1)):
    return {"$id": oid, "$type": "Text", "_text": value, "_fontSize": size, "_alignment": 4,
            "_color": list(colour), "_raycastTarget": False}


def button(ids, name, pos, size, colour, label, label_colour):
    bid = ids()
    return bid, {"name": name, "components": [centred(pos, size), {"$type": "Image", "_color": list(colour)},
                                               {"$id": bid, "$type": "Button"}],
                 "children": [{"name": "Label", "components": [rect((0, 0), (1, 1)),
                                                              text(ids(), label, 64, label_colour)]}]}


def popup(character_ids):
    """The new-skin popup for a portrait 1080 x 1920 canvas: title, the skin's type text, a live
    preview of the skin on the block character (rendered into a texture far below the scene),
    its picture, and the get (rewarded video) and skip buttons."""
    write_json("UI/SkinPreview.asset.json", {"$type": "RenderTexture", "_width": 512, "_height": 640})
    ids = Ids()
    ids.n = 1000
    canvas, raycaster, screen = ids(), ids(), ids()
    new_text, illustration, skin_image, preview = ids(), ids(), ids(), ids()
    get_id, get = button(ids, "GetButton", (0, -470), (720, 190), (0.30, 0.78, 0.36, 1), "Watch video: get it",
                         (1, 1, 1, 1))
    skip_id, skip = button(ids, "SkipButton", (0, -640), (520, 120), (0.25, 0.25, 0.32, 1), "No, thanks",
                           (0.85, 0.85, 0.9, 1))
    burst = icon("new_skin", "burst", "Gold", True)
    infos = [{"Type": t, "Text": label, "IllustrationSprite": burst} for t, label in
             [("sets", "New outfit!"), ("premium_sets", "Legendary outfit!"), ("hands", "New hands!"),
              ("legs", "New legs!"), ("hairs", "New hair!"), ("cloaks", "New cloak!"), ("gloves", "New gloves!")]]
    sprites = [{"Type": t, "Sprite": ref(f"Icons/{icon_name}")} for t, icon_name in
               [("sets", "set_rookie"), ("premium_sets", "set_champion"), ("hands", "hands_fists"),
                ("legs", "legs_boots")]]
    panel = {"name": "Panel", "components": [centred((0, 40), (940, 1500)), {"$type": "Image", "_color": [0.16, 0.18, 0.34, 1]}],
             "children": [
                 {"name": "Title", "components": [centred((0, 620), (860, 140)), text(ids(), "Congratulations!", 88,
                                                                                  (1.0, 0.85, 0.2, 1))]},
                 {"name": "SkinType", "components": [centred((0, 500), (860, 110)), text(new_text, "New skin!", 72)]},
                 {"name": "Preview", "components": [centred((0, 60), (640, 800)),
                                                   {"$id": preview, "$type": "RawImage",
                                                    "_texture": ref("UI/SkinPreview"), "_raycastTarget": False}]},
                 {"name": "Illustration", "components": [centred((300, 380), (180, 180)),
                                                        {"$id": illustration, "$type": "Image", "_raycastTarget": False}]},
                 {"name": "SkinPicture", "components": [centred((-300, 380), (180, 180)),
                                                       {"$id": skin_image, "$type": "Image", "_raycastTarget": False}]},
                 get, skip]}
    character_id = ids()
    rig_id = ids()
    rig = {"$id": rig_id, "name": "PreviewRig", "components": [{"$type": "Transform", "_localPosition": [0, -1000, 0]}], "children": [
        {"name": "PreviewCamera", "components": [
            {"$type": "Transform", "_localPosition": [0, 1.1, -3.4]},
            {"$type": "Camera", "_clearFlags": "SolidColor", "_backgroundColor": [0.30, 0.34, 0.58, 1],
             "_targetTexture": ref("UI/SkinPreview"), "_depth": -5}]},
        {"name": "PreviewLight", "components": [{"$type": "Transform", "_localRotation": [0.41, -0.23, 0.11, 0.88]},
                                                {"$type": "Light"}]},
        # The preview wears only what the popup gives it: no player strategy.
        {"$id": character_id, "$template": ref("SkinCharacter"), "name": "PreviewCharacter",
         "overrides": {str(character_ids["combo"]): {"_implementation": None}}}]}
    root = {"$id": ids(), "name": "ProgressSkinScreen", "components": [
        rect((0, 0), (1, 1)), {"$id": canvas, "$type": "Canvas"}, {"$id": raycaster, "$type": "GraphicRaycaster"},
        {"$type": "ProgressSkinScreen", "screenCanvas": {"$ref": canvas}, "raycaster": {"$ref": raycaster},
         "_characterSkinControllers": [{"$ref": [character_id, character_ids["combo"]]}],
         "_getButton": {"$ref": get_id}, "_skipButton": {"$ref": skip_id}, "_addSkinAdPlacement": "add_skin_screen",
         "_invokeDelay": 0.3, "_hideDelay": 0.5, "_newSkinText": {"$ref": new_text},
         "_illustrationImage": {"$ref": illustration}, "_uiInfos": infos, "_previewRoot": {"$ref": rig_id},
         "_skinImage": {"$ref": skin_image}, "_infos": sprites}],
        "children": [{"name": "Dim", "components": [rect((0, 0), (1, 1)), {"$type": "Image", "_color": [0, 0, 0, 0.6]}]},
                     panel, rig]}
    write_json("UI/ProgressSkinScreen.prefab.json", {"root": root})


if __name__ == "__main__":
    main()
