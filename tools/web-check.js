// Plays the web build in Debian's chromium as a phone player would (portrait, touch, device
// pixel ratio 2): the page opens on the language screen, a tap on OK leads to the main menu,
// a tap on Play there starts level 1 "Tutorial", which waits under the "turn your phone" card
// until the phone is turned to landscape; there one finger holds the joystick towards the first
// zombie while another taps fire, then a tap on the pause button pauses and one on Resume goes on,
// all read back through the game's exported state (shamble_state). A preference set through the
// game's store is there after a reload. Reports the frame times of the tutorial, the canvas's
// pixels and screenshots; then checks the browser's store (two tabs, a broken stored entry, a
// first read that fails: CheckStore) and opens the page once more without WebGL 2.
//   node tools/web-check.js URL SCREENSHOT.png
// Fails on a page error, an abort, a message on the page, a canvas without the display's
// pixels, a tap that does not reach the menu or start the tutorial, a player that did not walk or
// fire, a lost preference, or a watched rewarded ad that does not pay 680. playwright-core comes
// from npm (tools/web-check.sh installs it).
'use strict';
const fs = require('fs');
const path = require('path');
const { chromium } = require('playwright-core');

const [url, screenshot] = process.argv.slice(2);
const kLevel = 'Tutorial';
const kLevelFile = path.join(__dirname, '..', 'data', 'scenes', kLevel + '.json');
const kSettleMs = 2000;      // the first frames of a scene
const kMeasureMs = 3000;     // frame times are taken over this long
const kWalkLimitMs = 30000;  // swiftshader's slow frames make the walk take this long at most
const kPhone = { width: 412, height: 915 };
// Fire is right of 0.8 and below 0.3 of the screen, in fractions from the bottom-left.
const kFire = { x: 0.9, y: 0.15 };
const kPreference = { key: 'joystick', value: 0.35 };

function fail(text) {
  console.error('web-check: ' + text);
  process.exitCode = 1;
}

// The level's enemies as its file places them: [{ name, at: [x, y] }].
// An instance of a template (a scene converted from its map) takes the template's tag.
function LevelEnemies() {
  const scene = JSON.parse(fs.readFileSync(kLevelFile, 'utf8'));
  const templateTag = (name) => {
    const file = path.join(__dirname, '..', 'data', 'templates', name + '.json');
    return fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')).tag : undefined;
  };
  const tag = (o) => o.tag || (o.template ? templateTag(o.template) : undefined);
  return (scene.objects || []).filter((o) => tag(o) === 'Enemy' && Array.isArray(o.position))
    .map((o) => ({ name: o.name, at: o.position }));
}

// The browser's store of the home folder (web/pre.js), each case in a context of its own, so
// with a store of its own: a second tab neither deletes nor is deleted and says so on the page;
// a broken stored entry is kept aside and the rest loads; a first read that fails never leads to
// a write, which would delete what is stored.
async function CheckStore(browser, url, problems, secondTabShot) {
  const kHome = '/home/shamble';
  const open = async (context, init) => {
    const page = await context.newPage();
    if (init) await page.addInitScript(init);
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.calledRun &&
      Module.ccall('shamble_state', 'string', [], []) !== 'null', null, { timeout: 60000 });
    return page;
  };
  const state = (page) => page.evaluate(() => JSON.parse(Module.ccall('shamble_state', 'string', [], [])));
  // Sets a preference through the game and waits until the store is done with it.
  const set = async (page, key, value) => {
    await page.evaluate(([k, v]) => Module.ccall('shamble_set_preference', 'number', ['string', 'string'],
      [k, JSON.stringify(v)]), [key, value]);
    await page.waitForTimeout(300);
    await page.waitForFunction(() => !Module.shambleStore.syncing, null, { timeout: 10000 });
  };
  // What IndexedDB holds: path -> the entry's text (or its raw contents when they are no bytes).
  const stored = (page) => page.evaluate((home) => new Promise((resolve, reject) => {
    const request = indexedDB.open(home, 21);
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const entries = {};
      const cursor = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) {
          db.close();
          return resolve(entries);
        }
        const contents = at.value && at.value.contents;
        entries[at.key] = ArrayBuffer.isView(contents) ? new TextDecoder().decode(contents) : contents;
        at.continue();
      };
    };
  }), kHome);
  const put = (page, path, value) => page.evaluate(([home, p, v]) => new Promise((resolve, reject) => {
    const request = indexedDB.open(home, 21);
    request.onsuccess = () => {
      const transaction = request.result.transaction(['FILE_DATA'], 'readwrite');
      transaction.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: v.mode, contents: v.contents }, p);
      transaction.oncomplete = () => { request.result.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
    request.onerror = () => reject(request.error);
  }), [kHome, path, value]);
  const preference = (entries, key) => {
    const text = entries[kHome + '/preferences.json'];
    try {
      const entry = JSON.parse(text).entries[key];
      return entry && (entry.int !== undefined ? entry.int : entry.float);
    } catch (e) {
      return undefined;
    }
  };
  const note = (page) => page.evaluate(() => {
    const line = document.getElementById('store-note');
    return line ? line.textContent : '';
  });

  // Two tabs: the second only reads and says so; the first deletes nothing it never had.
  {
    const context = await browser.newContext();
    const first = await open(context);
    await set(first, 'storeFirst', 1);
    const second = await open(context);
    const said = await note(second);
    await second.waitForTimeout(1500);
    await second.screenshot({ path: secondTabShot });
    const roles = [await first.evaluate(() => Module.shambleStore.state), await second.evaluate(() => Module.shambleStore.state)];
    await set(second, 'storeSecond', 2);
    await put(second, kHome + '/another-tab.json', { mode: 33188, contents: new TextEncoder().encode('{}') });
    await set(first, 'storeFirst', 3);
    const entries = await stored(first);
    console.log(`two tabs: ${roles.join(' and ')}; the second says "${said}"; stored preferences ` +
      `storeFirst ${preference(entries, 'storeFirst')}, storeSecond ${preference(entries, 'storeSecond')}; ` +
      `another tab's file ${kHome + '/another-tab.json' in entries ? 'kept' : 'deleted'}`);
    if (roles[0] !== 'ready' || roles[1] !== 'second') problems.push(`two tabs: the store's states are ${roles}`);
    if (!/another tab/.test(said)) problems.push('two tabs: the second does not say that it saves nothing');
    if (preference(entries, 'storeFirst') !== 3) problems.push('two tabs: the first tab\'s write was lost');
    if (preference(entries, 'storeSecond') !== undefined) problems.push('two tabs: the second tab wrote the store');
    if (!(kHome + '/another-tab.json' in entries)) problems.push('two tabs: the first tab deleted a file it never had');
    await context.close();
  }

  // A stored entry that cannot be read: kept aside, and the preferences load and stay.
  {
    const context = await browser.newContext();
    const before = await open(context);
    await set(before, 'storeKept', 7);
    // It sorts before the preferences: a load that stopped at it would miss them.
    await put(before, kHome + '/best-times.json', { mode: 33188, contents: 12345 });
    await before.close();
    const page = await open(context);
    const loaded = (await state(page)).preferences.storeKept;
    await set(page, 'storeAfter', 8);
    const entries = await stored(page);
    const aside = kHome + '/best-times.json.unreadable-1';
    console.log(`a broken entry: the preference read back as ${loaded}; stored ${Object.keys(entries).sort().join(', ')}`);
    if (loaded !== 7) problems.push('a broken entry: the other entries did not load');
    if (!(aside in entries) || kHome + '/best-times.json' in entries) problems.push('a broken entry was not kept aside');
    if (preference(entries, 'storeKept') !== 7 || preference(entries, 'storeAfter') !== 8) {
      problems.push('a broken entry: the preferences were not kept');
    }
    await context.close();
  }

  // The first read fails once (a busy store): the tab tries again and keeps what is stored.
  // Failing on every try, the tab says so and writes nothing, though the player changes a
  // preference; the next visit finds everything as it was.
  for (const failures of [1, 2]) {
    const context = await browser.newContext();
    const before = await open(context);
    await set(before, 'storeKept', 7);
    await before.close();
    const failing = await open(context, `(() => {
      let failures = ${failures};
      const real = indexedDB.open.bind(indexedDB);
      indexedDB.open = (name, version) => {
        if (name === '/home/shamble' && failures > 0) {
          --failures;
          throw new Error('the store is busy (web-check)');
        }
        return real(name, version);
      };
    })()`);
    const role = await failing.evaluate(() => Module.shambleStore.state);
    const said = await note(failing);
    await set(failing, 'storeChanged', 9);
    await failing.close();
    const after = await open(context);
    const entries = await stored(after);
    console.log(`the first read fails ${failures === 1 ? 'once' : 'on every try'}: the store is ${role}, the page ` +
      `says "${said}"; afterwards stored storeKept ${preference(entries, 'storeKept')}, storeChanged ` +
      `${preference(entries, 'storeChanged')}`);
    if (preference(entries, 'storeKept') !== 7) problems.push('a failing first read: the stored preferences were lost');
    if (failures === 1 && (role !== 'ready' || preference(entries, 'storeChanged') !== 9)) {
      problems.push('a read that failed once was not tried again');
    }
    if (failures === 2 && (role !== 'unreadable' || !/could not be read/.test(said))) {
      problems.push('a failing first read was not shown');
    }
    if (failures === 2 && preference(entries, 'storeChanged') !== undefined) {
      problems.push('a failing first read: the tab wrote the store');
    }
    await context.close();
  }
}

const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);
const point = (p) => `(${p[0].toFixed(2)}, ${p[1].toFixed(2)})`;

(async () => {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    // swiftshader: WebGL 2 in software, since a headless machine has no GPU.
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
  const page = await browser.newPage({ viewport: kPhone, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const problems = [];
  page.on('pageerror', (error) => problems.push('page error: ' + error.message));
  // Every file the page asks for is there, its icon included.
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`${response.status()} for ${response.url()}`);
  });
  page.on('console', (message) => {
    if (message.type() === 'error') {
      problems.push('console error: ' + message.text());
    }
    if (/^\[(error|warning)\]/.test(message.text())) console.log('game: ' + message.text());
  });
  const gameState = () => page.evaluate(() => JSON.parse(Module.ccall('shamble_state', 'string', [], [])));
  const running = () => page.waitForFunction(() => window.Module && Module.calledRun &&
    Module.ccall('shamble_state', 'string', [], []) !== 'null', null, { timeout: 60000 });
  const asked = Date.now();
  await page.goto(url);
  await running();
  // The first frame the main loop ran, from the moment the page was asked for (the download, the
  // compile of the wasm, the start and the first scene included).
  await page.waitForFunction(() => window.Browser && Browser.mainLoop && Browser.mainLoop.currentFrameNumber >= 1,
    null, { timeout: 60000 }).catch(() => {});
  console.log(`first frame: ${Date.now() - asked} ms after the page was asked for`);
  await page.waitForTimeout(kSettleMs);

  // Fingers through the DevTools protocol: a touchStart presses the fingers of its list that
  // are not down yet, a touchEnd lifts the fingers it lists (a finger merely left out of a
  // touchMove stays on the glass). Playwright's own tap lifts at once; a real one lasts about a
  // tenth of a second.
  const cdp = await page.context().newCDPSession(page);
  let view = { ...kPhone };  // the viewport now: the phone is turned during the check
  const finger = (id, at) => ({ id, x: at.x * view.width, y: (1 - at.y) * view.height });
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const tap = async (id, at, others = []) => {
    const tip = finger(id, at);
    await touch('touchStart', [...others, tip]);
    await page.waitForTimeout(120);
    await touch('touchEnd', [tip]);
  };
  const fingersDown = () => page.evaluate(() => window.fingersDown);
  await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    window.fingersDown = 0;
    for (const type of ['touchstart', 'touchend', 'touchcancel']) {
      canvas.addEventListener(type, (event) => { window.fingersDown = event.touches.length; });
    }
  });

  // Scene 0 is the main menu, which sends a new run to the language screen at once; it waits
  // for the player there. OK (centred low on the screen) leads back to the main menu, which sets
  // the touch controls the level reads.
  const scene = (name) => page.waitForFunction((n) => JSON.parse(Module.ccall('shamble_state', 'string', [], [])).scene.name === n,
    name, { timeout: 15000 }).catch(() => {});
  const languages = await gameState();
  console.log(`start: scene ${languages.scene.index} "${languages.scene.name}"`);
  if (languages.scene.name !== 'Languages') problems.push(`the page opened "${languages.scene.name}", not the language screen`);
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-start.png') });
  await tap(1, { x: 0.5, y: 0.17 });
  await scene('MainMenu');
  await page.waitForTimeout(kSettleMs);
  const menu = await gameState();
  console.log(`tap on OK: scene ${menu.scene.index} "${menu.scene.name}", control mode ` +
    `${menu.statics['MainMenu.ControlMode']}, joystick size ${menu.statics['MainMenu.joystickSize']}`);
  if (menu.scene.name !== 'MainMenu') problems.push(`the tap on OK opened "${menu.scene.name}", not the main menu`);
  if (menu.statics['MainMenu.ControlMode'] !== 'Touch') problems.push('the main menu did not set touch control');
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-menu.png') });

  // The phone turned in the menu and back: the full-screen button lies over none of the menu's
  // controls either way, and the tap on Play below still lands (the menu's click areas follow
  // the screen).
  const kMenuControls = {  // fractions of the screen from the bottom-left: [x0, y0, x1, y1]
    'Play': [0.8, 0, 1, 0.2], 'the tabs': [0.2, 0, 0.8, 0.2], 'the next page': [0.9, 0.5, 1, 0.7],
    'the previous page': [0, 0.5, 0.1, 0.7], 'the slots': [0.1, 0.5, 0.89, 0.7],
    'How to play': [0.42, 0.74, 0.58, 0.86], 'the ad': [0.6, 0.79, 0.98, 0.86],
    'the scene buttons': [0.7, 0.75, 0.98, 0.98], 'Community': [0.005, 0.05, 0.195, 0.15],
  };
  for (const turned of [{ width: kPhone.height, height: kPhone.width }, { ...kPhone }]) {
    await page.setViewportSize(turned);
    view = turned;
    await page.waitForTimeout(1000);
    const box = await page.evaluate(() => {
      const b = document.getElementById('fullscreen');
      const r = b.getBoundingClientRect();
      return { shown: getComputedStyle(b).display !== 'none', x0: r.left, y0: r.top, x1: r.right, y1: r.bottom };
    });
    const where = `${turned.width}x${turned.height}`;
    if (!box.shown) {
      console.log(`menu ${where}: no full-screen button (the browser cannot fill the screen)`);
      continue;
    }
    console.log(`menu ${where}: full-screen button at (${box.x0}, ${box.y0}) - (${box.x1}, ${box.y1})`);
    for (const [name, [fx0, fy0, fx1, fy1]] of Object.entries(kMenuControls)) {
      const c = { x0: fx0 * turned.width, x1: fx1 * turned.width, y0: (1 - fy1) * turned.height, y1: (1 - fy0) * turned.height };
      if (box.x0 < c.x1 && c.x0 < box.x1 && box.y0 < c.y1 && c.y0 < box.y1)
        problems.push(`menu ${where}: the full-screen button covers ${name}`);
    }
  }

  // A phone's browser holds audio back until a gesture and the first tap starts it. Headless
  // chromium starts it at once, even with --autoplay-policy=user-gesture-required, so this only
  // shows that sound runs after the tap.
  const audio = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext) ?
    Module.SDL2.audioContext.state : 'none');
  const audioBefore = await audio();
  // Play, the menu's lower right corner.
  await tap(1, { x: 0.9, y: 0.1 });
  await scene(kLevel);
  const level = await gameState();
  console.log(`tap on Play: scene ${level.scene.index} "${level.scene.name}"`);
  if (level.scene.name !== kLevel) problems.push(`the tap on Play opened "${level.scene.name}", not "${kLevel}"`);
  const audioAfter = await audio();
  console.log(`audio: ${audioBefore} before the first tap, ${audioAfter} after it`);
  if (audioAfter !== 'running') problems.push('audio is ' + audioAfter + ' after a tap');
  await page.waitForTimeout(kSettleMs);

  // Upright, the level waits under the card; turned to landscape, it plays.
  const upright = await gameState();
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-turn.png') });
  console.log(`upright in ${kLevel}: ${upright.paused ? 'waits under the turn card' : 'plays on'}`);
  if (!upright.paused) problems.push('held upright, the level did not wait under the turn card');
  view = { width: kPhone.height, height: kPhone.width };
  await page.setViewportSize(view);
  await page.waitForTimeout(1000);
  const across = await gameState();
  console.log(`turned to landscape: ${across.paused ? 'still waits' : 'plays'}`);
  if (across.paused) problems.push('turned to landscape, the level still waits');

  // The engine's frame (inside emscripten's main loop) and the time between animation frames,
  // in the tutorial's first room.
  const times = await page.evaluate((ms) => new Promise((resolve) => {
    const work = [], gaps = [];
    const run = Browser.mainLoop.runIter;
    Browser.mainLoop.runIter = function(func) {
      const start = performance.now();
      run.call(this, func);
      work.push(performance.now() - start);
    };
    let last = 0;
    const tick = (now) => { if (last) gaps.push(now - last); last = now; requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
    setTimeout(() => { Browser.mainLoop.runIter = run; resolve({ work, gaps }); }, ms);
  }), kMeasureMs);
  const mean = (list) => list.reduce((a, b) => a + b, 0) / Math.max(list.length, 1);
  const median = (list) => list.slice().sort((a, b) => a - b)[list.length >> 1] || 0;
  console.log(`frames of ${kLevel}: ${times.work.length} in ${kMeasureMs} ms; engine frame median ` +
    `${median(times.work).toFixed(2)} ms, mean ${mean(times.work).toFixed(2)} ms; between animation ` +
    `frames median ${median(times.gaps).toFixed(2)} ms, mean ${mean(times.gaps).toFixed(2)} ms`);
  if (times.work.length === 0) problems.push('no frame ran');

  const canvas = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { message: document.getElementById('message').textContent, width: canvas.width,
             height: canvas.height, cssWidth: canvas.clientWidth, cssHeight: canvas.clientHeight,
             ratio: window.devicePixelRatio };
  });
  console.log(`canvas: ${canvas.width}x${canvas.height} pixels for ${canvas.cssWidth}x${canvas.cssHeight} ` +
    `points at ratio ${canvas.ratio}`);
  if (canvas.message) problems.push('the page says: ' + canvas.message);
  if (canvas.width !== Math.round(canvas.cssWidth * canvas.ratio)) {
    problems.push('the canvas does not have the display\'s pixels');
  }
  await page.screenshot({ path: screenshot });
  console.log('screenshot: ' + screenshot);

  // The first zombie is the level's enemy nearest to where the player stands. The joystick's
  // zone is the lower left s x 1.5 s of the screen (s its size) and the player walks along the
  // finger's offset in pixels from the zone's centre, so the finger is put towards the zombie. Its room
  // lies beyond the aim's reach, so the player walks until the gun has a target: in touch
  // control the fire button fires nothing without one.
  const start = await gameState();
  const from = start.statics['Player.Player_Pos'];
  const enemies = LevelEnemies().sort((a, b) => distance(a.at, from) - distance(b.at, from));
  if (enemies.length === 0) throw new Error(`${kLevelFile} has no object tagged Enemy`);
  const zombie = enemies[0];
  const size = start.statics['MainMenu.joystickSize'];
  const way = [(zombie.at[0] - from[0]) / distance(zombie.at, from), (zombie.at[1] - from[1]) / distance(zombie.at, from)];
  const reach = 0.8 * Math.min(0.5 * size * view.width, 0.75 * size * view.height);
  const joystick = finger(2, { x: 0.5 * size + reach * way[0] / view.width, y: 0.75 * size + reach * way[1] / view.height });
  const rounds = (s) => s.statics['PlayerShooting.curMagazine'] + s.statics['PlayerShooting.curAmmo'];
  const walkStart = Date.now();
  await touch('touchStart', [joystick]);
  await page.waitForFunction(() => JSON.parse(Module.ccall('shamble_state', 'string', [], [])).statics['PlayerAIM.HasTarget'],
    null, { timeout: kWalkLimitMs, polling: 100 }).catch(() => {});
  const aimed = await gameState();
  const walkMs = Date.now() - walkStart;
  for (let shot = 0; shot < 3; ++shot) {
    await tap(3 + shot, kFire, [joystick]);
    await page.waitForTimeout(300);
  }
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-play.png') });
  const held = await gameState();
  const heldFingers = await fingersDown();
  await touch('touchEnd', [joystick]);
  const to = held.statics['Player.Player_Pos'];
  const fired = rounds(start) - rounds(held);
  console.log(`walk towards ${zombie.name} at ${point(zombie.at)}: ${walkMs} ms (frames ${start.frame} to ` +
    `${aimed.frame}) until the gun had a target (${aimed.statics['PlayerAIM.HasTarget']}); the player went from ` +
    `${point(from)} to ${point(to)}, ${fired} rounds fired, health ${held.statics['Player.curHP']}`);
  if (held.scene.name !== kLevel) problems.push('the level left for ' + held.scene.name);
  if (!aimed.statics['PlayerAIM.HasTarget']) problems.push(`no target in ${kWalkLimitMs} ms of walking`);
  if (!(distance(to, zombie.at) < distance(from, zombie.at) - 1)) {
    problems.push('the joystick did not move the player towards ' + zombie.name);
  }
  if (!(fired > 0)) problems.push('the fire button fired nothing while the joystick was held');
  // Only the joystick's finger may still be down, or fire was held rather than tapped.
  if (heldFingers !== 1) problems.push(`${heldFingers} fingers on the glass after the taps on fire, not 1`);
  if (await fingersDown() !== 0) problems.push('a finger stayed on the glass');

  // The pause by touch, on the phone in landscape: the HUD's pause button in the top-left corner
  // (above the zoom plates, 6 points in, a square of min(0.1 w, 0.15 h) - 8, 44 to 64 points)
  // stops the level, the pause screen's Resume (the second of five rows of at least 44 points,
  // centred) lets it run on.
  const pauseSide = Math.min(64, Math.max(44, Math.min(0.1 * view.width, 0.15 * view.height) - 8));
  const pauseButton = { x: (6 + pauseSide / 2) / view.width, y: 1 - (6 + pauseSide / 2) / view.height };
  const row = Math.min(72, Math.max(44, 0.1 * view.height));
  const gap = Math.max(6, 0.15 * row);
  const resume = { x: 0.5, y: 1 - ((view.height - (5 * row + 4 * gap)) / 2 + row + gap + row / 2) / view.height };
  await tap(6, pauseButton);
  await page.waitForTimeout(500);
  const paused = await gameState();
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-pause.png') });
  await tap(7, resume);
  await page.waitForTimeout(500);
  const resumed = await gameState();
  console.log(`pause button tapped: the level ${paused.paused ? 'paused' : 'plays on'}; Resume tapped: ` +
    `${resumed.paused ? 'still paused' : 'plays'} (scene "${resumed.scene.name}")`);
  if (!paused.paused) problems.push('a tap on the pause button did not pause the level');
  if (resumed.paused || resumed.scene.name !== kLevel) problems.push('a tap on Resume did not let the level run on');

  // Turned upright again, the canvas follows with the display's pixels and the level waits.
  view = { ...kPhone };
  await page.setViewportSize(view);
  await page.waitForTimeout(1000);
  const turned = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { width: canvas.width, height: canvas.height };
  });
  const back = await gameState();
  console.log(`upright canvas: ${turned.width}x${turned.height}; the level ${back.paused ? 'waits' : 'plays'}`);
  if (turned.width !== kPhone.width * canvas.ratio || turned.height !== kPhone.height * canvas.ratio) {
    problems.push('the canvas did not follow the turn back upright');
  }
  if (!back.paused) problems.push('turned upright again, the level did not wait');

  // The full-screen button asks for full screen and then for landscape (recorded here: a
  // headless browser has no orientation to lock).
  await page.evaluate(() => {
    window.lockedTo = [];
    if (screen.orientation) screen.orientation.lock = (to) => { window.lockedTo.push(to); return Promise.resolve(); };
  });
  const offered = await page.isVisible('#fullscreen');
  if (offered) await page.tap('#fullscreen');
  await page.waitForTimeout(500);
  const locked = await page.evaluate(() => ({ to: window.lockedTo, full: !!document.fullscreenElement }));
  console.log(`full-screen button: ${offered ? 'shown' : 'missing'}; full screen ${locked.full}, ` +
    `orientation asked ${JSON.stringify(locked.to)}`);
  if (!offered) problems.push('no full-screen button on the page');
  if (!locked.to.includes('landscape')) problems.push('the full-screen button did not ask for landscape');
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-upright.png') });

  // A preference set through the game's store: its flush writes the home folder, which goes
  // back to IndexedDB, and the game reads it again when the page loads anew, before its first
  // frame; the main menu takes the joystick size from it before it sends the page on to the
  // language screen.
  const stored = await page.evaluate((p) =>
    Module.ccall('shamble_set_preference', 'number', ['string', 'string'], [p.key, JSON.stringify(p.value)]),
    kPreference);
  if (stored !== 1) problems.push('the game did not store the preference');
  await page.waitForFunction(() => !Module.shambleStore.syncing, null, { timeout: 10000 });
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  await page.reload();
  await running();
  await page.waitForTimeout(500);
  const again = await gameState();
  const kept = again.preferences[kPreference.key];
  const used = again.statics['MainMenu.joystickSize'];
  const fresh = lines.some((line) => /Preferences: no .* yet/.test(line));
  const broken = lines.filter((line) => /Preferences: .*(skipped|kept it as)/.test(line));
  console.log(`reload: scene ${again.scene.index}, preference ${kPreference.key} = ${kept}, joystick size ` +
    `${used}, the game ${fresh ? 'started fresh' : 'read its store'}`);
  const near = (v) => typeof v === 'number' && Math.abs(v - kPreference.value) < 1e-6;
  if (fresh || !near(kept)) problems.push('the preference did not survive a reload');
  if (!near(used)) problems.push('the main menu did not take the stored joystick size');
  broken.forEach((line) => problems.push('after the reload: ' + line));

  // A rewarded house ad, watched in the ads' test scene: a tap on "Watch an ad for 680" (64% of
  // the way up), the card's five seconds, Escape; the money rises by exactly 680 and is stored.
  await page.setViewportSize(kPhone);
  await page.goto(url + '?scene=AdsTest');
  await running();
  await page.waitForTimeout(kSettleMs);
  const before = await gameState();
  await tap(9, { x: 0.5, y: 0.64 });
  await page.waitForTimeout(6500);
  await page.screenshot({ path: screenshot.replace(/\.png$/, '-ad.png') });
  await page.keyboard.press('Escape');
  await page.waitForTimeout(1000);
  const watched = await gameState();
  const rise = watched.statics['MainMenu.MONEY'] - before.statics['MainMenu.MONEY'];
  console.log(`rewarded ad: scene "${watched.scene.name}", money ${before.statics['MainMenu.MONEY']} -> ` +
    `${watched.statics['MainMenu.MONEY']}, stored ${watched.preferences.money}`);
  if (watched.scene.name !== 'AdsTest') problems.push('the page did not open the ads\' test scene');
  if (rise !== 680) problems.push(`a watched rewarded ad raised the money by ${rise}, not 680`);
  if (watched.preferences.money !== watched.statics['MainMenu.MONEY']) problems.push('the reward was not stored');
  await CheckStore(browser, url, problems, screenshot.replace(/\.png$/, '-second-tab.png'));
  await browser.close();

  // Without WebGL 2 the page says so instead of starting.
  const without = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox', '--disable-webgl2'],
  });
  const bare = await without.newPage();
  await bare.goto(url);
  const said = await bare.textContent('#message');
  console.log('without WebGL 2: ' + said);
  if (!/WebGL 2/.test(said)) problems.push('without WebGL 2 the page says: ' + said);
  await without.close();
  problems.forEach(fail);
})().catch((error) => fail(error.stack || String(error)));
