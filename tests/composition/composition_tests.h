#pragma once

// Each file's test classes, run one after another by main.
int runCompositionTests(int argc, char** argv);
int runSyncedRepositoryTests(int argc, char** argv);
int runDecoratorTests(int argc, char** argv);
int runExternalSyncTests(int argc, char** argv);
int runTileBridgeTests(int argc, char** argv);
