"""The art catalogue, docs/art.md: one line per picture, written with the SVGs."""
import os

EXTRAS_HEIGHT = 1024  # the extras atlas, as tools/atlas_pack.cpp makes it

# id: (what it shows, where the game draws it, the largest width the screens draw it at)
ENTRIES = {
    'top': ('dark panelled header with a brass trim at its foot', 'top bar of the dining room, stretched', '720 x (135 + extra/2)'),
    'shade': ('vertical shadow gradient', 'over the foot of the room, above the counter', '720 x 110'),
    'bar': ('kitchen counter: marble top, panelled wooden front', 'behind the stoves', '720'),
    'tray': ('dark slate tray with a brass lip (a strip, same all the way across)', 'under the kitchen, behind cards and keys, stretched', '720 x (355 + extra/2)'),
    'key0': ('gold pill key', 'key row: store', '192 x 86'),
    'key1': ('mint pill key', 'key row: lab, and the moon key when charged', '144 x 86 / 183 x 86'),
    'key2': ('dark pill key with a brass edge', 'key row: moon key charging, help', '183 x 86 / 141 x 86'),
    'card0': ('dish card, lavender', 'dish card slot 0', '150 x 159'),
    'card1': ('dish card, pink', 'dish card slot 1', '150 x 159'),
    'card2': ('dish card, mint', 'dish card slot 2', '150 x 159'),
    'card3': ('dish card, gold', 'dish card slot 3', '150 x 159'),
    'pause': ('round pause button', 'top bar of the floor', '53'),
    'stove': ('iron stove with a glowing burner and oven window', 'the three stoves; crew portrait of the repairer; shop row', '136'),
    'sponge': ('yellow-green sponge with soap bubbles', 'dirty stove; crew portrait of the cleaner', '74'),
    'vapor': ('soft white steam puff', 'cooking steam, kitchen hatch, tea urn', '50'),
    'spark': ('white four-point twinkle (tinted gold or mint by the game)', 'everywhere: stoves, floor, hints, coin shower', '30'),
    'sparkle': ('soft pool of shadow and light on the floor', 'under tables, chairs, walking guests and waiters', '133'),
    'disc': ('plain white disc (tinted by the game)', 'ready halo behind a bubble, ready dot, dotted line', '89'),
    'ring': ('white floor ring (tinted by the game)', 'arranging furniture', '146'),
    'lock': ('gold padlock', 'locked stoves, cards, map nodes, hire plate', '54'),
    'ladle': ('steel ladle with a wooden handle and a drop of soup', 'beside the hired chef', '91'),
    'kettle': ('copper pot of orange soup, its lid set ajar', 'on the counter beside the hired chef', '124'),
    'flame': ('orange flame', 'card cooking mark; shop row; briefing icon', '111'),
    'tool': ('wrench with a red grip', 'broken stove badge', '63'),
    'sauce': ('red squeeze bottle of sauce', 'sauce badge on a stove', '55'),
    'coin': ('gold coin with a crescent moon', 'coin counts, prices, pop-ups, coin shower', '63'),
    'star': ('gold star', 'stars rows (results: 78), map strip, stove and chef level stars', '78'),
    'emptyStar': ('dark empty star', 'stars rows', '78'),
    'gem': ('violet gem', 'difficulty plate and rows; frontier marker on the map', '59'),
    'gift': ('purple present with a gold bow', 'challenge key, catalogue, challenge panel, briefing', '133'),
    'plan': ('blueprint with a pencil', 'expansion key, catalogue, expansion panel, map menu, briefing', '133'),
    'globe': ('blue-green globe', 'language bar and language screen', '61'),
    'moon': ('smiling crescent moon', 'moon key, map menu, briefing, results', '143'),
    'heart': ('red heart', 'lives, little guest mark, cat, shop row, results', '143'),
    'minus': ('magnifier with a minus', 'zoom key when zoomed in', '53'),
    'plus': ('magnifier with a plus', 'zoom key when zoomed out', '53'),
    'checkFood': ('green check mark', 'ready dishes in bubbles, boss cards, language rows', '103'),
    'foodPrev': ('cream arrow pointing left', 'dish page arrow, map arrow, briefing, lives plate', '52'),
    'foodNext': ('cream arrow pointing right', 'dish page arrow, map arrow, language rows', '52'),
    'note': ('gold music note', 'gramophone notes; crew portrait of the musician', '72'),
    'petal': ('pink blossom petal', 'falling from the blossom tree', '13'),
    'bubble': ('cream speech bubble with its tail down right', 'one-dish order above a guest', '134'),
    'vipCrown': ('gold crown with three jewels', 'rich and royal guests, VIP orders', '120'),
    'wisp': ('friendly cyan will-o\'-wisp', 'drifting in the room; wizard guest mark; crew portrait of the wizard; results', '143'),
    'bat': ('purple bat flying left', 'across the room windows, the map and the briefing', '91'),
    'rat': ('grey mouse running left', 'mouse swarm incident', '128'),
    'food0': ('monster burger with horns and googly eyes', 'dish 0 (and every realm burger)', '143'),
    'food1': ('moon shake: purple shake, cream and a crescent biscuit', 'dish 1 in realm 0', '143'),
    'food2': ('fire ramen in a red bowl with a flame, egg and chopsticks', 'dish 2', '143'),
    'food3': ('eye pizza with three eyeball toppings', 'dish 3', '143'),
    'food4': ('brain pie: a wide, low pie in a golden crust, a pink brain on top and a cherry', 'dish 4', '143'),
    'food5': ('slime stew bubbling in a bowl, a bone and two peeking eyes', 'dish 5', '143'),
    'food6': ('zombie fingers: green finger fries in a striped cone with ketchup', 'dish 6', '143'),
    'food7': ('grave cupcake: narrow and tall, dark frosting and a tall tombstone biscuit', 'dish 7', '143'),
    'dessert1': ('ghost pudding with a caramel top and a shy face', 'dish 1 in the cemetery', '143'),
    'dessert2': ('red velvet cake slice with a chocolate bat', 'dish 1 in the castle', '143'),
    'dessert3': ('glowing blue plasma jelly with a lightning bolt', 'dish 1 in the laboratory', '143'),
    'dessert4': ('dew ice cream: three green scoops, a leaf and a dew drop', 'dish 1 in the forest', '143'),
    'dessert5': ('fire cream: a burning crème in a ramekin', 'dish 1 in hell\'s restaurant', '143'),
    'headChef': ('young mint-skinned cook with a spoon', 'the kitchen without a hired chef; briefing', '226'),
    'paidChef': ('proud purple head chef with a tall toque, moustache and a tarragon sprig', 'hired chef; crew portrait; language and credits mascot', '294'),
    'pal0': ('stitched green zombie, hunched, both arms stiffly out towards its table, seated facing right', 'guest of head type 0 on a chair left of its table', '161'),
    'pal1': ('little sheet ghost, seated facing right', 'guest of head type 1', '161'),
    'pal2': ('one-eyed purple horned blob sitting straight on the seat, waving a stubby arm, facing right', 'guest of head type 2', '161'),
    'pal3': ('broad werewolf in a plaid shirt, arms folded, a bushy tail behind, seated facing right', 'guest of head type 3', '161'),
    'pal4': ('lanky pumpkin-head gent in a green suit and bow tie, legs crossed, holding up a teacup, facing right', 'guest of head type 4', '161'),
    'left0': ('zombie, seated facing left', 'guest of head type 0 on a chair right of its table', '161'),
    'left1': ('ghost, seated facing left', 'guest of head type 1', '161'),
    'left2': ('cyclops, seated facing left', 'guest of head type 2', '161'),
    'left3': ('werewolf, seated facing left', 'guest of head type 3', '161'),
    'left4': ('pumpkin-head, seated facing left', 'guest of head type 4', '161'),
    'walk0x0': ('zombie shuffling with its arms held out, left foot up', 'guest walking in or out', '113'),
    'walk0x1': ('zombie shuffling with its arms held out, right foot up', 'guest walking in or out', '113'),
    'walk1x0': ('ghost floating, sheet swaying one way', 'guest walking in or out', '113'),
    'walk1x1': ('ghost floating, sheet swaying the other way', 'guest walking in or out', '113'),
    'walk2x0': ('cyclops blob hopping, squashed down', 'guest walking in or out', '113'),
    'walk2x1': ('cyclops blob hopping, stretched up, arms raised', 'guest walking in or out', '113'),
    'walk3x0': ('werewolf walking, tail swinging, left foot up', 'guest walking in or out', '113'),
    'walk3x1': ('werewolf walking, tail swinging, right foot up', 'guest walking in or out', '113'),
    'walk4x0': ('pumpkin-head striding on long thin legs, left foot up', 'guest walking in or out', '113'),
    'walk4x1': ('pumpkin-head striding on long thin legs, right foot up', 'guest walking in or out', '113'),
    'pal6': ('skeleton waiter in a waistcoat holding up a cloche', 'first waiter standing; waiter crew portrait; shop row; map menu', '109'),
    'pal7': ('imp waitress in an apron holding up a cloche', 'second waiter standing; shop row', '109'),
    'walk6x0': ('skeleton waiter walking, left foot up', 'first waiter on the way', '108'),
    'walk6x1': ('skeleton waiter walking, right foot up', 'first waiter on the way', '108'),
    'walk7x0': ('imp waitress walking, left foot up', 'second waiter on the way', '108'),
    'walk7x1': ('imp waitress walking, right foot up', 'second waiter on the way', '108'),
    'desk0': ('round wooden table with a lace doily', 'table of level 1', '151'),
    'desk1': ('purple-draped special table with gold trim, a candle and a rose', 'special table', '151'),
    'chair0': ('wooden chair with a red cushion, back on the left', 'chair left of its table; store key; expansion rows', '134'),
    'chair1': ('velvet special chair, back on the left', 'special chair left of its table', '134'),
    'right0': ('wooden chair, back on the right', 'chair right of its table', '134'),
    'right1': ('velvet special chair, back on the right', 'special chair right of its table', '134'),
    'item1': ('table set: a chair and a table', 'catalogue, arranging panel', '117'),
    'item2': ('special set: velvet chair, special table and a crown', 'catalogue, arranging panel', '117'),
    'item3': ('bookshelf of books, potions, a skull and a candle (guests wait longer)', 'decoration 3', '155'),
    'item4': ('brass gramophone (music notes float from its horn)', 'decoration 4', '155'),
    'item5': ('clay pot of fresh tarragon (the kitchen cooks faster)', 'decoration 5', '155'),
    'item6': ('lamp post with a cafe sign of a steaming cup (a spark at its lamp; guests come sooner)', 'decoration 6', '155'),
    'item7': ('pink blossom tree in a pot (petals fall from it)', 'decoration 7', '155'),
    'item8': ('tall crooked clock (a spark at its tip; the night lasts longer)', 'decoration 8', '155'),
    'item9': ('brass tea urn with a slice of cake (steam rises; desserts sell better)', 'decoration 9', '155'),
    'item10': ('black cat curled on a purple cushion (a heart until petted)', 'decoration 10', '155'),
    'boss1': ('squat round-bellied ogre, fork and knife raised high in both fists, a bib', 'boss of night 5: map, briefing, battle (its foot fades out under the name)', '360'),
    'boss2': ('tall stooped zombie king: leaning head under a tall crown, a cape flaring to the foot, a long sceptre', 'boss of night 10', '360'),
    'boss3': ('floating necromancer: a tall pointed hood with glowing eyes, a robe fraying into wisps, a skull staff; green rim light', 'boss of night 15', '360'),
    'boss4': ('three-headed monster: angry, happy and sleepy heads on three necks spread like a fan', 'boss of night 20', '360'),
    'boss5': ('broad chef of darkness: a tall solid black toque, red eyes, a cleaver swung overhead; red rim light', 'boss of night 25', '360'),
    'boss6': ('ruler of the blood moon: a vampire lord with a bat-wing cape spread wide before a red moon', 'boss of night 30', '360'),
    'boss7': ('blocky stone giant: boulder shoulders above a small low head, fists hanging, glowing cracks', 'boss of night 35', '360'),
    'boss8': ('slender ice queen, whole from her icicle crown to a gown flaring into a wide bell, an ice wand', 'boss of night 40', '360'),
    'boss9': ('shadow summoner: a wide wraith of many eyes, clawed arms flung up, over a summoning circle; violet rim light', 'boss of night 45', '360'),
    'boss10': ('forest dragon rearing on an S-shaped neck, looking down, leafy wing raised, tail curled', 'boss of night 50', '360'),
    'boss11': ('plump demon cook with a blaze of hair, a frying pan raised over his shoulder', 'boss of night 55', '360'),
    'boss12': ('sultan of the last dawn: a tall onion-domed turban with a jewel, wide robes before the rising sun', 'boss of night 60', '360'),
}

REALM_NAMES = ['midnight alleys', 'foggy cemetery', 'vampire castle', 'zombie laboratory',
               'cursed forest', "hell's restaurant"]
SKIES = ['rooftops with warm windows under a big full moon crossed by thin streaks of cloud',
         'a thin crescent low over the graves, the old gate with its green light, banks of fog',
         'the castle on its crag before a huge blood-red moon, bats crossing it',
         'the laboratory tower under heavy storm clouds (no moon), struck by lightning',
         'a small green moon through a canopy of leaves, twisted trees full of fireflies',
         'volcanoes, a lava river and embers under plumes of smoke (no moon)']
ROOMS = ['purple star paper, paper lanterns, arched curtained windows, a plank floor with a round rug',
         'stone blocks under a vaulted ceiling, pointed windows with cobwebs, candles, flagstones in fog',
         'damask walls in gold-framed panels, chandelier, banners and torches, a red runner over '
         'black and red marble',
         'blue tiles with a hazard stripe, ceiling pipes, portholes, caged bulbs, flasks, a riveted '
         'steel floor with a grated mat',
         'walls of round logs with roots at their foot, vines, firefly jars, windows cut in the logs, '
         'moss with a fairy ring of mushrooms',
         'dark bricks with glowing joints, barred windows, braziers, obsidian slabs with lava seams '
         'around a glowing grate']


def write(pics, path):
    out = ['# Art catalogue', '',
           'Every picture of the game: what it shows, where the screens draw it, the widest the',
           'screens draw it (canvas units) and its raster in pixels. Sources are assets/art/; see',
           'assets/art/README.md for how they are built.', '',
           '| id | shows | drawn | widest | raster |', '|---|---|---|---|---|']
    by = {p.id: p for p in pics}
    for pid, (what, where, size) in ENTRIES.items():
        p = by[pid]
        out.append('| `%s` | %s | %s | %s | %d x %d |' % ((pid, what, where, size) + p.raster()))
    missing = sorted(set(by) - set(ENTRIES) - {'sky%d' % i for i in range(6)} -
                     {'room%d' % i for i in range(6)})
    if missing:
        raise SystemExit('no catalogue line for: ' + ' '.join(missing))
    out += ['', '## Skies and rooms', '',
            'Skies are portrait backdrops scaled to cover the screen and cropped at the sides, so',
            'their subject sits in the middle third. Rooms are drawn over 1296 x 1512 room units',
            '(room x -288 to 1008, y 130 to 1642): the floor starts at the shallow V',
            'y = 445 + 0.49 |x - 360|, the windows are centred at x 141 and 579 (y 310 to 414),',
            'the kitchen hatch opens at x 261 to 459, y 305 to 371 (steam at 360, 316) and the door',
            'stands at (604, 361), 75 x 165.', '',
            '| id | shows | raster |', '|---|---|---|']
    for i in range(6):
        for kind, text in (('sky', SKIES[i]), ('room', ROOMS[i])):
            p = by['%s%d' % (kind, i)]
            out.append('| `%s%d` | %s: %s | %d x %d |' % ((kind, i, REALM_NAMES[i], text) + p.raster()))
    sky, room, boss = by['sky0'].raster(), by['room0'].raster(), by['boss1'].raster()
    mb = lambda w, h: '%.1f MB' % (w * h * 4 / 2 ** 20)  # noqa: E731
    out += ['', '## Textures and memory', '',
            'Every texture the art makes, with its memory as RGBA. Only the atlases are held all',
            'the time; one sky, one room and the two bosses drawn last are held besides, and the',
            'skies, rooms and bosses of realms not on screen are not loaded at all.', '',
            '| texture | pixels | memory | held |', '|---|---|---|---|',
            '| `Art/atlas` | 2048 x 4096 | %s | always |' % mb(2048, 4096),
            '| `Art/extras` | 2048 x %d | %s | always |' % (EXTRAS_HEIGHT, mb(2048, EXTRAS_HEIGHT)),
            '| `Art/sky0`..`5` | %d x %d | %s each | the realm shown |' % (sky + (mb(*sky),)),
            '| `Art/room0`..`5` | %d x %d | %s each | the realm whose dining room was drawn last |' % (room + (mb(*room),)),
            '| `Art/boss1`..`12` | %d x %d | %s each | the two drawn last |' % (boss + (mb(*boss),)), '',
            'Skies and rooms are sized for a 1440 x 3200 phone, so they are never enlarged there;',
            'both are larger than 2048 pixels. A host whose texture limit (GL_MAX_TEXTURE_SIZE) is',
            'below a picture\'s size must load it halved: it is drawn stretched to the screen in any',
            'case, so only sharpness is lost. Every other texture fits in 2048.']
    out.append('')
    with open(path, 'w') as f:
        f.write('\n'.join(out))
