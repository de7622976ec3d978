// The page opened from disk in Debian's chromium, as a clinician opens an e-mail's
// attachment: build-web/brelvox.html computes, saves and uses a battery with nothing beside
// it, and the site's folder opened from disk says what to open instead of a dead form.
//
//   BRELVOX_NATIVE_TOOL=build/src/cli/brelvox-report BRELVOX_WEB_DIR=build-web \
//       node --test tests/web/single-file.test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { test } from 'node:test';
import { browserSession, chooseFromBatteryMenu, focusedId, nativeOutput, pressOn, typeScores, viewerText } from './PageHelpers.mjs';

const nativeTool = process.env.BRELVOX_NATIVE_TOOL;
const webDir = path.resolve(process.env.BRELVOX_WEB_DIR);
const singleFile = pathToFileURL(path.join(webDir, 'brelvox.html')).href;
const fiveFile = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'support', 'batteries',
                           'five_indices.brelvox.toml');
const session = browserSession(path.join(webDir, 'site'));

// A fresh profile with `url` opened from disk, in the browser language `locale`;
// `page.requests` gathers what it asked for.
async function openFromDisk(url, locale = 'en-US') {
    const context = await session.browser.newContext({ acceptDownloads: true, locale });
    const page = await context.newPage();
    page.requests = [];
    page.problems = [];
    page.on('request', request => page.requests.push(request.url()));
    page.on('pageerror', error => page.problems.push(error.message));
    await page.goto(url);
    return page;
}

test('the page in one file computes and saves the native report from disk, asking for nothing', async () => {
    const page = await openFromDisk(singleFile);
    await page.waitForSelector('body[data-ready]');
    assert.equal(await focusedId(page), 'txtInput1');
    const scores = ['99.5', '120', '61.25', '88'];
    await typeScores(page, scores);
    await pressOn(page, 'cmdCompute');
    assert.equal(await viewerText(page), nativeOutput(nativeTool, scores, 'C.UTF-8').toString());
    const [download] = await Promise.all([page.waitForEvent('download'), pressOn(page, 'cmdSaveOutput')]);
    assert.deepEqual(readFileSync(await download.path()), nativeOutput(nativeTool, ['--output', '-', ...scores], 'C.UTF-8'));
    await page.waitForSelector('#profileChart svg');
    for (const url of page.requests)
        assert.ok(url === singleFile || url.startsWith('data:') || url.startsWith('blob:'), url);
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('the page in one file computes a battery\'s base rates from disk', async () => {
    const page = await openFromDisk(singleFile);
    await page.waitForSelector('body[data-ready]');
    // The file as Open Battery File... hands it over; the menu's way there is the site's.
    await page.setInputFiles('#batteryFile', fiveFile);
    await page.waitForSelector('#txtInput5:not([hidden])');
    await page.focus('#txtInput1');
    const scores = ['100', '95.5', '110', '85', '90'];
    await typeScores(page, scores);
    await pressOn(page, 'cmdCompute');
    await page.waitForSelector('#frmTemplateResults:not([hidden])', { timeout: 60000 });
    assert.equal(await viewerText(page), nativeOutput(nativeTool, ['--battery', fiveFile, ...scores], 'C.UTF-8').toString());
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('the page in one file adds the reliability and profile analyses from disk, with a decimal comma', async () => {
    const page = await openFromDisk(singleFile, 'de-DE');
    await page.waitForSelector('body[data-ready]');
    await chooseFromBatteryMenu(page, 'r');
    assert.equal(await page.getAttribute('#mnuReliabilityAnalyses', 'aria-checked'), 'true');
    const scores = ['138.04', '147.6', '50.63', '134.11'];
    await typeScores(page, scores);
    await pressOn(page, 'cmdCompute');
    await page.waitForSelector('#frmTemplateResults:not([hidden])');
    assert.equal(await viewerText(page), nativeOutput(nativeTool, ['--extended', ...scores], 'de_DE.UTF-8').toString());
    assert.deepEqual(page.problems, []);
    await page.context().close();
});

test('the site\'s folder opened from disk says what to open instead', async () => {
    const page = await openFromDisk(pathToFileURL(path.join(webDir, 'site', 'index.html')).href);
    await page.waitForSelector('#fromDisk:not([hidden])');
    assert.ok(!await page.isVisible('#frmTemplate'));
    assert.match(await page.textContent('#fromDisk'), /brelvox\.html/);
    await page.context().close();
});
