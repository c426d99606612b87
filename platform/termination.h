#pragma once

// The program's termination state, shared by the application object, which
// runs the event loop, and the windows' modal runs, which stop on it.

// Ends the program: every modal run ends at its next turn, then the event
// loop. Asks nothing and saves nothing.
void Terminate();
bool IsTerminated();
// Forgets an earlier Terminate(), as a new run of the program begins.
void ResetTermination();
// Runs the application's own event loop and marks its start and end, so
// that Terminate() knows whether there is one to stop.
int RunEventLoop();
