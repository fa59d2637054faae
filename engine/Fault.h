// The end of the program when the engine finds itself where a correct engine never goes.
#pragma once

// Writes what went wrong to stderr and aborts. Only loops that end by an argument call it, once
// they have run far past any count that argument allows, so that a fault stops the program
// with its reason instead of hanging it.
[[noreturn]] void EngineFault(const char* what);
