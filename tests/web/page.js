// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: Debian's Chromium through puppeteer-core, the page opened from
// the test's web server (BRENVIK_WEB_URL), and the laboratory read from the page's pixels.
"use strict";

const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const puppeteer = require("puppeteer-core");
const { PNG } = require("pngjs");

const address = process.env.BRENVIK_WEB_URL || "http://127.0.0.1:8080/";
const chromium = process.env.BRENVIK_CHROMIUM || "/usr/bin/chromium";

/// The laboratory's natural sizes: its tool panel, and where the circuit's parts lie on its
/// picture.
const PanelWidth = 36;
const Circuit = {
    contacts: { x: 199, y: 15 },
    switch: { x: 331, y: 85 },
    lamp: { left: 129, top: 77, right: 218, bottom: 183 },
};

/// A fresh browser with a profile of its own, which a test may open again (a reload, a closed
/// tab) to see what the page kept.
async function launch(profile = fs.mkdtempSync(path.join(os.tmpdir(), "brenvik-chromium-"))) {
    const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-gpu",
                  "--disable-quic", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--lang=el-GR",
                  "--autoplay-policy=no-user-gesture-required"];
    // Chromium refuses to start as root inside its own sandbox.
    if (process.getuid?.() === 0)
        args.push("--no-sandbox");
    const browser = await puppeteer.launch({ executablePath: chromium, headless: true,
                                             userDataDir: profile, args });
    return { browser, profile };
}

/// Opens the page at @p query in a tab as large as a lab's screen (@p ratio screen pixels to a
/// page pixel, with a finger when @p touch, the browser asking for @p languages, @p before run
/// in the page ahead of its own scripts), and waits for the laboratory.
async function openPage(browser, { query = "", width = 1366, height = 768, touch = false,
                                   ratio = 1, languages = null, before = null } = {}) {
    const page = await browser.newPage();
    if (before)
        await page.evaluateOnNewDocument(before);
    // The browser's own languages, most wanted first, as a pupil's browser at home lists them.
    if (languages)
        await page.evaluateOnNewDocument((wanted) => {
            Object.defineProperty(navigator, "languages", { get: () => wanted });
            Object.defineProperty(navigator, "language", { get: () => wanted[0] });
        }, languages);
    await page.setViewport({ width, height, hasTouch: touch, isMobile: false,
                             deviceScaleFactor: ratio });
    const messages = [];
    page.on("console", (message) => messages.push(message.text()));
    page.on("pageerror", (error) => messages.push("page error: " + error.message + "\n" + error.stack));
    // The browser's own boxes (the program's questions), answered by the test.
    page.brenvikDialogs = [];
    page.on("dialog", (dialog) => page.brenvikDialogs.push(dialog));
    page.brenvikMessages = messages;
    await page.goto(new URL(query, address).href);
    await page.waitForFunction("window.brenvikStartedIn !== undefined", { timeout: 30000 });
    await waitFor(page, async () => (await lab(page)) !== null, "the laboratory drawn");
    return page;
}

/// Polls @p check until it holds, for at most @p timeout milliseconds.
async function waitFor(page, check, what, timeout = 10000) {
    const end = Date.now() + timeout;
    for (;;) {
        if (await check())
            return;
        if (Date.now() > end)
            throw new Error("waited in vain for " + what + "\n" + page.brenvikMessages.join("\n"));
        await pause(100);
    }
}

async function pixels(page) {
    return PNG.sync.read(Buffer.from(await page.screenshot({ type: "png" })));
}

function pixel(image, x, y) {
    const at = 4 * (image.width * Math.round(y) + Math.round(x));
    return [image.data[at], image.data[at + 1], image.data[at + 2]];
}

const isWhite = ([r, g, b]) => r === 255 && g === 255 && b === 255;

/// Where the laboratory is on the page: the bench's left edge (the first white column right of
/// the tool panel, halfway down) in the page's pixels, the screen's pixels per page pixel, and
/// `at`, which turns a point on the bench into the page's. Null before the panel is drawn.
async function lab(page) {
    const image = await pixels(page);
    // The screen's pixels per page pixel, as the screenshot has them.
    const ratio = image.width / page.viewport().width;
    const y = Math.floor(image.height / 2);
    for (let x = 20; x < image.width; ++x) {
        if (isWhite(pixel(image, x, y)) && !isWhite(pixel(image, x - 1, y))) {
            const bench = x / ratio;
            return { bench, ratio, at: (bx, by) => ({ x: bench + bx, y: by }) };
        }
    }
    return null;
}

/// How many of the lamp's pixels glow yellow, on the circuit at bench position @p circuit.
function litPixels(image, place, circuit) {
    let lit = 0;
    for (let y = Circuit.lamp.top; y < Circuit.lamp.bottom; ++y) {
        for (let x = Circuit.lamp.left; x < Circuit.lamp.right; ++x) {
            const at = place.at(circuit.x + x, circuit.y + y);
            const [r, g, b] = pixel(image, at.x * place.ratio, at.y * place.ratio);
            if (r > 200 && g > 200 && b < 100)
                ++lit;
        }
    }
    return lit;
}

/// The materials button, and item @p item of its menu (0 the circuit, 1... the materials in the
/// menu's order), which opens beside the panel: the circuit first, a separator, the materials.
const materialsButton = (place) => place.at(-PanelWidth / 2, 54);
function menuItem(place, item) {
    const circuit = place.at(60, 54);
    return { x: circuit.x, y: item === 0 ? circuit.y : circuit.y + 29 + (item - 1) * 27 };
}

/// Picks @p item from the materials menu with the mouse.
async function addFromMenu(page, place, item) {
    const button = materialsButton(place);
    await page.mouse.click(button.x, button.y);
    await pause(300);
    const at = menuItem(place, item);
    await page.mouse.click(at.x, at.y);
    await pause(200);
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/// Types @p text as a keyboard of its script sends it: a key with its character, for each.
async function typeKeys(page, text) {
    const session = await page.createCDPSession();
    for (const character of text) {
        await session.send("Input.dispatchKeyEvent",
                           { type: "keyDown", key: character, text: character,
                             unmodifiedText: character });
        await session.send("Input.dispatchKeyEvent", { type: "keyUp", key: character });
    }
    await session.detach();
}

const isTitleBar = ([r, g, b]) => b > 150 && r < 100;

/// The top-left corner of the client area of the topmost window over the laboratory (the sheet,
/// the sheets' chooser), found by its title bar, in the page's pixels; null when none is open.
async function windowCorner(page) {
    const image = await pixels(page);
    const ratio = image.width / page.viewport().width;
    for (let y = 0; y < image.height; ++y) {
        let run = 0;
        for (let x = Math.round(40 * ratio); x < image.width; ++x) {
            run = isTitleBar(pixel(image, x, y)) ? run + 1 : 0;
            if (run < 100 * ratio)
                continue;
            const left = x - run + 1;
            let bottom = y;
            while (bottom < image.height && isTitleBar(pixel(image, left + 1, bottom)))
                ++bottom;
            return { x: left / ratio, y: bottom / ratio };
        }
    }
    return null;
}

module.exports = { launch, openPage, waitFor, pixels, pixel, lab, litPixels, addFromMenu, pause,
                   materialsButton, menuItem, typeKeys, windowCorner, Circuit, PanelWidth,
                   address };
