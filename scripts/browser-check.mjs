// SPDX-License-Identifier: MIT
// Drives the browser build in headless Chromium as a student would, and says what it found.
//
// Run by browser-check.sh, which serves the folders and brings Chromium and
// playwright-core. Every check prints one line, "ok" or "FAILED"; the
// screenshots go to the output folder for a person to look at. Positions are
// the windows' designed ones (their .ui files), at 100 % on a 1920 x 1080 page.

import { createRequire } from 'node:module';
import { mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const args = Object.fromEntries(process.argv.slice(2).map(a => a.replace(/^--/, '').split(/=(.*)/s)));
const require = createRequire(join(args.tools, 'package.json'));
const { chromium } = require('playwright-core');

const appUrl = args.url;
const floorUrl = args.floor || '';
const out = args.out;
const folder = args.folder;
const runs = Number(args.runs || 3);
mkdirSync(out, { recursive: true });

const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync'];
const viewport = { width: 1920, height: 1080 };
const mainTitle = 'Logic gates application: Binary subtractors';
const circuits = [
    // Button on the main window (position below the menu bar), and the window it opens.
    { button: 'btSubtractor1h', at: [939, 166], title: '1-bit-half-subtractor' },
    { button: 'btSubtractor1f', at: [939, 308], title: '1-bit-full-subtractor' },
    { button: 'btSubtractor4f', at: [939, 519], title: '4-bit-full-subtractor' },
    { button: 'btAddSub4f', at: [939, 703], title: '4-bit-full-adder-subtractor' },
];
// In the half-subtractor: switch B's click area and LED D (difference), client positions.
const switchB = [129, 281];
const ledD = [533, 140];
// In the exercises window: the Name box, Save results… and Open….
const nameBox = [174, 559];
const saveButton = [368, 559];
const openButton = [72, 601];
// The main window's Help menu, in its menu bar (client position).
const helpMenu = [166, 12];
// A teacher's sets, as Open… is given them: one whole, one without its task.
const teachersSet = { name: 'browser-check.txt', title: 'Browser check set',
                      text: 'circuit: half-subtractor\ntitle: Browser check set\n' +
                            'exercise: make\ntask: Light the borrow C.\ngoal: C = 1\n' };
const brokenSet = { name: 'no-task.txt',
                    text: 'circuit: half-subtractor\ntitle: T\nexercise: make\ngoal: C = 1\n' };

let failures = 0;
const report = [];
function check(ok, what, detail = '') {
    const line = `${ok ? 'ok     ' : 'FAILED '} ${what}${detail ? ': ' + detail : ''}`;
    console.log(line);
    report.push(line);
    if (!ok)
        failures++;
    return ok;
}
function note(line) {
    console.log(`       ${line}`);
    report.push(`        ${line}`);
}

// Qt keeps its windows in a shadow tree of the page's screen element; these
// find them from the page's scripts.
function installFinders() {
    window.__qtWindows = () => {
        const found = [];
        const walk = root => {
            root.querySelectorAll('.qt-window').forEach(w => found.push(w));
            root.querySelectorAll('*').forEach(e => e.shadowRoot && walk(e.shadowRoot));
        };
        walk(document);
        return found;
    };
    window.__qtCanvas = id => window.__qtWindows().find(w => w.id === id)?.querySelector('canvas.qt-window-content');
}

// Chrome, and so a Chromebook, gives Qt its file system pickers, which a
// headless browser cannot show. These stand in for the user's choice in them:
// Open… is handed `__picker.next`, and what Save results… writes is kept.
function installPickers() {
    window.__picker = { next: null, opened: 0, saved: null };
    window.showOpenFilePicker = async () => {
        window.__picker.opened++;
        const f = window.__picker.next;
        if (!f)
            throw new DOMException('The user aborted a request.', 'AbortError');
        return [{ kind: 'file', name: f.name,
                  getFile: async () => new File([f.text], f.name, { type: 'text/plain' }) }];
    };
    window.showSaveFilePicker = async options => {
        const name = options?.suggestedName ?? '';
        const bytes = [];
        return { kind: 'file', name,
                 createWritable: async () => ({
                     // A view of the program's memory: copied at once.
                     write: async chunk => { bytes.push(...new Uint8Array(chunk)); },
                     close: async () => { window.__picker.saved = { name, bytes }; },
                 }) };
    };
}

// The program's windows as the page shows them: Qt gives each its own element.
async function windows(page) {
    return page.evaluate(() => window.__qtWindows()
        .filter(w => w.style.display !== 'none')
        .map(w => {
            const canvas = w.querySelector('canvas.qt-window-content');
            const r = canvas.getBoundingClientRect();
            return { id: w.id, title: w.querySelector('.window-name')?.innerText ?? '',
                     x: r.x, y: r.y, width: r.width, height: r.height,
                     blocked: w.classList.contains('blocked') };
        }));
}

async function waitForWindow(page, title, timeout = 20000) {
    const handle = await page.waitForFunction(t => {
        for (const w of window.__qtWindows()) {
            if (w.style.display === 'none' || w.querySelector('.window-name')?.innerText !== t)
                continue;
            const canvas = w.querySelector('canvas.qt-window-content');
            if (!canvas.width || !canvas.height)
                continue;
            // Painted: not one colour all over.
            const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            for (let i = 4; i < d.length; i += 4)
                if (d[i] !== d[0] || d[i + 1] !== d[1] || d[i + 2] !== d[2])
                    return w.id;
        }
        return false;
    }, title, { polling: 'raf', timeout });
    return handle.jsonValue();
}

async function windowNamed(page, title) {
    return (await windows(page)).find(w => w.title === title);
}

// Whether an LED is lit: a lit one is red all over, a dark one only a hatch of red.
async function ledLit(page, id, [x, y]) {
    return page.evaluate(([id, x, y]) => {
        const canvas = window.__qtCanvas(id);
        const ratio = canvas.width / canvas.getBoundingClientRect().width;
        const side = Math.round(24 * ratio);
        const d = canvas.getContext('2d').getImageData(Math.round(x * ratio) - side / 2,
                                                       Math.round(y * ratio) - side / 2, side, side).data;
        let red = 0;
        for (let i = 0; i < d.length; i += 4)
            if (d[i] > 200 && d[i + 1] < 60 && d[i + 2] < 60)
                red++;
        return red / (d.length / 4) > 0.9;
    }, [id, x, y]);
}

async function clickIn(page, win, [x, y], options = {}) {
    await page.mouse.click(win.x + x, win.y + y, options);
}

async function closeWindow(page, win) {
    await page.click(`#${win.id} .title-bar .image-button:last-of-type`);
    await page.waitForFunction(id => {
        const w = window.__qtWindows().find(w => w.id === id);
        return !w || w.style.display === 'none';
    }, win.id, { timeout: 5000 });
}

async function gone(page, title, timeout = 5000) {
    return page.waitForFunction(t => !window.__qtWindows().some(
        w => w.style.display !== 'none' && w.querySelector('.window-name')?.innerText === t),
        title, { timeout }).then(() => true, () => false);
}

// Opens an entry of the main window's Help menu: the `n`th from the top.
async function helpEntry(page, bar, n) {
    await clickIn(page, bar, helpMenu);
    await page.waitForTimeout(300);
    for (let i = 0; i < n; i++)
        await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
}

async function shoot(page, name) {
    const path = join(out, `${name}.png`);
    await page.screenshot({ path });
    note(`screenshot ${path}`);
}

// Time from navigation to the first painted frame of the window titled `title`.
async function firstFrame(browser, url, title, locale = 'en-US') {
    const context = await browser.newContext({ viewport, locale });
    const page = await context.newPage();
    await page.addInitScript(installFinders);
    await page.goto(url, { waitUntil: 'commit' });
    await waitForWindow(page, title, 120000);
    const ms = await page.evaluate(() => performance.now());
    await context.close();
    return ms;
}

// A teacher's file opened through the browser's file chooser, and the
// student's results saved through it.
async function teachersFile(page, exercises) {
    const notOpened = 'Exercises not opened';
    await page.evaluate(f => { window.__picker.next = f; }, brokenSet);
    await clickIn(page, exercises, openButton);
    const box = await waitForWindow(page, notOpened).catch(() => null);
    if (check(box !== null, 'Open… with a broken file says why in a message box', notOpened)) {
        await shoot(page, 'exercises-file-not-opened');
        await page.keyboard.press('Enter');
        if (!check(await gone(page, notOpened), 'Enter closes the message box'))
            await closeWindow(page, await windowNamed(page, notOpened));
    }

    await page.evaluate(f => { window.__picker.next = f; }, teachersSet);
    await clickIn(page, exercises, openButton);
    const opened = await page.waitForFunction(() => window.__picker.opened >= 2, null, { timeout: 5000 })
        .then(() => true, () => false);
    // A set that reads shows without a word; a message box would come within a frame or two.
    await page.waitForTimeout(1000);
    check(opened && !(await windowNamed(page, notOpened)), 'Open… with a teacher\'s file takes it without a message');
    await shoot(page, 'exercises-teachers-set');

    await clickIn(page, exercises, nameBox);
    await page.keyboard.type('Ana Souza');
    await clickIn(page, exercises, saveButton);
    const saved = await page.waitForFunction(() => window.__picker.saved, null, { timeout: 10000 })
        .then(h => h.jsonValue(), () => null);
    if (check(saved !== null, 'Save results… hands the file to the browser', saved?.name ?? 'nothing')) {
        const bytes = Buffer.from(saved.bytes);
        const text = bytes.subarray(3).toString('utf8');
        check(bytes.subarray(0, 3).equals(Buffer.from([0xef, 0xbb, 0xbf])) && saved.name.endsWith('.csv') &&
              saved.name.startsWith('Ana Souza - Browser check set') &&
              text.includes('Ana Souza') && text.includes(teachersSet.title),
              'the results file is the table of the teacher\'s set, with the name',
              `${saved.name}, ${bytes.length} bytes: ${JSON.stringify(text.split('\r\n')[1] ?? '')}`);
    }
}

// The same where the browser has no file system pickers: a file input for
// Open…, a download for Save results….
async function filesWithoutPickers(page, exercises) {
    // A click that only closes a menu still open does not reach the button: once more then.
    let chooser = null;
    for (let i = 0; i < 3 && !chooser; i++) {
        [chooser] = await Promise.all([
            page.waitForEvent('filechooser', { timeout: 5000 }).catch(() => null),
            clickIn(page, exercises, openButton),
        ]);
    }
    if (!check(chooser !== null, 'without file system pickers, Open… shows the browser\'s file input'))
        return;
    await chooser.setFiles({ name: teachersSet.name, mimeType: 'text/plain', buffer: Buffer.from(teachersSet.text) });
    await page.waitForTimeout(1000);
    await clickIn(page, exercises, nameBox);
    await page.keyboard.type('Jan Meyer');
    const [download] = await Promise.all([
        page.waitForEvent('download', { timeout: 10000 }).catch(() => null),
        clickIn(page, exercises, saveButton),
    ]);
    if (!check(download !== null, 'without file system pickers, Save results… is a download',
               download?.suggestedFilename() ?? 'none'))
        return;
    const bytes = readFileSync(await download.path());
    const lines = bytes.subarray(3).toString('utf8').split('\r\n');
    check(bytes.subarray(0, 3).equals(Buffer.from([0xef, 0xbb, 0xbf])) && lines.length > 1 &&
          lines[1].startsWith('Jan Meyer') && lines[1].includes(teachersSet.title),
          'the download is the results table of the teacher\'s set, in German',
          `${download.suggestedFilename()}: ${JSON.stringify(lines[0])} ${JSON.stringify(lines[1])}`);
}

// Every window whole on a small page, its title bar included, and the main
// window's last button within reach.
async function smallPage(browser, size) {
    const context = await browser.newContext({ viewport: size, locale: 'en-US' });
    const page = await context.newPage();
    await page.addInitScript(installFinders);
    await page.goto(appUrl);
    const inside = async title => page.evaluate(([t, w, h]) => {
        const win = window.__qtWindows().find(x => x.style.display !== 'none' &&
                                                   x.querySelector('.window-name')?.innerText === t);
        const r = win.getBoundingClientRect();
        return { ok: r.left >= 0 && r.top >= 0 && r.right <= w && r.bottom <= h,
                 rect: `${Math.round(r.left)},${Math.round(r.top)} ${Math.round(r.width)} x ${Math.round(r.height)}` };
    }, [title, size.width, size.height]);
    const where = `${size.width} x ${size.height}`;
    if (await waitForWindow(page, mainTitle, 120000).then(() => true, () => false)) {
        const seen = await inside(mainTitle);
        check(seen.ok, `on a ${where} page the main window fits whole`, seen.rect);
        await shoot(page, 'main-window-small');
        const main = await windowNamed(page, mainTitle);
        const factor = main.width / 1077;
        const last = circuits[circuits.length - 1];
        await page.mouse.click(main.x + last.at[0] * factor, main.y + main.height - (724 - last.at[1]) * factor);
        const opened = await waitForWindow(page, last.title).then(() => true, () => false);
        if (check(opened, `on a ${where} page the main window's last button opens its window`, last.title)) {
            const circuit = await inside(last.title);
            check(circuit.ok, `on a ${where} page the ${last.title} window fits whole`, circuit.rect);
            await shoot(page, 'adder-subtractor-small');
        }
    } else {
        check(false, `on a ${where} page the main window shows`);
    }
    await context.close();
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                            args: [...flags, '--lang=en-US'] });
    const context = await browser.newContext({ viewport, locale: 'en-US' });
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(appUrl).origin });
    const page = await context.newPage();
    await page.addInitScript(installFinders);
    await page.addInitScript(installPickers);
    const console_ = [];
    page.on('console', m => console_.push(`${m.type()}: ${m.text()}`));
    page.on('pageerror', e => console_.push(`pageerror: ${e.message}`));

    await page.goto(appUrl);
    check(await page.title() === 'Voltaro4', 'the page is titled Voltaro4', await page.title());
    const mainId = await waitForWindow(page, mainTitle, 120000).catch(() => null);
    check(mainId !== null, 'the main window shows, with its title', mainTitle);
    if (!mainId) {
        writeFileSync(join(out, 'console.txt'), console_.join('\n') + '\n');
        await shoot(page, 'failed-start');
        throw new Error('the program did not start; see console.txt');
    }
    await shoot(page, 'main-window');
    const main = await windowNamed(page, mainTitle);
    check(Math.round(main.width) === 1077, 'the main window has its designed width', `${main.width} px`);
    const bar = { ...main };
    // The designed positions are below the menu bar, which adds its own height.
    main.y += main.height - 724;

    // Help, beside the main window.
    await helpEntry(page, bar, 1);
    const help = await waitForWindow(page, 'Voltaro4 Help').catch(() => null);
    if (check(help !== null, 'Help → Help opens the help window')) {
        await shoot(page, 'help');
        await closeWindow(page, await windowNamed(page, 'Voltaro4 Help'));
    }
    // The About box: a message box, modal without a nested event loop.
    const aboutTitle = 'About "Voltaro4"';
    await helpEntry(page, bar, 2);
    const about = await waitForWindow(page, aboutTitle).catch(() => null);
    if (check(about !== null, 'Help → About opens the About box')) {
        check((await windowNamed(page, mainTitle)).blocked, 'the About box is modal (the main window is blocked)');
        await shoot(page, 'about');
        await page.keyboard.press('Enter');
        if (!check(await gone(page, aboutTitle), 'Enter closes the About box'))
            await closeWindow(page, await windowNamed(page, aboutTitle));
        check(!(await windowNamed(page, mainTitle)).blocked, 'closing the About box frees the main window');
    }

    // Each circuit window opens from its button, modal, and closes again.
    for (const c of circuits) {
        await clickIn(page, main, c.at);
        const id = await waitForWindow(page, c.title).catch(() => null);
        if (!check(id !== null, `${c.button} opens the ${c.title} window`))
            continue;
        const mainNow = await windowNamed(page, mainTitle);
        check(mainNow.blocked, `the ${c.title} window is modal (the main window is blocked)`);
        await shoot(page, c.title);
        if (c.title === '1-bit-half-subtractor') {
            const win = await windowNamed(page, c.title);
            const before = await ledLit(page, win.id, ledD);
            await clickIn(page, win, switchB);
            let lit = false;
            for (let i = 0; i < 50 && !lit; i++) {
                await page.waitForTimeout(100);
                lit = await ledLit(page, win.id, ledD);
            }
            check(!before && lit, 'a click on switch B lights LED D (0 − 1: difference 1)',
                  `dark before: ${!before}, lit after: ${lit}`);
            await shoot(page, 'half-subtractor-B-closed');

            // Zoom: the program's keys zoom the window, not the page.
            await clickIn(page, win, [300, 20]);
            const width = win.width;
            await page.keyboard.press('Control+Equal');
            const grown = await page.waitForFunction(([id, w]) =>
                window.__qtCanvas(id).getBoundingClientRect().width > w + 10,
                [win.id, width], { timeout: 5000 }).then(() => true, () => false);
            const pageZoom = await page.evaluate(() => window.devicePixelRatio);
            check(grown && pageZoom === 1, 'Ctrl+Plus zooms the circuit window, not the page',
                  `width ${width} → ${(await windowNamed(page, c.title)).width}, page ratio ${pageZoom}`);
            await page.keyboard.press('Control+0');
            await page.waitForFunction(([id, w]) =>
                Math.abs(window.__qtCanvas(id).getBoundingClientRect().width - w) < 1,
                [win.id, width], { timeout: 5000 }).catch(() => {});

            // Copy as a picture: a PNG on the clipboard, where the browser lets the page write one.
            await page.keyboard.press('Control+c');
            let types = [];
            for (let i = 0; i < 50 && !types.includes('image/png'); i++) {
                await page.waitForTimeout(200);
                types = await page.evaluate(async () => {
                    try {
                        return (await navigator.clipboard.read()).flatMap(item => item.types);
                    } catch (e) {
                        return [`(${e.name}: ${e.message})`];
                    }
                });
            }
            check(types.includes('image/png'), 'Ctrl+C puts the window on the clipboard as a PNG',
                  types.join(', ') || 'nothing');

            // Exercises beside the circuit.
            await clickIn(page, win, [300, 20]);
            await page.keyboard.press('Control+e');
            const exercises = await waitForWindow(page, `Exercises: ${c.title}`).catch(() => null);
            check(exercises !== null, 'Ctrl+E opens the exercises window beside the circuit');
            await shoot(page, 'exercises');
            if (exercises) {
                await teachersFile(page, await windowNamed(page, `Exercises: ${c.title}`));
                await closeWindow(page, await windowNamed(page, `Exercises: ${c.title}`));
            }
        }
        if (c.title === '4-bit-full-adder-subtractor') {
            // Step mode from the board's menu (the browser keeps Ctrl+T for a new tab).
            const win = await windowNamed(page, c.title);
            await clickIn(page, win, [400, 300], { button: 'right' });
            await page.waitForTimeout(300);
            await page.keyboard.press('ArrowUp');
            await page.keyboard.press('Enter');
            const timing = await waitForWindow(page, `Timing diagram: ${c.title}`).catch(() => null);
            check(timing !== null, 'step mode opens its timing diagram beside the circuit');
            await shoot(page, 'stepping');
            if (timing) {
                const diagram = await windowNamed(page, `Timing diagram: ${c.title}`);
                await closeWindow(page, diagram);
            }
        }
        const win = await windowNamed(page, c.title);
        await closeWindow(page, win);
        check(!(await windowNamed(page, mainTitle)).blocked, `closing the ${c.title} window frees the main window`);
    }
    const bad = console_.filter(l => /exec\(\) is not supported|Aborted|RuntimeError|pageerror/.test(l));
    check(bad.length === 0, 'no nested event loop, abort or page error in the console', bad.join(' | '));
    writeFileSync(join(out, 'console.txt'), console_.join('\n') + '\n');
    await context.close();
    await browser.close();

    // German, with a German browser.
    const german = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                           args: [...flags, '--lang=de'] });
    const deContext = await german.newContext({ viewport, locale: 'de-DE', acceptDownloads: true });
    const dePage = await deContext.newPage();
    await dePage.addInitScript(installFinders);
    // As in browsers without file system pickers (Firefox, Safari on a tablet):
    // Qt then takes a file input and a download.
    await dePage.addInitScript(() => {
        delete window.showOpenFilePicker;
        delete window.showSaveFilePicker;
    });
    await dePage.goto(appUrl);
    const deTitle = 'Anwendung von Logikgattern: Binäre Subtrahierer';
    const deMain = await waitForWindow(dePage, deTitle, 120000).then(() => true, () => false);
    check(deMain, 'German browser: the main window speaks German', deTitle);
    await shoot(dePage, 'main-window-de');
    if (deMain) {
        // Qt's own texts too (from the catalogues the page loads): the Name box's context menu.
        const deMainWin = await windowNamed(dePage, deTitle);
        deMainWin.y += deMainWin.height - 724;
        await clickIn(dePage, deMainWin, circuits[0].at);
        const deCircuit = await waitForWindow(dePage, '1-Bit-Halbsubtrahierer').catch(() => null);
        if (check(deCircuit !== null, 'German: the half-subtractor opens', '1-Bit-Halbsubtrahierer')) {
            await clickIn(dePage, await windowNamed(dePage, '1-Bit-Halbsubtrahierer'), [300, 20]);
            await dePage.keyboard.press('Control+e');
            await dePage.waitForTimeout(1000);
            const exercises = (await windows(dePage)).find(w => w.title.includes('1-Bit-Halbsubtrahierer') &&
                                                              w.title !== '1-Bit-Halbsubtrahierer');
            if (check(exercises !== undefined, 'German: its exercises open', exercises?.title ?? '')) {
                await clickIn(dePage, exercises, nameBox, { button: 'right' });
                await dePage.waitForTimeout(1000);
                await shoot(dePage, 'exercises-de-context-menu');
                await dePage.keyboard.press('Escape');
                await filesWithoutPickers(dePage, exercises);
            }
        }
    }
    await deContext.close();
    await german.close();

    // A Chromebook's page: 1366 x 768 less the browser's own bars.
    const small = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                          args: [...flags, '--lang=en-US'] });
    await smallPage(small, { width: 1366, height: 657 });
    await small.close();

    // Time to the first frame, beside a bare Qt program built the same way.
    const timing = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                           args: [...flags, '--lang=en-US'] });
    const ours = [], floor = [];
    for (let i = 0; i < runs; i++) {
        ours.push(await firstFrame(timing, appUrl, mainTitle));
        if (floorUrl)
            floor.push(await firstFrame(timing, floorUrl, 'QtFloor main (basic)'));
    }
    await timing.close();
    note(`first frame: Voltaro4 ${ours.map(Math.round).join(', ')} ms (median ${Math.round(median(ours))})`);
    if (floor.length) {
        note(`first frame: bare Qt ${floor.map(Math.round).join(', ')} ms (median ${Math.round(median(floor))})`);
        note(`ratio ${(median(ours) / median(floor)).toFixed(2)}`);
    }

    // The download: every file of the folder, as a server compresses it.
    let raw = 0, packed = 0;
    for (const name of readdirSync(folder)) {
        const path = join(folder, name);
        if (!statSync(path).isFile())
            continue;
        const bytes = readFileSync(path);
        raw += bytes.length;
        packed += gzipSync(bytes, { level: 9 }).length;
    }
    for (const name of readdirSync(join(folder, 'translations'))) {
        const bytes = readFileSync(join(folder, 'translations', name));
        raw += bytes.length;
        packed += gzipSync(bytes, { level: 9 }).length;
    }
    const mb = n => (n / 1e6).toFixed(1) + ' MB';
    check(packed < 15e6, 'the download is under 15 MB compressed', `${mb(raw)} as files, ${mb(packed)} gzipped`);

    writeFileSync(join(out, 'report.txt'), report.join('\n') + '\n');
    console.log(failures ? `\n${failures} check(s) FAILED` : '\nall checks passed');
    process.exit(failures ? 1 : 0);
}

main().catch(e => {
    console.error(e);
    process.exit(2);
});
