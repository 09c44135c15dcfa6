#ifndef MULVO_APP_BELL_H
#define MULVO_APP_BELL_H

// What a failing run rings: the system bell, unless a test has put a
// counter in its place (a bell cannot be heard under a virtual display).
using BellHook = void (*)();
extern BellHook ringBell;

#endif
