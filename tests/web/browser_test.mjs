// The web page in Chromium: at every step of a session the canvas equals, pixel for pixel,
// the replay tool's picture of the same clock and keys, and the page says when the program
// has ended. On a phone's screen the keys of the screen in front are buttons that type them;
// once loaded the page opens again with no server; without a query it answers the offset
// prompt with the browser's zone. Prints the time from page load to the title screen, the
// sizes of the page's files and the tab's processor use in the live display.
// Usage: node browser_test.mjs WEB_FOLDER MOONSCOPE_REPLAY DATA_FOLDER WORK_FOLDER
// With MOONSCOPE_PHONE_SHOTS=FOLDER it leaves pictures of the page on a phone there.
// The browser's frames come as fast as it can draw them, so that a sweep takes a fraction of
// its 3 s, unless MOONSCOPE_PAGE_COSTS=1: then at its own rate, and the live display's
// processor use is measured too, over 10 s.
import { spawn, spawnSync } from 'node:child_process';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';
import { gzipSync } from 'node:zlib';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';

const [webFolder, replay, dataFolder, work] = process.argv.slice(2);
const replayClock = '07-16-1994 15:00:00';
const measureCosts = process.env.MOONSCOPE_PAGE_COSTS === '1';
// The page's two halves run as two tests side by side: the screens, or with
// MOONSCOPE_BROWSER_PART=panel the observer's panel, its layout and help.
const part = process.env.MOONSCOPE_BROWSER_PART ?? 'screens';

// The page's clock stands at the replay's moment, set before any script of the page runs.
const fixClock = `{
  const fixed = new Date(1994, 6, 16, 15, 0, 0).getTime();
  globalThis.Date = class extends Date {
    constructor(...args) { if (args.length === 0) super(fixed); else super(...args); }
    static now() { return fixed; }
  };
}`;

// The page's first picture is the title screen: note when it is painted.
const noteFirstPaint = `{
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    if (globalThis.firstPaintAt === undefined) globalThis.firstPaintAt = performance.now();
    return put.apply(this, args);
  };
}`;

// The page's clock at a moment of its zone's, as faketime writes it for the events program.
const clockAt = (moment) => `{
  const fixed = new Date(${JSON.stringify(moment.replace(' ', 'T'))}).getTime();
  globalThis.Date = class extends Date {
    constructor(...args) { if (args.length === 0) super(fixed); else super(...args); }
    static now() { return fixed; }
  };
}`;

// [what the screen shows, the keys pressed in the page, the same keys for the replay tool]
const steps = [
  ['main display', ['Enter'], '\\r'],
  ['help page 1', ['h'], 'h'],
  ['help page 2', ['Enter'], '\\r'],
  ['main display after help', ['Enter'], '\\r'],
  ['night palette', ['n'], 'n'],
  ['date mode', ['d', ...'7\r16\r1994\r20\r0\r'], 'd7\\r16\\r1994\\r20\\r0\\r'],
  ['date mode after f', ['f'], 'f'],
  ['main display after date mode', ['m'], 'm'],
  ['fragment table', ['i'], 'i'],
  ['impact of fragment G', ['g'], 'g'],
  ['main display after the impact', ['x'], 'x'],
  ['exit screen', ['x'], 'x'],
  ['ended', ['Enter'], '\\r'],
];

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const log = (text) => console.log(`browser_test: ${text}`);

// Python's server on a free loopback port, which it prints when it listens.
function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1',
                                     '--directory', folder, '0'],
                         { stdio: ['ignore', 'pipe', 'ignore'] });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the server ended with status ${code}`)));
    server.stdout.on('data', (text) => {
      const port = /port (\d+)/.exec(text.toString());
      if (port) resolve({ server, url: `http://127.0.0.1:${port[1]}/` });
    });
  });
}

// The replay's picture after the keys, each followed by enough idle polls for the sweep, as
// the page gets a key only once its screen is still.
function replayPicture(keys, name, wantStatus = 0, options = []) {
  const file = join(work, `${name}.png`);
  const run = spawnSync(replay, ['--clock', replayClock, '--dir', dataFolder, '--keys', keys,
                                 '--png', file, ...options], { stdio: 'inherit' });
  if (run.status !== wantStatus) throw new Error(`${name}: the replay tool ended with ${run.status}`);
  return PNG.sync.read(readFileSync(file));
}

async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000)
      text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

function differingPixels(actual, want) {
  if (actual.length !== want.data.length) return want.width * want.height;
  let count = 0;
  for (let i = 0; i < want.data.length; i += 4)
    if (actual.readUInt32LE(i) !== want.data.readUInt32LE(i)) ++count;
  return count;
}

// Waits for the canvas to show the picture; on a timeout leaves the canvas's picture beside
// the replay's.
async function expectPicture(page, want, name, limitMs = 30000) {
  const start = Date.now();
  let actual = await canvasPixels(page);
  while (differingPixels(actual, want) > 0) {
    if (Date.now() - start > limitMs) {
      const shot = new PNG({ width: want.width, height: want.height });
      actual.copy(shot.data);
      writeFileSync(join(work, `${name}.canvas.png`), PNG.sync.write(shot));
      throw new Error(`${name}: the canvas differs from the replay's picture in ` +
                      `${differingPixels(actual, want)} pixels; see ${work}`);
    }
    await sleep(100);
    actual = await canvasPixels(page);
  }
}

// Opened with the offset prompt left to the user, as a desktop browser shows it.
async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(fixClock);
  await page.evaluateOnNewDocument(noteFirstPaint);
  await page.goto(`${url}index.html?ut-offset=ask`);
  return page;
}

// The page around the screen: the line above it, the screen 4:3 and as large as the page
// leaves room for, no buttons on a desktop; focused on load and again on a click; F11
// switches to full screen and back without reaching the program.
async function checkPage(page) {
  const box = await page.$eval('#screen', (e) => e.getBoundingClientRect().toJSON());
  const about = await page.$eval('#about', (e) => e.getBoundingClientRect().toJSON());
  if (Math.abs(box.width * 3 - box.height * 4) > 2 || box.width < 950 || about.bottom > box.top ||
      box.bottom > 768)
    throw new Error(`the screen fills ${box.width} x ${box.height} of the 1024 x 768 page, ` +
                    `the line above it ending at ${about.bottom}`);
  if (await page.$eval('#keys', (e) => getComputedStyle(e).display !== 'none'))
    throw new Error('a desktop page shows the touch screen\'s buttons');
  const focused = () => page.evaluate(() => document.activeElement?.id);
  if ((await focused()) !== 'screen') throw new Error('the screen has no focus on load');
  await page.focus('#full');
  await page.click('#screen');
  if ((await focused()) !== 'screen') throw new Error('a click gives the screen no focus');
  for (const want of [true, false]) {
    await page.keyboard.press('F11');
    await page.waitForFunction((full) => (document.fullscreenElement !== null) === full,
                               { timeout: 5000 }, want);
  }
  log('the screen fills the page at 4:3, takes the focus, and F11 switches to full screen');
}

async function runSession(browser, url) {
  const page = await openPage(browser, url);
  await page.waitForFunction(() => globalThis.firstPaintAt !== undefined, { timeout: 30000 });
  const loadMs = await page.evaluate(() => globalThis.firstPaintAt);
  await expectPicture(page, replayPicture('', 'title screen'), 'title screen');
  await checkPage(page);
  await expectPicture(page, replayPicture('', 'title screen'), 'title screen after F11');
  let keys = '';
  for (const [name, pressed, replayed] of steps) {
    keys += `${replayed}{wait 300}`;
    const want = replayPicture(keys, name);
    const start = Date.now();
    for (const key of pressed) await page.keyboard.press(key === '\r' ? 'Enter' : key);
    await expectPicture(page, want, name);
    log(`${name}: the canvas equals the replay's picture ${Date.now() - start} ms after the key`);
  }
  await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
  log(`the page says: "${await page.$eval('#ended-text', (e) => e.textContent)}"`);
  await page.close();
  return loadMs;
}

// The address's ut-offset answers the title screen's prompt: -5:30 as written, auto and no
// query at all in India's time zone, where the clock is 5 h 30 min ahead of UT, the page's
// title then naming the offset; a wrong one is refused with the reason, and "Start again"
// drops it, the page then answering with the zone.
async function runUtOffsetSessions(browser, url) {
  const want = replayPicture('-5:30\\r{wait 300}', 'offset -5.30');
  const open = async (query, zone) => {
    const page = await browser.newPage();
    await page.emulateTimezone(zone);
    await page.evaluateOnNewDocument(fixClock);
    await page.goto(`${url}index.html${query}`);
    return page;
  };
  for (const [query, zone] of [['?ut-offset=-5:30', 'Europe/London'],
                               ['?ut-offset=auto', 'Asia/Kolkata'], ['', 'Asia/Kolkata']]) {
    const page = await open(query, zone);
    await expectPicture(page, want, `${query || 'no query'} in ${zone}`);
    log(`${query || 'no query'} in ${zone}: the canvas equals the replay's picture after -5:30`);
    if (query !== '?ut-offset=-5:30') {
      const title = await page.title();
      if (!title.includes('UT offset -5:30')) throw new Error(`${query}: the title is "${title}"`);
      log(`${query || 'no query'} in ${zone}: the title is "${title}"`);
    }
    await page.close();
  }
  const page = await open('?ut-offset=noon', 'Asia/Kolkata');
  await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
  const said = await page.$eval('#ended-text', (e) => e.textContent);
  if (!said.startsWith('Moonscope Plotter cannot start: ?ut-offset= needs') ||
      !said.includes('"noon"') || said.includes('--'))
    throw new Error(`?ut-offset=noon: the page says "${said}"`);
  log(`?ut-offset=noon: the page says "${said}"`);
  await Promise.all([page.waitForNavigation(), page.click('#again')]);
  if (new URL(page.url()).searchParams.has('ut-offset'))
    throw new Error(`"Start again" kept the refused offset: ${page.url()}`);
  await expectPicture(page, want, '"Start again" after ?ut-offset=noon');
  log('"Start again" drops the refused offset and answers with the zone');
  await page.close();
}

// At every size the page's controls and text stand clear of the screen and inside the window,
// every text at least 12 CSS px; on a phone held sideways the screen has at least 90 % of the
// height. Measured from the boxes the page lays out, with the longest line (the zone's offset
// and precise moons) and the keys of the offset prompt.
const layouts = [
  { width: 1280, height: 900 },
  { width: 844, height: 390, touch: true, sideways: true },
  { width: 390, height: 844, touch: true },
  { width: 320, height: 480, touch: true },
  { width: 2560, height: 1440 },
];

async function runLayoutSessions(browser, url) {
  const states = [['?moons=precise', 'shndix'], ['?ut-offset=ask&moons=precise', '0123456789-.:\b\r']];
  for (const { width, height, touch = false, sideways = false } of layouts) for (const [query, keys] of states) {
    const name = `${width} x ${height}${touch ? ' (touch)' : ''} with ${query}`;
    const page = await browser.newPage();
    await page.setViewport({ width, height, isMobile: touch, hasTouch: touch });
    await page.evaluateOnNewDocument(fixClock);
    await page.emulateTimezone('Asia/Kolkata');
    await page.goto(`${url}index.html${query}`);
    await expectOffered(page, keys, `${name}: the keys`);
    const found = await page.evaluate(() => {
      const screen = document.getElementById('screen').getBoundingClientRect();
      const faults = [];
      for (const e of document.body.querySelectorAll('*')) {
        if (e.contains(document.getElementById('screen'))) continue;
        const box = e.getBoundingClientRect();
        if (box.width === 0 || box.height === 0) continue;
        const label = `${e.tagName.toLowerCase()}${e.id ? `#${e.id}` : ''} "${e.textContent.trim().slice(0, 20)}"`;
        if (box.left < screen.right && screen.left < box.right && box.top < screen.bottom &&
            screen.top < box.bottom)
          faults.push(`${label} overlaps the screen`);
        if (box.left < 0 || box.top < 0 || box.right > innerWidth || box.bottom > innerHeight)
          faults.push(`${label} reaches outside the window`);
        const size = parseFloat(getComputedStyle(e).fontSize);
        const hasText = [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
        if (hasText && size < 12) faults.push(`${label} is ${size} px`);
      }
      return { screen: screen.toJSON(), faults };
    });
    if (sideways && found.screen.height < 0.9 * height)
      found.faults.push(`the screen is ${found.screen.height} px of ${height}`);
    if (Math.abs(found.screen.width * 3 - found.screen.height * 4) > 2)
      found.faults.push(`the screen is ${found.screen.width} x ${found.screen.height}, not 4:3`);
    if (found.faults.length) throw new Error(`at ${name}: ${found.faults.join('; ')}`);
    log(`at ${name} the screen is ${found.screen.width.toFixed(0)} x ` +
        `${found.screen.height.toFixed(0)}, clear of every other box, every text 12 px or more`);
    await page.close();
  }
}

// The line's link opens the help over the screen: the keys, the address, what precise means.
async function runHelpSession(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(fixClock);
  await page.goto(`${url}index.html?ut-offset=ask`);
  await page.click('#help-link');
  const text = await page.$eval('#help', (e) => (e.open ? e.textContent : ''));
  for (const want of ['The keys', 'Precise', '?ut-offset='])
    if (!text.includes(want)) throw new Error(`the help says no "${want}": "${text}"`);
  await page.click('#help button');
  if (await page.$eval('#help', (e) => e.open)) throw new Error('the help does not close');
  log('the line\'s Help opens the page\'s help and its button closes it');
  await page.close();
}

// The events program's list at a moment of Berlin's, with no home site: its ordinary list,
// followed in a season by its --mutual one, as the panel shows them. Its clock is libfaketime's,
// loaded without the faketime wrapper, whose semaphores other runs on the machine leave behind.
const eventsProgram = join(dirname(replay), 'moonscope-events');
const libfaketime = '/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1';
function programList(moment, options) {
  const env = { ...process.env, TZ: 'Europe/Berlin', XDG_CONFIG_HOME: work,
                LD_PRELOAD: libfaketime, FAKETIME: `@${moment}` };
  const run = (more) => {
    const ran = spawnSync(eventsProgram, ['--from', 'tonight', ...options, ...more],
                          { env, encoding: 'utf8' });
    if (ran.status !== 0) throw new Error(`moonscope-events ended with ${ran.status}: ${ran.stderr}`);
    return ran.stdout;
  };
  const mutual = run(['--mutual']);
  return run([]) + (mutual.includes('No mutual events in this span') ? '' : `\n${mutual}`);
}

// A calendar's events as python3-icalendar reads them, of one calendar or several one after
// another: UID, start, end, summary, description, location and geo.
function calendarEvents(text) {
  const ran = spawnSync('/usr/bin/python3', ['-c', `
import json, sys
from icalendar import Calendar
found = []
for calendar in Calendar.from_ical(sys.stdin.buffer.read(), multiple=True):
    for e in calendar.walk('VEVENT'):
        geo = e.get('GEO')
        found.append([str(e['UID']), e['DTSTART'].dt.isoformat(), e['DTEND'].dt.isoformat(),
                      str(e['SUMMARY']), str(e['DESCRIPTION']), str(e.get('LOCATION', '')),
                      [geo.latitude, geo.longitude] if geo else None])
print(json.dumps(found))`], { input: text, encoding: 'utf8' });
  if (ran.status !== 0) throw new Error(`python3-icalendar cannot read the calendar: ${ran.stderr}`);
  return JSON.parse(ran.stdout);
}

// The file the panel's button makes, caught as the page hands it to the browser to save.
const downloaded = (page, button) => page.evaluate(async (id) => {
  const make = URL.createObjectURL;
  let made;
  URL.createObjectURL = (blob) => { made = blob; return make(blob); };
  document.getElementById(id).click();
  URL.createObjectURL = make;
  return made.text();
}, button);

const panelList = (page) => page.$eval('#tonight-list', (e) => e.textContent);
const panelSays = (page) => page.$eval('#site-said', (e) => e.textContent);

async function openAt(browser, url, moment, query = '') {
  const page = await browser.newPage();
  await page.emulateTimezone('Europe/Berlin');
  await page.evaluateOnNewDocument(clockAt(moment));
  await page.goto(`${url}index.html?ut-offset=ask${query}`);
  await page.evaluate(() => eventsReady);
  return page;
}

// In Berlin, on a set clock, the site from the browser's location: the panel lists what the
// events program lists for the same night and site, computed in the page at three dates, the
// second in a season of mutual events; the next nights' CSV is the program's too.
async function runTonightSessions(browser, url) {
  const origin = new URL(url).origin;
  await browser.defaultBrowserContext().overridePermissions(origin, ['geolocation']);
  const site = ['--site', '52.52,13.4', '--visible'];
  // Across the years served: Berlin's mean solar time in 1610, this season's mutual events,
  // and in 2350 the night of 23 hours that summer time begins in.
  for (const moment of ['1610-01-07 20:00:00', '2026-12-06 20:00:00', '2350-03-25 22:00:00']) {
    const page = await openAt(browser, url, moment);
    await page.setGeolocation({ latitude: 52.52, longitude: 13.4 });
    await page.evaluate(() => localStorage.clear());
    await page.click('#tonight-button');
    await page.click('#locate');
    await page.waitForFunction(() => document.getElementById('tonight-list').textContent
                                       .includes('latitude 52.5200'), { timeout: 10000 });
    const want = programList(moment, ['--nights', '1', ...site]);
    const got = await panelList(page);
    if (got !== want) {
      writeFileSync(join(work, 'panel.txt'), got);
      writeFileSync(join(work, 'program.txt'), want);
      throw new Error(`at ${moment} the panel's list differs from the program's: see ${work}`);
    }
    log(`at ${moment} in Berlin the panel lists what moonscope-events --from tonight ` +
        `${site.join(' ')} does (${got.split('\n').length} lines` +
        `${got.includes('Mutual events') ? ', the mutual events too' : ''})`);
    if (moment.startsWith('2026')) {
      const csv = await downloaded(page, 'csv');
      if (csv !== programList(moment, ['--nights', '7', '--format', 'csv', ...site]))
        throw new Error(`at ${moment} the CSV differs from the program's`);
      log('the CSV of the next 7 nights is the program\'s --format csv');
      // The calendar: one file holding the events of the program's calendar, then those of
      // its --mutual one, as python3-icalendar reads both.
      const ics = await downloaded(page, 'ics');
      const got = calendarEvents(ics);
      const want = calendarEvents(programList(moment, ['--nights', '7', '--format', 'ics', ...site]));
      if (ics.split('BEGIN:VCALENDAR').length !== 2 || /[^\r]\n/.test(ics) ||
          JSON.stringify(got) !== JSON.stringify(want)) {
        writeFileSync(join(work, 'panel.ics'), ics);
        writeFileSync(join(work, 'program.json'), JSON.stringify(want, null, 1));
        throw new Error(`at ${moment} the .ics differs from the program's: see ${work}`);
      }
      log(`the .ics of the next 7 nights holds the program's ${want.length} events ` +
          `(${want.filter((e) => /^\d/.test(e[0])).length} of them mutual), read by python3-icalendar`);
    }
    await page.close();
  }
  // Kept in the storage, the site lists tonight on the tap: the time to the painted list, the
  // median of five taps (a figure reported, as the machine is shared).
  const page = await openAt(browser, url, '2026-12-06 20:00:00');
  const times = await page.evaluate(async () => {
    const button = document.getElementById('tonight-button');
    const list = document.getElementById('tonight-list');
    const found = [];
    for (let tap = 0; tap < 5; ++tap) {
      list.textContent = '';
      const start = performance.now();
      button.click();
      while (!list.textContent) await new Promise((resolve) => setTimeout(resolve, 0));
      await new Promise((resolve) => requestAnimationFrame(resolve));
      found.push(performance.now() - start);
      button.click();
    }
    return found.sort((a, b) => a - b);
  });
  await page.click('#tonight-button');
  if (!(await panelList(page)).includes('latitude 52.5200'))
    throw new Error('the site kept is not the one listed');
  log(`with the site kept, the list is painted ${times[2].toFixed(0)} ms after the tap, the ` +
      `median of five (${times.map((t) => t.toFixed(0)).join(', ')}; goal: under 100)`);
  const [screen, panel] = await Promise.all(['#screen', '#tonight'].map((selector) =>
    page.$eval(selector, (e) => e.getBoundingClientRect().toJSON())));
  if (panel.left < screen.right || panel.right > 1024 || panel.bottom > 768)
    throw new Error(`on a desktop the panel ${JSON.stringify(panel)} is not beside the screen ` +
                    JSON.stringify(screen));
  log('on a desktop the panel stands beside the screen');
  await page.close();
  await runPhonePanel(browser, url);
  await browser.defaultBrowserContext().clearPermissionOverrides();
}

// On a phone the panel opens over the screen, whole in the window, its text 12 px or more;
// with MOONSCOPE_PHONE_SHOTS it leaves its picture there.
async function runPhonePanel(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await page.emulateTimezone('Europe/Berlin');
  await page.evaluateOnNewDocument(clockAt('2027-01-07 20:00:00'));
  await page.goto(`${url}index.html?site=52.52,13.40`);
  await page.evaluate(() => eventsReady);
  await page.tap('#tonight-button');
  const faults = await page.$eval('#tonight', (panel) => {
    const box = panel.getBoundingClientRect();
    const found = [];
    if (box.left < 0 || box.top < 0 || box.right > innerWidth || box.bottom > innerHeight)
      found.push(`the panel is ${JSON.stringify(box.toJSON())}`);
    for (const e of [panel, ...panel.querySelectorAll('*')])
      if (parseFloat(getComputedStyle(e).fontSize) < 12) found.push(`${e.tagName} is small`);
    return found;
  });
  if (faults.length) throw new Error(`on a phone: ${faults.join('; ')}`);
  const shots = process.env.MOONSCOPE_PHONE_SHOTS;
  if (shots) await page.screenshot({ path: join(shots, 'phone-tonight.png') });
  log('on a 390 x 844 phone the panel fills the window, its text 12 px or more');
  await page.close();
}

// A ?site= or a storage entry that cannot be read, and a refused location, are said, and the
// panel asks for the site typed; the list is then the night's with no site, and the screens
// run on.
async function runBadSiteSessions(browser, url) {
  const moment = '2026-12-06 20:00:00';
  const cases = [
    ['&site=91,13.4', null, 'The address\'s ?site= needs LAT,LON'],
    ['&site=north,east', null, 'The address\'s ?site= needs LAT,LON'],
    ['', '{"lat":', 'The site kept in this browser cannot be read'],
    ['', '{"lat":"52.5","lon":"200"}', 'The site kept in this browser needs LAT,LON'],
  ];
  for (const [query, kept, want] of cases) {
    const page = await openAt(browser, url, moment, query);
    await page.evaluate((entry) => {
      localStorage.clear();
      if (entry !== null) localStorage.setItem('moonscope-site', entry);
    }, kept);
    await page.click('#tonight-button');
    const said = await panelSays(page);
    if (!said.startsWith(want) || !said.endsWith('again.'))
      throw new Error(`${query || kept}: the panel says "${said}"`);
    if ((await panelList(page)) !== programList(moment, ['--nights', '1']))
      throw new Error(`${query || kept}: the list is not the night's with no site`);
    await page.click('#tonight-close');
    await page.keyboard.press('Enter');
    await expectOffered(page, 'shndix', `${query || kept}: the screens after the panel`);
    log(`${query || kept}: the panel says "${said}"`);
    await page.close();
  }
  const origin = new URL(url).origin;
  await browser.defaultBrowserContext().overridePermissions(origin, []);
  const page = await openAt(browser, url, moment);
  await page.evaluate(() => localStorage.clear());
  await page.click('#tonight-button');
  await page.click('#locate');
  await page.waitForFunction(() => document.getElementById('site-said').textContent,
                             { timeout: 10000 });
  const said = await panelSays(page);
  if (!said.startsWith('The browser gave no location') || !said.endsWith('type the site.'))
    throw new Error(`a refused location: the panel says "${said}"`);
  log(`a refused location: the panel says "${said}"`);
  await page.close();
  await browser.defaultBrowserContext().clearPermissionOverrides();
}

// The buttons' keys, as the page offers them.
const offeredKeys = (page) =>
  page.$$eval('#keys button', (buttons) => buttons.map((b) => b.dataset.key).join(''));

async function tapKey(page, key) {
  for (const button of await page.$$('#keys button'))
    if ((await button.evaluate((b) => b.dataset.key)) === key) return button.tap();
  throw new Error(`no button types ${JSON.stringify(key)}`);
}

async function expectOffered(page, want, when) {
  for (let tries = 0; (await offeredKeys(page)) !== want; ++tries) {
    if (tries === 100) throw new Error(`${when}: the buttons type ${JSON.stringify(await offeredKeys(page))}`);
    await sleep(100);
  }
}

// On a phone held upright the line, the screen and the buttons fit one above the other; the
// buttons are the keys of the screen in front and type them when tapped.
async function runPhoneSession(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await page.evaluateOnNewDocument(fixClock);
  await page.goto(`${url}index.html?ut-offset=ask`);
  await expectPicture(page, replayPicture('', 'title screen'), 'title screen on a phone');
  const box = (selector) => page.$eval(selector, (e) => e.getBoundingClientRect().toJSON());
  const [about, screen, keys] = [await box('#about'), await box('#screen'), await box('#keys')];
  if (screen.width !== 390 || about.bottom > screen.top || screen.bottom > keys.top ||
      keys.bottom > 844)
    throw new Error(`on a phone the page is laid out ${JSON.stringify({ about, screen, keys })}`);
  const shots = process.env.MOONSCOPE_PHONE_SHOTS;
  const shoot = async (name) => shots && page.screenshot({ path: join(shots, `phone-${name}.png`) });
  await expectOffered(page, '0123456789-.:\b\r', 'the offset prompt');
  await shoot('title');
  for (const key of ['-', '1', '\r']) await tapKey(page, key);
  await expectPicture(page, replayPicture('-1\\r', 'offset -1'), 'after tapping -, 1, Enter');
  await expectOffered(page, 'shndix', 'the main display');
  await shoot('main');
  await tapKey(page, 'h');
  await expectPicture(page, replayPicture('-1\\r{wait 300}h', 'help after tapping h'),
                      'after tapping h');
  await expectOffered(page, '\r', 'the help page');
  log('on a 390 x 844 phone the buttons are the screen\'s keys, and tapping them types them');
  await page.close();
}

// Opened under several queries, the service worker keeps each of the page's files once, under
// its path.
async function checkCacheByFile(page, url) {
  for (const query of ['?ut-offset=-1', '?moons=precise', '?ut-offset=-2&moons=pinned', ''])
    await page.goto(`${url}index.html${query}`);
  await page.goto(url);
  const kept = await page.evaluate(async () => {
    const urls = [];
    for (const name of await caches.keys())
      for (const request of await (await caches.open(name)).keys()) urls.push(request.url);
    return urls;
  });
  const want = ['index.html', 'manifest.webmanifest', 'moonscope-192.png', 'moonscope-96.png',
                'moonscope-tonight.js', 'moonscope-tonight.wasm', 'moonscope.js',
                'moonscope.wasm'].map((file) => url + file);
  const got = kept.slice().sort();
  if (JSON.stringify(got) !== JSON.stringify(want))
    throw new Error(`the service worker keeps ${JSON.stringify(got)}`);
  log(`after five queries the service worker keeps ${got.length} entries, one a file`);
  await page.goto(`${url}index.html?ut-offset=ask`);
}

// Served once, the page opens again when no server answers any more.
async function runOfflineSession(browser) {
  const { server, url } = await serve(webFolder);
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(fixClock);
  try {
    await page.goto(`${url}index.html?ut-offset=ask`);
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    if (manifest.name !== 'Moonscope Plotter' || manifest.icons.length === 0)
      throw new Error(`the manifest is ${JSON.stringify(manifest)}`);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                               { timeout: 30000 });
    await expectPicture(page, replayPicture('', 'title screen'), 'title screen online');
    await checkCacheByFile(page, url);
  } finally {
    server.kill();
  }
  await delay(200);
  await page.reload();
  await expectPicture(page, replayPicture('', 'title screen'), 'title screen with no server');
  await page.click('#tonight-button');
  await page.waitForFunction(() => document.getElementById('tonight-list').textContent
                                     .startsWith('Events of Jupiter\'s moons'), { timeout: 10000 });
  if (calendarEvents(await downloaded(page, 'ics')).length === 0)
    throw new Error('with no server the .ics holds no event');
  log('with no server the page opens again from what its service worker kept, lists tonight ' +
      'and makes its .ics');
  await page.close();
}

// The address's moons=precise places the moons where they really are, as the replay's
// --moons precise does.
async function runPreciseSession(browser, url) {
  const want = replayPicture('-5:30\\r{wait 300}', 'precise', 0, ['--moons', 'precise']);
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(fixClock);
  await page.goto(`${url}index.html?ut-offset=-5:30&moons=precise`);
  await expectPicture(page, want, 'moons=precise');
  const line = await page.$eval('#about', (e) => e.innerText);
  if (!line.includes('precise')) throw new Error(`?moons=precise: the line says "${line}"`);
  log("?moons=precise: the canvas equals the replay's picture with --moons precise, and the " +
      'line says "precise"');
  // A refused model is named as the address names it, and "Start again" drops it.
  await page.goto(`${url}index.html?ut-offset=-5:30&moons=exact`);
  await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
  const said = await page.$eval('#ended-text', (e) => e.textContent);
  if (!said.startsWith('Moonscope Plotter cannot start: ?moons= needs'))
    throw new Error(`?moons=exact: the page says "${said}"`);
  await Promise.all([page.waitForNavigation(), page.click('#again')]);
  if (new URL(page.url()).search !== '?ut-offset=-5%3A30')
    throw new Error(`"Start again" after ?moons=exact opens ${page.url()}`);
  log(`?moons=exact: the page says "${said}", and "Start again" drops it`);
  await page.close();
}

// The break key at the title screen: the fatal report, after a key the page's line, and its
// button starts the program again.
async function runBreakSession(browser, url) {
  const page = await openPage(browser, url);
  await expectPicture(page, replayPicture('', 'title screen'), 'title screen');
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  await expectPicture(page, replayPicture('{break}', 'break', 1), 'break');
  log("the break key: the canvas equals the replay's picture of the report");
  await page.keyboard.press('Enter');
  await page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
  log(`then the page says: "${await page.$eval('#ended-text', (e) => e.textContent)}"`);
  await Promise.all([page.waitForNavigation(), page.click('#again')]);
  await expectPicture(page, replayPicture('', 'title screen'), 'title screen again');
  log('"Start again" shows the title screen again');
  await page.close();
}

// Processor time in seconds of the browser's renderer processes (the tab) and of all its
// processes, from /proc.
function processorSeconds(browserPid) {
  const parents = new Map();
  const commands = new Map();
  const times = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(name), Number(fields[1]));
      times.set(Number(name), (Number(fields[11]) + Number(fields[12])) / 100);
      commands.set(Number(name), readFileSync(`/proc/${name}/cmdline`, 'utf8'));
    } catch {
      // The process has ended meanwhile.
    }
  }
  const inBrowser = (pid) => {
    for (let p = pid; p > 1; p = parents.get(p) ?? 0) if (p === browserPid) return true;
    return false;
  };
  let tab = 0, all = 0;
  for (const [pid, seconds] of times) {
    if (!inBrowser(pid)) continue;
    all += seconds;
    if (commands.get(pid).includes('--type=renderer')) tab += seconds;
  }
  return { tab, all };
}

// The live display on the page's own running clock: processor use over 10 s.
async function measureLiveDisplay(browser, url) {
  const page = await browser.newPage();
  await page.goto(`${url}index.html?ut-offset=ask`);
  await page.waitForFunction(() => globalThis.Module?.calledRun, { timeout: 30000 });
  await sleep(500);
  await page.keyboard.press('Enter');
  // The sweep paints a picture every frame; the live display only when the clock turns.
  let previous = await canvasPixels(page);
  for (let still = 0; still < 3;) {
    await sleep(150);
    const now = await canvasPixels(page);
    still = now.equals(previous) ? still + 1 : 0;
    previous = now;
  }
  const seconds = 10;
  const before = processorSeconds(browser.process().pid);
  const metricsBefore = await page.metrics();
  await sleep(seconds * 1000);
  const after = processorSeconds(browser.process().pid);
  const metricsAfter = await page.metrics();
  const percent = (x) => `${((100 * x) / seconds).toFixed(2)}%`;
  log(`live display over ${seconds} s: the tab's processes ${percent(after.tab - before.tab)}` +
      ` of a core (goal: under 2%), its main thread busy ` +
      `${percent(metricsAfter.TaskDuration - metricsBefore.TaskDuration)},` +
      ` the whole browser ${percent(after.all - before.all)}`);
  await page.close();
}

async function main() {
  const { server, url } = await serve(webFolder);
  let browser;
  const stop = () => {
    server.kill();
    if (browser?.process()) browser.process().kill('SIGKILL');
  };
  process.on('SIGTERM', () => { stop(); process.exit(1); });
  try {
    browser = await puppeteer.launch({
      executablePath: '/usr/bin/chromium',
      headless: true,
      args: ['--no-sandbox', '--window-size=1024,768',
             ...(measureCosts ? [] : ['--disable-frame-rate-limit', '--disable-gpu-vsync'])],
      defaultViewport: { width: 1024, height: 768 },
    });
    if (part === 'panel') {
      await runTonightSessions(browser, url);
      await runBadSiteSessions(browser, url);
      await runLayoutSessions(browser, url);
      await runHelpSession(browser, url);
    } else {
      const loadMs = await runSession(browser, url);
      log(`from page load to the title screen: ${loadMs.toFixed(0)} ms`);
      for (const file of ['moonscope.wasm', 'moonscope.js', 'moonscope-tonight.wasm',
                          'moonscope-tonight.js', 'index.html'])
        log(`${file}: ${statSync(join(webFolder, file)).size} bytes, ` +
            `${gzipSync(readFileSync(join(webFolder, file)), { level: 9 }).length} gzipped`);
      await runBreakSession(browser, url);
      await runUtOffsetSessions(browser, url);
      await runPhoneSession(browser, url);
      await runOfflineSession(browser);
      await runPreciseSession(browser, url);
      if (measureCosts) await measureLiveDisplay(browser, url);
    }
    await browser.close();
  } finally {
    stop();
  }
}

main().catch((e) => {
  console.error(`browser_test: ${e.message}`);
  process.exit(1);
});
