#pragma once

// Each file's test classes, run one after another by main.
int runIntegrationsControllerTests(int argc, char** argv);
int runIntegrationsPageTests(int argc, char** argv);
