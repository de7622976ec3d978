// The profile chart of the last Compute beside the report: SVG text from the core, drawn
// from the chart's layout with the page's own Liberation Sans, which the core measures
// through this file, and saved as the very text shown.
import { download } from './download.js';

const PxPerPoint = 96 / 72;
const MmPerPx = 25.4 / 96;

// The chart's faces, waited for by the first chart (the page has asked for them as it
// loads). A face that cannot be loaded leaves the browser's sans-serif, which then both
// measures and draws the chart, so that its labels still fit their places.
let fontsLoaded = null;
const facesLoaded = () => (fontsLoaded ??= Promise.allSettled(
    ['12px "Liberation Sans"', 'bold 12px "Liberation Sans"'].map(font => document.fonts.load(font))));

// Made by the first chart, not while the page gets ready for typing.
let context = null;

// The layout measures in the same few faces many times over; a canvas parses every font
// it is given.
let canvasFont = '';
function metrics(text, points, bold) {
    const font = `${bold ? 'bold ' : ''}${points * PxPerPoint}px "Liberation Sans", sans-serif`;
    context ??= document.createElement('canvas').getContext('2d');
    if (font !== canvasFont) {
        context.font = font;
        canvasFont = font;
    }
    return context.measureText(text);
}

// Millimetres, as the core's layout counts them; a line is as high as the face's ascent and
// descent, as the desktop's painter measures it.
const chartText = {
    width: (text, points, bold) => metrics(text, points, bold).width * MmPerPx,
    ascent: (points, bold) => metrics('H', points, bold).fontBoundingBoxAscent * MmPerPx,
    lineHeight: (points, bold) => {
        const line = metrics('H', points, bold);
        return (line.fontBoundingBoxAscent + line.fontBoundingBoxDescent) * MmPerPx;
    },
};

export class ProfileChart {
    // `view` holds the chart; `saveButton` downloads it as `fileName`.
    constructor(view, saveButton, fileName) {
        this.view = view;
        this.saveButton = saveButton;
        this.svg = '';
        this.drawing = 0;
        saveButton.addEventListener('click', () => download(this.svg, fileName, 'image/svg+xml'));
        this.clear();
    }

    // Draws the chart of a Compute once the report has been painted, so that the report
    // never waits for it; a later Compute or a clearing in the meantime wins. `draw` gives
    // the SVG text from `module`, the WebAssembly module that measures through this file.
    showAfterPaint(module, draw) {
        const drawing = ++this.drawing;
        requestAnimationFrame(() => setTimeout(async () => {
            await facesLoaded();
            if (drawing !== this.drawing)
                return;
            module.chartText = chartText;
            this.show(draw());
        }));
    }

    // The core escapes every text it writes, so the parsed picture holds no markup but its own.
    show(svg) {
        const picture = new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement;
        this.svg = svg;
        this.view.replaceChildren(document.importNode(picture, true));
        this.view.hidden = false;
        this.saveButton.disabled = false;
    }

    clear() {
        ++this.drawing;
        this.svg = '';
        this.view.replaceChildren();
        this.view.hidden = true;
        this.saveButton.disabled = true;
    }
}
