// Driving the page in the browser as a user does: a fresh profile in a language, the
// message boxes answered, buttons pressed from the keyboard.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { ChromiumOptions, startStaticServer } from './StaticServer.mjs';

// The site served on localhost and Debian's chromium, started before a file's tests and
// ended after them. `session.open(locale)` opens the page; `session.requests` gathers every
// URL the pages asked for, and `session.server` is the server.
export function browserSession(site) {
    const session = { requests: [] };
    before(async () => {
        session.server = await startStaticServer(site);
        session.browser = await chromium.launch(ChromiumOptions);
    });
    after(async () => {
        await session.browser.close();
        await session.server.close();
    });
    session.open = locale => openPage(session.browser, session.server.origin, locale, session.requests);
    return session;
}

// A fresh browser profile in the given language, the page loaded and ready for typing;
// every URL it asks for goes into `requests`, and `page.problems` collects its errors.
async function openPage(browser, origin, locale, requests) {
    const context = await browser.newContext({ locale, acceptDownloads: true });
    const page = await context.newPage();
    const problems = [];
    page.on('request', request => requests.push(request.url()));
    page.on('pageerror', error => problems.push(error.message));
    page.on('console', message => {
        if (message.type() === 'error')
            problems.push(message.text());
    });
    page.problems = problems;
    await page.goto(`${origin}/`);
    await page.waitForSelector('body[data-ready]');
    return page;
}

export function nativeOutput(tool, args, locale) {
    return execFileSync(tool, args, { env: { ...process.env, LC_ALL: locale } });
}

export const focusedId = page => page.evaluate(() => document.activeElement.id);

// The results viewer's text as the browser renders it, each line ended by a line feed, as
// a report's lines are.
export const viewerText = page => page.$eval('#memoResults', memo => (memo.innerText === '' ? '' : `${memo.innerText}\n`));

export async function typeScores(page, scores) {
    for (const [k, score] of scores.entries()) {
        if (k > 0)
            await page.keyboard.press('Tab');
        await page.keyboard.type(score);
    }
}

// The open message box's caption and text; Enter answers it with its default button.
export async function answerMessage(page) {
    await page.waitForSelector('#messageBox[open]');
    const message = {
        caption: await page.textContent('#messageCaption'),
        text: await page.textContent('#messageText'),
    };
    await page.keyboard.press('Enter');
    await page.waitForSelector('#messageBox:not([open])', { state: 'attached' });
    return message;
}

// Opens the Battery menu with F10 and, once the page shows it open with its first item
// focused, chooses an item with `key`: its underlined letter, or Enter for that first item.
// Each step waits for the state the one before it leaves, so that no key reaches a page that
// has not yet taken the one before.
export async function chooseFromBatteryMenu(page, key) {
    await page.keyboard.press('F10');
    assert.equal(await focusedId(page), 'mnuOpenBattery');
    await page.keyboard.press(key);
}

export async function pressOn(page, id) {
    await page.focus(`#${id}`);
    await page.keyboard.press('Enter');
}

// The accessibility scan's violations of the page as it is, one line each.
export async function accessibilityViolations(page, axeSource) {
    await page.evaluate(axeSource);
    const results = await page.evaluate(() => window.axe.run(document));
    return results.violations.map(violation => `${violation.id}: ${violation.nodes.map(node => node.target).join(', ')}`);
}
