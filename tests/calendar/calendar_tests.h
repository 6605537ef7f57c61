#pragma once

// Each file's test classes, run one after another by main.
int runCalendarAdapterTests(int argc, char** argv);
int runCalendarWorkerTests(int argc, char** argv);
int runCalendarProviderTests(int argc, char** argv);
