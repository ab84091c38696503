// Linked with --js-library. SDL2 built from Debian's sources calls two of emscripten's own
// JavaScript helpers from its inline JavaScript, which the linker does not read for what it
// uses; without them the page stops at the first sound or timer ("autoResumeAudioContext is
// not defined"). Depending on them here makes the linker include them.
mergeInto(LibraryManager.library, {
  $shambleSdlHelpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  $shambleSdlHelpers: function() {},
});
DEFAULT_LIBRARY_FUNCS_TO_INCLUDE.push('$shambleSdlHelpers');
