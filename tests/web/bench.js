// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment itself, through a pupil's hand: the mouse or a finger.
"use strict";

const assert = require("node:assert/strict");
const { lab, pixels, pixel, litPixels, addFromMenu, pause, materialsButton, menuItem, Circuit } =
    require("./page.js");

const Copper = 3; // in the materials menu, after aluminium and iron
const circuitAt = { x: 1, y: 1 }; // where a new object lands on the bench
const stripGrip = { x: 41, y: 6 }; // the middle of a strip just made, which lands there too

/// Whether the copper strip's dark red shows at bench point @p at.
function copperAt(image, place, at) {
    const point = place.at(at.x, at.y);
    const [r, g, b] = pixel(image, point.x * place.ratio, point.y * place.ratio);
    return r > 100 && r < 170 && g < 40 && b < 40;
}

/// Whether the battery's orange shows where the circuit was made.
function batteryAt(image, place) {
    const point = place.at(circuitAt.x + 12, circuitAt.y + 110);
    const [r, g, b] = pixel(image, point.x * place.ratio, point.y * place.ratio);
    return r > 170 && g > 60 && r - g > 40 && b < 100;
}

/// How many of the page's pixels are the copper strip's dark red.
function countCopper(image) {
    let count = 0;
    for (let y = 0; y < image.height; y += 2) {
        for (let x = 0; x < image.width; x += 2) {
            const [r, g, b] = pixel(image, x, y);
            if (r > 100 && r < 170 && g < 40 && b < 40)
                ++count;
        }
    }
    return count;
}

/// Where the bin's green body is, in the page's pixels: the middle of its greenest rows.
function binCentre(image, place) {
    let sumX = 0, sumY = 0, count = 0;
    for (let y = 0; y < image.height; y += 2) {
        for (let x = 0; x < image.width; x += 2) {
            const [r, g, b] = pixel(image, x, y);
            if (g > 100 && r < 60 && b < 60) {
                sumX += x; sumY += y; ++count;
            }
        }
    }
    assert.ok(count > 50, "the bin is on the bench");
    return { x: sumX / count / place.ratio, y: sumY / count / place.ratio };
}

/// Moves from @p from to @p to in steps, as a hand does.
async function glide(move, from, to, steps = 12) {
    for (let i = 1; i <= steps; ++i)
        await move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
}

/// The experiment through @p hand (press, move, release of either button or a finger), from an
/// empty bench to a lit lamp and back, ending with the strip in the bin.
async function experiment(page, hand) {
    const place = await lab(page);
    await hand.tapMenu(place, 0);
    // The circuit's own few pixels of that red, which stay.
    const circuitsRed = countCopper(await pixels(page));
    await hand.tapMenu(place, Copper);
    let image = await pixels(page);
    assert.ok(copperAt(image, place, stripGrip), "the copper strip lies where it was made");
    // The bench fills the page, with the bin in its far corner.
    const bin = binCentre(image, place);
    const shown = { width: image.width / place.ratio, height: image.height / place.ratio };
    assert.ok(shown.width - bin.x < 120 && shown.height - bin.y < 120,
              `the bin stands in the page's far corner (${Math.round(bin.x)}, ${Math.round(bin.y)})`);
    assert.equal(litPixels(image, place, circuitAt), 0, "the lamp is out before anything");

    const contacts = { x: circuitAt.x + Circuit.contacts.x, y: circuitAt.y + Circuit.contacts.y };
    await hand.rightDrag(place.at(stripGrip.x, stripGrip.y), place.at(contacts.x, contacts.y));
    image = await pixels(page);
    // Seated, it lies along the circuit's top edge between the contacts.
    const seated = { x: contacts.x, y: circuitAt.y + 6 };
    assert.ok(copperAt(image, place, seated), "the strip is seated across the contacts");
    assert.equal(litPixels(image, place, circuitAt), 0, "the lamp waits for the switch");

    const rocker = place.at(circuitAt.x + Circuit.switch.x, circuitAt.y + Circuit.switch.y);
    await hand.tap(rocker);
    await pause(300);
    image = await pixels(page);
    const lit = litPixels(image, place, circuitAt);
    assert.ok(lit > 200, `the lamp lights with copper and the switch closed (${lit} pixels)`);

    // A click takes the strip out, back where it lay; the lamp goes out. Then into the bin.
    await hand.tap(place.at(seated.x, seated.y));
    await pause(300);
    image = await pixels(page);
    assert.ok(!copperAt(image, place, seated), "the strip has left the contacts");
    assert.ok(copperAt(image, place, stripGrip), "the strip lies where it was before");
    assert.equal(litPixels(image, place, circuitAt), 0, "the lamp goes out with the strip out");
    await hand.rightDrag(place.at(stripGrip.x, stripGrip.y), binCentre(image, place));
    await pause(300);
    image = await pixels(page);
    assert.equal(countCopper(image), circuitsRed, "the strip is gone into the bin");
    assert.ok(batteryAt(image, place), "the circuit stays on the bench");
    return place;
}

function mouseHand(page) {
    return {
        tapMenu: (place, item) => addFromMenu(page, place, item),
        tap: (at) => page.mouse.click(at.x, at.y),
        async rightDrag(from, to) {
            await page.mouse.move(from.x, from.y);
            await page.mouse.down({ button: "right" });
            await glide((x, y) => page.mouse.move(x, y), from, to);
            await page.mouse.up({ button: "right" });
            await pause(200);
        },
    };
}

/// A finger: a tap is a left click; touching and holding still for half a second is the right
/// button, which a drag then carries.
function fingerHand(page) {
    const tap = async (at) => {
        await page.touchscreen.touchStart(at.x, at.y);
        await pause(60);
        await page.touchscreen.touchEnd();
        await pause(200);
    };
    return {
        async tapMenu(place, item) {
            await tap(materialsButton(place));
            await pause(300);
            await tap(menuItem(place, item));
        },
        tap,
        async rightDrag(from, to) {
            await page.touchscreen.touchStart(from.x, from.y);
            await pause(700);
            await glide((x, y) => page.touchscreen.touchMove(x, y), from, to);
            await page.touchscreen.touchEnd();
            await pause(200);
        },
    };
}

module.exports = { experiment, mouseHand, fingerHand, circuitAt };
