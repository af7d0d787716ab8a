#pragma once

// Tools > Generate Test: every problem of the problem set the sub-topic window has just built,
// new, written as text with the answer list and shown in a text window for the student to
// print or keep. A progress window follows the generation, which runs to the end in one pass, and
// stays, the student's input dropped, until the window with the test is up.

#include "practice/TextExport.h"

namespace marovin {

class frmMain;

// Generates from the global problem set and releases it afterwards (the next Next or Generate
// Test builds a new one); the problem number starts again from 0. GetClassFromTemplate makes
// the templates unless a factory is given.
void GenerateTestCommand(frmMain& main, TemplateMaker factory = {});

} // namespace marovin
