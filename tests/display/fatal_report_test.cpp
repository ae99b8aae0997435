/*
 * Runs the fatal report on a headless device with queued keys and checks both of its outputs: the
 * text rows of the screen, which hold Latin-1 bytes, and standard error, which gets UTF-8 plus the
 * reason, if there is one, in parentheses. Capturing has to start before the report is called, and
 * the captured text is fetched once after it. Where a key "n" is queued last, reading it back
 * proves that the wait took the key before it and nothing more.
 */
#include "display/fatal_report.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "display/devices/headless_device.h"
#include "tests/support/padded_row.h"

TEST(ShowFatalReport, ShowsTheFailureAndWhereThenWaitsForAKey) {
    // Two polls find no key; the third key is the one the report waits for.
    HeadlessDevice device({{""}, {""}, {"k"}, {"n"}}, LocalTime{1994, 7, 16, 15, 0, 0, 0});
    Screen screen(device, ".");
    screen.setGraphicsMode();
    screen.clearScreen();
    testing::internal::CaptureStderr();
    showFatalReport(screen, FatalError("Eingabe nach Dateiende", "MOONSCOP.SL9, field 12"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Eingabe nach Dateiende in MOONSCOP.SL9, field 12\n");
    // Row 1 stays blank because the report moves on to a new row before it prints.
    EXPECT_EQ(screen.text().rowText(1), padded(""));
    EXPECT_EQ(screen.text().rowText(2), padded("Eingabe nach Dateiende in MOONSCOP.SL9, field 12"));
    // The literal is split because "c" is a hex digit and would otherwise be read into the escape
    // \xFC.
    EXPECT_EQ(screen.text().rowText(3), padded("Beliebige Taste zum Fortsetzen dr\xFC"
                                               "cken"));
    // Getting "n" shows that "k" was used up by the wait and did not stay queued.
    EXPECT_EQ(screen.readKey(), "n");
}

TEST(ShowFatalReport, TheBreakMessageHasNoPlaceAndTheBreakKeyEndsTheWait) {
    HeadlessDevice device({{"", true}, {"n"}}, LocalTime{1994, 7, 16, 15, 0, 0, 0});
    Screen screen(device, ".");
    screen.setGraphicsMode();
    screen.moveTextCursor(10, 30);
    screen.printText("half a line", false);
    testing::internal::CaptureStderr();
    showFatalReport(screen, FatalError("*Unterbrochen*", ""));
    // The message goes to standard error as UTF-8.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "*Unterbrochen*\n");
    // The unfinished text is in row 10, so the message has to start in row 11 instead of running
    // on behind it.
    EXPECT_EQ(screen.text().rowText(11), padded("*Unterbrochen*"));
    EXPECT_EQ(screen.text().rowText(12), padded("Beliebige Taste zum Fortsetzen dr\xFC"
                                                "cken"));
    EXPECT_EQ(screen.readKey(), "n");
}

TEST(ShowFatalReport, AddsTheReasonOnStandardErrorOnly) {
    HeadlessDevice device({{"k"}}, LocalTime{1994, 7, 16, 15, 0, 0, 0});
    Screen screen(device, ".");
    testing::internal::CaptureStderr();
    showFatalReport(screen, FatalError("Datei nicht gefunden", "MOONSCOP.SL9",
                                       "data/MOONSCOP.SL9: Permission denied"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Datei nicht gefunden in MOONSCOP.SL9 (data/MOONSCOP.SL9: Permission denied)\n");
    EXPECT_EQ(screen.text().rowText(2), padded("Datei nicht gefunden in MOONSCOP.SL9"));
}

TEST(ShowFatalReport, WritesUmlautsToStandardErrorAsUtf8) {
    HeadlessDevice device({{"k"}}, LocalTime{1994, 7, 16, 15, 0, 0, 0});
    Screen screen(device, ".");
    testing::internal::CaptureStderr();
    showFatalReport(screen, FatalError(illegalFunctionCall, "moveTextCursor"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Unzul\xC3\xA4ssiger Funktionsaufruf in moveTextCursor\n");
}
