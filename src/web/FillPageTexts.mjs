// Writes the page's HTML from its template with the core's texts, when the page is built:
//
//   node FillPageTexts.mjs SITE_DIR TEMPLATE OUTPUT
//
// SITE_DIR holds the built core (core.js and its module). In the template, {{Name}} stands
// for the text Name of the core's brelvoxTexts, {{Name.N}} for item N of a list of texts,
// {{Name:menu}} for a menu item's text with its access key underlined, {{Name:key}} for that
// key, {{radios GROUP Items Default}} for a radio group's items, Default's checked, and
// {{allTexts}} for all of brelvoxTexts as JSON, for a script element that holds data. A
// name the core does not know stops the build.
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [siteDir, templatePath, outputPath] = process.argv.slice(2);
const { loadCore } = await import(pathToFileURL(path.join(path.resolve(siteDir), 'core.js')));
const core = await loadCore({ wasmBinary: readFileSync(path.join(siteDir, 'brelvox-core.wasm')) });
const texts = core.texts;

const escaped = text => String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;');

// An ampersand marks the access key after it; two stand for one.
function accessKey(text) {
    let plain = '';
    let keyAt = -1;
    for (let i = 0; i < text.length; ++i) {
        if (text[i] === '&' && i + 1 < text.length) {
            ++i;
            if (text[i] !== '&' && keyAt < 0)
                keyAt = plain.length;
        }
        plain += text[i];
    }
    return { plain, keyAt };
}

function lookUp(name) {
    const [key, item] = name.split('.');
    const value = item === undefined ? texts[key] : texts[key]?.[Number(item)];
    if (value === undefined)
        throw new Error(`${templatePath}: the core has no text ${name}`);
    return value;
}

function menuItem(text) {
    const { plain, keyAt } = accessKey(text);
    return `${escaped(plain.slice(0, keyAt))}<u>${escaped(plain[keyAt])}</u>${escaped(plain.slice(keyAt + 1))}`;
}

function radios(group, itemsName, defaultName) {
    const checked = lookUp(defaultName);
    return lookUp(itemsName).map((item, value) =>
        `<label><input type="radio" name="${group}" value="${value}"${value === checked ? ' checked' : ''}> ` +
        `${escaped(item)}</label>`).join('\n      ');
}

const page = readFileSync(templatePath, 'utf8').replace(/\{\{([^}]+)\}\}/g, (_, place) => {
    const [directive, ...words] = place.trim().split(/\s+/);
    if (directive === 'radios')
        return radios(...words);
    // No "<" is left to end the element or to open a comment in it.
    if (directive === 'allTexts')
        return JSON.stringify(texts).replace(/</g, '\\u003c');
    const [name, form] = directive.split(':');
    const value = lookUp(name);
    if (form === 'menu')
        return menuItem(value);
    if (form === 'key') {
        const { plain, keyAt } = accessKey(value);
        return escaped(plain[keyAt].toUpperCase());
    }
    return escaped(typeof value === 'string' ? accessKey(value).plain : value);
});
writeFileSync(outputPath, page);
