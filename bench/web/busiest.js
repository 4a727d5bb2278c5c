// The busiest floor of the native floor benchmarks as a tarragon-headless script over a fresh
// record (`fresh`, its saved form): fifteen seats in the widest room, every guest waiting or
// eating, three stoves at work, acid rain. The pieces stand where a save's room check accepts
// them, since the page loads this record from its store and resumes the shift.
'use strict';

function busiestScript(fresh) {
  const set = (path, value) => ({ op: 'set', path, value });
  const lines = [{ op: 'new' }, set('book.frontier', 20), set('book.venues', 2)];
  const f = { wing: 3, capacity: 15, night: 20, started: true, live: true, time: 40 };
  const layout = [...fresh.layout], px = [...fresh.px], py = [...fresh.py];
  const arr = (v) => new Array(15).fill(v);
  const heads = arr(0), arrivals = arr(0), departing = arr(0), orders = arr(-1), eating = arr(0);
  const meal = arr(0), bonusDish = arr(0), third = arr(0), wait = arr(0), maxWait = arr(0);
  const special = arr(0), vip = arr(0);
  for (let i = 0; i < 15; i++) {
    const x = -20 + 190 * (i % 5), y = 720 + 180 * Math.floor(i / 5);
    layout[i] = 1;
    px[i] = x;
    py[i] = y;
    layout[i + 15] = layout[i] + 10;
    px[i + 15] = x - 75;
    py[i + 15] = y - 38;
    heads[i] = i % 5;
    if (i % 3 === 2) {
      eating[i] = 3;
      meal[i] = i % 8;
    } else {
      orders[i] = i % 8;
      bonusDish[i] = i % 3 === 1 ? ((i + 1) % 8) + 1 : 0;
      third[i] = i === 4 ? 3 : 0;
      wait[i] = 5 + i;
      maxWait[i] = 20;
      special[i] = i % 9;
      vip[i] = i === 0 ? 1 : 0;
    }
  }
  for (let k = 3; k <= 10; k++) {
    layout[k + 27] = k;
    px[k + 27] = -200 + 150 * (k - 3);
    py[k + 27] = 1320;
  }
  Object.assign(f, {
    layout, px, py, heads, arrivals, departing, orders, eating, meal, bonusDish, third, wait,
    maxWait, special, vip, perks: [2, 2, 2, 1, 2], pans: [1, 2, -1], cook: [2, 0, 0],
    duration: [4, 4, 0], hot: [0, 5, 0], dirty: [0, 0, 1], stock: [1, 0, 1, 0, 2, 0, 0, 1],
    incident: 2, hazard: 6,
  });
  for (const [k, v] of Object.entries(f)) lines.push(set(k, v));
  lines.push(set('book.hired.0', true), set('book.hired.1', true), set('book.team', [0, 1]));
  lines.push({ op: 'save' });
  return lines;
}

module.exports = { busiestScript };
