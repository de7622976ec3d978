// Debian's firefox-esr driven over WebDriver BiDi, which needs no driver of its own and no
// browser download: one headless browser a language, its downloads kept in a folder of
// its own, and the file a download leaves there once the browser has finished it.
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, watch } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export async function launchFirefox(language) {
    const downloads = mkdtempSync(path.join(tmpdir(), 'brelvox-firefox-'));
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: '/usr/bin/firefox-esr',
        headless: true,
        extraPrefsFirefox: {
            'intl.accept_languages': language,
            'browser.download.folderList': 2,
            'browser.download.dir': downloads,
            'browser.download.useDownloadDir': true,
            'browser.download.always_ask_before_handling_new_types': false,
            'browser.download.alwaysOpenPanel': false,
        },
    });
    return {
        browser,
        // The bytes of `name` once the browser has written it whole: it writes a download
        // beside it under `.part` and moves it into place when it has finished.
        downloaded(name) {
            const file = path.join(downloads, name);
            const finished = () => existsSync(file) && !existsSync(`${file}.part`) && statSync(file).size > 0;
            return new Promise(resolve => {
                const watcher = watch(downloads, () => {
                    if (finished()) {
                        watcher.close();
                        resolve(readFileSync(file));
                    }
                });
                if (finished()) {
                    watcher.close();
                    resolve(readFileSync(file));
                }
            });
        },
        // Removes a download, so that the next one of the same name takes its place.
        forget(name) {
            rmSync(path.join(downloads, name), { force: true });
        },
        async close() {
            await browser.close();
            rmSync(downloads, { recursive: true, force: true });
        },
    };
}
