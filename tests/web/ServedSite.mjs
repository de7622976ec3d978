// The page's folder served on localhost and Debian's chromium launched, for one test file.
import { chromium } from 'playwright-core';
import { ChromiumOptions, startStaticServer } from './StaticServer.mjs';

export async function serveSiteInChromium(folder) {
    const server = await startStaticServer(folder);
    const browser = await chromium.launch(ChromiumOptions);
    return {
        server,
        browser,
        close: async () => {
            await browser.close();
            await server.close();
        },
    };
}
