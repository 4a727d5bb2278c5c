// A shift played by a finger on the page: the same choices as the headless first-night script
// (wash or lift at a stove, the moon power when charged, serve a guest whose order is complete,
// cook what the room still asks for), each made from the record and each done by a tap; a menu
// that opens over the room is left the way a player leaves it. It never taps where the game's own
// keys are instead (the strip of keys above the room, the pause key): a guest seated at the top
// of the room is served from lower on the chair, and the cards of the second menu page are
// reached through its arrow.
'use strict';

// Canvas y of a design y of the Floor page's bands.
function band(y, e) {
  if (y < 1045) return y + e / 2;
  if (y < 1115) return (y - 1045) * (0.25 * e + 70) / 70 + 1045 + e / 2;
  if (y < 1294) return (y - 1115) * (0.25 * e + 179) / 179 + 1115 + 0.75 * e;
  return y + e;
}

// Design units of the floor (screens/floor_layout.h): where the room takes taps, the menu line
// with its page arrows, the width of a dish card.
const RoomTapTop = 226, StoveTapThrough = 953, MenuLineY = 1080, CardWidth = 175;

// Ends at the results, or when the shift was left (the map or the briefing: a tap of the pause
// menu that a player would not have made); `seen.page` is the page it ended on.
async function playShift(game, { steps = 4000 } = {}) {
  const e = await game.extra();
  let menuPage = 0; // the menu page of the dish cards, 0 when a shift starts
  const seen = { washed: false, moon: false, serves: 0, lifts: 0, cooks: 0, menus: {} };
  let away = 0; // steps in a row off the floor
  for (let step = 0; step < steps; step++) {
    const { page, record, history, draws } = await game.inspect();
    seen.page = page;
    if (page === 'Results' || page === 'Map' || page === 'Brief') break;
    if (page !== 'Floor') {
      seen.menus[page] = (seen.menus[page] || 0) + 1;
      if (++away > 30) {
        const texts = draws.filter((d) => d[0] === 'Text').map((d) => d[1]).slice(0, 16);
        throw new Error(`the player cannot leave ${page} (history ${JSON.stringify(history)}, ` +
          `menus ${JSON.stringify(seen.menus)}): ${JSON.stringify(texts)}`);
      }
      // A menu over the room (the pause menu, a question, a shop): back to the shift.
      await game.back();
      continue;
    }
    away = 0;
    const stoves = await game.call('Stoves');
    let acted = false;

    for (let k = 0; k < stoves && !acted; k++) {
      const hot = record.pans[k] >= 0 && record.cook[k] <= 0;
      const dirty = record.dirty[k] >= 1;
      if (!hot && !dirty) continue;
      await game.tap(88 + 138 * k, band(974, e));
      const after = (await game.inspect()).record;
      if (dirty && after.dirty[k] === 0) seen.washed = true;
      if (hot) seen.lifts++;
      acted = true;
    }
    if (acted) continue;

    if (record.charge >= 6 && record.rush <= 0) {
      await game.tap(460, band(1340, e));
      seen.moon = seen.moon || (await game.inspect()).record.rush > 0;
      continue;
    }

    for (let i = 0; i < record.capacity && !acted; i++) {
      if (record.orders[i] < 0 || record.arrivals[i] > 0) continue;
      if (!(await game.call('Complete', [i]))) continue;
      // The chair's anchor is the nearest point of the seat; never above the room, where the
      // strip's keys would take the tap.
      const y = Math.min(Math.max(record.py[i + 15] - 49, RoomTapTop + 6), StoveTapThrough - 6);
      await game.tap(record.px[i + 15], y + e / 2);
      if ((await game.inspect()).record.served > record.served) seen.serves++;
      acted = true;
    }
    if (acted) continue;

    let freeStove = false;
    for (let k = 0; k < stoves; k++)
      freeStove ||= record.pans[k] < 0 && record.dirty[k] === 0 && record.fault !== k;
    if (freeStove) {
      const dishes = await game.call('Dishes');
      for (let dish = 0; dish < dishes && !acted; dish++) {
        const covered = record.stock[dish] + (await game.call('InProgress', [dish]));
        if (covered >= (await game.call('Demand', [dish]))) continue;
        const want = dish >= 4 ? 1 : 0;
        if (want !== menuPage) {
          await game.tap(want ? 690 : 30, band(MenuLineY, e));
          menuPage = want;
        }
        await game.tap(CardWidth * (dish % 4) + 96, band(1200, e));
        seen.cooks++;
        acted = true;
      }
    }
    if (!acted) await game.waitFrames(4);
  }
  return seen;
}

module.exports = { band, playShift };
