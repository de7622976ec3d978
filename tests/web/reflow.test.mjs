// Every view, dialog and message of the page in a window 320 CSS pixels wide, as on a phone
// or at 400% zoom of a 1280-pixel window: nothing makes the page scroll sideways and every
// dialog lies within the window.
//
//   BRELVOX_WEB_DIR=build-web node --test tests/web/reflow.test.mjs
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { browserSession, chooseFromBatteryMenu, pressOn } from './PageHelpers.mjs';

const site = path.resolve(process.env.BRELVOX_WEB_DIR, 'site');
const session = browserSession(site);

// What sticks out of the window: the page's sideways overflow and each open dialog or
// menu that does not lie within the window.
const outside = page => page.evaluate(() => {
    const root = document.documentElement;
    const found = root.scrollWidth > root.clientWidth ? [`page ${root.scrollWidth} wide`] : [];
    for (const box of document.querySelectorAll('dialog[open], [role="menu"]:not([hidden])')) {
        const { left, right } = box.getBoundingClientRect();
        if (left < 0 || right > root.clientWidth)
            found.push(`${box.id} from ${left} to ${right}`);
    }
    return found;
});

// Each view as the user brings it up, from the worksheet as it opens.
const views = [
    ['the worksheet', async () => {}],
    ['a warning of Compute', async page => pressOn(page, 'cmdCompute')],
    ['the Battery menu', async page => {
        await page.focus('#cmdCompute');
        await page.keyboard.press('F10');
    }],
    ['Matrix Entry', async page => {
        await chooseFromBatteryMenu(page, 'm');
        await page.waitForSelector('#frmMatrixEntry[open]');
    }],
    ['the exit question', async page => pressOn(page, 'ExitBtn')],
    ['the results viewer', async page => {
        for (const [k, score] of ['110', '95', '100', '80'].entries())
            await page.fill(`#txtInput${k + 1}`, score);
        await pressOn(page, 'cmdCompute');
        await page.waitForSelector('#profileChart svg');
    }],
    ['the ended view', async page => {
        await pressOn(page, 'ExitBtn');
        await page.click('#messageYes');
    }],
];

test('no view, dialog or message reaches past a window 320 pixels wide', async () => {
    for (const [width, height] of [[320, 568], [320, 225]]) {
        for (const [view, bringUp] of views) {
            const page = await session.open('en-US');
            await page.setViewportSize({ width, height });
            await bringUp(page);
            assert.deepEqual(await outside(page), [], `${view} at ${width}x${height}`);
            await page.context().close();
        }
    }
});
