// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program in the page: its screen, its start options from the page's address, the
// browser's languages, and its files kept in the browser's own storage (IndexedDB) for this
// device, read back before the program starts.
"use strict";

(function () {
    const screen = document.getElementById("screen");
    const status = document.getElementById("status");

    // The page's address gives the program's options: ?lang=en&voice&whiteboard. The page
    // always keeps a worksheet. The browser's own zoom enlarges the laboratory.
    function startOptions() {
        const options = ["--worksheet"];
        for (const [name, value] of new URLSearchParams(location.search)) {
            if (!/^[a-z]+$/.test(name))
                continue;
            options.push("--" + name);
            if (value !== "")
                options.push(value);
        }
        return options;
    }

    // The folder the program keeps its state in (the sheets), as it finds it from HOME.
    const home = "/home/web_user";
    const kept = home + "/.local/state";

    function keepFiles(module) {
        // One copy at a time; a write during it is copied by the next. While one is under way
        // the module says so (brenvikCopying).
        let again = false;
        const copy = () => {
            if (module.brenvikCopying) {
                again = true;
                return;
            }
            module.brenvikCopying = true;
            module.FS.syncfs(false, (error) => {
                module.brenvikCopying = false;
                if (error)
                    console.warn("brenvik: the sheets could not be kept in the browser:", error);
                if (again) {
                    again = false;
                    copy();
                }
            });
        };
        return copy;
    }

    function mountStorage(module) {
        const FS = module.FS;
        for (const folder of [home + "/.local", kept])
            try { FS.mkdir(folder); } catch (error) { /* there already */ }
        FS.mount(module.IDBFS, {}, kept);
        module.addRunDependency("brenvik-storage");
        FS.syncfs(true, (error) => {
            if (error)
                console.warn("brenvik: the sheets kept in the browser could not be read:", error);
            // A lock belongs to the page that made it, and that page is gone: this one is the
            // only program using these files.
            removeLocks(FS, kept + "/brenvik");
            module.brenvikKeepFiles = keepFiles(module);
            module.removeRunDependency("brenvik-storage");
        });
    }

    function removeLocks(FS, folder) {
        let names = [];
        try { names = FS.readdir(folder); } catch (error) { return; }
        for (const name of names) {
            if (name.endsWith(".lock"))
                try { FS.unlink(folder + "/" + name); } catch (error) { /* gone */ }
        }
    }

    function showProblem(text) {
        status.textContent = "Ηλεκτρική αγωγιμότητα: " + text;
        status.style.display = "flex";
    }

    const languages = (navigator.languages && navigator.languages.length ? navigator.languages
                                                                          : [navigator.language || "el"]);
    const started = performance.now();
    createQtAppInstance({
        qtContainerElements: [screen],
        arguments: startOptions(),
        preRun: [(module) => {
            // The desktop's language list, most wanted first, as the program reads it.
            module.ENV.LANGUAGE = languages.map((l) => l.replace("-", "_")).join(":");
            module.ENV.LANG = languages[0].replace("-", "_") + ".UTF-8";
            mountStorage(module);
        }],
        print: (text) => console.log(text),
        // The program's own refusal (an option of the address it does not know) is the page's.
        printErr: (text) => {
            console.warn(text);
            if (text.startsWith("brenvik: "))
                showProblem(text.slice("brenvik: ".length));
        },
        onRuntimeInitialized: () => {
            status.style.display = "none";
            window.brenvikStartedIn = performance.now() - started;
        },
        onAbort: (text) => showProblem(String(text)),
    }).then((module) => {
        window.brenvik = module;
    }, (error) => showProblem(String(error)));
})();
