#pragma once

// The test groups of the Windows test program, each run as its own CTest test.

// Inside the test program (units.cpp).
void TestWideToUtf8();
void TestWindowRectangles();
void TestTitleBarTheme();
void TestWindowClass();
void TestResources();

// Runs of norvia.exe against the stand-in engine (runs.cpp).
void TestStartUpOrder();
void TestArguments();
void TestWindowMessages();
void TestFailures();
void TestSystemDpi();
void TestPlantedLibrary();
