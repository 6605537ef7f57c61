#pragma once

// Each file's test classes, run one after another by main.
int runCompositionTests(int argc, char** argv);
