// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet in the page: filled in, kept in the browser's storage through a reload and a
// closed browser, and downloaded as its PDF.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { launch, openPage, lab, waitFor, pause, typeKeys, windowCorner } = require("./page.js");
const { experiment, mouseHand } = require("./bench.js");

// Where the sheet's fields are, from its top-left corner, in the page's pixels.
const Sheet = { name: { x: 392, y: 32 }, className: { x: 392, y: 66 },
                copperPrediction: { x: 300, y: 236 }, savePdf: { x: 88, y: 603 },
                newSheet: { x: 307, y: 603 } };
const Folder = "/home/web_user/.local/state/brenvik";

async function click(page, corner, field) {
    await page.mouse.click(corner.x + field.x, corner.y + field.y);
    await pause(200);
}

/// The sheets the page keeps in its files, as the program wrote them.
async function keptSheets(page) {
    return page.evaluate((folder) => {
        const FS = window.brenvik.FS;
        let names = [];
        try { names = FS.readdir(folder); } catch (error) { return []; }
        return names.filter((name) => name.endsWith(".json"))
            .map((name) => JSON.parse(FS.readFile(folder + "/" + name, { encoding: "utf8" })));
    }, Folder);
}

async function openSheet(page) {
    const place = await lab(page);
    const button = place.at(-18, 172);
    await page.mouse.click(button.x, button.y);
    let corner = null;
    await waitFor(page, async () => (corner = await windowCorner(page)) !== null, "the sheet");
    return corner;
}

/// Continues the pupil's sheet from the chooser the page offers at its start.
async function continueSheet(page) {
    let corner = null;
    await waitFor(page, async () => (corner = await windowCorner(page)) !== null,
                  "the sheets offered");
    // A press on its title gives the page the keyboard; the keyboard's focus is on "a new
    // sheet", and the pupil's own is the next button.
    await page.mouse.click(corner.x + 150, corner.y - 8);
    await page.keyboard.press("Tab");
    await page.keyboard.press("Enter");
    await pause(500);
}

test("the sheet filled in, kept through a reload and a closed browser, and downloaded as its PDF", async () => {
    const { browser, profile } = await launch();
    let second = null;
    try {
        const page = await openPage(browser, { query: "?lang=el" });
        let corner = await openSheet(page);
        await click(page, corner, Sheet.name);
        await typeKeys(page, "Άννα Ε.");
        await click(page, corner, Sheet.className);
        await typeKeys(page, "Ε1");
        await click(page, corner, Sheet.copperPrediction);
        await page.keyboard.press("ArrowDown");
        await page.keyboard.press("Enter");
        await pause(300);

        // The experiment on the bench beside it fills in what was seen; the sheet stays over
        // the laboratory while the pupil works there.
        await experiment(page, mouseHand(page));
        assert.deepEqual(await windowCorner(page), corner, "the sheet stays in front");
        await waitFor(page, async () => {
            const sheets = await keptSheets(page);
            const copper = sheets[0]?.rows.find((row) => row.material === "CMCopper");
            return sheets.length === 1 && sheets[0].name === "Άννα Ε." &&
                   copper?.prediction === "lights" && copper?.observation === "lights";
        }, "the sheet written with the name and the lamp seen");
        // The page copies its files into the browser's storage after each write.
        await waitFor(page, () => page.evaluate("!window.brenvik.brenvikCopying"),
                      "the sheet copied into the browser's storage");

        // Reloaded, the page offers the sheet, which goes on as it was.
        await page.reload();
        await page.waitForFunction("window.brenvikStartedIn !== undefined", { timeout: 30000 });
        const reloaded = await keptSheets(page);
        assert.equal(reloaded.length, 1, "one sheet in the browser's storage after the reload");
        assert.equal(reloaded[0].name, "Άννα Ε.");
        assert.equal(reloaded[0].class, "Ε1");
        await continueSheet(page);

        // Its PDF comes as a download.
        const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "brenvik-downloads-"));
        const session = await browser.target().createCDPSession();
        await session.send("Browser.setDownloadBehavior",
                           { behavior: "allow", downloadPath: downloads, eventsEnabled: true });
        corner = await windowCorner(page);
        console.log(page.brenvikMessages.slice(-12).join("\n"));
        assert.ok(corner, "the continued sheet is shown");
        await click(page, corner, Sheet.savePdf);
        let pdf = null;
        await waitFor(page, async () => {
            pdf = fs.readdirSync(downloads).find((name) => name.endsWith(".pdf"));
            return pdf !== undefined;
        }, "the PDF downloaded");
        const text = execFileSync("pdftotext", ["-layout", path.join(downloads, pdf), "-"],
                                  { encoding: "utf8" });
        for (const words of ["Άννα Ε.", "Ε1", "Θα ανάψει", "Η λάμπα άναψε"])
            assert.ok(text.includes(words), `the PDF says "${words}":\n${text}`);
        await browser.close();

        // The browser closed and opened again on the same profile: the sheet is still offered.
        second = (await launch(profile)).browser;
        const again = await openPage(second, { query: "?lang=el" });
        const after = await keptSheets(again);
        assert.equal(after.length, 1, "the sheet outlives the closed browser");
        assert.equal(after[0].name, "Άννα Ε.");
        await continueSheet(again);
        assert.ok(await windowCorner(again), "and it opens again");
    } finally {
        await browser.close().catch(() => {});
        if (second)
            await second.close();
    }
});

test("the page speaks the browser's language, the first of its languages the program has", async () => {
    const { browser } = await launch();
    try {
        // Ukrainian after a language the program lacks, as a pupil's family browser may list them.
        const page = await openPage(browser, { languages: ["de-DE", "uk-UA", "el-GR"] });
        const corner = await openSheet(page);
        await click(page, corner, Sheet.name);
        await typeKeys(page, "Оля");
        await waitFor(page, async () => (await keptSheets(page))[0]?.name === "Оля",
                      "the sheet written");
        assert.equal((await keptSheets(page))[0].language, "uk");
    } finally {
        await browser.close();
    }
});

test("a new sheet is asked in the browser's own box, and No keeps the sheet as it was", async () => {
    const { browser } = await launch();
    try {
        const page = await openPage(browser, { query: "?lang=el" });
        const corner = await openSheet(page);
        await click(page, corner, Sheet.name);
        await typeKeys(page, "Νίκος");
        await waitFor(page, async () => (await keptSheets(page))[0]?.name === "Νίκος",
                      "the sheet written");
        const answer = async (yes) => {
            const asked = page.brenvikDialogs.length;
            const pressed = click(page, corner, Sheet.newSheet);
            await waitFor(page, async () => page.brenvikDialogs.length > asked, "the question");
            const dialog = page.brenvikDialogs[asked];
            assert.equal(dialog.type(), "confirm");
            assert.match(dialog.message(), /^Ηλεκτρική αγωγιμότητα\n\nΝα ξεκινήσει νέο φύλλο;/);
            await (yes ? dialog.accept() : dialog.dismiss());
            await pressed;
            await pause(300);
        };
        await answer(false);
        await click(page, corner, Sheet.className);
        await typeKeys(page, "Ε2");
        await waitFor(page, async () => (await keptSheets(page))[0]?.class === "Ε2",
                      "the same sheet written on");
        assert.equal((await keptSheets(page)).length, 1);
        await answer(true);
        await click(page, corner, Sheet.name);
        await typeKeys(page, "Ελένη");
        await waitFor(page, async () => (await keptSheets(page)).length === 2, "a second sheet");
        const names = (await keptSheets(page)).map((sheet) => sheet.name).sort();
        assert.deepEqual(names, ["Ελένη", "Νίκος"]);
    } finally {
        await browser.close();
    }
});
