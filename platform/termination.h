#pragma once

class QEventLoop;

// The program's termination state and the event loops it stops: the
// application's own and those of the windows' modal runs. It knows no
// window; a modal run hands its loop to RunModalLoop.

// Ends the program: every modal run ends at its next turn, then the event
// loop. Asks nothing and saves nothing.
void Terminate();
bool IsTerminated();
// Forgets an earlier Terminate(), as a new run of the program begins.
void ResetTermination();
// Runs the application's own event loop and marks its start and end, so
// that Terminate() knows whether there is one to stop.
int RunEventLoop();
// Runs the event loop of a modal run until it exits or the program
// terminates; returns at once when the program has terminated already.
void RunModalLoop(QEventLoop &loop);
