// The first screen's pictures fetched and decoded off the page's thread (page.js): the game
// starts up on that thread meanwhile, and a decode the page itself asked for would wait until
// the start-up is over. Each answer holds the picture's blob (kept for a lost GPU context) and
// its decoded bitmap, handed over without a copy.
'use strict';

self.onmessage = async (event) => {
  const { path } = event.data;
  try {
    const response = await fetch(path);
    if (!response.ok) throw new Error(path + ': HTTP ' + response.status);
    const bytes = await response.blob();
    const blob = bytes.type === 'image/webp' ? bytes : bytes.slice(0, bytes.size, 'image/webp');
    const bitmap = await createImageBitmap(blob, { premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none' });
    self.postMessage({ path, blob, bitmap }, [bitmap]);
  } catch (e) {
    self.postMessage({ path, error: String(e && e.message ? e.message : e) });
  }
};
