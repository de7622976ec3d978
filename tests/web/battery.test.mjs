// Batteries in the page, in Debian's chromium: a battery file opened from the Battery
// menu, its fields, its base rates computed behind the progress dialog and its report
// against the native tool's, Cancel, a broken file, the WAIS-III's own file and menu item,
// what the browser's storage keeps across a reload, Matrix Entry, and the accessibility
// scan.
//
//   BRELVOX_NATIVE_TOOL=build/src/cli/brelvox-report BRELVOX_WEB_DIR=build-web \
//       node --test tests/web/battery.test.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { accessibilityViolations, answerMessage, browserSession, chooseFromBatteryMenu, focusedId, nativeOutput,
         pressOn, typeScores, viewerText } from './PageHelpers.mjs';

const nativeTool = process.env.BRELVOX_NATIVE_TOOL;
const site = path.resolve(process.env.BRELVOX_WEB_DIR, 'site');
const sourceRoot = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const fiveFile = path.join(sourceRoot, 'tests', 'support', 'batteries', 'five_indices.brelvox.toml');
const fiveReliable = path.join(sourceRoot, 'tests', 'support', 'batteries', 'five_indices_reliable.brelvox.toml');
const wais3File = path.join(sourceRoot, 'examples', 'wais3.brelvox.toml');
const wais3Reliable = path.join(sourceRoot, 'tests', 'support', 'batteries', 'wais3_reliable.brelvox.toml');
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const FiveCaptions = ['Verbal Reasoning Index score:', 'Spatial Skills Index score:', 'Fluid Thinking Index score:',
                      'Short-term Memory Index score:', 'Mental Speed Index score:'];
const Wais3Captions = ['Verbal Comprehension Index score:', 'Perceptual Organization Index score:',
                       'Working Memory Index score:', 'Processing Speed Index score:'];
const FiveScores = ['100', '95.5', '110', '85', '90'];

const session = browserSession(site);

// The page with its file choosers caught from the start, so that none opens before.
async function open(locale) {
    const page = await session.open(locale);
    page.on('filechooser', () => {});
    return page;
}

// The captions and values of the score fields the worksheet shows.
const shownFields = page => page.evaluate(() => [1, 2, 3, 4, 5, 6, 7, 8]
    .filter(k => !document.getElementById(`txtInput${k}`).hidden)
    .map(k => [document.getElementById(`Label${k}`).textContent, document.getElementById(`txtInput${k}`).value]));
const storage = page => page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));

// Chooses Open Battery File... from the Battery menu with Enter and waits until the `shown`
// selector holds; `file` is a path or { name, buffer }.
async function openBatteryFile(page, file, shown = '#txtInput5:not([hidden])') {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), chooseFromBatteryMenu(page, 'Enter')]);
    await chooser.setFiles(typeof file === 'string' ? file : { ...file, mimeType: 'application/toml' });
    await page.waitForSelector(shown, { state: 'attached' });
}

const chooseWais3 = page => chooseFromBatteryMenu(page, 'w');

test('a battery file gives its fields, its report as the native tool writes it, and is kept', async () => {
    const page = await open('en-US');
    const description = () => page.inputValue('#DescripFld');
    const wais3Description = await description();
    await openBatteryFile(page, fiveFile);
    assert.deepEqual(await shownFields(page), FiveCaptions.map(caption => [caption, '']));
    assert.equal(await page.title(), 'Brelvox.EXE: Analysis of Five-Index test battery Index Scores');
    // The method is the WAIS-III's, applied to the battery; no other program is pointed to.
    const batteryDescription = await description();
    assert.match(batteryDescription, /^The method .* of WAIS-III Index scores is; here it is applied to the Index scores of Five-Index test battery,/);
    assert.match(batteryDescription, /an individual's Five-Index test battery Index scores/);
    assert.doesNotMatch(batteryDescription, /Companion programs/);
    assert.equal(await focusedId(page), 'txtInput1');

    // The range is the Index's own: Mental Speed stops at 150.
    await typeScores(page, [...FiveScores.slice(0, 4), '150.5']);
    await pressOn(page, 'cmdCompute');
    assert.deepEqual(await answerMessage(page), { caption: 'Warning', text:
        'INPUT ERROR\n(  Mental Speed Index score:  150.5  )\nThe valid range is 50 to 150' });
    assert.equal(await focusedId(page), 'txtInput5');
    await page.fill('#txtInput5', FiveScores[4]);

    // The first Compute computes the base rates, the second finds them there.
    await pressOn(page, 'cmdCompute');
    await page.waitForSelector('#frmTemplateResults:not([hidden])', { timeout: 60000 });
    const single = nativeOutput(nativeTool, ['--battery', fiveFile, ...FiveScores], 'C.UTF-8').toString();
    assert.equal(await viewerText(page), single);
    assert.equal(await page.title(), 'Results viewer: Brelvox.EXE: Analysis of Five-Index test battery Index Scores');
    // Beside it the battery's profile chart, its own Indices with their scores.
    await page.waitForSelector('#profileChart svg');
    const chartTexts = await page.$$eval('#profileChart svg text', texts => texts.map(text => text.textContent));
    for (const text of ['VR', 'SS', 'FT', 'SM', 'MS', ...FiveScores])
        assert.ok(chartTexts.includes(text), `the chart lacks "${text}"`);
    await pressOn(page, 'cmdReturn');
    assert.equal(await focusedId(page), 'txtInput5');
    await pressOn(page, 'cmdCompute');
    await page.waitForSelector('#frmTemplateResults:not([hidden])');
    assert.ok((await viewerText(page)).endsWith(single.slice(single.indexOf('Brelvox.EXE'))));

    // The storage holds what the desktop keeps beside its state file: a battery file that
    // gives the same report, and the scores.
    const kept = await storage(page);
    assert.deepEqual(Object.keys(kept).sort(), ['brelvox.battery', 'brelvox.batteryScores']);
    const scratch = mkdtempSync(path.join(tmpdir(), 'brelvox-battery-'));
    writeFileSync(path.join(scratch, 'battery.brelvox.toml'), kept['brelvox.battery']);
    assert.equal(nativeOutput(nativeTool, ['--battery', path.join(scratch, 'battery.brelvox.toml'), ...FiveScores],
                              'C.UTF-8').toString(), single);
    rmSync(scratch, { recursive: true });
    assert.equal(kept['brelvox.batteryScores'], `${[...FiveScores, '', '', ''].join(' ')} `);
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    assert.deepEqual(await shownFields(page), FiveCaptions.map((caption, k) => [caption, FiveScores[k]]));
    assert.equal(await focusedId(page), 'txtInput5');
    assert.equal(await description(), batteryDescription);

    // Clear Data removes the battery's scores, not the battery.
    await pressOn(page, 'btnclearData');
    assert.deepEqual(Object.keys(await storage(page)), ['brelvox.battery']);
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    assert.deepEqual(await shownFields(page), FiveCaptions.map(caption => [caption, '']));

    // The WAIS-III takes back its four fields and its own last scores.
    await page.evaluate(() => localStorage.setItem('brelvox.lastScores', '110 95 100 80     '));
    await chooseWais3(page);
    assert.deepEqual(await shownFields(page), Wais3Captions.map((caption, k) => [caption, ['110', '95', '100', '80'][k]]));
    assert.deepEqual(Object.keys(await storage(page)), ['brelvox.lastScores']);
    assert.equal(await page.title(), 'Brelvox.EXE: Analysis of WAIS-III Index Scores');
    assert.equal(await description(), wais3Description);
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('the reliability and profile analyses follow each report as the native tool writes them, and are kept', async () => {
    const page = await open('en-US');
    const toggle = () => chooseFromBatteryMenu(page, 'r');
    assert.equal(await page.getAttribute('#mnuReliabilityAnalyses', 'aria-checked'), 'false');
    await toggle();
    assert.equal(await page.getAttribute('#mnuReliabilityAnalyses', 'aria-checked'), 'true');
    await typeScores(page, ['110', '95', '100', '80']);
    await pressOn(page, 'cmdCompute');
    await page.waitForSelector('#frmTemplateResults:not([hidden])');
    assert.equal(await viewerText(page),
                 nativeOutput(nativeTool, ['--extended', '110', '95', '100', '80'], 'C.UTF-8').toString());
    await pressOn(page, 'cmdReturn');

    await page.reload();
    await page.waitForSelector('body[data-ready]');
    assert.equal(await page.getAttribute('#mnuReliabilityAnalyses', 'aria-checked'), 'true');
    await openBatteryFile(page, fiveReliable);
    await typeScores(page, FiveScores);
    await pressOn(page, 'cmdCompute');
    await page.waitForSelector('#frmTemplateResults:not([hidden])', { timeout: 60000 });
    assert.equal(await viewerText(page),
                 nativeOutput(nativeTool, ['--extended', '--battery', fiveReliable, ...FiveScores], 'C.UTF-8').toString());
    // The chart carries each Index's 95% interval as a bar, and says so.
    await page.waitForSelector('#profileChart svg');
    assert.match(await page.$eval('#profileChart svg', svg => svg.textContent), /95% confidence interval/);
    // Chosen again, the WAIS-III's analyses are its own, not those of the battery before it.
    await pressOn(page, 'cmdClearResults');
    await pressOn(page, 'cmdReturn');
    await chooseWais3(page);
    await pressOn(page, 'cmdCompute');
    await page.waitForSelector('#frmTemplateResults:not([hidden])');
    assert.equal(await viewerText(page),
                 nativeOutput(nativeTool, ['--extended', '110', '95', '100', '80'], 'C.UTF-8').toString());
    await pressOn(page, 'cmdReturn');
    await toggle();
    assert.equal(await page.getAttribute('#mnuReliabilityAnalyses', 'aria-checked'), 'false');
    assert.equal((await storage(page))['brelvox.reliabilityAnalyses'], 'off');
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

// A WAIS-III that gives reliabilities, from its file or typed into Matrix Entry, is the
// WAIS-III for its fields, title and stored scores, and keeps its reliabilities for the
// analyses, at the next visit too, until Built-in WAIS-III is chosen.
test('a WAIS-III with reliabilities gives the native tool\'s limits and is kept', async () => {
    const page = await open('en-US');
    const scores = ['110', '95', '100', '80'];
    const withLimits = nativeOutput(nativeTool, ['--extended', '--battery', wais3Reliable, ...scores], 'C.UTF-8').toString();
    assert.match(withLimits, /Confidence limits of each Index score/);
    // Held inside the page until it stores the battery: in place of waitForFunction, whose
    // checks evaluate a string, which the page's content security policy refuses.
    const kept = () => page.evaluate(() => new Promise(resolve => {
        if (localStorage.getItem('brelvox.battery') !== null) {
            resolve();
            return;
        }
        const setItem = Storage.prototype.setItem;
        Storage.prototype.setItem = function (key, value) {
            setItem.call(this, key, value);
            if (key === 'brelvox.battery') {
                Storage.prototype.setItem = setItem;
                resolve();
            }
        };
    }));
    const computed = async () => {
        await pressOn(page, 'cmdCompute');
        await page.waitForSelector('#frmTemplateResults:not([hidden])');
        const text = await viewerText(page);
        await pressOn(page, 'cmdClearResults');
        await pressOn(page, 'cmdReturn');
        return text;
    };
    await chooseFromBatteryMenu(page, 'r');
    assert.equal(await page.getAttribute('#mnuReliabilityAnalyses', 'aria-checked'), 'true');
    // The WAIS-III's four fields stay as they are.
    await openBatteryFile(page, wais3Reliable, '#txtInput5[hidden]');
    await kept();
    assert.equal(await page.title(), 'Brelvox.EXE: Analysis of WAIS-III Index Scores');
    await typeScores(page, scores);
    assert.equal(await computed(), withLimits);

    await page.reload();
    await page.waitForSelector('body[data-ready]');
    assert.deepEqual(await shownFields(page), Wais3Captions.map((caption, k) => [caption, scores[k]]));
    assert.equal(await computed(), withLimits);
    assert.deepEqual(Object.keys(await storage(page)).sort(),
                     ['brelvox.battery', 'brelvox.lastScores', 'brelvox.reliabilityAnalyses']);

    await chooseWais3(page);
    assert.equal((await storage(page))['brelvox.battery'], undefined);
    assert.equal(await computed(), nativeOutput(nativeTool, ['--extended', ...scores], 'C.UTF-8').toString());

    await chooseFromBatteryMenu(page, 'm');
    await page.waitForSelector('#frmMatrixEntry[open]');
    for (let i = 1; i <= 4; ++i)
        await page.fill(`#txtIndexReliability${i}`, '0.9');
    await pressOn(page, 'cmdOk');
    await kept();
    assert.deepEqual(await shownFields(page), Wais3Captions.map((caption, k) => [caption, scores[k]]));
    assert.equal(await computed(), withLimits);
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

// The table of hostile texts the native tests use too: a battery made of them shows each
// as the text it is, in the worksheet, the report, the chart and the title, and adds no
// element to the page.
test('a battery\'s texts reach the page as text, never as markup', async () => {
    const names = readFileSync(path.join(sourceRoot, 'tests', 'support', 'batteries', 'hostile-names.tsv'), 'utf8')
        .split('\n').filter(line => line && !line.startsWith('#')).map(line => line.split('\t')[1]).slice(0, 8);
    // These ASCII texts are written in TOML's basic strings as JSON writes them.
    const battery = [`name = ${JSON.stringify(names[0])}`, `source = ${JSON.stringify(names[1])}`, 'indices = [',
        ...names.map((name, k) => `  { name = ${JSON.stringify(name)}, abbreviation = "${'ABCDEFGH'[k]}" },`), ']',
        'correlations = [', ...names.slice(1).map((_, row) => `  [${Array(row + 1).fill('0.3').join(', ')}],`), ']',
        ''].join('\n');
    const page = await open('en-US');
    // Elements that a name taken for markup would add.
    const elements = () => page.evaluate(() => document.querySelectorAll('script, img, h1, title').length);
    const before = await elements();
    await openBatteryFile(page, { name: 'hostile.brelvox.toml', buffer: Buffer.from(battery) },
                          `#txtInput${names.length}:not([hidden])`);
    assert.deepEqual((await shownFields(page)).map(([caption]) => caption), names.map(name => `${name} Index score:`));
    assert.equal(await page.title(), `Brelvox.EXE: Analysis of ${names[0]} Index Scores`);
    assert.equal(await elements(), before, 'no element made of a text');

    await typeScores(page, names.map(() => '100'));
    await pressOn(page, 'cmdCompute');
    await page.waitForSelector('#frmTemplateResults:not([hidden])', { timeout: 120000 });
    await page.waitForSelector('#profileChart svg');
    assert.ok((await viewerText(page)).includes(` BATTERY: ${names[0]}, ${names.length} Indices`));
    assert.equal(await page.$eval('#profileChart svg title', title => title.textContent),
                 `Profile chart: Brelvox: Analysis of ${names[0]} Index Scores — abnormal: less than 5% of normal population`);
    assert.equal(await page.evaluate(() => document.querySelectorAll('#profileChart script, #profileChart img, ' +
                                                                    '#profileChart h1').length), 0);
    assert.equal(await page.evaluate(() => document.querySelectorAll('#profileChart title').length), 1);
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('the report takes the browser language\'s decimal mark with a battery too', async () => {
    const page = await open('de-DE');
    await openBatteryFile(page, fiveFile);
    const scores = ['99.5', '120', '61.25', '88', '52'];
    await typeScores(page, scores);
    await page.check('#RadioGroup3 input[value="0"]');
    await page.check('#RadioGroup1 input[value="1"]');
    await pressOn(page, 'cmdCompute');
    await page.waitForSelector('#frmTemplateResults:not([hidden])', { timeout: 60000 });
    assert.equal(await viewerText(page),
                 nativeOutput(nativeTool, ['--battery', fiveFile, '--basis', 'pairwise', '--criterion', '1', ...scores],
                              'de_DE.UTF-8').toString());
    await page.context().close();
});

test('Cancel in the progress dialog leaves the worksheet as it was', async () => {
    const page = await open('en-US');
    await openBatteryFile(page, fiveFile);
    // Every worker is held at the loading of its module, never answered, so that the
    // dialog opens however quickly the base rates would come.
    await page.context().route('**/brelvox-battery.wasm', () => {});
    await typeScores(page, FiveScores);
    await pressOn(page, 'cmdCompute');
    await page.waitForSelector('#frmNormsProgress[open]');
    assert.equal(await page.textContent('#normsLabel'), 'Computing the base rates of Five-Index test battery...');
    assert.equal(await focusedId(page), 'normsCancel');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#frmNormsProgress:not([open])', { state: 'attached' });
    assert.ok(await page.isVisible('#frmTemplate'));
    assert.deepEqual(await shownFields(page), FiveCaptions.map((caption, k) => [caption, FiveScores[k]]));
    assert.equal(await viewerText(page), '');
    // Nothing was kept of a computation cancelled: the next Compute asks again.
    await pressOn(page, 'cmdCompute');
    await page.waitForSelector('#frmNormsProgress[open]');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#frmNormsProgress:not([open])', { state: 'attached' });
    assert.ok(await page.isVisible('#frmTemplate'));
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('a base-rate worker that fails ends the progress dialog with the error display', async () => {
    const page = await open('en-US');
    await openBatteryFile(page, fiveFile);
    // The worker's own loading of the battery module fails, as a lost connection would make it.
    await page.context().route('**/brelvox-battery.wasm', route => route.abort());
    await typeScores(page, FiveScores);
    await pressOn(page, 'cmdCompute');
    const message = await answerMessage(page);
    assert.equal(message.caption, 'Brelvox');
    assert.ok(!await page.isVisible('#frmNormsProgress'));
    assert.ok(await page.isVisible('#frmTemplate'));
    assert.equal(await viewerText(page), '');
    await page.context().close();
});

test('the reliability and profile analyses kept on, a battery module that cannot be loaded is told at Compute and loaded at the next', async () => {
    const page = await session.browser.newPage();
    const blocked = route => route.abort();
    await page.context().route('**/brelvox-battery.wasm', blocked);
    await page.addInitScript(() => localStorage.setItem('brelvox.reliabilityAnalyses', 'on'));
    await page.goto(`${session.server.origin}/`);
    await page.waitForSelector('body[data-ready]');
    await typeScores(page, ['110', '95', '100', '80']);
    await pressOn(page, 'cmdCompute');
    assert.equal((await answerMessage(page)).caption, 'Brelvox');
    assert.ok(await page.isVisible('#frmTemplate'));
    await page.context().unroute('**/brelvox-battery.wasm', blocked);
    await pressOn(page, 'cmdCompute');
    await page.waitForSelector('#frmTemplateResults:not([hidden])');
    assert.equal(await viewerText(page),
                 nativeOutput(nativeTool, ['--extended', '110', '95', '100', '80'], 'C.UTF-8').toString());
    await page.context().close();
});

test('a broken battery file is told as the desktop tells it, and the WAIS-III file is the WAIS-III', async () => {
    const scratch = mkdtempSync(path.join(tmpdir(), 'brelvox-battery-'));
    const brokenPath = path.join(scratch, 'broken.brelvox.toml');
    const broken = readFileSync(fiveFile, 'utf8').replace('[0.55],', '[0.55, 0.2],');
    writeFileSync(brokenPath, broken);
    const native = spawnSync(nativeTool, ['--battery', brokenPath, ...FiveScores], { encoding: 'utf8' });
    rmSync(scratch, { recursive: true });
    const problem = native.stderr.slice(`brelvox-report: ${brokenPath}: `.length).trimEnd();

    const page = await open('en-US');
    await openBatteryFile(page, fiveFile);
    await openBatteryFile(page, { name: 'broken.brelvox.toml', buffer: Buffer.from(broken) }, '#messageBox[open]');
    assert.deepEqual(await answerMessage(page),
                     { caption: 'Warning', text: `The battery file broken.brelvox.toml cannot be used.\n\n${problem}` });
    assert.deepEqual(await shownFields(page), FiveCaptions.map(caption => [caption, '']));

    // A battery left in the storage that no longer reads is told at the next visit, and
    // the WAIS-III takes its place.
    await page.evaluate(text => localStorage.setItem('brelvox.battery', text), broken);
    await page.reload();
    await page.waitForSelector('#messageBox[open]');
    assert.deepEqual(await answerMessage(page),
                     { caption: 'Warning', text: `The battery file battery.brelvox.toml cannot be used.\n\n${problem}` });
    await page.waitForSelector('body[data-ready]');
    assert.deepEqual(await shownFields(page), Wais3Captions.map(caption => [caption, '']));

    await page.evaluate(() => localStorage.clear());
    await openBatteryFile(page, fiveFile);
    await openBatteryFile(page, wais3File, '#txtInput5[hidden]');
    assert.deepEqual(await shownFields(page), Wais3Captions.map(caption => [caption, '']));
    assert.deepEqual(await storage(page), {});
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('the Battery menu works by keyboard, and the scan finds no violation', async () => {
    const page = await open('en-US');
    await page.keyboard.type('110');
    await page.keyboard.press('F10');
    assert.equal(await page.getAttribute('#mnuBatteryButton', 'aria-expanded'), 'true');
    assert.equal(await focusedId(page), 'mnuOpenBattery');
    assert.deepEqual(await accessibilityViolations(page, axeSource), []);
    await page.keyboard.press('ArrowUp');
    assert.equal(await focusedId(page), 'mnuReliabilityAnalyses');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focusedId(page), 'mnuOpenBattery');
    await page.keyboard.press('Escape');
    assert.ok(await page.isHidden('#mnuBattery'));
    assert.equal(await page.getAttribute('#mnuBatteryButton', 'aria-expanded'), 'false');
    assert.equal(await focusedId(page), 'txtInput1');
    // The context-menu key opens it too, outside the fields.
    await page.focus('#cmdCompute');
    await page.keyboard.press('ContextMenu');
    assert.equal(await focusedId(page), 'mnuOpenBattery');
    await page.keyboard.press('Escape');
    assert.equal(await focusedId(page), 'cmdCompute');
    await page.focus('#txtInput1');
    // Built-in WAIS-III with the WAIS-III in use changes nothing.
    await chooseWais3(page);
    assert.equal(await page.inputValue('#txtInput1'), '110');

    await openBatteryFile(page, fiveFile);
    assert.deepEqual(await accessibilityViolations(page, axeSource), []);
    await page.context().close();
});

test('Matrix Entry opens with the battery in use, checks it as the desktop does, saves and uses it', async () => {
    const scratch = mkdtempSync(path.join(tmpdir(), 'brelvox-battery-'));
    const impossiblePath = path.join(scratch, 'impossible.brelvox.toml');
    writeFileSync(impossiblePath, readFileSync(fiveFile, 'utf8').replace('[0.60, 0.62],', '[0.60, 1.5],'));
    const native = spawnSync(nativeTool, ['--battery', impossiblePath, ...FiveScores], { encoding: 'utf8' });
    const problem = native.stderr.slice(`brelvox-report: ${impossiblePath}: `.length).trimEnd();

    const page = await open('en-US');
    await openBatteryFile(page, fiveFile);
    await chooseFromBatteryMenu(page, 'm');
    await page.waitForSelector('#frmMatrixEntry[open]');
    assert.equal(await focusedId(page), 'txtBatteryName');
    // Tab past Cancel stays in the modal dialog, and Shift+Tab comes back to it.
    await page.focus('#cmdCancel');
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'txtBatteryName');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focusedId(page), 'cmdCancel');
    assert.equal(await page.inputValue('#txtBatteryName'), 'Five-Index test battery');
    assert.equal(await page.inputValue('#spnIndexCount'), '5');
    assert.equal(await page.inputValue('#txtCorrelation3_2'), '0.62');
    assert.equal(await page.getAttribute('#txtCorrelation3_2', 'aria-label'), 'Correlation of FT with SS');
    assert.deepEqual(await accessibilityViolations(page, axeSource), []);

    await page.fill('#txtCorrelation3_2', '');
    await pressOn(page, 'cmdOk');
    assert.deepEqual(await answerMessage(page), { caption: 'Warning', text:
        'INPUT ERROR\n\n(  Correlation of FT with SS    )\n\nData have not been entered in this field.' });
    assert.equal(await focusedId(page), 'txtCorrelation3_2');
    await page.fill('#txtCorrelation3_2', ' 1.5 ');
    await pressOn(page, 'cmdOk');
    assert.deepEqual(await answerMessage(page), { caption: 'Warning', text: problem });

    // A decimal comma reads as the point; Save As writes a battery file that gives the
    // same report as the one it was entered from.
    await page.fill('#txtCorrelation3_2', '0,62');
    const [download] = await Promise.all([page.waitForEvent('download'), pressOn(page, 'cmdSaveAs')]);
    assert.equal(download.suggestedFilename(), 'Five-Index test battery.brelvox.toml');
    const savedPath = path.join(scratch, 'saved.brelvox.toml');
    await download.saveAs(savedPath);
    assert.deepEqual(nativeOutput(nativeTool, ['--battery', savedPath, ...FiveScores], 'C.UTF-8'),
                     nativeOutput(nativeTool, ['--battery', fiveFile, ...FiveScores], 'C.UTF-8'));
    rmSync(scratch, { recursive: true });
    assert.ok(await page.isVisible('#frmMatrixEntry'));

    // OK with four Indices: the worksheet takes the first four, and keeps the battery.
    await page.fill('#spnIndexCount', '4');
    assert.ok(await page.isHidden('#txtIndexName5'));
    await pressOn(page, 'cmdOk');
    await page.waitForSelector('#txtInput5[hidden]', { state: 'attached' });
    assert.deepEqual(await shownFields(page), FiveCaptions.slice(0, 4).map(caption => [caption, '']));
    assert.ok((await storage(page))['brelvox.battery'].includes("abbreviation = 'SM'"));
    assert.ok(!(await storage(page))['brelvox.battery'].includes("'MS'"));
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('after a Matrix Entry warning the cursor is in the field at fault', async () => {
    const page = await open('en-US');
    const rows = [
        { rule: 'an Index without a name: its name', field: 'txtIndexName3', typed: '' },
        { rule: 'an abbreviation another Index has: its abbreviation', field: 'txtIndexAbbreviation4', typed: 'vc' },
        { rule: 'a highest score below the lowest: the highest', field: 'txtIndexHighest2', typed: '40' },
        { rule: 'a battery without a name: the battery\'s name', field: 'txtBatteryName', typed: '' },
        { rule: 'a source too long: the source', field: 'txtSource', typed: 's'.repeat(201) },
    ];
    for (const { rule, field, typed } of rows) {
        await chooseFromBatteryMenu(page, 'm');
        await page.waitForSelector('#frmMatrixEntry[open]');
        await page.fill(`#${field}`, typed);
        await page.focus('#spnIndexCount');
        await pressOn(page, 'cmdOk');
        assert.equal((await answerMessage(page)).caption, 'Warning', rule);
        assert.equal(await focusedId(page), field, rule);
        await pressOn(page, 'cmdCancel');
        await page.waitForSelector('#frmMatrixEntry:not([open])', { state: 'attached' });
    }
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('the page asks for nothing outside its folder, its worker included', () => {
    for (const url of session.requests)
        assert.ok(url.startsWith(`${session.server.origin}/`) || url.startsWith('blob:'), url);
    assert.ok(session.server.requests.includes('/norms-worker.js'));
    assert.ok(session.server.requests.includes('/brelvox-battery.wasm'));
});
