#!/usr/bin/env python3
"""An automated player: plays Tarragon through tarragon-headless like a finger on the glass.

    tools/autoplayer.py BUILD_DIR [--nights N] [--bosses B] [--endless SECONDS]
                        [--survival SECONDS] [--daily SECONDS] [--pace FRAMES] [--rss]
                        [--rss-growth-kb KB] [--report PATH] [--quiet]

It starts the game as a new player, picks English, plays the story from night 1 (buying
upgrades, crew, furniture and wings, opening realms, fighting the bosses) until night N is won
(60 by default) or B boss nights were played, then an endless run of the given game time, a
survival run and a daily challenge. It acts only by `tap` and `frame`; it reads the record
(`save`, `call`) to decide, the way a player reads the screen. After every frame and tap it
checks the record: `Valid` and `CampaignValid` (on a copy, in a second headless process, so the
check cannot touch the game), coins never negative, stocks within 0..5, no NaN, and a page that
fits the state of the shift. The first broken rule stops the run with exit status 1.

The report (text on stdout, JSON at --report) gives the nights won on the first try, the stars,
coins over time and the losses by night; with --rss the resident memory of the game process.
"""
import argparse
import json
import math
import os
import subprocess
import sys
import time

DT = 0.1
SCREEN = [1080, 2100]  # 720 x 1400 canvas units: canvas and design units coincide
PAGES = ["Floor", "Shop", "Pause", "Results", "Confirm", "Furniture", "Place", "Expand",
         "Challenge", "Difficulty", "Map", "Modes", "Crew", "Market", "Brief", "Guide",
         "Language", "Credits"]
# Pages that only exist around a shift that is under way.
SHIFT_PAGES = {"Floor", "Shop", "Pause", "Confirm", "Furniture", "Place", "Expand", "Challenge",
               "Difficulty", "Brief"}
MAX_STOCK = 5
# What the map asks for the next realm (read off its button; kept for saving up in advance).
VENUE_PRICE = {2: 1950, 3: 4500, 4: 7250, 5: 9800, 6: 11900}


class RuleBroken(Exception):
    pass


class Headless:
    def __init__(self, build):
        exe = os.path.join(build, "tarragon-headless")
        args = [exe, "--data", os.path.join(build, "data")]
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True, bufsize=1)

    def ask(self, **kw):
        self.proc.stdin.write(json.dumps(kw) + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise RuleBroken(f"headless process ended on {kw}")
        answer = json.loads(line)
        if "error" in answer:
            raise RuleBroken(f"{kw} answered {answer}")
        return answer

    def rss_kb(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=30)


def find_nan(value, path=""):
    """A float that was NaN or infinite is written as null; the record holds no other nulls."""
    if value is None:
        return path or "(root)"
    if isinstance(value, float) and not math.isfinite(value):
        return path
    if isinstance(value, dict):
        for k, v in value.items():
            p = find_nan(v, f"{path}.{k}" if path else k)
            if p:
                return p
    if isinstance(value, list):
        for i, v in enumerate(value):
            p = find_nan(v, f"{path}.{i}")
            if p:
                return p
    return None


class Player:
    def __init__(self, build, quiet=False, sample_rss=False):
        self.build = build
        self.pace = 1  # frames between two actions on the floor: 1 is ten taps a second
        self.restarts = True  # kill and restart the game now and then (not while measuring it)
        self.date = 0
        self.game = Headless(build)
        self.judge = Headless(build)  # validates copies of the record
        self.quiet = quiet
        self.sample_rss = sample_rss
        self.rec = None
        self.page = None
        self.clock = 0.0  # game seconds played
        self.frames = 0
        self.checks = 0
        self.complex = {}
        self.log = {"nights": {}, "coins": [], "rss": [], "runs": {}, "purchases": [],
                    "actions": {}}
        self.attempts = {}
        self.best = None  # campaign progress so far, which never goes back

    # ---- the finger ----
    def frame(self, dt=DT):
        self.page = self.game.ask(op="frame", dt=dt)["page"]
        self.clock += dt
        self.frames += 1
        self.check()

    def back(self):
        self.page = self.game.ask(op="frame", dt=0.0, back=True)["page"]
        self.frames += 1
        self.check()

    def interrupt(self):
        """The phone rings mid-shift: the game goes to the background and comes back paused."""
        clock = (self.rec["time"], self.rec["elapsed"])
        self.game.ask(op="pause", paused=True)
        for _ in range(20):
            self.frame()
        self.game.ask(op="pause", paused=False)
        self.frame(0.0)
        if self.page != "Pause":
            raise RuleBroken(f"back from the background on {self.page}, not the pause menu")
        if (self.rec["time"], self.rec["elapsed"]) != clock:
            raise RuleBroken(f"the shift clock ran in the background: {clock} to "
                             f"{(self.rec['time'], self.rec['elapsed'])}")
        self.log["actions"]["interrupted"] = self.log["actions"].get("interrupted", 0) + 1
        self.press("Continue")

    def restart(self):
        """The game is closed and started again from its preference store: nothing is lost."""
        before = self.rec
        self.game.ask(op="quit")  # saves, as the shell does at quit
        prefs = self.game.ask(op="prefs")["prefs"]
        self.game.close()
        self.game = Headless(self.build)
        self.game.ask(op="today", date=self.date)
        self.page = self.game.ask(op="start", screen=SCREEN, prefs=prefs)["page"]
        self.frame(0.0)
        keep = ["coins", "night", "kind", "served", "income", "lost", "live", "started", "time",
                "orders", "stock", "pans", "perks", "capacity", "wing"]
        changed = [k for k in keep if self.rec[k] != before[k]]
        if changed or self.rec["book"] != before["book"]:
            raise RuleBroken(f"a restart changed {changed or 'book'}")
        want = "Pause" if before["live"] and before["started"] else \
            "Brief" if before["live"] else "Results" if before["settled"] else "Map"
        if self.page != want:
            raise RuleBroken(f"a restart opened {self.page}, not {want}")
        self.log["actions"]["restarted"] = self.log["actions"].get("restarted", 0) + 1

    def tap(self, x, y):
        self.page = self.game.ask(op="tap", x=x, y=y)["page"]
        self.check()

    def say(self, *a):
        if not self.quiet:
            print(*a, flush=True)

    def act(self, what, x, y):
        self.log["actions"][what] = self.log["actions"].get(what, 0) + 1
        self.tap(x, y)

    # ---- what the player sees ----
    def call(self, name, *args):
        return self.game.ask(op="call", name=name, args=list(args))["result"]

    def screen(self):
        """The tappable rectangles of the last frame with the texts and pictures drawn inside."""
        links = self.game.ask(op="links")["links"]
        draws = self.game.ask(op="draws")["draws"]
        out = []
        for x, y, w, h in links:
            texts = [d[1] for d in draws if d[0] == "Text" and abs(d[2] - x) <= w / 2
                     and abs(d[3] - y) <= h / 2]
            out.append((x, y, w, h, " ".join(texts)))
        return out, draws

    def find(self, word, links=None):
        if links is None:
            links, _ = self.screen()
        for exact in (True, False):
            for x, y, w, h, text in reversed(links):  # later links win, as in the game
                t = text.lower().strip()
                if (t == word.lower()) if exact else (word.lower() in t):
                    return x, y
        return None

    def press(self, word, links=None):
        spot = self.find(word, links)
        if spot is None:
            return False
        if self.page in ("Results", "Brief"):
            # Read first: these screens take no press in their first 0.6 s.
            for _ in range(4):
                self.frame(0.2)
        self.tap(*spot)
        self.frame(0.0)
        return True

    # ---- the referee ----
    def check(self):
        rec = self.game.ask(op="save")["record"]
        self.rec = rec
        self.checks += 1
        verdict = self.judge.ask(op="load", record=rec)
        where = f"page {self.page}, night {rec.get('night')}, kind {rec.get('kind')}"
        if not verdict["valid"] or not verdict["campaignValid"]:
            raise RuleBroken(f"record fails Valid/CampaignValid {verdict} at {where}")
        if rec["coins"] < 0:
            raise RuleBroken(f"coins {rec['coins']} at {where}")
        if any(s < 0 or s > MAX_STOCK for s in rec["stock"]):
            raise RuleBroken(f"stock {rec['stock']} at {where}")
        nan = find_nan(rec)
        if nan:
            raise RuleBroken(f"NaN in {nan} at {where}")
        book = rec["book"]
        if any(i < 0 or i > 5 or not book["hired"][i] for i in book["team"]) or \
                len(set(book["team"])) != len(book["team"]):
            raise RuleBroken(f"team {book['team']} of hired {book['hired']} at {where}")
        if any(e < 0 or e > 100 for e in book["energy"]):
            raise RuleBroken(f"crew energy {book['energy']} at {where}")
        if any(s < 0 or s > 3 for s in book["stars"]):
            raise RuleBroken(f"stars {book['stars']} at {where}")
        if rec["capacity"] > 6 + 3 * rec["wing"]:
            raise RuleBroken(f"{rec['capacity']} seats in wing {rec['wing']} at {where}")
        if self.best is not None:
            if book["frontier"] < self.best["frontier"] or book["venues"] < self.best["venues"]:
                raise RuleBroken(f"the campaign went back: {self.best} to frontier "
                                 f"{book['frontier']} venues {book['venues']} at {where}")
            lower = [n + 1 for n, (a, b) in enumerate(zip(self.best["stars"], book["stars"]))
                     if b < a]
            if lower:
                raise RuleBroken(f"stars of nights {lower} went down at {where}")
        self.best = {"frontier": book["frontier"], "venues": book["venues"],
                     "stars": list(book["stars"])}
        if self.page not in PAGES:
            raise RuleBroken(f"unknown page {self.page}")
        if self.page in SHIFT_PAGES and not rec["live"]:
            raise RuleBroken(f"{self.page} shows without a live shift at {where}")
        if self.page == "Results" and not (rec["settled"] or rec["done"]):
            raise RuleBroken(f"Results without a finished shift at {where}")
        if self.page == "Map" and rec["live"]:
            raise RuleBroken(f"map shows during a live shift at {where}")

    # ---- a shift ----
    def card_slot(self, draws, dish):
        """The card of `dish` when the page of cards that shows it is up ("1/2" or "2/2")."""
        for d in draws:
            if d[0] == "Text" and d[1] in ("1/2", "2/2") and 1045 <= d[3] < 1115:
                return dish % 4 if int(d[1][0]) - 1 == dish // 4 else None
        raise RuleBroken("no dish-card page number on the floor")

    def seat_spot(self, seat):
        rec = self.rec
        scale = 720.0 / (720 + 192 * rec["wing"])
        x = rec["px"][seat + 15]
        y = rec["py"][seat + 15]

        def design(rx, ry):
            return (rx - 360) * scale + 360, (ry - 130) * scale + 130

        # The guest (or its bubble) scores 0 for its own chair; keep clear of the stoves and chef.
        gx, gy = design(x, y - 92)
        if 230 < gy < 850:
            return gx, gy
        bx = x + 96 if design(x, 0)[0] <= 720 - 150 * scale else x - 96
        bx = min(max(bx, 105 / scale + 4), 720 / scale - 105 / scale - 4)
        bx, by = design(bx, y - 142)
        return bx, max(230, min(by, 850))

    def is_complex(self, dish):
        key = (self.rec["scene"], tuple(self.rec["book"]["licenses"]), dish)
        if key not in self.complex:
            self.complex[key] = self.call("Complex", dish)
        return self.complex[key]

    def shift_step(self):
        """One finger action on the dining room, the most urgent first."""
        rec = self.rec
        links, draws = self.screen()
        if rec["boss"] and rec["entry"] > 0:
            self.act("boss start", 360, 700)
            return
        # The preparation card of a two-step dish is open.
        first = [l for l in links if abs(l[0] - 209) < 2 and abs(l[1] - 793) < 2]
        if first:
            if self.prep_step == 0:
                self.act("prep step 1", 209, 793)
                self.prep_step = 1
            else:
                self.act("prep step 2", 508, 793)
                self.prep_step = 0
            return
        stoves = rec["perks"][2] + 1
        if rec["incident"] == 1 and rec["hazard"] > 0:
            for d in draws:
                if d[0] == "Image" and d[1] == "rat":
                    self.act("mouse", d[2] + d[4] / 2, d[3] + d[5] / 2)
                    return
        if 0 <= rec["fault"] < stoves and self.frames % 3 == 0:
            self.act("repair", 88 + 138 * rec["fault"], 990)
            return
        for k in range(stoves):
            if k == rec["fault"]:
                continue
            if rec["pans"][k] >= 0 and rec["cook"][k] <= 0:
                self.act("sauce" if rec["rune"][k] else "lift", 88 + 138 * k, 990)
                return
            if rec["pans"][k] < 0 and rec["dirty"][k]:
                self.act("wash", 88 + 138 * k, 990)
                return
        # Boss order cards.
        queue = rec["queue"]
        if rec["boss"] and queue:
            n = len(queue)
            ready = [d < 0 or self.call("CountReady", d) > 0 for d in queue]
            for i, d in enumerate(queue):
                if d >= 0 and ready[i]:
                    if self.call("Triple") and not all(ready):
                        break
                    self.act("boss card", 465 - 105 * n + 210 * i, 725)
                    return
        seat = self.call("ReadySeat") if not rec["boss"] else -1
        if seat >= 0:
            self.act("serve", *self.seat_spot(seat))
            return
        if not rec["claimed"] and rec["started"] and rec["fast"] >= self.call("Quest"):
            self.act("challenge", 555, 181)  # the gift key, then collect
            self.frame(0.0)
            if self.page == "Challenge":
                coins = self.rec["coins"]
                self.act("collect", 360, 977)
                if not self.rec["claimed"] or self.rec["coins"] <= coins:
                    raise RuleBroken(f"the quick-serve prize was not paid ({coins} coins)")
            return
        if rec["charge"] >= 6 and rec["rush"] <= 0 and rec["started"]:
            self.act("moon", 464, 1340)
            return
        team = rec["book"]["team"]
        busy = sum(1 for o in rec["orders"][:rec["capacity"]] if o >= 0)
        if 4 in team and rec["started"] and rec["spellDelay"] <= 0 and rec["freeze"] <= 0 \
                and busy >= 4 and rec["book"]["energy"][4] > 0 and not rec["book"]["rest"][4]:
            self.act("spell", 53 + 78 * team.index(4), 261)
            return
        # Cook what the guests (or the boss) want and nobody is making yet.
        free = [k for k in range(stoves) if rec["pans"][k] < 0 and not rec["dirty"][k]
                and k != rec["fault"]]
        if not free:
            if self.armed is None and rec["started"] and rec["cooldown"] <= 0 and \
                    self.call("HasChef"):
                self.armed = True
                self.act("arm chef", 607, 990)
            return
        dishes = min(8, (rec["night"] - 1) // 2 + 2)
        wanted = []
        for d in range(dishes):
            have = rec["stock"][d] + self.call("InProgress", d)
            need = self.call("Demand", d) - have
            if need > 0:
                wanted.append((-need, d))
            elif have == 0 and not rec["boss"]:
                wanted.append((1, d))  # a spare portion of everything on the menu
        if not wanted:
            return
        wanted.sort()
        dish = wanted[0][1]
        if wanted[0][0] > 0 and rec["started"] and self.frames % 4:
            return  # spares only now and then
        slot = self.card_slot(draws, dish)
        if slot is None:
            self.tap(680 if dish >= 4 else 40, 1080)  # turn the card page
            return
        if self.armed:
            self.armed = None
            self.act("instant", 10 + 175 * slot + 87, 1200)
            return
        if self.is_complex(dish):
            self.prep_step = 0
        self.act("cook", 10 + 175 * slot + 87, 1200)

    def play_shift(self, limit=None, during=None):
        """Plays the Floor until the results show; `during` may shop once the shift runs."""
        self.prep_step = 0
        self.armed = None
        spent = 0.0
        shopped = False
        interrupted = False
        while True:
            if self.page == "Results":
                return True
            if self.page != "Floor":
                # An overlay or the pause menu: go back to the room.
                if self.page in ("Pause", "Confirm"):
                    if not self.press("Continue"):
                        self.back()
                else:
                    self.back()
                continue
            if not interrupted and self.rec["started"] and spent > 30 and \
                    self.rec["entry"] <= 0 and not self.rec["done"]:
                interrupted = True
                if self.restarts and self.rec["night"] % 3 == 0 and self.rec["kind"] == 0:
                    self.restart()  # killed mid-shift: it comes back paused
                    self.press("Continue")
                else:
                    self.interrupt()
                continue
            if during and not shopped and self.rec["started"] and spent > 20:
                shopped = True
                during()
                continue
            if self.frames % self.pace == 0:
                self.shift_step()
            self.frame()
            spent += DT
            if limit is not None and spent >= limit:
                return False
            if self.sample_rss and self.frames % 600 == 0:
                self.log["rss"].append([round(self.clock), self.game.rss_kb(),
                                        self.game.proc.pid])

    # ---- between shifts ----
    def shop_floor(self):
        """Buys upgrades from the dining room's lab key while the shift clock stands still."""
        self.tap(287, 1340)
        self.frame(0.0)
        if self.page != "Shop":
            return
        order = [2, 1, 0, 3, 4]
        for j in order:
            cost = self.call("Cost", j)
            if 0 <= cost <= self.rec["coins"] - self.reserve():
                self.tap(360, 392 + 150 * j)
                self.frame(0.0)
                self.log["purchases"].append([self.rec["night"], f"upgrade{j}", cost])
        self.tap(360, 1142)
        self.frame(0.0)

    def reserve(self):
        """Coins kept back for the next realm once its last night is near."""
        rec = self.rec
        frontier = rec["book"]["frontier"]
        if frontier >= 8 + 10 * (rec["book"]["venues"] - 1) and rec["book"]["venues"] < 6:
            return self.venue_price()
        return 0

    def venue_price(self):
        return VENUE_PRICE.get(self.rec["book"]["venues"] + 1, 0)

    def crew(self):
        """Hires and fields a team from the crew screen, rests the tired."""
        if not self.press("Crew"):
            return
        # Waiter, cleaner and head chef make the team; the others are hired for later swaps.
        for who in (1, 2, 0, 5, 3, 4):
            book = self.rec["book"]
            if book["hired"][who] or len(book["team"]) >= 3 and who in (1, 2, 0):
                continue
            if who not in (1, 2, 0) and self.rec["coins"] - self.reserve() < 900:
                break
            links, _ = self.screen()
            rows = [l for l in links if l[1] > 200 and l[1] < 1150]
            row_y = 268 + 163 * who
            hire = [l for l in rows if "Hire" in l[4] and abs(l[1] - row_y) < 40]
            if not hire:
                continue
            price = int("".join(c for c in hire[0][4] if c.isdigit()) or 0)
            if price > self.rec["coins"] - self.reserve() - 40:
                break
            self.tap(hire[0][0], hire[0][1])
            self.frame(0.0)
            self.log["purchases"].append([self.rec["night"], f"crew{who}", price])
        # Tired members drink when coins allow, else rest.
        links, _ = self.screen()
        for x, y, w, h, text in links:
            if text.startswith("Drink"):
                who = round((y - 300) / 163)
                if 0 <= who < 6 and self.rec["book"]["energy"][who] < 35:
                    price = int("".join(c for c in text if c.isdigit()) or 0)
                    if price <= self.rec["coins"] - self.reserve():
                        self.tap(x, y)
                        self.frame(0.0)
        self.press("Back")

    def market(self):
        """The realm's special recipe (a two-step dish) and dish quality, when coins are spare."""
        if not self.press("Market"):
            return
        for _ in range(12):
            links, _ = self.screen()
            spare = self.rec["coins"] - self.reserve() - 300
            offers = []
            for x, y, w, h, text in links:
                digits = "".join(c for c in text if c.isdigit())
                if ("Buy recipe" in text or "coins" in text) and digits and int(digits) <= spare:
                    offers.append((int(digits), x, y, text))
            if not offers:
                break
            price, x, y, text = min(offers)
            before = self.rec["coins"]
            self.tap(x, y)
            self.frame(0.0)
            if self.rec["coins"] >= before:
                break
            self.log["purchases"].append([self.rec["night"], text, price])
        self.press("Back")

    def furnish(self):
        """Buys a table set when seats are few, and wings when the room is full."""
        rec = self.rec
        spare = rec["coins"] - self.reserve()
        if rec["capacity"] >= 6 + 3 * rec["wing"]:
            price = self.call("Expansion")
            if 0 <= price <= spare - 60:
                self.tap(90, 181)  # the expansion key
                self.frame(0.0)
                if self.page == "Expand":
                    wing = self.rec["wing"]
                    self.tap(360, 977)
                    self.frame(0.0)
                    if self.rec["wing"] > wing:
                        self.log["purchases"].append([rec["night"], "wing", price])
                    if self.page != "Floor":
                        self.tap(360, 1090)
                        self.frame(0.0)
            return
        price = self.call("Quote", 1)
        if price < 0 or price > spare - 40:
            return
        self.tap(100, 1340)  # the furniture key
        self.frame(0.0)
        if self.page != "Furniture":
            return
        self.tap(206, 354 + 100)  # first card of the table sets, the left one in English
        self.frame(0.0)
        if self.page == "Place":
            for _ in range(3):
                before = self.rec["capacity"]
                self.tap(593, 1335)  # buy here
                self.frame(0.0)
                if self.rec["capacity"] > before or self.page != "Place":
                    self.log["purchases"].append([rec["night"], "table set", price])
                    break
                self.tap(359, 1335)  # best spot
                self.frame(0.0)
            if self.page == "Place":
                self.tap(123, 1335)
                self.frame(0.0)
        for _ in range(3):
            if self.page == "Floor":
                break
            self.back()

    def before_start(self, level=0):
        """On the briefing: difficulty, crew and market, then into the room to shop and
        furnish."""
        if level != self.rec["mode"] or level != self.rec["pendingMode"]:
            # The level chosen last stays until another is picked.
            self.press(["Normal", "Hard", "Nightmare"][level])
            if self.rec["pendingMode"] != level or self.rec["mode"] != level:
                raise RuleBroken(f"difficulty {level} not taken on the briefing "
                                 f"(mode {self.rec['mode']}, pending {self.rec['pendingMode']})")
        if self.rec["coins"] - self.reserve() > 130:
            self.crew()
        if self.rec["coins"] - self.reserve() > 400:
            self.market()
        if not self.press("Start"):
            raise RuleBroken("briefing without a start button")
        if self.page == "Floor" and not self.rec["boss"]:
            self.shop_floor()
            self.furnish()

    def open_realm(self):
        """On the map of a locked realm: buy it when the coins are there."""
        links, _ = self.screen()
        spot = None
        price = 1 << 30
        for x, y, w, h, text in links:
            if "Open branch" in text:
                spot = (x, y)
                price = int("".join(c for c in text.split("•")[-1] if c.isdigit()))
                VENUE_PRICE[self.rec["book"]["venues"] + 1] = price
        if spot and self.rec["coins"] >= price:
            venues = self.rec["book"]["venues"]
            self.tap(*spot)
            self.frame(0.0)
            if self.rec["book"]["venues"] > venues:
                self.log["purchases"].append([self.rec["night"], "realm", price])
                self.say(f"opened realm {venues + 1} for {price}")
                return True
        return False

    def shown_realm(self):
        _, draws = self.screen()
        for d in draws:
            if d[0] == "Text" and d[1].startswith("Chapter "):
                return int(d[1].split()[1]) - 1
        raise RuleBroken(f"no chapter title on {self.page}")

    def to_realm(self, z):
        for _ in range(6):
            shown = self.shown_realm()
            if shown == z:
                return
            self.tap(643 if shown < z else 77, 192)
            self.frame(0.0)
        raise RuleBroken(f"the map would not show realm {z + 1}")

    def play_night(self, n):
        """From the map: plays story night n once; True when won."""
        self.to_realm((n - 1) // 10)
        links, _ = self.screen()
        node = None
        for x, y, w, h, text in links:
            if text.strip() == str(n) and w < 200:
                node = (x, y)
        if node is None:
            raise RuleBroken(f"night {n} not on the map")
        self.tap(*node)
        self.frame(0.0)
        if self.page != "Brief":
            return None
        tries = self.attempts.setdefault(n, [])
        # Now and then a first try at a harder level, as a confident player would.
        level = 0 if tries or self.rec["boss"] else 2 if n % 11 == 0 else 1 if n % 7 == 0 else 0
        self.before_start(level)
        self.play_shift(during=self.shop_floor if self.rec["boss"] == 0 else None)
        won = self.call("Won")
        rec = self.rec
        tries.append({"won": won, "level": rec["mode"], "served": rec["served"],
                      "income": rec["income"],
                      "lost": rec["lost"], "burns": rec["burns"], "stars": rec["starCount"],
                      "boss": rec["boss"], "coins": rec["coins"]})
        self.log["coins"].append([round(self.clock), n, rec["coins"]])
        self.say(f"night {n} try {len(tries)}: {'won' if won else 'lost'} served {rec['served']} "
                 f"income {rec['income']} lost {rec['lost']} burns {rec['burns']} "
                 f"stars {rec['starCount']} coins {rec['coins']}")
        self.press("map")  # "Map of nights"
        if self.page != "Map":
            self.back()
        return won

    def campaign(self, last, bosses=None):
        fights = 0
        while True:
            book = self.rec["book"]
            frontier = book["frontier"]
            done = book["finished"] or (frontier == 60 and self.attempts.get(60) and
                                        self.attempts[60][-1]["won"])
            if done or frontier > last or (bosses is not None and fights >= bosses):
                return
            if frontier > 10 * book["venues"]:
                self.to_realm(book["venues"])
                if not self.open_realm():
                    # Earn the realm's price on the last night of the open realm.
                    self.play_night(10 * book["venues"])
                continue
            n = frontier
            if n in self.attempts and len(self.attempts[n]) > 40:
                raise RuleBroken(f"night {n} lost 40 times: {self.attempts[n][-1]}")
            if n % 5 == 0:
                fights += 1
            self.play_night(n)

    def run(self, kind, seconds):
        """Endless (1), survival (2) or the daily challenge (3), entered from the mode select;
        played again from its results until `seconds` of game time have passed."""
        self.press("Modes")
        links, _ = self.screen()
        cards = sorted([l for l in links if l[2] > 600 and l[3] > 200], key=lambda l: l[1])
        if len(cards) < 4:
            raise RuleBroken("mode select without four cards")
        self.tap(cards[kind][0], cards[kind][1])
        self.frame(0.0)
        if self.page != "Brief":
            raise RuleBroken(f"mode {kind} did not open its briefing ({self.page})")
        start = self.clock
        games = []
        while True:
            self.before_start()
            left = seconds - (self.clock - start)
            finished = self.play_shift(limit=left)
            rec = self.rec
            games.append({"seconds": round(rec["elapsed"], 1), "finished": finished,
                          "served": rec["served"], "lost": rec["lost"], "income": rec["income"],
                          "won": self.call("Won"), "prize": rec["extraPay"]})
            if kind == 3 and sum(1 for g in games if g["prize"] > 0) > 1:
                raise RuleBroken(f"the daily prize was paid twice on one date: {games}")
            if not finished or self.clock - start >= seconds:
                break
            if not self.press("Play again") or self.page != "Brief":
                raise RuleBroken(f"run {kind} could not be played again ({self.page})")
        name = ["story", "endless", "survival", "daily"][kind]
        self.log["runs"][name] = {"gameSeconds": round(self.clock - start), "games": games,
                                  "best": self.rec["book"]["bestRuns"][kind],
                                  "coins": self.rec["coins"]}
        self.say(f"{name}: {self.log['runs'][name]}")
        if self.page != "Results":
            for _ in range(3):  # the first back may only close a preparation card
                self.back()
                if self.page == "Pause":
                    break
            self.press("Leave")
            self.press("map")
        else:
            self.press("map")
        if self.page != "Map":
            raise RuleBroken(f"run {kind} did not return to the map ({self.page})")

    def begin(self, date):
        self.date = date
        self.game.ask(op="today", date=date)
        self.judge.ask(op="today", date=date)
        self.page = self.game.ask(op="start", screen=SCREEN)["page"]
        self.frame()
        if self.page != "Language":
            raise RuleBroken(f"first start opened {self.page}")
        if not self.press("English"):
            raise RuleBroken("no English on the language screen")
        self.frame()
        if self.page != "Map":
            raise RuleBroken(f"language choice led to {self.page}")

    def report(self):
        nights = {}
        for n, tries in sorted(self.attempts.items()):
            wins = [t for t in tries if t["won"]]
            nights[n] = {"tries": len(tries), "firstTry": bool(tries[0]["won"]),
                         "lossesBeforeWin": len(tries) - len(wins) if wins else len(tries),
                         "stars": max([t["stars"] for t in wins] or [0]),
                         "boss": tries[0]["boss"], "firstLevel": tries[0]["level"]}
        realms = {}
        for n, v in nights.items():
            r = realms.setdefault((n - 1) // 10 + 1, {"nights": 0, "firstTry": 0, "stars": 0})
            r["nights"] += 1
            r["firstTry"] += v["firstTry"]
            r["stars"] += v["stars"]
        hardest = sorted(nights.items(), key=lambda kv: -kv[1]["tries"])[:5]
        out = {"frames": self.frames, "checks": self.checks, "gameSeconds": round(self.clock),
               "nights": nights, "realms": realms,
               "hardest": [[n, v["tries"]] for n, v in hardest if v["tries"] > 1],
               "coins": self.log["coins"], "runs": self.log["runs"],
               "purchases": self.log["purchases"], "rss": self.log["rss"],
               "actions": self.log["actions"],
               "frontier": self.rec["book"]["frontier"], "finished": self.rec["book"]["finished"]}
        return out


def text_report(r):
    lines = [f"frames {r['frames']}, checks {r['checks']}, game time {r['gameSeconds']} s, "
             f"frontier {r['frontier']}, story finished {r['finished']}"]
    for z, v in sorted(r["realms"].items()):
        lines.append(f"realm {z}: {v['firstTry']}/{v['nights']} nights won on the first try, "
                     f"{v['stars']} stars")
    losses = {n: v["lossesBeforeWin"] for n, v in r["nights"].items() if v["lossesBeforeWin"]}
    lines.append(f"losses by night: {losses}")
    lines.append(f"hardest nights (tries): {r['hardest']}")
    lines.append("coins after nights: " + ", ".join(f"n{n}:{c}" for _, n, c in r["coins"][::3]))
    lines.append(f"actions: {r['actions']}")
    for k, v in r["runs"].items():
        lines.append(f"{k}: {v}")
    if r["rss"]:
        for pid in dict.fromkeys(s[2] for s in r["rss"]):
            run = [s for s in r["rss"] if s[2] == pid]
            kb = [s[1] for s in run]
            lines.append(f"VmRSS kB of game process {pid} (game time {run[0][0]}..{run[-1][0]} s):"
                         f" first {kb[0]}, min {min(kb)}, max {max(kb)}, last {kb[-1]} over "
                         f"{len(kb)} samples")
    return "\n".join(lines)


def asked_for(label):
    """True when the parent process is a ctest run with `-L label` (or --label-regex)."""
    try:
        with open(f"/proc/{os.getppid()}/cmdline", "rb") as f:
            args = f.read().decode(errors="replace").split("\0")
    except OSError:
        return False
    for i, arg in enumerate(args[:-1]):
        if arg in ("-L", "--label-regex") and args[i + 1] == label:
            return True
    return any(arg in (f"-L{label}", f"--label-regex={label}") for arg in args)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--nights", type=int, default=60)
    ap.add_argument("--bosses", type=int, default=None)
    ap.add_argument("--endless", type=float, default=120.0)
    ap.add_argument("--survival", type=float, default=300.0)
    ap.add_argument("--daily", type=float, default=300.0)
    ap.add_argument("--rss", action="store_true")
    ap.add_argument("--rss-growth-kb", type=int, default=None,
                    help="fail when resident memory grows more than this after warming up")
    ap.add_argument("--report")
    ap.add_argument("--date", type=int, default=20261230)
    ap.add_argument("--quiet", action="store_true")
    ap.add_argument("--only-label", help="skip (exit 77) unless the ctest that runs us selected "
                    "this label, so a plain `ctest` leaves the long soak out")
    ap.add_argument("--no-restarts", action="store_true",
                    help="one game process for the whole story (for memory figures)")
    ap.add_argument("--pace", type=int, default=1,
                    help="frames between two taps in a shift (1: ten a second, 5: two)")
    a = ap.parse_args()
    if a.only_label and not asked_for(a.only_label):
        print(f"skipped: ctest was not asked for the label '{a.only_label}' (make soak)")
        return 77
    p = Player(a.build, quiet=a.quiet, sample_rss=a.rss)
    p.pace = max(1, a.pace)
    p.restarts = not a.no_restarts
    started = time.time()
    status = 0
    try:
        p.begin(a.date)
        p.campaign(a.nights, a.bosses)
        if p.restarts:
            p.restart()
        if a.endless > 0:
            p.run(1, a.endless)
        if a.survival > 0:
            p.run(2, a.survival)
        if a.daily > 0:
            p.run(3, a.daily)
    except RuleBroken as e:
        print(f"BROKEN: {e}", file=sys.stderr)
        status = 1
    r = p.report()
    if a.rss_growth_kb is not None and len(r["rss"]) >= 10:
        kb = [s[1] for s in r["rss"] if s[2] == r["rss"][0][2]]  # the first process only
        warm = max(kb[:len(kb) // 10])  # the first tenth fills caches and pools
        growth = max(kb[len(kb) // 10:]) - warm
        r["rssGrowthKb"] = growth
        if growth > a.rss_growth_kb:
            print(f"BROKEN: resident memory grew {growth} kB after warming up", file=sys.stderr)
            status = 1
    r["wallSeconds"] = round(time.time() - started, 1)
    r["broken"] = status != 0
    text = text_report(r) + f"\nwall time {r['wallSeconds']} s"
    print(text)
    if a.report:
        with open(a.report, "w") as f:
            json.dump(r, f, indent=1)
        with open(os.path.splitext(a.report)[0] + ".txt", "w") as f:
            f.write(text + "\n")
    p.game.close()
    p.judge.close()
    return status


if __name__ == "__main__":
    sys.exit(main())
