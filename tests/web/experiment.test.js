// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment in the page, as a pupil does it: with the mouse, with a finger, and drawn sharp
// on a screen of twice the pixels.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { launch, openPage, lab, pixels, pixel, addFromMenu, address } = require("./page.js");
const { experiment, mouseHand, fingerHand, circuitAt } = require("./bench.js");

test("the experiment with the mouse: a copper strip seated, the switch closed, the lamp lit, the strip in the bin", async () => {
    const { browser } = await launch();
    try {
        const page = await openPage(browser, { query: "?lang=el" });
        await experiment(page, mouseHand(page));
        assert.ok(await page.evaluate("window.brenvik.brenvikSoundsPlayed") >= 1,
                  "the switch's click was played");
    } finally {
        await browser.close();
    }
});

test("the experiment with a finger, by the same hold rules", async () => {
    const { browser } = await launch();
    try {
        const page = await openPage(browser, { query: "?lang=el", touch: true });
        await experiment(page, fingerHand(page));
    } finally {
        await browser.close();
    }
});

test("drawn sharp on a screen with twice the pixels", async () => {
    const { browser } = await launch();
    try {
        const page = await openPage(browser, { query: "?lang=el", ratio: 2 });
        const place = await lab(page);
        assert.equal(place.ratio, 2);
        await addFromMenu(page, place, 0);
        // The wire across the circuit's top, one pixel of the laboratory, is two of the screen's,
        // black on white with nothing in between: drawn at the screen's pixels, not enlarged.
        const image = await pixels(page);
        const x = (place.at(circuitAt.x + 120, 0).x) * 2;
        const column = [];
        for (let y = 0; y < 40 * 2; ++y)
            column.push(pixel(image, x, y));
        const black = column.filter(([r, g, b]) => r + g + b === 0).length;
        const between = column.filter(([r, g, b]) => r + g + b > 0 && r + g + b < 765).length;
        assert.ok(black >= 2 && black % 2 === 0, `the wire is whole screen pixels (${black})`);
        assert.equal(between, 0, "no blurred pixels beside the wire");
    } finally {
        await browser.close();
    }
});

test("an address the program refuses says why on the page", async () => {
    const { browser } = await launch();
    try {
        const page = await browser.newPage();
        // A Greek browser, which the refusal speaks.
        await page.evaluateOnNewDocument(() => {
            Object.defineProperty(navigator, "languages", { get: () => ["el-GR"] });
        });
        await page.goto(new URL("?lang=xx", address).href);
        await page.waitForFunction(
            () => document.getElementById("status").textContent.includes("«xx»"),
            { timeout: 30000 });
        const said = await page.evaluate(() => document.getElementById("status").textContent);
        assert.match(said, /Άγνωστη γλώσσα «xx»/);
    } finally {
        await browser.close();
    }
});
