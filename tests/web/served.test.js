// SPDX-License-Identifier: GPL-3.0-or-later
// What the web server sends with the page's settings: the program's brotli copy to a browser
// that takes brotli, its gzip copy to one that takes only gzip, the whole file to one that takes
// neither, each as WebAssembly.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { address } = require("./page.js");

const stage = process.env.BRENVIK_WEB_STAGE;

function get(url, acceptEncoding) {
    return new Promise((resolve, reject) => {
        const headers = acceptEncoding ? { "Accept-Encoding": acceptEncoding } : {};
        http.get(url, { headers }, (response) => {
            let bytes = 0;
            response.on("data", (chunk) => { bytes += chunk.length; });
            response.on("end", () => resolve({ headers: response.headers, bytes }));
        }).on("error", reject);
    });
}

test("the server sends the compressed copy the browser takes", { skip: !stage && "no page given" },
     async (context) => {
    const url = new URL("brenvik.wasm", address).href;
    const cases = [["br, gzip, deflate", "br", "brenvik.wasm.br"],
                   ["gzip, deflate", "gzip", "brenvik.wasm.gz"],
                   [null, undefined, "brenvik.wasm"]];
    for (const [accepted, encoding, file] of cases) {
        await context.test(`accepting ${accepted ?? "nothing"}`, async () => {
            const { headers, bytes } = await get(url, accepted);
            assert.equal(headers["content-type"], "application/wasm");
            assert.equal(headers["content-encoding"], encoding);
            assert.equal(bytes, fs.statSync(path.join(stage, file)).size);
        });
    }
});
