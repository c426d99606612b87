#pragma once

class LabSession;

// Application-wide set-up: no user settings kept, Qt's own texts in
// Russian, style, icon, default font.
void SetUpApplication();

// Creates the session and the five windows in their fixed order: Form5,
// Form1, Form2, Form3, Form4, as a new run of the program; DestroyForms
// releases the windows in reverse, then the session.
void CreateForms();
void DestroyForms();

// What this run measured and its report actions, handed to the two
// exercise windows; nullptr outside a run.
extern LabSession *Session;

// The whole program: set-up, the windows, the start screen, the event loop.
int RunProgram();
