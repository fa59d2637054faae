// The end of the program when the engine finds itself where a correct engine never goes.
#pragma once

// Writes what went wrong to stderr and aborts. It stands only where the engine's own reasoning
// says nothing can fail: after loops that end by an argument, once they have run far past any
// count that argument allows, and after a choice that cannot fail on a full board. A fault then
// stops the program with its reason instead of hanging it or reading past the board.
[[noreturn]] void EngineFault(const char* what);
