// SPDX-License-Identifier: GPL-3.0-or-later
// How long the page takes to show the laboratory, from the moment it is asked for to the first
// screen with the bench drawn, each time in a fresh browser (nothing cached), beside a bare Qt
// window built the same way; and what the browser downloaded. Figures for the README, never a
// pass or a fail.
//   node measure-start.js RUNS
"use strict";

const { launch, pixels, pixel, lab, address } = require("./page.js");

const runs = Number(process.argv[2] || 5);
const bare = new URL("suite.html?brenvik_bare_window", process.env.BRENVIK_WEB_SUITES_URL).href;

/// Whether the bare window's label and button are drawn: its grey over the page, with text.
async function bareDrawn(page) {
    const image = await pixels(page);
    const [r, g, b] = pixel(image, 5, 5);
    if (r !== 239 || g !== 239 || b !== 239)
        return false;
    let dark = 0;
    for (let y = 0; y < image.height; ++y)
        for (let x = 0; x < image.width; ++x)
            if (pixel(image, x, y).every((value) => value < 128))
                ++dark;
    return dark > 50;
}

/// Whether the laboratory is drawn whole: its panel, its white bench and the bin in its corner.
async function benchDrawn(page) {
    if (!(await lab(page)))
        return false;
    const image = await pixels(page);
    let green = 0;
    for (let y = image.height - 120; y < image.height; ++y)
        for (let x = image.width - 120; x < image.width; ++x) {
            const [r, g, b] = pixel(image, x, y);
            if (g > 100 && r < g / 2 && b < g / 2)
                ++green;
        }
    return green > 500;
}

async function measure(url, drawn) {
    const { browser } = await launch();
    try {
        const page = await browser.newPage();
        await page.setViewport({ width: 1366, height: 768 });
        let bytes = 0;
        page.on("response", async (response) => {
            const length = Number(response.headers()["content-length"] || 0);
            bytes += length;
        });
        const started = Date.now();
        await page.goto(url, { waitUntil: "domcontentloaded" });
        while (!(await drawn(page))) {
            if (Date.now() - started > 60000)
                throw new Error(`${url} was not drawn within a minute`);
        }
        return { ms: Date.now() - started, bytes };
    } finally {
        await browser.close();
    }
}

function summary(name, results) {
    const times = results.map((result) => result.ms).sort((a, b) => a - b);
    const median = times[Math.floor(times.length / 2)];
    const mib = (results[0].bytes / 1048576).toFixed(2);
    console.log(`${name}: median ${median} ms, fastest ${times[0]} ms, slowest ` +
                `${times[times.length - 1]} ms over ${times.length} starts; ${mib} MiB downloaded`);
}

(async () => {
    const page = [], window = [];
    for (let run = 0; run < runs; ++run) {
        page.push(await measure(new URL("?lang=el", address).href, benchDrawn));
        window.push(await measure(bare, bareDrawn));
    }
    summary("the laboratory's page", page);
    summary("a bare Qt window", window);
})();
