// A static web server on localhost for one folder, as any static host serves the page;
// it remembers every path asked of it and counts the bytes it served.
import { readFile } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const ContentTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.mjs': 'text/javascript',
    '.css': 'text/css',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.woff2': 'font/woff2',
    '.txt': 'text/plain',
};

export async function startStaticServer(folder) {
    const requests = [];
    let bytesServed = 0;
    const server = http.createServer(async (request, response) => {
        const pathname = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        requests.push(pathname);
        const file = path.join(folder, pathname.endsWith('/') ? `${pathname}index.html` : pathname);
        try {
            if (!file.startsWith(folder + path.sep))
                throw new Error('outside the folder');
            const body = await readFile(file);
            response.writeHead(200, { 'Content-Type': ContentTypes[path.extname(file)] ?? 'application/octet-stream' });
            bytesServed += body.length;
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
    return {
        origin: `http://127.0.0.1:${server.address().port}`,
        requests,
        bytesServed: () => bytesServed,
        close: () => new Promise(resolve => server.close(resolve)),
    };
}

// Debian's chromium, headless, with nothing of its own going to the network.
export const ChromiumOptions = {
    executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run'],
};
