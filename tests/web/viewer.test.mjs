// The results viewer in Debian's chromium: each new report shown from its first line at
// every window size, and the session's text one text for selecting, copying, typing and
// saving across its reports.
//
//   BRELVOX_NATIVE_TOOL=build/src/cli/brelvox-report BRELVOX_WEB_DIR=build-web \
//       node --test tests/web/viewer.test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { browserSession, focusedId, nativeOutput, pressOn, viewerText } from './PageHelpers.mjs';

const nativeTool = process.env.BRELVOX_NATIVE_TOOL;
const site = path.resolve(process.env.BRELVOX_WEB_DIR, 'site');
const Scores = ['110', '95', '100', '80'];
const single = nativeOutput(nativeTool, Scores, 'C.UTF-8').toString();

const session = browserSession(site);

async function compute(page) {
    for (const [k, score] of Scores.entries())
        await page.fill(`#txtInput${k + 1}`, score);
    await pressOn(page, 'cmdCompute');
}

// Where the last report's title stands: its line counted from the top of the viewer's
// text, and whether the window and the viewer both show it.
const lastTitle = page => page.evaluate(() => {
    const memo = document.getElementById('memoResults');
    const walker = document.createTreeWalker(memo, NodeFilter.SHOW_TEXT);
    let title = null;
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const at = node.data.lastIndexOf('Brelvox.EXE');
        if (at >= 0) {
            title = document.createRange();
            title.setStart(node, at);
            title.setEnd(node, at + 'Brelvox.EXE'.length);
        }
    }
    const line = title.getBoundingClientRect();
    const view = memo.getBoundingClientRect();
    const style = getComputedStyle(memo);
    const textTop = view.top + parseFloat(style.borderTopWidth) + parseFloat(style.paddingTop);
    return {
        line: Math.round((line.top - textTop) / line.height),
        shown: line.top >= Math.max(view.top, 0) && line.bottom <= Math.min(view.bottom, innerHeight),
    };
});

test('each new report is shown from its first line, at every window size', async () => {
    for (const [width, height] of [[1280, 900], [1920, 1080], [390, 844], [320, 568]]) {
        const page = await session.open('en-US');
        await page.setViewportSize({ width, height });
        const size = `${width}x${height}`;
        await compute(page);
        // The title follows the report's empty first line.
        assert.deepEqual(await lastTitle(page), { line: 1, shown: true }, size);
        for (let again = 0; again < 2; ++again) {
            await pressOn(page, 'cmdReturn');
            await pressOn(page, 'cmdCompute');
            // The first line of the separator above the report's own five lines.
            assert.deepEqual(await lastTitle(page), { line: 6, shown: true }, size);
            assert.equal(await focusedId(page), 'memoResults', size);
            // The caret waits at the title, as on the desktop.
            assert.ok(await page.evaluate(() => {
                const caret = getSelection();
                return caret.isCollapsed && caret.anchorNode.data.startsWith('Brelvox.EXE', caret.anchorOffset);
            }), size);
        }
        await page.context().close();
    }
});

test('selection, copying, typing and saving cross the reports as in one text', async () => {
    const page = await session.open('en-US');
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await compute(page);
    await pressOn(page, 'cmdReturn');
    await pressOn(page, 'cmdCompute');
    const both = await viewerText(page);
    assert.ok(both.startsWith(single) && both.endsWith(single.slice(1)) && both.length > 2 * single.length);

    // The whole text, copied, is the viewer's text.
    await page.focus('#memoResults');
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Control+C');
    assert.equal(`${await page.evaluate(() => navigator.clipboard.readText())}\n`, both);

    // From the last line of the first report to the second report's title, printed.
    await page.keyboard.press('Control+Home');
    for (let line = 0; line < single.split('\n').length - 2; ++line)
        await page.keyboard.press('ArrowDown');
    for (let line = 0; line < 7; ++line)
        await page.keyboard.press('Shift+ArrowDown');
    await page.click('#mnuPrintSelection');
    const lastLine = single.split('\n').at(-2);
    assert.equal(await page.textContent('#printArea'),
                 both.slice(single.length - lastLine.length - 1, both.indexOf('Brelvox.EXE', single.length)));

    // What the user types stays in the text, above the next report's separator.
    await pressOn(page, 'cmdClearResults');
    await page.focus('#memoResults');
    await page.keyboard.type('Seen with the family');
    await page.keyboard.press('Enter');
    await page.keyboard.type('on the 3rd');
    await pressOn(page, 'cmdReturn');
    await pressOn(page, 'cmdCompute');
    const [download] = await Promise.all([page.waitForEvent('download'), pressOn(page, 'cmdSaveOutput')]);
    const saved = readFileSync(await download.path(), 'latin1');
    const separated = `\r\n\r\n\r\n${'-'.repeat(103)}\r\n\r\n${single.replace(/\n/g, '\r\n')}`;
    assert.equal(saved, `Seen with the family\r\non the 3rd\r\n${separated}`);
    assert.deepEqual(page.problems, []);
    await page.context().close();
});
