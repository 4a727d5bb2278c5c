// The game page seen the way its test hook shows it, and touched the way a finger touches it:
// every tap is a touchscreen tap at the CSS pixel that the game's own mapping gives for a point in
// canvas units, and every reading goes through the DevTools protocol, so none is a user gesture.
'use strict';

const { rawReader, until, pixels } = require('./harness');

class Game {
  static async open(page) {
    const game = new Game(page, await rawReader(page));
    return game;
  }

  constructor(page, read) {
    this.page = page;
    this.read = read;
  }

  // Waits for the page to have loaded its first-screen data and drawn `frames` game frames.
  async ready(frames = 3) {
    await until(this.read, 'window.tarragon && tarragon.loaded && tarragon.frames >= ' + frames,
      { timeout: 60000, what: 'the game to start drawing' });
  }

  frames() { return this.read('tarragon.frames'); }

  async waitFrames(n) {
    const target = (await this.frames()) + n;
    await until(this.read, `tarragon.frames >= ${target}`, { what: `${n} more frames` });
  }

  // The page, history, language, pause state, record and the last frame's links and draws.
  // Drawing is recorded from the first call on, so a first call waits for a frame and asks again.
  async inspect() {
    if (!this.recording) {
      this.recording = true;
      await this.read('tarragon.inspect(), 0');
      await this.waitFrames(2);
    }
    const s = await this.read('tarragon.inspect()');
    if (typeof s.record === 'string') s.record = JSON.parse(s.record);
    return s;
  }

  call(name, args = []) {
    return this.read(`tarragon.call(${JSON.stringify(name)}, ${JSON.stringify(args)})`);
  }

  display(text, lang) {
    return this.read(`tarragon.display(${JSON.stringify(text)}, ${lang})`);
  }

  toCss(x, y) { return this.read(`tarragon.toCss(${x}, ${y})`); }

  // The safe area of the viewport in CSS pixels, as the page reads it from the phone's insets.
  safeArea() {
    return this.read(`(() => {
      const s = getComputedStyle(document.getElementById('safe'));
      const [top, right, bottom, left] = [s.paddingTop, s.paddingRight, s.paddingBottom,
        s.paddingLeft].map((v) => parseFloat(v) || 0);
      return { left, top, right: innerWidth - right, bottom: innerHeight - bottom };
    })()`);
  }

  // The canvas's extra height over the 1400 units of the design, from the game's own mapping:
  // the layout centres a canvas of 720 x (1400 + extra) units in the safe area.
  async extra() {
    const a = await this.toCss(0, 0), b = await this.toCss(720, 0);
    const scale = (b.x - a.x) / 720;
    const safe = await this.safeArea();
    const margin = a.y - safe.top;
    return Math.max(0, Math.round((safe.bottom - safe.top - 2 * margin) / scale - 1400));
  }

  // A finger on the screen at a point in canvas units; the game then gets frames to see the press
  // and the release.
  async tap(x, y) {
    const p = await this.toCss(x, y);
    await this.page.touchscreen.tap(p.x, p.y);
    await this.waitFrames(3);
  }

  // The back key (Escape, as a desktop browser sends it; a phone's back button reaches the game
  // the same way through history).
  async back() {
    await this.page.keyboard.press('Escape');
    await this.waitFrames(3);
  }

  // Taps the text `source` (a Persian source text or an "@" key) where the last frame drew it.
  // The briefing and the results take no press in their first 0.6 s: a player reads them first.
  async reading(page) {
    if (page === 'Brief' || page === 'Results') await new Promise((r) => setTimeout(r, 700));
  }

  async tapText(source, lang) {
    const shown = await this.display(source, lang);
    await this.reading((await this.inspect()).page);
    const { draws } = await this.inspect();
    const d = draws.find((e) => e[0] === 'Text' && e[1] === shown);
    if (!d) return false;
    await this.tap(d[2], d[3]);
    return true;
  }

  // Taps the button whose label is `word` (English, any case), or failing that one whose label
  // holds it; later buttons first, as the game's own hit test takes them.
  async press(word) {
    await this.reading((await this.inspect()).page);
    const { links, draws } = await this.inspect();
    const texts = draws.filter((d) => d[0] === 'Text');
    const labelled = links.map(([x, y, w, h]) => [x, y, texts
      .filter((t) => Math.abs(t[2] - x) <= w / 2 && Math.abs(t[3] - y) <= h / 2)
      .map((t) => t[1].toLowerCase().trim())]);
    const want = word.toLowerCase();
    labelled.reverse();
    for (const exact of [true, false]) {
      for (const [x, y, labels] of labelled) {
        if (labels.some((t) => (exact ? t === want : t.includes(want)))) {
          await this.tap(x, y);
          return true;
        }
      }
    }
    return false;
  }

  async waitPage(name, timeout = 10000) {
    await until(this.read, `tarragon.inspect().page === ${JSON.stringify(name)}`,
      { timeout, what: `the ${name} page` });
  }

  // Checks the screenshot against the draw list: the inside of each large opaque box that
  // nothing drawn after it covers must show the box's own colour. Answers how many boxes were
  // checked and how many matched; tries again while a screen is still fading in.
  async drawnAsListed({ timeout = 8000 } = {}) {
    const end = Date.now() + timeout;
    let last;
    for (;;) {
      last = await this.compareBoxes();
      if (last.checked >= 2 && last.matched >= 0.8 * last.checked) return last;
      if (Date.now() > end) return last;
      await this.waitFrames(5);
    }
  }

  async compareBoxes() {
    const { draws } = await this.inspect();
    const shot = await pixels(this.read);
    // ["Box", x, y, w, h, colour, radius, opacity], ["Image", id, x, y, w, h, tint],
    // ["Text", text, cx, cy, size, colour, width]: the area each one may paint (a text's width is
    // the most it may take, so only its line's height is counted as covered across it).
    const rects = draws.map((d) => {
      if (d[0] === 'Box') return [d[1], d[2], d[3], d[4]];
      if (d[0] === 'Image') return [d[2], d[3], d[4], d[5]];
      if (d[0] === 'Text') return [d[2] - d[6] / 2, d[3] - 0.7 * d[4], d[6], 1.4 * d[4]];
      return null;
    });
    const free = (i, x, y) => !rects.slice(i + 1).some((r) =>
      r && x >= r[0] - 2 && x <= r[0] + r[2] + 2 && y >= r[1] - 2 && y <= r[1] + r[3] + 2);
    let checked = 0, matched = 0;
    const misses = [];
    for (let i = 0; i < draws.length; i++) {
      const [kind, x, y, w, h, colour, radius, opacity] = draws[i];
      if (kind !== 'Box' || opacity < 0.99 || w < 80 || h < 50) continue;
      // Points inside the box, off its rounded corners, where labels rarely reach.
      const spot = [[x + 0.3 * w, y + 0.12 * h], [x + 0.7 * w, y + 0.88 * h],
        [x + Math.max(radius, 4) + 6, y + h / 2]].find(([px, py]) => free(i, px, py));
      if (!spot) continue;
      const [sx, sy] = spot;
      const p = await this.toCss(sx, sy);
      if (p.x < 1 || p.y < 1 || p.x >= shot.width - 1 || p.y >= shot.height - 1) continue;
      const want = [(colour >> 16) & 255, (colour >> 8) & 255, colour & 255];
      const got = shot.at(p.x, p.y);
      checked++;
      if (got.every((v, k) => Math.abs(v - want[k]) <= 24)) matched++;
      else misses.push({ box: draws[i], got });
    }
    return { checked, matched, misses: misses.slice(0, 3) };
  }
}

module.exports = { Game };
