// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt Test suites built for the browser, each run in a page of its own (suite.html), its
// report read from the page.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { launch, waitFor } = require("./page.js");

const folder = process.env.BRENVIK_WEB_SUITES;
const address = process.env.BRENVIK_WEB_SUITES_URL;
const suites = folder ? fs.readFileSync(path.join(folder, "suites.txt"), "utf8").split("\n")
                            .filter(Boolean) : [];

test("the suites built for the browser pass in a page", { skip: !folder && "no suites given" },
     async (context) => {
    const { browser } = await launch();
    try {
        for (const suite of suites) {
            await context.test(suite, async () => {
                const page = await browser.newPage();
                page.brenvikMessages = [];
                await page.setViewport({ width: 1366, height: 768 });
                await page.goto(new URL(`suite.html?${suite}`, address).href);
                // A suite's main returns once its report is whole; the page stays.
                await waitFor(page, () => page.evaluate(
                    `window.suiteExit !== undefined ||
                     (window.suiteReport || []).some((line) => /^\\*+ Finished testing/.test(line))`),
                    `${suite} to finish`, 300000);
                const report = await page.evaluate("window.suiteReport.join('\\n')");
                const totals = /Totals: (\d+) passed, (\d+) failed/.exec(report);
                assert.ok(totals, `${suite} reported its totals:\n${report}`);
                assert.equal(Number(totals[2]), 0, `${suite} failed:\n${report}`);
                assert.ok(Number(totals[1]) > 0, `${suite} ran nothing:\n${report}`);
                await page.close();
            });
        }
    } finally {
        await browser.close();
    }
});
