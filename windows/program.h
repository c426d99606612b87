#pragma once

// Application-wide set-up: Qt's own texts in Russian, style, icon, default font.
void SetUpApplication();

// Creates the five windows in their fixed order: Form5, Form1, Form2, Form3,
// Form4, as a new run of the program; DestroyForms releases them in reverse.
void CreateForms();
void DestroyForms();

// The whole program: set-up, the windows, the start screen, the event loop.
int RunProgram();
