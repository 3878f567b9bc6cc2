// SPDX-License-Identifier: MIT
// The page's side of ZYLOMETRA's display (loaded before the program's code).
//
// The program hands over the display at its native size, only what changed,
// with where it goes (hosts/web/page_host.cpp); this side hands it the room
// the page offers, scales the frames onto the canvas sharply, as the window
// does, and queues the key presses that the program takes while it waits for
// a key. window.zylometra lets a test watch the program.
Module.zylometraPage = (function () {
  'use strict';
  var canvas = document.getElementById('display');
  var context = canvas.getContext('2d', { alpha: false });
  var notice = document.getElementById('notice');
  var cursorBox = document.getElementById('cursor');
  var keysHint = document.getElementById('keys-hint');
  var setupBar = document.getElementById('setup');
  var setupLink = document.getElementById('setup-link');
  var setupCopied = document.getElementById('setup-copied');
  var touchBar = document.getElementById('touch-bar');
  var typing = document.getElementById('typing');
  var loading = true;       // the notice says the page is loading

  // Keys that type nothing, by the browser's names (mapped in browser_keys.cpp).
  var namedKeys = ['Enter', 'Escape', 'Backspace', 'Tab', 'ArrowUp', 'ArrowDown',
                   'ArrowLeft', 'ArrowRight', 'Insert', 'Delete', 'PageUp', 'PageDown'];
  // Ctrl with these letters edits fields (^V insert/overwrite, ^G delete a
  // character, ^T delete to the end); every other Ctrl key stays the browser's.
  var controlLetters = ['v', 'g', 't'];

  var queued = [];          // key events not yet taken by the program
  var waits = 0;            // how often the program has begun to wait for a key
  var waiting = false;      // waiting now, with nothing taken since
  var picture = null;       // the display when the program last began to wait
  var shown = null;         // the display frame on the canvas now
  var firstFrameMs = null;  // time of the first frame since navigation start
  var newWait = false;      // a wait began whose frame is not yet known to be shown
  var onWait = null;        // a benchmark's call when a wait's frame is shown
  var held = false;         // a test holds the canvas still; frames wait meanwhile
  var heldFrame = null;     // the newest display frame while held

  // --- size ---

  // The canvas never has more pixels than the largest 4:3 picture one screen
  // shows in device pixels, nor more than 4096 by 3072: the program's memory
  // holds the canvas and is never given back, so a page made huge (a browser
  // window spanning screens, a zoomed-out page) must not make it huge. A page
  // larger than that shows the canvas stretched, still sharp.
  var largestCanvas = { width: 4096, height: 3072 };

  function pixelRatio() { return window.devicePixelRatio || 1; }

  // The largest 4:3 rectangle in width by height.
  function fit4By3(width, height) {
    var w = Math.min(width, Math.floor(height * 4 / 3));
    return { width: w, height: Math.floor(w * 3 / 4) };
  }

  // The page's room for the picture, in device pixels: the window less the
  // line of the picture keys under the display, and the set-up link when it
  // is shown.
  // Measured once for each change of the page's layout (a resize, a line
  // shown or hidden under the display): reading it forces the browser to lay
  // out the page, which would cost more than a frame's drawing.
  var measuredRoom = null;
  var measuredProgramRoom = null;
  var measuredBox = null;   // the canvas's place on the page, for the cursor
  function layoutChanged() {
    measuredRoom = null;
    measuredProgramRoom = null;
    measuredBox = null;
  }

  function pageRoom() {
    if (!measuredRoom) measuredRoom = measureRoom();
    return measuredRoom;
  }

  function measureRoom() {
    var below = keysHint.offsetHeight + (setupBar.hidden ? 0 : setupBar.offsetHeight) +
                (touchBar.hidden ? 0 : touchBar.offsetHeight) + (touch && !notice.hidden ? notice.offsetHeight : 0);
    return { width: Math.floor(window.innerWidth * pixelRatio()),
             height: Math.floor(Math.max(0, window.innerHeight - below) * pixelRatio()) };
  }

  // The room the program draws in: the page's, held to the largest canvas.
  function room() {
    if (!measuredProgramRoom) measuredProgramRoom = roomOf(pageRoom());
    return measuredProgramRoom;
  }

  function roomOf(page) {
    var screenFit = fit4By3(Math.floor(screen.width * pixelRatio()), Math.floor(screen.height * pixelRatio()));
    var most = fit4By3(Math.min(screenFit.width, largestCanvas.width),
                       Math.min(screenFit.height, largestCanvas.height));
    return { width: Math.min(page.width, most.width), height: Math.min(page.height, most.height) };
  }

  // An element's inline styles and hidden state, written only when they
  // change: each write is parsed, and leaves the browser to work out the
  // page's style again before it hands over the next key.
  function setStyle(element, written, name, value) {
    if (written[name] === value) return false;
    written[name] = value;
    element.style[name] = value;
    return true;
  }
  function setHidden(element, hidden) {
    if (element.hidden !== hidden) element.hidden = hidden;
  }

  var canvasStyle = {};
  function setCssSize(width, height) {
    var changed = setStyle(canvas, canvasStyle, 'width', (width / pixelRatio()) + 'px');
    if (setStyle(canvas, canvasStyle, 'height', (height / pixelRatio()) + 'px') || changed) measuredBox = null;
  }

  // The picture at width by height device pixels; stretched to the page's
  // 4:3 rectangle when it is held smaller than that.
  function showCanvasAt(width, height) {
    var page = fit4By3(pageRoom().width, pageRoom().height);
    if (page.width > width + 1) setCssSize(page.width, page.height);
    else setCssSize(width, height);
  }

  // --- scaling ---

  // The frame at its native size, copied onto the canvas with each pixel
  // replicated a whole number of times (the placement's prescale); the
  // browser shows the canvas at the placement's size and smooths only the
  // remaining fraction, less than 2: a pixel edge blurs over at most two
  // device pixels, and a whole frame costs a pixel copy.
  var native = document.createElement('canvas');
  var nativeContext = native.getContext('2d', { alpha: false });
  var placement = null;  // { width, height: the picture in device pixels; prescaleX, prescaleY }

  function resize(target, width, height) {
    if (target.width === width && target.height === height) return false;
    target.width = width;
    target.height = height;
    return true;
  }

  // Copies the native pixels of area (all of them when null) onto the canvas.
  function replicate(area) {
    var a = area || { x: 0, y: 0, width: native.width, height: native.height };
    var px = placement.prescaleX, py = placement.prescaleY;
    context.imageSmoothingEnabled = false;
    context.drawImage(native, a.x, a.y, a.width, a.height, a.x * px, a.y * py, a.width * px, a.height * py);
  }

  // --- cursor ---

  var cursorAt = null;  // { canvas: its canvas pixels, display: its display pixels and attribute }
  var cursorStyle = {};

  function placeCursor() {
    if (!cursorAt || !placement) {
      setHidden(cursorBox, true);
      return;
    }
    if (!measuredBox) measuredBox = canvas.getBoundingClientRect();
    var box = measuredBox;
    var sx = box.width / placement.width, sy = box.height / placement.height, at = cursorAt.canvas;
    setStyle(cursorBox, cursorStyle, 'left', (box.left + at.x * sx) + 'px');
    setStyle(cursorBox, cursorStyle, 'top', (box.top + at.y * sy) + 'px');
    setStyle(cursorBox, cursorStyle, 'width', (at.width * sx) + 'px');
    setStyle(cursorBox, cursorStyle, 'height', (at.height * sy) + 'px');
    setHidden(cursorBox, false);
  }

  function cursorShowing() {
    return cursorAt !== null && !cursorBox.hidden && getComputedStyle(cursorBox).opacity === '1';
  }

  // The program waits for a key, a resize or its next blink: `wake` ends that wait.
  var wake = null;
  function wakeProgram() { if (wake) wake(); }

  // Until the program draws at the new size (at once: this wakes it), the
  // browser stretches the old picture to the new 4:3 rectangle.
  function fitCanvas() {
    layoutChanged();
    var page = fit4By3(pageRoom().width, pageRoom().height);
    setCssSize(page.width, page.height);
    placeCursor();
    wakeProgram();
  }
  window.addEventListener('resize', fitCanvas);

  // --- keyboard ---

  function controlLetter(event) {
    if (/^[a-z]$/i.test(event.key)) return event.key.toLowerCase();
    if (/^Key[A-Z]$/.test(event.code)) return event.code.charAt(3).toLowerCase();  // non-Latin layouts
    return '';
  }

  // F12 saves the picture as shown, Shift+F12 as SVG, Ctrl+F12 both for
  // print: downloads, as the window saves files (picture_keys.hpp).
  function pictureEventOf(event) {
    if (event.key !== 'F12' || event.altKey || event.metaKey) return null;
    return 'picture:' + (event.ctrlKey ? 'print' : event.shiftKey ? 'svg' : 'shown');
  }

  // The program's name for a key press, or null for keys the browser keeps.
  function keyEventOf(event) {
    if (event.metaKey || event.isComposing || event.key === 'Unidentified' || event.key === 'Process') return null;
    var picture = pictureEventOf(event);
    if (picture) return picture;
    var altGraph = event.getModifierState && event.getModifierState('AltGraph');
    var typed = Array.from(event.key).length === 1;
    if (namedKeys.indexOf(event.key) >= 0) return event.altKey ? null : 'key:' + event.key;
    if (typed && (altGraph || (event.ctrlKey && event.altKey))) return 'text:' + event.key;
    if (event.ctrlKey) {
      var letter = controlLetter(event);
      return (!event.altKey && controlLetters.indexOf(letter) >= 0) ? 'ctrl:' + letter : null;
    }
    if (event.altKey) return null;
    return typed ? 'text:' + event.key : null;
  }

  // F2 asks the program for its set-up, to share it as a link.
  var shareSetupEvent = 'share:setup';

  window.addEventListener('keydown', function (event) {
    if (event.key === 'F2' && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      if (!event.repeat) queued.push(shareSetupEvent);
      wakeProgram();
      return;
    }
    var keyEvent = keyEventOf(event);
    if (keyEvent === null) return;
    event.preventDefault();  // no scrolling on arrows or space, no find on Ctrl+G
    queued.push(keyEvent);
    wakeProgram();
  });

  // A browser's first key event in a page does first-time work (a millisecond
  // or so on a slow machine), and compiles the page's key handlers: a Shift,
  // which the program never takes, pays for it once the program is ready, so
  // that the pupil's first key does not.
  var keyPathWarm = false;
  function warmKeyPath() {
    if (keyPathWarm) return;
    keyPathWarm = true;
    (document.activeElement || document.body).dispatchEvent(
        new KeyboardEvent('keydown', { key: 'Shift', code: 'ShiftLeft', bubbles: true, cancelable: true }));
  }

  // --- touch ---

  // A touch screen has no ESC, RETURN, arrows, Page keys or F keys: a bar of them under
  // the display, and a typing field that brings up the device's keyboard
  // when the display or a key of the bar is tapped. The field hands each
  // character to the program as a key press would.
  var touch = (window.matchMedia && window.matchMedia('(any-pointer: coarse)').matches) ||
              navigator.maxTouchPoints > 0;
  var touchKeys = [
    { label: 'ESC', event: 'key:Escape', name: 'ESC' },
    { label: '\u23ce', event: 'key:Enter', name: 'RETURN' },
    { label: '\u2190', event: 'key:ArrowLeft', name: 'left' },
    { label: '\u2191', event: 'key:ArrowUp', name: 'up' },
    { label: '\u2193', event: 'key:ArrowDown', name: 'down' },
    { label: '\u2192', event: 'key:ArrowRight', name: 'right' },
    { label: 'Ins', event: 'key:Insert', name: 'Ins' },
    { label: 'Del', event: 'key:Delete', name: 'Del' },
    { label: '\u232b', event: 'key:Backspace', name: 'Backspace' },
    { label: 'PgUp', event: 'key:PageUp', name: 'Page Up: a lesson\'s step back' },
    { label: 'PgDn', event: 'key:PageDown', name: 'Page Down: a lesson\'s next step' },
    { label: 'F2', event: shareSetupEvent, name: 'F2: link to this set-up' },
    { label: 'F12', event: 'picture:shown', name: 'F12: save the picture' },
    { label: '\u2328', event: null, name: 'keyboard' },
  ];

  function queueEvent(keyEvent) {
    queued.push(keyEvent);
    wakeProgram();
  }

  function showKeyboard() { typing.focus({ preventScroll: true }); }

  function queueText(text) {
    Array.from(text).forEach(function (c) {
      if (c === '\n' || c === '\r') queueEvent('key:Enter');
      else queueEvent('text:' + c);
    });
  }

  if (touch) {
    document.body.classList.add('touch');
    touchBar.hidden = false;
    typing.hidden = false;
    touchKeys.forEach(function (key) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = key.label;
      button.title = key.name;
      button.setAttribute('aria-label', key.name);
      if (key.event) button.dataset.event = key.event;
      // Pressed without taking the focus from the typing field, so the device's keyboard stays.
      // It looks pressed while it is held: :active stays on a key whose tap
      // brought the keyboard up, and some browsers show no :active on touch.
      button.addEventListener('pointerdown', function (event) {
        event.preventDefault();
        button.classList.add('pressed');
      });
      ['pointerup', 'pointercancel', 'pointerleave'].forEach(function (type) {
        button.addEventListener(type, function () { button.classList.remove('pressed'); });
      });
      button.addEventListener('click', function () {
        if (key.event) queueEvent(key.event);
        showKeyboard();
      });
      touchBar.appendChild(button);
    });
    canvas.addEventListener('click', showKeyboard);
    // The device's keyboard types through input events, often without key codes.
    typing.addEventListener('beforeinput', function (event) {
      var type = event.inputType;
      if (type === 'insertCompositionText') return;  // taken when the composition ends
      event.preventDefault();
      if (type === 'insertText' || type === 'insertReplacementText' || type === 'insertFromPaste')
        queueText(event.data || (event.dataTransfer && event.dataTransfer.getData('text/plain')) || '');
      else if (type === 'deleteContentBackward') queueEvent('key:Backspace');
      else if (type === 'deleteContentForward') queueEvent('key:Delete');
      else if (type === 'insertLineBreak' || type === 'insertParagraph') queueEvent('key:Enter');
    });
    typing.addEventListener('compositionend', function (event) {
      queueText(event.data || '');
      typing.value = '';
    });
    // Whatever still reached the field (a browser without beforeinput).
    typing.addEventListener('input', function (event) {
      if (event.isComposing || typing.value === '') return;
      queueText(typing.value);
      typing.value = '';
    });
  }

  // --- downloads ---

  function download(blob, name) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  }

  // --- set-up links ---

  // The address's fragment, without its '#': the program reads the set-up in it.
  function addressFragment() { return window.location.hash.replace(/^#/, ''); }

  function addressWith(fragment) {
    return window.location.href.split('#')[0] + (fragment ? '#' + fragment : '');
  }

  var lastSetupLink = '';

  // Shows the link under the display and puts it on the clipboard.
  function shareSetup(fragment) {
    var link = addressWith(fragment);
    lastSetupLink = link;
    setupLink.href = link;
    setupLink.textContent = link;
    setupCopied.textContent = 'Link to this set-up: ';
    setupBar.hidden = false;
    fitCanvas();
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(link).then(function () {
        if (lastSetupLink === link) setupCopied.textContent = 'Link to this set-up (copied): ';
        fitCanvas();  // the longer words may take another line
      }, function () {});
    }
  }

  // The work is kept in the address (fragment '' for none), so that a
  // reload, or a closed tab opened again, brings it back. A browser allows
  // only so many address changes a second: typing is written after a pause,
  // and at once when the page goes away.
  var keptFragment = null;   // to be written; null when the address holds it
  var keptAtWait = 0;        // the key wait at which the program last handed over its work
  var keepTimer = null;
  var keepPauseMs = 400;
  function writeKeptWork() {
    if (keepTimer !== null) clearTimeout(keepTimer);
    keepTimer = null;
    if (keptFragment === null) return;
    try {
      history.replaceState(history.state, '', addressWith(keptFragment));
    } catch (error) {}  // an address the browser will not change (some file:// pages): nothing kept
    keptFragment = null;
  }
  function keepWork(fragment) {
    keptFragment = fragment;
    keptAtWait = waits;
    if (keepTimer === null) keepTimer = setTimeout(writeKeptWork, keepPauseMs);
  }
  // The lesson so far, kept in the browser's storage once the graph is on
  // the screen (a write of storage can take longer than the graph); a browser
  // that keeps nothing (private windows, storage full) loses only this copy.
  var lessonToStore = null;  // [name, text] not yet written
  function writeStoredLesson() {
    if (lessonToStore === null) return;
    try {
      localStorage.setItem(lessonToStore[0], lessonToStore[1]);
    } catch (error) {}
    lessonToStore = null;
  }
  function storeLesson(name, text) {
    var waiting = lessonToStore !== null;
    lessonToStore = [name, text];
    if (waiting) return;
    if (window.requestIdleCallback) requestIdleCallback(writeStoredLesson, { timeout: 500 });
    else setTimeout(writeStoredLesson, 50);
  }
  function storedLesson(name) {
    writeStoredLesson();
    try {
      return localStorage.getItem(name) || '';
    } catch (error) {
      return '';
    }
  }

  function pageGoesAway() {
    writeKeptWork();
    writeStoredLesson();
  }
  window.addEventListener('pagehide', pageGoesAway);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') pageGoesAway();
  });

  // A key of the user's own came while the link's keys were being typed ahead.
  function lessonStopped() {
    document.title = 'ZYLOMETRA - lesson stopped';
    showNotice('lesson stopped: your key came first');
  }

  function showNotice(text) {
    loading = false;
    notice.textContent = text;
    notice.hidden = text === '';
    if (touch) fitCanvas();  // the line stands under the display, in the page's flow
  }

  // The program could not start (a browser too old for it) or had to stop:
  // the page says so rather than go on showing what it showed.
  Module.onAbort = function (what) {
    showNotice('ZYLOMETRA had to stop: ' + (what && what.message ? what.message : String(what)));
  };

  // --- where the page runs ---

  // The one-file page holds its program; the served page loads it from
  // zylometra.wasm beside it, which a browser does not allow from a file.
  var oneFile = document.documentElement.dataset.page === 'one-file';
  var oneFileName = 'zylometra-one-file.html';

  if (window.location.protocol === 'file:' && !oneFile) {
    showNotice('');
    notice.append('This page cannot run from a file: the browser does not let it load zylometra.wasm. Open ');
    var link = document.createElement('a');
    link.href = oneFileName;
    link.textContent = oneFileName;
    notice.append(link, ' instead, the page in one file.');
    notice.hidden = false;
  } else if (!oneFile && window.zylometraEarlyWasm) {
    // The page's head began to fetch and compile the program: the loader
    // instantiates that, and only fetches it again if it failed there.
    Module.instantiateWasm = function (imports, receive) {
      window.zylometraEarlyWasm.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
      }).catch(function () {
        return fetch('zylometra.wasm').then(function (response) { return response.arrayBuffer(); })
          .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
          .then(function (result) { receive(result.instance, result.module); });
      }).catch(function (error) {
        showNotice('ZYLOMETRA could not load its program (zylometra.wasm): ' + error.message);
      });
      return {};
    };
  }
  if (!oneFile && window.location.protocol !== 'file:' && 'serviceWorker' in navigator && window.isSecureContext) {
    // Kept by the browser after one visit: the page then opens without the network.
    navigator.serviceWorker.register('zylometra-sw.js').catch(function () {});
  }

  // --- test hooks ---

  function base64Of(bytes) {
    var text = '';
    for (var at = 0; at < bytes.length; at += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
    return btoa(text);
  }

  function exported(frame) {
    if (!frame) return null;
    return { width: frame.width, height: frame.height, pixels: base64Of(frame.pixels), colours: frame.colours };
  }

  window.zylometra = {
    state: function () {
      // firstFrameMs: the program's first frame; firstShownMs: the first picture
      // on the display, the page's welcome screen when it was quicker.
      var welcomeMs = window.zylometraWelcomeMs;
      var firstShownMs = welcomeMs !== undefined && (firstFrameMs === null || welcomeMs < firstFrameMs) ?
                         welcomeMs : firstFrameMs;
      return { waits: waits, waiting: waiting, queued: queued.length, firstFrameMs: firstFrameMs,
               firstShownMs: firstShownMs, keptAtWait: keptAtWait,
               memoryBytes: typeof HEAP8 === 'undefined' ? 0 : HEAP8.buffer.byteLength };
    },
    // Attribute numbers and colours (0xRRGGBB) of the display at the last key
    // wait, as picture files show it (blinking text visible, no cursor).
    picture: function () { return exported(picture); },
    // The 25 rows of the character grid at the last key wait.
    textRows: function () { return picture ? picture.rows.slice() : []; },
    // The display frame the page shows now, cursor and blink phase included.
    shown: function () {
      if (!shown || !cursorShowing()) return exported(shown);
      var pixels = shown.pixels.slice(), at = cursorAt.display;
      for (var y = at.y; y < at.y + at.height; ++y)
        pixels.fill(at.attribute, y * shown.width + at.x, y * shown.width + at.x + at.width);
      return exported({ width: shown.width, height: shown.height, pixels: pixels, colours: shown.colours });
    },
    notice: function () { return notice.hidden ? '' : notice.textContent; },
    // Calls `call` (null: nothing) whenever the program begins to wait for a
    // key, once the frame it waits on is on the canvas.
    onWait: function (call) { onWait = call; },
    // The link F2 made last, '' before the first; and the words shown before it.
    setupLink: function () { return lastSetupLink; },
    setupLabel: function () { return setupBar.hidden ? '' : setupCopied.textContent; },
    // Writes the kept work into the address now rather than after the pause
    // (state().keptAtWait says which key wait it is from).
    keepWorkNow: writeKeptWork,
    // Keeps the canvas as it is (true) so that a screenshot and shown() agree.
    holdCanvas: function (hold) {
      held = hold;
      // A paused animation may still show the other phase for a frame on the
      // compositor; held, the cursor is simply shown, steadily.
      cursorBox.classList.toggle('held', hold);
      if (held || !heldFrame) return;
      replicate(null);
      shown = heldFrame;
      heldFrame = null;
    },
  };

  var programShown = false;  // the program's frames have replaced the welcome picture

  // The rows straight from the program's memory, not copied first. An
  // ImageData made over that memory costs tens of microseconds at each
  // frame, so the last one is kept while the same rows are handed over.
  var texelView = null;
  function texelsOf(rows, width) {
    var kept = texelView && texelView.data;
    if (!kept || kept.buffer !== rows.buffer || kept.byteOffset !== rows.byteOffset ||
        kept.length !== rows.length || texelView.width !== width)
      texelView = new ImageData(new Uint8ClampedArray(rows.buffer, rows.byteOffset, rows.length), width,
                                rows.length / (4 * width));
    return texelView;
  }

  // --- called by the program ---

  return {
    room: room,
    // rows: the native texels of rows area.y to area.y + area.height - 1;
    // to: the picture's size in device pixels and the whole-pixel prescale;
    // frame: the display frame they show.
    showFrame: function (rows, area, to, frame) {
      if (!programShown) {  // the page's welcome picture gives way: smoothed from now on
        programShown = true;
        canvas.dataset.program = 'shown';
        canvas.style.imageRendering = 'auto';
      }
      var fresh = resize(native, frame.width, frame.height) || !placement;
      nativeContext.putImageData(texelsOf(rows, frame.width), 0, area.y, area.x, 0, area.width, area.height);
      var moved = resize(canvas, frame.width * to.prescaleX, frame.height * to.prescaleY);
      placement = to;
      showCanvasAt(to.width, to.height);
      placeCursor();
      if (held) {
        heldFrame = frame;
      } else {
        replicate(fresh || moved ? null : area);
        shown = frame;
      }
      if (firstFrameMs === null) {
        context.getImageData(0, 0, 1, 1);  // drawn, not just asked for
        firstFrameMs = performance.now();
      }
      if (loading) {
        loading = false;
        notice.hidden = true;
        if (touch) fitCanvas();
      }
    },
    // Whether a test watches the program (window.zylometra's picture and
    // shown frame); the program hands over its frames for that only then.
    watched: window.zylometraWatched === true,
    // frame and text null: the program waits, and no test watches it.
    noteWait: function (frame, text, columns) {
      warmKeyPath();  // the first wait comes after the program's own warm-up
      if (frame) {
        var rows = [];
        for (var row = 0; row < 25; ++row)
          rows.push(String.fromCharCode.apply(null, text.subarray(row * columns, (row + 1) * columns)));
        frame.rows = rows;
        picture = frame;
      }
      ++waits;
      waiting = true;
      newWait = true;
    },
    // Writes the next queued key event into the program's buffer; its byte length, or 0 if none.
    takeKeyEvent: function (buffer, capacity) {
      while (queued.length > 0) {
        var keyEvent = queued.shift();
        waiting = false;
        if (lengthBytesUTF8(keyEvent) < capacity) return stringToUTF8(keyEvent, buffer, capacity);
      }
      return 0;
    },
    // canvasArea: the cursor's canvas pixels, or null for none; displayArea:
    // its display pixels and attribute; colour 0xRRGGBB.
    showCursor: function (canvasArea, displayArea, colour, halfPeriodMs) {
      cursorAt = canvasArea ? { canvas: canvasArea, display: displayArea } : null;
      if (cursorAt) {  // hidden, it keeps its colour: a graph writes no style
        setStyle(cursorBox, cursorStyle, 'backgroundColor', '#' + ('00000' + colour.toString(16)).slice(-6));
        setStyle(cursorBox, cursorStyle, 'animationDuration', (2 * halfPeriodMs) + 'ms');
      }
      placeCursor();
    },
    // Resolves once the browser has painted (after its next animation
    // frame), or after a tenth of a second in a tab that paints nothing.
    painted: function () {
      return new Promise(function (resolve) {
        requestAnimationFrame(function () { setTimeout(resolve, 0); });
        setTimeout(resolve, 100);
      });
    },
    // Resolves when a key is queued, the page is resized, or after timeoutMs (never when negative).
    waitForEvent: function (timeoutMs) {
      if (newWait) {  // the program has shown the wait's frame
        newWait = false;
        if (onWait) onWait();
      }
      return new Promise(function (resolve) {
        var timer = timeoutMs >= 0 ? setTimeout(done, timeoutMs) : null;
        function done() {
          if (timer !== null) clearTimeout(timer);
          if (wake === done) wake = null;
          resolve();
        }
        wake = done;
        if (queued.length > 0) done();
      });
    },
    // texels: the picture as shown, bytes red, green, blue, alpha per pixel.
    downloadPicture: function (texels, width, height, name) {
      var picture = document.createElement('canvas');
      picture.width = width;
      picture.height = height;
      var image = new ImageData(new Uint8ClampedArray(texels.buffer, texels.byteOffset, texels.length), width, height);
      picture.getContext('2d').putImageData(image, 0, 0);
      picture.toBlob(function (blob) { download(blob, name); }, 'image/png');
    },
    downloadText: function (text, type, name) { download(new Blob([text], { type: type }), name); },
    // The print PNG: the print SVG drawn on a canvas of its size in picture units.
    downloadDrawing: function (svg, width, height, name) {
      var url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
      var drawing = new Image();
      drawing.onload = function () {
        var picture = document.createElement('canvas');
        picture.width = width;
        picture.height = height;
        picture.getContext('2d').drawImage(drawing, 0, 0, width, height);
        URL.revokeObjectURL(url);
        picture.toBlob(function (blob) { download(blob, name); }, 'image/png');
      };
      drawing.onerror = function () {
        URL.revokeObjectURL(url);
        showNotice('The picture for print could not be drawn.');
      };
      drawing.src = url;
    },
    showNotice: showNotice,
    addressFragment: addressFragment,
    shareSetup: shareSetup,
    keepWork: keepWork,
    storeLesson: storeLesson,
    storedLesson: storedLesson,
    lessonStopped: lessonStopped,
  };
})();
