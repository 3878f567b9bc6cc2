// The page's side of ZYLOMETRA's display (loaded before the program's code).
//
// It shows the frames the program hands over on the canvas, scaled to the
// 4:3 shape of a PC monitor with every emulated pixel kept sharp, and queues
// the key presses that the program then takes while it waits for a key
// (screen/web/page_host.cpp). window.zylometra lets a test watch the program.
Module.zylometraPage = (function () {
  'use strict';
  var canvas = document.getElementById('display');
  var context = canvas.getContext('2d', { alpha: false });
  var notice = document.getElementById('notice');
  var image = null;

  // Keys that type nothing, by the browser's names (mapped in browser_keys.cpp).
  var namedKeys = ['Enter', 'Escape', 'Backspace', 'Tab', 'ArrowUp', 'ArrowDown',
                   'ArrowLeft', 'ArrowRight', 'Insert', 'Delete'];
  // Ctrl with these letters edits fields (^V insert/overwrite, ^G delete a
  // character, ^T delete to the end); every other Ctrl key stays the browser's.
  var controlLetters = ['v', 'g', 't'];

  var queued = [];          // key events not yet taken by the program
  var waits = 0;            // how often the program has begun to wait for a key
  var waiting = false;      // waiting now, with nothing taken since
  var picture = null;       // the display when the program last began to wait
  var shown = null;         // the frame on the canvas now
  var firstFrameMs = null;  // time of the first frame since navigation start
  var held = false;         // a test holds the canvas still; frames wait meanwhile
  var pending = null;       // the newest frame while held

  // --- scaling ---

  // The largest 4:3 rectangle in the window, in whole device pixels.
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var width = Math.floor(Math.min(window.innerWidth * ratio, window.innerHeight * ratio * 4 / 3));
    var height = Math.floor(width * 3 / 4);
    canvas.style.width = (width / ratio) + 'px';
    canvas.style.height = (height / ratio) + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  // --- keyboard ---

  function controlLetter(event) {
    if (/^[a-z]$/i.test(event.key)) return event.key.toLowerCase();
    if (/^Key[A-Z]$/.test(event.code)) return event.code.charAt(3).toLowerCase();  // non-Latin layouts
    return '';
  }

  // The program's name for a key press, or null for keys the browser keeps.
  function keyEventOf(event) {
    if (event.metaKey || event.isComposing) return null;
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

  window.addEventListener('keydown', function (event) {
    var keyEvent = keyEventOf(event);
    if (keyEvent === null) return;
    event.preventDefault();  // no scrolling on arrows or space, no find on Ctrl+G
    queued.push(keyEvent);
  });

  // --- test hooks ---

  function base64Of(bytes) {
    var text = '';
    for (var at = 0; at < bytes.length; at += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
    return btoa(text);
  }

  window.zylometra = {
    state: function () {
      return { waits: waits, waiting: waiting, queued: queued.length, firstFrameMs: firstFrameMs };
    },
    // Attribute numbers and palette of the display at the last key wait, as picture files show it.
    picture: function () {
      if (!picture) return null;
      return { width: picture.width, height: picture.height, pixels: base64Of(picture.pixels),
               colours: picture.colours };
    },
    // The 25 rows of the character grid at the last key wait.
    textRows: function () { return picture ? picture.rows.slice() : []; },
    // The RGBA frame on the canvas now, at the display's own size.
    shown: function () {
      if (!shown) return null;
      return { width: shown.width, height: shown.height, rgba: base64Of(shown.rgba) };
    },
    notice: function () { return notice.hidden ? '' : notice.textContent; },
    // Keeps the canvas as it is (true) so that a screenshot and shown() agree.
    holdCanvas: function (hold) {
      held = hold;
      if (!held && pending) paint(pending);
      pending = null;
    },
  };

  function paint(frame) {
    if (canvas.width !== frame.width || canvas.height !== frame.height) {
      canvas.width = frame.width;
      canvas.height = frame.height;
      image = null;
    }
    if (!image) image = context.createImageData(frame.width, frame.height);
    image.data.set(frame.rgba);
    context.putImageData(image, 0, 0);
    shown = frame;
  }

  // --- called by the program ---

  return {
    showFrame: function (rgba, width, height) {
      var frame = { width: width, height: height, rgba: rgba.slice() };
      if (held) pending = frame;
      else paint(frame);
      if (firstFrameMs === null) {
        firstFrameMs = performance.now();
        notice.hidden = true;
      }
    },
    noteWait: function (pixels, width, height, colours, text, columns) {
      var rows = [];
      for (var row = 0; row < 25; ++row)
        rows.push(String.fromCharCode.apply(null, text.subarray(row * columns, (row + 1) * columns)));
      picture = { width: width, height: height, pixels: pixels, colours: colours, rows: rows };
      ++waits;
      waiting = true;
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
    showNotice: function (text) {
      notice.textContent = text;
      notice.hidden = text === '';
    },
  };
})();
