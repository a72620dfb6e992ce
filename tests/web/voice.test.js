// SPDX-License-Identifier: GPL-3.0-or-later
// The voice in the page speaks through the browser's speech synthesis, with a voice of the
// program's language. The browser's synthesis is a recorder here: headless Chromium has no
// voices of its own.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { launch, openPage, lab, waitFor } = require("./page.js");

/// A speech synthesis with Greek and English voices that notes what it is asked to say and
/// ends each sentence at once.
function recordingSynthesis() {
    const voices = [{ name: "Greek", lang: "el-GR" }, { name: "English", lang: "en-US" }];
    window.brenvikSaid = [];
    class Utterance {
        constructor(text) { this.text = text; }
    }
    const synthesis = {
        getVoices: () => voices,
        addEventListener() {},
        cancel() {},
        speak(utterance) {
            window.brenvikSaid.push({ text: utterance.text, voice: utterance.voice.lang });
            setTimeout(() => utterance.onend && utterance.onend(), 10);
        },
    };
    Object.defineProperty(window, "speechSynthesis", { get: () => synthesis });
    window.SpeechSynthesisUtterance = Utterance;
}

test("the voice speaks through the browser's speech synthesis, in the program's language", async () => {
    const { browser } = await launch();
    try {
        const spoken = await openPage(browser, { query: "?lang=el&voice", before: recordingSynthesis });
        const place = await lab(spoken);
        // The broom clears the bench, and the voice says so.
        const broom = place.at(-18, 18);
        await spoken.mouse.click(broom.x, broom.y);
        await waitFor(spoken, () => spoken.evaluate(
            "window.brenvikSaid.some((said) => said.text === 'Ο πάγκος καθάρισε')"),
            "the bench's clearing said");
        const said = await spoken.evaluate("window.brenvikSaid");
        const clearing = said.find((sentence) => sentence.text === "Ο πάγκος καθάρισε");
        assert.equal(clearing.voice, "el-GR");
    } finally {
        await browser.close();
    }
});
